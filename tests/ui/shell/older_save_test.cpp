// A save the game's previous version wrote (schema 36: a new game at the start of its regular
// season, its first week played), as a player who updates the game finds it: shown on the slot
// screen without a byte of it changed, brought up when it is loaded, its players' counters
// moved whole, a week played, and loaded again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "built_save.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "records/players.h"
#include "season/season_runner.h"
#include "shell_fixture.h"
#include "store/slots.h"
#include "store/store.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

// One whole number read from a file behind the store's back.
Int readNumber(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    Int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            value = sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

class OlderSave : public SlotScreenTest {
  protected:
    // The fixture in slot 1.
    void putOlderSave() { putSchema36Save(1); }
};

const std::string counters = "SELECT total(morale) * 1000 + total(chemistry) FROM ";

TEST_F(OlderSave, ASaveOfTheLastVersionIsShownUnchangedThenLoadsPlaysAndLoadsAgain) {
    putOlderSave();
    const Int kept = readNumber(slotFile(1), counters + "PlayerNew");
    ASSERT_GT(kept, 0);
    const auto before = slotFiles(1);

    // Shown twice, as a player opens the slots and comes back: nothing is written.
    for (int shown = 0; shown < 2; ++shown) {
        const auto& one = show().slot(1);
        EXPECT_EQ(one.team->text, "ASP");
        EXPECT_EQ(one.week->text, "WEEK 2");
        EXPECT_FALSE(one.load->hidden);
        application().reset();
    }
    EXPECT_TRUE(slotFiles(1) == before) << "the slot screen changed the save";

    std::string why;
    ASSERT_EQ(loadSlot(1, &why), SlotLoad::Load) << why;
    EXPECT_EQ(store().db().pragmaInt("user_version"), kStoreSchemaVersion);
    EXPECT_EQ(readNumber(slotFile(1), counters + "\"PlayerNew+counters\""), kept);
    reloadGameState();
    ASSERT_EQ(gameState().curWeek, 2);
    EXPECT_TRUE(advanceLeague());
    EXPECT_EQ(gameState().curWeek, 3);

    releaseStoreFile(slotFile(1).string());
    EXPECT_EQ(show().slot(1).week->text, "WEEK 3");
    ASSERT_EQ(loadSlot(1, &why), SlotLoad::Load) << why;
    reloadGameState();
    EXPECT_EQ(gameState().curWeek, 3);
}

// The last build's slot screen stamped such a save as current without moving its counters: it
// opens all the same, its counters moved when it is loaded.
TEST_F(OlderSave, ASaveStampedBeforeItsCountersMovedStillOpens) {
    putOlderSave();
    craft(slotFile(1), "PRAGMA user_version = " + std::to_string(kStoreSchemaVersion));
    const Int kept = readNumber(slotFile(1), counters + "PlayerNew");
    EXPECT_FALSE(show().slot(1).load->hidden);
    std::string why;
    ASSERT_EQ(loadSlot(1, &why), SlotLoad::Load) << why;
    EXPECT_EQ(readNumber(slotFile(1), counters + "\"PlayerNew+counters\""), kept);
}

// A save of an older version that its migration cannot bring up (a field no step sets, whose
// zero the game cannot use) is told so on its slot before any load, as its load then tells it,
// and left as it was until the player deletes it after the question.
TEST_F(OlderSave, ASaveThatCannotBeBroughtUpIsToldSoOnItsSlotAndCanBeDeleted) {
    putOlderSave();
    craft(slotFile(1), "ALTER TABLE GameDetails DROP COLUMN seasonLength");
    const auto before = slotFiles(1);
    SlotsVC& slots = show();
    const auto& one = slots.slot(1);
    EXPECT_EQ(one.empty->text, "MADE BY AN OLDER VERSION");
    const std::string told = one.problem->text;
    EXPECT_TRUE(
        told.starts_with("The save file was made by an older version that cannot be opened "
                         "(GameDetails.seasonLength of record"))
        << told;
    EXPECT_NE(told.find("holds 0, which is outside"), std::string::npos) << told;
    EXPECT_TRUE(one.load->hidden);
    EXPECT_FALSE(one.deleteButton->hidden);
    std::string why;
    EXPECT_EQ(loadSlot(1, &why), SlotLoad::Damaged);
    EXPECT_EQ(why, told);
    EXPECT_TRUE(slotFiles(1) == before) << "the save was changed";

    slots.confirmDeleteSlot(1);
    ASSERT_TRUE(application().currentAlert());
    application().currentAlert()->tap("Delete");
    EXPECT_EQ(one.empty->text, "EMPTY SLOT");
    EXPECT_FALSE(std::filesystem::exists(slotFile(1)));
}

}  // namespace
}  // namespace ostrel::testing
