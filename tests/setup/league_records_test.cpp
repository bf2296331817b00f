// A league's JSON forms turned into records: contracts stated or computed, first-year players
// and prospects, the club that drafted a player, sizes, and which identifiers survive.
#include "setup/league_records.h"

#include <gtest/gtest.h>

#include "players/player_contracts.h"
#include "players/roster_generation.h"
#include "setup_fixture.h"
#include "tables/league_layout.h"

namespace ostrel::testing {
namespace {

// Checks how the simple forms of players and clubs become the records a league stores. Most tests
// take a generated player from form(), change the few fields that matter and compare what
// makePlayerFromSimple returns with that same form. Body sizes are drawn many times over and
// checked against ranges. The club test needs an order: it rates the club once without these
// players, stores them, and rates it again, since the rating is read from the store.
class LeagueRecordsTest : public SetupTest {
  protected:
    static PlayerSimple form(std::string_view position, Int draftSeason) {
        // Generated with the same flags whatever the draft season; club, season and pick number
        // are then overwritten so that the tests control them.
        PlayerSimple p = generateRosterPlayer(position, true, false);
        p.teamID = "HBR";
        p.draftSeason = draftSeason;
        p.draftNum = 10;
        return p;
    }
};

TEST_F(LeagueRecordsTest, AStatedContractIsKeptAndAnyOtherIsComputedFromTheDraftSlot) {
    PlayerSimple stated = form("WR", 2026);
    stated.length = 3;
    // The form holds one yearly figure, and the record holds one entry per year: a length of 3
    // turns 100,000 into three entries of 100,000.
    stated.salary = 100'000;
    stated.guarantee = 5;
    // The expected terms are separate from the contract and are carried over unchanged.
    stated.eLength = 2, stated.eSalary = 7, stated.eGuarantee = 8;
    const PlayerNew kept = makePlayerFromSimple(stated).player;
    EXPECT_EQ(kept.salary, (std::vector<Int>{100'000, 100'000, 100'000}));
    EXPECT_EQ(kept.guarantee, (std::vector<Int>{5, 5, 5}));
    EXPECT_EQ(kept.eLength, 2);
    EXPECT_EQ(kept.eSalary, 7);

    // The years left of a four-year rookie deal at the rookie ask (his expected terms), the
    // rest at one market ask.
    struct Case {
        Int draftSeason, length, rookieYears;
    };
    // The 2026 case has five years: the first four carry the rookie terms and the fifth the market
    // ask. The 2021 case has no rookie years left, so both of its years carry the same market ask.
    for (const Case c : {Case{2026, 5, 4}, Case{2024, 4, 3}, Case{2021, 2, 0}}) {
        PlayerSimple p = form("WR", c.draftSeason);
        p.length = c.length;
        // Just below the 100,000 that was kept above, so these figures count as not stated and
        // must not appear in the contract.
        p.salary = p.guarantee = 99'999;
        const PlayerNew made = makePlayerFromSimple(p).player;
        // Asserted, since the loop and the front() and back() calls rely on these lengths.
        ASSERT_EQ(made.salary.size(), static_cast<std::size_t>(c.length));
        ASSERT_EQ(made.guarantee.size(), static_cast<std::size_t>(c.length));
        for (Int year = 0; year < c.length; ++year) {
            const std::size_t at = static_cast<std::size_t>(year);
            if (year < c.rookieYears) {
                EXPECT_EQ(made.salary[at], made.eSalary) << c.draftSeason << " year " << year;
                EXPECT_EQ(made.guarantee[at], made.eGuarantee);
            } else {
                // The test has no figure of its own for the market ask, so it checks that the
                // years after the rookie deal all match the last one.
                EXPECT_EQ(made.salary[at], made.salary.back()) << c.draftSeason << " year " << year;
            }
        }
        EXPECT_GE(made.salary.front(), minimumContractSalary);
    }
}

TEST_F(LeagueRecordsTest, FirstYearPlayersAndProspectsStartTheirCareers) {
    // With 2026 as the current season, the class of 2026 is in its first year at a club and the
    // class of 2027 is still in college.
    for (Int draftSeason : {Int{2026}, Int{2027}}) {
        const PlayerSimple p = form("CB", draftSeason);
        const NewPlayer made = makePlayerFromSimple(p);
        const bool prospect = draftSeason == 2027;
        // The form says HBR both times; a later draft season overrides it.
        EXPECT_EQ(made.player.team, prospect ? "Rookie" : "HBR");
        EXPECT_EQ(made.player.chemistry, 1);
        EXPECT_NE(made.player.iden, p.iden) << "a player always gets a new iden";
        // Member pointers let one loop body check both defensive schemes: 20 to 25 for a prospect,
        // 20 to 50 for a first-year player.
        for (Int Playbook::*scheme : {&Playbook::fourThreeMan, &Playbook::hybridZone}) {
            EXPECT_GE(made.playbook.*scheme, 20);
            EXPECT_LE(made.playbook.*scheme, prospect ? 25 : 50);
        }
        EXPECT_EQ(made.playbook.airRaid, 0) << "a defender knows no offensive scheme";
        ASSERT_EQ(made.skills.size(), 2u);
        // Two sheets are made, and their order matters: first the one with season 0, then the one
        // for the draft season, which carries the current ratings.
        const Skill& current = made.skills[1];
        EXPECT_EQ(made.skills[0].season, 0);
        EXPECT_EQ(current.season, draftSeason);
        EXPECT_EQ(current.playerExperience, 0);
        // The first entry of the growth list becomes the points to spend in his first season.
        EXPECT_EQ(current.sznSkillPointsLeft, p.growthType[0]);
        EXPECT_EQ(current.personality, made.skills[0].personality);
        EXPECT_EQ(made.award.season, draftSeason);
        EXPECT_EQ(made.player.curRatingOVR, current.ALLavg);
        // His potential may equal his present rating but never lie below it.
        EXPECT_GE(made.player.potRatingOVR, made.player.curRatingOVR);
        // A cornerback's sheet carries his coverage, not a receiver's hands.
        EXPECT_EQ(current.manCover, p.manCover);
        EXPECT_EQ(current.catching, 0);
    }
}

TEST_F(LeagueRecordsTest, TheDraftingClubIsUndraftedOrDrawnForFreeAgents) {
    PlayerSimple p = form("QB", 2020);
    // A pick number of 224 counts as undrafted even though the player is at a club; with 5, his
    // present club is taken as the one that drafted him.
    p.draftNum = 224;
    EXPECT_EQ(makePlayerFromSimple(p).player.draftTeam, "UDFA");
    p.draftNum = 5;
    EXPECT_EQ(makePlayerFromSimple(p).player.draftTeam, "HBR");
    p.teamID = "Free Agent";
    const std::string drawn = makePlayerFromSimple(p).player.draftTeam;
    // A free agent has no club to take over, so one is drawn, and the test can only ask that it is
    // a real one.
    EXPECT_NE(std::find(teamNameList.begin(), teamNameList.end(), drawn), teamNameList.end());
}

TEST_F(LeagueRecordsTest, SizesStayInTheirPositionsRanges) {
    for (Int speed : {Int{0}, Int{40}, Int{75}, Int{99}}) {
        // Repeated because sizes are drawn at random; the speeds run from none at all to 99, so
        // both ends of the scale are tried.
        for (int draw = 0; draw < 50; ++draw) {
            const PlayerBodySize qb = makePlayerBodySize("QB", speed);
            EXPECT_TRUE(qb.height >= 72 && qb.height <= 77 && qb.weight >= 220 && qb.weight <= 240);
            const PlayerBodySize k = makePlayerBodySize("K", speed);
            EXPECT_TRUE(k.height >= 70 && k.height <= 76 && k.weight >= 180 && k.weight <= 220);
            const PlayerBodySize ot = makePlayerBodySize("OT", speed);
            EXPECT_TRUE(ot.height >= 75 && ot.height <= 79 && ot.weight >= 305 && ot.weight <= 325);
        }
    }
    EXPECT_EQ(makePlayerBodySize("RB", 0).weight, 200) << "no speed: the lightest of the range";
}

TEST_F(LeagueRecordsTest, AClubKeepsItsIdenAndIsRatedFromItsStoredPlayers) {
    const TeamSimple form{"team-iden-1", "HBR", "A East", teamColors("HBR")};
    // The yardstick: the club's rating before the three players are stored.
    const NewTeam empty = makeTeamFromSimple(form);
    store().write([](WriteTx& tx) {
        // Drafted in 2024 so that they stay with HBR; a class after 2026 would be filed under
        // "Rookie" and not count for the club.
        for (std::string_view position : {"QB", "WR", "OT"})
            addDraftProspect(tx, makePlayerFromSimple(LeagueRecordsTest::form(position, 2024)));
    });
    const NewTeam rated = makeTeamFromSimple(form);
    EXPECT_EQ(rated.team.iden, "team-iden-1");
    EXPECT_EQ(rated.rating.teamIden, "team-iden-1");
    // The rating held inside the team and the one returned beside it must be the same record.
    EXPECT_EQ(rated.team.rating.iden, rated.rating.iden);
    // Passing skill and line are added together, so a gain in either is enough as long as the
    // other does not cancel it.
    EXPECT_GT(rated.rating.sPassOffSkill + rated.rating.passOffLine,
              empty.rating.sPassOffSkill + empty.rating.passOffLine);
    EXPECT_EQ(rated.season.season, 2026);
    EXPECT_EQ(rated.season.teamName, "HBR");
    EXPECT_EQ(rated.season.division, "A East");
}

}  // namespace
}  // namespace ostrel::testing
