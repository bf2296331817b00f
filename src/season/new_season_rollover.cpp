/*
 * Takes the league from one season to the next by running the stages that follow the number in the
 * save, in ascending order. The number is read once into a local, which is raised along with the
 * saved one as stages finish, so the test before a stage sees the progress made in this call too.
 * The calendar moves at the second stage, so curSeason means the new season from there on and the
 * order of the stages matters.
 */
#include "season/new_season_rollover.h"

#include "core/save_check.h"
#include "cpu/draft_picks.h"
#include "cpu/roster_legality.h"
#include "cpu/trade_blocks.h"
#include "players/roster_exits.h"
#include "players/roster_upkeep.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "season/draft_order.h"
#include "season/gm_season_update.h"
#include "season/new_season_records.h"
#include "season/player_season_update.h"
#include "season/power_rankings.h"
#include "season/schedule.h"
#include "season/stat_pruning.h"
#include "staff/staff_rollover.h"

namespace ostrel {
namespace {

// The same offset names different drafts on either side of the calendar move. With curSeason 2030
// at the start, the first stage orders the 2032 picks; once curSeason is 2031, picks are created
// and ordered for 2033.
constexpr Int futureDraftAhead = 2;

// This write carries no stage number, so a run cut short after it may repeat it; the query then
// matches only players still flagged.
void clearPlayingHurt() {
    store().write([](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::playInjFlag) == true))
            setPlayInjured(tx, *p, false);
    });
}

// A stage's work and its number commit together: a refused write (a full disk, a save changed
// behind the game) keeps neither, and the roll-over that goes on does the stage once.
template <class Work>
void stageInOneWrite(Work work) {
    store().write([&](WriteTx& tx) {
        GameDetails* details = tx.first<GameDetails>();
        OSTREL_SAVE_CHECK(details, "a roll-over without the save's GameDetails");
        work(tx, *details);
    });
}

// The same for work that leaves the number to the roll-over.
template <class Work>
void numberedStage(Int& stage, Int number, Work work) {
    stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
        work(tx);
        recordRolloverStage(tx, stage, d, number);
    });
}

void startGmSeason(Int& stage) {
    GameState& state = gameState();
    // The calendar is set before the write because updateGMForNewSeason copies it from the game
    // state into the save.
    state.curSeason += 1;
    state.curWeek = 0;
    state.curPreSeasonWeek = 1;
    const Int finished = state.curSeason - 1;
    stageInOneWrite([&](WriteTx& tx, GameDetails& details) {
        GenMan* gm = tx.first<GenMan>();
        OSTREL_SAVE_CHECK(gm, "a roll-over without the save's GM");
        GenManSeason* finishedSeason =
            tx.first<GenManSeason>(field(&GenManSeason::season) == finished);
        // A club season that is missing counts as a season without results.
        const SeasonRecord* clubSeason = tx.first<SeasonRecord>(
            field(&SeasonRecord::season) == finished && field(&SeasonRecord::teamName) == gm->team);
        const SeasonRecord finishedClubSeason = clubSeason ? *clubSeason : SeasonRecord{};
        GenManSeason next;
        next.season = state.curSeason;
        // The current club is only the starting value; updateGMForNewSeason replaces it when an
        // offer was accepted.
        next.team = gm->team;
        updateGMForNewSeason(tx, *gm, std::move(next), finishedClubSeason, finishedSeason, details,
                             stage);
    });
}

}  // namespace

void recordRolloverStage(WriteTx& tx, Int& stage, GameDetails& details, Int number) {
    stage = number;
    tx.update(details, [&](GameDetails& d) { d.seasonProgressStage = number; });
}

void createFutureDraftPicks(WriteTx& tx) {
    const Int season = gameState().curSeason + futureDraftAhead;
    // Picks already stored for that season go first, so a repeated call does not double them.
    tx.removeAll<DraftPickNew>(field(&DraftPickNew::season) == season);
    Int number = 1;
    for (const TeamNew* club : tx.query<TeamNew>()) {
        for (Int round = 1; round <= draftRounds; ++round) {
            DraftPickNew pick;
            pick.season = season;
            pick.round = round;
            // The number follows the club, not the round: the third club read gets 3 in each of
            // its rounds.
            pick.pickNum = number;
            pick.origTmIden = pick.curTmIden = club->iden;
            tx.add(std::move(pick));
        }
        ++number;
    }
}

void runNewSeasonRollover(Int lastStage) {
    auto details = firstGameDetails();
    OSTREL_SAVE_CHECK(details, "a roll-over without the save's GameDetails");
    Int stage = details->seasonProgressStage;

    // With 6 recorded and lastStage 9, stages 7 to 9 are due. The local stage is captured by
    // reference, so recording a stage below changes the next answer.
    const auto due = [&](Int number) { return stage < number && number <= lastStage; };
    // Cleared before the sheets are copied on, and by a roll-over called again once complete.
    // Not at the stages between: the players stage heals every injury, and only an injured
    // player can be set playing hurt. A scan of every player at each stage cost more than most
    // stages.
    if (due(rolloverStagePlayers) || stage >= rolloverStageCount) clearPlayingHurt();

    if (due(rolloverStageNextDraftOrder)) {
        numberedStage(stage, rolloverStageNextDraftOrder, [](WriteTx& tx) {
            projectedDraftOrderWriteBody(tx, gameState().curSeason + futureDraftAhead);
        });
    }
    if (due(rolloverStageGm)) {
        startGmSeason(stage);
    }
    if (due(rolloverStagePicks)) numberedStage(stage, rolloverStagePicks, createFutureDraftPicks);
    if (due(rolloverStageRecords)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            const GenMan* gm = tx.first<GenMan>();
            // The GM is used just for the names in the expectations mail, so a save without one
            // falls back to a default record instead of stopping here.
            createNewSeasonRecords(tx, gm ? *gm : GenMan{}, stage, d);
        });
        // The user's club in the game state is a copy, and this stage has just changed deadCap and
        // capCarry in the store, so the copy is reloaded once the write is done.
        reloadUserTeam();
    }
    if (due(rolloverStageStats)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) { removeOldGameStats(tx, stage, d); });
    }
    if (due(rolloverStagePickOrder)) {
        numberedStage(stage, rolloverStagePickOrder, [](WriteTx& tx) {
            projectedDraftOrderWriteBody(tx, gameState().curSeason + futureDraftAhead);
        });
    }
    if (due(rolloverStagePlayers)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            updatePlayersForNewSeason(tx, tx.query<PlayerNew>(playersForNewSeason()), stage, d);
        });
    }
    if (due(rolloverStageCpuRosters)) {
        numberedStage(stage, rolloverStageCpuRosters, maintainAllCPURosters);
    }
    if (due(rolloverStageRetirements)) {
        numberedStage(stage, rolloverStageRetirements,
                      [](WriteTx& tx) { processRetirements(tx, "NonUser"); });
    }
    if (due(rolloverStageStaff)) {
        numberedStage(stage, rolloverStageStaff, [](WriteTx& tx) { runNewSeasonStaffStep(tx); });
    }
    if (due(rolloverStageSchedule)) {
        numberedStage(stage, rolloverStageSchedule, [](WriteTx& tx) {
            createSeasonSchedule(tx);
            // Byes come after the schedule because they are assigned to the season just laid out;
            // both commit in one write with the stage number.
            assignByeWeeks(tx);
            tx.removeAll<GamePlayByPlay>({});
        });
    }
    if (due(rolloverStageDraft)) {
        numberedStage(stage, rolloverStageDraft, prepareNewDraft);
    }
    if (due(rolloverStageTradeBlocks)) {
        numberedStage(stage, rolloverStageTradeBlocks, aiSetTradeBlocks);
    }
    if (due(rolloverStagePower)) {
        numberedStage(stage, rolloverStagePower, [](WriteTx& tx) { updatePowerRankings(tx); });
    }
    if (due(rolloverStageLogs)) {
        numberedStage(stage, rolloverStageLogs,
                      [](WriteTx& tx) { tx.removeAll<GamePlayByPlay>({}); });
    }
    if (due(rolloverStageMail)) {
        numberedStage(stage, rolloverStageMail, [](WriteTx& tx) {
            // The test is strictly earlier than curSeason, so the expectations mail written at
            // stage 4 for the new season stays.
            tx.removeAll<MailSocial>(field(&MailSocial::season) < gameState().curSeason);
        });
    }
}

}  // namespace ostrel
