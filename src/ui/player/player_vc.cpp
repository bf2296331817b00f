/*
 * Carries the player card through its life on screen: which player it shows, which of its five
 * panels is open, and the colours that follow. On loading it files the player in focus under the
 * current tab of the club's tab bar, and on each appearance it takes him back from there before
 * painting the bar and refilling the panels. Taps and swipes change one index, from which the tab
 * marks and the panels' visibility are worked out afresh. After an action's write, the stored
 * record replaces both copies of the player.
 */
#include "ui/player/player_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr int tabCount = 5;
// The order is that of navSelected, and each prefix is half an outlet name: "skills" gives
// skillsBut, skillsBar and skillsView, so a rename must be made in the views too.
constexpr const char* tabPrefixes[tabCount] = {"skills", "develop", "contract", "games", "career"};
// The tab a card outside the club's tab bar keeps its player under.
constexpr int noTabBar = -1;

Color playerColor(const PlayerNew& player) {
    return uiColor(playerTeamColor(player));
}

}  // namespace

int PlayerVC::tabIndex() const {
    const TabBarController* tabs = tabBarController();
    return tabs ? tabs->selectedIndex() : noTabBar;
}

void PlayerVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& s = selection();
    s.selectedPlayerByTab[tabIndex()] = s.selectedPlayer;
    // Back from the contract talks: the appearance that follows refreshes the card.
    registerUnwindAction("unwindFromOffer");
    Button* icon = navigationItem().addRightButton("tradeIcon");
    icon->onTap = [this] { tradeAct(); };
    if (tradeFlag) {
        const PlayerNew& player = s.selectedPlayer;
        const bool userPlayer = player.team == gameState().userTeam.name;
        // The side is chosen as in toggleInOffer, so the icon foretells the tap: minus for a
        // listed player, who would come off, plus for one who would be put on if willing.
        const auto& list =
            userPlayer ? s.selectedOffer.recTeamPlayers : s.selectedOffer.offerTeamPlayers;
        const auto& idens = list.idens();
        const bool listed = std::find(idens.begin(), idens.end(), player.iden) != idens.end();
        icon->symbol = listed ? Symbol("minus.circle.fill") : Symbol("plus.circle.fill");
    }
    showSelectedTab();
    for (const char* name : {"contractTable", "injuryHistTable"}) {
        auto* table = outlet<TableView>(name);
        table->dataSource = this;
        table->delegate = this;
    }
    auto* grid = outlet<CollectionView>("gridCollectionView");
    grid->dataSource = this;
    grid->delegate = this;
    refreshPlayerCard();
    embedDevelopmentChart();
    for (SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Right})
        view().addSwipeGesture({direction, [this](SwipeDirection d) { handleGesture(d); }});
}

void PlayerVC::viewWillAppear() {
    applyDarkModeSetting();
    applyBarLook();
}

void PlayerVC::viewDidAppear() {
    Selection& s = selection();
    s.selectedPlayer = s.selectedPlayerByTab[tabIndex()];
    applyBarLook();
    auto* seg = outlet<SegmentedControl>("gameSegmentControl");
    tintSegments(*seg, playerColor(s.selectedPlayer));
    refreshPlayerCard();
    outlet<CollectionView>("gridCollectionView")->reloadData();
}

void PlayerVC::applyBarLook() {
    NavigationBarAppearance look;
    look.backgroundColor = playerColor(selection().selectedPlayer);
    look.titleColor = Color::white();
    navigationItem().standardAppearance = look;
}

// The highlight depends on the light or dark style, so the tabs are marked again after the base
// class has applied the setting. This reads outlets, so the view must be loaded.
void PlayerVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    showSelectedTab();
}

void PlayerVC::selectTab(int tab) {
    navSelected = tab;
    showSelectedTab();
}

void PlayerVC::showSelectedTab() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark
                                ? Color::white()
                                : playerColor(selection().selectedPlayer);
    // Clamped only for the drawing: a navSelected of 7 opens tab 4 and one of -2 opens tab 0,
    // while the member keeps its value.
    const int chosen = std::clamp(navSelected, 0, tabCount - 1);
    for (int t = 0; t < tabCount; ++t) {
        const std::string prefix = tabPrefixes[t];
        PanelTab{outlet<Button>(prefix + "But"), outlet<View>(prefix + "Bar")}.mark(
            t == chosen, highlight, Color::named("CustomThemeLightGray"));
        outlet<View>(prefix + "View")->hidden = t != chosen;
    }
}

// Swiping right goes back one tab and left goes on one, stopping at the ends: a left swipe on tab
// 4 gives min(5, 4) and stays there.
void PlayerVC::handleGesture(SwipeDirection direction) {
    if (direction == SwipeDirection::Right) navSelected = std::max(navSelected - 1, 0);
    if (direction == SwipeDirection::Left) navSelected = std::min(navSelected + 1, tabCount - 1);
    showSelectedTab();
}

void PlayerVC::reloadSelectedPlayer() {
    Selection& s = selection();
    // A blank or unstored player (a pick nobody was drafted at) is shown as he is.
    if (auto stored = store().find<PlayerNew>(s.selectedPlayer.iden)) {
        s.selectedPlayer = *stored;
        // Without this second copy, the next viewDidAppear would bring back the record as it was
        // before the write.
        s.selectedPlayerByTab[tabIndex()] = *stored;
    }
}

void PlayerVC::showAlert(const std::string& title, const std::string& message) {
    auto alert = AlertController::make(title, message);
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    present(alert);
}

void PlayerVC::showLeftClub() {
    const PlayerNew& player = selection().selectedPlayer;
    showAlert("No Longer Yours", player.fullName() + " is no longer a player of " +
                                     gameState().userTeam.name + ". Nothing was changed.");
}

}  // namespace ostrel
