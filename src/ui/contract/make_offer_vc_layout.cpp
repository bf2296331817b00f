// The contract talks' views: the player panel, the mode tabs, the offer, restructure and tag
// panels with their steppers and choices, the year table, the competing offers and the answer
// panel laid over all of it.
#include "ui/cells/player_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/talks_parts.h"

namespace ostrel {
namespace {

View* talksRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    row->layout().padding = Insets::symmetric(2, 14);
    return row;
}

// The player panel: face, position, club, age, style, status, rating and development.
void addPlayerPanel(View& root) {
    auto* header = root.add<View>("playerPanel");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(8, 14);
    PlayerFaceOutlets face;
    face.addPlayerFace(*header, 72, 80);
    auto* words = header->add<View>("playerWords");
    words->layout().grow = 1;
    words->layout().spacing = 1;
    cellLabel(*words, "playerPosition", 15, true)->textColor = Color::named("CustomBlack");
    cellLabel(*words, "playerTeam", 13, true);
    cellLabel(*words, "playerAge", 12, false);
    cellLabel(*words, "playerStyle", 12, false);
    auto* status = cellStack(*words, "playerStatusRow", Axis::Horizontal);
    status->layout().spacing = 4;
    squareImage(*status, "playerInjImg", 14)->tintColor = Color::named("RatRed");
    cellLabel(*status, "playerStatus", 12, true);
    cellLabel(*status, "playerInjLen", 12, false);
    auto* rating = cellStack(*header, "playerRatingView", Axis::Vertical);
    rating->layout().spacing = 2;
    Label* figure = circleBadge(*rating, "playerRatingCircle", "playerRatingOVR", 52).second;
    figure->font = Font::system(20, true);
    cellLabel(*rating, "playerRatingOVRChange", 12, true, "center");
    auto* dev = cellStack(*rating, "playerDevSpeedView", Axis::Vertical);
    cellLabel(*dev, "playerDevSpeed", 10, true, "center");
}

void addTableHead(View& parent) {
    auto* head = talksRow(parent, "tableHead");
    head->layout().padding = Insets::symmetric(2, 10);
    const std::pair<const char*, const char*> heads[] = {{"tableHeadOne", "SEASON"},
                                                         {"tableHeadTwo", "SALARY"},
                                                         {"tableHeadThree", "BONUS"},
                                                         {"tableHeadFour", "CAP HIT"},
                                                         {"tableHeadFive", "CAP SPACE"}};
    for (const auto& [name, text] : heads) {
        Label* l = cellLabel(*head, name, 11, true,
                             std::string(name) == "tableHeadOne" ? "left" : "right");
        l->text = text;
        l->layout().grow = 1;
    }
}

}  // namespace

void MakeOfferVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().axis = Axis::Overlay;
    auto* content = root->add<View>("offerContent");
    addPlayerPanel(*content);

    const std::vector<PanelTab> tabs = addPanelTabs(*content, "modeTabs",
                                                    {{"newCont", "NEW CONTRACT"},
                                                     {"extCont", "EXTEND"},
                                                     {"restruct", "RESTRUCTURE"},
                                                     {"tag", "TAG"}});
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = tabs[i];
        tabViews_[i] = tabs[i].button->superview();
    }
    tabs_[0].button->onTap = [this] { newContAct(); };
    tabs_[1].button->onTap = [this] { extContAct(); };
    tabs_[2].button->onTap = [this] { restructAct(); };
    tabs_[3].button->onTap = [this] { tagAct(); };

    const TalksOfferPanel offerPanel = addTalksOfferPanel(*content);
    contractOfferView_ = offerPanel.panel;
    reduceCapSeg_ = offerPanel.reduceCapSeg;
    reduceCapSeg_->onValueChanged = [this] { reduceCapSegAct(); };

    restructureView_ = content->add<View>("restructureView");
    restructureView_->layout().spacing = 4;
    restructureView_->layout().padding = Insets::symmetric(8, 14);
    Label* how = cellLabel(*restructureView_, "restructCaption", 12, false, "center");
    how->text = "Move this season's salary into a bonus spread over the contract";
    how->numberOfLines = 0;
    restructSeg_ = restructureView_->add<SegmentedControl>(
        "restructSeg", std::vector<std::string>{"UNCHANGED", "HALF SALARY", "MINIMUM SALARY"});
    restructSeg_->onValueChanged = [this] { contractTable_->reloadData(); };

    tagOfferView_ = content->add<View>("tagOfferView");
    tagOfferView_->layout().spacing = 4;
    tagOfferView_->layout().padding = Insets::symmetric(8, 14);
    Label* tagHeader = cellLabel(*tagOfferView_, "tagNumberHeader", 12, false, "center");
    tagHeader->numberOfLines = 0;
    tagSeg_ = tagOfferView_->add<SegmentedControl>("tagSeg",
                                                   std::vector<std::string>{"NO", "FRANCHISE TAG"});
    tagSeg_->onValueChanged = [this] { contractTable_->reloadData(); };

    auto* submit = content->add<View>("submitRow");
    submit->layout().padding = Insets::symmetric(4, 14);
    addActionButton(*submit, "submitOfferView", "SUBMIT OFFER", "ThemeGreen")->onTap = [this] {
        submitOfferButton();
    };

    tableOfferView_ = content->add<View>("tableOfferView");
    tableOfferView_->layout().padding = Insets::symmetric(2, 14);
    compOfferButton_ = tableOfferView_->add<Button>("compOfferButton");
    compOfferButton_->font = Font::system(13, true);
    compOfferButton_->titleColor = Color::named("ThemeGreen");
    compOfferButton_->onTap = [this] { compOfferButtonAct(); };

    addTableHead(*content);
    contractTable_ = content->add<TableView>("contractTable");
    contractTable_->layout().grow = 1;
    contractTable_->rowHeight = 30;
    contractTable_->allowsSelection = false;
    contractTable_->registerCell("contractCell", [] { return std::make_unique<PlayerCellVC>(); });

    // The other clubs' open offers, over the talks.
    View* card = addOverlay(*root, "compOffersView");
    compOffersView_ = card->superview();
    Label* compTitle = cellLabel(*card, "compOffersTitle", 15, true, "center");
    compTitle->text = "COMPETING OFFERS";
    compOfferTable_ = card->add<TableView>("compOfferTable");
    compOfferTable_->layout().height = 320;
    compOfferTable_->allowsSelection = false;
    compOfferTable_->registerCell("offerCell", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::Offer);
    });
    compOfferTable_->registerCell("noOfferCell", [] {
        auto cell = std::make_unique<TableViewCell>();
        cellLabel(*cell, "noOfferText", 13, false, "center")->text =
            "No other club has made an offer";
        return cell;
    });
    auto* close = addActionButton(*card, "compOfferDismiss", "CLOSE", "ThemeGreen");
    close->onTap = [this] { compOfferDismiss(); };

    // The answer, over the talks.
    responseView_ = root->add<View>("responseView");
    addTalksResponsePanel(*responseView_);
    responseButL_ =
        addActionButton(*responseView_, "responseButL", "MAKE ANOTHER OFFER", "ThemeGreen");
    responseButL_->layout().width = 260;
    responseButL_->onTap = [this] { responseButLAct(); };
    setView(std::move(root));
}

}  // namespace ostrel
