// A small league ready for its draft, built straight from the generators: the 32 clubs, each
// with a head coach of random schemes and a full generated roster under contract, the season's
// 224 picks numbered by club order, this season's draft class of 320 prospects and a few of
// next season's. The draft tests and the draft bench start from it.
#pragma once

#include <string>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel::testing {

// The draft's season; the league stands at off-season stage 6 with pick index 0.
inline constexpr Int draftLeagueSeason = 2026;
// Prospects of next season's class stored beside this one's.
inline constexpr Int nextClassProspects = 15;

// Builds the league in the selected store; the random source draws everything.
void buildDraftLeague();

// A contracted player of the club stored inside the caller's write.
PlayerNew& addClubPlayer(WriteTx& tx, const std::string& club, std::string_view position);

// The club's head coach, with these schemes, stored inside the caller's write.
StaffNew& addHeadCoach(WriteTx& tx, const std::string& club, std::string_view offStyle,
                       std::string_view defStyle);

}  // namespace ostrel::testing
