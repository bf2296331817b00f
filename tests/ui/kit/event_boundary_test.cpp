// The event boundary: a failure of the world met by an event, a timer, posted work or a
// background task becomes an alert saying nothing was changed, and the game goes on; controls
// the player cannot see take no events; malformed events, and events missing a field their
// control reads, are refused before any control.
#include <gtest/gtest.h>

#include "core/failure.h"
#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/events.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/switch_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/text_field.h"

namespace ostrel::testing {
namespace {

class EventBoundary : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        screen = std::make_shared<ViewController>();
        application().setRootViewController(screen);
        button = screen->view().add<Button>("saveBut");
        button->onTap = [this] {
            ++taps;
            if (failing) throw Failure("The disk is full.");
        };
    }
    bool tap(const std::string& id) {
        return application().handleEvent({{"type", "tap"}, {"id", id}});
    }
    std::string shownAlert() const {
        AlertController* alert = application().currentAlert();
        return alert ? alert->alertTitle() + ": " + alert->message() : "";
    }

    std::shared_ptr<ViewController> screen;
    Button* button = nullptr;
    int taps = 0;
    bool failing = false;
};

TEST_F(EventBoundary, AFailureBecomesAnAlertAndTheGameGoesOn) {
    failing = true;
    EXPECT_TRUE(tap("saveBut"));
    EXPECT_EQ(shownAlert(), "Something Went Wrong: The disk is full. Nothing was changed.");
    EXPECT_TRUE(application().handleEvent({{"type", "alert"}, {"action", "OK"}}));
    failing = false;
    EXPECT_TRUE(tap("saveBut"));
    EXPECT_EQ(taps, 2);
    EXPECT_EQ(shownAlert(), "");
}

TEST_F(EventBoundary, TimersPostedWorkAndBackgroundTasksAreBoundariesToo) {
    mainRunLoop().runAfter(1, [] { throw Failure("The save file is damaged."); });
    mainRunLoop().advance(1);
    EXPECT_EQ(shownAlert(), "Something Went Wrong: The save file is damaged. Nothing was changed.");

    // A second failure while an alert is up waits until the player has answered it.
    mainRunLoop().post([] { throw Failure("The disk is full."); });
    backgroundQueue().async([] { throw Failure("The disk reported an error."); });
    mainRunLoop().runUntilIdle();
    EXPECT_EQ(shownAlert(), "Something Went Wrong: The save file is damaged. Nothing was changed.");
    application().handleEvent({{"type", "alert"}, {"action", "OK"}});
    EXPECT_EQ(shownAlert(), "Something Went Wrong: The disk is full. Nothing was changed.");
    application().handleEvent({{"type", "alert"}, {"action", "OK"}});
    EXPECT_EQ(shownAlert(),
              "Something Went Wrong: The disk reported an error. Nothing was changed.");

    // A task the caller waits on hands its failure to the caller.
    EXPECT_THROW(backgroundQueue().sync([] { throw Failure("The disk is full."); }), Failure);
}

// A double-click on a button that opens the next screen: the second click, made on the first
// screen, does not reach the next one's button of the same name. A script's event, naming no
// screen, acts on whatever is shown, as ever.
TEST_F(EventBoundary, TheSecondClickOfADoubleClickStaysOnItsScreen) {
    auto nav = std::make_shared<NavigationController>(screen);
    application().setRootViewController(nav);
    auto next = std::make_shared<ViewController>();
    int nextTaps = 0;
    next->view().add<Button>("saveBut")->onTap = [&] { ++nextTaps; };
    button->onTap = [&] {
        ++taps;
        nav->push(next);
    };
    const Json click{{"type", "tap"}, {"id", "saveBut"}, {"screen", screen->token()}};
    EXPECT_TRUE(application().handleEvent(click));
    EXPECT_FALSE(application().handleEvent(click));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(nextTaps, 0);
    EXPECT_TRUE(tap("saveBut"));
    EXPECT_EQ(nextTaps, 1);
}

TEST_F(EventBoundary, HiddenOrClosedViewsTakeNoEvents) {
    auto* card = screen->view().add<View>("card");
    auto* inner = card->add<Button>("innerBut");
    inner->onTap = [this] { ++taps; };
    auto* toggle = screen->view().add<Switch>("capSwitch");
    auto* segments = screen->view().add<SegmentedControl>("filterSeg");
    segments->setTitles({"All", "Some"});
    struct Case {
        const char* target;
        std::function<void(bool)> close;
    };
    const Case cases[] = {
        {"saveBut", [&](bool on) { button->hidden = on; }},
        {"saveBut", [&](bool on) { button->alpha = on ? 0 : 1; }},
        {"innerBut", [&](bool on) { card->hidden = on; }},
        {"innerBut", [&](bool on) { card->userInteractionEnabled = !on; }},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        cases[i].close(true);
        EXPECT_FALSE(tap(cases[i].target));
        cases[i].close(false);
    }
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(tap("saveBut"));
    EXPECT_TRUE(tap("innerBut"));
    EXPECT_EQ(taps, 2);

    // Disabled controls take no action.
    toggle->enabled = false;
    segments->enabled = false;
    application().handleEvent({{"type", "switch"}, {"id", "capSwitch"}, {"on", true}});
    application().handleEvent({{"type", "segment"}, {"id", "filterSeg"}, {"index", 1}});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(segments->selectedIndex(), 0);

    // A control of a screen that is not shown is not in the tree the event is matched against.
    auto other = std::make_shared<ViewController>();
    other->view().add<Button>("otherBut")->onTap = [this] { ++taps; };
    EXPECT_FALSE(tap("otherBut"));
    EXPECT_EQ(taps, 2);
}

TEST(EventChecks, FieldsOfTheWrongKindAreRefusedInWords) {
    const Json good[] = {
        {{"type", "tap"}, {"id", "saveBut"}},
        {{"type", "select"}, {"id", "t"}, {"section", 0}, {"row", 3}},
        {{"type", "scrollOffset"}, {"id", "c"}, {"x", 1.5}, {"y", 0}},
        {{"type", "switch"}, {"id", "s"}, {"on", false}},
        {{"type", "something new"}, {"extra", {1, 2}}},
    };
    for (const Json& event : good) EXPECT_EQ(eventProblem(event), std::nullopt) << event;
    const std::pair<Json, const char*> bad[] = {
        {{{"type", 5}}, "the field \"type\" must be a text"},
        {{{"type", "tap"}, {"id", nullptr}}, "the field \"id\" must be a text"},
        {{{"type", "select"}, {"row", 1.5}}, "the field \"row\" must be a whole number"},
        {{{"type", "select"}, {"row", 1e12}}, "the field \"row\" must be a whole number"},
        {{{"type", "select"}, {"row", 99999999999LL}}, "the field \"row\" must be a whole number"},
        {{{"type", "switch"}, {"on", "yes"}}, "the field \"on\" must be true or false"},
        {{{"type", "scrollOffset"}, {"x", "1"}}, "the field \"x\" must be a number"},
        {{{"type", "tap"}, {"id", "saveBut"}, {"screen", 7}},
         "the field \"screen\" must be a text"},
        {{{"type", "press"}, {"id", "upBut"}, {"page", false}},
         "the field \"page\" must be a text"},
        {{{"type", "tick"}, {"id", "upBut"}, {"ticks", 0}},
         "the field \"ticks\" must be a whole number from 1 to 600"},
        {{{"type", "tick"}, {"id", "upBut"}, {"ticks", 601}},
         "the field \"ticks\" must be a whole number from 1 to 600"},
        {{{"id", "saveBut"}}, "an event has a type"},
        {{{"type", "move"}, {"id", "t"}, {"section", 0}, {"row", 0}},
         "a \"move\" event needs the field \"toSection\""},
        {Json::array({1}), "an event is a JSON object"},
    };
    for (const auto& [event, why] : bad)
        EXPECT_EQ(eventProblem(event), std::optional<std::string>(why)) << event;
}

TEST_F(EventBoundary, AMalformedEventReachesNoControl) {
    EXPECT_FALSE(application().handleEvent({{"type", "tap"}, {"id", 7}}));
    EXPECT_FALSE(application().handleEvent({{"type", 5}, {"id", "saveBut"}}));
    EXPECT_EQ(taps, 0);
}

// One control of every kind, on the second screen of a tab's stack, each telling what it did.
class EveryControlVC : public ViewController,
                       public TableDataSource,
                       public TableDelegate,
                       public CollectionDataSource,
                       public CollectionDelegate {
  public:
    OSTREL_SCREEN(EveryControlVC)
    std::vector<std::string> log;

  protected:
    void viewDidLoad() override {
        auto* button = view().add<Button>("holdBut");
        button->onTap = [this] { log.push_back("tap"); };
        button->onPress = [this] { log.push_back("press"); };
        button->onTick = [this](int ticks) { log.push_back("tick " + std::to_string(ticks)); };
        button->onRelease = [this] { log.push_back("release"); };
        auto* segments =
            view().add<SegmentedControl>("filterSeg", std::vector<std::string>{"All", "Some"});
        segments->onValueChanged = [this] { log.push_back("segment"); };
        view().add<Switch>("capSwitch")->onValueChanged = [this] { log.push_back("switch"); };
        auto* field = view().add<TextField>("nameField");
        field->onEditingChanged = [this] { log.push_back("type"); };
        field->onReturn = [this] { log.push_back("return"); };
        field->onEndEditing = [this] { log.push_back("end editing"); };
        view().add<SearchBar>("searchBar")->onCancel = [this] { log.push_back("cancel"); };
        view().add<View>("card")->addSwipeGesture(
            {SwipeDirection::Left, [this](SwipeDirection) { log.push_back("swipe"); }});
        auto* table = view().add<TableView>("depthTable");
        table->registerCell<NameCell>("cell");
        table->dataSource = this;
        table->delegate = this;
        table->editing = true;
        table->allowsSelectionDuringEditing = true;
        table->reloadData();
        auto* grid = view().add<CollectionView>("teamGrid");
        grid->setFrameSize({100, 50});
        grid->registerCell("item", [] { return std::make_unique<CollectionViewCell>(); });
        grid->dataSource = this;
        grid->delegate = this;
        grid->reloadData();
    }

  public:
    int numberOfSections(TableView&) override { return 2; }
    int numberOfRows(TableView&, int) override { return 3; }
    TableViewCell& cellForRow(TableView& t, IndexPath) override {
        return t.dequeue<NameCell>("cell");
    }
    bool canMoveRow(TableView&, IndexPath) override { return true; }
    void moveRow(TableView& t, IndexPath from, IndexPath to) override {
        log.push_back(fmt("move {}.{} to {}.{}", from, to));
        t.reloadData();
    }
    void didSelectRow(TableView&, IndexPath ip) override { log.push_back(fmt("select {}.{}", ip)); }
    std::vector<ContextualAction> leadingSwipeActions(TableView&, IndexPath ip) override {
        return {{"Cut", "", std::nullopt,
                 [this, ip](const auto&) { log.push_back(fmt("cut {}.{}", ip)); }}};
    }
    int numberOfItems(CollectionView&, int) override { return 4; }
    CollectionViewCell& cellForItem(CollectionView& v, IndexPath) override {
        return v.dequeueReusableCell("item");
    }
    void didSelectItem(CollectionView&, IndexPath ip) override {
        log.push_back(fmt("item {}.{}", ip));
    }

  private:
    // "select 1.2" and the like; a row outside the table is a fault of the kit.
    static std::string fmt(std::string what, IndexPath ip) {
        EXPECT_GE(ip.section, 0);
        EXPECT_GE(ip.row, 0);
        what.replace(what.find("{}.{}"), 5,
                     std::to_string(ip.section) + "." + std::to_string(ip.row));
        return what;
    }
    static std::string fmt(std::string what, IndexPath from, IndexPath to) {
        return fmt(fmt(std::move(what), from), to);
    }
};

class EveryEvent : public KitTest {
  protected:
    void SetUp() override {
        KitTest::SetUp();
        auto tabs = std::make_shared<TabBarController>();
        nav = std::make_shared<NavigationController>(std::make_shared<ViewController>());
        tabs->setViewControllers({nav, std::make_shared<ViewController>()});
        application().setRootViewController(tabs);
        screen = std::make_shared<EveryControlVC>();
        nav->push(screen);
    }
    // All the player could see change, and all the controls did.
    std::string shown() const {
        std::string all = application().tree().dump();
        for (const auto& line : screen->log) all += "\n" + line;
        return all + "\nstyle " + std::to_string(static_cast<int>(application().systemStyle()));
    }

    std::shared_ptr<NavigationController> nav;
    std::shared_ptr<EveryControlVC> screen;
};

// One event of every kind the kit takes, each aimed at a control of the screen and acting on it;
// `before` sets up what it needs (an alert to answer).
struct AnyEvent {
    Json event;
    std::function<void()> before = nullptr;
};
std::vector<AnyEvent> everyEvent(ViewController& screen) {
    return {
        {{{"type", "style"}, {"style", "dark"}}},
        {{{"type", "tap"}, {"id", "holdBut"}}},
        {{{"type", "press"}, {"id", "holdBut"}}},
        {{{"type", "tick"}, {"id", "holdBut"}, {"ticks", 3}}},
        {{{"type", "release"}, {"id", "holdBut"}}},
        {{{"type", "segment"}, {"id", "filterSeg"}, {"index", 1}}},
        {{{"type", "switch"}, {"id", "capSwitch"}, {"on", true}}},
        {{{"type", "type"}, {"id", "nameField"}, {"text", "Ada"}}},
        {{{"type", "blur"}, {"id", "nameField"}}},
        {{{"type", "focus"}, {"id", "nameField"}}},
        {{{"type", "return"}, {"id", "nameField"}}},
        {{{"type", "cancel"}, {"id", "searchBar"}}},
        {{{"type", "swipe"}, {"id", "card"}, {"direction", "left"}}},
        {{{"type", "select"}, {"id", "depthTable"}, {"section", 1}, {"row", 2}}},
        {{{"type", "move"},
          {"id", "depthTable"},
          {"section", 0},
          {"row", 1},
          {"toSection", 1},
          {"toRow", 2}}},
        {{{"type", "swipeAction"},
          {"id", "depthTable"},
          {"section", 1},
          {"row", 1},
          {"action", "Cut"}}},
        {{{"type", "scroll"}, {"id", "depthTable"}, {"firstRow", 2}}},
        {{{"type", "selectItem"}, {"id", "teamGrid"}, {"section", 0}, {"item", 3}}},
        {{{"type", "scrollOffset"}, {"id", "teamGrid"}, {"x", 0}, {"y", 40.5}}},
        {{{"type", "alert"}, {"action", "OK"}},
         [&screen] {
             auto alert = AlertController::make("Saved", "");
             alert->addAction("OK", AlertController::ActionStyle::Default, nullptr);
             screen.present(alert);
         }},
        {{{"type", "back"}}},
        {{{"type", "tab"}, {"index", 1}}},
    };
}

// What the controls did when each of everyEvent() acted once, in order.
const std::vector<std::string> kEveryEventDid = {
    "tap",        "press",           "tick 3",  "release",     "segment", "switch",
    "type",       "end editing",     "return",  "end editing", "cancel",  "swipe",
    "select 1.2", "move 0.1 to 1.2", "cut 1.1", "item 0.3"};

// Every field of these events is one their control reads: without any one of them an event is
// refused in words and nothing changes; whole, each one acts.
TEST_F(EveryEvent, AnEventMissingAFieldItsControlReadsIsRefused) {
    for (const AnyEvent& c : everyEvent(*screen)) {
        SCOPED_TRACE(c.event.dump());
        if (c.before) c.before();
        EXPECT_EQ(eventProblem(c.event), std::nullopt);
        const std::string type = c.event["type"];
        for (const auto& [field, value] : c.event.items()) {
            if (field == "type") continue;
            Json cut = c.event;
            cut.erase(field);
            EXPECT_EQ(eventProblem(cut),
                      "a \"" + type + "\" event needs the field \"" + field + "\"");
            const std::string before = shown();
            EXPECT_FALSE(application().handleEvent(cut)) << field;
            EXPECT_EQ(shown(), before) << field;
        }
        const std::string before = shown();
        EXPECT_TRUE(application().handleEvent(c.event));
        EXPECT_NE(shown(), before);
    }
    EXPECT_EQ(screen->log, kEveryEventDid);
}

// An event names the screen it was made on (an alert's answer, the alert): made on one that has
// gone since, it changes nothing and is no error, so the second click of a double-click never
// acts on the next screen; made on the screen shown, it acts, however often that screen was
// drawn again meanwhile. The system style, a tick and a release are no screen's.
TEST_F(EveryEvent, AnEventMadeOnAScreenNoLongerShownChangesNothing) {
    const std::string token = application().visibleScreen()->token();
    EXPECT_EQ(application().tree()["token"], token);
    for (const AnyEvent& c : everyEvent(*screen)) {
        SCOPED_TRACE(c.event.dump());
        if (c.before) c.before();
        const std::string type = c.event["type"];
        AlertController* alert = application().currentAlert();
        if (alert) {
            EXPECT_EQ(application().tree()["alert"]["token"], alert->token());
        }
        Json gone = c.event, shownNow = c.event;
        gone["screen"] = screen->token() + "0";
        shownNow["screen"] = alert ? alert->token() : application().visibleScreen()->token();
        const std::string before = shown();
        if (type == "style" || type == "tick" || type == "release") {
            EXPECT_TRUE(application().handleEvent(gone));
        } else {
            EXPECT_FALSE(application().handleEvent(gone));
            EXPECT_EQ(shown(), before);
            EXPECT_TRUE(application().handleEvent(shownNow));
        }
        EXPECT_NE(shown(), before);
    }
    EXPECT_EQ(screen->log, kEveryEventDid);
    // Back and the tab bar left the screen: what was made on it now does nothing.
    EXPECT_NE(application().visibleScreen()->token(), token);
    EXPECT_FALSE(application().handleEvent(
        {{"type", "tap"}, {"id", "holdBut"}, {"screen", screen->token()}}));
}

// Whatever a page sends, aimed at nothing (no control of that name, no alert open) or made while
// an alert is up, the game answers without failing and changes nothing.
TEST_F(EveryEvent, AnEventAimedAtNothingChangesNothing) {
    for (const AnyEvent& c : everyEvent(*screen)) {
        SCOPED_TRACE(c.event.dump());
        Json nowhere = c.event;
        if (nowhere.contains("id"))
            nowhere["id"] = "nowhere";
        else if (nowhere["type"] != "alert")
            continue;  // the style, back and the tab bar
        const std::string before = shown();
        EXPECT_NO_THROW(EXPECT_FALSE(application().handleEvent(nowhere)));
        EXPECT_EQ(shown(), before);
    }
    auto alert = AlertController::make("Are You Sure?", "");
    alert->addAction("Release", AlertController::ActionStyle::Destructive);
    screen->present(alert);
    for (const AnyEvent& c : everyEvent(*screen)) {
        SCOPED_TRACE(c.event.dump());
        const std::string type = c.event["type"];
        if (type == "style" || type == "release") continue;
        const std::string before = shown();
        EXPECT_NO_THROW(EXPECT_FALSE(application().handleEvent(c.event)));
        EXPECT_EQ(shown(), before);
    }
    // Answered twice, as by a double-click or a second page: the second finds no alert.
    const Json answer{{"type", "alert"}, {"action", "Release"}};
    EXPECT_TRUE(application().handleEvent(answer));
    EXPECT_NO_THROW(EXPECT_FALSE(application().handleEvent(answer)));
    EXPECT_EQ(screen->log, std::vector<std::string>());
}

// A crafted row or item outside the table or grid reaches no data source or delegate.
TEST_F(EveryEvent, ARowOutsideTheTableReachesNoControl) {
    const std::pair<int, int> outside[] = {{0, -1}, {-1, 0}, {2, 0}, {0, 3}};
    for (const auto& [section, row] : outside) {
        SCOPED_TRACE(std::to_string(section) + "." + std::to_string(row));
        const Json at{{"id", "depthTable"}, {"section", section}, {"row", row}};
        Json select = at, cut = at, move = at, item = at;
        select["type"] = "select";
        cut.update({{"type", "swipeAction"}, {"action", "Cut"}});
        move.update({{"type", "move"}, {"toSection", 0}, {"toRow", 0}});
        item.update({{"type", "selectItem"}, {"id", "teamGrid"}, {"item", row == 3 ? 4 : row}});
        for (const Json& event : {select, cut, move, item}) application().handleEvent(event);
    }
    EXPECT_EQ(screen->log, std::vector<std::string>());
}

}  // namespace
}  // namespace ostrel::testing
