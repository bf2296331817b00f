// The user's offers to free agents: those of this week (or off-season stage) and what became of
// the earlier ones this season, under a header of the club's cap space, the money kept for its
// rookies and what the offers still waiting for an answer would charge this season.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/players.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Label;

// The screen's amounts: "$12.3M", "$-1.5M", rounded to the tenth of a million.
std::string offersMoneyText(Int dollars);

class FreeOffersVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(FreeOffersVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    void offersAct();
    void outcomeAct();
    void availPlayersBut();
    void updateTabHighlight();
    void applyDarkModeSetting();

    int navSelected = 0;
    // The user's offers of this week and stage; his earlier ones this season; every one of this
    // season still without an answer.
    std::vector<PlayerOffer> offersList;
    std::vector<PlayerOffer> outcomeList;
    std::vector<PlayerOffer> nonRejectOfferList;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;

  private:
    const std::vector<PlayerOffer>& shownList() const;
    void fetchLists();
    void showCapLines();

    std::array<PanelTab, 2> tabs_{};
    TableView* offerTableView_ = nullptr;
};

}  // namespace ostrel
