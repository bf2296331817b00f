// The live game: the user's game of the week played in front of him, one engine step per tick
// of a repeating timer at the chosen speed, with the scoreboard, the down and distance, the
// play banner, the play-by-play (latest first) and the team comparison redrawn after each
// step. He can pause, resume, slow down and speed up; at the end a finish button stores the
// game and the week's results follow.
#pragma once

#include <memory>
#include <vector>

#include "sim/game_engine.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/matchday/game_colors.h"

namespace ostrel {

class Button;
class ImageView;
class Label;
class ProgressView;
class SegmentedControl;
class Timer;

// Seconds between two ticks: 0.5 at program start, kept for the whole run.
double& tickInterval();
// The speed buttons' steps: doubled up to 2.0, halved down to 0.1.
double slowerInterval(double interval);
double quickerInterval(double interval);

class GameSimVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(GameSimVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
    ~GameSimVC() override;

    void startGameBut();
    void playPauseBut();
    void slowBut();
    void quickBut();
    void backButtonAct();
    void finishGame();
    void changeSegDisplay();
    void playNextStep();

    const GameEngine& engine() const { return engine_; }
    bool timerRunning() const { return timerRunning_; }
    bool hasLiveTimer() const;
    GameColors colors;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

  private:
    void scheduleTimer();
    void stopTimer();
    void redraw();
    void showPlayPause(bool running);

    GameEngine engine_;
    bool started_ = false;
    bool timerRunning_ = false;
    bool stored_ = false;
    std::shared_ptr<Timer> liveGameTimer_;
    View* initialGamePreview_ = nullptr;
    Label *previewBannerHead_ = nullptr, *awayTmName_ = nullptr, *homeTmName_ = nullptr,
          *awayTmRec_ = nullptr, *homeTmRec_ = nullptr;
    View *team1BG_ = nullptr, *team2BG_ = nullptr;
    Label *team1Big_ = nullptr, *score1_ = nullptr, *team2Big_ = nullptr, *score2_ = nullptr;
    Label* quarterTime_ = nullptr;
    ProgressView* clockProgress_ = nullptr;
    SegmentedControl* downSegControl_ = nullptr;
    Label *toFirstLabel_ = nullptr, *fieldPos_ = nullptr, *eventProgress_ = nullptr;
    View* eventBanner_ = nullptr;
    SegmentedControl* segDisplay_ = nullptr;
    TableView* playerStatsTable_ = nullptr;
    View* teamStatsView_ = nullptr;
    TableView* statsTable_ = nullptr;
    View* gameControlView_ = nullptr;
    Button *playPause_ = nullptr, *slow_ = nullptr, *quick_ = nullptr;
    Button* startGameView_ = nullptr;
    Button* backButton_ = nullptr;
    Button* finishGameDisplay_ = nullptr;
};

}  // namespace ostrel
