/*
 * Finds a statistic's row by key and scans its positions: "Rush" gives 0.02 for "TE" and 0 for
 * "K".
 */
#include "tables/stats.h"

namespace ostrel {

double collegeStatPositionShare(std::string_view statistic, std::string_view position) {
    const CollegeStatShares& row =
        keyedRow<CollegeStatShares>(collegeStatShareRows, statistic, "collegeStatPositionShare");
    for (const PositionShare& share : row.shares)
        if (share.position == position) return share.share;
    return 0;
}

}  // namespace ostrel
