/*
 * Turns calendar numbers and player ratings into short phrases. makeWeekName counts from the live
 * game state, while calendarPositionText works on the record passed in, which
 * storedCalendarPosition takes from builtLeagueDetails. Both number the weeks straight on from the
 * regular season into one shared list of play-off names, so that list must stay in playing order.
 */
#include "league/week_names.h"

#include <array>
#include <string_view>

#include "league/season_label.h"
#include "league/season_length.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

// The play-off weeks after the regular season, in order.
constexpr std::array<std::string_view, 4> playoffWeekNames{"Wildcard week", "Division week",
                                                           "Conference week", "Bowl week"};

struct RolePhrase {
    Int minRating;
    std::string_view phrase;
};
// Highest threshold first, because the first row the rating reaches wins: 85 fails 91 and takes
// the 81 row, "s top".
constexpr RolePhrase rolePhrases[] = {{91, "s star"}, {81, "s top"}, {71, "s solid"}};
constexpr std::string_view backupPhrase = "s backup";

}  // namespace

std::string makeWeekName(Int offset) {
    const Int target = gameState().curWeek + offset;
    const Int length = seasonLengthDivisor();
    if (target <= length) return "week " + std::to_string(target);
    // With a length of 18, target 19 gives 0, the first play-off name, and 23 gives 4, past the
    // list.
    const Int playoffWeek = target - length - 1;
    if (playoffWeek < static_cast<Int>(playoffWeekNames.size()))
        return std::string(playoffWeekNames[static_cast<std::size_t>(playoffWeek)]);
    return "next season";
}

std::string makeRosterRolePhrase(const PlayerNew& player) {
    if (player.team == "Free Agent") return "";
    for (const RolePhrase& row : rolePhrases)
        if (player.curRatingOVR >= row.minRating) return std::string(row.phrase);
    return std::string(backupPhrase);
}

std::string calendarPositionText(const GameDetails& details) {
    const std::string season = " of the " + sznYearLabel(details.season) + " season";
    const Int week = details.week;
    // Checked first, since week 0 would otherwise pass the regular-season test below.
    if (week <= 0) return "pre-season week " + std::to_string(details.preSeasonWeek) + season;
    if (week <= details.seasonLength) return "week " + std::to_string(week) + season;
    const Int playoffWeek = week - details.seasonLength - 1;
    if (playoffWeek < static_cast<Int>(playoffWeekNames.size()))
        return "the " + std::string(playoffWeekNames[static_cast<std::size_t>(playoffWeek)]) +
               season;
    return "the end" + season;
}

std::string storedCalendarPosition() {
    const std::optional<GameDetails> details = builtLeagueDetails();
    return details ? calendarPositionText(*details) : "";
}

}  // namespace ostrel
