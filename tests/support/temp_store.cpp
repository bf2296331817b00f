/*
 * Gives each test a throwaway data directory with slot 1 open, and two ways to imitate a failing
 * disk. The directory is a member of the fixture, so it exists before SetUp opens the slot and is
 * removed only after TearDown.
 */
#include "support/temp_store.h"

#include <csignal>
#include <cstdlib>
#include <fstream>

#include "core/clock.h"
#include "core/defaults.h"
#include "core/paths.h"
#include "core/random.h"
#include "records/game_state.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel::testing {

TempDataDir::TempDataDir() {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    path_ = made;
    setDataDirectory(path_);
    userDefaults().reload();
}

TempDataDir::~TempDataDir() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

FileSizeLimit::FileSizeLimit(std::uintmax_t bytes) {
    if (getrlimit(RLIMIT_FSIZE, &before_) != 0) std::abort();
    signalBefore_ = signal(SIGXFSZ, SIG_IGN);
    rlimit capped = before_;
    // Only the soft limit drops; the hard one stays, so the destructor may raise it again.
    capped.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &capped) != 0) std::abort();
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    signal(SIGXFSZ, signalBefore_);
}

void damageTable(const std::filesystem::path& file, const std::string& table) {
    std::int64_t root = 0, pageSize = 0;
    {
        std::string error;
        auto db = Database::open(file.string(), &error);
        ASSERT_TRUE(db) << error;
        Statement stmt(db->handle(),
                       "SELECT rootpage FROM sqlite_master WHERE name = '" + table + "'");
        ASSERT_TRUE(stmt.step()) << "no table " << table;
        root = stmt.columnInt(0);
        pageSize = db->pragmaInt("page_size");
    }
    // The last connection copies the log into the file as it closes.
    releaseStoreFile(file.string());
    // A page left in the log would be read instead of the damaged one.
    ASSERT_FALSE(std::filesystem::exists(file.string() + "-wal"));
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite counts pages from 1: root page 5 of 4096 bytes starts at 16384.
    out.seekp((root - 1) * pageSize);
    out << std::string(static_cast<std::size_t>(pageSize), '\x5a');
}

void StoreTest::SetUp() {
    seedRandom(12345);
    resetGameState();
    setFixedClock(std::nullopt);
    ASSERT_TRUE(openSaveSlot(1));
}

void StoreTest::TearDown() {
    setFixedClock(std::nullopt);
}

}  // namespace ostrel::testing
