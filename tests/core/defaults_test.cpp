#include "core/defaults.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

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

// Loads the settings in a child process, as a start of the game would, keeping what it told on
// stderr. The child is stopped after a few seconds and refused memory 256 MB past what it holds,
// so a read that blocks on a pipe or grows from a device fails here rather than hanging the tests.
struct ChildLoad {
    bool finished = false;
    std::string told;
};
ChildLoad loadInChild(const std::filesystem::path& dir) {
    const std::filesystem::path told = dir / "told.txt";
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDERR_FILENO);
        ::alarm(5);
        std::ifstream statm("/proc/self/statm");
        std::uint64_t pages = 0;
        statm >> pages;
        const rlim_t room = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (256u << 20);
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        try {
            userDefaults().reload();
            userDefaults().contains("colorIndex");
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    std::ifstream in(told);
    return {WIFEXITED(status) && WEXITSTATUS(status) == 0,
            std::string(std::istreambuf_iterator<char>(in), {})};
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A settings file that cannot be read leaves the defaults in force, is told once and is kept
// beside the new one as it was, whatever it is: no JSON, nested far deeper than any settings (a
// deep file once stopped the program as it started), a named pipe (it blocked the start), a link
// to /dev/zero (it grew without end), a folder, or larger than the game writes. A file of that
// size is still read.
TEST(UserDefaults, AnUnreadableFileIsKeptAsideAndTheDefaultsAreUsed) {
    using Path = std::filesystem::path;
    constexpr std::size_t depth = 100'000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    const auto writes = [](std::string text) {
        return [text](const Path& file) { std::ofstream(file) << text; };
    };
    struct Case {
        std::string what;
        std::function<void(const Path&)> make;
        std::string reason;  // empty: the file is read
    };
    const std::string largest = "{\"rosterURL\": \"\"}";
    const Case cases[] = {
        {"no JSON", writes("{not json"), "the data is not valid JSON"},
        {"a list", writes("[1, 2]"), "the data holds no settings"},
        {"deep", writes(deep), "the data is nested more than 32 deep"},
        {"deep in a key", writes("{\"colorIndex\": " + deep + "}"),
         "the data is nested more than 32 deep"},
        {"a named pipe", [](const Path& file) { ::mkfifo(file.c_str(), 0600); },
         "it is not a regular file"},
        {"a link to /dev/zero",
         [](const Path& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is not a regular file"},
        {"a folder", [](const Path& file) { std::filesystem::create_directory(file); },
         "it is not a regular file"},
        {"one byte past the largest",
         [](const Path& file) {
             std::ofstream(file) << "{}";
             std::filesystem::resize_file(file, largestSettingsFile + 1);
         },
         "it is larger than the 3 MB the game writes at most"},
        {"the largest",
         [&](const Path& file) {
             std::ofstream(file) << "{\"rosterURL\": \""
                                 << std::string(largestSettingsFile - largest.size(), 'a') << "\"}";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempDataDir dir;
        const Path file = dir.path() / "defaults.json",
                   kept = dir.path() / "defaults.json.unreadable";
        c.make(file);
        const auto type = std::filesystem::symlink_status(file).type();
        const ChildLoad load = loadInChild(dir.path());
        if (!load.finished) {
            ADD_FAILURE() << "the read blocked or grew";
            continue;
        }
        if (c.reason.empty()) {
            EXPECT_EQ(load.told, "");
            EXPECT_EQ(std::filesystem::file_size(file), largestSettingsFile);
            userDefaults().reload();
            EXPECT_EQ(userDefaults().string("rosterURL")->size(),
                      largestSettingsFile - largest.size());
            continue;
        }
        EXPECT_EQ(occurrences(load.told, "Ostrel cannot read its settings file"), 1u) << load.told;
        EXPECT_NE(load.told.find(" (" + c.reason + "): "), std::string::npos) << load.told;
        EXPECT_EQ(std::filesystem::symlink_status(kept).type(), type) << "kept as it was";
        userDefaults().reload();
        EXPECT_FALSE(userDefaults().contains("colorIndex"));
        userDefaults().set("rosterURL", "");
        userDefaults().reload();
        EXPECT_EQ(userDefaults().string("rosterURL"), "");
    }
    // A second one keeps the first.
    testing::TempDataDir dir;
    for (const char* text : {"{", "["}) {
        std::ofstream(dir.path() / "defaults.json") << text;
        userDefaults().reload();
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(userDefaults().contains("colorIndex"));
        ::testing::internal::GetCapturedStderr();
    }
    std::ifstream first(dir.path() / "defaults.json.unreadable");
    std::ifstream second(dir.path() / "defaults.json.unreadable-2");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "{");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(second), {}), "[");
}

// One value a reader cannot use is dropped alone, told once, and gone from the file at the next
// change; every other setting stays.
TEST(UserDefaults, OneUnusableValueIsDroppedAlone) {
    testing::TempDataDir dir;
    std::ofstream(dir.path() / "defaults.json")
        << R"({"gmFirst": "Sam", "colorIndex": "blue", "headIndex": 18446744073709551616,
              "gmSurname": 7, "flag": 1, "hairIndex": 4, "ReviewCount": 1e999999999})";
    userDefaults().reload();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(userDefaults().integer("colorIndex"), std::nullopt);
    EXPECT_EQ(userDefaults().integer("headIndex"), std::nullopt);
    EXPECT_EQ(userDefaults().string("gmSurname"), std::nullopt);
    EXPECT_EQ(userDefaults().boolean("flag"), std::nullopt);
    EXPECT_EQ(userDefaults().integer("colorIndex"), std::nullopt);
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(occurrences(told, "left out"), 5u) << told;
    EXPECT_NE(told.find(R"(holds "colorIndex": "blue", which is not a whole number)"),
              std::string::npos)
        << told;
    EXPECT_EQ(userDefaults().string("gmFirst"), "Sam");
    EXPECT_EQ(userDefaults().integer("hairIndex"), 4);
    userDefaults().set("hairIndex", std::int64_t{5});
    userDefaults().reload();
    EXPECT_FALSE(userDefaults().contains("colorIndex"));
    EXPECT_FALSE(userDefaults().contains("gmSurname"));
    EXPECT_FALSE(userDefaults().contains("ReviewCount"));
    EXPECT_EQ(userDefaults().string("gmFirst"), "Sam");
    EXPECT_EQ(userDefaults().integer("hairIndex"), 5);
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
