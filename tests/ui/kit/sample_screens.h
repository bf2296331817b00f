// Small screens that drive the kit in its tests: a list with a segment, a detail screen that
// unwinds, and the helpers every kit test needs (virtual clock, clean window, clean segues).
#pragma once

#include <gtest/gtest.h>

#include "support/temp_store.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/segue.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel::testing {

// The run loop, the application and the segues are shared by all tests in the process, so they are
// cleared on both sides of each test. A test must register the segues it needs itself.
class KitTest : public ::testing::Test {
  protected:
    // The virtual clock is chosen after the reset; time then moves when a test calls advance, not
    // with real waiting.
    void SetUp() override {
        mainRunLoop().reset();
        mainRunLoop().useVirtualClock();
        application().reset();
        clearSegues();
    }
    // Runs after the test body's locals are gone but before the fixture's members are destroyed.
    // Screens let go here may still use a member of a derived fixture, such as a log they hold by
    // reference, but must not touch locals.
    void TearDown() override {
        application().reset();
        mainRunLoop().reset();
        clearSegues();
    }
    // As a member it exists before SetUp and outlasts TearDown, so the directory covers the whole
    // test.
    TempDataDir dir_;
};

// A cell with two labels; its configure step may leave the detail alone.
class NameCell : public TableViewCell {
  public:
    NameCell() {
        layout().axis = Axis::Horizontal;
        name = add<Label>("nameLabel");
        detail = add<Label>("detailLabel");
    }
    // Both pointers are set in the constructor to labels added to this cell, so they need no null
    // check.
    Label* name;
    Label* detail;
};

// A list of names with a filter segment, a detail segue and an alert.
class ListVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(ListVC)

    std::vector<std::string> names{"Ada", "Ben", "Cy"};
    std::vector<std::string> log;
    int segmentActions = 0;
    // When false, cellForRow writes only the name, and the detail stays as the dequeued cell had
    // it.
    bool fillDetail = true;
    std::string handedOver;

    // These three stay null until viewDidLoad has run, so a test must show the screen before using
    // them.
    SegmentedControl* filterSeg = nullptr;
    TableView* table = nullptr;
    Label* titleLabel = nullptr;

  protected:
    // The cell type, data source and delegate are set before reloadData, because filling the table
    // relies on cellForRow, which dequeues "cell".
    void viewDidLoad() override {
        log.push_back("load");
        titleLabel = view().add<Label>("titleLabel");
        titleLabel->text = "Names";
        filterSeg =
            view().add<SegmentedControl>("filterSeg", std::vector<std::string>{"All", "Some"});
        filterSeg->onValueChanged = [this] { ++segmentActions; };
        table = view().add<TableView>("nameTable");
        table->registerCell<NameCell>("cell");
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
        // The name must equal the action given to unwindSegue in a test; that is how an unwind
        // finds this screen.
        registerUnwindAction("unwindToList", [this](Segue& s) {
            log.push_back("unwind from " + s.source->screenName());
        });
    }
    void viewWillAppear() override { log.push_back("willAppear"); }
    void viewDidAppear() override { log.push_back("didAppear"); }
    void viewWillDisappear() override { log.push_back("willDisappear"); }
    void viewDidDisappear() override { log.push_back("didDisappear"); }
    void prepareForSegue(Segue& segue) override { handedOver = segue.identifier; }

  public:
    int numberOfRows(TableView&, int) override { return static_cast<int>(names.size()); }
    TableViewCell& cellForRow(TableView& t, IndexPath ip) override {
        auto& cell = t.dequeue<NameCell>("cell");
        // The row is not checked against names, so it must be from 0 to size - 1: with the default
        // names, row 1 gives "Ben" and "row 1". After changing names, reload the table.
        cell.name->text = names[static_cast<std::size_t>(ip.row)];
        if (fillDetail) cell.detail->text = "row " + std::to_string(ip.row);
        return cell;
    }
    void didSelectRow(TableView&, IndexPath ip) override {
        log.push_back("select " + names[static_cast<std::size_t>(ip.row)]);
    }
};

// Its button performs "unwindToList", so a test that taps it must first register that segue for
// "DetailVC"; performing an unknown identifier ends the program.
class DetailVC : public ViewController {
  public:
    OSTREL_SCREEN(DetailVC)
    std::string shown;

  protected:
    void viewDidLoad() override {
        auto* back = view().add<Button>("doneBut");
        back->title = "Done";
        back->onTap = [this] { performSegue("unwindToList", this); };
    }
};

}  // namespace ostrel::testing
