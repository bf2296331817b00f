// The next-game tab: the week-advance gate's refusals in their order, the panel's states and
// texts, and the off-season's stage steps.
#include <gtest/gtest.h>

#include "league/team_cap.h"
#include "matchday_fixture.h"
#include "season/week_gate.h"
#include "tables/schemes.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/shell/not_built_vc.h"

namespace ostrel::testing {
namespace {

// Drives the week gate and the next-game panel by changing the store and the shared game state,
// then reading back alert titles, label texts and stored rows. Each test starts from the fixture's
// league in week 1 with the user's club away. The panel takes its texts from that state when it
// opens, so the tests set the week, stage or playoff status first and call open() afterwards.
// Button presses pass through the same gate that the first two tests query directly, and its
// refusal appears as the application's current alert.
constexpr int nextGameTab = 3;

class NextGame : public MatchDayTest {
  protected:
    // Builds a new tab bar on each call and makes it the root, so the panel reflects the current
    // state. A reference from an earlier open() may dangle afterwards; use only the latest one.
    MyTeamNextGameVC& open() { return openTab<MyTeamNextGameVC>(nextGameTab); }
    std::string text(MyTeamNextGameVC& screen, const char* outlet) {
        return screen.outlet<Label>(outlet)->text;
    }
    bool shown(MyTeamNextGameVC& screen, const char* outlet) {
        return !screen.outlet<View>(outlet)->hidden;
    }
    void press(MyTeamNextGameVC& screen, const char* button) {
        screen.outlet<Button>(button)->sendTap();
    }
    // The roster as these tests count it: a player of the club with length 0 is left out.
    Query<PlayerNew> userRoster() {
        return field(&PlayerNew::team) == user && field(&PlayerNew::length) > 0;
    }
    // Pads the roster. Length 1 makes each player match userRoster(), and the position OG keeps
    // them out of the QB and WR queries. A count of zero or less adds nobody.
    void addBlankPlayers(int n) {
        store().write([&](WriteTx& tx) {
            for (int i = 0; i < n; ++i) {
                PlayerNew p;
                p.team = user;
                p.position = "OG";
                p.length = 1;
                tx.add(p);
            }
        });
    }
    // Writes the status to every season record of the user's club, whatever its season.
    void setPlayoffStatus(Int status) {
        store().write([&](WriteTx& tx) {
            for (SeasonRecord* r : tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == user))
                tx.update(*r, [&](SeasonRecord& x) { x.playoffStatus = status; });
        });
    }
};

// The order is shown by leaving a later check failing while an earlier one is asserted, then
// switching the earlier one off so that the later one comes through. The steps build on each other
// and can't be reordered freely.
TEST_F(NextGame, GateRefusalsInTheirOrder) {
    // The generated league must pass the gate untouched, or the refusals below would prove
    // nothing. The title is read only when the assertion fails, so an empty refusal is not
    // dereferenced.
    ASSERT_FALSE(weekGateRefusal()) << weekGateRefusal()->title;
    GameState& gs = gameState();
    const TeamNew team = teamNamed(user);
    // Room exactly equal to the cap hit passes; a dollar less fails first, before the roster.
    gs.salaryCapAmount = teamCapHit(team) - team.capCarry;
    // Room is the cap plus the carry minus the cap hit, here exactly 0.
    EXPECT_FALSE(weekGateRefusal());
    // Brings the roster to 54, one more than the gate lets through if it stood at 53, so a roster
    // of 50 gains 4. From the next line on, the cap and the roster size are both broken.
    addBlankPlayers(54 - static_cast<int>(store().count<PlayerNew>(userRoster())));
    gs.salaryCapAmount -= 1;
    EXPECT_EQ(weekGateRefusal()->title, "Player Cap Hit Exceeded!");
    // With the cap check off, the roster refusal hidden behind it shows.
    gs.salaryCapOn = false;
    EXPECT_EQ(weekGateRefusal()->title, "Too Many Players!");
    // The roster maximum holds in the off-season too.
    gs.curWeek = 0;
    EXPECT_EQ(weekGateRefusal()->title, "Too Many Players!");
    store().write([&](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == user &&
                                                field(&PlayerNew::forename) == ""))
            tx.remove(*p);
    });
    // The roster minimum, the starters and the staff count only in a week with a user row.
    gs.rosterSizeSetting = 60;
    // Still week 0, so even a minimum of 60 refuses nothing; the same setting refuses once the
    // week is 1.
    EXPECT_FALSE(weekGateRefusal());
    gs.curWeek = 1;
    EXPECT_EQ(weekGateRefusal()->message,
              "Please sign a player to meet minimum roster requirements!");
    // A minimum of 0 takes the size check out of the way of the starters check.
    gs.rosterSizeSetting = 0;
    // Quarterbacks gone, and an injured receiver who is not cleared to play.
    changePlayers(userRoster() && field(&PlayerNew::position) == "QB",
                  [](PlayerNew& p) { p.suspFlag = true; });
    EXPECT_EQ(weekGateRefusal()->message, "Please ensure you have required starters - 1xQB");
    EXPECT_EQ(missingStartersText(), " 1xQB");
    // Lifts the suspensions so that the starters pass and the staff check is reached.
    changePlayers(userRoster(), [](PlayerNew& p) { p.suspFlag = false; });
    store().write(
        [&](WriteTx& tx) { tx.remove(*tx.first<StaffNew>(field(&StaffNew::team) == user)); });
    // One staff member missing is enough to refuse.
    EXPECT_EQ(weekGateRefusal()->title, "Staff Vacancies");
    // The staff budget comes before the roster checks.
    store().write([&](WriteTx& tx) {
        for (SeasonRecord* r : tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == user))
            tx.update(*r, [](SeasonRecord& x) { x.ownerStfBudget = 0; });
    });
    // The vacancy is still open here, which proves that the budget is checked ahead of it.
    EXPECT_EQ(weekGateRefusal()->title, "Staff Budget Exceeded!");
    gs.staffCapOn = false;
    EXPECT_EQ(weekGateRefusal()->title, "Staff Vacancies");
}

TEST_F(NextGame, MissingStartersCountEveryShortPosition) {
    // An injured player counts only when cleared to play.
    changePlayers(userRoster() && field(&PlayerNew::position) == "WR",
                  [](PlayerNew& p) { p.injuryFlag = true; });
    // All quarterbacks are held out, so the one required is missing in full.
    changePlayers(userRoster() && field(&PlayerNew::position) == "QB",
                  [](PlayerNew& p) { p.tagHoldout = true; });
    // The number of receivers depends on the head coach's offensive style, so it is looked up. A
    // style with three would give " 1xQB 3xWR".
    const Int receivers = starterCountsByStyle(teamNamed(user).hcOffStyle(), "WR");
    EXPECT_EQ(missingStartersText(), " 1xQB " + std::to_string(receivers) + "xWR");
    changePlayers(userRoster() && field(&PlayerNew::position) == "WR",
                  [](PlayerNew& p) { p.playInjFlag = true; });
    // The receivers keep their injury flag and count again through playInjFlag alone; the
    // quarterbacks are still held out.
    EXPECT_EQ(missingStartersText(), " 1xQB");
}

TEST_F(NextGame, CapRemovalReleasesOnePlayerAndNamesHim) {
    // Leaves the club one short of its cap hit, so that releasing a single player is enough.
    gameState().salaryCapAmount = teamCapHit(teamNamed(user)) - teamNamed(user).capCarry - 1;
    const Int before = store().count<PlayerNew>(userRoster());
    MyTeamNextGameVC& screen = open();
    press(screen, "simGameButton");
    ASSERT_EQ(application().currentAlert()->alertTitle(), "Player Cap Hit Exceeded!");
    EXPECT_EQ(application().currentAlert()->actionTitles(),
              (std::vector<std::string>{"Go To Roster", "Not Possible"}));
    // Declining the roster leads to a second question, and only its "Remove Players" action
    // releases anyone.
    application().currentAlert()->tap("Not Possible");
    ASSERT_EQ(application().currentAlert()->alertTitle(), "Remove Players?");
    application().currentAlert()->tap("Remove Players");
    ASSERT_EQ(application().currentAlert()->alertTitle(), "Players Removed!");
    EXPECT_TRUE(application().currentAlert()->message().starts_with("\r\n\r\n"));
    application().currentAlert()->tap("OK");
    EXPECT_EQ(store().count<PlayerNew>(userRoster()), before - 1);
    // "Go To Roster" selects the roster tab.
    gameState().salaryCapAmount = 0;
    // The play button meets the same cap refusal as the sim button did above.
    press(screen, "playGameButton");
    application().currentAlert()->tap("Go To Roster");
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

TEST_F(NextGame, TheUsersGamePanel) {
    MyTeamNextGameVC& screen = open();
    EXPECT_EQ(text(screen, "topLabel"), "NEXT GAME");
    EXPECT_EQ(text(screen, "nextGameHomeAway"), "@");
    EXPECT_EQ(text(screen, "tmName"), firstGame.teamHome);
    // The fixture puts the user at the away club, so the opponent is the home club and the panel
    // shows "@".
    const TeamNew opponent = teamNamed(firstGame.teamHome);
    EXPECT_EQ(text(screen, "tmRecord"),
              opponent.sznRecordText() + " (" + opponent.sznStreakText() + ")");
    // Opening the panel is what makes this fixture the current game; no button has been pressed
    // yet.
    EXPECT_EQ(gameState().currentGameIden, firstGame.iden);
    EXPECT_TRUE(shown(screen, "tmDetailsView"));
    EXPECT_TRUE(shown(screen, "playGameButton") && shown(screen, "simGameButton"));
    EXPECT_FALSE(shown(screen, "nextWeekButton"));
    // The best skill player and the best defender; offensive linemen and kickers never.
    ASSERT_EQ(screen.offToWatch.size(), 1u);
    ASSERT_EQ(screen.defToWatch.size(), 1u);
    // Works out the expected player independently: the opponent's four skill positions, highest
    // overall rating first.
    const auto best =
        store().fetch<PlayerNew>(field(&PlayerNew::team) == firstGame.teamHome &&
                                     field(&PlayerNew::position).in({"QB", "RB", "WR", "TE"}),
                                 {by(&PlayerNew::curRatingOVR, false)});
    EXPECT_EQ(screen.offToWatch[0].iden, best.front().iden);
    EXPECT_EQ(text(screen, "tmOffDetails"), "AGE: " + std::to_string(best.front().age) + ", OVR: " +
                                                std::to_string(best.front().curRatingOVR));
    EXPECT_EQ(screen.navigationItem().title, "WEEK 1 - 25/26");
    // Play game leads to the live game; once the game is complete, to the week's results.
    press(screen, "playGameButton");
    // Two screens on the stack: the panel and the one pushed over it.
    EXPECT_EQ(screen.navigationController()->viewControllers().size(), 2u);
}

TEST_F(NextGame, StatesOfTheCalendar) {
    // In week 0 the stage picks the heading, so stage 5 gives "Week 5 - Free Agency". In the
    // playoff weeks the status decides: in week 19, 2 is a bye and 0 is out.
    struct Case {
        Int week;
        Int stage;
        Int playoffStatus;
        std::string heading;
        std::string name;
        bool game;
    };
    const Case cases[] = {
        {0, 1, 0, "Week 1 - Re-Sign Staff", "Re-Sign Staff", false},
        {0, 5, 0, "Week 5 - Free Agency", "Free Agency", false},
        {0, 6, 0, "Week 6 - Draft Day", "Draft Day", false},
        {19, 0, 2, "WILDCARD BYE", "Bye", false},
        {19, 0, 0, "OUT OF PLAYOFFS", "Not Qualified", false},
        {22, 0, 3, "CHAMPIONS BOWL", "Not Qualified", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        setPlayoffStatus(c.playoffStatus);
        // Taken before the panel opens, to show that a state without a game leaves the current
        // game as it was.
        const std::string before = gameState().currentGameIden;
        MyTeamNextGameVC& screen = open();
        EXPECT_EQ(text(screen, "topLabel"), c.heading);
        EXPECT_EQ(text(screen, "tmName"), c.name);
        EXPECT_EQ(text(screen, "nextGameHomeAway"), "");
        EXPECT_FALSE(shown(screen, "tmDetailsView"));
        EXPECT_TRUE(shown(screen, "nextWeekButton"));
        EXPECT_FALSE(shown(screen, "playGameButton"));
        EXPECT_EQ(gameState().currentGameIden, before);
    }
    // A bye week of the regular season.
    const auto bye = store().first<GameNew>(field(&GameNew::teamAway) == "Bye" &&
                                            field(&GameNew::teamHome) == user);
    ASSERT_TRUE(bye);
    // The bye's week comes from the schedule, where a bye is a row with "Bye" as the away club and
    // the idle club at home.
    gameState().curWeek = bye->week;
    MyTeamNextGameVC& screen = open();
    EXPECT_EQ(text(screen, "topLabel"), "BYE WEEK");
    EXPECT_FALSE(shown(screen, "tmDetailsView"));
    EXPECT_TRUE(shown(screen, "nextWeekButton"));
}

TEST_F(NextGame, OffSeasonStageSteps) {
    GameState& gs = gameState();
    gs.curWeek = 0;
    // Raised by hand so that its clearing by the advance can be seen; it is raised again before
    // the next step for the same reason.
    gs.slotLoadFlag = true;
    // Re-signing players: asked first, then the stage is stored and the driver takes over.
    gs.curPreSeasonWeek = 2;
    MyTeamNextGameVC& screen = open();
    press(screen, "nextWeekButton");
    ASSERT_EQ(application().currentAlert()->message(), "This will release any unsigned players.");
    application().currentAlert()->tap("Continue");
    EXPECT_EQ(gs.curPreSeasonWeek, 3);
    // The stage must move in the stored details as well as in memory.
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 3);
    EXPECT_FALSE(gs.slotLoadFlag);
    // The way back is an unwind to the between-phase page, which this test's tab bar lacks.
    EXPECT_EQ(screen.navigationController()->viewControllers().size(), 1u);

    // Free agency: with five offers out the stage moves without asking; with four it asks.
    gs.slotLoadFlag = true;
    changePlayers(field(&PlayerNew::team) == user && field(&PlayerNew::position) == "QB",
                  [](PlayerNew& p) { p.offered = 1; });
    const Int offered = store().count<PlayerNew>(field(&PlayerNew::offered) > 0);
    // Guards the setup: the generated quarterbacks must be too few to reach the five offers that
    // skip the question.
    ASSERT_LT(offered, 5);
    MyTeamNextGameVC& again = open();
    press(again, "nextWeekButton");
    ASSERT_EQ(application().currentAlert()->message(), "You can still make offers to Free Agents");
    application().currentAlert()->tap("Back to Roster");
    // Backing out leaves the stage at 3, so the next press starts from the same place.
    EXPECT_EQ(gs.curPreSeasonWeek, 3);
    changePlayers(userRoster() && field(&PlayerNew::position) == "WR",
                  [](PlayerNew& p) { p.offered = 2; });
    // The receivers' offers add to the quarterbacks', which together pass the threshold on the
    // same open panel.
    press(again, "nextWeekButton");
    EXPECT_FALSE(application().currentAlert());
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 4);
    EXPECT_FALSE(gs.slotLoadFlag);  // cleared, as every advance clears it

    // The draft: refused until every pick is made, then week 1.
    gs.curPreSeasonWeek = 6;
    gs.curDraftPickIndex = 223;
    MyTeamNextGameVC& draft = open();
    press(draft, "nextWeekButton");
    ASSERT_EQ(application().currentAlert()->alertTitle(), "Draft Incomplete!");
    application().currentAlert()->tap("Dismiss");
    // Picks are counted from 0, so 223 still leaves the last of 224 to make and 224 means that all
    // are done.
    gs.curDraftPickIndex = 224;
    press(draft, "nextWeekButton");
    EXPECT_EQ(gs.curWeek, 1);
    EXPECT_EQ(firstGameDetails()->week, 1);
    // Entering week 1 also resets the stored stage from 6 to 0.
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 0);
    EXPECT_FALSE(gs.slotLoadFlag);
}

}  // namespace
}  // namespace ostrel::testing
