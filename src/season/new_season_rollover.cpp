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

constexpr Int futureDraftAhead = 2;

void clearPlayingHurt() {
    store().write([](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::playInjFlag) == true))
            setPlayInjured(tx, *p, false);
    });
}

// A stage whose work opens writes of its own: the number follows in a write of its own.
template <class Work>
void stageWithOwnWrites(Int& stage, Int number, Work work) {
    work();
    store().write([&](WriteTx& tx) {
        GameDetails* details = tx.first<GameDetails>();
        OSTREL_SAVE_CHECK(details, "a roll-over without the save's GameDetails");
        recordRolloverStage(tx, stage, *details, number);
    });
}

// A stage whose work and number commit together.
template <class Work>
void stageInOneWrite(Work work) {
    store().write([&](WriteTx& tx) {
        GameDetails* details = tx.first<GameDetails>();
        OSTREL_SAVE_CHECK(details, "a roll-over without the save's GameDetails");
        work(tx, *details);
    });
}

void startGmSeason(Int& stage) {
    GameState& state = gameState();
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
        next.team = gm->team;
        updateGMForNewSeason(tx, *gm, std::move(next), finishedClubSeason, finishedSeason, details,
                             stage);
    });
}

void removeGameLogs() {
    store().write([](WriteTx& tx) { tx.removeEvery<GamePlayByPlay>(); });
}

}  // namespace

void recordRolloverStage(WriteTx& tx, Int& stage, GameDetails& details, Int number) {
    stage = number;
    tx.update(details, [&](GameDetails& d) { d.seasonProgressStage = number; });
}

void createFutureDraftPicks(WriteTx& tx) {
    const Int season = gameState().curSeason + futureDraftAhead;
    tx.removeAll<DraftPickNew>(field(&DraftPickNew::season) == season);
    Int number = 1;
    for (const TeamNew* club : tx.query<TeamNew>()) {
        for (Int round = 1; round <= draftRounds; ++round) {
            DraftPickNew pick;
            pick.season = season;
            pick.round = round;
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

    const auto due = [&](Int number) { return stage < number && number <= lastStage; };
    // Cleared before the sheets are copied on, and by a roll-over called again once complete.
    // Not at the stages between: the players stage heals every injury, and only an injured
    // player can be set playing hurt. A scan of every player at each stage cost more than most
    // stages.
    if (due(rolloverStagePlayers) || stage >= rolloverStageCount) clearPlayingHurt();

    if (due(rolloverStageNextDraftOrder)) {
        stageWithOwnWrites(stage, rolloverStageNextDraftOrder, [] {
            updateProjectedDraftOrder(gameState().curSeason + futureDraftAhead);
        });
    }
    if (due(rolloverStageGm)) {
        startGmSeason(stage);
    }
    if (due(rolloverStagePicks)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            createFutureDraftPicks(tx);
            recordRolloverStage(tx, stage, d, rolloverStagePicks);
        });
    }
    if (due(rolloverStageRecords)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            const GenMan* gm = tx.first<GenMan>();
            createNewSeasonRecords(tx, gm ? *gm : GenMan{}, stage, d);
        });
        reloadUserTeam();
    }
    if (due(rolloverStageStats)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) { removeOldGameStats(tx, stage, d); });
    }
    if (due(rolloverStagePickOrder)) {
        stageWithOwnWrites(stage, rolloverStagePickOrder, [] {
            updateProjectedDraftOrder(gameState().curSeason + futureDraftAhead);
        });
    }
    if (due(rolloverStagePlayers)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            updatePlayersForNewSeason(tx, tx.query<PlayerNew>(playersForNewSeason()), stage, d);
        });
    }
    if (due(rolloverStageCpuRosters)) {
        stageWithOwnWrites(stage, rolloverStageCpuRosters,
                           [] { store().write([](WriteTx& tx) { maintainAllCPURosters(tx); }); });
    }
    if (due(rolloverStageRetirements)) {
        stageWithOwnWrites(stage, rolloverStageRetirements, [] {
            store().write([](WriteTx& tx) { processRetirements(tx, "NonUser"); });
        });
    }
    if (due(rolloverStageStaff)) {
        stageWithOwnWrites(stage, rolloverStageStaff, [] { runNewSeasonStaffStep(); });
    }
    if (due(rolloverStageSchedule)) {
        stageWithOwnWrites(stage, rolloverStageSchedule, [] {
            // createSeasonSchedule leaves a season that already has games as it is.
            createSeasonSchedule();
            assignByeWeeks();
            removeGameLogs();
        });
    }
    if (due(rolloverStageDraft)) {
        stageWithOwnWrites(stage, rolloverStageDraft,
                           [] { store().write([](WriteTx& tx) { prepareNewDraft(tx); }); });
    }
    if (due(rolloverStageTradeBlocks)) {
        stageWithOwnWrites(stage, rolloverStageTradeBlocks,
                           [] { store().write(aiSetTradeBlocks); });
    }
    if (due(rolloverStagePower)) {
        stageWithOwnWrites(stage, rolloverStagePower, [] { updatePowerRankings(); });
    }
    if (due(rolloverStageLogs)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            tx.removeAll<GamePlayByPlay>({});
            recordRolloverStage(tx, stage, d, rolloverStageLogs);
        });
    }
    if (due(rolloverStageMail)) {
        stageInOneWrite([&](WriteTx& tx, GameDetails& d) {
            tx.removeAll<MailSocial>(field(&MailSocial::season) < gameState().curSeason);
            recordRolloverStage(tx, stage, d, rolloverStageMail);
        });
    }
}

}  // namespace ostrel
