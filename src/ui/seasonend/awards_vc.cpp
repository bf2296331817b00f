/*
 * Settles the season's final ranks, draft order and awards, then shows the awards in one table
 * whose content follows a segmented control. viewDidLoad does the settling before it sets up the
 * result lists, and the table's callbacks read those lists by the chosen segment. awardAt and
 * coachAt turn a table position into a record for both drawing and tapping, so the two agree on
 * what a row holds. A tap leads to the player or coach, and the continue button to the season
 * review.
 */
#include "ui/seasonend/awards_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "season/draft_order.h"
#include "season/season_awards.h"
#include "tables/positions.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/seasonend/missing_row_cell.h"
#include "ui/seasonend/season_end_flow.h"
#include "ui/seasonend/season_end_look.h"

namespace ostrel {
namespace {

// The values are the control's segment indexes, so they must keep the order of the titles given to
// it in loadView.
enum Segment { individual = 0, allPro = 1, confBowl = 2, coach = 3 };

// The individual awards of segment 0: the section's title and the place field, winner first.
struct IndividualAward {
    const char* title;
    Int Award::*place;
};
// The order must match the lists in numberOfRows and awardAt: section 1 takes its title from here
// and its rows from defPlyr_.
constexpr IndividualAward individualAwards[] = {
    {"Most Valuable Player", &Award::mvp},
    {"Defensive Player Of The Year", &Award::defPoty},
    {"Offensive Rookie Of The Year", &Award::offRook},
    {"Defensive Rookie Of The Year", &Award::defRook},
};
// The winner and the runner-up.
constexpr int placesShown = 2;
// One squad per conference in the conference bowl.
constexpr Int conferences = 2;

// Meant for the two segments with a section per position; the section is used as an index without
// a range check.
std::string positionOf(int section) {
    return std::string(positionList[static_cast<std::size_t>(section)]);
}

}  // namespace

// The names given to the views here are the ones outlet() looks up later, so "awardSeg" and
// "confBowlTable" must stay the same in both places.
void AwardsVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 8;
    root->layout().padding = Insets::symmetric(8, 0);
    auto* seg = root->add<SegmentedControl>(
        "awardSeg", std::vector<std::string>{"AWARDS", "ALL-PRO", "CONF BOWL", "COACH"});
    seg->layout().height = 32;
    seg->layout().margin = Insets::symmetric(0, 16);
    seg->onValueChanged = [this] { awardsSegAction(); };
    auto* table = root->add<TableView>("confBowlTable");
    table->layout().grow = 1;
    table->rowHeight = 64;
    // Both cell kinds are registered here under the identifiers that cellForRow asks for.
    table->registerCell<StaffPlayersCellVC>("cell");
    table->registerCell<MissingRowCell>(MissingRowCell::kReuseIdentifier);
    auto* next = addActionButton(*root, "continueBut", "CONTINUE", "ThemeGreen");
    next->layout().margin = Insets::symmetric(0, 16);
    next->onTap = [this] { continueButton(); };
    setView(std::move(root));
}

void AwardsVC::viewDidLoad() {
    applyDarkModeSetting();
    // No way back to the final once the season is settled.
    navigationItem().hidesBackButton = true;
    navigationItem().title = "SEASON AWARDS";
    const Int season = gameState().curSeason;
    // These two calls have to come before the queries below, which look for the awards of this
    // season.
    setFinalRanksAndDraftOrder();
    assignSeasonAwards(season);

    const auto ofSeason = field(&Award::season) == season;
    // A place above 0 means he was ranked, and the ascending sort puts the winner in row 0, which
    // cellForRow relies on for its winner style. The next three lists follow the same rule.
    mvpPlyr_ = Results<Award>(ofSeason && field(&Award::mvp) > 0, {by(&Award::mvp)});
    defPlyr_ = Results<Award>(ofSeason && field(&Award::defPoty) > 0, {by(&Award::defPoty)});
    offRookPlyr_ = Results<Award>(ofSeason && field(&Award::offRook) > 0, {by(&Award::offRook)});
    defRookPlyr_ = Results<Award>(ofSeason && field(&Award::defRook) > 0, {by(&Award::defRook)});
    allProPlyrs_ = Results<Award>(ofSeason && field(&Award::allPro) == 1);
    confBowlPlyrs_ = Results<Award>(ofSeason && field(&Award::confBowl) == 1);
    // Repeats the season test because ofSeason is built on a field of Award, and coaches are
    // stored as StaffAward.
    coachOfYr_ = Results<StaffAward>(field(&StaffAward::season) == season &&
                                     field(&StaffAward::coachOfYear) > 0);

    auto* table = outlet<TableView>("confBowlTable");
    table->dataSource = this;
    table->delegate = this;
    table->reloadData();
    // Already raised when the screen loads, before CONTINUE is pressed.
    seasonEndReviewFlag() = true;
}

// Applied on each appearance rather than once on loading, so the bar and the control's tint are
// set again on coming back from another screen.
void AwardsVC::viewWillAppear() {
    applyDarkModeSetting();
    navigationItem().standardAppearance = userClubBar();
    tintSegments(*outlet<SegmentedControl>("awardSeg"),
                 uiColor(gameState().userTeam.primaryColor()));
}

int AwardsVC::segment() {
    return outlet<SegmentedControl>("awardSeg")->selectedIndex();
}

// The lists do not depend on the segment, so a reload is enough: the callbacks ask for the segment
// again.
void AwardsVC::awardsSegAction() {
    outlet<TableView>("confBowlTable")->reloadData();
}

void AwardsVC::continueButton() {
    seasonEndReviewFlag() = true;
    performSegue("toSeasonReview", this);
}

int AwardsVC::numberOfSections(TableView&) {
    switch (segment()) {
        case individual:
            return static_cast<int>(std::size(individualAwards));
        case allPro:
        case confBowl:
            return static_cast<int>(positionList.size());
        default:
            return 1;
    }
}

int AwardsVC::numberOfRows(TableView&, int section) {
    const Results<Award>* individualLists[] = {&mvpPlyr_, &defPlyr_, &offRookPlyr_, &defRookPlyr_};
    switch (segment()) {
        case individual:
            // Fewer than two rows appear when fewer players were ranked.
            return std::min(placesShown, static_cast<int>(individualLists[section]->size()));
        case allPro:
            // The count comes from the roster table, not from the awards found, so a position
            // short of awards still draws its full number of rows.
            return static_cast<int>(rosterPositionCounts[positionOf(section)]);
        case confBowl:
            // Room for both squads: a position with 2 roster places gets 4 rows.
            return static_cast<int>(conferences * rosterPositionCounts[positionOf(section)]);
        default:
            return static_cast<int>(coachOfYr_.size());
    }
}

std::optional<std::string> AwardsVC::titleForHeader(TableView&, int section) {
    switch (segment()) {
        case individual:
            return individualAwards[section].title;
        case allPro:
        case confBowl:
            return positionOf(section);
        default:
            return "Coach Of The Year";
    }
}

// Gives nothing for a row past the end of its list, and nothing in the coach segment, whose awards
// have another type and come from coachAt.
std::optional<Award> AwardsVC::awardAt(IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    const Results<Award>* list = nullptr;
    switch (segment()) {
        case individual: {
            const Results<Award>* lists[] = {&mvpPlyr_, &defPlyr_, &offRookPlyr_, &defRookPlyr_};
            list = lists[indexPath.section];
            break;
        }
        case allPro:
        case confBowl: {
            const auto& source = segment() == allPro ? allProPlyrs_ : confBowlPlyrs_;
            // The row counts within one position, so the list is narrowed to the section's
            // position before it is indexed.
            auto atPosition =
                source.filter(field(&Award::playerPosition) == positionOf(indexPath.section));
            if (row < atPosition.size()) return atPosition[row];
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
    if (row < list->size()) return (*list)[row];
    return std::nullopt;
}

// The section is ignored, as the coach segment has only one.
std::optional<StaffAward> AwardsVC::coachAt(IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row < coachOfYr_.size()) return coachOfYr_[row];
    return std::nullopt;
}

TableViewCell& AwardsVC::cellForRow(TableView& table, IndexPath indexPath) {
    if (segment() == coach) {
        const auto award = coachAt(indexPath);
        // Either step can come up empty: there may be no award for the row, or its coach may not
        // be in the store. Both lead to the missing-row cell.
        const auto staff = award ? store().find<StaffNew>(award->staffIden) : std::nullopt;
        if (!staff) return table.dequeue<MissingRowCell>(MissingRowCell::kReuseIdentifier);
        auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
        cell.configureStaffCell(*staff, "Award", indexPath.row);
        return cell;
    }
    // A place the awards left empty, or a player no longer stored, reads "-".
    const auto award = awardAt(indexPath);
    const auto player = award ? store().find<PlayerNew>(award->playerIden) : std::nullopt;
    if (!player) return table.dequeue<MissingRowCell>(MissingRowCell::kReuseIdentifier);
    auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
    // Only the individual awards are ranked, so the top style is kept for their first row; squad
    // members and coaches share the plain one.
    const bool winner = segment() == individual && indexPath.row == 0;
    cell.configurePlayerCell(*player, winner ? "AwardTop" : "Award", indexPath.row);
    return cell;
}

// Repeats the lookups of cellForRow, so a tap on a row drawn as missing does nothing.
void AwardsVC::didSelectRow(TableView&, IndexPath indexPath) {
    if (segment() == coach) {
        const auto award = coachAt(indexPath);
        const auto staff = award ? store().find<StaffNew>(award->staffIden) : std::nullopt;
        if (!staff) return;
        // Written before the segue, so that the selection is in place when the next screen opens;
        // the player branch below keeps the same order.
        selection().selectedStaff = *staff;
        performSegue("confBowlToStaff", this);
        return;
    }
    const auto award = awardAt(indexPath);
    const auto player = award ? store().find<PlayerNew>(award->playerIden) : std::nullopt;
    if (!player) return;
    selection().selectedPlayer = *player;
    performSegue("confBowlToPlayer", this);
}

}  // namespace ostrel
