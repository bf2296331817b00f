// A club's line in the club overview's division table: code, wins, losses, ties, points for and
// against and the win percentage, shaded by the club's playoff place from week 2 on, the
// user's club in bold; and the table's column titles. It stands in for the league tables' own
// standings cell until the standings screens are built, which will serve this table as well.
#pragma once

#include <array>

#include "records/team.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class DivisionRowCell : public TableViewCell {
  public:
    // "StandingsTitle" holds the column titles; "StandingsCell" a club's line.
    explicit DivisionRowCell(std::string reuseIdentifier);

    void configureStandings(const SeasonRecord& record);

    // Club, W, L, T, PF, PA, PCT.
    std::array<Label*, 7> columns{};
};

}  // namespace ostrel
