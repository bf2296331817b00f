/*
 * Fills the parts of a list cell that several kinds of row share. Each function works on a cell
 * that may have shown another row before, so it sets or clears what it is responsible for instead
 * of relying on a fresh state. The arrows come from a label list: its first entry picks the image,
 * tint and number, and for a decline the second entry can change the number.
 */
#include "ui/cells/cell_steps.h"

#include <string_view>
#include <utility>

#include "ui/look/rating_display.h"

namespace ostrel {

void showRating(StaffPlayersCellVC& cell, Int rating) {
    cell.playerRatingLabel->text = std::to_string(rating);
    // A pick's row, drawn before in this cell, took the circle away.
    cell.playerRatingCircle->setSymbol("circle.fill");
    cell.playerRatingCircle->tintColor = Color::named(ratingColorName(rating));
}

namespace {
// What one rising label shows: how many arrows, and their image and tint.
struct DevArrowRow {
    std::string_view label;
    int arrows;
    const char* image;
    const char* tint;
};
constexpr DevArrowRow kRisingArrows[] = {
    {"SLOW DEV", 1, "ArrowSmallUp", "RatAmber"},
    {"NORMAL DEV", 1, "ArrowUp", "RatDarkGreen"},
    {"QUICK DEV", 2, "ArrowUp", "RatDarkGreen"},
    {"SUPER DEV", 3, "ArrowUp", "RatDarkGreen"},
};
// A player's decline by its pace; any other pace shows one arrow.
constexpr std::pair<std::string_view, int> kDeclineArrows[] = {{"FAST", 3}, {"MED", 2}};
}  // namespace

void showDevArrows(StaffPlayersCellVC& cell, const std::vector<std::string>& label,
                   bool staffDecline) {
    // A list that is empty or starts with an unknown label keeps this count of 0, and all three
    // arrows are cleared.
    int count = 0;
    const char* image = "";
    const char* tint = "";
    if (!label.empty() && label[0] == "DECLINE") {
        image = "ArrowDown";
        tint = "RatDarkRed";
        count = staffDecline ? 3 : 1;
        // The pace counts for players only: "DECLINE" with "MED" gives two arrows, "DECLINE" alone
        // one.
        if (!staffDecline && label.size() > 1)
            for (const auto& [pace, arrows] : kDeclineArrows)
                if (label[1] == pace) count = arrows;
    } else if (!label.empty()) {
        for (const DevArrowRow& row : kRisingArrows) {
            if (label[0] == row.label) {
                count = row.arrows;
                image = row.image;
                tint = row.tint;
            }
        }
    }
    ImageView* arrows[] = {cell.playerDevSpdA, cell.playerDevSpdB, cell.playerDevSpdC};
    for (int i = 0; i < 3; ++i) {
        if (i < count) {
            arrows[i]->setImage(image);
            arrows[i]->tintColor = Color::named(tint);
        } else {
            arrows[i]->clear();
        }
    }
}

void showRatingChange(Label& label, Int change) {
    if (change == 0) {
        label.text.clear();
        return;
    }
    label.textColor = Color::named(change > 0 ? "RatDarkGreen" : "RatDarkRed");
    // Only the plus has to be added, since std::to_string writes the minus itself.
    label.text = (change > 0 ? "+" : "") + std::to_string(change);
}

}  // namespace ostrel
