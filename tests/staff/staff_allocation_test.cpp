// Dealing a new league's staff pool to the clubs.
#include "staff/staff_allocation.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "records/staff.h"
#include "records/team.h"
#include "staff/staff_generation.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

using StaffAllocationTest = testing::StoreTest;

StaffNew poolMember(std::string_view role, Int rating, Int salary, Int guarantee,
                    std::string style) {
    StaffNew m;
    m.role = std::string(role);
    m.team = "Unallocated";
    m.curRatingOVR = rating;
    m.eSalary = salary;
    m.eGuarantee = guarantee;
    m.eLength = 3;
    m.salary = {1, 2, 3, 4};  // replaced on signing
    m.offStyle = m.defStyle = std::move(style);
    return m;
}

TEST_F(StaffAllocationTest, FullPoolsFillEveryClubAndFreeTheRest) {
    const std::string placed = std::string(teamNameList[0]);
    store().write([&](WriteTx& tx) {
        for (auto club : teamNameList) {
            SeasonRecord r;
            r.teamName = std::string(club);
            r.season = 2026;
            r.ownerStfBudget = 30000000;
            tx.add(r);
        }
        for (auto role : staffRoleList)
            for (int i = 0; i < 48; ++i)
                addNewStaffMember(tx, makeStaffFromSimple(generateStaffMember(role, true)));
        // A head coach the league data placed at a club.
        StaffSimple coach = generateStaffMember("Head Coach", true);
        coach.teamID = placed;
        addNewStaffMember(tx, makeStaffFromSimple(coach));
    });
    store().write([](WriteTx& tx) { allocateSetupStaff(tx); });

    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "Unallocated"), 0);
    for (auto role : staffRoleList) {
        for (auto club : teamNameList)
            EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == club &&
                                              field(&StaffNew::role) == role),
                      1)
                << club << " " << role;
        const Int freed = role == "Head Coach" ? 17 : 16;
        auto free = store().fetch<StaffNew>(field(&StaffNew::team) == "Free Agent" &&
                                            field(&StaffNew::role) == role);
        EXPECT_EQ(static_cast<Int>(free.size()), freed) << role;
        for (const auto& m : free)
            EXPECT_TRUE(m.length == 0 && m.salary.empty() && m.guarantee.empty());
    }
    for (const auto& m : store().fetch<StaffNew>(field(&StaffNew::team).in(teamNameList))) {
        if (m.team == placed && m.role == "Head Coach") continue;
        EXPECT_EQ(m.length, m.eLength);
        EXPECT_EQ(m.salary, std::vector<Int>(static_cast<std::size_t>(m.eLength), m.eSalary));
        EXPECT_EQ(m.guarantee, std::vector<Int>(static_cast<std::size_t>(m.eLength), m.eGuarantee));
        for (const auto& s : store().fetch<StaffSkill>(field(&StaffSkill::staffIden) == m.iden))
            EXPECT_EQ(s.staffTeam, m.team);
        EXPECT_EQ(store().first<StaffSeason>(field(&StaffSeason::staffIden) == m.iden)->team,
                  std::vector<std::string>{m.team});
    }
}

TEST_F(StaffAllocationTest, BudgetRatingAndSchemeChooseThePick) {
    // No season records: every club has 20,000,000. A coordinator costing 11,000,000 is more
    // than any club has left for him (at most 20M - 4M paid to a coach - 1.5 x 3,450k).
    StaffNew coach = poolMember("Head Coach", 70, 3000000, 1000000, "Spread");
    StaffNew schemed = poolMember("Off Co-ord", 80, 600000, 400000, "Spread");
    StaffNew dear = poolMember("Off Co-ord", 95, 5500000, 5500000, "Spread");
    std::vector<StaffNew> rated;
    for (int i = 0; i < 31; ++i)
        rated.push_back(poolMember("Off Co-ord", 85 + i % 5, 500000, 500000, "Pro Style"));
    StaffNew onlyDefence = poolMember("Def Co-ord", 99, 15000000, 15000000, "3-4 Man");
    store().write([&](WriteTx& tx) {
        for (auto* m : {&coach, &schemed, &dear, &onlyDefence}) tx.add(*m);
        for (auto& m : rated) tx.add(m);
    });
    store().write([](WriteTx& tx) { allocateSetupStaff(tx); });
    auto now = [](const StaffNew& m) { return *store().find<StaffNew>(m.iden); };
    const std::string coachClub = now(coach).team;
    ASSERT_NE(coachClub, "Free Agent");
    // The head coach's scheme wins over higher ratings; clubs without a head coach take the
    // best they can afford, so nobody takes the dear one while another is affordable.
    EXPECT_EQ(now(schemed).team, coachClub);
    for (const auto& m : rated) EXPECT_NE(now(m).team, "Free Agent");
    EXPECT_EQ(now(dear).team, "Free Agent");
    // Nobody can afford the only defensive coordinator: the first club takes him anyway.
    EXPECT_NE(now(onlyDefence).team, "Free Agent");
    EXPECT_EQ(now(onlyDefence).salary, std::vector<Int>(3, 15000000));
    // Roles without a pool stay vacant.
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::role) == "Head Scout"), 0);
}

}  // namespace
}  // namespace ostrel
