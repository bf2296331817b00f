// Loading, starting and deleting a slot's game: routes by save version, resets the game state
// and applies the save's salary-cap era.
#include "league/save_games.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/paths.h"
#include "records/game_state.h"
#include "store/sqlite.h"
#include "store/store.h"
#include "store/test_records.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using SlotsTest = testing::StoreTest;

// Each slot gets one record whose count equals its slot number, so a row read back later shows
// which file it came from.
TEST_F(SlotsTest, SlotsAreSeparateFilesSideBySide) {
    for (int slot : {1, 2, 3}) {
        ASSERT_TRUE(openSaveSlot(slot));
        store().write(
            [&](WriteTx& tx) { tx.add(testRecord("slot" + std::to_string(slot), slot)); });
    }
    // Slot 3 was opened last in the loop, so it is the one still selected.
    EXPECT_EQ(selectedStoreFile(), (dataDirectory() / "3.sqlite").string());
    EXPECT_EQ(slotFile(2).parent_path(), defaultStoreFile().parent_path());
    ASSERT_TRUE(deleteSlot(2).ok);
    EXPECT_FALSE(std::filesystem::exists(slotFile(2)));  // its files go, nothing runs inside it
    // Exactly one row per surviving slot, with its own number as count, shows that the writes did
    // not land in a shared file and that deleting slot 2 left its neighbours intact.
    for (int slot : {1, 3}) {
        ASSERT_TRUE(openSaveSlot(slot));
        auto rows = store().fetch<TestRecord>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].count, slot);
    }
}

TEST_F(SlotsTest, DamagedOrNewerFilesAreReportedNotSelected) {
    // The temporary stream closes at the end of this statement, so all 4096 bytes are written
    // before loadSlot looks at the file. They lack the header every SQLite database starts with.
    std::ofstream(slotFile(2), std::ios::binary) << std::string(4096, 'x');
    std::string message;
    EXPECT_EQ(loadSlot(2, &message), SlotLoad::Damaged);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(selectedStoreFile(), slotFile(1).string());  // still the slot selected before
    ASSERT_TRUE(deleteSlot(2).ok);                         // a damaged slot can still be deleted
    // Empty instead of Damaged shows that the deletion removed the bad file.
    EXPECT_EQ(loadSlot(2), SlotLoad::Empty);

    {
        // The inner block ends the scope of db before the slot is opened below.
        std::string error;
        auto db = Database::open(slotFile(3).string(), &error);
        db->exec("PRAGMA user_version = 99");
    }
    EXPECT_FALSE(openSaveSlot(3).ok);
}

TEST_F(SlotsTest, LoadingRoutesBySaveVersionAndResetsState) {
    EXPECT_EQ(loadSlot(1), SlotLoad::Empty);  // no GameDetails: not through the upgrade path
    EXPECT_FALSE(gameState().slotLoadFlag);

    ASSERT_TRUE(startNewGameInSlot(1).ok);
    auto details = firstGameDetails();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->versionNum, 31);
    EXPECT_EQ(details->seasonLength, 17);
    EXPECT_EQ(details->initialSeasonGame, 2026);
    EXPECT_EQ(details->level, 1);
    EXPECT_EQ(details->injury, 2);
    EXPECT_DOUBLE_EQ(details->gameSpeed, 0.5);

    // Values a reset must visibly change: week 9 has to return to 1 and the team name to empty.
    gameState().curWeek = 9;
    gameState().gmNewTeamName = "XYZ";
    EXPECT_EQ(loadSlot(1), SlotLoad::Load);
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(gameState().curWeek, 1);
    EXPECT_EQ(gameState().gmNewTeamName, "");

    // One below the 31 a new game stores, which turns the same save's result from Load to Update.
    store().write(
        [&](WriteTx& tx) { updateGameDetails(tx, [](GameDetails& d) { d.versionNum = 30; }); });
    EXPECT_EQ(loadSlot(1), SlotLoad::Update);
    // A season other than 2026, so the check after the deletion proves that deleteSlot resets the
    // game state too.
    gameState().curSeason = 2040;
    ASSERT_TRUE(deleteSlot(1).ok);
    EXPECT_EQ(gameState().curSeason, 2026);
    EXPECT_EQ(loadSlot(1), SlotLoad::Empty);
}

using SalaryEraSlots = testing::StoreTest;

TEST_F(SalaryEraSlots, LoadingAndStartingASaveApplyItsEra) {
    ASSERT_TRUE(startNewGameInSlot(2));
    EXPECT_EQ(gameState().salaryCapAmount, 279'200'000);
    EXPECT_EQ(gameState().positionSalaryRange.at("K"), (std::vector<Int>{800, 6400}));

    // Moving the save's first season from 2026 to 2022 must lower the cap from 279,200,000 to
    // 208,000,000 on the next load.
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) { d.initialSeasonGame = 2022; });
    });
    EXPECT_EQ(loadSlot(2), SlotLoad::Load);
    EXPECT_EQ(gameState().salaryCapAmount, 208'000'000);
    EXPECT_EQ(gameState().positionSalaryRange.at("K"), (std::vector<Int>{700, 5000}));

    // An empty slot has no era to apply.
    EXPECT_EQ(loadSlot(3), SlotLoad::Empty);
    // Zero, not the 208,000,000 left by slot 2: loading an empty slot clears the earlier era.
    EXPECT_EQ(gameState().salaryCapAmount, 0);
    EXPECT_TRUE(gameState().positionSalaryRange.empty());
}

}  // namespace
}  // namespace ostrel
