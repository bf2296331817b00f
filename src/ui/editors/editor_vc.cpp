/*
 * Runs the frame that the editors share: a header with face and rating, three tabs with a panel
 * each, the leave, save and reset actions, and the whole contract tab. buildEditorRoot has to come
 * first, because the other methods use the outlets it fills without checking them. wireFields then
 * routes the end of each edit into a take of the typed values followed by a refill of the fields.
 * Contract controls change salAmt, bonAmt, lengthAmt, contWeight or contOverride and meet in
 * afterContractControl, which applies the change and then redraws summary, year table and stepper
 * locks from it.
 */
#include "ui/editors/editor_vc.h"

#include <numeric>
#include <optional>

#include "league/season_label.h"
#include "records/game_state.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/editors/editor_rules.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/kit/text_field.h"
#include "ui/look/cell_layout.h"
#include "ui/look/contract_steps.h"
#include "ui/look/face_stack.h"
#include "ui/look/name_rule.h"
#include "ui/look/rating_display.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Bounds lengthUp. The height of the contract table is written out for seven rows as well, so the
// two have to change together.
constexpr Int kLongestEditedContract = 7;
constexpr Int kContractAmountStep = 100'000;

// The yearly mean of a list, cut to a whole step of 100,000; 0 for an empty list.
Int contractTabMean(const std::vector<Int>& amounts) {
    if (amounts.empty()) return 0;
    // The size is cast to the signed Int so that the division stays signed. Amounts of 1,250,000
    // and 1,400,000 give a mean of 1,325,000, and dropping the remainder of 25,000 leaves
    // 1,300,000.
    const Int mean =
        std::accumulate(amounts.begin(), amounts.end(), Int{0}) / static_cast<Int>(amounts.size());
    return mean - mean % kContractAmountStep;
}

// A year outside the list counts as 0, so the table can show more years than a salary or guarantee
// list has entries.
Int contractYearAmount(const std::vector<Int>& list, int year) {
    return year >= 0 && year < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(year)]
                                                             : 0;
}

// A figure of the tab, of a fixed width, or sharing its row's room without one.
Label* contractTabLabel(View& parent, const std::string& name, std::optional<double> width) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(14, true);
    label->textColor = Color::named("CustomBlack");
    label->alignment = "center";
    label->layout().width = width;
    // This tests whether a width was given, not its size: a label with a width stays fixed, one
    // without takes a share of the free room.
    label->layout().grow = width ? 0 : 1;
    label->layout().height = 30;
    return label;
}

Label* contractTabCaption(View& parent, const std::string& text) {
    auto* caption = parent.add<Label>();
    caption->text = text;
    caption->font = Font::system(13, true);
    caption->textColor = Color::named("CustomDarkGray");
    caption->layout().grow = 1;
    return caption;
}

View* contractTabRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 8;
    return row;
}

}  // namespace

// ---- Tabs, marks and leaving ----

void EditorVC::personalAct() {
    navSelected = 0;
    showSelectedTab();
}
void EditorVC::skillsAct() {
    navSelected = 1;
    showSelectedTab();
}
void EditorVC::contractAct() {
    navSelected = 2;
    showSelectedTab();
}

// Brings buttons, bars and panels in line with navSelected, so it can be called again at any time,
// as viewDidAppear does. In dark style the accent is white in place of tabAccent().
void EditorVC::showSelectedTab() {
    const Color accent = effectiveStyle() == InterfaceStyle::Dark ? Color::white() : tabAccent();
    // Whatever is neither 0 nor 1 opens the contract panel, so exactly one panel is visible
    // whatever navSelected holds.
    const int open = navSelected == 0 || navSelected == 1 ? navSelected : 2;
    for (int i = 0; i < 3; ++i) {
        PanelTab{tabButtons_[i], tabBars_[i]}.mark(i == open, accent,
                                                   Color::named("CustomThemeLightGray"));
        panels_[i]->hidden = i != open;
    }
}

// Leaves at once when nothing is unsaved. Otherwise the alert decides: two of its actions end in
// the unwind, while Cancel has no handler and the editor stays open with its edits.
void EditorVC::backButAct() {
    if (!hasUnsavedChanges()) {
        performSegue("unwindToMenu", this);
        return;
    }
    auto alert = AlertController::make("Unsaved Changes", "Do you want to save your changes?");
    alert->addAction("Save Changes", AlertController::ActionStyle::Default,
                     [this] { saveChanges(); });
    alert->addAction("Don't Save", AlertController::ActionStyle::Destructive,
                     [this] { performSegue("unwindToMenu", this); });
    alert->addAction("Cancel", AlertController::ActionStyle::Cancel);
    present(alert);
}

// Serves both the Save button and the alert. Without unsaved changes nothing is written, but the
// editor still closes.
void EditorVC::saveChanges() {
    if (hasUnsavedChanges()) writeChanges();
    performSegue("unwindToMenu", this);
}

// Reads the face and the copies again before the fields are filled, and applies the fields only
// once the contract switch is off, so the apply step already runs without the override.
void EditorVC::resetChanges() {
    readFaceOptions();
    drawFace();
    loadCopies();
    fillFields();
    editContractSeg_->setSelectedIndex(0);
    // Set outright, not flipped as in editContractSegAct, so the switch ends off whatever state it
    // was in.
    contOverride = false;
    applyFieldChanges();
    refreshContractSummary();
    // Cleared last, so nothing the steps above may have marked as a change survives the reset.
    changeMadeFlag = false;
}

// Takes each changed text that passes its rule into the held string, and returns whether at least
// one was taken. A refused text leaves its held string alone and does not stop the names after it.
bool EditorVC::takeNameFields(std::initializer_list<NameField> names) {
    std::shared_ptr<AlertController> refusal;
    bool taken = false;
    for (const NameField& name : names) {
        const std::string& typed = name.field->text;
        // An unchanged text skips the check, so a held name that breaks the rule raises no alert
        // until somebody edits it.
        if (typed == *name.held) continue;
        if (std::optional<std::string> problem = textRefusal(typed, *name.rule)) {
            // Only the first refusal makes an alert; with two bad names the second is passed over
            // silently. A name with its own `what` gets the wording for that text, the others the
            // general name wording.
            if (!refusal)
                refusal = name.what ? textRefusalAlert(*problem, name.what)
                                    : nameRefusalAlert(*problem);
            continue;
        }
        *name.held = typed;
        taken = true;
    }
    // Presented after the loop, so one alert at most appears and all the valid names are already
    // in place.
    if (refusal) present(refusal);
    return taken;
}

// Name edits go without the trial and the redraw of the face that textFieldDidChange makes.
void EditorVC::basicFieldDidChange() {
    applyNameFields();
    fillFields();
}

// The trial comes first so that leaving a field without a new value does not run
// applyFieldChanges; the fields are merely refilled, which also tidies what was typed.
void EditorVC::textFieldDidChange() {
    if (!typedChangesValues()) {
        fillFields();
        return;
    }
    applyFieldChanges();
    fillFields();
    drawFace();
}

bool EditorVC::typedChangesValues() {
    // A trial take of the fields as they stand: each field still showing the value held keeps
    // it. What the trial writes into a field is put back.
    std::vector<std::string> typed;
    for (const TextField* field : valueFields_) typed.push_back(field->text);
    const bool changes = takesOtherValues();
    // The texts go back by index in the order they were saved, so the applyFieldChanges that may
    // follow reads what was typed and not what the trial left behind.
    for (std::size_t i = 0; i < valueFields_.size(); ++i) valueFields_[i]->text = typed[i];
    return changes;
}

// The pointer to member says which feature of the face moves, so one method serves every pair of
// arrows; `up` gives the direction.
void EditorVC::stepFace(Int EditorFace::*feature, bool up) {
    face.step(feature, up);
    drawFace();
}

// Both members are stepped in one call and the face is drawn once, after the two have moved.
void EditorVC::stepFacePair(Int EditorFace::*inner, Int EditorFace::*outer, bool up) {
    face.stepPair(inner, outer, up);
    drawFace();
}

// Outside a tab bar controller the index is 0, the same as for its first tab.
Int EditorVC::tabIndex() const {
    const TabBarController* tabs = tabBarController();
    return tabs ? tabs->selectedIndex() : 0;
}

// ---- Appearance ----

void EditorVC::viewWillAppear() {
    // The menu hides the club's tabs while it and its editors are open.
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = true;
    // Read at each appearance, so the segments take the colour of the club the user has at that
    // moment.
    const Color club = uiColor(gameState().userTeam.primaryColor());
    for (SegmentedControl* control : {editContractSeg_, reduceCapSeg_}) {
        tintSegments(*control, club);
    }
}

// Undoes viewWillAppear. The two belong together: without this the tab bar would stay hidden on
// the screens that follow.
void EditorVC::viewWillDisappear() {
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = false;
}

// The dark mode setting is applied before the tabs are marked, because showSelectedTab picks its
// accent by the effective style.
void EditorVC::viewDidAppear() {
    applyDarkModeSetting();
    showSelectedTab();
    // Another tab may have chosen someone else meanwhile.
    restoreSelection();
}

// Builds everything but the contents of the personal and skills panels and the face, and returns
// the empty face holder for the caller to fill. Call it once before showRating, showSelectedTab or
// prepareContractTab, which rely on the outlets set here.
View& EditorVC::buildEditorRoot(View& root, const std::string& heading) {
    root.backgroundColor = Color::named("CustomWhite");
    // Pickers open over the editor.
    root.layout().axis = Axis::Overlay;
    View& content = *root.add<View>("editorContent");
    auto* header = content.add<View>("editorHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().justify = "center";
    header->layout().spacing = 24;
    header->layout().padding = Insets::symmetric(8, 14);
    auto* faceHolder = header->add<View>("faceHolder");
    auto* rating = header->add<View>("ratingHolder");
    rating->layout().align = "center";
    rating->layout().spacing = 4;
    // The circle and the label inside it are kept, since showRating later rewrites both for each
    // new rating.
    auto [circle, value] = circleBadge(*rating, "playerRatingCircle", "playerRatingOVR", 64);
    playerRatingCircle_ = circle;
    playerRatingOVR_ = value;
    playerRatingOVR_->font = Font::system(24, true);
    playerRatingOVR_->textColor = Color::white();
    playerRatingPos_ = rating->add<Label>("playerRatingPos");
    playerRatingPos_->font = Font::system(12, true);
    playerRatingPos_->textColor = Color::named("CustomDarkGray");
    playerRatingPos_->alignment = "center";

    const std::vector<PanelTab> tabs =
        addPanelTabs(content, "editorTabs",
                     {{"personal", "PERSONAL"}, {"skills", "SKILLS"}, {"contract", "CONTRACT"}});
    // In the same order as the tabs above. One index ties button, bar, panel and navSelected
    // together: 0 personal, 1 skills, 2 contract.
    const char* panelNames[] = {"personalView", "skillsView", "contractView"};
    for (std::size_t i = 0; i < 3; ++i) {
        tabButtons_[i] = tabs[i].button;
        tabBars_[i] = tabs[i].bar;
        View* panel = content.add<View>(panelNames[i]);
        panel->layout().grow = 1;
        panel->layout().scroll = true;
        panel->layout().padding = Insets::symmetric(10, 14);
        panel->layout().spacing = 6;
        panels_[i] = panel;
    }
    tabButtons_[0]->onTap = [this] { personalAct(); };
    tabButtons_[1]->onTap = [this] { skillsAct(); };
    tabButtons_[2]->onTap = [this] { contractAct(); };

    title = heading;
    navigationItem().title = heading;
    // Back asks first when there are unsaved changes.
    navigationItem().hidesBackButton = true;
    Button* back = navigationItem().addLeftButton("backBut");
    back->symbol = "chevron.left";
    back->onTap = [this] { backButAct(); };
    Button* save = navigationItem().addRightButton("saveBut");
    save->title = "Save";
    save->onTap = [this] { saveChanges(); };
    Button* reset = navigationItem().addRightButton("resetBut");
    reset->title = "Reset";
    reset->onTap = [this] { resetChanges(); };
    // Has to follow the loop over the panels, as it adds its controls to panels_[2].
    buildContractTab();
    return *faceHolder;
}

// Each row is a part, its title, and the actions for down and up. The part is the stem of the view
// names: "head" becomes headRow, headDownBut, headTitle and headUpBut, so renaming a part renames
// its outlets.
std::vector<EditorVC::FaceButtonRow> EditorVC::sharedFaceRows() {
    return {{"head", "HEAD", [this] { headDown(); }, [this] { headUp(); }},
            {"eyes", "EYES", [this] { eyesDown(); }, [this] { eyesUp(); }},
            {"hair", "HAIR", [this] { hairDown(); }, [this] { hairUp(); }},
            {"color", "COLOUR", [this] { colorDown(); }, [this] { colorUp(); }},
            {"beard", "BEARD", [this] { beardDown(); }, [this] { beardUp(); }},
            {"nose", "NOSE", [this] { noseDown(); }, [this] { noseUp(); }},
            {"mouth", "MOUTH", [this] { mouthDown(); }, [this] { mouthUp(); }}};
}

void EditorVC::buildFaceButtons(View& parent, const std::vector<FaceButtonRow>& rows) {
    auto* heading = parent.add<Label>("faceHeading");
    heading->text = "FACE";
    heading->font = Font::system(12, true);
    heading->textColor = Color::named("CustomDarkGray");
    auto* grid = parent.add<View>("faceSteps");
    grid->layout().axis = Axis::Horizontal;
    grid->layout().wrap = true;
    grid->layout().spacing = 4;
    for (const FaceButtonRow& row : rows) {
        auto* line = grid->add<View>(std::string(row.part) + "Row");
        line->layout().axis = Axis::Horizontal;
        line->layout().align = "center";
        line->layout().width = 175;
        line->backgroundColor = Color::named("ThemeVeryLightGray");
        line->layer().cornerRadius = 8;
        // Makes one arrow button in the current row. It captures `line` by reference and is called
        // only within the same turn of the loop.
        auto arrow = [&](const std::string& name, Symbol symbol, const std::function<void()>& act) {
            auto* b = line->add<Button>(name);
            b->symbol = symbol;
            b->tintColor = Color::named("CustomBlack");
            b->layout().width = 36;
            b->layout().height = 32;
            b->onTap = act;
        };
        arrow(std::string(row.part) + "DownBut", "chevron.left", row.down);
        auto* title = line->add<Label>(std::string(row.part) + "Title");
        title->text = row.title;
        title->font = Font::system(12, true);
        title->textColor = Color::named("CustomBlack");
        title->alignment = "center";
        title->layout().grow = 1;
        arrow(std::string(row.part) + "UpBut", "chevron.right", row.up);
    }
}

// Splits the fields by what an edit of them affects: name fields end in basicFieldDidChange, all
// others in textFieldDidChange.
void EditorVC::wireFields(const std::vector<TextField*>& nameFields,
                          const std::vector<TextField*>& otherFields) {
    // A tap outside the fields puts the keyboard away (and ends the edit of the open field).
    View& root = view();
    root.addTapGesture({[&root] { root.endEditing(); }, false});
    for (TextField* field : nameFields) field->onEndEditing = [this] { basicFieldDidChange(); };
    for (TextField* field : otherFields) field->onEndEditing = [this] { textFieldDidChange(); };
    // Only the value fields are remembered, so the trial in typedChangesValues saves and restores
    // these and not the name fields.
    valueFields_ = otherFields;
}

// Number and tint are written from the same rating, so they cannot drift apart.
void EditorVC::showRating(Int rating) {
    playerRatingOVR_->text = std::to_string(rating);
    playerRatingCircle_->tintColor = Color::named(ratingColorName(static_cast<long>(rating)));
}

// ---- The contract tab ----

void EditorVC::buildContractTab() {
    View& panel = *panels_[2];
    editContractSeg_ =
        panel.add<SegmentedControl>("editContractSeg", std::vector<std::string>{"Current", "Edit"});
    editContractSeg_->onValueChanged = [this] { editContractSegAct(); };

    // One line of the table below describes a whole stepper row. `label` points at the member that
    // receives the new label, and `down` and `up` are the methods its two buttons call with the
    // tick.
    struct StepperRow {
        const char* row;
        const char* caption;
        Label** label;
        const char* labelName;
        void (EditorVC::*down)(int);
        void (EditorVC::*up)(int);
        const char* lessName;
        const char* moreName;
    };
    const StepperRow rows[] = {
        {"salaryRow", "Salary / Year", &salaryLabel_, "salaryLabel", &EditorVC::salaryDown,
         &EditorVC::salaryUp, "lessSalaryImg", "moreSalaryImg"},
        {"bonusRow", "Bonus / Year", &bonusLabel_, "bonusLabel", &EditorVC::bonusDown,
         &EditorVC::bonusUp, "lessBonusImg", "moreBonusImg"},
        {"lengthRow", "Length", &lengthLabel_, "lengthLabel", &EditorVC::lengthDown,
         &EditorVC::lengthUp, "lessLengthImg", "moreLengthImg"},
    };
    // Counts on across the rows: 0 and 1 are salary less and more, 2 and 3 bonus, 4 and 5 length.
    // updateStepperLocks relies on the odd indexes being the "more" buttons.
    std::size_t stepper = 0;
    for (const StepperRow& r : rows) {
        View* line = contractTabRow(panel, r.row);
        contractTabCaption(*line, r.caption);
        for (bool more : {false, true}) {
            auto* b = line->add<Button>(more ? r.moreName : r.lessName);
            b->layout().width = 34;
            b->layout().height = 30;
            b->layer().cornerRadius = 6;
            b->font = Font::system(18, true);
            auto act = more ? r.up : r.down;
            // `act` is captured by value because it is a local of this loop and the button's
            // action runs long after it is gone.
            stepTimer.attach(*b, [this, act](int tick) { (this->*act)(tick); });
            steppers_[stepper++] = b;
            // Added after the first button and before the second, so the figure stands between
            // less and more.
            if (!more) *r.label = contractTabLabel(*line, r.labelName, 96);
        }
    }
    View* total = contractTabRow(panel, "totalRow");
    contractTabCaption(*total, "Total / Year");
    totalLabel_ = contractTabLabel(*total, "totalLabel", 176);

    auto* expectedHeading = panel.add<Label>("expectedHeading");
    expectedHeading->text = "EXPECTED CONTRACT";
    expectedHeading->font = Font::system(12, true);
    expectedHeading->textColor = Color::named("CustomDarkGray");
    // Four figures share the row by their lengths: fixed widths would run the total past the
    // narrowest phone's edge.
    View* expected = contractTabRow(panel, "expectedRow");
    expected->layout().byContent = true;
    // Pairs each outlet's address with its name, so the loop both creates the label and stores it
    // in its member.
    for (auto [outlet, name] :
         {std::pair{&eSalaryLabel_, "eSalaryLabel"}, std::pair{&eBonusLabel_, "eBonusLabel"},
          std::pair{&eLengthLabel_, "eLengthLabel"}, std::pair{&eTotalLabel_, "eTotalLabel"}}) {
        *outlet = contractTabLabel(*expected, name, std::nullopt);
        (*outlet)->font = Font::system(13);
    }
    eTotalLabel_->font = Font::system(13, true);

    reduceCapSeg_ = panel.add<SegmentedControl>(
        "reduceCapSeg", std::vector<std::string>{"Front Load", "Even", "Pro-Rated Bonus"});
    reduceCapSeg_->onValueChanged = [this] { reduceCapSegAct(); };
    contractWeight_ = panel.add<Label>("contractWeight");
    contractWeight_->font = Font::system(12);
    contractWeight_->textColor = Color::named("CustomDarkGray");
    contractWeight_->numberOfLines = 0;

    contractTable_ = panel.add<TableView>("contractTable");
    contractTable_->rowHeight = 30;
    // Seven rows of 30, 210 in all, hold the longest contract lengthUp can reach without
    // scrolling.
    contractTable_->layout().height = 7 * 30;
    // The name must match the one cellForRow dequeues with.
    contractTable_->registerCell("contractCell", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::ContractYear);
    });
}

// Fills the tab from the contract as it was opened. The amounts start as yearly means cut to whole
// steps of 100,000, and the summary shows them straight away.
void EditorVC::prepareContractTab(const OpenedContract& opened) {
    for (Label* label : {salaryLabel_, bonusLabel_, lengthLabel_}) {
        label->layer().borderWidth = 1;
        label->layer().borderColor = Color::named("CustomThemeLightGray");
    }
    // An empty list leaves the amount as it was, where contractTabMean would have turned it into
    // 0.
    if (!opened.salary.empty()) salAmt = contractTabMean(opened.salary);
    if (!opened.guarantee.empty()) bonAmt = contractTabMean(opened.guarantee);
    lengthAmt = opened.length;
    writeSummary(salAmt, bonAmt, lengthAmt);
    writeExpectedLabels(opened.eSalary, opened.eGuarantee, opened.eLength);
    // Segment and text are set side by side so that both show choice 1, "Even".
    reduceCapSeg_->setSelectedIndex(1);
    contractWeight_->text = termsWeightText(1);
    // The source is set before the reload, because the table gets its rows from workingContract()
    // through this object.
    contractTable_->dataSource = this;
    contractTable_->delegate = this;
    contractTable_->reloadData();
}

void EditorVC::writeExpectedLabels(Int eSalary, Int eGuarantee, Int eLength) {
    eSalaryLabel_->text = editorMoney(eSalary);
    eBonusLabel_->text = editorMoney(eGuarantee);
    eLengthLabel_->text = editorYears(eLength);
    // The sum is taken before the cut to tenths: 1,250,000 twice shows as $1.2m and $1.2m but
    // totals $2.5m.
    eTotalLabel_->text = editorMoney(eSalary + eGuarantee) + " / " + editorYearsShort(eLength);
}

void EditorVC::writeSummary(Int salary, Int bonus, Int length) {
    salaryLabel_->text = editorMoney(salary);
    bonusLabel_->text = editorMoney(bonus);
    lengthLabel_->text = editorYears(length);
    totalLabel_->text = editorMoney(salary + bonus) + " / " + editorYears(length);
}

// With the override on, the summary shows the steppers' own amounts; with it off, the means of the
// working contract. Table and locks are refreshed in both cases, since the rows and the right to
// edit can change with either.
void EditorVC::refreshContractSummary() {
    if (contOverride) {
        writeSummary(salAmt, bonAmt, lengthAmt);
    } else {
        const EditedContract working = workingContract();
        writeSummary(contractTabMean(working.salary), contractTabMean(working.guarantee),
                     working.length);
    }
    contractTable_->reloadData();
    updateStepperLocks();
}

void EditorVC::updateStepperLocks() {
    // Two conditions open the steppers: the Edit switch is on and the contract's team is not a
    // placeholder. Failing either, all six show a lock and take no taps.
    const bool open = contOverride && !placeholderTeam(workingContract().team);
    for (std::size_t i = 0; i < steppers_.size(); ++i) {
        Button& b = *steppers_[i];
        const bool more = i % 2 == 1;
        b.symbol = open ? Symbol() : Symbol("lock");
        b.title = open ? (more ? "+" : "-") : "";
        b.tintColor = open ? Color::named("CustomBlack") : Color::systemLightGray();
        b.titleColor = b.tintColor;
        b.backgroundColor = open ? Color::named("CustomThemeLightGray") : Color::clear();
        b.userInteractionEnabled = open;
        b.enabled = open;
    }
}

// Every contract control ends here. The change is applied first, because the summary and the table
// read the contract that results from it.
void EditorVC::afterContractControl() {
    applyFieldChanges();
    refreshContractSummary();
}

void EditorVC::editContractSegAct() {
    // Every change of the control flips the switch, whichever segment it shows.
    contOverride = !contOverride;
    afterContractControl();
}

void EditorVC::reduceCapSegAct() {
    const int choice = reduceCapSeg_->selectedIndex();
    // An index outside the choices, such as -1, leaves weight and text as they are.
    if (choice < 0 || choice >= termsWeightChoices) return;
    // Choices 0, 1 and 2 give weights of 0, 0.5 and 1.
    contWeight = choice * 0.5;
    contractWeight_->text = termsWeightText(choice);
    afterContractControl();
}

void EditorVC::salaryDown(int tick) {
    // The step is taken first and the floor applied afterwards, so a step that would overshoot
    // lands exactly on salaryFloor().
    salAmt = std::max(salAmt - termsMoneyStep(tick), salaryFloor());
    afterContractControl();
}
void EditorVC::salaryUp(int tick) {
    salAmt = raisedTermsMoney(salAmt, tick);
    afterContractControl();
}
void EditorVC::bonusDown(int tick) {
    // A bonus may go down to nothing, unlike the salary: 200,000 less a step of 500,000 gives 0.
    bonAmt = std::max<Int>(bonAmt - termsMoneyStep(tick), 0);
    afterContractControl();
}
void EditorVC::bonusUp(int tick) {
    bonAmt = raisedTermsMoney(bonAmt, tick);
    afterContractControl();
}
void EditorVC::lengthDown(int tick) {
    // A contract keeps at least one year, however large the step for this tick is.
    lengthAmt = std::max<Int>(lengthAmt - termsYearStep(tick), 1);
    afterContractControl();
}
void EditorVC::lengthUp(int tick) {
    // From 6 years, a step of 2 stops at 7.
    lengthAmt = std::min<Int>(lengthAmt + termsYearStep(tick), kLongestEditedContract);
    afterContractControl();
}

// Rows follow the working contract's length, one for each year. A negative length counts as 0, and
// so does any table other than the contract table.
int EditorVC::numberOfRows(TableView& table, int) {
    if (&table != contractTable_) return 0;
    return static_cast<int>(std::max<Int>(workingContract().length, 0));
}

TableViewCell& EditorVC::cellForRow(TableView& table, IndexPath indexPath) {
    const EditedContract working = workingContract();
    // Row 0 is the current season, so in row 2 the label is for curSeason + 2 and the amounts come
    // from index 2 of each list.
    const int year = indexPath.row;
    auto& cell = table.dequeue<StaffPlayersCellVC>("contractCell");
    const Int salary = contractYearAmount(working.salary, year);
    const Int guarantee = contractYearAmount(working.guarantee, year);
    cell.contractYr->text = sznYearLabelShort(gameState().curSeason + year);
    cell.salary->text = editorMoney(salary);
    cell.guarantee->text = editorMoney(guarantee);
    cell.capHit->text = editorMoney(salary + guarantee);
    // Emptied because this tab gives no cap space, and a dequeued cell may still carry an earlier
    // text.
    cell.capSpace->text.clear();
    return cell;
}

void EditorVC::didSelectRow(TableView&, IndexPath) {
    // A year of the contract is only shown.
}

}  // namespace ostrel
