// Whole-file writes through a temporary file: the new text lands, and a failure is told in
// words with the old file left as it was.
#include "core/paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_store.h"

namespace ostrel::testing {
namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(WriteFileAtomically, ReplacesTheFileOrSaysWhyNot) {
    TempDataDir dir;
    const std::filesystem::path file = dir.path() / "file.json";
    std::string error;
    ASSERT_TRUE(tryWriteFileAtomically(file, "one", &error)) << error;
    writeFileAtomically(file, "two");
    EXPECT_EQ(contents(file), "two");

    const std::filesystem::path blocked = file / "inside.json";  // a folder that is a file
    EXPECT_FALSE(tryWriteFileAtomically(blocked, "three", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(contents(file), "two");
}

}  // namespace
}  // namespace ostrel::testing
