// A text field being edited is left before any other event acts, so what the player typed counts
// even when the page sends no "blur" first; an alert takes the keyboard from the field beneath
// it, and Return and Escape answer the alert.
#include <gtest/gtest.h>

#include "core/failure.h"
#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/switch_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/text_field.h"

namespace ostrel::testing {
namespace {

// A form with a name field whose end of editing is logged, and a control of each kind that
// logs its action.
class FormVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    explicit FormVC(std::vector<std::string>& log) : log_(log) {}
    TextField* name = nullptr;
    TextField* other = nullptr;
    // What the name's end of editing does besides logging.
    std::function<void()> onNameEnd;

    int numberOfRows(TableView&, int) override { return 2; }
    TableViewCell& cellForRow(TableView& t, IndexPath) override {
        return t.dequeue<NameCell>("cell");
    }
    void didSelectRow(TableView&, IndexPath) override { log_.push_back("select"); }

  protected:
    void viewDidLoad() override {
        name = view().add<TextField>("nameField");
        name->onEndEditing = [this] {
            log_.push_back("end " + name->text);
            if (onNameEnd) onNameEnd();
        };
        other = view().add<TextField>("otherField");
        view().add<Button>("saveBut")->onTap = [this] { log_.push_back("tap"); };
        auto* hold = view().add<Button>("holdBut");
        hold->onPress = [this] { log_.push_back("press"); };
        hold->onRelease = [this] { log_.push_back("release"); };
        view()
            .add<SegmentedControl>("filterSeg", std::vector<std::string>{"All", "Some"})
            ->onValueChanged = [this] { log_.push_back("segment"); };
        view().add<Switch>("capSwitch")->onValueChanged = [this] { log_.push_back("switch"); };
        view().add<View>("card")->addSwipeGesture(
            {SwipeDirection::Left, [this](SwipeDirection) { log_.push_back("swipe"); }});
        auto* table = view().add<TableView>("nameTable");
        table->registerCell<NameCell>("cell");
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
    }
    void viewWillDisappear() override { log_.push_back("gone"); }

  private:
    std::vector<std::string>& log_;
};

class OpenField : public KitTest {
  protected:
    // The form pushed on the first of two tabs, so that back and the tabs have somewhere to go,
    // with "Ada" typed in its name field and no blur sent.
    void showForm() {
        form = std::make_shared<FormVC>(log);
        auto nav = std::make_shared<NavigationController>(std::make_shared<ViewController>());
        auto tabs = std::make_shared<TabBarController>();
        tabs->setViewControllers({nav, std::make_shared<ViewController>()});
        application().setRootViewController(tabs);
        nav->push(form);
        log.clear();  // the form shown before has gone
        send({{"type", "focus"}, {"id", "nameField"}});
        send({{"type", "type"}, {"id", "nameField"}, {"text", "Ada"}});
        ASSERT_TRUE(form->name->editing);
        ASSERT_TRUE(log.empty());
    }
    bool send(Json event) {
        event["screen"] = application().visibleScreen()->token();
        if (AlertController* alert = application().currentAlert()) {
            if (event["type"] == "alert") event["screen"] = alert->token();
        }
        return application().handleEvent(event);
    }

    // The name's end of editing refuses it in an alert, as the editors refuse a name.
    void refuseTheName() {
        form->onNameEnd = [this] {
            auto alert = AlertController::make("Invalid Name", "");
            alert->addAction("OK", AlertController::ActionStyle::Cancel);
            form->present(alert);
        };
    }
    static std::string alertShown() {
        AlertController* alert = application().currentAlert();
        return alert ? alert->alertTitle() : "";
    }

    std::vector<std::string> log;
    std::shared_ptr<FormVC> form;
};

TEST_F(OpenField, AnEventThatActsLeavesTheFieldFirst) {
    struct Case {
        Json event;
        const char* action;
    };
    const Case cases[] = {
        {{{"type", "tap"}, {"id", "saveBut"}}, "tap"},
        {{{"type", "press"}, {"id", "holdBut"}}, "press"},
        {{{"type", "segment"}, {"id", "filterSeg"}, {"index", 1}}, "segment"},
        {{{"type", "switch"}, {"id", "capSwitch"}, {"on", true}}, "switch"},
        {{{"type", "select"}, {"id", "nameTable"}, {"section", 0}, {"row", 1}}, "select"},
        {{{"type", "swipe"}, {"id", "card"}, {"direction", "left"}}, "swipe"},
        {{{"type", "back"}}, "gone"},
        {{{"type", "tab"}, {"index", 1}}, "gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event.dump());
        showForm();
        EXPECT_TRUE(send(c.event));
        EXPECT_EQ(log, (std::vector<std::string>{"end Ada", c.action}));
        EXPECT_FALSE(form->name->editing);
    }

    // Focus or keys in another field leave the one being edited first.
    for (const char* type : {"focus", "type"}) {
        SCOPED_TRACE(type);
        showForm();
        EXPECT_TRUE(send({{"type", type}, {"id", "otherField"}, {"text", "x"}}));
        EXPECT_EQ(log, (std::vector<std::string>{"end Ada"}));
        EXPECT_TRUE(form->other->editing);
    }
}

TEST_F(OpenField, KeysScrollsAndReleasesLeaveTheFieldOpen) {
    showForm();
    const Json events[] = {
        {{"type", "type"}, {"id", "nameField"}, {"text", "Adam"}},
        {{"type", "focus"}, {"id", "nameField"}},
        {{"type", "scroll"}, {"id", "nameTable"}, {"firstRow", 0}},
        {{"type", "release"}, {"id", "holdBut"}},
        {{"type", "style"}, {"style", "dark"}},
    };
    for (const Json& event : events) send(event);
    EXPECT_TRUE(form->name->editing);
    EXPECT_EQ(form->name->text, "Adam");
    EXPECT_EQ(log, (std::vector<std::string>{"release"}));
    send({{"type", "blur"}, {"id", "nameField"}});
    EXPECT_EQ(log, (std::vector<std::string>{"release", "end Adam"}));
}

// A name refused when its field is left: the refusal's alert stands and the tap that left the
// field does not act beneath it.
TEST_F(OpenField, AnEndThatChangesWhatIsShownDropsTheEvent) {
    showForm();
    refuseTheName();
    EXPECT_FALSE(send({{"type", "tap"}, {"id", "saveBut"}}));
    EXPECT_EQ(log, (std::vector<std::string>{"end Ada"}));
    EXPECT_EQ(alertShown(), "Invalid Name");
}

// An alert that comes over a field being edited (from a timer here) takes the keyboard: the field
// is left before the alert shows, and takes no focus or keys until the alert is answered.
TEST_F(OpenField, AnAlertTakesTheKeyboardFromTheFieldBeneath) {
    showForm();
    mainRunLoop().runAfter(1, [this] {
        auto alert = AlertController::make("League Not Built", "");
        alert->addAction("OK", AlertController::ActionStyle::Cancel,
                         [this] { log.push_back("answered"); });
        form->present(alert);
        log.push_back("alert");
    });
    mainRunLoop().advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"end Ada", "alert"}));
    EXPECT_FALSE(form->name->editing);
    EXPECT_FALSE(send({{"type", "focus"}, {"id", "nameField"}}));
    EXPECT_FALSE(send({{"type", "type"}, {"id", "nameField"}, {"text", "Adax"}}));
    EXPECT_FALSE(form->name->editing);
    EXPECT_EQ(form->name->text, "Ada");

    EXPECT_TRUE(send({{"type", "alert"}, {"action", "OK"}}));
    EXPECT_TRUE(send({{"type", "type"}, {"id", "nameField"}, {"text", "Adax"}}));
    EXPECT_EQ(form->name->text, "Adax");
    EXPECT_EQ(log, (std::vector<std::string>{"end Ada", "alert", "answered"}));
}

// An alert that comes over a field whose end brings an alert of its own waits its turn, when it
// can: a failure's alert shows once the refusal is answered.
TEST_F(OpenField, AFailureMetAsTheFieldIsLeftWaitsForItsAlert) {
    showForm();
    refuseTheName();
    application().reportFailure(Failure("The disk is full."));
    EXPECT_EQ(alertShown(), "Invalid Name");
    EXPECT_TRUE(send({{"type", "alert"}, {"action", "OK"}}));
    EXPECT_EQ(alertShown(), Application::kFailureTitle);
}

TEST(AlertKeys, ReturnTakesThePreferredActionAndEscapeTheCancelOne) {
    using S = AlertController::ActionStyle;
    struct Case {
        std::vector<std::pair<const char*, S>> actions;
        const char* preferred;  // null: none
        const char* cancel;
    };
    const Case cases[] = {
        // One answer: both keys take it, whatever its style.
        {{{"OK", S::Cancel}}, "OK", "OK"},
        {{{"Dismiss", S::Destructive}}, "Dismiss", "Dismiss"},
        {{{"Save Changes", S::Default}, {"Don't Save", S::Destructive}, {"Cancel", S::Cancel}},
         "Save Changes",
         "Cancel"},
        // A destructive act is never a key's.
        {{{"Release", S::Destructive}, {"Cancel", S::Cancel}}, nullptr, "Cancel"},
        {{{"Dismiss", S::Destructive}, {"Release", S::Default}}, "Release", nullptr},
        {{{"Yes", S::Default}, {"No", S::Default}}, "Yes", nullptr},
    };
    for (const Case& c : cases) {
        auto alert = AlertController::make("Title", "Message");
        for (const auto& [title, style] : c.actions) alert->addAction(title, style);
        SCOPED_TRACE(alert->actionTitles().front());
        TreeWriter writer(InterfaceStyle::Light, 0);
        const Json node = alert->treeNode(writer);
        auto titleAt = [&](const char* key) -> std::string {
            return node.contains(key) ? node["actions"][node[key].get<int>()]["title"] : "(none)";
        };
        EXPECT_EQ(titleAt("preferred"), c.preferred ? c.preferred : "(none)");
        EXPECT_EQ(titleAt("cancel"), c.cancel ? c.cancel : "(none)");
    }
}

}  // namespace
}  // namespace ostrel::testing
