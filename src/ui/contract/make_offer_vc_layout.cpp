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
#include "ui/talks/talks_parts.h"

namespace ostrel {
namespace {

// The player panel: face, position, club, age, style, status, rating and development.
void addPlayerPanel(View& root) {
    // The labels get no text here and no pointer to them is kept, so code that fills them has to
    // find them by these names; a renamed view must be renamed there too.
    auto* header = root.add<View>("playerPanel");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(8, 14);
    // This object is dropped when the function ends; the face views added under the header are
    // what remains.
    PlayerFaceOutlets face;
    face.addPlayerFace(*header, 72, 80);
    auto* words = header->add<View>("playerWords");
    // The words take the width left over between the face and the rating column.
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
    // circleBadge returns a pair, and its second part is the label that holds the figure.
    Label* figure = circleBadge(*rating, "playerRatingCircle", "playerRatingOVR", 52).second;
    figure->font = Font::system(20, true);
    cellLabel(*rating, "playerRatingOVRChange", 12, true, "center");
    auto* dev = cellStack(*rating, "playerDevSpeedView", Axis::Vertical);
    cellLabel(*dev, "playerDevSpeed", 10, true, "center");
}

}  // namespace

// Views stack in the order they are added, so moving a block here moves it on screen. The overlays
// go on the root beside the content, not inside it, which lets them cover the talks, and the
// answer panel is added last so that it lies over the competing offers too.
void MakeOfferVC::loadView() {
    auto root = std::make_unique<View>();
    View& content = addContent(*root);
    addPlayerPanel(content);

    // The position in this list is the mode number that currentTerms casts: new contract 0,
    // extension 1, restructure 2, tag 3. A tab added or moved here changes what is submitted.
    addModeTabs(content, {{"newCont", "NEW CONTRACT"},
                          {"extCont", "EXTEND"},
                          {"restruct", "RESTRUCTURE"},
                          {"tag", "TAG"}});
    // This has to follow addModeTabs, which makes the fourth tab that the index 3 refers to.
    tabs_[3].button->onTap = [this] { tagAct(); };
    addTermsPanels(content);

    tagOfferView_ = content.add<View>("tagOfferView");
    tagOfferView_->layout().spacing = 4;
    tagOfferView_->layout().padding = Insets::symmetric(8, 14);
    Label* tagHeader = cellLabel(*tagOfferView_, "tagNumberHeader", 12, false, "center");
    tagHeader->numberOfLines = 0;
    // The order of the two titles matters: currentTerms takes index 1 as the tag being chosen.
    tagSeg_ = tagOfferView_->add<SegmentedControl>("tagSeg",
                                                   std::vector<std::string>{"NO", "FRANCHISE TAG"});
    // The lambda captures the screen, not the table, so contractTable_ is read when the choice
    // changes and need not be set yet at this point.
    tagSeg_->onValueChanged = [this] { contractTable_->reloadData(); };

    addSubmitRow(content);

    tableOfferView_ = content.add<View>("tableOfferView");
    tableOfferView_->layout().padding = Insets::symmetric(2, 14);
    compOfferButton_ = tableOfferView_->add<Button>("compOfferButton");
    compOfferButton_->font = Font::system(13, true);
    compOfferButton_->titleColor = Color::named("ThemeGreen");
    compOfferButton_->onTap = [this] { compOfferButtonAct(); };

    addYearTable(content, {"SEASON", "SALARY", "BONUS", "CAP HIT", "CAP SPACE"},
                 [] { return std::make_unique<PlayerCellVC>(); });

    // The other clubs' open offers, over the talks.
    View* card = addOverlay(*root, "compOffersView");
    // addOverlay returns the inner card, but the member keeps the view around it, so hiding that
    // one view takes the card away with it.
    compOffersView_ = card->superview();
    Label* compTitle = cellLabel(*card, "compOffersTitle", 15, true, "center");
    compTitle->text = "COMPETING OFFERS";
    compOfferTable_ = card->add<TableView>("compOfferTable");
    compOfferTable_->layout().height = 320;
    compOfferTable_->allowsSelection = false;
    compOfferTable_->registerCell("offerCell", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::Offer);
    });
    // This cell's text doesn't depend on any row, so it is set once when the cell is made and
    // needs no configuring later.
    compOfferTable_->registerCell("noOfferCell", [] {
        auto cell = std::make_unique<TableViewCell>();
        cellLabel(*cell, "noOfferText", 13, false, "center")->text =
            "No other club has made an offer";
        return cell;
    });
    auto* close = addActionButton(*card, "compOfferDismiss", "CLOSE", "ThemeGreen");
    close->onTap = [this] { compOfferDismiss(); };

    // The answer, over the talks.
    addAnswerPanel(*root, "MAKE ANOTHER OFFER");
    // The finished tree is handed over last. The move leaves root empty, but the raw pointers kept
    // in the members still point at the same views, which live as long as the tree does.
    setView(std::move(root));
}

}  // namespace ostrel
