#include "records/save_look.h"

#include <array>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/save_keys.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "store/value_check.h"

namespace ostrel {
namespace {

// The record classes whose tables every built save holds: the league build makes them, and the
// GM's with it. The GM's season rows, the season awards' marks and the plays of a game come later.
const std::array<const RecordTableBase*, 23>& builtSaveClasses() {
    static const std::array<const RecordTableBase*, 23> classes{
        &tableOf<GameDetails>(),    &tableOf<GenMan>(),       &tableOf<TeamNew>(),
        &tableOf<TeamRating>(),     &tableOf<SeasonRecord>(), &tableOf<PlayerNew>(),
        &tableOf<Skill>(),          &tableOf<Playbook>(),     &tableOf<Award>(),
        &tableOf<Injury>(),         &tableOf<GameStat>(),     &tableOf<PlayerOffer>(),
        &tableOf<StaffNew>(),       &tableOf<StaffSkill>(),   &tableOf<StaffSeason>(),
        &tableOf<StaffAward>(),     &tableOf<GameNew>(),      &tableOf<GameLogNew>(),
        &tableOf<GamePlayByPlay>(), &tableOf<DraftPickNew>(), &tableOf<OfferNew>(),
        &tableOf<MailSocial>(),     &tableOf<Media>(),
    };
    return classes;
}

// Saves of data versions before 17 have no social-media accounts yet: their upgrade makes them.
constexpr Int kMediaSinceDataVersion = 17;
// Data version 25's upgrade drew every player's character; before it, each was 0, or the 50
// the schema's migration set.
constexpr Int kCharactersSinceDataVersion = 25;

bool holdsRecords(Database& db, const std::string& table, const std::string& where = "") {
    if (!db.hasTable(table)) return false;
    Statement any(db.handle(), "SELECT 1 FROM " + quoteName(table) +
                                   (where.empty() ? "" : " WHERE " + where) + " LIMIT 1");
    return any.step();
}

bool hasColumn(Database& db, const std::string& table, const std::string& column) {
    return db.columnNames(table).contains(column);
}

std::string whole(Int value) {
    return std::to_string(value);
}

// What only a built league holds: its GM on a club, which he takes in the new game's last
// write with his first season's row; a season row of the GM's; a game played. A file with none
// of them is a new game never built, or an empty slot, whatever else a build cut short left in
// it; one with any of them is a league, however much else of it is missing.
bool holdsBuiltLeague(Database& db) {
    if (holdsRecords(db, tableOf<GenManSeason>().name())) return true;
    if (hasColumn(db, "GenMan", "team") && holdsRecords(db, "GenMan", "team <> ''")) return true;
    return hasColumn(db, "GameNew", "complete") && holdsRecords(db, "GameNew", "complete <> 0");
}

// The first record's whole number in a column of GameDetails.
Int detailsValue(Database& db, const char* column) {
    Statement value(db.handle(),
                    "SELECT " + quoteName(column) + " FROM GameDetails ORDER BY rowid LIMIT 1");
    value.step();
    return value.columnInt(0);  // a whole number: the store's look saw to it
}

// The markers a calendar move leaves: a roll-over under way and its stage, a week's processing.
struct Markers {
    Int rollover = 0, stage = 0, weekProgress = 0;
};

// The roll-over's and the week's markers against the calendar: the roll-over runs from the
// week after the final, which only it has, until its GM stage starts the new season's
// off-season at its first stage; a week's processing is due only in a week of the season.
std::optional<std::string> findMarkerFault(const SaveCalendar& calendar, Int preSeasonWeek,
                                           const Markers& markers) {
    const std::string& iden = calendar.iden;
    const auto [rollover, stage, weekProgress] = markers;
    const Int afterFinal = calendar.seasonLength + playoffWeeks + 1;
    const std::string position = calendar.week > 0
                                     ? "week " + whole(calendar.week)
                                     : "the off-season's stage " + whole(preSeasonWeek);
    if (rollover == 0 && stage != 0)
        return fieldOfRecord("GameDetails", "seasonProgressStage", iden) + " holds " +
               whole(stage) + ", but no roll-over is under way";
    if (rollover == 0 && calendar.week == afterFinal)
        return fieldOfRecord("GameDetails", "week", iden) + " holds " + whole(afterFinal) +
               ", the week after the final, but no roll-over is under way";
    if (rollover != 0) {
        // The GM's stage moves the calendar on in the write that records it.
        const bool moved = stage >= rolloverCalendarStage;
        if (moved ? calendar.week != 0 || preSeasonWeek != 1 : calendar.week != afterFinal)
            return fieldOfRecord("GameDetails", "seasonProgress", iden) + " holds " +
                   whole(rollover) + ", a roll-over at its stage " + whole(stage) +
                   ", but the calendar stands at " + position + ", where no roll-over does";
    }
    if (weekProgress != 0 && (rollover != 0 || calendar.week < 1 || calendar.week >= afterFinal))
        return fieldOfRecord("GameDetails", "weekProgress", iden) + " holds " +
               whole(weekProgress) + ", but the calendar stands at " + position +
               (rollover != 0 ? " in a roll-over" : "") + ", which no week's processing follows";
    return std::nullopt;
}

// The data version against what the save holds: an upgrade step run again on a league that
// has its work doubles or redraws it.
std::optional<std::string> findDataVersionFault(Database& db, const std::string& iden,
                                                Int dataVersion) {
    const auto fault = [&](Int since, const char* what) {
        return fieldOfRecord("GameDetails", "versionNum", iden) + " holds " + whole(dataVersion) +
               ", but the save holds " + what + ", which data version " + whole(since) + " made";
    };
    if (dataVersion < kMediaSinceDataVersion && holdsRecords(db, tableOf<Media>().name()))
        return fault(kMediaSinceDataVersion, "social-media accounts");
    if (dataVersion < kCharactersSinceDataVersion &&
        holdsRecords(db, tableOf<Skill>().name(), "personality NOT IN (0, 50)"))
        return fault(kCharactersSinceDataVersion, "players' drawn characters");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> lookAtSave(Database& db) {
    const std::string& details = tableOf<GameDetails>().name();
    const bool built = holdsBuiltLeague(db);
    if (!holdsRecords(db, details)) {
        if (built) return details + " holds no record, in a save whose league is built";
        return std::nullopt;  // an empty slot
    }
    for (const char* column : {"iden", "season"})
        if (!hasColumn(db, details, column))
            return details + "." + column + ": the column is missing";
    std::string iden;
    Int season = 0;
    {
        Statement first(db.handle(), "SELECT iden, season FROM GameDetails ORDER BY rowid LIMIT 1");
        first.step();
        iden = first.columnText(0);
        season = first.columnInt(0 + 1);  // a whole number: the store's look saw to it
    }
    if (season == 0) {
        if (built)
            return fieldOfRecord(details, "season", iden) +
                   " holds 0, in a save whose league is built";
        return std::nullopt;  // a new game never built
    }

    const std::int64_t version = db.pragmaInt("user_version");
    Int dataVersion = 0;
    if (hasColumn(db, details, "versionNum")) dataVersion = detailsValue(db, "versionNum");
    const auto missingColumn = [&](std::int64_t asVersion) -> std::optional<std::string> {
        for (const RecordTableBase* record : builtSaveClasses()) {
            if (record == &tableOf<Media>() && dataVersion < kMediaSinceDataVersion) continue;
            if (auto missing = findMissingColumn(db, *record, asVersion)) return missing;
        }
        return std::nullopt;
    };
    if (auto missing = missingColumn(version)) return missing;
    // An older file lacking columns the rest reads is looked at again as a save of this
    // version in its migration's write, before the migration is kept; one that has them all
    // (as a save of the last version has) is looked at whole now.
    if (version < kStoreSchemaVersion && missingColumn(kStoreSchemaVersion)) return std::nullopt;

    SaveCalendar calendar;
    calendar.iden = iden;
    calendar.season = season;
    Int stage = 0, initialSeason = 0;
    Markers markers;
    {
        Statement now(
            db.handle(),
            "SELECT week, preSeasonWeek, seasonLength, initialSeasonGame, seasonProgress, "
            "seasonProgressStage, weekProgress FROM GameDetails ORDER BY rowid LIMIT 1");
        now.step();
        calendar.week = now.columnInt(0);
        stage = now.columnInt(1);
        calendar.seasonLength = now.columnInt(2);
        initialSeason = now.columnInt(3);
        markers = {now.columnInt(4), now.columnInt(5), now.columnInt(6)};
    }
    calendar.rollover = markers.rollover != 0 && markers.stage >= 1;
    if (auto breach = seasonReachBreach(initialSeason, season))
        return fieldOfRecord(details, "season", iden) + " holds " + whole(season) + ", " + *breach;
    // Week 0 is the off-season, at one of its stages; the season's weeks have none. The week
    // after the final starts the roll-over.
    if (auto breach = weekReachBreach(calendar.seasonLength, calendar.week))
        return fieldOfRecord(details, "week", iden) + " holds " + whole(calendar.week) + ", " +
               *breach;
    if (calendar.week == 0 && stage == 0)
        return fieldOfRecord(details, "preSeasonWeek", iden) +
               " holds 0, which is no stage of the off-season (week 0)";
    if (calendar.week > 0 && stage != 0)
        return fieldOfRecord(details, "preSeasonWeek", iden) + " holds " + whole(stage) +
               ", which no week of the season has (week " + whole(calendar.week) + ")";
    if (auto found = findMarkerFault(calendar, stage, markers)) return found;
    if (auto found = findDataVersionFault(db, iden, dataVersion)) return found;
    return findUnknownSaveKey(db, calendar, builtSaveClasses());
}

}  // namespace ostrel
