// The alert that refuses a typed name.
#include "ui/look/name_rule.h"

#include <gtest/gtest.h>

#include "ui/kit/alert_controller.h"

namespace ostrel::testing {
namespace {

TEST(NameRule, TheRefusalAlertSaysWhyAndThatTheNameStayed) {
    const auto alert = nameRefusalAlert("A name must be plain text.");
    EXPECT_EQ(alert->alertTitle(), "Invalid Name");
    EXPECT_EQ(alert->message(), "A name must be plain text. The name was not changed.");
}

}  // namespace
}  // namespace ostrel::testing
