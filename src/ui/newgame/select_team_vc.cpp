#include "ui/newgame/select_team_vc.h"

#include "league/team_choice.h"
#include "ui/newgame/select_team_cell_vc.h"
#include "ui/newgame/setup_look.h"

namespace ostrel {
namespace {
// The grid fills the phone's screen below the navigation bar.
constexpr Size gridSize{390, 740};
}  // namespace

void SelectTeamVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("ThemePrimary");
    auto* grid = root->add<CollectionView>("selectTeamCollectionView");
    grid->layout().grow = 1;
    grid->setFrameSize(gridSize);
    grid->registerCell("SelectTeam", [] { return std::make_unique<SelectTeamCellVC>(); });
    setView(std::move(root));
}

void SelectTeamVC::viewDidLoad() {
    showSetupTitle(*this, "SELECT TEAM");
    auto* grid = outlet<CollectionView>("selectTeamCollectionView");
    grid->dataSource = this;
    grid->delegate = this;
}

void SelectTeamVC::viewWillAppear() {
    applyDarkModeSetting();
    setNeedsStatusBarAppearanceUpdate();
    // The cells read the GM's reputation afresh each time the grid is shown.
    outlet<CollectionView>("selectTeamCollectionView")->reloadData();
}

int SelectTeamVC::numberOfItems(CollectionView&, int) {
    return static_cast<int>(teams_.size());
}

CollectionViewCell& SelectTeamVC::cellForItem(CollectionView& view, IndexPath indexPath) {
    auto& cell = dynamic_cast<SelectTeamCellVC&>(view.dequeueReusableCell("SelectTeam"));
    cell.configureTeamCell(teams_[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

std::optional<Size> SelectTeamVC::sizeForItem(CollectionView& view, IndexPath) {
    const Size frame = view.size();
    return Size{(frame.width - 6) * 0.25, (frame.height - 14) * 0.125};
}

void SelectTeamVC::didSelectItem(CollectionView&, IndexPath indexPath) {
    // Locked clubs open too: their preview says they are not interested.
    teamChoice() = teams_[static_cast<std::size_t>(indexPath.row)];
    performSegue("SelectTeam", this);
}

}  // namespace ostrel
