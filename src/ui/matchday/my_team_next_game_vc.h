// The club's next-game tab: where the season stands (the next game with the opponent's panel,
// a bye, a playoff round, elimination or the off-season stage), and the next-week, sim-game
// and play-game buttons, whose every press passes the week-advance gate first.
#pragma once

#include <vector>

#include "records/game.h"
#include "records/players.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class FaceStack;
class Label;

class MyTeamNextGameVC : public ViewController {
  public:
    OSTREL_SCREEN(MyTeamNextGameVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    GameNew nextGame;
    std::vector<PlayerNew> offToWatch;
    std::vector<PlayerNew> defToWatch;

    void fillNextGamePanel();
    void nextWeekAction();
    void simGameAction();
    void playGameSegue();

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    // The gate's checks; true when they all pass (else its alert is shown).
    bool passesGate();
    void selectTab(int index);
    // An "Are You Sure?" alert with its way back to a tab and its "Continue".
    void confirm(const std::string& message, const std::string& backTitle, int backTab,
                 std::function<void()> proceed);
    void showWatched(const PlayerNew* player, FaceStack* face, Label* name, Label* details,
                     Label* position);

    Label* topLabel_ = nullptr;
    Label* nextGameHomeAway_ = nullptr;
    View* tmDetailsView_ = nullptr;
    Label* tmName_ = nullptr;
    Label* tmRecord_ = nullptr;
    Label* tmOvrRating_ = nullptr;
    Label* tmOffStyle_ = nullptr;
    Label* tmOffRating_ = nullptr;
    Label* tmDefStyle_ = nullptr;
    Label* tmDefRating_ = nullptr;
    FaceStack* tmOffFace_ = nullptr;
    FaceStack* tmDefFace_ = nullptr;
    Label *tmOffName_ = nullptr, *tmOffDetails_ = nullptr, *tmOffPosition_ = nullptr;
    Label *tmDefName_ = nullptr, *tmDefDetails_ = nullptr, *tmDefPosition_ = nullptr;
    Button* nextWeekButton_ = nullptr;
    Button* simGameButton_ = nullptr;
    Button* playGameButton_ = nullptr;
};

}  // namespace ostrel
