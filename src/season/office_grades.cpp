/*
 * Scores a GM against the finishes his owner asked for, and turns a score into a grade text with
 * its two colour names. Scoring walks his seasons at the user's club: the newest feeds the season
 * score, and those before the current season add up into the history score. A better place is a
 * smaller number, so goal minus place is positive when the club does better than asked. Grading is
 * a separate step that takes the score it is handed, picks a threshold table by kind, and consults
 * the calendar before it gives an early verdict.
 */
#include "season/office_grades.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <optional>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {
namespace {

// The season's difference counts in full once this many weeks are played.
constexpr Int fullWeightWeek = 17;
// A title is worth more than its rank difference.
constexpr Int titleBonus = 10;
// No season verdict is given before week 3.
constexpr Int lastQuietWeek = 2;

constexpr Int noGradeCeiling = std::numeric_limits<Int>::max();

// A grade row: the first whose score is below `below`.
struct OfficeGradeRow {
    Int below;
    const char* text;
    const char* colour;
    const char* light;
};
constexpr OfficeGradeRow seasonRows[] = {
    {-25, "E", "RatDarkRed", "ThemeLightRed"},
    {-15, "D", "RatRed", "ThemeLightRed"},
    {-5, "C", "RatAmber", "ThemeLightAmber"},
    {0, "B", "RatGreen", "ThemeLightGreen"},
    {1, "A", "RatDarkGreen", "ThemeLightGreen"},
    {noGradeCeiling, "A+", "RatDarkGreen", "ThemeLightGreen"},
};
constexpr OfficeGradeRow historyRows[] = {
    {-40, "E", "RatDarkRed", "ThemeLightRed"},
    {-25, "D", "RatRed", "ThemeLightRed"},
    {-10, "C", "RatAmber", "ThemeLightAmber"},
    {5, "B", "RatGreen", "ThemeLightGreen"},
    {20, "A", "RatDarkGreen", "ThemeLightGreen"},
    {noGradeCeiling, "A+", "RatDarkGreen", "ThemeLightGreen"},
};
constexpr OfficeGradeRow securityRows[] = {
    {-14, "NO CONFIDENCE", "RatDarkRed", "ThemeLightRed"},
    {-7, "INSECURE", "RatRed", "ThemeLightRed"},
    {0, "UNDER REVIEW", "RatAmber", "ThemeLightAmber"},
    {10, "STABLE", "RatGreen", "ThemeLightGreen"},
    {40, "VERY SECURE", "RatGreen", "ThemeLightGreen"},
    {noGradeCeiling, "UNTOUCHABLE", "RatDarkGreen", "ThemeLightGreen"},
};

// The result of the search is read without a check, so a table must rise in `below` and end with
// noGradeCeiling. Bounds are exclusive: in seasonRows a score of 0 passes the row of 0 and gets
// "A", while 1 gets "A+".
template <std::size_t N>
OfficeGrade officeGradeOf(const OfficeGradeRow (&rows)[N], Int score) {
    const OfficeGradeRow* row = std::find_if(
        std::begin(rows), std::end(rows), [&](const OfficeGradeRow& r) { return score < r.below; });
    return {row->text, row->colour, row->light};
}

std::optional<SeasonRecord> gmClubSeason(const GenManSeason& g) {
    return store().first<SeasonRecord>(field(&SeasonRecord::teamName) == g.team &&
                                       field(&SeasonRecord::season) == g.season);
}

}  // namespace

OfficeScores officeGradeScores() {
    const GameState& gs = gameState();
    const std::vector<GenManSeason> seasons = store().fetch<GenManSeason>(
        field(&GenManSeason::team) == gs.userTeam.name, {by(&GenManSeason::season, false)});
    OfficeScores scores;
    if (seasons.empty()) return scores;
    if (const auto now = gmClubSeason(seasons.front())) {
        const Int gap = now->ownerExpectRank - now->ovrPower;
        // Multiplying before the whole-number division keeps the fraction until the end: goal 8,
        // power place 14, week 10 gives -60 / 17 = -3, a "B".
        scores.season = gap * std::min(gs.curWeek, fullWeightWeek) / fullWeightWeek;
    }
    for (const GenManSeason& g : seasons) {
        // The season still being played has no place in the history.
        if (g.season >= gs.curSeason) continue;
        const auto past = gmClubSeason(g);
        if (!past) continue;
        const Int value = past->ownerExpectRank - past->rank + (past->rank == 1 ? titleBonus : 0);
        const Int age = gs.curSeason - past->season;
        // Each season is divided and cut to a whole number on its own: a title two seasons ago
        // against a goal of 8 gives (7 + 10) / 2 = 8.
        scores.history += value / std::max<Int>(age, 1);
    }
    return scores;
}

OfficeGrade officeGrade(Int score, GradeKind kind) {
    const GameState& gs = gameState();
    switch (kind) {
        case GradeKind::Season:
            if (gs.curWeek <= lastQuietWeek) return {"-", "RatAmber", "ThemeLightAmber"};
            return officeGradeOf(seasonRows, score);
        case GradeKind::History:
            return officeGradeOf(historyRows, score);
        case GradeKind::JobSecurity:
            // Only the game's first season starts without a verdict on the job; in later ones the
            // score counts from the first week.
            if (gs.curWeek <= lastQuietWeek && gs.curSeason == gs.initialSeason)
                return {"UNDER REVIEW", "RatAmber", "ThemeLightAmber"};
            return officeGradeOf(securityRows, score);
    }
    return {};
}

}  // namespace ostrel
