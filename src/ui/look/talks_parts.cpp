/*
 * Supplies the numbers, wording and views of contract talks. The tick functions turn the length of
 * a press into a change of money or years, and the text functions word the terms.
 * addTalksOfferPanel stacks headings, three stepper rows, a total row, the distribution control
 * and its explanation, with talksRow giving the rows one shape. The panels come without button
 * actions or offer values, so the caller finds the views by their outlet names and fills them.
 */
#include "ui/look/talks_parts.h"

#include <array>

#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {
namespace {

// From this tick on, this much.
struct MoneyStep {
    int fromTick;
    Int step;
};
// Searched from the top, so fromTick must fall from row to row. Tick 0 gives 100,000 at once and
// ticks 1 and 2 nothing, so a short press moves one step; then 3 to 11 give 100,000, 12 to 21
// 200,000, 22 to 31 500,000, and 32 onwards a million.
constexpr MoneyStep moneySteps[] = {{32, 1'000'000}, {22, 500'000}, {12, 200'000},
                                    {3, 100'000},    {1, 0},        {0, 100'000}};

// In the order of the control's segments, FRONT LOAD, EQUAL, BONUS; change one and the other must
// follow.
constexpr std::array<const char*, 3> weightTexts = {
    "Move some future year salary into early years to reduce future cap hit",
    "Maintain an equal salary distribution throughout the contract",
    "Move some early year salary into pro-rated bonus to reduce initial cap hit"};

View* talksRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    row->layout().padding = Insets::symmetric(2, 14);
    return row;
}

// One stepped value: its caption, the minus button, the offer, the plus button and the ask.
// `what` names the offer's label ("salary"), `part` the buttons and the ask ("Salary").
void addStepperRow(View& panel, const std::string& what, const std::string& part,
                   const std::string& caption) {
    auto* row = talksRow(panel, what + "Row");
    Label* name = cellLabel(*row, what + "Caption", 12, true);
    name->text = caption;
    name->layout().width = 64;
    auto stepper = [&](const std::string& outlet, const char* symbol) {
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
    // "Salary" becomes eSalaryLabel; the width of 76 matches the ASKING heading above the column.
    cellLabel(*row, "e" + part + "Label", 14, false, "right")->layout().width = 76;
}

}  // namespace

Int talksMoneyStep(int tick) {
    for (const MoneyStep& s : moneySteps)
        if (tick >= s.fromTick) return s.step;
    return 0;
}

Int talksYearStep(int tick) {
    // Tick 0 counts one year at once, the next two hold still, and from tick 3 each adds one,
    // without speeding up.
    return tick == 1 || tick == 2 ? 0 : 1;
}

const char* talksWeightText(int index) {
    // An index outside 0 to 2 throws std::out_of_range; a negative one turns into a huge unsigned
    // number and throws too.
    return weightTexts.at(static_cast<std::size_t>(index));
}

std::string talksYears(Int years) {
    return std::to_string(years) + (years < 2 ? " Year" : " Years");
}

std::string talksTotal(Int money, const std::string& years) {
    std::string text = contractMoney(money);
    // The last character of contractMoney's text gives way to a small m, so that text must not be
    // empty: pop_back on an empty string is undefined.
    text.pop_back();
    return text + "m / " + years;
}

TalksOfferPanel addTalksOfferPanel(View& parent) {
    TalksOfferPanel out;
    View* panel = out.panel = parent.add<View>("contractOfferView");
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
    out.reduceCapSeg = panel->add<SegmentedControl>(
        "reduceCapSeg", std::vector<std::string>{"FRONT LOAD", "EQUAL", "BONUS"});
    out.reduceCapSeg->layout().margin = Insets::symmetric(2, 14);
    Label* weight = cellLabel(*panel, "contractWeight", 12, false, "center");
    weight->numberOfLines = 0;
    weight->layout().padding = Insets::symmetric(0, 14);
    return out;
}

// Fills the view it is given and returns nothing, unlike the offer panel, and sets no texts; the
// caller reaches the labels and symbols by name.
void addTalksResponsePanel(View& panel) {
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

}  // namespace ostrel
