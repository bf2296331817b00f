/*
 * Moves the league's week and off-season stage, keeping the variables in gameState() and the
 * stored GameDetails in step. The entry points take a CalendarSnapshot, change the variables and
 * store them in one write; if that write throws, the snapshot's destructor puts the variables
 * back. The write bodies change or read the variables first and end with markDriverWorkDue, which
 * copies the position and so has to run after the move.
 */
#include "season/calendar_moves.h"

#include <exception>

#include "core/clock.h"
#include "players/contract_offers.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "season/playoffs.h"
#include "season/standings.h"

namespace ostrel {
namespace {

// The playoff round each week needs, by its distance from the season's length: built in the
// week advance's write, so a round that cannot be built leaves the week where it was.
struct PlayoffRoundRow {
    Int weeksAfterSeason;
    void (*build)(WriteTx&);
};
// The standings are written first, in the same write, so that the wildcard round is built after
// them.
void standingsThenWildcard(WriteTx& tx) {
    standingsWriteBody(tx);
    createWildcardRound(tx);
}
constexpr PlayoffRoundRow playoffRounds[] = {
    {1, standingsThenWildcard},
    {2, createDivisionalRound},
    {3, createConferenceRound},
    {4, createChampsBowlGame},
};

// The calendar variables move inside the writes that store them; a write that fails (and rolls
// back) puts them back as the save still has them.
class CalendarSnapshot {
  public:
    CalendarSnapshot()
        : week_(gameState().curWeek),
          stage_(gameState().curPreSeasonWeek),
          loadFlag_(gameState().slotLoadFlag),
          exceptions_(std::uncaught_exceptions()) {}
    ~CalendarSnapshot() {
        // More exceptions in flight than at construction means the scope is being left by a throw.
        // Comparing counts, rather than testing for any exception, keeps a normal exit normal even
        // when the whole move runs during another unwinding.
        if (std::uncaught_exceptions() <= exceptions_) return;
        GameState& state = gameState();
        state.curWeek = week_;
        state.curPreSeasonWeek = stage_;
        state.slotLoadFlag = loadFlag_;
    }
    CalendarSnapshot(const CalendarSnapshot&) = delete;
    CalendarSnapshot& operator=(const CalendarSnapshot&) = delete;

  private:
    Int week_;
    Int stage_;
    bool loadFlag_;
    int exceptions_;
};

// The last week of the calendar: the final.
Int finalWeek() {
    return gameState().curSeasonLength + 4;
}

}  // namespace

// Stamps season, week and stage together with a step count of 0, so the count belongs to exactly
// this calendar position.
void markDriverWorkDue(WriteTx& tx) {
    const GameState& state = gameState();
    updateGameDetails(tx, [&](GameDetails& d) {
        d.driverStepSeason = state.curSeason;
        d.driverStepWeek = state.curWeek;
        d.driverStepStage = state.curPreSeasonWeek;
        d.driverStepsDone = 0;
    });
}

void advanceWeek(WriteTx& tx) {
    GameState& state = gameState();
    if (state.curWeek >= finalWeek()) return;
    // The variable moves before the write is committed; in finishWeekAdvance the snapshot undoes
    // it on failure.
    state.curWeek += 1;
    updateGameDetails(tx, [&](GameDetails& d) {
        d.week = state.curWeek;
        d.weekProgress = true;
        d.seasonProgress = false;
        d.date = currentDate();
    });
    markDriverWorkDue(tx);
}

void markSeasonRollover(WriteTx& tx) {
    // Has no upper limit, unlike advanceWeek, because it must step past the final week.
    gameState().curWeek += 1;
    updateGameDetails(tx, [&](GameDetails& d) {
        d.week = gameState().curWeek;
        d.date = currentDate();
        d.weekProgress = false;
        d.seasonProgress = true;
        // The GM's move to a new club survives a stop before the roll-over.
        d.gmNewTeamName = gameState().gmNewTeamName;
    });
    markDriverWorkDue(tx);
}

void storeStage(WriteTx& tx) {
    const Int stage = gameState().curPreSeasonWeek;
    updateGameDetails(tx, [&](GameDetails& d) { d.preSeasonWeek = stage; });
    markDriverWorkDue(tx);
}

void storeWeekAndStage(WriteTx& tx) {
    const GameState& state = gameState();
    updateGameDetails(tx, [&](GameDetails& d) {
        d.week = state.curWeek;
        d.preSeasonWeek = state.curPreSeasonWeek;
    });
    markDriverWorkDue(tx);
}

bool finishWeekAdvance() {
    const CalendarSnapshot snapshot;
    // Runs before the test for the final, so the counts are reset even when the function returns
    // false.
    resetOfferedCounts();
    GameState& state = gameState();
    // Without this test, advanceWeek would do nothing in the final week, yet the last row below
    // would still match and build the final again.
    if (state.curWeek >= finalWeek()) return false;
    store().write([&](WriteTx& tx) {
        advanceWeek(tx);
        // Compares the week already advanced: in a season of 17 weeks, leaving week 17 gives 18
        // and builds the wildcard round, while week 21 builds the final.
        for (const PlayoffRoundRow& row : playoffRounds)
            if (state.curWeek == state.curSeasonLength + row.weeksAfterSeason) row.build(tx);
    });
    state.slotLoadFlag = false;
    return true;
}

void startNewSeason() {
    const CalendarSnapshot snapshot;
    gameState().slotLoadFlag = false;
    store().write(markSeasonRollover);
}

void advanceOffSeasonStage(const std::function<void(WriteTx&)>& body) {
    const CalendarSnapshot snapshot;
    gameState().curPreSeasonWeek += 1;
    store().write([&](WriteTx& tx) {
        // The body sees the raised stage. storeStage follows it with or without a body, so a stage
        // changed by the body is the one stored.
        if (body) body(tx);
        storeStage(tx);
    });
    gameState().slotLoadFlag = false;
}

void writeStageAdvance(const std::function<void(WriteTx&)>& body) {
    const CalendarSnapshot snapshot;
    store().write([&](WriteTx& tx) {
        // The body must be callable, as it is not tested here, and must raise the stage before
        // storeStage reads it.
        body(tx);
        storeStage(tx);
    });
    gameState().slotLoadFlag = false;
}

bool endDraft() {
    const CalendarSnapshot snapshot;
    GameState& state = gameState();
    if (state.curDraftPickIndex < picksPerDraft) return false;
    state.curWeek = 1;
    state.curPreSeasonWeek = 0;
    store().write(storeWeekAndStage);
    state.slotLoadFlag = false;
    return true;
}

}  // namespace ostrel
