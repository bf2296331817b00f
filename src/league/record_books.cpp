#include "league/record_books.h"

#include <cstdint>
#include <limits>

#include "records/game.h"
#include "store/projected_reads.h"
#include "tables/stats.h"

namespace ostrel {
namespace {

// The stored fields behind a category's key: one field, or for "turnover" (not stored)
// interceptions plus forced fumbles.
std::vector<std::string_view> recordFields(std::string_view statKey) {
    if (statKey == "turnover") return {"defInt", "defFumbleForced"};
    return {statKey};
}

bool stopped(const std::atomic<bool>* stop) { return stop && stop->load(); }

// Rows a page: the job reads on its own thread, and a write waits for one page at most.
constexpr std::size_t recordPage = 2000;

// The named fields of every row matching q, in insertion order, read a page at a time, each
// page a read of its own: a write on another thread ends a reader's snapshot first and so
// waits for the read under way, which must never be the whole scan. A row changed between
// pages is seen as its page finds it. A stop is heeded at the next row.
template <class R, class OnRow>
void selectInPages(const Query<R>& q, const std::vector<const FieldInfo*>& fields,
                   const std::atomic<bool>* stop, OnRow&& onRow) {
    const RecordTable<R>& table = tableOf<R>();
    std::string sql = "SELECT ";
    for (const FieldInfo* f : fields) sql += table.qualifiedColumn(*f) + ", ";
    const std::string& rowid = table.qualifiedRowid();
    sql += rowid + " FROM " + table.fromFor(fields, q.sql) + " WHERE ";
    if (!q.all()) sql += "(" + q.sql + ") AND ";
    sql += rowid + " > ? ORDER BY " + rowid + " LIMIT " + std::to_string(recordPage);

    Store& s = store();
    const int rowidColumn = static_cast<int>(fields.size());
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (std::size_t read = recordPage; read == recordPage && !stopped(stop);) {
        read = 0;
        Store::ReadScope scope(s);
        s.ensureTable(table);
        StatementUse stmt(s.db(), sql);
        for (std::size_t i = 0; i < q.args.size(); ++i) stmt->bind(static_cast<int>(i + 1), q.args[i]);
        stmt->bind(static_cast<int>(q.args.size() + 1), after);
        while (stmt->step()) {
            if (stopped(stop)) return;
            onRow(*stmt);
            after = stmt->columnInt(rowidColumn);
            ++read;
        }
    }
}

}  // namespace

Query<GameStat> singleGameLines() {
    return field(&GameStat::season) > 0 && field(&GameStat::week) > 0;
}
Query<GameStat> seasonTotalLines() {
    return field(&GameStat::week) == Int{0} && field(&GameStat::season) > 0;
}
Query<GameStat> careerLines() {
    return field(&GameStat::week) == Int{0} && field(&GameStat::season) == Int{0};
}

namespace {

// The fields a record scan reads after its own leading ones: each category's field or fields.
std::vector<const FieldInfo*> measureFields(std::initializer_list<std::string_view> leading) {
    std::vector<const FieldInfo*> fields = projectedFields<GameStat>(leading);
    for (const RecordCategory& category : recordCategoryRows)
        for (std::string_view name : recordFields(category.statKey))
            fields.push_back(&tableOf<GameStat>().named(name));
    return fields;
}

// The holders of one scope among the lines offered in store order: a line takes a category
// only by beating every earlier line, so of equals the first holds it, as a stable sort
// highest first would give.
// Nothing here is kept in a static: the record-book job may still be reading when the program
// ends, and a static made on its thread would be destroyed under it.
struct ScopeHolders {
    std::vector<double> best =
        std::vector<double>(std::size(recordCategoryRows), -std::numeric_limits<double>::infinity());
    std::vector<std::string> holder = std::vector<std::string>(std::size(recordCategoryRows));
    std::vector<std::size_t> widths = [] {
        std::vector<std::size_t> w;
        for (const RecordCategory& category : recordCategoryRows)
            w.push_back(recordFields(category.statKey).size());
        return w;
    }();
    bool any = false;

    // The row's iden is column 0, its measures start at `column`.
    void offer(Statement& stmt, int column) {
        any = true;
        for (std::size_t c = 0; c < best.size(); ++c) {
            double value = 0;
            for (std::size_t k = 0; k < widths[c]; ++k) value += stmt.columnDouble(column++);
            if (value > best[c]) {
                best[c] = value;
                holder[c] = stmt.columnText(0);
            }
        }
    }
    std::vector<std::string> holders() const { return any ? holder : std::vector<std::string>{}; }
};

}  // namespace

std::vector<std::string> recordHolders(const Query<GameStat>& q, const std::atomic<bool>* stop) {
    const std::vector<const FieldInfo*> fields = measureFields({"iden"});
    ScopeHolders scope;
    selectInPages(q, fields, stop, [&](Statement& stmt) { scope.offer(stmt, 1); });
    return scope.holders();
}

FinalScores countFinalScores(const std::atomic<bool>* stop) {
    FinalScores scores;
    const auto fields = projectedFields<GameNew>({"aPoints", "hPoints"});
    selectInPages(field(&GameNew::complete) == true, fields, stop, [&](Statement& stmt) {
        ++scores.played;
        const Int a = stmt.columnInt(0);
        const Int h = stmt.columnInt(1);
        if (a < 0 || h < 0 || a > 99 || h > 99) return;
        const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(h);
        if (scores.counts[x][y] == 0) ++scores.unique;
        ++scores.counts[x][y];
        if (x != y) ++scores.counts[y][x];
        scores.maxCount = std::max(scores.maxCount, scores.counts[x][y]);
    });
    return scores;
}

LeagueRecords readLeagueRecords(const std::atomic<bool>* stop) {
    // One pass over every line, each to its scope: one game (a season and a week), one regular
    // season (week 0) or a career (season and week 0).
    const std::vector<const FieldInfo*> fields = measureFields({"iden", "season", "week"});
    ScopeHolders game, season, career;
    selectInPages(Query<GameStat>{}, fields, stop, [&](Statement& stmt) {
        const Int lineSeason = stmt.columnInt(1), week = stmt.columnInt(2);
        if (lineSeason > 0 && week > 0)
            game.offer(stmt, 3);
        else if (week == 0 && lineSeason > 0)
            season.offer(stmt, 3);
        else if (week == 0 && lineSeason == 0)
            career.offer(stmt, 3);
    });
    LeagueRecords records;
    const std::pair<const ScopeHolders*, std::map<std::string, std::string>*> scopes[] = {
        {&game, &records.game}, {&season, &records.season}, {&career, &records.career}};
    for (const auto& [found, map] : scopes) {
        const std::vector<std::string> holders = found->holders();
        for (std::size_t c = 0; c < holders.size(); ++c)
            (*map)[std::string(recordCategoryRows[c].key)] = holders[c];
    }
    if (!stopped(stop)) records.scores = countFinalScores(stop);
    return records;
}

}  // namespace ostrel
