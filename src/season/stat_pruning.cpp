#include "season/stat_pruning.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "league/record_books.h"
#include "records/game_state.h"
#include "records/players.h"
#include "season/new_season_rollover.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// The career rows of the clubs' players move to the end of the table, a club's together. A
// game adds to the careers of two clubs' players, and rows made over many seasons otherwise
// lie scattered, nearly each on a page of its own that the game's write must rewrite.
void gatherCareerRows(WriteTx& tx) {
    static const auto playerFields = projectedFields<PlayerNew>({"iden"});
    std::vector<std::string> players;
    for (std::string_view club : teamNameList)
        selectProjected(field(&PlayerNew::team) == std::string(club), playerFields,
                        RowOrder::insertion,
                        [&](Statement& stmt) { players.emplace_back(stmt.columnText(0)); });
    // A player with more than one career row keeps them where they are: which one is his
    // career goes by their order.
    std::unordered_map<std::string, std::vector<const GameStat*>> careersOf;
    for (const GameStat* career :
         tx.query<GameStat>(field(&GameStat::playerIden).in(players) &&
                            field(&GameStat::season) == Int{0} && field(&GameStat::week) == Int{0}))
        careersOf[career->playerIden].push_back(career);
    std::vector<GameStat> gathered;
    std::vector<std::string> rows;
    for (const std::string& player : players)
        if (auto it = careersOf.find(player); it != careersOf.end() && it->second.size() == 1) {
            gathered.push_back(*it->second.front());
            rows.push_back(gathered.back().iden);
        }
    tx.removeAll<GameStat>(field(&GameStat::iden).in(rows));
    tx.addAll(gathered);
}

}  // namespace

std::vector<std::string> singleGameRecordLines() {
    std::vector<std::string> kept;
    for (std::string& iden : recordHolders(singleGameLines()))
        if (std::find(kept.begin(), kept.end(), iden) == kept.end()) kept.push_back(std::move(iden));
    return kept;
}

void removeOldGameStats(WriteTx& tx, Int& stage, GameDetails& details) {
    const std::vector<std::string> kept = singleGameRecordLines();
    tx.removeAll<GameStat>(field(&GameStat::season) > 0 &&
                           field(&GameStat::season) < gameState().curSeason &&
                           field(&GameStat::week) > 0 && !field(&GameStat::iden).in(kept));
    gatherCareerRows(tx);
    recordRolloverStage(tx, stage, details, rolloverStageStats);
}

}  // namespace ostrel
