// Draft picks: one DraftPickNew per club, round and draft season, numbered within its round,
// held by the club that owns it now and placed by the club it was first given to; and the
// rookie salaries that picks commit their holders to.
#pragma once

#include <string>

#include "records/team.h"
#include "store/record.h"

namespace ostrel {

inline constexpr Int draftRounds = 7;
inline constexpr Int picksPerRound = 32;
inline constexpr Int picksPerDraft =
    draftRounds * picksPerRound;  // curDraftPickIndex 224: draft over

struct DraftPickNew {
    std::string iden = newUuid();
    Int season = 0;          // the season whose off-season holds the draft
    Int round = 0;           // 1 to 7
    Int pickNum = 0;         // 1 to 32 within the round, 1 picks first
    std::string origTmIden;  // the club it was first given to: decides its place in the order
    std::string curTmIden;   // the club that holds it now
    bool complete = false;   // used in the draft

    // The clubs behind the two identifiers; a blank club when the store has none.
    TeamNew curTeamNew() const;
    TeamNew origTeamNew() const;
};

OSTREL_RECORD(DraftPickNew, OSTREL_FIELD(iden), OSTREL_INDEXED(season), OSTREL_FIELD(round),
              OSTREL_FIELD(pickNum), OSTREL_INDEXED(origTmIden), OSTREL_INDEXED(curTmIden),
              OSTREL_FIELD(complete))

// The first-year salary in dollars that the pick's slot carries: the top of its round's band
// for the first pick, falling by a whole step per pick. Rounds 4 to 7 share one band.
Int rookieScaleSalary(const DraftPickNew& pick);

// The money the club keeps free for the rookie contracts of one season's draft: the rookie
// salaries of that season's picks it holds and has not used, or, more than two seasons ahead,
// the salaries of the middle pick of each of the seven rounds.
Int draftPickCapReserve(const TeamNew& team, Int season);
// draftPickCapReserve of the current season.
Int rookieCapReserve(const TeamNew& team);

}  // namespace ostrel
