// A club's staff renewing or releasing its expiring players, then cutting the roster to 46.
#include "players/contract_renewal.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "league/era_salaries.h"
#include "league/team_queries.h"
#include "records/game_state.h"
#include "records/players.h"
#include "support/temp_store.h"
#include "tables/salaries.h"

namespace ostrel {
namespace {

// Stores one club with its record from last season. The expiring helper adds a player without
// contract years, resign runs the whole round in one write, and reread shows where he ended up.
class ContractRenewal : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        gameState().initialSeason = 2026;
        gameState().curSeason = 2030;
        club.name = "SV";
        // Last season's 32nd place: good players who fit the money always stay.
        SeasonRecord last;
        // The record has to be for 2029, the season before the current one, as last season's place
        // has a say in who is kept.
        last.teamIden = club.iden;
        last.teamName = "SV";
        last.season = 2029;
        last.rank = 32;
        store().write([&](WriteTx& tx) {
            tx.add(club);
            tx.add(last);
        });
    }

    // Leaves length at 0, which is what makes his contract expiring. The ask and the years he
    // wants become the new contract if he is kept.
    PlayerNew expiring(const std::string& position, Int rating, Int value, Int eLength, Int ask) {
        PlayerNew player;
        player.team = "SV";
        player.position = player.basePosition = position;
        player.curRatingOVR = rating;
        player.valRatingOVR = value;
        player.eLength = eLength;
        player.eSalary = ask;
        store().write([&](WriteTx& tx) { tx.add(player); });
        return player;
    }

    void resign() {
        store().write([&](WriteTx& tx) { resignExpiringContracts(tx, club); });
    }
    PlayerNew reread(const PlayerNew& player) { return *store().find<PlayerNew>(player.iden); }

    TeamNew club;
};

TEST_F(ContractRenewal, OrdinaryPlayersStayTwoTimesInThreeAndNobodyStaysWithoutAContract) {
    int renewed = 0;
    // A pass adds at most one player for good, since the one asking for no years is released, so
    // the club stays at 45 or fewer and the cut to 46 cannot blur the count.
    for (int i = 0; i < 45; ++i) {  // never past the roster limit
        PlayerNew player = expiring("WR", 70, 75, 2, 1'000'000);
        resign();
        PlayerNew back = reread(player);
        if (back.team == "SV") {
            ++renewed;
            EXPECT_EQ(back.length, 2);
            EXPECT_EQ(back.salary, (std::vector<Int>{1'000'000, 1'000'000}));
        } else {
            EXPECT_EQ(back.team, "Free Agent");
        }
        // One asking for no years is released whatever the draw.
        PlayerNew noYears = expiring("WR", 70, 75, 0, 1'000'000);
        resign();
        EXPECT_EQ(reread(noYears).team, "Free Agent");
        EXPECT_EQ(reread(noYears).length, 0);
    }
    // Two in three of 45 is 30. The limits of 19 and 41 are wide enough for chance but still rule
    // out keeping nobody or everybody.
    EXPECT_GT(renewed, 18);
    EXPECT_LT(renewed, 42);
}

TEST_F(ContractRenewal, TopQuarterbacksFirstAndEveryRenewalCountsAgainstTheNext) {
    constexpr Int ask = 30'000'000;
    // A receiver rated higher than the quarterback, valued 76: decided by need, after him.
    PlayerNew receiver = expiring("WR", 90, 80, 3, ask);
    PlayerNew quarterback = expiring("QB", 86, 83, 3, ask);
    // The club can afford exactly one of them.
    const Int room = projectedCapSpace(club) + positionAllowance("QB");
    // Sets the carried cap so that the room equals one ask: with a room of 50,000,000 the carry is
    // 30,000,000 - 50,000,000 = -20,000,000. Once the quarterback has signed, nothing is left for
    // the receiver.
    store().write(
        [&](WriteTx& tx) { tx.update(club, [&](TeamNew& c) { c.capCarry = ask - room; }); });
    resign();
    EXPECT_EQ(reread(quarterback).team, "SV");
    EXPECT_EQ(reread(quarterback).length, 3);
    EXPECT_EQ(reread(receiver).team, "Free Agent");
}

TEST_F(ContractRenewal, TheRosterIsCutToFortySixLowestRatedFirst) {
    std::vector<PlayerNew> roster;
    // Ratings run from 50 to 98, so the 49 players have a strict order and the three to go are
    // those rated 50, 51 and 52.
    for (Int i = 0; i < 49; ++i) {
        PlayerNew player;
        player.team = "SV";
        player.position = "WR";
        player.curRatingOVR = 50 + i;
        player.length = 3;  // under contract: only the cut can release him
        player.salary = player.guarantee = {1, 1, 1};
        roster.push_back(player);
    }
    // He has the lowest rating of all but is retiring, so he is neither counted towards the 46 nor
    // cut.
    PlayerNew leaving;
    leaving.team = "SV";
    leaving.curRatingOVR = 40;
    leaving.retiring = true;
    store().write([&](WriteTx& tx) {
        for (const PlayerNew& player : roster) tx.add(player);
        tx.add(leaving);
    });
    resign();
    for (std::size_t i = 0; i < roster.size(); ++i)
        EXPECT_EQ(reread(roster[i]).team, i < 3 ? "Free Agent" : "SV") << i;
    EXPECT_EQ(reread(leaving).team, "SV");
    EXPECT_EQ(reread(roster[0]).length, 0);
    // The released players still had guarantees on their contracts, yet this cut charges the club
    // no dead cap.
    EXPECT_EQ(store().find<TeamNew>(club.iden)->deadCap, 0);

    // A second round must change nothing, which shows that the cut stops at the limit instead of
    // releasing a fixed number.
    resign();  // at 46 nobody more goes
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "SV" &&
                                       field(&PlayerNew::retiring) == false),
              46);
}

}  // namespace
}  // namespace ostrel
