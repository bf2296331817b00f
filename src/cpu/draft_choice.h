// The computer's draft choice: position by position, the best prospect still available
// against the worth of the players the club already has there, holding back positions its
// roster has filled, then the best prospect at the most urgent position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/players.h"
#include "records/team.h"

namespace ostrel {

// What the choice reads of a prospect still to be drafted.
struct PoolProspect {
    std::string iden;
    std::string position;
    Int leagueDraftScore = 0;
};
// This season's prospects still to be drafted, the highest leagueDraftScore first.
std::vector<PoolProspect> draftPool();
// After a pick's write that drafted `drafted` and changed nothing else the pool reads: the
// pool kept from its choice follows without being read again. chosenAt is storeGeneration()
// right after the choice, pickedAt at the end of the pick's write, before its commit.
void keepPoolAfterPick(const std::string& drafted, std::uint64_t chosenAt, std::uint64_t pickedAt);

// The prospect the club on the clock drafts at curDraftPickIndex; nullopt when nobody is
// left. Fills draftPosCount, draftPosBestScore and draftPosNeed. Reads only: inside the
// caller's write it sees the write's picks.
std::optional<PlayerNew> aiChooseDraftee(const TeamNew& team);

}  // namespace ostrel
