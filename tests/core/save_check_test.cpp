#include "core/save_check.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

int checkedWeek(int week) {
    OSTREL_SAVE_CHECK(week >= 0, "GameDetails.week holds " + std::to_string(week));
    return week;
}

// A failed check on a save's value is a failure of the world: the player reads that the save is
// damaged (the store's own words for a damaged file), the log where and what.
TEST(SaveCheck, AFailedCheckIsADamagedSaveNamingTheValue) {
    EXPECT_EQ(checkedWeek(3), 3);
    try {
        checkedWeek(-5);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_NE(dynamic_cast<const DamagedSave*>(&failure), nullptr);
        EXPECT_STREQ(failure.what(), "The save file is damaged.");
        EXPECT_NE(failure.detail().find("save_check_test.cpp:"), std::string::npos);
        EXPECT_NE(failure.detail().find("GameDetails.week holds -5"), std::string::npos);
    }
}

}  // namespace
}  // namespace ostrel
