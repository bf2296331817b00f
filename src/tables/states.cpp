// Home-state lookups and the weighted draw.
#include "tables/states.h"

#include "core/fatal.h"
#include "core/random.h"

namespace ostrel {

std::string_view stateAbbr(std::string_view state) {
    for (const HomeStateRow& row : homeStateTable)
        if (row.name == state) return row.abbr;
    return state;
}

std::string_view homeStateForRoll(Int roll) {
    OSTREL_CHECK(roll >= 0 && roll < 100, "home-state roll out of range");
    // The cumulative values rise to 100, so the first row that reaches roll + 1 owns the roll: 4
    // needs 5 and gives Alabama, 5 needs 6 and gives Arizona, 99 needs 100 and gives Wisconsin.
    for (const HomeStateRow& row : homeStateTable)
        if (row.cumulative >= roll + 1) return row.name;
    OSTREL_FATAL("home-state weights end below 100");
}

std::string drawHomeState() {
    return std::string(homeStateForRoll(randomBelow(100)));
}

}  // namespace ostrel
