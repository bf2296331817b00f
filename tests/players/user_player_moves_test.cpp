// The fifth-year option's split: two thirds guaranteed, cut to a multiple of 100,000.
#include "players/user_player_moves.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

TEST(UserPlayerMoves, TheOptionYearIsTwoThirdsGuaranteed) {
    const std::tuple<Int, Int, Int> cases[] = {
        {10'000'000, 3'300'000, 6'700'000},
        {10'050'000, 3'350'000, 6'700'000},
        {140'000, 140'000, 0},
    };
    for (const auto& [option, salary, guarantee] : cases) {
        const OptionYear year = fifthYearOptionYear(option);
        EXPECT_EQ(year.salary, salary) << option;
        EXPECT_EQ(year.guarantee, guarantee) << option;
    }
}

}  // namespace
}  // namespace ostrel::testing
