// The file layer that gathers appends to the write-ahead log: what other connections and a
// reopened file see must be what SQLite committed, however the appends were gathered, and a
// disk that refuses the appends at any byte fails the commit they belong to.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "store/log_batching.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class LogBatchingTest : public ::testing::Test {
protected:
    sqlite3* open(const char* vfs) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs), SQLITE_OK);
        return db;
    }
    static void run(sqlite3* db, const std::string& sql) {
        char* message = nullptr;
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK) << (message ? message : "");
    }
    static std::string text(sqlite3* db, const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK);
        std::string out;
        if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return out;
    }
    // Rows of 600 bytes: one insert of 1000 rows writes well over one gathered write.
    static std::string rowsInsert(int from, int count, char body = 'x') {
        return "WITH RECURSIVE s(v) AS (SELECT " + std::to_string(from) +
               " UNION ALL SELECT v + 1 FROM s WHERE v < " + std::to_string(from + count - 1) +
               ") INSERT INTO t(n, body) SELECT v, printf('%.600c', '" + body + "') FROM s";
    }
    static void insertRows(sqlite3* db, int from, int count) { run(db, rowsInsert(from, count)); }
    static int tryInsertRows(sqlite3* db, int from, int count, char body = 'x') {
        return sqlite3_exec(db, rowsInsert(from, count, body).c_str(), nullptr, nullptr, nullptr);
    }

    // A connection through the layer that makes the table (and `more`), its log copied back
    // only when asked.
    sqlite3* openWriter(const std::string& more = "") {
        sqlite3* writer = open(registerBatchedLogVfs());
        run(writer,
            "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
            "CREATE TABLE t(n INTEGER PRIMARY KEY, body TEXT); CREATE INDEX t_body ON t(body, n);" +
                more);
        return writer;
    }
    // Closes both connections and reads the file afresh: whole, and what `sql` answers.
    std::string closedAndReopened(sqlite3* writer, sqlite3* reader, const char* sql) {
        sqlite3_close(reader);
        sqlite3_close(writer);
        sqlite3* reopened = open(nullptr);
        EXPECT_EQ(text(reopened, "PRAGMA integrity_check"), "ok");
        std::string answer = text(reopened, sql);
        sqlite3_close(reopened);
        return answer;
    }

    // What `sql` answers on the files as a program stopped now would leave them: the log and
    // the file copied, and opened afresh, which recovers the commits the log holds whole.
    std::string afterAStop(const char* sql) {
        const std::filesystem::path stopped = dir_.path() / "stopped.sqlite";
        constexpr auto overwrite = std::filesystem::copy_options::overwrite_existing;
        std::filesystem::copy_file(path_, stopped, overwrite);
        std::filesystem::copy_file(path_ + "-wal", stopped.string() + "-wal", overwrite);
        std::filesystem::remove(stopped.string() + "-shm");
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(stopped.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        run(db, "PRAGMA synchronous=OFF");
        std::string answer = text(db, sql);
        sqlite3_close(db);
        return answer;
    }

    testing::TempDataDir dir_;
    std::string path_ = (dir_.path() / "log.sqlite").string();
};

TEST_F(LogBatchingTest, CommitsAreSeenAtOnceAndSpilledRollbacksLeaveNothing) {
    sqlite3* writer = openWriter();
    sqlite3* reader = open(nullptr);  // SQLite's own layer

    insertRows(writer, 1, 1000);
    EXPECT_EQ(text(reader, "SELECT count(*) FROM t"), "1000");

    // A small page cache makes SQLite write pages of the open transaction to the log before
    // it ends; the rollback must leave none of them behind, and the next commit must land
    // over the same stretch of the log.
    run(writer, "PRAGMA cache_size=10; BEGIN");
    insertRows(writer, 2001, 150);
    run(writer, "ROLLBACK; PRAGMA cache_size=-2000");
    EXPECT_EQ(text(reader, "SELECT count(*) FROM t"), "1000");
    // Another connection now writes where the rolled-back pages went; the first one reading
    // those pages back must find the other's, not its own old ones.
    insertRows(reader, 5001, 300);
    EXPECT_EQ(text(writer, "SELECT count(*) || '/' || max(n) FROM t"), "1300/5300");

    run(writer, "BEGIN");
    insertRows(writer, 3001, 700);
    run(writer, "UPDATE t SET body = 'changed' WHERE n <= 10; COMMIT");
    EXPECT_EQ(text(reader, "SELECT count(*) || '/' || sum(body = 'changed') FROM t"), "2000/10");

    // Pages spilled and then changed again in the same write are written over in the log, and
    // the checksums of their frames made again at the commit, its own frame's last: a program
    // stopped right after the commit leaves it whole in the log.
    run(writer, "PRAGMA cache_size=10; BEGIN");
    insertRows(writer, 6001, 300);
    run(writer, "UPDATE t SET body = 'again' WHERE n > 6000; COMMIT; PRAGMA cache_size=-2000");
    EXPECT_EQ(afterAStop("SELECT count(*) || '/' || sum(body = 'again') FROM t"), "2300/300");
    run(writer, "DELETE FROM t WHERE n > 6000");

    // A checkpoint by another connection copies only what was committed.
    run(reader, "PRAGMA wal_checkpoint(PASSIVE)");
    EXPECT_EQ(closedAndReopened(
                  writer, reader,
                  "SELECT count(*) || '/' || max(n) || '/' || sum(body = 'changed') FROM t"),
              "2000/5300/10");
}

// The disk refuses the log's appends at every few bytes of a commit, for commits of one or
// a few pages (gathered whole) and of many (over several gathered writes), until the commit
// fits: each refused commit fails in SQLite's own call and is rolled back; no other
// connection, nor the files as a stopped program would leave them, sees any of it; and the
// writer goes on.
TEST_F(LogBatchingTest, ACommitTheDiskRefusesAtAnyByteIsRolledBack) {
    sqlite3* writer = openWriter();
    insertRows(writer, 1, 100);
    sqlite3* reader = open(nullptr);
    int next = 1000;
    for (const int rows : {1, 20, 400}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        const std::string before = text(reader, "SELECT count(*) FROM t");
        const auto from = std::filesystem::file_size(path_ + "-wal");
        int refused = 0;
        for (std::uintmax_t room = 0;; room += rows == 400 ? 12289 : 1000) {
            ASSERT_LT(room, 4u << 20);
            int rc = SQLITE_OK;
            {
                const testing::FileSizeLimit full(from + room);
                rc = tryInsertRows(writer, next, rows);
            }
            if (rc == SQLITE_OK) break;
            SCOPED_TRACE("refused past " + std::to_string(room) + " bytes");
            ++refused;
            EXPECT_TRUE((rc & 0xFF) == SQLITE_IOERR || (rc & 0xFF) == SQLITE_FULL) << rc;
            EXPECT_EQ(text(writer, "SELECT count(*) FROM t"), before);
            EXPECT_EQ(text(reader, "SELECT count(*) FROM t"), before);
            EXPECT_EQ(afterAStop("SELECT count(*) FROM t"), before);
        }
        EXPECT_GT(refused, 1);
        EXPECT_EQ(text(reader, "SELECT count(*) - " + before + " FROM t"), std::to_string(rows));
        next += rows;
    }
    EXPECT_EQ(closedAndReopened(writer, reader, "SELECT count(*) FROM t"), "521");
}

// A write rolled back while the disk is full, with pages it spilled to the log still gathered:
// they belong to no commit, so they are let go, never written then nor later over the frames
// another connection commits.
TEST_F(LogBatchingTest, PagesOfAWriteRolledBackOnAFullDiskAreLetGo) {
    sqlite3* writer = openWriter("CREATE TABLE spilled(body BLOB)");
    insertRows(writer, 1, 100);
    sqlite3* reader = open(nullptr);
    // New pages only, from an empty log: the write and its rollback read nothing back from
    // the log, so the pages last spilled are still gathered at the rollback.
    run(writer, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA cache_size=10; BEGIN;"
                "WITH RECURSIVE s(v) AS (SELECT 1 UNION ALL SELECT v + 1 FROM s WHERE v < 1500) "
                "INSERT INTO spilled SELECT zeroblob(600) FROM s");
    {
        const testing::FileSizeLimit full(std::filesystem::file_size(path_ + "-wal"));
        EXPECT_EQ(sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    run(writer, "PRAGMA cache_size=-2000");
    insertRows(reader, 5001, 300);
    EXPECT_EQ(text(writer, "SELECT count(*) || '/' || max(n) FROM t"), "400/5300");
    insertRows(writer, 6001, 10);
    EXPECT_EQ(closedAndReopened(writer, reader,
                                "SELECT count(*) || '/' || (SELECT count(*) FROM spilled) FROM t"),
              "410/0");
}

}  // namespace
}  // namespace ostrel
