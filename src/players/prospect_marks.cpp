/*
 * Changes a prospect's marks and counts the interviews used. Each change finds the player by iden
 * inside its own write and hands its result out through a variable captured by reference, so an
 * unknown iden writes nothing. The number of interviews is derived by a query over the players,
 * which the count and the limit check share.
 */
#include "players/prospect_marks.h"

#include "records/game_state.h"
#include "store/store.h"
#include "tables/states.h"

namespace ostrel {
namespace {

// A false interviewFog is itself the record of an interview, so clearing it elsewhere for a player
// of this class would use up one of the ten.
Query<PlayerNew> interviewedIn(Int season) {
    return field(&PlayerNew::interviewFog) == false && field(&PlayerNew::draftSeason) == season;
}

}  // namespace

Int interviewsDone(Int season) {
    return store().count<PlayerNew>(interviewedIn(season));
}

InterviewOutcome interviewProspect(const std::string& iden) {
    InterviewOutcome outcome = InterviewOutcome::NoSuchPlayer;
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.find<PlayerNew>(iden);
        if (!player) return;
        const Int season = gameState().curSeason;
        if (player->draftSeason != season) {
            outcome = InterviewOutcome::NotInThisClass;
        } else if (!player->interviewFog) {
            // Tested before the limit, so a repeat on an interviewed player reports AlreadyDone
            // even when all ten are used.
            outcome = InterviewOutcome::AlreadyDone;
        } else if (static_cast<Int>(tx.query<PlayerNew>(interviewedIn(season)).size()) >=
                   interviewsPerClass) {
            outcome = InterviewOutcome::NoneLeft;
        } else {
            tx.update(*player, [](PlayerNew& p) { p.interviewFog = false; });
            outcome = InterviewOutcome::Interviewed;
        }
    });
    return outcome;
}

std::optional<bool> toggleShortlist(const std::string& iden) {
    std::optional<bool> mark;
    store().write([&](WriteTx& tx) {
        if (PlayerNew* player = tx.find<PlayerNew>(iden)) {
            tx.update(*player, [](PlayerNew& p) { p.shortlist = !p.shortlist; });
            // Read after the update, so this is the mark as turned over.
            mark = player->shortlist;
        }
    });
    return mark;
}

void fillEmptyHomeState(const std::string& iden) {
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.find<PlayerNew>(iden);
        if (player && player->draftCollege.empty())
            tx.update(*player, [](PlayerNew& p) { p.draftCollege = drawHomeState(); });
    });
}

}  // namespace ostrel
