// The college rows of the prospect cell: one college player, and one intake of a position group
// split into five bands of the scouts' college potential.
#include <algorithm>

#include "league/season_label.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "tables/grades.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/look/cell_layout.h"
#include "ui/look/college_texts.h"
#include "ui/look/draft_texts.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// The full bar's width: the largest intake of a group fills it.
constexpr double fullBarWidth = 240;

// One band of the bar and of its figures: the name of the bar's view, which its width constraint
// shares, the name of the count label, the heading's title, and the colour that both bar and count
// take.
struct BandRow {
    const char* bar;
    const char* count;
    const char* title;
    const char* colour;
};
// Lowest potential first; the limits are the star cut-offs 55, 65, 75 and 85.
constexpr BandRow bandRows[] = {
    {"lowestRatWidth", "lowestRatNum", "55-", "RatDarkRed"},
    {"lowRatWidth", "lowRatNum", "56-65", "RatRed"},
    {"midRatWidth", "midRatNum", "66-75", "RatAmber"},
    {"highRatWidth", "highRatNum", "76-85", "RatGreen"},
    {"highestRatWidth", "highestRatNum", "86+", "RatDarkGreen"},
};
// The functions below count on five bands: band() treats index 4 as the open top, and its cut-off
// index 2 * b + 3 ends at 9 for band 3.
static_assert(std::size(bandRows) == 5);

// The condition for one band. The limits sit at the odd indices 3, 5, 7 and 9 of the cut-offs, so
// band 1 runs from above [3] up to and including [5]: a potential of 65 falls in band 1 and 66 in
// band 2. The bands neither overlap nor leave a gap, so each player of an intake is counted once.
Query<PlayerNew> band(std::size_t b) {
    const auto potential = field(&PlayerNew::userCollegePotential);
    if (b == 0) return potential <= starRatingCutoffs[3];
    const Int lower = starRatingCutoffs[2 * b + 1];
    if (b == 4) return potential > lower;
    return potential > lower && potential <= starRatingCutoffs[2 * b + 3];
}

}  // namespace

// Adds the college line and the star rows to the shared identity block, and sets the outlets that
// configureCollegePlayer checks before it writes.
void BPACellVC::buildCollegePlayer() {
    View* posLine = buildIdentity().second;
    playerAwards = cellLabel(*posLine, "playerAwards", 11, true);
    playerAwards->textColor = Color::named("ThemeGreen");
    View* college = cellStack(*this, "collegeLine", Axis::Vertical);
    college->layout().align = "end";
    playerCollege = cellLabel(*college, "playerCollege", 11, false, "right");
    playerExp = cellLabel(*college, "playerExp", 12, true, "right");
    View* stars = cellStack(*this, "ratingPanel", Axis::Vertical);
    starCur = addStarRow(*stars, "starCur");
    starPot = addStarRow(*stars, "starPot");
}

// Builds either the heading row or an intake row from the same views, so the titles stand in a
// line as wide as the counts below them. The heading gets no bars and no width constraints, so it
// cannot be passed to configureCollegeCohort, whose check needs them.
void BPACellVC::buildCohort(bool head) {
    layout().height = head ? 28 : 44;
    seasonYr = cellLabel(*this, "seasonYr", 13, true);
    // Wide enough for the heading "INTAKE".
    seasonYr->layout().width = 56;
    if (head) seasonYr->text = "INTAKE";
    View* bars = cellStack(*this, "cohortBars", Axis::Vertical);
    bars->layout().align = "start";
    bars->layout().spacing = 2;
    allRatWidth = bars->add<View>("allRatWidth");
    allRatWidth->layout().axis = Axis::Horizontal;
    allRatWidth->layout().width = fullBarWidth;
    // The heading keeps the bar's view but gives it no height, so only the titles take up room.
    allRatWidth->layout().height = head ? 0 : 14;
    allRatWidth->backgroundColor = Color::named("ThemeVeryLightGray");
    View* counts = cellStack(*bars, "cohortCounts", Axis::Horizontal);
    counts->layout().width = fullBarWidth;
    counts->layout().justify = "between";
    for (std::size_t b = 0; b < std::size(bandRows); ++b) {
        const BandRow& row = bandRows[b];
        if (head) {
            cellLabel(*counts, row.bar + std::string("Title"), 10, true, "center")->text =
                row.title;
            continue;
        }
        View* bar = allRatWidth->add<View>(row.bar);
        bar->backgroundColor = Color::named(row.colour);
        bandBars[b] = bar;
        // Each width starts at 0 and its constraint is kept, so that filling the row only changes
        // the constants and builds no views.
        bandWidths_[b] = bar->addConstraint(row.bar, "width", 0);
        bandCounts[b] = cellLabel(*counts, row.count, 11, true, "center");
        bandCounts[b]->textColor = Color::named(row.colour);
    }
}

void BPACellVC::configureCollegePlayer(const PlayerNew& player, int row) {
    // These labels are made by buildCollegePlayer; a cell built for another kind of row stops
    // here.
    OSTREL_CHECK(playerCollege && playerExp && playerAwards, "this prototype shows no college row");
    const GameState& s = gameState();
    playerNameLabel->text = player.forename + " " + player.surname;
    playerPosLabel->text = player.position;
    playerStyleLabel->text = playerArchetypeLabel(player);
    playerCollege->text = player.draftCollege;
    playerExp->text = collegeYearText(player, collegeReferenceSeason(player));
    drawDraftFace(*plyrFace, player);
    // A player of this season's draft class shows the user's draft ratings, and one of a later
    // class shows the college ratings. The same test decides the "Declared" mark.
    const bool thisClass = player.draftSeason == s.curSeason;
    playerAwards->text = thisClass ? "Declared" : "";
    if (player.shortlist)
        plyrShortlist->setSymbol("star.fill");
    else
        plyrShortlist->clear();
    showDraftStars(starCur, thisClass ? player.userDraftCurrent : player.userCollegeCurrent);
    showDraftStars(starPot, thisClass ? player.userDraftPotential : player.userCollegePotential);
    backgroundColor = rowShade(row);
}

void BPACellVC::configureCollegeCohort(const std::string& position, int index) {
    OSTREL_CHECK(bandWidths_[0], "this prototype shows no cohort");
    const GameState& s = gameState();
    // Before week 1 the first row stands for the current season's draft. From week 1 on the rows
    // move one season ahead, so index 0 gives k = 1.
    const Int k = index + (s.curWeek >= 1 ? 1 : 0);
    seasonYr->text = sznYearLabelShort(s.curSeason + k);

    Query<PlayerNew> pool = field(&PlayerNew::team) == "Rookie";
    // A position that yields no codes leaves the pool unfiltered, so the row then covers the
    // prospects of all positions.
    if (const auto codes = positionGroupCodes(position); !codes.empty())
        pool = pool && field(&PlayerNew::position).in(codes);
    const auto intake = field(&PlayerNew::draftCollegeIntake);
    const Int y = s.curSeason;
    // Ordered from the oldest intake to the newest, to match k. In season 2030 cohort 0 holds the
    // intakes up to 2027, cohort 1 that of 2028, cohort 2 that of 2029 and cohort 3 that of 2030.
    const std::array<Query<PlayerNew>, 4> cohorts{pool && intake < y - 2, pool && intake == y - 2,
                                                  pool && intake == y - 1, pool && intake == y};
    Int largest = 0;
    for (const auto& cohort : cohorts) largest = std::max(largest, store().count(cohort));
    // The clamp keeps the index inside the four cohorts whatever row is asked for.
    const Query<PlayerNew>& shown = cohorts[static_cast<std::size_t>(std::clamp<Int>(k, 0, 3))];
    for (std::size_t b = 0; b < std::size(bandRows); ++b) {
        const Int n = largest == 0 ? 0 : store().count(shown && band(b));
        // Every intake of the group shares the largest one's scale; an empty band keeps a
        // sliver, and a group with nobody in it draws empty bars.
        const double width =
            largest == 0 ? 0 : fullBarWidth * (static_cast<double>(n) + 0.0001) / largest;
        // With a largest intake of 40, a band of 10 players is about 60 wide out of 240. The scale
        // is the size of a whole intake, not of a band, so the five bars of the largest intake
        // together fill the full width.
        bandWidths_[b]->setConstant(width);
        bandCounts[b]->text = std::to_string(n);
    }
}

}  // namespace ostrel
