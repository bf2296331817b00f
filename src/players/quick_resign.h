// The roster's quick re-sign: at the re-signing stage of the off-season, a player of the
// user's club whose contract has run out can be signed again at once, at his expected terms
// scaled by his interest in the club.
#pragma once

#include <optional>
#include <string>

#include "records/players.h"
#include "records/team.h"

namespace ostrel {

struct QuickResignTerms {
    Int interest = 100;  // per cent of his expected terms he asks of the club
    Int salary = 0;      // a year, every year the same
    Int guarantee = 0;   // a year, every year the same
    Int length = 0;      // years
    Int firstYearHit() const { return salary + guarantee; }
};

// His expected salary and guarantee scaled by his interest in the club, and his expected length.
QuickResignTerms quickResignTerms(const PlayerNew& player, const TeamNew& club);

// Whether a tap on him in the roster offers the quick re-sign: the re-signing stage, the
// setting on, his contract run out on the club, not retiring, at most one offer made to him
// and willing to talk to the club.
bool quickResignOffered(const PlayerNew& player, const TeamNew& club);

// Signs him at quickResignTerms in one write, after asking quickResignOffered again of him as
// stored: the terms signed, or none (nothing written) when he no longer qualifies.
std::optional<QuickResignTerms> quickResignPlayer(const std::string& playerIden,
                                                  const TeamNew& club);

}  // namespace ostrel
