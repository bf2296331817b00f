// The roster tab's views: the header, the panel buttons, the four summary areas, the buttons
// that lead on, the one table of the five panels, and the quick re-sign and draft-pick panels
// drawn over the tab.
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"
#include "ui/team/club_page_parts.h"
#include "ui/team/my_team_roster_vc.h"

namespace ostrel {
namespace {

// Tall enough for every player of a club and all fifteen section titles at once, so a row can
// be dragged into any section, an empty one included.
constexpr int rosterWindow = 120;

// Makes a button of the tab's common style and hands it to `parent`; the caller sets `onTap`. With
// `grow` at 1, buttons side by side share the row's width, so a button that stands alone in a
// vertical stack has to set it back to 0.
Button* addBarButton(View& parent, const std::string& name, const std::string& title,
                     const std::string& colour) {
    auto* button = parent.add<Button>(name);
    button->title = title;
    button->font = Font::system(13, true);
    button->titleColor = Color::white();
    button->backgroundColor = Color::named(colour);
    button->layer().cornerRadius = 6;
    button->layout().height = 34;
    button->layout().grow = 1;
    return button;
}

}  // namespace

// Builds the whole view tree and sets the view pointers that viewDidLoad and the panel methods use
// without a null check, so it has to run before them. The root lays its children over one another:
// the content goes in first and the two overlays after it, which puts them on top.
void MyTeamRosterVC::loadView() {
    auto root = std::make_unique<View>();
    root->layout().axis = Axis::Overlay;
    root->backgroundColor = Color::named("CustomWhite");
    View* content = root->add<View>("rosterContent");

    addClubHeader(*content);

    // The five handlers stand in the order of the Panel enum, so button 0 opens the roster and
    // button 4 the history. The assignment replaces the whole struct and has to come before the
    // summaries are put in its slots below.
    panelTabs_ =
        addClubPanelTabs(*content, {"cap", "CAP"},
                         {[this] { rosterAct(); }, [this] { capAct(); }, [this] { statsAct(); },
                          [this] { scheduleAct(); }, [this] { historyAct(); }});

    // The roster summary: the three rating rings, the head coach's schemes, the power rank and
    // the room on the roster and under the cap; then the rows' facts.
    rings_ = addRatingRings(*content);
    View* roster = panelTabs_.summaries[0] = rings_.summary;
    // Only the name ties this label to refreshRosterSummary, which looks it up as an outlet; the
    // same goes for the four cap labels below. A name changed here must change there too.
    cellLabel(*rings_.facts, "rosterSpaceLabel", 12, true, "right");
    rosterTypeView_ = roster->add<View>("rosterTypeView");
    rosterTypeView_->layout().padding = Insets{0, 10, 4, 10};
    rosterTypeSeg_ = rosterTypeView_->add<SegmentedControl>(
        "rosterTypeSeg", std::vector<std::string>{"GENERAL", "CONTRACT", "STATUS"});
    rosterTypeSeg_->layout().height = 30;
    rosterTypeSeg_->onValueChanged = [this] { rosterTypeSegAct(); };

    View* cap = panelTabs_.summaries[1] = addSummaryRow(*content, "capSummaryView");
    addSummaryFigure(*cap, "CAP BUDGET", "capBudgetLab", "capCarryLab");
    addSummaryFigure(*cap, "CAP SPACE", "capRemainLab", "capDraftLab");

    panelTabs_.summaries[2] = addStatsSummary(*content);
    // Slots 0 to 2 carry the same numbers as their panels, but the history, panel 4, takes slot 3,
    // since no summary is made here for the schedule.
    panelTabs_.summaries[3] = addHistorySummary(*content);

    // The ways on: the trade centre (with the open offers' badge), the free agents, the picks.
    buttonBG_ = content->add<View>("buttonBG");
    // One bar serves two panels: the roster shows the trade centre and the free agents, the cap
    // panel the draft picks. updateTabDisplay hides the buttons that don't belong, and the whole
    // bar on the other three panels.
    buttonBG_->layout().axis = Axis::Horizontal;
    buttonBG_->layout().spacing = 8;
    buttonBG_->layout().padding = Insets::symmetric(4, 10);
    View* trade = buttonBG_->add<View>("tradeCenterBox");
    // The box overlays its children so that the badge can lie on the button's trailing end.
    trade->layout().axis = Axis::Overlay;
    trade->layout().grow = 1;
    tradeCenterButton_ = addBarButton(*trade, "tradeCenterButton", "TRADE CENTRE", "ThemePrimary");
    tradeCenterButton_->onTap = [this] { tradeCenterAct(); };
    tradeBadgeView_ = trade->add<View>("tradeBadgeView");
    tradeBadgeView_->layout().align = "end";
    // The badge covers part of the button; without this a tap on it would not reach the button
    // beneath.
    tradeBadgeView_->userInteractionEnabled = false;
    tradeBadgeNum_ = cellLabel(*tradeBadgeView_, "tradeBadgeNum", 11, true, "center");
    tradeBadgeNum_->textColor = Color::white();
    tradeBadgeNum_->backgroundColor = Color::named("RatDarkRed");
    tradeBadgeNum_->layer().cornerRadius = 9;
    // A side of 18 with the corner radius of 9 makes the badge a circle.
    tradeBadgeNum_->layout().width = tradeBadgeNum_->layout().height = 18;
    freeAgentsButton_ = addBarButton(*buttonBG_, "freeAgentsButton", "FREE AGENTS", "ThemeGreen");
    freeAgentsButton_->onTap = [this] { freeAgentsAct(); };
    draftPicksButton_ = addBarButton(*buttonBG_, "draftPicksButton", "DRAFT PICKS", "ThemeGreen");
    draftPicksButton_->onTap = [this] { showDraftPicksView(); };

    teamTableView_ = content->add<TableView>("teamTableView");
    teamTableView_->layout().grow = 1;
    teamTableView_->windowSize = rosterWindow;
    // The constraint is kept because updateTabDisplay changes its constant with the panel: 6 on
    // the roster, 4 on the others.
    tableNavSpace_ = teamTableView_->addConstraint("tableNavSpace", "top", 6);
    // The identifiers registered here must match those that cellForRow dequeues.
    teamTableView_->registerCell<StaffPlayersCellVC>("cell");
    using P = PlayerStatCellVC::Prototype;
    // One cell class serves the header, the seasons and the explainer. Each prototype has an
    // identifier of its own, so a reused cell always comes back with the layout its row needs.
    teamTableView_->registerCell("capHeaderCell",
                                 [] { return std::make_unique<PlayerStatCellVC>(P::CapHeader); });
    teamTableView_->registerCell("capCell",
                                 [] { return std::make_unique<PlayerStatCellVC>(P::Cap); });
    teamTableView_->registerCell(
        "capCellExplainer", [] { return std::make_unique<PlayerStatCellVC>(P::CapExplainer); });
    ClubPanelTables::registerCells(*teamTableView_);

    // The quick re-sign panel.
    View* card = addOverlay(*root, "quickSignView");
    // `card` is the inner box that takes the contents, while the member keeps its parent, so
    // setting `hidden` takes away the whole overlay and not just the box.
    quickSignView_ = card->superview();
    View* who = card->add<View>("quickPlyrRow");
    who->layout().axis = Axis::Horizontal;
    who->layout().align = "center";
    who->layout().spacing = 10;
    who->add<FaceStack>("quickPlyrFace", "quickPlyr", 64, 64, true);
    View* facts2 = cellStack(*who, "quickPlyrFacts", Axis::Vertical);
    facts2->layout().grow = 1;
    facts2->layout().align = "start";
    View* line = cellStack(*facts2, "quickPlyrLine", Axis::Horizontal);
    line->layout().spacing = 6;
    cellLabel(*line, "quickPlyrPos", 13, true);
    cellLabel(*line, "quickPlyrNum", 13, false);
    cellLabel(*facts2, "quickPlyrName", 16, true);
    cellLabel(*facts2, "quickPlyrProto", 12, false);
    View* years = cellStack(*facts2, "quickPlyrYears", Axis::Horizontal);
    years->layout().spacing = 10;
    cellLabel(*years, "quickPlyrAge", 12, false);
    cellLabel(*years, "quickPlyrExp", 12, false);
    auto [circle, rating] = circleBadge(*who, "quickPlyrRatCircle", "quickPlyrRat", 44);
    (void)circle;
    (void)rating;
    View* terms = card->add<View>("quickPlyrTerms");
    terms->layout().axis = Axis::Horizontal;
    // The six figures wrap to the width there is. Three boxes of 96 with two gaps of 4 need 296,
    // so a card a little wider than that shows two rows of three, and `grow` shares out what is
    // left of each row.
    terms->layout().wrap = true;
    terms->layout().spacing = 4;
    for (auto [caption, figure] :
         {std::pair{"LENGTH", "quickPlyrLength"}, std::pair{"SALARY", "quickPlyrSalary"},
          std::pair{"BONUS", "quickPlyrBonus"}, std::pair{"TOTAL HIT", "quickPlyrTotalHit"},
          std::pair{"SPACE NOW", "quickPlyrCurSpace"},
          std::pair{"SPACE AFTER", "quickPlyrFutSpace"}}) {
        View* box = addSummaryFigure(*terms, caption, figure);
        box->layout().width = 96;
        box->layout().grow = 1;
    }
    View* actions = card->add<View>("quickSignActions");
    actions->layout().axis = Axis::Horizontal;
    actions->layout().spacing = 8;
    addBarButton(*actions, "quickSignBut", "SIGN", "ThemeGreen")->onTap = [this] {
        quickSignAct();
    };
    addBarButton(*actions, "quickGoToPlyrBut", "VIEW PLAYER", "NavDarkGray")->onTap = [this] {
        quickGoToPlyr();
    };
    addBarButton(*actions, "quickSignCloseBut", "CLOSE", "ThemePrimary")->onTap = [this] {
        quickSignClose();
    };

    // The club's draft picks, over the whole tab: their rows need the screen's width.
    View* picks = addOverlay(*root, "draftPicksView");
    draftPicksView_ = picks->superview();
    // The padding goes to zero here, and the corner radius below, so that the list reaches the
    // edges of the tab; the quick re-sign card keeps the overlay's own look.
    draftPicksView_->layout().padding = Insets{};
    picks->layer().cornerRadius = 0;
    picks->layout().grow = 1;
    picks->layout().padding = Insets::symmetric(10, 0);
    cellLabel(*picks, "draftPicksTitle", 16, true, "center")->text = "DRAFT PICKS";
    draftPicksTable_ = picks->add<TableView>("draftPicksTable");
    draftPicksTable_->layout().grow = 1;
    draftPicksTable_->rowHeight = 48;
    // A pick's row leads nowhere, and didSelectRow ignores this table as well.
    draftPicksTable_->allowsSelection = false;
    draftPicksTable_->registerCell("draftPickCell", [] {
        return std::make_unique<TradeCellVC>(TradeCellVC::Prototype::RosterPick);
    });
    Button* close = addBarButton(*picks, "draftPicksCloseBut", "CLOSE", "ThemePrimary");
    // addBarButton sets `grow` to 1, with which the button would compete with the table for the
    // spare height.
    close->layout().grow = 0;
    // The panel has no side padding, so the button brings its own margin.
    close->layout().margin = Insets::symmetric(0, 12);
    close->onTap = [this] { draftPicksClose(); };

    // The gestures sit on the root so that a swipe counts wherever it starts on the tab. Both
    // directions share one handler, which is told which of them it was.
    for (SwipeDirection d : {SwipeDirection::Left, SwipeDirection::Right})
        root->addSwipeGesture({d, [this](SwipeDirection dir) { handleGesture(dir); }});
    // Moving the unique_ptr hands over ownership but leaves the views where they are in memory, so
    // the raw pointers kept in the members stay valid.
    setView(std::move(root));
}

}  // namespace ostrel
