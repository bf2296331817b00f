// Draft pick values by overall number and draft, and totals of values with a priced-out
// player among them.
#include "league/trade_values.h"

#include <gtest/gtest.h>

#include <vector>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using TradeValues = testing::StoreTest;

// Turns an overall number counted from 1 into round and pick, both also counted from 1. Taking one
// off before dividing keeps the last pick of a round in its round: overall picksPerRound gives
// round 1, pick picksPerRound, and the next number gives round 2, pick 1.
DraftPickNew pickNumbered(Int overall, Int season) {
    DraftPickNew pick;
    pick.round = (overall - 1) / picksPerRound + 1;
    pick.pickNum = (overall - 1) % picksPerRound + 1;
    pick.season = season;
    return pick;
}

TEST_F(TradeValues, PickValuesFallByOverallNumberAndLaterDraftsLoseFivePerCent) {
    struct Case {
        Int overall, coming, later;
    };
    // The later column is not the coming column cut by 5% under one rounding rule: 1107 * 0.95 =
    // 1051.65 is expected as 1052, yet 9 * 0.95 = 8.55 is expected as 8. The discount therefore
    // has to be applied before the value is made whole.
    const Case cases[] = {
        {1, 3000, 2850},  {2, 2151, 2043}, {3, 1535, 1458}, {9, 1154, 1096},
        {10, 1107, 1052}, {32, 547, 520},  {33, 538, 511},  {64, 240, 228},
        {65, 234, 222},   {128, 58, 55},   {129, 55, 52},   {224, 9, 8},
    };
    gameState().curSeason = 2030;
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    for (const Case& c : cases) {
        EXPECT_EQ(pickTradeValue(pickNumbered(c.overall, 2030)), c.coming) << c.overall;
        EXPECT_EQ(pickTradeValue(pickNumbered(c.overall, 2031)), c.later) << c.overall;
    }
}

TEST_F(TradeValues, TheComingDraftMovesOnOnceTheDraftStageIsPast) {
    struct Case {
        Int week, stage;
        Int undiscountedSeason;
    };
    // Stage 6 of week 0 still counts the 2030 draft as coming and stage 7 no longer does. In weeks
    // 1 and 20 the stage is back at 0, so the stage alone cannot decide.
    const Case cases[] = {{0, 6, 2030}, {0, 7, 2031}, {1, 0, 2031}, {20, 0, 2031}};
    gameState().curSeason = 2030;
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        for (Int season : {2030, 2031, 2032}) {
            // A draft other than the coming one loses 5% once, however far off it is: with 2030
            // coming, 2032 is worth 2850 just like 2031. A draft already past gets the same 2850.
            const Int expected = season == c.undiscountedSeason ? 3000 : 2850;
            EXPECT_EQ(pickTradeValue(pickNumbered(1, season)), expected)
                << "week " << c.week << " stage " << c.stage << " draft " << season;
        }
    }
}

TEST_F(TradeValues, ValuesStayWithinTheScale) {
    gameState().curSeason = 2030;
    gameState().curWeek = 0;
    DraftPickNew zeroth;
    zeroth.round = 1;
    // Pick 0 lies one place before the first pick, so the value has to stop at the top of the
    // scale there.
    zeroth.pickNum = 0;
    zeroth.season = 2030;
    EXPECT_EQ(pickTradeValue(zeroth), highestPickTradeValue);
    // Beyond the last pick the curve goes on falling to the floor.
    EXPECT_EQ(pickTradeValue(pickNumbered(400, 2031)), lowestPickTradeValue);
}

TEST_F(TradeValues, APricedOutPlayerIsNeverSummed) {
    const std::vector<Int> plain{1'500, 11'000, 0};
    // The priced-out value stands between two ordinary ones, so a total that looked at just the
    // first or last value would be caught. A value of 0, as in the plain list, is an ordinary
    // summand.
    const std::vector<Int> refusing{1'500, pricedOutTradeValue, 40};
    EXPECT_EQ(tradeValueTotal(plain), 12'500);
    EXPECT_EQ(tradeValueTotalText(plain), "12,500");
    EXPECT_EQ(tradeValueTotal(refusing), std::nullopt);
    EXPECT_EQ(tradeValueTotalText(refusing), "-");
    // An empty list totals a real zero, which is shown differently from the dash of a total that
    // does not exist.
    EXPECT_EQ(tradeValueTotalText({}), "0");
    EXPECT_EQ(tradeValueText(pricedOutTradeValue), "-");
    EXPECT_EQ(tradeValueText(12'500), "12,500");
}

}  // namespace
}  // namespace ostrel
