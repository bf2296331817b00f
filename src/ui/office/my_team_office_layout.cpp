// The office's views: the club's header, the five tabs, a summary box per tab, the bar of sub
// tabs with the staff toggle, the panels with the three tables and the owner's goal panel, each
// named by the outlet the screen fills.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/injury_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/cell_layout.h"
#include "ui/office/my_team_office_vc.h"
#include "ui/office/staff_look.h"

namespace ostrel {
namespace {

// Endings of the star outlets' names, in order from the first star to the fifth.
constexpr std::array<const char*, 5> starWords{"One", "Two", "Three", "Four", "Five"};

// A profile row whose children are centred across it, so that icons and texts of different heights
// line up.
View* officeRow(View& parent, const std::string& name) {
    View* row = profileRow(parent, name);
    row->layout().align = "center";
    return row;
}

// A caption with five stars named `prefix` + One ... Five after it.
void starLine(View& parent, const std::string& prefix, const std::string& caption) {
    // The prefix names everything in the line: "coachDevStar" gives the row coachDevStarRow, the
    // label coachDevStarCaption and the images coachDevStarOne to coachDevStarFive.
    View* row = officeRow(parent, prefix + "Row");
    Label* title = profileLabel(*row, prefix + "Caption", 12, true);
    title->text = caption;
    // The caption takes the spare width, which puts the stars at the far end of the row.
    title->layout().grow = 1;
    for (const char* word : starWords) squareImage(*row, prefix + word, 16);
}

// A group's summary: its two star lines, the vacancies and the cost.
void groupSummary(View& box, const std::string& group, const std::string& bPrefix,
                  const std::pair<std::string, std::string>& first,
                  const std::pair<std::string, std::string>& second) {
    // The name is put together from its parts: an empty bPrefix, "coach" and "Dev" give
    // coachDevStar, and a bPrefix of "b" gives bcoachDevStar.
    starLine(box, bPrefix + group + first.first + "Star", first.second);
    starLine(box, bPrefix + group + second.first + "Star", second.second);
    // A prefixed group is the copy on the overview panel, which has star lines but no vacancies or
    // cost. No outlets such as bcoachVacancies or bcoachCosts exist.
    if (!bPrefix.empty()) return;
    View* row = officeRow(box, group + "FiguresRow");
    profileLabel(*row, group + "Vacancies", 12, true)->layout().grow = 1;
    profileLabel(*row, group + "Costs", 12, true, "right");
}

// A figure over its caption. A row of figures shares its width by their lengths, so that a long
// caption ("PLAYOFF SEASONS") takes room a short one ("TITLES") leaves.
void officeFigure(View& parent, const std::string& name, const std::string& caption) {
    // Changes the parent, not just the new column: every row that receives a figure shares its
    // width by content, including for children that are not figures. Setting it again for each
    // figure does no harm.
    parent.layout().byContent = true;
    View* column = cellStack(parent, name + "Column", Axis::Vertical);
    column->layout().grow = 1;
    // The value takes the bare name and has no text yet; the column and caption add "Column" and
    // "Caption" to it.
    profileLabel(*column, name, 16, true, "center")->textColor = Color::named("CustomBlack");
    profileLabel(*column, name + "Caption", 10, true, "center")->text = caption;
}

// A status line: a symbol, then labels.
void statusLine(View& parent, const std::string& image, const std::vector<std::string>& labels) {
    // The row is named after its image, so the image name must differ for each status line.
    View* row = officeRow(parent, image + "Row");
    squareImage(*row, image, 16)->setSymbol("circle.fill");
    // The first label takes the spare width and pushes any others to the end of the row:
    // playoffStat sits next to the symbol and playoffStatGoal at the far side.
    for (std::size_t i = 0; i < labels.size(); ++i)
        profileLabel(*row, labels[i], 13, true)->layout().grow = i == 0 ? 1 : 0;
}

// A grade on its tinted square, with a caption.
void gradeBox(View& parent, const std::string& bg, const std::string& label,
              const std::string& caption) {
    // The caption stands above the square, the reverse of officeFigure, where it stands below the
    // value.
    View* column = cellStack(parent, bg + "Column", Axis::Vertical);
    column->layout().grow = 1;
    profileLabel(*column, bg + "Caption", 10, true, "center")->text = caption;
    // The square is an outlet of its own, apart from the label in it, so its colour can be set
    // separately. Its size is fixed and does not change with the grade's text.
    View* square = column->add<View>(bg);
    square->layer().cornerRadius = 6;
    square->layout().width = 54;
    square->layout().height = 40;
    square->layout().justify = "center";
    profileLabel(*square, label, 22, true, "center");
}

// Adds five boxes to one container: the overview, one for each staff group and the boardroom. All
// are created visible and under their own names, so they can be shown or hidden one by one.
void buildSummaries(View& summaries) {
    View* box = summaries.add<View>("overviewSummaryView");
    box->layout().padding = Insets::symmetric(6, 14);
    box->layout().spacing = 4;
    View* history = officeRow(*box, "historyRow");
    officeFigure(*history, "tmHistRecord", "ALL-TIME RECORD");
    officeFigure(*history, "tmHistPlayoff", "PLAYOFF SEASONS");
    officeFigure(*history, "tmHistBowl", "TITLES");
    statusLine(*box, "rolesFilledImage", {"rolesFilled"});
    box->outlet<Label>("rolesFilled")->layout().grow = 1;
    statusLine(*box, "playoffStatImage", {"playoffStat", "playoffStatGoal"});
    statusLine(*box, "stfBudgetRemImage", {"stfBudgetRem", "stfBudgetTm"});
    // A label of its own, separate from jobSecurityStatus in the boardroom box; text set on one
    // does not reach the other.
    Label* job = profileLabel(*box, "jobSecurity", 13, true, "center");
    job->layer().cornerRadius = 6;
    job->layout().padding = Insets::symmetric(4, 8);

    // Each entry is a group's name followed by two pairs of name part and caption. The same groups
    // and pairs appear again in loadView for the overview panel, so a change here usually belongs
    // there too.
    const std::array<std::tuple<const char*, std::pair<std::string, std::string>,
                                std::pair<std::string, std::string>>,
                     3>
        groups{{{"coach", {"Dev", "DEVELOPMENT"}, {"Match", "MATCH DAY"}},
                {"scout", {"Eval", "EVALUATION"}, {"Diamond", "HIDDEN GEMS"}},
                {"physio", {"Rehab", "REHABILITATION"}, {"Prev", "PREVENTION"}}}};
    for (const auto& [group, first, second] : groups) {
        // The group's name leads the outlet name, as in coachSummaryView, scoutSummaryView and
        // physioSummaryView.
        View* summary = summaries.add<View>(std::string(group) + "SummaryView");
        summary->layout().padding = Insets::symmetric(6, 14);
        summary->layout().spacing = 4;
        // The empty prefix gives the plain outlet names and adds the row with vacancies and cost.
        groupSummary(*summary, group, "", first, second);
    }

    View* board = summaries.add<View>("boardroomSummaryView");
    board->layout().padding = Insets::symmetric(6, 14);
    board->layout().spacing = 6;
    View* security = board->add<View>("jobSecurityBg");
    security->layer().cornerRadius = 6;
    security->layout().padding = Insets::symmetric(4, 8);
    profileLabel(*security, "jobSecurityStatus", 15, true, "center");
    // Goal texts run long ("PLAYOFF HUNT"): two to a row.
    View* goals = officeRow(*board, "boardGoalRow");
    officeFigure(*goals, "sznGoal", "OWNER'S GOAL");
    officeFigure(*goals, "sznProj", "PROJECTION");
    View* grades = officeRow(*board, "boardGradeRow");
    gradeBox(*grades, "sznGradeBg", "sznGrade", "SEASON GRADE");
    gradeBox(*grades, "histGradeBg", "histGrade", "HISTORY GRADE");
    // A figure among grade boxes: adding it makes the whole row, grade boxes included, share its
    // width by content.
    officeFigure(*grades, "staffCapLabel", "STAFF BUDGET");
    View* past = officeRow(*board, "boardHistoryRow");
    officeFigure(*past, "histRecord", "RECORD");
    officeFigure(*past, "histPlayoffPct", "PLAYOFF SEASONS");
    officeFigure(*past, "histRings", "TITLES");
}

// The scheme panel of the coaches: the head coach's styles and the starters his schemes use.
void buildSchemes(View& panel) {
    // Sets up the panel it is given instead of adding one, so the caller decides on its place,
    // growth and scrolling.
    panel.layout().padding = Insets::symmetric(6, 14);
    panel.layout().spacing = 4;
    View* styles = officeRow(panel, "schemeStylesRow");
    officeFigure(*styles, "schemeRB", "RUNNING BACKS");
    officeFigure(*styles, "schemePlaycall", "PLAYCALLING");
    officeFigure(*styles, "schemeBlitz", "BLITZING");
    // Both sides get the same set of outlets, told apart by "Off" and "Def": schemeOff,
    // schemeOffAlign and schemeOffDesc against schemeDef, schemeDefAlign and schemeDefDesc.
    for (const auto& [side, title, positions] :
         std::array<std::tuple<std::string, std::string, std::vector<std::string>>, 2>{
             {{"Off", "OFFENCE", {"QB", "RB", "WR", "TE", "OL"}},
              {"Def", "DEFENCE", {"DT", "DE", "OLB", "MLB", "CB", "S"}}}}) {
        profileHeading(panel, "scheme" + side + "Head", title);
        View* name = officeRow(panel, "scheme" + side + "NameRow");
        profileLabel(*name, "scheme" + side, 15, true)->layout().grow = 1;
        profileLabel(*name, "scheme" + side + "Align", 12, true, "right");
        Label* desc = profileLabel(panel, "scheme" + side + "Desc", 12, false);
        // 0 sets no limit on lines, so a long description wraps instead of being cut off.
        desc->numberOfLines = 0;
        View* counts = officeRow(panel, "scheme" + side + "Counts");
        // The position code is both the end of the outlet name and the visible caption: "QB" on
        // offence gives schemeOffQB with the caption QB. Changing a code changes both.
        for (const std::string& p : positions) officeFigure(*counts, "scheme" + side + p, p);
    }
}

}  // namespace

// Builds the whole tree before handing it over with setView at the end. No club data is read here:
// labels get fixed texts or stay empty. The tap handlers capture this, so the views must not
// outlive the screen.
void MyTeamOfficeVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    // The owner's goal panel lies over the whole office.
    root->layout().axis = Axis::Overlay;
    // The first layer of the overlay; the goal panel is added to root last and so lies above it.
    View* office = root->add<View>("officeContent");

    View* header = officeRow(*office, "officeHeader");
    header->layout().padding = Insets::symmetric(8, 14);
    header->layout().spacing = 10;
    // A general shield until a club logo is set on this outlet.
    squareImage(*header, "logoImage", 40)->setSymbol("shield.fill");
    View* names = cellStack(*header, "officeHeaderNames", Axis::Vertical);
    names->layout().align = "start";
    names->layout().grow = 1;
    profileLabel(*names, "logoName", 18, true)->textColor = Color::named("CustomBlack");
    profileLabel(*names, "tmRecord", 13, true);

    // The order matters: the handlers below are attached by position, and the inbox opens this
    // screen by the same numbers, 0 for the overview and 4 for the board.
    const std::vector<PanelTab> tabs = addPanelTabs(*office, "officeTabs",
                                                    {{"overview", "OFFICE"},
                                                     {"coach", "COACHES"},
                                                     {"scout", "SCOUTS"},
                                                     {"physio", "PHYSIOS"},
                                                     {"board", "BOARD"}});
    // Runs to the size of tabs_, so the list above must have at least that many entries.
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i] = tabs[i];
    tabs_[0].button->onTap = [this] { overviewAct(); };
    tabs_[1].button->onTap = [this] { coachAct(); };
    tabs_[2].button->onTap = [this] { scoutAct(); };
    tabs_[3].button->onTap = [this] { physioAct(); };
    tabs_[4].button->onTap = [this] { boardAct(); };

    // The tab's summary, and the boardroom's button under it, scroll on a short phone.
    View* summaries = office->add<View>("officeSummaries");
    summaries->layout().scroll = true;
    buildSummaries(*summaries);

    View* secondary = office->add<View>("navSecondaryView");
    View* subBg = secondary->add<View>("navSecondaryViewBg");
    // The second and third sub tabs start without a title; the first reads STAFF from the outset.
    const std::vector<PanelTab> subs = addPanelTabs(
        *subBg, "officeSubTabs", {{"subOne", "STAFF"}, {"subTwo", ""}, {"subThree", ""}});
    // As with the main tabs, subTabs_ must not be longer than the list passed above.
    for (std::size_t i = 0; i < subTabs_.size(); ++i) {
        subTabs_[i] = subs[i];
        // Three long titles ("COLLEGE PROSPECTS", "COLLEGE COHORTS") share the phone's width.
        subTabs_[i].button->font = Font::bundledBold(11);
    }
    subTabs_[0].button->onTap = [this] { subOneAct(); };
    subTabs_[1].button->onTap = [this] { subTwoAct(); };
    subTabs_[2].button->onTap = [this] { subThreeAct(); };
    View* toggleRow = officeRow(*secondary, "staffToggleRow");
    toggleRow->layout().padding = Insets::symmetric(4, 10);
    toggleRow->layout().spacing = 8;
    auto* display =
        toggleRow->add<SegmentedControl>("staffDisplaySeg", std::vector<std::string>{"SUMMARY"});
    display->layout().height = 28;
    // Created without a title; it takes the width the segmented control leaves.
    auto* toggle = toggleRow->add<Button>("staffToggleBut");
    toggle->font = Font::bundledBold(13);
    toggle->titleColor = Color::named("ThemeGreen");
    toggle->layout().grow = 1;
    toggle->onTap = [this] { staffToggleAct(); };

    // Takes the height left under the header, tabs, summaries and sub tab bar. The staff table and
    // the four panels in it each grow to fill it; the board's view goes into the summaries
    // instead.
    View* body = office->add<View>("officePanels");
    body->layout().grow = 1;
    officeStaffTable_ = body->add<TableView>("officeStaffTable");
    officeStaffTable_->layout().grow = 1;
    officeStaffTable_->rowHeight = 60;
    officeStaffTable_->registerCell<StaffPlayersCellVC>("staffCell");
    // An id of its own keeps these cells apart from staffCell when rows are reused, so the fixed
    // texts can be set once, when the cell is made.
    officeStaffTable_->registerCell("vacantCell", [] {
        auto cell = std::make_unique<StaffPlayersCellVC>();
        cell->playerNameLabel->text = "VACANT";
        cell->playerMainSubLabel->text = "Tap to find someone for the role";
        return cell;
    });
    // The same cell class in its Position prototype, so one table can hold staff rows and report
    // rows.
    officeStaffTable_->registerCell("teamReportCell", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::Position);
    });

    View* overview = body->add<View>("overviewView");
    overview->layout().grow = 1;
    overview->layout().scroll = true;
    overview->layout().padding = Insets::symmetric(6, 14);
    overview->layout().spacing = 4;
    // The groups of buildSummaries again, with a heading text added to each.
    const std::array<std::tuple<const char*, const char*, std::pair<std::string, std::string>,
                                std::pair<std::string, std::string>>,
                     3>
        copies{{{"coach", "COACHES", {"Dev", "DEVELOPMENT"}, {"Match", "MATCH DAY"}},
                {"scout", "SCOUTS", {"Eval", "EVALUATION"}, {"Diamond", "HIDDEN GEMS"}},
                {"physio", "PHYSIOS", {"Rehab", "REHABILITATION"}, {"Prev", "PREVENTION"}}}};
    for (const auto& [group, title, first, second] : copies) {
        profileHeading(*overview, std::string("b") + group + "Head", title);
        // The "b" keeps these names apart from the stars in the summary boxes. Without it two
        // views in the same tree would both be called coachDevStarOne, and a lookup by name could
        // not tell them apart.
        groupSummary(*overview, group, "b", first, second);
    }

    View* schemes = body->add<View>("coachView");
    schemes->layout().grow = 1;
    schemes->layout().scroll = true;
    buildSchemes(*schemes);

    View* scouting = body->add<View>("scoutView");
    scouting->layout().grow = 1;
    std::vector<std::string> positions;
    // Segments follow the order of selPosMap, so segment i stands for its entry i. The key is
    // turned into a string because comparing two char pointers would compare addresses, not text.
    for (const char* key : selPosMap)
        positions.emplace_back(std::string(key) == "KP" ? "K/P" : key);
    auto* seg = scouting->add<SegmentedControl>("scoutSegPos", std::move(positions));
    seg->layout().height = 30;
    seg->layout().margin = Insets::symmetric(4, 8);
    seg->onValueChanged = [this] { scoutSegPosAct(); };
    scoutTable_ = scouting->add<TableView>("scoutTable");
    scoutTable_->layout().grow = 1;
    scoutTable_->rowHeight = 64;
    using BP = BPACellVC::Prototype;
    // One table serves both players and cohorts; the id a row is dequeued with decides its
    // prototype.
    scoutTable_->registerCell("plyrCell",
                              [] { return std::make_unique<BPACellVC>(BP::CollegePlayer); });
    scoutTable_->registerCell("cohortCellHead",
                              [] { return std::make_unique<BPACellVC>(BP::CohortHead); });
    scoutTable_->registerCell("cohortCell", [] { return std::make_unique<BPACellVC>(BP::Cohort); });

    View* physio = body->add<View>("physioView");
    physio->layout().grow = 1;
    physioTable_ = physio->add<TableView>("physioTable");
    physioTable_->layout().grow = 1;
    physioTable_->rowHeight = 52;
    // The id is captured by value because the factory runs after the loop variable is gone. The
    // pointer itself stays valid, as string literals live as long as the program.
    for (const char* id : {"newInj", "allInj"})
        physioTable_->registerCell(id, [id] { return std::make_unique<InjuryCellVC>(id); });
    // A row for an empty list, with its texts set once when the cell is made. Its separate id
    // keeps it from being reused as an injury row.
    physioTable_->registerCell("healthy", [] {
        auto cell = std::make_unique<InjuryCellVC>("healthy");
        cell->playerName->text = "NO INJURIES";
        cell->playerDetail->text = "Every player is fit to play";
        return cell;
    });

    // Added to the summaries after buildSummaries has run, so it follows the boardroom box and
    // scrolls with it.
    View* board = summaries->add<View>("boardView");
    board->layout().padding = Insets::symmetric(10, 14);
    board->layout().spacing = 8;
    auto* change = addActionButton(*board, "changeGoalBut", "ADJUST GOAL", "ThemeGreen");
    change->onTap = [this] { changeGoalAct(); };

    View* card = addOverlay(*root, "goalsView");
    // Keeps the view around the card, not the card itself, so hiding or showing it takes the whole
    // panel along.
    goalsView_ = card->superview();
    profileHeading(*card, "goalsHead", "SEASON GOAL");
    View* stepper = officeRow(*card, "goalStepRow");
    stepper->layout().spacing = 8;
    auto* down = stepper->add<Button>("goalsDownBut");
    down->symbol = "minus.circle.fill";
    down->onTap = [this] { goalsDown(); };
    // Grows between the two buttons, which therefore stay at the ends of the row however long the
    // goal's text is.
    profileLabel(*stepper, "curGoal", 18, true, "center")->layout().grow = 1;
    auto* up = stepper->add<Button>("goalsUpBut");
    up->symbol = "plus.circle.fill";
    up->onTap = [this] { goalsUp(); };
    profileLabel(*card, "curGoalBudget", 14, true, "center");
    View* costs = officeRow(*card, "goalCostRow");
    officeFigure(*costs, "goalCurCost", "STAFF COST");
    officeFigure(*costs, "goalRemCost", "LEFT");
    officeFigure(*costs, "goalRoles", "STAFF");
    profileLabel(*card, "minGoal", 12, true, "center");
    View* actions = officeRow(*card, "goalActionRow");
    actions->layout().spacing = 10;
    auto* set = addActionButton(*actions, "goalSetBut", "SET GOAL", "ThemeGreen");
    // This button and the close button both grow, so they share the row between them.
    set->layout().grow = 1;
    set->onTap = [this] { goalSet(); };
    auto* close = addActionButton(*actions, "closeGoalBut", "CLOSE", "CustomThemeLightGray");
    // Dark text for the light grey button.
    close->titleColor = Color::named("CustomBlack");
    close->layout().grow = 1;
    close->onTap = [this] { closeGoal(); };

    // Gives up ownership of the tree, so root is null afterwards. The views themselves do not
    // move, so tabs_, the table pointers and goalsView_ stay valid.
    setView(std::move(root));
}

}  // namespace ostrel
