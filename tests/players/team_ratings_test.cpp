// Club ratings: unit ratings by depth and star bonus, scheme adjustments, composites and the
// stored rows.
#include "players/team_ratings.h"

#include <gtest/gtest.h>

#include "players/attributes.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "support/temp_store.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// A player at his own position whose every archetype and overall rating is `rating`; morale,
// chemistry and familiarity add up to 237 under "Pro Style" and "4-3 Man" (no mood change).
struct Rated {
    PlayerNew player;
    Skill sheet;
    Playbook playbook;
};
Rated ratedPlayer(std::string_view position, Int rating, std::string_view team = "SV") {
    Rated r;
    r.player.team = std::string(team);
    r.player.position = r.player.basePosition = std::string(position);
    r.player.curRatingOVR = rating;
    r.player.morale = 100;
    r.player.chemistry = 100;
    r.sheet.playerIden = r.player.iden;
    r.sheet.playerPosition = std::string(position);
    r.sheet.season = gameState().curSeason;
    for (Int Skill::*archetype :
         {&Skill::QBgunslinger, &Skill::QBmanager, &Skill::QBmobile, &Skill::RBblock,
          &Skill::RBpower, &Skill::RBreceiving, &Skill::WRdeep, &Skill::WRposs, &Skill::TEblock,
          &Skill::TEreceiving, &Skill::OLpass, &Skill::OLrush, &Skill::Dpass, &Skill::Drush,
          &Skill::Dcover, &Skill::Dzone, &Skill::Dman, &Skill::ALLavg})
        r.sheet.*archetype = rating;
    r.playbook.playerIden = r.player.iden;
    r.playbook.proStyle = 37;
    r.playbook.fourThreeMan = 37;
    return r;
}

using Names = std::vector<std::string_view>;
using Ints = std::vector<Int>;

Int groupRating(const Names& positions, const Names& archetypes, const Ints& weights,
                std::string_view style, const std::vector<Rated>& roster) {
    std::vector<RatedPlayer> players;
    for (const Rated& r : roster)
        players.push_back({r.player.iden, r.player.position, r.player.morale, r.player.chemistry,
                           &r.sheet, &r.playbook});
    return positionGroupRating(positions, archetypes, weights, style, players);
}

TEST(PositionGroupRating, DepthSlotsAndTheFirstStartersBonus) {
    // One centre rated 80: 80 x 100 / 100 x 100 in total, (80 - 85) x 100 in bonus.
    EXPECT_EQ(groupRating({"C"}, {"OLpass"}, {100}, "Pro Style", {ratedPlayer("C", 80)}), 75);

    // Two starters at running back and one player: the empty slot counts 40 x 60, all / 155.
    EXPECT_EQ(groupRating({"RB"}, {"RBpower"}, {100}, "Pro Style", {ratedPlayer("RB", 70)}), 45);

    // A quarterback of 90 with weight 60 adds 5 x 60 x 3 to the bonus; every other position is
    // empty: 40 in each slot and -8 x its weight.
    EXPECT_EQ(
        groupRating({"QB", "RB", "WR", "TE"}, {"QBmanager", "RBreceiving", "WRposs", "TEreceiving"},
                    {60, 13, 14, 13}, "Pro Style", {ratedPlayer("QB", 90)}),
        76);  // (5400 + 41 x 13 + 41 x 14 + 40 x 13 + 900 - 104 - 112 - 104) / 100

    // A missing quarterback counts 40 and costs 16 x his weight.
    EXPECT_EQ(groupRating({"QB"}, {"QBmanager"}, {100}, "Pro Style", {}), 24);

    // Morale, chemistry and familiarity move a rating by at most 5.
    Rated happy = ratedPlayer("C", 80);
    happy.playbook.proStyle = 99;
    EXPECT_EQ(groupRating({"C"}, {"OLpass"}, {100}, "Pro Style", {happy}), 80);

    // Special teams: no bonus, no playbook, so a kicker at 140 morale and chemistry loses 5.
    Rated kicker = ratedPlayer("K", 80);
    kicker.player.morale = kicker.player.chemistry = 70;
    EXPECT_EQ(groupRating({"K"}, {"ALLavg"}, {100}, "Special", {kicker}), 75);
    EXPECT_EQ(groupRating({"K"}, {"ALLavg"}, {100}, "Special", {}), 40);

    // A running back at quarterback plays by his power rating less 40, at least 40.
    Rated back = ratedPlayer("RB", 95);
    back.player.position = "QB";
    EXPECT_EQ(groupRating({"QB", "RB"}, {"QBmobile", "RBpower"}, {50, 50}, "Pro Style", {back}),
              20);

    // Only players at the unit's positions count, in the order given.
    EXPECT_EQ(groupRating({"C"}, {"OLpass"}, {100}, "Pro Style",
                          {ratedPlayer("OG", 99), ratedPlayer("C", 80)}),
              75);
}

class TeamRatings : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        gameState().curSeason = 2026;
    }
    void add(const Rated& r) {
        store().write([&](WriteTx& tx) {
            tx.add(r.sheet);
            tx.add(r.playbook);
            tx.add(r.player);
        });
    }
    // Every starter of "Pro Style" and "4-3 Man": offence at `offence`, defence at
    // `defence`, a kicker at `kicker`.
    void fullClub(const std::string& team, Int offence, Int defence, Int kicker) {
        const std::pair<std::string_view, Int> starters[] = {
            {"QB", 1}, {"RB", 2}, {"WR", 3},  {"TE", 1},  {"OT", 2}, {"OG", 2}, {"C", 1},
            {"DE", 2}, {"DT", 2}, {"OLB", 2}, {"MLB", 1}, {"CB", 2}, {"S", 2}};
        for (auto [position, count] : starters) {
            const bool offensive = std::find(offPositionList.begin(), offPositionList.end(),
                                             position) != offPositionList.end();
            for (Int i = 0; i < count; ++i)
                add(ratedPlayer(position, offensive ? offence : defence, team));
        }
        add(ratedPlayer("K", kicker, team));
    }
    void headCoach(const std::string& team, const std::string& off, const std::string& def) {
        StaffNew coach;
        coach.team = team;
        coach.role = "Head Coach";
        coach.offStyle = off;
        coach.defStyle = def;
        store().write([&](WriteTx& tx) { tx.add(coach); });
    }
};

TEST_F(TeamRatings, ACompleteClubWithoutHeadCoach) {
    fullClub("SV", 99, 70, 80);
    TeamRating rating = computeTeamRating("SV", "iden-SV");
    EXPECT_EQ(rating.teamName, "SV");
    EXPECT_EQ(rating.teamIden, "iden-SV");
    for (Int TeamRating::*unit :
         {&TeamRating::passOffLine, &TeamRating::rushOffLine, &TeamRating::sPassOffSkill,
          &TeamRating::dPassOffSkill, &TeamRating::rushOffSkill})
        EXPECT_EQ(rating.*unit, 99);
    // Defence: 70 in every slot (72 for two starters: 160 / 155) and a star value of -15 on
    // every first starter.
    EXPECT_EQ(rating.passDefLine, 57);
    EXPECT_EQ(rating.rushDefLine, 57);
    EXPECT_EQ(rating.sPassDefSkill, 56);
    EXPECT_EQ(rating.dPassDefSkill, 56);
    EXPECT_EQ(rating.rushDefSkill, 56);
    EXPECT_EQ(rating.fieldGoal, 77);  // no familiarity with "Special": 200 - 237 costs 3
    EXPECT_EQ(rating.sPassOff, 104);  // 9900 / 95
    EXPECT_EQ(rating.rushDef, 59);    // (50 x 57 + 50 x 56) / 95
    EXPECT_EQ(rating.offense, 99);
    EXPECT_EQ(rating.defense, 59);
    EXPECT_EQ(rating.overall, 81);  // (104 + 59) / 2 from the uncapped values

    // The same schemes chosen by a head coach rate the same.
    headCoach("SV", "Pro Style", "4-3 Man");
    TeamRating coached = computeTeamRating("SV", "iden-SV");
    EXPECT_EQ(coached.overall, rating.overall);
    EXPECT_EQ(coached.passOffLine, rating.passOffLine);
}

TEST_F(TeamRatings, OffensiveSchemesShiftTheUnitsBeyondTheirBounds) {
    fullClub("SV", 99, 70, 80);
    headCoach("SV", "West Coast", "4-3 Man");
    TeamRating rating = computeTeamRating("SV", "");
    EXPECT_EQ(rating.passOffLine, 97);
    EXPECT_EQ(rating.rushOffLine, 101);
    EXPECT_EQ(rating.sPassOffSkill, 97);
    EXPECT_EQ(rating.dPassOffSkill, 97);
    EXPECT_EQ(rating.rushOffSkill, 101);
    // The defence is weighted alike under every scheme.
    EXPECT_EQ(rating.defense, 59);
}

TEST_F(TeamRatings, OnlyAvailablePlayersCountAndTheUsersClubPlaysItsDepthChart) {
    Rated star = ratedPlayer("C", 95);
    Rated backup = ratedPlayer("C", 60);
    add(star);
    add(backup);
    const Int withStar = computeTeamRating("SV", "").passOffLine;

    for (auto absent : {&PlayerNew::injuryFlag, &PlayerNew::suspFlag, &PlayerNew::tagHoldout}) {
        store().write(
            [&](WriteTx& tx) { tx.update(star.player, [&](PlayerNew& p) { p.*absent = true; }); });
        EXPECT_LT(computeTeamRating("SV", "").passOffLine, withStar);
        store().write(
            [&](WriteTx& tx) { tx.update(star.player, [&](PlayerNew& p) { p.*absent = false; }); });
    }
    store().write([&](WriteTx& tx) {
        tx.update(star.player, [](PlayerNew& p) { p.injuryFlag = p.playInjFlag = true; });
    });
    EXPECT_EQ(computeTeamRating("SV", "").passOffLine, withStar);

    // The user has put the backup first on his depth chart.
    store().write([&](WriteTx& tx) {
        tx.update(backup.player, [](PlayerNew& p) { p.posOrder = 10; });
        GenMan gm;
        gm.team = "SV";
        tx.add(gm);
    });
    EXPECT_EQ(computeTeamRating("SV", "").passOffLine, withStar);  // not yet his club
    gameState().userTeam.name = "SV";
    EXPECT_LT(computeTeamRating("SV", "").passOffLine, withStar);
}

TEST_F(TeamRatings, APlayerOutOfHisSheetsPositionRatesAsHisWholeRecordRatesHim) {
    fullClub("SV", 70, 70, 70);
    // A strong end moved to tackle starts there in both line units; what his sheet says of
    // him at tackle depends on his skills, his natural position, adaptability and rating.
    Rated end = ratedPlayer("DE", 90);
    end.player.position = "OT";
    end.player.adaptability = 60;
    for (std::size_t a = 0; a < firstArchetype; ++a)
        end.sheet.*skillMemberOf(static_cast<Attribute>(a)) = 85;
    add(end);

    std::vector<PlayerNew> players = store().fetch<PlayerNew>(field(&PlayerNew::team) == "SV");
    std::vector<Skill> sheets = store().fetch<Skill>();
    std::vector<const Skill*> sheetOf;
    for (const PlayerNew& player : players)
        for (const Skill& sheet : sheets)
            if (sheet.playerIden == player.iden) sheetOf.push_back(&sheet);
    ASSERT_EQ(sheetOf.size(), players.size());
    const std::vector<Playbook> playbooks = heldPlaybooks(players);
    const TeamRating held = rateHeldRoster("SV", "", {players, sheetOf, nullptr, playbooks, false});

    const TeamRating read = computeTeamRating("SV", "");
    EXPECT_EQ(read.passOffLine, held.passOffLine);
    EXPECT_EQ(read.rushOffLine, held.rushOffLine);
    EXPECT_EQ(read.overall, held.overall);
}

TEST_F(TeamRatings, TheLeaguesRatingsAreEachClubsOwnWhateverSchemesTheClubsPlay) {
    // More clubs than a rating reads player by player, each under other schemes, every
    // player somewhat familiar with every scheme: the familiarity moves each unit.
    const std::pair<std::string, std::string> schemes[] = {{"Air Raid", "3-4 Zone"},
                                                           {"Smashmouth", "4-2 Man"},
                                                           {"Option", "Hybrid Zone"},
                                                           {"Spread", "4-3 Zone"},
                                                           {"West Coast", "3-4 Man"}};
    std::vector<std::string> clubs;
    for (const auto& [off, def] : schemes) {
        const std::string club = "C" + std::to_string(clubs.size());
        fullClub(club, 75, 75, 75);
        headCoach(club, off, def);
        clubs.push_back(club);
    }
    store().write([&](WriteTx& tx) {
        for (Playbook* playbook : tx.query<Playbook>())
            tx.update(*playbook, [](Playbook& b) {
                for (std::string_view scheme :
                     {"Air Raid", "3-4 Zone", "Smashmouth", "4-2 Man", "Option", "Hybrid Zone",
                      "Spread", "4-3 Zone", "West Coast", "3-4 Man"})
                    b.*playbookSchemeField(scheme) = 90;
            });
        for (const std::string& club : clubs) {
            TeamRating row;
            row.teamName = club;
            tx.add(row);
        }
    });
    store().write([&](WriteTx& tx) { updateTeamRatings(tx, tx.query<TeamRating>()); });
    for (const std::string& club : clubs) {
        SCOPED_TRACE(club);
        const TeamRating stored = *store().first<TeamRating>(field(&TeamRating::teamName) == club);
        const TeamRating own = computeTeamRating(club, "");
        for (Int TeamRating::*unit :
             {&TeamRating::passOffLine, &TeamRating::rushOffSkill, &TeamRating::passDefLine,
              &TeamRating::dPassDefSkill, &TeamRating::overall})
            EXPECT_EQ(stored.*unit, own.*unit);
    }
}

TEST_F(TeamRatings, APlayerIsRatedByHisFirstSheetAndPlaybookWhateverIsStoredAfterThem) {
    // Enough clubs for the league pass, which reads every sheet of the season and every
    // playbook, against the single club's, which reads its players' own.
    std::vector<std::string> clubs;
    for (int i = 0; i < 6; ++i) {
        clubs.push_back("C" + std::to_string(i));
        fullClub(clubs.back(), 70, 70, 70);
    }
    store().write([&](WriteTx& tx) {
        for (const std::string& club : clubs) {
            TeamRating row;
            row.teamName = club;
            tx.add(row);
        }
    });
    const TeamRating before = computeTeamRating("C3", "");
    // A later sheet of the season and a later playbook for every player of C3: neither counts.
    store().write([&](WriteTx& tx) {
        for (PlayerNew* player : tx.query<PlayerNew>(field(&PlayerNew::team) == "C3")) {
            Skill sheet;
            const std::string iden = sheet.iden;
            sheet = *store().first<Skill>(field(&Skill::playerIden) == player->iden);
            sheet.iden = iden;
            sheet.QBmanager = sheet.QBgunslinger = sheet.OLpass = sheet.ALLavg = 99;
            tx.add(sheet);
            Playbook book;
            book.playerIden = player->iden;
            book.proStyle = book.fourThreeMan = 99;
            tx.add(book);
        }
    });
    store().write([&](WriteTx& tx) { updateTeamRatings(tx, tx.query<TeamRating>()); });
    const TeamRating league = *store().first<TeamRating>(field(&TeamRating::teamName) == "C3");
    const TeamRating own = computeTeamRating("C3", "");
    for (Int TeamRating::*unit : {&TeamRating::passOffLine, &TeamRating::sPassOffSkill,
                                  &TeamRating::dPassOffSkill, &TeamRating::overall}) {
        EXPECT_EQ(league.*unit, before.*unit);
        EXPECT_EQ(own.*unit, before.*unit);
    }
}

TEST_F(TeamRatings, StoredRowsKeepTheirIdentity) {
    fullClub("SV", 99, 70, 80);
    fullClub("LKV", 80, 80, 60);
    TeamRating sv, lkv;
    sv.teamName = "SV";
    sv.teamIden = "club-SV";
    lkv.teamName = "LKV";
    lkv.teamIden = "club-LKV";
    store().write([&](WriteTx& tx) {
        tx.add(sv);
        tx.add(lkv);
    });
    store().write([&](WriteTx& tx) { updateTeamRatings(tx, tx.query<TeamRating>()); });
    auto back = *store().find<TeamRating>(sv.iden);
    EXPECT_EQ(back.teamIden, "club-SV");
    EXPECT_EQ(back.overall, 81);
    EXPECT_EQ(store().find<TeamRating>(lkv.iden)->overall, computeTeamRating("LKV", "").overall);

    store().write([&](WriteTx& tx) { tx.update(sv, [](TeamRating& r) { r.overall = 0; }); });
    updateTeamRatingByName("SV");
    EXPECT_EQ(store().find<TeamRating>(sv.iden)->overall, 81);
    updateTeamRatingByName("CDR");  // no row: nothing happens
    EXPECT_EQ(store().count<TeamRating>(), 2);
}

}  // namespace
}  // namespace ostrel
