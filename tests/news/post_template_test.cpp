// Filling templates and the order of weighted entries.
#include "news/post_template.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(PostTemplate, SlotsAreFilledOnceAndAsTheyAre) {
    EXPECT_EQ(fillTemplate("Breaking: {name}, a standout {position}!",
                           {{"name", ""}, {"position", "QB"}}),
              "Breaking: , a standout QB!");
    // A value that looks like a slot stays as it is.
    EXPECT_EQ(fillTemplate("{a} and {b}", {{"a", "{b}"}, {"b", "x"}}), "{b} and x");
    EXPECT_EQ(fillTemplate("no slots", {}), "no slots");
    EXPECT_DEATH(fillTemplate("{who}", {{"name", "x"}}), "unknown slot in a post template: who");
}

TEST(PostTemplate, EntriesGoRoundTheRows) {
    const WeightedTemplate rows[] = {{3, "a"}, {1, "b"}, {2, "c"}};
    ASSERT_EQ(templateEntryCount(rows), 6);
    std::string order;
    for (int i = 0; i < 6; ++i) order += templateEntry(rows, i);
    EXPECT_EQ(order, "abcaca");
}

}  // namespace
}  // namespace ostrel
