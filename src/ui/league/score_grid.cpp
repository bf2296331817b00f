// The league tab's record-book job and its grid of final scores: a row and a column of scores
// 0 to 99 that stay in view, each cell below the diagonal counting the played games that ended
// with that pair of scores in either order, and a tap that lists those games.
#include <cmath>

#include "core/format.h"
#include "records/game_state.h"
#include "ui/cells/sticky_grid_collection_view_layout.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/league/my_team_standings_vc.h"
#include "ui/look/cell_layout.h"

namespace ostrel {
namespace {

// Rows and columns: a header, then the scores 0 to 99.
constexpr int gridSide = 101;
constexpr double gridCellHeight = 20;
// With 101 columns this floor decides the width until the grid is at least 2121 wide, so narrower
// grids scroll sideways.
constexpr double gridCellMinWidth = 20;

// One cell of the grid: its number on a label that darkens the cell by how often it happened.
class ScoreGridCell : public TableViewCell {
  public:
    ScoreGridCell() : TableViewCell("CollectionViewCell") {
        // The label fills the whole cell, so its half-transparent background shades all of the
        // cell's own colour beneath it.
        layout().axis = Axis::Overlay;
        titleLabel = cellLabel(*this, "titleLabel", 9, false, "center");
        titleLabel->layout().grow = 1;
    }
    Label* titleLabel = nullptr;
};

}  // namespace

// Multiplying before dividing keeps two decimals of the percentage: 1 of 3 gives 10000 / 3 = 3333,
// shown as 33.33%. With no played games the divisor becomes 1, which avoids a division by zero.
std::string scoreShareText(Int games, Int played) {
    // In whole numbers: a quotient in floating point can fall a hair short of a whole
    // hundredth (57 of 100) and be cut to the one below.
    const Int hundredths = games * 10000 / std::max<Int>(played, 1);
    return shortestDecimal(static_cast<double>(hundredths) / 100.0) + "%";
}

void MyTeamStandingsVC::buildScoreGrid(View& area) {
    scorigamiView_ = area.add<View>("scorigamiView");
    scorigamiView_->backgroundColor = Color::named("CustomWhite");
    scorigamiView_->layout().padding = Insets::symmetric(6, 10);
    scorigamiView_->layout().spacing = 6;

    View* head = cellStack(*scorigamiView_, "uniqueScoresRow", Axis::Horizontal);
    head->layout().spacing = 6;
    cellLabel(*head, "uniqueScoresTitle", 13, true)->text = "Unique Final Scores:";
    uniqueScores_ = cellLabel(*head, "uniqueScores", 13, true);
    // Stands in until leagueRecordsReady writes the count.
    uniqueScores_->text = "-";

    scoriGrid_ = scorigamiView_->add<CollectionView>("scoriGridCollectionView");
    scoriGrid_->layout().grow = 1;
    scoriGrid_->setFrameSize({370, 360});
    auto layout = std::make_shared<StickyGridCollectionViewLayout>();
    // The row and column that stay in view are the headers, which cellForItem draws for section 0
    // and row 0.
    layout->stickyRowsCount = 1;
    layout->stickyColumnsCount = 1;
    scoriGrid_->setLayout(layout);
    scoriGrid_->registerCell("CollectionViewCell",
                             [] { return std::make_unique<ScoreGridCell>(); });
    scoriGrid_->dataSource = this;
    scoriGrid_->delegate = this;

    scoriDetailView_ = scorigamiView_->add<View>("scoriDetailView");
    scoriDetailView_->layout().spacing = 4;
    scoriDetailView_->backgroundColor = Color::named("ThemeVeryLightGray");
    scoriDetailView_->layout().padding = Insets::all(6);
    View* line = cellStack(*scoriDetailView_, "scoriDetailHead", Axis::Horizontal);
    line->layout().spacing = 10;
    scoriScore_ = cellLabel(*line, "scoriScore", 14, true);
    scoriHowMany_ = cellLabel(*line, "scoriHowMany", 12, false);
    scoriRank_ = cellLabel(*line, "scoriRank", 12, false);
    scoriRank_->layout().grow = 1;
    auto* close = line->add<Button>("scoriDetailClose");
    close->title = "Close";
    close->font = Font::system(12, true);
    close->titleColor = Color::named("CustomDarkGray");
    close->onTap = [this] { scoriDetailClose(); };
    scoriGamesTable_ = scoriDetailView_->add<TableView>("scoriGamesTable");
    scoriGamesTable_->layout().height = 150;
    scoriGamesTable_->registerCell("gamecell", [] { return std::make_unique<GameWeekCellVC>(); });
    // The screen itself supplies the rows; didSelectItem replaces selScoriGames before it reloads
    // this table.
    scoriGamesTable_->dataSource = this;
    scoriGamesTable_->delegate = this;
}

// Calling this again while the job runs or after it succeeded does nothing; after a failure it
// starts a new one. Both callbacks hold a plain pointer to the screen, so they depend on
// recordsJob_ being its member: destroying the screen drops the job, and a dropped job's hand-over
// is skipped. On failure the job is marked failed before the table reloads, so recordsFailed() is
// already true for the rows.
void MyTeamStandingsVC::buildLeagueRecords() {
    recordsJob_.start(
        [this](LeagueRecords found) {
            topRecordsGame = std::move(found.game);
            topRecordsSeason = std::move(found.season);
            topRecordsAll = std::move(found.career);
            scorigame = found.scores.counts;
            uniqueScori = found.scores.unique;
            maxScori = found.scores.maxCount;
            // Must be set before the reloads in leagueRecordsReady, because the grid reports no
            // sections while it is false.
            recordsUpdated = true;
            leagueRecordsReady();
        },
        [this] { leagueTable_->reloadData(); });
}

void MyTeamStandingsVC::leagueRecordsReady() {
    leagueTable_->reloadData();
    scoriGrid_->reloadData();
    uniqueScores_->text = std::to_string(uniqueScori);
}

// The order matters: the job queues its hand-over before it reports its end, so after the wait the
// results are already on the main loop and running it delivers them.
void MyTeamStandingsVC::waitForRecordBooks() {
    recordsJob_.wait();
    mainRunLoop().runUntilIdle();
}

// Sections are the grid's rows and items its columns. Both counts stay 0 until the job's results
// arrive, so no cell is drawn from unfilled counts.
int MyTeamStandingsVC::numberOfSections(CollectionView&) {
    return recordsUpdated ? gridSide : 0;
}

int MyTeamStandingsVC::numberOfItems(CollectionView&, int) {
    return recordsUpdated ? gridSide : 0;
}

std::optional<Size> MyTeamStandingsVC::sizeForItem(CollectionView& grid, IndexPath) {
    // Cut to a whole number so that the columns together do not exceed the grid: 2600 / 101 is
    // 25.7 and gives 25, while 370 / 101 gives 3 and is raised to the minimum of 20.
    const double width = std::trunc(grid.size().width / gridSide);
    return Size{std::max(gridCellMinWidth, width), gridCellHeight};
}

CollectionViewCell& MyTeamStandingsVC::cellForItem(CollectionView& grid, IndexPath indexPath) {
    auto& cell = dynamic_cast<ScoreGridCell&>(grid.dequeueReusableCell("CollectionViewCell"));
    Label& label = *cell.titleLabel;
    const int r = indexPath.section;
    const int c = indexPath.row;
    // Cells are reused, so a shade left by an earlier count is cleared first; each branch below
    // then sets the text and the cell's colour anew.
    label.backgroundColor = Color::clear();
    if (r == 0 || c == 0) {
        // Index 0 is the header, so a score is its index less one: column 25 is headed 24. The
        // corner stays empty.
        label.text = r == 0 && c == 0 ? "" : std::to_string(std::max(r, c) - 1);
        if (r != 0 || c != 0) label.textColor = Color::named("CustomBlack");
        cell.backgroundColor = Color::named("ThemeVeryLightGray");
        return cell;
    }
    // Above the diagonal the pair would repeat its mirror cell, so it is greyed out. Level scores,
    // where r equals c, go on to be counted.
    if (r < c) {
        label.text.clear();
        label.textColor = Color::named("CustomDarkGray");
        cell.backgroundColor = Color::named("CustomLightGray");
        return cell;
    }
    // The row is the higher score, the column the lower.
    const Int n = scorigame[std::size_t(c - 1)][std::size_t(r - 1)];
    if (n > 0) {
        label.text = std::to_string(n);
        label.textColor = Color::named("CustomWhite");
        cell.backgroundColor = Color::named("ThemeGreen");
        // The black shade grows with the count but stops at two thirds, so the green still shows:
        // with a largest count of 30, a score seen 30 times gets 30 / 45, about 0.67, and one seen
        // 3 times about 0.07. The largest count cannot be zero here, as n is above zero.
        label.backgroundColor =
            Color::named("CustomBlack").withAlpha(double(n) / (double(maxScori) * 1.5));
    } else {
        label.text.clear();
        label.textColor = Color::named("CustomDarkGray");
        // Unseen scores are banded by row, which helps the eye follow a line across the grid.
        cell.backgroundColor = Color::named(r % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
    }
    return cell;
}

// Asks the store at the moment of the tap instead of using the grid's counts. Both orders of the
// pair are matched, so a greyed cell finds the same games as its mirror below the diagonal.
void MyTeamStandingsVC::didSelectItem(CollectionView&, IndexPath indexPath) {
    // Section 25 and row 18 mean the scores 24 and 17. A header cell gives -1, which matches no
    // played game, so a tap there ends at the empty check.
    const Int rowScore = indexPath.section - 1;
    const Int columnScore = indexPath.row - 1;
    const Query<GameNew> played = field(&GameNew::complete) == true;
    std::vector<GameNew> games = store().fetch<GameNew>(
        played &&
        ((field(&GameNew::aPoints) == columnScore && field(&GameNew::hPoints) == rowScore) ||
         (field(&GameNew::aPoints) == rowScore && field(&GameNew::hPoints) == columnScore)));
    // A score never seen leaves the last detail as it was.
    if (games.empty()) return;
    // Taken before the move below, after which games no longer holds the list.
    const Int count = static_cast<Int>(games.size());
    selScoriGames = std::move(games);
    scoriHowMany_->text = "Games: " + std::to_string(count);
    scoriScore_->text = std::to_string(rowScore) + " : " + std::to_string(columnScore);
    // The share is of every completed game in the store, across all seasons, the same condition
    // the picked games were fetched with.
    scoriRank_->text = scoreShareText(count, store().count<GameNew>(played));
    scoriDetailView_->hidden = false;
    scoriGamesTable_->reloadData();
}

}  // namespace ostrel
