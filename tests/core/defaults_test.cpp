#include <gtest/gtest.h>

#include <fstream>

#include "core/defaults.h"
#include "core/failure.h"
#include "core/paths.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

TEST(UserDefaults, KeepsValuesAcrossReloadsInItsFile) {
    testing::TempDataDir dir;
    UserDefaults& defaults = userDefaults();
    EXPECT_FALSE(defaults.contains("colorIndex"));
    defaults.set("colorIndex", std::int64_t{3});
    defaults.set("darkModeDefault", "Auto");
    defaults.set("flag", true);
    defaults.reload();
    EXPECT_EQ(defaults.integer("colorIndex"), 3);
    EXPECT_EQ(defaults.string("darkModeDefault"), "Auto");
    EXPECT_EQ(defaults.boolean("flag"), true);
    EXPECT_EQ(defaults.string("colorIndex"), std::nullopt);  // a number is not a text
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "defaults.json"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "defaults.json.tmp"));
    defaults.remove("flag");
    defaults.reload();
    EXPECT_FALSE(defaults.contains("flag"));
}

// A settings file that cannot be read leaves the defaults in force and is kept beside the new
// one, whatever it holds: nested far deeper than any settings (a deep file once stopped the
// program as it started), or no JSON at all.
TEST(UserDefaults, AnUnreadableFileIsKeptAsideAndTheDefaultsAreUsed) {
    constexpr std::size_t depth = 100'000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    const std::string deepInKey = "{\"colorIndex\": " + deep + "}";
    for (const std::string& text :
         {std::string("{not json"), std::string("[1, 2]"), deep, deepInKey}) {
        SCOPED_TRACE(text.substr(0, 20));
        testing::TempDataDir dir;
        std::ofstream(dir.path() / "defaults.json") << text;
        userDefaults().reload();
        EXPECT_FALSE(userDefaults().contains("colorIndex"));
        userDefaults().set("rosterURL", "");
        userDefaults().reload();
        EXPECT_EQ(userDefaults().string("rosterURL"), "");
        std::ifstream kept(dir.path() / "defaults.json.unreadable");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
    }
}

// A number no whole number holds reads as no setting, never as a wrapped one.
TEST(UserDefaults, ANumberPastAWholeNumberIsNoSetting) {
    testing::TempDataDir dir;
    std::ofstream(dir.path() / "defaults.json")
        << R"({"a": 18446744073709551615, "b": 1e30, "c": 9223372036854775807, "d": 2.0})";
    userDefaults().reload();
    EXPECT_EQ(userDefaults().integer("a"), std::nullopt);
    EXPECT_EQ(userDefaults().integer("b"), std::nullopt);
    EXPECT_EQ(userDefaults().integer("c"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(userDefaults().integer("d"), 2);
}

TEST(UserDefaults, AChangeTheDiskRefusesIsReportedAndNotKept) {
    testing::TempDataDir dir;
    UserDefaults& defaults = userDefaults();
    defaults.set("colorIndex", std::int64_t{3});
    // The temporary file cannot be made: its name is taken by a folder that is not empty, so a
    // failed write's clean-up cannot clear it either.
    std::filesystem::create_directories(dir.path() / "defaults.json.tmp" / "kept");
    EXPECT_THROW(defaults.set("colorIndex", std::int64_t{4}), Failure);
    EXPECT_THROW(defaults.remove("colorIndex"), Failure);
    EXPECT_EQ(defaults.integer("colorIndex"), 3);
    defaults.reload();
    EXPECT_EQ(defaults.integer("colorIndex"), 3);
}

}  // namespace
}  // namespace ostrel
