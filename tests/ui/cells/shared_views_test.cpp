// The shared views: the progress ring's layers and animation, and the sticky grid's pinned
// rows and columns.
#include <gtest/gtest.h>

#include "ui/cells/sticky_grid_collection_view_layout.h"
#include "ui/look/circular_progress_view.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

using SharedViews = ShellTest;

TEST_F(SharedViews, ProgressRingTrackArcAndAnimation) {
    CircularProgressView ring("progressWheelView", {120, 100});
    ASSERT_EQ(ring.layer().sublayers().size(), 2u);
    EXPECT_EQ(&ring.circleLayer(),
              ring.layer().sublayers()[0].get());  // the track lies under the arc
    EXPECT_EQ(ring.circleLayer().strokeColor->name(), "ThemeLightGray");
    EXPECT_EQ(ring.progressLayer().strokeColor->name(), "RatGreen");
    EXPECT_EQ(ring.progressLayer().strokeEnd, 0);
    EXPECT_EQ(ring.progressLayer().lineWidth, 10);
    // Radius 80 around the centre of the size it was made with, from the top, clockwise.
    EXPECT_EQ(ring.progressLayer().path.svg(),
              "M 60 -30 A 80 80 0 0 1 60 130 A 80 80 0 0 1 60 -30");

    ring.animateProgress(0.2, 0.3f, 0.3f);
    ring.animateProgress(0.2, 0.1f, 0.6f);  // replaces the first, starting from its own start value
    const Animation* run = ring.progressLayer().animation("progressAnim");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(ring.progressLayer().animations().size(), 1u);
    EXPECT_FLOAT_EQ(run->from.get<float>(), 0.1f);
    EXPECT_FLOAT_EQ(run->to.get<float>(), 0.6f);
    EXPECT_EQ(run->fillMode, Animation::FillMode::Forwards);
    EXPECT_FALSE(run->removedOnCompletion);
    EXPECT_EQ(ring.progressLayer().strokeEnd, 0);  // the layer itself stays at 0
    ring.progressLayer().pruneFinished(100);
    EXPECT_NE(ring.progressLayer().animation("progressAnim"), nullptr);  // kept after it ends
}

// Rows of cells whose sizes the test sets; one sticky row and column.
class Sheet : public CollectionDataSource, public CollectionDelegate {
  public:
    std::vector<std::vector<Size>> sizes;
    int numberOfSections(CollectionView&) override { return static_cast<int>(sizes.size()); }
    int numberOfItems(CollectionView&, int s) override {
        return static_cast<int>(sizes[static_cast<std::size_t>(s)].size());
    }
    CollectionViewCell& cellForItem(CollectionView& v, IndexPath) override {
        return v.dequeueReusableCell("c");
    }
    std::optional<Size> sizeForItem(CollectionView&, IndexPath ip) override {
        return sizes[static_cast<std::size_t>(ip.section)][static_cast<std::size_t>(ip.row)];
    }
};

TEST_F(SharedViews, StickyGridPinsHeaderRowAndColumnWhileScrolling) {
    Sheet sheet;
    sheet.sizes = {
        {{50, 20}, {40.5, 20}, {40, 20}}, {{50, 30}, {40, 30}, {40, 25}}, {{50, 20}, {40, 20}}};
    auto grid = std::make_shared<StickyGridCollectionViewLayout>();
    grid->stickyRowsCount = 1;
    grid->stickyColumnsCount = 1;
    CollectionView view("gridCollectionView");
    view.setFrameSize({100, 60});
    view.setLayout(grid);
    view.registerCell("c", [] { return std::make_unique<CollectionViewCell>(); });
    view.dataSource = &sheet;
    view.delegate = &sheet;
    view.reloadData();

    const auto& rows = grid->allAttributes();
    EXPECT_EQ(rows[0][2].frame, (Rect{90, 0, 41, 20}));  // integral frame after an unrounded 40.5
    EXPECT_EQ(rows[2][0].frame.y, 45);                   // row 1 advances by its last cell's height
    EXPECT_EQ(grid->contentSize(), (Size{90, 65}));      // the last row alone gives the width

    view.setContentOffset({30, 15});  // scrolling lays the grid out again
    EXPECT_EQ(rows[0][0].frame, (Rect{30, 15, 50, 20}));
    EXPECT_EQ(rows[0][0].zIndex, 2);
    EXPECT_EQ(rows[0][1].frame, (Rect{50, 15, 41, 20}));
    EXPECT_EQ(rows[0][1].zIndex, 1);
    EXPECT_EQ(rows[1][0].frame.x, 30);
    EXPECT_EQ(rows[1][1].zIndex, 0);

    grid->stickyRowsCount = 0;
    grid->stickyColumnsCount = 0;
    view.reloadData();
    for (const auto& row : grid->allAttributes())
        for (const auto& cell : row) EXPECT_EQ(cell.zIndex, 0);
}

}  // namespace
}  // namespace ostrel::testing
