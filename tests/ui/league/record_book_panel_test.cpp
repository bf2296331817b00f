// The record book and the grid of final scores of the league tab: waiting until the job has
// read the save, then a section per category with its three scopes, the grid's cells and
// count, and a picked score's games with their share of all played games; a job that outlives
// its save, and one that cannot read it.
#include <gtest/gtest.h>

#include <filesystem>

#include "league/save_games.h"
#include "league_tab_fixture.h"
#include "records/selection.h"
#include "store/slots.h"
#include "support/temp_store.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/matchday/game_detail_vc.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

class RecordBookPanel : public LeagueTabTest {
  protected:
    static void addGame(Int season, Int week, Int away, Int home, bool complete = true) {
        store().write([&](WriteTx& tx) {
            GameNew g;
            g.season = season;
            g.week = week;
            g.teamAway = code(0, 1);
            g.teamHome = userCode;
            g.aPoints = away;
            g.hPoints = home;
            g.complete = complete;
            tx.add(g);
        });
    }
    // A passer with a game, a season and a career line.
    static PlayerNew addPasser() {
        PlayerNew p;
        p.forename = "Max";
        p.surname = "Arm";
        p.basePosition = p.position = "QB";
        p.team = userCode;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            for (auto [season, week, yards] : {std::tuple{Int{2026}, Int{3}, Int{410}},
                                               {Int{2026}, Int{0}, Int{2900}},
                                               {Int{0}, Int{0}, Int{2900}}}) {
                GameStat s;
                s.playerIden = p.iden;
                s.playerPos = "QB";
                s.season = season;
                s.week = week;
                s.team = userCode;
                s.oppo = code(0, 1);
                s.passYd = yards;
                tx.add(s);
            }
        });
        return p;
    }
    static std::string cellText(MyTeamStandingsVC& screen, int r, int c) {
        auto& cell = screen.cellForItem(screen.scoriGridCollectionView(), {r, c});
        return cell.outlet<Label>("titleLabel")->text;
    }
};

TEST_F(RecordBookPanel, WaitsForTheJobThenShowsEveryCategoryInThreeScopes) {
    MyTeamStandingsVC& empty = openLeagueTab(5);
    empty.recordsAct();
    empty.subTwoAct();
    EXPECT_EQ(empty.titleForHeader(empty.leagueTable(), 0), "Will Appear Next Week");
    empty.waitForRecordBooks();
    EXPECT_TRUE(empty.recordsUpdated);
    EXPECT_EQ(empty.numberOfSections(empty.leagueTable()), 13);
    EXPECT_EQ(empty.numberOfRows(empty.leagueTable(), 0), 0);  // no lines yet
    EXPECT_EQ(empty.uniqueScores().text, "0");

    const PlayerNew passer = addPasser();
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.recordsAct();
    screen.subTwoAct();
    TableView& table = screen.leagueTable();
    // Until the hand-over has run on the main loop, the panel waits.
    EXPECT_EQ(screen.numberOfSections(table), 1);
    EXPECT_EQ(screen.titleForHeader(table, 0), "Loading...Please Be Patient");
    EXPECT_EQ(screen.numberOfRows(table, 0), 0);
    screen.waitForRecordBooks();
    EXPECT_EQ(screen.titleForHeader(table, 0), "Pass Yards");
    EXPECT_EQ(screen.titleForHeader(table, 12), "Fantasy Points");
    ASSERT_EQ(screen.numberOfRows(table, 0), 3);
    const char* expected[] = {"410 Pass Yards", "2,900 Pass Yards", "2,900 Pass Yards"};
    for (int row = 0; row < 3; ++row) {
        auto& cell = dynamic_cast<RecordCellVC&>(screen.cellForRow(table, {0, row}));
        EXPECT_EQ(cell.plyrRecordStat->text, expected[row]);
        EXPECT_EQ(cell.plyrName->text, "Max Arm");
    }
    screen.didSelectRow(table, {0, 1});
    EXPECT_TRUE(dynamic_cast<PlayerVC*>(top(screen)));
    EXPECT_EQ(selection().selectedPlayer.iden, passer.iden);
}

TEST_F(RecordBookPanel, TheGridCountsEitherOrderAndAPickedScoreListsItsGames) {
    addGame(2025, 3, 24, 17);
    addGame(2026, 2, 17, 24);
    addGame(2026, 3, 20, 20);
    addGame(2026, 4, 103, 7);
    addGame(2026, 5, 24, 17, false);
    MyTeamStandingsVC& screen = openLeagueTab(5);
    CollectionView& grid = screen.scoriGridCollectionView();
    EXPECT_EQ(screen.numberOfSections(grid), 0);
    screen.waitForRecordBooks();
    EXPECT_EQ(screen.numberOfSections(grid), 101);
    EXPECT_EQ(screen.numberOfItems(grid, 0), 101);
    EXPECT_EQ(screen.uniqueScores().text, "2");
    EXPECT_EQ(screen.maxScori, 2);

    // The row is the higher score, the column the lower; above the diagonal stays blank.
    EXPECT_EQ(cellText(screen, 25, 18), "2");
    EXPECT_EQ(cellText(screen, 18, 25), "");
    EXPECT_EQ(cellText(screen, 21, 21), "1");
    EXPECT_EQ(cellText(screen, 0, 25), "24");
    EXPECT_EQ(cellText(screen, 25, 0), "24");
    EXPECT_EQ(cellText(screen, 8, 1), "");
    auto& most = screen.cellForItem(grid, {25, 18});
    EXPECT_EQ(most.backgroundColor, Color::named("ThemeGreen"));
    EXPECT_EQ(most.outlet<Label>("titleLabel")->backgroundColor,
              Color::named("CustomBlack").withAlpha(2.0 / 3.0));

    // Either half of the grid finds the same two games, of four played.
    screen.recordsAct();
    screen.subThreeAct();
    screen.leagueSeg().choose(1);
    EXPECT_FALSE(screen.scorigamiView().hidden);
    EXPECT_TRUE(screen.scoriDetailView().hidden);
    grid.tapItem({18, 25});
    EXPECT_FALSE(screen.scoriDetailView().hidden);
    EXPECT_EQ(screen.scoriHowMany().text, "Games: 2");
    EXPECT_EQ(screen.scoriScore().text, "17 : 24");
    EXPECT_EQ(screen.scoriRank().text, "50.0%");
    EXPECT_EQ(screen.numberOfRows(screen.scoriGamesTable(), 0), 2);
    // A score never seen, or a header, leaves the detail as it was.
    grid.tapItem({60, 2});
    grid.tapItem({0, 0});
    EXPECT_EQ(screen.scoriScore().text, "17 : 24");
    EXPECT_EQ(screen.selScoriGames.size(), 2u);

    const std::string picked = screen.selScoriGames[1].iden;
    screen.didSelectRow(screen.scoriGamesTable(), {0, 1});
    EXPECT_TRUE(dynamic_cast<GameDetailVC*>(top(screen)));
    EXPECT_EQ(selection().selectedGame.iden, picked);
}

TEST_F(RecordBookPanel, TheShareOfAPickedScoreIsCutToHundredthsOfAPerCent) {
    store().write([](WriteTx& tx) {
        for (int i = 0; i < 1150; ++i) {
            GameNew g;
            g.complete = true;
            g.aPoints = i < 3 ? (i == 1 ? 0 : 3) : 10;
            g.hPoints = i < 3 ? (i == 1 ? 3 : 0) : 7;
            tx.add(g);
        }
    });
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.waitForRecordBooks();
    screen.scoriGridCollectionView().tapItem({4, 1});
    EXPECT_EQ(screen.scoriHowMany().text, "Games: 3");
    EXPECT_EQ(screen.scoriRank().text, "0.26%");  // 3 of 1,150
}

TEST_F(RecordBookPanel, AJobHandsNothingOverOnceAnotherSaveIsOpen) {
    addPasser();
    // Slot 2: the same league, its record holder renamed. The fixture's league is no whole
    // save, which the slots' look would refuse: the files are selected as they are.
    releaseStoreFile(slotFile(1).string());
    std::filesystem::copy_file(slotFile(1), slotFile(2));
    selectStoreFile(slotFile(2).string());
    store().write([](WriteTx& tx) {
        tx.update(*tx.first<PlayerNew>(), [](PlayerNew& p) { p.surname = "Lob"; });
    });
    selectStoreFile(slotFile(1).string());

    MyTeamStandingsVC& first = openLeagueTab(5);
    const auto firstTabs = tabs;
    selectStoreFile(slotFile(2).string());
    first.waitForRecordBooks();
    EXPECT_FALSE(first.recordsUpdated);
    EXPECT_FALSE(first.recordsFailed());
    EXPECT_TRUE(first.topRecordsGame.empty());

    MyTeamStandingsVC& second = openLeagueTab(5);
    second.recordsAct();
    second.subTwoAct();
    second.waitForRecordBooks();
    auto& cell = dynamic_cast<RecordCellVC&>(second.cellForRow(second.leagueTable(), {0, 0}));
    EXPECT_EQ(cell.plyrName->text, "Max Lob");
}

TEST_F(RecordBookPanel, AJobHandsNothingOverOnceItsSlotHoldsANewGame) {
    addPasser();
    MyTeamStandingsVC& screen = openLeagueTab(5);
    ASSERT_TRUE(deleteSlot(1));
    ASSERT_TRUE(startNewGameInSlot(1));
    screen.waitForRecordBooks();
    EXPECT_FALSE(screen.recordsUpdated);
    EXPECT_FALSE(screen.recordsFailed());
}

TEST_F(RecordBookPanel, ASaveTheJobCannotReadSaysSoAndTheNextVisitTriesAgain) {
    addPasser();
    const std::filesystem::path file = slotFile(1), whole = file.string() + ".whole";
    releaseStoreFile(file.string());
    std::filesystem::copy_file(file, whole);
    damageTable(file, "GameStat");
    // Opening it would find the damage first: selected as it is, the job meets it.
    EXPECT_EQ(openSaveSlot(1).state, StoreFileState::Damaged);
    selectStoreFile(file.string());
    MyTeamStandingsVC& screen = openLeagueTab(5);
    screen.waitForRecordBooks();
    screen.recordsAct();
    screen.subTwoAct();
    TableView& table = screen.leagueTable();
    EXPECT_TRUE(screen.recordsFailed());
    EXPECT_FALSE(screen.recordsUpdated);
    EXPECT_EQ(screen.numberOfSections(table), 1);
    EXPECT_EQ(screen.titleForHeader(table, 0), "Could Not Load Records");
    EXPECT_EQ(screen.numberOfRows(table, 0), 0);

    // Mended, the save is read when the tab shows again.
    releaseStoreFile(file.string());
    std::filesystem::copy_file(whole, file, std::filesystem::copy_options::overwrite_existing);
    selectStoreFile(file.string());
    const int league = tabs->selectedIndex();
    tabs->setSelectedIndex(0);
    tabs->setSelectedIndex(league);
    EXPECT_FALSE(screen.recordsFailed());
    EXPECT_EQ(screen.titleForHeader(table, 0), "Loading...Please Be Patient");
    screen.waitForRecordBooks();
    EXPECT_EQ(screen.titleForHeader(table, 0), "Pass Yards");
    auto& cell = dynamic_cast<RecordCellVC&>(screen.cellForRow(table, {0, 0}));
    EXPECT_EQ(cell.plyrName->text, "Max Arm");
}

TEST(ScoreShare, HundredthsOfAPerCentCutInWholeNumbers) {
    struct Case {
        Int games, played;
        std::string text;
    };
    const Case cases[] = {{3, 1148, "0.26%"}, {7, 2000, "0.35%"}, {1, 1, "100.0%"},
                          {57, 100, "57.0%"}, {1, 3, "33.33%"},   {0, 0, "0.0%"}};
    for (const Case& c : cases) EXPECT_EQ(scoreShareText(c.games, c.played), c.text) << c.games;
}

}  // namespace
}  // namespace ostrel::testing
