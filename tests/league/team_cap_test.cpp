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

PlayerNew contracted(const std::string& team, std::vector<Int> salary, std::vector<Int> guarantee,
                     Int length = 1) {
    PlayerNew player;
    player.team = team;
    player.forename = "Al";
    player.surname = "Cost" + std::to_string(salary.empty() ? 0 : salary[0]);
    player.length = length;
    player.salary = std::move(salary);
    player.guarantee = std::move(guarantee);
    return player;
}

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
    EXPECT_EQ(staffBudgetSpace(club), 1);  // no row yet: within budget

    SeasonRecord last, now;
    last.teamName = now.teamName = "SV";
    last.season = 2026;
    last.ownerStfBudget = 1;
    now.season = 2027;
    now.ownerStfBudget = 9'000'000;
    store().write([&](WriteTx& tx) {
        tx.add(last);
        tx.add(now);
    });
    EXPECT_EQ(staffBudgetSpace(club), 4'000'000);
}

TEST_F(TeamCap, NobodyIsReleasedAtOrUnderTheCap) {
    TeamNew club;
    club.name = "SV";
    club.capCarry = 1'000'000;
    store().write([&](WriteTx& tx) { tx.add(contracted("SV", {5'000'000}, {1'000'000})); });
    gameState().salaryCapAmount = 5'000'000;
    EXPECT_EQ(enforcePlayerCap(club), "");
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "SV"), 1);
}

TEST_F(TeamCap, ReleasesARandomPlayerWhoseCostCoversTheOverage) {
    // Candidates cost 120, 200 and 300; the club is 150 over: only the last two cover it.
    std::vector<TeamNew> clubs;
    store().write([&](WriteTx& tx) {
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
    EXPECT_EQ(released, (std::set<std::string>{"\r\n\r\nAl Cost200", "\r\n\r\nAl Cost300"}));
}

TEST_F(TeamCap, FallsBackToTheCostliestAndReleasesWithoutDeadCap) {
    TeamNew club;
    club.name = "SV";
    PlayerNew cheap = contracted("SV", {100}, {0});
    PlayerNew dear = contracted("SV", {120}, {0});
    dear.tradeBlock = true;
    dear.injuryFlag = true;
    PlayerNew equal = contracted("SV", {120}, {0});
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
    gameState().salaryCapAmount = 1'340 - 150;
    EXPECT_EQ(enforcePlayerCap(club), "\r\n\r\nAl Cost120");

    auto gone = store().find<PlayerNew>(dear.iden);
    EXPECT_EQ(gone->team, "Free Agent");
    EXPECT_EQ(gone->length, 0);
    EXPECT_TRUE(gone->salary.empty());
    EXPECT_TRUE(gone->guarantee.empty());
    EXPECT_FALSE(gone->tradeBlock);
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
    EXPECT_EQ(text.rfind("\r\n\r\nBo Staff", 0), 0u);
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "Free Agent"), 1);
    EXPECT_GE(staffBudgetSpace(club), 0);
    EXPECT_EQ(enforceStaffCap(club), "");
}

TEST_F(TeamCap, StaffTeamColour) {
    TeamNew club;
    club.name = "SV";
    club.color = {255, 0, 51, 1, 0, 0, 0};
    store().write([&](WriteTx& tx) { tx.add(club); });
    StaffNew staff;
    staff.team = "SV";
    EXPECT_EQ(staffTeamColor(staff), (Rgba{1, 0, 0.2, 1}));
    staff.team = "Retired";
    EXPECT_EQ(staffTeamColor(staff), colorFromList(teamColors("Free Agent")));
    for (const char* none : {"Unallocated", "XYZ"}) {
        staff.team = none;
        EXPECT_EQ(staffTeamColor(staff), colorFromList(teamColors("Free Agent"))) << none;
    }
}

}  // namespace
}  // namespace ostrel
