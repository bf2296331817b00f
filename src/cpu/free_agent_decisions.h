// Free agents answering the contract offers clubs have sent them: each weighs his offers by
// money, the club's strength and the years, signs the best one when it beats the bar of the
// moment, and declines the rest.
#pragma once

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// What a free agent wants of a contract and how much each thing weighs with him.
struct FreeAgentLeanings {
    Int expectedMoney = 0;  // eSalary + eGuarantee
    Int expectedYears = 0;  // eLength
    Int greed = 50;
    Int ambition = 50;
    Int loyalty = 50;
};

// How good the offer looks to him: 1 for his expected money and years from a club rated 90.
// An expectation of nothing is met by any offer.
double freeAgentOfferScore(const PlayerOffer& offer, const FreeAgentLeanings& leanings);

// The score an offer must beat now: 0.9 at off-season stage 4, a tenth less each stage after,
// and 0.7 once the season is under way.
double freeAgentOfferBar();

// Every unsigned free agent with an open offer of this season answers all of them: he signs
// the best one if it beats the bar and declines the others. Inside the caller's write.
void resolveFreeAgentOffers(WriteTx& tx);

}  // namespace ostrel
