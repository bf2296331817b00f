// The payment plans of new, extended and restructured contracts.
#include "players/contract_schedule.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

using Row = std::vector<Int>;

struct NewCase {
    Int salary, bonus, years;
    double option;
    Row wantSalary, wantBonus;
};

TEST(ContractSchedule, NewContractsByOption) {
    const NewCase cases[] = {
        {2'000'000, 500'000, 3, 0, {3'000'000, 2'000'000, 1'000'000}, {500'000, 500'000, 500'000}},
        {2'000'000,
         500'000,
         3,
         0.5,
         {2'000'000, 2'000'000, 2'000'000},
         {500'000, 500'000, 500'000}},
        {2'000'000,
         500'000,
         3,
         1,
         {700'000, 1'000'000, 2'000'000},
         {1'266'666, 1'266'666, 1'266'666}},
        {1'000'000, 0, 3, 0, {1'300'000, 1'000'000, 700'000}, {0, 0, 0}},
        // Two years: only the first year's cut is spread.
        {2'000'000, 0, 2, 1, {700'000, 2'000'000}, {650'000, 650'000}},
        // Under twice the minimum the second year keeps only the minimum.
        {1'000'000, 0, 3, 1, {700'000, 700'000, 1'000'000}, {200'000, 200'000, 200'000}},
        // Front-loading rounds each year down to a step of 100,000.
        {2'050'000, 0, 4, 0, {3'000'000, 2'300'000, 1'700'000, 1'000'000}, {0, 0, 0, 0}},
        {5'000'000, 1, 1, 0, {5'000'000}, {1}},
        {5'000'000, 1, 0, 0.5, {}, {}},
    };
    const PlayerNew unused;
    for (const NewCase& c : cases) {
        for (const char* type : {"New", "Extend"}) {
            PaymentSchedule plan =
                playerContractSchedule(unused, c.salary, c.bonus, c.years, type, c.option);
            EXPECT_EQ(plan.salary, c.wantSalary)
                << c.salary << " x" << c.years << " option " << c.option;
            EXPECT_EQ(plan.bonus, c.wantBonus)
                << c.salary << " x" << c.years << " option " << c.option;
        }
    }
}

TEST(ContractSchedule, RestructureMovesThisYearsSalaryIntoBonus) {
    PlayerNew player;
    player.length = 3;
    player.salary = {5'000'000, 5'000'000, 5'000'000};
    player.guarantee = {1'000'000, 1'000'000, 1'000'000};

    PaymentSchedule kept = playerContractSchedule(player, 0, 0, 0, "Restructure", 0);
    EXPECT_EQ(kept, (PaymentSchedule{player.salary, player.guarantee}));

    PaymentSchedule half = playerContractSchedule(player, 0, 0, 0, "Restructure", 1);
    EXPECT_EQ(half.salary, (Row{2'500'000, 5'000'000, 5'000'000}));
    EXPECT_EQ(half.bonus, (Row{1'833'333, 1'833'333, 1'833'333}));

    // Any type but "New" and "Extend" restructures.
    PaymentSchedule most = playerContractSchedule(player, 9, 9, 9, "Other", 2);
    EXPECT_EQ(most.salary, (Row{700'000, 5'000'000, 5'000'000}));
    EXPECT_EQ(most.bonus, (Row{2'433'333, 2'433'333, 2'433'333}));

    // Half of a small salary never drops below the minimum.
    player.salary[0] = 1'000'000;
    EXPECT_EQ(playerContractSchedule(player, 0, 0, 0, "Restructure", 1).salary[0], 700'000);

    // The last year of a contract cannot be restructured.
    player.length = 1;
    EXPECT_EQ(playerContractSchedule(player, 0, 0, 0, "Restructure", 2),
              (PaymentSchedule{{1'000'000}, {1'000'000}}));
}

TEST(ContractSchedule, RestructureOfABrokenContractChangesNothing) {
    PlayerNew none;
    none.length = 0;
    EXPECT_EQ(playerContractSchedule(none, 0, 0, 0, "Restructure", 2), PaymentSchedule{});

    PlayerNew shortLists;
    shortLists.length = 3;
    shortLists.salary = {4'000'000, 4'000'000};
    shortLists.guarantee = {0, 0, 0};
    EXPECT_EQ(playerContractSchedule(shortLists, 0, 0, 0, "Restructure", 1),
              (PaymentSchedule{shortLists.salary, shortLists.guarantee}));
}

}  // namespace
}  // namespace ostrel
