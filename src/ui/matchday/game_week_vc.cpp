/*
 * Plays the week's open fixtures one after another and then moves the league on. A press of the
 * sim button posts startSimTimer to the run loop; its repeating timer calls updateDisplay, which
 * rereads the store, redraws the rows and plays the first game still unplayed. The store decides
 * when the run is over: the tick that finds nothing unplayed swaps the sim button for the finish
 * button. The table draws from shownGames_, a copy of the stored games, so the copy is replaced
 * and the table reloaded together.
 */
#include "ui/matchday/game_week_vc.h"

#include <algorithm>

#include "core/clock.h"
#include "core/failure.h"
#include "players/contract_offers.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "season/calendar_moves.h"
#include "season/post_game.h"
#include "sim/game_engine.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/look/screen_parts.h"

namespace ostrel {
namespace {

constexpr double tickSeconds = 0.1;
// Needed twice: the title is cleared while the spinner turns, and endSimulation puts it back.
constexpr const char* simGamesTitle = "SIM GAMES";

// Built anew for each fetch, so it follows the current week and season.
Query<GameNew> weekQuery() {
    const GameState& gs = gameState();
    return field(&GameNew::week) == gs.curWeek && field(&GameNew::season) == gs.curSeason &&
           !(field(&GameNew::teamAway) == "Bye");
}

}  // namespace

// A table 602 high with 16 games gives (602 - 42) / 16 = 35 a row; with 10 games the share is 56
// and is cut to 40. No games returns 40 before the division by zero could happen.
double gameRowHeight(double tableHeight, int games) {
    if (games <= 0) return 40;
    return std::clamp((tableHeight - 42) / games, 32.0, 40.0);
}

GameWeekVC::~GameWeekVC() {
    stopTimer();
}

void GameWeekVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 8;
    root->layout().padding = Insets::symmetric(8, 0);
    scheduleTable_ = root->add<TableView>("scheduleTable");
    scheduleTable_->layout().grow = 1;
    scheduleTable_->registerCell<GameWeekCellVC>("gamecell");
    View* buttons = root->add<View>("weekButtons");
    buttons->layout().padding = Insets::symmetric(0, 16);
    buttons->layout().spacing = 8;
    simGamesDisplay_ = addActionButton(*buttons, "simGamesDisplay", simGamesTitle, "ThemeGreen");
    activityIndicator_ = addButtonSpinner(*simGamesDisplay_);
    finishWeekDisplay_ =
        addActionButton(*buttons, "finishWeekDisplay", "FINISH WEEK", "ThemeGreen");
    simGamesDisplay_->onTap = [this] { simGames(); };
    finishWeekDisplay_->onTap = [this] { finishWeek(); };
    setView(std::move(root));
}

void GameWeekVC::viewDidLoad() {
    applyDarkModeSetting();
    activityIndicator_->hidden = true;
    navigationItem().hidesBackButton = false;
    navigationItem().title = "WEEK " + std::to_string(gameState().curWeek);
    // The detail screen comes back here by its unwind; the screen keeps its state.
    registerUnwindAction("unwindToGameWeek");
    // One of the two buttons is shown from the start, so a week already played in full goes
    // straight to finishing.
    const bool unplayed = !wkGamesIncomplete().empty();
    simGamesDisplay_->hidden = !unplayed;
    finishWeekDisplay_->hidden = unplayed;
    scheduleTable_->dataSource = this;
    scheduleTable_->delegate = this;
    shownGames_ = wkGames();
    scheduleTable_->reloadData();
}

void GameWeekVC::viewWillAppear() {
    applyDarkModeSetting();
}

std::vector<GameNew> GameWeekVC::wkGames() const {
    return store().fetch<GameNew>(weekQuery());
}

std::vector<GameNew> GameWeekVC::wkGamesIncomplete() const {
    return store().fetch<GameNew>(weekQuery() && field(&GameNew::complete) == false);
}

void GameWeekVC::simGames() {
    // The timer starts on a later turn of the run loop, never inside the button's own action;
    // a second press before then starts nothing more.
    if (simStarted_) return;
    simStarted_ = true;
    std::weak_ptr<ViewController> self = shared_from_this();
    mainRunLoop().post([self] {
        if (auto screen = std::static_pointer_cast<GameWeekVC>(self.lock()))
            screen->startSimTimer();
    });
}

void GameWeekVC::startSimTimer() {
    // The week's games are one action, a game a tick.
    application().beginAction();
    navigationItem().hidesBackButton = true;
    simGamesDisplay_->userInteractionEnabled = false;
    scheduleTable_->userInteractionEnabled = false;
    simGamesDisplay_->title.clear();
    activityIndicator_->hidden = false;
    activityIndicator_->startAnimating();
    // An earlier timer is stopped before its handle is overwritten, so two can't tick at once.
    stopTimer();
    // The timer holds the screen weakly and so doesn't keep it alive; a tick that finds it gone
    // cancels the timer.
    std::weak_ptr<ViewController> self = shared_from_this();
    timer_ = mainRunLoop().scheduleTimer(tickSeconds, true, [self](Timer& timer) {
        if (auto screen = std::static_pointer_cast<GameWeekVC>(self.lock()))
            screen->updateDisplay();
        else
            timer.invalidate();
    });
    timerRunning_ = true;
}

// The handle stays set after the stop, so simulating() turns false through the flag alone.
void GameWeekVC::stopTimer() {
    if (timer_) timer_->invalidate();
    timerRunning_ = false;
}

// The rows are read before a game is played, so its result shows one tick later. With three games
// open, ticks one to three play one each, and the fourth shows the last result and ends the run.
void GameWeekVC::updateDisplay() {
    const auto unplayed = wkGamesIncomplete();
    shownGames_ = wkGames();
    scheduleTable_->reloadData();
    if (unplayed.empty()) {
        activityIndicator_->stopAnimating();
        activityIndicator_->hidden = true;
        scheduleTable_->userInteractionEnabled = true;
        simGamesDisplay_->hidden = true;
        finishWeekDisplay_->hidden = false;
        // Asked before stopTimer, which clears the flag.
        if (timerRunning_) application().endAction();
        stopTimer();
        return;
    }
    const GameNew& game = unplayed.front();
    gameState().currentGameIden = game.iden;
    GameEngine engine;
    try {
        saveGameSync(engine.playGame(GameSetup::of(game)));
    } catch (const Failure&) {
        // A game that cannot be played ends the run: its alert is told once, not every tick.
        endSimulation();
        throw;
    }
}

void GameWeekVC::endSimulation() {
    stopTimer();
    activityIndicator_->stopAnimating();
    activityIndicator_->hidden = true;
    navigationItem().hidesBackButton = false;
    scheduleTable_->userInteractionEnabled = true;
    simGamesDisplay_->userInteractionEnabled = true;
    simGamesDisplay_->title = simGamesTitle;
    // Without this the guard in simGames would ignore the next press.
    simStarted_ = false;
}

void GameWeekVC::finishWeek() {
    // A second press while the first one leads away advances nothing more.
    if (finished_) return;
    finished_ = true;
    const GameState& gs = gameState();
    // The fourth week after the regular season is the last: with a length of 17 that is week 21,
    // and no further week is advanced to.
    if (gs.curWeek == gs.curSeasonLength + 4) {
        resetOfferedCounts();
        performSegue("toChamps", this);
        return;
    }
    try {
        finishWeekAdvance();
    } catch (const Failure&) {
        finished_ = false;  // nothing moved: a press may try again
        throw;
    }
    performSegue("unwindToTab", this);
}

int GameWeekVC::numberOfRows(TableView&, int) {
    return static_cast<int>(shownGames_.size());
}

TableViewCell& GameWeekVC::cellForRow(TableView& table, IndexPath indexPath) {
    auto& cell = table.dequeue<GameWeekCellVC>("gamecell");
    cell.configureWeekGame(shownGames_[static_cast<std::size_t>(indexPath.row)]);
    return cell;
}

void GameWeekVC::didSelectRow(TableView&, IndexPath indexPath) {
    // The row's game as stored now, since it may have been played since the list was read.
    const auto game =
        store().find<GameNew>(shownGames_[static_cast<std::size_t>(indexPath.row)].iden);
    // A row whose game is unplayed or no longer stored doesn't open.
    if (!game || !game->complete) return;
    selection().selectedGame = *game;
    performSegue("viewGameDetail2", this);
}

// Before the table has a height the share is negative, and the clamp gives 32.
std::optional<double> GameWeekVC::heightForRow(TableView& table, IndexPath) {
    return gameRowHeight(table.size().height, static_cast<int>(shownGames_.size()));
}

}  // namespace ostrel
