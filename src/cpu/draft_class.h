// One college intake of 320 prospects: each gets a home state and, by his rank in the intake,
// a class year that decides in which of the next three to five drafts he becomes available.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "players/prospect.h"
#include "store/store.h"

namespace ostrel {

// A class year with the draft it leads to (seasons after the intake) and the younger of the
// two ages a prospect of that year can have.
struct ClassYear {
    std::string_view name;
    Int draftAfter;
    Int age;
};
inline constexpr std::array<ClassYear, 5> classYears{{
    {"Junior", 3, 20},
    {"Rs. Soph", 3, 20},
    {"Senior", 4, 21},
    {"Rs. Junior", 4, 21},
    {"Rs. Senior", 5, 22},
}};

// Ranks of an intake in tiers (cumulative bounds), and within each tier how many prospects,
// counted cumulatively, get the class years up to each one in classYears order. The best
// prospects leave college earlier.
inline constexpr std::array<Int, 5> classTierBounds{0, 40, 80, 160, 320};
inline constexpr std::array<std::array<Int, 5>, 4> classYearSplits{{
    {15, 19, 30, 40, 40},
    {15, 19, 24, 29, 40},
    {11, 14, 45, 63, 80},
    {15, 18, 91, 101, 160},
}};

// Stable sort by projDraftScore, largest first.
void sortByProjDraftScore(std::vector<DraftProspect>& prospects);

// Makes the intake of season `intake` inside the caller's write: draftClassPositionCounts
// prospects per position, ranked and given their class years; those whose draft comes after
// `referenceSeason` are stored in rank order, the rest dropped; then the pool is graded.
// `setup` is true while a new league is built (the user's scouting is then exact).
void generateDraftClass(WriteTx& tx, Int intake, Int referenceSeason, bool setup);

}  // namespace ostrel
