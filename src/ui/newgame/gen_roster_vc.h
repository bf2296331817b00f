// The first screen of a new game: the player chooses where the league comes from (the game's
// own league, a random one, or shared rosters downloaded from two addresses) and when the
// first season starts, then watches the league being built and goes on to make the GM.
#pragma once

#include <memory>
#include <string>

#include "core/json.h"
#include "setup/roster_import.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class CircularProgressView;
class ImageView;
class Label;
class TextField;

// "50%" for half the build's points; more than a whole build shows 100%.
std::string setupProgressText(float points);

class GenRosterVC : public ViewController {
  public:
    OSTREL_SCREEN(GenRosterVC)
    ~GenRosterVC() override;
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Actions.
    void backButton();
    void selRosterAct();
    void defaultRostAct();
    void randomRostAct();
    void importRostAct();
    void importAct();
    void freeAgencyAct();
    void draftDayAct();
    void regSznAct();
    void contButAct();

    void resetSetupScreen();
    void updateProgressBar();

    int rosterTypeSel() const { return rosterTypeSel_; }
    int startDateSel() const { return startDateSel_; }
    int importCheck() const { return importStatus_->state(); }
    const std::shared_ptr<Timer>& timer() const { return timer_; }

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void showRosterTypeSel();
    void applyStartDateSel();
    void startRosterBuild();
    void showBuildPanel();
    void showImportState();
    void buildFailed(const std::string& problem);

    std::shared_ptr<Timer> timer_;
    float progressCount_ = 0;
    float progressCountLast_ = 0;
    int rosterTypeSel_ = 0;
    int startDateSel_ = 2;
    std::shared_ptr<ImportStatus> importStatus_ = std::make_shared<ImportStatus>();
};

}  // namespace ostrel
