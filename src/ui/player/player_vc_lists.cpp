// The player card's lists: the years of his contract, his injury history and the statistics
// grid (this season's games, or his career season by season), and the development chart.
#include <algorithm>
#include <cmath>

#include "records/game_state.h"
#include "records/selection.h"
#include "tables/stats.h"
#include "ui/cells/player_cell_vc.h"
#include "ui/kit/chart_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"
#include "ui/player/develop_chart.h"
#include "ui/player/player_stats_card.h"
#include "ui/player/player_vc.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel {
namespace {

// Floor for the equal share worked out in sizeForItem; when it applies, the columns together can
// be wider than the grid view.
constexpr double minimumCellWidth = 50;
constexpr double cellHeight = 20;

}  // namespace

// The names given here must match those dequeued in cellForRow and cellForItem, and registration
// has to come before the first reload. Both tables use PlayerCellVC and differ only in the
// prototype the factory builds.
void PlayerVC::registerListCells() {
    outlet<TableView>("contractTable")->registerCell("contractCell", [] {
        return std::make_unique<PlayerCellVC>(PlayerCellVC::Prototype::ContractYear);
    });
    outlet<TableView>("injuryHistTable")->registerCell("injuryHistCell", [] {
        return std::make_unique<PlayerCellVC>(PlayerCellVC::Prototype::Injury);
    });
    outlet<CollectionView>("gridCollectionView")->registerCell("CollectionViewCell", [] {
        return std::make_unique<PlayerStatsCardCell>();
    });
}

// Index 0 is the week view and any other index counts as the career view. The control itself holds
// the state, so the grid methods below agree with each other only if a reload follows each change.
bool PlayerVC::gridShowsCareer() {
    return outlet<SegmentedControl>("gameSegmentControl")->selectedIndex() != 0;
}

// A full reload is needed because the sections, the columns and the text all depend on the
// segment. The row cache needs no reset here: its key holds the career flag, so the first cell
// that asks for a line clears it.
void PlayerVC::gameSegmentControlAct() {
    outlet<CollectionView>("gridCollectionView")->reloadData();
}

void PlayerVC::embedDevelopmentChart() {
    // Drawn once, for the player the card opened on.
    View* holder = outlet<View>("developChartView");
    auto* chart = holder->add<ChartView>("developChart");
    chart->layout().grow = 1;
    chart->layout().height = holder->layout().height;
    RatingHistory(selection().selectedPlayer).draw(*chart);
}

int PlayerVC::numberOfRows(TableView& table, int) {
    if (table.name() == "contractTable") {
        const PlayerNew& player = selection().selectedPlayer;
        // A player with a retirement year has no contract rows even if length is still positive,
        // the same test refreshContract uses to blank the summary.
        return player.retireYear > 0 ? 0 : static_cast<int>(player.length);
    }
    if (table.name() == "injuryHistTable") return static_cast<int>(plyrInjuryList.size());
    return 0;
}

TableViewCell& PlayerVC::cellForRow(TableView& table, IndexPath indexPath) {
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (table.name() == "injuryHistTable") {
        auto& cell = table.dequeue<PlayerCellVC>("injuryHistCell");
        // The bounds check leaves the cell unconfigured when the row lies past the injury list,
        // instead of reading outside the vector.
        if (row < plyrInjuryList.size()) cell.configureInjuryRow(plyrInjuryList[row]);
        return cell;
    }
    // Any other table ends up here, which works because numberOfRows gives rows only to the two
    // named tables.
    auto& cell = table.dequeue<PlayerCellVC>("contractCell");
    cell.configurePlayerContractYear(selection().selectedPlayer, indexPath.row);
    return cell;
}

// Sections are the grid's rows and items its columns, so cellForItem reads section as r and row as
// c.
int PlayerVC::numberOfSections(CollectionView&) {
    return statisticsGridRows(selection().selectedPlayer, gridShowsCareer()).count();
}

// This must use the same column list as the title row in cellForItem, where columns.at(c) throws
// for an index past its end.
int PlayerVC::numberOfItems(CollectionView&, int) {
    const StatCardMode layout = gridShowsCareer() ? StatCardMode::career : StatCardMode::week;
    return static_cast<int>(
        statCardColumns(selection().selectedPlayer.basePosition, layout).size());
}

std::optional<Size> PlayerVC::sizeForItem(CollectionView& grid, IndexPath) {
    // The width shares the grid among all of the position's columns, not just those shown.
    const double columns =
        static_cast<double>(positionStatColumns[selection().selectedPlayer.basePosition].size());
    // Rounding down keeps the shares from adding up to more than the grid. A 390 wide grid with 6
    // columns gives 65 each; with 10 columns the share is 39, so the minimum of 50 is used.
    return Size{std::max(minimumCellWidth, std::floor(grid.size().width / columns)), cellHeight};
}

CollectionViewCell& PlayerVC::cellForItem(CollectionView& grid, IndexPath indexPath) {
    auto& cell = dynamic_cast<PlayerStatsCardCell&>(grid.dequeueReusableCell("CollectionViewCell"));
    // A dequeued cell may have served another row, so its badges are hidden before any branch
    // below fills it.
    for (ImageView* badge : {cell.ringImg, cell.potyImg, cell.allProImg}) badge->hidden = true;
    const PlayerNew& player = selection().selectedPlayer;
    const bool career = gridShowsCareer();
    const GridRows rows = statisticsGridRows(player, career);
    const int r = indexPath.section;
    const int c = indexPath.row;
    const Int season = gameState().curSeason;
    // A row's lines are read once for all its cells, until the store or the view changes.
    const auto line = [&](Int rowSeason, StatCardMode mode) -> const StatCardRow& {
        // The career flag belongs in the key because the same r means a week in one view and a
        // season in the other. A change in any of the three parts drops all cached rows, not just
        // one.
        const GridCacheKey key{player.iden, career, storeGeneration()};
        if (key != gridCacheKey_) {
            gridRowCache_.clear();
            gridCacheKey_ = key;
        }
        // The row number alone is enough here, since within one view a given r asks for the same
        // season and mode from each column that reads it. The returned reference points into the
        // cache and ends with the next clear, so callers use it at once.
        auto found = gridRowCache_.find(r);
        if (found == gridRowCache_.end())
            found = gridRowCache_.emplace(r, statCardRow(player, rowSeason, r, mode)).first;
        return found->second;
    };

    if (r == 0) {
        const auto columns = statCardColumns(player.basePosition,
                                             career ? StatCardMode::career : StatCardMode::week);
        // Only the first title of the career view is replaced; the others come straight from the
        // column list.
        cell.titleLabel->text = c == 0 && career ? "Season" : std::string(columns.at(c));
        cell.titleLabel->textColor = Color::named("CustomBlack");
        cell.backgroundColor = Color::named("ThemeVeryLightGray");
        return cell;
    }
    // Tested before the view is considered because both views end in a total: career figures in
    // one, the current season's in the other. Column 0 writes its caption directly and reads no
    // line.
    if (r == rows.totalRow()) {
        const std::optional<TeamNew> club = clubNamed(player.team);
        cell.titleLabel->textColor = Color::white();
        cell.backgroundColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
        if (c == 0)
            cell.titleLabel->text = "Total";
        else
            cell.configureStatCard(
                line(season, career ? StatCardMode::career : StatCardMode::season), c);
        return cell;
    }
    cell.titleLabel->textColor = Color::named("CustomDarkGray");
    cell.backgroundColor = rowShade(r);
    if (!career) {
        // All week rows pass the current season; what tells them apart is r, which the lambda
        // captures and hands to statCardRow.
        cell.configureStatCard(line(season, StatCardMode::week), c);
    } else if (r == rows.postRow()) {
        if (c == 0)
            cell.titleLabel->text = "Post";
        else
            cell.configureStatCard(line(season, StatCardMode::careerPost), c);
    } else {
        // Row 0 holds the titles, so seasons start at r = 1: with a firstSeason of 2021, row 1 is
        // 2021 and row 3 is 2023.
        cell.configureStatCard(line(rows.firstSeason + r - 1, StatCardMode::careerSeason), c);
    }
    return cell;
}

}  // namespace ostrel
