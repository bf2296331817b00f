// The rows of the GM's office: one season of his career (its club, results, points and final
// rank) and one achievement of the catalogue with a tick or a question mark. One class serves
// both prototypes, "StandingsCell" and "AchieveCell"; a configure call on the other prototype
// stops the program.
#pragma once

#include <string>

#include "records/gm.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

class GMRowCellVC : public TableViewCell {
  public:
    explicit GMRowCellVC(std::string reuseIdentifier);

    void configureGMSeason(const GenManSeason& season, int row);
    void configureAchievement(const GenMan& gm, int section, int row);

    // Career row.
    Label* divTeam = nullptr;
    Label* divWin = nullptr;
    Label* divLoss = nullptr;
    Label* divTie = nullptr;
    Label* divPCT = nullptr;
    Label* divPF = nullptr;
    Label* divPA = nullptr;
    Label* rank = nullptr;
    // Achievement row.
    Label* achTitle = nullptr;
    Label* achSub = nullptr;
    ImageView* achImg = nullptr;
};

// The career table's column titles, beside the rows' columns.
void addGMSeasonHeader(View& parent, const std::string& name);

}  // namespace ostrel
