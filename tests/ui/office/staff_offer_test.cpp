// The contract talks: starting terms and modes, each mode's limits, the steppers by tap and
// hold, the refusals before an answer, accepted offers written once, and declined offers
// escalating to the end of the talks.
#include <gtest/gtest.h>

#include "records/game_state.h"
#include "staff_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"

namespace ostrel::testing {
namespace {

// Adds free agents with a known ask, presses on the steppers, terms set directly and readers for
// the answer. The talks are reached through a real profile, so the offer button's gate is passed
// each time.
class StaffTalks : public StaffScreenTest {
  protected:
    StaffNew freeAgent(const std::string& role, const std::function<void(StaffNew&)>& change = {}) {
        return addStaff("Free Agent", role, [&](StaffNew& s) {
            s.length = 0, s.salary.clear(), s.guarantee.clear();
            // Neither amount is a multiple of 100,000, which lets the tests see how the opening
            // terms are cut to whole steps.
            s.eSalary = 1'530'000, s.eGuarantee = 470'000, s.eLength = 3;
            if (change) change(s);
        });
    }
    // Each call pushes another profile and its talks on the same tab, above those opened before. A
    // choice is needed where the offer button asks first, as it does for a coordinator who could
    // be promoted.
    StaffOfferVC& talksWith(const StaffNew& staff, const std::string& choice = "") {
        return openTalks(openProfile(staff), choice);
    }
    static int rows(StaffOfferVC& talks) {
        return talks.outlet<TableView>("contractTable")->numberOfRows(0);
    }
    // A press held for `ticks` ticks of the page; 0 is a tap.
    static void press(StaffOfferVC& talks, const std::string& button, int ticks = 0) {
        auto* b = talks.outlet<Button>(button);
        // The press itself makes the first step, so a tap without ticks still changes the amount.
        b->handleEvent(Json{{"type", "press"}});
        if (ticks > 0) b->handleEvent(Json{{"type", "tick"}, {"ticks", ticks}});
        b->handleEvent(Json{{"type", "release"}});
    }
    static void offer(StaffOfferVC& talks, Int salary, Int bonus, Int years) {
        // Sets the terms past the steppers and their limits, so a test can offer what no press
        // would reach, such as a salary of 0 under the 250,000 floor.
        talks.salAmt = salary, talks.bonAmt = bonus, talks.lengthAmt = years;
        // Assigning the fields alone would leave the labels and the contract table on the old
        // terms.
        talks.refreshOfferLabels();
    }
    static bool answerShown(StaffOfferVC& talks) {
        return !talks.outlet<View>("responseView")->hidden;
    }
    static std::string answer(StaffOfferVC& talks) {
        return text(talks, "responseHeadline") + " | " + text(talks, "responseValueTitle") + " | " +
               text(talks, "responseFeedback") + " | " +
               talks.outlet<Button>("responseButL")->title;
    }
    static void setBudget(Int budget) {
        store().write([&](WriteTx& tx) {
            // Changes the club's record for each season, so the result does not depend on which
            // season the talks read.
            for (SeasonRecord* r :
                 tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == userCode))
                tx.update(*r, [&](SeasonRecord& s) { s.ownerStfBudget = budget; });
        });
    }
};

TEST_F(StaffTalks, StartingTermsAndTheModes) {
    // Interest 100: his ask, in steps of 100,000.
    StaffOfferVC& signing = talksWith(freeAgent("Head Scout"));
    EXPECT_EQ(signing.navSelected, 0);
    // The amounts are cut down, not rounded to the nearest step: 1,530,000 becomes 1,500,000 and
    // 470,000 becomes 400,000.
    EXPECT_EQ(text(signing, "salaryLabel") + " " + text(signing, "bonusLabel") + " " +
                  text(signing, "lengthLabel"),
              "$1.5m $0.4m 3 Years");
    // This is the sum for one year beside the number of years, not the value of all three.
    EXPECT_EQ(text(signing, "totalLabel"), "$1.9m / 3 Years");
    // His ask is shown from the cut amounts too; the raw ones would add up to 2,000,000.
    EXPECT_EQ(text(signing, "eTotalLabel"), "$1.9m / 3 Yrs");
    EXPECT_EQ(text(signing, "contractWeight"),
              "Maintain an equal salary distribution throughout the contract");
    EXPECT_FALSE(signing.outlet<View>("newContTab")->hidden);
    EXPECT_TRUE(signing.outlet<View>("extContTab")->hidden);
    EXPECT_TRUE(signing.outlet<View>("responseView")->hidden);
    EXPECT_EQ(rows(signing), 3);
    // A free agent's bar is dark grey.
    EXPECT_EQ(signing.navigationItem().standardAppearance->backgroundColor,
              Color::systemDarkGray());

    // One who wants a premium of the user's club: 109% of 2,000,000, cut to 2,100,000.
    const StaffNew dubious = freeAgent("Def Scout", [](StaffNew& s) { s.eSalary = 2'000'000; });
    // The ambition must be in place before the talks open, because the starting salary is worked
    // out from it then.
    sheets(dubious, [](StaffSkill& s) { s.ambition = 69; });
    EXPECT_EQ(talksWith(dubious).salAmt, 2'100'000);

    // His own staff: the extension and the restructure, the running years first.
    gameState().curWeek = 5;
    const StaffNew own = addStaff(userCode, "Off Scout", [](StaffNew& s) { s.eLength = 1; });
    StaffOfferVC& talks = talksWith(own);
    EXPECT_EQ(talks.navSelected, 1);
    EXPECT_TRUE(talks.outlet<View>("newContTab")->hidden);
    EXPECT_FALSE(talks.outlet<View>("extContTab")->hidden);
    EXPECT_FALSE(talks.outlet<View>("restructTab")->hidden);
    // Two years still running plus the one he asks for.
    EXPECT_EQ(rows(talks), 3);
    talks.restructAct();
    EXPECT_EQ(alertText(),
              "Can't Restructure Now / You can only restructure contracts in the offseason");
    // The same screen now allows the restructure, so the week is read at the press and not when
    // the talks open.
    gameState().curWeek = 1;
    talks.restructAct();
    EXPECT_EQ(talks.navSelected, 2);
    EXPECT_TRUE(talks.outlet<View>("contractOfferView")->hidden);
    EXPECT_FALSE(talks.outlet<View>("restructureView")->hidden);
    // A restructure adds no years, so only the two running ones are listed.
    EXPECT_EQ(rows(talks), 2);
    talks.extContAct();
    EXPECT_EQ(talks.navSelected, 1);

    const StaffNew expired = addStaff(userCode, "Head Physio", [](StaffNew& s) { s.length = 0; });
    // The week still allows a restructure, so it is the expired contract that is refused here.
    talksWith(expired).restructAct();
    EXPECT_EQ(alertText(), "Nothing To Restructure / Existing contract has expired");
}

TEST_F(StaffTalks, SteppersByTapAndHoldWithinEachModesLimits) {
    StaffOfferVC& talks = talksWith(freeAgent("Head Physio"));
    press(talks, "moreSalaryBut");
    EXPECT_EQ(talks.salAmt, 1'600'000);
    // Held 12 ticks: 100,000 at the touch, nothing at ticks 1 and 2, 100,000 at ticks 3 to 11
    // and 200,000 at tick 12.
    press(talks, "moreSalaryBut", 12);
    // From 1,600,000: 100,000 at the touch, nine ticks of 100,000 and one of 200,000 make
    // 1,200,000 more.
    EXPECT_EQ(talks.salAmt, 2'800'000);
    EXPECT_EQ(text(talks, "salaryLabel"), "$2.8m");
    // The release must end the hold, or later ticks would go on changing the salary.
    EXPECT_FALSE(talks.hold.holding());
    // Floors: the schedule's lowest salary, no bonus, one year; a new contract's ceiling is 7.
    offer(talks, 0, 100'000, 7);
    press(talks, "lessSalaryBut");
    // A salary below the floor is lifted to it, even by the button that lowers it.
    EXPECT_EQ(talks.salAmt, 250'000);
    press(talks, "lessBonusBut", 10);
    // The first step uses up the 100,000, and the ticks that follow must not take the bonus below
    // zero.
    EXPECT_EQ(talks.bonAmt, 0);
    press(talks, "moreLengthBut");
    EXPECT_EQ(talks.lengthAmt, 7);
    EXPECT_EQ(rows(talks), 7);
    offer(talks, 1'000'000, 0, 2);
    press(talks, "lessLengthBut", 10);
    EXPECT_EQ(talks.lengthAmt, 1);
    EXPECT_EQ(rows(talks), 1);

    // The distribution.
    auto* weight = talks.outlet<SegmentedControl>("reduceCapSeg");
    weight->choose(0);
    EXPECT_EQ(talks.contWeight, 0);
    EXPECT_EQ(text(talks, "contractWeight"),
              "Move some future year salary into early years to reduce future cap hit");
    weight->choose(2);
    // The weight is not the segment's index: segment 0 gives 0 and segment 2 gives 1.
    EXPECT_EQ(talks.contWeight, 1);

    // An extension adds up to seven years in all: his asking five more on five left is cut to
    // two at once, and the plus button stops there.
    const StaffNew own = addStaff(userCode, "Assistant Physio", [](StaffNew& s) {
        // Salary and guarantee hold one entry for each contract year, so both are resized along
        // with the length.
        s.length = 5, s.salary.assign(5, 1'000'000), s.guarantee.assign(5, 0), s.eLength = 5;
    });
    StaffOfferVC& extension = talksWith(own);
    EXPECT_EQ(extension.lengthAmt, 2);
    press(extension, "moreLengthBut", 5);
    EXPECT_EQ(extension.lengthAmt, 2);
    // Five running years and the two added.
    EXPECT_EQ(rows(extension), 7);
}

TEST_F(StaffTalks, RefusalsBeforeAnAnswer) {
    StaffOfferVC& talks = talksWith(freeAgent("Off Scout"));
    offer(talks, 1'000'000, 0, 0);
    talks.submitOfferButton();
    EXPECT_EQ(alertText(), "Nothing being offered / No contract years being added");
    // More than the 20,000,000 budget this season.
    offer(talks, 1'000'000, 19'500'000, 1);
    talks.submitOfferButton();
    EXPECT_EQ(alertText(), "Salary Cap Exceeded / Please revise your offer");
    EXPECT_FALSE(answerShown(talks));
    // The same terms are submitted again, so the cap switch alone makes the difference between the
    // alert and an answer.
    gameState().staffCapOn = false;
    talks.submitOfferButton();
    EXPECT_TRUE(answerShown(talks));

    const StaffNew own = addStaff(userCode, "Def Scout");
    StaffOfferVC& extension = talksWith(own);
    offer(extension, 1'000'000, 0, 0);
    extension.submitOfferButton();
    // Adding no years has its own wording for a member already under contract.
    EXPECT_EQ(alertText(), "Nothing to extend / No additional contract years being added");
    update(own, [](StaffNew& s) { s.offered = 2; });
    // The profile lets an own member with two answered offers through to the talks, unlike a free
    // agent. The refusal comes only when an offer is submitted.
    StaffOfferVC& spent = talksWith(stored(own));
    offer(spent, 1'000'000, 0, 1);
    spent.submitOfferButton();
    EXPECT_EQ(alertText(), "Not Interested / I'm not listening to any more offers from you!");
}

TEST_F(StaffTalks, AnAcceptedSigningIsWrittenOnceAndTheProfileShowsIt) {
    const StaffNew scout = freeAgent("Head Scout");
    // Opened separately from the talks, so the test can check that closing them returns to this
    // very profile.
    StaffVC& profile = openProfile(scout);
    StaffOfferVC& talks = openTalks(profile);
    // Far above his ask: accepted whatever the draw.
    offer(talks, 4'000'000, 500'000, 3);
    talks.submitOfferButton();
    ASSERT_TRUE(answerShown(talks));
    EXPECT_EQ(answer(talks),
              "SIGNED | TOTAL CONTRACT VALUE | Great offer. I'm delighted to join RNR | BACK TO "
              "STAFF");
    // (4,000,000 + 500,000) * 3: the answer gives the full value, without the cut for the weeks
    // already played.
    EXPECT_EQ(text(talks, "responseValue"), "$13.5m");
    EXPECT_EQ(text(talks, "responseLength"), "3 Years");
    EXPECT_EQ(talks.outlet<ImageView>("responseImg")->symbol, "checkmark.circle.fill");
    StaffNew signed_ = stored(scout);
    EXPECT_EQ(signed_.team, userCode);
    EXPECT_EQ(signed_.length, 3);
    // Week 5 of 18: (19 - 5) * 100 / 18 = 77% of the first year's salary.
    EXPECT_EQ(signed_.salary.front(), 3'080'000);
    // An accepted offer counts as an answered one too.
    EXPECT_EQ(signed_.offered, 1);
    // A second tap under the answer does nothing.
    talks.submitOfferButton();
    EXPECT_EQ(stored(scout).offered, 1);
    // Writing the contract a second time could lengthen it or raise the count, so both are checked
    // again.
    EXPECT_EQ(stored(scout).length, 3);

    talks.responseButLAct();
    ASSERT_EQ(top<StaffVC>(), &profile);
    // The profile was opened on a free agent and must pick up the stored contract when it is shown
    // again.
    EXPECT_EQ(text(profile, "staffTeam"), userCode);
    EXPECT_EQ(text(profile, "contYears"), "3");
    EXPECT_EQ(profile.outlet<TableView>("contractTable")->numberOfRows(0), 3);
    EXPECT_EQ(profile.outlet<Button>("MakeOfferButtonView")->title, "EXTEND / MANAGE");
}

// The three steps build on one another: the coordinator is extended, the extended contract gives
// way to a head coach's, and that one is restructured. His record is read again between them.
TEST_F(StaffTalks, AnExtensionAPromotionAndARestructure) {
    // Week 0 permits the restructure at the end, and the contract signed here keeps its full
    // first-year salary.
    gameState().curWeek = 0;
    // The first year of the promotion alone takes 50,000,000, which the usual 20,000,000 budget
    // would refuse.
    setBudget(100'000'000);
    const StaffNew head = addStaff(userCode, "Head Coach", [](StaffNew& s) { s.retiring = true; });
    const StaffNew coordinator = addStaff(userCode, "Off Co-ord");
    sheets(coordinator, [](StaffSkill& s) { s.HCcoach = 80; });

    StaffOfferVC& extension = talksWith(coordinator, "Manage Contract");
    offer(extension, 9'000'000, 5'000'000, 2);
    extension.submitOfferButton();
    EXPECT_EQ(answer(extension),
              "EXTENDED | EXTENDED CONTRACT VALUE | I'm delighted to extend my contract. Thanks "
              "for believing in me | BACK TO STAFF");
    // Two running years and two added.
    EXPECT_EQ(stored(coordinator).length, 4);
    extension.responseButLAct();

    StaffOfferVC& promotion = talksWith(stored(coordinator), "Promote To HC");
    // A promotion is a new contract, so the table leaves out the four years he still has.
    EXPECT_EQ(rows(promotion), static_cast<int>(promotion.lengthAmt));
    offer(promotion, 30'000'000, 20'000'000, 3);
    promotion.submitOfferButton();
    EXPECT_EQ(answer(promotion),
              "PROMOTED | TOTAL CONTRACT VALUE | Great offer. I'm delighted to step up as your "
              "new Head Coach | BACK TO STAFF");
    const StaffNew promoted = stored(coordinator);
    EXPECT_EQ(promoted.role, "Head Coach");
    // The new term replaces the four years instead of being added to them.
    EXPECT_EQ(promoted.length, 3);
    // Filling the role lets the retiring head coach go to the free agents.
    EXPECT_EQ(stored(head).team, "Free Agent");
    promotion.responseButLAct();

    // A restructure keeps the years and moves this season's salary into the bonus.
    StaffOfferVC& restructure = talksWith(promoted);
    restructure.restructAct();
    restructure.outlet<SegmentedControl>("restructSeg")->choose(2);
    // These amounts must have no effect: the figures checked below come from the stored 30,000,000
    // salary and 20,000,000 bonus.
    offer(restructure, 90'000'000, 90'000'000, 3);
    restructure.submitOfferButton();
    EXPECT_EQ(text(restructure, "responseHeadline"), "SUCCESS");
    EXPECT_EQ(text(restructure, "responseValue"), "RESTRUCTURED");
    EXPECT_EQ(text(restructure, "responseLength"), "3 Years");
    const StaffNew reshaped = stored(coordinator);
    EXPECT_EQ(reshaped.length, 3);
    EXPECT_EQ(reshaped.salary.front(), 200'000);
    // The salary drops to 200,000, and the 29,800,000 taken out is spread over three years. Each
    // gets 9,933,333, so the first year's bonus becomes 29,933,333.
    EXPECT_EQ(reshaped.guarantee.front(), 20'000'000 + (30'000'000 - 200'000) / 3);
}

TEST_F(StaffTalks, DeclinedOffersEscalateToTheEndOfTheTalks) {
    const StaffNew scout = freeAgent("Def Scout");
    StaffVC& profile = openProfile(scout);
    StaffOfferVC& talks = openTalks(profile);
    // No bonus against an ask of 470,000: far off, whatever the draw.
    offer(talks, 1'500'000, 0, 3);
    talks.submitOfferButton();
    EXPECT_EQ(answer(talks),
              "DECLINED | TOTAL CONTRACT VALUE | Not even close. Your next offer must be better "
              "or negotiations are over | MAKE ANOTHER OFFER");
    EXPECT_EQ(talks.outlet<ImageView>("responseImgB")->symbol, "xmark.circle.fill");
    EXPECT_EQ(stored(scout).offered, 1);
    talks.responseButLAct();
    EXPECT_FALSE(answerShown(talks));
    // Going back for another offer keeps the declined terms, so the loop below can submit them
    // again unchanged.
    EXPECT_EQ(talks.salAmt, 1'500'000);

    // Later refusals end the talks or, by an even chance, allow one more offer.
    for (int tries = 0; talks.segueAnotherOffer; ++tries) {
        // At an even chance each time, sixty invitations in a row are practically impossible; the
        // limit only stops a run that would not end.
        ASSERT_LT(tries, 60);
        talks.submitOfferButton();
        const std::string said = text(talks, "responseFeedback");
        if (talks.segueAnotherOffer) {
            EXPECT_EQ(said, "We're getting closer, but I'll still need a better offer to sign");
            // An invited retry does not raise the count. It goes to 2 only when the talks end, and
            // that is what closes the profile's gate below.
            EXPECT_EQ(stored(scout).offered, 1);
            talks.responseButLAct();
        } else {
            EXPECT_EQ(said, "These negotiations aren't progressing. I'm going elsewhere");
            EXPECT_EQ(talks.outlet<Button>("responseButL")->title, "BACK TO STAFF");
            EXPECT_EQ(stored(scout).offered, 2);
        }
    }
    talks.responseButLAct();
    ASSERT_EQ(top<StaffVC>(), &profile);
    profile.makeOfferButton();
    EXPECT_EQ(alertText(), "Offers Already Rejected! / Try again next week!");

    // His own man out of contract ends the talks at a second far-off offer.
    const StaffNew own = addStaff(userCode, "Head Physio", [](StaffNew& s) {
        // The role held by an own man with no years left: he is not a free agent, so his talks are
        // still titled as an extension.
        s.length = 0, s.eSalary = 1'000'000, s.eGuarantee = 1'000'000, s.eLength = 1;
    });
    StaffOfferVC& expired = talksWith(own);
    offer(expired, 250'000, 0, 1);
    expired.submitOfferButton();
    EXPECT_EQ(text(expired, "responseValueTitle"), "EXTENDED CONTRACT VALUE");
    expired.responseButLAct();
    // The same terms again. No loop is needed, because a second far-off offer ends these talks
    // without a draw.
    expired.submitOfferButton();
    EXPECT_EQ(answer(expired),
              "DECLINED | EXTENDED CONTRACT VALUE | Still not close. I'm not interested in "
              "further negotiations | BACK TO STAFF");
    EXPECT_EQ(stored(own).offered, 2);

    // An offer scoring exactly the lowest a draw can beat is always close: his own man under
    // contract invites a better one, then ends the talks no longer interested, or by the coin
    // allows one more.
    const StaffNew kept = addStaff(userCode, "Assistant Physio", [](StaffNew& s) {
        s.eSalary = 1'000'000, s.eGuarantee = 500'000, s.eLength = 1;
    });
    StaffOfferVC& close = talksWith(kept);
    // The bonus and the years match his ask, and the salary is 80% of it.
    offer(close, 800'000, 500'000, 1);
    close.submitOfferButton();
    EXPECT_EQ(answer(close),
              "DECLINED | EXTENDED CONTRACT VALUE | You're not far away, but I'll need a better "
              "offer to sign | MAKE ANOTHER OFFER");
    for (int tries = 0; close.segueAnotherOffer; ++tries) {
        ASSERT_LT(tries, 60);
        // The first answer is still on screen here, so it is closed before the next offer goes in.
        close.responseButLAct();
        close.submitOfferButton();
    }
    EXPECT_EQ(answer(close),
              "DECLINED | EXTENDED CONTRACT VALUE | These negotiations aren't progressing. I'm no "
              "longer interested | BACK TO STAFF");
    // As with the free agent, the end of the talks sets the count to 2, however many offers the
    // coin allowed.
    EXPECT_EQ(stored(kept).offered, 2);
}

}  // namespace
}  // namespace ostrel::testing
