// The GM's office: his face, name, club and reputation, the totals of his career, how many
// achievements of each kind he holds, his career season by season and the whole catalogue of
// achievements with ticks; and the holiday, which plays a chosen number of weeks in a row, one
// week per tick of a 0.5 s timer, and goes back to the between-phase screen at the end.
#pragma once

#include <memory>
#include <vector>

#include "records/gm.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class ActivityIndicator;
class Button;
class FaceStack;
class Label;
class SegmentedControl;
class Timer;

class GMOfficeVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(GMOfficeVC)
    ~GMOfficeVC() override;

    // Segments: 0 the summary, 1 the career by season, 2 the achievements.
    void gmSegAct();

    // The holiday.
    void goOnHoliday();
    void holidayCancelAct();
    void holidayDownF(int tick);
    void holidayUpF(int tick);
    void simWeeksAct();
    void updateDisplay();
    bool simming() const { return simmingFlag; }

    int numberOfSections(TableView&) override;
    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    std::optional<std::string> titleForHeader(TableView&, int section) override;
    std::optional<double> heightForHeader(TableView&, int section) override;

    Int simWeekNum = 1;
    Int targetWk = 0;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    void fillCareer();
    void fillWeekLabels();
    void startHolidayRun();
    void endHolidayRun();
    void stepWeeks(int tick, int direction);

    GenMan gm_;
    std::vector<GenManSeason> genSzns;
    bool simmingFlag = false;
    bool running_ = false;
    bool startQueued_ = false;
    HoldRepeat hold_;
    std::shared_ptr<Timer> timer_;

    FaceStack* gmFace_ = nullptr;
    Label* gmName_ = nullptr;
    Label* gmTeam_ = nullptr;
    Label* gmRep_ = nullptr;
    Label* gmRings_ = nullptr;
    SegmentedControl* gmSeg_ = nullptr;
    View* sznLogHeader_ = nullptr;
    View* achieveHead_ = nullptr;
    TableView* sznLogTable_ = nullptr;
    Button* holidayButton_ = nullptr;
    View* holidayView_ = nullptr;
    Button* holidayCancel_ = nullptr;
    Button* holidayDown_ = nullptr;
    Button* holidayUp_ = nullptr;
    Label* holidayNumber_ = nullptr;
    Label* holidaySubNumber_ = nullptr;
    ActivityIndicator* activityIndicator_ = nullptr;
    Button* simWeeks_ = nullptr;
};

}  // namespace ostrel
