// Where a player put into the depth chart stands: halving between his neighbours, and no value
// when they are too close together to keep him apart.
#include "players/depth_order.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(DepthOrder, ValueAtAPlaceAmongTheOthers) {
    struct Case {
        std::vector<double> others;
        std::size_t index;
        std::optional<double> value;
    };
    const Case cases[] = {
        {{}, 0, 50},
        {{80, 60, 40, 20}, 0, 90},
        {{80, 60, 40, 20}, 2, 50},
        {{80, 60, 40, 20}, 4, 10},
        {{80, 60, 40, 20}, 9, 10},  // past the last: last
        {{99.9999995}, 0, std::nullopt},
        {{50, 50}, 1, std::nullopt},  // equal neighbours
        {{30, 0.0000015}, 2, std::nullopt},
        {{30, 0.000004}, 2, 0.000002},
    };
    for (const Case& c : cases) {
        const auto value = depthValueAt(c.others, c.index);
        ASSERT_EQ(value.has_value(), c.value.has_value()) << c.index;
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *c.value) << c.index;
        }
    }
}

}  // namespace
}  // namespace ostrel
