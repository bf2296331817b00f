// The roster tab's views: the header, the panel buttons, the four summary areas, the buttons
// that lead on, the one table of the five panels, and the quick re-sign and draft-pick panels
// drawn over the tab.
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"
#include "ui/shell/cell_layout.h"
#include "ui/shell/face_stack.h"
#include "ui/shell/player_stat_cell_vc.h"
#include "ui/shell/screen_parts.h"
#include "ui/shell/staff_players_cell_vc.h"
#include "ui/team/my_team_roster_vc.h"

namespace ostrel {
namespace {

constexpr double ringSide = 54;
// Tall enough for every player of a club and all fifteen section titles at once, so a row can
// be dragged into any section, an empty one included.
constexpr int rosterWindow = 120;

// A summary box: a small grey caption over a figure (and, when named, a second line).
View* addFigure(View& parent, const std::string& caption, const std::string& figure,
                const std::string& detail = {}) {
    View* box = cellStack(parent, figure + "Box", Axis::Vertical);
    box->layout().grow = 1;
    box->layout().spacing = 1;
    cellLabel(*box, figure + "Caption", 10, true, "center")->text = caption;
    cellLabel(*box, figure, 15, true, "center");
    if (!detail.empty()) cellLabel(*box, detail, 10, false, "center");
    return box;
}

View* addSummary(View& parent, const std::string& name) {
    View* summary = parent.add<View>(name);
    summary->layout().axis = Axis::Horizontal;
    summary->layout().align = "center";
    summary->layout().padding = Insets::symmetric(6, 10);
    summary->layout().spacing = 6;
    return summary;
}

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

void MyTeamRosterVC::loadView() {
    auto root = std::make_unique<View>();
    root->layout().axis = Axis::Overlay;
    root->backgroundColor = Color::named("CustomWhite");
    View* content = root->add<View>("rosterContent");

    // The header: the club's shield in its colour, its code and record.
    View* header = content->add<View>("headerView");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(6, 12);
    squareImage(*header, "logoImage", 34)->setSymbol("shield.fill");
    cellLabel(*header, "logoName", 20, true)->layout().grow = 1;
    cellLabel(*header, "tmRecord", 15, true, "right");

    panelTabs_ = addPanelTabs(*content, "panelTabs",
                              {{"roster", "ROSTER"},
                               {"cap", "CAP"},
                               {"stats", "STATS"},
                               {"schedule", "GAMES"},
                               {"history", "HISTORY"}});
    const std::array<void (MyTeamRosterVC::*)(), 5> panelActs{
        &MyTeamRosterVC::rosterAct, &MyTeamRosterVC::capAct, &MyTeamRosterVC::statsAct,
        &MyTeamRosterVC::scheduleAct, &MyTeamRosterVC::historyAct};
    for (std::size_t i = 0; i < panelTabs_.size(); ++i)
        panelTabs_[i].button->onTap = [this, act = panelActs[i]] { (this->*act)(); };

    // The roster summary: the three rating rings, the head coach's schemes, the power rank and
    // the room on the roster and under the cap; then the rows' facts.
    View* roster = summaries_[0] = content->add<View>("rosterSummaryView");
    View* ratings = addSummary(*roster, "ratingsRow");
    const char* ringNames[] = {"ovrRat", "offRat", "defRat"};
    const char* captions[] = {"OVERALL", "OFFENSE", "DEFENSE"};
    for (std::size_t i = 0; i < rings_.size(); ++i) {
        View* box = cellStack(*ratings, std::string(ringNames[i]) + "Box", Axis::Vertical);
        View* stack = cellStack(*box, std::string(ringNames[i]) + "Stack", Axis::Overlay);
        rings_[i] = stack->add<ProgressRing>(ringNames[i]);
        rings_[i]->layout().width = rings_[i]->layout().height = ringSide;
        rings_[i]->outerRingColor = Color::named("ThemeVeryLightGray");
        rings_[i]->innerRingWidth = rings_[i]->outerRingWidth = 6;
        // The number in the ring's middle is the label's; the ring itself writes nothing.
        rings_[i]->valueFormatter = [](double) { return std::string(); };
        ringNumbers_[i] = cellLabel(*stack, std::string(ringNames[i]) + "Num", 17, true, "center");
        cellLabel(*box, std::string(ringNames[i]) + "Caption", 9, true, "center")->text =
            captions[i];
    }
    View* facts = cellStack(*ratings, "rosterFacts", Axis::Vertical);
    facts->layout().grow = 1;
    facts->layout().align = "stretch";
    facts->layout().spacing = 2;
    for (const char* name : {"headerOffScheme", "headerDefScheme", "headerRank"})
        cellLabel(*facts, name, 12, true, "right");
    cellLabel(*facts, "rosterSpaceLabel", 12, true, "right");
    rosterTypeView_ = roster->add<View>("rosterTypeView");
    rosterTypeView_->layout().padding = Insets{0, 10, 4, 10};
    rosterTypeSeg_ = rosterTypeView_->add<SegmentedControl>(
        "rosterTypeSeg", std::vector<std::string>{"GENERAL", "CONTRACT", "STATUS"});
    rosterTypeSeg_->layout().height = 30;
    rosterTypeSeg_->onValueChanged = [this] { rosterTypeSegAct(); };

    View* cap = summaries_[1] = addSummary(*content, "capSummaryView");
    addFigure(*cap, "CAP BUDGET", "capBudgetLab", "capCarryLab");
    addFigure(*cap, "CAP SPACE", "capRemainLab", "capDraftLab");

    View* stats = summaries_[2] = content->add<View>("statsSummaryView");
    stats->layout().padding = Insets::symmetric(4, 10);
    for (auto [side, heading] : {std::pair{"off", "GAINED"}, std::pair{"def", "ALLOWED"}}) {
        View* row = addSummary(*stats, std::string(side) + "Row");
        row->layout().padding = Insets{};
        Label* title = cellLabel(*row, std::string(side) + "Title", 11, true);
        title->text = heading;
        title->layout().width = 60;
        for (auto [caption, figure] : {std::pair{"PASS / G", "Pass"}, std::pair{"RUSH / G", "Rush"},
                                       std::pair{"TOTAL / G", "Total"}})
            addFigure(*row, caption, side + std::string(figure));
    }

    View* history = summaries_[3] = addSummary(*content, "historySummaryView");
    addFigure(*history, "RECORD", "tmHistRecord");
    addFigure(*history, "PLAYOFFS", "tmHistPlayoff");
    addFigure(*history, "TITLES", "tmHistBowl");

    // The ways on: the trade centre (with the open offers' badge), the free agents, the picks.
    buttonBG_ = content->add<View>("buttonBG");
    buttonBG_->layout().axis = Axis::Horizontal;
    buttonBG_->layout().spacing = 8;
    buttonBG_->layout().padding = Insets::symmetric(4, 10);
    View* trade = buttonBG_->add<View>("tradeCenterBox");
    trade->layout().axis = Axis::Overlay;
    trade->layout().grow = 1;
    tradeCenterButton_ = addBarButton(*trade, "tradeCenterButton", "TRADE CENTRE", "ThemePrimary");
    tradeCenterButton_->onTap = [this] { tradeCenterAct(); };
    tradeBadgeView_ = trade->add<View>("tradeBadgeView");
    tradeBadgeView_->layout().align = "end";
    tradeBadgeView_->userInteractionEnabled = false;
    tradeBadgeNum_ = cellLabel(*tradeBadgeView_, "tradeBadgeNum", 11, true, "center");
    tradeBadgeNum_->textColor = Color::white();
    tradeBadgeNum_->backgroundColor = Color::named("RatDarkRed");
    tradeBadgeNum_->layer().cornerRadius = 9;
    tradeBadgeNum_->layout().width = tradeBadgeNum_->layout().height = 18;
    freeAgentsButton_ = addBarButton(*buttonBG_, "freeAgentsButton", "FREE AGENTS", "ThemeGreen");
    freeAgentsButton_->onTap = [this] { freeAgentsAct(); };
    draftPicksButton_ = addBarButton(*buttonBG_, "draftPicksButton", "DRAFT PICKS", "ThemeGreen");
    draftPicksButton_->onTap = [this] { showDraftPicksView(); };

    teamTableView_ = content->add<TableView>("teamTableView");
    teamTableView_->layout().grow = 1;
    teamTableView_->windowSize = rosterWindow;
    tableNavSpace_ = teamTableView_->addConstraint("tableNavSpace", "top", 6);
    teamTableView_->registerCell<StaffPlayersCellVC>("cell");
    using P = PlayerStatCellVC::Prototype;
    teamTableView_->registerCell("capHeaderCell",
                                 [] { return std::make_unique<PlayerStatCellVC>(P::CapHeader); });
    teamTableView_->registerCell("capCell",
                                 [] { return std::make_unique<PlayerStatCellVC>(P::Cap); });
    teamTableView_->registerCell(
        "capCellExplainer", [] { return std::make_unique<PlayerStatCellVC>(P::CapExplainer); });
    ClubPanelTables::registerCells(*teamTableView_);

    // The quick re-sign panel.
    View* card = addOverlay(*root, "quickSignView");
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
    terms->layout().wrap = true;
    terms->layout().spacing = 4;
    for (auto [caption, figure] :
         {std::pair{"LENGTH", "quickPlyrLength"}, std::pair{"SALARY", "quickPlyrSalary"},
          std::pair{"BONUS", "quickPlyrBonus"}, std::pair{"TOTAL HIT", "quickPlyrTotalHit"},
          std::pair{"SPACE NOW", "quickPlyrCurSpace"},
          std::pair{"SPACE AFTER", "quickPlyrFutSpace"}}) {
        View* box = addFigure(*terms, caption, figure);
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
    draftPicksView_->layout().padding = Insets{};
    picks->layer().cornerRadius = 0;
    picks->layout().grow = 1;
    picks->layout().padding = Insets::symmetric(10, 0);
    cellLabel(*picks, "draftPicksTitle", 16, true, "center")->text = "DRAFT PICKS";
    draftPicksTable_ = picks->add<TableView>("draftPicksTable");
    draftPicksTable_->layout().grow = 1;
    draftPicksTable_->rowHeight = 60;
    draftPicksTable_->allowsSelection = false;
    draftPicksTable_->registerCell<StaffPlayersCellVC>("draftPickCell");
    Button* close = addBarButton(*picks, "draftPicksCloseBut", "CLOSE", "ThemePrimary");
    close->layout().grow = 0;
    close->layout().margin = Insets::symmetric(0, 12);
    close->onTap = [this] { draftPicksClose(); };

    for (SwipeDirection d : {SwipeDirection::Left, SwipeDirection::Right})
        root->addSwipeGesture({d, [this](SwipeDirection dir) { handleGesture(dir); }});
    setView(std::move(root));
}

}  // namespace ostrel
