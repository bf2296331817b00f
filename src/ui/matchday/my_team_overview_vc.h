// The club's home tab: the header (trade window, week and season), the division card with
// the club's playoff outlook and the division's table, the injury panel (last week's injuries
// or everyone injured now), the next-game box whose control opens the next game or moves the
// off-season on a stage (asking first about the stage's unfinished business, which the board
// or staff can take over), and in the off-season the phase panel in the standings' place: the
// stage's task, how far the club has got with it, and the buttons that go to where it is done
// or hand it to the assistant.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class ImageView;
class Timer;
class Label;
class SegmentedControl;

class MyTeamOverviewVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(MyTeamOverviewVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void nextGameBut();
    void psSimAct();
    void psButtonAct();
    void fillPhasePanel(bool atLoad);
    void injurySegAct();
    void injuryDisAct();
    // The GM button and the achievement banner's tap both open the GM's office.
    void goToGM();
    void achieveBut();
    // The dashboard's figures: ranks, ratings, cap space, squad bars, owner's goal, staff stars
    // and budget; read again at every appearance.
    void refreshDashboard();
    // Announces the first n achievements waiting, one every eight seconds, each marked seen as
    // its turn starts.
    void showAchievementBanner(int n);

    // Last week's injury log of the club, longest first; the club's injured players, best
    // first; the club's division this season, in standings order.
    std::vector<Injury> newInjPlyr;
    std::vector<PlayerNew> allInjPlyr;
    std::vector<SeasonRecord> divTeams;
    bool injuryDismissed = false;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void viewWillDisappear() override;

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
    void runQueries();
    void showPlayoffOutlook();
    void addDashboard(View& root);
    void addAchievementBanner(View& root);
    void announceWaitingAchievements();

    // The club's staff and its season record, read by the dashboard.
    std::vector<StaffNew> tmStaff_;
    SeasonRecord tmSeason_;
    std::shared_ptr<Timer> timer_;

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
    View* injuryView_ = nullptr;
    SegmentedControl* injurySeg_ = nullptr;
    TableView* injuryTable_ = nullptr;
    View* standingsView_ = nullptr;
    Label* playoffStatus_ = nullptr;
    TableView* divTable_ = nullptr;
};

}  // namespace ostrel
