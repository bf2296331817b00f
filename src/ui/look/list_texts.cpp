/*
 * Formats what list rows share: shades, money and year texts, and the lookup of a club by name.
 * Most functions depend on their arguments alone, but salaryShareLeft reads the game state, and
 * clubNamed reads the store through a memo kept per thread.
 */
#include "ui/look/list_texts.h"

#include <algorithm>

#include "core/format.h"
#include "records/game_state.h"
#include "store/store.h"
#include "store/store_memo.h"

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
        // The brackets stand for the minus sign, so the amount is negated first: -1,250,000 reads
        // "($1.2m)".
        label.text = "($" + millionsTruncated(-room) + "m)";
        label.textColor = Color::named("RatRed");
    } else {
        label.text = contractMoney(room);
        label.textColor = Color::named("CustomBlack");
    }
}

Int yearEntry(const std::vector<Int>& list, int index) {
    // A negative index gives 0 as well.
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : 0;
}

Int salaryShareLeft() {
    const Int weeks = gameState().curSeasonLength;
    // Guards the division below; a season without a length counts as wholly unpaid.
    if (weeks <= 0) return 100;
    const Int week = std::clamp<Int>(gameState().curWeek, 1, weeks + 1);
    // The current week still counts as unpaid. With 17 weeks, week 1 gives 100, week 9 gives 900 /
    // 17 = 52, and week 18 or later is clamped to 18 and gives 0.
    return (weeks + 1 - week) * 100 / weeks;
}

std::string yearsText(Int years) {
    return std::to_string(years) + (years == 1 ? " YEAR" : " YEARS");
}

std::optional<TeamNew> clubNamed(const std::string& name) {
    // Every row of a list asks for its player's club: one read per club until the store changes.
    thread_local StoreMemo<std::string, std::optional<TeamNew>> clubs;
    return clubs.get(name, [&] { return store().first<TeamNew>(field(&TeamNew::name) == name); });
}

}  // namespace ostrel
