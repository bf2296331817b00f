// The teams or positions the league player lists show: a list of ticks that writes straight into
// the lists' choices, and the one-line summaries of those choices on the list screen.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/label.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// A fixed list of names (the league's teams, its positions) as strings to filter by.
template <class List>
std::vector<std::string> nameList(const List& list) {
    return {list.begin(), list.end()};
}

// The team and position choices of the league player lists, kept from one visit to the next,
// and which of them the filter screen edits ("TEAM", else the positions).
struct PlayerListFilter {
    std::vector<std::string> playerFilterTeams;
    std::vector<std::string> playerFilterPositions;
    std::string playerFilterMode;
};
PlayerListFilter& playerListFilter();

// "FREE AGENTS + ALL TEAMS", "FREE AGENTS ONLY", "HBR, KPT", "HBR + 4 OTHERS", ...
std::string teamFilterSummary(const std::vector<std::string>& teams);
// "ALL POSITIONS", "NONE SELECTED", "OT, C, OG", "QB + 3 OTHERS", ...
std::string positionFilterSummary(const std::vector<std::string>& positions);

class FilterPlayerCellVC : public TableViewCell {
  public:
    // "cell" (an option of the filter list), "leagueCell" and "posCell" (the summaries).
    explicit FilterPlayerCellVC(std::string reuseIdentifier = "cell");

    void configureFilterValue(const std::string& option, int row);
    void configureTeamFilterSummary(const std::vector<std::string>& teams);
    void configurePositionFilterSummary(const std::vector<std::string>& positions);

    Label* valLabel = nullptr;
    Label* temLabel = nullptr;
    Label* posLabel = nullptr;
};

class FilterPlayerVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(FilterPlayerVC)

    // Ticks every option, or clears them all when every one is ticked.
    void selectAction();

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;
    void didDeselectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    // The options and the choice the screen edits, by the filter mode.
    const std::vector<std::string>& options() const;
    std::vector<std::string>& chosen() const;
    void showSelectTitle();

    std::vector<std::string> options_;
    Button* selectButton_ = nullptr;
    TableView* filterTable_ = nullptr;
};

}  // namespace ostrel
