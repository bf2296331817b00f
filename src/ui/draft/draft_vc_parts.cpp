/*
 * Holds the fixed tables behind the draft room's sort and position buttons, and builds the names
 * of the position and star buttons. A sort's key leads to its row, which carries the texts and a
 * function that makes the ordering.
 */
#include "ui/draft/draft_vc_parts.h"

#include <cctype>

#include "records/players.h"
#include "ui/look/cell_layout.h"
#include "ui/look/list_texts.h"

namespace ostrel {

// The order is a function, so a sort key is built only when asked for and not while the program
// starts.
const std::array<DraftSortRow, 6> draftSortRows{{
    {DraftSort::ScoutProj, "scoutRecommendBut", "SCOUT PROJ", "Sorted: Scout Proj",
     [] { return by(&PlayerNew::userDraftScore, false); }},
    {DraftSort::ScoutBest, "scoutBestBut", "SCOUT BPA", "Sorted: Scout BPA",
     [] { return by(&PlayerNew::userBPAScore, false); }},
    {DraftSort::ScoutCurrent, "scoutCurrentBut", "CURRENT", "Sorted: Scout Current",
     [] { return by(&PlayerNew::userDraftCurrent, false); }},
    {DraftSort::ScoutPotential, "scoutPotentialBut", "POTENTIAL", "Sorted: Scout Pot",
     [] { return by(&PlayerNew::userDraftPotential, false); }},
    {DraftSort::MediaProj, "mediaProjBut", "MEDIA PROJ", "Sorted: Media Proj",
     [] { return by(&PlayerNew::projDraftScore, false); }},
    {DraftSort::Combine, "combineResultsBut", "COMBINE", "Sorted: Combine",
     [] { return by(&PlayerNew::relCombineScore, false); }},
}};

const DraftSortRow& draftSortRow(DraftSort key) {
    for (const DraftSortRow& row : draftSortRows)
        if (row.key == key) return row;
    // A key without a row ends here, so a new sort needs a row in the table as well.
    OSTREL_FATAL("unknown draft sort");
}

// The count must match the names listed: "St" fills 2 of 7 slots, and positions() hides the empty
// rest.
const std::array<PositionGroup, 3> positionGroups{{
    {"Off", "OFFENSE", {"QB", "RB", "WR", "TE", "C", "OG", "OT"}, 7},
    {"Def", "DEFENSE", {"DE", "DT", "MLB", "OLB", "CB", "S"}, 6},
    {"St", "SPECIAL", {"K", "P"}, 2},
}};

std::string filterButtonName(std::string_view position) {
    std::string name = "filt";
    // The cast matters because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < position.size(); ++i)
        name += i == 0 ? position[i]
                       : static_cast<char>(std::tolower(static_cast<unsigned char>(position[i])));
    return name;
}

std::string starButtonName(const std::string& block, int stars) {
    return block + (stars == 0 ? "Any" : std::to_string(stars));
}

}  // namespace ostrel
