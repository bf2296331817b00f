// The view tree as JSON and the events a front end sends back: ids from outlet names, the
// registered properties, the rows shown, and each event reaching its control.
#include <gtest/gtest.h>

#include "sample_screens.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/switch_control.h"
#include "ui/kit/tab_bar_controller.h"

namespace ostrel::testing {
namespace {

using TreeJsonTest = KitTest;

TEST_F(TreeJsonTest, SampleScreenJsonMatchesItsViews) {
    auto list = std::make_shared<ListVC>();
    auto nav = std::make_shared<NavigationController>(list);
    application().setRootViewController(nav);
    list->navigationItem().title = "ROSTER";
    list->titleLabel->textColor = Color::named("RatGreen");
    list->filterSeg->setSelectedIndex(1);
    list->filterSeg->hidden = true;

    Json tree = application().tree();
    EXPECT_EQ(tree["screen"]["type"], "nav");
    EXPECT_EQ(tree["screen"]["bar"]["title"], "ROSTER");
    EXPECT_EQ(tree["screen"]["bar"]["back"], false);
    const Json& screen = tree["screen"]["content"];
    EXPECT_EQ(screen["screen"], "ListVC");
    const Json& root = screen["view"];
    EXPECT_EQ(root["id"], "ListVC");
    ASSERT_EQ(root["children"].size(), 3u);

    const Json& label = root["children"][0];
    EXPECT_EQ(label["id"], "titleLabel");
    EXPECT_EQ(label["kind"], "label");
    EXPECT_EQ(label["props"]["text"], "Names");
    EXPECT_EQ(label["props"]["textColor"], Color::named("RatGreen").hex(InterfaceStyle::Light));
    // What most nodes repeat goes without saying: the system's family, a face not bold, a
    // vertical stack (a layout of nothing else is left out); any other is said.
    EXPECT_EQ(label["props"]["font"], Json({{"size", 17.0}}));
    EXPECT_FALSE(label.contains("layout"));
    list->titleLabel->font = Font::bundledBold(12);
    list->titleLabel->layout().axis = Axis::Horizontal;
    const Json said = application().tree()["screen"]["content"]["view"]["children"][0];
    EXPECT_EQ(said["props"]["font"], Json({{"bold", true}, {"family", "Jost"}, {"size", 12.0}}));
    EXPECT_EQ(said["layout"], Json({{"axis", "h"}}));

    const Json& seg = root["children"][1];
    EXPECT_EQ(seg["kind"], "segments");
    EXPECT_EQ(seg["props"]["titles"], Json({"All", "Some"}));
    EXPECT_EQ(seg["props"]["selected"], 1);
    EXPECT_EQ(seg["props"]["hidden"], true);

    const Json& table = root["children"][2];
    EXPECT_EQ(table["kind"], "table");
    ASSERT_EQ(table["props"]["shown"].size(), 3u);
    const Json& row = table["props"]["shown"][1];
    EXPECT_EQ(row["row"], 1);
    EXPECT_EQ(row["cell"]["id"], "nameTable:0.1");
    EXPECT_EQ(row["cell"]["props"]["reuse"], "cell");
    EXPECT_EQ(row["cell"]["children"][0]["props"]["text"], "Ben");
    EXPECT_EQ(row["cell"]["children"][1]["id"], "nameTable:0.1/detailLabel");

    // Property access by name reads the same registry.
    EXPECT_EQ(list->titleLabel->property("text"), "Names");
    EXPECT_EQ(list->titleLabel->property("nothing"), nullptr);
}

// The browser gets the text written straight from the views: it must be the document's dump,
// byte for byte, whatever the values (escapes, text beyond ASCII, fractions, big and negative
// numbers, rows of a table, bars, tabs and an alert).
TEST_F(TreeJsonTest, TreeTextIsTheTreeDocumentDumped) {
    auto list = std::make_shared<ListVC>();
    list->names = {"Zoë \"Q\" O'Neil", "tab\tnew\nline\\ /\x01\x7f", "", "∞ 日本"};
    auto tabs = std::make_shared<TabBarController>();
    tabs->setViewControllers({std::make_shared<NavigationController>(list)});
    application().setRootViewController(tabs);
    list->navigationItem().title = "ROSTER";
    list->navigationItem().addLeftButton("editButton")->title = "Edit";
    list->titleLabel->alpha = 0.35;
    list->titleLabel->layout().margin = Insets{-3, 0.1, 1e16, -0.0};
    list->titleLabel->layout().width = 1e300;
    list->titleLabel->layout().height = -2.5;
    list->titleLabel->layer().cornerRadius = 1.0 / 3;
    list->filterSeg->layout().grow = 1;
    list->filterSeg->layout().wrap = true;
    list->filterSeg->layout().byContent = true;
    list->table->reloadData();

    auto same = [] {
        const Json document = application().tree();
        ASSERT_EQ(application().treeText().text(), document.dump());
    };
    same();
    auto alert = AlertController::make("Sure?", "Line one\nline \"two\"");
    alert->addAction("OK", AlertController::ActionStyle::Default);
    list->present(alert);
    same();
    // The top level can be changed before the text is written, as the server does.
    Application::TreeText text = application().treeText();
    Json document = application().tree();
    text.top.erase("now");
    document.erase("now");
    text.top["serial"] = 7;
    document["serial"] = 7;
    EXPECT_EQ(text.text(), document.dump());
}

// Bytes that are not UTF-8 (a damaged save's text) are written as U+FFFD, not thrown on.
TEST_F(TreeJsonTest, TextThatIsNotUtf8IsWrittenWithReplacementCharacters) {
    auto list = std::make_shared<ListVC>();
    list->names = {"Bo\xff", "Ann"};
    application().setRootViewController(list);
    list->titleLabel->text = "Le\xc3";
    list->table->reloadData();
    const Json written = Json::parse(application().treeText().text());
    const Json& root = written["screen"]["view"];
    EXPECT_EQ(root["children"][0]["props"]["text"], "Le\uFFFD");
    EXPECT_EQ(root["children"][2]["props"]["shown"][0]["cell"]["children"][0]["props"]["text"],
              "Bo\uFFFD");
}

// A button given nothing to show is written as blank, which the page hides in its place; one
// with a title, a symbol, an image or a colour is not.
TEST_F(TreeJsonTest, AButtonGivenNothingToShowIsBlank) {
    auto screen = std::make_shared<ViewController>();
    application().setRootViewController(screen);
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"nothing", [](Button&) {}},
        {"title", [](Button& b) { b.title = "Reorder"; }},
        {"symbol", [](Button& b) { b.symbol = "star.fill"; }},
        {"image", [](Button& b) { b.image = "Head1a"; }},
        {"colour", [](Button& b) { b.backgroundColor = Color::named("RatGreen"); }},
    };
    for (const auto& [id, give] : cases) give(*screen->view().add<Button>(id));
    const Json tree = application().tree();
    const Json& buttons = tree["screen"]["view"]["children"];
    for (const Json& b : buttons)
        EXPECT_EQ(b["props"].contains("blank"), b["id"] == "nothing") << b["id"];
}

// A label that may shrink gives the page its smallest share, never below 9 points: a small
// label shrinks less than it asks, one of 9 points or less not at all.
TEST_F(TreeJsonTest, ALabelShrinksToNinePointsAtTheLeast) {
    struct Case {
        double size, scale;
        Json given;
    };
    const Case cases[] = {
        {20, 0.6, 0.6},    {11, 0.6, 9.0 / 11}, {15, 0.85, 0.85}, {9, 0.6, nullptr},
        {8, 0.6, nullptr}, {17, 0, nullptr},    {17, 1, nullptr},
    };
    for (const Case& c : cases) {
        Label label;
        label.font = Font::system(c.size);
        label.minimumScaleFactor = c.scale;
        EXPECT_EQ(label.property("minScale"), c.given) << c.size << " at " << c.scale;
    }
}

TEST_F(TreeJsonTest, ProgrammaticSegmentChangeFiresNoActionButThePlayersDoes) {
    auto list = std::make_shared<ListVC>();
    application().setRootViewController(list);
    list->filterSeg->setSelectedIndex(1);
    EXPECT_EQ(list->segmentActions, 0);
    ASSERT_TRUE(
        application().handleEvent({{"type", "segment"}, {"id", "filterSeg"}, {"index", 0}}));
    EXPECT_EQ(list->filterSeg->selectedIndex(), 0);
    EXPECT_EQ(list->segmentActions, 1);
    EXPECT_TRUE(application().handleEvent(
        {{"type", "select"}, {"id", "nameTable"}, {"section", 0}, {"row", 2}}));
    EXPECT_EQ(list->log.back(), "select Cy");
    EXPECT_FALSE(application().handleEvent({{"type", "tap"}, {"id", "gone"}}));
}

TEST_F(TreeJsonTest, EventsReachButtonsFieldsSwitchesAndGestures) {
    auto screen = std::make_shared<ViewController>();
    application().setRootViewController(screen);
    View& root = screen->view();
    std::vector<std::string> heard;
    auto* plus = root.add<Button>("plusBut");
    plus->onTap = [&] { heard.push_back("tap"); };
    plus->onPress = [&] { heard.push_back("press"); };
    plus->onRelease = [&] { heard.push_back("release"); };
    auto* search = root.add<SearchBar>("searchBar");
    search->onTextChanged = [&](const std::string& t) { heard.push_back("text " + t); };
    search->onCancel = [&] { heard.push_back("cancel"); };
    auto* toggle = root.add<Switch>("capSwitch");
    toggle->onValueChanged = [&] { heard.push_back(toggle->isOn ? "on" : "off"); };
    auto* card = root.add<View>("card");
    card->add<Label>("cardText");
    card->addSwipeGesture(
        {SwipeDirection::Left, [&](SwipeDirection) { heard.push_back("swipe left"); }});
    // The screen's keyboard dismissal: a tap anywhere ends editing, without taking the touch.
    root.addTapGesture({[&] {
                            root.endEditing();
                            heard.push_back("dismiss");
                        },
                        false});

    auto send = [](Json e) { return application().handleEvent(e); };
    EXPECT_TRUE(send({{"type", "press"}, {"id", "plusBut"}}));
    EXPECT_TRUE(send({{"type", "release"}, {"id", "plusBut"}}));
    EXPECT_TRUE(send({{"type", "type"}, {"id", "searchBar/searchField"}, {"text", "smi"}}));
    EXPECT_TRUE(search->searchField().editing);
    EXPECT_TRUE(send({{"type", "tap"}, {"id", "plusBut"}}));  // the button and the pass-through tap
    EXPECT_FALSE(search->searchField().editing);
    EXPECT_TRUE(send({{"type", "cancel"}, {"id", "searchBar"}}));
    EXPECT_TRUE(send({{"type", "switch"}, {"id", "capSwitch"}, {"on", true}}));
    EXPECT_TRUE(send({{"type", "swipe"}, {"id", "cardText"}, {"direction", "left"}}));
    EXPECT_FALSE(send({{"type", "swipe"}, {"id", "cardText"}, {"direction", "up"}}));
    EXPECT_EQ(heard, (std::vector<std::string>{"press", "release", "text smi", "tap", "dismiss",
                                               "cancel", "on", "swipe left"}));

    plus->enabled = false;
    heard.clear();
    send({{"type", "tap"}, {"id", "plusBut"}});
    EXPECT_EQ(heard, (std::vector<std::string>{"dismiss"}));
}

}  // namespace
}  // namespace ostrel::testing
