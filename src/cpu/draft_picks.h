// Carrying out the draft: a new season's draft prepared, the pick and the drafted player at a draft
// index, making a pick with its rookie contract (one write moves the index, uses the pick and voids
// open trade offers), the computer's pick for the club on the clock, and sending the prospects
// nobody drafted into free agency.
#pragma once

#include <optional>

#include "records/draft_pick.h"
#include "records/players.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// The draft index i (0 to 223) is round i / 32 + 1, pick i % 32 + 1 of curSeason's draft;
// an index below 0 reads as the first pick, one of 224 or more as the last.
std::optional<DraftPickNew> draftPickAtIndex(Int index);
DraftPickNew* draftPickAtIndex(WriteTx& tx, Int index);

// This season's player drafted at the index; a blank, unstored player (age 0) when none.
PlayerNew draftedPlayerAtPick(Int index);

// The four equal years of a rookie contract in dollars: the pick's rookie-scale pay, of which
// a share by round (67, 33, 22, then 5 percent) is guaranteed, cut to a multiple of 100,000.
struct RookieContract {
    Int salary = 0;
    Int guarantee = 0;
};
inline constexpr Int rookieContractYears = 4;
RookieContract rookieDraftContract(const DraftPickNew& pick);

// The club drafts the prospect with the pick at curDraftPickIndex, inside the caller's write:
// his rookie contract, number and sheet, the pick used, the index moved on (mirrored in the
// save), every trade offer not carried out cancelled. Checked again inside the write: nothing
// happens (false) when the draft is over, the pick is used or not the club's, or the prospect
// is no longer in this draft's pool, so a repeated call changes nothing.
bool makeDraftPick(WriteTx& tx, const PlayerNew& prospect, const TeamNew& club);

// The pick at curDraftPickIndex made by the club that holds it, as the computer chooses, in
// a write of its own. With nobody left to draft the pick passes and the draft goes on. The
// drafted player; nullopt when the pick passed or the draft was already over.
std::optional<PlayerNew> makeComputerDraftPick();

// A new season's draft, inside the roll-over's write: the college intake of curSeason joins the
// pool and the save's draft index goes back to the first pick (the game state follows when it
// is next reloaded).
void prepareNewDraft(WriteTx& tx);

// After the draft, inside the caller's write: this season's prospects nobody drafted become
// free agents asking for one year at half the lowest rookie pay in salary and in guarantee.
void releaseUndraftedProspects(WriteTx& tx);

}  // namespace ostrel
