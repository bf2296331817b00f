// Tables: cells dequeued by reuse identifier and reused as they were left, the window of rows
// shown, selection and multi-select, reordering in edit mode and leading swipe actions.
#include <gtest/gtest.h>

#include "sample_screens.h"

namespace ostrel::testing {
namespace {

using TableViewTest = KitTest;

TEST_F(TableViewTest, ReusedCellKeepsAStaleLabelItsConfigureLeftAlone) {
    auto list = std::make_shared<ListVC>();
    application().setRootViewController(list);
    TableView& table = *list->table;
    ASSERT_EQ(table.visibleRows().size(), 3u);
    auto* first = dynamic_cast<NameCell*>(table.cellForRow({0, 0}));
    EXPECT_EQ(first->detail->text, "row 0");

    list->fillDetail = false;
    list->names = {"Dee", "Eve", "Fay"};
    table.reloadData();
    auto* again = dynamic_cast<NameCell*>(table.cellForRow({0, 0}));
    EXPECT_EQ(again, first);  // the same cell object, handed out again
    EXPECT_EQ(again->name->text, "Dee");
    EXPECT_EQ(again->detail->text, "row 0");  // stale: this configure did not touch it

    // More rows than cells made so far: new cells for the extra rows only.
    list->names = {"A", "B", "C", "D"};
    table.reloadData();
    EXPECT_EQ(table.visibleRows().size(), 4u);
    EXPECT_EQ(dynamic_cast<NameCell*>(table.cellForRow({0, 3}))->detail->text, "");
}

TEST_F(TableViewTest, OnlyTheWindowOfRowsIsAskedForAndShown) {
    auto list = std::make_shared<ListVC>();
    list->names.clear();
    for (int i = 0; i < 500; ++i) list->names.push_back("P" + std::to_string(i));
    application().setRootViewController(list);
    TableView& table = *list->table;
    EXPECT_EQ(table.visibleRows().size(), static_cast<std::size_t>(table.windowSize));
    ASSERT_TRUE(
        application().handleEvent({{"type", "scroll"}, {"id", "nameTable"}, {"firstRow", 480}}));
    ASSERT_EQ(table.visibleRows().size(), 20u);
    EXPECT_EQ(table.visibleRows().front().indexPath.row, 480);
    Json props = application().tree()["screen"]["view"]["children"][2]["props"];
    EXPECT_EQ(props["rowCount"], 500);
    EXPECT_EQ(props["shown"].size(), 20u);
    EXPECT_EQ(props["shown"][0]["cell"]["children"][0]["id"], "nameTable:0.480/nameLabel");
}

// Rows of three sections that can be reordered, swiped and multi-selected.
class Board : public TableDataSource, public TableDelegate {
  public:
    std::vector<std::vector<std::string>> rows{{"a1", "a2", "a3"}, {"b1"}};
    std::vector<std::string> events;
    int numberOfSections(TableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRows(TableView&, int s) override {
        return static_cast<int>(rows[static_cast<std::size_t>(s)].size());
    }
    TableViewCell& cellForRow(TableView& t, IndexPath ip) override {
        auto& cell = t.dequeue<NameCell>("cell");
        cell.name->text =
            rows[static_cast<std::size_t>(ip.section)][static_cast<std::size_t>(ip.row)];
        return cell;
    }
    std::optional<std::string> titleForHeader(TableView&, int s) override {
        return s == 0 ? "FIRST" : "SECOND";
    }
    bool canMoveRow(TableView&, IndexPath) override { return true; }
    void moveRow(TableView&, IndexPath from, IndexPath to) override {
        auto& src = rows[static_cast<std::size_t>(from.section)];
        std::string item = src[static_cast<std::size_t>(from.row)];
        src.erase(src.begin() + from.row);
        auto& dst = rows[static_cast<std::size_t>(to.section)];
        dst.insert(dst.begin() + to.row, item);
        events.push_back("move " + item);
    }
    void didSelectRow(TableView&, IndexPath ip) override { events.push_back("select " + name(ip)); }
    void didDeselectRow(TableView&, IndexPath ip) override {
        events.push_back("deselect " + name(ip));
    }
    std::vector<ContextualAction> leadingSwipeActions(TableView&, IndexPath ip) override {
        if (ip.section != 0) return {};
        return {{"", "star.fill", Color::named("ThemeGreen"), [this, ip](const auto& done) {
                     events.push_back("star " + name(ip));
                     done(true);
                 }}};
    }
    std::string name(IndexPath ip) {
        return rows[static_cast<std::size_t>(ip.section)][static_cast<std::size_t>(ip.row)];
    }
};

TEST_F(TableViewTest, MultiSelectReorderAndSwipeActions) {
    Board board;
    TableView table("board");
    table.registerCell<NameCell>("cell");
    table.dataSource = &board;
    table.delegate = &board;
    table.reloadData();

    table.allowsMultipleSelection = true;
    table.tapRow({0, 0});
    table.tapRow({0, 2});
    table.tapRow({0, 0});
    EXPECT_EQ(board.events, (std::vector<std::string>{"select a1", "select a3", "deselect a1"}));
    EXPECT_EQ(table.indexPathsForSelectedRows(), (std::set<IndexPath>{{0, 2}}));
    EXPECT_TRUE(table.cellForRow({0, 2})->selected);
    table.selectRow({1, 0});  // in code: no delegate call
    EXPECT_EQ(board.events.size(), 3u);

    board.events.clear();
    table.moveRow({0, 0}, {1, 1});  // not in edit mode: nothing
    EXPECT_TRUE(board.events.empty());
    table.editing = true;
    table.moveRow({0, 0}, {1, 1});
    EXPECT_EQ(board.events, (std::vector<std::string>{"move a1"}));
    EXPECT_EQ(table.numberOfRows(0), 2);
    EXPECT_EQ(table.numberOfRows(1), 2);
    // Until the next reload the moved cell stands where it was dropped.
    EXPECT_EQ(dynamic_cast<NameCell*>(table.cellForRow({1, 1}))->name->text, "a1");

    table.reloadData();
    EXPECT_EQ(table.leadingSwipeActions({1, 0}).size(), 0u);
    ASSERT_EQ(table.leadingSwipeActions({0, 1}).size(), 1u);
    EXPECT_TRUE(table.runSwipeAction({0, 1}, "star.fill"));
    EXPECT_EQ(board.events.back(), "star a3");
    EXPECT_DEATH(table.dequeueReusableCell("nope"), "no cell registered for reuse identifier nope");
}

TEST_F(TableViewTest, DropsOutsideTheSectionsPlacesMoveNothing) {
    Board board;
    TableView table("board");
    table.registerCell<NameCell>("cell");
    table.dataSource = &board;
    table.delegate = &board;
    table.reloadData();
    table.editing = true;
    // In edit mode a touch on a row selects nothing.
    table.tapRow({0, 1});
    EXPECT_TRUE(board.events.empty());
    // Within its section a row has three places (0 to 2); in the other, two (before or after
    // b1); a drop where it was picked up, a row that is not there or a section that is not there
    // moves nothing.
    for (auto [from, to] : {std::pair<IndexPath, IndexPath>{{0, 0}, {0, 3}},
                            {{0, 0}, {1, 2}},
                            {{0, 1}, {0, 1}},
                            {{0, 3}, {0, 0}},
                            {{0, 0}, {2, 0}},
                            {{0, 0}, {0, -1}}})
        table.moveRow(from, to);
    EXPECT_TRUE(board.events.empty());
    table.moveRow({0, 0}, {0, 2});
    table.moveRow({1, 0}, {0, 3});
    EXPECT_EQ(board.events, (std::vector<std::string>{"move a1", "move b1"}));
    EXPECT_EQ(board.rows, (std::vector<std::vector<std::string>>{{"a2", "a3", "a1", "b1"}, {}}));
    EXPECT_EQ(table.numberOfRows(0), 4);
    EXPECT_EQ(table.numberOfRows(1), 0);

    // A data source that reloads the table as it moves the row keeps the rows it reloaded.
    struct Reloading : Board {
        void moveRow(TableView& t, IndexPath from, IndexPath to) override {
            Board::moveRow(t, from, to);
            t.reloadData();
        }
    } reloading;
    table.dataSource = &reloading;
    table.reloadData();
    table.moveRow({0, 0}, {1, 1});
    EXPECT_EQ(table.numberOfRows(0), 2);
    EXPECT_EQ(table.numberOfRows(1), 2);
    EXPECT_EQ(table.visibleRows().size(), 4u);
    EXPECT_EQ(dynamic_cast<NameCell*>(table.cellForRow({1, 1}))->name->text, "a1");
}

}  // namespace
}  // namespace ostrel::testing
