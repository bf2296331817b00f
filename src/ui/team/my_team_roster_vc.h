// The roster tab of the user's club: a header (club, colour, record) over five panels of one
// table, switched by their buttons and by swipes: the roster in fifteen position sections in
// depth order, with the rows' facts chosen by a segmented control, an edit mode whose drags
// reorder a position or move a player to another, and a quick re-sign of the players whose
// contracts ran out at the re-signing stage; the cap by season with the club's draft picks;
// the players' statistics; the schedule; and the club's history. The roster panel leads to
// the trade centre and the free agents.
#pragma once

#include <vector>

#include "records/draft_pick.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/gesture.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/shell/panel_screen.h"
#include "ui/team/club_page_parts.h"
#include "ui/team/club_panels.h"

namespace ostrel {

class Button;
class Label;
class LayoutConstraint;
class ProgressRing;
class SegmentedControl;

class MyTeamRosterVC : public ViewController,
                       public TableDataSource,
                       public TableDelegate,
                       public PanelScreen {
  public:
    OSTREL_SCREEN(MyTeamRosterVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    enum Panel : int { rosterPanel, capPanel, statsPanel, schedulePanel, historyPanel };
    // The panel on show, and the roster rows' facts: 0 "General", 1 "Contract", 2 "Status".
    int navSelected = rosterPanel;
    int rosterViewSelected = 0;
    void setNavSelected(int panel) override { navSelected = panel; }

    // The club's players (posOrder, then rating, highest first), staff, games of the season and
    // draft picks not yet made.
    Results<PlayerNew> tmPlayers;
    Results<StaffNew> tmStaff;
    Results<DraftPickNew> tmPicks;
    // The statistics, schedule and history panels (the games are tmGames).
    ClubPanelTables panels;
    const Results<GameNew>& tmGames() const { return panels.games; }

    // The players of a roster section (a position of positionList) in depth order.
    const std::vector<PlayerNew>& sectionPlayers(int section);

    // Panel buttons and swipes.
    void rosterAct() { showPanel(rosterPanel); }
    void capAct() { showPanel(capPanel); }
    void statsAct() { showPanel(statsPanel); }
    void scheduleAct() { showPanel(schedulePanel); }
    void historyAct() { showPanel(historyPanel); }
    void handleGesture(SwipeDirection direction);
    void updateTabDisplay();

    void tradeCenterAct();
    void freeAgentsAct();
    void showDraftPicksView();
    void draftPicksClose();
    void rosterTypeSegAct();
    void refreshRosterSummary();
    void animateRatingRings();

    // The quick re-sign panel and the edit mode.
    void fillQuickSignPanel();
    void quickSignAct();
    void quickGoToPlyr();
    void quickSignClose();
    void editRoster();

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView& table, int section) override;
    bool canMoveRow(TableView& table, IndexPath indexPath) override;
    void moveRow(TableView& table, IndexPath from, IndexPath to) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForHeader(TableView& table, int section) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void showPanel(int panel);
    void applyTheme();
    void reloadTables();
    void showQuickSignTerms();
    std::optional<ClubPanelTables::Panel> clubPanel() const;

    TeamNew club_;
    PositionSections sections_;
    bool statsRead_ = false;  // panels.stats, read once, at the statistics panel's first show

    TableView* teamTableView_ = nullptr;
    TableView* draftPicksTable_ = nullptr;
    ClubPanelTabs panelTabs_;  // roster, cap, statistics, schedule, history
    RatingRings rings_;
    SegmentedControl* rosterTypeSeg_ = nullptr;
    View* rosterTypeView_ = nullptr;
    View* buttonBG_ = nullptr;
    Button* tradeCenterButton_ = nullptr;
    Button* freeAgentsButton_ = nullptr;
    Button* draftPicksButton_ = nullptr;
    View* tradeBadgeView_ = nullptr;
    Label* tradeBadgeNum_ = nullptr;
    Button* editButton_ = nullptr;
    LayoutConstraint* tableNavSpace_ = nullptr;
    View* quickSignView_ = nullptr;
    View* draftPicksView_ = nullptr;
};

}  // namespace ostrel
