// The club's home tab: the header (trade window, week and season), the next-game box whose
// control opens the next game or moves the off-season on a stage (asking first about the
// stage's unfinished business, which the board or staff can take over), and in the off-season
// the phase panel: the stage's task, how far the club has got with it, and the buttons that go
// to where it is done or hand it to the assistant.
#pragma once

#include <array>
#include <functional>

#include "store/store.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class ImageView;
class Label;

class MyTeamOverviewVC : public ViewController {
  public:
    OSTREL_SCREEN(MyTeamOverviewVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void nextGameBut();
    void psSimAct();
    void psButtonAct();
    void fillPhasePanel(bool atLoad);

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    struct PhaseBox {
        View* top = nullptr;
        ImageView* image = nullptr;
        Label* header = nullptr;
        Label* main = nullptr;
    };
    // Raises the stage unless the body does, runs the body and stores the stage in one write,
    // then hands over to the between-phase screen.
    void advanceStageAndUnwind(const std::function<void(WriteTx&)>& body, bool raise = true);
    void switchToTeamTab(int index);
    void fillNextGameBox();
    void showPhaseView();

    Label* tradeWindow_ = nullptr;
    Label* weekNumYear_ = nullptr;
    Label* standingsTitleDiv_ = nullptr;
    View* preSeasonView_ = nullptr;
    Label* thisWeekLabel_ = nullptr;
    std::array<PhaseBox, 3> boxes_{};
    Button* psSimBut_ = nullptr;
    Label* psDetail_ = nullptr;
    Button* psButton_ = nullptr;
    Label* goToNext_ = nullptr;
    Label* nextOppo_ = nullptr;
    Label* nextOppoRecord_ = nullptr;
    Label* nextPreSeason_ = nullptr;
};

}  // namespace ostrel
