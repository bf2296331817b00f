// The league's housekeeping between two weeks of games: injuries, injured reserve and
// suspensions count down, the computer clubs trade (more often as the deadline of week 8
// nears, not at all after it), stale offers lapse, players and staff develop, every club is
// re-rated, the computer clubs whose players dropped out or came back repair their rosters,
// and the week's discipline events are drawn.
//
// Callers advance curWeek first, so curWeek is the week to come and curWeek - 1 the week just
// played. Each step commits its work together with its number in the save's GameDetails, so a
// run stopped half-way resumes at the first step not done, and a week already processed is
// not processed again.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "records/team.h"
#include "season/recorded_steps.h"
#include "store/store.h"

namespace ostrel {

// Computer-to-computer trade rounds by the week to come; none after the last row's week.
struct TradeRoundsRow {
    Int upToWeek;
    Int rounds;
};
inline constexpr TradeRoundsRow tradeRoundsByWeek[] = {
    {5, 1},   // up to week 5 (the off-season's week 0 included)
    {7, 5},   // weeks 6 and 7
    {8, 10},  // week 8, the deadline
};
Int tradeRoundsForWeek(Int week);

using WeeklyStepDone = StepDone;

// One step of the week: `run` does its work and calls `done` inside the write that commits
// it.
struct WeeklyStep {
    std::string_view name;
    void (*run)(const WeeklyStepDone& done);
};

// The week's steps in their order: the count-down; while trading is open the trade demands,
// the trade rounds one by one and the offers for the user's trade block; then offer expiry,
// player and staff development, team ratings, roster repair and discipline.
std::vector<WeeklyStep> weeklySteps(Int week);

// Every step of this week not yet done.
void runWeeklyProcessing();
// At most `limit` of them: the rest wait for the next call, as after a stop.
void runWeeklySteps(std::size_t limit);
// How many of this week's steps the save records as done.
std::size_t weeklyStepsDone();

// The count-down, inside the caller's write. A player hurt in the week just played keeps his
// length this week; whoever comes back has his club listed in teamsToValidate.
void countDownInjuries(WriteTx& tx);

// The computer clubs named in teamsToValidate, once each, in store order; the user's club and
// "Free Agent" entries are dropped.
std::vector<TeamNew*> clubsToValidate(WriteTx& tx);
// Repairs those clubs' rosters in a write of its own, then empties teamsToValidate.
void validateAiRosters();

}  // namespace ostrel
