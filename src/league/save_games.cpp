#include "league/save_games.h"

#include "league/era_salaries.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "store/sqlite.h"
#include "store/store.h"

namespace ostrel {

SlotLoad loadSlot(int slot, std::string* message) {
    resetGameState();
    StoreOpenResult opened = openSaveSlot(slot);
    if (!opened) {
        if (message) *message = opened.message;
        return SlotLoad::Damaged;
    }
    auto details = firstGameDetails();
    if (!details) return SlotLoad::Empty;
    gameState().initialSeason = details->initialSeasonGame;
    applySalaryCapEra(details->initialSeasonGame);
    gameState().slotLoadFlag = true;
    return details->versionNum > 30 ? SlotLoad::Load : SlotLoad::Update;
}

namespace {

// Reads the first row of a query over a table of the file with `read`; false when it has no
// such table or row. `columns` may name columns the file lacks, as an older build left it, in
// braces: each reads as 0.
bool readFirstRow(Database& db, const std::string& table, const std::string& columns,
                  const std::string& rest, const std::function<void(Statement&)>& read,
                  const std::string& argument = "") {
    if (!db.hasTable(table)) return false;
    const std::unordered_set<std::string> stored = db.columnNames(table);
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns.size();) {
        const std::size_t open = columns.find('{', i);
        if (open == std::string::npos) {
            sql += columns.substr(i);
            break;
        }
        const std::size_t close = columns.find('}', open);
        const std::string name = columns.substr(open + 1, close - open - 1);
        sql += columns.substr(i, open - i) + (stored.contains(name) ? quoteName(name) : "0");
        i = close + 1;
    }
    Statement stmt(db.handle(), sql + " FROM " + quoteName(table) + " " + rest);
    if (!argument.empty()) stmt.bind(1, std::string_view(argument));
    if (!stmt.step()) return false;
    read(stmt);
    return true;
}

}  // namespace

SlotSummary readSlotSummary(int slot) {
    const auto db = Database::openForReading(slotFile(slot).string());
    SlotSummary summary;
    // The look before made sure of every value's kind, and that a file without details, or
    // with a season of 0, holds nothing only a built league holds.
    const bool saved = readFirstRow(*db, "GameDetails", "{season}, {week}, {date}",
                                    "ORDER BY rowid LIMIT 1", [&](Statement& row) {
                                        summary.season = row.columnInt(0);
                                        summary.week = row.columnInt(1);
                                        summary.date.secondsSince1970 = row.columnDouble(2);
                                    });
    if (!saved) return summary;
    if (summary.season == 0) {
        summary.kind = SlotSummary::Kind::NeverBuilt;
        return summary;
    }
    summary.kind = SlotSummary::Kind::Save;
    readFirstRow(*db, "GenMan", "{team}", "ORDER BY rowid LIMIT 1",
                 [&](Statement& row) { summary.team = row.columnText(0); });
    // Summed as numbers that cannot overflow.
    readFirstRow(*db, "GenManSeason",
                 "total({regWin}) + total({playoffWin}), total({regLoss}) + total({playoffLoss}), "
                 "total({regTie}), total({ring})",
                 "", [&](Statement& row) {
                     Int* sums[] = {&summary.wins, &summary.losses, &summary.ties, &summary.rings};
                     for (int i = 0; i < 4; ++i) *sums[i] = static_cast<Int>(row.columnDouble(i));
                 });
    if (!summary.team.empty())
        readFirstRow(
            *db, "TeamNew", "{color}", "WHERE name = ? ORDER BY rowid LIMIT 1",
            [&](Statement& row) { decodeList(row.columnText(0), summary.teamColor); },
            summary.team);
    return summary;
}

StoreOpenResult startNewGameInSlot(int slot) {
    resetGameState();
    StoreOpenResult opened = openSaveSlot(slot);
    if (!opened) return opened;
    GameDetails details;
    gameState().initialSeason = details.initialSeasonGame;
    store().write([&](WriteTx& tx) { tx.add(details); });
    applySalaryCapEra(details.initialSeasonGame);
    return {};
}

StoreOpenResult deleteSlot(int slot) {
    resetGameState();
    // The files go whole: nothing runs inside a save that may be damaged.
    return removeStoreFile(slotFile(slot));
}

}  // namespace ostrel
