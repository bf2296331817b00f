/*
 * Builds and runs the shared part of the contract talks screens: mode tabs, offer steppers, a
 * restructure choice, a year table and an answer panel. The builder methods create the views under
 * fixed names, and later steps find them again by those names, so the panels must exist before the
 * steppers are attached or terms are shown. The stepper actions change `salAmt`, `bonAmt` and
 * `lengthAmt`, then rewrite the labels and reload the table. `navSelected` holds the mode: 0 new
 * contract, 1 extension, 2 restructure. A submitted offer's answer appears in the response panel,
 * whose button either returns to the terms or leaves the screen.
 */
#include "ui/talks/talks_parts.h"

#include <algorithm>

#include "players/user_contract_talks.h"
#include "records/game_state.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/cell_layout.h"
#include "ui/look/contract_steps.h"
#include "ui/look/list_texts.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Pairs each kind of refusal with its words and a flag. The flag is true where the words still
// invite a better offer and false where they end the talks.
constexpr struct {
    DeclineKind kind;
    TalksDecline answer;
} declineTexts[] = {
    {DeclineKind::FirstFarOff,
     {"Not even close. Your next offer must be better or negotiations are over", true}},
    {DeclineKind::FirstClose, {"You're not far away, but I'll need a better offer to sign", true}},
    {DeclineKind::StillNotClose,
     {"Still not close. I'm not interested in further negotiations", false}},
    {DeclineKind::GettingCloser,
     {"We're getting closer, but I'll still need a better offer to sign", true}},
    {DeclineKind::NoLongerInterested,
     {"These negotiations aren't progressing. I'm no longer interested", false}},
    {DeclineKind::GoingElsewhere,
     {"These negotiations aren't progressing. I'm going elsewhere", false}},
};

// Outlet names of the heading labels, from left to right. `addYearTable` uses one index for this
// list and for its titles, so both hold five entries.
constexpr std::array<const char*, 5> tableHeadNames = {
    "tableHeadOne", "tableHeadTwo", "tableHeadThree", "tableHeadFour", "tableHeadFive"};

// One stepped value: its caption, the minus button, the offer, the plus button and the ask.
// `what` names the offer's label ("salary"), `part` the buttons and the ask ("Salary").
void addStepperRow(View& panel, const std::string& what, const std::string& part,
                   const std::string& caption) {
    // The names built here are a contract with the rest of the class: part "Salary" gives
    // "lessSalaryBut" and "moreSalaryBut" for `attachSteppers`, and "eSalaryLabel" for `showAsk`.
    // Changing a prefix or suffix here means changing those lookups too.
    auto* row = talksRow(panel, what + "Row");
    Label* name = cellLabel(*row, what + "Caption", 12, true);
    name->text = caption;
    name->layout().width = 64;
    auto stepper = [&](const std::string& outlet, Symbol symbol) {
        auto* button = row->add<Button>(outlet);
        button->symbol = symbol;
        button->titleColor = Color::named("NavDarkGray");
        button->layout().width = button->layout().height = 32;
    };
    stepper("less" + part + "But", "minus.circle.fill");
    Label* offer = cellLabel(*row, what + "Label", 15, true, "center");
    offer->textColor = Color::named("CustomBlack");
    offer->layout().grow = 1;
    offer->layout().height = 30;
    offer->layer().borderWidth = 1;
    offer->layer().borderColor = Color::named("CustomThemeLightGray");
    offer->layer().cornerRadius = 6;
    stepper("more" + part + "But", "plus.circle.fill");
    // The fixed 76 matches the width of the "ASKING" heading, so the asks line up under it while
    // the offer takes the space that is left.
    cellLabel(*row, "e" + part + "Label", 14, false, "right")->layout().width = 76;
}

// The offer panel "contractOfferView": headings, the salary, bonus and years steppers, the
// totals, the distribution "reduceCapSeg" and its explanation "contractWeight".
View* addOfferPanel(View& parent) {
    // Only views are made here; the distribution control gets its action in `addTermsPanels`, and
    // the minus and plus buttons theirs in `attachSteppers`.
    View* panel = parent.add<View>("contractOfferView");
    panel->layout().spacing = 4;
    panel->layout().padding = Insets::symmetric(6, 0);
    auto* heads = talksRow(*panel, "offerHeads");
    cellLabel(*heads, "offerHeadSpace", 11, true)->layout().grow = 1;
    Label* offerHead = cellLabel(*heads, "offerHead", 11, true, "center");
    offerHead->text = "OFFER";
    offerHead->layout().grow = 1;
    Label* askHead = cellLabel(*heads, "askHead", 11, true, "right");
    askHead->text = "ASKING";
    askHead->layout().width = 76;
    addStepperRow(*panel, "salary", "Salary", "SALARY");
    addStepperRow(*panel, "bonus", "Bonus", "BONUS");
    addStepperRow(*panel, "length", "Length", "YEARS");
    auto* totals = talksRow(*panel, "totalRow");
    Label* totalCaption = cellLabel(*totals, "totalCaption", 12, true);
    totalCaption->text = "TOTAL";
    totalCaption->layout().width = 64;
    Label* total = cellLabel(*totals, "totalLabel", 14, true, "center");
    total->textColor = Color::named("CustomBlack");
    total->layout().grow = 1;
    cellLabel(*totals, "eTotalLabel", 13, false, "right")->layout().width = 96;
    auto* distribution = panel->add<SegmentedControl>(
        "reduceCapSeg", std::vector<std::string>{"FRONT LOAD", "EQUAL", "BONUS"});
    distribution->layout().margin = Insets::symmetric(2, 14);
    Label* weight = cellLabel(*panel, "contractWeight", 12, false, "center");
    weight->numberOfLines = 0;
    weight->layout().padding = Insets::symmetric(0, 14);
    return panel;
}

// The answer's views inside `panel`: two symbols, headline, value title, value, length and
// feedback.
void addResponsePanel(View& panel) {
    // These labels start without text; `showAnswer` fills them by name, so the names must agree
    // with the ones it looks up.
    panel.backgroundColor = Color::named("CustomWhite");
    panel.layout().justify = "center";
    panel.layout().align = "center";
    panel.layout().spacing = 8;
    panel.layout().padding = Insets::all(24);
    auto* symbols = cellStack(panel, "responseSymbols", Axis::Horizontal);
    symbols->layout().spacing = 12;
    for (const char* name : {"responseImg", "responseImgB"}) squareImage(*symbols, name, 40);
    cellLabel(panel, "responseHeadline", 28, true, "center");
    cellLabel(panel, "responseValueTitle", 12, true, "center");
    cellLabel(panel, "responseValue", 24, true, "center")->textColor = Color::named("CustomBlack");
    cellLabel(panel, "responseLength", 15, true, "center");
    cellLabel(panel, "responseFeedback", 15, false, "center")->numberOfLines = 0;
}

}  // namespace

// The arrow carries the sign and the number is shown without it: 3 gives "↑3", -3 gives "↓3", and
// no change gives an empty text.
std::string signedChangeText(Int change) {
    if (change == 0) return "";
    return (change > 0 ? "↑" : "↓") + std::to_string(change > 0 ? change : -change);
}

Color ratingChangeColor(Int change) {
    if (change == 0) return Color::systemDarkGray();
    return Color::named(change < 0 ? "RatDarkRed" : "RatDarkGreen");
}

std::string talksYears(Int years) {
    return std::to_string(years) + (years < 2 ? " Year" : " Years");
}

// The last character of the money text is replaced by "m / " and the years, so this relies on
// `contractMoney` returning a text that is not empty. The years come as ready text, and the money
// is not multiplied by them.
std::string talksTotal(Int money, const std::string& years) {
    std::string text = contractMoney(money);
    text.pop_back();
    return text + "m / " + years;
}

// `interest` works as a percentage, and the result is cut down to a whole 100,000. The integer
// division must come before the last multiplication, since it drops the remainder: 2,350,000 at
// 110 gives 258,500,000, then 25, then 2,500,000 rather than 2,585,000.
Int talksAsk(Int money, Int interest) {
    return money * interest / 10'000'000 * 100'000;
}

View* talksRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    row->layout().padding = Insets::symmetric(2, 14);
    return row;
}

TalksDecline talksDecline(DeclineKind kind) {
    for (const auto& d : declineTexts)
        if (d.kind == kind) return d.answer;
    // A kind without a row in the table gets no words and the flag that ends the talks.
    return {"", false};
}

// The overlay axis lets the content and the answer panel, both children of the root, share the
// same space instead of being stacked one below the other.
View& ContractTalksVC::addContent(View& root) {
    root.backgroundColor = Color::named("CustomWhite");
    root.layout().axis = Axis::Overlay;
    return *root.add<View>("offerContent");
}

void ContractTalksVC::addModeTabs(View& content,
                                  const std::vector<std::pair<std::string, std::string>>& tabs) {
    // The tabs must come in the order new, extension, restructure, and there must be at least
    // three: the actions below are bound by position, and `showModeTabs` compares the same
    // positions with `navSelected`.
    tabs_ = addPanelTabs(content, "modeTabs", tabs);
    // The list is emptied first so that it stays index for index with `tabs_`. It keeps each
    // button's parent view, which is what gets hidden with the tab.
    tabViews_.clear();
    for (const PanelTab& tab : tabs_) tabViews_.push_back(tab.button->superview());
    tabs_[0].button->onTap = [this] { newContAct(); };
    tabs_[1].button->onTap = [this] { extContAct(); };
    tabs_[2].button->onTap = [this] { restructAct(); };
}

void ContractTalksVC::addTermsPanels(View& content) {
    contractOfferView_ = addOfferPanel(content);
    // The panel is built by a free function that knows nothing of this class, so the control is
    // fetched back by name to keep a pointer and bind its action.
    reduceCapSeg_ = contractOfferView_->outlet<SegmentedControl>("reduceCapSeg");
    reduceCapSeg_->onValueChanged = [this] { reduceCapSegAct(); };

    restructureView_ = content.add<View>("restructureView");
    restructureView_->layout().spacing = 4;
    restructureView_->layout().padding = Insets::symmetric(8, 14);
    Label* how = cellLabel(*restructureView_, "restructCaption", 12, false, "center");
    how->text = "Move this season's salary into a bonus spread over the contract";
    how->numberOfLines = 0;
    restructSeg_ = restructureView_->add<SegmentedControl>(
        "restructSeg", std::vector<std::string>{"UNCHANGED", "HALF SALARY", "MINIMUM SALARY"});
    restructSeg_->onValueChanged = [this] { restructSegAct(); };
}

void ContractTalksVC::addSubmitRow(View& content) {
    auto* submit = content.add<View>("submitRow");
    submit->layout().padding = Insets::symmetric(4, 14);
    addActionButton(*submit, "submitOfferView", "SUBMIT OFFER", "ThemeGreen")->onTap = [this] {
        submitOfferButton();
    };
}

void ContractTalksVC::addYearTable(View& content, const std::array<const char*, 5>& heads,
                                   std::function<std::unique_ptr<TableViewCell>()> makeCell) {
    // Laid out as the year rows are.
    auto* head = talksRow(content, "tableHead");
    head->layout().padding = Insets::symmetric(2, 10);
    for (std::size_t i = 0; i < heads.size(); ++i) {
        Label* l = cellLabel(*head, tableHeadNames[i], 11, true, i == 0 ? "left" : "right");
        l->text = heads[i];
        l->layout().grow = 1;
        // Over the rows' equal columns a long title ("CAP SPACE") takes a second line.
        l->numberOfLines = 2;
    }
    // The other actions reload this table through the stored pointer, so it has to be built before
    // any of them can run.
    contractTable_ = content.add<TableView>("contractTable");
    contractTable_->layout().grow = 1;
    contractTable_->rowHeight = 30;
    contractTable_->allowsSelection = false;
    contractTable_->registerCell("contractCell", std::move(makeCell));
}

void ContractTalksVC::addAnswerPanel(View& root, const std::string& buttonTitle) {
    responseView_ = root.add<View>("responseView");
    addResponsePanel(*responseView_);
    responseButL_ = addActionButton(*responseView_, "responseButL", buttonTitle, "ThemeGreen");
    responseButL_->layout().width = 260;
    responseButL_->onTap = [this] { responseButLAct(); };
}

void ContractTalksVC::attachSteppers() {
    using Step = void (ContractTalksVC::*)(int);
    const std::pair<const char*, Step> steppers[] = {
        {"lessSalaryBut", &ContractTalksVC::salaryDown},
        {"moreSalaryBut", &ContractTalksVC::salaryUp},
        {"lessBonusBut", &ContractTalksVC::bonusDown},
        {"moreBonusBut", &ContractTalksVC::bonusUp},
        {"lessLengthBut", &ContractTalksVC::lengthDown},
        {"moreLengthBut", &ContractTalksVC::lengthUp}};
    // `step = step` gives each handler its own copy of the method pointer, so it does not depend
    // on the local array after this method returns. The `tick` passed on lets the step size vary
    // with it.
    for (const auto& [name, step] : steppers)
        hold.attach(*outlet<Button>(name), [this, step = step](int tick) { (this->*step)(tick); });
}

// The tab highlight depends on the light or dark style, so the modes are shown again once the base
// class has applied the setting.
void ContractTalksVC::applyDarkModeSetting() {
    ViewController::applyDarkModeSetting();
    showModes();
}

void ContractTalksVC::showModeTabs(const Color& clubColour) {
    // In the dark style the club's colour gives way to white for the selected tab's mark.
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark ? Color::white() : clubColour;
    const Color idleBar = Color::named("CustomThemeLightGray");
    // A new contract shows its own tab alone; the other two modes show the remaining tabs and hide
    // the first. The stepper panel serves modes 0 and 1, the restructure panel only mode 2.
    tabViews_[0]->hidden = navSelected != 0;
    for (std::size_t i = 1; i < tabViews_.size(); ++i) tabViews_[i]->hidden = navSelected == 0;
    contractOfferView_->hidden = navSelected > 1;
    restructureView_->hidden = navSelected != 2;
    if (navSelected == 0) {
        tabs_[0].mark(true, highlight, idleBar);
        return;
    }
    for (std::size_t i = 1; i < tabs_.size(); ++i)
        tabs_[i].mark(static_cast<int>(i) == navSelected, highlight, idleBar);
}

void ContractTalksVC::styleSegments(std::initializer_list<SegmentedControl*> segments) const {
    const Color club = uiColor(gameState().userTeam.primaryColor());
    for (SegmentedControl* seg : segments) tintSegments(*seg, club);
}

void ContractTalksVC::newContAct() {
    // The mode is set before the views are refreshed, because the visible tabs and panels are
    // chosen from `navSelected`.
    navSelected = 0;
    showModes();
    contractTable_->reloadData();
}

void ContractTalksVC::extContAct() {
    navSelected = 1;
    showModes();
    contractTable_->reloadData();
}

void ContractTalksVC::restructAct() {
    // Both checks come before `navSelected` changes, so a refused tap leaves the current mode and
    // its panels as they were. Week 1 still passes; week 2 does not.
    if (gameState().curWeek > 1)
        return alert("Can't Restructure Now",
                     "You can only restructure contracts in the offseason");
    if (contractLength() < 1)
        return alert("Nothing To Restructure", "Existing contract has expired");
    navSelected = 2;
    showModes();
    contractTable_->reloadData();
}

void ContractTalksVC::restructSegAct() {
    // The choice itself stays in the segmented control; only the year rows need to be drawn again.
    contractTable_->reloadData();
}

void ContractTalksVC::reduceCapSegAct() {
    // The clamp keeps the index within the three segments, even if the control reports none
    // selected as a negative number. Indexes 0, 1 and 2 then give weights of 0, 0.5 and 1.
    const int index = std::clamp(reduceCapSeg_->selectedIndex(), 0, 2);
    contWeight = index * 0.5;
    outlet<Label>("contractWeight")->text = termsWeightText(index);
    contractTable_->reloadData();
}

void ContractTalksVC::showTerms() {
    outlet<Label>("salaryLabel")->text = contractMoney(salAmt);
    outlet<Label>("bonusLabel")->text = contractMoney(bonAmt);
    outlet<Label>("lengthLabel")->text = talksYears(lengthAmt);
    // The money here is one year's salary and bonus together, with the years beside it;
    // `offerValue` gives the sum over the whole length.
    outlet<Label>("totalLabel")->text = talksTotal(salAmt + bonAmt, talksYears(lengthAmt));
}

// The ask is read from the same fields the steppers change, so this must run while they still hold
// the asked terms. After a step it would show the user's offer as the ask.
void ContractTalksVC::showAsk(const std::string& total) {
    outlet<Label>("eSalaryLabel")->text = contractMoney(salAmt);
    outlet<Label>("eBonusLabel")->text = contractMoney(bonAmt);
    outlet<Label>("eLengthLabel")->text = talksYears(lengthAmt);
    outlet<Label>("eTotalLabel")->text = total;
    // Chosen in code: the distribution's action does not run, and `contWeight` stays as it is.
    reduceCapSeg_->setSelectedIndex(1);
    // As the control's action does not run, its explanation is written here to match the middle
    // segment.
    outlet<Label>("contractWeight")->text = termsWeightText(1);
}

// The value over the whole contract: 2,000,000 salary and 500,000 bonus for 3 years are formatted
// as 7,500,000.
std::string ContractTalksVC::offerValue() const {
    return contractMoney((salAmt + bonAmt) * lengthAmt);
}

void ContractTalksVC::showAnswer(Symbol symbol, const char* colour, const std::string& headline,
                                 const std::string& valueTitle, const std::string& value,
                                 const std::string& length, const std::string& feedback) {
    const Color tint = Color::named(colour);
    for (const char* name : {"responseImg", "responseImgB"}) {
        auto* image = outlet<ImageView>(name);
        image->setSymbol(symbol);
        image->tintColor = tint;
    }
    auto* head = outlet<Label>("responseHeadline");
    head->text = headline;
    head->textColor = tint;
    outlet<Label>("responseValueTitle")->text = valueTitle;
    outlet<Label>("responseValue")->text = value;
    outlet<Label>("responseLength")->text = length;
    outlet<Label>("responseFeedback")->text = feedback;
    // The panel is revealed last, when its symbols and texts already belong to this answer.
    responseView_->hidden = false;
}

void ContractTalksVC::alert(const std::string& title, const std::string& message) {
    auto box = AlertController::make(title, message);
    box->addAction("Dismiss", AlertController::ActionStyle::Cancel);
    present(box);
}

// Returns -1 when the screen is not inside a tab bar, a value no real tab has.
int ContractTalksVC::tabIndex() const {
    const TabBarController* tabs = tabBarController();
    return tabs ? tabs->selectedIndex() : -1;
}

void ContractTalksVC::salaryDown(int tick) {
    // A step that would pass the floor stops on it: with a floor of 1,000,000, a step of 500,000
    // down from 1,200,000 gives 1,000,000.
    salAmt = std::max(salAmt - termsMoneyStep(tick), salaryFloor());
    showTermsAndYears();
}

void ContractTalksVC::salaryUp(int tick) {
    salAmt = raisedTermsMoney(salAmt, tick);
    showTermsAndYears();
}

void ContractTalksVC::bonusDown(int tick) {
    // Unlike the salary, the bonus may go down to nothing, so its floor is a plain zero.
    bonAmt = std::max<Int>(bonAmt - termsMoneyStep(tick), 0);
    showTermsAndYears();
}

void ContractTalksVC::bonusUp(int tick) {
    bonAmt = raisedTermsMoney(bonAmt, tick);
    showTermsAndYears();
}

void ContractTalksVC::lengthDown(int tick) {
    // The lower and upper limits of the length come from `lengthFloor` and `lengthCeiling`, and a
    // large step lands on the limit instead of passing it.
    lengthAmt = std::max(lengthAmt - termsYearStep(tick), lengthFloor());
    showTermsAndYears();
}

void ContractTalksVC::lengthUp(int tick) {
    lengthAmt = std::min(lengthAmt + termsYearStep(tick), lengthCeiling());
    showTermsAndYears();
}

void ContractTalksVC::showTermsAndYears() {
    showTerms();
    contractTable_->reloadData();
}

void ContractTalksVC::responseButLAct() {
    // When another offer is allowed, hiding the panel is enough: the terms are untouched, so the
    // user goes on from the last offer. Otherwise the screen is left by the segue that
    // `unwindSegue` names.
    if (segueAnotherOffer) {
        responseView_->hidden = true;
        return;
    }
    performSegue(unwindSegue(), this);
}

}  // namespace ostrel
