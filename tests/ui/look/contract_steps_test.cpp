// The money plus of the contract terms stops where every year of any distribution stays within
// what a save holds.
#include "ui/look/contract_steps.h"

#include <gtest/gtest.h>

#include "players/contract_schedule.h"
#include "records/field_rules.h"
#include "staff/staff_contracts.h"

namespace ostrel::testing {
namespace {

// Holds the plus for 2,000 ticks from 0 and expects the amount to settle exactly at
// mostTermsMoney. That amount then goes in as both money arguments of the player and staff
// schedules, and each year's salary and bonus is compared with the upper bound of four save
// fields.
TEST(ContractSteps, AHeldMoneyPlusStopsWhereEveryYearStaysWithinWhatASaveHolds) {
    Int amount = 0;
    for (int tick = 0; tick < 2'000; ++tick) amount = raisedTermsMoney(amount, tick);
    EXPECT_EQ(amount, mostTermsMoney);
    // An amount already above the stop comes back unchanged: the step neither adds to it nor pulls
    // it down.
    EXPECT_EQ(raisedTermsMoney(mostTermsMoney + 5, 40), mostTermsMoney + 5);

    for (const auto* rule : {fieldRuleOf(&PlayerNew::salary), fieldRuleOf(&PlayerNew::guarantee),
                             fieldRuleOf(&StaffNew::salary), fieldRuleOf(&StaffNew::guarantee)}) {
        // The rule is dereferenced in the loops below, so a null one has to end the test here.
        ASSERT_NE(rule, nullptr);
        for (double option : {0.0, 0.5, 1.0})
            for (Int years = 1; years <= 7; ++years) {
                const PaymentSchedule player = playerContractSchedule(
                    PlayerNew{}, mostTermsMoney, mostTermsMoney, years, "New", option);
                const StaffContractSchedule staff = staffContractSchedule(
                    StaffNew{}, mostTermsMoney, mostTermsMoney, years, "New", option);
                for (const std::vector<Int>* year :
                     {&player.salary, &player.bonus, &staff.salary, &staff.bonus})
                    for (Int money : *year)
                        EXPECT_LE(money, rule->high) << option << " " << years;
            }
    }
}

}  // namespace
}  // namespace ostrel::testing
