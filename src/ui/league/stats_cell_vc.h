// The rows of the league's statistics tables: a club's season figures and a player's (the
// league leaders), five figures each, chosen by the side (offence, defence, special teams) and
// the view. Averages are cut to whole tenths, never rounded.
#pragma once

#include <array>
#include <string>

#include "records/players.h"
#include "records/team.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"

namespace ostrel {

// The five figures of a club's row and of a player's row.
std::array<std::string, 5> teamStatTexts(const SeasonRecord& record, int side, int segment);
std::array<std::string, 5> leaderStatTexts(const GameStat& stat, int side, int segment);

// The columns the rows and the headers over them share: five figures of one width, the name
// taking the rest, between the rows' margins. The headers' titles ("PenYds") fill a figure's
// column on the narrowest phone.
inline constexpr double statColumnWidth = 55;
inline constexpr double statRowMargin = 6;

// The "StatsCell" prototype.
class StatsCellVC : public TableViewCell {
  public:
    StatsCellVC();

    void configureTeamStats(const SeasonRecord& record, int side, int segment, int row);
    // Reads the line's player: the name column shows him with the club he is with now.
    void configureLeaderRow(const GameStat& stat, int side, int segment, int row);

    Label* statTeam = nullptr;
    std::array<Label*, 5> stat{};

  private:
    void show(const std::string& name, const std::array<std::string, 5>& figures, bool user,
              int row);
};

}  // namespace ostrel
