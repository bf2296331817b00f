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

bool holdsRecords(Database& db, const std::string& table) {
    if (!db.hasTable(table)) return false;
    Statement any(db.handle(), "SELECT 1 FROM " + quoteName(table) + " LIMIT 1");
    return any.step();
}

std::string whole(Int value) {
    return std::to_string(value);
}

}  // namespace

std::optional<std::string> lookAtSave(Database& db) {
    const std::string& details = tableOf<GameDetails>().name();
    // The GM's first season row is written with the season, when he takes his club: the last
    // write of a new game. Only a built league holds one.
    const bool built = holdsRecords(db, tableOf<GenManSeason>().name());
    if (!holdsRecords(db, details)) {
        if (built) return details + " holds no record, in a save whose league is built";
        return std::nullopt;  // an empty slot
    }
    for (const char* column : {"iden", "season"})
        if (!db.columnNames(details).contains(column))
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
    if (db.columnNames(details).contains("versionNum")) {
        Statement data(db.handle(), "SELECT versionNum FROM GameDetails ORDER BY rowid LIMIT 1");
        data.step();
        dataVersion = data.columnInt(0);
    }
    for (const RecordTableBase* record : builtSaveClasses()) {
        if (record == &tableOf<Media>() && dataVersion < kMediaSinceDataVersion) continue;
        if (auto missing = findMissingColumn(db, *record, version)) return missing;
    }

    SaveCalendar calendar;
    calendar.iden = iden;
    calendar.season = season;
    Int stage = 0;
    {
        Statement now(db.handle(),
                      "SELECT week, preSeasonWeek, seasonLength, seasonProgress, "
                      "seasonProgressStage FROM GameDetails ORDER BY rowid LIMIT 1");
        now.step();
        calendar.week = now.columnInt(0);
        stage = now.columnInt(1);
        calendar.seasonLength = now.columnInt(2);
        calendar.rollover = now.columnInt(3) != 0 && now.columnInt(4) >= 1;
    }
    // Week 0 is the off-season, at one of its stages; the season's weeks have none. The week
    // after the final starts the roll-over.
    if (calendar.week > calendar.seasonLength + playoffWeeks + 1)
        return fieldOfRecord(details, "week", iden) + " holds " + whole(calendar.week) +
               ", which is past the roll-over of a " + whole(calendar.seasonLength) +
               "-week season";
    if (calendar.week == 0 && stage == 0)
        return fieldOfRecord(details, "preSeasonWeek", iden) +
               " holds 0, which is no stage of the off-season (week 0)";
    if (calendar.week > 0 && stage != 0)
        return fieldOfRecord(details, "preSeasonWeek", iden) + " holds " + whole(stage) +
               ", which no week of the season has (week " + whole(calendar.week) + ")";
    return findUnknownSaveKey(db, calendar, builtSaveClasses());
}

}  // namespace ostrel
