// Record classes: plain structs with defaulted public fields and one field table declared
// beside them with OSTREL_RECORD. The table serves both directions (write and read), names the
// SQL table (the class name) and its columns (the field names), and gives access by name.
//
//   struct GameDetails { std::string iden = newUuid(); Int season = 0; ... };
//   OSTREL_RECORD(GameDetails, OSTREL_FIELD(iden), OSTREL_FIELD(season), ...)
//   OSTREL_RECORD_TABLE(GameDetails)   // in one source file
#pragma once

#include <algorithm>
#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/clock.h"
#include "core/fatal.h"
#include "core/uuid.h"
#include "store/sqlite.h"

namespace ostrel {

using Int = std::int64_t;

enum class FieldKind { String, Int, Double, Bool, Date, IntList, DoubleList, StringList, RecordList, Link };

namespace detail {
// Lazily reads a list field's member identifiers from the current store (store.cpp); the
// position after the last stored entry goes to nextPos.
std::vector<std::string> loadListIdens(const std::string& linkTable, const std::string& ownerIden,
                                       std::int64_t* nextPos);
}  // namespace detail

// An ordered list of links to records of T (a player's `skill` rows). Kept in a link table;
// read from the store on first use.
template <class T>
class RecordList {
public:
    RecordList() = default;
    // A copy or a move may not match what the store holds: its first save rewrites the list.
    RecordList(const RecordList& other)
        : ids_(other.ids_), loaded_(other.loaded_), dirty_(other.dirty_), linkTable_(other.linkTable_),
          ownerIden_(other.ownerIden_) {}
    RecordList(RecordList&& other) noexcept
        : ids_(std::move(other.ids_)), loaded_(other.loaded_), dirty_(other.dirty_),
          linkTable_(std::move(other.linkTable_)), ownerIden_(std::move(other.ownerIden_)) {}
    RecordList& operator=(const RecordList& other) {
        if (this != &other) *this = RecordList(other);
        return *this;
    }
    RecordList& operator=(RecordList&& other) noexcept {
        ids_ = std::move(other.ids_);
        loaded_ = other.loaded_;
        dirty_ = other.dirty_;
        linkTable_ = std::move(other.linkTable_);
        ownerIden_ = std::move(other.ownerIden_);
        stored_ = unknownStored;
        nextPos_ = 0;
        return *this;
    }

    const std::vector<std::string>& idens() const {
        if (!loaded_) {
            ids_ = detail::loadListIdens(linkTable_, ownerIden_, &nextPos_);
            loaded_ = true;
            stored_ = ids_.size();
        }
        return ids_;
    }
    std::size_t size() const { return idens().size(); }
    bool empty() const { return idens().empty(); }
    const std::string& operator[](std::size_t i) const { return idens()[i]; }

    void append(const T& record) { appendIden(record.iden); }
    void appendIden(std::string iden) {
        idens();
        ids_.push_back(std::move(iden));
        dirty_ = true;
    }
    void removeAt(std::size_t i) {
        idens();
        ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(i));
        dirty_ = true;
        stored_ = unknownStored;
    }
    void clear() {
        ids_.clear();
        loaded_ = true;
        dirty_ = true;
        stored_ = unknownStored;
    }

    // Store internals.
    void markUnloaded(std::string linkTable, std::string ownerIden) {
        linkTable_ = std::move(linkTable);
        ownerIden_ = std::move(ownerIden);
        loaded_ = false;
        dirty_ = false;
        ids_.clear();
        stored_ = unknownStored;
    }
    bool dirty() const { return dirty_; }
    void markClean() const { dirty_ = false; }
    bool loaded() const { return loaded_; }
    bool dropIdens(const std::unordered_set<std::string>& idens) {
        if (!loaded_) return false;
        if (std::erase_if(ids_, [&](const std::string& iden) { return idens.contains(iden); }) == 0) return false;
        stored_ = unknownStored;
        return true;
    }
    // How many leading entries the store holds, as its whole list, below position nextPos():
    // only appended since it was loaded or saved. Nullopt when not known.
    std::optional<std::size_t> storedPrefix() const {
        if (stored_ == unknownStored) return std::nullopt;
        return stored_;
    }
    std::int64_t nextPos() const { return nextPos_; }
    // After the store wrote the whole list at positions below nextPos.
    void markSaved(std::int64_t nextPos) const {
        dirty_ = false;
        stored_ = ids_.size();
        nextPos_ = nextPos;
    }

private:
    static constexpr std::size_t unknownStored = static_cast<std::size_t>(-1);
    mutable std::vector<std::string> ids_;
    mutable bool loaded_ = true;  // a new record's list is complete and empty
    mutable bool dirty_ = false;
    mutable std::size_t stored_ = unknownStored;
    mutable std::int64_t nextPos_ = 0;
    std::string linkTable_;
    std::string ownerIden_;
};

// An optional link to one record of T (`TeamNew.rating`); empty `iden` when absent.
template <class T>
struct Link {
    std::string iden;
    bool present() const { return !iden.empty(); }
    void set(const T& record) { iden = record.iden; }
    void clear() { iden.clear(); }
    bool operator==(const Link&) const = default;
};

template <class T> struct IsRecordList : std::false_type {};
template <class T> struct IsRecordList<RecordList<T>> : std::true_type { using Target = T; };
template <class T> struct IsLink : std::false_type {};
template <class T> struct IsLink<Link<T>> : std::true_type { using Target = T; };

// Compact list columns: JSON arrays, readable in the sqlite3 shell.
std::string encodeList(const std::vector<std::int64_t>& values);
std::string encodeList(const std::vector<double>& values);
std::string encodeList(const std::vector<std::string>& values);
// The same into `out`, whose memory is reused (a game's play-by-play is one list of 40 KB).
void encodeListInto(std::string& out, const std::vector<std::int64_t>& values);
void encodeListInto(std::string& out, const std::vector<double>& values);
void encodeListInto(std::string& out, const std::vector<std::string>& values);
// Appends text as a quoted JSON string.
void appendJsonText(std::string& out, std::string_view text);
// A list of numbers that does not read (text put there by hand or another program) throws the
// store's damaged-file error.
void decodeList(std::string_view text, std::vector<std::int64_t>& out);
void decodeList(std::string_view text, std::vector<double>& out);
void decodeList(std::string_view text, std::vector<std::string>& out);
// Whether decodeList reads `text` as a list of kind IntList or DoubleList.
bool isNumberList(std::string_view text, FieldKind kind);

class RecordTableBase;

// One field of a record class, type-erased.
class FieldInfo {
public:
    FieldInfo(std::string name, FieldKind kind, bool indexed)
        : name(std::move(name)), kind(kind), indexed(indexed) {}
    virtual ~FieldInfo() = default;

    std::string name;
    FieldKind kind;
    bool indexed;
    // A counter changed every week or game (a player's morale): kept in the class's narrow
    // counters table, as SQLite rewrites a whole wide row to change one of its columns.
    bool counter = false;
    // Record class of a list or link field, looked up on use so tables can name each other.
    const RecordTableBase& (*targetTable)() = nullptr;
    int column = -1;     // position among the stored columns (lists of records have none)

    bool isColumn() const { return kind != FieldKind::RecordList; }
    bool isNumeric() const { return kind == FieldKind::Int || kind == FieldKind::Double || kind == FieldKind::Bool; }

    virtual void bind(Statement& stmt, int index, const void* record) const = 0;
    virtual void read(Statement& stmt, int column, void* record) const = 0;
    virtual SqlValue value(const void* record) const = 0;
    virtual double number(const void* record) const = 0;   // Int, Double, Bool; 0 otherwise
    virtual const void* address(const void* record) const = 0;
    // Whether the field holds the same stored value in both records (numbers bit for bit);
    // lists of records count as the same, they are saved on their own.
    virtual bool same(const void* a, const void* b) const = 0;
    // Lists and links: forget deleted records; true when something changed.
    virtual bool dropLinked(void*, const std::unordered_set<std::string>&) const { return false; }
    // Lists of records: the list object, for the store to load and save.
    virtual std::vector<std::string>* listIdens(void*) const { return nullptr; }
    virtual void prepareList(void*, const std::string&, const std::string&) const {}
    virtual bool listDirty(const void*) const { return false; }
    virtual const std::vector<std::string>* loadedList(const void*) const { return nullptr; }
    virtual void markListClean(const void*) const {}
    // Entries the store already holds of a loaded list, and the position after them.
    virtual std::optional<std::size_t> listStoredPrefix(const void*) const { return std::nullopt; }
    virtual std::int64_t listNextPos(const void*) const { return 0; }
    virtual void markListSaved(const void*, std::int64_t) const {}
};

template <class T> constexpr FieldKind fieldKindOf() {
    if constexpr (std::is_same_v<T, std::string>) return FieldKind::String;
    else if constexpr (std::is_same_v<T, std::int64_t>) return FieldKind::Int;
    else if constexpr (std::is_same_v<T, double>) return FieldKind::Double;
    else if constexpr (std::is_same_v<T, bool>) return FieldKind::Bool;
    else if constexpr (std::is_same_v<T, Date>) return FieldKind::Date;
    else if constexpr (std::is_same_v<T, std::vector<std::int64_t>>) return FieldKind::IntList;
    else if constexpr (std::is_same_v<T, std::vector<double>>) return FieldKind::DoubleList;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>) return FieldKind::StringList;
    else if constexpr (IsRecordList<T>::value) return FieldKind::RecordList;
    else if constexpr (IsLink<T>::value) return FieldKind::Link;
    else static_assert(sizeof(T) == 0, "unsupported field type");
}

template <class R, class T>
class TypedField final : public FieldInfo {
public:
    TypedField(std::string name, T R::*member, bool indexed)
        : FieldInfo(std::move(name), fieldKindOf<T>(), indexed), member_(member) {}

    T& get(void* record) const { return static_cast<R*>(record)->*member_; }
    const T& get(const void* record) const { return static_cast<const R*>(record)->*member_; }

    void bind(Statement& stmt, int index, const void* record) const override {
        const T& v = get(record);
        if constexpr (std::is_same_v<T, bool>) stmt.bind(index, static_cast<std::int64_t>(v));
        else if constexpr (std::is_same_v<T, Date>) stmt.bind(index, v.secondsSince1970);
        // Texts stay in the record while the row statement runs: no copy.
        else if constexpr (std::is_same_v<T, std::string>) stmt.bindStatic(index, v);
        else if constexpr (std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>) stmt.bind(index, v);
        else if constexpr (IsLink<T>::value) stmt.bindStatic(index, std::string_view(v.iden));
        else if constexpr (IsRecordList<T>::value) {}
        else {
            // Encoded into the statement's own buffer, which outlives the step: no copy.
            std::string& text = stmt.textBuffer(index);
            encodeListInto(text, v);
            stmt.bindStatic(index, text);
        }
    }
    void read(Statement& stmt, int col, void* record) const override {
        T& v = get(record);
        if constexpr (std::is_same_v<T, bool>) v = stmt.columnInt(col) != 0;
        else if constexpr (std::is_same_v<T, Date>) v.secondsSince1970 = stmt.columnDouble(col);
        else if constexpr (std::is_same_v<T, std::string>) v.assign(stmt.columnText(col));
        else if constexpr (std::is_same_v<T, std::int64_t>) v = stmt.columnInt(col);
        else if constexpr (std::is_same_v<T, double>) v = stmt.columnDouble(col);
        else if constexpr (IsLink<T>::value) v.iden.assign(stmt.columnText(col));
        else if constexpr (IsRecordList<T>::value) {}
        else {
            v.clear();
            decodeList(stmt.columnText(col), v);
        }
    }
    SqlValue value(const void* record) const override {
        const T& v = get(record);
        if constexpr (std::is_same_v<T, bool>) return static_cast<std::int64_t>(v);
        else if constexpr (std::is_same_v<T, Date>) return v.secondsSince1970;
        else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::int64_t> ||
                           std::is_same_v<T, double>) return v;
        else if constexpr (IsLink<T>::value) return v.iden;
        else if constexpr (IsRecordList<T>::value) return encodeList(v.idens());
        else return encodeList(v);
    }
    double number(const void* record) const override {
        const T& v = get(record);
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::int64_t> || std::is_same_v<T, double>)
            return static_cast<double>(v);
        else return 0;
    }
    const void* address(const void* record) const override { return &get(record); }
    bool same(const void* a, const void* b) const override {
        const T& x = get(a);
        const T& y = get(b);
        if constexpr (IsRecordList<T>::value) return true;
        else if constexpr (std::is_same_v<T, double>) return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
        else if constexpr (std::is_same_v<T, Date>)
            return std::bit_cast<std::uint64_t>(x.secondsSince1970) == std::bit_cast<std::uint64_t>(y.secondsSince1970);
        else if constexpr (std::is_same_v<T, std::vector<double>>)
            return x.size() == y.size() &&
                   std::equal(x.begin(), x.end(), y.begin(), [](double p, double q) {
                       return std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(q);
                   });
        else return x == y;
    }

    bool dropLinked(void* record, const std::unordered_set<std::string>& idens) const override {
        T& v = get(record);
        if constexpr (IsRecordList<T>::value) return v.dropIdens(idens);
        else if constexpr (IsLink<T>::value) {
            if (!idens.contains(v.iden)) return false;
            v.clear();
            return true;
        } else return false;
    }
    void prepareList(void* record, const std::string& linkTable, const std::string& ownerIden) const override {
        if constexpr (IsRecordList<T>::value) get(record).markUnloaded(linkTable, ownerIden);
    }
    bool listDirty(const void* record) const override {
        if constexpr (IsRecordList<T>::value) return get(record).dirty();
        else return false;
    }
    const std::vector<std::string>* loadedList(const void* record) const override {
        if constexpr (IsRecordList<T>::value) {
            const T& v = get(record);
            return v.loaded() ? &v.idens() : nullptr;
        } else return nullptr;
    }
    void markListClean(const void* record) const override {
        if constexpr (IsRecordList<T>::value) get(record).markClean();
    }
    std::optional<std::size_t> listStoredPrefix(const void* record) const override {
        if constexpr (IsRecordList<T>::value) return get(record).storedPrefix();
        else return std::nullopt;
    }
    std::int64_t listNextPos(const void* record) const override {
        if constexpr (IsRecordList<T>::value) return get(record).nextPos();
        else return 0;
    }
    void markListSaved(const void* record, std::int64_t nextPos) const override {
        if constexpr (IsRecordList<T>::value) get(record).markSaved(nextPos);
    }

private:
    T R::*member_;
};

template <class R> const RecordTableBase& erasedTableOf();

template <class R, class T>
std::shared_ptr<FieldInfo> makeField(const char* name, T R::*member, bool indexed = false, bool counter = false) {
    auto field = std::make_shared<TypedField<R, T>>(name, member, indexed);
    if (counter) {
        OSTREL_CHECK(!indexed && (field->kind == FieldKind::Int || field->kind == FieldKind::Double),
                     std::string("a counter is an unindexed number: ") + name);
        field->counter = true;
    }
    if constexpr (IsRecordList<T>::value) field->targetTable = &erasedTableOf<typename IsRecordList<T>::Target>;
    if constexpr (IsLink<T>::value) field->targetTable = &erasedTableOf<typename IsLink<T>::Target>;
    return field;
}

// The field table of one record class.
class RecordTableBase {
public:
    RecordTableBase(std::string name, std::vector<std::shared_ptr<FieldInfo>> fields);
    virtual ~RecordTableBase() = default;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<FieldInfo>>& fields() const { return fields_; }
    // nullptr when the class has no such field.
    const FieldInfo* find(std::string_view fieldName) const;
    // Stops the program with "Wrong property name" when the class has no such field.
    const FieldInfo& named(std::string_view fieldName) const;
    const FieldInfo& idenField() const { return *iden_; }
    // The iden column named with its table ("Player"."iden"), for SQL that joins or nests.
    const std::string& qualifiedIden() const { return qualifiedIden_; }
    // A stored field's column named with the table that keeps it (the class's, or its
    // counters'), and the row's number named with the class's table. The game's statements
    // name every column so: a column of the player's own in a joined table, of a name the game
    // reads from the other, can make none of them ambiguous nor take its place.
    const std::string& qualifiedColumn(const FieldInfo& field) const { return qualifiedColumns_.at(field.column); }
    const std::string& qualifiedRowid() const { return qualifiedRowid_; }
    // The counters' key, "_iden", named with its table.
    const std::string& qualifiedCountersIden() const { return qualifiedCountersIden_; }
    bool hasLists() const { return hasLists_; }
    bool hasLinks() const { return hasLinks_; }
    // A small number of its own among all record classes, for per-class state kept in arrays.
    std::size_t slot() const { return slot_; }

    // SQL the store reuses.
    const std::string& selectColumns() const { return selectColumns_; }  // rowid, "c0", "c1", ...
    const std::string& insertSql() const { return insertSql_; }          // every column but counters
    const std::string& selectByIdenSql() const { return selectByIdenSql_; }
    // An update of these columns, all of the main table or all counters.
    std::string updateSql(const std::vector<const FieldInfo*>& columns) const;

    // The counters table, keyed by the record's iden in "_iden", one row a record; its SQL.
    bool hasCounters() const { return !countersName_.empty(); }
    const std::string& countersName() const { return countersName_; }
    const std::string& countersInsertSql() const { return countersInsertSql_; }
    // The rows' source: the table, joined to its counters.
    const std::string& joinedFrom() const { return joinedFrom_; }
    // The source for a read of these columns under this condition: the table alone when
    // neither names a counter.
    const std::string& fromFor(const std::vector<const FieldInfo*>& columns, std::string_view where) const;
    bool namesCounter(std::string_view sql) const;
    std::string linkTableName(const FieldInfo& field) const { return name_ + "." + field.name; }

    virtual void* create() const = 0;
    virtual void destroy(void* record) const = 0;
    virtual void copy(void* to, const void* from) const = 0;

private:
    std::string name_;
    std::vector<std::shared_ptr<FieldInfo>> fields_;
    std::unordered_map<std::string_view, const FieldInfo*> byName_;
    const FieldInfo* iden_ = nullptr;
    bool hasLists_ = false;
    bool hasLinks_ = false;
    std::size_t slot_;
    std::string selectColumns_, insertSql_, selectByIdenSql_, qualifiedIden_, qualifiedRowid_;
    std::string countersName_, countersInsertSql_, joinedFrom_, plainFrom_, qualifiedCountersIden_;
    std::vector<std::string> quotedCounters_, qualifiedColumns_;
};

template <class R>
class RecordTable final : public RecordTableBase {
public:
    using RecordTableBase::RecordTableBase;
    void* create() const override { return new R(); }
    void destroy(void* record) const override { delete static_cast<R*>(record); }
    void copy(void* to, const void* from) const override { *static_cast<R*>(to) = *static_cast<const R*>(from); }

    // The field of a member pointer.
    template <class T>
    const FieldInfo& fieldOf(T R::*member) const {
        static const R prototype{};
        const void* target = &(prototype.*member);
        for (const auto& field : fields())
            if (field->address(&prototype) == target) return *field;
        OSTREL_FATAL("Wrong property name - member not in the field table of " + name());
    }
};

template <class R>
const RecordTable<R>& tableOf() {
    return recordTableOf(static_cast<const R*>(nullptr));
}

template <class R>
const RecordTableBase& erasedTableOf() {
    return tableOf<R>();
}

// Every record class's field table, for a look at a file that asks what the store reads from a
// table it names. OSTREL_RECORD_TABLE adds its class when the program starts.
bool registerRecordTable(const RecordTableBase& (*table)());
// The field table of the class kept in the table of this name, or nullptr.
const RecordTableBase* recordTableNamed(std::string_view name);
// Every registered class's field table, in the order they registered.
std::vector<const RecordTableBase*> recordTables();

// Value of a field by name; "Wrong property name" when the class has no such field.
template <class R>
SqlValue fieldValue(const R& record, std::string_view name) {
    return tableOf<R>().named(name).value(&record);
}
template <class R>
double fieldNumber(const R& record, std::string_view name) {
    return tableOf<R>().named(name).number(&record);
}

}  // namespace ostrel

// Declares the field table of a record class; use in the class's namespace after the class.
// The table is built in one source file, which says OSTREL_RECORD_TABLE(Type) in the same
// namespace (a missing one is an undefined recordTableOf at link time); that also registers
// it (registerRecordTable). Built inline, its field classes were compiled anew in every unit
// that queries the class: about half the time of the heaviest units. The field list is a
// template so that only that one file compiles it.
#define OSTREL_RECORD(Type, ...)                                                 \
    const ::ostrel::RecordTable<Type>& recordTableOf(const Type*);               \
    template <std::same_as<Type> R>                                              \
    std::vector<std::shared_ptr<::ostrel::FieldInfo>> recordFieldsOf(const R*) { \
        return {__VA_ARGS__};                                                    \
    }
#define OSTREL_RECORD_TABLE(Type)                                                      \
    const ::ostrel::RecordTable<Type>& recordTableOf(const Type* record) {             \
        static const ::ostrel::RecordTable<Type> table(#Type, recordFieldsOf(record)); \
        return table;                                                                  \
    }                                                                                  \
    [[maybe_unused]] static const bool ostrelRegistered##Type =                        \
        ::ostrel::registerRecordTable(&::ostrel::erasedTableOf<Type>);
#define OSTREL_FIELD(name) ::ostrel::makeField(#name, &R::name)
#define OSTREL_INDEXED(name) ::ostrel::makeField(#name, &R::name, true)
#define OSTREL_COUNTER(name) ::ostrel::makeField(#name, &R::name, false, true)
