// The cell of the league tables: a club's standings line, a standings section's title, the
// column titles, and a club's power-ranking line. One class serves several prototypes; each
// prototype holds only the outlets its row needs, and a configure call on a prototype without
// them stops the program. The league tab, the club overview and the club pages draw with it.
#pragma once

#include <string>

#include "records/team.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

// ".750", ".000", "1.000": three decimals without the leading zero, halves to even.
std::string standingsPctText(double pct);

class StandingsCellVC : public TableViewCell {
  public:
    // The prototype of the reuse identifier: "StandingsDivTitle", "StandingsTitle",
    // "StandingsCell" or "PowerCell". Any other identifier stops the program.
    explicit StandingsCellVC(std::string reuseIdentifier);

    // A club's line; its background shows its playoff place from week 2 on, the user's club
    // in bold.
    void configureStandings(const SeasonRecord& record);
    // A section's title in capitals on the user club's colour.
    void configureDivisionTitle(const std::string& title);
    // A club's power place (row + 1) with its move since the last ranking, its record and
    // streak, division and the rating of the kind: "overall", "offense", anything else defence.
    void configurePowerRank(const SeasonRecord& record, const std::string& kind, int row);

    // Standings line.
    Label* divTeam = nullptr;
    Label* divWin = nullptr;
    Label* divLoss = nullptr;
    Label* divTie = nullptr;
    Label* divPCT = nullptr;
    Label* divPF = nullptr;
    Label* divPA = nullptr;
    // Section title.
    Label* divNameLabel = nullptr;
    View* divNameBg = nullptr;
    // Power line.
    Label* rankNum = nullptr;
    ImageView* rankChange = nullptr;
    Label* rankChangeNum = nullptr;
    ImageView* tmCircle = nullptr;
    Label* tmName = nullptr;
    Label* tmRecord = nullptr;
    Label* tmStreak = nullptr;
    ImageView* ratCircle = nullptr;
    Label* ratType = nullptr;
    Label* ratNum = nullptr;
    Label* divName = nullptr;

  private:
    void buildStandingsColumns(bool titles);
    void buildDivisionTitle();
    void buildPowerRow();
};

}  // namespace ostrel
