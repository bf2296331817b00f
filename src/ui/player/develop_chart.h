// A player's rating development chart: his overall rating season by season as a line over a
// fading area with a dot on each season, and for a player of the user's club a dashed line at
// the potential his scouts see, labelled "Potential" or "Peak" on the right.
#pragma once

#include <vector>

#include "records/players.h"
#include "ui/kit/chart_view.h"

namespace ostrel {

// One point: a rating and the season it belongs to.
struct RatingsModel {
    Int rating = 0;
    Int season = 0;
    bool operator==(const RatingsModel&) const = default;
};

// His ratings, oldest season first: the pre-draft rating (at the season before the later of his
// draft season and the save's first), then the history his latest sheet carries, then that
// sheet's own rating. Empty without a sheet.
std::vector<RatingsModel> buildSklList(const PlayerNew& player);

// His club's colour for the chart: light grey without a club; in the dark theme a club whose
// first colour is of the dark or purple family shows its second colour (white for black).
Color chartTeamColor(const PlayerNew& player);

// Whether the chart draws his potential: a player of the user's club while the potential line
// setting is on.
bool chartShowsPotential(const PlayerNew& player);

// The height of the potential line: the potential the user's scouts see (at least his rating,
// at most 99) for a player of the user's club with the line on, else his rating; never below
// his best rating so far.
Int chartPotentialValue(const PlayerNew& player, const std::vector<RatingsModel>& sklList);

// The chart of one player: the points are read when it is made, the colour and the potential
// each time it is drawn.
class RatingHistory {
  public:
    explicit RatingHistory(PlayerNew player);

    const std::vector<RatingsModel>& sklList() const { return sklList_; }
    // Fills the chart view's marks, axes and ranges; without a point it shows "-".
    void draw(ChartView& chart) const;

  private:
    PlayerNew player_;
    std::vector<RatingsModel> sklList_;
};

}  // namespace ostrel
