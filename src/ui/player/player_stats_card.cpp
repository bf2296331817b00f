/*
 * Works out the text and award badges of the cells in a player's statistics grid. statCardRow
 * reads from the store what a whole row needs, and statCardText then words one column of it,
 * through weekText for a single week and totalsText for the other modes. In the store a line of
 * week 0 holds totals, and season 0 with week 0 holds the career. The column list depends on the
 * mode, so a column number only has meaning together with the row it belongs to.
 */
#include "ui/player/player_stats_card.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/format.h"
#include "league/season_label.h"
#include "players/stat_totals.h"
#include "records/game_state.h"
#include "tables/stats.h"
#include "ui/look/cell_layout.h"

namespace ostrel {
namespace {

enum class KeyKind { summed, average, longest };

struct KeyClass {
    std::string_view key;
    KeyKind kind;
};

// The rates and the longest plays; every other key is a summed count. A rate's own line already
// counts a divisor of 0 as 1, so no carry shows 0 yards a carry.
constexpr KeyClass kKeyClasses[] = {
    {"RuYPC", KeyKind::average},  {"RecYPC", KeyKind::average},  {"RetYPC", KeyKind::average},
    {"PuAvg", KeyKind::average},  {"Deflect", KeyKind::average}, {"PuLong", KeyKind::longest},
    {"FGLong", KeyKind::longest},
};

// A key missing from the table counts as summed, so a new rate or longest play has to be listed
// there or its values would be added up over the lines.
KeyKind keyKind(std::string_view key) {
    for (const KeyClass& k : kKeyClasses)
        if (k.key == key) return k.kind;
    return KeyKind::summed;
}

std::string numberText(std::string_view key, double v) {
    if (key == "Deflect") {
        // A rate such as 29 of 100 is 0.28999... in binary: the nudge keeps it at 29%.
        const double percent = std::trunc(v * 100 + (v < 0 ? -1e-9 : 1e-9));
        return std::to_string(static_cast<Int>(percent)) + "%";
    }
    // Whole values print without a decimal and the rest with one: 4.0 gives "4" and 4.36 gives
    // "4.4".
    if (v == std::trunc(v)) return formatWithCommas(static_cast<Int>(v));
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    return text;
}

// The figure of a key over the row's lines: their sum, their mean, or their longest (at least
// 0).
std::string aggregateText(std::string_view key, const std::vector<GameStat>& lines) {
    const KeyKind kind = keyKind(key);
    double value = 0;
    for (const GameStat& line : lines) {
        const double v = line.columnValue(key);
        // Starting from 0 serves both the running sum and the maximum.
        value = kind == KeyKind::longest ? std::max(value, v) : value + v;
    }
    // A plain mean of the lines' rates, not weighted by attempts: 4.0 and 6.0 give 5. The divisor
    // of at least 1 lets a row without lines come out as 0.
    if (kind == KeyKind::average)
        value /= static_cast<double>(std::max<std::size_t>(lines.size(), 1));
    return numberText(key, value);
}

// His club of a season by his sheet: "-" as a free agent, nothing without a sheet.
std::string sheetTeamText(const std::optional<std::string>& team) {
    if (!team) return "";
    return *team == "Free Agent" ? "-" : *team;
}

std::optional<std::string> sheetTeamOf(const PlayerNew& player, Int season) {
    const auto sheet = store().first<Skill>(field(&Skill::season) == season &&
                                            field(&Skill::playerIden) == player.iden);
    // No sheet is kept apart from a sheet as a free agent, because sheetTeamText shows the first
    // as blank and the second as "-".
    if (!sheet) return std::nullopt;
    return sheet->playerTeam;
}

// Returns a list since several totals lines may match; aggregateText folds them into one figure.
std::vector<GameStat> totalsLines(const PlayerNew& player, Int season) {
    return store().fetch<GameStat>(field(&GameStat::playerIden) == player.iden &&
                                   field(&GameStat::season) == season &&
                                   field(&GameStat::week) == 0);
}

// Career totals less every season's regular-season totals: what he did in the playoffs. The
// longest plays stay the career's.
GameStat postSeasonLine(const PlayerNew& player) {
    GameStat post;
    const std::vector<GameStat> career = totalsLines(player, 0);
    // Without career totals the blank line is returned, so a playoff row still has one line to
    // read.
    if (career.empty()) return post;
    post = career.front();
    // The career line also has week 0, so the test for a season above 0 keeps it from being
    // subtracted from itself. A career sum of 4,500 less seasons of 2,000 and 2,200 leaves 300.
    for (const GameStat& season :
         store().fetch<GameStat>(field(&GameStat::playerIden) == player.iden &&
                                 field(&GameStat::season) > 0 && field(&GameStat::week) == 0))
        subtractGameStat(post, season);
    return post;
}

std::string weekText(const StatCardRow& row, std::string_view key) {
    // Answered before the check for a game, so a week without one still shows its number.
    if (key == "Week") return std::to_string(row.row);
    // A week without a game shows only the club from his sheet; the other columns stay blank.
    if (!row.game) return key == "Team" ? sheetTeamText(row.sheetTeam) : "";
    if (key == "Team") return row.game->team;
    if (key == "Vs") return row.game->oppo;
    // Passing the game as a list of one gives it the same number format as the totals; a mean over
    // one line is the value itself.
    return aggregateText(key, {*row.game});
}

std::string totalsText(const StatCardRow& row, std::string_view key) {
    const bool careerRow = row.mode == StatCardMode::career || row.mode == StatCardMode::careerPost;
    // The two career rows cover no single season and carry the current season's label.
    if (key == "Week") return sznYearLabelShort(careerRow ? gameState().curSeason : row.season);
    // The award column has badges instead of text, and totals have no single opponent.
    if (key == "Award" || key == "Vs") return "";
    // With several lines the first one names the club; the sheet is used only when there are none.
    if (key == "Team" && row.mode == StatCardMode::careerSeason)
        return row.lines.empty() ? sheetTeamText(row.sheetTeam) : row.lines.front().team;
    return aggregateText(key, row.lines);
}

}  // namespace

std::vector<std::string_view> statCardColumns(std::string_view basePosition, StatCardMode mode) {
    const StatColumns& all = positionStatColumns[basePosition];
    // A copy, because the erasures below must not change the shared table.
    std::vector<std::string_view> keys(all.begin(), all.end());
    if (mode == StatCardMode::week || mode == StatCardMode::season) {
        // Order matters: "Award", "Vs" and "Games" sit at 1, 3 and 4 in the full list, and once
        // "Award" is gone "Games" has moved to 3. A change to the column table has to keep these
        // places.
        keys.erase(keys.begin() + 1);  // "Award"
        keys.erase(keys.begin() + 3);  // "Games"
    } else {
        keys.erase(keys.begin() + 3);  // "Vs"
    }
    return keys;
}

StatCardRow statCardRow(const PlayerNew& player, Int season, int row, StatCardMode mode) {
    StatCardRow r;
    r.mode = mode;
    r.season = season;
    r.row = row;
    r.columns = statCardColumns(player.basePosition, mode);
    switch (mode) {
        case StatCardMode::week:
            // The row number is used as the week here; the other modes only store it.
            r.game = store().first<GameStat>(field(&GameStat::playerIden) == player.iden &&
                                             field(&GameStat::season) == season &&
                                             field(&GameStat::week) == row);
            if (!r.game) r.sheetTeam = sheetTeamOf(player, season);
            break;
        case StatCardMode::season:
            r.lines = totalsLines(player, season);
            break;
        case StatCardMode::careerSeason:
            r.lines = totalsLines(player, season);
            if (r.lines.empty()) r.sheetTeam = sheetTeamOf(player, season);
            // Only season rows of the career view look up an award, so badges can appear in no
            // other mode.
            r.award = store().first<Award>(field(&Award::season) == season &&
                                           field(&Award::playerIden) == player.iden);
            break;
        case StatCardMode::careerPost:
            r.lines = {postSeasonLine(player)};
            break;
        case StatCardMode::career:
            r.lines = totalsLines(player, 0);
            break;
    }
    return r;
}

std::string statCardText(const StatCardRow& row, int column) {
    // at() throws for a column outside the row's list; a negative one becomes a huge index and
    // throws too.
    const std::string_view key = row.columns.at(static_cast<std::size_t>(column));
    return row.mode == StatCardMode::week ? weekText(row, key) : totalsText(row, key);
}

PlayerStatsCardCell::PlayerStatsCardCell() : CollectionViewCell("CollectionViewCell") {
    layout().axis = Axis::Overlay;
    titleLabel = cellLabel(*this, "titleLabel", 12, false, "center");
    View* badges = cellStack(*this, "awardBadges", Axis::Horizontal);
    badges->layout().spacing = 2;
    ringImg = squareImage(*badges, "ringImg", 14);
    ringImg->setImage("031-cup");
    potyImg = squareImage(*badges, "potyImg", 14);
    potyImg->setSymbol("star.fill");
    potyImg->tintColor = Color::named("RatAmber");
    allProImg = squareImage(*badges, "allProImg", 14);
    allProImg->setSymbol("shield.fill");
    allProImg->tintColor = Color::named("ThemePrimary");
    for (ImageView* badge : {ringImg, potyImg, allProImg}) badge->hidden = true;
}

void PlayerStatsCardCell::configureStatCard(const PlayerNew& player, Int season, int column,
                                            int row, StatCardMode mode) {
    // Reads the store again for every cell. A caller that fills many columns of a row can build
    // the row once and use the other overload.
    configureStatCard(statCardRow(player, season, row, mode), column);
}

void PlayerStatsCardCell::configureStatCard(const StatCardRow& row, int column) {
    titleLabel->text = statCardText(row, column);
    // A reused cell may still show another season's badges.
    for (ImageView* badge : {ringImg, potyImg, allProImg}) badge->hidden = true;
    // Leaves the badges hidden in other columns and in seasons without an award record.
    if (row.columns.at(static_cast<std::size_t>(column)) != "Award" || !row.award) return;
    ringImg->hidden = row.award->ring < 1;
    // One star stands for either of the two awards, so having both still shows a single star.
    potyImg->hidden = !(row.award->mvp == 1 || row.award->defPoty == 1);
    allProImg->hidden = row.award->allPro != 1;
}

}  // namespace ostrel
