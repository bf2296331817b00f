// Game set-up: the clubs' factors and styles, the coach effects, discipline and return values,
// and a clean start for every game.
#include <gtest/gtest.h>

#include "players/sim_units.h"
#include "records/game_state.h"
#include "sim/coach_factors.h"
#include "sim/engine_services.h"
#include "store/store.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

// Prepares real engines from clubs held in the store and checks what they hold before the first
// snap. Tests put players, staff and ratings in the store first and then call prepare, which turns
// them into factors, styles, lineups and a kickoff state, so a store change made after prepare
// would not show. The tests further down skip the engine: they load one club into a GameClub and
// pass it to the functions that work out coach effects, discipline and return values. Random
// results are checked by making the draws certain or by averaging many of them.
class GameSetup : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addRoster("AAA", 80);
        addRoster("HHH", 75);
    }
};

// Each pair is indexed by the club in possession: slot 0 holds the away offence and the home
// defence, slot 1 the away defence and the home offence. The away pair therefore reads offence,
// defence and the home pair defence, offence.
TEST_F(GameSetup, FactorsAreOrderedForTheRoleOfEachClub) {
    store().write([&](WriteTx& tx) {
        for (TeamRating* rating : tx.query<TeamRating>()) {
            const bool away = rating->teamName == "AAA";
            tx.update(*rating, [&](TeamRating& r) {
                // The tens digit tells the club and the last digit the column, so a swapped club
                // or a swapped unit gives a different number in the checks below.
                r.rushOff = away ? 81 : 71;
                r.rushDef = away ? 82 : 72;
                r.passOffLine = away ? 83 : 73;
                r.passDefLine = away ? 84 : 74;
                r.fieldGoal = away ? 85 : 75;
            });
        }
    });
    GameEngine e;
    prepare(e);
    EXPECT_EQ(e.awayTeamFactors.rush, (std::array<Int, 2>{81, 82}));
    EXPECT_EQ(e.homeTeamFactors.rush, (std::array<Int, 2>{72, 71}));
    EXPECT_EQ(e.awayTeamFactors.sack, (std::array<Int, 2>{83, 84}));
    EXPECT_EQ(e.homeTeamFactors.sack, (std::array<Int, 2>{74, 73}));
    EXPECT_EQ(e.awayTeamFactors.fg, 85);
    // Without coaches only home field counts.
    EXPECT_EQ(e.awayTeamFactors.ratBoost, (std::array<Int, 5>{0, 0, 0, 0, 0}));
    EXPECT_EQ(e.homeTeamFactors.ratBoost, (std::array<Int, 5>{1, 1, 0, 0, 0}));
    // No coaches (20 each) and the third back's return rating.
    EXPECT_EQ(e.awayTeamFactors.stRet, (20 + 20 + 78) / 2);
    // No head coach: the default schemes, kept in opposite orders.
    EXPECT_EQ(e.awayTeamStyles, (std::array<std::string, 2>{"Pro Style", "3-4 Man"}));
    // Slot 0 again serves the away club's possession, so the home club's defensive scheme comes
    // first and its offensive one second.
    EXPECT_EQ(e.homeTeamStyles, (std::array<std::string, 2>{"3-4 Man", "Pro Style"}));
    EXPECT_EQ(e.gameTeamNames, (std::array<std::string, 2>{"AAA", "HHH"}));
    EXPECT_TRUE(e.kickoffPendingFlag);
    EXPECT_EQ(e.ballYardsToGoal, 65);
    // The club that opens the game is drawn at random, so the two indexes are compared with each
    // other and not with a fixed club.
    EXPECT_EQ(e.possessionIdx, e.openingKickoffIdx);
}

TEST_F(GameSetup, TheHomeClubsCoachEffectsAreSwapped) {
    // Ratings beyond the scale make the draws certain: every offence draw is below 202, no
    // defence draw below -2.
    addStaff("HHH", "Head Coach", 101, [](StaffNew& s, StaffSkill&) { s.offStyle = "Spread"; });
    addStaff("HHH", "Off Co-ord", 101, [](StaffNew& s, StaffSkill&) { s.offStyle = "Spread"; });
    // Differs from the head coach's defensive scheme, so the defence earns no style match. With no
    // draw won either, its effect stays at the 1 for home field.
    addStaff("HHH", "Def Co-ord", 101, [](StaffNew& s, StaffSkill&) { s.defStyle = "3-4 Zone"; });
    GameEngine e;
    prepare(e);
    // Offence: style match, two draws, home field; defence: home field only.
    EXPECT_EQ(e.homeTeamFactors.ratBoost, (std::array<Int, 5>{1, 4, 0, 0, 0}));
    // The head coach's schemes count, not the co-ordinator's 3-4 Zone. They stand defence first,
    // in the same swapped order as the boosts, where the offence's 1 + 2 + 1 = 4 is in slot 1.
    EXPECT_EQ(e.homeTeamStyles, (std::array<std::string, 2>{"4-3 Man", "Spread"}));
}

// The same engine is prepared twice with play in between, so a field that prepare leaves alone
// keeps its old value and fails a check.
TEST_F(GameSetup, EveryGameStartsClean) {
    // After a finished game, and after one abandoned in the second quarter.
    for (const bool abandoned : {false, true}) {
        SCOPED_TRACE(abandoned ? "abandoned" : "finished");
        GameEngine e;
        prepare(e);
        if (abandoned)
            while (e.curQuarter < 2 && !e.gameOverFlag) e.playStep();
        else
            playToTheEnd(e);
        ASSERT_FALSE(e.gameLogRows.empty());
        // Makes sure there is something to clear; if nothing had been scored or kicked, the zeros
        // expected below would prove nothing.
        ASSERT_GT(e.gameScore[0] + e.gameScore[1] + e.teamStat(TeamStat::KickAtts, 0), 0);
        // Cleared by hand so that the passer checked below must have been set by the second
        // prepare and cannot be a pointer left from the first.
        e.passerLines = {nullptr, nullptr};
        prepare(e);
        EXPECT_TRUE(e.gameLogRows.empty());
        EXPECT_EQ(e.playCounter, 0);
        EXPECT_EQ(e.curQuarter, 1);
        EXPECT_EQ(e.quarterSecsLeft, 900);
        EXPECT_TRUE(e.kickoffPendingFlag);
        EXPECT_FALSE(e.gameOverFlag);
        EXPECT_EQ(e.kickoffDistance, 0);
        EXPECT_EQ(e.kickoffReturnYards, 0);
        EXPECT_EQ(e.gameScore, (std::array<Int, 2>{0, 0}));
        EXPECT_EQ(e.teamStat(TeamStat::KickAtts, 0) + e.teamStat(TeamStat::KickAtts, 1), 0);
        for (const GameStatTemp& line : e.gameLines) EXPECT_EQ(line.snap, 0);
        // An assertion and not an expectation, because the next two lines read through the
        // pointer.
        ASSERT_NE(e.passerLines[0], nullptr);
        EXPECT_EQ(e.passerLines[0]->playerPos, "QB");
        EXPECT_EQ(e.passerLines[0]->passAtt, 0);
    }
}

TEST_F(GameSetup, EitherClubKicksOffFirst) {
    int awayFirst = 0;
    for (int i = 0; i < 60; ++i) {
        GameEngine e;
        prepare(e);
        e.playStep();
        // Compares the first seven letters, so a longer play type that begins with the word also
        // passes.
        EXPECT_EQ(e.gameLogRows.front().playType.substr(0, 7), "KICKOFF");
        EXPECT_EQ(e.gameLogRows.front().possTm,
                  e.gameTeamNames[static_cast<std::size_t>(e.openingKickoffIdx)]);
        awayFirst += e.openingKickoffIdx == 0;
    }
    // A fair draw gives about 30 of 60 with a standard deviation near 3.9, so a club that opens 15
    // times or fewer points to a biased draw and not to chance.
    EXPECT_GT(awayFirst, 15);
    EXPECT_LT(awayFirst, 45);
}

TEST_F(GameSetup, VacantRolesAreFilledBeforeTheGame) {
    std::vector<std::string> filled;
    {
        // The replacement is held in a local for the whole inner block, so it is still there when
        // prepare asks for vacant roles to be filled. The names are compared after the block, and
        // their order matters: away club first, then home, once each.
        auto recording = engineServices().fillVacantStaffRoles.replaceFor(
            [&](const std::string& club) { filled.push_back(club); });
        GameEngine e;
        prepare(e);
    }
    EXPECT_EQ(filled, (std::vector<std::string>{"AAA", "HHH"}));
}

class CoachFactors : public testing::GameFixture {
  protected:
    // Reads the club from the store on every call, so a test can change the store between calls.
    // The last argument names the user's club, so AAA loads as the user's and HHH as a computer
    // club.
    GameClub club(const std::string& name) {
        GameClub loaded;
        loadGameClub(loaded, name, "AAA");
        return loaded;
    }
};

TEST_F(CoachFactors, AClubLoadedIntoAnotherOnesRecordsHoldsOnlyItsOwn) {
    addRoster("AAA", 80);
    const PlayerNew passer = addPlayer("HHH", "QB", 70, [](PlayerNew&, Skill& s) { s.Kleg = 41; });
    // His sheet belongs to the season before. He still counts as a player of the club, but the
    // sheet must not be taken for a current one.
    const PlayerNew lastSeason =
        addPlayer("HHH", "RB", 90, [](PlayerNew&, Skill& s) { s.season -= 1; });
    GameClub loaded;
    loadGameClub(loaded, "AAA", "AAA");
    // The first club has to be the larger, or records left over from it would not show after the
    // second load.
    ASSERT_GT(loaded.players.size(), 2u);
    loadGameClub(loaded, "HHH", "AAA");
    EXPECT_EQ(loaded.team.name, "HHH");
    EXPECT_FALSE(loaded.userClub);
    ASSERT_EQ(loaded.players.size(), 2u);
    // The order holds positions in the players list, so entries left from the larger club would
    // point past these two records.
    EXPECT_EQ(loaded.depthOrder, (std::vector<std::size_t>{1, 0}));
    const std::size_t qb = loaded.indexOf(passer.iden);
    // Guards the lookups that follow, since a player who is not found must not be used as an
    // index.
    ASSERT_LT(qb, 2u);
    ASSERT_NE(loaded.sheetAt(qb), nullptr);
    EXPECT_EQ(loaded.sheetAt(qb)->playerIden, passer.iden);
    EXPECT_EQ(loaded.sheetAt(qb)->Kleg, 41);
    EXPECT_EQ(loaded.sheetAt(loaded.indexOf(lastSeason.iden)), nullptr);
}

// A sheet remembered from an earlier game is read afresh: changed in place, or replaced by a
// new one of the season (which may take the old one's place in the table).
TEST_F(CoachFactors, ARememberedSheetIsReadAsItIsNow) {
    const PlayerNew kicker = addPlayer("HHH", "K", 70, [](PlayerNew&, Skill& s) { s.Kleg = 41; });
    // Loads the club anew each time and gives -1 when the kicker has no sheet, which no sheet in
    // this test holds as its value.
    const auto kleg = [&] {
        const GameClub loaded = club("HHH");
        const Skill* sheet = loaded.sheetAt(loaded.indexOf(kicker.iden));
        return sheet ? sheet->Kleg : -1;
    };
    EXPECT_EQ(kleg(), 41);
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<Skill>(field(&Skill::playerIden) == kicker.iden),
                  [](Skill& s) { s.Kleg = 52; });
    });
    EXPECT_EQ(kleg(), 52);
    store().write([&](WriteTx& tx) {
        // Copied before the removal, because the record behind the pointer is about to go. The new
        // iden makes it a different record for the same player, so a sheet remembered by its own
        // identity would miss it.
        Skill fresh = *tx.first<Skill>(field(&Skill::playerIden) == kicker.iden);
        tx.removeAll<Skill>(field(&Skill::playerIden) == kicker.iden);
        fresh.iden = newUuid();
        fresh.Kleg = 63;
        tx.add(std::move(fresh));
    });
    EXPECT_EQ(kleg(), 63);
    // With no sheet left the load must give none, and not the last one remembered.
    store().write([&](WriteTx& tx) { tx.removeAll<Skill>(field(&Skill::playerIden) == kicker.iden); });
    EXPECT_EQ(kleg(), -1);
}

// The club's rushing read with it at set-up rates every player's carries as the store's own
// reading does: the coaches' shares, the lead back past the injured and those on injured
// reserve, and the user's club by its depth chart.
TEST_F(CoachFactors, TheRushingReadAtSetUpIsTheStoresOwn) {
    // Two coaches with the Bellcow style give AAA a factor of 1.2, while the single Backfield
    // Committee coach of HHH gives 0.9.
    for (const char* role : {"Head Coach", "Off Co-ord"})
        addStaff("AAA", role, 80, [](StaffNew& s, StaffSkill&) { s.rbStyle = "Bellcow"; });
    addStaff("HHH", "Head Coach", 80,
             [](StaffNew& s, StaffSkill&) { s.rbStyle = "Backfield Committee"; });
    for (const std::string clubName : {"AAA", "HHH"}) {
        // The two best backs are unavailable, one on injured reserve and one hurt, so a reading
        // that forgot either flag would pick 95 or 90 as the lead.
        addPlayer(clubName, "RB", 95, [](PlayerNew& p, Skill&) { p.irFlag = true; });
        addPlayer(clubName, "RB", 90, [](PlayerNew& p, Skill&) { p.injuryFlag = true; });
        addPlayer(clubName, "RB", 85);
        // The highest depth order leads the user's chart, so this back goes ahead of the better 85
        // at AAA, while HHH ignores the chart and takes the 85.
        addPlayer(clubName, "RB", 70, [](PlayerNew& p, Skill&) { p.posOrder = 5; });
        addPlayer(clubName, "QB", 80);
    }
    for (const std::string clubName : {"AAA", "HHH"}) {
        const GameClub loaded = club(clubName);
        ASSERT_FALSE(loaded.rushing.leadBack.empty());
        const PlayerNew& lead = loaded.players[loaded.indexOf(loaded.rushing.leadBack)];
        // The user's club leads with its depth chart's first back, the others with the best.
        EXPECT_EQ(lead.curRatingOVR, clubName == "AAA" ? 70 : 85) << clubName;
        EXPECT_NEAR(loaded.rushing.factor, clubName == "AAA" ? 1.2 : 0.9, 1e-9);
        // The longer call uses the rushing loaded with the club and the shorter one finds it for
        // itself. They must agree for each player, lead back or not, at a positive and at a
        // negative fit.
        for (std::size_t i = 0; i < loaded.players.size(); ++i)
            for (Int fit : {Int{100}, Int{-5}})
                EXPECT_EQ(computeSimUnitRatings(*loaded.sheetAt(i), "Rush", fit, clubName,
                                                loaded.rushing),
                          computeSimUnitRatings(*loaded.sheetAt(i), "Rush", fit))
                    << clubName << ' ' << loaded.players[i].curRatingOVR << ' ' << fit;
    }
}

TEST_F(CoachFactors, CoachEffects) {
    EXPECT_EQ(computeCoachEffects(club("HHH"), "HHH"), (std::array<Int, 5>{1, 1, 0, 0, 0}));
    addStaff("AAA", "Head Coach", 80);
    addStaff("AAA", "Def Co-ord", 80);
    // No offensive co-ordinator: no style matches and no draws.
    EXPECT_EQ(computeCoachEffects(club("AAA"), "HHH"), (std::array<Int, 5>{0, 0, 0, 0, 0}));
    addStaff("AAA", "Off Co-ord", 80);
    const GameClub coached = club("AAA");
    double offence = 0, defence = 0;
    // The club is loaded once and the draws are repeated on it. AAA is not the home club, so no
    // home field enters the sums.
    for (int i = 0; i < 4000; ++i) {
        const auto effects = computeCoachEffects(coached, "HHH");
        offence += static_cast<double>(effects[0] - 1);  // less the style match
        defence += static_cast<double>(effects[1] - 1);
    }
    // The two ratings add up to 160, so an offence draw succeeds for 160 of 201 values and two
    // draws average about 1.59. The defence succeeds for the remaining 200 - 160 = 40, about 0.40.
    // Over 4000 rounds the error of the mean is near 0.01, well inside the 0.05 allowed.
    EXPECT_NEAR(offence / 4000, 2 * 160.0 / 201, 0.05);
    EXPECT_NEAR(defence / 4000, 2 * 40.0 / 201, 0.05);
}

TEST_F(CoachFactors, PlayoffSeedingAddsToBothEffects) {
    // AAA has no coaches and is not at home, so whatever the effect shows in this week comes from
    // the seeding alone.
    gameState().curWeek = 19;
    const std::pair<Int, Int> cases[] = {{1, 3}, {2, 2}, {4, 1}, {6, 0}, {7, 0}};
    for (auto [seed, bonus] : cases) {
        store().write([&](WriteTx& tx) {
            for (SeasonRecord* r : tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == "AAA"))
                tx.update(*r, [&](SeasonRecord& x) { x.seeding = seed; });
        });
        EXPECT_EQ(computeCoachEffects(club("AAA"), "HHH")[0], bonus) << seed;
    }
    // A club without a season record gets no bonus, and the lookup must cope with finding nothing.
    store().write(
        [&](WriteTx& tx) { tx.removeAll<SeasonRecord>(field(&SeasonRecord::teamName) == "AAA"); });
    EXPECT_EQ(computeCoachEffects(club("AAA"), "HHH")[0], 0);
}

TEST_F(CoachFactors, Discipline) {
    addPlayer("AAA", "QB", 70, [](PlayerNew&, Skill& s) { s.discipline = 70; });
    addPlayer("AAA", "RB", 70, [](PlayerNew&, Skill& s) { s.discipline = 70; });
    addPlayer("AAA", "WR", 70, [](PlayerNew& p, Skill& s) {
        // Counting him would pull the offence's average from 70 down to 50 and its factor from 67
        // to (61 + 100) / 3 = 53.
        s.discipline = 10;  // injured: not available
        p.injuryFlag = true;
    });
    addPlayer("AAA", "CB", 70, [](PlayerNew&, Skill& s) { s.discipline = 55; });
    addStaff("AAA", "Head Coach", 70, [](StaffNew&, StaffSkill& s) { s.discipline = 61; });
    // His low figure must not enter either factor; only the head coach is added to the players.
    addStaff("AAA", "Special Teams", 70, [](StaffNew&, StaffSkill& s) { s.discipline = 5; });
    // Offence (61 + 2 x 70) / 3; defence: one player and the head coach, (61 + 110) / 3.
    EXPECT_EQ(computeDisciplineFactors(club("AAA")), (std::array<Int, 2>{67, 57}));
    // A club with no players and no staff gives zero and must not divide by an empty count.
    EXPECT_EQ(computeDisciplineFactors(club("HHH")), (std::array<Int, 2>{0, 0}));
}

TEST_F(CoachFactors, ReturnValue) {
    // Their high return ratings would stand out in the result if one of these four were allowed to
    // return kicks.
    for (Int rating : {90, 85})
        addPlayer("AAA", "RB", rating, [](PlayerNew&, Skill& s) { s.STret = 99; });
    for (Int rating : {90, 85})
        addPlayer("AAA", "WR", rating, [](PlayerNew&, Skill& s) { s.STret = 99; });
    // Two missing coaches count 20 each and there is no returner, so (20 + 20 + 0) / 2 = 20.
    EXPECT_EQ(computeReturnFactor(club("AAA")), 20);  // two of each position are kept back
    // The third receiver is the first one past the two kept back, so his 64 counts although he is
    // the weakest.
    addPlayer("AAA", "WR", 60, [](PlayerNew&, Skill& s) { s.STret = 64; });
    // The 81 counts as half, cut to 40. The special teams coach is still missing and keeps his 20,
    // so the value is 124 / 2 = 62.
    addStaff("AAA", "Head Coach", 70, [](StaffNew&, StaffSkill& s) { s.HCcoachMatch = 81; });
    EXPECT_EQ(computeReturnFactor(club("AAA")), (40 + 20 + 64) / 2);
}

}  // namespace
}  // namespace ostrel
