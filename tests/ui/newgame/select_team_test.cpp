// The grid of clubs and a club's preview: which clubs are open to the GM, the preview's
// figures, coach summary and tables, and taking a club, which enters the game.
#include <gtest/gtest.h>

#include "league/era_salaries.h"
#include "new_game_fixture.h"
#include "setup/team_interest.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"
#include "ui/newgame/select_team_cell_vc.h"
#include "ui/newgame/select_team_detail_vc.h"
#include "ui/newgame/select_team_vc.h"

namespace ostrel::testing {
namespace {

// Checks the grid of clubs and the preview of one club, over a league whose ratings rise with the
// club number. The two screens share the club through teamChoice: a tap on the grid sets it, and
// the preview helper sets it directly to skip the grid. Which clubs are open depends on the stored
// reputation and the rating order, and grid and preview have to agree on it. Taking an open club
// writes the GM, the save's details and the squad order, then leaves for the game.
class TeamChoiceScreens : public NewGameTest {
  protected:
    SelectTeamVC& showGrid() {
        grid = std::make_shared<SelectTeamVC>();
        nav = std::make_shared<NavigationController>(grid);
        application().setRootViewController(nav);
        return *grid;
    }
    // The choice is set before the screen is made, since that is how the preview learns its club.
    // Only the navigation controller and the application keep the screen alive, so a reference
    // from an earlier call must not be used after a later one.
    SelectTeamDetailVC& preview(int i) {
        teamChoice() = team(i);
        auto screen = std::make_shared<SelectTeamDetailVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        return *screen;
    }
    // Needs showGrid to have run, as grid is null until then.
    CollectionView& collection() {
        return *grid->outlet<CollectionView>("selectTeamCollectionView");
    }
    // The clubs shown in their colours, by number.
    std::vector<int> openClubs() {
        // Reads openness from the cell's text colour, as the user sees it, and the number from the
        // name: "T07" without its first letter gives 7. The result follows the grid's own order.
        std::vector<int> open;
        for (const auto& item : collection().visibleItems()) {
            auto* cell = dynamic_cast<SelectTeamCellVC*>(item.cell);
            if (cell->tmName->textColor == Color::systemDarkGray())
                open.push_back(std::stoi(cell->tmName->text.substr(1)));
        }
        return open;
    }
    std::string label(SelectTeamDetailVC& s, const char* name) {
        return s.outlet<Label>(name)->text;
    }
    std::shared_ptr<SelectTeamVC> grid;
    std::shared_ptr<NavigationController> nav;
};

// Both ends are included, so range(0, 6) has seven numbers.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST_F(TeamChoiceScreens, TheGridOpensTheWeakerClubsByReputation) {
    showGrid();
    // Four columns and eight rows of 100 by 80 cells take 400 by 640, so this size shows all 32
    // clubs at once with a little room for gaps.
    collection().setFrameSize({406, 654});
    collection().reloadData();
    ASSERT_EQ(collection().visibleItems().size(), 32u);
    const auto& first = collection().visibleItems()[0];
    EXPECT_EQ(first.attributes.frame.width, 100);
    EXPECT_EQ(first.attributes.frame.height, 80);
    auto* cell = dynamic_cast<SelectTeamCellVC*>(first.cell);
    // T00 has the lowest overall, 60, so a grid in rating order would start with T31 instead.
    EXPECT_EQ(cell->tmName->text, "T00") << "alphabetical, not by rating";
    EXPECT_EQ(cell->tmOvr->text, "60");
    EXPECT_EQ(cell->tmCirle->tintColor, Color::rgb255(10, 20, 30));
    EXPECT_EQ(cell->tmPrimary->tintColor, Color::named("ThemeLightGray"));
    // The last item is T31, the best club, which is out of reach at the reputation of 0 that the
    // fixture leaves.
    auto* locked = dynamic_cast<SelectTeamCellVC*>(collection().visibleItems()[31].cell);
    EXPECT_EQ(locked->tmName->textColor, Color::systemLightGray());
    EXPECT_EQ(locked->tmCirle->tintColor, Color::systemLightGray());
    EXPECT_EQ(locked->tmPrimary->tintColor, Color::named("ThemeVeryLightGray"));
    EXPECT_EQ(openClubs(), range(0, 6));

    for (auto [reputation, open] : {std::pair{40, range(0, 14)}, std::pair{80, range(0, 31)}}) {
        // The same grid stays in use while only the stored GM changes, so its cells hold the old
        // answer until the screen comes back into view.
        setReputation(reputation);
        // Back from a preview, the grid reads the reputation again.
        nav->push(std::make_shared<ViewController>());
        nav->pop();
        EXPECT_EQ(openClubs(), open) << reputation;
    }
}

TEST_F(TeamChoiceScreens, ALockedClubStillOpensItsPreviewWhichRefusesTheGm) {
    showGrid();
    // Items run by name from 0, so item 20 is T20, well above the seven clubs open at reputation
    // 0.
    collection().tapItem({0, 20});
    EXPECT_EQ(teamChoice().name, "T20");
    auto* shown = dynamic_cast<SelectTeamDetailVC*>(nav->topViewController());
    ASSERT_TRUE(shown);
    auto* take = shown->outlet<Button>("userTeamSetDisplay");
    EXPECT_EQ(take->title, "NOT INTERESTED");
    EXPECT_EQ(take->backgroundColor, Color::systemLightGray());
    EXPECT_FALSE(take->userInteractionEnabled);
    // Calling the action directly goes past the disabled button, so the method itself must refuse
    // and leave the GM without a club.
    shown->userTeamSetButton();
    EXPECT_EQ(store().first<GenMan>()->team, "");
    EXPECT_EQ(nav->topViewController(), shown);
}

TEST_F(TeamChoiceScreens, TiesAcrossTheBoundaryFollowTheStoreOrderOnGridAndPreviewAlike) {
    // T06 and T07 share an overall: T06, stored first, takes position 24 and is locked.
    store().write([&](WriteTx& tx) {
        // T07 drops from 67 to 66, level with T06. T08 to T31 fill positions 0 to 23, so the tied
        // pair falls on 24 and 25, one on each side of the line where clubs open.
        tx.update(*tx.first<TeamRating>(field(&TeamRating::teamName) == std::string("T07")),
                  [](TeamRating& r) { r.overall = 66; });
    });
    showGrid();
    // Still seven clubs, with T07 open in place of T06.
    EXPECT_EQ(openClubs(), (std::vector<int>{0, 1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(preview(6).outlet<Button>("userTeamSetDisplay")->title, "NOT INTERESTED");
    EXPECT_EQ(preview(7).outlet<Button>("userTeamSetDisplay")->title, "SELECT TEAM");
    EXPECT_EQ(preview(7).outlet<Button>("userTeamSetDisplay")->backgroundColor,
              Color::named("ThemeGreen"));
}

TEST_F(TeamChoiceScreens, PreviewFiguresAndCoachSummary) {
    // The cap is 200,000,000, so this contract leaves 12,350,000, which has to read $12.4m.
    addSquad(3, 2, 187'650'000);
    // The head coach's offence matches the offensive co-ordinator's and his defence differs from
    // the defensive co-ordinator's. The offensive co-ordinator's own defence, Cover 2, also
    // differs, yet the offence must still count as aligned.
    addCoach(3, "Head Coach", "West Coast", "4-3 Under");
    addCoach(3, "Off Co-ord", "West Coast", "Cover 2");
    addCoach(3, "Def Co-ord", "Spread", "3-4 Base");
    store().write([&](WriteTx& tx) {
        SeasonRecord r;
        r.teamName = "T03";
        r.season = 2026;
        // An expected rank of 8 is what the preview words as "Div Round".
        r.ownerExpectRank = 8;
        tx.add(r);
    });
    SelectTeamDetailVC& s = preview(3);
    EXPECT_EQ(s.title, "T03");
    EXPECT_EQ(label(s, "ownerExpect"), "Div Round");
    EXPECT_EQ(s.outlet<View>("expectView")->backgroundColor, Color::rgb255(10, 23, 30));
    EXPECT_EQ(label(s, "capHitLabel"), "$12.4m");
    // The squad has 53 players, two of them on injured reserve, so this label follows the injured
    // count and not the squad's size.
    EXPECT_EQ(label(s, "rosterSizeLabel"), "2");
    // From the fixture's formulas for club 3: 60 + 3 is 63, 70 + 3 / 2 is 71 in whole numbers, and
    // 50 + 3 is 53.
    EXPECT_EQ(label(s, "ovrRatNum"), "63");
    EXPECT_EQ(label(s, "offRatNum"), "71");
    EXPECT_EQ(label(s, "defRatNum"), "53");
    auto* ring = s.outlet<ProgressRing>("ovrRat");
    EXPECT_EQ(ring->valueFormatter(63.0), "63");
    EXPECT_EQ(ring->innerRingColor, Color::named("RatDarkRed"));
    EXPECT_EQ(ring->animationDuration(), 0.5);
    EXPECT_EQ(label(s, "offStyle"), "West Coast");
    EXPECT_EQ(label(s, "offAlign"), "COACHES ALIGNED");
    EXPECT_EQ(s.outlet<Label>("offAlign")->textColor, Color::named("ThemeGreen"));
    EXPECT_EQ(label(s, "defAlign"), "COACHES MISALIGNED");
    EXPECT_EQ(s.outlet<Label>("defAlign")->textColor, Color::named("ThemePrimary"));

    // Roster by position, best first; staff by role with the summary.
    auto* table = s.outlet<TableView>("rosterStaffTable");
    EXPECT_TRUE(s.outlet<View>("staffSummaryView")->hidden);
    ASSERT_EQ(table->numberOfSections(), 15);
    EXPECT_EQ(s.titleForHeader(*table, 0), "QB");
    EXPECT_EQ(s.titleForHeader(*table, 14), "P");
    EXPECT_EQ(table->numberOfRows(0), 3);
    // The same table switches its contents in place, so the pointer stays good while sections and
    // headers change.
    s.outlet<SegmentedControl>("rosterStaffSeg")->choose(1);
    EXPECT_FALSE(s.outlet<View>("staffSummaryView")->hidden);
    ASSERT_EQ(table->numberOfSections(), 9);
    EXPECT_EQ(s.titleForHeader(*table, 0), "Head Coach");
    EXPECT_EQ(s.titleForHeader(*table, 8), "Assistant Physio");
    EXPECT_EQ(table->numberOfRows(0), 1);
    // No one was added for this role, yet it must remain a section, or the headers after it would
    // move up.
    EXPECT_EQ(table->numberOfRows(3), 0) << "an empty role keeps its header";
    s.outlet<SegmentedControl>("rosterStaffSeg")->choose(0);
    EXPECT_TRUE(s.outlet<View>("staffSummaryView")->hidden);
    EXPECT_EQ(table->numberOfSections(), 15);

    // Leaving restores the set-up bar.
    nav->push(std::make_shared<ViewController>());
    // The preview is still in the stack under the pushed screen, so its navigation item can be
    // read here.
    EXPECT_EQ(s.navigationItem().standardAppearance->backgroundColor, Color::named("setup1"));
}

TEST_F(TeamChoiceScreens, ClubsWithoutCoachesOrAGoalAndOverTheCap) {
    // The contract goes 2,450,000 over the cap, so the room is negative and reads $-2.5m, with the
    // minus after the dollar sign. Here and in the $12.4m case a half is rounded away from zero.
    addSquad(4, 0, 202'450'000);
    SelectTeamDetailVC& s = preview(4);
    // The fixture stores no season record, so there is no goal to word.
    EXPECT_EQ(label(s, "ownerExpect"), "TBC");
    EXPECT_EQ(label(s, "capHitLabel"), "$-2.5m");
    EXPECT_EQ(label(s, "rosterSizeLabel"), "0");
    EXPECT_EQ(label(s, "offStyle"), "No Head Coach");
    EXPECT_EQ(label(s, "defStyle"), "No Head Coach");
    for (const char* align : {"offAlign", "defAlign"}) {
        EXPECT_EQ(label(s, align), "REQUIRED");
        EXPECT_EQ(s.outlet<Label>(align)->textColor, Color::named("ThemePrimary"));
    }
    // A head coach alone gives a style but nobody to compare it with, which has its own text,
    // unlike the REQUIRED shown when he is missing too.
    addCoach(5, "Head Coach", "Spread", "4-3 Under");
    SelectTeamDetailVC& alone = preview(5);
    EXPECT_EQ(label(alone, "offAlign"), "NO OFF CO-ORD");
    EXPECT_EQ(label(alone, "defAlign"), "NO DEF CO-ORD");
    EXPECT_EQ(capRoomText(20'000'000), "$20.0m");
}

TEST_F(TeamChoiceScreens, TakingTheClubStoresItAndEntersTheGame) {
    // Two clubs get the same squad so that the end of the test can tell the club taken from one
    // that must stay as it was.
    addSquad(2, 0, 1'000'000);
    addSquad(9, 0, 1'000'000);
    // The free agency start, which has to reach the saved details when the club is taken.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    // As a new game's slot has it: the between-phase page's pass prices contracts by the era.
    applySalaryCapEra(gameState().initialSeason);
    SelectTeamDetailVC& s = preview(2);
    // T02 is among the seven clubs open at reputation 0, so the tap is accepted.
    s.outlet<Button>("userTeamSetDisplay")->sendTap();

    const GenMan gm = *store().first<GenMan>();
    EXPECT_EQ(gm.team, "T02");
    ASSERT_EQ(gm.seasonRecord.size(), 1u);
    // The GM keeps only a reference to his season row, so the row itself is looked up in the
    // store.
    const GenManSeason row = *store().find<GenManSeason>(gm.seasonRecord[0]);
    EXPECT_EQ(row.team, "T02");
    EXPECT_EQ(row.season, 2026);
    const GameDetails details = *store().first<GameDetails>();
    EXPECT_EQ(details.season, 2026);
    EXPECT_EQ(details.week, 0);
    EXPECT_EQ(details.preSeasonWeek, 2);
    EXPECT_EQ(gameState().userTeam.name, "T02");

    const auto players = store().fetch<PlayerNew>(field(&PlayerNew::team) == std::string("T02"),
                                                  {by(&PlayerNew::curRatingOVR, false)});
    ASSERT_EQ(players.size(), 53u);
    // The fixture's ratings, 40 + (n * 37) % 59, are all different for 53 players, so sorting
    // gives one possible order. The posOrder values then run from 99 for the best down to 47.
    for (std::size_t i = 0; i < players.size(); ++i)
        EXPECT_EQ(players[i].posOrder, 99.0 - static_cast<double>(i));
    EXPECT_EQ(store().first<PlayerNew>(field(&PlayerNew::team) == std::string("T09"))->posOrder, 0)
        << "other clubs keep their order";
    EXPECT_EQ(application().topScreen()->screenName(), "UnwindVC");
}

}  // namespace
}  // namespace ostrel::testing
