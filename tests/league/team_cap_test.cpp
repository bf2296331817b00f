// A club's cap hit and staff budget, and the forced releases that bring it back under them.
#include "league/team_cap.h"

#include <gtest/gtest.h>

#include <set>

#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

using TeamCap = testing::StoreTest;

// Fills a temporary store with contracts, sets the cap or the budget row, and compares what the
// cap functions count and whom a forced release takes. The cap comes from the shared game state
// and the staff budget from the club's row of the current season, so both must be set before the
// calls. Contracts belong to a club by its name alone. A release call ends at most one contract
// and returns a text naming the person, or an empty text when nobody goes.
PlayerNew contracted(const std::string& team, std::vector<Int> salary, std::vector<Int> guarantee,
                     Int length = 1) {
    PlayerNew player;
    player.team = team;
    player.forename = "Al";
    // The surname carries the first salary, so a text such as Al Cost200 tells which contract was
    // ended. It has to be built before the list is moved away below.
    player.surname = "Cost" + std::to_string(salary.empty() ? 0 : salary[0]);
    player.length = length;
    player.salary = std::move(salary);
    player.guarantee = std::move(guarantee);
    return player;
}

// Two equal years with a guarantee of 0 each. The guarantee list is filled on purpose: a member
// whose list is empty cannot be released. The surname again carries the salary.
StaffNew staffer(const std::string& team, Int salary, Int length = 2) {
    StaffNew staff;
    staff.team = team;
    staff.forename = "Bo";
    staff.surname = "Staff" + std::to_string(salary);
    staff.length = length;
    staff.salary = {salary, salary};
    staff.guarantee = {0, 0};
    return staff;
}

// A contract counts its first salary plus its first guarantee, and a missing guarantee counts as
// 0. Here 2,000,000 + 500,000 + 1,000,000 + 300,000 of dead cap gives 3,800,000; the contract of
// length 0 and the other club's player add nothing.
TEST_F(TeamCap, CapHitCountsThisYearOfEveryContractAndDeadCap) {
    TeamNew club;
    club.name = "SV";
    club.deadCap = 300'000;
    club.capCarry = 9'000'000;  // not part of the hit
    store().write([&](WriteTx& tx) {
        tx.add(contracted("SV", {2'000'000, 5'000'000}, {500'000, 500'000}, 2));
        tx.add(contracted("SV", {1'000'000}, {}));
        tx.add(contracted("SV", {4'000'000}, {4'000'000}, 0));  // no contract: nothing
        tx.add(contracted("LKV", {8'000'000}, {0}));
    });
    EXPECT_EQ(teamCapHit(club), 3'800'000);
}

TEST_F(TeamCap, StaffBudgetSpaceOfTheCurrentSeason) {
    gameState().curSeason = 2027;
    TeamNew club;
    club.name = "SV";
    store().write([&](WriteTx& tx) {
        tx.add(staffer("SV", 3'000'000));
        tx.add(staffer("SV", 2'000'000));
        tx.add(staffer("SV", 5'000'000, 0));
    });
    // The result is 1 rather than a negative number although 5,000,000 of contracts are already
    // stored.
    EXPECT_EQ(staffBudgetSpace(club), 1);  // no row yet: within budget

    SeasonRecord last, now;
    last.teamName = now.teamName = "SV";
    // Last year's row has a budget of 1, so picking the wrong season would give a large negative
    // space.
    last.season = 2026;
    last.ownerStfBudget = 1;
    now.season = 2027;
    now.ownerStfBudget = 9'000'000;
    store().write([&](WriteTx& tx) {
        tx.add(last);
        tx.add(now);
    });
    // 9,000,000 less 3,000,000 and 2,000,000; the member with length 0 costs nothing.
    EXPECT_EQ(staffBudgetSpace(club), 4'000'000);
}

TEST_F(TeamCap, NobodyIsReleasedAtOrUnderTheCap) {
    TeamNew club;
    club.name = "SV";
    club.capCarry = 1'000'000;
    store().write([&](WriteTx& tx) { tx.add(contracted("SV", {5'000'000}, {1'000'000})); });
    // Salary and guarantee make a hit of 6,000,000, exactly this cap plus the 1,000,000 carried
    // over. Being level with the limit is not being over it.
    gameState().salaryCapAmount = 5'000'000;
    EXPECT_EQ(enforcePlayerCap(club), "");
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "SV"), 1);
}

TEST_F(TeamCap, ReleasesARandomPlayerWhoseCostCoversTheOverage) {
    // Candidates cost 120, 200 and 300; the club is 150 over: only the last two cover it.
    std::vector<TeamNew> clubs;
    store().write([&](WriteTx& tx) {
        // The choice is random, so one club would show only one outcome. With both players equally
        // likely, 30 clubs all releasing the same one is about a 1 in 500 million chance.
        for (int i = 0; i < 30; ++i) {
            TeamNew club;
            club.name = "T" + std::to_string(i);
            clubs.push_back(club);
            for (Int cost : {120, 200, 300}) tx.add(contracted(club.name, {cost}, {0}));
        }
    });
    gameState().salaryCapAmount = 620 - 150;
    std::set<std::string> released;
    for (const TeamNew& club : clubs) released.insert(enforcePlayerCap(club));
    // The set drops repeats: both names must turn up at least once, and Al Cost120 must not, since
    // 120 does not cover 150.
    EXPECT_EQ(released, (std::set<std::string>{"\r\n\r\nAl Cost200", "\r\n\r\nAl Cost300"}));
}

// No candidate covers the overage here, so the costliest goes, and of two equally costly players
// the one stored first. The released player's own row and his skill sheet for the current season
// must both change.
TEST_F(TeamCap, FallsBackToTheCostliestAndReleasesWithoutDeadCap) {
    TeamNew club;
    club.name = "SV";
    PlayerNew cheap = contracted("SV", {100}, {0});
    PlayerNew dear = contracted("SV", {120}, {0});
    dear.tradeBlock = true;
    dear.injuryFlag = true;
    PlayerNew equal = contracted("SV", {120}, {0});
    // Its 1,000 would cover the overage alone, so the test would fail if a contract with an empty
    // guarantee list could be chosen.
    PlayerNew noGuaranteeList = contracted("SV", {1'000}, {});  // not a candidate
    Skill sheet;
    sheet.playerIden = dear.iden;
    sheet.season = gameState().curSeason;
    sheet.playerTeam = "SV";
    store().write([&](WriteTx& tx) {
        tx.add(club);
        tx.add(cheap);
        tx.add(dear);
        tx.add(equal);
        tx.add(noGuaranteeList);
        tx.add(sheet);
    });
    // The four contracts add up to 100 + 120 + 120 + 1,000 = 1,340, which leaves the club 150 over
    // while the dearest candidate costs 120.
    gameState().salaryCapAmount = 1'340 - 150;
    // The club is still 30 over after this, yet one call releases one player only. Both players at
    // 120 have the same name, so the checks below look them up by iden.
    EXPECT_EQ(enforcePlayerCap(club), "\r\n\r\nAl Cost120");

    auto gone = store().find<PlayerNew>(dear.iden);
    EXPECT_EQ(gone->team, "Free Agent");
    EXPECT_EQ(gone->length, 0);
    EXPECT_TRUE(gone->salary.empty());
    EXPECT_TRUE(gone->guarantee.empty());
    EXPECT_FALSE(gone->tradeBlock);
    // The release clears the contract and the trade block but leaves the injury as it was.
    EXPECT_TRUE(gone->injuryFlag);
    EXPECT_EQ(store().find<Skill>(sheet.iden)->playerTeam, "Free Agent");
    EXPECT_EQ(store().find<PlayerNew>(equal.iden)->team, "SV");
    EXPECT_EQ(store().first<TeamNew>()->deadCap, 0);
}

TEST_F(TeamCap, StaffOverBudgetLoseOneMember) {
    TeamNew club;
    club.name = "SV";
    SeasonRecord now;
    now.teamName = "SV";
    now.season = gameState().curSeason;
    now.ownerStfBudget = 4'500'000;
    StaffNew coach = staffer("SV", 3'000'000);
    StaffSkill sheet;
    sheet.staffIden = coach.iden;
    sheet.season = gameState().curSeason;
    sheet.staffTeam = "SV";
    store().write([&](WriteTx& tx) {
        tx.add(now);
        tx.add(coach);
        tx.add(staffer("SV", 2'000'000));
        tx.add(sheet);
    });
    // 500,000 over: either member covers it.
    std::string text = enforceStaffCap(club);
    // Either member may go, so only the common start of the text is compared. What stays costs
    // 2,000,000 or 3,000,000, both below the budget of 4,500,000, and the second call therefore
    // finds nothing to do.
    EXPECT_EQ(text.rfind("\r\n\r\nBo Staff", 0), 0u);
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "Free Agent"), 1);
    EXPECT_GE(staffBudgetSpace(club), 0);
    EXPECT_EQ(enforceStaffCap(club), "");
}

// The dead cap and the contracts the forced release cannot end (no guarantee list) stay
// whoever goes; when they alone keep the club over, nobody is released.
TEST_F(TeamCap, NobodyIsReleasedWhenNoReleaseCanGetTheClubUnder) {
    struct Case {
        const char* what;
        Int deadCap;
        Int capCarry;
        Int unreleasable;  // this year's salary of a contract without a guarantee list
        // Dead cap plus the unreleasable salary, less the cap of 1,000 and the carry: 700 + 400 -
        // 1,000 gives 100, and 1,200 - 1,000 - 300 gives -100. Above 0 no release can help; 0
        // itself still can.
        Int overAfterReleases;
    };
    const Case cases[] = {
        {"dead money alone above the cap", 1'200, 0, 0, 200},
        {"dead money and a contract it cannot end", 700, 0, 400, 100},
        {"dead money within the cap and its carry", 1'200, 300, 0, -100},
        {"dead money exactly at the cap", 1'000, 0, 0, 0},
    };
    gameState().salaryCapAmount = 1'000;
    for (const Case& c : cases) {
        TeamNew club;
        // The store keeps the rows of earlier cases, so each case needs a club name of its own.
        club.name = c.what;
        club.deadCap = c.deadCap;
        club.capCarry = c.capCarry;
        store().write([&](WriteTx& tx) {
            tx.add(club);
            tx.add(contracted(club.name, {300}, {0}));
            // Salary and guarantee together cost 300, the same as the contract above, so the order
            // of release does not matter.
            tx.add(contracted(club.name, {200}, {100}));
            if (c.unreleasable > 0) tx.add(contracted(club.name, {c.unreleasable}, {}));
        });
        const auto onClub = [&] {
            return store().count<PlayerNew>(field(&PlayerNew::team) == club.name);
        };
        const std::size_t before = onClub();
        EXPECT_EQ(capOverageAfterReleases(club), c.overAfterReleases) << c.what;
        if (c.overAfterReleases > 0) {
            EXPECT_EQ(enforcePlayerCap(club), "") << c.what;
            EXPECT_EQ(onClub(), before) << c.what;
            continue;
        }
        // As before: one release a call until the club is under.
        std::size_t released = 0;
        while (!enforcePlayerCap(club).empty()) ++released;
        EXPECT_EQ(released, 2u) << c.what;
        EXPECT_EQ(onClub(), before - 2) << c.what;
        EXPECT_LE(teamCapHit(club), gameState().salaryCapAmount + club.capCarry) << c.what;
    }
}

// A forced staff release leaves no dead money and the budget carries none: only the contracts
// it cannot end stay.
TEST_F(TeamCap, NoStaffIsReleasedWhenNoReleaseCanGetTheClubWithinBudget) {
    SeasonRecord now;
    now.teamName = "SV";
    now.season = gameState().curSeason;
    now.ownerStfBudget = 4'000'000;
    TeamNew club;
    club.name = "SV";
    club.staffDeadCap = 90'000'000;  // not part of the budget
    StaffNew unreleasable = staffer("SV", 5'000'000);
    // Without a guarantee list this contract cannot be ended, so its 5,000,000 stays against a
    // budget of 4,000,000 and leaves 1,000,000 over whoever else goes.
    unreleasable.guarantee.clear();
    StaffNew coach = staffer("SV", 1'000'000);
    store().write([&](WriteTx& tx) {
        tx.add(now);
        tx.add(club);
        tx.add(coach);
        tx.add(unreleasable);
    });
    EXPECT_EQ(staffOverageAfterReleases(club), 1'000'000);
    EXPECT_EQ(enforceStaffCap(club), "");
    EXPECT_EQ(store().find<StaffNew>(coach.iden)->team, "SV");

    // With the budget above what cannot go, the release goes on as before.
    store().write([&](WriteTx& tx) {
        // Both contracts cost 6,000,000, now 500,000 over, and the coach's 1,000,000 covers that.
        // Without him 5,000,000 remains, 500,000 below the budget.
        tx.update(*tx.first<SeasonRecord>(), [](SeasonRecord& r) { r.ownerStfBudget = 5'500'000; });
    });
    EXPECT_EQ(staffOverageAfterReleases(club), -500'000);
    EXPECT_EQ(enforceStaffCap(club), "\r\n\r\nBo Staff1000000");
    EXPECT_EQ(store().find<StaffNew>(coach.iden)->team, "Free Agent");
}

TEST_F(TeamCap, StaffTeamColour) {
    TeamNew club;
    club.name = "SV";
    // The first three numbers are red, green and blue out of 255, so 51 becomes 0.2; the alpha is
    // 1 whatever follows in the list.
    club.color = {255, 0, 51, 1, 0, 0, 0};
    store().write([&](WriteTx& tx) { tx.add(club); });
    StaffNew staff;
    staff.team = "SV";
    EXPECT_EQ(staffTeamColor(staff), (Rgba{1, 0, 0.2, 1}));
    staff.team = "Retired";
    EXPECT_EQ(staffTeamColor(staff), colorFromList(teamColors("Free Agent")));
    // Names without a club row take the free agents' colour too, even one that is no known
    // placeholder.
    for (const char* none : {"Unallocated", "XYZ"}) {
        staff.team = none;
        EXPECT_EQ(staffTeamColor(staff), colorFromList(teamColors("Free Agent"))) << none;
    }
}

}  // namespace
}  // namespace ostrel
