/*
 * Turns the data source's sections and rows into a window of live cells and sends that window to
 * the browser. reloadData caches the counts and headers, and layoutRows then fills shown_ with
 * cells for the rows from firstRow_ on. Browser events come back through handleEvent to the same
 * methods that code can call: tapRow, moveRow, runSwipeAction and scrollToRow. The row checks rely
 * on the cached counts, so a data source whose rows change must be followed by reloadData.
 */
#include "ui/kit/table_view.h"

#include <algorithm>

#include "ui/kit/tree_writer.h"

namespace ostrel {

void TableView::registerCell(const std::string& reuseIdentifier,
                             std::function<std::unique_ptr<TableViewCell>()> make) {
    cells_.registerCell(reuseIdentifier, std::move(make));
}

TableViewCell& TableView::dequeueReusableCell(const std::string& reuseIdentifier) {
    return cells_.dequeue(reuseIdentifier);
}

// shown_ holds plain pointers to the pool's cells, so it is emptied whenever the cells are given
// back.
void TableView::recycleShown() {
    cells_.recycleAll();
    shown_.clear();
}

int TableView::numberOfRows(int section) const {
    // An unknown section counts as empty, so callers that compare a row with this count reject a
    // bad section too, and reloadData drops selections in sections that have gone.
    if (section < 0 || section >= numberOfSections()) return 0;
    return rowCounts_[static_cast<std::size_t>(section)];
}

void TableView::reloadData() {
    // Lets moveRow notice that the data source reloaded the table during its call.
    ++reloads_;
    recycleShown();
    rowCounts_.clear();
    headers_.clear();
    headerHeights_.clear();
    if (!dataSource) return;
    const int sections = dataSource->numberOfSections(*this);
    for (int s = 0; s < sections; ++s) {
        rowCounts_.push_back(std::max(0, dataSource->numberOfRows(*this, s)));
        headers_.push_back(dataSource->titleForHeader(*this, s));
        headerHeights_.push_back(delegate ? delegate->heightForHeader(*this, s) : std::nullopt);
    }
    // Selections of rows that no longer exist go.
    std::erase_if(selected_,
                  [&](const IndexPath& ip) { return ip.row >= numberOfRows(ip.section); });
    layoutRows();
}

void TableView::layoutRows() {
    int total = 0;
    for (int n : rowCounts_) total += n;
    // Keeps the window on an existing row after the table shrinks: with 30 rows, a first row of 50
    // becomes 29, and an empty table gives 0.
    firstRow_ = std::clamp(firstRow_, 0, std::max(0, total - 1));
    int flat = 0;
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < rowCounts_[static_cast<std::size_t>(s)]; ++r, ++flat) {
            // flat counts rows across sections: after a section of three rows, row 0 of the next
            // is flat 3. With firstRow_ 10 and windowSize 60, flat rows 10 to 69 get cells.
            if (flat < firstRow_ || flat >= firstRow_ + windowSize) continue;
            IndexPath ip{s, r};
            TableViewCell& cell = dataSource->cellForRow(*this, ip);
            // A reused cell may still carry the mark of the row it showed before, so it is set
            // either way.
            cell.selected = selected_.contains(ip);
            double height = rowHeight;
            if (delegate)
                if (auto h = delegate->heightForRow(*this, ip)) height = *h;
            bool swipeable = delegate && !delegate->leadingSwipeActions(*this, ip).empty();
            shown_.push_back({ip, &cell, height, swipeable});
        }
    }
}

TableViewCell* TableView::cellForRow(IndexPath indexPath) const {
    for (const auto& row : shown_)
        if (row.indexPath == indexPath) return row.cell;
    return nullptr;
}

void TableView::scrollToRow(int flatRow) {
    // Only the lower limit is applied here; layoutRows applies the upper one.
    firstRow_ = std::max(0, flatRow);
    recycleShown();
    if (dataSource) layoutRows();
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
    if (selected_.empty()) return std::nullopt;
    // With several rows selected this is the first in IndexPath order, not the latest chosen.
    return *selected_.begin();
}

void TableView::selectRow(IndexPath indexPath) {
    if (!allowsMultipleSelection) selected_.clear();
    selected_.insert(indexPath);
    // Every shown cell is updated, as clearing the set may have deselected another row.
    for (auto& row : shown_) row.cell->selected = selected_.contains(row.indexPath);
}

void TableView::deselectRow(IndexPath indexPath) {
    selected_.erase(indexPath);
    if (TableViewCell* cell = cellForRow(indexPath)) cell->selected = false;
}

void TableView::tapRow(IndexPath indexPath) {
    if (!allowsSelection || (editing && !allowsSelectionDuringEditing) || indexPath.row < 0 ||
        indexPath.row >= numberOfRows(indexPath.section))
        return;
    // With multiple selection a second tap turns the row off. With single selection it stays
    // selected and didSelectRow is called again.
    if (allowsMultipleSelection && selected_.contains(indexPath)) {
        deselectRow(indexPath);
        if (delegate) delegate->didDeselectRow(*this, indexPath);
        return;
    }
    std::optional<IndexPath> previous = indexPathForSelectedRow();
    // The old row is deselected and reported first, so the delegate never sees two selected rows
    // in single selection.
    if (!allowsMultipleSelection && previous && *previous != indexPath) {
        deselectRow(*previous);
        if (delegate) delegate->didDeselectRow(*this, *previous);
    }
    selectRow(indexPath);
    if (delegate) delegate->didSelectRow(*this, indexPath);
}

void TableView::moveRow(IndexPath from, IndexPath to) {
    if (!editing || !dataSource || from.row < 0 || from.row >= numberOfRows(from.section) ||
        to.section < 0 || to.section >= numberOfSections())
        return;
    // Within its section a row lands on one of the section's places; in another section before
    // any of its rows or after the last. A drop where the row was picked up moves nothing.
    const int lastPlace = numberOfRows(to.section) - (from.section == to.section ? 1 : 0);
    // With four rows in the target section, a move within it may end at 0 to 3, and one from
    // another section at 0 to 4.
    if (to.row < 0 || to.row > lastPlace || from == to) return;
    if (!dataSource->canMoveRow(*this, from)) return;
    const std::uint64_t reloadsBefore = reloads_;
    dataSource->moveRow(*this, from, to);
    // A data source that reloaded the table shows its rows as they are now.
    if (reloads_ != reloadsBefore) return;
    // Otherwise the row stands where it was dropped, as the player sees it, until the next
    // reload.
    auto& fromCount = rowCounts_[static_cast<std::size_t>(from.section)];
    auto& toCount = rowCounts_[static_cast<std::size_t>(to.section)];
    if (from.section != to.section) {
        --fromCount;
        ++toCount;
    }
    auto it = std::find_if(shown_.begin(), shown_.end(),
                           [&](const ShownRow& r) { return r.indexPath == from; });
    if (it == shown_.end()) return;
    // Copied because the erase below invalidates the iterator.
    ShownRow moved = *it;
    shown_.erase(it);
    // Closes the gap at the old place, then opens one at the new. Moving row 1 to 3 among five
    // turns 2 and 3 into 1 and 2, while 4 drops to 3 and is raised back to 4.
    for (auto& row : shown_) {
        if (row.indexPath.section == from.section && row.indexPath.row > from.row)
            --row.indexPath.row;
        if (row.indexPath.section == to.section && row.indexPath.row >= to.row) ++row.indexPath.row;
    }
    moved.indexPath = to;
    // Inserting before the first later row keeps shown_ in table order; if there is none, the row
    // goes last.
    auto at = std::find_if(shown_.begin(), shown_.end(),
                           [&](const ShownRow& r) { return to < r.indexPath; });
    shown_.insert(at, moved);
}

std::vector<ContextualAction> TableView::leadingSwipeActions(IndexPath indexPath) {
    if (!delegate || indexPath.row < 0 || indexPath.row >= numberOfRows(indexPath.section))
        return {};
    return delegate->leadingSwipeActions(*this, indexPath);
}

bool TableView::runSwipeAction(IndexPath indexPath, const std::string& title) {
    for (auto& action : leadingSwipeActions(indexPath)) {
        // An action without a title is matched by its symbol's name, and the first match alone is
        // run. The handler gets a completion that does nothing.
        if (action.title == title || (action.title.empty() && action.symbol == title)) {
            if (action.handler) action.handler([](bool) {});
            return true;
        }
    }
    return false;
}

void TableView::describe(Json& props, TreeWriter& writer) const {
    View::describe(props, writer);
    const std::string tableId = writer.currentId();
    int total = 0;
    for (int n : rowCounts_) total += n;
    props["rowCount"] = total;
    props["firstRow"] = firstRow_;
    if (editing) props["editing"] = true;
    if (allowsMultipleSelection) props["multiSelect"] = true;
    Json sections = Json::array();
    for (int s = 0; s < numberOfSections(); ++s) {
        Json section = {{"rows", rowCounts_[static_cast<std::size_t>(s)]}};
        if (headers_[static_cast<std::size_t>(s)])
            section["header"] = *headers_[static_cast<std::size_t>(s)];
        if (auto h = headerHeights_[static_cast<std::size_t>(s)]) section["headerHeight"] = *h;
        sections.push_back(std::move(section));
    }
    props["sections"] = std::move(sections);
    Json rows = Json::array();
    // Each cell is written under its own scope, so the table's scope is put back once the rows are
    // done.
    const std::string saved = writer.scope();
    for (const auto& row : shown_) {
        // The id comes from the row's place, not the cell object: section 1, row 4 of table T is
        // "T:1.4".
        std::string cellId = tableId + ":" + std::to_string(row.indexPath.section) + "." +
                             std::to_string(row.indexPath.row);
        writer.setScope(cellId);
        Json r = {{"section", row.indexPath.section},
                  {"row", row.indexPath.row},
                  {"height", row.height},
                  {"cell", writer.node(*row.cell, cellId)}};
        if (row.swipeable) {
            Json actions = Json::array();
            // Asks the delegate again, since layoutRows kept only whether the row had actions.
            for (auto& a : const_cast<TableView*>(this)->leadingSwipeActions(row.indexPath))
                actions.push_back({{"title", a.title},
                                   {"symbol", a.symbol.name()},
                                   {"color", writer.color(a.backgroundColor)}});
            r["swipeActions"] = std::move(actions);
        }
        rows.push_back(std::move(r));
    }
    writer.setScope(saved);
    props["shown"] = std::move(rows);
}

bool TableView::handleEvent(const Json& event) {
    const std::string type = event.at("type").get<std::string>();
    // Read only on demand: a scroll event is handled without section or row, and at() throws on a
    // missing key.
    const auto row = [&] {
        return IndexPath{event.at("section").get<int>(), event.at("row").get<int>()};
    };
    if (type == "select") {
        tapRow(row());
        return true;
    }
    if (type == "move") {
        moveRow(row(), {event.at("toSection").get<int>(), event.at("toRow").get<int>()});
        return true;
    }
    if (type == "swipeAction") {
        runSwipeAction(row(), event.at("action").get<std::string>());
        return true;
    }
    if (type == "scroll") {
        scrollToRow(event.at("firstRow").get<int>());
        return true;
    }
    return View::handleEvent(event);
}

}  // namespace ostrel
