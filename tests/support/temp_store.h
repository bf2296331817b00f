// Test fixtures: a temporary data directory with a selected store, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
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

// While one lives, this process's writes past `bytes` of a file fail (as EFBIG, its signal
// ignored), as a disk with no room left would refuse them; the limit before is put back after.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uintmax_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit before_{};
    void (*signalBefore_)(int) = nullptr;
};

// Each test runs in its own data directory with slot 1 selected and the random source seeded.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    TempDataDir dir_;
};

}  // namespace ostrel::testing
