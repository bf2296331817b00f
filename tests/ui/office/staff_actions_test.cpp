// The profile's actions: every outcome of the offer button's gate with its alert or the talks
// it opens, and the release with its confirmations, its refusal and the budget after it.
#include <gtest/gtest.h>

#include "staff_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/table_view.h"

namespace ostrel::testing {
namespace {

using StaffActions = StaffScreenTest;

// Far more ambition than the user's club (30th of 32) can satisfy: he will not deal.
void unwilling(StaffSkill& s) {
    // Ambition is read from the stored sheets, so this goes through sheets(), which applies it to
    // each sheet of a member already in the store.
    s.ambition = 99;
}

// Each case puts its own staff in the store, opens the returned member's profile and presses the
// offer button once. The result is either an alert with the profile still on top or the talks.
TEST_F(StaffActions, EachOutcomeOfTheOfferGate) {
    struct Case {
        const char* what;
        // A function, so the case's staff enter the store only on its turn. Records made while the
        // table is built would fill roles for other cases and be gone after the first clean-up.
        std::function<StaffNew()> make;
        std::string alert;  // empty: the talks open
        // Left at false throughout the table: even the own head coach gets ordinary contract
        // talks.
        bool headCoachTalks = false;
    };
    auto freeAgent = [this](const std::string& role, std::function<void(StaffNew&)> change = {}) {
        // The case's change runs last, so it can still override the cleared contract.
        return addStaff("Free Agent", role, [&](StaffNew& s) {
            s.length = 0, s.salary.clear(), s.guarantee.clear();
            if (change) change(s);
        });
    };
    const Case cases[] = {
        {"role held, even by a retiring member",
         [&] {
             // The holder goes in first and the free agent is returned, because the gate is tried
             // on the member whose profile opens.
             addStaff(userCode, "Def Scout", [](StaffNew& s) { s.retiring = true; });
             return freeAgent("Def Scout");
         },
         "No Vacancy! / You must release existing staff before attempting to make this signing"},
        {"role held only out of contract",
         [&] {
             // With no years left he frees the role, though his record still names the user's
             // club.
             addStaff(userCode, "Head Physio", [](StaffNew& s) { s.length = 0; });
             return freeAgent("Head Physio");
         },
         ""},
        {"no interest in the user's club",
         [&] {
             StaffNew s = freeAgent("Off Scout");
             // Only stored sheets change here. The copy returned still leads to them, since they
             // are found by his iden.
             sheets(s, unwilling);
             return s;
         },
         "Not Interested! / I want to win Championships and I don't think I can do that here!"},
        {"retiring own member",
         [&] { return addStaff(userCode, "Head Scout", [](StaffNew& s) { s.retiring = true; }); },
         "Thanks! / But I've decided to retire"},
        {"two offers answered this week",
         [&] { return freeAgent("Assistant Physio", [](StaffNew& s) { s.offered = 2; }); },
         "Offers Already Rejected! / Try again next week!"},
        {"one offer answered",
         [&] { return freeAgent("Assistant Physio", [](StaffNew& s) { s.offered = 1; }); }, ""},
        {"own head coach", [&] { return addStaff(userCode, "Head Coach"); }, ""},
        {"retired coordinator", [&] { return addStaff("Retired", "Off Co-ord"); },
         "Not Available! / He is not free to join your staff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StaffVC& vc = openProfile(c.make());
        vc.makeOfferButton();
        if (!c.alert.empty()) {
            // Reading the text also dismisses the alert, so none is left over for the next case.
            EXPECT_EQ(alertText(), c.alert);
            EXPECT_EQ(top<StaffVC>(), &vc);
        } else {
            auto* talks = top<StaffOfferVC>();
            ASSERT_NE(talks, nullptr);
            EXPECT_EQ(talks->poachForHC, c.headCoachTalks);
        }
        // Without this a holder from one case would still fill his role in a later one.
        store().write([](WriteTx& tx) { tx.removeEvery<StaffNew>(); });
        // The top screen is the profile after a refusal and the talks otherwise, hence the cast to
        // their common base.
        top<ViewController>()->navigationController()->popToRoot();
    }
}

// One profile stays open while the head coach's record changes beneath it, so the vacancy has to
// be looked up at each press, not once when the profile opens.
TEST_F(StaffActions, PromotingOrManagingAnOwnCoach) {
    const StaffNew head = addStaff(userCode, "Head Coach");
    const StaffNew special = addStaff(userCode, "Special Teams");
    StaffVC& vc = openProfile(special);
    vc.contractAct();
    EXPECT_EQ(vc.outlet<Button>("MakeOfferButtonView")->title, "MANAGE / PROMOTE");
    vc.makeOfferButton();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Promote or Manage");
    EXPECT_EQ(alert()->actionTitles(),
              (std::vector<std::string>{"Promote To HC", "Manage Contract", "Cancel"}));
    // A head coach who stays leaves no room above him.
    alert()->tap("Promote To HC");
    EXPECT_EQ(alertText(),
              "No Head Coach Vacancy / You may only promote to Head Coach if there is an "
              "existing vacancy");
    // Managing his contract is always open, even right after.
    StaffOfferVC& manage = openTalks(vc, "Manage Contract");
    EXPECT_FALSE(manage.poachForHC);
    // Tab 1 is the extension. The promotion below opens on tab 0, the new contract.
    EXPECT_EQ(manage.navSelected, 1);
    manage.navigationController()->pop();

    // For a promotion a retiring head coach counts as a vacancy even with years left. Poaching is
    // stricter: there his contract must have run out.
    update(head, [](StaffNew& s) { s.retiring = true; });
    StaffOfferVC& promote = openTalks(vc, "Promote To HC");
    EXPECT_TRUE(promote.poachForHC);
    EXPECT_EQ(promote.navSelected, 0);
    EXPECT_EQ(text(promote, "staffRole"), "PROMOTE TO HC");
}

TEST_F(StaffActions, PoachingInTheFirstOffSeasonStage) {
    // Both are set before the profile opens, since its button is checked straight after the push.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 1;
    const StaffNew theirs = addStaff("HBR", "Def Co-ord");
    const StaffNew head = addStaff(userCode, "Head Coach", [](StaffNew& s) { s.retiring = true; });
    StaffVC& vc = openProfile(theirs);
    EXPECT_EQ(vc.outlet<Button>("MakeOfferButtonView")->title, "POACH FOR HC");
    EXPECT_FALSE(vc.outlet<Button>("MakeOfferButtonView")->hidden);
    // A head coach under contract, even a retiring one, fills the role.
    vc.makeOfferButton();
    EXPECT_EQ(
        alertText(),
        "No Vacancy! / You must release existing staff before attempting to make this signing");
    // He is still marked as retiring; it is the zero length that opens the role.
    update(head, [](StaffNew& s) { s.length = 0; });
    // No choice is passed, because poaching goes straight from the button to the talks.
    StaffOfferVC& talks = openTalks(vc);
    EXPECT_TRUE(talks.poachForHC);
    talks.navigationController()->pop();

    // The retired and the unallocated belong to no club: nobody can poach them.
    for (const char* nobodys : {"Retired", "Unallocated"}) {
        StaffVC& none = openProfile(addStaff(nobodys, "Off Co-ord"), 4);
        EXPECT_TRUE(none.outlet<Button>("MakeOfferButtonView")->hidden) << nobodys;
        // Called directly despite the hidden button: the gate must refuse by itself.
        none.makeOfferButton();
        EXPECT_EQ(alertText(), "Not Available! / He is not free to join your staff") << nobodys;
    }

    // A special-teams coach is checked against his own role, then against a head coach who
    // stays.
    const StaffNew kicker = addStaff("HBR", "Special Teams");
    update(head, [](StaffNew& s) { s.length = 2, s.retiring = false; });
    StaffVC& second = openProfile(kicker, 3);
    EXPECT_TRUE(second.outlet<Button>("MakeOfferButtonView")->hidden);
    second.makeOfferButton();
    // No Special Teams coach was added to the user's club, so the check on his own role passes and
    // the one on the head coach answers.
    EXPECT_EQ(alertText(),
              "No Head Coach Vacancy / You may only poach to Head Coach if there is an existing "
              "vacancy");
}

TEST_F(StaffActions, AReleaseAndTheBudgetAfterIt) {
    // Week 5 of 18: 5/18 of this season's 2,500,000 salary is owed, 694,444.
    const StaffNew scout = addStaff(userCode, "Head Scout");
    StaffVC& vc = openProfile(scout);
    vc.contractAct();
    vc.releaseButton();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), "Do you want to release your Head Scout?");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Release Alex Brook", "Cancel"}));
    // The tap puts up a second alert, so alert() is fetched again each time instead of being kept.
    alert()->tap("Release Alex Brook");
    EXPECT_EQ(alert()->alertTitle(), "Are You Sure?");
    EXPECT_EQ(alert()->message(), "Alex Brook will become a Free Agent");
    alert()->tap("Cancel");
    EXPECT_EQ(stored(scout).team, userCode);

    // Cancelling ended the whole exchange, so the release starts again from the first question.
    vc.releaseButton();
    alert()->tap("Release Alex Brook");
    alert()->tap("Release");
    const StaffNew gone = stored(scout);
    EXPECT_EQ(gone.team, "Free Agent");
    EXPECT_EQ(gone.length, 0);
    EXPECT_EQ(gone.morale, 30);
    EXPECT_EQ(userStaffDeadCap(), 694'444);
    // The profile already open must show the release at once, without being pushed again.
    EXPECT_TRUE(vc.outlet<Button>("ReleaseButtonView")->hidden);
    EXPECT_EQ(text(vc, "staffTeam"), "Free Agent");
    EXPECT_EQ(text(vc, "contYears"), "0");
    EXPECT_EQ(vc.outlet<TableView>("contractTable")->numberOfRows(0), 0);
    EXPECT_EQ(vc.navigationItem().standardAppearance->backgroundColor, Color::systemLightGray());
    // Shown again, he is a free agent to the profile.
    tabs->setSelectedIndex(4);
    // Leaving the tab and coming back shows the same profile again, which gives the button its
    // free-agent title.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(vc.outlet<Button>("MakeOfferButtonView")->title, "OFFER");
}

TEST_F(StaffActions, AReleaseTheBudgetCannotCarryAndARetiringMembersRelease) {
    // Half the 20,000,000 budget less 9,500,000 carried leaves 500,000 for dead money.
    store().write([](WriteTx& tx) {
        tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == userCode),
                  [](TeamNew& t) { t.staffDeadCap = 9'500'000; });
    });
    const StaffNew dear = addStaff(userCode, "Off Co-ord", [](StaffNew& s) {
        // Both guaranteed years are owed in full on top of this season's share of salary:
        // 2,000,000 + 694,444 = 2,694,444. That is far above the 500,000 left, and the alert shows
        // it as $2.7m.
        s.guarantee = {1'000'000, 1'000'000};
    });
    StaffVC& vc = openProfile(dear);
    vc.releaseButton();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Dismiss"}));
    EXPECT_EQ(alertText(),
              "Cannot Afford / We're unwilling to release Alex Brook at this stage with $2.7m "
              "still guaranteed");
    // A refusal writes nothing: neither his club nor the dead money changes.
    EXPECT_EQ(stored(dear).team, userCode);
    EXPECT_EQ(userStaffDeadCap(), 9'500'000);

    // Retiring: one question, no budget rule.
    update(dear, [](StaffNew& s) { s.retiring = true; });
    // Opened from the stored record, because the local copy was taken before he was marked as
    // retiring.
    StaffVC& again = openProfile(stored(dear), 3);
    again.releaseButton();
    EXPECT_EQ(alert()->message(), "Alex Brook is planning to retire anyway");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Dismiss", "Release"}));
    alert()->tap("Release");
    EXPECT_EQ(stored(dear).team, "Free Agent");
    // The same 2,694,444 is charged although it goes past the limit that stopped the first
    // attempt.
    EXPECT_EQ(userStaffDeadCap(), 9'500'000 + 2'694'444);
}

}  // namespace
}  // namespace ostrel::testing
