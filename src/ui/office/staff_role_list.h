// The frame both league staff lists share: three tabs (coaches, scouts, physios), a segment per
// role of the chosen tab, and a table of staff members of the chosen role, best first, each
// row opening the profile. The lists differ in whom they show and what they keep of the role.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/staff.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class SegmentedControl;

class StaffRoleListVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void coachAct() { tabAct(0); }
    void scoutAct() { tabAct(1); }
    void physioAct() { tabAct(2); }
    virtual void staffRoleSegAction() = 0;
    virtual void refreshRoleTabs() = 0;
    void applyDarkModeSetting();

    int numberOfRows(TableView&, int) override;
    std::optional<std::string> titleForHeader(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

    std::string chosenStaffRole;
    int navSelected = 0;

  protected:
    StaffRoleListVC(std::string cellIdentifier, std::string detailSegue);
    virtual void tabAct(int tab) = 0;
    // The rows of the chosen role, best first.
    virtual std::vector<StaffNew> shownStaff() const = 0;

    // The segments of the group of tab `tab`, `selected` chosen.
    void setRoleSegments(int tab, int selected);
    // The role of the current tab at the chosen segment.
    std::string segmentRole();
    // The chosen tab in the accent colour, the others grey.
    void paintTabs();
    void showAppearance();
    // The tab strip, the role segments and the table, in `root`.
    void buildList(View& root);
    // The table, named `name`, below them.
    void buildTable(View& root, const std::string& name);

    std::array<PanelTab, 3> tabs_{};
    SegmentedControl* staffRoleSeg_ = nullptr;
    TableView* table_ = nullptr;

  private:
    std::vector<StaffNew> rows_;
    std::string cellIdentifier_;
    std::string detailSegue_;
};

}  // namespace ostrel
