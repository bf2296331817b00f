// At each new season the per-game statistics lines of finished seasons are deleted, except
// the lines that hold the league's single-game records, which the record book reads.
#pragma once

#include <string>
#include <vector>

#include "records/game_details.h"
#include "store/store.h"

namespace ostrel {

// The idens of the best per-game line of each record measure (a line best in several
// counts once); empty when there are no per-game lines.
std::vector<std::string> singleGameRecordLines();

// Deletes the per-game lines of seasons before curSeason but the record holders, moves the
// career rows of each club's players behind the other rows (club by club), and records
// roll-over stage `stage`. Inside the caller's write.
void removeOldGameStats(WriteTx& tx, Int& stage, GameDetails& details);

}  // namespace ostrel
