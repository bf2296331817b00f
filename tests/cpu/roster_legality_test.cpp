#include "cpu/roster_legality.h"

#include <gtest/gtest.h>

#include "core/save_check.h"
#include "draft_league.h"
#include "league/team_cap.h"
#include "trade_fixture.h"

namespace ostrel::testing {
namespace {

constexpr Int plentyOfCap = 1'000'000'000;

class RosterLegalityTest : public TradeLeagueTest {
  protected:
    static void validate(const TeamNew& team) {
        store().write([&](WriteTx& tx) { aiValidateRoster(tx, team); });
    }
    static Int freeAgentCount() {
        return store().count<PlayerNew>(field(&PlayerNew::team) == "Free Agent");
    }
    static void addPlayers(const std::string& club, std::string_view position, Int count) {
        store().write([&](WriteTx& tx) {
            for (Int i = 0; i < count; ++i) {
                PlayerNew& player = addClubPlayer(tx, club, position);
                giveExpectedContract(tx, player);
                addSeasonSheet(tx, player);
            }
        });
    }
    // The club's whole roster on one-year-style money: the same salary every year, nothing
    // guaranteed, drafted in `draftSeason`.
    static void setEveryContract(const std::string& club, Int salary, Int draftSeason) {
        for (const PlayerNew& p : playersOf(club))
            change(p, [&](PlayerNew& q) {
                q.salary.assign(static_cast<std::size_t>(q.length), salary);
                q.guarantee.assign(static_cast<std::size_t>(q.length), 0);
                q.draftSeason = draftSeason;
            });
    }
    // Sets the club's dead cap so that it is `overage` over the cap.
    static void putOverCap(const std::string& name, Int overage) {
        const TeamNew team = club(name);
        const Int contracts = teamCapHit(team) - team.deadCap;
        changeClub(name, [&](TeamNew& t) {
            t.deadCap = gameState().salaryCapAmount + t.capCarry - contracts + overage;
        });
    }
};

TEST_F(RosterLegalityTest, RepairFillsAShortRosterFromFreeAgency) {
    const TeamNew team = computerClub(0);
    changeClub(team.name, [](TeamNew& t) { t.capCarry = plentyOfCap; });
    for (std::string_view position : positionList)
        if (position != "K" && position != "P")
            removePlayer(playersOf(team.name, std::string(position)).back());
    ASSERT_EQ(activeCount(team.name), 40);
    const Int freeAgents = freeAgentCount();

    validate(team);
    EXPECT_TRUE(rosterIsLegal(team));
    EXPECT_EQ(freeAgentCount(), freeAgents - 13);
}

TEST_F(RosterLegalityTest, RepairTrimsALargeRosterToExactly53) {
    const TeamNew team = computerClub(1);
    changeClub(team.name, [](TeamNew& t) { t.capCarry = plentyOfCap; });
    // Four positions three over their standard count, five others one short: a pass releases
    // the weakest of each surplus position, and the second pass would go below 53.
    for (std::string_view position : {"QB", "RB", "OT", "DT"}) addPlayers(team.name, position, 3);
    for (std::string_view position : {"TE", "OG", "C", "S", "MLB"})
        removePlayer(playersOf(team.name, std::string(position)).back());
    ASSERT_EQ(activeCount(team.name), 60);
    const PlayerNew weakestQB = playersOf(team.name, "QB").back();
    const Int deadCap = team.deadCap;

    validate(team);
    EXPECT_EQ(activeCount(team.name), 53);
    EXPECT_EQ(reread(weakestQB).team, "Free Agent");
    EXPECT_GT(club(team.name).deadCap, deadCap);       // these releases charge their dead money
    EXPECT_EQ(playersOf(team.name, "DT").size(), 5u);  // its second release was not needed
}

// The repair releases one player at a time: a club holding more than any club can, read from a
// save, is damage, and nobody is released.
TEST_F(RosterLegalityTest, MorePlayersThanAnyClubHoldsIsADamagedSave) {
    const TeamNew team = computerClub(1);
    addPlayers(team.name, "QB", clubPlayersReach - activeCount(team.name) + 1);
    const Int freeAgents = freeAgentCount();
    EXPECT_THROW(validate(team), DamagedSave);
    EXPECT_EQ(activeCount(team.name), clubPlayersReach + 1);
    EXPECT_EQ(freeAgentCount(), freeAgents);
}

TEST_F(RosterLegalityTest, AMissingStarterIsSignedOnlyFromFreeAgentsAskingForYears) {
    const TeamNew team = computerClub(2);
    change(playersOf(team.name, "K").front(), [](PlayerNew& p) { p.injuryFlag = true; });
    const auto kickers = store().fetch<PlayerNew>(field(&PlayerNew::team) == "Free Agent" &&
                                                  field(&PlayerNew::position) == "K");
    ASSERT_GE(kickers.size(), 2u);
    // None asks for a contract: none can be signed at his terms.
    for (const PlayerNew& kicker : kickers) change(kicker, [](PlayerNew& p) { p.eLength = 0; });
    validate(team);
    EXPECT_EQ(playersOf(team.name, "K").size(), 1u);

    change(kickers.back(), [](PlayerNew& p) { p.eLength = 2; });
    validate(team);
    EXPECT_EQ(reread(kickers.back()).team, team.name);
    EXPECT_EQ(reread(kickers.back()).length, 2);
}

TEST_F(RosterLegalityTest, ACapReleaseMustClearTheOverageByMoreThanAMillion) {
    struct Case {
        Int capHit;
        bool released;
    };
    for (const Case c : {Case{1'600'000, true}, Case{1'500'000, false}}) {
        SCOPED_TRACE(c.capHit);
        rebuild();
        const TeamNew team = computerClub(3);
        setEveryContract(team.name, 500'000, 2020);
        // Every scheme rotates one quarterback, so the third is surplus.
        const PlayerNew backup = playersOf(team.name, "QB").back();
        change(backup, [&](PlayerNew& p) {
            p.valRatingOVR = 1;
            p.salary.front() = c.capHit;
        });
        putOverCap(team.name, 500'000);
        const Int deadCap = club(team.name).deadCap;

        validate(team);
        EXPECT_EQ(reread(backup).team == "Free Agent", c.released);
        EXPECT_EQ(club(team.name).deadCap, deadCap);  // no dead money for a cap release
        if (c.released) {
            EXPECT_EQ(reread(backup).morale, 30);
        }
    }
}

TEST_F(RosterLegalityTest, AClubStillOverTheCapRestructuresItsLargestLongContract) {
    for (const bool overCap : {true, false}) {
        SCOPED_TRACE(overCap);
        rebuild();
        const TeamNew team = computerClub(4);
        // Nobody drafted long enough ago to be released for the cap.
        setEveryContract(team.name, 500'000, tradeLeagueSeason);
        const PlayerNew star = playersOf(team.name, "QB").front();
        change(star, [](PlayerNew& p) {
            p.length = 3;
            p.salary = {10'000'000, 10'000'000, 10'000'000};
            p.guarantee = {1'000'000, 1'000'000, 1'000'000};
        });
        putOverCap(team.name, overCap ? 20'000'000 : -20'000'000);

        validate(team);
        const PlayerNew after = reread(star);
        if (overCap) {
            EXPECT_EQ(after.salary, (std::vector<Int>{5'000'000, 10'000'000, 10'000'000}));
            EXPECT_EQ(after.guarantee, (std::vector<Int>{2'666'666, 2'666'666, 2'666'666}));
        } else {
            EXPECT_EQ(after.salary.front(), 10'000'000);
        }
    }
}

}  // namespace
}  // namespace ostrel::testing
