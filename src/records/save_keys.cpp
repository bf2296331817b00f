#include "records/save_keys.h"

#include <algorithm>
#include <array>
#include <unordered_set>
#include <vector>

#include "store/sqlite.h"
#include "store/value_check.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// The first row of a query, its columns as texts.
std::optional<std::vector<std::string>> firstRow(Database& db, const std::string& sql,
                                                 const std::vector<SqlValue>& args = {}) {
    Statement stmt(db.handle(), sql);
    for (std::size_t i = 0; i < args.size(); ++i) stmt.bind(static_cast<int>(i + 1), args[i]);
    if (!stmt.step()) return std::nullopt;
    std::vector<std::string> row;
    for (int c = 0; c < stmt.columnCount(); ++c) row.emplace_back(stmt.columnText(c));
    return row;
}

std::string holds(std::string_view record, std::string_view field, std::string_view iden,
                  std::string_view value, std::string_view why) {
    return fieldOfRecord(record, field, iden) + " holds " + quotedValue(value) + ", " +
           std::string(why);
}

// The codes players and staff keep when they are on no club.
constexpr std::string_view kPlayerPlaces = "('Free Agent', 'Rookie', 'Retired')";
constexpr std::string_view kStaffPlaces = "('Free Agent', 'Retired', 'Unallocated')";
constexpr std::string_view kClubNames = "(SELECT name FROM TeamNew)";

// The games of each playoff round: the wildcard round, the divisional, the conference and the
// final.
constexpr std::array<Int, 4> kRoundGames{6, 4, 2, 1};

// The division of a club code of the league, or nothing.
std::optional<std::string_view> divisionOf(std::string_view code) {
    for (std::size_t d = 0; d < divisionTeams.size(); ++d)
        for (std::string_view club : divisionTeams[d])
            if (club == code) return divisionNames[d];
    return std::nullopt;
}

// The league's clubs: one row a code of the league, each in its division.
std::optional<std::string> findClubFault(Database& db) {
    Statement clubs(db.handle(), "SELECT iden, name, division FROM TeamNew ORDER BY rowid");
    std::unordered_set<std::string> seen;
    while (clubs.step()) {
        const std::string iden(clubs.columnText(0)), name(clubs.columnText(1));
        const std::optional<std::string_view> division = divisionOf(name);
        if (!division)
            return holds("TeamNew", "name", iden, name, "which is not a club of the league");
        if (!seen.insert(name).second)
            return holds("TeamNew", "name", iden, name, "which another club holds too");
        if (clubs.columnText(2) != *division)
            return holds("TeamNew", "division", iden, clubs.columnText(2),
                         "which is not " + name + "'s division (" + std::string(*division) + ")");
    }
    return std::nullopt;
}

// Codes that name a club: each names a stored one, or a place of those on no club.
std::optional<std::string> findUnknownClub(Database& db) {
    struct CodeField {
        std::string_view record, field, others;
    };
    const CodeField fields[] = {
        {"GameNew", "teamAway", "('Bye')"},
        {"GameNew", "teamHome", "()"},
        // A GM without a club has not taken one yet.
        {"GenMan", "team", "('')"},
    };
    for (const CodeField& f : fields) {
        const std::string column = quoteName(f.field);
        if (auto row =
                firstRow(db, "SELECT iden, " + column + " FROM " + quoteName(f.record) + " WHERE " +
                                 column + " NOT IN " + std::string(kClubNames) + " AND " + column +
                                 " NOT IN " + std::string(f.others) + " ORDER BY rowid LIMIT 1"))
            return holds(f.record, f.field, (*row)[0], (*row)[1], "which names no stored club");
    }
    return std::nullopt;
}

// Links: each club's rating, and every other link that is set, names a stored record.
std::optional<std::string> findBrokenLink(Database& db,
                                          std::span<const RecordTableBase* const> classes) {
    if (auto row = firstRow(db,
                            "SELECT iden, rating FROM TeamNew t WHERE NOT EXISTS (SELECT 1 FROM "
                            "TeamRating r WHERE r.iden = t.rating) ORDER BY rowid LIMIT 1"))
        return holds("TeamNew", "rating", (*row)[0], (*row)[1], "which names no stored TeamRating");
    for (const RecordTableBase* record : classes) {
        for (const auto& field : record->fields()) {
            if (field->kind != FieldKind::Link) continue;
            const RecordTableBase& target = field->targetTable();
            const std::string column = quoteName(field->name);
            std::string sql = "SELECT iden, " + column + " FROM " + quoteName(record->name()) +
                              " r WHERE " + column + " <> ''";
            if (db.hasTable(target.name()))
                sql += " AND NOT EXISTS (SELECT 1 FROM " + quoteName(target.name()) +
                       " t WHERE t.iden = r." + column + ")";
            if (auto row = firstRow(db, sql + " ORDER BY rowid LIMIT 1"))
                return holds(record->name(), field->name, (*row)[0], (*row)[1],
                             "which names no stored " + target.name());
        }
    }
    return std::nullopt;
}

// The season's own records: each club's season record in its division, and the sheet of the
// season of everyone on a club. While a roll-over is under way, those of the season before do.
std::optional<std::string> findSeasonFault(Database& db, const SaveCalendar& calendar) {
    const std::vector<SqlValue> seasons{calendar.season,
                                        calendar.rollover ? calendar.season - 1 : calendar.season};
    const std::string season = std::to_string(calendar.season);
    if (auto row = firstRow(db,
                            "SELECT iden, name FROM TeamNew t WHERE NOT EXISTS (SELECT 1 FROM "
                            "SeasonRecord r WHERE r.teamName = t.name AND r.season IN (?, ?) AND "
                            "r.division = t.division) ORDER BY rowid LIMIT 1",
                            seasons))
        return holds("TeamNew", "name", (*row)[0], (*row)[1],
                     "a club with no SeasonRecord of " + season + " in its division");
    if (auto row = firstRow(db,
                            "SELECT iden, teamName, season FROM SeasonRecord r WHERE season IN "
                            "(?, ?) AND EXISTS (SELECT 1 FROM SeasonRecord s WHERE s.teamName = "
                            "r.teamName AND s.season = r.season AND s.rowid < r.rowid) LIMIT 1",
                            seasons))
        return holds("SeasonRecord", "teamName", (*row)[0], (*row)[1],
                     "a club with another SeasonRecord of " + (*row)[2]);
    // Players and staff, in one pass each: a club that is stored, or a place of those on no
    // club; on a club, a sheet of the season.
    struct People {
        std::string_view record, sheet, owner, places, who;
    };
    const People people[] = {
        {"PlayerNew", "Skill", "playerIden", kPlayerPlaces, "a player"},
        {"StaffNew", "StaffSkill", "staffIden", kStaffPlaces, "a staff member"}};
    for (const People& p : people)
        if (auto row = firstRow(db,
                                "SELECT iden, team, team IN " + std::string(kClubNames) + " FROM " +
                                    std::string(p.record) + " p WHERE CASE WHEN team IN " +
                                    std::string(kClubNames) + " THEN NOT EXISTS (SELECT 1 FROM " +
                                    std::string(p.sheet) + " k WHERE k." + std::string(p.owner) +
                                    " = p.iden AND k.season IN (?, ?)) ELSE team NOT IN " +
                                    std::string(p.places) + " END ORDER BY rowid LIMIT 1",
                                seasons)) {
            if ((*row)[2] == "0")
                return holds(p.record, "team", (*row)[0], (*row)[1], "which names no stored club");
            return holds(p.record, "team", (*row)[0], (*row)[1],
                         "the club of " + std::string(p.who) + " with no " + std::string(p.sheet) +
                             " sheet of " + season);
        }
    return std::nullopt;
}

// The playoff rounds up to the save's week: each week's round built, those before it played.
// The next round is drawn from the winners of the last.
std::optional<std::string> findPlayoffFault(Database& db, const SaveCalendar& calendar) {
    const std::string week = fieldOfRecord("GameDetails", "week", calendar.iden) + " holds " +
                             std::to_string(calendar.week) + ", but ";
    const Int lastRound = std::min<Int>(calendar.week - calendar.seasonLength, kRoundGames.size());
    for (Int round = 1; round <= lastRound; ++round) {
        const Int roundWeek = calendar.seasonLength + round;
        Statement games(db.handle(),
                        "SELECT count(*), count(*) FILTER (WHERE complete = 0) FROM GameNew "
                        "WHERE season = ? AND week = ?");
        games.bind(1, calendar.season);
        games.bind(2, roundWeek);
        games.step();
        const Int count = games.columnInt(0), unplayed = games.columnInt(1);
        const std::string ofWeek = " of week " + std::to_string(roundWeek) + " of season " +
                                   std::to_string(calendar.season);
        const Int wanted = kRoundGames[static_cast<std::size_t>(round - 1)];
        if (count != wanted)
            return week + std::to_string(count) + " games are stored" + ofWeek + ", not " +
                   std::to_string(wanted);
        if (roundWeek < calendar.week && unplayed > 0)
            return week + std::to_string(unplayed) + " games" + ofWeek + " are not played";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> findUnknownSaveKey(Database& db, const SaveCalendar& calendar,
                                              std::span<const RecordTableBase* const> classes) {
    if (auto found = findClubFault(db)) return found;
    if (auto found = findUnknownClub(db)) return found;
    if (auto found = findBrokenLink(db, classes)) return found;
    {
        Statement clubs(db.handle(), "SELECT name FROM TeamNew");
        std::unordered_set<std::string> stored;
        while (clubs.step()) stored.emplace(clubs.columnText(0));
        for (std::string_view code : teamNameList)
            if (!stored.contains(std::string(code)))
                return "TeamNew holds no record of the club \"" + std::string(code) + "\"";
    }
    if (auto found = findSeasonFault(db, calendar)) return found;
    return findPlayoffFault(db, calendar);
}

}  // namespace ostrel
