// The season summary: the reputation words at their thresholds, the club's season, the dashes
// of a club without a record, and the GM's answer: staying, begging, moving to another club
// through its preview, changing the answer and starting the new season.
#include <gtest/gtest.h>

#include "records/game_details.h"
#include "season_end_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/seasonend/avail_tm_cell_vc.h"
#include "ui/seasonend/season_summary_vc.h"
#include "ui/seasonend/select_team_detail_post_vc.h"
#include "ui/shell/league_fixture.h"
#include "ui/shell/not_built_vc.h"

namespace ostrel::testing {
namespace {

// Builds on the generated league with one extra GM season row. Each test writes the club's record
// and the GM's reputation to the store before opening the screen, then drives the screen's action
// methods directly and reads the results from its labels, buttons and hidden flags.
class SeasonSummary : public SeasonEndTest {
  protected:
    // A season worth `score` to the GM: 20th against a goal of 20, wins less losses = score.
    void setSeason(Int score, Int goal = 20, Int rank = 20) {
        // Only these four fields are written, so other figures in the current season's record
        // survive, and a later changeRecord can add to them.
        changeRecord(user, [&](SeasonRecord& r) {
            r.rank = rank;
            r.ownerExpectRank = goal;
            // The places gained or lost against the goal are taken out first, and wins less losses
            // supply the rest. A score of 7 at 20th against 20 gives 9 + 3 + 1 = 13 wins and 13 -
            // 7 = 6 losses; a score of -20 at 24th against 4 leaves 0, so 9 and 9. The remainder
            // term keeps odd differences exact, since integer division drops the half.
            r.win = 9 + (score - (goal - rank)) / 2 + (score - (goal - rank)) % 2;
            r.loss = r.win - (score - (goal - rank));
        });
    }
    // One season at the club, so the keep-or-dismiss rule reads the record above.
    void SetUp() override {
        // The base set-up has to run first: it picks the user's club and loads the game state
        // whose season is used below.
        SeasonEndTest::SetUp();
        store().write([&](WriteTx& tx) {
            GenManSeason row;
            row.team = user;
            row.season = gameState().curSeason;
            tx.add(row);
        });
    }
    std::string text(SeasonSummaryVC& s, const char* name) { return s.outlet<Label>(name)->text; }
    std::string colour(SeasonSummaryVC& s, const char* name) {
        return colourName(s.outlet<Label>(name)->textColor);
    }
    // Reads the view's own hidden flag only, so a hidden parent would not be noticed.
    bool shown(SeasonSummaryVC& s, const char* name) { return !s.outlet<View>(name)->hidden; }
};

TEST_F(SeasonSummary, ReputationWordsAtTheirThresholds) {
    // The score is the change the season brings, and legScore is the reputation after it, such as
    // 95 + 10 = 105.
    struct Case {
        Int reputation, score;
        const char *legScore, *change, *changeColour, *title, *titleChange, *titleColour;
    };
    // The word changes only when the sum crosses a threshold: 95 to 105 rises to Respected and 82
    // to 78 falls to Reliable, while 101 to 111 already had the top word shown here. The colour of
    // the number and that of the word are therefore checked separately.
    for (const Case c : {
             Case{95, 10, "105", "+10", "RatGreen", "Respected", "Increased", "RatGreen"},
             Case{101, 10, "111", "+10", "RatGreen", "Respected", "No Change", "RatAmber"},
             Case{50, 0, "50", "0", "RatAmber", "Showing Promise", "No Change", "RatAmber"},
             Case{82, -4, "78", "-4", "RatRed", "Reliable", "Decreased", "RatRed"},
             Case{10, 7, "17", "+7", "RatGreen", "Nobody", "No Change", "RatAmber"},
         }) {
        setSeason(c.score);
        setGM([&](GenMan& g) { g.reputation = c.reputation; });
        // A new screen is opened for each case, after both writes, so its labels are built from
        // that case's data.
        auto& s = open<SeasonSummaryVC>();
        EXPECT_EQ(text(s, "legScore"), c.legScore) << c.reputation << " " << c.score;
        EXPECT_EQ(text(s, "legScoreChange"), c.change);
        EXPECT_EQ(colour(s, "legScoreChange"), c.changeColour);
        EXPECT_EQ(text(s, "repTitle"), c.title);
        EXPECT_EQ(text(s, "repTitleChange"), c.titleChange);
        EXPECT_EQ(colour(s, "repTitleChange"), c.titleColour);
    }
}

TEST_F(SeasonSummary, TheClubsSeasonAndTheOwnersVerdict) {
    // Goal and rank are both 8, so the goal is met exactly and the score of 6 comes from 12 wins
    // and 6 losses.
    setSeason(6, 8, 8);
    changeRecord(user, [](SeasonRecord& r) {
        r.passYardsFor = 4000;
        r.rushYardsAgainst = 1799;
    });
    auto& s = open<SeasonSummaryVC>();
    EXPECT_EQ(text(s, "teamOverviewGoal"), "GOAL ACHIEVED - Div Round");
    EXPECT_EQ(colourName(s.outlet<Label>("teamOverviewGoal")->backgroundColor), "RatGreen");
    EXPECT_EQ(text(s, "playoffStatus"), "Divisional");
    EXPECT_EQ(text(s, "ovrRank"), "#8");
    EXPECT_EQ(text(s, "ownerMeetingTeam"), user + " Owner");
    EXPECT_EQ(text(s, "ownerPerf"),
              "Good job in making the Div Round and meeting our expectations");
    // Yards per game over 18 weeks, with the league rank.
    const Int length = gameState().curSeasonLength;
    // The average comes before the first space here, whereas defRush below has its bracketed rank
    // first. Averages are cut down, not rounded: over 18 weeks 4000 gives 222 and 1799 gives 99.
    EXPECT_EQ(text(s, "offPass").substr(0, text(s, "offPass").find(' ')),
              std::to_string(4000 / length));
    EXPECT_EQ(text(s, "defRush").substr(text(s, "defRush").find(' ') + 1),
              std::to_string(1799 / length));
    EXPECT_EQ(text(s, "defRush").front(), '(');
    // A retained GM hears next season's goal and may stay.
    EXPECT_EQ(text(s, "ownerOffer").rfind("We", 0), 0u);
    // The dismissal text also starts with "We", so the prefix check above could not tell the two
    // answers apart.
    EXPECT_NE(text(s, "ownerOffer"), "We are therefore going to move on and find a new GM");
    EXPECT_EQ(s.outlet<Button>("userStayBut")->title, "STAY");
    // A retained GM's own club heads the list, ahead of the clubs offering him a job.
    EXPECT_EQ(s.availableTeams().front().name, user);
    // The meeting panel opens and closes; a second back step closes it after the club list.
    EXPECT_FALSE(shown(s, "ownerMeetingView"));
    s.showOwnerMessage();
    s.userGoAct();
    EXPECT_TRUE(shown(s, "teamsTable"));
    s.ownerBackAct();
    EXPECT_FALSE(shown(s, "teamsTable"));
    EXPECT_TRUE(shown(s, "ownerMeetingView"));
    s.ownerBackAct();
    EXPECT_FALSE(shown(s, "ownerMeetingView"));
}

// The record is removed before the screen opens, while the GM's season row from SetUp stays. With
// nothing to judge, he is treated as retained and other clubs are still listed.
TEST_F(SeasonSummary, AClubWithoutARecordShowsDashes) {
    store().write([&](WriteTx& tx) {
        for (SeasonRecord* r :
             tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                    field(&SeasonRecord::season) == gameState().curSeason))
            tx.remove(*r);
    });
    auto& s = open<SeasonSummaryVC>();
    for (const char* name : {"legScore", "repTitle", "userTeamRecord", "playoffStatus", "ovrRank",
                             "offPass", "defRank", "ownerPerf", "ownerOffer"})
        EXPECT_EQ(text(s, name), "-") << name;
    EXPECT_EQ(s.outlet<Button>("userStayBut")->title, "STAY");
    EXPECT_FALSE(s.availableTeams().empty());
}

TEST_F(SeasonSummary, ADismissedGMBegsToStay) {
    // Finishing 24th against a goal of 4 is 20 places short. With a single season at the club, 15
    // short is already enough for dismissal.
    setSeason(-20, 4, 24);
    auto& s = open<SeasonSummaryVC>();
    EXPECT_EQ(text(s, "ownerOffer"), "We are therefore going to move on and find a new GM");
    EXPECT_EQ(s.outlet<Button>("userStayBut")->title, "BEG TO STAY");
    for (const TeamNew& club : s.availableTeams()) EXPECT_NE(club.name, user);

    s.showOwnerMessage();
    // For a dismissed GM this asks for confirmation first; nothing is recorded until the alert is
    // answered.
    s.userStayAct();
    auto* alert = application().currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->alertTitle(), "Beg For Your Job?");
    EXPECT_EQ(alert->actionTitles(), (std::vector<std::string>{"Absolutely", "No"}));
    alert->tap("No");
    EXPECT_TRUE(shown(s, "userResponseView"));
    // An empty name means that no answer has been given yet, so declining to beg leaves every
    // choice open.
    EXPECT_TRUE(gameState().gmNewTeamName.empty());

    s.userStayAct();
    application().currentAlert()->tap("Absolutely");
    EXPECT_EQ(text(s, "userOutcome"),
              "I'm glad I could convince you to give me another chance. I won't let you down.");
    // Staying is stored in the same way as moving: the chosen club's name, here his own.
    EXPECT_EQ(gameState().gmNewTeamName, user);
    EXPECT_EQ(s.outlet<Button>("startNewSeasonBut")->title, "NEW SEASON (WITH " + user + ")");
    EXPECT_FALSE(shown(s, "userResponseView"));
}

TEST_F(SeasonSummary, MovingToAnotherClubThenStartingTheNewSeason) {
    // 20th against a goal of 20 keeps the GM in his job, and 80 + 10 gives a standing of 90, one
    // band below the highest, so the strongest candidate is left out of the offers.
    setSeason(10);
    setGM([](GenMan& g) { g.reputation = 80; });
    auto& s = open<SeasonSummaryVC>();
    s.showOwnerMessage();
    s.confirmStay();
    EXPECT_EQ(text(s, "userOutcome"),
              "I'd love to stay with " + user + " for another season. I won't let you down.");
    // Changing the answer clears the stored club and brings back the response buttons, hiding the
    // button that starts the season.
    s.resetResponseAct();
    EXPECT_TRUE(gameState().gmNewTeamName.empty());
    EXPECT_TRUE(shown(s, "userResponseView"));
    EXPECT_FALSE(shown(s, "startNewSeasonBut"));

    // A row of the list: the club's goal and ratings, shaded by row.
    s.userGoAct();
    auto* table = s.outlet<TableView>("teamsTable");
    ASSERT_GT(table->numberOfRows(0), 1);
    // Row 0 is the user's own club, so row 1 is the first one he could move to.
    auto* row = dynamic_cast<AvailTmCellVC*>(table->cellForRow({0, 1}));
    ASSERT_TRUE(row);
    // Kept as a copy because the name is compared again after the preview has closed and the
    // answer is recorded.
    const TeamNew other = s.availableTeams()[1];
    EXPECT_EQ(row->teamName->text, other.name);
    EXPECT_EQ(row->teamGoal->text, "Goal: " + *clubGoalText(other));
    EXPECT_EQ(colourName(row->backgroundColor), "ThemeVeryLightGray");

    // Back from the preview without taking the job leaves the answer open.
    table->tapRow({0, 1});
    ASSERT_TRUE(dynamic_cast<SelectTeamDetailPostVC*>(top()));
    nav->pop();
    EXPECT_TRUE(gameState().gmNewTeamName.empty());
    EXPECT_TRUE(shown(s, "userResponseView"));

    // The same row must open the preview again after the first visit was abandoned.
    table->tapRow({0, 1});
    auto* preview = dynamic_cast<SelectTeamDetailPostVC*>(top());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->outlet<Button>("userTeamSetDisplay")->title, "SELECT TEAM");
    preview->takeJob();
    // The addresses are compared: taking the job returns to the same summary screen, which then
    // shows the new answer, rather than to a fresh one.
    EXPECT_EQ(top(), &s);
    EXPECT_EQ(gameState().gmNewTeamName, other.name);
    EXPECT_EQ(text(s, "userOutcome"), "Thanks, but I've decided to leave and take up a role at " +
                                          other.name + ". Thanks for everything!");
    EXPECT_EQ(s.outlet<Button>("startNewSeasonBut")->title, "NEW SEASON (WITH " + other.name + ")");
    EXPECT_FALSE(shown(s, "teamsTable"));

    const Int week = gameState().curWeek;
    // Raised beforehand so that the last check shows that starting the season clears it.
    gameState().slotLoadFlag = true;
    s.startNewSeasonAct();
    EXPECT_EQ(gameState().curWeek, week + 1);
    // Read from the saved details, not the game state in memory, to show that the new week and
    // chosen club were also stored.
    const GameDetails details = *firstGameDetails();
    EXPECT_EQ(details.week, week + 1);
    EXPECT_TRUE(details.seasonProgress);
    EXPECT_FALSE(details.weekProgress);
    EXPECT_EQ(details.gmNewTeamName, other.name);
    EXPECT_FALSE(gameState().slotLoadFlag);
}

}  // namespace
}  // namespace ostrel::testing
