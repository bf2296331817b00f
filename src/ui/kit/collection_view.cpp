/*
 * Lays out and shows a collection's items. Item counts are cached from the data source by
 * reloadData(), and layoutItems() then has the layout compute frames from those counts and asks
 * the data source for a cell for each frame in the visible rectangle. The resulting list of shown
 * cells is what describe() writes out. Browser events come back through handleEvent() as a tap or
 * a new offset. A change in the data source's counts is not seen until reloadData() runs again.
 */
#include "ui/kit/collection_view.h"

#include <algorithm>

#include "ui/kit/tree_writer.h"

namespace ostrel {

Size FlowLayout::sizeFor(CollectionView& view, IndexPath ip) const {
    if (view.delegate)
        if (auto s = view.delegate->sizeForItem(view, ip)) return *s;
    return itemSize;
}

void FlowLayout::prepare(CollectionView& view) {
    attributes_.clear();
    // At least 1, so a view without a width still wraps: items of the default 50 then stand one to
    // a line.
    const double width = std::max(view.size().width, 1.0);
    double x = 0, y = 0, lineHeight = 0, maxX = 0;
    // The running position is not reset between sections, so a section continues on the line where
    // the one before it ended.
    for (int s = 0; s < view.numberOfSections(); ++s) {
        for (int i = 0; i < view.numberOfItems(s); ++i) {
            Size size = sizeFor(view, {s, i});
            // The first item of a line never wraps, so one wider than the view gets a line of its
            // own. With width 100 and items of 50, two fit without spacing (50 + 50 is not over
            // 100), but spacing 10 makes it 60 + 50 and wraps.
            if (x > 0 && x + size.width > width) {
                x = 0;
                y += lineHeight + lineSpacing;
                lineHeight = 0;
            }
            attributes_.push_back({{s, i}, {x, y, size.width, size.height}, 0});
            x += size.width + interitemSpacing;
            // Takes off the gap just added, so the content ends at an item's right edge.
            maxX = std::max(maxX, x - interitemSpacing);
            lineHeight = std::max(lineHeight, size.height);
        }
    }
    contentSize_ = {maxX, y + lineHeight};
}

std::vector<LayoutAttributes> FlowLayout::attributesInRect(const Rect& rect) const {
    std::vector<LayoutAttributes> out;
    for (const auto& a : attributes_)
        if (a.frame.intersects(rect)) out.push_back(a);
    return out;
}

void CollectionView::registerCell(const std::string& reuseIdentifier,
                                  std::function<std::unique_ptr<CollectionViewCell>()> make) {
    cells_.registerCell(reuseIdentifier, std::move(make));
}

CollectionViewCell& CollectionView::dequeueReusableCell(const std::string& reuseIdentifier) {
    return cells_.dequeue(reuseIdentifier);
}

// A section out of range counts as empty, which lets tapItem() check section and row in one
// comparison.
int CollectionView::numberOfItems(int section) const {
    if (section < 0 || section >= numberOfSections()) return 0;
    return counts_[static_cast<std::size_t>(section)];
}

Rect CollectionView::visibleRect() const {
    Size s = size();
    // A side without a size yet reaches 1e9, so items are not left out for want of a size.
    return {offset_.x, offset_.y, s.width > 0 ? s.width : 1e9, s.height > 0 ? s.height : 1e9};
}

void CollectionView::setContentOffset(Point offset) {
    offset_ = offset;
    if (layout_->shouldInvalidateForBoundsChange(visibleRect())) layoutItems();
}

void CollectionView::reloadData() {
    counts_.clear();
    if (dataSource) {
        const int sections = dataSource->numberOfSections(*this);
        // A negative item count is stored as 0, and a negative section count gives no sections.
        for (int s = 0; s < sections; ++s)
            counts_.push_back(std::max(0, dataSource->numberOfItems(*this, s)));
    }
    layoutItems();
}

void CollectionView::layoutItems() {
    // Cells return to the pool before the data source is asked for any, and the shown list, which
    // holds bare pointers to them, is rebuilt with them.
    cells_.recycleAll();
    shown_.clear();
    if (!dataSource) return;
    layout_->prepare(*this);
    for (const auto& attributes : layout_->attributesInRect(visibleRect()))
        shown_.push_back({attributes, &dataSource->cellForItem(*this, attributes.indexPath)});
}

void CollectionView::tapItem(IndexPath indexPath) {
    if (indexPath.row >= 0 && indexPath.row < numberOfItems(indexPath.section) && delegate)
        delegate->didSelectItem(*this, indexPath);
}

void CollectionView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    const Size content = layout_->contentSize();
    props["contentSize"] = {content.width, content.height};
    props["offset"] = {offset_.x, offset_.y};
    const std::string id = writer.currentId();
    // Each cell is written under a scope of its own id, such as "list:0.3" for item 3 of section 0
    // in "list"; the old scope is put back for whatever is written next.
    const std::string saved = writer.scope();
    Json items = Json::array();
    for (const auto& item : shown_) {
        const auto& a = item.attributes;
        std::string cellId =
            id + ":" + std::to_string(a.indexPath.section) + "." + std::to_string(a.indexPath.row);
        writer.setScope(cellId);
        items.push_back({{"section", a.indexPath.section},
                         {"item", a.indexPath.row},
                         {"frame", {a.frame.x, a.frame.y, a.frame.width, a.frame.height}},
                         {"z", a.zIndex},
                         {"cell", writer.node(*item.cell, cellId)}});
    }
    writer.setScope(saved);
    props["items"] = std::move(items);
}

bool CollectionView::handleEvent(const Json& event) {
    // Names of its own: a table's "select" and "scroll" carry other fields.
    const std::string type = event.at("type").get<std::string>();
    if (type == "selectItem") {
        // The event counts as handled even when tapItem() ignores an index out of range.
        tapItem({event.at("section").get<int>(), event.at("item").get<int>()});
        return true;
    }
    if (type == "scrollOffset") {
        setContentOffset({event.at("x").get<double>(), event.at("y").get<double>()});
        return true;
    }
    return View::handleEvent(event);
}

}  // namespace ostrel
