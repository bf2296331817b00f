/*
 * Hands out mutable references to three separate tables, each filled on its first call with every
 * listed position at 0 and then kept, changes included, until the program ends.
 */
#include "tables/positions.h"

namespace ostrel {
namespace {

// Iterating the result follows the text order of the keys ("C", "CB", "DE"), not positionList.
std::map<std::string, Int> zeroPerPosition() {
    std::map<std::string, Int> out;
    for (std::string_view position : positionList) out.emplace(position, 0);
    return out;
}

}  // namespace

std::optional<std::size_t> positionIndex(std::string_view position) {
    for (std::size_t i = 0; i < positionList.size(); ++i)
        if (positionList[i] == position) return i;
    return std::nullopt;
}

std::map<std::string, Int>& draftPosCount() {
    static std::map<std::string, Int> table = zeroPerPosition();
    return table;
}

std::map<std::string, Int>& draftPosBestScore() {
    static std::map<std::string, Int> table = zeroPerPosition();
    return table;
}

std::map<std::string, Int>& draftPosNeed() {
    static std::map<std::string, Int> table = zeroPerPosition();
    return table;
}

}  // namespace ostrel
