// How a computer club judges a trade: which club a player would improve most and can pay for,
// the draft-pick package a buyer gives for him (with picks handed back when it would overpay),
// and the position at which a club most needs another player. All of it only reads.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "records/offer.h"
#include "records/players.h"
#include "records/team.h"

namespace ostrel {

// Weighs `team` as a buyer of `player`: nothing when its cap room does not exceed `capNeeded`
// (the part of his salary still due this season) or it already carries more than one player
// beyond its full roster count at his position; otherwise his value rating less the team's
// depth rating there (an empty depth place counts 40). Replaces `bestTeam` and `bestUpgrade`
// when that upgrade is larger, so of equal upgrades the team weighed first stays.
void evaluateTradeBuyer(const TeamNew& team, Int capNeeded, const PlayerNew& player,
                        Int& bestUpgrade, TeamNew& bestTeam);

// The picks `buyer` gives for the contracted `player`, worth at least his value to it, and the
// picks his club hands back to cover what the buyer overpays: an unsaved open offer from the
// buyer to his club, or a blank offer (both club names empty) when no package fits.
OfferNew buildTradePackage(const PlayerNew& player, const TeamNew& buyer);

// A blank offer: no package was found.
bool isBlankOffer(const OfferNew& offer);

// The draft whose picks a package adds as a second pick: next season's while the season's
// first week is being reached, the one after that otherwise.
Int tradeFallbackSeason();

// A position where the club is short of its rotation count, else of its roster count, else of
// one beyond it (never "K" or "P" for the last two), chosen at random; "S" when none is.
std::string pickPositionToFill(const TeamNew& team);

// Players by position.
using PositionTally = std::map<std::string, Int, std::less<>>;

// The same from the club's players off injured reserve counted by position and its head
// coach's schemes, for a caller that holds them.
std::string pickPositionToFill(const PositionTally& counts, std::string_view off,
                               std::string_view def);

}  // namespace ostrel
