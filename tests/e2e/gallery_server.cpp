// A screen holding one of every widget kind, served like the game: the browser test checks the
// client draws each of them (long names fitted to their labels) and sends their touches back. A
// second tab shows the shared list cells and the inbox's rows over a small save in the data
// directory given third. Prints the address, then serves until stopped; every event it receives
// is written to standard output as one line.
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "core/paths.h"
#include "news/media_accounts.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "store/slots.h"
#include "ui/cells/staff_players_cell_vc.h"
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
#include "ui/look/cell_layout.h"
#include "ui/news/news_cell_vc.h"
#include "ui/web/web_server.h"

namespace ostrel {
namespace {

// Flushes after each line, because output to a pipe is buffered in blocks and a waiting reader
// would not see the event yet.
void heard(const std::string& what) {
    std::printf("heard %s\n", what.c_str());
    std::fflush(stdout);
}

class GalleryVC : public ViewController,
                  public TableDataSource,
                  public TableDelegate,
                  public CollectionDataSource {
  public:
    // The widgets are built once in viewDidLoad under fixed ids, and their callbacks report
    // through heard. The screen is also the data source of its table and its grid, so the counts
    // and cells for both come from the methods at the end of the class.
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
        for (Symbol s : {Symbol("star.fill"), Symbol("star.leadinghalf.fill"), Symbol("star"),
                         Symbol("checkmark.circle.fill")}) {
            // The id ends in the symbol's own name, so the first image is found as sym_star.fill.
            auto* img = row->add<ImageView>("sym_" + std::string(s.name()));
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

        // Two names of two lines: one that fits them only in a smaller size, and the longest
        // name the game takes, which cannot and ends in an ellipsis on its second line.
        auto* names = root.add<View>("galleryNames");
        names->layout().axis = Axis::Horizontal;
        names->layout().spacing = 8;
        // The two labels share font, line limit and box width and differ only in text and minimum
        // scale. The first may shrink down to kNameMinimumScale, while the second passes 0.0.
        for (auto [id, text, scale] :
             {std::tuple{"shrunkName", "Montae Hollingsworth", kNameMinimumScale},
              std::tuple{"longestName", "Maximilian-Augustine Featherstonehaughton", 0.0}}) {
            auto* box = names->add<View>(std::string(id) + "Box");
            box->layout().axis = Axis::Horizontal;
            box->layout().width = 100;
            auto* name = box->add<Label>(id);
            name->text = text;
            name->font = Font::system(15, true);
            name->numberOfLines = 2;
            name->minimumScaleFactor = scale;
        }

        auto* seg = root.add<SegmentedControl>("gallerySeg",
                                               std::vector<std::string>{"One", "Two", "Three"});
        // The pointer is captured by value: the local variable is gone by the time the callback
        // runs, while the control lives on in the view.
        seg->onValueChanged = [seg] { heard("segment " + std::to_string(seg->selectedIndex())); };
        auto* sw = root.add<Switch>("gallerySwitch");
        sw->onValueChanged = [sw] { heard(sw->isOn ? "switch on" : "switch off"); };
        auto* search = root.add<SearchBar>("gallerySearch");
        search->onTextChanged = [](const std::string& t) { heard("search " + t); };
        auto* hold = root.add<Button>("holdBut");
        hold->title = "HOLD";
        hold->onPress = [] { heard("press"); };
        // One call can report several ticks at once. Writing a line for each keeps the number of
        // lines equal to the number of ticks: a call with 3 writes three.
        hold->onTick = [](int ticks) {
            for (int i = 0; i < ticks; ++i) heard("tick");
        };
        hold->onRelease = [] { heard("release"); };
        // A tap writes no line of its own but opens the alert; the line comes from its action,
        // which shows that a touch inside the alert got back here.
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
        // A curve from (10, 20) to (200, 20) with its control point at (100, 0). Halfway along it
        // reaches y = 10, so it stays inside the view's height of 40.
        line.path.moveTo({10, 20}).quadTo({100, 0}, {200, 20});
        line.strokeColor = Color::named("RatRed");
        line.lineWidth = 3;
        // With a clear fill only the stroke is seen, not the area between the curve and its chord.
        line.fillColor = Color::clear();
        Animation draw;
        // Moving the end of the stroke from 0 to 1 draws the line from its first point to its
        // last.
        draw.keyPath = "strokeEnd";
        draw.from = 0;
        draw.to = 1;
        line.addAnimation(draw, "drawLineAnimation");

        auto* chart = root.add<ChartView>("galleryChart");
        chart->layout().height = 120;
        // Gives the points (2026, 70), (2027, 73), (2028, 76) and (2029, 79). The years of the
        // bottom axis below must be changed together with these.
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
        // The factory only creates the label; cellForRow finds it by the same id and sets its
        // text. A reused cell thus loses its old row number.
        table->registerCell("cell", [] {
            auto cell = std::make_unique<TableViewCell>();
            cell->add<Label>("rowLabel");
            return cell;
        });
        // Source and delegate are set before the reload, so that it has someone to ask for rows.
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();

        auto* grid = root.add<CollectionView>("galleryGrid");
        grid->layout().height = 80;
        grid->setFrameSize({370, 80});
        // Works like the table's cell: the id tileLabel here and in cellForItem must stay the
        // same.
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
        // The index path is captured by value, since the handler runs after this call has
        // returned.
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

// A save of two clubs: a player of each, a coach, a pick, an offer, a mail and a post.
struct GallerySave {
    // Copies of the records, handed to CellsVC so that its rows need no queries. The offer, mail
    // and post exist only in this struct; the write below does not add them to the store.
    PlayerNew star, rival;
    StaffNew coach;
    DraftPickNew pick;
    PlayerOffer offer;
    MailSocial mail, post;
};

// Writes all its rows in one transaction on slot 1. The data directory has to be set before the
// call, as main does, and the game state is reloaded afterwards so that it matches the new rows.
GallerySave writeGallerySave() {
    GallerySave g;
    openSaveSlot(1);
    store().write([&](WriteTx& tx) {
        GameDetails details;
        details.season = 2028;
        details.week = 5;
        details.seasonLength = 18;
        tx.add(details);
        TeamNew ork, blu;
        ork.name = "ORK", ork.color = {200, 30, 40, 1, 250, 220, 60};
        blu.name = "BLU", blu.color = {30, 60, 200, 1, 255, 255, 255};
        tx.add(ork);
        tx.add(blu);
        GenMan gm;
        gm.team = "ORK";
        tx.add(gm);
        const std::vector<std::string> face = {"Head3b",   "Eyes1d",     "Hair2k",
                                               "Beard4f2", "Eyebrows6a", "Nose5c",
                                               "Mouth1b",  "Glasses1a",  "Clothes2"};
        // Stores a player with his sheets for 2027 and 2028 and returns a copy. The sheets can
        // name him before he is added because his iden exists from the start.
        auto player = [&](const char* forename, const char* team, const char* position, Int rating,
                          Int growth) {
            PlayerNew p;
            p.forename = forename, p.surname = "Otter", p.team = team, p.teamNum = 12;
            // The base position is QB whatever position is passed, and so are the sheets. Lee is
            // therefore listed at WR with a different base position.
            p.position = position, p.basePosition = "QB", p.age = 26, p.draftSeason = 2025;
            p.curRatingOVR = rating, p.potRatingOVR = rating + 5, p.length = 3;
            p.salary = {9'000'000, 9'000'000, 9'000'000}, p.guarantee = {1'500'000};
            p.appearance = face;
            for (Int season : {2027, 2028}) {
                Skill sheet;
                sheet.playerIden = p.iden, sheet.season = season, sheet.playerPosition = "QB";
                // The 2027 sheet is three points below the current rating: Sam goes from 85 to 88,
                // Lee from 69 to 72.
                sheet.ALLavg = sheet.QBgunslinger = rating - (season == 2028 ? 0 : 3);
                // Only the last value depends on the player: 300 for Sam and -300 for Lee, the
                // same on both of his sheets.
                sheet.growthType = {100, 100, 100, growth};
                tx.add(sheet);
            }
            tx.add(p);
            return p;
        };
        g.star = player("Sam", "ORK", "QB", 88, 300);
        g.rival = player("Lee", "BLU", "WR", 72, -300);
        // The injury goes into the stored row, so the copy returned earlier does not have it and
        // is read again below. Its length of 3 agrees with the three weeks named in the mail.
        tx.update(*tx.find<PlayerNew>(g.rival.iden),
                  [](PlayerNew& p) { p.injuryFlag = true, p.injuryLen = 3; });
        g.rival = *tx.find<PlayerNew>(g.rival.iden);
        g.coach.forename = "Alex", g.coach.surname = "Featherstonehaugh", g.coach.team = "ORK";
        g.coach.role = "Head Coach", g.coach.curRatingOVR = 81, g.coach.length = 2;
        // One entry for each of the two years in his length; keep the lists and the length in
        // step.
        g.coach.salary = {2'500'000, 2'500'000}, g.coach.guarantee = {0, 0};
        g.coach.offStyle = "Air Raid", g.coach.defStyle = "Cover 2", g.coach.startYear = 2020;
        g.coach.appearance = {"Head1a", "Eyes1a",  "Hair1a",    "Beard1a", "Eyebrows1a",
                              "Nose1a", "Mouth1a", "Glasses1a", "Clothes3"};
        tx.add(g.coach);
        g.pick.season = 2028, g.pick.round = 2, g.pick.pickNum = 7;
        // Owned by one club and originally the other's, so the row has a traded pick to show.
        g.pick.curTmIden = ork.iden, g.pick.origTmIden = blu.iden;
        tx.add(g.pick);
        g.offer.playerIden = g.rival.iden, g.offer.offerTeam = "BLU";
        // Unlike a contract, the offer holds one salary and one guarantee figure, not a list by
        // year.
        g.offer.salary = 2'490'000, g.offer.guarantee = 1'000'000, g.offer.length = 3;
        // The accounts have to be there before the query for an influencer. Its result is used
        // without a check as the sender of the post.
        seedMediaAccounts(tx);
        const Media* influencer = tx.first<Media>(field(&Media::type) == "Influencer");
        g.mail.type = "Mail", g.mail.detail = "Injury", g.mail.week = 5;
        g.mail.senderIden = g.coach.iden, g.mail.playerIden = g.rival.iden;
        g.mail.subject = "Injury report", g.mail.body = "Lee will miss three weeks.";
        g.post.type = "Social", g.post.detail = "GreatGame", g.post.week = 5;
        g.post.senderIden = influencer->iden, g.post.hashtag = "SundayShow";
        g.post.body = "Sam Otter was unstoppable today.";
        // Numbers of three, five and seven digits for the row to format.
        g.post.likes = 12'345, g.post.shares = 987, g.post.comments = 1'250'000;
    });
    reloadGameState();
    return g;
}

// The shared list cells, one row of each kind, and the inbox's two rows.
class CellsVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    // The row number decides everything on this screen: cellForRow turns 0 to 9 into one kind of
    // cell each, rows_ cuts the list off at the end, and taller_ adds to the heights. The segment
    // callback changes both values and then reloads the table.
    OSTREL_SCREEN(CellsVC)
    explicit CellsVC(GallerySave save) : save_(std::move(save)) {}

  protected:
    void viewDidLoad() override {
        navigationItem().title = "CELLS";
        // All the rows, the first two, or all but the last taller on a tinted list: rows shown as
        // before come back as they were, whichever were shown between.
        auto* seg = view().add<SegmentedControl>("cellsSeg",
                                                 std::vector<std::string>{"All", "First", "Tall"});
        auto* table = view().add<TableView>("cellsTable");
        seg->onValueChanged = [this, seg, table] {
            // The values follow the order of the segment titles, and a new segment needs an entry
            // here. Nine rows leave out only the last one, the social post.
            rows_ = std::array{10, 2, 9}[seg->selectedIndex()];
            // With the third segment a row of 64 becomes 80 and the mail row of 120 becomes 136.
            taller_ = seg->selectedIndex() == 2 ? 16 : 0;
            // taller_ also serves as the flag for the tint. The other two segments clear the color
            // again, so no tint stays behind from the tall list.
            table->backgroundColor = taller_ ? std::optional(Color::named("RatAmber")) : std::nullopt;
            table->reloadData();
        };
        view().layout().scroll = true;
        table->layout().grow = 1;
        using Proto = StaffPlayersCellVC::Prototype;
        // The ids must match those asked for in cellForRow. Players and draft picks share the
        // Person prototype but are registered under separate ids.
        for (auto [id, proto] : {std::pair{"cell", Proto::Person},
                                 {"pickCell", Proto::Person},
                                 {"teamReportCell", Proto::Position},
                                 {"offerCell", Proto::Offer},
                                 {"contractCell", Proto::ContractYear},
                                 {"minicampPlyr", Proto::Minicamp}})
            table->registerCell(id,
                                [proto] { return std::make_unique<StaffPlayersCellVC>(proto); });
        // Staff cells use the default constructor instead of a prototype, so they cannot join the
        // loop above.
        table->registerCell("staffCell", [] { return std::make_unique<StaffPlayersCellVC>(); });
        table->registerCell(
            "mailCell", [] { return std::make_unique<NewsCellVC>(NewsCellVC::Prototype::Mail); });
        table->registerCell("socialCell", [] {
            return std::make_unique<NewsCellVC>(NewsCellVC::Prototype::Social);
        });
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
    }

  public:
    int numberOfRows(TableView&, int) override { return rows_; }
    std::optional<double> heightForRow(TableView&, IndexPath ip) override {
        // Rows 8 and 9 are the mail and the post, which get more height than the list cells.
        return (ip.row >= 8 ? 120 : 64) + taller_;
    }
    TableViewCell& cellForRow(TableView& t, IndexPath ip) override {
        const int r = ip.row;
        auto person = [&](const char* id) -> StaffPlayersCellVC& {
            return t.dequeue<StaffPlayersCellVC>(id);
        };
        // Returns the configured cell as the base type, so the last two cases can return it
        // straight from the switch.
        auto news = [&](const char* id, const MailSocial& row) -> TableViewCell& {
            auto& cell = t.dequeue<NewsCellVC>(id);
            cell.configure(row, r);
            return cell;
        };
        // Cases 0 to 7 set this before they break, and the other two return on their own, so it is
        // not null at the final dereference. A new case has to do one or the other.
        StaffPlayersCellVC* cell = nullptr;
        switch (r) {
            case 0:
                (cell = &person("cell"))->configurePlayerCell(save_.star, "General", r);
                break;
            case 1:
                (cell = &person("cell"))->configurePlayerCell(save_.rival, "Status", r);
                break;
            case 2:
                (cell = &person("staffCell"))->configureStaffCell(save_.coach, "Summary", r);
                break;
            case 3:
                (cell = &person("pickCell"))->configureDraftPickCell(save_.pick, r);
                break;
            case 4:
                (cell = &person("teamReportCell"))->configurePositionCell("QB", r);
                break;
            case 5:
                (cell = &person("offerCell"))->configureOfferCell(save_.offer);
                break;
            case 6:
                (cell = &person("contractCell"))
                    ->configureStaffNewContractYear(save_.coach, 3'000'000, 500'000, 2, 0, 0.5);
                break;
            case 7:
                (cell = &person("minicampPlyr"))->configureMinicampRow(save_.star, r);
                break;
            case 8:
                return news("mailCell", save_.mail);
            // With ten rows this is row 9 alone. Any higher number would also show the post.
            default:
                return news("socialCell", save_.post);
        }
        return *cell;
    }

  private:
    // Held by value, so the records passed to the cells live as long as the screen.
    GallerySave save_;
    // Ten rows and no extra height match the All segment, so the first load shows the full list
    // before anything is touched.
    int rows_ = 10;
    int taller_ = 0;
};

}  // namespace
}  // namespace ostrel

int main(int argc, char** argv) {
    using namespace ostrel;
    // Takes a number and a second value for the server, then an optional data directory. The exit
    // code is 2 for missing arguments and 1 for a server that does not start.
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
    std::vector<std::shared_ptr<ViewController>> stacks = {
        std::make_shared<NavigationController>(gallery),
        std::make_shared<NavigationController>(other)};
    // The third tab exists only when a data directory is given. The directory is set first because
    // writeGallerySave opens its slot right away.
    if (argc > 3) {
        setDataDirectory(argv[3]);
        auto cells = std::make_shared<CellsVC>(writeGallerySave());
        cells->tabBarItem = {"Cells", "person.3.fill", std::nullopt};
        stacks.push_back(std::make_shared<NavigationController>(cells));
    }
    tabs->setViewControllers(stacks);
    application().setRootViewController(tabs);
    // Changes reach the clients through this observer as the loop turns. The reference stays valid
    // because server is a local of main and outlives the call to run.
    mainRunLoop().addTurnObserver([&server] { server.publish(); });
    // _Exit may be called from a signal handler. It ends the process without destructors or a
    // flush of stdio, and no event line is lost, since heard has already flushed each one.
    std::signal(SIGTERM, [](int) { std::_Exit(0); });
    // Comes after the root controller is set, so whoever waits for this line finds the screens in
    // place. The flush sends it through a pipe at once, before the loop takes over.
    std::printf("open %s\n", server.address().c_str());
    std::fflush(stdout);
    mainRunLoop().run();
    return 0;
}
