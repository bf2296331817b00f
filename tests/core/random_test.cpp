/*
 * Checks the random draws for range, evenness, repeatability and refusal of impossible bounds. The
 * draw functions take no generator, so a test that needs known draws calls seedRandom first, and
 * the statistical limits then apply to one fixed sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <algorithm>
#include <set>
#include <thread>

#include "core/random.h"

namespace ostrel {
namespace {

TEST(Random, BelowCoversItsRangeEvenly) {
    seedRandom(1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(randomBelow(1), 0);
    int counts[2] = {0, 0};
    for (int i = 0; i < 20000; ++i) ++counts[randomBelow(2)];
    // The spread of a fair count over 20,000 draws is about 71, so 400 leaves more than five times
    // that.
    EXPECT_NEAR(counts[0], 10000, 400);
    std::map<std::int64_t, int> seen;
    for (int i = 0; i < 9000; ++i) ++seen[randomInRange(-4, 4)];
    // Both ends of the range are included: -4 to 4 is nine values, about 1,000 draws each.
    ASSERT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.begin()->first, -4);
    EXPECT_EQ(seen.rbegin()->first, 4);
    for (auto [value, n] : seen) EXPECT_NEAR(n, 1000, 150) << value;
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomInRange(5, 5), 5);
}

TEST(Random, FullRangeAndFractions) {
    seedRandom(2);
    // A range over every Int value is one raw draw, and must not overflow.
    randomInRange(INT64_MIN, INT64_MAX);
    EXPECT_EQ(randomFraction(3.5, 3.5), 3.5);
    for (int i = 0; i < 10000; ++i) {
        double x = randomFraction(0.95, 1.0);
        ASSERT_GE(x, 0.95);
        ASSERT_LE(x, 1.0);
    }
}

TEST(Random, SameSeedSameDraws) {
    // Mixes bounded draws, a shuffle and an element pick, so one comparison covers the
    // repeatability of all three.
    auto draw = [] {
        std::vector<std::int64_t> out;
        for (int i = 0; i < 50; ++i) out.push_back(randomBelow(1000));
        std::vector<int> cards{1, 2, 3, 4, 5, 6, 7, 8};
        randomShuffle(cards);
        out.insert(out.end(), cards.begin(), cards.end());
        out.push_back(randomElement(cards));
        return out;
    };
    seedRandom(77);
    auto first = draw();
    seedRandom(77);
    EXPECT_EQ(first, draw());
    seedRandom(78);
    EXPECT_NE(first, draw());
}

TEST(Random, ShuffleKeepsEveryElement) {
    seedRandom(3);
    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 50; ++i) {
        auto copy = items;
        randomShuffle(copy);
        orders.insert(copy);
        // Sorting undoes the shuffle, so equality with the ordered original shows that nothing was
        // lost or duplicated.
        std::sort(copy.begin(), copy.end());
        ASSERT_EQ(copy, items);
    }
    // Ten items have 3,628,800 orders, so repeats among 50 shuffles should be rare.
    EXPECT_GT(orders.size(), 40u);
}

TEST(Random, SafeFromSeveralThreads) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 20000; ++i) ASSERT_LT(randomBelow(7), 7);
        });
    for (auto& t : threads) t.join();
}

// The bounds come from stored counts and ratings: one no save of the game holds ends the
// action as a damaged save, and the source draws on as before.
TEST(Random, BoundsNoSaveHoldsAreDamage) {
    seedRandom(4);
    // Keeps the first draw for this seed. After reseeding, a refused call that used up a draw
    // would make the last comparison differ.
    const std::int64_t first = randomBelow(1000);
    seedRandom(4);
    EXPECT_THROW(randomBelow(-5), DamagedSave);
    EXPECT_THROW(randomBelow(0), DamagedSave);
    EXPECT_THROW(randomBelow(INT64_MIN), DamagedSave);
    EXPECT_THROW(randomInRange(3, 2), DamagedSave);
    EXPECT_THROW(randomFraction(0, INFINITY), DamagedSave);
    EXPECT_THROW(randomFraction(1, 0), DamagedSave);
    std::vector<int> none;
    EXPECT_THROW(randomElement(none), DamagedSave);
    EXPECT_EQ(randomBelow(1000), first);
}

}  // namespace
}  // namespace ostrel
