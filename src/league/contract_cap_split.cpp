/*
 * Splits this year's salary by the percentage of the season left and adds the guarantees to the
 * old club's part.
 */
#include "league/contract_cap_split.h"

#include <algorithm>

#include "league/season_length.h"

namespace ostrel {

CapSplit contractCapSplit(const PlayerNew& player) {
    if (player.length <= 0 || player.salary.empty()) return {};
    const Int percentLeft = seasonPercentLeft();
    const Int thisYearGuarantee = player.guarantee.empty() ? 0 : player.guarantee.front();
    // Guarantees listed beyond the contract's length are not counted.
    const std::size_t years =
        std::min(static_cast<std::size_t>(player.length), player.guarantee.size());
    Int laterGuarantees = 0;
    for (std::size_t year = 1; year < years; ++year) laterGuarantees += player.guarantee[year];

    const Int salary = player.salary.front();
    // With salary 1000, 75 percent left and guarantees {200, 100} over two years, due is 750, kept
    // is 200 + 100 + 250 = 550 and later is 100 - 750 = -650.
    CapSplit split;
    split.due = salary * percentLeft / 100;
    split.kept = thisYearGuarantee + laterGuarantees + salary * (100 - percentLeft) / 100;
    split.later = laterGuarantees - split.due;
    return split;
}

}  // namespace ostrel
