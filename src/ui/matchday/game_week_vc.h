// The week's results: every game of the week, the unplayed ones played one whole game per tick
// of a 0.1 s timer, then finishing the week: the calendar moves on, the playoff round the new
// week needs is built and the league goes back to the between-phase screen (after the final,
// on to the champions).
#pragma once

#include <memory>
#include <vector>

#include "records/game.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class ActivityIndicator;
class Button;
class Timer;

// The height of one of `games` rows in a table of that height: the table's height less 42
// shared out, between 32 and 40.
double gameRowHeight(double tableHeight, int games);

class GameWeekVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(GameWeekVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
    ~GameWeekVC() override;

    void simGames();
    void startSimTimer();
    void updateDisplay();
    void finishWeek();

    // The week's games (byes left out) in the store's order, and the unplayed ones.
    std::vector<GameNew> wkGames() const;
    std::vector<GameNew> wkGamesIncomplete() const;
    bool simulating() const { return timer_ && timerRunning_; }

    int numberOfRows(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView&, IndexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void stopTimer();
    // Back to the screen before the run started.
    void endSimulation();
    std::shared_ptr<Timer> timer_;
    bool timerRunning_ = false;
    bool simStarted_ = false;
    bool finished_ = false;
    std::vector<GameNew> shownGames_;
    TableView* scheduleTable_ = nullptr;
    ActivityIndicator* activityIndicator_ = nullptr;
    Button* simGamesDisplay_ = nullptr;
    Button* finishWeekDisplay_ = nullptr;
};

}  // namespace ostrel
