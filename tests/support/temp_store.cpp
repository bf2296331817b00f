#include "support/temp_store.h"

#include <cstdlib>

#include "core/clock.h"
#include "core/defaults.h"
#include "core/paths.h"
#include "core/random.h"
#include "records/game_state.h"
#include "store/slots.h"

namespace ostrel::testing {

TempDataDir::TempDataDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    if (!made) std::abort();
    path_ = made;
    setDataDirectory(path_);
    userDefaults().reload();
}

TempDataDir::~TempDataDir() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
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
