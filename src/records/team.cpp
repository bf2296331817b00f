/*
 * Derives the display texts and colours of clubs and their season rows, and looks clubs up in the
 * store by name or iden. The colour methods read one list, the primary colour from index 0 and the
 * secondary from index 4, and check its length before indexing it. The season texts query the row
 * of gameState().curSeason on each call, so they follow the calendar. Both JSON directions share
 * one key table.
 */
#include "records/team.h"

#include <cstdlib>
#include <limits>

#include "core/save_check.h"
#include "records/game_state.h"
#include "records/players.h"
#include "store/store.h"
#include "tables/league_layout.h"

namespace ostrel {

OSTREL_RECORD_TABLE(SeasonRecord)
OSTREL_RECORD_TABLE(TeamRating)
OSTREL_RECORD_TABLE(TeamNew)

double SeasonRecord::winPct() const {
    Int games = win + tie + loss;
    if (games == 0) return 0;
    // With 10 wins, 6 losses and 1 tie this is 10.5 / 17, about 0.618.
    return (static_cast<double>(win) + 0.5 * static_cast<double>(tie)) / static_cast<double>(games);
}

std::string SeasonRecord::recordText() const {
    return std::to_string(win) + " - " + std::to_string(loss) + " - " + std::to_string(tie);
}

namespace {

std::array<double, 3> rgbAt(const std::vector<Int>& color, std::size_t first) {
    // The empty list has to leave here: checkColorList accepts it, and the indexing below would
    // then read past its end.
    if (color.empty()) return {0, 0, 0};
    checkColorList(color);
    return {static_cast<double>(color[first]) / 255, static_cast<double>(color[first + 1]) / 255,
            static_cast<double>(color[first + 2]) / 255};
}

Rgba colorAt(const std::vector<Int>& color, std::size_t first, double alpha) {
    // Tested before rgbAt, which would turn an empty list into black. The alpha argument applies
    // only to a list with entries; the grey keeps its own alpha of 1.
    if (color.empty()) return lightGreyColor;
    auto [r, g, b] = rgbAt(color, first);
    return {r, g, b, alpha};
}

std::optional<SeasonRecord> currentSeasonRow(const std::string& teamName) {
    return store().first<SeasonRecord>(field(&SeasonRecord::teamName) == teamName &&
                                       field(&SeasonRecord::season) == gameState().curSeason);
}

}  // namespace

TeamNew teamNamed(const std::string& name) {
    auto team = store().first<TeamNew>(field(&TeamNew::name) == name);
    // The blank club still gets a fresh iden from its initialiser, so a miss shows in the empty
    // name, not in the iden.
    return team ? std::move(*team) : TeamNew{};
}

TeamNew teamWithIden(const std::string& iden) {
    auto team = store().first<TeamNew>(field(&TeamNew::iden) == iden);
    return team ? std::move(*team) : TeamNew{};
}

std::array<double, 3> TeamNew::primaryRGB() const {
    return rgbAt(color, 0);
}
std::array<double, 3> TeamNew::secondaryRGB() const {
    return rgbAt(color, 4);
}
Rgba TeamNew::primaryColor() const {
    return colorAt(color, 0, 1);
}
Rgba TeamNew::secondaryColor() const {
    return colorAt(color, 4, 1);
}
Rgba TeamNew::primaryColorFaded() const {
    return colorAt(color, 0, 0.1);
}

void checkColorList(const std::vector<Int>& color) {
    // The highest index read is 6, the blue of the secondary colour that starts at 4, hence at
    // least 7 entries.
    OSTREL_SAVE_CHECK(color.empty() || color.size() >= 7,
                      "a club's colour list holds " + std::to_string(color.size()) + " entries");
}

Rgba colorFromList(const std::vector<Int>& color) {
    return colorAt(color, 0, 1);
}

Rgba playerTeamColor(const PlayerNew& player) {
    // Tested before the team name, so an inducted player whose team is "Retired" is not drawn in
    // the "Free Agent" colour.
    if (player.hofInductYear >= 1) return colorFromList(teamColors("HOF"));
    if (player.team == "Rookie" || player.team == "Free Agent" || player.team == "Retired")
        return colorFromList(teamColors("Free Agent"));
    // A team name that names no club is drawn grey rather than stopping the game.
    return teamNamed(player.team).primaryColor();
}

std::string TeamNew::sznRecordText() const {
    auto row = currentSeasonRow(name);
    return row ? row->recordText() : "0 - 0 - 0";
}

std::string TeamNew::sznStreakText() const {
    auto row = currentSeasonRow(name);
    if (!row || row->streak == 0) return "-";
    return (row->streak > 0 ? "W" : "L") + std::to_string(std::llabs(row->streak));
}

namespace {

// The first row whose ranks hold the expectation names it.
struct OwnerGoal {
    Int lowest, highest;
    std::string_view text;
};
constexpr Int anyRank = std::numeric_limits<Int>::min();
// The order of the rows decides, as the last four have no lower bound: with "Conf Round" first,
// rank 1 would never reach "Champions". Rank 3 misses the first two rows and gives "Conf Round";
// rank 24 misses them all and becomes "Rebuild".
constexpr OwnerGoal ownerGoals[] = {
    {1, 1, "Champions"},       {2, 2, "Champs Bowl"},     {anyRank, 4, "Conf Round"},
    {anyRank, 8, "Div Round"}, {anyRank, 14, "Playoffs"}, {anyRank, 23, "Playoff Hunt"},
};

}  // namespace

std::string ownerExpectText(Int rank) {
    for (const OwnerGoal& goal : ownerGoals)
        if (rank >= goal.lowest && rank <= goal.highest) return std::string(goal.text);
    return "Rebuild";
}

namespace {

constexpr JsonKey<TeamSimple> teamSimpleKeys[] = {
    OSTREL_JSON_KEY(TeamSimple, iden),
    OSTREL_JSON_KEY(TeamSimple, name),
    OSTREL_JSON_KEY(TeamSimple, division),
    OSTREL_JSON_KEY(TeamSimple, color),
};

}  // namespace

TeamSimple decodeTeamSimple(const JsonObjectReader& object) {
    return decodeJsonForm<TeamSimple>(object, teamSimpleKeys);
}

nlohmann::ordered_json encodeTeamSimple(const TeamSimple& team) {
    return encodeJsonForm<nlohmann::ordered_json>(team, teamSimpleKeys);
}

}  // namespace ostrel
