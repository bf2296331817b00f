// The page of any club of the league, opened from the standings and the draft room: a header
// (club, colour, record) over five panels of one table, switched by their buttons and by
// swipes: the roster by position in depth order, the staff by role, the players' statistics of
// the season, the schedule and the club's history, each with its summary. For a club other
// than the user's the roster panel carries the entry to a trade offer with it.
#pragma once

#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/gesture.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/team/club_page_parts.h"
#include "ui/team/club_panels.h"

namespace ostrel {

class Button;
class ImageView;

// The three staff scores of a club on the 0 to 100 scale: coaching, scouting and medical, from
// each role's first holder and his first skill sheet; a vacancy or a missing sheet counts 0.
struct ClubStaffScores {
    Int coaching = 0, scouting = 0, medical = 0;
};
ClubStaffScores clubStaffScores(const std::vector<StaffNew>& staff);

class TeamPlayersVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(TeamPlayersVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    enum Panel : int { rosterPanel, staffPanel, statsPanel, schedulePanel, historyPanel };
    int navSelected = rosterPanel;

    // The club shown, fixed at load; its players (depth order), staff (store order), and the
    // statistics, schedule and history panels (the games are tmGames).
    TeamNew club;
    Results<PlayerNew> tmPlayers;
    Results<StaffNew> tmStaff;
    ClubPanelTables panels;
    const Results<GameNew>& tmGames() const { return panels.games; }

    void rosterAct() { showPanel(rosterPanel); }
    void staffAct() { showPanel(staffPanel); }
    void statsAct() { showPanel(statsPanel); }
    void scheduleAct() { showPanel(schedulePanel); }
    void historyAct() { showPanel(historyPanel); }
    void handleGesture(SwipeDirection direction);
    void updateTabDisplay();
    void makeTradeOffer();

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView& table, int section) override;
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
    void fillStaffSummary();
    int tabIndex() const;
    bool otherClub() const;
    std::optional<ClubPanelTables::Panel> clubPanel() const;
    std::vector<StaffNew> roleHolders(int section) const;

    PositionSections sections_;
    TableView* teamTableView_ = nullptr;
    ClubPanelTabs panelTabs_;  // roster, staff, statistics, schedule, history
    RatingRings rings_;
    View* tradeOfferButtonContain_ = nullptr;
    Button* makeTradeOfferView_ = nullptr;
};

}  // namespace ostrel
