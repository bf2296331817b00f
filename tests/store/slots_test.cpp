// Save slots: file selection, schema migration, compaction and what the slot screen does.
#include <gtest/gtest.h>

#include <fstream>

#include "core/paths.h"
#include "store/game_state.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "test_records.h"

namespace ostrel {
namespace {

using SlotsTest = testing::StoreTest;

// A file as an older build of the game left it: tables without the fields added since.
void writeOldFile(const std::filesystem::path& file, int version) {
    std::string error;
    auto db = Database::open(file.string(), &error);
    ASSERT_TRUE(db) << error;
    db->exec(R"(
        CREATE TABLE GameDetails (iden TEXT, season INTEGER, salaryCap INTEGER, quickResignDisplay INTEGER,
                                  staffCap INTEGER, plyrDevDisplay INTEGER, versionNum INTEGER);
        INSERT INTO GameDetails VALUES ('g1', 2023, 0, 0, 0, 1, 31);
        CREATE TABLE StaffNew (iden TEXT, hofInductYear INTEGER, hofPoints REAL, hofUser INTEGER);
        INSERT INTO StaffNew VALUES ('s1', 2020, 12.5, 1);
        CREATE TABLE PlayerNew (iden TEXT, projDraftScore INTEGER, seriousInj INTEGER);
        INSERT INTO PlayerNew VALUES ('p1', 77, 4);
        CREATE TABLE Skill (iden TEXT, personality INTEGER);
        INSERT INTO Skill VALUES ('k1', 10);
    )");
    db->exec("PRAGMA user_version = " + std::to_string(version));
}

std::string column(const std::string& sql) {
    Statement stmt(store().db().handle(), sql);
    if (!stmt.step()) return "<no row>";
    if (stmt.columnIsNull(0)) return "<null>";
    return std::string(stmt.columnText(0));
}

TEST_F(SlotsTest, MigrationFromVersion3RunsEveryStep) {
    writeOldFile(slotFile(3), 3);
    ASSERT_TRUE(openSaveSlot(3));
    EXPECT_EQ(store().db().pragmaInt("user_version"), 36);
    auto details = firstGameDetails();
    ASSERT_TRUE(details);
    EXPECT_TRUE(details->salaryCap);
    EXPECT_TRUE(details->quickResignDisplay);
    EXPECT_TRUE(details->staffCap);
    EXPECT_EQ(details->initialSeasonGame, 2022);
    EXPECT_EQ(details->plyrDevDisplay, 1);  // the old flag was on
    EXPECT_EQ(details->season, 2023);       // untouched fields keep their values
    EXPECT_EQ(column("SELECT hofInductYear || '/' || hofPoints || '/' || hofUser FROM StaffNew"), "0/0.0/0");
    EXPECT_EQ(column("SELECT projDraftScore || '/' || seriousInj || '/' || deferRetire FROM PlayerNew"), "0/0/0");
    EXPECT_EQ(column("SELECT ALLavgHistory || '/' || personality || '/' || workEthic FROM Skill"), "[]/50/50");
}

TEST_F(SlotsTest, MigrationFromVersion15RunsOnlyLaterSteps) {
    writeOldFile(slotFile(2), 15);
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(column("SELECT projDraftScore || '/' || seriousInj FROM PlayerNew"), "77/0");
    EXPECT_EQ(column("SELECT hofInductYear FROM StaffNew"), "2020");
    auto details = firstGameDetails();
    EXPECT_FALSE(details->salaryCap);
    EXPECT_EQ(details->initialSeasonGame, 2022);
    EXPECT_EQ(column("SELECT personality FROM Skill"), "50");
}

TEST_F(SlotsTest, MigrationFromVersion30RunsNoStep) {
    writeOldFile(slotFile(2), 30);
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(store().db().pragmaInt("user_version"), 36);
    EXPECT_EQ(column("SELECT personality FROM Skill"), "10");
    EXPECT_EQ(column("SELECT seriousInj FROM PlayerNew"), "4");
    EXPECT_FALSE(firstGameDetails()->salaryCap);
}

TEST_F(SlotsTest, CompactionRule) {
    constexpr std::uint64_t MiB = 1024 * 1024;
    EXPECT_TRUE(shouldCompact(150 * MiB, 60 * MiB));
    EXPECT_FALSE(shouldCompact(150 * MiB, 80 * MiB));
    EXPECT_FALSE(shouldCompact(90 * MiB, 1 * MiB));
    EXPECT_FALSE(shouldCompact(100 * MiB, 0));             // exactly 100 MiB is not compacted
    EXPECT_TRUE(shouldCompact(100 * MiB + 1, 0));
    EXPECT_FALSE(shouldCompact(200 * MiB, 100 * MiB));     // exactly one half is not compacted
    EXPECT_TRUE(shouldCompact(200 * MiB, 100 * MiB - 1));
}

TEST_F(SlotsTest, SlotsAreSeparateFilesSideBySide) {
    for (int slot : {1, 2, 3}) {
        ASSERT_TRUE(openSaveSlot(slot));
        store().write([&](WriteTx& tx) { tx.add(testRecord("slot" + std::to_string(slot), slot)); });
    }
    EXPECT_EQ(selectedStoreFile(), (dataDirectory() / "3.sqlite").string());
    EXPECT_EQ(slotFile(2).parent_path(), defaultStoreFile().parent_path());
    ASSERT_TRUE(deleteSlot(2).ok);
    EXPECT_EQ(store().count<TestRecord>(), 0);
    EXPECT_TRUE(std::filesystem::exists(slotFile(2)));
    for (int slot : {1, 3}) {
        ASSERT_TRUE(openSaveSlot(slot));
        auto rows = store().fetch<TestRecord>();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].count, slot);
    }
}

TEST_F(SlotsTest, DamagedOrNewerFilesAreReportedNotSelected) {
    std::ofstream(slotFile(2), std::ios::binary) << std::string(4096, 'x');
    std::string message;
    EXPECT_EQ(loadSlot(2, &message), SlotLoad::Damaged);
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(selectedStoreFile(), slotFile(1).string());  // still the slot selected before
    ASSERT_TRUE(deleteSlot(2).ok);                          // a damaged slot can still be deleted
    EXPECT_EQ(loadSlot(2), SlotLoad::Empty);

    {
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

    gameState().curWeek = 9;
    gameState().gmNewTeamName = "XYZ";
    EXPECT_EQ(loadSlot(1), SlotLoad::Load);
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(gameState().curWeek, 1);
    EXPECT_EQ(gameState().gmNewTeamName, "");

    store().write([&](WriteTx& tx) { updateGameDetails(tx, [](GameDetails& d) { d.versionNum = 30; }); });
    EXPECT_EQ(loadSlot(1), SlotLoad::Update);
    gameState().curSeason = 2040;
    ASSERT_TRUE(deleteSlot(1).ok);
    EXPECT_EQ(gameState().curSeason, 2026);
    EXPECT_FALSE(firstGameDetails());
}

TEST_F(SlotsTest, IndexesCoverTheFilteredFields) {
    store().write([&](WriteTx& tx) { tx.add(testRecord("x", 1)); });
    std::string indexes;
    Statement stmt(store().db().handle(),
                   "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index' AND tbl_name = 'TestRecord'");
    ASSERT_TRUE(stmt.step());
    indexes = std::string(stmt.columnText(0));
    EXPECT_NE(indexes.find("TestRecord.by.iden"), std::string::npos);
    EXPECT_NE(indexes.find("TestRecord.by.name"), std::string::npos);
    EXPECT_EQ(indexes.find("TestRecord.by.count"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
