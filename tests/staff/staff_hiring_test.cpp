// Computer staff hiring: role budgets, the season sheet and row that follow a move, and the
// hiring pass of one club.
#include "staff/staff_hiring.h"

#include <gtest/gtest.h>

#include "market_fixtures.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using namespace testing;
using StaffHiringTest = StoreTest;

// A club holding every role under contract at the given pay.
void fullBackroom(WriteTx& tx, const std::string& club, Int pay = 500000) {
    // Two years left keep each role filled, so a test that wants a vacancy has to remove or change
    // the holder.
    for (auto role : staffRoleList) addMember(tx, member(role, club, 80, 2, pay));
}

// A role's budget is the owner's staff budget, less salary and guarantee of the members under
// contract, less a reserve for each other vacant role.
TEST_F(StaffHiringTest, RoleBudgetDeductsPayAndReservesOtherVacancies) {
    TeamNew club;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA", 20000000, 2025);
        addClub(tx, "ZZZ");  // another club's records do not count
        // The latest season's budget is the one read.
        SeasonRecord later;
        later.teamName = "AAA";
        later.season = 2026;
        later.ownerStfBudget = 30000000;
        tx.add(later);
        for (auto role : staffRoleList) {
            // Two roles stay open so that each can be budgeted while the other is the vacancy
            // reserved for.
            if (role == "Head Coach" || role == "Head Scout") continue;
            StaffNew m = member(role, "AAA", 80, 2, 1000000);
            m.guarantee = {200000, 200000};
            addMember(tx, m);
        }
        // Neither an expired nor a retiring head coach holds the role.
        addMember(tx, member("Head Coach", "AAA", 80, 0));
        // He still has two years to run, so the retiring flag alone must make the role count as
        // vacant.
        StaffNew retiring = member("Head Coach", "AAA", 80, 2);
        retiring.retiring = true;
        addMember(tx, retiring);
    });
    // Seven contracted roles at 1.2M each; the head coach's reserve is 1500 x 3000.
    EXPECT_EQ(staffRoleBudget(club, "Head Scout"), 30000000 - 7 * 1200000 - 1500 * 3000);
    // Asked the other way round, the head scout is the vacancy: 1500 x 750 = 1,125,000 is held
    // back and 20,475,000 remains. The role being budgeted holds back nothing for itself.
    EXPECT_EQ(staffRoleBudget(club, "Head Coach"), 30000000 - 7 * 1200000 - 1500 * 750);

    // This club has no season record and no staff, so the sum starts from a default of 10,000,000
    // and holds back money for every other role.
    TeamNew bare;
    bare.name = "NEW";
    Int reserves = 0;
    for (auto role : staffRoleList)
        if (role != "Special Teams") reserves += staffSalaryRange(role)[0] * 1500;
    EXPECT_EQ(staffRoleBudget(bare, "Special Teams"), 10000000 - reserves);
}

TEST_F(StaffHiringTest, RoleBudgetSkipsAHolderWithoutMoneyLists) {
    TeamNew club;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA", 20000000);
        fullBackroom(tx, "AAA");
        StaffNew odd = *tx.first<StaffNew>(field(&StaffNew::role) == "Head Coach");
        // Only the guarantee list is emptied; the salary list stays. That is enough to leave his
        // 500,000 out, so the other eight holders cost 4,000,000 and 16,000,000 remains.
        tx.update(odd, [](StaffNew& m) { m.guarantee.clear(); });
    });
    EXPECT_EQ(staffRoleBudget(club, "Head Coach"), 20000000 - 8 * 500000);
}

// The sheet names the present team, free agency included, while the season row gathers only the
// clubs he worked for, in order.
TEST_F(StaffHiringTest, SeasonTeamFollowsClubsButNotFreeAgency) {
    StaffNew m;
    store().write([&](WriteTx& tx) {
        m = addMember(tx, member("Off Scout", "AAA", 70, 1));
        setStaffSeasonTeam(tx, m, "Free Agent");
    });
    EXPECT_EQ(currentSheet(m).staffTeam, "Free Agent");
    EXPECT_EQ(currentSeasonRow(m).team, std::vector<std::string>{"AAA"});
    store().write([&](WriteTx& tx) { setStaffSeasonTeam(tx, m, "BBB"); });
    EXPECT_EQ(currentSheet(m).staffTeam, "BBB");
    EXPECT_EQ(currentSeasonRow(m).team, (std::vector<std::string>{"AAA", "BBB"}));
}

TEST_F(StaffHiringTest, AFullyContractedClubIsLeftAlone) {
    TeamNew club;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA");
        fullBackroom(tx, "AAA");
        // Free agents rated 99 stand ready for each role held by a man rated 80, so a pass that
        // replaced staff merely for being worse would show up here.
        for (auto role : staffRoleList) addMember(tx, member(role, "Free Agent", 99));
    });
    // The two snapshots are compared index by index, which relies on the store returning rows in
    // the same order both times.
    const auto before = store().fetch<StaffNew>();
    store().write([&](WriteTx& tx) { aiHireStaff(tx, club); });
    const auto after = store().fetch<StaffNew>();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i].team, after[i].team);
        EXPECT_EQ(before[i].salary, after[i].salary);
    }
}

TEST_F(StaffHiringTest, LeaversGoRetiringStaffRetireAndTheBestAffordableIsHired) {
    TeamNew club;
    StaffNew expired, retiring, cheap, dear, stale;
    // The club is also the user's, and the pass must still do all its work for it.
    gameState().userTeam.name = "AAA";
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA", 20000000);
        fullBackroom(tx, "AAA");
        // Three roles lose their holders; the six others keep their contracts and cost 3,000,000
        // of the 20,000,000.
        for (StaffNew* m : tx.query<StaffNew>(
                 field(&StaffNew::role)
                     .in(std::vector<std::string>{"Head Scout", "Head Physio", "Special Teams"})))
            tx.remove(*m);
        // His price is twice the club's whole budget, so once he is free he cannot be the
        // affordable choice for his old role, although he outranks the scout who is hired.
        expired = addMember(tx, member("Head Scout", "AAA", 90, 0, 40000000));
        retiring = member("Head Physio", "AAA", 90, -1);
        retiring.retiring = true;
        retiring = addMember(tx, retiring);
        // Head scouts: the best one costs more than the budget left.
        dear = member("Head Scout", "Free Agent", 95, 0, 30000000);
        dear = addMember(tx, dear);
        cheap = member("Head Scout", "Free Agent", 70, 0, 900000);
        cheap = addMember(tx, cheap);
        // He is cheaper still but ranks lower, so his staying unsigned would show that rank, not
        // price, decides among those the club can pay.
        addMember(tx, member("Head Scout", "Free Agent", 60, 0, 800000));
        // A retiring free agent or one asking no years is never a candidate.
        StaffNew old = member("Head Scout", "Free Agent", 99, 0, 100000);
        old.retiring = true;
        addMember(tx, old);
        StaffNew none = member("Head Scout", "Free Agent", 99, 0, 100000);
        none.eLength = 0;
        addMember(tx, none);
        // A head physio whose lists still hold old years.
        stale = member("Head Physio", "Free Agent", 80, 0, 700000);
        stale.eLength = 3;
        stale.eGuarantee = 100000;
        stale.salary = {1, 2};
        stale.guarantee = {3};
        stale.morale = 20;
        stale = addMember(tx, stale);
        // The pass runs inside the same write as the setup and has to see the rows added and
        // removed just above.
        aiHireStaff(tx, club);
    });
    const StaffNew gone = reread(expired);
    EXPECT_EQ(gone.team, "Free Agent");
    EXPECT_TRUE(gone.salary.empty());
    EXPECT_FALSE(gone.releaseFlag);
    EXPECT_EQ(currentSheet(gone).staffTeam, "Free Agent");

    const StaffNew retired = reread(retiring);
    // Retirement happens in the pass: the team becomes "Retired", the year is noted and the flag
    // is cleared, so he is not sent to free agency like the expired scout.
    EXPECT_EQ(retired.team, "Retired");
    EXPECT_EQ(retired.retireYear, gameState().curSeason);
    EXPECT_FALSE(retired.retiring);

    EXPECT_EQ(reread(cheap).team, "AAA");
    EXPECT_EQ(reread(dear).team, "Free Agent");

    const StaffNew physio = reread(stale);
    EXPECT_EQ(physio.team, "AAA");
    EXPECT_EQ(physio.length, 3);
    // The lists are rebuilt from his ask, one entry for each of three years. Adding to the old
    // ones would leave five salaries and four guarantees.
    EXPECT_EQ(physio.salary, (std::vector<Int>{700000, 700000, 700000}));
    EXPECT_EQ(physio.guarantee, (std::vector<Int>{100000, 100000, 100000}));
    EXPECT_EQ(physio.morale, 80);
    EXPECT_EQ(currentSheet(physio).staffTeam, "AAA");
    EXPECT_EQ(currentSeasonRow(physio).team, std::vector<std::string>{"AAA"});

    // No special-teams coach is free: the role stays vacant.
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                      field(&StaffNew::role) == "Special Teams"),
              0);
}

// No candidate fits a budget of 1,000,000, and the role is filled all the same. The coach rated 70
// is taken at 4,000,000 although the one rated 80 asks only 3,000,000, so the choice is the last
// in rank and not the cheapest.
TEST_F(StaffHiringTest, OverBudgetTheLowestRankedIsHired) {
    TeamNew club;
    StaffNew low;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA", 1000000);
        addMember(tx, member("Head Coach", "Free Agent", 90, 0, 5000000));
        low = addMember(tx, member("Head Coach", "Free Agent", 70, 0, 4000000));
        addMember(tx, member("Head Coach", "Free Agent", 80, 0, 3000000));
        aiHireStaff(tx, club);
    });
    EXPECT_EQ(reread(low).team, "AAA");
}

// Each case sets up the coaches already at the club and the role to fill. That role must have no
// holder of its own in the case, or there would be no vacancy to hire for.
struct FitCase {
    const char* name;
    const char* offCoordStyle;  // "" : no coordinator
    const char* headStyle;      // of the club's head coach, "" for none
    const char* role;
    const char* expectedWinner;
};

// A candidate's score is his rating times a style factor for each coach he is matched with: 10
// when the styles agree or nobody holds that post, 8 when they clash. The first case gives 8,000
// against 7,200, the second 8,000 against 9,000.
TEST_F(StaffHiringTest, SchemeFitOrdersCoachCandidates) {
    const FitCase cases[] = {
        // 80 x 10 x 10 beats 90 x 10 x 8.
        {"head coach fits the coordinator", "West Coast", "", "Head Coach", "fit"},
        // No coordinators: every factor is 10, rating decides.
        {"head coach by rating alone", "", "", "Head Coach", "rated"},
        // 80 x 10 beats 90 x 8.
        {"coordinator fits the head coach", "", "West Coast", "Off Co-ord", "fit"},
        {"coordinator without a head coach", "", "", "Off Co-ord", "rated"},
    };
    for (const FitCase& c : cases) {
        // Without this, the coach hired in one case would still hold his role in the next.
        store().deleteAll();
        TeamNew club;
        store().write([&](WriteTx& tx) {
            club = addClub(tx, "AAA");
            // The test reads the first character, so an empty string means no such coach; a null
            // pointer is not allowed here.
            if (*c.offCoordStyle) {
                StaffNew oc = member("Off Co-ord", "AAA", 70, 2);
                oc.offStyle = c.offCoordStyle;
                addMember(tx, oc);
            }
            if (*c.headStyle) {
                StaffNew hc = member("Head Coach", "AAA", 70, 2);
                hc.offStyle = c.headStyle;
                addMember(tx, hc);
            }
            StaffNew rated = member(c.role, "Free Agent", 90, 0);
            rated.surname = "rated";
            rated.offStyle = "Air Raid";
            addMember(tx, rated);
            StaffNew fit = member(c.role, "Free Agent", 80, 0);
            fit.surname = "fit";
            fit.offStyle = "West Coast";
            addMember(tx, fit);
            aiHireStaff(tx, club);
        });
        // Coaches already in place are rated 70 and both candidates at least 80, so the rating
        // condition picks out a new hire.
        auto hired = store().first<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                             field(&StaffNew::role) == c.role &&
                                             field(&StaffNew::curRatingOVR) > 75);
        // The optional is read on the next line, so an empty one has to end the test here.
        ASSERT_TRUE(hired) << c.name;
        EXPECT_EQ(hired->surname, c.expectedWinner) << c.name;
    }
}

// The two scouts have the same role, rating and price, so only their order in the store separates
// them. Ranking has to be stable: a sort free to swap equals could hire the second.
TEST_F(StaffHiringTest, EqualScoresKeepTheStoresOrder) {
    TeamNew club;
    StaffNew first;
    store().write([&](WriteTx& tx) {
        club = addClub(tx, "AAA");
        first = addMember(tx, member("Off Scout", "Free Agent", 80, 0));
        addMember(tx, member("Off Scout", "Free Agent", 80, 0));
        aiHireStaff(tx, club);
    });
    EXPECT_EQ(reread(first).team, "AAA");
}

}  // namespace
}  // namespace ostrel
