/*
 * Turns plain values into what a list row shows: dollar amounts into short million texts, signs,
 * ratings and row numbers into colours, and development labels into up to three arrows. The
 * drawing helpers write straight into the label or cell they are given. Two helpers look beyond
 * their arguments: salaryShareLeft reads the game state, and clubNamed asks the store through a
 * memo kept per thread.
 */
#include "ui/shell/cell_steps.h"

#include <algorithm>

#include "core/format.h"
#include "records/game_state.h"
#include "store/store.h"
#include "store/store_memo.h"
#include "ui/shell/rating_display.h"
#include "ui/shell/team_colors.h"

namespace ostrel {

Color rowShade(int row) {
    return Color::named(row % 2 == 0 ? "ThemeVeryLightGray" : "CustomWhite");
}

std::string dollarsRounded(Int dollars) {
    return "$" + millionsRounded(dollars) + "M";
}
std::string dollarsCut(Int dollars) {
    return "$" + millionsTruncated(dollars) + "M";
}
std::string dollarsWhole(Int dollars) {
    return "$" + millionsWhole(dollars) + "M";
}

std::string contractMoney(Int dollars) {
    return "$" + millionsTruncated(dollars) + "m";
}

void showMoneyRoom(Label& label, Int room) {
    if (room < 0) {
        // The sign is dropped before formatting because the brackets already stand for it.
        label.text = "($" + millionsTruncated(-room) + "m)";
        label.textColor = Color::named("RatRed");
    } else {
        label.text = contractMoney(room);
        label.textColor = Color::named("CustomBlack");
    }
}

Int yearEntry(const std::vector<Int>& list, int index) {
    // A negative index also gives 0; it is tested before the cast, which would turn it into a huge
    // position.
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : 0;
}

Int salaryShareLeft() {
    const Int weeks = gameState().curSeasonLength;
    // Without a season length the whole salary counts as unpaid, and the division below never
    // meets a zero.
    if (weeks <= 0) return 100;
    // Clamping keeps the share between 0 and 100. With 17 weeks, week 1 gives 17 * 100 / 17 = 100,
    // week 10 gives 8 * 100 / 17 = 47, and week 18 or later gives 0. Multiplying first matters: 8
    // / 17 alone would already be 0.
    const Int week = std::clamp<Int>(gameState().curWeek, 1, weeks + 1);
    return (weeks + 1 - week) * 100 / weeks;
}

std::string yearsText(Int years) {
    return std::to_string(years) + (years == 1 ? " YEAR" : " YEARS");
}

std::optional<TeamNew> clubNamed(const std::string& name) {
    // Every row of a list asks for its player's club: one read per club until the store changes.
    thread_local StoreMemo<std::string, std::optional<TeamNew>> clubs;
    // An unknown name yields an empty optional, so callers must test the result before using it.
    return clubs.get(name, [&] { return store().first<TeamNew>(field(&TeamNew::name) == name); });
}

void showRating(StaffPlayersCellVC& cell, Int rating) {
    cell.playerRatingLabel->text = std::to_string(rating);
    // A pick's row, drawn before in this cell, took the circle away.
    cell.playerRatingCircle->setSymbol("circle.fill");
    cell.playerRatingCircle->tintColor = Color::named(ratingColorName(rating));
}

namespace {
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
    // An empty list or an unknown label leaves the count at 0; the image and tint then go unused
    // and all three arrows are cleared.
    int count = 0;
    const char* image = "";
    const char* tint = "";
    if (!label.empty() && label[0] == "DECLINE") {
        image = "ArrowDown";
        tint = "RatDarkRed";
        // A declining player starts at one arrow and his pace may raise that: "DECLINE" with "MED"
        // gives two, "DECLINE" alone stays at one.
        count = staffDecline ? 3 : 1;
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
    // Every arrow is either set or cleared, so a reused cell keeps none from the row it showed
    // before.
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
    // Only the plus is added by hand, since to_string writes the minus itself.
    label.text = (change > 0 ? "+" : "") + std::to_string(change);
}

}  // namespace ostrel
