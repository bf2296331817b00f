// The draft room: the 224 picks of this season's draft, made one at a time. The computer's
// clubs pick one by one or all the way to the user's next pick; on the user's pick the room
// stops, shows the on-the-clock card with the scouts' recommendation, and the user drafts from
// the prospect card that a row of the best-available list opens. Tabs show the prospects left
// (sorted and filtered by a panel), the picks made, the picks to come and the offers for the pick
// on the clock; a strip shows who holds each pick to come and a card the pick made last.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/selection.h"
#include "store/store.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class FaceStack;
class ImageView;
class Label;
class SegmentedControl;

// The user's picks after the one on the clock, gathered by the skip to his next pick.
extern std::vector<DraftPickNew> userUpcomingPicks;
extern DraftPickNew userNextPick;
extern Int picksUntilUser;

// Fills this season's draft class up to the number of prospects each position needs, with
// low-potential prospects from a college intake four seasons back, inside the caller's write.
void topUpDraftClass(WriteTx& tx);

// The keys the best-available list is sorted by, largest first.
enum class DraftSort { ScoutProj, ScoutBest, ScoutCurrent, ScoutPotential, MediaProj, Combine };

class DraftVC : public ViewController,
                public TableDataSource,
                public TableDelegate,
                public CollectionDataSource,
                public CollectionDelegate {
  public:
    OSTREL_SCREEN(DraftVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Pick steps.
    void nextPickButton();
    void skipToUserButton();
    void draftRecommendedAct();
    void menuButtonAct();
    void viewAllPlayersAct();

    // Tabs.
    void availableAct() { showTab(0); }
    void pickedAct() { showTab(1); }
    void upcomingAct() { showTab(2); }
    void tradeAct() { showTab(3); }
    void refreshTabs();
    void playerDetailSegAct();

    // The sort-and-filter panel.
    void sortAndFilterAct();
    void applySortFilter();
    void sortAct(DraftSort key);
    void shortlistAct(bool only);
    void filtPosAllAct();
    // A group "Off", "Def" or "St", or a single position code.
    void filtGroupAct(const std::string& group);
    void filtPositionAct(const std::string& position);
    void minCurAct(int stars);
    void minPotAct(int stars);

    void buildBestAvailableList();
    void updatePickOnTheClock();
    void fillLastPickCard();
    void fillOnTheClockCard();
    std::vector<OfferNew> collectPickOffers() const;

    bool userOnTheClock() const;

    // State.
    int navSelected = 0;
    Results<PlayerNew> BPAFilteredList;
    std::vector<OfferNew> userTradeOffers;
    std::string scoutRecommendPlyrIden;
    Int displayedOtcViewPickNum = -1;
    DraftSort sortKey = DraftSort::ScoutProj;
    bool shortlistFlag = false;
    bool filtPosAllFlag = true;
    std::map<std::string, bool> filtGroupFlags;     // "Off", "Def", "St"
    std::map<std::string, bool> filtPositionFlags;  // by position code
    int minCurStars = 0;                            // 0: any
    int minPotStars = 0;

    // Table and strip.
    int numberOfRows(TableView&, int) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView&, IndexPath indexPath) override;
    std::optional<double> heightForRow(TableView&, IndexPath) override;
    std::vector<ContextualAction> leadingSwipeActions(TableView&, IndexPath indexPath) override;
    int numberOfItems(CollectionView&, int) override;
    CollectionViewCell& cellForItem(CollectionView& view, IndexPath indexPath) override;
    void didSelectItem(CollectionView&, IndexPath indexPath) override;
    std::optional<Size> sizeForItem(CollectionView&, IndexPath) override { return Size{44, 30}; }

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void showTab(int tab);
    void refreshAfterPick();
    void reloadBoth();
    void refreshPickOffers();
    void showOfferCount();
    void collectDraftedIdens();
    void collectListIdens();
    void refreshPanel();
    void normalisePositionFlags();
    bool positionChosen(const std::string& position) const;
    // The prospect of an available-tab row; nullopt for the on-the-clock row or past the list.
    std::optional<PlayerNew> availableProspect(int row);
    void setSectionsHidden();
};

}  // namespace ostrel
