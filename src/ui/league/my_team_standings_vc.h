// The league tab: five panels chosen by the tabs across its top (the standings, the power
// rankings, the clubs' and the players' statistics, the records), sub-panels for the last three,
// and a segmented control for the view within a panel. The standings show the divisions,
// conferences or the whole league in standings order, or the playoff bracket; the records hold
// the Hall of Fame, the record book, the champions of every season and the grid of final
// scores; the statistics panels list the season's clubs and players, sorted by any column. A
// row opens its club, player, coach or game. The screen only reads the league; the record book
// and the score counts are read once, when the screen loads, on a thread of their own, and
// again when the screen next appears if that reading failed.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/league/playoff_bracket.h"
#include "ui/league/record_books_job.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Label;
class SegmentedControl;

// A final score's games as a share of every played game, in hundredths of a per cent cut
// toward zero, with at least one decimal: 3 of 1,148 -> "0.26%", 1 of 1 -> "100.0%".
std::string scoreShareText(Int games, Int played);

class MyTeamStandingsVC : public ViewController,
                          public TableDataSource,
                          public TableDelegate,
                          public CollectionDataSource,
                          public CollectionDelegate {
  public:
    OSTREL_SCREEN(MyTeamStandingsVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The panels, by navSelected.
    enum Panel : int { standings = 0, power = 1, teamStats = 2, playerStats = 3, records = 4 };

    void standingsAct();
    void powerAct();
    void teamStatAct();
    void plyrStatAct();
    void recordsAct();
    void subOneAct();
    void subTwoAct();
    void subThreeAct();
    // The segment changed: headers, overlays, the navigation button and the rows follow it.
    void leagueSegAct();
    // Switches the Hall of Fame between every club and the user's club alone.
    void navButtonAct();
    // A statistics column header: a second tap on the same column turns its order round.
    void statSort(int column);

    // Hides the detail of a final score.
    void scoriDetailClose();

    // Shows the chosen panel's views, segments and headers, colours the tabs and reloads.
    void showSelectedPanel();
    void colorPanelTabs();
    // The navigation button's title and, in the Hall of Fame, its list of players.
    void updateNavButton();
    void applyDarkModeSetting();

    int navSelected = 0;
    int navSelectedSub = 0;
    int sortSelected = 0;
    bool sortSelectedToggle = false;
    bool userHOF = false;

    // This season's clubs in standings order, and the copy the club statistics reorder.
    Results<SeasonRecord> divTeams;
    std::vector<SeasonRecord> divTeamsSorted;
    // The Hall of Fame, best first.
    Results<PlayerNew> hofPlyrs;
    Results<StaffNew> hofStf;
    // Every final played, the latest first.
    Results<GameNew> teamBowls;
    // The power rankings, first place first.
    Results<SeasonRecord> ovrPowRank, offPowRank, defPowRank;
    // This season's season lines, most fantasy points first, and the player table's rows.
    std::vector<GameStat> seasonStatArray;
    std::vector<GameStat> filteredSeasonStatArray;

    // Filled once by the record-book job, all together with recordsUpdated: per category, the
    // iden of the line holding the record of one game, a regular season and a career; the
    // games of each final score (either order), the different scores and the largest count.
    std::map<std::string, std::string> topRecordsGame, topRecordsSeason, topRecordsAll;
    std::array<std::array<Int, 100>, 100> scorigame{};
    Int uniqueScori = 0;
    Int maxScori = 0;
    bool recordsUpdated = false;
    // The job could not read the save: the record book says so until the screen next appears,
    // which starts the job again.
    bool recordsFailed() const { return recordsJob_.failed(); }
    // The games of the final score picked in the grid.
    std::vector<GameNew> selScoriGames;

    // Tests: waits for the record-book job and runs its hand-over.
    void waitForRecordBooks();

    SegmentedControl& leagueSeg() const { return *leagueSeg_; }
    TableView& leagueTable() const { return *leagueTable_; }
    const PlayoffBracket& bracket() const { return bracket_; }
    CollectionView& scoriGridCollectionView() const { return *scoriGrid_; }
    TableView& scoriGamesTable() const { return *scoriGamesTable_; }
    View& scorigamiView() const { return *scorigamiView_; }
    View& scoriDetailView() const { return *scoriDetailView_; }
    const Label& uniqueScores() const { return *uniqueScores_; }
    const Label& scoriHowMany() const { return *scoriHowMany_; }
    const Label& scoriScore() const { return *scoriScore_; }
    const Label& scoriRank() const { return *scoriRank_; }
    const Label& teamPlayerName() const { return *teamPlayerName_; }
    const Button& statName(int column) const { return *statNames_.at(std::size_t(column)); }

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView& table, int section) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView& table, IndexPath indexPath) override;

    // The grid of final scores: a header row and column, then the scores 0 to 99.
    int numberOfSections(CollectionView& grid) override;
    int numberOfItems(CollectionView& grid, int section) override;
    CollectionViewCell& cellForItem(CollectionView& grid, IndexPath indexPath) override;
    void didSelectItem(CollectionView& grid, IndexPath indexPath) override;
    std::optional<Size> sizeForItem(CollectionView& grid, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    // The statistics panels' column titles and rows, and their column order.
    void buildStatTable();
    void sortStatTable();
    // The grid of final scores, its count and the detail of a picked score, over the table.
    void buildScoreGrid(View& area);
    // Starts the record-book job; its results arrive in leagueRecordsReady's step, a failure
    // in recordsFailed().
    void buildLeagueRecords();
    void leagueRecordsReady();
    // The record line of a record-book row, if its holder is still stored.
    std::optional<GameStat> recordLine(int section, int row) const;
    // Whether the save has lines of every record scope yet.
    bool recordScopesFilled() const;
    // The panel and segment the table shows now.
    int panel() const;
    int segment() const;
    // The clubs of a standings section, in standings order.
    std::vector<SeasonRecord> standingsSection(int section) const;
    const Results<SeasonRecord>& powerList() const;
    // The Hall-of-Fame players of a position section.
    std::vector<PlayerNew> hofSection(int section) const;

    std::array<PanelTab, 5> panelTabs_{};
    std::array<PanelTab, 3> subTabs_{};
    Button* navButton_ = nullptr;
    View* navSecondaryView_ = nullptr;
    SegmentedControl* leagueSeg_ = nullptr;
    LayoutConstraint* leagueSegTop_ = nullptr;
    View* standingHeader_ = nullptr;
    View* statsHeader_ = nullptr;
    Label* teamPlayerName_ = nullptr;
    std::array<Button*, 5> statNames_{};
    TableView* leagueTable_ = nullptr;
    LayoutConstraint* leagueTableHeadGap_ = nullptr;
    View* playoffsView_ = nullptr;
    PlayoffBracket bracket_;
    View* scorigamiView_ = nullptr;
    View* scoriDetailView_ = nullptr;
    CollectionView* scoriGrid_ = nullptr;
    TableView* scoriGamesTable_ = nullptr;
    Label* uniqueScores_ = nullptr;
    Label* scoriHowMany_ = nullptr;
    Label* scoriScore_ = nullptr;
    Label* scoriRank_ = nullptr;
    // Last, so it is dropped first: a hand-over still queued then does nothing.
    RecordBooksJob recordsJob_;
};

}  // namespace ostrel
