// The older prospect card: one page for a prospect, a college player of a later class or a
// player already drafted. His face, college line, projection or eligibility, scouted stars with
// their letters, the combine with his rank at his position and four scouted skills of his
// position; a shortlist star and, on the user's pick, a draft button.
#pragma once

#include "records/players.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class DraftPlayerVC : public ViewController {
  public:
    OSTREL_SCREEN(DraftPlayerVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void shortlistAct();
    void draftPlayerButton();

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void fill();
    void showDraftButton();
    void applyClubLook();
    void fillCombine(const PlayerNew& p);
    void fillSkills(const PlayerNew& p);
};

}  // namespace ostrel
