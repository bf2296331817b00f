// The prospect card: one draft prospect as the user's scouts see him. A header (face, identity,
// projection, scouted current and potential stars with their letters) over four panels that
// tabs and swipes switch: skills, college season, combine and interview. From it the user
// shortlists the prospect, interviews him (ten a draft class), steps to the previous or next
// prospect of the list the card was opened from, and drafts him with the pick on the clock.
#pragma once

#include <string>

#include "records/players.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class DraftPlayerNewVC : public ViewController {
  public:
    OSTREL_SCREEN(DraftPlayerNewVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Panels: 0 skills, 1 college, 2 combine, 3 interview.
    void skillsAct() { choosePanel(0); }
    void collegeAct() { choosePanel(1); }
    void combineAct() { choosePanel(2); }
    void interviewAct() { choosePanel(3); }
    void handleGesture(SwipeDirection direction);
    void shortlistAct();
    void interviewPlayerAct();
    void prevPlyrAct() { showBrowsedProspect(prevPlayerIden); }
    void nextPlyrAct() { showBrowsedProspect(nextPlayerIden); }
    void draftPlayerButton();

    // Redraws the header and the four panels from selectedPlayer.
    void refreshProspectCard();
    void showProspectTab();
    void showBrowsedProspect(const std::string& iden);

    int navSelected = 0;
    std::string nextPlayerIden;
    std::string prevPlayerIden;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void choosePanel(int panel);
    void applyBarLook();
    void showInterviewButton();
    void showDraftButton();
    void showBrowseButtons();
    // The panels' parts of the refresh.
    void fillHeader(const PlayerNew& p);
    void fillSkills(const PlayerNew& p);
    void fillInterview(const PlayerNew& p, const std::optional<Skill>& sheet);
    void fillStars(const PlayerNew& p);
    void fillCollege(const PlayerNew& p);
    void fillCombine(const PlayerNew& p);
};

}  // namespace ostrel
