// The club overview's division card (playoff outlook and the division's table) and its injury
// panel, with the injury row's texts.
#include <gtest/gtest.h>

#include "matchday_fixture.h"
#include "records/selection.h"
#include "ui/cells/injury_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/matchday/my_team_overview_vc.h"
#include "ui/team/team_players_vc.h"

namespace ostrel::testing {
namespace {

// The tests arrange the game's week, season records and injuries, open the overview, and check the
// division card and injury panel through outlets and row selections. The week has to be set before
// injuries are added or the tab is opened, because both depend on it. The last test needs no
// overview and fills an injury cell directly.
class OverviewPanels : public MatchDayTest {
  protected:
    MyTeamOverviewVC& open() { return openTab<MyTeamOverviewVC>(overviewTab); }
    // Applies the change to each record the query matches, in one write. A query for the season
    // alone therefore reaches the whole league, and tests narrow it by club or key when they mean
    // one record.
    void changeRecords(const Query<SeasonRecord>& which,
                       const std::function<void(SeasonRecord&)>& change) {
        store().write([&](WriteTx& tx) {
            for (SeasonRecord* r : tx.query<SeasonRecord>(which)) tx.update(*r, change);
        });
    }
    // The season is read when this is called, so a query built earlier would keep the old season
    // after curSeason changes.
    Query<SeasonRecord> thisSeason() {
        return field(&SeasonRecord::season) == gameState().curSeason;
    }
    // Last week's injuries of the user's club: one per length, on his first players.
    std::vector<PlayerNew> injure(const std::vector<Int>& lengths) {
        // These are copies made before the write. The returned players therefore do not carry the
        // injury fields set below, only the identity and ratings a test compares with.
        auto players = store().fetch<PlayerNew>(field(&PlayerNew::team) == user);
        // The list may not be longer than the squad, since resize() would otherwise add blank
        // players that match no record.
        players.resize(lengths.size());
        store().write([&](WriteTx& tx) {
            for (std::size_t i = 0; i < lengths.size(); ++i) {
                Injury injury;
                injury.playerIden = players[i].iden;
                injury.teamIden = user;
                injury.season = gameState().curSeason;
                // Dated one week back from the current week, so a test must set curWeek before it
                // calls this.
                injury.week = gameState().curWeek - 1;
                injury.length = lengths[i];
                injury.type = "Sprained Ankle";
                tx.add(injury);
                // The stored record is looked up again by key, because changing the copy in
                // players would not reach the store.
                PlayerNew* p = tx.first<PlayerNew>(field(&PlayerNew::iden) == players[i].iden);
                tx.update(*p, [&](PlayerNew& x) {
                    // The injury is kept twice, as a log entry and on the player himself, and both
                    // are given the same length.
                    x.injuryFlag = true;
                    x.injuryLen = lengths[i];
                });
            }
        });
        // In the order of the lengths passed in: after injure({2, 9}) the second player is the one
        // out for 9 weeks.
        return players;
    }
};

TEST_F(OverviewPanels, PlayoffOutlookByWeekStatusAndTheSeventhSeed) {
    const std::string division = gameState().userTeam.division;
    // The division's first letter decides the conference, whose four divisions are then searched
    // for a rival.
    const auto conference =
        division.front() == 'A'
            ? std::vector<std::string>{"A North", "A South", "A West", "A East"}
            : std::vector<std::string>{"N North", "N South", "N West", "N East"};
    // Clears the seeds and statuses of the whole season first, so the rival chosen below is the
    // sole seventh seed.
    changeRecords(thisSeason(), [](SeasonRecord& r) {
        r.seeding = 0;
        r.playoffStatus = 0;
    });
    // The seventh seed of the club's conference has 10 wins.
    const auto rival =
        store().first<SeasonRecord>(thisSeason() && field(&SeasonRecord::division).in(conference) &&
                                    field(&SeasonRecord::teamName) != user);
    ASSERT_TRUE(rival);
    // The rival found above is a copy, so the stored record is reached through its key.
    changeRecords(field(&SeasonRecord::iden) == rival->iden, [](SeasonRecord& r) {
        r.seeding = 7;
        r.win = 10;
    });
    gameState().curSeasonLength = 18;
    struct Case {
        Int week, win, tie, status;
        const char* text;
        const char* color;
    };
    // In week 16 of 18 three weeks remain, so 7 wins can still reach the rival's 10, while 6 wins
    // and a tie end at 9 wins and a tie at best. A status above 0 settles the text before the
    // season ends, even with no wins. In the playoffs the status must keep up with the week: 1 is
    // enough in week 19 but means elimination in week 20, and 3 is no longer enough in week 22.
    for (const Case c :
         {Case{1, 0, 0, 0, "-", ""}, Case{16, 7, 0, 0, "IN THE HUNT", "RatAmber"},
          Case{16, 6, 1, 0, "OUT OF THE RACE", "RatDarkRed"},
          Case{16, 0, 0, 1, "WILDCARD", "RatGreen"},
          // Once the regular season is over the club's playoff status alone tells its place.
          Case{19, 10, 0, 0, "OUT OF THE RACE", "RatDarkRed"},
          Case{19, 9, 0, 2, "BYE WEEK", "RatDarkGreen"}, Case{19, 9, 0, 1, "WILDCARD", "RatGreen"},
          Case{20, 10, 0, 1, "ELIMINATED", "RatDarkRed"},
          Case{21, 12, 0, 3, "CONFERENCE", "RatDarkGreen"},
          Case{22, 12, 0, 4, "CHAMPIONS BOWL", "RatDarkGreen"},
          Case{22, 12, 0, 3, "ELIMINATED", "RatDarkRed"}}) {
        gameState().curWeek = c.week;
        changeRecords(thisSeason() && field(&SeasonRecord::teamName) == user, [&](SeasonRecord& r) {
            r.win = c.win;
            r.tie = c.tie;
            r.playoffStatus = c.status;
        });
        // The tab is opened again for each case so that the label is filled from the week and
        // record just set.
        auto* label = open().outlet<Label>("playoffStatus");
        EXPECT_EQ(label->text, c.text) << c.week << " " << c.win;
        // The dash of week 1 has no colour to compare, which the case marks with an empty name.
        if (*c.color) {
            EXPECT_EQ(label->textColor->name(), c.color) << c.week << " " << c.win;
        }
    }
}

TEST_F(OverviewPanels, DivisionTableInStandingsOrderOpensAClubsPage) {
    // A season score of 1000 is meant to put the user's club at the top, so its row is known in
    // advance.
    changeRecords(thisSeason() && field(&SeasonRecord::teamName) == user,
                  [](SeasonRecord& r) { r.seasonScore = 1000; });
    MyTeamOverviewVC& screen = open();
    auto* table = screen.outlet<TableView>("divTable");
    // Row 0 opens nothing and row 1 opens divTeams[0], so five rows are one heading and four
    // clubs. Code that turns a row into a club has to subtract one.
    ASSERT_EQ(screen.numberOfRows(*table, 0), 5);
    EXPECT_EQ(screen.divTeams.front().teamName, user);
    screen.didSelectRow(*table, {0, 0});
    EXPECT_EQ(screen.navigationController()->topViewController(), &screen);
    screen.didSelectRow(*table, {0, 1});
    EXPECT_EQ(selection().selectedTeam.name, user);
    EXPECT_TRUE(dynamic_cast<TeamPlayersVC*>(screen.navigationController()->topViewController()));
}

TEST_F(OverviewPanels, InjuryPanelShowsLastWeeksInjuriesUntilClosed) {
    // No injuries last week: no panel.
    gameState().curWeek = 3;
    EXPECT_TRUE(open().outlet<View>("injuryView")->hidden);

    const auto hurt = injure({2, 9});
    MyTeamOverviewVC& screen = open();
    auto* panel = screen.outlet<View>("injuryView");
    auto* table = screen.outlet<TableView>("injuryTable");
    EXPECT_FALSE(panel->hidden);
    ASSERT_EQ(screen.numberOfRows(*table, 0), 2);
    EXPECT_EQ(screen.newInjPlyr.front().length, 9);  // longest first
    screen.outlet<SegmentedControl>("injurySeg")->choose(1);
    EXPECT_EQ(screen.numberOfRows(*table, 0), 2);

    // Makes the overview appear again. If it is on top, a blank controller is pushed first so that
    // there is something to pop; if a player's card already covers it, the pop alone is enough.
    auto reappear = [&] {
        NavigationController& nav = *screen.navigationController();
        if (nav.topViewController() == &screen) nav.push(std::make_shared<ViewController>());
        nav.pop();
    };
    screen.injuryDisAct();
    EXPECT_TRUE(panel->hidden);
    // A panel the user has closed stays closed when the screen comes back.
    reappear();
    EXPECT_TRUE(panel->hidden);
    // Choosing a row opens the player's card; back on the overview the panel shows again.
    screen.outlet<SegmentedControl>("injurySeg")->choose(0);
    screen.didSelectRow(*table, {0, 0});
    // The list runs from the longest injury, so row 0 is the 9-week one, which injure() gave to
    // the second player.
    EXPECT_EQ(selection().selectedPlayer.iden, hurt[1].iden);
    // Opening a card must not count as closing the panel, or it would stay hidden on the return.
    EXPECT_FALSE(screen.injuryDismissed);
    reappear();
    EXPECT_FALSE(panel->hidden);
}

TEST_F(OverviewPanels, InjuryRowsCountTheWeeksLeftInTheSeasonAndPlayoffs) {
    gameState().curSeasonLength = 18;
    // Four playoff weeks follow the 18 of the season, so 22 - 10 = 12.
    gameState().curWeek = 10;  // 12 weeks left with the playoffs
    const auto hurt = injure({12, 13});
    // Sorted by length, so log[0] is the 12-week injury and log[1] the 13-week one.
    const auto log = store().fetch<Injury>(field(&Injury::teamIden) == user, {by(&Injury::length)});
    InjuryCellVC cell("newInj");
    cell.configureInjury(log[0], 0);
    // Exactly as long as the time left still shows as a number; one week more, below, turns into
    // OUT for the season.
    EXPECT_EQ(cell.playerInjWk->text, "12");
    EXPECT_EQ(cell.playerInjPeriod->text, "Wk");
    // The second argument is the row, and the background changes with it: gray for row 0, white
    // for row 1.
    EXPECT_EQ(cell.backgroundColor->name(), "ThemeVeryLightGray");
    EXPECT_EQ(cell.playerDetail->text,
              std::to_string(hurt[0].curRatingOVR) + " OVR - Sprained Ankle");
    cell.configureInjury(log[1], 1);
    EXPECT_EQ(cell.playerInjWk->text, "OUT");
    EXPECT_EQ(cell.playerInjPeriod->text, "Szn");
    EXPECT_EQ(cell.backgroundColor->name(), "CustomWhite");

    // An injury from an earlier season leaves no type; off-season counts a whole season.
    gameState().curSeason += 1;
    gameState().curWeek = 0;
    PlayerNew player = *store().find<PlayerNew>(hurt[1].iden);
    // Changes the local copy only. In week 0 all 22 weeks lie ahead, so 22 is still within reach
    // and shows as a number.
    player.injuryLen = 22;
    cell.configureInjuredPlayer(player, 2);
    EXPECT_EQ(cell.playerDetail->text, std::to_string(player.curRatingOVR) + " OVR");
    EXPECT_EQ(cell.playerInjWk->text, "22");
    // A log entry of a player gone from the league still shows its injury.
    Injury gone = log[0];
    gone.playerIden = "nobody";
    cell.configureInjury(gone, 0);
    // With no player to look up, the name is blank and the detail drops the rating, leaving the
    // injury's type alone.
    EXPECT_EQ(cell.playerName->text, "");
    EXPECT_EQ(cell.playerDetail->text, "Sprained Ankle");
}

}  // namespace
}  // namespace ostrel::testing
