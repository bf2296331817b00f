// The player card's lists: the years of his contract, his injury history and the statistics
// grid (this season's games, or his career season by season), and the development chart.
#include <algorithm>
#include <cmath>

#include "records/game_state.h"
#include "tables/stats.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/player/player_vc.h"
#include "ui/player/player_vc_texts.h"
#include "ui/shell/cell_steps.h"
#include "ui/shell/selection.h"
#include "ui/shell/team_colors.h"

namespace ostrel {
namespace {

constexpr double minimumCellWidth = 50;
constexpr double cellHeight = 20;

// The grid's column titles: the game view drops "Award" and "Games", the career view "Vs" and
// calls its first column "Season".
std::vector<std::string> gridColumns(const PlayerNew& player, bool career) {
    const auto& all = positionStatColumns[player.basePosition];
    std::vector<std::string> columns;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (career ? i == 3 : (i == 1 || i == 4)) continue;
        columns.emplace_back(all[i]);
    }
    if (career) columns.front() = "Season";
    return columns;
}

class GridTitleCell : public CollectionViewCell {
  public:
    GridTitleCell() {
        titleLabel = add<Label>("titleLabel");
        titleLabel->font = Font::system(11);
        titleLabel->alignment = "center";
    }
    Label* titleLabel;
};

}  // namespace

void PlayerVC::registerListCells() {
    for (auto [table, id] : {std::pair{"contractTable", "contractCell"},
                             std::pair{"injuryHistTable", "injuryHistCell"}})
        outlet<TableView>(table)->registerCell(
            id, [id = id] { return std::make_unique<TableViewCell>(id); });
    outlet<CollectionView>("gridCollectionView")->registerCell("CollectionViewCell", [] {
        return std::make_unique<GridTitleCell>();
    });
}

bool PlayerVC::gridShowsCareer() {
    return outlet<SegmentedControl>("gameSegmentControl")->selectedIndex() != 0;
}

void PlayerVC::gameSegmentControlAct() {
    outlet<CollectionView>("gridCollectionView")->reloadData();
}

void PlayerVC::embedDevelopmentChart() {}

int PlayerVC::numberOfRows(TableView& table, int) {
    if (table.name() == "contractTable") {
        const PlayerNew& player = selection().selectedPlayer;
        return player.retireYear > 0 ? 0 : static_cast<int>(player.length);
    }
    if (table.name() == "injuryHistTable") return static_cast<int>(plyrInjuryList.size());
    return 0;
}

TableViewCell& PlayerVC::cellForRow(TableView& table, IndexPath) {
    return table.dequeueReusableCell(table.name() == "injuryHistTable" ? "injuryHistCell"
                                                                       : "contractCell");
}

int PlayerVC::numberOfSections(CollectionView&) {
    return statisticsGridRows(selection().selectedPlayer, gridShowsCareer()).count();
}

int PlayerVC::numberOfItems(CollectionView&, int) {
    return static_cast<int>(gridColumns(selection().selectedPlayer, gridShowsCareer()).size());
}

std::optional<Size> PlayerVC::sizeForItem(CollectionView& grid, IndexPath) {
    const double columns =
        static_cast<double>(positionStatColumns[selection().selectedPlayer.basePosition].size());
    return Size{std::max(minimumCellWidth, std::floor(grid.size().width / columns)), cellHeight};
}

CollectionViewCell& PlayerVC::cellForItem(CollectionView& grid, IndexPath indexPath) {
    auto* cell = dynamic_cast<GridTitleCell*>(&grid.dequeueReusableCell("CollectionViewCell"));
    const PlayerNew& player = selection().selectedPlayer;
    const bool career = gridShowsCareer();
    const GridRows rows = statisticsGridRows(player, career);
    const int r = indexPath.section;
    const int c = indexPath.row;
    if (r == 0) {
        cell->titleLabel->text = gridColumns(player, career)[static_cast<std::size_t>(c)];
        cell->titleLabel->textColor = Color::named("CustomBlack");
        cell->backgroundColor = Color::named("ThemeVeryLightGray");
        return *cell;
    }
    if (r == rows.totalRow()) {
        const std::optional<TeamNew> club = clubNamed(player.team);
        cell->titleLabel->textColor = Color::white();
        cell->backgroundColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
        cell->titleLabel->text = c == 0 ? "Total" : "";
        return *cell;
    }
    cell->titleLabel->textColor = Color::named("CustomDarkGray");
    cell->backgroundColor = rowShade(r);
    cell->titleLabel->text = r == rows.postRow() && c == 0 ? "Post" : "";
    return *cell;
}

}  // namespace ostrel
