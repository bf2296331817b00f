// The grid of the league's 32 clubs in alphabetical order, four across and eight down. Any
// club can be touched to see its preview; the clubs not interested in the GM are greyed out
// and refuse him there.
#pragma once

#include "records/team.h"
#include "store/store.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class SelectTeamVC : public ViewController, public CollectionDataSource, public CollectionDelegate {
  public:
    OSTREL_SCREEN(SelectTeamVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    int numberOfItems(CollectionView&, int section) override;
    CollectionViewCell& cellForItem(CollectionView& view, IndexPath indexPath) override;
    void didSelectItem(CollectionView&, IndexPath indexPath) override;
    std::optional<Size> sizeForItem(CollectionView& view, IndexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;

  private:
    Results<TeamNew> teams_{{}, {by(&TeamNew::name)}};
};

}  // namespace ostrel
