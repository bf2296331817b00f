// The live game: the user's game of the week played in front of him, one engine step per tick
// of a repeating timer at the chosen speed, after a preview of both clubs' ratings, records and
// star players. After each step the scoreboard, the down and distance, the field (the
// first-down line moving and the last play traced in perspective), the play banner and the
// lower panel (the play-by-play latest first, the team comparison, or either club's players by
// statistics category) are redrawn. He can pause, resume, slow down and speed up; at the end a
// finish button stores the game and the week's results follow. A fixture is played live in one
// place at a time, and a live game whose fixture got its result elsewhere says so and closes.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "records/game.h"
#include "sim/game_engine.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/stat_categories.h"
#include "ui/matchday/game_colors.h"

namespace ostrel {

class Button;
class FaceStack;
class Layer;
class ProgressRing;
class ImageView;
class Label;
class ProgressView;
class SegmentedControl;
class TabBarController;
class Timer;

// Seconds between two ticks: 0.5 at program start, kept for the whole run.
double& tickInterval();
// The speed buttons' steps: doubled up to 2.0, halved down to 0.1.
double slowerInterval(double interval);
double quickerInterval(double interval);

class GameSimVC;
// The live game of that fixture still open, unplayed, somewhere in that tab bar, or null.
GameSimVC* openLiveGame(const std::string& gameIden, const TabBarController* tabs);

class GameSimVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(GameSimVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }
    GameSimVC();
    ~GameSimVC() override;

    void startGameBut();
    void playPauseBut();
    void slowBut();
    void quickBut();
    void backButtonAct();
    void finishGame();
    void changeSegDisplay();
    void playerStatsSegAct();
    void playNextStep();
    void buildGameStatLists();
    void colorControlsByPossession();
    void moveFirstDownLine();
    void drawPlayAnimation();

    // The players of the club chosen in playerStatsSeg, in the engine's order, and by category.
    std::vector<GameStatTemp> thisGameFilteredStats;
    std::array<std::vector<GameStatTemp>, statCategoryCount> categoryLists;

    const GameEngine& engine() const { return engine_; }
    const std::string& gameIden() const { return gameIden_; }
    bool timerRunning() const { return timerRunning_; }
    bool hasLiveTimer() const;
    GameColors colors;

    int numberOfSections(TableView& table) override;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

    // The field's size in points: the playing area between the goal lines.
    static constexpr double pitchWidth = 300, pitchHeight = 110;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

  private:
    void scheduleTimer();
    void stopTimer();
    // When the fixture's result was stored meanwhile (the week's results played it), stops the
    // game, tells the player and closes on his answer; true then.
    bool closeIfPlayedElsewhere();
    void redraw();
    void showPlayPause(bool running);
    void showPreview(const TeamNew& away, const TeamNew& home);
    void drawPitchSurface();
    void showBanner();
    Color fieldColor(Int side) const;
    // The container of the field's four layers, or null before they are built.
    Layer* fieldLayers() const;

    GameEngine engine_;
    std::string gameIden_;
    Results<GameNew> fixture_;
    bool started_ = false;
    bool timerRunning_ = false;
    bool stored_ = false;
    std::shared_ptr<Timer> liveGameTimer_;
    View* initialGamePreview_ = nullptr;
    Label *previewBannerHead_ = nullptr, *awayTmName_ = nullptr, *homeTmName_ = nullptr,
          *awayTmRec_ = nullptr, *homeTmRec_ = nullptr;
    View *team1BG_ = nullptr, *team2BG_ = nullptr;
    Label *team1Big_ = nullptr, *score1_ = nullptr, *team2Big_ = nullptr, *score2_ = nullptr;
    Label *event1_ = nullptr, *event2_ = nullptr;
    ImageView *poss1_ = nullptr, *poss2_ = nullptr;
    ProgressRing *awayRatRing_ = nullptr, *homeRatRing_ = nullptr;
    Label *awayRatNum_ = nullptr, *homeRatNum_ = nullptr, *awayTmStar_ = nullptr,
          *homeTmStar_ = nullptr;
    FaceStack *awayStarFace_ = nullptr, *homeStarFace_ = nullptr;
    View* pitchSurface_ = nullptr;
    View* trapeziumPitch_ = nullptr;
    Label *team1Small_ = nullptr, *team2Small_ = nullptr;
    View* belowPitch_ = nullptr;
    Label* quarterTime_ = nullptr;
    ProgressView* clockProgress_ = nullptr;
    SegmentedControl* downSegControl_ = nullptr;
    Label *toFirstLabel_ = nullptr, *fieldPos_ = nullptr, *eventProgress_ = nullptr;
    View* eventBanner_ = nullptr;
    SegmentedControl* segDisplay_ = nullptr;
    View* playerStatsSegView_ = nullptr;
    SegmentedControl* playerStatsSeg_ = nullptr;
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
