// The week's discipline events: failed drug tests early in the season, at most one conduct
// offence, and now and then a fight at the user's training ground. Suspended players are run
// down by the weekly count-down; the user hears of his own players from his head coach, and
// the league hears of suspended club players through a social post.
#pragma once

#include <array>
#include <string_view>

#include "store/store.h"

namespace ostrel {

// An offence and its suspension in games, a fresh draw in low ... high each week.
struct Offence {
    std::string_view text;
    Int low;
    Int high;
};
extern const std::array<Offence, 20> offenceTable;

// The draw that favours the front of a list of `count` rows: k within the first reach + 1
// places, then an index from 0 to k. Always inside the list; -1 for an empty list.
Int frontWeightedIndex(Int count, Int reach);

// Inside the caller's write.
void runDisciplineEvents(WriteTx& tx);

}  // namespace ostrel
