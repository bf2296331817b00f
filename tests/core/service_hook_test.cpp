// Service hooks: an empty one stops the program naming it, and a test's replacement gives the
// installed rule back when it goes.
#include "core/service_hook.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(ServiceHookDeathTest, AnEmptyHookStopsNamingIt) {
    ServiceHook<int(int)> hook{"doubleIt"};
    EXPECT_FALSE(hook.installed());
    EXPECT_DEATH(hook(2), "service hook doubleIt is not installed");
    EXPECT_DEATH(requireServiceHooksInstalled(), "service hooks not installed: doubleIt");
    hook.install([](int x) { return 2 * x; });
    EXPECT_DEATH(hook.install([](int x) { return x; }), "doubleIt installed twice");
}

TEST(ServiceHook, AReplacementRestoresTheInstalledRule) {
    ServiceHook<int(int)> hook{"doubleIt"};
    hook.install([](int x) { return 2 * x; });
    {
        auto outer = hook.replaceFor([](int x) { return x + 1; });
        EXPECT_EQ(hook(2), 3);
        {
            auto inner = hook.replaceFor([](int) { return 0; });
            EXPECT_EQ(hook(2), 0);
            EXPECT_EQ(replacedServiceHooks(), std::vector<std::string>{"doubleIt"});
        }
        EXPECT_EQ(hook(2), 3);
    }
    EXPECT_EQ(hook(2), 4);
    EXPECT_TRUE(replacedServiceHooks().empty());
    EXPECT_TRUE(uninstalledServiceHooks().empty());
}

}  // namespace
}  // namespace ostrel
