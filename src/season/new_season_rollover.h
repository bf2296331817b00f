// The new-season roll-over: the finished season becomes the next one in 16 numbered stages,
// each committed together with its number in GameDetails.seasonProgressStage, so a roll-over
// cut short resumes at the first stage not recorded and no stage's work is done twice.
#pragma once

#include "records/game_details.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {

enum RolloverStage : Int {
    rolloverStageNextDraftOrder = 1,          // the order of the picks two drafts ahead
    rolloverStageGm = rolloverCalendarStage,  // the calendar moves; the GM's career
    rolloverStagePicks = 3,                   // the picks of the draft two seasons ahead
    rolloverStageRecords = 4,                 // season records, owner expectations, the cap
    rolloverStageStats = 5,                   // per-game statistics of finished seasons
    rolloverStagePickOrder = 6,               // the order of the new picks
    rolloverStagePlayers = 7,                 // ageing, contracts, sheets, award rows
    rolloverStageCpuRosters = 8,              // computer clubs' expiring contracts
    rolloverStageRetirements = 9,             // retirements off the user's club
    rolloverStageStaff = 10,                  // the staff moves
    rolloverStageSchedule = 11,               // schedule, byes, play-by-play logs
    rolloverStageDraft = 12,                  // the new draft class
    rolloverStageTradeBlocks = 13,            // computer clubs' trade blocks
    rolloverStagePower = 14,                  // power rankings
    rolloverStageLogs = 15,                   // play-by-play logs again
    rolloverStageMail = 16,                   // mail and posts of earlier seasons
};
inline constexpr Int rolloverStageCount = rolloverStageMail;
static_assert(rolloverStageCount == rolloverLastStage);

// Runs the roll-over stages after the recorded one, up to `lastStage` (all of them unless a
// test stops it part-way), each in one write with its number. Every call first undoes playing
// hurt.
void runNewSeasonRollover(Int lastStage = rolloverStageCount);

// Records roll-over stage `number` in the local stage and the save, inside the caller's write.
void recordRolloverStage(WriteTx& tx, Int& stage, GameDetails& details, Int number);

// Roll-over stage 3's body: seven fresh picks per club for the draft two seasons after
// curSeason, numbered by club order until the projected order replaces the numbers.
void createFutureDraftPicks(WriteTx& tx);

}  // namespace ostrel
