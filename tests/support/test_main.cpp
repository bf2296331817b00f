#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/services.h"
#include "core/service_hook.h"

namespace {

// A test that sets a service hook aside must put it back; one that does not fails here, so
// the tests after it do not run with its stand-in.
class HooksRestored : public ::testing::EmptyTestEventListener {
  public:
    void OnTestEnd(const ::testing::TestInfo& test) override {
        for (const std::string& hook : ostrel::replacedServiceHooks()) {
            std::fprintf(stderr, "%s.%s left the service hook %s set aside\n",
                         test.test_suite_name(), test.name(), hook.c_str());
            failed = true;
        }
    }
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests fork; "threadsafe" re-runs the test binary so each stop happens cleanly.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ostrel::installServices();
    auto* restored = new HooksRestored;  // the listener list owns it
    ::testing::UnitTest::GetInstance()->listeners().Append(restored);
    const int result = RUN_ALL_TESTS();
    return result != 0 || restored->failed ? 1 : 0;
}
