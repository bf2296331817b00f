/*
 * Shows one club's draft class at a time and steps through the club list as a ring. The arrows and
 * swipes move selDraftTmPos and call showDraftSummary, which loads the club at that position,
 * fills its header and rating rings, fetches its class into draftedPlyrs, grades it and reloads
 * the table. loadView has to run first, because the later steps find each view by the name it was
 * given there. The table callbacks read draftedPlyrs as it stood after the last showDraftSummary,
 * and a tapped row stores its player in the shared selection before the segue.
 */
#include "ui/draft/draft_summary_vc.h"

#include <algorithm>

#include "league/season_label.h"
#include "players/draft_grades.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "tables/league_layout.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/draft/prospect_card_views.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_display.h"
#include "ui/look/rating_rings.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr int clubCount = static_cast<int>(teamNameList.size());

// The class grade by d = rank sum - pick sum, tested in order: the first row d is at most.
struct GradeRow {
    // Inclusive upper bound of d, so the rows must stay in ascending order. A negative d means the
    // players ranked better than the picks spent on them: -125 still earns "A+", while -124 falls
    // to the next row.
    Int atMost;
    const char* grade;
    const char* colour;
};
constexpr GradeRow classGrades[] = {
    {-125, "A+", "RatDarkGreen"}, {-65, "A", "RatGreen"}, {0, "B", "RatGreen"},
    {63, "C", "RatAmber"},        {127, "D", "RatRed"},   {2000, "E", "RatDarkRed"},
};
// A player without a true score counts this much against the class.
constexpr Int unscoredRank = 1000;

// Adding clubCount before the remainder lets callers pass the position just before the first club.
// With 32 clubs, -1 gives 31 (the last club) and 32 gives 0 (the first).
std::string clubAt(int position) {
    return std::string(teamNameList[static_cast<std::size_t>((position + clubCount) % clubCount)]);
}

}  // namespace

// Weighs where the players rank in their class against the draftNum each was taken at. Ranks 3 and
// 50 taken at picks 10 and 42 give d = 53 - 52 = 1, which is above the 0 of "B" and so grades "C".
std::pair<std::string, std::string> draftClassGrade(const std::vector<PlayerNew>& drafted) {
    Int rankSum = 0, pickSum = 0;
    for (const PlayerNew& player : drafted) {
        // A true score of 0 marks a player as unscored. His pick number is left out as well, so he
        // moves d by the full 1000: a class otherwise at -17 goes to 983 and grades "E".
        if (player.actualDraftScore == 0) {
            rankSum += unscoredRank;
            continue;
        }
        rankSum += draftClassRank(player);
        pickSum += player.draftNum;
    }
    const Int d = rankSum - pickSum;
    // Tested before the table, whose last row then takes whatever is left up to 2000. Three
    // unscored players alone make 3000 and end here.
    if (d > 2000) return {"N/A", "RatDarkRed"};
    for (const GradeRow& row : classGrades)
        if (d <= row.atMost) return {row.grade, row.colour};
    return {"E", "RatDarkRed"};
}

void DraftSummaryVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;

    View* clubs = cardRow(*root, "clubStepper");
    clubs->layout().padding = Insets{10, 10, 0, 10};
    clubs->layout().justify = "between";
    // A neighbouring club's code beside its arrow; a tap anywhere on it steps there.
    auto stepper = [&](const char* name, const char* label, Symbol symbol, bool leading,
                       std::function<void()> tap) {
        View* box = cardRow(*clubs, name);
        box->layout().width = 72;
        box->layout().justify = leading ? "start" : "end";
        // Kept as a lambda so the arrow can be added before or after the label, which puts it on
        // the outer edge of the row on both sides.
        auto arrow = [&] { squareImage(*box, std::string(name) + "Arrow", 14)->setSymbol(symbol); };
        if (leading) arrow();
        cardLabel(*box, label, 13, true, leading ? "left" : "right");
        if (!leading) arrow();
        box->addTapGesture({std::move(tap)});
    };
    stepper("teamDownBox", "leftTeam", "chevron.left", true, [this] { teamDown(); });
    View* club = cardColumn(*clubs, "selTeamBox");
    club->layout().align = "center";
    View* badge = cellStack(*club, "selTeamBadge", Axis::Overlay);
    badge->layout().width = badge->layout().height = 56;
    squareImage(*badge, "selTeamBG", 56)->setSymbol("circle.fill");
    cardLabel(*badge, "selTeam", 15, true, "center")->textColor = Color::white();
    cardLabel(*club, "selTeamPY", 12, false, "center")->text = "Last Yr: -";
    stepper("teamUpBox", "rightTeam", "chevron.right", false, [this] { teamUp(); });

    View* ratings = cardRow(*root, "ratingRow");
    ratings->layout().justify = "between";
    ratings->layout().padding = Insets::symmetric(0, 16);
    // The same ratingRingRows table names the rings and numbers here and finds them again in
    // viewDidLoad and showDraftSummary, so a row added to it needs no other change in this class.
    for (const RatingRingRow& r : ratingRingRows) {
        View* box = cardColumn(*ratings, std::string(r.ring) + "Box");
        box->layout().align = "center";
        auto* ring = box->add<ProgressRing>(r.ring);
        ring->layout().width = ring->layout().height = 56;
        ring->outerRingColor = Color::named("ThemeVeryLightGray");
        cardLabel(*box, r.number, 15, true, "center");
        cardLabel(*box, std::string(r.ring) + "Caption", 10, true, "center")->text = r.caption;
    }
    View* grade = cardColumn(*ratings, "tmGradeBox");
    grade->layout().align = "center";
    cardLabel(*grade, "tmGrade", 26, true, "center");
    cardLabel(*grade, "tmGradeCaption", 10, true, "center")->text = "CLASS GRADE";

    Label* header = cardTitle(*root, "gradeTableHeader", "");
    header->layout().margin = Insets{6, 14, 0, 14};
    auto* table = root->add<TableView>("gradeTable");
    table->layout().grow = 1;
    table->rowHeight = 64;
    // Both identifiers must match the ones cellForRow dequeues; which of the two is used depends
    // on the rating display setting.
    table->registerCell("BPAcellNewDetail",
                        [] { return std::make_unique<BPACellVC>(BPACellVC::Prototype::Detail); });
    table->registerCell("BPAcellNewDetailRat", [] {
        return std::make_unique<BPACellVC>(BPACellVC::Prototype::SimpleRat);
    });
    setView(std::move(root));
}

void DraftSummaryVC::viewDidLoad() {
    applyDarkModeSetting();
    outlet<Label>("gradeTableHeader")->text = sznYearLabel(gameState().curSeason) + " DRAFT CLASS";
    // The page opens on the user's club. A name that is not in the list falls back to position 0,
    // which keeps selDraftTmPos a valid index.
    const auto at = std::find(teamNameList.begin(), teamNameList.end(), gameState().userTeam.name);
    selDraftTmPos = at == teamNameList.end() ? 0 : static_cast<int>(at - teamNameList.begin());
    // The cast drops the fraction, so a ring partway through its animation shows whole numbers:
    // 71.8 reads "71".
    for (const RatingRingRow& r : ratingRingRows)
        outlet<ProgressRing>(r.ring)->valueFormatter = [](double value) {
            return std::to_string(static_cast<long>(value));
        };
    auto* table = outlet<TableView>("gradeTable");
    table->dataSource = this;
    table->delegate = this;
    // Comes after the data source and delegate are set, because it ends by reloading the table.
    showDraftSummary();
    for (SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Right})
        view().addSwipeGesture({direction, [this](SwipeDirection d) { handleGesture(d); }});
}

void DraftSummaryVC::viewWillAppear() {
    applyDarkModeSetting();
    navigationItem().title = "DRAFT SUMMARY";
}

void DraftSummaryVC::viewDidAppear() {
    // Fills the page again on each appearance, also on the way back from a player's page;
    // selDraftTmPos is kept, so the same club stays in view.
    showDraftSummary();
}

void DraftSummaryVC::teamDown() {
    // Adds clubCount - 1 instead of subtracting 1, since the remainder of a negative number is
    // negative in C++. With 32 clubs, position 0 goes to 31 % 32 = 31.
    selDraftTmPos = (selDraftTmPos + clubCount - 1) % clubCount;
    showDraftSummary();
}

void DraftSummaryVC::teamUp() {
    selDraftTmPos = (selDraftTmPos + 1) % clubCount;
    showDraftSummary();
}

void DraftSummaryVC::handleGesture(SwipeDirection direction) {
    // The clubs move with the finger, as pages do: a swipe to the right brings in the club on the
    // left.
    if (direction == SwipeDirection::Right) teamDown();
    if (direction == SwipeDirection::Left) teamUp();
}

void DraftSummaryVC::showDraftSummary() {
    const GameState& s = gameState();
    outlet<Label>("leftTeam")->text = clubAt(selDraftTmPos - 1);
    outlet<Label>("rightTeam")->text = clubAt(selDraftTmPos + 1);
    if (auto club = store().first<TeamNew>(field(&TeamNew::name) == clubAt(selDraftTmPos)))
        selDraftTm = *club;
    outlet<Label>("selTeam")->text = selDraftTm.name;
    outlet<ImageView>("selTeamBG")->tintColor = uiColor(selDraftTm.primaryColor());
    if (auto last = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == selDraftTm.name &&
                                                field(&SeasonRecord::season) == s.curSeason - 1))
        outlet<Label>("selTeamPY")->text = "Last Yr: #" + std::to_string(last->rank);

    // A club may have no rating stored: its rings stay empty and read "-".
    const auto rating = selDraftTm.rating.iden.empty()
                            ? std::nullopt
                            : store().find<TeamRating>(selDraftTm.rating.iden);
    for (const RatingRingRow& r : ratingRingRows) {
        auto* ring = outlet<ProgressRing>(r.ring);
        auto* number = outlet<Label>(r.number);
        if (!rating) {
            number->text = "-";
            // The rings are reused from club to club, so the colour of the club shown before has
            // to be cleared.
            ring->innerRingColor.reset();
            ring->startProgress(0, 0.5);
            continue;
        }
        // r.value is a pointer to a member of TeamRating, so each row of the table picks its own
        // rating from the one record.
        const Int value = (*rating).*r.value;
        number->text = std::to_string(value);
        ring->innerRingColor = Color::named(ratingColorName(value));
        ring->startProgress(static_cast<double>(value), 0.5);
    }

    // The class is matched by season and club name and ordered by draftNum, which is the order the
    // rows appear in.
    draftedPlyrs = Results<PlayerNew>(
        field(&PlayerNew::draftSeason) == s.curSeason && field(&PlayerNew::team) == selDraftTm.name,
        {by(&PlayerNew::draftNum)});
    const auto [grade, colour] = draftClassGrade(draftedPlyrs.rows());
    auto* label = outlet<Label>("tmGrade");
    label->text = grade;
    label->textColor = Color::named(colour);
    // Last, because the row count and the cells are read from the draftedPlyrs fetched above.
    outlet<TableView>("gradeTable")->reloadData();
}

int DraftSummaryVC::numberOfRows(TableView&, int) {
    return static_cast<int>(draftedPlyrs.size());
}

TableViewCell& DraftSummaryVC::cellForRow(TableView& table, IndexPath indexPath) {
    const bool ratings = gameState().draftRatDisplayOn;
    auto& cell = table.dequeue<BPACellVC>(ratings ? "BPAcellNewDetailRat" : "BPAcellNewDetail");
    const auto row = static_cast<std::size_t>(indexPath.row);
    // A row past the end of the class still has to return a cell, so it is handed back without
    // being configured.
    if (row < draftedPlyrs.size())
        cell.configureProspect(draftedPlyrs[row], "", true, ratings, "Simple", indexPath.row);
    return cell;
}

void DraftSummaryVC::didSelectRow(TableView&, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (row >= draftedPlyrs.size()) return;
    selection().selectedPlayer = draftedPlyrs[row];
    performSegue("draftSumPlayer", this);
}

}  // namespace ostrel
