// Record identifiers: time-ordered ones that keep increasing.
#include "core/uuid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace ostrel {
namespace {

TEST(Uuid, IdentifiersIncreaseAndStayDistinct) {
    // More than the 4096 a millisecond can number, so the counter rolls over at least once
    // when the clock is fast enough.
    std::string previous = newUuid();
    std::set<std::string> seen{previous};
    for (int i = 0; i < 10000; ++i) {
        const std::string next = newUuid();
        ASSERT_EQ(next.size(), 36u);
        EXPECT_EQ(next[14], '7');
        EXPECT_TRUE(next[19] == '8' || next[19] == '9' || next[19] == 'A' || next[19] == 'B');
        ASSERT_LT(previous, next);
        seen.insert(next);
        previous = next;
    }
    EXPECT_EQ(seen.size(), 10001u);
}

}  // namespace
}  // namespace ostrel
