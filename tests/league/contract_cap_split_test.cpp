// The division of a contracted player's money between the club he leaves and the one that
// takes him, through the season.
#include "league/contract_cap_split.h"

#include <gtest/gtest.h>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {

void PrintTo(const CapSplit& s, std::ostream* out) {
    *out << "{" << s.kept << ", " << s.due << ", " << s.later << "}";
}

namespace {

using ContractCapSplit = testing::StoreTest;

PlayerNew contracted(Int length, std::vector<Int> salary, std::vector<Int> guarantee) {
    PlayerNew player;
    player.length = length;
    player.salary = std::move(salary);
    player.guarantee = std::move(guarantee);
    return player;
}

TEST_F(ContractCapSplit, SplitsThisYearsSalaryByTheWeeksPlayed) {
    const PlayerNew oneYear = contracted(1, {10'000'000}, {2'000'000});
    const PlayerNew threeYears =
        contracted(3, {10'000'000, 10'000'000, 10'000'000}, {2'000'000, 2'000'000, 2'000'000});
    struct Case {
        Int week;
        const PlayerNew& player;
        CapSplit split;
    };
    const Case cases[] = {
        {0, oneYear, {2'000'000, 10'000'000, -10'000'000}},
        {1, oneYear, {2'000'000, 10'000'000, -10'000'000}},
        {10, threeYears, {11'000'000, 5'000'000, -1'000'000}},
        // Two weeks left of 18: 11 per cent still due.
        {17, oneYear, {2'000'000 + 8'900'000, 1'100'000, -1'100'000}},
        {19, threeYears, {16'000'000, 0, 4'000'000}},
        {22, threeYears, {16'000'000, 0, 4'000'000}},
    };
    gameState().curSeasonLength = 18;
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        EXPECT_EQ(contractCapSplit(c.player), c.split) << "week " << c.week;
    }
}

TEST_F(ContractCapSplit, ALeagueWithoutScheduleSplitsByARegularSeason) {
    gameState().curSeasonLength = 0;
    gameState().curWeek = 10;
    EXPECT_EQ(contractCapSplit(contracted(1, {10'000'000}, {2'000'000})),
              (CapSplit{7'000'000, 5'000'000, -5'000'000}));
}

TEST_F(ContractCapSplit, NoContractSplitsNothing) {
    gameState().curSeasonLength = 18;
    gameState().curWeek = 5;
    EXPECT_EQ(contractCapSplit(contracted(0, {10'000'000}, {2'000'000})), CapSplit{});
    EXPECT_EQ(contractCapSplit(contracted(2, {}, {2'000'000, 2'000'000})), CapSplit{});
    // Week 5 leaves 77 per cent; guarantees beyond the years left are not counted, and a
    // missing guarantee list is 0.
    EXPECT_EQ(contractCapSplit(contracted(1, {1'800'000}, {})),
              (CapSplit{414'000, 1'386'000, -1'386'000}));
    EXPECT_EQ(contractCapSplit(contracted(1, {0}, {100, 900})), (CapSplit{100, 0, 0}));
}

}  // namespace
}  // namespace ostrel
