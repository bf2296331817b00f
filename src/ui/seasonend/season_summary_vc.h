// The season summary: the finished season of the user's club (record, standing, the owner's
// goal, yardage with league ranks, awards), the GM's reputation after it and, in the owner
// meeting, the owner's verdict and whether he keeps the GM. The GM answers there: he stays,
// begs to stay, or takes a job from the clubs that offer him one; then the new season starts.
#pragma once

#include <vector>

#include "records/team.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Label;

class SeasonSummaryVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(SeasonSummaryVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The owner meeting and the GM's answer.
    void showOwnerMessage();
    void ownerBackAct();
    void userGoAct();
    void userStayAct();
    void confirmStay();
    void resetResponseAct();
    void startNewSeasonAct();

    const std::vector<TeamNew>& availableTeams() const { return availableTeams_; }

    int numberOfRows(TableView&, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void showReputation(const SeasonRecord& record, Int reputation);
    void showYardage(const SeasonRecord& record);
    void showAwardCounts();
    void showOwnerDecision(const SeasonRecord& record);
    void showAnswer(const std::string& club, const std::string& words);
    void setStayButton(const std::string& title, const Color& colour);

    std::vector<TeamNew> availableTeams_;
};

}  // namespace ostrel
