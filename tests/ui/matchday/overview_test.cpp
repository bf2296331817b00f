// The club overview: the header and next-game box, the off-season advance with its alerts and
// delegations, and the phase panel.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/matchday/my_team_overview_vc.h"

namespace ostrel::testing {
namespace {

// Each test sets the week or off-season stage, opens the overview, and presses its controls as a
// user would. In season nextGameBut() opens the next game; in the off-season it moves to the next
// stage, first raising an alert if something is left undone. The tests then look at the alert, the
// tab or screen reached, and the stage held both in the game state and in the stored game details.
class Overview : public MatchDayTest {
  protected:
    MyTeamOverviewVC& open() { return openTab<MyTeamOverviewVC>(overviewTab); }
    std::string text(MyTeamOverviewVC& screen, const char* outlet) {
        return screen.outlet<Label>(outlet)->text;
    }
    ViewController* top(MyTeamOverviewVC& screen) {
        return screen.navigationController()->topViewController();
    }
    // Week 0 stands for the off-season, and the stage then tells which part of it. Call this
    // before open(), which fills the labels from these values. The load flag is raised so that a
    // test can see an advance clear it.
    void offSeason(Int stage) {
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = stage;
        gameState().slotLoadFlag = true;
    }
};

TEST_F(Overview, SeasonWeekHeaderAndNextGame) {
    MyTeamOverviewVC& screen = open();
    EXPECT_EQ(text(screen, "tradeWindow"), "TRADE WINDOW: OPEN");
    EXPECT_EQ(screen.outlet<Label>("tradeWindow")->textColor->name(), "ThemeGreen");
    EXPECT_TRUE(screen.outlet<View>("preSeasonView")->hidden);
    // The opponent's record of this season supplies the power rank shown in brackets after its
    // name.
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == firstGame.teamHome &&
                                    field(&SeasonRecord::season) == gameState().curSeason);
    ASSERT_TRUE(record);
    EXPECT_EQ(text(screen, "nextOppo"),
              "v " + firstGame.teamHome + " (#" + std::to_string(record->ovrPower) + ")");
    // There is no coming off-season stage to name during the season, so the label is empty.
    EXPECT_EQ(text(screen, "nextPreSeason"), "");
    // In season the control only opens the next game.
    screen.nextGameBut();
    EXPECT_TRUE(dynamic_cast<MyTeamNextGameVC*>(top(screen)));
    // The week has not moved: opening the next game is not an advance.
    EXPECT_EQ(gameState().curWeek, 1);

    // The trade window is open in week 1 and closed in week 9. The tab is opened again so that the
    // header is filled for the new week.
    gameState().curWeek = 9;
    MyTeamOverviewVC& later = open();
    EXPECT_EQ(text(later, "tradeWindow"), "TRADE WINDOW: CLOSED");
}

TEST_F(Overview, StaffStageAsksAboutVacanciesThenAdvances) {
    offSeason(1);
    store().write([&](WriteTx& tx) {
        int n = 0;
        // A contract length of 0 is what makes a vacancy here. Two are set, which gives the 2 in
        // the middle box and in the alert's message.
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == user))
            if (n++ < 2) tx.update(*s, [](StaffNew& x) { x.length = 0; });
    });
    MyTeamOverviewVC& screen = open();
    EXPECT_EQ(text(screen, "standingsTitleDiv"), "PRESEASON WEEK 1");
    EXPECT_EQ(text(screen, "thisWeekLabel"), "STAFF RE-SIGNING");
    EXPECT_EQ(text(screen, "psBoxTwoMain"), "2");
    EXPECT_EQ(text(screen, "nextPreSeason"), "PLAYER RE-SIGNING");
    screen.nextGameBut();
    // Pressing the button has only raised the alert. The stage changes once an answer is tapped.
    AlertController* alert = application().currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Additional Staff Recommended");
    EXPECT_EQ(alert->message(), "You have 2 vacancies in your backroom");
    EXPECT_EQ(
        alert->actionTitles(),
        (std::vector<std::string>{"Return To Office", "Delegate To Board", "Continue Anyway"}));
    alert->tap("Continue Anyway");
    EXPECT_EQ(gameState().curPreSeasonWeek, 2);
    // An advance has to reach the stored game details as well as the game state, or a reloaded
    // game would be a stage behind.
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 2);
    EXPECT_FALSE(gameState().slotLoadFlag);
}

// What the phase panel's three boxes read: caption, count, strip colour and symbol each.
std::vector<std::string> phaseBoxes(MyTeamOverviewVC& screen) {
    std::vector<std::string> boxes;
    // The outlets follow one naming pattern, so box One is read from psBoxOneHeader, psBoxOneMain,
    // psBoxOneTop and psBoxOneTopImg. Each result is one string, such as "Expired 2 RatAmber
    // questionmark.circle".
    for (const char* box : {"One", "Two", "Three"}) {
        const std::string name = std::string("psBox") + box;
        boxes.push_back(screen.outlet<Label>(name + "Header")->text + " " +
                        screen.outlet<Label>(name + "Main")->text + " " +
                        colourName(screen.outlet<View>(name + "Top")->backgroundColor) + " " +
                        std::string(screen.outlet<ImageView>(name + "TopImg")->symbol.name()));
    }
    return boxes;
}

using Boxes = std::vector<std::string>;

// Stage 1 counts the staff poached from anywhere, the club's staff out of contract and under
// contract; stage 2 the club's retiring players, those out of contract (at load the retiring
// among them as well) and those under contract.
TEST_F(Overview, ReSigningStagesCountTheirBoxes) {
    offSeason(1);
    store().write([&](WriteTx& tx) {
        int n = 0;
        // Takes in poached staff of any club as well as the user's own, so that flags already in
        // the league cannot add to the count.
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::poachedFlag) == true ||
                                              field(&StaffNew::team) == user))
            tx.update(*s, [&](StaffNew& x) {
                x.poachedFlag = false;
                // The first two of the club's staff are out of contract and the others have at
                // least one year, which fixes the split at 2 and staff - 2.
                if (x.team == user) x.length = n++ < 2 ? 0 : std::max<Int>(x.length, 1);
            });
        // A coordinator taken from the club at the roll-over now works for another.
        StaffNew* poached = tx.first<StaffNew>(field(&StaffNew::team) != user);
        // The poached box must count this one although he belongs to another club, so a query
        // limited to the user's club would show 0.
        tx.update(*poached, [](StaffNew& x) { x.poachedFlag = true; });
    });
    const Int staff = store().count<StaffNew>(field(&StaffNew::team) == user);
    // Two are out of contract, so there must be more than two for the contracted box to count
    // anybody.
    ASSERT_GT(staff, 2);
    MyTeamOverviewVC& office = open();
    EXPECT_EQ(text(office, "thisWeekLabel"), "STAFF RE-SIGNING");
    EXPECT_EQ(phaseBoxes(office),
              (Boxes{"Poached 1 RatRed xmark.circle", "Expired 2 RatAmber questionmark.circle",
                     "Contracted " + std::to_string(staff - 2) + " RatGreen checkmark.circle"}));
    EXPECT_EQ(text(office, "psDetail"),
              "Any unsigned staff will be released when progressing to the next week.");
    EXPECT_EQ(office.outlet<Button>("psButton")->title, "GO TO OFFICE");
    office.psButtonAct();
    EXPECT_EQ(tabs->selectedIndex(), 0);

    offSeason(2);
    int n = 0;
    // Clears the retiring flag throughout the league, but gives new contract lengths to the user's
    // players alone.
    changePlayers(field(&PlayerNew::team) == user || field(&PlayerNew::retiring) == true,
                  [&](PlayerNew& p) {
                      p.retiring = false;
                      // Players of other clubs leave here, before n is raised, so n counts the
                      // user's players only.
                      if (p.team != user) return;
                      // One retiring out of contract, two more out of contract.
                      if (n < 3)
                          p.length = 0, p.retiring = n == 0;
                      else
                          p.length = std::max<Int>(p.length, 1);
                      // Player 0 is retiring and out of contract, players 1 and 2 are only out of
                      // contract, and the rest are signed. That gives 1 retiring, 2 expired and
                      // the squad less 3 contracted.
                      ++n;
                  });
    // A retiring player of another club is not counted.
    changePlayers(field(&PlayerNew::team) == firstGame.teamHome,
                  [](PlayerNew& p) { p.retiring = true; });
    const std::string contracted =
        std::to_string(store().count<PlayerNew>(field(&PlayerNew::team) == user) - 3);
    MyTeamOverviewVC& roster = open();
    EXPECT_EQ(text(roster, "thisWeekLabel"), "PLAYER RE-SIGNING");
    // On appearing the retiring player is no longer among the expired.
    EXPECT_EQ(phaseBoxes(roster),
              (Boxes{"Retiring 1 RatRed xmark.circle", "Expired 2 RatAmber questionmark.circle",
                     "Contracted " + contracted + " RatGreen checkmark.circle"}));
    // Passing true counts as at load, where the retiring player is among the expired as well: 3
    // instead of 2.
    roster.fillPhasePanel(true);
    EXPECT_EQ(text(roster, "psBoxTwoMain"), "3");
    EXPECT_EQ(text(roster, "psDetail"),
              "Any unsigned players will be released into Free Agency when progressing to the "
              "next week.");
    EXPECT_EQ(roster.outlet<Button>("psButton")->title, "GO TO ROSTER");
    roster.psButtonAct();
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(Overview, PlayerStageDelegatedToStaff) {
    offSeason(2);
    store().write([&](WriteTx& tx) {
        int n = 0;
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == user))
            if (n++ < 3) tx.update(*p, [](PlayerNew& x) { x.length = 0; });
    });
    // Counts afresh at each call, so it gives the number before and after the delegation. Retiring
    // players are left out, so it can be below the three contracts ended above.
    auto expired = [&] {
        return store().count<PlayerNew>(field(&PlayerNew::team) == user &&
                                        field(&PlayerNew::length) == 0 &&
                                        field(&PlayerNew::retiring) == false);
    };
    MyTeamOverviewVC& screen = open();
    screen.nextGameBut();
    ASSERT_EQ(application().currentAlert()->message(),
              "This will release " + std::to_string(expired()) + " into Free Agency");
    application().currentAlert()->tap("Delegate To Staff");
    // The query looks only at the club's own unsigned players, so zero holds whether each was
    // signed again or let go.
    EXPECT_EQ(expired(), 0);
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 3);
}

TEST_F(Overview, DraftStage) {
    offSeason(6);
    // One pick short of the 224 the draft needs, so the advance must stop at the alert.
    gameState().curDraftPickIndex = 223;
    MyTeamOverviewVC& screen = open();
    EXPECT_EQ(text(screen, "thisWeekLabel"), "THE DRAFT");
    EXPECT_TRUE(screen.outlet<Button>("psSimBut")->hidden);
    EXPECT_EQ(screen.outlet<Button>("psButton")->title, "GO TO DRAFT");
    EXPECT_EQ(text(screen, "goToNext"), "START SEASON");
    screen.nextGameBut();
    ASSERT_EQ(application().currentAlert()->alertTitle(), "Draft Incomplete!");
    application().currentAlert()->tap("Return To Draft");
    // Returning to the draft leaves the game in the off-season.
    EXPECT_EQ(gameState().curWeek, 0);
    // The delegate button outside stages 1 to 5 opens the next-game tab.
    screen.psSimAct();
    EXPECT_FALSE(application().currentAlert());
    EXPECT_EQ(tabs->selectedIndex(), 3);
    // With the index at 224 the draft is complete, and the same button now starts the season
    // without asking.
    gameState().curDraftPickIndex = 224;
    screen.nextGameBut();
    EXPECT_EQ(gameState().curWeek, 1);
    EXPECT_EQ(firstGameDetails()->week, 1);
    // The start of the season sets the stored stage back to 0 along with week 1.
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 0);
}

TEST_F(Overview, FreeAgencyStageCountsOnlyUnansweredOffers) {
    offSeason(3);
    MyTeamOverviewVC& screen = open();
    // Stage 3 is the first of three free agency weeks, and the draft comes at stage 6.
    EXPECT_EQ(text(screen, "thisWeekLabel"), "FREE AGENCY (WK 1/3)");
    EXPECT_EQ(text(screen, "nextPreSeason"), "FREE AGENCY\nWEEK 2/3");
    screen.nextGameBut();
    ASSERT_EQ(application().currentAlert()->alertTitle(), "No Offers Made");
    application().currentAlert()->tap("Return To Roster");
    store().write([&](WriteTx& tx) {
        // Only the club and season are filled in; the other fields keep their defaults, and such
        // an offer counts as unanswered.
        PlayerOffer offer;
        offer.offerTeam = user;
        offer.season = gameState().curSeason;
        tx.add(offer);
    });
    // The screen is already open, so the panel is filled again by hand to pick up the new offer.
    screen.fillPhasePanel(false);
    EXPECT_EQ(text(screen, "psBoxTwoMain"), "1");
    screen.nextGameBut();
    // A single offer is enough to pass without the alert, and the stage moves from 3 to 4
    // directly.
    EXPECT_FALSE(application().currentAlert());
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 4);
}

}  // namespace
}  // namespace ostrel::testing
