// Out-of-position ratings, season-on-season changes and the best mentor at a position.
#include "players/position_change.h"

#include <gtest/gtest.h>

#include "players/attributes.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

using PositionChange = testing::StoreTest;

// Builds a row in memory without storing it. It takes the base position and sets the skills named
// in skillKeys; archetype ratings such as WRdeep are not touched, so a test that needs them sets
// them by hand.
Skill sheet(const PlayerNew& player, Int season, Int allSkills) {
    Skill row;
    row.playerIden = player.iden;
    row.playerPosition = player.basePosition;
    row.season = season;
    for (std::string_view key : skillKeys) row.*skillMemberOf(*attributeNamed(key)) = allSkills;
    return row;
}

TEST_F(PositionChange, OutOfPositionPenalties) {
    struct Case {
        const char* position;
        const char* base;
        Int adaptability;
        Int skills;  // every skill; 99 rates 99, 70 rates 51, 67 rates 45 at a 100-weight position
        Int current;
        // Expected result: the rating at the new position, less the penalties, plus the
        // adaptability bonus, less the current rating.
        Int change;
    };
    // Adaptability pays one point per full 15: 14 adds nothing, 15 adds 1 and 99 adds 6. In the
    // last row the floor of 40 applies before the current 70 is taken off, so the change can still
    // be as low as -30.
    const Case cases[] = {
        {"DE", "OLB", 0, 70, 0, 51 - 4 - 6},   // OLB may play the line without the +15
        {"DE", "MLB", 0, 99, 0, 99 - 19 - 6},  // 4 + 15
        {"DT", "MLB", 0, 99, 60, 99 - 21 - 6 - 60},
        {"C", "C", 0, 99, 0, 99 - 6 - 6},
        {"P", "K", 0, 99, 0, 99 - 9 - 6},
        {"OT", "OG", 14, 99, 0, 99 - 10},
        {"OT", "OG", 15, 99, 0, 99 - 10 + 1},
        {"OT", "OG", 99, 99, 0, 99 - 10 + 6},
        {"OT", "TE", 0, 99, 0, 99 - 10},
        {"OG", "RB", 0, 99, 0, 99 - 25},
        {"OT", "RB", 0, 67, 70, 40 - 70},  // 45 - 25 = 20 is raised to 40
    };
    gameState().curSeason = 2026;
    for (const Case& c : cases) {
        PlayerNew player;
        player.basePosition = c.base;
        player.position = c.position;
        player.adaptability = c.adaptability;
        player.curRatingOVR = c.current;
        Skill row = sheet(player, 2026, c.skills);
        // The player himself is never stored; his sheet is found through playerIden, so it must be
        // in the store before the call.
        store().write([&](WriteTx& tx) { tx.add(row); });
        EXPECT_EQ(ovrChangeAtPosition(player), c.change) << c.position << " from " << c.base;
        // The stored sheet keeps its own position.
        EXPECT_EQ(store().find<Skill>(row.iden)->playerPosition, c.base);
    }
    // Without a sheet there is nothing to rate, so the answer is 0 and not the 25-point penalty
    // for a back moving to tackle.
    PlayerNew noSheet;
    noSheet.position = "OT";
    noSheet.basePosition = "RB";
    EXPECT_EQ(ovrChangeAtPosition(noSheet), 0);
}

TEST_F(PositionChange, ChangesSinceLastSeason) {
    PlayerNew player;
    player.basePosition = "WR";
    Skill prospect = sheet(player, 0, 60);
    Skill rookie = sheet(player, 2026, 60);
    rookie.speed = 66;
    rookie.WRdeep = 70;
    prospect.WRdeep = 72;
    store().write([&](WriteTx& tx) { tx.add(prospect); });
    EXPECT_EQ(playerSkillChange("speed", player), 0);  // one sheet only
    store().write([&](WriteTx& tx) { tx.add(rookie); });
    EXPECT_EQ(playerSkillChange("speed", player), 6);
    EXPECT_EQ(playerSkillChange("power", player), 0);
    EXPECT_EQ(playerSkillChange("adaptability", player), 0);
    // 70 now against 72 on the season 0 sheet, so a loss comes out negative.
    EXPECT_EQ(playerArchetypeChange("WRdeep", player), -2);

    Skill older = sheet(player, 2025, 10);  // added last, but not among the two latest
    store().write([&](WriteTx& tx) { tx.add(older); });
    // Season decides which sheets are compared, not the order of adding: 2026 is now set against
    // 2025 instead of season 0, which gives 56.
    EXPECT_EQ(playerSkillChange("speed", player), 66 - 10);

    // A set retireYear makes both functions answer 0, although the sheets still differ.
    player.retireYear = 2027;
    EXPECT_EQ(playerSkillChange("speed", player), 0);
    EXPECT_EQ(playerArchetypeChange("WRdeep", player), 0);
    player.retireYear = 0;
    EXPECT_DEATH(playerSkillChange("ALLavg", player), "Wrong property name");
}

TEST_F(PositionChange, MentorScores) {
    Skill row;
    row.workEthic = row.loyalty = row.personality = 99;
    row.playerExperience = 5;
    row.ALLavg = 80;
    // The terms come from the traits, the experience and the peak: traits of 99 give 99, five
    // years give 75 and a rating of 80 gives 90, so the score is 88.
    EXPECT_EQ(mentorScore(row), (99 + 75 + 90) / 3);
    // Experience never counts for more than the peak, and the best past season sets the peak.
    row.ALLavg = 50;
    // The best season sits in the middle, so reading just the first or last entry would miss the
    // 95.
    row.ALLavgHistory = {62, 95, 70};
    row.playerExperience = 30;
    EXPECT_EQ(mentorScore(row), 99);
    row.workEthic = row.loyalty = row.personality = 30;
    row.playerExperience = 0;
    // With the history gone the peak falls back to ALLavg, 50, which counts as 60. The sum is 126
    // and the score 42.
    row.ALLavgHistory.clear();
    EXPECT_EQ(mentorScore(row), (65 + 1 + 60) / 3);
}

TEST_F(PositionChange, BestPeerAtThePosition) {
    gameState().curSeason = 2026;
    auto peer = [](const char* team, const char* position, Int season, Int allavg,
                   std::string iden = newUuid()) {
        Skill row;
        row.playerIden = std::move(iden);
        row.playerTeam = team;
        row.playerPosition = position;
        row.season = season;
        row.ALLavg = allavg;
        row.playerExperience = 10;
        row.workEthic = row.loyalty = row.personality = 60;
        return row;
    };
    PlayerNew me;
    // Four near misses: the player himself, another club, another position and an earlier season.
    // At 95 they would outscore the real peers added below, so a filter that let one through would
    // change the result.
    store().write([&](WriteTx& tx) {
        tx.add(peer("AAA", "QB", 2026, 95, me.iden));
        tx.add(peer("BBB", "QB", 2026, 95));
        tx.add(peer("AAA", "RB", 2026, 95));
        tx.add(peer("AAA", "QB", 2025, 95));
    });
    EXPECT_EQ(positionPeerBestRating("AAA", "QB", me.iden), 0);
    // The weaker peer goes in first, so returning the first match would give 73 instead of 83.
    store().write([&](WriteTx& tx) {
        tx.add(peer("AAA", "QB", 2026, 60));
        tx.add(peer("AAA", "QB", 2026, 75));
    });
    // (80 + 85 + 85) / 3 beats (80 + 70 + 70) / 3.
    EXPECT_EQ(positionPeerBestRating("AAA", "QB", me.iden), 83);
}

}  // namespace
}  // namespace ostrel
