// The one scale of trade values that players and draft picks share: picks are worth 5 to
// 3000, a fringe player about 0, a starter a few hundred, a star a few thousand. One value is
// a marker rather than a worth: a player who refuses the user's club is priced out with it,
// and it never goes into a sum.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "records/draft_pick.h"

namespace ostrel {

inline constexpr Int lowestPickTradeValue = 5;
inline constexpr Int highestPickTradeValue = 3000;
// A player the user's club cannot acquire.
inline constexpr Int pricedOutTradeValue = 99999;

inline bool isPricedOut(Int value) {
    return value == pricedOutTradeValue;
}

// The sum of one side's values; nullopt when one of them prices a player out.
std::optional<Int> tradeValueTotal(std::span<const Int> values);

// A value as the trade rows show it: "12,500", or "-" for a priced-out player.
std::string tradeValueText(Int value);
// A side's total as shown: grouped digits, or "-" when a player in it is priced out.
std::string tradeValueTotalText(std::span<const Int> values);

// The pick's value from its overall number (3000 for the first, single figures for the
// last), less 5 % when it belongs to a later draft than the coming one. Reads the calendar.
Int pickTradeValue(const DraftPickNew& pick);

}  // namespace ostrel
