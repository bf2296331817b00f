// Tables of the draft room's sort-and-filter panel (sort keys, position groups, button names)
// and the row of the trade tab.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "records/offer.h"
#include "store/query.h"
#include "ui/draft/draft_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

struct DraftSortRow {
    DraftSort key;
    std::string_view button;
    std::string_view title;
    std::string_view sortedBy;  // the header's text
    SortKey (*order)();
};
extern const std::array<DraftSortRow, 6> draftSortRows;
const DraftSortRow& draftSortRow(DraftSort key);

struct PositionGroup {
    std::string_view key;  // "Off", "Def", "St"
    std::string_view title;
    std::array<std::string_view, 7> positionSlots;
    std::size_t count;
    std::span<const std::string_view> positions() const { return {positionSlots.data(), count}; }
};
extern const std::array<PositionGroup, 3> positionGroups;

// "filtQb", "filtMlb", "filtC".
std::string filterButtonName(std::string_view position);
// "minCurAny", "minCur1" ... "minCur5".
std::string starButtonName(const std::string& block, int stars);

}  // namespace ostrel
