// Another club's page: reached from the overview's division table and the draft room, its five
// panels and their summaries, the trade entry, the staff stars, and where its rows lead.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/text_case.h"
#include "league/team_queries.h"
#include "records/offer.h"
#include "records/selection.h"
#include "roster_fixture.h"
#include "tables/staff.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/segue.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/game_detail_vc.h"
#include "ui/matchday/my_team_overview_vc.h"
#include "ui/office/staff_vc.h"
#include "ui/player/player_vc.h"
#include "ui/team/team_players_vc.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::testing {
namespace {

// Opens club pages through the tab bar and the overview's division table instead of building them
// directly, so the tab, the navigation stack and the selection are filled on the way as in the
// running program. Tests change the store first, then call openClub and work on the page it
// returns.
class ClubPage : public RosterTest {
  protected:
    static constexpr int overviewTab = 2;

    void SetUp() override {
        RosterTest::SetUp();
        // The club must share the user's division, because openClub can reach a club only through
        // a row of the overview's division table.
        other = store()
                    .first<TeamNew>(field(&TeamNew::name) != user &&
                                    field(&TeamNew::division) == gameState().userTeam.division)
                    ->name;
    }
    // The page of a club, opened from the overview's division table.
    TeamPlayersVC& openClub(const std::string& code) {
        // Every call installs a new tab bar as the root, so a second call in one test gives a page
        // with its own fresh state. Work with the latest page, not with one returned earlier.
        tabs = std::make_shared<MyTeamTabBarVC>();
        application().setRootViewController(tabs);
        tabs->setSelectedIndex(overviewTab);
        auto* nav = dynamic_cast<NavigationController*>(tabs->selectedViewController());
        auto& overview = dynamic_cast<MyTeamOverviewVC&>(*nav->viewControllers().front());
        auto* divTable = overview.outlet<TableView>("divTable");
        // Row 0 holds no club, so the club at index i is in row i + 1: the first is row 1, the
        // fourth row 4.
        for (std::size_t i = 0; i < overview.divTeams.size(); ++i)
            if (overview.divTeams[i].teamName == code)
                overview.didSelectRow(*divTable, {0, static_cast<int>(i) + 1});
        // For a club the table does not list, no row is selected, the overview stays on top and
        // this cast to a reference throws std::bad_cast, which fails the test.
        return dynamic_cast<TeamPlayersVC&>(*nav->topViewController());
    }
    static TableView& table(TeamPlayersVC& page) {
        return *page.outlet<TableView>("teamTableView");
    }
    static bool shown(TeamPlayersVC& page, const char* outlet) {
        return !page.outlet<View>(outlet)->hidden;
    }
    // Gives every staff member of the club this value in every role skill the scores read.
    void setStaffSkills(const std::string& club, Int value) {
        // Writes the same value to each of these fields whatever the member's role, so no choice
        // of fields by role is needed. With equal skills, weights that add up to one give the
        // value back, which is why tests can expect 60 as a score directly.
        store().write([&](WriteTx& tx) {
            for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == club))
                for (StaffSkill* k : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == s->iden))
                    tx.update(*k, [&](StaffSkill& x) {
                        x.HCcoachDev = x.OCcoachDev = x.DCcoachDev = x.STcoachDev = value;
                        x.HscoutEval = x.OscoutEval = x.DscoutEval = value;
                        x.HphysioRehab = x.AphysioRehab = value;
                    });
        });
    }

    std::string other;
};

TEST_F(ClubPage, OpensFromTheDivisionTableAndKeepsItsClubForTheTab) {
    TeamPlayersVC& page = openClub(other);
    EXPECT_EQ(page.club.name, other);
    EXPECT_EQ(page.navigationItem().title, upperCase(other));
    EXPECT_EQ(page.outlet<Label>("logoName")->text, other);
    EXPECT_EQ(selection().selectedTeamByTab[overviewTab].name, other);
    EXPECT_EQ(page.navigationItem().standardAppearance->backgroundColor,
              uiColor(teamNamed(other).primaryColor()));
    // A deeper screen may put another club in focus; back on the page its own club returns.
    table(page).tapRow({0, 0});
    ASSERT_TRUE(dynamic_cast<PlayerVC*>(page.navigationController()->topViewController()));
    EXPECT_EQ(selection().selectedPlayer.team, other);
    EXPECT_EQ(selection().selectedPlayer.position, "QB");
    // Set by hand to stand in for a deeper screen. Without this the check after the pop would pass
    // even if the page restored nothing.
    selection().selectedTeam = teamNamed(user);
    page.navigationController()->pop();
    EXPECT_EQ(selection().selectedTeam.name, other);

    // The draft room's strip and its upcoming picks open the same page.
    const SegueRow* draft = findSegue("DraftVC", "draftTeam");
    ASSERT_TRUE(draft);
    EXPECT_TRUE(std::dynamic_pointer_cast<TeamPlayersVC>(draft->make()));
}

TEST_F(ClubPage, ButtonsAndSwipesSwitchPanelsSummariesAndTheTradeEntry) {
    TeamPlayersVC& page = openClub(other);
    // The selected button takes the colour of the user's club, although the page belongs to the
    // other club and its navigation bar wears that club's colour.
    const Color accent = uiColor(teamNamed(user).primaryColor());
    struct Step {
        std::function<void()> act;
        int panel;
        const char* summary;
        int sections;
    };
    // The steps run in order, each from the panel the last one left: 0, 0, 1, 2, 3, 4, 4, 3, 0. A
    // right swipe goes back one panel, as from 4 to 3, and stops at 0; a left swipe on the last
    // panel, 4, stays there. Panels 2 and 3 share one summary view.
    const Step steps[] = {
        {[] {}, 0, "rosterSummaryView", 15},
        {[&] { page.handleGesture(SwipeDirection::Right); }, 0, "rosterSummaryView", 15},
        {[&] { page.staffAct(); }, 1, "staffSummaryView", 9},
        {[&] { page.statsAct(); }, 2, "statsSummaryView", 9},
        {[&] { page.scheduleAct(); }, 3, "statsSummaryView", 1},
        {[&] { page.historyAct(); }, 4, "historySummaryView", 1},
        {[&] { page.handleGesture(SwipeDirection::Left); }, 4, "historySummaryView", 1},
        {[&] { page.handleGesture(SwipeDirection::Right); }, 3, "statsSummaryView", 1},
        {[&] { page.rosterAct(); }, 0, "rosterSummaryView", 15},
    };
    const char* summaries[] = {"rosterSummaryView", "staffSummaryView", "statsSummaryView",
                               "historySummaryView"};
    const char* buttons[] = {"rosterBut", "staffBut", "statsBut", "scheduleBut", "historyBut"};
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(page.navSelected, step.panel);
        EXPECT_EQ(table(page).numberOfSections(), step.sections) << step.panel;
        // Each summary is tested at every step, so exactly one may be visible. The name is turned
        // into a std::string because comparing two char pointers would compare addresses, not
        // text.
        for (const char* summary : summaries)
            EXPECT_EQ(shown(page, summary), std::string(summary) == step.summary) << summary;
        EXPECT_EQ(shown(page, "tradeOfferButtonContain"), step.panel == 0) << step.panel;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(page.outlet<Button>(buttons[i])->titleColor,
                      i == step.panel ? accent : Color::named("NavDarkGray"));
    }
    // Headers: the positions with their counts, the roles; none on the other panels.
    page.rosterAct();
    EXPECT_EQ(page.titleForHeader(table(page), 0), rosterSectionTitle(page.club, "QB"));
    page.staffAct();
    EXPECT_EQ(page.titleForHeader(table(page), 8), "Assistant Physio");
    page.statsAct();
    EXPECT_FALSE(page.titleForHeader(table(page), 0));
    EXPECT_LT(*page.heightForHeader(table(page), 0), 0.01);

    // The user's own club: no trade entry on any panel.
    TeamPlayersVC& own = openClub(user);
    // The check comes after each swipe, so the loop does not cover the roster panel the page opens
    // on. That is the one panel where another club's page has the entry, so rosterAct goes back to
    // it afterwards for a check of its own.
    for (int panel = 0; panel < 5; ++panel) {
        own.handleGesture(SwipeDirection::Left);
        EXPECT_FALSE(shown(own, "tradeOfferButtonContain"));
    }
    own.rosterAct();
    EXPECT_FALSE(shown(own, "tradeOfferButtonContain"));
}

TEST_F(ClubPage, TradeEntryOpenUntilWeekEight) {
    // Week 8 is the last in which the entry works and 9 the first in which it does not; 0 and 20
    // lie well to either side. The week is set before the page is opened.
    for (const Int week : {0, 8, 9, 20}) {
        gameState().curWeek = week;
        TeamPlayersVC& page = openClub(other);
        auto* button = page.outlet<Button>("makeTradeOfferView");
        // Cleared on each pass so that the values checked below must come from this tap, not from
        // the offer of an earlier week.
        selection().selectedOffer = OfferNew{};
        button->sendTap();
        ViewController* top = page.navigationController()->topViewController();
        if (week <= 8) {
            EXPECT_EQ(button->title, "MAKE TRADE OFFER");
            EXPECT_TRUE(dynamic_cast<TradeOfferVC*>(top)) << week;
            const OfferNew& offer = selection().selectedOffer;
            EXPECT_EQ(offer.offerTeam, other);
            EXPECT_EQ(offer.recTeam, user);
            EXPECT_EQ(offer.week, week);
            EXPECT_EQ(offer.season, gameState().curSeason);
            EXPECT_EQ(offer.complete, Int{offerComposing});
            // Composing fills the selection only: opening the trade screen must not leave an offer
            // in the store.
            EXPECT_EQ(store().count<OfferNew>(), 0);
        } else {
            EXPECT_EQ(button->title, "TRADE DEADLINE PASSED (WK 8)") << week;
            EXPECT_EQ(button->backgroundColor, Color::rgb255(200, 200, 200));
            EXPECT_EQ(top, &page) << week;
        }
    }
}

TEST_F(ClubPage, RosterAndStaffPanelsAndWhereTheirRowsLead) {
    TeamPlayersVC& page = openClub(other);
    TableView& t = table(page);
    // Each position's players in depth order; injured reserve listed like the others.
    for (std::size_t s = 0; s < positionList.size(); ++s) {
        const auto players = store().fetch<PlayerNew>(
            field(&PlayerNew::team) == other &&
                field(&PlayerNew::position) == std::string(positionList[s]),
            {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
        ASSERT_EQ(t.numberOfRows(static_cast<int>(s)), static_cast<int>(players.size()));
        if (!players.empty()) {
            auto* cell = dynamic_cast<StaffPlayersCellVC*>(t.cellForRow({static_cast<int>(s), 0}));
            ASSERT_TRUE(cell);
            EXPECT_EQ(cell->reuseIdentifier(), "cell");
        }
    }
    page.staffAct();
    const auto staff = store().fetch<StaffNew>(field(&StaffNew::team) == other);
    int listed = 0;
    for (int s = 0; s < 9; ++s) listed += t.numberOfRows(s);
    // The sum over the nine role sections must match the club's staff: a member dropped because of
    // his role, or listed under two, would change it.
    EXPECT_EQ(listed, static_cast<int>(staff.size()));
    EXPECT_EQ(t.cellForRow({0, 0})->reuseIdentifier(), "staffCell");
    t.tapRow({0, 0});
    EXPECT_TRUE(dynamic_cast<StaffVC*>(page.navigationController()->topViewController()));
    EXPECT_EQ(selection().selectedStaff.role, "Head Coach");
    EXPECT_EQ(selection().selectedStaff.team, other);
    page.navigationController()->pop();

    // A schedule row opens the game; the bye does nothing.
    page.scheduleAct();
    const auto& games = page.tmGames();
    // Row 0 is not a game, so the game at index i sits in row i + 1: a bye at index 5 is tapped
    // below as row 6.
    ASSERT_EQ(t.numberOfRows(0), static_cast<int>(games.size()) + 1);
    const auto bye = std::find_if(games.begin(), games.end(),
                                  [](const GameNew& g) { return g.teamAway == "Bye"; });
    ASSERT_NE(bye, games.end());
    t.tapRow({0, static_cast<int>(bye - games.begin()) + 1});
    EXPECT_EQ(page.navigationController()->topViewController(), &page);
    // The first real game is in row 1, unless the bye opens the list; then it is in row 2.
    // Subtracting 1 below turns the row back into an index.
    const int first = bye == games.begin() ? 2 : 1;
    t.tapRow({0, first});
    EXPECT_TRUE(dynamic_cast<GameDetailVC*>(page.navigationController()->topViewController()));
    EXPECT_EQ(selection().selectedGame.iden, games[static_cast<std::size_t>(first - 1)].iden);
}

TEST_F(ClubPage, SummariesOfRatingsSchemesRankStaffYardsAndHistory) {
    const TeamNew club = teamNamed(other);
    const auto coach = store().first<StaffNew>(field(&StaffNew::team) == other &&
                                               field(&StaffNew::role) == "Head Coach");
    ASSERT_TRUE(coach);
    setStaffSkills(other, 80);
    gameState().curWeek = 3;
    store().write([&](WriteTx& tx) {
        SeasonRecord* r =
            tx.first<SeasonRecord>(field(&SeasonRecord::teamIden) == club.iden &&
                                   field(&SeasonRecord::season) == gameState().curSeason);
        // Two games played; a playoff place already held in the running season.
        tx.update(*r, [](SeasonRecord& x) {
            // ovrPower is 4 while rank is 0, so the "#4 Rank" expected in the header follows
            // ovrPower.
            x.win = 1, x.loss = 1, x.tie = 0, x.ovrPower = 4, x.playoffStatus = 1, x.rank = 0;
            // 501 yards over two games, one won and one lost, make 250.5 a game, which the page
            // shows as 250 and not 251.
            x.passYardsFor = 501;
        });
        SeasonRecord earlier;
        earlier.teamIden = club.iden;
        earlier.teamName = other;
        earlier.season = gameState().curSeason - 1;
        earlier.win = 9, earlier.loss = 8;
        earlier.rank = 17;
        tx.add(earlier);
    });
    TeamPlayersVC& page = openClub(other);
    const TeamRating rating = *store().first<TeamRating>(field(&TeamRating::teamName) == other);
    EXPECT_EQ(page.outlet<Label>("ovrRatNum")->text, std::to_string(rating.overall));
    EXPECT_EQ(page.outlet<Label>("defRatNum")->text, std::to_string(rating.defense));
    EXPECT_EQ(page.outlet<Label>("headerOffScheme")->text, coach->offStyle);
    EXPECT_EQ(page.outlet<Label>("headerDefScheme")->text, coach->defStyle);
    EXPECT_EQ(page.outlet<Label>("headerRank")->text, "#4 Rank");
    EXPECT_EQ(page.outlet<Label>("tmRecord")->text, "1 - 1 - 0");
    EXPECT_EQ(page.outlet<Label>("offPass")->text.substr(0, 4), "250 ");
    // 80 in every skill: four stars of five.
    for (const char* star : {"coachStarFour", "scoutStarFour", "physioStarFour"})
        EXPECT_EQ(page.outlet<ImageView>(star)->symbol, "star.fill") << star;
    EXPECT_EQ(page.outlet<ImageView>("coachStarFive")->symbol, "star");
    // The running season's playoff place counts only once that season has finished.
    EXPECT_EQ(page.outlet<Label>("tmHistPlayoff")->text, "0%");
    // Both seasons are added: 1 + 9 wins, 1 + 8 losses and no ties. The running season counts
    // here, unlike in the playoff share above.
    EXPECT_EQ(page.outlet<Label>("tmHistRecord")->text, "10 - 9 - 0");
}

TEST_F(ClubPage, StaffScoresCountTheFirstHolderOfEachRoleAndVacanciesAsNothing) {
    setStaffSkills(other, 60);
    std::vector<StaffNew> staff = store().fetch<StaffNew>(field(&StaffNew::team) == other);
    ASSERT_EQ(clubStaffScores(staff).coaching, 60);
    EXPECT_EQ(clubStaffScores(staff).scouting, 60);
    EXPECT_EQ(clubStaffScores(staff).medical, 60);
    // No head coach: his 45 per cent of the coaching score is lost, the schemes read "TBC".
    std::erase_if(staff, [](const StaffNew& s) { return s.role == "Head Coach"; });
    // Only the local list has lost him; the store is untouched. 60 x 0.55 = 33: the remaining
    // weights are not scaled up to fill the gap.
    EXPECT_EQ(clubStaffScores(staff).coaching, 33);
    EXPECT_EQ(clubStaffScores({}).medical, 0);
    store().write([&](WriteTx& tx) {
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == other))
            tx.update(*s, [](StaffNew& x) { x.team = "Free Agent"; });
    });
    TeamPlayersVC& page = openClub(other);
    EXPECT_EQ(page.outlet<Label>("headerOffScheme")->text, "TBC");
    EXPECT_EQ(page.outlet<Label>("headerDefScheme")->text, "TBC");
    // A score of 0 still shows half a star: the first is half filled and the second empty.
    EXPECT_EQ(page.outlet<ImageView>("physioStarOne")->symbol, "star.leadinghalf.fill");
    EXPECT_EQ(page.outlet<ImageView>("physioStarTwo")->symbol, "star");
}

}  // namespace
}  // namespace ostrel::testing
