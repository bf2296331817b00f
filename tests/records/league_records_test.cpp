// The league's record classes: their stored fields and defaults, and their computed members.
#include <gtest/gtest.h>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/offer.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using LeagueRecordsTest = testing::StoreTest;

// The names come in the order of the record's field table, which the indexes in the next test rely
// on.
template <class R>
std::vector<std::string> fieldNames() {
    std::vector<std::string> names;
    for (const auto& f : tableOf<R>().fields()) names.push_back(f->name);
    return names;
}

TEST_F(LeagueRecordsTest, FieldTablesHoldEveryStoredFieldInOrder) {
    // An ASSERT inside a lambda leaves only the lambda, so a wrong count ends the check of that
    // class and the others still run. The count comes first, before the names are indexed.
    auto check = [](const std::vector<std::string>& names, std::size_t count,
                    std::vector<std::string> head, const std::string& last) {
        ASSERT_EQ(names.size(), count);
        for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(names[i], head[i]);
        EXPECT_EQ(names.back(), last);
    };
    check(fieldNames<GameNew>(), 74, {"iden", "season", "week", "teamAway"}, "play");
    // Indexes count from 0. Fields in the middle are pinned as well because a field moved there
    // would leave the count, the head and the last name as they were. The away and home twins lie
    // 25 places apart, at 22 and 47.
    EXPECT_EQ(fieldNames<GameNew>()[22], "aPenYdsOff");
    EXPECT_EQ(fieldNames<GameNew>()[47], "hPenYdsOff");
    check(fieldNames<Play>(), 6, {"iden", "down"}, "desc");
    check(fieldNames<GameLogNew>(), 17, {"iden", "gameIden", "playNum"}, "playerStats");
    check(fieldNames<TeamNew>(), 10, {"iden", "name", "division", "color"}, "curRatingOVR");
    check(fieldNames<SeasonRecord>(), 72, {"iden", "teamIden", "teamName", "division", "season"},
          "pickScore");
    EXPECT_EQ(fieldNames<SeasonRecord>()[64], "ovrPower");
    check(fieldNames<TeamRating>(), 23, {"iden", "teamName", "teamIden", "overall"}, "fieldGoal");
    check(fieldNames<DraftPickNew>(), 7, {"iden", "season", "round", "pickNum"}, "complete");
    check(fieldNames<GenManSeason>(), 20, {"iden", "team", "season"}, "capUsed");
    check(fieldNames<GenMan>(), 38, {"iden", "forename", "surname", "appearance"}, "achieveNew");
    EXPECT_EQ(fieldNames<GenMan>()[12], "gmMax");
    EXPECT_EQ(fieldNames<GenMan>()[33], "plyrMvpRook");
    check(fieldNames<OfferNew>(), 12, {"iden", "season", "week", "offerTeam", "offerTeamPlayers"},
          "complete");
    EXPECT_EQ(fieldNames<OfferNew>()[7], "recTeam");
}

TEST_F(LeagueRecordsTest, NewRecordsCarryTheirDefaultsThroughTheStore) {
    GameNew game;
    SeasonRecord row;
    GenMan gm;
    store().write([&](WriteTx& tx) {
        tx.add(game);
        tx.add(row);
        tx.add(gm);
    });
    auto g = store().find<GameNew>(game.iden);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->complete);
    EXPECT_TRUE(g->teamAway.empty() && g->playoffConf.empty() && g->gameLog.empty());
    EXPECT_TRUE(g->awayBox.empty() && g->homeBox.empty() && g->play.empty());
    EXPECT_EQ(g->hThirdDownComp, 0);
    auto r = store().find<SeasonRecord>(row.iden);
    // The six powers start at -1, unlike the counts below, which start at 0; code that reads a
    // power must expect -1 on a new record. They are read by field name, so a renamed field fails
    // here too.
    for (const char* power :
         {"ovrPower", "offPower", "defPower", "prevOvrPower", "prevOffPower", "prevDefPower"})
        EXPECT_EQ(fieldNumber(*r, power), -1) << power;
    EXPECT_EQ(r->win + r->rank + r->seeding + r->playoffStatus, 0);
    EXPECT_EQ(r->seasonScore, 0.0);
    auto m = store().find<GenMan>(gm.iden);
    EXPECT_EQ(m->teamsManaged, 1);
    // Each achievement carries a pointer to its GenMan member, so one added to the table is
    // covered without a change here.
    for (const Achievement& a : gmAchievements) EXPECT_FALSE((*m).*(a.member)) << a.flag;
}

TEST_F(LeagueRecordsTest, WinnerAndLoserOfAGame) {
    struct Case {
        Int away, home;
        const char* winner;
        const char* loser;
    };
    // An equal score gives "Tie" as both winner and loser, 0-0 included. The games are never
    // marked complete, so the names follow from the points alone and callers must check for
    // themselves that a game has been played.
    const Case cases[] = {{24, 17, "AWY", "HOM"},
                          {17, 24, "HOM", "AWY"},
                          {20, 20, "Tie", "Tie"},
                          {0, 0, "Tie", "Tie"}};
    for (const Case& c : cases) {
        GameNew g;
        g.teamAway = "AWY";
        g.teamHome = "HOM";
        g.aPoints = c.away;
        g.hPoints = c.home;
        EXPECT_EQ(g.winnerName(), c.winner) << c.away << "-" << c.home;
        EXPECT_EQ(g.loserName(), c.loser) << c.away << "-" << c.home;
    }
}

TEST_F(LeagueRecordsTest, SeasonRecordTexts) {
    SeasonRecord r;
    // No games played gives 0 rather than a division by zero.
    EXPECT_EQ(r.winPct(), 0.0);
    r.win = 9;
    r.loss = 7;
    r.tie = 1;
    // A tie counts as half a win and as a whole game: (9 + 0.5) / (9 + 7 + 1).
    EXPECT_DOUBLE_EQ(r.winPct(), 9.5 / 17);
    r.win = 10;
    r.loss = 6;
    EXPECT_EQ(r.recordText(), "10 - 6 - 1");
}

TEST_F(LeagueRecordsTest, CurrentSeasonRecordAndStreakOfAClub) {
    // The texts describe the current season, so it is set before any record is looked up.
    gameState().curSeason = 2027;
    TeamNew team;
    team.name = "HBR";
    EXPECT_EQ(team.sznRecordText(), "0 - 0 - 0");
    EXPECT_EQ(team.sznStreakText(), "-");
    // The 2026 row is a decoy with its own wins and streak: a lookup by club name alone could pick
    // it and give "12 - 0 - 0". The rows carry teamName and no teamIden, so the name and the
    // season are what find them.
    SeasonRecord old, now;
    old.teamName = now.teamName = "HBR";
    old.season = 2026;
    old.win = 12;
    old.streak = 5;
    now.season = 2027;
    now.win = 3;
    now.loss = 2;
    now.streak = -3;
    store().write([&](WriteTx& tx) {
        tx.add(old);
        tx.add(now);
    });
    EXPECT_EQ(team.sznRecordText(), "3 - 2 - 0");
    // The sign of the streak tells its kind: -3 is three losses, "L3", and 4 is four wins, "W4".
    // Zero reads "-", the same as having no record at all.
    EXPECT_EQ(team.sznStreakText(), "L3");
    // Only the stored row changes, not the team object, so the text has to be read from the store
    // at each call.
    store().write([&](WriteTx& tx) { tx.update(now, [](SeasonRecord& r) { r.streak = 4; }); });
    EXPECT_EQ(team.sznStreakText(), "W4");
    store().write([&](WriteTx& tx) { tx.update(now, [](SeasonRecord& r) { r.streak = 0; }); });
    EXPECT_EQ(team.sznStreakText(), "-");
}

TEST_F(LeagueRecordsTest, ClubColours) {
    TeamNew blank;
    // With no colours set, the plain numbers fall back to black but the display colours to light
    // grey, so the two forms are not interchangeable for a blank club.
    EXPECT_EQ(blank.primaryRGB(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(blank.secondaryRGB(), (std::array<double, 3>{0, 0, 0}));
    EXPECT_EQ(blank.primaryColor(), lightGreyColor);
    EXPECT_EQ(blank.secondaryColor(), lightGreyColor);
    EXPECT_EQ(blank.primaryColorFaded(), lightGreyColor);

    TeamNew team;
    // Seven entries: the first three are the primary colour and the last three the secondary; the
    // 3 between them belongs to neither. Each is divided by 255, so 51 becomes 0.2 and 102 becomes
    // 0.4.
    team.color = {255, 0, 51, 3, 0, 102, 255};
    EXPECT_EQ(team.primaryRGB(), (std::array<double, 3>{1, 0, 0.2}));
    EXPECT_EQ(team.secondaryColor(), (Rgba{0, 0.4, 1, 1}));
    // Fading keeps the primary colour and lowers only its alpha, to 0.1.
    EXPECT_EQ(team.primaryColorFaded(), (Rgba{1, 0, 0.2, 0.1}));
}

TEST_F(LeagueRecordsTest, OwnerExpectationTexts) {
    // Each text reaches up to its rank, so a rank between two steps takes the later one: 3 reads
    // as 4 does, "Conf Round". Past 23 it is "Rebuild".
    const std::pair<Int, const char*> cases[] = {
        {1, "Champions"}, {2, "Champs Bowl"}, {4, "Conf Round"},
        {8, "Div Round"}, {14, "Playoffs"},   {23, "Playoff Hunt"},
        {32, "Rebuild"},  {24, "Rebuild"},    {3, "Conf Round"}};
    for (auto [rank, text] : cases) EXPECT_EQ(ownerExpectText(rank), text) << rank;
}

TEST_F(LeagueRecordsTest, GmSeasonScore) {
    struct Case {
        Int win, loss, rank, expect, score;
    };
    // The score is wins less losses, plus a bonus for the rank, plus the expected rank less the
    // actual one. An expected rank of 0 counts as 10. In the fourth case 1 + 5 + 0 gives 6; one
    // rank lower the bonus is gone and 1 + 0 - 1 gives 0.
    const Case cases[] = {
        {12, 5, 1, 8, 64},    // 7 + 50 + 7
        {3, 14, 30, 0, -31},  // -11 + (10 - 30)
        {9, 8, 2, 4, 13},     // 1 + 10 + 2
        {9, 8, 14, 14, 6},    // the last rank with a bonus
        {9, 8, 15, 14, 0},
    };
    for (const Case& c : cases) {
        SeasonRecord r;
        r.win = c.win;
        r.loss = c.loss;
        r.rank = c.rank;
        r.ownerExpectRank = c.expect;
        EXPECT_EQ(gmSeasonScore(r), c.score) << c.win << "-" << c.loss << " rank " << c.rank;
    }
}

TEST_F(LeagueRecordsTest, ReputationLabels) {
    // A label starts at its lower bound and holds up to the next one: 19 is still "Nobody" and 20
    // is "Unconvincing". Anything below 0 has a label of its own.
    const std::pair<Int, const char*> cases[] = {
        {-1, "Out of Depth"},   {0, "Nobody"},           {19, "Nobody"},
        {20, "Unconvincing"},   {40, "Showing Promise"}, {60, "Reliable"},
        {80, "Established"},    {100, "Respected"},      {149, "Household Name"},
        {150, "Leader"},        {200, "Legendary"},      {300, "GOAT"},
        {500, "GOATiest GOAT"}, {999, "GOATiest GOAT"},  {1999, "Are you God?"},
        {2000, "God"},
    };
    for (auto [reputation, text] : cases)
        EXPECT_EQ(reputationLabel(reputation), text) << reputation;
}

TEST_F(LeagueRecordsTest, CreateGenMan) {
    GenMan gm = createGenMan("Ada", "", "Negotiator", {"Head1", "Eyes3", "Hair2"});
    EXPECT_EQ(gm.appearance, (std::vector<std::string>{"Head1", "Eyes3", "Hair2"}));
    EXPECT_EQ(gm.trait, "Negotiator");
    EXPECT_EQ(gm.teamsManaged, 1);
    EXPECT_EQ(gm.reputation, 0);
    EXPECT_TRUE(gm.team.empty() && gm.seasonRecord.empty() && gm.achieveNew.empty());
    // The space between the names is kept even when the surname is empty, so the full name ends in
    // a blank.
    EXPECT_EQ(gm.fullName(), "Ada ");
}

TEST_F(LeagueRecordsTest, PickClubsFollowTheirIdentifiers) {
    TeamNew from, to;
    from.name = "HBR";
    to.name = "KPT";
    DraftPickNew pick;
    // A pick holds its clubs by iden alone, and the club records are fetched from the store when
    // asked for. The pick itself need not be stored for that.
    pick.origTmIden = from.iden;
    pick.curTmIden = to.iden;
    store().write([&](WriteTx& tx) {
        tx.add(from);
        tx.add(to);
    });
    EXPECT_EQ(pick.origTeamNew().name, "HBR");
    EXPECT_EQ(pick.curTeamNew().name, "KPT");
    pick.curTmIden = "gone";
    // An iden that matches no club gives a blank club and does not throw, so callers can tell a
    // missing club by its empty name.
    EXPECT_TRUE(pick.curTeamNew().name.empty());
}

// The "extra" key is not one of the twelve; it is there to show that unknown keys are passed over
// on reading and not written back.
const char* const gameJson = R"({
  "iden": "0F4B8C62-3A1D-4E2B-9C7D-5E6F7A8B9C0D", "weekNum": 3, "season": 2026,
  "teamaway": "HBR", "teamhome": "KPT", "result": [24, 17], "complete": 1, "gameLog": "",
  "stage": "Regular", "stageRef": 0, "boxScore": [[7, 14, 21, 24, 24], [3, 10, 17, 17, 17]],
  "teamStats": {"HBR": [300, 120], "KPT": [250, 90]}, "extra": true})";

TEST_F(LeagueRecordsTest, GameJsonFormNeedsAllTwelveKeys) {
    Json doc = parseJson(gameJson);
    Game game = decodeGame(JsonObjectReader(doc, ""));
    EXPECT_EQ(game.weekNum, 3);
    EXPECT_EQ(game.boxScore[1][3], 17);
    EXPECT_EQ(game.teamStats.at("KPT"), (std::vector<Int>{250, 90}));

    auto encoded = encodeGame(game);
    std::vector<std::string> keys;
    for (auto it = encoded.begin(); it != encoded.end(); ++it) keys.push_back(it.key());
    // The order of the written keys is checked too, not just their presence.
    EXPECT_EQ(keys, (std::vector<std::string>{"iden", "weekNum", "season", "teamaway", "teamhome",
                                              "result", "complete", "gameLog", "stage", "stageRef",
                                              "boxScore", "teamStats"}));
    Json again = parseJson(encoded.dump());
    EXPECT_EQ(decodeGame(JsonObjectReader(again, "")).teamStats, game.teamStats);

    struct Bad {
        const char* key;
        Json value;  // null: the key is removed
    };
    // Each case spoils one key of a document that is otherwise good: a key left out, a malformed
    // UUID, plain numbers where lists are expected, a text where a list is, and true where
    // complete has to be a number.
    const Bad bad[] = {{"stageRef", nullptr},
                       {"iden", "not-a-uuid"},
                       {"boxScore", Json::array({1, 2})},
                       {"teamStats", Json::object({{"HBR", "x"}})},
                       {"complete", true}};
    for (const Bad& b : bad) {
        // A fresh copy for each case, so that one broken key cannot hide the next.
        Json broken = doc;
        if (b.value.is_null())
            broken.erase(b.key);
        else
            broken[b.key] = b.value;
        // Written out rather than as EXPECT_THROW because the message matters as well: it must
        // name the key at fault. ADD_FAILURE is reached only when nothing was thrown.
        try {
            decodeGame(JsonObjectReader(broken, ""));
            ADD_FAILURE() << b.key << " was accepted";
        } catch (const DecodeException& e) {
            EXPECT_NE(std::string(e.what()).find(b.key), std::string::npos) << e.what();
        }
    }
}

// A game's lines survive the store in one row, texts of every kind included; a damaged row
// gives its whole lines and no more.
TEST_F(LeagueRecordsTest, PlayByPlayKeptInOneRow) {
    std::vector<GameLogNew> lines(3);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].gameIden = "G";
        lines[i].playNum = static_cast<Int>(i) + 1;
        lines[i].logType = "Play";
        lines[i].awayTm = "HBR";
        lines[i].playerIden = newUuid();
    }
    // Quotes, a backslash, a tab, a line break and letters outside ASCII are the characters that a
    // packed text could lose or take for its own marks.
    lines[0].playDetail = "He said \"go\" \\ tab\there, line\nbreak, ünïcödé";
    // The length is given because a plain literal would stop at its first nul. 3 + 1 + 6
    // characters and the literal's closing nul make 11, so the text both holds a nul and ends in
    // one.
    lines[1].playerStats = std::string("nul\0inside", 11);
    lines[2].timeOnClock = "12:34 - Q4";
    store().write([&](WriteTx& tx) { tx.add(packPlayByPlay("G", lines)); });

    const std::vector<GameLogNew> back = playByPlayOfGame("G");
    ASSERT_EQ(back.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (const auto& f : tableOf<GameLogNew>().fields()) {
            // The lines' own idens are left out of the comparison, so nothing should rely on a
            // line keeping its iden through packing. The other fields are checked from the field
            // table, which takes in any added later.
            if (f->name == "iden") continue;
            EXPECT_EQ(f->value(&back[i]), f->value(&lines[i])) << f->name << " of line " << i;
        }
    }
    EXPECT_TRUE(playByPlayOfGame("other").empty());

    GamePlayByPlay damaged = packPlayByPlay("G", lines);
    // Cutting the end of the packed text spoils only the third line, and the two whole lines
    // before it are still given.
    damaged.lines.pop_back();
    EXPECT_EQ(unpackPlayByPlay(damaged).size(), 2u);
    // With no fields to a line the text cannot be divided into lines, so the result is empty.
    damaged.fieldsPerLine = 0;
    EXPECT_TRUE(unpackPlayByPlay(damaged).empty());
}

TEST_F(LeagueRecordsTest, TeamSimpleJsonForm) {
    Json doc = parseJson(R"({"name": "HBR", "division": "A East", "color": [1,2,3,0,4,5,6],
                            "iden": "X", "nickname": "ignored"})");
    TeamSimple team = decodeTeamSimple(JsonObjectReader(doc, "[0]"));
    EXPECT_EQ(team.color.size(), 7u);
    // The keys are written in a fixed order with iden first, whatever order they were read in, and
    // the unknown nickname is dropped.
    EXPECT_EQ(encodeTeamSimple(team).dump(),
              R"({"iden":"X","name":"HBR","division":"A East","color":[1,2,3,0,4,5,6]})");
    doc.erase("division");
    EXPECT_THROW(decodeTeamSimple(JsonObjectReader(doc, "[0]")), DecodeException);
    // This puts the erased key back with a number in it, so a wrong type is refused just as a
    // missing key is.
    doc["division"] = 4;
    EXPECT_THROW(decodeTeamSimple(JsonObjectReader(doc, "[0]")), DecodeException);
}

}  // namespace
}  // namespace ostrel
