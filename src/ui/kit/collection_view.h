// A collection of items in sections, placed by a layout object. The layout protocol: prepare()
// computes the frames, contentSize() the scrollable size, attributesInRect() the cells in view;
// a layout that asks to be invalidated on bounds changes is prepared again on every scroll.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/kit/cell_pool.h"
#include "ui/kit/geometry.h"

namespace ostrel {

class CollectionView;
using CollectionViewCell = TableViewCell;

struct LayoutAttributes {
    IndexPath indexPath;
    Rect frame;
    int zIndex = 0;
};

class CollectionViewLayout {
  public:
    virtual ~CollectionViewLayout() = default;
    virtual void prepare(CollectionView& view) = 0;
    virtual Size contentSize() const = 0;
    virtual std::vector<LayoutAttributes> attributesInRect(const Rect& rect) const = 0;
    virtual bool shouldInvalidateForBoundsChange(const Rect&) const { return false; }
};

class CollectionDataSource {
  public:
    virtual ~CollectionDataSource() = default;
    virtual int numberOfSections(CollectionView&) { return 1; }
    virtual int numberOfItems(CollectionView&, int section) = 0;
    virtual CollectionViewCell& cellForItem(CollectionView&, IndexPath) = 0;
};

class CollectionDelegate {
  public:
    virtual ~CollectionDelegate() = default;
    virtual void didSelectItem(CollectionView&, IndexPath) {}
    // The flow-layout size of an item; nullopt when the delegate does not answer.
    virtual std::optional<Size> sizeForItem(CollectionView&, IndexPath) { return std::nullopt; }
};

// Items in rows, left to right, wrapping at the view's width.
class FlowLayout : public CollectionViewLayout {
  public:
    Size itemSize{50, 50};
    double interitemSpacing = 0;
    double lineSpacing = 0;

    void prepare(CollectionView& view) override;
    Size contentSize() const override { return contentSize_; }
    std::vector<LayoutAttributes> attributesInRect(const Rect& rect) const override;

  protected:
    // The delegate's size for an item, or itemSize when it gives none.
    Size sizeFor(CollectionView& view, IndexPath ip) const;
    std::vector<LayoutAttributes> attributes_;
    Size contentSize_;
};

class CollectionView : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "collection"; }

    CollectionDataSource* dataSource = nullptr;
    CollectionDelegate* delegate = nullptr;
    void setLayout(std::shared_ptr<CollectionViewLayout> layout) { layout_ = std::move(layout); }
    CollectionViewLayout* collectionViewLayout() const { return layout_.get(); }

    void registerCell(const std::string& reuseIdentifier,
                      std::function<std::unique_ptr<CollectionViewCell>()> make);
    CollectionViewCell& dequeueReusableCell(const std::string& reuseIdentifier);

    int numberOfSections() const { return static_cast<int>(counts_.size()); }
    int numberOfItems(int section) const;
    Point contentOffset() const { return offset_; }
    void setContentOffset(Point offset);
    Rect visibleRect() const;

    // Asks the data source again and lays the items out.
    void reloadData();
    struct ShownItem {
        LayoutAttributes attributes;
        CollectionViewCell* cell;
    };
    const std::vector<ShownItem>& visibleItems() const { return shown_; }
    void tapItem(IndexPath indexPath);

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;

  private:
    void layoutItems();
    std::shared_ptr<CollectionViewLayout> layout_ = std::make_shared<FlowLayout>();
    CellPool cells_;
    std::vector<int> counts_;
    std::vector<ShownItem> shown_;
    Point offset_;
};

}  // namespace ostrel
