// The between-phase screen: where the game lands whenever the league moves on. Before it
// appears it reloads the game state and shows the page of the point just reached; once on show
// it brings an older save up to the current data version, one step a moment with its progress
// shown, then runs the season driver's pass, and its continue button leads back to the club's
// tab bar.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/gm.h"
#include "records/players.h"
#include "records/staff.h"
#include "season/players_of_week.h"
#include "ui/between/award_card.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class UnwindVC : public ViewController, public TableDataSource {
  public:
    OSTREL_SCREEN(UnwindVC)

    // The page's lists, filled on every appearance; the players of the week only when the week
    // summary is built.
    std::vector<PlayerNew> draftedTeamPlayers;
    std::vector<PlayerNew> topFreeAgents;
    std::vector<PlayerNew> rookiePoolList;
    std::vector<PlayerNew> hofInductees;
    std::vector<StaffNew> hofInducteesStaff;
    std::vector<PlayerNew> expiringPlyrs;
    PlayersOfWeek potw;

    int numberOfSections(TableView&) override;
    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView&, IndexPath) override;

    void continueAction();

    // Seconds between two steps of a save's upgrade, so that the page shows each one.
    static constexpr double upgradeTickSeconds = 0.05;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void buildPhasePage();
    void fillLists();
    // The rows of the page's list: taller for the college rows and the inductees' careers.
    void sizeRows();
    void showWelcome(const GenMan& gm);
    void showSeasonPreview();
    void showWeekSummary();
    void colourSectionHeaders();
    void startUpgrade();
    void scheduleUpgradeStep();
    void upgradeStep();
    void runPass();
    // The page's lists of the point reached and its way on to the club.
    void showWayOn();

    View* newGameView_ = nullptr;
    Label* headerBanner_ = nullptr;
    Label* headline_ = nullptr;
    View* gmImageBg_ = nullptr;
    FaceStack* gmFace_ = nullptr;
    ImageView* headlineImage_ = nullptr;
    Label* caption_ = nullptr;
    Label* content_ = nullptr;
    View* tempLoadingView_ = nullptr;
    Label* tempLoadingTitle_ = nullptr;
    View* preSeasonTableView_ = nullptr;
    Label* preSeasonTitle_ = nullptr;
    TableView* preSeasonTable_ = nullptr;
    View* weekSummaryView_ = nullptr;
    Label* weekNum_ = nullptr;
    Label* topSectionHeader_ = nullptr;
    Label* bottomSectionHeader_ = nullptr;
    Label* mvpConf_ = nullptr;
    View* mvpBlank_ = nullptr;
    std::array<AwardCard, 4> cards_{};  // confAOff, confNOff, confADef, confNDef
    Button* continueButton_ = nullptr;
    Button* draftSummaryButton_ = nullptr;
    Label* loadingLabel_ = nullptr;
    ProgressView* upgradeProgress_ = nullptr;

    std::size_t upgradeSteps_ = 0;
};

}  // namespace ostrel
