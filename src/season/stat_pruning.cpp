#include "season/stat_pruning.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/players.h"
#include "season/new_season_rollover.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

Query<GameStat> perGameLines() {
    return field(&GameStat::season) > 0 && field(&GameStat::week) > 0;
}

void keep(std::vector<std::string>& kept, std::string iden) {
    if (std::find(kept.begin(), kept.end(), iden) == kept.end()) kept.push_back(std::move(iden));
}

// Turnovers are not stored: the best line by interceptions plus forced fumbles, the first
// of equals in store order.
std::string mostTurnoversLine() {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<GameStat>({"iden", "defInt", "defFumbleForced"});
    std::string best;
    Int most = -1;
    selectProjected(perGameLines(), fields, RowOrder::insertion, [&](Statement& stmt) {
        GameStat line;
        readProjectedRow(stmt, fields, &line);
        if (line.defInt + line.defFumbleForced > most) {
            most = line.defInt + line.defFumbleForced;
            best = line.iden;
        }
    });
    return best;
}

}  // namespace

std::vector<std::string> singleGameRecordLines() {
    std::vector<std::string> kept;
    if (store().count<GameStat>(perGameLines()) == 0) return kept;
    const auto best = [&](SortKey order) {
        if (auto line = store().first<GameStat>(perGameLines(), {std::move(order)}))
            keep(kept, line->iden);
    };
    best(by(&GameStat::passYd, false));
    best(by(&GameStat::passTD, false));
    best(by(&GameStat::rushYd, false));
    best(by(&GameStat::rushTD, false));
    best(by(&GameStat::recComp, false));
    best(by(&GameStat::recYd, false));
    best(by(&GameStat::recTD, false));
    best(by(&GameStat::defSack, false));
    best(by(&GameStat::defTackle, false));
    keep(kept, mostTurnoversLine());
    best(by(&GameStat::fgComp, false));
    best(by(&GameStat::fgLong, false));
    best(by(&GameStat::fantasyPoints, false));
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
