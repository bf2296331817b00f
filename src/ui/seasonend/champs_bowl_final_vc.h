// The season's final: the season, the champion and the card of the final's most valuable
// player (face, name and two blocks of his game). When the user's club has won in any season
// after the save's first, a review panel asks for a review, until the player has put it off
// three times or declined it.
#pragma once

#include "ui/kit/view_controller.h"
#include "ui/look/face_stack.h"

namespace ostrel {

class Label;

// How often the review has been put off ("ReviewCount" in the user defaults); at 3 it is asked
// no more.
inline constexpr const char* kReviewCountKey = "ReviewCount";
inline constexpr std::int64_t kReviewAskLimit = 3;

class ChampsBowlFinalVC : public ViewController, public PlayerFaceOutlets {
  public:
    OSTREL_SCREEN(ChampsBowlFinalVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The review panel's buttons.
    void reviewButAct() {}
    void feedbackButAct();
    void laterButAct();
    void neverButAct();
    // Whether this visit asked for a review (the platform's request does nothing here).
    bool reviewRequested() const { return reviewRequested_; }

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;

  private:
    void showMvp(const std::string& champion);
    bool reviewRequested_ = false;
};

}  // namespace ostrel
