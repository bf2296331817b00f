/*
 * Fits a newly set-up league to one of three starting points. Changes to players go through the
 * caller's write, while the calendar goes straight onto the shared game state. The earlier the
 * start, the more is undone: free agency reopens the draft class and ends veteran contracts, draft
 * day only reopens the class, and the regular season changes no player.
 */
#include "setup/start_date.h"

#include "core/random.h"
#include "players/prospect_profile.h"
#include "records/game_state.h"
#include "records/players.h"

namespace ostrel {
namespace {

// The first season's class, back in the draft pool with a fresh profile.
void returnFirstDraftClass(WriteTx& tx) {
    const Int first = gameState().initialSeason;
    for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::draftSeason) == first)) {
        tx.update(*p, [](PlayerNew& x) {
            x.team = "Rookie";
            x.draftNum = -1;
            x.salary.clear();
            x.guarantee.clear();
            x.length = 0;
        });
        buildProspectProfile(tx, *p, true);
    }
}

// Chances in 20 that a veteran's contract has run out, by his rating: the better he is, the
// likelier his club kept him.
struct ExpiryBand {
    Int minRating, maxRating;
    Int chanceIn20;
};
// The bands share no rating, so a veteran rated 0 to 99 gets exactly one draw: 25% at 85 or more,
// 35% from 80 to 84, 45% below.
constexpr ExpiryBand expiryBands[] = {{85, 99, 5}, {80, 84, 7}, {0, 79, 9}};

void endSomeVeteranContracts(WriteTx& tx) {
    // An initial season of 2000 gives 1997 here, and the strict comparison below then takes
    // players drafted in 1996 or earlier.
    const Int veteranBefore = gameState().initialSeason - 3;
    for (const ExpiryBand& band : expiryBands) {
        const auto players = tx.query<PlayerNew>(
            field(&PlayerNew::draftSeason) < veteranBefore && field(&PlayerNew::length) > 0 &&
            field(&PlayerNew::curRatingOVR) >= band.minRating &&
            field(&PlayerNew::curRatingOVR) <= band.maxRating);
        for (PlayerNew* p : players) {
            if (randomBelow(20) >= band.chanceIn20) continue;
            tx.update(*p, [](PlayerNew& x) {
                x.salary.clear();
                x.guarantee.clear();
                x.length = 0;
            });
        }
    }
}

}  // namespace

// assignUserTeam copies both fields into GameDetails, so the calendar must be set before the club
// is taken.
void applyStartDateCalendar(Int startDateSel) {
    GameState& state = gameState();
    switch (startDateSel) {
        case startFreeAgency:
            state.curWeek = 0;
            state.curPreSeasonWeek = 2;
            break;
        case startDraftDay:
            state.curWeek = 0;
            state.curPreSeasonWeek = 6;
            break;
        default:
            state.curWeek = 1;
            state.curPreSeasonWeek = 0;
    }
}

void adjustLeagueForStartDate(WriteTx& tx, Int startDateSel) {
    if (startDateSel == startFreeAgency || startDateSel == startDraftDay) returnFirstDraftClass(tx);
    if (startDateSel == startFreeAgency) endSomeVeteranContracts(tx);
    applyStartDateCalendar(startDateSel);
}

}  // namespace ostrel
