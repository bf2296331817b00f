// The league's players in one list: every player, the free agents, the players clubs offer on
// their trade blocks, or the open draft picks, as the screen that opened it asked. A player
// list narrows by teams and positions, by age, cap value and rating ranges set with held
// steppers, and by a name search, and sorts by rating, cap value or age. A row opens the
// player's card, a pick its page.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/players.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class Label;
class SearchBar;
class SegmentedControl;

// What the list reads of a player: enough to filter, sort and search; a row reads the rest.
struct ListedPlayer {
    std::string iden;
    std::string forename;
    std::string surname;
    std::string team;
    std::string basePosition;
    Int age = 0;
    Int capValue = 0;  // eSalary + eGuarantee
    Int curRatingOVR = 0;
};

// The picks in the order they are made: by season, then by round and number.
void sortPicksChronologically(std::vector<DraftPickNew>& picks);

class AllPlayersListVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(AllPlayersListVC)
    AllPlayersListVC();
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // One range of the filter panel: its chosen minimum and maximum and their bounds.
    struct Range {
        Int minAmt = 0, minLimit = 0, maxAmt = 0, maxLimit = 0;
    };
    enum RangeKind { age, cap, rating };
    // The six values a stepper moves: a range's minimum or maximum.
    struct RangeValue {
        RangeKind kind;
        bool maximum;
    };

    void filtSrchAct();
    void posSegBarAct();
    void searchTextDidChange(const std::string& text);
    void searchCancel();
    void filterButtonAct();
    void viewFilterPlyrsBut();
    void resetFilterPlyrs();
    void ageSort();
    void capSort();
    void ratSort();
    void viewFreeOffers();

    // Rebuilds the list from the store with the filter and the sort (any name search drops).
    void applyPlayerFilter();
    // Sets each range to the league's extent.
    void resetFilterRanges();
    // A step of a held stepper at tick `tick` of the hold: down or up by the tick's step size,
    // held inside the value's bounds.
    void stepRange(RangeValue value, bool up, int tick);

    const std::vector<ListedPlayer>& allPlayersFilteredSrc() const { return shown_; }
    const std::vector<ListedPlayer>& allPlayersFiltered() const { return filtered_; }
    const std::vector<DraftPickNew>& allPicks() const { return allPicks_; }
    bool picksList() const { return picksList_; }
    const Range& range(RangeKind kind) const { return ranges_[kind]; }
    const std::string& playerListSortKey() const { return sortKey_; }
    bool filtFlag() const { return filtFlag_; }

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void buildFilterPanel(View& root);
    void setUpList();
    void sortBy(const std::string& key, Button* chosen);
    void showRangeLabels();
    std::vector<ListedPlayer> filteredFromStore() const;

    std::vector<ListedPlayer> filtered_;
    std::vector<ListedPlayer> shown_;
    std::vector<DraftPickNew> allPicks_;
    bool picksList_ = false;
    bool filtFlag_ = true;
    bool appeared_ = false;
    std::string sortKey_ = "Rat";
    bool tradeBlockOnly_ = false;
    std::array<Range, 3> ranges_{};
    HoldRepeat hold_;

    SegmentedControl* posSegBar_ = nullptr;
    SearchBar* searchPlayers_ = nullptr;
    Button* filtSrchBut_ = nullptr;
    Button* filterButton_ = nullptr;
    View* filterView_ = nullptr;
    Button* viewFilterPlyrs_ = nullptr;
    View* freeOffersBar_ = nullptr;
    Button* ageSortButton_ = nullptr;
    Button* capSortButton_ = nullptr;
    Button* ratSortButton_ = nullptr;
    // minAgeValue, maxAgeValue, minCapValue, ... by range and end.
    std::array<std::array<Label*, 2>, 3> rangeLabels_{};
    TableView* allPlayerTable_ = nullptr;
    TableView* teamFilterTable_ = nullptr;
    TableView* posFilterTable_ = nullptr;
    Label* emptyLabel_ = nullptr;
};

}  // namespace ostrel
