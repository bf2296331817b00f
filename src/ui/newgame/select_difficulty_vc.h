// The difficulty and the GM's reputation: three levels that set the save's gameplay settings,
// and three reputations that decide which clubs will talk to the GM. Either button stores both;
// one leads to the grid of clubs, the other straight to a club drawn from those open to him.
#pragma once

#include <string>

#include "ui/kit/view_controller.h"

namespace ostrel {

// The description of a level or a reputation, one line per setting; an index other than 0
// and 1 gives the texts of 2.
std::string difficultyDetailText(int levelIndex);
std::string reputationDetailText(int reputationIndex);

class SelectDifficultyVC : public ViewController {
  public:
    OSTREL_SCREEN(SelectDifficultyVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void diffSegAct() { updateDetailTexts(); }
    void repSegAct() { updateDetailTexts(); }
    void goToSelTm();
    void goToRandTm();

    void updateDetailTexts();
    void saveDifficultyChoice();
    void pickRandomTeam();

  protected:
    void loadView() override;
    void viewDidLoad() override;
};

}  // namespace ostrel
