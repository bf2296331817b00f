#include "ui/matchday/game_sim_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "season/post_game.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/matchday/game_log_cell_vc.h"
#include "ui/matchday/view_parts.h"
#include "ui/shell/screen_parts.h"

namespace ostrel {
namespace {

constexpr double slowestTick = 2.0, quickestTick = 0.1;
constexpr double gameSeconds = 3600, quarterSeconds = 900;

Button* addSymbolButton(View& parent, const std::string& name, const std::string& symbol) {
    auto* b = parent.add<Button>(name);
    b->symbol = symbol;
    b->layout().width = 48;
    b->layout().height = 48;
    return b;
}

}  // namespace

double& tickInterval() {
    static double interval = 0.5;
    return interval;
}

double slowerInterval(double interval) {
    return std::min(interval * 2, slowestTick);
}

double quickerInterval(double interval) {
    const double half = interval * 0.5;
    return half <= quickestTick ? quickestTick : half;
}

GameSimVC::~GameSimVC() {
    stopTimer();
}

void GameSimVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;
    root->layout().padding = Insets::symmetric(10, 0);

    // Scoreboard.
    View* board = addCentredRow(*root, "scoreBoard");
    board->layout().padding = Insets::symmetric(0, 10);
    auto side = [&](const std::string& n, View*& bg, Label*& big, Label*& score) {
        bg = board->add<View>("Team" + n + "BG");
        bg->layout().grow = 1;
        bg->layout().padding = Insets::all(6);
        bg->layer().cornerRadius = 6;
        big = addCentredLabel(*bg, "Team" + n + "Big", 20);
        bg->add<ImageView>("Poss" + n);
        addCentredLabel(*bg, "Event" + n, 11, false);
        score = addCentredLabel(*bg, "Score" + n, 30);
    };
    side("1", team1BG_, team1Big_, score1_);
    quarterTime_ = addCentredLabel(*board, "QuarterTime", 13);
    quarterTime_->layout().width = 86;
    side("2", team2BG_, team2Big_, score2_);
    clockProgress_ = root->add<ProgressView>("clockProgress");
    clockProgress_->layout().margin = Insets::symmetric(0, 10);

    // Down and distance, the ball and the play banner.
    View* field = root->add<View>("trapeziumPitch");
    field->layout().padding = Insets::symmetric(4, 10);
    field->layout().spacing = 4;
    View* below = addCentredRow(*field, "BelowPitch");
    downSegControl_ = below->add<SegmentedControl>(
        "DownSegControl", std::vector<std::string>{"1ST", "2ND", "3RD", "4TH"});
    downSegControl_->enabled = false;
    toFirstLabel_ = addCentredLabel(*below, "ToFirstLabel", 13);
    fieldPos_ = addCentredLabel(*field, "FieldPos", 13);
    eventBanner_ = field->add<View>("EventBanner");
    eventBanner_->layer().cornerRadius = 4;
    eventProgress_ = addCentredLabel(*eventBanner_, "EventProgress", 16);

    segDisplay_ = root->add<SegmentedControl>(
        "segDisplay", std::vector<std::string>{"PLAY BY PLAY", "TEAM STATS"});
    segDisplay_->layout().margin = Insets::symmetric(0, 10);
    segDisplay_->onValueChanged = [this] { changeSegDisplay(); };
    playerStatsTable_ = root->add<TableView>("playerStatsTable");
    playerStatsTable_->layout().grow = 1;
    playerStatsTable_->windowSize = 20;
    playerStatsTable_->registerCell("playCell", [] { return std::make_unique<GameLogCellVC>(); });
    teamStatsView_ = root->add<View>("teamStatsView");
    teamStatsView_->layout().grow = 1;
    statsTable_ = teamStatsView_->add<TableView>("statsTable");
    statsTable_->layout().grow = 1;
    statsTable_->registerCell("gameStatsCellHeader", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::CompareHeader);
    });
    statsTable_->registerCell("gameStatsCell", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::Compare);
    });

    // Controls; the preview covers them until the start.
    gameControlView_ = addCentredRow(*root, "GameControlView");
    gameControlView_->layout().justify = "center";
    slow_ = addSymbolButton(*gameControlView_, "slowBut", "backward.circle.fill");
    playPause_ = addSymbolButton(*gameControlView_, "playPauseImg", "pause.circle.fill");
    quick_ = addSymbolButton(*gameControlView_, "quickBut", "forward.circle.fill");
    slow_->onTap = [this] { slowBut(); };
    playPause_->onTap = [this] { playPauseBut(); };
    quick_->onTap = [this] { quickBut(); };
    finishGameDisplay_ = addActionButton(*root, "finishGameDisplay", "FINISH GAME", "ThemeGreen");
    finishGameDisplay_->layout().margin = Insets::symmetric(0, 16);
    finishGameDisplay_->onTap = [this] { finishGame(); };

    initialGamePreview_ = root->add<View>("initialGamePreview");
    initialGamePreview_->layout().padding = Insets::all(16);
    initialGamePreview_->layout().spacing = 8;
    initialGamePreview_->backgroundColor = Color::named("ThemeVeryLightGray");
    previewBannerHead_ = addCentredLabel(*initialGamePreview_, "previewBannerHead", 18);
    View* teams = addCentredRow(*initialGamePreview_, "previewTeams");
    teams->layout().justify = "between";
    View* away = teams->add<View>("previewAway");
    awayTmName_ = addCentredLabel(*away, "awayTmName", 22);
    awayTmRec_ = addCentredLabel(*away, "awayTmRec", 12, false);
    View* home = teams->add<View>("previewHome");
    homeTmName_ = addCentredLabel(*home, "homeTmName", 22);
    homeTmRec_ = addCentredLabel(*home, "homeTmRec", 12, false);
    startGameView_ =
        addActionButton(*initialGamePreview_, "startGameView", "START GAME", "ThemeGreen");
    startGameView_->onTap = [this] { startGameBut(); };
    backButton_ = addActionButton(*initialGamePreview_, "backButton", "BACK", "NavDarkGray");
    backButton_->onTap = [this] { backButtonAct(); };
    setView(std::move(root));
}

void GameSimVC::viewDidLoad() {
    applyDarkModeSetting();
    playerStatsTable_->dataSource = statsTable_->dataSource = this;
    playerStatsTable_->delegate = statsTable_->delegate = this;
    teamStatsView_->hidden = true;
    playerStatsTable_->hidden = false;
    finishGameDisplay_->hidden = true;
    // The controls answer only once the game runs.
    gameControlView_->hidden = true;
    const auto game = store().find<GameNew>(gameState().currentGameIden);
    OSTREL_CHECK(game, "the live game has no stored game to play");
    engine_.prepareGame(GameSetup::of(*game));
    const TeamNew away = teamNamed(engine_.gameTeamNames[0]);
    const TeamNew home = teamNamed(engine_.gameTeamNames[1]);
    colors = gameColors(away, home);
    colors.dark = effectiveStyle() == InterfaceStyle::Dark;
    previewBannerHead_->text = "WEEK " + std::to_string(game->week);
    awayTmName_->text = team1Big_->text = away.name;
    homeTmName_->text = team2Big_->text = home.name;
    awayTmRec_->text = away.sznRecordText();
    homeTmRec_->text = home.sznRecordText();
    team1BG_->backgroundColor = colors.teamColorOne;
    team2BG_->backgroundColor = colors.teamColorTwo;
    for (Label* l : {team1Big_, score1_}) l->textColor = colors.teamColorOneText;
    for (Label* l : {team2Big_, score2_}) l->textColor = colors.teamColorTwoText;
    redraw();
}

void GameSimVC::viewWillAppear() {
    applyDarkModeSetting();
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = true;
}

void GameSimVC::viewWillDisappear() {
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = false;
    // A game left running would go on playing behind another screen.
    stopTimer();
    timerRunning_ = false;
    showPlayPause(false);
}

void GameSimVC::scheduleTimer() {
    stopTimer();
    std::weak_ptr<ViewController> self = shared_from_this();
    liveGameTimer_ = mainRunLoop().scheduleTimer(tickInterval(), true, [self](Timer& timer) {
        if (auto screen = std::static_pointer_cast<GameSimVC>(self.lock()))
            screen->playNextStep();
        else
            timer.invalidate();
    });
}

void GameSimVC::stopTimer() {
    if (liveGameTimer_) liveGameTimer_->invalidate();
    liveGameTimer_.reset();
}

bool GameSimVC::hasLiveTimer() const {
    return liveGameTimer_ && liveGameTimer_->isValid();
}

void GameSimVC::showPlayPause(bool running) {
    playPause_->symbol = running ? "pause.circle.fill" : "play.circle.fill";
    playPause_->tintColor = Color::named(running ? "RatRed" : "ThemeGreen");
}

void GameSimVC::startGameBut() {
    // One game, one timer: a second press starts nothing more.
    if (started_) return;
    started_ = true;
    initialGamePreview_->hidden = true;
    gameControlView_->hidden = false;
    timerRunning_ = true;
    scheduleTimer();
    showPlayPause(true);
    startGameView_->hidden = backButton_->hidden = true;
}

void GameSimVC::playPauseBut() {
    if (!started_ || engine_.gameOverFlag) return;
    if (timerRunning_) {
        stopTimer();
        timerRunning_ = false;
        showPlayPause(false);
    } else {
        showPlayPause(true);
        timerRunning_ = true;
        scheduleTimer();
    }
}

void GameSimVC::slowBut() {
    tickInterval() = slowerInterval(tickInterval());
    if (started_ && timerRunning_) scheduleTimer();
}

void GameSimVC::quickBut() {
    tickInterval() = quickerInterval(tickInterval());
    if (started_ && timerRunning_) scheduleTimer();
}

void GameSimVC::backButtonAct() {
    if (started_) return;
    if (NavigationController* nav = navigationController()) nav->pop();
}

void GameSimVC::playNextStep() {
    if (!timerRunning_) {
        stopTimer();
        return;
    }
    if (engine_.gameOverFlag) {
        engine_.updateClockText();
        redraw();
        finishGameDisplay_->hidden = false;
        gameControlView_->hidden = true;
        timerRunning_ = false;
        stopTimer();
        return;
    }
    engine_.playStep();
    redraw();
}

void GameSimVC::redraw() {
    const double elapsed = static_cast<double>(engine_.curQuarter - 1) * quarterSeconds +
                           (quarterSeconds - static_cast<double>(engine_.quarterSecsLeft));
    clockProgress_->progress = std::min(elapsed / gameSeconds, 1.0);
    engine_.updateClockText();
    quarterTime_->text =
        "QTR " + std::to_string(engine_.curQuarter) + " - " + engine_.quarterClockText;
    score1_->text = std::to_string(engine_.gameScore[0]);
    score2_->text = std::to_string(engine_.gameScore[1]);
    downSegControl_->setSelectedIndex(static_cast<int>(engine_.curDown - 1));
    toFirstLabel_->text = "& " + std::to_string(engine_.yardsToFirstDown);
    const auto side = static_cast<std::size_t>(engine_.possessionIdx);
    const Int toGoal = engine_.ballYardsToGoal;
    // Past midfield the ball is on the defence's side of the field.
    const std::string& onSide =
        toGoal > 50 ? engine_.gameTeamNames[side] : engine_.gameTeamNames[1 - side];
    fieldPos_->text =
        "BALL ON: " + (toGoal == 50
                           ? std::string("50")
                           : onSide + " " + std::to_string(toGoal > 50 ? 100 - toGoal : toGoal));
    eventProgress_->text = engine_.playBannerText;
    eventBanner_->hidden = engine_.playBannerText.empty();
    eventBanner_->backgroundColor = side == 0 ? colors.teamColorOne : colors.teamColorTwo;
    eventProgress_->textColor = side == 0 ? colors.teamColorOneText : colors.teamColorTwoText;
    view().outlet<ImageView>("Poss1")->setSymbol(side == 0 ? "football.fill" : "");
    view().outlet<ImageView>("Poss2")->setSymbol(side == 1 ? "football.fill" : "");
    if (!teamStatsView_->hidden) statsTable_->reloadData();
    if (!playerStatsTable_->hidden) playerStatsTable_->reloadData();
}

void GameSimVC::changeSegDisplay() {
    const bool plays = segDisplay_->selectedIndex() == 0;
    playerStatsTable_->hidden = !plays;
    teamStatsView_->hidden = plays;
    (plays ? playerStatsTable_ : statsTable_)->reloadData();
}

void GameSimVC::finishGame() {
    // Pressed twice, or for a game already stored, nothing is written again.
    if (stored_) return;
    const auto game = store().find<GameNew>(gameState().currentGameIden);
    if (game && !game->complete && engine_.gameOverFlag) saveGameSync(engine_.takeResult());
    stored_ = true;
    performSegue("finishGame", this);
}

int GameSimVC::numberOfRows(TableView& table, int) {
    if (&table == statsTable_) return 9;
    return static_cast<int>(engine_.gameLogRows.size());
}

TableViewCell& GameSimVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    if (&table == statsTable_) {
        if (row == 0) {
            auto& cell = table.dequeue<GameLogCellVC>("gameStatsCellHeader");
            cell.configureLiveCompareHeader(engine_.gameTeamNames, colors);
            return cell;
        }
        auto& cell = table.dequeue<GameLogCellVC>("gameStatsCell");
        cell.configureLiveComparison(engine_.teamGameStats, colors, row);
        return cell;
    }
    // Latest play first.
    const auto& rows = engine_.gameLogRows;
    auto& cell = table.dequeue<GameLogCellVC>("playCell");
    cell.configurePlayRow(rows[rows.size() - 1 - static_cast<std::size_t>(row)], colors);
    return cell;
}

}  // namespace ostrel
