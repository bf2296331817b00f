// The user's offers to staff and his releases: the season's cost, the refusals before an
// answer, the one write of an accepted offer with its re-checks, and the release's budget rule.
#include "staff/staff_offers.h"

#include <gtest/gtest.h>

#include "market_fixtures.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "support/temp_store.h"

namespace ostrel::testing {
namespace {

class StaffOffersTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        GameState& s = gameState();
        s.curSeasonLength = 18;
        s.curWeek = 10;
        s.curPreSeasonWeek = 0;
        s.staffCapOn = true;
        store().write([&](WriteTx& tx) {
            s.userTeam = addClub(tx, "USR", 10'000'000);
            addClub(tx, "OTH");
        });
    }
    StaffNew add(StaffNew m) {
        StaffNew stored;
        store().write([&](WriteTx& tx) { stored = addMember(tx, std::move(m)); });
        return stored;
    }
    static StaffOffer newContract(Int salary, Int bonus, Int years, bool headCoach = false) {
        return {StaffOfferMode::NewContract, salary, bonus, years, 0.5, 0, headCoach};
    }
    static Int clubDeadCap(const std::string& name) {
        return store().first<TeamNew>(field(&TeamNew::name) == name)->staffDeadCap;
    }
};

TEST_F(StaffOffersTest, SeasonCostAndTheRefusalsBeforeAnAnswer) {
    const StaffNew free = add(member("Head Scout", "Free Agent"));
    // Week 10 of 18: the bonus and (19 - 10) * 100 / 18 = 50% of the first year's salary.
    EXPECT_EQ(staffOfferSeasonCost(free, newContract(2'000'000, 300'000, 2)), 1'300'000);
    StaffNew own = add(member("Def Scout", "USR", 75, 2, 1'000'000));
    EXPECT_EQ(staffOfferSeasonCost(own, {StaffOfferMode::Extension, 9'000'000, 0, 2}), 0);
    own.length = 0;  // out of contract: a new first year
    EXPECT_EQ(staffOfferSeasonCost(own, {StaffOfferMode::Extension, 2'000'000, 0, 2}), 1'000'000);

    using R = std::optional<StaffRefusal>;
    EXPECT_EQ(staffOfferRefusal(free, newContract(1'000'000, 0, 0)),
              (R{{"Nothing being offered", "No contract years being added"}}));
    EXPECT_EQ(staffOfferRefusal(own, {StaffOfferMode::Extension, 1'000'000, 0, 0}),
              (R{{"Nothing to extend", "No additional contract years being added"}}));
    StaffNew spent = free;
    spent.offered = 2;
    EXPECT_EQ(staffOfferRefusal(spent, newContract(1'000'000, 0, 2)),
              (R{{"Not Interested", "I'm not listening to any more offers from you!"}}));
    EXPECT_EQ(staffOfferRefusal(spent, {StaffOfferMode::Restructure, 0, 0, 1}), std::nullopt);

    // 10,000,000 less the def scout's 1,000,000: a cost of 9,000,000 fits exactly, a dollar
    // more does not, and nothing is refused while the budget is not enforced.
    EXPECT_EQ(staffOfferRefusal(free, newContract(0, 9'000'000, 1)), std::nullopt);
    EXPECT_EQ(staffOfferRefusal(free, newContract(0, 9'000'001, 1)),
              (R{{"Salary Cap Exceeded", "Please revise your offer"}}));
    gameState().staffCapOn = false;
    EXPECT_EQ(staffOfferRefusal(free, newContract(0, 90'000'000, 1)), std::nullopt);
}

TEST_F(StaffOffersTest, APromotionCountsOnlyTheContractsThatStayAndEmptiesTheRole) {
    gameState().curWeek = 0;
    StaffNew retiring = member("Head Coach", "USR", 80, 2, 4'000'000);
    retiring.retiring = true;
    const StaffNew head = add(retiring);
    const StaffNew expired = add(member("Head Coach", "USR", 70, 0));
    const StaffNew coordinator = add(member("Off Co-ord", "USR", 78, 3, 3'000'000));
    const StaffNew scout = add(member("Head Scout", "USR", 70, 1, 1'000'000));
    const StaffOffer promotion = newContract(5'000'000, 0, 3, true);
    // The coordinator's own contract and the retiring head coach's are voided by the signing:
    // 1,000,000 + 5,000,000 of a 10,000,000 budget.
    EXPECT_EQ(staffSpendWithOffer(coordinator, promotion), 6'000'000);
    EXPECT_EQ(staffOfferRefusal(coordinator, promotion), std::nullopt);

    const StaffOfferWrite done = writeAcceptedStaffOffer(coordinator, promotion);
    ASSERT_EQ(done.outcome, StaffOfferOutcome::Promoted);
    EXPECT_EQ(done.staff.role, "Head Coach");
    EXPECT_EQ(done.staff.prevRole, "Off Co-ord");
    EXPECT_EQ(done.staff.salary, (std::vector<Int>(3, 5'000'000)));
    EXPECT_EQ(done.staff.offered, 1);
    EXPECT_EQ(reread(coordinator).role, "Head Coach");
    // Every former holder of the role goes, with no dead money.
    for (const StaffNew& gone : {head, expired}) {
        const StaffNew now = reread(gone);
        EXPECT_EQ(now.team, "Free Agent") << gone.iden;
        EXPECT_EQ(now.length, 0);
        EXPECT_TRUE(now.salary.empty());
        EXPECT_EQ(currentSheet(gone).staffTeam, "Free Agent");
    }
    EXPECT_EQ(clubDeadCap("USR"), 0);
    EXPECT_EQ(reread(scout).team, "USR");
}

TEST_F(StaffOffersTest, OnlyAnotherClubsCoachCanBePoached) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 1;
    const StaffOffer poach = newContract(3'000'000, 0, 2, true);
    for (const char* team : {"Retired", "Unallocated"}) {
        const StaffNew nobodys = add(member("Off Co-ord", team, 85));
        const StaffOfferWrite refused = writeAcceptedStaffOffer(nobodys, poach);
        EXPECT_FALSE(refused.outcome) << team;
        EXPECT_EQ(refused.refusal->title, "Not Available!");
        EXPECT_EQ(reread(nobodys).team, team);
        EXPECT_EQ(reread(nobodys).offered, 0);
    }
    const StaffNew theirs = add(member("Def Co-ord", "OTH", 85, 2));
    // While the user has a head coach under contract who stays, the role is not vacant.
    const StaffNew head = add(member("Head Coach", "USR", 80, 1));
    EXPECT_EQ(writeAcceptedStaffOffer(theirs, poach).refusal,
              (StaffRefusal{"No Head Coach Vacancy",
                            "You may only poach to Head Coach if there is an existing vacancy"}));
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<StaffNew>(head.iden), [](StaffNew& m) { m.retiring = true; });
    });
    const StaffOfferWrite poached = writeAcceptedStaffOffer(theirs, poach);
    EXPECT_EQ(poached.outcome, StaffOfferOutcome::Poached);
    EXPECT_EQ(poached.staff.team, "USR");
    EXPECT_EQ(poached.staff.role, "Head Coach");
    EXPECT_EQ(reread(head).team, "Free Agent");
}

TEST_F(StaffOffersTest, ARepeatedWriteActsOnce) {
    const StaffNew free = add(member("Head Physio", "Free Agent"));
    const StaffOffer offer = newContract(1'000'000, 0, 2);
    EXPECT_EQ(writeAcceptedStaffOffer(free, offer).outcome, StaffOfferOutcome::Signed);
    const StaffOfferWrite again = writeAcceptedStaffOffer(free, offer);
    EXPECT_FALSE(again.outcome);
    EXPECT_EQ(again.refusal->title, "Offer Withdrawn");
    EXPECT_EQ(reread(free).length, 2);
    EXPECT_EQ(reread(free).offered, 1);
    // Another free agent of the role now finds it filled.
    const StaffNew second = add(member("Head Physio", "Free Agent"));
    EXPECT_EQ(writeAcceptedStaffOffer(second, offer).refusal->title, "No Vacancy!");

    // A declined offer counts once for the same answer.
    const StaffNew other = add(member("Def Scout", "Free Agent"));
    EXPECT_EQ(countAnsweredStaffOffer(other).offered, 1);
    EXPECT_EQ(countAnsweredStaffOffer(other).offered, 1);
    EXPECT_EQ(countAnsweredStaffOffer(reread(other)).offered, 2);
}

TEST_F(StaffOffersTest, ExtensionsAndRestructures) {
    gameState().curWeek = 0;
    StaffNew own = add(member("Special Teams", "USR", 75, 5, 1'000'000));
    EXPECT_EQ(staffOfferMaxYears(own, false), 2);
    EXPECT_EQ(staffOfferMaxYears(own, true), 7);
    const StaffOfferWrite extended =
        writeAcceptedStaffOffer(own, {StaffOfferMode::Extension, 2'000'000, 0, 4});
    EXPECT_EQ(extended.outcome, StaffOfferOutcome::Extended);
    EXPECT_EQ(extended.staff.length, 7);  // never past seven years
    EXPECT_EQ(extended.staff.salary, (std::vector<Int>{1'000'000, 1'000'000, 1'000'000, 1'000'000,
                                                       1'000'000, 2'000'000, 2'000'000}));

    own = extended.staff;
    const StaffOffer restructure{StaffOfferMode::Restructure, 0, 0, 1, 0.5, 2};
    gameState().curWeek = 2;
    EXPECT_EQ(writeAcceptedStaffOffer(own, restructure).refusal->title, "Can't Restructure Now");
    gameState().curWeek = 1;
    const StaffOfferWrite reshaped = writeAcceptedStaffOffer(own, restructure);
    EXPECT_EQ(reshaped.outcome, StaffOfferOutcome::Restructured);
    EXPECT_EQ(reshaped.staff.length, 7);
    EXPECT_EQ(reshaped.staff.salary.front(), 200'000);
    // 800,000 taken off year 0, spread as 114,285 over each of the seven years.
    EXPECT_EQ(reshaped.staff.guarantee, (std::vector<Int>(7, 114'285)));
}

TEST_F(StaffOffersTest, AReleaseWithinTheOwnersBudget) {
    gameState().curWeek = 9;
    // Allowance: 10,000,000 / 2 - 2,600,000 carried = 2,400,000.
    store().write([](WriteTx& tx) {
        tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == "USR"),
                  [](TeamNew& t) { t.staffDeadCap = 2'600'000; });
    });
    StaffNew dear = member("Head Scout", "USR", 70, 2, 2'000'000);
    dear.guarantee = {730'000, 730'000};  // dead money: 1,000,000 + 1,460,000
    dear.forename = "Kit";
    dear.surname = "Vale";
    dear = add(dear);
    EXPECT_EQ(
        staffReleaseRefusal(dear, 9),
        (std::optional<StaffRefusal>{
            {"Cannot Afford",
             "We're unwilling to release Kit Vale at this stage with $2.5m still guaranteed"}}));
    EXPECT_FALSE(releaseStaffFromUserClub(dear, 9));
    EXPECT_EQ(reread(dear).team, "USR");

    // Dead money of exactly 1,000,000 is always affordable; so is anything while the budget is
    // not enforced, and a retiring member's release.
    EXPECT_EQ(staffReleaseRefusal(member("Def Scout", "USR", 70, 1, 2'000'000), 9), std::nullopt);
    StaffNew retiring = dear;
    retiring.retiring = true;
    EXPECT_EQ(staffReleaseRefusal(retiring, 9), std::nullopt);
    gameState().staffCapOn = false;
    EXPECT_EQ(staffReleaseRefusal(dear, 9), std::nullopt);

    EXPECT_TRUE(releaseStaffFromUserClub(dear, 9));
    EXPECT_EQ(clubDeadCap("USR"), 2'600'000 + 2'460'000);
    EXPECT_EQ(reread(dear).team, "Free Agent");
    EXPECT_EQ(reread(dear).morale, 30);
    // Once gone, a second release writes nothing.
    EXPECT_FALSE(releaseStaffFromUserClub(dear, 9));
    EXPECT_EQ(clubDeadCap("USR"), 2'600'000 + 2'460'000);
}

}  // namespace
}  // namespace ostrel::testing
