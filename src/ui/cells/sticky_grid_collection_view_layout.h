// A spreadsheet-like grid: every section is a row, every item a cell of it, cell sizes come
// from the collection view's delegate, and the first rows and columns stay in place while the
// rest scrolls under them.
#pragma once

#include <vector>

#include "ui/kit/collection_view.h"

namespace ostrel {

class StickyGridCollectionViewLayout : public FlowLayout {
  public:
    long stickyRowsCount = 0;
    long stickyColumnsCount = 0;

    void prepare(CollectionView& view) override;
    Size contentSize() const override { return contentSize_; }
    std::vector<LayoutAttributes> attributesInRect(const Rect& rect) const override;
    // Every scroll step lays the grid out again.
    bool shouldInvalidateForBoundsChange(const Rect&) const override { return true; }

    void buildAttributes(CollectionView& view);
    void pinStickyItems(CollectionView& view);
    const std::vector<std::vector<LayoutAttributes>>& allAttributes() const {
        return allAttributes_;
    }

  private:
    std::vector<std::vector<LayoutAttributes>> allAttributes_;
};

}  // namespace ostrel
