/*
 * Builds a player's rating points from his stored sheets and turns them into the marks, axes and
 * value range of a ChartView. The points are fetched once, when a RatingHistory is made, and stay
 * fixed. Each draw then looks up the club colour and the potential again, so a change of theme or
 * setting shows without a new object. The lowest and highest ratings, widened by a margin, give
 * one bottom and top that the areas, the rating axis and the range share.
 */
#include "ui/player/develop_chart.h"

#include <algorithm>

#include "core/defaults.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {
namespace {

// Colour families whose first colour is too dark to read on the dark theme.
bool darkFamily(const std::vector<Int>& color) {
    // The family is the fourth entry. The size check comes first, so a shorter list is not read
    // past its end and counts as readable.
    return color.size() > 3 && (color[3] == 0 || color[3] == 4);
}

Color fromRGB(const std::array<double, 3>& c) {
    return Color::rgb(c[0], c[1], c[2]);
}

// Rating points kept free below the lowest point and above the higher of the best rating and the
// potential.
constexpr Int chartMargin = 4;
constexpr Int ratingCeiling = 99;

// Grid values of the rating axis: every 5 points over a narrow range, every 10 over a wide one.
std::vector<double> ratingAxisValues(Int low, Int high) {
    // A spread of exactly 30 still gets steps of 5; 31 is the first to get 10.
    const Int step = high - low > 30 ? 10 : 5;
    std::vector<double> values;
    // Rounds the low end up to a multiple of the step: 63 with a step of 5 gives 67 / 5 * 5 = 65,
    // so no value falls below the axis.
    for (Int v = (low + step - 1) / step * step; v <= high; v += step)
        values.push_back(static_cast<double>(v));
    return values;
}

// The ascending sort matters: buildSklList takes the front as the oldest sheet, where a season 0
// sheet lands, and the back as the latest.
std::vector<Skill> fetchSheets(const PlayerNew& player) {
    return store().fetch<Skill>(field(&Skill::playerIden) == player.iden, {by(&Skill::season)});
}

}  // namespace

std::vector<RatingsModel> buildSklList(const PlayerNew& player) {
    const std::vector<Skill> sheets = fetchSheets(player);
    std::vector<RatingsModel> points;
    if (sheets.empty()) return points;
    // A draft season of 5 in a save that began at 8 puts the season 0 sheet's point at 7, right
    // before the first season played.
    const Int firstSeason = std::max(player.draftSeason, gameState().initialSeason);
    if (sheets.front().season == 0) points.push_back({sheets.front().ALLavg, firstSeason - 1});
    const Skill& latest = sheets.back();
    // Here the front and the back are the same sheet; going on would add it a second time, at
    // season 0.
    if (sheets.size() == 1 && latest.season == 0) return points;
    // Earlier seasons come only from the latest sheet's history, the last entry the season
    // before the sheet's own.
    const Int n = static_cast<Int>(latest.ALLavgHistory.size());
    // With three entries and a latest sheet of season 10, the points fall on 7, 8 and 9.
    for (Int j = 0; j < n; ++j)
        points.push_back(
            {latest.ALLavgHistory[static_cast<std::size_t>(j)], latest.season - (n - j)});
    points.push_back({latest.ALLavg, latest.season});
    return points;
}

Color chartTeamColor(const PlayerNew& player) {
    const auto club = store().first<TeamNew>(field(&TeamNew::name) == player.team);
    if (!club) return Color::systemLightGray();
    if (userDefaults().string("darkModeDefault") == "Dark" && darkFamily(club->color)) {
        const auto second = club->secondaryRGB();
        if (second == std::array<double, 3>{0, 0, 0}) return Color::white();
        return fromRGB(second);
    }
    return fromRGB(club->primaryRGB());
}

bool chartShowsPotential(const PlayerNew& player) {
    return player.team == gameState().userTeam.name && gameState().maxPotentialOn;
}

Int chartPotentialValue(const PlayerNew& player, const std::vector<RatingsModel>& sklList) {
    Int value = player.curRatingOVR;
    if (chartShowsPotential(player)) {
        const auto sheet = store().first<Skill>(field(&Skill::playerIden) == player.iden &&
                                                field(&Skill::season) == gameState().curSeason);
        // Without a sheet for the current season the value stays at his current rating. A
        // potential of 90 with a scouted difference of -5 gives 85, or 87 if he already plays at
        // 87.
        if (sheet)
            value = std::min(
                std::max(player.potRatingOVR + sheet->userScoutedPotDiff, player.curRatingOVR),
                ratingCeiling);
    }
    // After a decline an earlier rating can lie above the scouted potential; the line then rises
    // to that rating.
    for (const RatingsModel& point : sklList) value = std::max(value, point.rating);
    return value;
}

// The list is built from player_, not from the moved-from parameter, so player_ must stay declared
// before sklList_.
RatingHistory::RatingHistory(PlayerNew player)
    : player_(std::move(player)), sklList_(buildSklList(player_)) {}

void RatingHistory::draw(ChartView& chart) const {
    chart.marks.clear();
    chart.axes.clear();
    chart.xDomain.reset();
    chart.yDomain.reset();
    // A player without a sheet has nothing to chart.
    chart.placeholder = sklList_.empty() ? "-" : "";
    if (sklList_.empty()) return;

    const Color colour = chartTeamColor(player_);
    const Int potential = chartPotentialValue(player_, sklList_);
    // The minimum and maximum of an empty range are undefined, so the return for an empty list has
    // to come first.
    const auto [lowest, highest] = std::ranges::minmax(sklList_, {}, &RatingsModel::rating);
    const Int bottom = lowest.rating - chartMargin;
    // With a best of 96 the margin would reach 100, so the top stops at 99.
    const Int top = std::min(std::max(highest.rating, potential) + chartMargin, ratingCeiling);
    const bool showPotential = chartShowsPotential(player_);

    if (showPotential) {
        ChartMark rule;
        rule.type = ChartMark::Type::Rule;
        rule.y = static_cast<double>(potential);
        rule.color = colour;
        rule.lineWidth = 1;
        rule.dash = {2, 2};
        chart.marks.push_back(rule);
    }
    Int firstSeason = sklList_.front().season, lastSeason = firstSeason;
    for (const RatingsModel& point : sklList_) {
        firstSeason = std::min(firstSeason, point.season);
        lastSeason = std::max(lastSeason, point.season);
        ChartMark line;
        line.x = static_cast<double>(point.season);
        line.y = static_cast<double>(point.rating);
        line.series = "Rating";
        line.color = colour;
        line.interpolation = "catmullRom";
        // The area and the dot start as copies of the finished line mark and so share its
        // position, series and colour; set common values before this point.
        ChartMark area = line;
        area.type = ChartMark::Type::Area;
        area.yStart = line.y;
        area.yEnd = static_cast<double>(bottom);
        area.gradient = {{colour, 0.4}, {colour, 0}};
        ChartMark dot = line;
        dot.type = ChartMark::Type::Point;
        dot.symbolSize = 5;
        chart.marks.insert(chart.marks.end(), {line, area, dot});
    }

    ChartAxis seasons;
    seasons.position = ChartAxis::Position::Bottom;
    seasons.gridLines = false;
    // Seasons without a point between the first and the last get a label too.
    for (Int season = firstSeason; season <= lastSeason; ++season) {
        seasons.values.push_back(static_cast<double>(season));
        seasons.labels.push_back(std::to_string(season));
    }
    ChartAxis ratings;
    ratings.position = ChartAxis::Position::Leading;
    ratings.values = ratingAxisValues(bottom, top);
    ratings.strokeWidth = 0;
    chart.axes = {seasons, ratings};
    if (showPotential) {
        ChartAxis label;
        label.position = ChartAxis::Position::Trailing;
        label.gridLines = false;
        label.values = {static_cast<double>(potential)};
        // The second test matters after a decline: rated 85 now, 88 at best, with a stored
        // potential of 84, he is below the line at 88 yet it reads "Peak".
        const bool peak =
            player_.curRatingOVR >= potential || player_.curRatingOVR >= player_.potRatingOVR;
        label.labels = {peak ? "Peak" : "Potential"};
        chart.axes.push_back(label);
    }
    chart.yDomain = {static_cast<double>(bottom), static_cast<double>(top)};
}

}  // namespace ostrel
