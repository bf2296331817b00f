#include "season/stat_pruning.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string_view>

#include "records/game_state.h"
#include "records/players.h"
#include "season/new_season_rollover.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

Query<GameStat> perGameLines() {
    return field(&GameStat::season) > 0 && field(&GameStat::week) > 0;
}

// The record measures in the order their holders are kept, each one field or the sum of two.
// Turnovers are not stored: interceptions plus forced fumbles.
struct RecordMeasure {
    std::string_view field, plus = {};
};
constexpr RecordMeasure recordMeasures[] = {
    {"passYd"}, {"passTD"}, {"rushYd"},        {"rushTD"},    {"recComp"},
    {"recYd"},  {"recTD"},  {"defSack"},       {"defTackle"}, {"defInt", "defFumbleForced"},
    {"fgComp"}, {"fgLong"}, {"fantasyPoints"},
};

}  // namespace

std::vector<std::string> singleGameRecordLines() {
    // One pass over the lines in store order: a line takes a measure only by beating every
    // earlier one, so of equals the first holds it.
    std::vector<const FieldInfo*> fields{&tableOf<GameStat>().named("iden")};
    for (const RecordMeasure& measure : recordMeasures) {
        fields.push_back(&tableOf<GameStat>().named(measure.field));
        if (!measure.plus.empty()) fields.push_back(&tableOf<GameStat>().named(measure.plus));
    }

    constexpr std::size_t measureCount = std::size(recordMeasures);
    std::vector<double> best(measureCount, -std::numeric_limits<double>::infinity());
    std::vector<std::string> holder(measureCount);
    selectProjected(perGameLines(), fields, RowOrder::insertion, [&](Statement& stmt) {
        int column = 1;
        for (std::size_t m = 0; m < measureCount; ++m) {
            double value = stmt.columnDouble(column++);
            if (!recordMeasures[m].plus.empty()) value += stmt.columnDouble(column++);
            if (value > best[m]) {
                best[m] = value;
                holder[m] = stmt.columnText(0);
            }
        }
    });
    std::vector<std::string> kept;
    for (std::string& iden : holder)
        if (!iden.empty() && std::find(kept.begin(), kept.end(), iden) == kept.end())
            kept.push_back(std::move(iden));
    return kept;
}

void removeOldGameStats(WriteTx& tx, Int& stage, GameDetails& details) {
    const std::vector<std::string> kept = singleGameRecordLines();
    tx.removeAll<GameStat>(field(&GameStat::season) > 0 &&
                           field(&GameStat::season) < gameState().curSeason &&
                           field(&GameStat::week) > 0 && !field(&GameStat::iden).in(kept));
    recordRolloverStage(tx, stage, details, rolloverStageStats);
}

}  // namespace ostrel
