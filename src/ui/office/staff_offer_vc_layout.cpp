// The contract talks' views: the header, the mode tabs, the offer and restructure panels with
// their steppers and choices, the year table, and the answer panel laid over all of it.
#include <array>

#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_offer_vc.h"
#include "ui/shell/cell_layout.h"
#include "ui/shell/face_stack.h"
#include "ui/shell/staff_players_cell_vc.h"

namespace ostrel {
namespace {

constexpr double talksFaceSide = 72;

// One stepped value: its caption, the minus button, the offer, the plus button and the ask.
// `what` names the offer's label ("salary"), `Part` the buttons and the ask ("Salary").
void buildStepperRow(View& panel, const std::string& what, const std::string& Part,
                     const std::string& caption) {
    auto* row = profileRow(panel, what + "Row");
    Label* name = profileLabel(*row, what + "Caption", 12, true);
    name->text = caption;
    name->layout().width = 64;
    auto stepper = [&](const std::string& outlet, const char* symbol) {
        auto* button = row->add<Button>(outlet);
        button->symbol = symbol;
        button->titleColor = Color::named("NavDarkGray");
        button->layout().width = button->layout().height = 32;
    };
    stepper("less" + Part + "But", "minus.circle.fill");
    Label* offer = profileLabel(*row, what + "Label", 15, true, "center");
    offer->textColor = Color::named("CustomBlack");
    offer->layout().grow = 1;
    offer->layout().height = 30;
    stepper("more" + Part + "But", "plus.circle.fill");
    profileLabel(*row, "e" + Part + "Label", 14, false, "right")->layout().width = 76;
}

void styleOfferLabel(Label& label) {
    label.layer().borderWidth = 1;
    label.layer().borderColor = Color::named("CustomThemeLightGray");
    label.layer().cornerRadius = 6;
}

}  // namespace

void StaffOfferVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().axis = Axis::Overlay;
    auto* content = root->add<View>("offerContent");
    addStaffHeader(*content, talksFaceSide, false);

    const std::vector<PanelTab> tabs = addPanelTabs(
        *content, "modeTabs",
        {{"newCont", "NEW CONTRACT"}, {"extCont", "EXTEND"}, {"restruct", "RESTRUCTURE"}});
    const std::array<const char*, 3> columns{"newContTab", "extContTab", "restructTab"};
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = tabs[i];
        tabViews_[i] = content->find(columns[i]);
    }
    tabs_[0].button->onTap = [this] { newContAct(); };
    tabs_[1].button->onTap = [this] { extContAct(); };
    tabs_[2].button->onTap = [this] { restructAct(); };

    contractOfferView_ = content->add<View>("contractOfferView");
    contractOfferView_->layout().spacing = 4;
    contractOfferView_->layout().padding = Insets::symmetric(6, 0);
    auto* heads = profileRow(*contractOfferView_, "offerHeads");
    profileLabel(*heads, "offerHeadSpace", 11, true)->layout().grow = 1;
    Label* offerHead = profileLabel(*heads, "offerHead", 11, true, "center");
    offerHead->text = "OFFER";
    offerHead->layout().grow = 1;
    Label* askHead = profileLabel(*heads, "askHead", 11, true, "right");
    askHead->text = "ASKING";
    askHead->layout().width = 76;
    buildStepperRow(*contractOfferView_, "salary", "Salary", "SALARY");
    buildStepperRow(*contractOfferView_, "bonus", "Bonus", "BONUS");
    buildStepperRow(*contractOfferView_, "length", "Length", "YEARS");
    auto* totals = profileRow(*contractOfferView_, "totalRow");
    Label* totalCaption = profileLabel(*totals, "totalCaption", 12, true);
    totalCaption->text = "TOTAL";
    totalCaption->layout().width = 64;
    Label* total = profileLabel(*totals, "totalLabel", 14, true, "center");
    total->textColor = Color::named("CustomBlack");
    total->layout().grow = 1;
    profileLabel(*totals, "eTotalLabel", 13, false, "right")->layout().width = 96;
    reduceCapSeg_ = contractOfferView_->add<SegmentedControl>(
        "reduceCapSeg", std::vector<std::string>{"FRONT LOAD", "EQUAL", "BONUS"});
    reduceCapSeg_->layout().margin = Insets::symmetric(2, 14);
    reduceCapSeg_->onValueChanged = [this] { reduceCapSegAct(); };
    Label* weight = profileLabel(*contractOfferView_, "contractWeight", 12, false, "center");
    weight->numberOfLines = 0;
    weight->layout().padding = Insets::symmetric(0, 14);

    restructureView_ = content->add<View>("restructureView");
    restructureView_->layout().spacing = 4;
    restructureView_->layout().padding = Insets::symmetric(8, 14);
    Label* how = profileLabel(*restructureView_, "restructCaption", 12, false, "center");
    how->text = "Move this season's salary into a bonus spread over the contract";
    how->numberOfLines = 0;
    restructSeg_ = restructureView_->add<SegmentedControl>(
        "restructSeg", std::vector<std::string>{"UNCHANGED", "HALF SALARY", "MINIMUM SALARY"});
    restructSeg_->onValueChanged = [this] { restructSegAct(); };

    auto* submit = content->add<View>("submitRow");
    submit->layout().padding = Insets::symmetric(4, 14);
    addActionButton(*submit, "submitOfferView", "SUBMIT OFFER", "ThemeGreen")->onTap = [this] {
        submitOfferButton();
    };

    // Laid out as the year rows are.
    auto* tableHead = profileRow(*content, "tableHead");
    tableHead->layout().padding = Insets::symmetric(2, 10);
    const std::array<std::pair<const char*, const char*>, 5> heads5{{{"tableHeadOne", "SEASON"},
                                                                     {"tableHeadTwo", "SALARY"},
                                                                     {"tableHeadThree", "BONUS"},
                                                                     {"tableHeadFour", "TOTAL"},
                                                                     {"tableHeadFive", "BUDGET"}}};
    for (const auto& [name, text] : heads5) {
        Label* l = profileLabel(*tableHead, name, 11, true,
                                std::string(name) == "tableHeadOne" ? "left" : "right");
        l->text = text;
        l->layout().grow = 1;
    }
    contractTable_ = content->add<TableView>("contractTable");
    contractTable_->layout().grow = 1;
    contractTable_->rowHeight = 30;
    contractTable_->allowsSelection = false;
    contractTable_->registerCell("contractCell", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::ContractYear);
    });

    // The answer, over the offer.
    responseView_ = root->add<View>("responseView");
    responseView_->backgroundColor = Color::named("CustomWhite");
    responseView_->layout().justify = "center";
    responseView_->layout().align = "center";
    responseView_->layout().spacing = 8;
    responseView_->layout().padding = Insets::all(24);
    auto* symbols = cellStack(*responseView_, "responseSymbols", Axis::Horizontal);
    symbols->layout().spacing = 12;
    for (const char* name : {"responseImg", "responseImgB"}) squareImage(*symbols, name, 40);
    profileLabel(*responseView_, "responseHeadline", 28, true, "center");
    profileLabel(*responseView_, "responseValueTitle", 12, true, "center");
    Label* value = profileLabel(*responseView_, "responseValue", 24, true, "center");
    value->textColor = Color::named("CustomBlack");
    profileLabel(*responseView_, "responseLength", 15, true, "center");
    Label* feedback = profileLabel(*responseView_, "responseFeedback", 15, false, "center");
    feedback->numberOfLines = 0;
    responseButL_ = addActionButton(*responseView_, "responseButL", "", "ThemeGreen");
    responseButL_->layout().width = 260;
    responseButL_->onTap = [this] { responseButLAct(); };

    for (const char* name : {"salaryLabel", "bonusLabel", "lengthLabel"})
        styleOfferLabel(*root->outlet<Label>(name));
    setView(std::move(root));
}

}  // namespace ostrel
