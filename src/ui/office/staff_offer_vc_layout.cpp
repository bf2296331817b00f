// The contract talks' views: the header, the mode tabs, the offer and restructure panels with
// their steppers and choices, the year table, and the answer panel laid over all of it.
#include <array>

#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/talks_parts.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_offer_vc.h"

namespace ostrel {
namespace {

constexpr double talksFaceSide = 72;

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

    const TalksOfferPanel offerPanel = addTalksOfferPanel(*content);
    contractOfferView_ = offerPanel.panel;
    reduceCapSeg_ = offerPanel.reduceCapSeg;
    reduceCapSeg_->onValueChanged = [this] { reduceCapSegAct(); };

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
    addTalksResponsePanel(*responseView_);
    responseButL_ = addActionButton(*responseView_, "responseButL", "", "ThemeGreen");
    responseButL_->layout().width = 260;
    responseButL_->onTap = [this] { responseButLAct(); };

    setView(std::move(root));
}

}  // namespace ostrel
