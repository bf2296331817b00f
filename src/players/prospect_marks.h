// What the user's club does to a prospect from his card, each in one write with its conditions
// checked inside it: the shortlist mark, the interview (a club has ten in a draft class), and
// an empty home state filled in once.
#pragma once

#include <optional>
#include <string>

#include "records/players.h"

namespace ostrel {

inline constexpr Int interviewsPerClass = 10;

// The players of that season's class the user has interviewed, whatever their club now.
Int interviewsDone(Int season);

enum class InterviewOutcome {
    Interviewed,
    NoneLeft,        // the class's ten interviews are used: nothing written
    AlreadyDone,     // nothing written
    NotInThisClass,  // only this season's class is interviewed: nothing written
    NoSuchPlayer,
};
// The interview of the player of that iden, with the count taken inside the write, so a second
// tap or a card left open elsewhere never makes an eleventh.
InterviewOutcome interviewProspect(const std::string& iden);

// Turns his shortlist mark over; his new mark, none when he is not stored.
std::optional<bool> toggleShortlist(const std::string& iden);

// Draws his home state when he has none and stores it; a state he has is never changed.
void fillEmptyHomeState(const std::string& iden);

}  // namespace ostrel
