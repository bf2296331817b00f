// Season-end staff: Hall-of-Fame points, the user's retirements and expired contracts, and a
// computer club's staff review.
#include "staff/staff_season_end.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "market_fixtures.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using namespace testing;
using StaffSeasonEndTest = StoreTest;

// Checks what happens to staff when a season closes: the Hall-of-Fame score, the end of the user's
// contracts and the review of a club's backroom. The contract tests write a club and its staff,
// run the call inside a write transaction and then read the members again, because structs kept
// from the setup don't see the change. A member's team and the staffTeam of his current sheet have
// to move together. The user's club is found by name through gameState(), while the review works
// on the club it is handed.
TEST_F(StaffSeasonEndTest, HallOfFamePoints) {
    StaffNew coach, coord;
    store().write([&](WriteTx& tx) {
        coach = addMember(tx, member("Head Coach", "AAA"));
        addHonours(tx, coach, 3, 2, 150, 10);
        coord = addMember(tx, member("Def Co-ord", "AAA"));
        addHonours(tx, coord, 3, 2, 150, 10);
    });
    // The third honour counts double, so 150 gives 300 and the total is 750.
    EXPECT_DOUBLE_EQ(staffHofPoints(coach), 300 + 100 + 300 + 50);
    // The same honours give a co-ordinator nothing, so the role decides whether they count.
    EXPECT_DOUBLE_EQ(staffHofPoints(coord), 0);
}

TEST_F(StaffSeasonEndTest, EndOfContractsRetiresAndReleasesTheUsersStaff) {
    gameState().userTeam.name = "AAA";
    gameState().curWeek = 0;
    gameState().curSeasonLength = 18;
    StaffNew great, nearly, expired, other, kept;
    TeamNew club;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA");
        StaffNew a = member("Head Coach", "AAA", 80, -1);
        a.retiring = true;
        great = addMember(tx, a);
        addHonours(tx, great, 3, 2, 150, 10);
        StaffNew b = member("Head Coach", "AAA", 80, -1);
        b.retiring = true;
        // This odd starting value shows whether a coach who misses induction has his stored points
        // overwritten.
        b.hofPoints = 12;
        nearly = addMember(tx, b);
        // One honour fewer than the first coach: 149 * 2 = 298, for a total of 748 against 750.
        // The bar for induction therefore lies above 748 and no higher than 750.
        addHonours(tx, nearly, 3, 2, 149, 10);
        StaffNew c = member("Off Scout", "AAA", 80, 0);
        c.guarantee = {300000};  // a leftover entry is still owed
        expired = addMember(tx, c);
        kept = addMember(tx, member("Def Scout", "AAA", 80, 2));
        StaffNew d = member("Head Coach", "BBB", 80, 1);
        d.retiring = true;
        other = addMember(tx, d);
    });
    // The function is itself the transaction callback and gets no club, so userTeam.name must be
    // set before this call.
    store().write(endStaffContracts);

    const StaffNew inducted = reread(great);
    EXPECT_EQ(inducted.team, "Retired");
    EXPECT_EQ(inducted.length, -1);
    EXPECT_FALSE(inducted.retiring);
    EXPECT_EQ(inducted.retireYear, gameState().curSeason);
    EXPECT_TRUE(inducted.salary.empty() && inducted.guarantee.empty());
    EXPECT_EQ(currentSheet(inducted).staffTeam, "Retired");
    EXPECT_EQ(inducted.hofInductYear, gameState().curSeason);
    EXPECT_DOUBLE_EQ(inducted.hofPoints, 750);
    EXPECT_TRUE(inducted.hofUser);

    const StaffNew notInducted = reread(nearly);  // 748 points
    EXPECT_EQ(notInducted.team, "Retired");
    EXPECT_EQ(notInducted.hofInductYear, 0);
    // The score is stored only on induction: the 748 just worked out is dropped and the old 12
    // stays.
    EXPECT_DOUBLE_EQ(notInducted.hofPoints, 12);
    EXPECT_FALSE(notInducted.hofUser);

    const StaffNew released = reread(expired);
    EXPECT_EQ(released.team, "Free Agent");
    // An expired contract ended here leaves the flag down, unlike a release by the review, which
    // raises it.
    EXPECT_FALSE(released.releaseFlag);
    EXPECT_EQ(currentSheet(released).staffTeam, "Free Agent");
    // What was still guaranteed becomes the club's dead cap, although the contract had no years
    // left.
    EXPECT_EQ(store().find<TeamNew>(club.iden)->staffDeadCap, 300000);

    EXPECT_EQ(reread(kept).team, "AAA");
    EXPECT_EQ(reread(other).team, "BBB");  // another club's retirements wait
}

// A club whose whole backroom is under contract at 80, apart from what a case changes.
struct ReviewCase {
    const char* name;
    const char* role;
    Int rating;
    // Years left on the contract; 0 means it has expired and the review must re-sign or release.
    Int length;
    Int rank;  // last season's; 0: no record
    Int budget;
    bool released;
};

TEST_F(StaffSeasonEndTest, ReviewJudgesTheFirstOfEachRole) {
    // The pairs isolate one rule each. Under contract, a head coach falls at 69 and stays at 70,
    // whatever the club's rank. Once expired, rank counts too: 30 costs even a coach rated 99 his
    // job, while 14 or no record keeps one rated 80. Rating still comes first, as 69 is let go at
    // rank 1, and a budget of 0 prevents a new contract.
    const ReviewCase cases[] = {
        {"contracted head coach rated 69", "Head Coach", 69, 2, 3, 30000000, true},
        {"contracted head coach rated 70", "Head Coach", 70, 2, 30, 30000000, false},
        {"expired head coach at a bottom club", "Head Coach", 99, 0, 30, 90000000, true},
        {"expired head coach at a top club, re-signed", "Head Coach", 80, 0, 14, 90000000, false},
        {"expired head coach at a club without a record", "Head Coach", 80, 0, 0, 90000000, false},
        {"expired head coach rated 69 at a top club", "Head Coach", 69, 0, 1, 90000000, true},
        {"expired coordinator at a top club, re-signed", "Off Co-ord", 80, 0, 10, 90000000, false},
        {"expired coordinator at a top club, no money", "Off Co-ord", 80, 0, 10, 0, true},
        {"contracted scout rated 50", "Head Scout", 50, 1, 32, 0, false},
    };
    for (const ReviewCase& c : cases) {
        store().deleteAll();
        TeamNew club;
        StaffNew judged;
        store().write([&](WriteTx& tx) {
            club = addClub(tx, "AAA", c.budget, gameState().curSeason - 1, c.rank);
            // Rank 0 stands for a club without a record, so the record has to be absent and not
            // merely hold a 0.
            if (c.rank == 0) tx.removeAll<SeasonRecord>({});
            for (auto role : staffRoleList) {
                if (role == c.role)
                    judged = addMember(tx, member(role, "AAA", c.rating, c.length));
                else
                    addMember(tx, member(role, "AAA", 80, 2, 0));
            }
            // Only the first member of a role is judged.
            addMember(tx, member(c.role, "AAA", 40, 1));
        });
        // Neither expected result is -1, so a count that was never assigned fails the check.
        Int count = -1;
        store().write([&](WriteTx& tx) { count = reviewAiStaffContracts(tx, club); });
        const StaffNew after = reread(judged);
        // The count covers releases only; an expired member who is re-signed adds nothing to it.
        EXPECT_EQ(count, c.released ? 1 : 0) << c.name;
        EXPECT_EQ(after.team, c.released ? "Free Agent" : "AAA") << c.name;
        EXPECT_EQ(after.releaseFlag, c.released) << c.name;
        if (c.released) {
            // A release wipes the years still to run: the coach rated 69 goes from 2 to 0.
            EXPECT_EQ(after.length, 0) << c.name;
            EXPECT_TRUE(after.salary.empty());
            EXPECT_EQ(currentSheet(after).staffTeam, "Free Agent") << c.name;
        } else {
            // Kept staff are never left expired: re-signed on fresh terms.
            EXPECT_GT(after.length, 0) << c.name;
            // The salary list holds one entry for each contract year.
            EXPECT_EQ(after.salary.size(), static_cast<std::size_t>(after.length)) << c.name;
        }
    }
}

TEST_F(StaffSeasonEndTest, ReviewDrawsDecideExpiredScoutsAndMiddleClubsCoaches) {
    // An expired head scout rated 95 is let go one time in four; an expired head coach at a
    // middle club one time in two.
    struct Draw {
        const char* role;
        Int rank;
        double share;
    };
    for (const Draw& d : {Draw{"Head Scout", 1, 0.25}, Draw{"Head Coach", 20, 0.5}}) {
        store().deleteAll();
        TeamNew club;
        store().write([&](WriteTx& tx) {
            // The budget is large so that a lack of money can't be what causes a release.
            club = addClub(tx, "AAA", 900000000, gameState().curSeason - 1, d.rank);
        });
        int released = 0;
        const int trials = 400;
        for (int i = 0; i < trials; ++i)
            store().write([&](WriteTx& tx) {
                addMember(tx, member(d.role, "AAA", 95, 0));
                released += static_cast<int>(reviewAiStaffContracts(tx, club));
                // This clears a member who was kept, so that the next trial again judges a single
                // one. Those released are already off the club and don't match.
                tx.removeAll<StaffNew>(field(&StaffNew::team) == "AAA");
            });
        // With 400 trials the tolerance is 28 releases either way: about 72 to 128 for a share of
        // 0.25, and 172 to 228 for 0.5. That is roughly three standard deviations, so fewer trials
        // would need a wider margin.
        EXPECT_NEAR(static_cast<double>(released) / trials, d.share, 0.07) << d.role;
    }
}

TEST_F(StaffSeasonEndTest, ReviewOfASoundBackroomChangesNothing) {
    TeamNew club;
    store().write([&](WriteTx& tx) {
        // Rank 32 and no budget are the worst terms a club can offer here, yet they don't matter
        // while contracts run and ratings reach 70.
        club = addClub(tx, "AAA", 0, gameState().curSeason - 1, 32);
        for (auto role : staffRoleList) addMember(tx, member(role, "AAA", 70, 1));
    });
    const auto before = store().fetch<StaffNew>();
    Int count = -1;
    store().write([&](WriteTx& tx) { count = reviewAiStaffContracts(tx, club); });
    EXPECT_EQ(count, 0);
    const auto after = store().fetch<StaffNew>();
    // Members are paired by position, which relies on both fetches returning the same order.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].team, after[i].team);
        EXPECT_EQ(before[i].salary, after[i].salary);
    }
}

TEST_F(StaffSeasonEndTest, ADelegatedReviewRetiresARetiringMemberItLetsGo) {
    gameState().userTeam.name = "AAA";
    TeamNew club;
    StaffNew coach;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA");
        // A rating of 60 is below the head coach's bar of 70, so the review lets him go.
        StaffNew c = member("Head Coach", "AAA", 60, -1);
        c.retiring = true;
        coach = addMember(tx, c);
    });
    Int count = -1;
    store().write([&](WriteTx& tx) { count = reviewAiStaffContracts(tx, club); });
    // Retiring takes the place of the release, so it is not counted and the flag below stays down.
    EXPECT_EQ(count, 0);
    const StaffNew after = reread(coach);
    EXPECT_EQ(after.team, "Retired");
    EXPECT_FALSE(after.retiring);
    EXPECT_FALSE(after.releaseFlag);
}

}  // namespace
}  // namespace ostrel
