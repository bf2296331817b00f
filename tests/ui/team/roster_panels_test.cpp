// The roster tab's panels: switching by buttons and swipes, the roster and cap summaries, the
// cap, statistics, schedule and history tables with their summaries, the club's draft picks,
// and where their rows lead.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/format.h"
#include "league/season_label.h"
#include "league/team_cap.h"
#include "league/team_queries.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/selection.h"
#include "roster_fixture.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/game_detail_vc.h"
#include "ui/news/news_vc.h"
#include "ui/player/all_players_list_vc.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

// Works the roster tab through its actions, swipes and row taps, and compares its labels, tables
// and navigation stack with the records in the store. The usual path is to write the game state
// and the store first and then call open(), which builds a fresh tab bar and screen that show the
// new records. The helpers prepare those records: one sets how many players count as active, the
// other finds the club's row for the running season inside a write that is already open. Expected
// figures are either computed from the store or fixed by the values a test has just written.
class RosterPanels : public RosterTest {
  protected:
    bool shown(MyTeamRosterVC& screen, const char* outlet) {
        return !screen.outlet<View>(outlet)->hidden;
    }
    // Leaves `count` players of the club off injured reserve, signing free agents if short.
    void activePlayers(Int count) {
        store().write([&](WriteTx& tx) {
            // Counts every player of the club, flagged or not. With a count of 52 the players
            // numbered 0 to 51 stay active and the rest go on injured reserve. All flags are set
            // anew on each call, so an earlier call leaves no reserve flags behind.
            Int n = 0;
            for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == user))
                tx.update(*p, [&](PlayerNew& q) { q.irFlag = n++ >= count; });
            // After the loop `n` is the size of the club, so only the shortfall is signed: a club
            // of 53 asked for 55 takes two free agents. The lower bound of zero keeps the limit
            // from going negative when the club is already large enough.
            for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "Free Agent", {},
                                                    std::max<Int>(count - n, 0)))
                tx.update(*p, [&](PlayerNew& q) { q.team = user, q.irFlag = false; });
        });
    }
    SeasonRecord& seasonRow(WriteTx& tx) {
        // The row must exist, since the result is dereferenced at once; the reference is meant for
        // use within the same transaction.
        return *tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                       field(&SeasonRecord::season) == gameState().curSeason);
    }
};

TEST_F(RosterPanels, ButtonsAndSwipesSwitchPanelsAndTheirSummaries) {
    MyTeamRosterVC& screen = open();
    const Color accent = uiColor(teamNamed(user).primaryColor());
    // What must be seen after one action: `trade` covers both the trade centre and the free agents
    // buttons, `picks` the draft picks button, and `space` is the table's top margin.
    struct Step {
        std::function<void()> act;
        int panel;
        const char* summary;
        bool trade, picks;
        double space;
    };
    // The steps run in order on one screen, so each starts from the panel the last one left. A
    // swipe left goes one panel on and a swipe right one back, and both stop at the ends: left on
    // panel 4 stays at 4, right on panel 0 stays at 0.
    const Step steps[] = {
        {[] {}, 0, "rosterSummaryView", true, false, 6},
        {[&] { screen.capAct(); }, 1, "capSummaryView", false, true, 4},
        {[&] { screen.statsAct(); }, 2, "statsSummaryView", false, false, 4},
        {[&] { screen.scheduleAct(); }, 3, "statsSummaryView", false, false, 4},
        {[&] { screen.historyAct(); }, 4, "historySummaryView", false, false, 4},
        {[&] { screen.handleGesture(SwipeDirection::Left); }, 4, "historySummaryView", false, false,
         4},
        {[&] { screen.handleGesture(SwipeDirection::Right); }, 3, "statsSummaryView", false, false,
         4},
        {[&] { screen.rosterAct(); }, 0, "rosterSummaryView", true, false, 6},
        {[&] { screen.handleGesture(SwipeDirection::Right); }, 0, "rosterSummaryView", true, false,
         6},
        {[&] { screen.handleGesture(SwipeDirection::Left); }, 1, "capSummaryView", false, true, 4},
    };
    // There are four summaries for five panels, because statistics and schedule share one.
    const char* summaries[] = {"rosterSummaryView", "capSummaryView", "statsSummaryView",
                               "historySummaryView"};
    const char* buttons[] = {"rosterBut", "capBut", "statsBut", "scheduleBut", "historyBut"};
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(screen.navSelected, step.panel);
        for (const char* summary : summaries)
            EXPECT_EQ(shown(screen, summary), std::string(summary) == step.summary) << summary;
        EXPECT_EQ(shown(screen, "tradeCenterButton"), step.trade);
        EXPECT_EQ(shown(screen, "freeAgentsButton"), step.trade);
        EXPECT_EQ(shown(screen, "draftPicksButton"), step.picks);
        EXPECT_EQ(shown(screen, "rosterTypeView"), step.panel == 0);
        // The background belongs to the buttons under it, which only the first two panels have.
        EXPECT_EQ(shown(screen, "buttonBG"), step.panel < 2);
        EXPECT_EQ(table(screen).layout().margin.top, step.space);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(screen.outlet<Button>(buttons[i])->titleColor,
                      i == step.panel ? accent : Color::named("NavDarkGray"));
    }
    // On a dark screen the chosen panel is white.
    userDefaults().set("darkModeDefault", "Dark");
    // The setting is written before the screen is built, so the colours are chosen with it in
    // place.
    MyTeamRosterVC& dark = open();
    EXPECT_EQ(dark.outlet<Button>("rosterBut")->titleColor, Color::white());
    // Removed again so that the dark look does not carry over into later tests.
    userDefaults().remove("darkModeDefault");
}

// The browser gets the tree written straight as text: on every panel and row mode it must be
// the tree document's own text, rows, faces and summaries included.
TEST_F(RosterPanels, EachPanelSendsItsTreeDocumentsText) {
    MyTeamRosterVC& screen = open();
    // Takes both forms of the whole application's tree at the same moment, with nothing changed in
    // between, so any difference comes from the way they are written. `where` names the panel in
    // the failure message.
    auto same = [](const std::string& where) {
        const std::string document = application().tree().dump();
        EXPECT_EQ(application().treeText().text(), document) << where;
    };
    for (int mode = 0; mode < 3; ++mode) {
        // The action takes no argument, so the mode has to be set on the control before it is
        // called.
        screen.outlet<SegmentedControl>("rosterTypeSeg")->setSelectedIndex(mode);
        screen.rosterTypeSegAct();
        same("roster mode " + std::to_string(mode));
    }
    // Pointers to the screen's actions let one loop run them all. The draft picks come straight
    // after the cap panel, the one that offers their button.
    const std::vector<std::pair<const char*, void (MyTeamRosterVC::*)()>> panels = {
        {"cap", &MyTeamRosterVC::capAct},
        {"draft picks", &MyTeamRosterVC::showDraftPicksView},
        {"stats", &MyTeamRosterVC::statsAct},
        {"schedule", &MyTeamRosterVC::scheduleAct},
        {"history", &MyTeamRosterVC::historyAct}};
    for (const auto& [name, act] : panels) {
        (screen.*act)();
        same(name);
    }
}

TEST_F(RosterPanels, RosterSpaceAndCapSummaries) {
    // A reference, not a copy: the changes made through it further down are seen by the screens
    // opened afterwards.
    GameState& gs = gameState();
    gs.salaryCapOn = true;
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == user),
                  [](TeamNew& t) { t.capCarry = 5'000'000; });
    });
    struct Case {
        Int active;
        std::string words;
        const char* colour;
    };
    // The words follow from a full roster of 53: 52 active leaves 1 and takes the singular, 50
    // leaves 3 and takes the plural, and 55 is 2 over. The order matters for what follows, as the
    // last case leaves 55 active players.
    const Case cases[] = {{53, "0 SPACE", "RatDarkGreen"},
                          {52, "1 SPACE", "RatAmber"},
                          {50, "3 SPACES", "RatAmber"},
                          {55, "2 OVER", "RatDarkRed"}};
    for (const Case& c : cases) {
        activePlayers(c.active);
        MyTeamRosterVC& screen = open();
        const TeamNew club = teamNamed(user);
        // Worked out again for each case, after the players have been set, because signing free
        // agents can change the club's cap hit.
        const Int space = gs.salaryCapAmount + club.capCarry - teamCapHit(club);
        EXPECT_EQ(text(screen, "rosterSpaceLabel"),
                  c.words + " / $" + millionsRounded(space) + "M");
        EXPECT_EQ(screen.outlet<Label>("rosterSpaceLabel")->textColor->name(), c.colour);
    }
    MyTeamRosterVC& screen = open();
    // The budget is the league's cap with the carry-over of 5,000,000 added, and the label beside
    // it names that carry-over.
    EXPECT_EQ(text(screen, "capBudgetLab"),
              "$" + millionsRounded(gs.salaryCapAmount + 5'000'000) + "M");
    EXPECT_EQ(text(screen, "capCarryLab"), "($5.0M CARRY OVER)");
    EXPECT_EQ(text(screen, "capDraftLab"),
              "($" + millionsRounded(rookieCapReserve(teamNamed(user))) + "M DRAFT REQ)");
    EXPECT_EQ(
        text(screen, "headerRank"),
        "#" +
            std::to_string(store()
                               .first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                                    field(&SeasonRecord::season) == gs.curSeason)
                               ->ovrPower) +
            " Rank");
    // Kept as a copy, since the iden is still needed below to remove this coach from the store.
    const auto coach = *store().first<StaffNew>(field(&StaffNew::team) == user &&
                                                field(&StaffNew::role) == "Head Coach");
    EXPECT_EQ(text(screen, "headerOffScheme"), coach.offStyle);

    // The cap switched off; the off-season has no power rank; no head coach.
    gs.salaryCapOn = false;
    gs.curWeek = 0;
    gs.curPreSeasonWeek = 3;
    store().write(
        [&](WriteTx& tx) { tx.removeAll<StaffNew>(field(&StaffNew::iden) == coach.iden); });
    MyTeamRosterVC& off = open();
    // The 55 active players of the last case are still there, so the count is 53 - 55 = -2. Here
    // it is shown as a plain negative number, without the word for being over and without a money
    // part.
    EXPECT_EQ(text(off, "rosterSpaceLabel"), "-2 SPACE");
    EXPECT_EQ(off.outlet<Label>("rosterSpaceLabel")->textColor->name(), "CustomDarkGray");
    // Joining two labels checks both at once: each must show the infinity sign.
    EXPECT_EQ(text(off, "capBudgetLab") + text(off, "capRemainLab"), "∞∞");
    EXPECT_EQ(text(off, "capCarryLab") + text(off, "capDraftLab"), "");
    EXPECT_EQ(text(off, "headerRank"), "");
    // With no head coach to read the schemes from, both labels fall back to the same placeholder.
    EXPECT_EQ(text(off, "headerOffScheme") + text(off, "headerDefScheme"), "TBCTBC");
}

TEST_F(RosterPanels, RatingRingsAndTheOpenTradeOffersBadge) {
    MyTeamRosterVC& screen = open();
    // The badge stays hidden while no offer is open, which also shows that the league starts
    // without one.
    EXPECT_TRUE(screen.outlet<View>("tradeBadgeView")->hidden);
    const TeamRating rating = *store().first<TeamRating>(field(&TeamRating::teamName) == user);
    EXPECT_EQ(text(screen, "offRatNum"), std::to_string(rating.offense));
    auto* ring = screen.outlet<ProgressRing>("defRat");
    // The ring's colour and its value come from the same rating, so both are checked against the
    // stored record.
    EXPECT_EQ(*ring->innerRingColor, Color::named(ratingColorName(rating.defense)));
    EXPECT_EQ(ring->value(), static_cast<double>(rating.defense));
    // Two offers are left as created and count as open; the third is marked complete and must not,
    // so the badge reads 2 and not 3.
    store().write([&](WriteTx& tx) {
        tx.add(OfferNew{});
        tx.add(OfferNew{});
        OfferNew answered;
        answered.complete = 1;
        tx.add(answered);
    });
    MyTeamRosterVC& again = open();
    EXPECT_FALSE(again.outlet<View>("tradeBadgeView")->hidden);
    EXPECT_EQ(text(again, "tradeBadgeNum"), "2");
    // The free agents' button opens the list of free agents, with the way to the offers.
    again.freeAgentsAct();
    auto* list = dynamic_cast<AllPlayersListVC*>(top(again));
    ASSERT_TRUE(list);
    EXPECT_FALSE(list->outlet<View>("freeOffersBar")->hidden);
}

TEST_F(RosterPanels, CapPanelAndTheClubsDraftPicks) {
    MyTeamRosterVC& screen = open();
    screen.capAct();
    TableView& t = table(screen);
    ASSERT_EQ(t.numberOfSections(), 1);
    // Eight rows are the header, six seasons and the explainer. Row r holds the current season
    // plus r - 1, so row 1 is this season and row 6 is five seasons on.
    ASSERT_EQ(t.numberOfRows(0), 8);
    EXPECT_EQ(t.cellForRow({0, 0})->reuseIdentifier(), "capHeaderCell");
    EXPECT_EQ(t.cellForRow({0, 7})->reuseIdentifier(), "capCellExplainer");
    auto* first = dynamic_cast<PlayerStatCellVC*>(t.cellForRow({0, 1}));
    auto* last = dynamic_cast<PlayerStatCellVC*>(t.cellForRow({0, 6}));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->sznLabel->text, sznYearLabelShort(gameState().curSeason));
    EXPECT_EQ(last->sznLabel->text, sznYearLabelShort(gameState().curSeason + 5));
    t.tapRow({0, 1});
    EXPECT_EQ(top(screen), &screen);

    // Picks the club holds now and has not used, whoever had them first. They are sorted by
    // season, round and pick number, the order in which the rows are compared below.
    const auto picks = store().fetch<DraftPickNew>(
        field(&DraftPickNew::curTmIden) == teamNamed(user).iden &&
            field(&DraftPickNew::complete) == false,
        {by(&DraftPickNew::season), by(&DraftPickNew::round), by(&DraftPickNew::pickNum)});
    // Two picks are needed, as the loop below reads the first two.
    ASSERT_GT(picks.size(), 1u);
    screen.showDraftPicksView();
    EXPECT_FALSE(screen.outlet<View>("draftPicksView")->hidden);
    TableView& list = *screen.outlet<TableView>("draftPicksTable");
    // This table has no header row, so a row number is also the index into the picks.
    EXPECT_EQ(list.numberOfRows(0), static_cast<int>(picks.size()));
    // Next season's first two rounds, in the trade cell's pick rows, shaded alike as picks of
    // one draft.
    std::vector<std::string> shades;
    for (int r : {0, 1}) {
        const DraftPickNew& pick = picks[static_cast<std::size_t>(r)];
        // The earliest unused pick is already next season's. Row 0 must then be round 1 and row 1
        // round 2.
        ASSERT_EQ(pick.season, gameState().curSeason + 1);
        auto* row = dynamic_cast<TradeCellVC*>(list.cellForRow({0, r}));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->reuseIdentifier(), "draftPickCell");
        EXPECT_EQ(row->labelOne->text, sznYearLabelShort(pick.season));
        EXPECT_EQ(row->labelTwoHead->text, "Round " + std::to_string(r + 1) + " - Pick " +
                                               std::to_string(pick.pickNum) + " (Proj)");
        shades.push_back(row->backgroundColor ? row->backgroundColor->name() : "");
    }
    EXPECT_EQ(shades[0], shades[1]);
    screen.draftPicksClose();
    EXPECT_TRUE(screen.outlet<View>("draftPicksView")->hidden);
}

TEST_F(RosterPanels, StatisticsOfTheSeasonAndTheirSummary) {
    MyTeamRosterVC& before = open();
    before.statsAct();
    // Before any statistics each section holds its header row alone. The counts further down
    // include it too: one passer makes two rows and two runners make three.
    for (int s = 0; s < 9; ++s) EXPECT_EQ(table(before).numberOfRows(s), 1);
    for (const char* label : {"offPass", "offRush", "offTotal", "defPass", "defRush", "defTotal"})
        EXPECT_EQ(text(before, label), "-");

    // Two games played: a passer's and a runner's season lines, and the club's yards.
    const PlayerNew qb = chart("QB").front(), rb = chart("RB").front();
    store().write([&](WriteTx& tx) {
        // Rows already stored for the two players under week 0 go first, so that they cannot mix
        // with the figures added here.
        tx.removeAll<GameStat>(
            field(&GameStat::week) == 0 &&
            field(&GameStat::playerIden).in(std::vector<std::string>{qb.iden, rb.iden}));
        GameStat passing;
        passing.playerIden = qb.iden;
        passing.season = gameState().curSeason;
        passing.passAtt = 31, passing.passComp = 20, passing.passYd = 245;
        // The quarterback's two runs put him in the rushing section as well, where his 5 yards
        // rank below the runner's 73.
        passing.rushAtt = 2, passing.rushYd = 5;
        tx.add(passing);
        GameStat rushing;
        rushing.playerIden = rb.iden;
        rushing.season = gameState().curSeason;
        rushing.rushAtt = 17, rushing.rushYd = 73;
        tx.add(rushing);
        // One win and one loss make two games, the number the season's yards are divided by. 491
        // passing yards give 245.5 a game, shown as 245, and 700 yards allowed give 350.
        tx.update(seasonRow(tx), [](SeasonRecord& r) {
            r.win = 1, r.loss = 1, r.passYardsFor = 491, r.totalYardsAgainst = 700;
        });
    });
    MyTeamRosterVC& screen = open();
    screen.statsAct();
    TableView& t = table(screen);
    EXPECT_EQ(t.numberOfRows(0), 2);
    ASSERT_EQ(t.numberOfRows(1), 3);
    // The runner first: more rushing yards.
    auto* runner = dynamic_cast<PlayerStatCellVC*>(t.cellForRow({1, 1}));
    ASSERT_NE(runner, nullptr);
    // 73 yards on 17 runs are 4.29 a run; the label shows 4.2, so the figure is cut after one
    // decimal and not rounded up to 4.3.
    EXPECT_EQ(runner->details[3]->text, "4.2");
    EXPECT_EQ(text(screen, "offPass"), "245 (#" + std::to_string(passYardsForRank(user)) + ")");
    EXPECT_EQ(screen.outlet<Label>("offPass")->textColor, leagueRankColor(passYardsForRank(user)));
    // Defence labels put the rank before the yards, the reverse of the offence labels.
    EXPECT_EQ(text(screen, "defTotal"),
              "(#" + std::to_string(totalYardsAgainstRank(user)) + ") 350");
    // Row 0 is the header and leads nowhere; row 2 is the second runner, the quarterback.
    t.tapRow({1, 0});
    EXPECT_EQ(top(screen), &screen);
    t.tapRow({1, 2});
    EXPECT_EQ(selection().selectedPlayer.iden, qb.iden);
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
}

TEST_F(RosterPanels, ScheduleAndHistory) {
    // The bye is stored as a game too, with "Bye" as the away side, and the table gives it a row
    // like the others.
    const Int games = store().count<GameNew>(
        (field(&GameNew::teamAway) == user || field(&GameNew::teamHome) == user) &&
        field(&GameNew::season) == gameState().curSeason);
    MyTeamRosterVC& screen = open();
    screen.scheduleAct();
    TableView& t = table(screen);
    ASSERT_EQ(t.numberOfRows(0), games + 1);
    EXPECT_EQ(t.cellForRow({0, 0})->reuseIdentifier(), "teamScheduleHeader");
    const auto& list = screen.tmGames();
    const auto bye = std::find_if(list.begin(), list.end(),
                                  [](const GameNew& g) { return g.teamAway == "Bye"; });
    ASSERT_NE(bye, list.end());
    // The header pushes each game down by one, so the row is the game's index plus 1. A bye has no
    // game to show, and the tap must leave the roster on top.
    t.tapRow({0, static_cast<int>(bye - list.begin()) + 1});
    EXPECT_EQ(top(screen), &screen);
    t.tapRow({0, 1});
    EXPECT_TRUE(dynamic_cast<GameDetailVC*>(top(screen)));
    EXPECT_EQ(selection().selectedGame.iden, list[0].iden);
    // Takes the game's screen off the stack again.
    screen.navigationController()->pop();

    // The first season: a header and one row. A playoff place won in the season still running
    // does not count in the share of finished seasons that reached the playoffs.
    store().write([&](WriteTx& tx) {
        tx.update(seasonRow(tx), [](SeasonRecord& r) {
            r.win = 11, r.loss = 2, r.playoffStatus = 1, r.postWin = 0;
        });
        // This row carries the club's iden and no team name, so the history summary has to find it
        // by the iden.
        SeasonRecord earlier;
        earlier.teamIden = teamNamed(user).iden;
        earlier.season = gameState().curSeason - 1;
        earlier.win = 10, earlier.loss = 7, earlier.postWin = 1, earlier.postLoss = 1;
        earlier.playoffStatus = 2;
        earlier.rank = 6;
        tx.add(earlier);
    });
    MyTeamRosterVC& history = open();
    history.historyAct();
    EXPECT_EQ(table(history).numberOfRows(0), 2);
    EXPECT_EQ(table(history).cellForRow({0, 0})->reuseIdentifier(), "historyHeaderCell");
    // Playoff games count in the record: 11 + 10 + 1 wins and 2 + 7 + 1 losses.
    EXPECT_EQ(text(history, "tmHistRecord"), "22 - 10 - 0");
    // One finished season, and it reached the playoffs: 1 of 1. Counting the running season's
    // place as well would give 2 of 1, or 200%.
    EXPECT_EQ(text(history, "tmHistPlayoff"), "100%");
    EXPECT_EQ(text(history, "tmHistBowl"), "x 0");
    // The rows follow the season number, not the stored records: two seasons later there are a
    // header and three seasons, though no record was added.
    gameState().curSeason += 2;
    MyTeamRosterVC& later = open();
    later.historyAct();
    EXPECT_EQ(table(later).numberOfRows(0), 4);
}

TEST_F(RosterPanels, TheInboxsRosterMailOpensTheRosterPanel) {
    store().write([&](WriteTx& tx) {
        MailSocial mail;
        mail.type = "Mail";
        mail.detail = "Roster";
        mail.season = gameState().curSeason;
        mail.subject = "Roster";
        tx.add(mail);
    });
    // The inbox stands alone in its own navigation controller, without the tab bar, so the roster
    // has to be pushed on the inbox's stack instead of being reached by changing tabs.
    auto inbox = std::make_shared<NewsVC>();
    application().setRootViewController(std::make_shared<NavigationController>(inbox));
    inbox->outlet<TableView>("mailSocialTable")->tapRow({0, 0});
    auto* roster =
        dynamic_cast<MyTeamRosterVC*>(inbox->navigationController()->topViewController());
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->navSelected, 0);
    EXPECT_EQ(roster->outlet<Label>("logoName")->text, user);
}

TEST_F(RosterPanels, AMissingStarterIsFoundOnTheRosterTheGateLeadsTo) {
    // The club's kickers go; the next game is refused for want of one.
    store().write([&](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == user &&
                                                field(&PlayerNew::position) == "K"))
            tx.update(*p, [](PlayerNew& q) { q.team = "Free Agent"; });
    });
    // Built by hand because open() would go straight to the roster tab, while this test starts on
    // the tab with the next game and reaches the roster through the alert.
    tabs = std::make_shared<MyTeamTabBarVC>();
    application().setRootViewController(tabs);
    tabs->setSelectedIndex(3);
    // A plain pointer into the tab's navigation stack. It stays usable after the change of tabs
    // because the tab bar, held by the fixture, keeps that stack alive.
    auto* next = dynamic_cast<NavigationController*>(tabs->selectedViewController())
                     ->viewControllers()
                     .front()
                     .get();
    next->outlet<Button>("playGameButton")->sendTap();
    ASSERT_TRUE(application().currentAlert());
    EXPECT_EQ(application().currentAlert()->message(),
              "Please ensure you have required starters - 1xK");
    application().currentAlert()->tap("Go To Roster");
    // Asked for again, since the alert's button has changed the selected tab and this must now be
    // the roster's stack.
    auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
    auto* screen = dynamic_cast<MyTeamRosterVC*>(nav->viewControllers().front().get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(table(*screen).numberOfRows(section("K")), 0);
    // The last receiver moved into the kickers' section plays there.
    screen->editRoster();
    // Drops count only in edit mode, so the move stands between two calls of editRoster(): the
    // first enters the mode, the second saves and leaves it. The last row is the number of rows
    // less 1, and place 0 is the only one in an empty section.
    table(*screen).moveRow({section("WR"), table(*screen).numberOfRows(section("WR")) - 1},
                           {section("K"), 0});
    screen->editRoster();
    EXPECT_EQ(table(*screen).numberOfRows(section("K")), 1);
    tabs->setSelectedIndex(3);
    next->outlet<Button>("playGameButton")->sendTap();
    EXPECT_FALSE(application().currentAlert());
    // The refused tap pushed nothing; this one adds a second screen on top of the tab's first.
    EXPECT_EQ(next->navigationController()->viewControllers().size(), 2u);
}

}  // namespace
}  // namespace ostrel::testing
