/*
 * Computes a frame and a stacking level for each cell of the grid, then moves the sticky ones
 * along with the scroll offset. prepare rebuilds the table before pinning because pinning adds to
 * the frames: run twice on one table, it would shift them twice.
 */
#include "ui/cells/sticky_grid_collection_view_layout.h"

namespace ostrel {

void StickyGridCollectionViewLayout::prepare(CollectionView& view) {
    buildAttributes(view);
    pinStickyItems(view);
    contentSize_ = {};
    // With no rows, or an empty last row, the size stays zero and back() is not called on an empty
    // vector.
    if (!allAttributes_.empty() && !allAttributes_.back().empty()) {
        const Rect& last = allAttributes_.back().back().frame;
        contentSize_ = {last.maxX(), last.maxY()};
    }
}

void StickyGridCollectionViewLayout::buildAttributes(CollectionView& view) {
    allAttributes_.clear();
    double y = 0;
    for (int s = 0; s < view.numberOfSections(); ++s) {
        double x = 0;
        std::vector<LayoutAttributes> row;
        for (int i = 0; i < view.numberOfItems(s); ++i) {
            // A delegate that gives no size makes the cell 0 x 0.
            Size size{0, 0};
            if (view.delegate)
                if (auto given = view.delegate->sizeForItem(view, {s, i})) size = *given;
            // x adds up the unrounded widths, so rounding the frames does not build up along the
            // row.
            row.push_back({{s, i}, Rect{x, y, size.width, size.height}.integral(), 0});
            x += size.width;
        }
        // The next row starts below the last cell of this one.
        y += row.empty() ? 0 : row.back().frame.height;
        allAttributes_.push_back(std::move(row));
    }
}

void StickyGridCollectionViewLayout::pinStickyItems(CollectionView& view) {
    const Point offset = view.contentOffset();
    for (std::size_t s = 0; s < allAttributes_.size(); ++s) {
        for (std::size_t i = 0; i < allAttributes_[s].size(); ++i) {
            LayoutAttributes& a = allAttributes_[s][i];
            const bool stickyRow = static_cast<long>(s) < stickyRowsCount;
            const bool stickyColumn = static_cast<long>(i) < stickyColumnsCount;
            // With an offset of 120, a header row laid out at 0 moves to 120, the top of the
            // visible part.
            if (stickyRow) a.frame.y += offset.y;
            if (stickyColumn) a.frame.x += offset.x;
            // Scrolling cells get 0, sticky rows or columns 1 and their shared corner 2, so the
            // corner covers both.
            a.zIndex = (stickyRow ? 1 : 0) + (stickyColumn ? 1 : 0);
        }
    }
}

std::vector<LayoutAttributes> StickyGridCollectionViewLayout::attributesInRect(
    const Rect& rect) const {
    std::vector<LayoutAttributes> out;
    for (const auto& row : allAttributes_)
        for (const auto& a : row)
            if (a.frame.intersects(rect)) out.push_back(a);
    return out;
}

}  // namespace ostrel
