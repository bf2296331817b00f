// The league tab: five panels chosen by the tabs across its top (the standings, the power
// rankings, the clubs' and the players' statistics, the records), sub-panels for the last three,
// and a segmented control for the view within a panel. The standings show the divisions,
// conferences or the whole league in standings order, or the playoff bracket; the records hold
// the Hall of Fame, the record book and the champions of every season. A row opens its club,
// player or coach. The screen only reads the league.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/league/playoff_bracket.h"
#include "ui/shell/screen_parts.h"

namespace ostrel {

class Label;
class SegmentedControl;

class MyTeamStandingsVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(MyTeamStandingsVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The panels, by navSelected.
    enum Panel : int { standings = 0, power = 1, teamStats = 2, playerStats = 3, records = 4 };

    void standingsAct();
    void powerAct();
    void teamStatAct();
    void plyrStatAct();
    void recordsAct();
    void subOneAct();
    void subTwoAct();
    void subThreeAct();
    // The segment changed: headers, overlays, the navigation button and the rows follow it.
    void leagueSegAct();
    // Switches the Hall of Fame between every club and the user's club alone.
    void navButtonAct();
    // A statistics column header: a second tap on the same column turns its order round.
    void statSort(int column);

    // Shows the chosen panel's views, segments and headers, colours the tabs and reloads.
    void showSelectedPanel();
    void colorPanelTabs();
    // The navigation button's title and, in the Hall of Fame, its list of players.
    void updateNavButton();
    void applyDarkModeSetting();

    int navSelected = 0;
    int navSelectedSub = 0;
    int sortSelected = 0;
    bool sortSelectedToggle = false;
    bool userHOF = false;

    // This season's clubs in standings order, and the copy the club statistics reorder.
    Results<SeasonRecord> divTeams;
    std::vector<SeasonRecord> divTeamsSorted;
    // The Hall of Fame, best first.
    Results<PlayerNew> hofPlyrs;
    Results<StaffNew> hofStf;
    // Every final played, the latest first.
    Results<GameNew> teamBowls;
    // The power rankings, first place first.
    Results<SeasonRecord> ovrPowRank, offPowRank, defPowRank;

    SegmentedControl& leagueSeg() const { return *leagueSeg_; }
    TableView& leagueTable() const { return *leagueTable_; }
    const PlayoffBracket& bracket() const { return bracket_; }

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView& table, int section) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    // The statistics panels' column titles and rows, and their column order.
    void buildStatTable();
    void sortStatTable();
    // The panel and segment the table shows now.
    int panel() const;
    int segment() const;
    // The clubs of a standings section, in standings order.
    std::vector<SeasonRecord> standingsSection(int section) const;
    const Results<SeasonRecord>& powerList() const;
    // The Hall-of-Fame players of a position section.
    std::vector<PlayerNew> hofSection(int section) const;
    // The title of a panel not yet filled: the team and player statistics and the record book.
    std::optional<std::string> laterPanelTitle() const;

    std::array<PanelTab, 5> panelTabs_{};
    std::array<PanelTab, 3> subTabs_{};
    Button* navButton_ = nullptr;
    View* navSecondaryView_ = nullptr;
    SegmentedControl* leagueSeg_ = nullptr;
    LayoutConstraint* leagueSegTop_ = nullptr;
    View* standingHeader_ = nullptr;
    View* statsHeader_ = nullptr;
    Label* teamPlayerName_ = nullptr;
    std::array<Button*, 5> statNames_{};
    TableView* leagueTable_ = nullptr;
    LayoutConstraint* leagueTableHeadGap_ = nullptr;
    View* playoffsView_ = nullptr;
    PlayoffBracket bracket_;
    View* scorigamiView_ = nullptr;
    View* scoriDetailView_ = nullptr;
};

}  // namespace ostrel
