// The card's actions with their alerts and writes: release with its dead cap, the trade block,
// rest and play hurt, injured reserve, the fifth-year option, the contract talks and the trade
// offer; each made twice acts once, and none acts on a player who has left the club meanwhile.
#include <gtest/gtest.h>

#include "core/format.h"
#include "cpu/draft_picks.h"
#include "league/season_label.h"
#include "player_card_fixture.h"
#include "players/player_contracts.h"
#include "players/team_ratings.h"
#include "records/offer.h"
#include "records/team.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/look/face_stack.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::testing {
namespace {

class PlayerCardActions : public PlayerCardTest {
  protected:
    // A veteran of the user's club with a salary of 3.6 million this year and 1.5 million of
    // guarantees left: released in week 1 he leaves 3.6m / 18 + 1.5m of dead cap.
    PlayerNew paidVeteran() {
        return change(veteran().iden, [](PlayerNew& x) {
            x.length = 2;
            x.salary = {3'600'000, 3'600'000};
            x.guarantee = {1'000'000, 500'000};
            x.tradeBlock = false;
            x.tradeBlockReq = false;
        });
    }
    Int deadCap() { return teamNamed(user).deadCap; }
    // Taps the alert's action; false when no alert is up or it has no such action.
    bool tap(const std::string& action) {
        AlertController* a = alert();
        return a && a->tap(action);
    }
    std::string alertTitle() { return alert() ? alert()->alertTitle() : ""; }
    // Moves him to another club behind the card's back, as a computer trade would.
    void tradeAway(const std::string& iden) {
        const std::string other = store().first<TeamNew>(field(&TeamNew::name) != user)->name;
        change(iden, [&](PlayerNew& x) { x.team = other; });
    }
};

TEST_F(PlayerCardActions, ReleaseLeavesTheDeadCapAndActsOnce) {
    const PlayerNew p = paidVeteran();
    const Int before = deadCap();
    PlayerVC& card = open(p);
    card.ReleaseButton();
    ASSERT_EQ(alertTitle(), "Release / Trade");
    EXPECT_EQ(alert()->message(),
              "Do you want to release this player to Free Agency or add this player to the Trade "
              "Block?");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Release (Cost of $1.7m)",
                                                                 "Add To Trade Block", "Cancel"}));
    EXPECT_EQ(alert()->actions()[0].style, AlertController::ActionStyle::Destructive);
    ASSERT_TRUE(tap("Release (Cost of $1.7m)"));
    ASSERT_EQ(alertTitle(), "Are You Sure?");
    EXPECT_EQ(alert()->message(), p.forename + " " + p.surname + " will become a Free Agent");
    ASSERT_TRUE(tap("Release"));

    const PlayerNew released = stored(p.iden);
    EXPECT_EQ(released.team, "Free Agent");
    EXPECT_EQ(released.length, 0);
    EXPECT_EQ(deadCap(), before + 3'600'000 / 18 + 1'500'000);
    EXPECT_FALSE(shown(card, "ReleaseButtonView"));
    EXPECT_EQ(text(card, "contYears"), "0");
    EXPECT_EQ(text(card, "contYearsName"), "YEARS");
    EXPECT_EQ(text(card, "relCost"), "-");
    EXPECT_EQ(card.outlet<FaceStack>("playerFace")->shirtBase()->tintColor,
              Color::systemLightGray());
    EXPECT_EQ(card.navigationItem().standardAppearance->backgroundColor, Color::systemLightGray());
    EXPECT_EQ(card.outlet<TableView>("contractTable")->numberOfRows(0), 0);
    // The club is rated again without him.
    const TeamNew club = teamNamed(user);
    const TeamRating rating = *store().first<TeamRating>(field(&TeamRating::teamName) == user);
    EXPECT_EQ(rating.overall, computeTeamRating(club.name, club.iden).overall);

    // The same release again (a second tap) finds him gone: a message, and nothing written.
    card.ReleaseButton();
    tap("Release (No Cap Impact)");
    tap("Release");
    EXPECT_EQ(alertTitle(), "No Longer Yours");
    EXPECT_EQ(deadCap(), before + 3'600'000 / 18 + 1'500'000);
    tap("OK");
    // Cancel changes nothing.
    const PlayerNew kept = paidVeteran();
    PlayerVC& again = open(kept, officeTab);
    again.ReleaseButton();
    tap("Cancel");
    EXPECT_EQ(stored(kept.iden).team, user);
}

TEST_F(PlayerCardActions, TradeBlockOnAndOff) {
    const PlayerNew p = paidVeteran();
    PlayerVC& card = open(p);
    card.ReleaseButton();
    ASSERT_TRUE(tap("Add To Trade Block"));
    EXPECT_TRUE(stored(p.iden).tradeBlock);
    EXPECT_EQ(text(card, "tradeStatus"), "ON THE BLOCK");

    card.ReleaseButton();
    EXPECT_EQ(alert()->message(),
              "Do you want to release this player to Free Agency or remove this player from the "
              "Trade Block?");
    ASSERT_TRUE(tap("Remove From Trade Block"));
    EXPECT_FALSE(stored(p.iden).tradeBlock);
    EXPECT_EQ(text(card, "tradeStatus"), "NOT AVAILABLE");

    // A player who asked to be traded is offered the block even while on it.
    change(p.iden, [](PlayerNew& x) {
        x.tradeBlock = true;
        x.tradeBlockReq = true;
    });
    card.refreshPlayerCard();
    card.ReleaseButton();
    EXPECT_EQ(alert()->actionTitles()[1], "Add To Trade Block");
    tap("Cancel");

    // Without a contract year left he does not go on the block.
    change(p.iden, [](PlayerNew& x) {
        x.tradeBlock = false;
        x.tradeBlockReq = false;
        x.length = 0;
    });
    card.refreshPlayerCard();
    card.ReleaseButton();
    tap("Add To Trade Block");
    EXPECT_FALSE(stored(p.iden).tradeBlock);
    EXPECT_EQ(text(card, "tradeStatus"), "NOT AVAILABLE");
}

TEST_F(PlayerCardActions, APlayerWhoLeftTheClubIsRefused) {
    const PlayerNew p = paidVeteran();
    const Int before = deadCap();
    PlayerVC& card = open(p);
    tradeAway(p.iden);
    const std::string club = stored(p.iden).team;

    card.ReleaseButton();
    tap("Release (Cost of $1.7m)");
    tap("Release");
    EXPECT_EQ(alertTitle(), "No Longer Yours");
    EXPECT_EQ(alert()->message(),
              p.fullName() + " is no longer a player of " + user + ". Nothing was changed.");
    tap("OK");
    EXPECT_EQ(stored(p.iden).team, club);
    EXPECT_EQ(deadCap(), before);

    card.ReleaseButton();
    tap("Add To Trade Block");
    EXPECT_EQ(alertTitle(), "No Longer Yours");
    tap("OK");
    EXPECT_FALSE(stored(p.iden).tradeBlock);

    // The reserve move, with the pop-up the card showed while he was still the user's.
    const PlayerNew hurt = injure(paidVeteran().iden, 6);
    PlayerVC& other = open(hurt, officeTab);
    EXPECT_EQ(title(other, "injuryPopupChangeBut"), "ADD TO IR");
    tradeAway(hurt.iden);
    other.injuryPopupChangeAct();
    EXPECT_EQ(alertTitle(), "No Longer Yours");
    EXPECT_FALSE(stored(hurt.iden).irFlag);
}

TEST_F(PlayerCardActions, RestPlayHurtAndInjuredReserve) {
    PlayerNew p = injure(paidVeteran().iden, 3);
    const Skill before =
        *store().first<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::season, false)});
    PlayerVC& card = open(p);
    card.injUpdateAct();
    ASSERT_EQ(title(card, "injuryPopupChangeBut"), "PLAY INJURED");
    card.injuryPopupChangeAct();
    EXPECT_TRUE(stored(p.iden).playInjFlag);
    const Skill hurt =
        *store().first<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::season, false)});
    EXPECT_EQ(hurt.speed, before.speed - 10);
    EXPECT_FALSE(shown(card, "injuryPopup"));
    EXPECT_EQ(title(card, "injUpdateBut"), "AVAILABLE   ");
    EXPECT_EQ(title(card, "injuryPopupChangeBut"), "REST PLAYER");
    // Playing hurt makes him available: the club's rating counts him again.
    const TeamNew club = teamNamed(user);
    EXPECT_EQ(store().first<TeamRating>(field(&TeamRating::teamName) == user)->overall,
              computeTeamRating(club.name, club.iden).overall);

    // A second tap of the offer the pop-up made changes nothing more.
    card.outlet<Button>("injuryPopupChangeBut")->title = "PLAY INJURED";
    card.injuryPopupChangeAct();
    EXPECT_EQ(store().first<Skill>(field(&Skill::iden) == hurt.iden)->speed, hurt.speed);

    card.injuryPopupChangeAct();  // "REST PLAYER"
    EXPECT_FALSE(stored(p.iden).playInjFlag);
    EXPECT_EQ(store().first<Skill>(field(&Skill::iden) == hurt.iden)->speed, before.speed);
    EXPECT_EQ(title(card, "injUpdateBut"), "OUT   ");

    // Four weeks or more: injured reserve for as long as he is out, once.
    p = change(p.iden, [](PlayerNew& x) { x.injuryLen = 5; });
    card.refreshPlayerCard();
    ASSERT_EQ(title(card, "injuryPopupChangeBut"), "ADD TO IR");
    card.injuryPopupChangeAct();
    p = stored(p.iden);
    EXPECT_TRUE(p.irFlag);
    EXPECT_EQ(p.irLen, 5);
    EXPECT_EQ(title(card, "injUpdateBut"), "ON IR   ");
    EXPECT_FALSE(shown(card, "injuryPopupChangeBut"));
    change(p.iden, [](PlayerNew& x) { x.injuryLen = 4; });
    card.outlet<Button>("injuryPopupChangeBut")->title = "ADD TO IR";
    card.injuryPopupChangeAct();
    EXPECT_EQ(stored(p.iden).irLen, 5);
}

TEST_F(PlayerCardActions, TheFifthYearOption) {
    GameState& state = gameState();
    state.curWeek = 0;
    state.curPreSeasonWeek = 2;
    const PlayerNew p = change(veteran().iden, [&](PlayerNew& x) {
        x.draftSeason = state.curSeason - 3;
        x.draftNum = 31;
        x.length = 1;
        x.salary = {1'000'000};
        x.guarantee = {0};
    });
    PlayerVC& card = open(p);
    EXPECT_TRUE(shown(card, "fifthYearView"));
    EXPECT_FALSE(shown(card, "MakeOfferButtonView"));
    const Int salary = fifthYearOptionSalary(p);
    card.fifthYearAction();
    ASSERT_EQ(alertTitle(), "Are You Sure?");
    EXPECT_EQ(alert()->message(), "Salary of $" + formatWithCommas(salary) + " in " +
                                      sznYearLabelShort(state.curSeason + 1) + ".");
    EXPECT_EQ(alert()->actionTitles(), (std::vector<std::string>{"Yes", "No"}));
    ASSERT_TRUE(tap("Yes"));
    const PlayerNew taken = stored(p.iden);
    const Int guarantee = salary * 67 / 10'000'000 * 100'000;
    EXPECT_EQ(taken.length, 2);
    EXPECT_EQ(taken.salary, (std::vector<Int>{1'000'000, salary - guarantee}));
    EXPECT_EQ(taken.guarantee, (std::vector<Int>{0, guarantee}));
    EXPECT_EQ(text(card, "contYears"), "2");
    EXPECT_FALSE(shown(card, "fifthYearView"));
    // Taken once: the question answered again adds no second year.
    card.fifthYearAction();
    tap("Yes");
    EXPECT_EQ(stored(p.iden).length, 2);

    // A pick of the second round has no option; nor has anyone outside free agency.
    change(p.iden, [](PlayerNew& x) {
        x.draftNum = 32;
        x.length = 1;
    });
    card.refreshPlayerCard();
    EXPECT_FALSE(shown(card, "fifthYearView"));
    EXPECT_TRUE(shown(card, "MakeOfferButtonView"));
}

TEST_F(PlayerCardActions, ContractTalksAnswerOrOpen) {
    GameState& state = gameState();
    const Int season = state.curSeason;
    struct Case {
        const char* what;
        Int week;
        std::function<void(PlayerNew&)> make;
        std::string answer;  // the alert's title, or "" when the talks open
    };
    const std::string userClub = user;
    const Case cases[] = {
        {"own rookie", 1,
         [&](PlayerNew& x) {
             x.draftSeason = season - 1, x.draftNum = 10, x.draftTeam = userClub, x.length = 3;
         },
         "Not Yet!"},
        {"acquired rookie", 1,
         [&](PlayerNew& x) {
             x.draftSeason = season - 1, x.draftNum = 10, x.draftTeam = "ZZZ", x.length = 2;
         },
         "Not Interested For Now!"},
        {"retiring in season", 1, [](PlayerNew& x) { x.retiring = true, x.deferRetire = 0; },
         "Thanks!"},
        {"hurt too often", 0, [](PlayerNew& x) { x.retiring = true, x.deferRetire = 1; }, "Sorry!"},
        {"gave a year before", 0,
         [&](PlayerNew& x) { x.retiring = true, x.deferRetire = season - 1; }, "Sorry!"},
        {"agreed this year", 0, [&](PlayerNew& x) { x.retiring = true, x.deferRetire = season; },
         "One Last Year!"},
        {"willing", 0, [](PlayerNew& x) { x.retiring = true, x.deferRetire = 0; },
         "I'll Consider It!"},
        {"free agent refused twice", 1,
         [](PlayerNew& x) { x.team = "Free Agent", x.length = 0, x.offered = 2; },
         "Offers Already Rejected!"},
        {"talks", 1, [](PlayerNew&) {}, ""},
    };
    for (const Case& c : cases) {
        state.curWeek = c.week;
        const PlayerNew p = change(veteran().iden, [&](PlayerNew& x) {
            x.retiring = false;
            x.deferRetire = 0;
            x.draftSeason = season - 8;
            x.draftNum = 40;
            x.length = 2;
            c.make(x);
        });
        PlayerVC& card = open(p);
        card.makeOfferButton();
        // A player the standings make unwilling refuses to talk at all.
        const bool unwilling = playerContractInterest(p, state.userTeam) == 0;
        if (unwilling && p.team == "Free Agent") {
            EXPECT_EQ(alertTitle(), "Not Interested!") << c.what;
            tap("OK");
        } else if (unwilling && c.answer.empty()) {
            EXPECT_EQ(alertTitle(), "Not Interested In Extending!");
            tap("OK");
        } else if (c.answer.empty()) {
            EXPECT_EQ(alert(), nullptr) << c.what;
            auto* page = dynamic_cast<MakeOfferVC*>(top());
            EXPECT_NE(page, nullptr) << c.what;
        } else {
            EXPECT_EQ(alertTitle(), c.answer) << c.what;
            tap(alert() && alert()->actionTitles().size() > 1 ? "Leave To Retire" : "OK");
        }
        nav(overviewTab).popToRoot();
    }

    // Willing to play on: under contract he agrees to one more year; without one he asks for
    // a year's terms; either way the talks open.
    state.curWeek = 0;
    PlayerNew p = change(veteran().iden, [](PlayerNew& x) {
        x.retiring = true;
        x.deferRetire = 0;
        x.length = 1;
    });
    open(p).makeOfferButton();
    ASSERT_TRUE(tap("One More Year!"));
    EXPECT_EQ(stored(p.iden).deferRetire, season);
    EXPECT_NE(dynamic_cast<MakeOfferVC*>(top()), nullptr);
    nav(overviewTab).popToRoot();
    p = change(p.iden, [](PlayerNew& x) {
        x.deferRetire = 0;
        x.length = 0;
        x.eLength = 3;
    });
    open(p).makeOfferButton();
    ASSERT_TRUE(tap("Make Offer"));
    EXPECT_EQ(stored(p.iden).eLength, 1);
    EXPECT_NE(dynamic_cast<MakeOfferVC*>(top()), nullptr);
}

TEST_F(PlayerCardActions, ATradeOfferForAnotherClubsPlayer) {
    const PlayerNew p =
        player(field(&PlayerNew::team) != user && field(&PlayerNew::team) != "Free Agent" &&
               field(&PlayerNew::retireYear) == Int{0} &&
               field(&PlayerNew::draftSeason) < gameState().curSeason);
    PlayerVC& card = open(p);
    ASSERT_TRUE(shown(card, "tradePlayerView"));
    if (playerContractInterest(p, gameState().userTeam) == 0) GTEST_SKIP();
    card.tradePlayerButton();
    const OfferNew& offer = selection().selectedOffer;
    EXPECT_EQ(offer.offerTeam, p.team);
    EXPECT_EQ(offer.recTeam, user);
    EXPECT_EQ(offer.week, gameState().curWeek);
    EXPECT_EQ(offer.complete, offerComposing);
    ASSERT_EQ(offer.offerTeamPlayers.size(), 1u);
    EXPECT_EQ(offer.offerTeamPlayers[0], p.iden);
    EXPECT_NE(dynamic_cast<TradeOfferVC*>(top()), nullptr);

    // Past the deadline the button says so and does nothing.
    nav(overviewTab).popToRoot();
    gameState().curWeek = 9;
    PlayerVC& late = open(p);
    EXPECT_EQ(title(late, "tradePlayerView"), "TRADE (PRE WK 9)");
    selection().selectedOffer = OfferNew{};
    late.tradePlayerButton();
    EXPECT_EQ(top(), &late);
    EXPECT_TRUE(selection().selectedOffer.offerTeamPlayers.empty());
}

TEST_F(PlayerCardActions, DraftingAProspectWithTheUsersPick) {
    // Next season's draft day, the user's club on the clock with the first pick.
    GameState& state = gameState();
    state.curSeason += 1;
    state.curWeek = 0;
    state.curPreSeasonWeek = 6;
    state.curDraftPickIndex = 0;
    store().write([&](WriteTx& tx) {
        tx.update(*draftPickAtIndex(tx, 0),
                  [&](DraftPickNew& pick) { pick.curTmIden = state.userTeam.iden; });
    });
    const PlayerNew prospect = player(field(&PlayerNew::team) == "Rookie" &&
                                      field(&PlayerNew::draftSeason) == state.curSeason &&
                                      field(&PlayerNew::draftNum) == Int{-1});
    PlayerVC& card = open(prospect);
    ASSERT_TRUE(shown(card, "draftPlayerButtonView"));
    card.draftPlayerButton();
    EXPECT_EQ(stored(prospect.iden).team, user);
    EXPECT_EQ(stored(prospect.iden).draftNum, 0);
    EXPECT_EQ(state.curDraftPickIndex, 1);
    EXPECT_FALSE(shown(card, "draftPlayerButtonView"));
    EXPECT_EQ(text(card, "playerTeam"), user);
    // Another tap drafts nobody with the next pick.
    card.draftPlayerButton();
    EXPECT_EQ(state.curDraftPickIndex, 1);

    // Off the clock the button does not show.
    const PlayerNew other = player(field(&PlayerNew::team) == "Rookie" &&
                                   field(&PlayerNew::draftSeason) == state.curSeason &&
                                   field(&PlayerNew::draftNum) == Int{-1});
    EXPECT_FALSE(shown(open(other, officeTab), "draftPlayerButtonView"));
}

}  // namespace
}  // namespace ostrel::testing
