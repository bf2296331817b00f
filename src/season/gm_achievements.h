// The GM's achievements: milestones of a career (games, wins, championships, team seasons,
// drafted players' careers and awards, collections of clubs and schemes), each a flag of the
// GM set once; every flag set is also queued in achieveNew for the club overview to announce.
#pragma once

#include <string_view>

#include "records/gm.h"
#include "store/store.h"

namespace ostrel {

// Runs the checks that `trigger` calls for ("Weekly", "Bowl" after the final, "stud" after the
// draft) inside the caller's write. Championship checks run with "Bowl" only, the late-round
// find with "stud" only, the rest with every trigger. Nothing without a GM.
void checkGmAchievements(WriteTx& tx, std::string_view trigger);

// The checks over the GM record, inside the caller's write.
void achievementsWriteBody(WriteTx& tx, GenMan& gm, std::string_view trigger);

// The defensive front of a scheme ("4-3 Zone" -> "4-3"); "" for an unknown scheme.
std::string_view defensiveFront(std::string_view scheme);

}  // namespace ostrel
