// The season-end retirement marks and the refresh of expected terms.
#include "players/retirement.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "core/uuid.h"
#include "league/era_salaries.h"
#include "players/services.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "support/temp_store.h"
#include "tables/salaries.h"

namespace ostrel {
namespace {

// Exercises the season-end pass that marks players to retire and rewrites the terms that players
// and staff will ask. Each test puts rows into a temporary store, calls runSeasonEndRetirements
// and reads the rows back by iden. Whether the season is ending comes from a stored GameDetails
// row, so the tests that depend on it add that row before the pass. The staff ask is replaced by a
// stub that records its arguments in the shared lastStaffCall, which SetUp clears for each test.
struct StaffCall {
    Int age = 0, rating = 0, greed = 0, length = 0;
    std::string role, team;
    bool flag = true;
    int calls = 0;
};
StaffCall lastStaffCall;

// The staff market's ask is set aside: the pass's calls are recorded and answered with fixed terms.
class Retirement : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        gameState().curSeason = 2030;
        gameState().curWeek = 0;
        lastStaffCall = {};
    }
    // Held as a member so that the replacement lives as long as the fixture, through SetUp and the
    // whole test body.
    decltype(staffFreeAgentAsk)::Replacement staffAsk =
        staffFreeAgentAsk.replaceFor([](Int age, Int rating, std::string_view role, Int greed,
                                        std::string_view team, Int length, bool flag) {
            // The initialisers follow StaffCall's field order, not the order of the parameters.
            // The old count is read before the assignment replaces the record, so calls grows by
            // one while the other fields describe only the latest call. Role and team are copied
            // into strings because a string_view does not own its text.
            lastStaffCall = {age,
                             rating,
                             greed,
                             length,
                             std::string(role),
                             std::string(team),
                             flag,
                             lastStaffCall.calls + 1};
            return ExpectedContract{3, 2'000'000, 500'000};
        });
    void seasonEnd(bool inProgress) {
        GameDetails details;
        details.seasonProgress = inProgress;
        store().write([&](WriteTx& tx) { tx.add(details); });
    }
    // Quarterbacks (retirement age 38) of the given age and rating.
    std::vector<std::string> quarterbacks(Int count, Int age, Int rating) {
        std::vector<std::string> idens;
        store().write([&](WriteTx& tx) {
            for (Int i = 0; i < count; ++i) {
                PlayerNew player;
                player.position = player.basePosition = "QB";
                player.team = "SV";
                player.age = age;
                player.curRatingOVR = player.valRatingOVR = rating;
                // Places the draft at age 22: a player of 38 in season 2030 was drafted in 2014.
                player.draftSeason = 2030 - (age - 22);
                // No test expects this length back from these players, so terms the pass failed to
                // write would show up as 9.
                player.eLength = 9;
                idens.push_back(tx.add(player).iden);
            }
        });
        return idens;
    }
    Int retiring(const std::vector<std::string>& idens) {
        return store().count<PlayerNew>(field(&PlayerNew::iden).in(idens) &&
                                        field(&PlayerNew::retiring) == true);
    }
};

TEST_F(Retirement, OldAndFadingPlayersRetireAtSeasonEnd) {
    seasonEnd(true);
    auto old80 = quarterbacks(5, 38, 80);
    auto old81 = quarterbacks(5, 38, 81);
    auto near74 = quarterbacks(200, 36, 74);
    auto near75 = quarterbacks(5, 35, 75);
    auto young = quarterbacks(5, 34, 40);
    runSeasonEndRetirements(false);

    EXPECT_EQ(retiring(old80), 5);
    EXPECT_EQ(retiring(old81), 0);
    // The mark is a matter of chance for this group. With 200 players and a chance of 0.6 the
    // share has a standard deviation of about 0.035, so the margin of 0.12 is more than three
    // deviations wide.
    EXPECT_NEAR(static_cast<double>(retiring(near74)) / 200, 0.6, 0.12);
    EXPECT_EQ(retiring(near75), 0);
    EXPECT_EQ(retiring(young), 0);

    auto marked = *store().find<PlayerNew>(old80[0]);
    EXPECT_EQ(marked.eLength, 0);
    EXPECT_EQ(marked.eSalary, 0);
    EXPECT_EQ(marked.eGuarantee, 0);
    // Those who stay ask fresh terms (a club player asks at most 7 - 0 years).
    auto stays = *store().find<PlayerNew>(old81[0]);
    EXPECT_EQ(stays.eLength, 1);
    // The sum is checked because the ask may be split either way between salary and guarantee.
    EXPECT_GT(stays.eSalary + stays.eGuarantee, 0);
}

TEST_F(Retirement, OutsideTheSeasonEndOnlyTermsChange) {
    seasonEnd(false);
    // Older and weaker than the group that is marked without exception at the season end, so only
    // the missing season end can spare them.
    auto old = quarterbacks(3, 40, 50);
    PlayerNew prospect;
    prospect.position = prospect.basePosition = "QB";
    prospect.draftSeason = 2031;
    prospect.eLength = 9;
    store().write([&](WriteTx& tx) { tx.add(prospect); });
    runSeasonEndRetirements(false);
    EXPECT_EQ(retiring(old), 0);
    EXPECT_EQ(store().find<PlayerNew>(old[0])->eLength, 1);
    // A later draft class is left alone.
    EXPECT_EQ(store().find<PlayerNew>(prospect.iden)->eLength, 9);
}

TEST_F(Retirement, AnAskOffInAnyTermIsWrittenAgain) {
    seasonEnd(false);
    const auto players = quarterbacks(4, 30, 70);
    // The same draws twice: each player is asked the same terms by both passes.
    seedRandom(7);
    runSeasonEndRetirements(false);
    std::vector<PlayerNew> asked;
    for (const std::string& iden : players) asked.push_back(*store().find<PlayerNew>(iden));
    // One term is moved by one for each of three players, and the first player stays as asked. A
    // pass that compared only some of the terms would leave one of the three off.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(players[1]), [](PlayerNew& p) { p.eLength += 1; });
        tx.update(*tx.find<PlayerNew>(players[2]), [](PlayerNew& p) { p.eSalary += 1; });
        tx.update(*tx.find<PlayerNew>(players[3]), [](PlayerNew& p) { p.eGuarantee += 1; });
    });
    seedRandom(7);
    runSeasonEndRetirements(false);
    // The expected terms are copies taken before the shifts above.
    for (const PlayerNew& before : asked) {
        const PlayerNew now = *store().find<PlayerNew>(before.iden);
        EXPECT_EQ(now.eLength, before.eLength);
        EXPECT_EQ(now.eSalary, before.eSalary);
        EXPECT_EQ(now.eGuarantee, before.eGuarantee);
    }
}

TEST_F(Retirement, StaffTermsComeFromTheInstalledAsk) {
    StaffNew coach;
    coach.age = 55;
    coach.curRatingOVR = 77;
    coach.role = "Head Coach";
    coach.team = "SV";
    coach.length = 2;
    StaffSkill sheet;
    sheet.staffIden = coach.iden;
    sheet.greed = 81;
    StaffSkill later = sheet;  // only the first sheet's greed counts
    // The copy carries the first sheet's iden and needs its own to be a separate row.
    later.iden = newUuid();
    later.greed = 20;
    StaffNew gone;
    // Already retiring, so the pass must not ask for him; the count of one call below depends on
    // it.
    gone.retiring = true;
    store().write([&](WriteTx& tx) {
        tx.add(coach);
        tx.add(sheet);
        tx.add(later);
        tx.add(gone);
    });

    runSeasonEndRetirements(true);
    EXPECT_EQ(lastStaffCall.calls, 1);
    EXPECT_EQ(lastStaffCall.age, 55);
    EXPECT_EQ(lastStaffCall.rating, 77);
    EXPECT_EQ(lastStaffCall.greed, 81);
    EXPECT_EQ(lastStaffCall.length, 2);
    EXPECT_EQ(lastStaffCall.role, "Head Coach");
    EXPECT_EQ(lastStaffCall.team, "SV");
    // The field starts out true, so false can only have come from the recorded call.
    EXPECT_FALSE(lastStaffCall.flag);
    auto back = *store().find<StaffNew>(coach.iden);
    // The stub's fixed answer must reach the stored row term by term.
    EXPECT_EQ(back.eLength, 3);
    EXPECT_EQ(back.eSalary, 2'000'000);
    EXPECT_EQ(back.eGuarantee, 500'000);
}

TEST_F(Retirement, AFreeAgentAsksWithTheGreedOfHisFirstSheet) {
    seasonEnd(false);
    gameState().curWeek = 3;
    PlayerNew agent;
    agent.position = agent.basePosition = "WR";
    agent.team = "Free Agent";
    agent.age = 27;
    agent.curRatingOVR = agent.valRatingOVR = 78;
    agent.draftSeason = 2025;
    store().write([&](WriteTx& tx) {
        tx.add(agent);
        for (Int greed : {5, 95}) {
            Skill sheet;
            sheet.playerIden = agent.iden;
            sheet.greed = greed;
            tx.add(sheet);
        }
    });
    const auto askWith = [&](Int greed) {
        // Reseeding before each ask gives both the same draws, so they can differ only through
        // greed.
        seedRandom(11);
        return freeAgentContractAsk(27, 2025, 78, greed, 0, "WR", "Free Agent", false);
    };
    const ExpectedContract first = askWith(5);
    // If both greeds led to the same ask, the last comparison could not tell which sheet was used.
    ASSERT_NE(first, askWith(95));
    // The agent is the only player stored, so from the same seed his ask in the pass meets the
    // same draws as the reference ask.
    seedRandom(11);
    runSeasonEndRetirements(false);
    const PlayerNew back = *store().find<PlayerNew>(agent.iden);
    EXPECT_EQ((ExpectedContract{back.eLength, back.eSalary, back.eGuarantee}), first);
}

}  // namespace
}  // namespace ostrel
