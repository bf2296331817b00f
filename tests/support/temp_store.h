// Test fixtures: a temporary data directory with a selected store, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace ostrel::testing {

// A fresh data directory for one test.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Closes every connection of this thread to a store file and overwrites the first page of one
// of its tables, as a disk that lost a write would leave it.
void damageTable(const std::filesystem::path& file, const std::string& table);

// Each test runs in its own data directory with slot 1 selected and the random source seeded.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TempDataDir dir_;
};

}  // namespace ostrel::testing
