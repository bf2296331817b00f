// The four playoff rounds, each added when the league reaches its week: seven clubs per
// conference, paired by seeding, the better seed at home.
#pragma once

#include "store/store.h"

namespace ostrel {

// Week length + 1: seed 7 at 2, 6 at 3, 5 at 4 in each conference; seed 1 sits out.
void createWildcardRound();
// Week length + 2: of the four clubs left per conference, the best seed meets the worst.
void createDivisionalRound();
// Week length + 3: the two clubs left per conference.
void createConferenceRound();
// Week length + 4: the two conference champions, "Bowl".
void createChampsBowlGame();
// The same rounds inside the caller's write.
void createWildcardRound(WriteTx& tx);
void createDivisionalRound(WriteTx& tx);
void createConferenceRound(WriteTx& tx);
void createChampsBowlGame(WriteTx& tx);

}  // namespace ostrel
