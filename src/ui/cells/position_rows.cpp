// The rows of the shared list cell that show no single person: a position of the user's club
// against the league (the office's team report) and a competing contract offer.
#include <algorithm>
#include <cmath>

#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/schemes.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

template <class List>
bool contains(const List& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Takes the club's best available players at the position, as many as the scheme uses, and returns
// one weighted average for the starters and one for the backups. If the club is not found, or the
// position is in neither list, one starter and one backup are counted.
PositionDepth positionDepthRating(const std::string& position, const std::string& teamCode) {
    const auto club = clubNamed(teamCode);
    // Starters and backups counted under the head coach's scheme of that side of the ball.
    Int starters = 1, backups = 1;
    std::string style;
    if (contains(offPositionList, position)) style = club ? club->hcOffStyle() : "";
    if (contains(defPositionList, position)) style = club ? club->hcDefStyle() : "";
    if (!style.empty()) {
        starters = starterCountsByStyle(style, position);
        const Int rotation = rotationCountsByStyle(style, position);
        // At least one backup is kept, so the index into the weight sums below never goes negative
        // on their account. A rotation of 5 with 3 starters leaves 2 backups; a rotation of 3 with
        // 3 starters still gives 1.
        backups = rotation - starters >= 2 ? rotation - starters : 1;
    }
    // Leaves out players without contract years, on reserve, injured, suspended or holding out.
    // The order by rating matters, because the first places are taken as the starters.
    const auto available = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == teamCode && field(&PlayerNew::position) == position &&
            field(&PlayerNew::length) > 0 && field(&PlayerNew::irFlag) == false &&
            field(&PlayerNew::injuryFlag) == false && field(&PlayerNew::suspFlag) == false &&
            field(&PlayerNew::tagHoldout) == false,
        {by(&PlayerNew::curRatingOVR, false)}, starters + backups);
    double startersSum = 0, depthSum = 0;
    for (Int place = 0; place < starters + backups; ++place) {
        // A place nobody fills counts as the lowest rating.
        const Int rating = place < static_cast<Int>(available.size())
                               ? available[static_cast<std::size_t>(place)].curRatingOVR
                               : 40;
        // The weights start again for the backups: with 2 starters, place 2 is the first backup
        // and uses weight 0.
        if (place < starters)
            startersSum += depthChartWeights[static_cast<std::size_t>(place)] * rating;
        else
            depthSum += depthChartWeights[static_cast<std::size_t>(place - starters)] * rating;
    }
    // The club's place in the filter list keeps two clubs whose players rate alike apart.
    const auto at = std::find(teamFilterList.begin(), teamFilterList.end(), teamCode);
    // The twelfth club in the list, at index 11, gets 0.0011 added. A code that is not in the list
    // gets the list's size as its index.
    const double tieBreak = static_cast<double>(at - teamFilterList.begin()) / 10'000;
    // The divisor for a number of places stands at that number less one. The weights and their
    // sums must therefore be changed together.
    return {startersSum / depthChartWeightSums[static_cast<std::size_t>(starters - 1)] + tieBreak,
            depthSum / depthChartWeightSums[static_cast<std::size_t>(backups - 1)] + tieBreak};
}

// Rates the position for each club in the name list whenever the cell is filled, with a player
// fetch per club, since a rank needs the whole league's figures.
void StaffPlayersCellVC::configurePositionCell(const std::string& position, int row) {
    const std::string& user = gameState().userTeam.name;
    const auto mine = field(&PlayerNew::team) == user && field(&PlayerNew::position) == position &&
                      field(&PlayerNew::length) > 0;
    const Int onReserve = store().count<PlayerNew>(mine && field(&PlayerNew::irFlag) == true);
    // The three counts do not overlap: reserve comes before injury, and injury before suspension.
    // An injured player on reserve is counted only on reserve.
    const Int injured = store().count<PlayerNew>(mine && field(&PlayerNew::injuryFlag) == true &&
                                                 field(&PlayerNew::irFlag) == false);
    const Int suspended = store().count<PlayerNew>(
        mine && field(&PlayerNew::suspFlag) == true && field(&PlayerNew::irFlag) == false &&
        field(&PlayerNew::injuryFlag) == false && field(&PlayerNew::tagHoldout) == false);

    std::vector<PositionDepth> league;
    PositionDepth own;
    for (std::string_view code : teamNameList) {
        league.push_back(positionDepthRating(position, std::string(code)));
        if (code == user) own = league.back();
    }
    // The pointer to member lets the same steps serve both figures, each compared with the same
    // figure of the other clubs.
    auto show = [&](double value, double PositionDepth::*figure, Label& rat, ImageView& circle,
                    Label& rank) {
        // Cuts off the fraction, and with it the tie break: 81.9 is shown and coloured as 81.
        const Int whole = static_cast<Int>(std::trunc(value));
        rat.text = std::to_string(whole);
        circle.tintColor = Color::named(ratingColorName(whole));
        // Ranks by the full value, so 81.4 stands behind 81.9 though both show 81. The club's own
        // entry is not greater than itself; with three clubs above it the rank is 4.
        const auto better = std::count_if(league.begin(), league.end(),
                                          [&](const auto& club) { return club.*figure > value; });
        rank.text = "Rank " + std::to_string(better + 1);
    };
    playerPosLabel->text = position;
    show(own.starters, &PositionDepth::starters, *startersRat, *startersCircle, *startersRank);
    show(own.depth, &PositionDepth::depth, *depthRat, *depthCircle, *depthRank);
    injNum->text = std::to_string(injured);
    irNum->text = std::to_string(onReserve);
    suspendNum->text = std::to_string(suspended);
    backgroundColor = rowShade(row);
}

void StaffPlayersCellVC::configureOfferCell(const PlayerOffer& offer) {
    // An unknown team gives a blank club, and the name label then falls back to the code in the
    // offer.
    const TeamNew club = clubNamed(offer.offerTeam).value_or(TeamNew{});
    tmCircleImg->tintColor = uiColor(club.primaryColor());
    tmCircleName->text = club.name.empty() ? offer.offerTeam : club.name;
    offSal->text = dollarsCut(offer.salary);
    offGuar->text = dollarsCut(offer.guarantee);
    offTot->text = dollarsCut(offer.salary + offer.guarantee);
    offYrs->text = std::to_string(offer.length);
    const TeamNew& user = gameState().userTeam;
    // An offer from the user's own club stands out by its faded club colour; the others stay
    // white.
    offerBg->backgroundColor =
        club.name == user.name ? uiColor(user.primaryColorFaded()) : Color::named("CustomWhite");
}

}  // namespace ostrel
