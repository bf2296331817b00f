/*
 * Builds the GM's office as one tree of views, fills it from the store and answers the questions
 * of its table. loadView creates the views and keeps pointers to those that change later;
 * viewDidLoad then hides what waits for a tap, loads the GM and his seasons and gives the table
 * its data. One table serves both the career and the achievements: its callbacks look at the
 * selected segment, so a change of segment has to reload it. The holiday's panel is built here
 * too, and its buttons call the methods that choose the weeks and run them.
 */
#include "ui/gm/gm_office_vc.h"

#include "core/format.h"
#include "records/game_state.h"
#include "records/team.h"
#include "season/holiday.h"
#include "store/store.h"
#include "ui/gm/gm_career.h"
#include "ui/gm/gm_row_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// These are places in the list of titles given to gmSeg_ in loadView, so the two must change
// together. The achievements have no constant: the table's callbacks give the catalogue for each
// segment that is not the career.
constexpr int summarySegment = 0;
constexpr int careerSegment = 1;
constexpr double faceSize = 84;

// A figure over its caption, in a row of figures.
Label* addFigure(View& row, const std::string& name, const std::string& caption) {
    View* box = cellStack(row, name + "Box", Axis::Vertical);
    box->layout().grow = 1;
    Label* figure = cellLabel(*box, name, 17, true, "center");
    figure->textColor = Color::named("CustomBlack");
    cellLabel(*box, name + "Caption", 9, true, "center")->text = caption;
    return figure;
}

// A row of figures, sharing its width by their captions' lengths: a narrow phone leaves five
// captions ("PLAYER CAREER") no room to spare in equal shares.
View* figureRow(View& parent, const std::string& name) {
    View* row = cellStack(parent, name, Axis::Horizontal);
    row->layout().padding = Insets::symmetric(2, 12);
    row->layout().spacing = 4;
    row->layout().byContent = true;
    return row;
}

}  // namespace

// Destroying the screen during a run stops its timer at once; otherwise it could fire once more
// before the tick's weak pointer showed that the screen was gone.
GMOfficeVC::~GMOfficeVC() {
    if (timer_) timer_->invalidate();
}

// The order of the calls is the order on the screen, and the holiday's panel comes last so that it
// lies over the content in the overlay root. The names matter as well: fillCareer and the two find
// calls look views up by them.
void GMOfficeVC::loadView() {
    auto root = std::make_unique<View>();
    root->layout().axis = Axis::Overlay;
    root->backgroundColor = Color::named("CustomWhite");
    View* content = root->add<View>("gmContent");
    content->layout().padding = Insets::symmetric(8, 0);
    content->layout().spacing = 6;

    // Who he is.
    View* identity = cellStack(*content, "gmIdentity", Axis::Horizontal);
    identity->layout().padding = Insets::symmetric(0, 12);
    identity->layout().spacing = 12;
    View* disc = identity->add<View>("gmImageBg");
    disc->backgroundColor = Color::named("ThemeVeryLightGray");
    disc->layout().width = disc->layout().height = faceSize;
    disc->layout().axis = Axis::Overlay;
    disc->layer().cornerRadius = faceSize / 2;
    disc->layer().masksToBounds = true;
    gmFace_ = disc->add<FaceStack>("gmFace", "gm", faceSize, faceSize, false);
    View* names = identity->add<View>("gmNames");
    names->layout().grow = 1;
    names->layout().spacing = 2;
    gmName_ = cellLabel(*names, "gmName", 18, true);
    gmName_->textColor = Color::named("CustomBlack");
    gmTeam_ = cellLabel(*names, "gmTeam", 12, true);
    gmRep_ = cellLabel(*names, "gmRep", 12, false);
    View* rings = cellStack(*names, "gmRingsRow", Axis::Horizontal);
    rings->layout().spacing = 4;
    squareImage(*rings, "gmRingImage", 16)->setSymbol("trophy.fill");
    gmRings_ = cellLabel(*rings, "gmRings", 13, true);

    // The career's totals.
    View* regular = figureRow(*content, "gmRegRow");
    addFigure(*regular, "gmRegWin", "REG WINS");
    addFigure(*regular, "gmRegLoss", "REG LOSSES");
    addFigure(*regular, "gmRegTie", "REG TIES");
    addFigure(*regular, "gmRegPCT", "REG PCT");
    View* post = figureRow(*content, "gmPostRow");
    addFigure(*post, "gmPostWin", "PLAYOFF WINS");
    addFigure(*post, "gmPostLoss", "PLAYOFF LOSSES");
    addFigure(*post, "gmReached", "PLAYOFFS");
    addFigure(*post, "gmPostPCT", "PLAYOFF PCT");
    View* stats = figureRow(*content, "gmStatRow");
    addFigure(*stats, "stat0", "PLAYERS SIGNED");
    addFigure(*stats, "stat1", "TRADES MADE");
    addFigure(*stats, "stat2", "CLUBS MANAGED");

    holidayButton_ = addActionButton(*content, "holidayButton", "GO ON HOLIDAY", "ThemeGreen");
    holidayButton_->layout().height = 38;
    holidayButton_->layout().margin = Insets::symmetric(0, 12);
    holidayButton_->onTap = [this] { goOnHoliday(); };

    gmSeg_ = content->add<SegmentedControl>(
        "gmSeg", std::vector<std::string>{"SUMMARY", "CAREER", "ACHIEVEMENTS"});
    gmSeg_->layout().margin = Insets::symmetric(0, 12);
    gmSeg_->onValueChanged = [this] { gmSegAct(); };

    // How many of each kind he holds.
    achieveHead_ = figureRow(*content, "achieveHead");
    addFigure(*achieveHead_, "gmCarAch", "GM CAREER");
    addFigure(*achieveHead_, "tmSznAch", "TEAM SEASON");
    addFigure(*achieveHead_, "plyrAch", "PLAYER CAREER");
    addFigure(*achieveHead_, "schemeAch", "SCHEMES");
    addFigure(*achieveHead_, "franchiseAch", "FRANCHISES");

    addGMSeasonHeader(*content, "sznLogHeader");
    sznLogHeader_ = content->find("sznLogHeader");
    sznLogTable_ = content->add<TableView>("sznLogTable");
    sznLogTable_->layout().grow = 1;
    sznLogTable_->rowHeight = 36;
    sznLogTable_->allowsSelection = false;
    // The name serves twice: as the key for dequeue and as the identifier by which the cell's
    // constructor picks its layout. A name the constructor doesn't know stops the program.
    sznLogTable_->registerCell("StandingsCell",
                               [] { return std::make_unique<GMRowCellVC>("StandingsCell"); });
    sznLogTable_->registerCell("AchieveCell",
                               [] { return std::make_unique<GMRowCellVC>("AchieveCell"); });

    // The holiday's panel over the screen.
    View* card = addOverlay(*root, "holidayView");
    holidayView_ = root->find("holidayView");
    Label* title = cellLabel(*card, "holidayTitle", 18, true, "center");
    title->text = "HOLIDAY";
    title->textColor = Color::named("CustomBlack");
    Label* help = cellLabel(*card, "holidayHelp", 12, false, "center");
    help->text = "Weeks to play without stopping";
    View* stepper = cellStack(*card, "holidayStepper", Axis::Horizontal);
    stepper->layout().justify = "center";
    stepper->layout().spacing = 16;
    auto stepperButton = [&](const std::string& name, Symbol symbol) {
        auto* b = stepper->add<Button>(name);
        b->symbol = symbol;
        b->tintColor = Color::named("CustomDarkGray");
        b->layout().width = b->layout().height = 40;
        return b;
    };
    holidayDown_ = stepperButton("holidayDown", "minus.circle.fill");
    holidayNumber_ = cellLabel(*stepper, "holidayNumber", 26, true, "center");
    holidayNumber_->textColor = Color::named("CustomBlack");
    holidayNumber_->layout().width = 120;
    holidayUp_ = stepperButton("holidayUp", "plus.circle.fill");
    // The tick count of one press sets the step: 1 week at tick 0, none at 1 and 2, 1 at 3 and 2
    // from then on. Held through tick 5 from 1 week, the plus button reaches 1 + 1 + 0 + 0 + 1 + 2
    // + 2 = 7, unless stepWeeks stops it at the last week.
    hold_.attach(*holidayDown_, [this](int t) { holidayDownF(t); });
    hold_.attach(*holidayUp_, [this](int t) { holidayUpF(t); });
    holidaySubNumber_ = cellLabel(*card, "holidaySubNumber", 14, true, "center");
    simWeeks_ = addActionButton(*card, "simWeeks", "START HOLIDAY", "ThemeGreen");
    activityIndicator_ = addButtonSpinner(*simWeeks_);
    simWeeks_->onTap = [this] { simWeeksAct(); };
    holidayCancel_ = addActionButton(*card, "holidayCancel", "CANCEL", "NavDarkGray");
    holidayCancel_->onTap = [this] { holidayCancelAct(); };
    // Only the ownership of the tree moves; the views stay where they are in memory, so the
    // pointers kept above remain valid.
    setView(std::move(root));
}

void GMOfficeVC::viewDidLoad() {
    applyDarkModeSetting();
    navigationItem().title = "GM OFFICE";
    // The holiday ends on the between-phase screen, as a week played does.
    sznLogTable_->hidden = true;
    sznLogHeader_->hidden = true;
    holidayView_->hidden = true;
    activityIndicator_->hidden = true;

    // fillWeekLabels derives targetWk from simWeekNum, so the number is set first. In week 5 the
    // target becomes 6, the week in which updateDisplay ends the run.
    simWeekNum = 1;
    fillWeekLabels();
    // simWeeksAct asks holidayAvailable again, since the answer given here dates from when the
    // screen loaded.
    if (!holidayAvailable()) {
        holidayButton_->title = "CANNOT HOLIDAY NOW";
        holidayButton_->backgroundColor = Color::systemLightGray();
        holidayButton_->userInteractionEnabled = false;
    }
    gm_ = store().first<GenMan>().value_or(GenMan{});
    // Ordered by season because the table takes its row number as the index into this list.
    genSzns = store().fetch<GenManSeason>({}, {by(&GenManSeason::season)});
    fillCareer();
    sznLogTable_->dataSource = this;
    sznLogTable_->delegate = this;
    sznLogTable_->reloadData();
}

// The club's colour is read at each appearance, not once at loading, so the segments follow the
// user's team as it is then.
void GMOfficeVC::viewWillAppear() {
    applyDarkModeSetting();
    const Color club = uiColor(gameState().userTeam.primaryColor());
    tintSegments(*gmSeg_, club);
}

// Needs gm_ and genSzns loaded. The results come from the totals of the seasons, while the
// signings, trades and clubs are counts kept in the GM's own record. The playoff percentage passes
// 0 ties, as the totals have none for the playoffs.
void GMOfficeVC::fillCareer() {
    const GmCareerTotals t = careerTotals(genSzns);
    gmFace_->showAppearance(gm_.appearance, 9);
    gmName_->text = gm_.forename + " " + gm_.surname;
    gmTeam_->text = "GENERAL MANAGER - " + gm_.team;
    gmRep_->text = "Reputation: " + reputationLabel(gm_.reputation) +
                   " (Score: " + formatWithCommas(gm_.reputation) + ")";
    gmRings_->text = "x " + std::to_string(t.rings);
    auto set = [this](const char* name, const std::string& text) {
        outlet<Label>(name)->text = text;
    };
    set("gmRegWin", std::to_string(t.regWin));
    set("gmRegLoss", std::to_string(t.regLoss));
    set("gmRegTie", std::to_string(t.regTie));
    set("gmRegPCT", careerPctText(t.regWin, t.regLoss, t.regTie));
    set("gmPostWin", std::to_string(t.postWin));
    set("gmPostLoss", std::to_string(t.postLoss));
    set("gmReached", playoffRateText(t));
    set("gmPostPCT", careerPctText(t.postWin, t.postLoss, 0));
    set("stat0", std::to_string(gm_.plyrsSigned));
    set("stat1", std::to_string(gm_.tradesMade));
    set("stat2", std::to_string(gm_.teamsManaged));
    // The labels stand in the order of achievementSections(), which must have at least these five
    // sections: a name's place here is its section's index. With 3 of 10 held, the label reads "3
    // / 10".
    const char* counts[] = {"gmCarAch", "tmSznAch", "plyrAch", "schemeAch", "franchiseAch"};
    for (int section = 0; section < static_cast<int>(std::size(counts)); ++section)
        set(counts[section],
            std::to_string(heldInSection(gm_, section)) + " / " +
                std::to_string(
                    achievementSections()[static_cast<std::size_t>(section)].keys.size()));
}

void GMOfficeVC::gmSegAct() {
    const int segment = gmSeg_->selectedIndex();
    const bool table = segment != summarySegment;
    sznLogTable_->hidden = !table;
    sznLogHeader_->hidden = segment != careerSegment;
    if (table) achieveHead_->hidden = segment == careerSegment;
    // The sections, rows and headers all depend on the selected segment, so what the table shows
    // is out of date until it is reloaded.
    sznLogTable_->reloadData();
}

// With the summary selected the answers are those of the catalogue; gmSegAct hides the table then,
// so they are not seen.
int GMOfficeVC::numberOfSections(TableView&) {
    if (gmSeg_->selectedIndex() == careerSegment) return 1;
    return static_cast<int>(achievementSections().size());
}

int GMOfficeVC::numberOfRows(TableView&, int section) {
    if (gmSeg_->selectedIndex() == careerSegment) {
        // One row a season from the save's first; a season without its record is left out.
        const GameState& gs = gameState();
        // Both ends count: from 2024 to 2026 is 3 seasons. With only 2 records the clamp gives 2
        // rows, which keeps cellForRow's index inside genSzns; a negative count becomes 0.
        const Int seasons = gs.curSeason - gs.initialSeason + 1;
        return static_cast<int>(std::clamp<Int>(seasons, 0, static_cast<Int>(genSzns.size())));
    }
    return static_cast<int>(achievementSections()[static_cast<std::size_t>(section)].keys.size());
}

TableViewCell& GMOfficeVC::cellForRow(TableView& table, IndexPath indexPath) {
    if (gmSeg_->selectedIndex() == careerSegment) {
        auto& cell = table.dequeue<GMRowCellVC>("StandingsCell");
        cell.configureGMSeason(genSzns[static_cast<std::size_t>(indexPath.row)], indexPath.row);
        return cell;
    }
    auto& cell = table.dequeue<GMRowCellVC>("AchieveCell");
    cell.configureAchievement(gm_, indexPath.section, indexPath.row);
    return cell;
}

std::optional<std::string> GMOfficeVC::titleForHeader(TableView&, int section) {
    if (gmSeg_->selectedIndex() == careerSegment) return std::nullopt;
    return achievementSections()[static_cast<std::size_t>(section)].title;
}

// The career has its column titles in sznLogHeader_ above the table, so its single section gets no
// title and a header of no height.
std::optional<double> GMOfficeVC::heightForHeader(TableView&, int) {
    if (gmSeg_->selectedIndex() == careerSegment) return 0.0;
    return std::nullopt;
}

}  // namespace ostrel
