/*
 * Runs a live game on screen: a repeating timer asks the engine for one step at a time, and after
 * each step the scoreboard, field, banner and tables are redrawn from the engine's state. Loading
 * comes first, since it prepares the engine and the club colours that all later drawing reads; the
 * timer starts only when the preview is dismissed. The fixture's stored record is checked again at
 * each tick, because its result may arrive from elsewhere, in which case the screen stops and
 * closes. Otherwise the run ends with the engine's game-over flag, and the result is written once,
 * when the finish button is pressed.
 */
#include "ui/matchday/game_sim_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "records/game_state.h"
#include "season/post_game.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/face_stack.h"
#include "ui/look/rating_display.h"
#include "ui/look/screen_parts.h"
#include "ui/matchday/field_trace.h"
#include "ui/matchday/game_log_cell_vc.h"
#include "ui/matchday/view_parts.h"

namespace ostrel {
namespace {

// Bounds in seconds on the time between two steps; slowerInterval and quickerInterval clamp to
// them.
constexpr double slowestTick = 2.0, quickestTick = 0.1;
// Four quarters of 900 seconds fill the clock bar; playNextStep caps the share at 1 for any time
// played beyond them.
constexpr double gameSeconds = 3600, quarterSeconds = 900;
// The field in perspective: the far edge is this share of the near one.
constexpr double farEdge = 0.71;
// A share of the field's height measured from the far edge, so 0.4 puts the trace slightly above
// the middle.
constexpr double traceDepth = 0.4;  // how far down the field the play is traced
// Width of the margin on each side of the playing area. The drawn surface is wider than the
// playing area by two of these, so drawPitchSurface shifts its x values by one of them.
constexpr double endZoneColumn = 35;
constexpr double endZoneDepth = 0.1;  // ten yards, as a share of the field's length
// Indexes into the sublayers of the field container. The order must match the order in which
// viewDidLayoutSubviews adds them, or the trace code would restyle the wrong layer.
enum FieldLayer : std::size_t { downLine, playPath, returnPath, ball };

// The button stays owned by its parent view; the returned pointer is for wiring and restyling it
// later. The fixed 48 by 48 size keeps the row still when playPauseBut swaps one symbol for
// another.
Button* addSymbolButton(View& parent, const std::string& name, Symbol symbol) {
    auto* b = parent.add<Button>(name);
    b->symbol = symbol;
    b->layout().width = 48;
    b->layout().height = 48;
    return b;
}

// Restyles an existing control, so it can be called again whenever the possession or the selected
// club changes. Only the selected segment takes the club's colours; the others stay black on light
// gray.
void styleLiveSegments(SegmentedControl& seg, const Color& tint, const Color& selectedText) {
    seg.backgroundColor = Color::named("ThemeVeryLightGray");
    seg.selectedSegmentTintColor = tint;
    seg.selectedTitle = {selectedText, Font::system(11)};
    seg.normalTitle = {Color::named("CustomBlack"), Font::system(11)};
}

// The x of field fraction f at depth y (0 the far edge, H the near one) of a field W wide.
double pitchX(double f, double y, double W, double H) {
    // The width grows linearly from 0.71 W at the far edge to W at the near one, and the second
    // term centres it. At y = 0 fraction 0 lands on 0.145 W and fraction 1 on 0.855 W, while
    // fraction 0.5 is W / 2 at every depth. Fractions below 0 or above 1 are valid and reach into
    // the end zones.
    const double width = W * (farEdge + (1 - farEdge) * y / H);
    return f * width + (W - width) / 2;
}

// Turns a trace's line style into a dash pattern. Solid leaves the switch and yields an empty
// pattern, which also clears the dashes a previous play left on the same layer.
std::vector<double> dashOf(PlayTrace::Line line) {
    switch (line) {
        case PlayTrace::Line::Dashed:
            return {2, 2};
        case PlayTrace::Line::Dotted:
            return {1, 1};
        case PlayTrace::Line::Solid:
            break;
    }
    return {};
}

// The available player a club would show off: its best-rated one.
std::optional<PlayerNew> starPlayer(const std::string& team) {
    // An injured player still counts when his playInjFlag is set; a suspended player or one
    // holding out does not. The sort is by current rating, highest first, so the front of the list
    // is the answer, and an empty list becomes nullopt for showPreview to handle.
    const auto players = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == team &&
            (field(&PlayerNew::injuryFlag) == false ||
             (field(&PlayerNew::injuryFlag) == true && field(&PlayerNew::playInjFlag) == true)) &&
            field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false,
        {by(&PlayerNew::curRatingOVR, false)});
    if (players.empty()) return std::nullopt;
    return players.front();
}

// Every live game screen alive, so a second road to a fixture finds the first. Never freed: the
// app's screens outlive ordinary statics at exit, and a closing screen still leaves the list.
std::vector<GameSimVC*>& liveGames() {
    static auto* games = new std::vector<GameSimVC*>;
    return *games;
}

}  // namespace

// Looks for a screen already playing this fixture under the same tab bar, so the caller can return
// to it instead of starting a second game. Null means there is none, or that no tab bar was given.
// The pointer is borrowed: the list does not keep the screen alive.
GameSimVC* openLiveGame(const std::string& gameIden, const TabBarController* tabs) {
    if (!tabs) return nullptr;
    for (GameSimVC* game : liveGames()) {
        // Both must match: the same fixture open under another tab bar is not a screen this caller
        // can switch to.
        if (game->gameIden() != gameIden || game->tabBarController() != tabs) continue;
        // Once the fixture has its result the screen is only on its way out.
        const auto stored = store().find<GameNew>(gameIden);
        if (stored && !stored->complete) return game;
    }
    return nullptr;
}

// One interval shared by every live game screen, in seconds. It is returned by reference so the
// speed buttons can write to it, and a speed chosen in one game therefore carries over to the next
// one in the same run of the app.
double& tickInterval() {
    static double interval = 0.5;
    return interval;
}

// Doubling from 0.5 gives 1, then 2, and stays at 2 from there on.
double slowerInterval(double interval) {
    return std::min(interval * 2, slowestTick);
}

// Halving from 0.5 gives 0.25, then 0.125; the next half, 0.0625, falls below the bound and
// becomes 0.1. Having been clamped, the steps back up are 0.2, 0.4, 0.8, 1.6 and 2, so slowing
// down does not retrace the same values.
double quickerInterval(double interval) {
    const double half = interval * 0.5;
    return half <= quickestTick ? quickestTick : half;
}

// Registers the raw pointer that openLiveGame searches; the destructor must take it out again, or
// that search would read a destroyed screen.
GameSimVC::GameSimVC() {
    liveGames().push_back(this);
}

// The timer holds the screen only weakly, so it could outlive it until its next tick; stopping it
// here ends it at once.
GameSimVC::~GameSimVC() {
    stopTimer();
    std::erase(liveGames(), this);
}

// Builds the whole view tree without reading any game data; names, colours and numbers are filled
// in by viewDidLoad. Views are owned by their parents, and the members keep plain pointers to the
// ones that change later. The order of the add calls is the order in the layout.
void GameSimVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;
    root->layout().padding = Insets::symmetric(10, 0);

    // Scoreboard.
    View* board = addCentredRow(*root, "scoreBoard");
    board->layout().padding = Insets::symmetric(0, 10);
    // Builds one club's scoreboard box and stores its views through the reference parameters, so
    // the same code fills the members of side 1 (away) and side 2 (home). The clock label is added
    // between the two calls and so sits between the boxes.
    auto side = [&](const std::string& n, View*& bg, Label*& big, ImageView*& poss, Label*& event,
                    Label*& score) {
        bg = board->add<View>("Team" + n + "BG");
        bg->layout().grow = 1;
        bg->layout().padding = Insets::all(6);
        bg->layout().align = "center";
        bg->layer().cornerRadius = 6;
        big = addCentredLabel(*bg, "Team" + n + "Big", 20);
        poss = bg->add<ImageView>("Poss" + n);
        poss->layout().width = poss->layout().height = 14;
        event = addCentredLabel(*bg, "Event" + n, 11, false);
        score = addCentredLabel(*bg, "Score" + n, 30);
    };
    side("1", team1BG_, team1Big_, poss1_, event1_, score1_);
    quarterTime_ = addCentredLabel(*board, "QuarterTime", 12);
    quarterTime_->layout().width = 100;
    side("2", team2BG_, team2Big_, poss2_, event2_, score2_);
    clockProgress_ = root->add<ProgressView>("clockProgress");
    clockProgress_->layout().margin = Insets::symmetric(0, 10);

    // The field: the grass and end zones drawn in perspective under the playing area, whose
    // layers trace each play.
    View* fieldStack = root->add<View>("fieldStack");
    // Overlay stacks the children on top of each other, so the drawn surface added first lies
    // under the row with the end zone names and the playing area.
    fieldStack->layout().axis = Axis::Overlay;
    fieldStack->layout().align = "center";
    pitchSurface_ = fieldStack->add<View>("pitchSurface");
    // As wide as the playing area plus both end zone columns, so that the two line up when centred
    // over each other.
    pitchSurface_->setFrameSize({pitchWidth + 2 * endZoneColumn, pitchHeight});
    View* pitchRow = addCentredRow(*fieldStack, "pitchRow");
    pitchRow->layout().spacing = 0;
    pitchRow->layout().justify = "center";
    auto endZoneLabel = [&](const std::string& name) {
        Label* l = addCentredLabel(*pitchRow, name, 9);
        l->layout().width = endZoneColumn;
        return l;
    };
    team1Small_ = endZoneLabel("Team1Small");
    trapeziumPitch_ = pitchRow->add<View>("trapeziumPitch");
    trapeziumPitch_->setFrameSize({pitchWidth, pitchHeight});
    team2Small_ = endZoneLabel("Team2Small");

    // Down and distance, the ball and the play banner.
    belowPitch_ = addCentredRow(*root, "BelowPitch");
    belowPitch_->layout().padding = Insets::symmetric(4, 10);
    downSegControl_ = belowPitch_->add<SegmentedControl>(
        "DownSegControl", std::vector<std::string>{"1ST", "2ND", "3RD", "4TH"});
    // Shows the current down only; redraw selects the segment, and the user cannot.
    downSegControl_->enabled = false;
    downSegControl_->layout().grow = 1;
    toFirstLabel_ = addCentredLabel(*belowPitch_, "ToFirstLabel", 13);
    toFirstLabel_->layout().width = 50;
    fieldPos_ = addCentredLabel(*belowPitch_, "FieldPos", 12);
    fieldPos_->layout().grow = 1;
    eventBanner_ = root->add<View>("EventBanner");
    eventBanner_->layout().margin = Insets::symmetric(0, 10);
    // This thin inset leaves the banner's own background visible around the label, which
    // showBanner uses as a frame in the club's text colour.
    eventBanner_->layout().padding = Insets::all(2);
    eventBanner_->layer().cornerRadius = 4;
    eventProgress_ = addCentredLabel(*eventBanner_, "EventProgress", 16);

    // The segment order matters: changeSegDisplay and the table methods compare the index, with 0
    // for the play log, 1 for the team comparison and 2 for the player statistics.
    segDisplay_ = root->add<SegmentedControl>(
        "segDisplay", std::vector<std::string>{"PLAY BY PLAY", "TEAM STATS", "PLAYER STATS"});
    segDisplay_->layout().margin = Insets::symmetric(0, 10);
    segDisplay_->onValueChanged = [this] { changeSegDisplay(); };
    playerStatsSegView_ = root->add<View>("playerStatsSegView");
    playerStatsSegView_->layout().padding = Insets::symmetric(0, 10);
    playerStatsSeg_ = playerStatsSegView_->add<SegmentedControl>("playerStatsSeg",
                                                                 std::vector<std::string>{"", ""});
    playerStatsSeg_->onValueChanged = [this] { playerStatsSegAct(); };
    // One table serves both the play log and the player statistics, which is why it registers
    // cells for both; the selected segment decides which kind cellForRow hands out.
    playerStatsTable_ = root->add<TableView>("playerStatsTable");
    playerStatsTable_->layout().grow = 1;
    playerStatsTable_->windowSize = 12;
    playerStatsTable_->registerCell("playCell", [] { return std::make_unique<GameLogCellVC>(); });
    playerStatsTable_->registerCell("playerHeaderCell",
                                    [] { return std::make_unique<PlayerStatCellVC>(true); });
    playerStatsTable_->registerCell("playerStatCell",
                                    [] { return std::make_unique<PlayerStatCellVC>(); });
    teamStatsView_ = root->add<View>("teamStatsView");
    teamStatsView_->layout().grow = 1;
    statsTable_ = teamStatsView_->add<TableView>("statsTable");
    statsTable_->layout().grow = 1;
    // The header and the comparison rows are two faces of the same cell class and need separate
    // identifiers, so a reused cell already has the right face.
    statsTable_->registerCell("gameStatsCellHeader", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::CompareHeader);
    });
    statsTable_->registerCell("gameStatsCell", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::Compare);
    });

    // Controls; the preview covers them until the start.
    gameControlView_ = addCentredRow(*root, "GameControlView");
    gameControlView_->layout().justify = "center";
    slow_ = addSymbolButton(*gameControlView_, "slowBut", "backward.circle.fill");
    playPause_ = addSymbolButton(*gameControlView_, "playPauseImg", "pause.circle.fill");
    quick_ = addSymbolButton(*gameControlView_, "quickBut", "forward.circle.fill");
    slow_->onTap = [this] { slowBut(); };
    playPause_->onTap = [this] { playPauseBut(); };
    quick_->onTap = [this] { quickBut(); };
    finishGameDisplay_ = addActionButton(*root, "finishGameDisplay", "FINISH GAME", "ThemeGreen");
    finishGameDisplay_->layout().margin = Insets::symmetric(0, 16);
    finishGameDisplay_->onTap = [this] { finishGame(); };

    // The preview: both clubs' ratings, records and star players facing each other.
    initialGamePreview_ = root->add<View>("initialGamePreview");
    initialGamePreview_->layout().padding = Insets::all(16);
    initialGamePreview_->layout().spacing = 8;
    initialGamePreview_->backgroundColor = Color::named("ThemeVeryLightGray");
    // On a short phone the clubs scroll above the buttons, which stay in view.
    View* info = initialGamePreview_->add<View>("previewInfo");
    info->layout().scroll = true;
    info->layout().spacing = 8;
    previewBannerHead_ = addCentredLabel(*info, "previewBannerHead", 18);
    previewBannerHead_->textColor = Color::white();
    View* teams = addCentredRow(*info, "previewTeams");
    teams->layout().justify = "between";
    teams->layout().align = "start";
    // Fills one club's half of the preview through reference parameters, as the scoreboard does.
    // The prefix names the face's views and differs from the name used for the rest of the box.
    auto previewSide = [&](const std::string& n, const std::string& prefix, ProgressRing*& ring,
                           Label*& num, Label*& name, Label*& rec, Label*& star, FaceStack*& face) {
        View* box = teams->add<View>("preview" + n);
        box->layout().align = "center";
        box->layout().spacing = 4;
        box->layout().grow = 1;
        View* rating = box->add<View>(n + "Rating");
        rating->layout().axis = Axis::Overlay;
        rating->layout().align = "center";
        rating->layout().justify = "center";
        ring = rating->add<ProgressRing>(n + "RatRing");
        ring->setFrameSize({56, 56});
        ring->innerRingWidth = ring->outerRingWidth = 6;
        // The ring's own text is blanked because the label laid over it shows the rating,
        // including the dash for a club without one.
        ring->valueFormatter = [](double) { return std::string(); };
        num = addCentredLabel(*rating, n + "RatNum", 18);
        name = addCentredLabel(*box, n + "TmName", 22);
        rec = addCentredLabel(*box, n + "TmRec", 12, false);
        face = box->add<FaceStack>(prefix + "Face", prefix, 72, 72, true);
        star = addCentredLabel(*box, n + "TmStar", 11);
        star->numberOfLines = 0;
    };
    previewSide("away", "tmA", awayRatRing_, awayRatNum_, awayTmName_, awayTmRec_, awayTmStar_,
                awayStarFace_);
    previewSide("home", "tmH", homeRatRing_, homeRatNum_, homeTmName_, homeTmRec_, homeTmStar_,
                homeStarFace_);
    startGameView_ =
        addActionButton(*initialGamePreview_, "startGameView", "START GAME", "ThemeGreen");
    startGameView_->onTap = [this] { startGameBut(); };
    backButton_ = addActionButton(*initialGamePreview_, "backButton", "BACK", "NavDarkGray");
    backButton_->onTap = [this] { backButtonAct(); };
    setView(std::move(root));
}

// Order matters here: the fixture is found first, the engine is prepared from it, the team names
// are then read from the engine, and the colours come from those teams. The preview, the field and
// the possession colours all depend on what went before.
void GameSimVC::viewDidLoad() {
    applyDarkModeSetting();
    playerStatsTable_->dataSource = statsTable_->dataSource = this;
    playerStatsTable_->delegate = statsTable_->delegate = this;
    teamStatsView_->hidden = true;
    playerStatsTable_->hidden = false;
    playerStatsSegView_->hidden = true;
    finishGameDisplay_->hidden = true;
    // The controls answer only once the game runs.
    gameControlView_->hidden = true;
    // The fixture is kept: the week's results move the current game on as they play.
    gameIden_ = gameState().currentGameIden;
    fixture_ = store().objects<GameNew>(field(&GameNew::iden) == gameIden_);
    const auto game = fixture_.first();
    // The record is dereferenced straight after this, and the engine cannot be set up without it.
    OSTREL_CHECK(game, "the live game has no stored game to play");
    engine_.prepareGame(GameSetup::of(*game));
    const TeamNew away = teamNamed(engine_.gameTeamNames[0]);
    const TeamNew home = teamNamed(engine_.gameTeamNames[1]);
    colors = gameColors(away, home);
    // Must be set before drawPitchSurface, since fieldColor picks its light or dark variant from
    // this flag.
    colors.dark = effectiveStyle() == InterfaceStyle::Dark;

    team1BG_->backgroundColor = team1Small_->backgroundColor = colors.teamColorOne;
    team2BG_->backgroundColor = team2Small_->backgroundColor = colors.teamColorTwo;
    team1Big_->text = team1Small_->text = away.name;
    team2Big_->text = team2Small_->text = home.name;
    for (Label* l : {team1Big_, team1Small_, event1_, score1_})
        l->textColor = colors.teamColorOneText;
    for (Label* l : {team2Big_, team2Small_, event2_, score2_})
        l->textColor = colors.teamColorTwoText;
    poss1_->tintColor = colors.teamColorOneText;
    poss2_->tintColor = colors.teamColorTwoText;
    eventBanner_->hidden = true;
    clockProgress_->progress = 0;
    playerStatsSeg_->setTitle(away.name, 0);
    playerStatsSeg_->setTitle(home.name, 1);
    styleLiveSegments(*playerStatsSeg_, colors.teamColorOne, colors.teamColorOneText);
    showPreview(away, home);
    drawPitchSurface();
    // Fills the category lists before any play, so the player statistics tab has lists to count if
    // it is opened early.
    buildGameStatLists();
    colorControlsByPossession();
}

void GameSimVC::showPreview(const TeamNew& away, const TeamNew& home) {
    previewBannerHead_->text = "WEEK " + std::to_string(fixture_.first()->week);
    previewBannerHead_->backgroundColor = colors.teamColorTwo;
    struct Side {
        const TeamNew& team;
        ProgressRing* ring;
        Label *num, *name, *rec, *star;
        FaceStack* face;
        Color shirt, neck;
    };
    // Both clubs go through the same steps, away first. Each Side borrows its team and view
    // pointers only for the length of the loop.
    for (const Side& s :
         {Side{away, awayRatRing_, awayRatNum_, awayTmName_, awayTmRec_, awayTmStar_, awayStarFace_,
               colors.teamColorOne, colors.teamColorOneText},
          Side{home, homeRatRing_, homeRatNum_, homeTmName_, homeTmRec_, homeTmStar_, homeStarFace_,
               colors.teamColorTwo, colors.teamColorTwoText}}) {
        const auto rating = store().first<TeamRating>(field(&TeamRating::teamName) == s.team.name);
        // Without a stored rating the ring is drawn at 0 while the label shows a dash, so a
        // missing rating is not read as a real zero.
        const Int overall = rating ? rating->overall : 0;
        s.num->text = rating ? std::to_string(overall) : "-";
        s.ring->maxValue = 100;
        s.ring->setValue(static_cast<double>(overall));
        s.ring->innerRingColor = Color::named(ratingColorName(overall));
        s.name->text = s.team.name;
        s.rec->text = s.team.sznRecordText();
        // A club without an available player shows no star.
        const auto star = starPlayer(s.team.name);
        if (!star) {
            // Clears both the name and the face, then skips the shirt and neck colouring, which
            // needs a star's appearance.
            s.star->text.clear();
            clearPlayerFace(*s.face);
            continue;
        }
        s.star->text =
            "(" + star->position + ") " + upperCase(star->forename + " " + star->surname);
        s.face->showAppearance(star->appearance, 8);
        s.face->shirtBase()->setImage("shirtBase");
        s.face->neckBase()->setImage("neckBase");
        s.face->shirtBase()->tintColor = s.shirt;
        s.face->neckBase()->tintColor = s.neck;
    }
}

// The club's colour as used on the field, adapted by fieldTeamColor to the light or dark style.
// Side 0 is the away club and any other value the home club, matching the engine's possession
// index.
Color GameSimVC::fieldColor(Int side) const {
    const InterfaceStyle style = colors.dark ? InterfaceStyle::Dark : InterfaceStyle::Light;
    return side == 0 ? fieldTeamColor(engine_.gameTeamNames[0], colors.teamColorOne, style)
                     : fieldTeamColor(engine_.gameTeamNames[1], colors.teamColorTwo, style);
}

// Redraws from scratch, dropping the earlier layers so that a repeated call does not pile them up.
// The paint order is grass, then the two end zones over it, then the lines on top.
void GameSimVC::drawPitchSurface() {
    Layer& surface = pitchSurface_->layer();
    surface.removeAllSublayers();
    const double W = pitchWidth, H = pitchHeight;
    // Converts a field fraction and depth into surface coordinates; the added column skips the
    // margin that the playing area does not have.
    auto at = [&](double f, double y) { return Point{endZoneColumn + pitchX(f, y, W, H), y}; };
    // Fills the strip between two fractions over the full depth. Its corners go through the
    // perspective, so each strip is a slanted four-sided shape.
    auto band = [&](double from, double to, const Color& fill) {
        Layer& l = surface.addSublayer(Layer::Kind::Shape);
        l.path.moveTo(at(from, 0)).lineTo(at(to, 0)).lineTo(at(to, H)).lineTo(at(from, H)).close();
        l.fillColor = fill;
    };
    band(-endZoneDepth, 1 + endZoneDepth, Color::rgb(0.2, 0.52, 0.25));
    // The away club attacks towards fraction 1, so the left end zone is its own.
    band(-endZoneDepth, 0, fieldColor(0));
    band(1, 1 + endZoneDepth, fieldColor(1));
    Layer& lines = surface.addSublayer(Layer::Kind::Shape);
    lines.fillColor = Color::clear();
    lines.strokeColor = Color::white().withAlpha(0.7);
    lines.lineWidth = 1;
    // Eleven lines, from goal line to goal line. The one at 50 is vertical, and the others lean
    // further the nearer they are to the ends.
    for (int yards = 0; yards <= 100; yards += 10)
        lines.path.moveTo(at(yards / 100.0, 0)).lineTo(at(yards / 100.0, H));
    lines.path.moveTo(at(-endZoneDepth, 0)).lineTo(at(1 + endZoneDepth, 0));
    lines.path.moveTo(at(-endZoneDepth, H)).lineTo(at(1 + endZoneDepth, H));
}

// Returns the container that holds the trace layers, or null before the first layout has built it.
// The drawing methods skip their work on null, and viewDidLayoutSubviews uses the same answer to
// build only once.
Layer* GameSimVC::fieldLayers() const {
    const auto& subs = trapeziumPitch_->layer().sublayers();
    if (subs.empty() || subs.front()->kind() != Layer::Kind::Shape) return nullptr;
    return subs.front().get();
}

void GameSimVC::viewDidLayoutSubviews() {
    // Built once: each tree sent lays the screen out again.
    if (fieldLayers()) return;
    auto container = std::make_unique<Layer>(Layer::Kind::Shape);
    container->name = "field";
    container->fillColor = Color::clear();
    // The layers are added in the order of FieldLayer: first-down line, play, return, ball. The
    // ball comes last so that it is drawn over the paths.
    Layer& line = container->addSublayer(Layer::Kind::Shape);
    line.name = "firstDownLine";
    line.strokeColor = Color::systemYellow();
    line.fillColor = Color::clear();
    line.lineWidth = 3;
    for (const char* name : {"playPath", "returnPath"}) {
        Layer& path = container->addSublayer(Layer::Kind::Shape);
        path.name = name;
        path.fillColor = Color::clear();
        path.lineWidth = 3;
        // Hidden until drawPlayAnimation has a play to show; the ball starts the same way.
        path.hidden = true;
    }
    Layer& dot = container->addSublayer(Layer::Kind::Plain);
    dot.name = "ball";
    dot.size = {6, 6};
    dot.cornerRadius = 3;
    dot.hidden = true;
    trapeziumPitch_->layer().addSublayer(std::move(container));
}

void GameSimVC::viewWillAppear() {
    applyDarkModeSetting();
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = true;
}

// The result may have come in while the screen was covered, so it is checked on every appearance
// and not just at the first.
void GameSimVC::viewDidAppear() {
    closeIfPlayedElsewhere();
}

void GameSimVC::viewWillDisappear() {
    if (NavigationController* nav = navigationController()) nav->navigationBarHidden = false;
    // A game left running would go on playing behind another screen.
    stopTimer();
    // Only the running state is cleared; started_ stays set, so on return the game is paused where
    // it was and the play button resumes it.
    timerRunning_ = false;
    showPlayPause(false);
}

// Replaces any running timer, so two never step the same game. The interval is read once, here,
// which is why a change of speed has to call this again. The callback holds the screen weakly, so
// a repeating timer does not keep a closed screen alive; if the screen is gone, the timer ends
// itself.
void GameSimVC::scheduleTimer() {
    stopTimer();
    std::weak_ptr<ViewController> self = shared_from_this();
    liveGameTimer_ = mainRunLoop().scheduleTimer(tickInterval(), true, [self](Timer& timer) {
        if (auto screen = std::static_pointer_cast<GameSimVC>(self.lock()))
            screen->playNextStep();
        else
            timer.invalidate();
    });
}

// May be called at any time, with or without a timer, and more than once.
void GameSimVC::stopTimer() {
    if (liveGameTimer_) liveGameTimer_->invalidate();
    liveGameTimer_.reset();
}

// Returns true when the fixture has a result this screen did not write; the caller must then do
// nothing further. A result stored by this screen returns false, because stored_ is checked first,
// so finishing normally does not raise the alert. On true the timer is already stopped and the
// alert presented.
bool GameSimVC::closeIfPlayedElsewhere() {
    const auto game = fixture_.first();
    if (stored_ || !game || !game->complete) return false;
    stopTimer();
    timerRunning_ = false;
    showPlayPause(false);
    auto alert = AlertController::make(
        "Game Already Played", "This game's result is already in: " + game->teamAway + " " +
                                   std::to_string(game->aPoints) + " - " +
                                   std::to_string(game->hPoints) + " " + game->teamHome +
                                   ". The game you are watching won't count and will close.");
    std::weak_ptr<ViewController> self = shared_from_this();
    alert->addAction("OK", AlertController::ActionStyle::Default, [self] {
        auto screen = self.lock();
        NavigationController* nav = screen ? screen->navigationController() : nullptr;
        if (!nav) return;
        // The screen is taken out of the stack by identity instead of popping the top, so the
        // right one goes even if another lies above it.
        auto stack = nav->viewControllers();
        std::erase(stack, screen);
        nav->setViewControllers(std::move(stack));
    });
    present(alert);
    return true;
}

bool GameSimVC::hasLiveTimer() const {
    return liveGameTimer_ && liveGameTimer_->isValid();
}

// The button shows what a press will do, not the current state: a red pause while running, a green
// play while stopped.
void GameSimVC::showPlayPause(bool running) {
    playPause_->symbol = running ? Symbol("pause.circle.fill") : Symbol("play.circle.fill");
    playPause_->tintColor = Color::named(running ? "RatRed" : "ThemeGreen");
}

void GameSimVC::startGameBut() {
    // One game, one timer: a second press starts nothing more.
    if (started_ || closeIfPlayedElsewhere()) return;
    started_ = true;
    initialGamePreview_->hidden = true;
    gameControlView_->hidden = false;
    timerRunning_ = true;
    scheduleTimer();
    showPlayPause(true);
    startGameView_->hidden = backButton_->hidden = true;
}

// Does nothing before the start or after the final whistle. Resuming first checks for a result
// from elsewhere; pausing needs no such check.
void GameSimVC::playPauseBut() {
    if (!started_ || engine_.gameOverFlag) return;
    if (timerRunning_) {
        stopTimer();
        timerRunning_ = false;
        showPlayPause(false);
    } else if (!closeIfPlayedElsewhere()) {
        showPlayPause(true);
        timerRunning_ = true;
        scheduleTimer();
    }
}

// The new interval is kept even while paused and takes effect at the next start. A running timer
// is rescheduled at once, which also restarts the wait for the next step.
void GameSimVC::slowBut() {
    tickInterval() = slowerInterval(tickInterval());
    if (started_ && timerRunning_) scheduleTimer();
}

void GameSimVC::quickBut() {
    tickInterval() = quickerInterval(tickInterval());
    if (started_ && timerRunning_) scheduleTimer();
}

// Leaving this way is possible only from the preview; once started, the game ends through
// finishGame or the closing alert.
void GameSimVC::backButtonAct() {
    if (started_) return;
    if (NavigationController* nav = navigationController()) nav->pop();
}

// One timer tick. The clock bar is set from the state before the step, so it trails the drawn play
// by one tick. The end of the game is noticed on the tick after the last play, which leaves that
// play on screen for a full interval before the finish button appears.
void GameSimVC::playNextStep() {
    // The week's results go on playing behind other tabs and may play this fixture meanwhile.
    if (!timerRunning_ || closeIfPlayedElsewhere()) {
        stopTimer();
        return;
    }
    // Full quarters already played plus the time gone in this one. In quarter 2 with 600 seconds
    // left that is 900 + 300 = 1200, a third of the bar.
    const double elapsed = static_cast<double>(engine_.curQuarter - 1) * quarterSeconds +
                           (quarterSeconds - static_cast<double>(engine_.quarterSecsLeft));
    clockProgress_->progress = std::min(elapsed / gameSeconds, 1.0);
    if (engine_.gameOverFlag) {
        engine_.updateClockText();
        quarterTime_->text =
            "QTR " + std::to_string(engine_.curQuarter) + " - " + engine_.quarterClockText;
        finishGameDisplay_->hidden = false;
        gameControlView_->hidden = true;
        timerRunning_ = false;
        stopTimer();
        return;
    }
    engine_.playStep();
    redraw();
}

// Copies the engine's state into the views after a step. The clock text has to be refreshed before
// it is read, and the category lists rebuilt before the tables reload, because the cells read from
// those lists.
void GameSimVC::redraw() {
    engine_.updateClockText();
    quarterTime_->text =
        "QTR " + std::to_string(engine_.curQuarter) + " - " + engine_.quarterClockText;
    score1_->text = std::to_string(engine_.gameScore[0]);
    score2_->text = std::to_string(engine_.gameScore[1]);
    // Downs count from 1, segments from 0.
    downSegControl_->setSelectedIndex(static_cast<int>(engine_.curDown - 1));
    colorControlsByPossession();
    const PlayType type = engine_.curPlayType;
    // Kicks have no distance to gain, so the label is empty for them; otherwise a negative
    // distance is shown as 0.
    toFirstLabel_->text = type == PlayType::kick || type == PlayType::safetyKick
                              ? std::string()
                              : "& " + std::to_string(std::max<Int>(engine_.yardsToFirstDown, 0));
    moveFirstDownLine();
    drawPlayAnimation();
    const auto side = static_cast<std::size_t>(engine_.possessionIdx);
    const Int toGoal = engine_.ballYardsToGoal;
    // From midfield back the ball is in the possessor's own half.
    const bool ownHalf = toGoal > 49;
    // Yards to goal become a yard line in one half. With 75 to go the ball is on the possessor's
    // own 25; with 30 to go it is on the opponent's 30; exactly 50 is given as the possessor's own
    // 50.
    fieldPos_->text = "BALL ON: " + engine_.gameTeamNames[ownHalf ? side : 1 - side] + " " +
                      std::to_string(ownHalf ? 100 - toGoal : toGoal);
    showBanner();
    buildGameStatLists();
    // A hidden table is reloaded when it is shown.
    if (!teamStatsView_->hidden) statsTable_->reloadData();
    if (!playerStatsTable_->hidden) playerStatsTable_->reloadData();
}

// Shows the football beside the club in possession and, when the last step produced a banner, the
// event text. An empty banner clears both clubs' event labels and hides the strip, so an old event
// does not linger.
void GameSimVC::showBanner() {
    const Int p = engine_.possessionIdx;
    const std::string& banner = engine_.playBannerText;
    poss1_->setSymbol(p == 0 ? Symbol("football.fill") : Symbol());
    poss2_->setSymbol(p == 1 ? Symbol("football.fill") : Symbol());
    poss1_->hidden = p != 0;
    poss2_->hidden = p != 1;
    if (banner.empty()) {
        event1_->text.clear();
        event2_->text.clear();
        eventProgress_->text.clear();
        eventBanner_->hidden = true;
        return;
    }
    (p == 0 ? event1_ : event2_)->text = banner;
    // A safety scores for the club without the ball.
    const Int scorer = banner == "SAFETY" ? 1 - p : p;
    const Color& fill = scorer == 0 ? colors.teamColorOne : colors.teamColorTwo;
    const Color& text = scorer == 0 ? colors.teamColorOneText : colors.teamColorTwoText;
    eventProgress_->text = engine_.gameTeamNames[static_cast<std::size_t>(scorer)] + " - " + banner;
    eventBanner_->hidden = false;
    // The outer view takes the text colour and the label the fill, which leaves a narrow frame
    // around the label.
    eventBanner_->backgroundColor = text;
    eventProgress_->backgroundColor = fill;
    eventProgress_->textColor = text;
}

// The down control and the row below the field follow the club with the ball. The main segment
// control keeps the home club's colours throughout.
void GameSimVC::colorControlsByPossession() {
    const bool away = engine_.possessionIdx == 0;
    const Color& fill = away ? colors.teamColorOne : colors.teamColorTwo;
    const Color& text = away ? colors.teamColorOneText : colors.teamColorTwoText;
    styleLiveSegments(*segDisplay_, colors.teamColorTwo, colors.teamColorTwoText);
    styleLiveSegments(*downSegControl_, fill, text);
    belowPitch_->backgroundColor = fill;
    toFirstLabel_->textColor = fieldPos_->textColor = text;
}

// Slides the yellow line from its old place to the new one. It starts at half the tick and takes a
// quarter of it, after the play and any return have been traced: at an interval of 0.5 seconds it
// moves between 0.25 and 0.375 seconds, before the next step.
void GameSimVC::moveFirstDownLine() {
    Layer* field = fieldLayers();
    if (!field) return;
    const double W = pitchWidth, H = pitchHeight;
    auto lineAt = [&](double f) {
        Path path;
        // At the near edge the field has its full width, so the perspective formula reduces to f *
        // W there.
        path.moveTo({pitchX(f, 0, W, H), 0}).lineTo({f * W, H});
        return path;
    };
    const FirstDownMove move = firstDownMove(engine_);
    Layer& line = *field->sublayers()[downLine];
    line.path = lineAt(move.from);
    Animation a;
    a.keyPath = "path";
    a.from = line.path.svg();
    a.to = lineAt(move.to).svg();
    a.duration = tickInterval() * 0.25;
    // The layer's own path stays at the starting place, so the finished animation has to be held;
    // without this the line would jump back.
    a.fillMode = Animation::FillMode::Forwards;
    a.removedOnCompletion = false;
    line.addAnimation(std::move(a), "moveLineAnimation", tickInterval() * 0.5);
}

// Traces the last play in two stages of a quarter tick each: the play itself, then a return if
// there was one. The paths and the ball get their final state at once, and the animations only
// cover the way there. Scaling by the tick keeps the trace within one step at every speed.
void GameSimVC::drawPlayAnimation() {
    Layer* field = fieldLayers();
    if (!field) return;
    const double W = pitchWidth, H = pitchHeight, y = traceDepth * H;
    auto x = [&](double f) { return pitchX(f, y, W, H); };
    const PlayTrace t = playTrace(engine_);
    const double quarter = tickInterval() * 0.25;

    Layer& play = *field->sublayers()[playPath];
    play.hidden = t.hidden;
    play.path = Path();
    play.path.moveTo({x(t.start), y});
    if (t.straight)
        play.path.lineTo({x(t.end), y});
    else
        play.path.quadTo({(x(t.start) + x(t.end)) / 2, y - t.arcHeight()}, {x(t.end), y});
    play.strokeColor = fieldColor(t.playSide);
    play.lineDashPattern = dashOf(t.playLine);
    Animation draw;
    draw.keyPath = "strokeEnd";
    draw.from = 0;
    draw.to = 1;
    draw.duration = quarter;
    play.addAnimation(draw, "drawLineAnimation");

    Layer& back = *field->sublayers()[returnPath];
    const bool returned = t.returnEnd.has_value();
    // A play that did not count or drew a penalty shows no return, even if the trace has one.
    back.hidden = engine_.prevNoPlayFlag || engine_.prevPenaltyFlag || !returned;
    back.path = Path();
    if (returned) back.path.moveTo({x(t.end), y}).lineTo({x(*t.returnEnd), y});
    back.strokeColor = fieldColor(engine_.possessionIdx);
    back.lineDashPattern = dashOf(t.returnLine);
    // During the delay the return must stay undrawn; filling backwards holds it at strokeEnd 0
    // until its turn.
    draw.fillMode = Animation::FillMode::Backwards;
    back.addAnimation(draw, "drawLineAnimation", quarter);

    Layer& dot = *field->sublayers()[ball];
    dot.hidden = t.hidden;
    // The resting place, which the ball keeps once its run is over: the end of the return, or the
    // end of the play without one.
    dot.position = {x(returned ? *t.returnEnd : t.end), y};
    dot.backgroundColor = fieldColor(t.ballSide);
    Animation run;
    run.kind = Animation::Kind::Keyframe;
    run.keyPath = "position";
    // With a return the ball follows only that second path, waiting at its start while the play is
    // drawn; otherwise it runs along the play path with no delay. Paced mode keeps its speed even
    // along a curve.
    run.along = returned ? back.path : play.path;
    run.duration = quarter;
    run.fillMode = Animation::FillMode::Backwards;
    run.calculationMode = "paced";
    dot.addAnimation(std::move(run), "positionAnimation", returned ? quarter : 0);
}

// Filters the engine's player lines to the club chosen in the player segment and sorts them into
// categories. The lists are rebuilt in full each time, so they are only as fresh as the last call;
// call this before reloading the table.
void GameSimVC::buildGameStatLists() {
    const std::string& team = engine_.gameTeamNames[playerStatsSeg_->selectedIndex() == 0 ? 0 : 1];
    thisGameFilteredStats.clear();
    for (const GameStatTemp& line : engine_.gameLines)
        if (line.team == team) thisGameFilteredStats.push_back(line);
    categoryLists = statCategoryLists(thisGameFilteredStats, ReceivingBy::Yards);
}

// Switches between the two tables and shows the club selector for player statistics only. The
// shown table is reloaded because redraw passes over hidden ones, and because the shared table
// changes its kind of content between segments 0 and 2.
void GameSimVC::changeSegDisplay() {
    const int segment = segDisplay_->selectedIndex();
    teamStatsView_->hidden = segment != 1;
    playerStatsTable_->hidden = segment == 1;
    playerStatsSegView_->hidden = segment < 2;
    (segment == 1 ? statsTable_ : playerStatsTable_)->reloadData();
}

// The lists must be rebuilt for the new club before the reload, or the table would show the other
// club's players.
void GameSimVC::playerStatsSegAct() {
    const bool home = playerStatsSeg_->selectedIndex() == 1;
    styleLiveSegments(*playerStatsSeg_, home ? colors.teamColorTwo : colors.teamColorOne,
                      home ? colors.teamColorTwoText : colors.teamColorOneText);
    buildGameStatLists();
    playerStatsTable_->reloadData();
}

void GameSimVC::finishGame() {
    // Pressed twice nothing is written again; a result stored elsewhere stands.
    if (stored_ || closeIfPlayedElsewhere()) return;
    // Taking the result is tied to the game being over and the fixture still being there.
    if (fixture_.first() && engine_.gameOverFlag) saveGameSync(engine_.takeResult());
    // Set before leaving, so the now completed fixture is recognised as this screen's own result
    // and not as one from elsewhere.
    stored_ = true;
    performSegue("finishGame", this);
}

// Only the player statistics have one section per category; the play log and the team comparison
// are a single section.
int GameSimVC::numberOfSections(TableView& table) {
    return &table == playerStatsTable_ && segDisplay_->selectedIndex() >= 2 ? statCategoryCount : 1;
}

int GameSimVC::numberOfRows(TableView& table, int section) {
    // The header plus comparison rows 1 to 8.
    if (&table == statsTable_) return 9;
    if (segDisplay_->selectedIndex() >= 2)
        return static_cast<int>(categoryLists[static_cast<std::size_t>(section)].size()) + 1;
    // One row per logged play; the added row in the branch above is each category's header, so an
    // empty category still shows one.
    return static_cast<int>(engine_.gameLogRows.size());
}

TableViewCell& GameSimVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    if (&table == statsTable_) {
        if (row == 0) {
            auto& cell = table.dequeue<GameLogCellVC>("gameStatsCellHeader");
            cell.configureLiveCompareHeader(engine_.gameTeamNames, colors);
            return cell;
        }
        auto& cell = table.dequeue<GameLogCellVC>("gameStatsCell");
        // Row 0 was the header, so the table's row number is already the comparison row from 1 to
        // 8.
        cell.configureLiveComparison(engine_.teamGameStats, colors, row);
        return cell;
    }
    if (segDisplay_->selectedIndex() >= 2) return statCategoryCell(table, indexPath, categoryLists);
    // Latest play first.
    const auto& rows = engine_.gameLogRows;
    auto& cell = table.dequeue<GameLogCellVC>("playCell");
    // The log is stored oldest first and read from the back: with 10 plays, row 0 shows index 9
    // and row 9 shows index 0.
    cell.configurePlayRow(rows[rows.size() - 1 - static_cast<std::size_t>(row)], colors);
    return cell;
}

}  // namespace ostrel
