/*
 * Builds the view tree of a list cell once, in the constructor, and keeps pointers to the parts
 * that a row fills later. The prototype picks one builder, so outlets that belong only to other
 * layouts stay null, and a configure method needs a cell whose prototype holds the outlets it
 * writes. Children are added in the order they stand across or down the cell, and columns with a
 * grow value share the width the fixed ones leave.
 */
#include "ui/cells/staff_players_cell_vc.h"

#include "ui/look/cell_layout.h"

namespace ostrel {

StaffPlayersCellVC::StaffPlayersCellVC(Prototype prototype) {
    layout().axis = Axis::Horizontal;
    switch (prototype) {
        case Prototype::Person:
            buildPerson(false);
            break;
        // Minicamp is the person layout with one more label, so both prototypes share buildPerson
        // and differ only in its flag.
        case Prototype::Minicamp:
            buildPerson(true);
            break;
        case Prototype::Position:
            buildPosition();
            break;
        case Prototype::Offer:
            buildOffer();
            break;
        case Prototype::ContractYear:
            buildContractYear();
            break;
    }
}

// The row runs from position box, face and names to the second column, rating and injury box. Of
// the columns set up here only the names grow: the fixed widths 36, 84, 44 and 28 take 192 before
// face, gaps and padding are counted, so widening one of them narrows the name.
void StaffPlayersCellVC::buildPerson(bool withPotential) {
    playerWholeBg = cellStack(*this, "playerWholeBg", Axis::Horizontal);
    playerWholeBg->layout().grow = 1;
    playerWholeBg->layout().padding = Insets::symmetric(4, 8);
    // Tight, for the name's room on the narrowest phone.
    playerWholeBg->layout().spacing = 4;

    playerPosBg = cellStack(*playerWholeBg, "playerPosBg", Axis::Vertical);
    playerPosBg->layout().width = 36;
    playerPosBg->layer().cornerRadius = 6;
    playerPosLabel = cellLabel(*playerPosBg, "playerPosLabel", 13, true, "center");
    playerNumLabel = cellLabel(*playerPosBg, "playerNumLabel", 11, false, "center");

    addPlayerFace(*playerWholeBg, 44, 52);

    View* names = cellStack(*playerWholeBg, "playerNames", Axis::Vertical);
    names->layout().align = "stretch";
    names->layout().grow = 1;
    playerNameLabel = cellLabel(*names, "playerNameLabel", 15, true);
    playerNameLabel->textColor = Color::named("CustomBlack");
    // The fixed columns leave a phone's row little room: a long name takes a second line, and
    // a word too wide for it a smaller size, rather than losing its end.
    playerNameLabel->numberOfLines = 2;
    playerNameLabel->minimumScaleFactor = kNameMinimumScale;
    playerMainSubLabel = cellLabel(*names, "playerMainSubLabel", 12, false);
    // The same for a long archetype with the age after it ("Receiving Back (24)").
    playerMainSubLabel->numberOfLines = 2;
    if (withPotential) {
        // Both potential outlets stay null without the flag. The text is white, so the row has to
        // give this box a background colour for it to be read.
        potRatingStatementBg = cellStack(*names, "potRatingStatementBg", Axis::Horizontal);
        potRatingStatementBg->layer().cornerRadius = 4;
        potRatingStatementBg->layout().padding = Insets::symmetric(1, 6);
        potRatingStatement = cellLabel(*potRatingStatementBg, "potRatingStatement", 10, true);
        potRatingStatement->textColor = Color::white();
    }

    View* second = cellStack(*playerWholeBg, "playerSecond", Axis::Vertical);
    second->layout().width = 84;
    second->layout().align = "stretch";
    playerSecHeadLabel = cellLabel(*second, "playerSecHeadLabel", 13, true, "right");
    playerSecSubLabel = cellLabel(*second, "playerSecSubLabel", 12, false, "right");
    // The longest of these ("Plybk: 100%") is a little wider than the column on every phone.
    playerSecHeadLabel->minimumScaleFactor = playerSecSubLabel->minimumScaleFactor = 0.85;

    View* rating = cellStack(*playerWholeBg, "playerRating", Axis::Vertical);
    rating->layout().width = 44;
    // An overlay puts its children on the same spot: ovrPickLabel lies over the rating figure, and
    // text in both would overlap.
    View* circle = cellStack(*rating, "", Axis::Overlay);
    auto [ring, figure] = circleBadge(*circle, "playerRatingCircle", "playerRatingLabel", 36);
    playerRatingCircle = ring;
    playerRatingLabel = figure;
    ovrPickLabel = cellLabel(*circle, "ovrPickLabel", 11, true, "center");
    View* arrows = cellStack(*rating, "playerDevSpd", Axis::Horizontal);
    playerDevSpdA = squareImage(*arrows, "playerDevSpdA", 10);
    playerDevSpdB = squareImage(*arrows, "playerDevSpdB", 10);
    playerDevSpdC = squareImage(*arrows, "playerDevSpdC", 10);
    playerRatingImprovLabel = cellLabel(*arrows, "playerRatingImprovLabel", 10, true);

    // A row without an injury can reuse this box: the staff "Award" row puts its cup image here.
    playerInjBg = cellStack(*playerWholeBg, "playerInjBg", Axis::Vertical);
    playerInjBg->layout().width = 28;
    playerInjBg->layer().cornerRadius = 6;
    playerInjCircle = squareImage(*playerInjBg, "playerInjCircle", 16);
    playerInjCircle->tintColor = Color::white();
    playerInjLen = cellLabel(*playerInjBg, "playerInjLen", 10, true, "center");
    playerInjLen->textColor = Color::white();
}

// Fixed columns take 40 for the position and 3 x 34 = 102 for the counts; the starters and depth
// groups share what is left. playerPosLabel is the same outlet the person layout uses, here
// without a box around it.
void StaffPlayersCellVC::buildPosition() {
    layout().padding = Insets::symmetric(6, 10);
    layout().spacing = 8;
    layout().align = "center";
    playerPosLabel = cellLabel(*this, "playerPosLabel", 14, true);
    playerPosLabel->layout().width = 40;
    // The last three parameters are references to the member pointers, so each call fills one set
    // of outlets; passed by value, the members would stay null.
    auto figure = [&](const std::string& circle, const std::string& rat, const std::string& rank,
                      ImageView*& circleOut, Label*& ratOut, Label*& rankOut) {
        View* group = cellStack(*this, "", Axis::Vertical);
        group->layout().grow = 1;
        auto [ring, value] = circleBadge(*group, circle, rat, 32);
        circleOut = ring;
        ratOut = value;
        rankOut = cellLabel(*group, rank, 11, false, "center");
    };
    figure("startersCircle", "startersRat", "startersRank", startersCircle, startersRat,
           startersRank);
    figure("depthCircle", "depthRat", "depthRank", depthCircle, depthRat, depthRank);
    // Only the figure above is returned as an outlet. The caption is written once here and no row
    // needs to touch it.
    auto count = [&](const std::string& name, const char* caption) {
        View* group = cellStack(*this, "", Axis::Vertical);
        group->layout().width = 34;
        Label* value = cellLabel(*group, name, 14, true, "center");
        cellLabel(*group, "", 9, false, "center")->text = caption;
        return value;
    };
    injNum = count("injNum", "INJ");
    irNum = count("irNum", "IR");
    suspendNum = count("suspendNum", "SUS");
}

void StaffPlayersCellVC::buildOffer() {
    offerBg = cellStack(*this, "offerBg", Axis::Horizontal);
    offerBg->layout().grow = 1;
    offerBg->layout().padding = Insets::symmetric(4, 10);
    offerBg->layout().spacing = 6;
    auto [circle, code] = circleBadge(*offerBg, "tmCircleImg", "tmCircleName", 32);
    tmCircleImg = circle;
    tmCircleName = code;
    // Each pair holds the address of a member pointer, so the write through outlet reaches the
    // member even though the pair is a copy. The order of the list is the order of the columns.
    for (auto [outlet, name] : {std::pair{&offSal, "offSal"}, std::pair{&offGuar, "offGuar"},
                                std::pair{&offTot, "offTot"}, std::pair{&offYrs, "offYrs"}}) {
        *outlet = cellLabel(*offerBg, name, 13, false, "right");
        (*outlet)->layout().grow = 1;
    }
}

void StaffPlayersCellVC::buildContractYear() {
    layout().align = "center";
    layout().padding = Insets::symmetric(4, 10);
    layout().spacing = 6;
    // The columns go straight into the cell, with no background stack as in buildOffer, so the
    // padding and spacing are set on the cell itself.
    for (auto [outlet, name] : {std::pair{&contractYr, "contractYr"}, std::pair{&salary, "salary"},
                                std::pair{&guarantee, "guarantee"}, std::pair{&capHit, "capHit"},
                                std::pair{&capSpace, "capSpace"}}) {
        *outlet = cellLabel(*this, name, 13, false, "right");
        (*outlet)->layout().grow = 1;
    }
    // Has to follow the loop, which creates the label and aligns it right like the money columns.
    contractYr->alignment = "left";
}

}  // namespace ostrel
