// One cell class with three faces: a play-by-play row (the play's texts, the player involved
// with his face in his club's shirt, the outcome in colour), a team-comparison row (a
// statistic's name, both clubs' figures and two opposed bars) and the comparison header (the
// two clubs' names). Finished games read their stored totals, the live game the engine's.
#pragma once

#include <array>
#include <string>

#include "records/game.h"
#include "sim/engine_tables.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"
#include "ui/matchday/game_colors.h"

namespace ostrel {

// A club's totals the comparison rows read, [away, home].
struct ComparisonTotals {
    std::array<Int, 2> passYards{}, rushYards{}, passAtts{}, rushAtts{}, thirdDownComp{},
        thirdDownAtts{}, turnovers{}, penaltyCount{}, penaltyYards{}, timePoss{};
    static ComparisonTotals of(const GameNew& game);
    static ComparisonTotals of(const std::array<std::array<Int, 2>, teamStatCount>& stats);
};

// The figure text and bar value of each club on comparison row `row` (1 to 8).
struct ComparisonRow {
    std::string name;
    std::array<std::string, 2> text;
    std::array<double, 2> bar;
};
ComparisonRow comparisonRow(const ComparisonTotals& totals, int row);

class GameLogCellVC : public TableViewCell {
  public:
    enum class Face { Play, CompareHeader, Compare };
    explicit GameLogCellVC(Face face = Face::Play);

    void configurePlayRow(const GameLogNew& log, const GameColors& colors);
    void configureCompareHeader(const GameNew& game, const GameColors& colors);
    void configureLiveCompareHeader(const std::array<std::string, 2>& names,
                                    const GameColors& colors);
    void configureGameComparison(const GameNew& game, const GameColors& colors, int row);
    void configureLiveComparison(const std::array<std::array<Int, 2>, teamStatCount>& stats,
                                 const GameColors& colors, int row);

    // Play row.
    View* logBg = nullptr;
    Label *logTime = nullptr, *logDownPoss = nullptr, *logAwayTm = nullptr, *logAwayScore = nullptr,
          *logHomeScore = nullptr, *logHomeTm = nullptr, *logPlayType = nullptr,
          *logPlayYards = nullptr, *logPlayOutcome = nullptr, *logDetail = nullptr,
          *logPlyrStats = nullptr, *logPlyrHighlight = nullptr;
    View* logPossTmCol = nullptr;
    FaceStack* playerFace = nullptr;
    ImageView* playerInjImg = nullptr;
    // Comparison.
    Label *awayTmName = nullptr, *homeTmName = nullptr;
    Label *awayTmStat = nullptr, *homeTmStat = nullptr, *statName = nullptr;
    ProgressView *awayTmProg = nullptr, *homeTmProg = nullptr;

  private:
    void showHeader(const std::string& away, const std::string& home, const GameColors& colors);
    void showComparison(const ComparisonTotals& totals, const GameColors& colors, int row);
};

}  // namespace ostrel
