// The club overview's dashboard (power ranks, ratings, cap space, squad bars, owner's goal,
// staff stars and budget) and the achievement banner that announces each new achievement once.
#include <gtest/gtest.h>

#include "league/team_cap.h"
#include "matchday_fixture.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/look/achievement_texts.h"
#include "ui/look/rating_display.h"
#include "ui/matchday/club_dashboard.h"
#include "ui/matchday/club_screens.h"
#include "ui/matchday/my_team_overview_vc.h"

namespace ostrel::testing {
namespace {

// Each test writes records to the store first, opens the overview tab and then reads the labels,
// images and bars back by outlet name. The two tests of figures call powerRankFigure,
// capSpaceFigure and staffBudgetFigure directly and need no screen. The banner tests share one
// list of waiting keys in the GM's record, which the screen shortens as it shows them, and they
// move time by hand through the main run loop.
class Dashboard : public MatchDayTest {
  protected:
    MyTeamOverviewVC& open() { return openTab<MyTeamOverviewVC>(overviewTab); }
    static std::string text(MyTeamOverviewVC& screen, const std::string& outlet) {
        return screen.outlet<Label>(outlet)->text;
    }
    // Reads the colour by its name and dereferences textColor, so the label must already have a
    // colour set.
    static std::string colour(MyTeamOverviewVC& screen, const std::string& outlet) {
        return screen.outlet<Label>(outlet)->textColor->name();
    }
    // Changes the user's club's record of the current season in a write of its own. The query
    // result is dereferenced at once, so that record must exist.
    void changeSeason(const std::function<void(SeasonRecord&)>& change) {
        store().write([&](WriteTx& tx) {
            tx.update(
                *tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                        field(&SeasonRecord::season) == gameState().curSeason),
                change);
        });
    }
    // Replaces the whole list of waiting keys, so whatever an earlier step left there is gone.
    void setWaiting(std::vector<std::string> keys) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<GenMan>(), [&](GenMan& g) { g.achieveNew = keys; });
        });
    }
    // Reads from the store and not from the screen, so it tells which keys would still be waiting
    // at a later visit.
    static std::vector<std::string> waiting() { return store().first<GenMan>()->achieveNew; }
};

TEST_F(Dashboard, PowerRanksColourAndMovement) {
    struct Case {
        Int rank, previous;
        const char* colour;
        const char* arrow;
        const char* change;
    };
    // The ranks sit on both sides of each colour's edge: 6 and 7, 12 and 13, 20 and 21, 26 and 27.
    // The change is the distance from the previous rank, and a smaller rank is better, so 7 after
    // 9 is an up arrow with 2, and 13 after 12 a down arrow with 1.
    for (const Case c :
         {Case{6, 6, "RatDarkGreen", "", "-"}, Case{7, 9, "RatGreen", "arrowtriangle.up.fill", "2"},
          Case{12, 12, "RatGreen", "", "-"},
          Case{13, 12, "RatAmber", "arrowtriangle.down.fill", "1"},
          Case{20, 20, "RatAmber", "", "-"}, Case{21, 20, "RatRed", "arrowtriangle.down.fill", "1"},
          Case{26, 26, "RatRed", "", "-"}, Case{27, 32, "RatDarkRed", "arrowtriangle.up.fill", "5"},
          // Not ranked yet this season.
          Case{-1, -1, "NavDarkGray", "", "-"}}) {
        const PowerRankFigure f = powerRankFigure(c.rank, c.previous);
        // A rank below 1 has no number to show and reads as a dash.
        EXPECT_EQ(f.number, c.rank < 1 ? "-" : std::to_string(c.rank));
        EXPECT_EQ(f.colour, c.colour) << c.rank;
        EXPECT_EQ(f.arrow, c.arrow) << c.rank;
        EXPECT_EQ(f.change, c.change) << c.rank;
    }
}

TEST_F(Dashboard, MoneyFiguresRoundTheCapAndCutTheBudget) {
    struct Case {
        MoneyFigure figure;
        const char* text;
        const char* colour;
    };
    // Cap space is rounded to a tenth of a million with halves going away from zero: 50,000
    // becomes 0.1 and -350,000 becomes -0.4. The staff budget is cut towards zero instead, so
    // 1,299,999 stays at 1.2 and -50,000 reads 0.0 without a minus sign. Both figures are red when
    // they read $0.0M, even for a cap space of 49,999.
    for (const Case& c : {Case{capSpaceFigure(49'999, true), "$0.0M", "RatDarkRed"},
                          Case{capSpaceFigure(50'000, true), "$0.1M", "RatDarkGreen"},
                          Case{capSpaceFigure(-350'000, true), "$-0.4M", "RatDarkRed"},
                          Case{staffBudgetFigure(1'299'999, true), "$1.2M", "RatDarkGreen"},
                          Case{staffBudgetFigure(-50'000, true), "$0.0M", "RatDarkRed"},
                          Case{staffBudgetFigure(-150'000, true), "$-0.1M", "RatDarkRed"},
                          Case{staffBudgetFigure(0, true), "$0.0M", "RatDarkRed"}}) {
        EXPECT_EQ(c.figure.text, c.text);
        EXPECT_EQ(c.figure.colour, std::optional<std::string>(c.colour)) << c.text;
    }
    // With the second argument false the amount no longer matters, and the text is the infinity
    // sign.
    EXPECT_EQ(capSpaceFigure(1, false).text, "∞");
    // An unlimited budget carries no colour, which leaves the choice to the screen.
    EXPECT_FALSE(staffBudgetFigure(1, false).colour);
}

TEST_F(Dashboard, FiguresOfThePreparedLeague) {
    // A copy taken before the write below. The cap hit and the rating's key are both read from it.
    const TeamNew club = teamNamed(user);
    // Every staff sheet of this season at 80; the head coach's sheet of this season missing.
    Int cost = 0;
    std::string coach;
    store().write([&](WriteTx& tx) {
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == user)) {
            // Adds up what the screen should subtract from the budget: the first salary and first
            // guarantee of each of the club's staff. Either list may be empty, and front() on an
            // empty vector is undefined, hence the checks.
            if (!s->salary.empty()) cost += s->salary.front();
            if (!s->guarantee.empty()) cost += s->guarantee.front();
            if (s->role == "Head Coach") coach = s->iden;
            for (StaffSkill* k : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == s->iden))
                tx.update(*k, [&](StaffSkill& x) {
                    x.HCcoachDev = x.OCcoachDev = x.DCcoachDev = x.STcoachDev = 80;
                    x.HCcoachMatch = x.OCcoachMatch = x.DCcoachMatch = x.STcoachMatch = 80;
                    x.HscoutEval = x.OscoutEval = x.DscoutEval = 80;
                    x.HscoutDiamond = x.OscoutDiamond = x.DscoutDiamond = 80;
                    x.HphysioRehab = x.AphysioRehab = x.HphysioPrev = x.AphysioPrev = 80;
                    // Moving the sheet to another season hides it from a lookup by the current
                    // one, while the coach's staff record, and so his pay, stays in place.
                    if (s->role == "Head Coach") x.season = 1999;
                });
        }
        // Cap space of exactly $0.05M.
        tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == user), [&](TeamNew& t) {
            // Solves cap amount + carry - cap hit = 50,000 for the carry. The amount lies exactly
            // on the rounding edge, so the label further down must read $0.1M and be green.
            t.capCarry = 50'000 - gameState().salaryCapAmount + teamCapHit(club);
        });
    });
    // Without a head coach no sheet would have been moved, and the star counts below would rest on
    // a different case.
    ASSERT_FALSE(coach.empty());
    changeSeason([&](SeasonRecord& r) {
        // Covers the three directions: 3 after 5 is up by 2, 14 after 14 is no movement, and 28
        // after 25 is down by 3.
        r.ovrPower = 3, r.prevOvrPower = 5;
        r.offPower = 14, r.prevOffPower = 14;
        r.defPower = 28, r.prevDefPower = 25;
        // Leaves 1,299,999 after the staff are paid, which must be cut to $1.2M and not rounded to
        // $1.3M.
        r.ownerStfBudget = cost + 1'299'999;
        r.ownerExpectRank = 8;
    });
    MyTeamOverviewVC& screen = open();
    EXPECT_EQ(text(screen, "ovrRankNum"), "3");
    EXPECT_EQ(screen.outlet<View>("ovrRankBg")->backgroundColor->name(), "RatDarkGreen");
    EXPECT_EQ(screen.outlet<ImageView>("ovrRankChangeImg")->symbol, "arrowtriangle.up.fill");
    EXPECT_EQ(text(screen, "ovrRankChangeNum"), "2");
    EXPECT_EQ(text(screen, "offRankChangeNum"), "-");
    EXPECT_EQ(screen.outlet<ImageView>("offRankChangeImg")->symbol, "");
    EXPECT_EQ(text(screen, "defRankChangeNum"), "3");
    EXPECT_EQ(screen.outlet<View>("defRankBg")->backgroundColor->name(), "RatDarkRed");

    // The expected ratings come from the stored record, so the test holds for whatever ratings the
    // prepared league has.
    const TeamRating rating = *store().find<TeamRating>(club.rating.iden);
    EXPECT_EQ(text(screen, "tmRatNum"), std::to_string(rating.overall));
    EXPECT_EQ(text(screen, "tmDefNum"), std::to_string(rating.defense));
    EXPECT_EQ(screen.outlet<ImageView>("tmOffCircle")->tintColor->name(),
              ratingColorName(rating.offense));
    EXPECT_EQ(text(screen, "tmRosterCap"), "$0.1M");
    EXPECT_EQ(colour(screen, "tmRosterCap"), "RatDarkGreen");
    const Int morale = club.teamMorale();
    // Morale is a percentage and the bar takes a fraction from 0 to 1, so a morale of 75 would
    // give 0.75.
    EXPECT_DOUBLE_EQ(screen.outlet<ProgressView>("moraleProg")->progress, morale / 100.0);
    EXPECT_EQ(screen.outlet<ProgressView>("moraleProg")->progressTintColor, percentColor(morale));

    EXPECT_EQ(text(screen, "ownerGoal"), "DIV ROUND");
    // Week 1: every goal is still on course.
    EXPECT_EQ(screen.outlet<ImageView>("ownerGoalImage")->symbol, "checkmark.circle.fill");
    // Coaching without the head coach's sheet: (70 x 80 / 100 + 55 x 80 / 100) / 2 = 50, one
    // star; the others at 80, four.
    EXPECT_EQ(screen.outlet<ImageView>("coachStarOne")->symbol, "star.fill");
    EXPECT_EQ(screen.outlet<ImageView>("coachStarTwo")->symbol, "star");
    EXPECT_EQ(screen.outlet<ImageView>("scoutStarFour")->symbol, "star.fill");
    EXPECT_EQ(screen.outlet<ImageView>("physioStarFive")->symbol, "star");
    // The head coach still costs what he is paid.
    EXPECT_EQ(text(screen, "staffBudgetRem"), "$1.2M");
    EXPECT_EQ(colour(screen, "staffBudgetRem"), "RatDarkGreen");

    // Both settings off: the figures are unlimited.
    gameState().salaryCapOn = gameState().staffCapOn = false;
    // The screen is already open, so it is told to read the two switches again.
    screen.refreshDashboard();
    EXPECT_EQ(text(screen, "tmRosterCap"), "∞");
    EXPECT_EQ(text(screen, "staffBudgetRem"), "∞");
    // The figure has no colour of its own here, so the label takes the system's dark gray.
    EXPECT_EQ(screen.outlet<Label>("staffBudgetRem")->textColor, Color::systemDarkGray());

    // The GM button opens the GM's office.
    screen.goToGM();
    EXPECT_EQ(screen.navigationController()->topViewController()->screenName(), "GMOfficeVC");
}

TEST_F(Dashboard, BannerAnnouncesEachNewAchievementOnce) {
    using Texts = std::pair<std::string, std::string>;
    EXPECT_EQ(achievementTexts("Air Raid"),
              Texts("Air Raid Champs", "Win Bowl playing Air Raid offensive scheme"));
    EXPECT_EQ(achievementTexts("4-3"),
              Texts("4-3 Champs", "Win Bowl playing 4-3 defensive scheme"));
    // The club's own name is a key too, and its title is built from that name.
    EXPECT_EQ(achievementTexts(user).first, "Win Bowl With " + user);
    // An unknown key yields two empty strings rather than an error.
    EXPECT_EQ(achievementTexts("nothing"), Texts());

    // A blank key is dropped without a banner of its own.
    setWaiting({"winBowl", "", "Air Raid", "4-3"});
    MyTeamOverviewVC& screen = open();
    auto* banner = screen.outlet<View>("achievementView");
    // No time has passed yet, so the first key is still waiting. Opening has removed the blank one
    // only.
    EXPECT_EQ(waiting(), (std::vector<std::string>{"winBowl", "Air Raid", "4-3"}));
    // Slots of eight seconds counted in ticks of a tenth, so each check falls mid-tick.
    struct Slot {
        // Seconds since the screen opened, not since the slot before.
        double at;
        const char* title;
        const char* detail;
        // Keys still in the store at that moment. A key leaves when its banner comes up, so the
        // count is already 2 while the first of three is on show.
        std::size_t left;
    };
    double now = 0;
    for (const Slot s :
         {Slot{0.15, "Put A Ring On It", "Win your first Champions Bowl", 2},
          Slot{7.85, "Put A Ring On It", "Win your first Champions Bowl", 2},
          Slot{8.25, "Air Raid Champs", "Win Bowl playing Air Raid offensive scheme", 1},
          Slot{16.25, "4-3 Champs", "Win Bowl playing 4-3 defensive scheme", 0}}) {
        // advance() takes a step and the table holds absolute times, so the difference is passed:
        // from 0.15 to 7.85 it moves 7.7 seconds.
        mainRunLoop().advance(s.at - now);
        now = s.at;
        EXPECT_FALSE(banner->hidden) << s.at;
        EXPECT_EQ(text(screen, "achievementTitle"), s.title) << s.at;
        EXPECT_EQ(text(screen, "achievementDets"), s.detail) << s.at;
        EXPECT_EQ(waiting().size(), s.left) << s.at;
    }
    // Three slots of eight seconds end at 24, so just after that the banner must have gone.
    mainRunLoop().advance(24.25 - now);
    EXPECT_TRUE(banner->hidden);
    // Seen once: a later appearance shows nothing.
    MyTeamOverviewVC& again = open();
    mainRunLoop().advance(1);
    EXPECT_TRUE(again.outlet<View>("achievementView")->hidden);

    // Only a blank key: no banner, and the key is gone.
    setWaiting({""});
    MyTeamOverviewVC& blank = open();
    mainRunLoop().advance(1);
    EXPECT_TRUE(blank.outlet<View>("achievementView")->hidden);
    EXPECT_TRUE(waiting().empty());
}

// A key is removed when it is shown and not when the screen opens, so leaving in the middle of the
// queue loses nothing.
TEST_F(Dashboard, LeavingTheScreenKeepsTheAchievementsNotYetShown) {
    setWaiting({"winGm", "plyrMvp"});
    MyTeamOverviewVC& screen = open();
    mainRunLoop().advance(3);
    EXPECT_EQ(waiting(), std::vector<std::string>{"plyrMvp"});
    tabs->setSelectedIndex(rosterTabIndex);
    // Twenty seconds would be enough for the second banner's turn, so an unchanged list shows that
    // the queue stands still while another tab is open.
    mainRunLoop().advance(20);
    EXPECT_EQ(waiting(), std::vector<std::string>{"plyrMvp"});
    tabs->setSelectedIndex(overviewTab);
    // One tick after the return the next banner is up and its key is taken from the list.
    mainRunLoop().advance(0.1);
    EXPECT_EQ(text(screen, "achievementTitle"), "Most Valuable GM");
    EXPECT_TRUE(waiting().empty());
}

}  // namespace
}  // namespace ostrel::testing
