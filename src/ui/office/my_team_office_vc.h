// The club's office, the first tab of the club's tab bar: the club and its history, the
// backroom staff by group (coaches, scouts, physios) with their stars, vacancies and cost, the
// roster report, the coaching schemes, the college prospects with a scouting summary, the
// club's injuries, and the boardroom with the GM's grades, job security and the owner's goal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/shell/panel_screen.h"

namespace ostrel {

class Button;
class SegmentedControl;

// A club's history over every season it has a record of: the record of all its games, its
// titles, and its playoff share of the finished seasons ("-" before the first).
struct ClubHistory {
    std::string record;
    std::string playoffShare;
    Int titles = 0;
};
ClubHistory clubHistory(const std::string& teamIden);

class MyTeamOfficeVC : public ViewController,
                       public TableDataSource,
                       public TableDelegate,
                       public PanelScreen {
  public:
    OSTREL_SCREEN(MyTeamOfficeVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
    void setNavSelected(int panel) override { navSelected = panel; }

    // The owner's goal panel: opened and closed, stepped, and set.
    void changeGoalAct();
    void closeGoal() { changeGoalAct(); }
    void goalsDown();
    void goalsUp();
    void goalSet();
    // Tabs: 0 overview, 1 coaches, 2 scouts, 3 physios, 4 board; each opens on sub tab 0.
    void overviewAct() { selectTab(0); }
    void coachAct() { selectTab(1); }
    void scoutAct() { selectTab(2); }
    void physioAct() { selectTab(3); }
    void boardAct() { selectTab(4); }
    void subOneAct() { selectSubTab(0); }
    void subTwoAct() { selectSubTab(1); }
    void subThreeAct() { selectSubTab(2); }
    void scoutSegPosAct();
    void staffToggleAct();

    // Everything outside the tables, from the club's staff and this season's record.
    void refreshOfficeDisplay();
    void updateOfficeTabs();
    void refreshGoalPanel();
    void applyDarkModeSetting();

    int numberOfSections(TableView& table) override;
    std::optional<std::string> titleForHeader(TableView& table, int section) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::vector<ContextualAction> leadingSwipeActions(TableView& table,
                                                      IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

    std::optional<Results<StaffNew>> tmStaff;
    std::optional<Results<Injury>> newInjPlyr;
    std::optional<Results<PlayerNew>> allInjPlyr;
    std::optional<Results<PlayerNew>> baseCollegePlayerList;
    std::optional<Results<PlayerNew>> collegePlayerList;
    std::optional<Results<SeasonRecord>> tmSznRec;
    std::string reqRole;
    std::vector<std::string> secNames{"Blank", "Coaches", "Scouts", "Physios", "Blank"};
    static constexpr std::array<const char*, 10> selPosMap{"ALL", "QB", "RB", "WR", "TE",
                                                           "OL",  "DL", "LB", "DB", "KP"};
    Int coachDevRat = 0, coachMatchRat = 0, coachVac = 0, coachCost = 0;
    Int scoutEvalRat = 0, scoutDiamondRat = 0, scoutVac = 0, scoutCost = 0;
    Int physioRehabRat = 0, physioPreventRat = 0, physioVac = 0, physioCost = 0;
    Int eRank = 0, minRank = 0, stfCostBudget = 0, numRolesFilled = 0, numRoles = 0;
    int navSelected = 0;
    int navSelectedSub = 0;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void prepareForSegue(Segue& segue) override;

  private:
    void selectTab(int tab);
    void selectSubTab(int sub);
    void reloadTables();
    void fillHeader();
    void refreshStaffSummaries();
    void refreshBoardroom(const SeasonRecord& record);
    void refreshSchemes();
    // The staff group of the shown tab ("Coaches", "Scouts", "Physios"; "Blank" elsewhere) and
    // the holders of its role `section`.
    std::string_view roleOfSection(int section) const;
    std::vector<StaffNew> holders(std::string_view role) const;
    bool rosterReport() const { return navSelected == 1 && navSelectedSub == 1; }
    bool lightStyle() const;
    Color highlightColor() const;
    void styleSegments(SegmentedControl& seg);

    std::array<PanelTab, 5> tabs_{};
    std::array<PanelTab, 3> subTabs_{};
    TableView* officeStaffTable_ = nullptr;
    TableView* physioTable_ = nullptr;
    TableView* scoutTable_ = nullptr;
    View* goalsView_ = nullptr;
};

}  // namespace ostrel
