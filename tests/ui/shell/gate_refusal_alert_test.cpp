// The refused advance's forced removals: one person named after the confirmation, or nobody and
// the reason when no release could bring the club under its limit.
#include "ui/shell/gate_refusal_alert.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "ui/kit/alert_controller.h"

namespace ostrel::testing {
namespace {

// Takes a refusal through its chain of alerts and checks the outcome twice, in the last alert's
// words and in the store's count of people at the club. Each test first sets up a club that no
// release can help, then changes one figure so that a single release is enough, and runs the same
// chain again.
class GateRemoval : public LeagueScreenTest {
  protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        // A round cap keeps the sums in the expected messages easy to follow.
        gameState().salaryCapAmount = 25'000'000;
        tabs = showClubTabs();
    }
    // Changes the stored record of the user's club, which must exist because the lookup is
    // dereferenced unchecked.
    static void setClub(const std::function<void(TeamNew&)>& change) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == userCode), change);
        });
    }
    // The refusal confirmed through to the alert after the removal.
    AlertController& removeThrough(GateRefusal::Kind kind, const std::string& ask,
                                   const std::string& button) {
        // Three alerts follow one another: the refusal, the confirmation that "Not Possible"
        // opens, and the result. currentAlert is asked anew at each step because a tap replaces
        // the alert showing.
        presentGateRefusal(*tabs, GateRefusal{kind, "Exceeded!", ""});
        application().currentAlert()->tap("Not Possible");
        EXPECT_EQ(application().currentAlert()->alertTitle(), ask);
        application().currentAlert()->tap(button);
        return *application().currentAlert();
    }
    static std::size_t onClub() {
        return store().count<PlayerNew>(field(&PlayerNew::team) == userCode);
    }
    static std::size_t staffOnClub() {
        return store().count<StaffNew>(field(&StaffNew::team) == userCode);
    }
    // The bar the alerts are presented from, held here for the whole test.
    std::shared_ptr<MyTeamTabBarVC> tabs;
};

TEST_F(GateRemoval, DeadMoneyAboveTheCapRemovesNobodyAndSaysWhy) {
    // Dead money of 30 million is 5 million above the cap of 25 million before any salary is
    // counted, so releasing both players would still not be enough.
    setClub([](TeamNew& t) { t.deadCap = 30'000'000; });
    for (Int salary : {4'000'000, 2'000'000})
        addPlayer(userCode, [&](PlayerNew& p) {
            p.salary = {salary, salary};
            p.guarantee = {1'000'000, 1'000'000};
        });
    AlertController& done =
        removeThrough(GateRefusal::Kind::PlayerCap, "Remove Players?", "Remove Players");
    EXPECT_EQ(done.alertTitle(), "Cannot Get Under The Cap");
    EXPECT_EQ(done.message(),
              "Releasing players cannot bring your club under the salary cap: with its dead "
              "money of $30.0M it stays $5.0M over. Nobody was removed. Note: You can turn off "
              "salary cap in Menu.");
    EXPECT_EQ(done.actionTitles(), std::vector<std::string>{"OK"});
    // Both players remain: where the goal is out of reach, the removal does not go part of the
    // way.
    EXPECT_EQ(onClub(), 2u);

    // Within reach: one player goes and is named, as before.
    setClub([](TeamNew& t) { t.deadCap = 20'000'000; });
    // The first result is dismissed before the refusal is presented again, so the second chain
    // starts afresh. Dead money of 20 million now leaves 5 million under the cap for salaries of 4
    // and 2 million, and one release is enough.
    done.tap("OK");
    AlertController& removed =
        removeThrough(GateRefusal::Kind::PlayerCap, "Remove Players?", "Remove Players");
    EXPECT_EQ(removed.alertTitle(), "Players Removed!");
    EXPECT_EQ(removed.message(), "\r\n\r\nSam Otter");
    EXPECT_EQ(onClub(), 1u);
}

TEST_F(GateRemoval, StaffTheRemovalCannotEndRemoveNobodyAndSayWhy) {
    // 20 million of budget; a contract without a guarantee list cannot be ended by force.
    addStaff(userCode, "Head Coach", [](StaffNew& s) {
        s.salary = {23'000'000, 23'000'000};
        s.guarantee.clear();
    });
    // The coach's 23 million alone is 3 million above the budget, the figure in the message below,
    // so the scout's going would not help and the scout stays too.
    addStaff(userCode, "Head Scout");
    AlertController& done =
        removeThrough(GateRefusal::Kind::StaffBudget, "Remove Staff?", "Remove Staff");
    EXPECT_EQ(done.alertTitle(), "Cannot Get Under The Budget");
    EXPECT_EQ(done.message(),
              "Releasing staff cannot bring your club within its staff budget: it stays $3.0M "
              "over. Nobody was removed. Note: You can turn off staff budget in Menu.");
    EXPECT_EQ(staffOnClub(), 2u);

    // Within reach: one member goes and is named, as before.
    store().write([&](WriteTx& tx) {
        // The staff budget is kept in the club's record for the season, not in the club itself, so
        // the lookup needs both name and season. At 24 million it covers the coach's 23 million.
        tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == userCode &&
                                          field(&SeasonRecord::season) == season),
                  [](SeasonRecord& r) { r.ownerStfBudget = 24'000'000; });
    });
    done.tap("OK");
    AlertController& removed =
        removeThrough(GateRefusal::Kind::StaffBudget, "Remove Staff?", "Remove Staff");
    EXPECT_EQ(removed.alertTitle(), "Staff Removed!");
    EXPECT_EQ(removed.message(), "\r\n\r\nAlex Brook");
    // The coach's contract still cannot be ended, so the one who went is the scout.
    EXPECT_EQ(staffOnClub(), 1u);
}

}  // namespace
}  // namespace ostrel::testing
