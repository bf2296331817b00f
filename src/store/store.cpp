/*
 * Gives each thread its own connection to the selected SQLite file and reads, adds, changes and
 * removes records through it. Reads run inside a ReadScope, which keeps a read transaction open
 * between calls until the generation counter moves. Writes go through detail::beginWrite, then the
 * row methods, then commitWrite or rollbackWrite; the row methods check that a write is active.
 * The first use of a table on a connection goes through ensureTable, which brings the file's
 * schema up to the record's fields and prepares the statements kept for it. WriteTx holds the
 * objects a write works on and keeps them in step with rows removed by a condition.
 */
#include "store/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>

#include "core/failed_event.h"
#include "core/fatal.h"
#include "store/projected_reads.h"
#include "store/schema.h"

namespace ostrel {
namespace {

// Guards selectedPath, and pairs it with selectionEpoch: both change under this lock, so a reader
// holding it sees a path and the epoch that belongs to it.
std::mutex selectionMutex;
std::string selectedPath;
// Counts changes of the selected file. Each thread's store remembers the epoch it was opened at,
// and a differing number tells current() to open the file anew. It is atomic so that current() can
// compare it without the lock.
std::atomic<std::uint64_t> selectionEpoch{0};
// Moves on a change of selection, on each row change and at the end of each write. Snapshots
// remember the number they were opened at and are kept while it stands still.
std::atomic<std::uint64_t> generationCounter{1};

thread_local std::unique_ptr<Store> threadStore;
// Set by Borrow and Pin for their lifetime. While it is not null, current() returns it and looks
// at neither the selection nor threadStore.
thread_local Store* borrowedStore = nullptr;

// Every open store of every thread, so a writer can end the others' idle snapshots.
std::mutex registryMutex;
// Plain pointers, not owners: the Store constructor adds itself and the destructor takes itself
// out, both under registryMutex, so a pointer found under that lock belongs to a store not yet
// destroyed.
std::vector<Store*> openStores;

// Binds every column of the record but its counters from parameter `index` on; the next
// free index.
int bindColumns(const RecordTableBase& table, Statement& stmt, int index, const void* record) {
    // The order of table.fields() decides which parameter a value lands in, so the SQL being bound
    // must list its columns in that same order. Returning the next index lets insertRecords bind
    // several records in a row to one statement.
    for (const auto& field : table.fields())
        if (field->isColumn() && !field->counter) field->bind(stmt, index++, record);
    return index;
}

// Adds the record's row of counters.
void insertCounters(const RecordTableBase& table, Statement& stmt, const void* record) {
    // Parameter 1 is the record's iden, the key that ties this row to the record's; the counters
    // follow from 2 on, in field order.
    int index = 1;
    table.idenField().bind(stmt, index++, record);
    for (const auto& field : table.fields())
        if (field->counter) field->bind(stmt, index++, record);
    stmt.step();
}

// The rows an update changes under a condition on the joined row, for an update of the
// counters' table (by "_iden") or of the record's (by its iden).
std::string countersCondition(const RecordTableBase& table, const std::string& where, bool ofCounters) {
    // The condition may name columns of both tables, while an UPDATE or DELETE changes one. The
    // subquery runs it over the join and hands back idens, and the outer statement matches those
    // against its own key column.
    const std::string& iden = table.qualifiedIden();
    return (ofCounters ? table.qualifiedCountersIden() : iden) + " IN (SELECT " + iden + " FROM " +
           table.joinedFrom() + " WHERE " + where + ")";
}

// Appends the columns' positions to a key of kept statements.
void appendColumnsKey(std::string& key, const std::vector<const FieldInfo*>& fields) {
    for (const FieldInfo* field : fields) {
        // Two bytes a column, low byte first: column 300 becomes 44 and 1, as 300 = 1 * 256 + 44.
        // Positions up to 65535 stay distinct; a larger one would lose its upper bits and could
        // share a key with another set.
        key += static_cast<char>(field->column & 0xFF);
        key += static_cast<char>(field->column >> 8);
    }
}

}  // namespace

// Opens nothing. Each thread finds the new epoch at its next current() and opens the file then, so
// a path that cannot be opened fails there and not here.
void selectStoreFile(const std::string& path) {
    std::lock_guard lock(selectionMutex);
    selectedPath = path;
    ++selectionEpoch;
    generationCounter.fetch_add(1);
}

std::string selectedStoreFile() {
    std::lock_guard lock(selectionMutex);
    return selectedPath;
}

// Drops the selection if it is this path, then closes the calling thread's own connection to it. A
// different selected file is left alone, and its epoch does not move.
void releaseStoreFile(const std::string& path) {
    forgetLogCopies(path);
    {
        std::lock_guard lock(selectionMutex);
        if (selectedPath == path) {
            selectedPath.clear();
            ++selectionEpoch;
            generationCounter.fetch_add(1);
        }
    }
    if (threadStore && threadStore->db().path() == path) {
        // Closing the connection in mid-write would end its transaction while the write still
        // counts on it.
        OSTREL_CHECK(!threadStore->inWrite(), "a store file released during its write");
        threadStore.reset();
    }
}

// A relaxed load is enough for comparing numbers: the value says that something changed, and
// orders no other memory.
std::uint64_t storeGeneration() { return generationCounter.load(std::memory_order_relaxed); }

Store::Store(std::unique_ptr<Database> db, std::uint64_t epoch) : db_(std::move(db)), epoch_(epoch) {
    std::lock_guard lock(registryMutex);
    openStores.push_back(this);
}

Store::~Store() {
    std::lock_guard lock(registryMutex);
    std::erase(openStores, this);
}

// Outside a write, the outermost scope takes snapshotMutex_ and makes sure a snapshot is open.
// Inside a write held_ is false and the scope does nothing, for its reads must see the write's own
// uncommitted rows.
Store::ReadScope::ReadScope(Store& store) : store_(store), held_(!store.activeTx_) {
    if (!held_) return;  // a write reads inside its own transaction
    // A nested read stays in the snapshot of the one around it.
    if (store_.readDepth_++ > 0) return;
    store_.snapshotMutex_.lock();
    store_.openSnapshot();
}

Store::ReadScope::~ReadScope() {
    // The read transaction is left open on purpose: only the mutex is given back. The next scope
    // reuses the snapshot if the generation has not moved, and until then a writer on another
    // thread may take the mutex and end it.
    if (held_ && --store_.readDepth_ == 0) store_.snapshotMutex_.unlock();
}

void Store::openSnapshot() {
    // Read before BEGIN, not after. If a write lands between the two, the snapshot is marked with
    // a number older than its contents and is merely reopened once too often; the other order
    // could mark old rows as current.
    const std::uint64_t now = generationCounter.load(std::memory_order_acquire);
    if (snapshotOpen_ && snapshotGeneration_ == now) return;
    if (snapshotOpen_) closeSnapshot();
    StatementUse begin(*db_, "BEGIN");
    begin->step();
    snapshotOpen_ = true;
    snapshotGeneration_ = now;
}

void Store::closeSnapshot() {
    // Cleared first, so that a failing COMMIT does not leave the store believing it still has a
    // snapshot.
    snapshotOpen_ = false;
    // SQLite may have ended the transaction by itself after an error, and a COMMIT without one
    // would fail.
    if (!db_->inTransaction()) return;
    StatementUse end(*db_, "COMMIT");
    end->step();
}

// Called with true before a write, when this connection must leave its read transaction, and with
// false after the commit, when it has none left and just the other stores' snapshots are stale.
void Store::releaseSnapshots(bool ownToo) {
    OSTREL_CHECK(readDepth_ == 0, "a write inside a read");
    if (ownToo) {
        std::lock_guard own(snapshotMutex_);
        if (snapshotOpen_) closeSnapshot();
    }
    std::lock_guard lock(registryMutex);
    for (Store* other : openStores) {
        if (other == this) continue;
        // Taken while registryMutex is held, so the store cannot be destroyed meanwhile. If its
        // thread is inside a read, this waits for the outermost ReadScope to end; the idle
        // transaction is then closed from this thread, on the other thread's connection.
        std::lock_guard theirs(other->snapshotMutex_);
        if (other->snapshotOpen_) other->closeSnapshot();
    }
}

Store& Store::current() {
    if (borrowedStore) return *borrowedStore;
    // The common case, the slot unchanged since this thread opened it, takes no lock.
    if (threadStore && threadStore->epoch_ == selectionEpoch.load(std::memory_order_acquire)) return *threadStore;
    std::string path;
    std::uint64_t epoch;
    {
        // Path and epoch are copied together. Taken separately, a selection in between could open
        // the old file under the new epoch, and this thread would then go on using the wrong file
        // unnoticed.
        std::lock_guard lock(selectionMutex);
        path = selectedPath;
        epoch = selectionEpoch;
    }
    if (threadStore && threadStore->epoch_ == epoch) return *threadStore;
    OSTREL_CHECK(!path.empty(), "no save slot is selected");
    OSTREL_CHECK(!threadStore || !threadStore->activeTx_, "the save slot changed during a write");
    // The old connection is closed before the new file is opened. If the opening fails,
    // threadStore stays empty and the next call tries again.
    threadStore.reset();
    std::string error;
    int code = 0;
    auto db = Database::open(path, &error, &code);
    if (!db) throw StoreError(code, "cannot open the store " + path + ": " + error);
    threadStore.reset(new Store(std::move(db), epoch));
    return *threadStore;
}

// Remembers what was borrowed before, so borrows nest; they must end in the reverse order of their
// making, on the same thread. The lender is not owned and has to outlive the borrow.
Store::Borrow::Borrow(Store& lender) : previous_(borrowedStore) { borrowedStore = &lender; }

Store::Borrow::~Borrow() { borrowedStore = previous_; }

// Opens a connection of its own to the given path and makes it this thread's current store,
// whatever file is selected. A change of selection during the pin does not reach it.
Store::Pin::Pin(const std::string& path) : previous_(borrowedStore) {
    OSTREL_CHECK(!previous_ || !previous_->activeTx_, "a store pinned inside a write");
    std::string error;
    int code = 0;
    auto db = Database::open(path, &error, &code);
    // A file gone or unreadable since it was chosen is a failure of the world, as in current().
    if (!db) throw StoreError(code, "cannot open the store " + path + ": " + error);
    // Epoch 0 is a filler: current() returns a pinned store through borrowedStore before it
    // compares epochs.
    store_.reset(new Store(std::move(db), 0));
    borrowedStore = store_.get();
}

// The previous store is put back before the member store_ is destroyed, so borrowedStore does not
// point at a closed connection.
Store::Pin::~Pin() { borrowedStore = previous_; }

// The release pairs with the acquire in openSnapshot: a thread that sees the new number also sees
// what was written to memory before it.
void Store::bumpGeneration() { generationCounter.fetch_add(1, std::memory_order_release); }

void Store::refreshPlannerStatistics() {
    // Without them SQLite guesses every index equally selective, and answers "this player's
    // rows of this season" through the season's index, reading the whole season. A sample of
    // each index is enough to tell an owner's few rows from a season's thousands.
    constexpr Int kFirstRows = 2000;
    constexpr int kSampledRows = 1000;
    // Runs again when the rows added since the last time reach 2000 or the count at that time,
    // whichever is more. Counting from 0 that is at 2000, 4000, 8000 and 16000 rows, so the cost
    // grows slowly with the file. Rows of writes rolled back are counted too, which does no more
    // than bring a refresh forward.
    if (rowsAdded_ - rowsAddedAtStatistics_ < std::max(kFirstRows, rowsAddedAtStatistics_)) return;
    // Set before the attempt, so a file that refuses it is not asked again at every commit.
    rowsAddedAtStatistics_ = rowsAdded_;
    // Only a help to the planner: a file that refuses it is left as it was.
    db_->tryExec("PRAGMA analysis_limit=" + std::to_string(kSampledRows) + "; ANALYZE", nullptr);
}

// Ensures the table at first use and returns its kept statements. The states sit behind pointers,
// so the reference stays good when ensured_ grows for another table; a rollback clears them all.
Store::TableState& Store::tableState(const RecordTableBase& table) {
    if (table.slot() >= ensured_.size() || !ensured_[table.slot()]) ensureTable(table);
    return *ensured_[table.slot()];
}

// Creates or completes what the record needs in the file: its table, counters, lists, links and
// indexes. Later calls on the connection return at the first line, until a rollback empties
// ensured_. It must run inside a write or a ReadScope.
void Store::ensureTable(const RecordTableBase& table) {
    if (table.slot() < ensured_.size() && ensured_[table.slot()]) return;
    // What the file holds decides whether these succeed: a file that refuses them is damaged.
    StatementsOnTheFile onTheFile;
    // Creating tables is a write: never inside a kept read transaction.
    const bool reopen = !activeTx_ && snapshotOpen_ && readDepth_ == 1;
    if (reopen) closeSnapshot();
    db_->exec(createTable(recordTableShape(table)));

    // A table already in the file may come from a narrower record; the columns it lacks are added.
    // Counters are left out because they live in a table of their own, handled by
    // ensureCountersTable.
    std::vector<const FieldInfo*> columns;
    for (const auto& field : table.fields())
        if (field->isColumn() && !field->counter) columns.push_back(field.get());
    if (table.hasCounters()) ensureCountersTable(*db_, table);
    addMissingColumns(*db_, table.name(), columns);

    // Who points at whom is written in the file itself, so a deletion can also clear links held in
    // tables this connection has not ensured.
    db_->exec(createTable(linksTableShape()));
    for (const auto& field : table.fields()) {
        const bool isList = field->kind == FieldKind::RecordList;
        if (isList) db_->exec(createTable(listTableShape(table, *field)));
        if (isList || field->kind == FieldKind::Link) {
            StatementUse put(*db_, "INSERT OR IGNORE INTO _links (ownerTable, field, target, isList) VALUES (?, ?, ?, ?)");
            put->bind(1, std::string_view(table.name()));
            put->bind(2, std::string_view(field->name));
            put->bind(3, std::string_view(field->targetTable().name()));
            put->bind(4, static_cast<std::int64_t>(isList));
            put->step();
            // Link lists already cached may miss the one just registered; they are read again from
            // _links when next asked for.
            inbound_.clear();
        }
    }
    // After addMissingColumns, since SQLite refuses an index over a column the table does not have
    // yet.
    for (const SchemaObject& index : storeIndexes(table)) db_->exec(ifNotExists(index.sql));
    auto state = std::make_unique<TableState>();
    state->insert = &db_->prepare(table.insertSql());
    if (table.hasCounters()) state->insertCounters = &db_->prepare(table.countersInsertSql());
    state->byIden = &db_->prepare(table.selectByIdenSql());
    if (ensured_.size() <= table.slot()) ensured_.resize(table.slot() + 1);
    // Stored as the last step: if anything above throws, the slot stays empty and the next call
    // starts over instead of finding a half-made state.
    ensured_[table.slot()] = std::move(state);
    if (reopen) openSnapshot();
}

// Builds one SELECT over the joined tables and hands each row to onRow while the statement stands
// on it. The condition is SQL text with one parameter for each of args. The rows are valid during
// the callback, which runs inside this method's read scope.
void Store::select(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                   const std::vector<SortKey>& sort, Int limit, const std::function<void(Statement&)>& onRow) {
    ReadScope scope(*this);
    ensureTable(table);
    std::string sql = "SELECT " + table.selectColumns() + " FROM " + table.joinedFrom();
    if (!where.empty()) sql += " WHERE " + where;
    sql += " ORDER BY ";
    for (const SortKey& key : sort) {
        const FieldInfo& field = table.named(key.field);
        sql += table.qualifiedColumn(field) + (key.ascending ? " ASC, " : " DESC, ");
    }
    // The rowid breaks ties, so rows with equal sort keys come in a fixed order, and an empty sort
    // still leaves a complete ORDER BY.
    sql += table.qualifiedRowid();
    // A negative limit means no limit; 0 is passed on and gives no rows.
    if (limit >= 0) sql += " LIMIT " + std::to_string(limit);
    StatementUse stmt(*db_, sql);
    for (std::size_t i = 0; i < args.size(); ++i) stmt->bind(static_cast<int>(i + 1), args[i]);
    while (stmt->step()) onRow(*stmt);
}

// Returns false without calling onRow when no row has the iden. Within the callback the statement
// still stands on the row, which is how WriteTx::lookup builds its object from it.
bool Store::selectByIden(const RecordTableBase& table, std::string_view iden,
                         const std::function<void(Statement&)>& onRow) {
    ReadScope scope(*this);
    TableState& state = tableState(table);
    StatementUse stmt(*db_, *state.byIden, table.selectByIdenSql());
    stmt->bindStatic(1, iden);
    if (!stmt->step()) return false;
    onRow(*stmt);
    return true;
}

// Fills the record from a row of selectColumns(). Positions are shifted by one, so the field with
// column 0 is read at 1: position 0 holds the number adopt() puts into Managed.
void Store::readRecord(const RecordTableBase& table, Statement& stmt, void* record) {
    for (const auto& field : table.fields())
        if (field->isColumn()) field->read(stmt, field->column + 1, record);
    if (table.hasLists()) {
        // Lists are not part of the row. Each is handed its link table and its owner's iden,
        // copied here out of the statement.
        const std::string iden(stmt.columnText(table.idenField().column + 1));
        for (const auto& field : table.fields())
            if (field->kind == FieldKind::RecordList) field->prepareList(record, table.linkTableName(*field), iden);
    }
}

// Adds the row, then its counters, then its lists, and returns the new rowid. A failure partway
// leaves the earlier rows in place; taking them back is left to the rollback of the write.
Int Store::insertRecord(const RecordTableBase& table, const void* record) {
    OSTREL_CHECK(activeTx_, "records are added only inside a write");
    TableState& state = tableState(table);
    {
        StatementUse stmt(*db_, *state.insert, table.insertSql());
        bindColumns(table, *stmt, 1, record);
        stmt->step();
    }
    expectRows(table, "addition of one record", 1);
    // Read at once: the insert into the counters' table and those of saveLists would replace
    // SQLite's last rowid with their own.
    Int rowid = db_->lastInsertRowid();
    if (table.hasCounters()) {
        StatementUse stmt(*db_, *state.insertCounters, table.countersInsertSql());
        insertCounters(table, *stmt, record);
        expectRows(table, "addition of one record's counters", 1);
    }
    ++rowsAdded_;
    if (table.hasLists()) saveLists(table, record, true);
    bumpGeneration();
    return rowid;
}

// Adds the records in groups of 16 rows per statement and the remainder one by one: 40 records
// make two groups and 8 single inserts. No rowids are returned.
void Store::insertRecords(const RecordTableBase& table, const std::vector<const void*>& records) {
    OSTREL_CHECK(activeTx_, "records are added only inside a write");
    OSTREL_CHECK(!table.hasLists(), "records with lists are added one at a time");
    // A statement per row costs about as much again as the row's own work in SQLite.
    constexpr std::size_t kRowsPerInsert = 16;
    TableState& state = tableState(table);
    const std::string& one = table.insertSql();
    if (records.size() >= kRowsPerInsert && !state.insertMany) {
        std::string many = one;
        // The searched text is 9 characters long and its last one is the opening bracket, so
        // adding 8 lands on that bracket: from an insert ending in VALUES (?, ?) this takes (?,
        // ?). Repeating it works only with unnumbered parameters, as each copy must get numbers of
        // its own.
        const std::string row = one.substr(one.rfind(" VALUES (") + 8);
        for (std::size_t i = 1; i < kRowsPerInsert; ++i) many += ", " + row;
        state.insertMany = &db_->prepare(many);
        state.insertManySql = std::move(many);
    }
    std::size_t next = 0;
    for (; next + kRowsPerInsert <= records.size(); next += kRowsPerInsert) {
        StatementUse stmt(*db_, *state.insertMany, state.insertManySql);
        int index = 1;
        // The index runs on from record to record: with 3 columns the second record starts at
        // parameter 4, and the sixteenth ends at 48.
        for (std::size_t r = next; r < next + kRowsPerInsert; ++r) index = bindColumns(table, *stmt, index, records[r]);
        stmt->step();
        expectRows(table, "addition of records", static_cast<Int>(kRowsPerInsert));
    }
    for (; next < records.size(); ++next) {
        StatementUse stmt(*db_, *state.insert, one);
        bindColumns(table, *stmt, 1, records[next]);
        stmt->step();
        expectRows(table, "addition of one record", 1);
    }
    if (table.hasCounters())
        for (const void* record : records) {
            StatementUse stmt(*db_, *state.insertCounters, table.countersInsertSql());
            insertCounters(table, *stmt, record);
            expectRows(table, "addition of one record's counters", 1);
        }
    rowsAdded_ += static_cast<Int>(records.size());
    if (!records.empty()) bumpGeneration();
}

// Compares the record with its earlier state and writes what differs. With whole set, the
// unindexed columns are written too. If a record has one changed column, one untouched unindexed
// column and one untouched indexed column, the first two are written. An unchanged row gets no
// UPDATE, but its lists are still looked at.
void Store::updateRecord(const RecordTableBase& table, Int rowid, const void* record, const void* before,
                         bool whole) {
    OSTREL_CHECK(activeTx_, "records are changed only inside a write");
    // Wide rows change a few fields at a time; untouched indexed columns keep their index
    // entries instead of having them removed and put back.
    const auto widenTo = [&](const FieldInfo& field) { return !hasIndex(field) || !field.same(record, before); };
    std::vector<const FieldInfo*> changed;
    for (const auto& field : table.fields())
        if (field->isColumn() && !field->same(record, before)) changed.push_back(field.get());
    if (whole && !changed.empty()) {
        // The counters are written only when they changed: their row is apart.
        const bool countersChanged = std::any_of(changed.begin(), changed.end(),
                                                 [](const FieldInfo* field) { return field->counter; });
        changed.clear();
        for (const auto& field : table.fields())
            if (field->isColumn() && (field->counter ? countersChanged : widenTo(*field))) changed.push_back(field.get());
    }
    writeColumns(table, rowid, record, changed, widenTo);
    if (table.hasLists()) saveLists(table, record, false);
    bumpGeneration();
}

// Writes the given columns of one row, the counters and the others in separate updates since they
// lie in two tables. The statements are kept under the set of columns. Takes columns by value
// because it removes the counters and may widen the set.
void Store::writeColumns(const RecordTableBase& table, Int rowid, const void* record,
                         std::vector<const FieldInfo*> columns,
                         const std::function<bool(const FieldInfo&)>& widenTo) {
    if (columns.empty()) return;
    TableState& state = tableState(table);
    if (table.hasCounters()) {
        // The counters are a row of their own, found by the record's iden.
        std::vector<const FieldInfo*> counters;
        std::erase_if(columns, [&](const FieldInfo* field) {
            if (field->counter) counters.push_back(field);
            return field->counter;
        });
        if (!counters.empty()) {
            std::string key;
            appendColumnsKey(key, counters);
            auto& stmt = state.counterUpdates[key];
            if (!stmt) stmt = std::make_unique<Statement>(db_->handle(), table.updateSql(counters));
            int index = 1;
            for (const FieldInfo* field : counters) field->bind(*stmt, index++, record);
            // The rowid is the last parameter, after the values. It is the record's own rowid even
            // here, though the row changed is the counters'.
            stmt->bind(index, rowid);
            stmt->step();
            // These statements are not run through StatementUse, so they are reset by hand; SQLite
            // refuses new values for a statement that has been stepped and not reset.
            stmt->reset();
            expectRows(table, "change of one record's counters", 1);
        }
        if (columns.empty()) return;
    }
    auto keyOf = [](const std::vector<const FieldInfo*>& fields) {
        std::string key;
        appendColumnsKey(key, fields);
        return key;
    };
    std::string key = keyOf(columns);
    auto it = state.partialUpdates.find(key);
    // Holds a statement made for this call alone, so that it lives until the row has been written
    // below.
    std::unique_ptr<Statement> once;
    Statement* stmt = it == state.partialUpdates.end() ? nullptr : it->second.get();
    if (!stmt) {
        // Each set of columns has a statement of its own, up to a bound. Past it, a change
        // writes every column widenTo accepts (for a whole record: its changed indexed columns
        // and every unindexed one, as SQLite rewrites the whole row anyway); such sets are few,
        // so no statement is prepared twice.
        constexpr std::size_t kMaxPartialUpdates = 64;
        if (state.partialUpdates.size() < kMaxPartialUpdates) {
            stmt = state.partialUpdates.emplace(key, std::make_unique<Statement>(db_->handle(), table.updateSql(columns)))
                       .first->second.get();
        } else if (widenTo) {
            // The set is replaced, not just the statement: the binding loop below must go through
            // the same columns that the SQL names.
            columns.clear();
            for (const auto& field : table.fields())
                if (field->isColumn() && !field->counter && widenTo(*field)) columns.push_back(field.get());
            key = keyOf(columns);
            auto wide = state.wideUpdates.find(key);
            if (wide == state.wideUpdates.end())
                wide = state.wideUpdates.emplace(key, std::make_unique<Statement>(db_->handle(), table.updateSql(columns)))
                           .first;
            stmt = wide->second.get();
        } else {
            // A patch passes no widenTo. Its record holds just the fields it read, so writing
            // further columns would store values that were not loaded from the file.
            once = std::make_unique<Statement>(db_->handle(), table.updateSql(columns));
            stmt = once.get();
        }
    }
    // Never in use already: nothing runs inside a row update.
    int index = 1;
    for (const FieldInfo* field : columns) field->bind(*stmt, index++, record);
    stmt->bind(index, rowid);
    stmt->step();
    stmt->reset();
    expectRows(table, "change of one record", 1);
}

// Reads chosen columns of one record into `record` and returns its rowid, or -1 if no row has the
// iden. The other fields of the record are left as they were, which is why patchRecord refuses
// changes to them.
Int Store::readFields(const RecordTableBase& table, std::string_view iden,
                      const std::vector<const FieldInfo*>& fields, void* record) {
    OSTREL_CHECK(activeTx_, "a patch runs only inside a write");
    ensureTable(table);
    std::string sql = "SELECT ";
    for (const FieldInfo* field : fields) {
        OSTREL_CHECK(field->isColumn(), "a list of records cannot be patched: " + field->name);
        sql += table.qualifiedColumn(*field) + ", ";
    }
    sql += table.qualifiedRowid() + " FROM " + table.fromFor(fields, {}) + " WHERE " + table.qualifiedIden() +
           " = ?";
    StatementUse stmt(*db_, sql);
    stmt->bindStatic(1, iden);
    if (!stmt->step()) return -1;
    readProjectedRow(*stmt, fields, record);
    // The rowid is selected after the fields: with 3 fields they are at 0 to 2 and the rowid at 3.
    return stmt->columnInt(static_cast<int>(fields.size()));
}

// The second half of a patch, after readFields: `before` is the state as read and `record` the
// state after the change. Every field of the table is checked, not just those read, so a change
// outside them is refused instead of being dropped.
void Store::patchRecord(const RecordTableBase& table, Int rowid, const std::vector<const FieldInfo*>& fields,
                        const void* record, const void* before) {
    std::vector<const FieldInfo*> changed;
    for (const auto& field : table.fields()) {
        OSTREL_CHECK(!field->listDirty(record), "a patch cannot change a list: " + table.name() + "." + field->name);
        if (field->same(record, before)) continue;
        OSTREL_CHECK(std::find(fields.begin(), fields.end(), field.get()) != fields.end(),
                     "a patch changed a field it did not read: " + table.name() + "." + field->name);
        changed.push_back(field.get());
    }
    writeColumns(table, rowid, record, std::move(changed), nullptr);
    bumpGeneration();
}

void Store::expectRows(const RecordTableBase& table, std::string_view write, Int expected) {
    // SQLite's count is that of the latest insert, update or delete, so this has to be called
    // before any other such statement runs on the connection.
    const Int changed = db_->changes();
    if (changed != expected) wrongRowCount(table, write, expected, changed);
}

// Does not return. For a table T and a change of one record that found nothing, the reason reads:
// T: a change of one record reached no row, where it names one.
void Store::wrongRowCount(const RecordTableBase& table, std::string_view write, Int expected, Int changed) {
    const std::string reached = changed == 0 ? "no row" : changed == 1 ? "1 row" : std::to_string(changed) + " rows";
    std::string reason = table.name() + ": a " + std::string(write) + " reached " + reached + ", where it names " +
                         (expected == 1 ? std::string("one") : std::to_string(expected));
    std::string detail = "store failure: " + reason;
    // What in the file differs tells the player why: looked for only now, as in sqliteFailure.
    std::optional<std::string> differs;
    {
        StatementsOnTheFile onTheFile;
        differs = findSchemaDifference(*db_);
    }
    if (differs) {
        // The detail keeps the row count and gains the schema difference; the reason is replaced
        // by the difference alone, so the detail has to be completed first.
        detail += " (" + *differs + ")";
        reason = std::move(*differs);
    }
    throw StoreError(SQLITE_CORRUPT, std::move(detail), std::move(reason));
}

void Store::saveLists(const RecordTableBase& table, const void* record, bool isNew) {
    const std::string iden = std::get<std::string>(table.idenField().value(record));
    for (const auto& field : table.fields()) {
        if (field->kind != FieldKind::RecordList) continue;
        if (!isNew && !field->listDirty(record)) continue;
        const std::vector<std::string>* ids = field->loadedList(record);
        // Null means the list was not loaded. What is stored stays as it is; writing it as empty
        // would delete the entries.
        if (!ids) continue;
        const std::string link = quoteName(table.linkTableName(*field));
        // A list only appended to since it was read or saved (a player's sheets, his awards)
        // gets its new entries after the stored ones; otherwise it is written again whole.
        const std::optional<std::size_t> stored = isNew ? std::nullopt : field->listStoredPrefix(record);
        std::size_t from = 0;
        std::int64_t pos = 0;
        // With 5 entries stored and 7 now, the two at index 5 and 6 are inserted. A list shorter
        // than its stored part falls through to the full rewrite.
        if (stored && *stored <= ids->size()) {
            from = *stored;
            // Not the same as the number of entries: removed records leave gaps. Entries at
            // positions 0, 1 and 4 are three, and the next free position is 5.
            pos = field->listNextPos(record);
        } else if (!isNew) {
            StatementUse clear(*db_, "DELETE FROM " + link + " WHERE _owner = ?");
            clear->bind(1, std::string_view(iden));
            clear->step();
        }
        for (std::size_t i = from; i < ids->size(); ++i, ++pos) {
            StatementUse put(*db_, "INSERT INTO " + link + " (_owner, _pos, _child) VALUES (?, ?, ?)");
            put->bind(1, std::string_view(iden));
            put->bind(2, pos);
            put->bind(3, std::string_view((*ids)[i]));
            put->step();
        }
        // Tells the list that it is saved and where its next entry goes, which the following save
        // uses to append.
        field->markListSaved(record, pos);
    }
}

// Lists the fields of other records that point at the target table, cached by its name. The
// reference lasts until ensureTable or a rollback clears the cache, so no table may be ensured
// while walking it; deleteRecords calls tableState first for that reason.
const std::vector<Store::Inbound>& Store::inboundLinks(const std::string& target) {
    auto it = inbound_.find(target);
    if (it != inbound_.end()) return it->second;
    ReadScope scope(*this);
    std::vector<Inbound> found;
    // In a file without _links the empty answer is cached as well; registering a link clears it.
    if (db_->hasTable("_links")) {
        StatementUse stmt(*db_, "SELECT ownerTable, field, isList FROM _links WHERE target = ?");
        stmt->bind(1, std::string_view(target));
        while (stmt->step())
            found.push_back({std::string(stmt->columnText(0)), std::string(stmt->columnText(1)), stmt->columnInt(2) != 0});
    }
    return inbound_.emplace(target, std::move(found)).first->second;
}

void Store::deleteRecord(const RecordTableBase& table, Int rowid, const std::string& iden) {
    OSTREL_CHECK(activeTx_, "records are removed only inside a write");
    {
        StatementUse stmt(*db_,
                          "DELETE FROM " + quoteName(table.name()) + " WHERE " + table.qualifiedRowid() + " = ?");
        stmt->bind(1, rowid);
        stmt->step();
    }
    expectRows(table, "removal of one record", 1);
    for (const auto& field : table.fields()) {
        if (field->kind != FieldKind::RecordList) continue;
        StatementUse stmt(*db_, "DELETE FROM " + quoteName(table.linkTableName(*field)) + " WHERE _owner = ?");
        stmt->bind(1, std::string_view(iden));
        stmt->step();
    }
    // Deleting a record removes it from every list and link that points at it.
    for (const Inbound& in : inboundLinks(table.name())) {
        // A list gives up its entry, while a single link is overwritten and its record stays. The
        // number of rows is not checked here, since any number of records may point at this one,
        // or none.
        std::string sql = in.isList
                              ? "DELETE FROM " + quoteName(in.ownerTable + "." + in.field) + " WHERE _child = ?"
                              : "UPDATE " + quoteName(in.ownerTable) + " SET " + quoteName(in.field) +
                                    " = '' WHERE " + quoteName(in.field) + " = ?";
        StatementUse stmt(*db_, sql);
        stmt->bind(1, std::string_view(iden));
        stmt->step();
    }
    bumpGeneration();
}

namespace {

// Runs an update that returns the idens of the rows it changes (with `changed`) or not: how
// many rows it changed, their idens into `changed`.
Int stepReturningIdens(Database& db, Statement& stmt, std::vector<std::string>* changed) {
    if (!changed) {
        stmt.step();
        return db.changes();
    }
    Int count = 0;
    while (stmt.step()) {
        changed->emplace_back(stmt.columnText(0));
        ++count;
    }
    return count;
}

}  // namespace

// Adds `by` to one column of each row that matches, holding the result between lowest and cap.
// Returns the number of rows whose value really moved and, if asked, appends their idens to
// `changed`.
Int Store::addToEveryColumn(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                            const FieldInfo& field, const SqlValue& by, const SqlValue& lowest, const SqlValue& cap,
                            std::vector<std::string>* changed) {
    OSTREL_CHECK(activeTx_, "records are changed only inside a write");
    OSTREL_CHECK(field.kind == FieldKind::Int || field.kind == FieldKind::Double, "only numbers add up: " + field.name);
    tableState(table);
    // The condition's own parameters follow the three numbered ones.
    const std::string column = quoteName(field.name);
    // With lowest 0 and cap 99, 95 plus 10 gives 99 and 3 minus 5 gives 0. The lower bound is
    // applied last, so it wins if it lies above the cap. The numbered parameters let the same text
    // stand in SET and in WHERE without binding the values twice.
    const std::string result = "max(min(" + column + " + ?1, ?2), ?3)";
    // A row already at 99 stays 99 and is skipped by IS NOT, so it is not counted. A NULL column
    // gives a NULL result and is skipped too. With OR FAIL a refused row stops the update but
    // leaves the rows before it changed, to be undone by a rollback.
    std::string sql = "UPDATE OR FAIL " + quoteName(field.counter ? table.countersName() : table.name()) + " SET " +
                      column + " = " + result + " WHERE " + result + " IS NOT " + column;
    if (!where.empty())
        sql += " AND (" + (field.counter || table.namesCounter(where) ? countersCondition(table, where, field.counter) : where) + ")";
    if (changed) sql += " RETURNING " + (field.counter ? std::string("\"_iden\"") : quoteName(table.idenField().name));
    StatementUse stmt(*db_, sql);
    stmt->bind(1, by);
    stmt->bind(2, cap);
    stmt->bind(3, lowest);
    // The plain parameters of the condition are numbered on from 3, so the first argument is
    // parameter 4.
    for (std::size_t i = 0; i < args.size(); ++i) stmt->bind(static_cast<int>(i + 4), args[i]);
    const Int count = stepReturningIdens(*db_, *stmt, changed);
    if (count > 0) bumpGeneration();
    return count;
}

// Removes all rows that match, or the whole table when `where` is empty, and returns how many. A
// single DELETE does when nothing else depends on the rows; otherwise their idens go through a
// temporary table that each following statement refers to.
Int Store::deleteRecords(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                         std::vector<std::string>* removed) {
    OSTREL_CHECK(activeTx_, "records are removed only inside a write");
    tableState(table);
    const std::string name = quoteName(table.name());
    // A condition on counters picks its rows through the joined table.
    const std::string filter = where.empty()               ? ""
                               : table.namesCounter(where) ? " WHERE " + countersCondition(table, where, false)
                                                           : " WHERE " + where;
    const auto run = [&](const std::string& sql, const std::vector<SqlValue>& values) {
        StatementUse stmt(*db_, sql);
        for (std::size_t i = 0; i < values.size(); ++i) stmt->bind(static_cast<int>(i + 1), values[i]);
        stmt->step();
        return static_cast<Int>(db_->changes());
    };
    const std::vector<Inbound>& inbound = inboundLinks(table.name());
    // No lists of its own, no links from elsewhere and nobody asking for the idens: there is
    // nothing to clean up besides the rows.
    if (!table.hasLists() && inbound.empty() && !removed) {
        const Int count = run("DELETE FROM " + name + filter, args);
        if (count > 0) bumpGeneration();
        return count;
    }
    // The doomed idens are set down first: clearing a link may change which rows the
    // condition matches.
    db_->exec("CREATE TEMP TABLE IF NOT EXISTS _removed (iden TEXT PRIMARY KEY)");
    // The temporary table stays on the connection from one call to the next, so what the last
    // removal left in it has to go first.
    run("DELETE FROM temp._removed", {});
    const Int count = run("INSERT OR IGNORE INTO temp._removed (iden) SELECT " + quoteName(table.idenField().name) +
                              " FROM " + name + filter,
                          args);
    if (count == 0) return 0;
    if (removed) {
        StatementUse stmt(*db_, "SELECT iden FROM temp._removed");
        while (stmt->step()) removed->emplace_back(stmt->columnText(0));
    }
    const std::string doomed = " IN (SELECT iden FROM temp._removed)";
    for (const auto& field : table.fields())
        if (field->kind == FieldKind::RecordList)
            run("DELETE FROM " + quoteName(table.linkTableName(*field)) + " WHERE _owner" + doomed, {});
    // Deleting a record removes it from every list and link that points at it.
    for (const Inbound& in : inbound)
        run(in.isList ? "DELETE FROM " + quoteName(in.ownerTable + "." + in.field) + " WHERE _child" + doomed
                      : "UPDATE " + quoteName(in.ownerTable) + " SET " + quoteName(in.field) + " = '' WHERE " +
                            quoteName(in.field) + doomed,
            {});
    // The rows are picked by the idens set down, not by the condition again, so they are the same
    // ones whose lists and links were just cleared.
    run("DELETE FROM " + name + " WHERE " + quoteName(table.idenField().name) + doomed, {});
    bumpGeneration();
    return count;
}

// Adds to several columns of the named records in one UPDATE. The amounts are the fields of the
// record `by`: summed fields are added, held ones are added within bounds, atLeast ones are raised
// to the given value. An atLeast column at 40 becomes 55 for 55 and stays 40 for 30. The idens
// narrow the rows, and `where` narrows them further.
Int Store::addToColumns(const RecordTableBase& table, const std::vector<std::string_view>& idens,
                         const std::string& where, const std::vector<SqlValue>& args, const void* by,
                         const ColumnAdditions& columns, std::vector<std::string>* changed) {
    OSTREL_CHECK(activeTx_, "records are changed only inside a write");
    OSTREL_CHECK(!idens.empty(), "an addition to no record");
    TableState& state = tableState(table);
    // Kept by their columns, count of rows and condition, up to a bound; past it a statement is
    // made for the one use.
    constexpr std::size_t kKeptAdditions = 128;
    std::vector<const FieldInfo*> held;
    for (const HeldSum& sum : columns.held) held.push_back(sum.field);
    std::string key;
    const std::vector<const FieldInfo*>* lists[] = {&columns.summed, &held, &columns.atLeast};
    for (const std::vector<const FieldInfo*>* fields : lists) {
        for (const FieldInfo* field : *fields)
            OSTREL_CHECK(field->kind == FieldKind::Int || field->kind == FieldKind::Double,
                         "only numbers add up: " + field->name);
        appendColumnsKey(key, *fields);
        key += '|';
    }
    // The number of idens is part of the key because it fixes how many placeholders the SQL has,
    // and the c because wanting the changed idens may add RETURNING. Two idens with `changed` give
    // 2c and the bar, then the condition.
    key += std::to_string(idens.size()) + (changed ? "c|" : "|");
    key += where;
    auto kept = state.additions.find(key);
    TableState::Addition once;
    // A new kept entry starts without a statement and gets it below. If preparing it throws, the
    // empty entry stays and the next call builds it again.
    TableState::Addition& addition = kept != state.additions.end()            ? kept->second
                                     : state.additions.size() < kKeptAdditions ? state.additions[key]
                                                                               : once;
    const std::string idenColumn = quoteName(table.idenField().name);
    // Counters are added in their own row, the condition read from the record's.
    bool counters = false, others = false;
    for (const std::vector<const FieldInfo*>* fields : lists)
        for (const FieldInfo* field : *fields) (field->counter ? counters : others) = true;
    // One UPDATE reaches one table, and the counters are in a table of their own.
    OSTREL_CHECK(!(counters && others), "an addition to counters and other columns at once in " + table.name());
    // The row's key as SET and RETURNING name it, and named with its table where another table
    // may be in sight.
    const std::string target = counters ? "\"_iden\"" : idenColumn;
    const std::string& qualifiedTarget = counters ? table.qualifiedCountersIden() : table.qualifiedIden();
    if (!addition.statement) {
        // The changed rows are told without RETURNING, which costs about as much again as a
        // small update, when the condition reads none of the columns changed: all of them when
        // the update counts as many as it was given, else those the condition still matches.
        // Worked out once per kept statement: this runs for every line of every game.
        const std::vector<const FieldInfo*>* changedColumns[] = {&columns.summed, &held, &columns.atLeast};
        // Looks for the quoted column names in the condition's text. A condition that x is below 5
        // no longer matches a row raised from 4 to 5, so asking again afterwards would miss it,
        // and RETURNING is needed. A chance match in the text costs only that clause.
        bool whereReadsChanged = false;
        for (const std::vector<const FieldInfo*>* fields : changedColumns)
            for (const FieldInfo* field : *fields)
                whereReadsChanged = whereReadsChanged || where.find(quoteName(field->name)) != std::string::npos;
        addition.returning = changed && whereReadsChanged;
        std::string sql = "UPDATE OR FAIL " + quoteName(counters ? table.countersName() : table.name()) + " SET ";
        const char* separator = "";
        for (const FieldInfo* field : columns.summed) {
            const std::string column = quoteName(field->name);
            sql += separator + column + " = " + column + " + ?";
            separator = ", ";
        }
        for (const FieldInfo* field : held) {
            const std::string column = quoteName(field->name);
            sql += separator + column + " = max(min(" + column + " + ?, ?), ?)";
            separator = ", ";
        }
        for (const FieldInfo* field : columns.atLeast) {
            const std::string column = quoteName(field->name);
            sql += separator + column + " = max(" + column + ", ?)";
            separator = ", ";
        }
        // Nothing to add still tells whether the row is there.
        if (*separator == '\0') sql += target + " = " + target;
        if (idens.size() == 1) {
            sql += " WHERE " + qualifiedTarget + " = ?";
        } else {
            sql += " WHERE " + qualifiedTarget + " IN (?";
            for (std::size_t i = 1; i < idens.size(); ++i) sql += ", ?";
            sql += ")";
        }
        // The record's own row is read for the condition, which names the counters with their
        // table: the row being changed.
        if (!where.empty())
            sql += counters ? " AND EXISTS (SELECT 1 FROM " + quoteName(table.name()) + " WHERE " +
                                  table.qualifiedIden() + " = " + qualifiedTarget + " AND (" + where + "))"
                   : table.namesCounter(where) ? " AND " + countersCondition(table, where, false)
                                               : " AND (" + where + ")";
        if (addition.returning) sql += " RETURNING " + target;
        addition.statement = std::make_unique<Statement>(db_->handle(), sql);
        addition.sql = std::move(sql);
    }
    const bool returning = addition.returning;
    Int count = 0;
    {
        StatementUse stmt(*db_, *addition.statement, addition.sql);
        // The values must follow the order in which the SQL was put together. One summed, one held
        // and one atLeast field with two idens take 1, then 2 to 4, then 5, then 6 and 7; the
        // condition's arguments start at 8.
        int index = 1;
        for (const FieldInfo* field : columns.summed) field->bind(*stmt, index++, by);
        for (const HeldSum& sum : columns.held) {
            sum.field->bind(*stmt, index++, by);
            stmt->bind(index++, sum.highest);
            stmt->bind(index++, sum.lowest);
        }
        for (const FieldInfo* field : columns.atLeast) field->bind(*stmt, index++, by);
        for (std::string_view iden : idens) stmt->bindStatic(index++, iden);
        for (const SqlValue& arg : args) stmt->bind(index++, arg);
        count = stepReturningIdens(*db_, *stmt, returning ? changed : nullptr);
    }
    // Each iden names one record: a row more is the file's doing.
    if (count > static_cast<Int>(idens.size()))
        wrongRowCount(table, idens.size() == 1 ? "change of one record" : "change of some records",
                      static_cast<Int>(idens.size()), count);
    if (count > 0) bumpGeneration();
    if (!changed || returning) return count;
    // All idens were distinct and all matched. A repeated iden counts its row once, so the count
    // falls short and the query below finds the rows instead.
    if (count == static_cast<Int>(idens.size())) {
        for (std::string_view iden : idens) changed->emplace_back(iden);
        return count;
    }
    if (count == 0) return count;
    // Runs after the update, and still finds the same rows because the condition reads none of the
    // columns just changed.
    std::string sql = "SELECT " + table.qualifiedIden() + " FROM " + table.fromFor({}, where) + " WHERE " +
                      table.qualifiedIden() + " IN (?";
    for (std::size_t i = 1; i < idens.size(); ++i) sql += ", ?";
    sql += ")";
    if (!where.empty()) sql += " AND (" + where + ")";
    StatementUse stmt(*db_, sql);
    int index = 1;
    for (std::string_view iden : idens) stmt->bindStatic(index++, iden);
    for (const SqlValue& arg : args) stmt->bind(index++, arg);
    while (stmt->step()) changed->emplace_back(stmt->columnText(0));
    return count;
}

// Empties the table with its counters and lists. With no record left to point at, the lists and
// links of other tables that lead here are cleared whole, without looking at which iden they hold.
void Store::deleteEveryRecord(const RecordTableBase& table) {
    OSTREL_CHECK(activeTx_, "records are removed only inside a write");
    tableState(table);
    db_->exec("DELETE FROM " + quoteName(table.name()));
    if (table.hasCounters()) db_->exec("DELETE FROM " + quoteName(table.countersName()));
    for (const auto& field : table.fields())
        if (field->kind == FieldKind::RecordList) db_->exec("DELETE FROM " + quoteName(table.linkTableName(*field)));
    for (const Inbound& in : inboundLinks(table.name()))
        db_->exec(in.isList ? "DELETE FROM " + quoteName(in.ownerTable + "." + in.field)
                            : "UPDATE " + quoteName(in.ownerTable) + " SET " + quoteName(in.field) + " = ''");
    bumpGeneration();
}

Int Store::countRows(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args) {
    ReadScope scope(*this);
    // A table the file does not have yet is created, so its count is 0 instead of an error.
    ensureTable(table);
    std::string sql = "SELECT count(*) FROM " + table.fromFor({}, where);
    if (!where.empty()) sql += " WHERE " + where;
    StatementUse stmt(*db_, sql);
    for (std::size_t i = 0; i < args.size(); ++i) stmt->bind(static_cast<int>(i + 1), args[i]);
    return stmt->step() ? stmt->columnInt(0) : 0;
}

// Returns the entries of one owner's list in order. `nextPos`, if given, receives the last
// position plus one, or 0 for an empty list, the place where saveLists appends.
std::vector<std::string> Store::listIdens(const std::string& linkTable, const std::string& ownerIden,
                                         std::int64_t* nextPos) {
    ReadScope scope(*this);
    std::vector<std::string> out;
    std::int64_t next = 0;
    StatementUse stmt(*db_, "SELECT _child, _pos FROM " + quoteName(linkTable) + " WHERE _owner = ? ORDER BY _pos");
    stmt->bind(1, std::string_view(ownerIden));
    while (stmt->step()) {
        out.emplace_back(stmt->columnText(0));
        next = stmt->columnInt(1) + 1;
    }
    if (nextPos) *nextPos = next;
    return out;
}

void Store::deleteAll() {
    write([&](WriteTx&) {
        std::vector<std::string> tables;
        {
            // The names are gathered first, and the query is finished before the first table is
            // emptied. _links is kept: ensureTable registers a table's links once per connection,
            // so without these rows later removals would not know what to clear.
            StatementUse stmt(*db_, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' "
                                    "AND name != '_links'");
            while (stmt->step()) tables.emplace_back(stmt->columnText(0));
        }
        for (const std::string& name : tables) db_->exec("DELETE FROM " + quoteName(name));
        bumpGeneration();
    });
}

namespace detail {

std::vector<std::string> loadListIdens(const std::string& linkTable, const std::string& ownerIden,
                                       std::int64_t* nextPos) {
    return store().listIdens(linkTable, ownerIden, nextPos);
}

// Puts the store into a write. This connection's own read transaction has to end first, as SQLite
// does not start a transaction inside another.
void beginWrite(Store& store, WriteTx* tx) {
    OSTREL_CHECK(!store.inWrite(), "a write inside a write");
    store.releaseSnapshots(true);
    store.db().awaitCheckpoint();
    // Kept statements: a write per game would otherwise parse these every time.
    StatementUse begin(store.db(), "BEGIN IMMEDIATE");
    begin->step();
    // Set after BEGIN has succeeded; a failure above leaves the store outside a write.
    store.activeTx_ = tx;
}

void commitWrite(Store& store) {
    {
        StatementUse commit(store.db(), "COMMIT");
        commit->step();
    }
    countCommittedWrite();
    // Reached only if COMMIT succeeded. Until then the store still counts as in a write, which the
    // rollback ends.
    store.activeTx_ = nullptr;
    // The bumps made during the write are not enough. If one moved the counter to 8 and another
    // thread then opened a snapshot, that snapshot is marked 8 but holds the old rows; moving on
    // to 9 makes it reopen.
    store.bumpGeneration();
    // Snapshots other threads took during the write are out of date now.
    store.releaseSnapshots(false);
    store.refreshPlannerStatistics();
}

void rollbackWrite(Store& store) {
    // SQLite may have rolled back by itself after an error, in which case this finds no
    // transaction; the failure is ignored so that the state below is still put right.
    store.db().tryExec("ROLLBACK", nullptr);
    store.activeTx_ = nullptr;
    store.ensured_.clear();  // tables created inside the write are gone again
    // Links registered inside the write went with it, so the cached lists may name some that the
    // file no longer has.
    store.inbound_.clear();
    store.bumpGeneration();
}

}  // namespace detail

// The records are held as bare pointers, which only their table knows how to destroy. Pointers to
// them given out by adopt() or lookup() end here.
WriteTx::~WriteTx() {
    for (auto& [table, objects] : maps_) {
        for (auto& [iden, managed] : objects.byIden) table->destroy(managed.record);
        for (Managed& managed : objects.pending) table->destroy(managed.record);
    }
}

// Gives the table's objects by iden, first moving in those added since the last call. The key is
// the iden at that moment; a later change of the iden in the object does not move it in the map.
WriteTx::Map& WriteTx::mapOf(const RecordTableBase& table) {
    Objects& objects = maps_[&table];
    if (!objects.pending.empty()) {
        objects.byIden.reserve(objects.byIden.size() + objects.pending.size());
        for (Managed& managed : objects.pending) {
            std::string iden = std::get<std::string>(table.idenField().value(managed.record));
            bool fresh = objects.byIden.emplace(iden, managed).second;
            OSTREL_CHECK(fresh, "record added twice to the store: " + iden);
        }
        objects.pending.clear();
    }
    return objects.byIden;
}

// Gives one object per iden within the write. A record already held is returned as it is and the
// row is not read, so changes made to it in memory are not overwritten by the file.
void* WriteTx::adopt(const RecordTableBase& table, Statement& stmt) {
    Map& map = mapOf(table);
    std::string iden(stmt.columnText(table.idenField().column + 1));
    auto it = map.find(iden);
    if (it != map.end()) return it->second.record;
    // Held until adopted: a row of the file that does not read throws halfway through it.
    const auto destroy = [&table](void* record) { table.destroy(record); };
    std::unique_ptr<void, decltype(destroy)> record(table.create(), destroy);
    store_.readRecord(table, stmt, record.get());
    // The map gets its entry before the unique_ptr lets go, so a failing insertion still destroys
    // the record.
    map.emplace(std::move(iden), Managed{record.get(), stmt.columnInt(0)});
    return record.release();
}

// Looks among the write's objects, then in the file. Returns null when neither has the iden.
WriteTx::Managed* WriteTx::lookup(const RecordTableBase& table, const std::string& iden) {
    Map& map = mapOf(table);
    auto it = map.find(iden);
    if (it != map.end()) return &it->second;
    void* found = nullptr;
    store_.selectByIden(table, iden, [&](Statement& stmt) { found = adopt(table, stmt); });
    if (!found) return nullptr;
    // adopt() put the record into this same map, so `map` still refers to it and the search finds
    // the new entry.
    return &map.find(iden)->second;
}

void WriteTx::dropInbound(const RecordTableBase& table, const std::unordered_set<std::string>& idens) {
    for (const Store::Inbound& in : store_.inboundLinks(table.name())) {
        for (auto& [owner, objects] : maps_) {
            if (owner->name() != in.ownerTable) continue;
            const FieldInfo* field = owner->find(in.field);
            // The file may name a link that the record type no longer has; there is nothing in
            // memory to clear then.
            if (!field) continue;
            // Calling mapOf inside the loop over maps_ adds no entry, since this owner's is
            // already there, so the loop's position stays good. It brings in the pending objects,
            // whose links must be cleared as well.
            for (auto& [ownerIden, managed] : mapOf(*owner)) field->dropLinked(managed.record, idens);
        }
    }
}

// Removes by a condition that is judged on the stored rows, then brings the objects in memory into
// line. Pointers to the removed records are dead afterwards.
Int WriteTx::removeWhere(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args) {
    // The write's objects among the removed, and its objects that link to them, follow the
    // store; the idens are read only when the write holds such objects.
    const auto holds = [&](const std::string& tableName) {
        for (auto& [owner, objects] : maps_)
            if (owner->name() == tableName && (!objects.byIden.empty() || !objects.pending.empty())) return true;
        return false;
    };
    bool followed = holds(table.name());
    for (const Store::Inbound& in : store_.inboundLinks(table.name())) followed = followed || holds(in.ownerTable);
    std::vector<std::string> removed;
    const Int count = store_.deleteRecords(table, where, args, followed ? &removed : nullptr);
    // Empty when nothing was removed, or when the idens were not asked for because the write holds
    // no object concerned.
    if (removed.empty()) return count;
    Map& map = mapOf(table);
    for (const std::string& iden : removed) {
        if (auto it = map.find(iden); it != map.end()) {
            table.destroy(it->second.record);
            map.erase(it);
        }
    }
    // One pass over the linking objects for all of them: a season's pruning removes thousands.
    dropInbound(table, std::unordered_set<std::string>(removed.begin(), removed.end()));
    return count;
}

}  // namespace ostrel
