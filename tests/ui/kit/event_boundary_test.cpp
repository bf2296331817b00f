// The event boundary: a failure of the world met by an event, a timer, posted work or a
// background task becomes an alert saying nothing was changed, and the game goes on; controls
// the player cannot see take no events; malformed events are refused before any control.
#include <gtest/gtest.h>

#include "core/failure.h"
#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/events.h"
#include "ui/kit/switch_control.h"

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
        {{"type", "scroll"}, {"id", "c"}, {"x", 1.5}, {"y", 0}},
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
        {{{"type", "scroll"}, {"x", "1"}}, "the field \"x\" must be a number"},
        {{{"id", "saveBut"}}, "an event has a type"},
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

}  // namespace
}  // namespace ostrel::testing
