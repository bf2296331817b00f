// The league's staff lists: by role with the club's header and the free-agent toggle, and the
// released staff; both keep the market stocked and open the profile.
#include <gtest/gtest.h>

#include "office_fixture.h"
#include "tables/staff.h"
#include "ui/office/all_staff_list_vc.h"
#include "ui/office/release_staff_vc.h"

namespace ostrel::testing {
namespace {

class StaffLists : public OfficeTest {
  protected:
    template <class List>
    List& openList(const std::function<void(List&)>& before = {}) {
        tabs = showClubTabs();
        tabs->setSelectedIndex(0);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        auto list = std::make_shared<List>();
        if (before) before(*list);
        nav->push(list);
        return *top<List>();
    }
    static Int freeAgents(std::string_view role) {
        return store().count<StaffNew>(field(&StaffNew::role) == role &&
                                       field(&StaffNew::team) == "Free Agent" &&
                                       field(&StaffNew::retireYear) == 0);
    }
    StaffNew freeAgent(const std::string& role, Int rating, bool released = false) {
        return addStaff("Free Agent", role, [&](StaffNew& s) {
            s.curRatingOVR = rating, s.length = 0, s.releaseFlag = released;
        });
    }
};

TEST_F(StaffLists, ByRoleWithTheClubsHeader) {
    const StaffNew best = freeAgent("Def Scout", 90);
    addStaff("OTH", "Def Scout", [](StaffNew& s) { s.curRatingOVR = 85; });
    addStaff("Free Agent", "Def Scout", [](StaffNew& s) { s.retireYear = season - 1; });
    auto& list = openList<AllStaffListVC>([](AllStaffListVC& l) {
        l.chosenStaffRole = "Def Scout";
        l.preSelectRole = true;
    });
    // Every role had no free agent but this one: six each for the other eight.
    for (std::string_view role : staffRoleList)
        EXPECT_EQ(freeAgents(role), role == "Def Scout" ? 1 : 6) << role;
    TableView& table = *list.outlet<TableView>("freeStaffTable");
    // The retired member is listed nowhere; the best comes first.
    ASSERT_EQ(table.numberOfRows(0), 2);
    EXPECT_EQ(list.outlet<Label>("roleTypeLabel")->text, "DEF SCOUT");
    EXPECT_FALSE(list.outlet<Label>("starVacancy")->hidden);
    EXPECT_TRUE(list.outlet<ImageView>("starOne")->hidden);
    list.freeToggleAct();
    EXPECT_EQ(table.numberOfRows(0), 1);
    EXPECT_EQ(list.outlet<ImageView>("freeToggle")->symbol, "checkmark.square.fill");
    table.tapRow({0, 0});
    ASSERT_NE(top<StaffVC>(), nullptr);
    EXPECT_EQ(selection().selectedStaff.iden, best.iden);

    // A second list adds nobody.
    const Int before = store().count<StaffNew>();
    openList<AllStaffListVC>();
    EXPECT_EQ(store().count<StaffNew>(), before);
}

TEST_F(StaffLists, HeaderCountsRolesAndTheBudgetLeft) {
    struct Case {
        int staffed;
        Int salaryEach;
        const char* filled;
        const char* filledColour;
        const char* left;
        const char* leftColour;
    };
    // The fixture's budget is 20,000,000: 99,999 left shows nothing left, 100,000 a tenth.
    const Case cases[] = {
        {9, 2'222'222, "9 / 9", "RatDarkGreen", "$0.0M", "RatDarkRed"},
        {8, 2'487'500, "8 / 9", "RatDarkRed", "$0.1M", "RatDarkGreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filled);
        store().write([](WriteTx& tx) {
            for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == userCode))
                tx.remove(*s);
        });
        for (int i = 0; i < c.staffed; ++i)
            addStaff(userCode, std::string(staffRoleList[static_cast<std::size_t>(i)]),
                     [&](StaffNew& s) {
                         s.salary = {c.salaryEach}, s.guarantee = {};
                         // What is left over lands on the first member.
                         if (i == 0)
                             s.salary[0] += 20'000'000 - c.salaryEach * c.staffed -
                                            (c.staffed == 9 ? 99'999 : 100'000);
                     });
        auto& list = openList<AllStaffListVC>();
        EXPECT_EQ(list.chosenStaffRole, "Head Coach");
        EXPECT_EQ(list.outlet<Label>("rolesFilled")->text, c.filled);
        EXPECT_EQ(colourName(list.outlet<ImageView>("rolesFilledImg")->tintColor), c.filledColour);
        EXPECT_EQ(list.outlet<Label>("stfBudgetRem")->text, c.left);
        EXPECT_EQ(colourName(list.outlet<ImageView>("stfBudgetImg")->tintColor), c.leftColour);
        EXPECT_EQ(list.outlet<Label>("stfBudgetTotal")->text, "($20.0M BUDGET)");
        EXPECT_TRUE(list.outlet<Label>("starVacancy")->hidden);
        EXPECT_EQ(list.outlet<ImageView>("starOne")->symbol, "star.fill");
    }
}

TEST_F(StaffLists, ReleasedStaffByRole) {
    const StaffNew scout = freeAgent("Off Scout", 70, true);
    const StaffNew better = freeAgent("Off Scout", 80, true);
    freeAgent("Off Scout", 95);  // let go by nobody
    auto& list = openList<ReleaseStaffVC>();
    TableView& table = *list.outlet<TableView>("relStaffTable");
    EXPECT_EQ(list.chosenStaffRole, "Head Coach");
    EXPECT_EQ(table.numberOfRows(0), 0);
    // Generated free agents are not released ones.
    EXPECT_EQ(freeAgents("Head Coach"), 6);

    list.scoutAct();
    list.outlet<SegmentedControl>("staffRoleSeg")->choose(1);
    ASSERT_EQ(table.numberOfRows(0), 2);
    table.tapRow({0, 0});
    ASSERT_NE(top<StaffVC>(), nullptr);
    EXPECT_EQ(selection().selectedStaff.iden, better.iden);
    // One who signs leaves the list; back on it the tab shows its first role again.
    update(better, [](StaffNew& s) { s.team = "OTH", s.length = 2; });
    top<StaffVC>()->navigationController()->pop();
    EXPECT_EQ(list.chosenStaffRole, "Head Scout");
    list.outlet<SegmentedControl>("staffRoleSeg")->choose(1);
    ASSERT_EQ(table.numberOfRows(0), 1);
    list.didSelectRow(table, {0, 0});
    EXPECT_EQ(selection().selectedStaff.iden, scout.iden);
}

}  // namespace
}  // namespace ostrel::testing
