/*
 * Works out a college player's class year and the positions in a group. The season from
 * collegeReferenceSeason is meant for collegeYearText, which counts the years since intake and
 * uses them as an index into one of two lists.
 */
#include "ui/look/college_texts.h"

#include <algorithm>
#include <array>

#include "records/game_state.h"

namespace ostrel {
namespace {

constexpr std::array<std::string_view, 4> plainYears{"Fresh", "Soph", "Junior", "Senior"};
constexpr std::array<std::string_view, 5> redshirtYears{"Redshirt", "Rs. Fresh", "Rs. Soph",
                                                        "Rs. Junior", "Rs. Senior"};

bool redshirt(const PlayerNew& player) {
    const std::string& d = player.draftDeclare;
    return d == "Rs. Soph" || d == "Rs. Junior" || d == "Rs. Senior";
}

// Groups with fewer than three positions leave the remaining entries empty, and positionGroupCodes
// skips those.
struct PositionGroupRow {
    std::string_view group;
    std::array<std::string_view, 3> positions;
};
// clang-format off
constexpr PositionGroupRow positionGroupRows[] = {
    {"QB", {"QB"}},
    {"RB", {"RB"}},
    {"WR", {"WR"}},
    {"TE", {"TE"}},
    {"OL", {"C", "OG", "OT"}},
    {"DL", {"DE", "DT"}},
    {"LB", {"MLB", "OLB"}},
    {"DB", {"CB", "S"}},
};
// clang-format on
constexpr std::array<std::string_view, 3> kickingPositions{"K", "P"};

}  // namespace

// In week 0 of season 2025, a player taken in for 2025 counts from 2025 and one from 2023 counts
// from 2024. The draft class is tested first, so it counts from the season before whatever its
// intake.
Int collegeReferenceSeason(const PlayerNew& player) {
    const GameState& s = gameState();
    if (s.curWeek >= 1) return s.curSeason;
    if (player.draftSeason == s.curSeason) return s.curSeason - 1;
    return player.draftCollegeIntake == s.curSeason ? s.curSeason : s.curSeason - 1;
}

// Intake 2023 and season 2025 give index 2: "Junior", or "Rs. Soph" for a redshirt. The clamp
// keeps the index inside the list.
std::string collegeYearText(const PlayerNew& player, Int season) {
    const Int years = season - player.draftCollegeIntake;
    auto pick = [years](const auto& list) {
        const Int last = static_cast<Int>(list.size()) - 1;
        return std::string(list[static_cast<std::size_t>(std::clamp<Int>(years, 0, last))]);
    };
    return redshirt(player) ? pick(redshirtYears) : pick(plainYears);
}

std::vector<std::string> positionGroupCodes(std::string_view group) {
    if (group == "ALL") return {};
    for (const PositionGroupRow& row : positionGroupRows) {
        if (row.group != group) continue;
        std::vector<std::string> codes;
        for (std::string_view p : row.positions)
            if (!p.empty()) codes.emplace_back(p);
        return codes;
    }
    return {kickingPositions.begin(), kickingPositions.end()};
}

}  // namespace ostrel
