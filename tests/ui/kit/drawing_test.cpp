// What screens draw with: the colour catalogue, fonts, layers with recorded animations, the
// collection view's layout protocol and the chart's marks.
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <set>

#include "sample_screens.h"
#include "ui/kit/assets.h"
#include "ui/kit/button.h"
#include "ui/kit/chart_view.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/font.h"
#include "ui/kit/image_view.h"
#include "ui/kit/symbol.h"
#include "ui/kit/tree_writer.h"

namespace ostrel::testing {
namespace {

using DrawingTest = KitTest;

// `find` answers an unknown name with an empty result while `named` ends the process, so the list
// is walked with `find`: one absent colour fails its own check, named in the message, and the rest
// are still looked up.
TEST_F(DrawingTest, CatalogueHasEveryColourWithLightAndDarkValues) {
    for (const char* name : {"RatDarkGreen",
                             "RatGreen",
                             "RatAmber",
                             "RatRed",
                             "RatDarkRed",
                             "ThemePrimary",
                             "ThemeGreen",
                             "ThemeLightGreen",
                             "ThemeLightRed",
                             "ThemeLightAmber",
                             "ThemeOrange",
                             "ThemeLightOrange",
                             "ThemeLightGray",
                             "ThemeVeryLightGray",
                             "CustomWhite",
                             "CustomBlack",
                             "CustomDarkGray",
                             "CustomLightGray",
                             "CustomThemeLightGray",
                             "NavDarkGray"})
        EXPECT_TRUE(Color::find(name)) << name;
    // A catalogue colour may hold a different value for each style, while one built by `rgb255`
    // carries its own: 128 is hex 80, and the opaque alpha FF comes last.
    EXPECT_NE(Color::named("CustomWhite").hex(InterfaceStyle::Light),
              Color::named("CustomWhite").hex(InterfaceStyle::Dark));
    EXPECT_EQ(Color::rgb255(255, 0, 128).hex(InterfaceStyle::Dark), "#FF0080FF");
    EXPECT_FALSE(Color::find("NoSuchColour"));
    // The death check runs the call in a child process, so the lines after it still run here.
    EXPECT_DEATH(Color::named("NoSuchColour"), "no colour named NoSuchColour");
    EXPECT_TRUE(hasSymbol("star.leadinghalf.fill"));
    EXPECT_FALSE(hasSymbol("../etc/passwd"));
}

// The browser asks for a symbol's icon by its name. The names the code writes are checked
// against the list as it compiles; the list and the icons are the same set, so an icon drawn
// and never listed is caught too. A name made at run time without an icon (a count past 9 in
// a circle) is no symbol at all.
TEST_F(DrawingTest, SymbolsAreTheBrowsersIcons) {
    // Sets make the comparison independent of directory order. `stem` drops only the last
    // extension, so "3.circle.fill.svg" gives "3.circle.fill".
    std::set<std::string> icons, listed;
    for (const auto& file :
         std::filesystem::directory_iterator(std::filesystem::path(OSTREL_WEB_DIR) / "icons"))
        if (file.path().extension() == ".svg") icons.insert(file.path().stem().string());
    for (std::string_view name : kSymbolNames) listed.insert(std::string(name));
    EXPECT_EQ(listed, icons);

    EXPECT_EQ(Symbol::named("3.circle.fill"), Symbol("3.circle.fill"));
    EXPECT_EQ(Symbol::named("12.circle.fill"), std::nullopt);
    TreeWriter writer(InterfaceStyle::Light, 0);
    // Both cases matter: a view with a symbol must write the key, and one with an empty symbol
    // must leave it out altogether.
    for (Symbol symbol : {Symbol("football.fill"), Symbol()}) {
        ImageView image;
        image.setSymbol(symbol);
        Button button;
        button.symbol = symbol;
        for (View* view : {static_cast<View*>(&image), static_cast<View*>(&button)}) {
            // A fresh object for each view, so a key written by one cannot answer for the other.
            Json props = Json::object();
            view->describe(props, writer);
            EXPECT_EQ(props.contains("symbol"), !symbol.empty()) << symbol;
        }
    }
}

TEST_F(DrawingTest, MissingFontFallsBackToTheBundledBoldFace) {
    EXPECT_FALSE(Font::named("Futura-Bold", 16));
    EXPECT_EQ(Font::namedOrFallback("Futura-Bold", 16), Font::bundledBold(16));
    EXPECT_EQ(Font::named("Jost-Bold", 12)->family, "Jost");
}

TEST_F(DrawingTest, LayersRecordPathsDashesAndAnimations) {
    // The clock is moved off zero so that the `begin` checked below can only have come from the
    // run loop's time.
    mainRunLoop().advance(5.0);
    View pitch("trapeziumPitch");
    Layer& line = pitch.layer().addSublayer(Layer::Kind::Shape);
    line.path.moveTo({0, 0}).lineTo({10, 20});
    line.lineDashPattern = {2, 2};
    line.strokeColor = Color::systemYellow();
    Animation a;
    a.keyPath = "strokeEnd";
    a.from = 0;
    a.to = 1;
    a.duration = 0.125;
    a.fillMode = Animation::FillMode::Backwards;
    line.addAnimation(a, "drawLineAnimation", 0.125);
    // Only `to` changes, which tells the second animation from the first under the same key.
    a.to = 0.5;
    line.addAnimation(a, "drawLineAnimation");  // the same key replaces
    // Stops the test here on a wrong count, before the lookups below are dereferenced.
    ASSERT_EQ(line.animations().size(), 1u);
    EXPECT_EQ(line.animation("drawLineAnimation")->to, 0.5);
    EXPECT_DOUBLE_EQ(line.animation("drawLineAnimation")->begin, 5.0);

    Json layers = pitch.property("layers");
    EXPECT_EQ(layers[0]["path"], "M 0 0 L 10 20");
    EXPECT_EQ(layers[0]["dash"], Json({2, 2}));
    EXPECT_EQ(layers[0]["animations"][0]["keyPath"], "strokeEnd");
    EXPECT_EQ(layers[0]["animations"][0]["fillMode"], "backwards");

    // A whole circle from the top, clockwise, as SVG arcs.
    Path ring;
    // With y growing downwards, -pi/2 is the top, at 100 - 80 = 20. An SVG arc whose two ends
    // coincide draws nothing, so the full turn is written as two half circles meeting at the
    // bottom, (100, 180).
    ring.arc({100, 100}, 80, -std::numbers::pi / 2, 3 * std::numbers::pi / 2, true);
    EXPECT_EQ(ring.svg(), "M 100 20 A 80 80 0 0 1 100 180 A 80 80 0 0 1 100 20");

    // It began at 5.0 and lasts 0.125, so it ended at 5.125, before the 5.2 given here.
    line.pruneFinished(5.2);  // removed on completion once finished
    EXPECT_TRUE(line.animations().empty());
}

// A grid that pins nothing: every item 30 x 20, three per row at width 100.
class Grid : public CollectionDataSource, public CollectionDelegate {
  public:
    int numberOfItems(CollectionView&, int) override { return 7; }
    CollectionViewCell& cellForItem(CollectionView& v, IndexPath) override {
        return v.dequeueReusableCell("grid");
    }
    std::optional<Size> sizeForItem(CollectionView&, IndexPath) override { return Size{30, 20}; }
    void didSelectItem(CollectionView&, IndexPath ip) override { picked = ip.item(); }
    // -1 is no item's index, so it stands for nothing picked yet.
    int picked = -1;
};

TEST_F(DrawingTest, CollectionViewPlacesItemsThroughItsLayout) {
    // Declared before the view, which keeps plain pointers to it, and so destroyed after it.
    Grid grid;
    CollectionView view("teamGrid");
    view.setFrameSize({100, 30});
    // The cell name must be registered before `reloadData`, since the data source dequeues by it.
    view.registerCell("grid", [] { return std::make_unique<CollectionViewCell>(); });
    view.dataSource = &grid;
    view.delegate = &grid;
    view.reloadData();
    // Three items take 90 of the 100 points and a fourth would need 120, so seven items make rows
    // of 3, 3 and 1: 90 wide, 3 x 20 high.
    EXPECT_EQ(view.collectionViewLayout()->contentSize(), (Size{90, 60}));
    ASSERT_EQ(view.visibleItems().size(), 6u);  // rows 0 and 1 meet the 30-point-high window
    // Item 4 is the second in row 1, hence x = 30 and y = 20.
    EXPECT_EQ(view.visibleItems()[4].attributes.frame, (Rect{30, 20, 30, 20}));
    // The window now spans 40 to 70. Row 1 ends exactly at 40 and does not count, which leaves
    // item 6 alone in row 2.
    view.setContentOffset({0, 40});
    view.reloadData();
    EXPECT_EQ(view.visibleItems().size(), 1u);
    view.handleEvent({{"type", "selectItem"}, {"section", 0}, {"item", 6}});
    EXPECT_EQ(grid.picked, 6);
}

TEST_F(DrawingTest, ChartKeepsItsMarks) {
    ChartView chart("developChart");
    ChartMark line;
    line.x = 2026;
    line.y = 71;
    line.interpolation = "catmullRom";
    line.color = Color::named("RatGreen");
    ChartMark rule;
    rule.type = ChartMark::Type::Rule;
    rule.y = 80;
    rule.dash = {2, 2};
    // The marks are copied in, so they must be complete by now; their order here is the order in
    // the output.
    chart.marks = {line, rule};
    chart.yDomain = {{67, 84}};
    Json props = Json::object();
    TreeWriter writer(InterfaceStyle::Light, 0);
    chart.describe(props, writer);
    EXPECT_EQ(props["marks"][0]["interpolation"], "catmullRom");
    EXPECT_EQ(props["marks"][1]["type"], "rule");
    EXPECT_EQ(props["yDomain"], Json({67, 84}));
}

}  // namespace
}  // namespace ostrel::testing
