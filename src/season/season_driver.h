// The season driver: the league's work for the calendar position just reached, run in one
// pass each time the between-phase screen appears (and by the headless season runner). The
// pass upgrades the save, tidies the store, does the off-season stage's work, the first
// week's step or the standings of a played week, the weekly processing, the power rankings
// and the new-season roll-over.
//
// The stage work is a list of steps; each records itself done in the save's GameDetails in the
// write of its work, so a pass stopped half-way, or refused a write, resumes at the first step
// not done, and a save loaded before its pass ran does the work once.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "records/team.h"
#include "season/recorded_steps.h"
#include "store/store.h"

namespace ostrel {

using DriverStepDone = StepDone;

struct DriverStep {
    std::string_view name;
    void (*run)(const DriverStepDone& done);
};

// The stage work of the current calendar position, in its order.
std::vector<DriverStep> driverSteps();
// How many of them the save records as done: all of them for a loaded save whose pass has
// not marked this position (its work was done before it was saved).
std::size_t driverStepsDone();

// The last advance's pass has not run to its end: its weekly processing, its recorded steps
// or the roll-over are still due.
bool passLeftDue();

// Where a pass's seconds went, for the bench: its weekly processing and its roll-over (with
// the season's end before it); the rest is the pass's other work.
struct PassSeconds {
    double weekly = 0;
    double rollover = 0;
};

// One whole pass.
void runSeasonDriver(PassSeconds* seconds = nullptr);
// A pass that stops, as a closed program would, after `limit` units of work (stage steps,
// weekly steps, the week's close, the roll-over). Returns true when the pass ran to its end;
// `used`, when given, receives the units it spent.
bool runSeasonDriverSteps(std::size_t limit, PassSeconds* seconds = nullptr,
                          std::size_t* used = nullptr);

// In one write, every statistic and play of a game of the week not completed (none is left
// by a game whose post-game write is one transaction; this removes those of older saves).
void clearUnfinishedGameStats(Int week, Int season);
// In one write, every missing pick of the season's draft, owned by a club drawn at random.
void repairDraftPicks(Int season);

// Write bodies.
void hireStaffForClubs(WriteTx& tx, const std::vector<TeamNew>& clubs);
void validateClubRosters(WriteTx& tx, const std::vector<TeamNew*>& clubs);
void refreshDraftScouting(WriteTx& tx);
// The head coach's "Minicamp" mail; before week 2 also the minicamp development.
void sendDevelopmentMails(WriteTx& tx);
void clearWeekProgress(WriteTx& tx);
void clearSeasonProgress(WriteTx& tx);

// Completed trades at or above which the off-season's trade passes make no more.
inline constexpr Int offSeasonTradeLimit = 15;
inline constexpr int offSeasonTradeCalls = 5;

}  // namespace ostrel
