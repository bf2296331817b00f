// One game of the league, played or not: both clubs with their scores and records, the line
// score, and three views on a segmented control: the team comparison, the players' box score
// by category for one club at a time, and the play-by-play. A player's row opens his card.
#pragma once

#include <array>
#include <vector>

#include "records/game.h"
#include "records/players.h"
#include "ui/kit/table_view.h"
#include "ui/kit/table_view_cell.h"
#include "ui/kit/view_controller.h"
#include "ui/matchday/game_colors.h"

namespace ostrel {

class Label;
class SegmentedControl;

// The line score of one club: its points in each period, overtime and the total.
class GameDetailCellVC : public TableViewCell {
  public:
    explicit GameDetailCellVC(bool header = false);
    void configureLineScore(const GameNew& game, int row);
    Label* teamLabel = nullptr;
    std::array<Label*, 5> qtr{};  // qtr1 ... qtr5 (overtime)
    Label* total = nullptr;
};

class GameDetailVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(GameDetailVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // What a segment of segControl shows; segments without anything to show are left out.
    enum class Panel { Team, Players, Plays };
    const std::vector<Panel>& panels() const { return panels_; }

    void segAction();
    void playerStatsSegAct();
    void loadGameStats();
    void unwindToGameWeek();

    std::vector<GameStat> thisGameFilteredStats;
    std::array<std::vector<GameStat>, 9> categoryLists;
    std::vector<GameLogNew> gameLogsFromGame;
    GameColors colors;

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView& table, IndexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    Panel shownPanel() const;
    GameNew game_;
    std::vector<Panel> panels_;
    Label *awayTeamLabel_ = nullptr, *awayTeamScore_ = nullptr, *awayTeamRecord_ = nullptr;
    Label *homeTeamLabel_ = nullptr, *homeTeamScore_ = nullptr, *homeTeamRecord_ = nullptr;
    TableView* boxScoreTable_ = nullptr;
    TableView* playerBoxTable_ = nullptr;
    View* statsView_ = nullptr;
    TableView* statsTable_ = nullptr;
    View* playerStatsSegView_ = nullptr;
    SegmentedControl* playerStatsSeg_ = nullptr;
    SegmentedControl* segControl_ = nullptr;
};

}  // namespace ostrel
