// A table of sections and rows. A data source answers counts and cells; a delegate answers
// selection, heights and leading swipe actions. Cells are dequeued by reuse identifier; the
// table shows a window of rows, which the browser moves as the player scrolls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "ui/kit/cell_pool.h"
#include "ui/kit/geometry.h"
#include "ui/kit/symbol.h"

namespace ostrel {

class TableView;

// A swipe action of a row (leading edge): a symbol or title on a coloured background.
struct ContextualAction {
    std::string title;
    Symbol symbol;
    std::optional<Color> backgroundColor;
    std::function<void(const std::function<void(bool)>& completion)> handler;
};

class TableDataSource {
  public:
    virtual ~TableDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    virtual TableViewCell& cellForRow(TableView&, IndexPath) = 0;
    virtual std::optional<std::string> titleForHeader(TableView&, int) { return std::nullopt; }
    virtual bool canMoveRow(TableView&, IndexPath) { return false; }
    virtual void moveRow(TableView&, IndexPath, IndexPath) {}
};

class TableDelegate {
  public:
    virtual ~TableDelegate() = default;
    virtual void didSelectRow(TableView&, IndexPath) {}
    virtual void didDeselectRow(TableView&, IndexPath) {}
    virtual std::optional<double> heightForRow(TableView&, IndexPath) { return std::nullopt; }
    virtual std::optional<double> heightForHeader(TableView&, int) { return std::nullopt; }
    virtual std::vector<ContextualAction> leadingSwipeActions(TableView&, IndexPath) { return {}; }
};

class TableView : public View {
  public:
    using View::View;
    std::string_view kind() const override { return "table"; }

    TableDataSource* dataSource = nullptr;
    TableDelegate* delegate = nullptr;
    double rowHeight = 44;
    bool allowsSelection = true;
    bool allowsMultipleSelection = false;
    // How many rows the browser is sent at once, from the first visible row.
    int windowSize = 60;

    // Prototype cells by reuse identifier.
    void registerCell(const std::string& reuseIdentifier,
                      std::function<std::unique_ptr<TableViewCell>()> make);
    template <class C>
    void registerCell(const std::string& reuseIdentifier) {
        registerCell(reuseIdentifier, [] { return std::make_unique<C>(); });
    }
    // A cell of that identifier: one that has been shown before when there is one, else a new one.
    TableViewCell& dequeueReusableCell(const std::string& reuseIdentifier);
    template <class C>
    C& dequeue(const std::string& reuseIdentifier) {
        auto* cell = dynamic_cast<C*>(&dequeueReusableCell(reuseIdentifier));
        OSTREL_CHECK(cell, "cell " + reuseIdentifier + " is of another class");
        return *cell;
    }

    // Asks the data source again for the rows in view.
    void reloadData();
    int numberOfSections() const { return static_cast<int>(rowCounts_.size()); }
    int numberOfRows(int section) const;
    // The rows shown now, with their cells, in order.
    struct ShownRow {
        IndexPath indexPath;
        TableViewCell* cell;
        double height;
        bool swipeable;
    };
    const std::vector<ShownRow>& visibleRows() const { return shown_; }
    TableViewCell* cellForRow(IndexPath indexPath) const;
    // Moves the window so that the row with this flat number is the first shown.
    void scrollToRow(int flatRow);

    // Selection. Selecting in code tells no delegate.
    std::optional<IndexPath> indexPathForSelectedRow() const;
    const std::set<IndexPath>& indexPathsForSelectedRows() const { return selected_; }
    void selectRow(IndexPath indexPath);
    void deselectRow(IndexPath indexPath);
    // What a touch on a row does.
    void tapRow(IndexPath indexPath);

    // Reordering (edit mode) and swipe actions, as the player does them. In edit mode a touch
    // on a row selects nothing unless allowed.
    bool editing = false;
    bool allowsSelectionDuringEditing = false;
    void moveRow(IndexPath from, IndexPath to);
    std::vector<ContextualAction> leadingSwipeActions(IndexPath indexPath);
    bool runSwipeAction(IndexPath indexPath, const std::string& title);

    void describe(Json& props, TreeWriter& writer) const override;
    bool handleEvent(const Json& event) override;

  private:
    void layoutRows();
    void recycleShown();
    CellPool cells_;
    std::vector<int> rowCounts_;
    std::vector<std::optional<std::string>> headers_;
    std::vector<std::optional<double>> headerHeights_;
    std::vector<ShownRow> shown_;
    std::set<IndexPath> selected_;
    int firstRow_ = 0;
    std::uint64_t reloads_ = 0;
};

}  // namespace ostrel
