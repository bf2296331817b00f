// Save slots: file selection, schema migration, compaction and what the slot screen does.
#include "store/slots.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/paths.h"
#include "records/game_state.h"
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
    EXPECT_EQ(column("SELECT hofInductYear || '/' || hofPoints || '/' || hofUser FROM StaffNew"),
              "0/0.0/0");
    EXPECT_EQ(
        column("SELECT projDraftScore || '/' || seriousInj || '/' || deferRetire FROM PlayerNew"),
        "0/0/0");
    EXPECT_EQ(column("SELECT ALLavgHistory || '/' || personality || '/' || workEthic FROM Skill"),
              "[]/50/50");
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
    EXPECT_FALSE(shouldCompact(100 * MiB, 0));  // exactly 100 MiB is not compacted
    EXPECT_TRUE(shouldCompact(100 * MiB + 1, 0));
    EXPECT_FALSE(shouldCompact(200 * MiB, 100 * MiB));  // exactly one half is not compacted
    EXPECT_TRUE(shouldCompact(200 * MiB, 100 * MiB - 1));
}

TEST_F(SlotsTest, IndexesCoverTheFilteredFields) {
    store().write([&](WriteTx& tx) { tx.add(testRecord("x", 1)); });
    std::string indexes;
    Statement stmt(store().db().handle(),
                   "SELECT group_concat(name, ' ') FROM sqlite_master WHERE type = 'index' AND "
                   "tbl_name = 'TestRecord'");
    ASSERT_TRUE(stmt.step());
    indexes = std::string(stmt.columnText(0));
    EXPECT_NE(indexes.find("TestRecord.by.iden"), std::string::npos);
    EXPECT_NE(indexes.find("TestRecord.by.name"), std::string::npos);
    EXPECT_EQ(indexes.find("TestRecord.by.count"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
