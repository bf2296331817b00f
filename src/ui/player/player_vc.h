// The player card: one player of any club, a free agent, a prospect or a retired player, in
// five tabs (skills, development, contract, games, career) under a header with his face, club,
// status, injury strip and overall rating. The card keeps its player per tab of the club's tab
// bar, so other tabs may put another player in focus meanwhile. Its actions release the user's
// players or move them on and off the trade block, rest them, let them play hurt or put them on
// injured reserve, open contract talks, take up a rookie's fifth-year option, draft a prospect
// and start or change a trade offer.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/players.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/gesture.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/player/player_stats_card.h"

namespace ostrel {

class PlayerVC : public ViewController,
                 public TableDataSource,
                 public TableDelegate,
                 public CollectionDataSource,
                 public CollectionDelegate {
  public:
    OSTREL_SCREEN(PlayerVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // The tabs.
    void skillsAct() { selectTab(0); }
    void developAct() { selectTab(1); }
    void contractAct() { selectTab(2); }
    void gamesAct() { selectTab(3); }
    void careerAct() { selectTab(4); }
    void handleGesture(SwipeDirection direction);
    void showSelectedTab();
    void applyDarkModeSetting();

    // Fills every panel from the player in focus.
    void refreshPlayerCard();

    // The actions.
    void tradeAct();
    void tradePlayerButton();
    void draftPlayerButton();
    void injUpdateAct();
    void injuryPopupDismissAct();
    void injuryPopupSmallDismissAct();
    void injuryPopupChangeAct();
    void ReleaseButton();
    void makeOfferButton();
    void fifthYearAction();
    void gameSegmentControlAct();

    int navSelected = 0;  // 0 skills, 1 development, 2 contract, 3 games, 4 career
    bool plyrOnUserTeam = true;
    std::vector<Injury> plyrInjuryList;  // newest first
    Int coachDevRat = 0;
    // Raised by the trade screens before they open the card: its icon then puts the player into
    // the offer being built, or takes him out.
    bool tradeFlag = false;
    std::string releaseImpact;

    // The contract and injury tables.
    using TableDataSource::numberOfSections;
    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    // The statistics grid: a row a section, a column an item.
    int numberOfSections(CollectionView& grid) override;
    int numberOfItems(CollectionView& grid, int section) override;
    CollectionViewCell& cellForItem(CollectionView& grid, IndexPath indexPath) override;
    std::optional<Size> sizeForItem(CollectionView& grid, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    void selectTab(int tab);
    int tabIndex() const;
    void applyBarLook();
    void embedDevelopmentChart();
    void registerListCells();
    // The three halves of the refresh.
    void refreshHeader(const PlayerNew& player);
    void refreshInjuryStatus(const PlayerNew& player);
    void refreshRatings(const PlayerNew& player);
    void refreshPanels(const PlayerNew& player);
    void refreshCoaching(const PlayerNew& player, const Skill& latest);
    void refreshContract(const PlayerNew& player);
    void refreshButtons(const PlayerNew& player);
    void refreshCareer(const PlayerNew& player);
    // The player in focus read again from the store after a write of one of the actions.
    void reloadSelectedPlayer();
    // The refusal shown when the player has left the user's club since the card opened.
    void showLeftClub();
    void showAlert(const std::string& title, const std::string& message);
    void releasePlayer();
    void changeTradeBlock(bool on);
    bool gridShowsCareer();

    // The grid's rows as read for the cells shown, while the store, the player and the view
    // stay as they were.
    struct GridCacheKey {
        std::string iden;
        bool career = false;
        std::uint64_t generation = 0;
        bool operator==(const GridCacheKey&) const = default;
    };
    GridCacheKey gridCacheKey_;
    std::map<int, StatCardRow> gridRowCache_;
};

}  // namespace ostrel
