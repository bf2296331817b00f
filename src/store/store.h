// The object store over SQLite. Each thread has its own connection to the selected store file;
// reads return copies, writes happen inside store().write([&](WriteTx& tx) { ... }).
#pragma once

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/query.h"
#include "store/record.h"
#include "store/sqlite.h"

namespace ostrel {

template <class R> class Results;
class WriteTx;
class Store;

// What an addition (WriteTx::addTo) does to a record's numeric fields with the values of a
// record `by`: a summed field takes by's value added; a held one too, the sum then held within
// [lowest, highest]; an atLeast field rises to by's value where that is larger.
struct HeldSum {
    const FieldInfo* field;
    SqlValue lowest, highest;
};
struct ColumnAdditions {
    std::vector<const FieldInfo*> summed;
    std::vector<HeldSum> held;
    std::vector<const FieldInfo*> atLeast;
};

namespace detail {
void beginWrite(Store& store, WriteTx* tx);
void commitWrite(Store& store);
void rollbackWrite(Store& store);
}  // namespace detail

// Makes `path` the store file every later store() call lands in, on every thread.
void selectStoreFile(const std::string& path);
// The selected file, empty when none is selected.
std::string selectedStoreFile();
// Before a store file is removed: this thread's connection to it is closed and it is no longer
// selected, so nothing writes into a file of that name until a slot is selected again. Other
// threads' connections close at their next use; SQLite sees the file has gone and leaves any
// new file of that name alone.
void releaseStoreFile(const std::string& path);
// Counts every change made through any store, so kept results know when to re-run.
std::uint64_t storeGeneration();

class Store {
public:
    // The store of the selected file on this thread, opened on first use.
    static Store& current();
    ~Store();

    // Every record of R matching q, in insertion order unless sorted; re-runs when the store
    // has changed since it last ran.
    template <class R> Results<R> objects(Query<R> q = {});
    template <class R> std::vector<R> fetch(const Query<R>& q = {}, const std::vector<SortKey>& sort = {},
                                            Int limit = -1);
    template <class R> std::optional<R> first(const Query<R>& q = {}, const std::vector<SortKey>& sort = {});
    template <class R> std::optional<R> find(const std::string& iden);
    template <class R> Int count(const Query<R>& q = {});

    // One transaction: committed when body returns, rolled back when it throws or the commit
    // fails (a StoreError reaches the caller). A write inside a write is a programming error.
    template <class F> void write(F&& body);
    // Removes every record of every class in one write.
    void deleteAll();

    // The connection, for statements run inside a write or a ReadScope.
    Database& db() { return *db_; }
    bool inWrite() const { return activeTx_ != nullptr; }

    // Held around every read outside a write. Such reads share one read transaction as long
    // as nothing in any store changes: opening a read transaction costs two file-lock system
    // calls, which used to dominate a point query. A write anywhere ends the idle ones first,
    // so a kept snapshot never hides a change nor holds back the log's checkpoints for long.
    class ReadScope {
    public:
        explicit ReadScope(Store& store);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        Store& store_;
        bool held_;
    };

    // For a job whose caller waits on it on another thread: while it lives, store() on this
    // thread is the lender's store, so the job reads and writes through the caller's
    // connection and finds its pages already cached. Only one thread may use it at a time.
    class Borrow {
    public:
        explicit Borrow(Store& lender);
        ~Borrow();
        Borrow(const Borrow&) = delete;
        Borrow& operator=(const Borrow&) = delete;

    private:
        Store* previous_;
    };

    // For a job that must stay with one file whatever is selected meanwhile (the league
    // build): while it lives, store() on this thread is a connection of its own to `path`.
    // A file that cannot be opened throws a StoreError.
    class Pin {
    public:
        explicit Pin(const std::string& path);
        ~Pin();
        Pin(const Pin&) = delete;
        Pin& operator=(const Pin&) = delete;

    private:
        std::unique_ptr<Store> store_;
        Store* previous_;
    };

    // Type-erased core used by the templates above.
    void ensureTable(const RecordTableBase& table);
    void select(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                const std::vector<SortKey>& sort, Int limit, const std::function<void(Statement&)>& onRow);
    void readRecord(const RecordTableBase& table, Statement& stmt, void* record);
    // The row with this iden, through a statement prepared once per class; false when none.
    bool selectByIden(const RecordTableBase& table, std::string_view iden, const std::function<void(Statement&)>& onRow);
    Int insertRecord(const RecordTableBase& table, const void* record);
    // Several rows per statement; for classes without lists.
    void insertRecords(const RecordTableBase& table, const std::vector<const void*>& records);
    // Writes the columns whose values differ from `before`, the record as it was; with
    // `whole`, every unindexed column and the changed indexed ones, by one statement whatever
    // changed.
    void updateRecord(const RecordTableBase& table, Int rowid, const void* record, const void* before,
                      bool whole = false);
    // The named columns of the row with this iden into record; its rowid, or -1 when none.
    Int readFields(const RecordTableBase& table, std::string_view iden, const std::vector<const FieldInfo*>& fields,
                   void* record);
    // Writes the columns whose values differ from `before`; every one must be among `fields`.
    void patchRecord(const RecordTableBase& table, Int rowid, const std::vector<const FieldInfo*>& fields,
                     const void* record, const void* before);
    // Changes the columns of the rows with these idens as `columns` says, with `by`'s values,
    // in one statement that reads nothing first, for the rows that also match where. With
    // `changed`, the idens of the rows it changed go there. How many it changed.
    Int addToColumns(const RecordTableBase& table, const std::vector<std::string_view>& idens,
                     const std::string& where, const std::vector<SqlValue>& args, const void* by,
                     const ColumnAdditions& columns, std::vector<std::string>* changed);
    // Adds `by` to the column of every row matching where, each result held within [lowest,
    // cap], in one statement; rows it would leave as they are stay unwritten. With `changed`,
    // their idens go there. How many rows changed.
    Int addToEveryColumn(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                         const FieldInfo& field, const SqlValue& by, const SqlValue& lowest, const SqlValue& cap,
                         std::vector<std::string>* changed);
    void deleteRecord(const RecordTableBase& table, Int rowid, const std::string& iden);
    // Every row matching where, in a few statements whatever their number, with their lists
    // and every list entry and link pointing at them. With `removed`, their idens go there.
    Int deleteRecords(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args,
                      std::vector<std::string>* removed);
    // Every row of the class, its lists, and every list entry and link pointing at it.
    void deleteEveryRecord(const RecordTableBase& table);
    Int countRows(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args);
    // A list's entries in order; the position after the last goes to nextPos when given.
    std::vector<std::string> listIdens(const std::string& linkTable, const std::string& ownerIden,
                                       std::int64_t* nextPos = nullptr);
    // (owner table, field, kind) of every list or link that points at `target`.
    struct Inbound {
        std::string ownerTable, field;
        bool isList;
    };
    const std::vector<Inbound>& inboundLinks(const std::string& target);

private:
    friend class WriteTx;
    friend void detail::beginWrite(Store&, WriteTx*);
    friend void detail::commitWrite(Store&);
    friend void detail::rollbackWrite(Store&);
    Store(std::unique_ptr<Database> db, std::uint64_t epoch);
    void saveLists(const RecordTableBase& table, const void* record, bool isNew);
    // After a statement that names `expected` rows of the class (one record's, by its row or
    // its iden), which it must change: any other count is the file's doing (a column of the
    // player's named rowid hides the row's number; a trigger made since the look drops the
    // write). That throws a damaged file's StoreError, which rolls the whole write back, naming
    // what in the file differs where the look finds it: never a write gone elsewhere in silence.
    void expectRows(const RecordTableBase& table, std::string_view write, Int expected);
    [[noreturn]] void wrongRowCount(const RecordTableBase& table, std::string_view write, Int expected, Int changed);
    // Writes these columns of the row; past the kept statements, the columns widenTo accepts
    // instead when it is given.
    void writeColumns(const RecordTableBase& table, Int rowid, const void* record,
                      std::vector<const FieldInfo*> columns, const std::function<bool(const FieldInfo&)>& widenTo);
    void bumpGeneration();
    // After a commit: when the rows this connection has added since the planner's statistics
    // were last taken have doubled, takes them again.
    void refreshPlannerStatistics();
    // Snapshot upkeep; the caller holds snapshotMutex_.
    void openSnapshot();
    void closeSnapshot();
    // Ends every idle snapshot of other threads (and this thread's own), so none hides a
    // commit or holds back a checkpoint.
    void releaseSnapshots(bool ownToo);

    std::unique_ptr<Database> db_;
    std::uint64_t epoch_;
    // Per class: whether its tables exist on this connection, and its prepared row statements.
    struct TableState {
        Statement* insert = nullptr;
        Statement* insertMany = nullptr;  // several rows at once (insertRecords)
        std::string insertManySql;
        Statement* byIden = nullptr;
        Statement* insertCounters = nullptr;  // a record's row of counters
        // Updates of some counters, by their positions.
        std::unordered_map<std::string, std::unique_ptr<Statement>> counterUpdates;
        // Updates of some columns, by the columns' positions; a bounded set, as the columns a
        // change touches vary with the record. Past the bound, updates of the changed indexed
        // columns and every unindexed one.
        std::unordered_map<std::string, std::unique_ptr<Statement>> partialUpdates, wideUpdates;
        // Additions to columns (addToColumns), by their columns and condition.
        struct Addition {
            std::string sql;
            std::unique_ptr<Statement> statement;
            bool returning = false;  // it tells the rows it changed by RETURNING
        };
        std::unordered_map<std::string, Addition> additions;
    };
    std::vector<std::unique_ptr<TableState>> ensured_;  // by table slot
    TableState& tableState(const RecordTableBase& table);
    std::unordered_map<std::string, std::vector<Inbound>> inbound_;
    WriteTx* activeTx_ = nullptr;
    Int rowsAdded_ = 0, rowsAddedAtStatistics_ = 0;
    // Taken by this thread for the length of a read, and by a writer of another thread that
    // ends this store's idle snapshot.
    std::mutex snapshotMutex_;
    bool snapshotOpen_ = false;
    std::uint64_t snapshotGeneration_ = 0;
    int readDepth_ = 0;
};

inline Store& store() { return Store::current(); }

// The records of one write. Records fetched here are the store's own objects (one object per
// record for the whole write); change them only through update, which writes through at once.
class WriteTx {
public:
    explicit WriteTx(Store& store) : store_(store) {}
    ~WriteTx();
    WriteTx(const WriteTx&) = delete;
    WriteTx& operator=(const WriteTx&) = delete;

    template <class R> R& add(R record);
    // Adds many records of a class without lists at once, such as a game's play-by-play. The
    // write holds no object for them; a later lookup in the write reads them back.
    template <class R> void addAll(const std::vector<R>& records);
    template <class R> std::vector<R*> query(const Query<R>& q = {}, const std::vector<SortKey>& sort = {},
                                             Int limit = -1);
    template <class R> R* first(const Query<R>& q = {}, const std::vector<SortKey>& sort = {});
    template <class R> R* find(const std::string& iden);
    // The rowid of the write's own object with this iden (one it read or added), or -1.
    template <class R> Int rowidOf(const std::string& iden);
    // Applies change to the stored record with record's iden and writes it; record (when it
    // is a copy) is refreshed with the result.
    template <class R, class F> void update(R& record, F&& change);
    // The same for a change of many fields that differ from record to record (a sheet's
    // skills): the row is written by one statement whatever changed, instead of one prepared
    // for each set of changed fields.
    template <class R, class F> void updateWhole(R& record, F&& change);
    // Changes a few fields of the record with this iden without reading the rest, for writes
    // that touch a handful of fields of many wide records. Only `fields` are read (from the
    // write's own object when it has one, which then changes as in update) and change may set
    // only those. False when no record has that iden.
    template <class R, class F>
    bool patch(const std::string& iden, const std::vector<const FieldInfo*>& fields, F&& change);
    // The same for a caller that read `fields` of the record and its rowid earlier in this
    // write (fetchProjectedRows): the record is not read again. `read` holds those
    // fields and changes with the record.
    template <class R, class F>
    void patchRead(Int rowid, R& read, const std::vector<const FieldInfo*>& fields, F&& change);
    // Adds by's values of the summed fields to the stored record with this iden and raises
    // its atLeast fields to by's where larger, without reading it, provided it matches q; for
    // running totals kept in wide records. False (nothing changed) when no such record.
    template <class R>
    bool addTo(const std::string& iden, const Query<R>& q, const R& by, const std::vector<const FieldInfo*>& summed,
               const std::vector<const FieldInfo*>& atLeast);
    // The same with held sums too (ColumnAdditions).
    template <class R>
    bool addTo(const std::string& iden, const Query<R>& q, const R& by, const ColumnAdditions& columns);
    // The same addition to several records at once, in one statement: the idens of those it
    // changed (those that match q), in no particular order.
    template <class R>
    std::vector<std::string> addToEach(const std::vector<std::string_view>& idens, const Query<R>& q,
                                       const R& by, const ColumnAdditions& columns);
    // Adds `by` to the field of every record matching q, each result held at most `cap`,
    // without reading them: for small upkeep of many wide records (a week's chemistry). The
    // write's objects among them change with the store. How many records changed.
    template <class R, class T> Int addToEvery(const Query<R>& q, T R::*member, T by, T cap);
    // The same with each result held at least `lowest` too.
    template <class R, class T> Int addToEvery(const Query<R>& q, T R::*member, T by, T lowest, T cap);
    template <class R> void remove(const R& record);
    // Removes every record matching q in a few statements, however many there are; the
    // write's objects among them are gone afterwards, as after remove. How many it removed.
    template <class R> Int removeAll(const Query<R>& q);
    // Removes every record of the class in a few statements (a league's wipe). Only at the
    // start of a write: the write may hold no records yet.
    template <class R> void removeEvery();

    Store& store() { return store_; }

private:
    struct Managed {
        void* record;
        Int rowid;
    };
    // The write's objects of one class by iden. Records added in bulk wait in `pending` and
    // join the map on the next lookup, so a long run of adds costs no hashing.
    struct Objects {
        std::unordered_map<std::string, Managed> byIden;
        std::vector<Managed> pending;
    };
    using Map = std::unordered_map<std::string, Managed>;
    Map& mapOf(const RecordTableBase& table);
    // The managed object for a row being read, creating it when new.
    void* adopt(const RecordTableBase& table, Statement& stmt);
    Managed* lookup(const RecordTableBase& table, const std::string& iden);
    template <class R, class F> void updateManaged(R& record, F&& change, bool whole);
    void dropInbound(const RecordTableBase& table, const std::unordered_set<std::string>& idens);
    Int removeWhere(const RecordTableBase& table, const std::string& where, const std::vector<SqlValue>& args);

    Store& store_;
    std::unordered_map<const RecordTableBase*, Objects> maps_;
};

// A kept query result: re-runs on access when the store has changed since it last ran.
// References it hands out stay valid until the next access after a change.
template <class R>
class Results {
public:
    Results() = default;
    Results(Query<R> q, std::vector<SortKey> sort = {}) : query_(std::move(q)), sort_(std::move(sort)) {}

    Results sorted(std::vector<SortKey> keys) const { return Results(query_, std::move(keys)); }
    Results sorted(SortKey key) const { return sorted(std::vector<SortKey>{std::move(key)}); }
    Results filter(const Query<R>& more) const { return Results(query_ && more, sort_); }

    std::size_t size() const { return rows().size(); }
    bool empty() const { return rows().empty(); }
    const R& operator[](std::size_t i) const { return rows()[i]; }
    auto begin() const { return rows().begin(); }
    auto end() const { return rows().end(); }
    std::optional<R> first() const {
        const auto& r = rows();
        return r.empty() ? std::nullopt : std::optional<R>(r.front());
    }
    std::optional<R> last() const {
        const auto& r = rows();
        return r.empty() ? std::nullopt : std::optional<R>(r.back());
    }
    const std::vector<R>& rows() const {
        std::uint64_t now = storeGeneration();
        if (!fresh_ || now != generation_) {
            rows_ = store().template fetch<R>(query_, sort_);
            generation_ = now;
            fresh_ = true;
        }
        return rows_;
    }
    const Query<R>& query() const { return query_; }

private:
    Query<R> query_;
    std::vector<SortKey> sort_;
    mutable std::vector<R> rows_;
    mutable std::uint64_t generation_ = 0;
    mutable bool fresh_ = false;
};

// ---- templates ----

template <class R>
Results<R> Store::objects(Query<R> q) {
    return Results<R>(std::move(q));
}

template <class R>
std::vector<R> Store::fetch(const Query<R>& q, const std::vector<SortKey>& sort, Int limit) {
    const RecordTable<R>& table = tableOf<R>();
    std::vector<R> out;
    select(table, q.sql, q.args, sort, limit, [&](Statement& stmt) {
        out.emplace_back();
        readRecord(table, stmt, &out.back());
    });
    return out;
}

template <class R>
std::optional<R> Store::first(const Query<R>& q, const std::vector<SortKey>& sort) {
    auto rows = fetch<R>(q, sort, 1);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

template <class R>
std::optional<R> Store::find(const std::string& iden) {
    const RecordTable<R>& table = tableOf<R>();
    std::optional<R> out;
    selectByIden(table, iden, [&](Statement& stmt) {
        out.emplace();
        readRecord(table, stmt, &*out);
    });
    return out;
}

template <class R>
Int Store::count(const Query<R>& q) {
    return countRows(tableOf<R>(), q.sql, q.args);
}

template <class F>
void Store::write(F&& body) {
    WriteTx tx(*this);
    detail::beginWrite(*this, &tx);
    try {
        body(tx);
        detail::commitWrite(*this);
    } catch (...) {
        // A body that threw, or a commit the file refused (a full disk): nothing is kept.
        detail::rollbackWrite(*this);
        throw;
    }
}

template <class R>
R& WriteTx::add(R record) {
    const RecordTable<R>& table = tableOf<R>();
    Int rowid = store_.insertRecord(table, &record);
    R* managed = new R(std::move(record));
    maps_[&table].pending.push_back(Managed{managed, rowid});
    return *managed;
}

template <class R>
void WriteTx::addAll(const std::vector<R>& records) {
    std::vector<const void*> rows;
    rows.reserve(records.size());
    for (const R& record : records) rows.push_back(&record);
    store_.insertRecords(tableOf<R>(), rows);
}

template <class R>
std::vector<R*> WriteTx::query(const Query<R>& q, const std::vector<SortKey>& sort, Int limit) {
    const RecordTable<R>& table = tableOf<R>();
    std::vector<R*> out;
    store_.select(table, q.sql, q.args, sort, limit,
                  [&](Statement& stmt) { out.push_back(static_cast<R*>(adopt(table, stmt))); });
    return out;
}

template <class R>
R* WriteTx::first(const Query<R>& q, const std::vector<SortKey>& sort) {
    auto rows = query<R>(q, sort, 1);
    return rows.empty() ? nullptr : rows.front();
}

template <class R>
R* WriteTx::find(const std::string& iden) {
    Managed* m = lookup(tableOf<R>(), iden);
    return m ? static_cast<R*>(m->record) : nullptr;
}

template <class R>
Int WriteTx::rowidOf(const std::string& iden) {
    Map& map = mapOf(tableOf<R>());
    auto it = map.find(iden);
    return it == map.end() ? -1 : it->second.rowid;
}

template <class R, class F>
void WriteTx::update(R& record, F&& change) {
    updateManaged(record, std::forward<F>(change), false);
}

template <class R, class F>
void WriteTx::updateWhole(R& record, F&& change) {
    updateManaged(record, std::forward<F>(change), true);
}

template <class R, class F>
void WriteTx::updateManaged(R& record, F&& change, bool whole) {
    const RecordTable<R>& table = tableOf<R>();
    Managed* m = lookup(table, record.iden);
    OSTREL_CHECK(m, "update of a record that is not in the store: " + record.iden);
    R& managed = *static_cast<R*>(m->record);
    const R before = managed;
    change(managed);
    OSTREL_CHECK(managed.iden == before.iden, "a record's iden cannot change");
    store_.updateRecord(table, m->rowid, &managed, &before, whole);
    if (&record != &managed) record = managed;
}

template <class R, class F>
bool WriteTx::patch(const std::string& iden, const std::vector<const FieldInfo*>& fields, F&& change) {
    const RecordTable<R>& table = tableOf<R>();
    Map& map = mapOf(table);
    if (auto it = map.find(iden); it != map.end()) {
        update(*static_cast<R*>(it->second.record), std::forward<F>(change));
        return true;
    }
    R record;
    const Int rowid = store_.readFields(table, iden, fields, &record);
    if (rowid < 0) return false;
    const R before = record;
    change(record);
    store_.patchRecord(table, rowid, fields, &record, &before);
    return true;
}

template <class R, class F>
void WriteTx::patchRead(Int rowid, R& read, const std::vector<const FieldInfo*>& fields, F&& change) {
    const RecordTable<R>& table = tableOf<R>();
    Map& map = mapOf(table);
    if (auto it = map.find(read.iden); it != map.end()) {
        OSTREL_CHECK(it->second.rowid == rowid, "a patch of a row that moved: " + read.iden);
        update(*static_cast<R*>(it->second.record), change);
        change(read);
        return;
    }
    const R before = read;
    change(read);
    store_.patchRecord(table, rowid, fields, &read, &before);
}

template <class R>
bool WriteTx::addTo(const std::string& iden, const Query<R>& q, const R& by, const std::vector<const FieldInfo*>& summed,
                    const std::vector<const FieldInfo*>& atLeast) {
    return addTo(iden, q, by, ColumnAdditions{summed, {}, atLeast});
}

template <class R>
bool WriteTx::addTo(const std::string& iden, const Query<R>& q, const R& by, const ColumnAdditions& columns) {
    const RecordTable<R>& table = tableOf<R>();
    if (store_.addToColumns(table, {iden}, q.sql, q.args, &by, columns, nullptr) == 0) return false;
    // The write's own object, when it has one, reads the result back.
    Map& map = mapOf(table);
    if (auto it = map.find(iden); it != map.end())
        store_.selectByIden(table, iden, [&](Statement& stmt) { store_.readRecord(table, stmt, it->second.record); });
    return true;
}

template <class R>
std::vector<std::string> WriteTx::addToEach(const std::vector<std::string_view>& idens, const Query<R>& q,
                                            const R& by, const ColumnAdditions& columns) {
    const RecordTable<R>& table = tableOf<R>();
    std::vector<std::string> changed;
    if (idens.empty()) return changed;
    store_.addToColumns(table, idens, q.sql, q.args, &by, columns, &changed);
    Map& map = mapOf(table);
    for (const std::string& iden : changed)
        if (auto it = map.find(iden); it != map.end())
            store_.selectByIden(table, iden,
                                [&](Statement& stmt) { store_.readRecord(table, stmt, it->second.record); });
    return changed;
}

template <class R, class T>
Int WriteTx::addToEvery(const Query<R>& q, T R::*member, T by, T cap) {
    return addToEvery(q, member, by, std::numeric_limits<T>::lowest(), cap);
}

template <class R, class T>
Int WriteTx::addToEvery(const Query<R>& q, T R::*member, T by, T lowest, T cap) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "only numbers add up");
    const RecordTable<R>& table = tableOf<R>();
    Map& map = mapOf(table);
    std::vector<std::string> changed;
    const Int count =
        store_.addToEveryColumn(table, q.sql, q.args, table.fieldOf(member), detail::toSql(by), detail::toSql(lowest),
                                detail::toSql(cap), map.empty() ? nullptr : &changed);
    for (const std::string& iden : changed)
        if (auto it = map.find(iden); it != map.end()) {
            R& held = *static_cast<R*>(it->second.record);
            held.*member = std::max<T>(std::min<T>(held.*member + by, cap), lowest);
        }
    return count;
}

template <class R>
void WriteTx::remove(const R& record) {
    const RecordTable<R>& table = tableOf<R>();
    const std::string iden = record.iden;  // record may be the managed object itself
    Managed* m = lookup(table, iden);
    if (!m) return;
    Int rowid = m->rowid;
    void* object = m->record;
    mapOf(table).erase(iden);
    store_.deleteRecord(table, rowid, iden);
    dropInbound(table, {iden});
    table.destroy(object);
}

template <class R>
Int WriteTx::removeAll(const Query<R>& q) {
    return removeWhere(tableOf<R>(), q.sql, q.args);
}

template <class R>
void WriteTx::removeEvery() {
    OSTREL_CHECK(maps_.empty(), "removeEvery after records were read or added in the write");
    store_.deleteEveryRecord(tableOf<R>());
}

}  // namespace ostrel
