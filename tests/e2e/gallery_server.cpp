// A screen holding one of every widget kind, served like the game: the browser test checks the
// client draws each of them and sends their touches back. Prints the address, then serves
// until stopped; every event it receives is written to standard output as one line.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/chart_view.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/switch_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/table_view.h"
#include "ui/web/web_server.h"

namespace ostrel {
namespace {

void heard(const std::string& what) {
    std::printf("heard %s\n", what.c_str());
    std::fflush(stdout);
}

class GalleryVC : public ViewController,
                  public TableDataSource,
                  public TableDelegate,
                  public CollectionDataSource {
  public:
    OSTREL_SCREEN(GalleryVC)

  protected:
    void viewDidLoad() override {
        View& root = view();
        root.layout().scroll = true;
        root.layout().spacing = 6;
        root.layout().padding = Insets::all(8);
        navigationItem().title = "GALLERY";
        navigationItem().addRightButton("menuBut")->symbol = "slider.horizontal.3";

        auto* label = root.add<Label>("galleryLabel");
        label->text = "Every widget";
        label->font = Font::bundledBold(18);
        auto* row = root.add<View>("symbolRow");
        row->layout().axis = Axis::Horizontal;
        for (const char* s :
             {"star.fill", "star.leadinghalf.fill", "star", "checkmark.circle.fill"}) {
            auto* img = row->add<ImageView>(std::string("sym_") + s);
            img->setSymbol(s);
            img->tintColor = Color::named("RatAmber");
            img->layout().width = 24;
            img->layout().height = 24;
        }
        auto* face = row->add<ImageView>("faceView");
        face->setFace({"Head3b", "Eyes1d", "Hair2k", "Beard4f2", "Eyebrows6a", "Nose5c", "Mouth1b",
                       "Glasses1a", "Clothes2"});
        face->layout().width = 60;
        face->layout().height = 72;

        auto* seg = root.add<SegmentedControl>("gallerySeg",
                                               std::vector<std::string>{"One", "Two", "Three"});
        seg->onValueChanged = [seg] { heard("segment " + std::to_string(seg->selectedIndex())); };
        auto* sw = root.add<Switch>("gallerySwitch");
        sw->onValueChanged = [sw] { heard(sw->isOn ? "switch on" : "switch off"); };
        auto* search = root.add<SearchBar>("gallerySearch");
        search->onTextChanged = [](const std::string& t) { heard("search " + t); };
        auto* hold = root.add<Button>("holdBut");
        hold->title = "HOLD";
        hold->onPress = [] { heard("press"); };
        hold->onRelease = [] { heard("release"); };
        hold->onTap = [this] {
            auto alert = AlertController::make("Gallery Alert", "Pick one.");
            alert->addAction("Fine", AlertController::ActionStyle::Default,
                             [] { heard("alert Fine"); });
            present(alert);
        };
        auto* bar = root.add<ProgressView>("galleryBar");
        bar->progress = 0.4;
        auto* spinner = root.add<ActivityIndicator>("gallerySpinner");
        spinner->startAnimating();
        auto* ring = root.add<ProgressRing>("galleryRing");
        ring->layout().width = 70;
        ring->layout().height = 70;
        ring->innerRingColor = Color::named("RatGreen");
        ring->startProgress(82, 0.5);

        auto* pitch = root.add<View>("galleryPitch");
        pitch->layout().height = 40;
        Layer& line = pitch->layer().addSublayer(Layer::Kind::Shape);
        line.path.moveTo({10, 20}).quadTo({100, 0}, {200, 20});
        line.strokeColor = Color::named("RatRed");
        line.lineWidth = 3;
        line.fillColor = Color::clear();
        Animation draw;
        draw.keyPath = "strokeEnd";
        draw.from = 0;
        draw.to = 1;
        line.addAnimation(draw, "drawLineAnimation");

        auto* chart = root.add<ChartView>("galleryChart");
        chart->layout().height = 120;
        for (int i = 0; i < 4; ++i) {
            ChartMark m;
            m.x = 2026 + i;
            m.y = 70 + i * 3;
            m.color = Color::named("ThemeGreen");
            m.interpolation = "catmullRom";
            chart->marks.push_back(m);
        }
        chart->axes.push_back(
            {ChartAxis::Position::Bottom, {2026, 2027, 2028, 2029}, {}, false, 1});

        auto* table = root.add<TableView>("galleryTable");
        table->layout().height = 140;
        table->registerCell("cell", [] {
            auto cell = std::make_unique<TableViewCell>();
            cell->add<Label>("rowLabel");
            return cell;
        });
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();

        auto* grid = root.add<CollectionView>("galleryGrid");
        grid->layout().height = 80;
        grid->setFrameSize({370, 80});
        grid->registerCell("tile", [] {
            auto cell = std::make_unique<CollectionViewCell>();
            cell->add<Label>("tileLabel");
            return cell;
        });
        grid->dataSource = this;
        grid->reloadData();
    }

  public:
    int numberOfRows(TableView&, int) override { return 4; }
    TableViewCell& cellForRow(TableView& t, IndexPath ip) override {
        auto& cell = t.dequeueReusableCell("cell");
        cell.outlet<Label>("rowLabel")->text = "Row " + std::to_string(ip.row);
        return cell;
    }
    void didSelectRow(TableView&, IndexPath ip) override { heard("row " + std::to_string(ip.row)); }
    std::vector<ContextualAction> leadingSwipeActions(TableView&, IndexPath ip) override {
        return {{"", "star.fill", Color::named("ThemeGreen"),
                 [ip](const auto&) { heard("star " + std::to_string(ip.row)); }}};
    }
    int numberOfItems(CollectionView&, int) override { return 6; }
    CollectionViewCell& cellForItem(CollectionView& v, IndexPath ip) override {
        auto& cell = v.dequeueReusableCell("tile");
        cell.outlet<Label>("tileLabel")->text = "T" + std::to_string(ip.row);
        return cell;
    }
};

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
    using namespace ostrel;
    if (argc < 3) return 2;
    WebServer server({std::atoi(argv[1]), argv[2]});
    std::string error;
    if (!server.start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto tabs = std::make_shared<TabBarController>();
    auto gallery = std::make_shared<GalleryVC>();
    gallery->tabBarItem = {"Gallery", "star.fill", "2"};
    auto other = std::make_shared<ViewController>();
    other->tabBarItem = {"Other", "circle", std::nullopt};
    tabs->setViewControllers({std::make_shared<NavigationController>(gallery),
                              std::make_shared<NavigationController>(other)});
    application().setRootViewController(tabs);
    mainRunLoop().addTurnObserver([&server] { server.publish(); });
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    std::printf("open %s\n", server.address().c_str());
    std::fflush(stdout);
    mainRunLoop().run();
    return 0;
}
