// The file layer that gathers appends to the write-ahead log: what other connections and a
// reopened file see must be what SQLite committed, however the appends were gathered.
#include <gtest/gtest.h>

#include <sqlite3.h>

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
    static std::string text(sqlite3* db, const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK);
        std::string out;
        if (sqlite3_step(stmt) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        sqlite3_finalize(stmt);
        return out;
    }
    // Rows of 600 bytes: one insert of 1000 rows writes well over one gathered write.
    static void insertRows(sqlite3* db, int from, int count) {
        run(db, "WITH RECURSIVE s(v) AS (SELECT " + std::to_string(from) + " UNION ALL SELECT v + 1 FROM s WHERE v < " +
                    std::to_string(from + count - 1) + ") INSERT INTO t(n, body) SELECT v, printf('%.600c', 'x') FROM s");
    }

    testing::TempDataDir dir_;
    std::string path_ = (dir_.path() / "log.sqlite").string();
};

TEST_F(LogBatchingTest, CommitsAreSeenAtOnceAndSpilledRollbacksLeaveNothing) {
    const char* layer = registerBatchedLogVfs();
    sqlite3* writer = open(layer);
    run(writer, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;"
                "CREATE TABLE t(n INTEGER PRIMARY KEY, body TEXT); CREATE INDEX t_body ON t(body, n)");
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

    // A checkpoint by another connection copies only what was committed.
    run(reader, "PRAGMA wal_checkpoint(PASSIVE)");
    sqlite3_close(reader);
    sqlite3_close(writer);

    sqlite3* reopened = open(nullptr);
    EXPECT_EQ(text(reopened, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(text(reopened, "SELECT count(*) || '/' || max(n) || '/' || sum(body = 'changed') FROM t"),
              "2000/5300/10");
    sqlite3_close(reopened);
}

}  // namespace
}  // namespace ostrel
