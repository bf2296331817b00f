// The driver's pass: the calendar moves mark the new position's work due, a pass records each
// step done so a loaded save neither repeats nor skips it, and the store's repairs.
#include "season/season_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/save_check.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/players.h"
#include "season/calendar_moves.h"
#include "season_league.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using SeasonDriverTest = testing::StoreTest;

TEST_F(SeasonDriverTest, StageWorkIsDueAfterAMoveAndDoneOnceAcrossALoad) {
    testing::useSeasonLeague(5, 0);  // free agency, stage 2
    advanceOffSeasonStage();
    EXPECT_EQ(gameState().curPreSeasonWeek, 3);
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 3);
    EXPECT_EQ(driverStepsDone(), 0u);

    // Stopped after two steps, then loaded: the rest runs, and only the rest.
    EXPECT_FALSE(runSeasonDriverSteps(2));
    EXPECT_EQ(firstGameDetails()->driverStepsDone, 2);
    gameState().slotLoadFlag = true;
    reloadGameState();
    EXPECT_EQ(driverStepsDone(), 2u);
    EXPECT_TRUE(runSeasonDriverSteps(SIZE_MAX));
    EXPECT_EQ(driverStepsDone(), driverSteps().size());
    // Another appearance finds nothing left to do.
    EXPECT_TRUE(runSeasonDriverSteps(0));
}

TEST_F(SeasonDriverTest, ALoadedSaveUnmarkedAtItsPositionDoesNoStageWork) {
    testing::useSeasonLeague(5, 2);  // week 1, no pass run yet
    gameState().slotLoadFlag = true;
    EXPECT_EQ(driverStepsDone(), SIZE_MAX);
    runSeasonDriver();
    // Only the minicamp mail that week 1 still lacked.
    EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::detail) == "Minicamp"), 1);
    runSeasonDriver();
    EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::detail) == "Minicamp"), 1);
}

// A step's work goes in the write that records it done: a refused record keeps none of the
// work, and the step runs once, whole, when the pass goes on (the computer clubs' offers to
// the free agents, made again on top of kept ones, would be a second round of offers).
TEST_F(SeasonDriverTest, AStepWhoseRecordIsRefusedKeepsNoneOfItsWork) {
    testing::useSeasonLeague(5, 0);
    advanceOffSeasonStage();  // stage 3: the first offers to the free agents
    const std::vector<DriverStep> steps = driverSteps();
    const auto offers = std::ranges::find(steps, "aiMakeFreeAgentOffers", &DriverStep::name);
    ASSERT_NE(offers, steps.end());
    const auto before = static_cast<std::size_t>(offers - steps.begin());
    ASSERT_FALSE(runSeasonDriverSteps(before));
    const auto made = [] {
        return store().count<PlayerOffer>(field(&PlayerOffer::preSeasonWeek) == Int{3});
    };
    ASSERT_EQ(made(), 0);
    const auto behindTheGame = [](const std::string& sql) {
        std::string error;
        const auto db = Database::open(selectedStoreFile(), &error);
        ASSERT_TRUE(db) << error;
        db->exec(sql);
    };
    behindTheGame(
        "CREATE TRIGGER refusal BEFORE UPDATE ON GameDetails BEGIN SELECT RAISE(ABORT, 'no'); END");
    EXPECT_THROW(runSeasonDriverSteps(1), StoreError);
    EXPECT_EQ(made(), 0);
    EXPECT_EQ(driverStepsDone(), before);
    behindTheGame("DROP TRIGGER refusal");
    EXPECT_TRUE(runSeasonDriverSteps(SIZE_MAX));
    EXPECT_GT(made(), 0);
}

// The roll-over's stages are passed one at a time from the stored one: a stage before the first
// would never be passed, and is a damaged save rather than a pass that never ends.
TEST_F(SeasonDriverTest, ARollOverStageBeforeTheFirstIsADamagedSave) {
    testing::useSeasonLeague(5, 2);
    gameState().slotLoadFlag = true;
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) {
            d.seasonProgress = true;
            d.seasonProgressStage = -1;
        });
    });
    EXPECT_THROW(runSeasonDriverSteps(100), DamagedSave);
}

// An older version's save can hold lines and plays of a game cut short: they go, those of a
// finished game stay, and a week with no such traces is not written.
TEST_F(SeasonDriverTest, TracesOfAGameCutShortAreCleared) {
    testing::useSeasonLeague(5, 2);  // week 1
    const Int season = gameState().curSeason;
    std::vector<GameNew> games = store().fetch<GameNew>(field(&GameNew::season) == season &&
                                                        field(&GameNew::week) == Int{1} &&
                                                        field(&GameNew::teamAway) != byeTeamName);
    ASSERT_GE(games.size(), 2u);
    store().write([&](WriteTx& tx) {
        tx.update(games[1], [](GameNew& g) { g.complete = true; });
        for (const GameNew& game : {games[0], games[1]}) {
            GameStat line;
            line.gameIden = game.iden;
            line.season = season;
            line.week = 1;
            tx.add(line);
            tx.add(packPlayByPlay(game.iden, {GameLogNew{}}));
        }
    });
    clearUnfinishedGameStats(1, season);
    for (const auto& [game, left] : {std::pair{games[0].iden, 0}, std::pair{games[1].iden, 1}}) {
        EXPECT_EQ(store().count<GameStat>(field(&GameStat::gameIden) == game), left);
        EXPECT_EQ(store().count<GamePlayByPlay>(field(&GamePlayByPlay::gameIden) == game), left);
    }
    const auto generation = storeGeneration();
    clearUnfinishedGameStats(1, season);
    EXPECT_EQ(storeGeneration(), generation);
}

TEST_F(SeasonDriverTest, MissingPicksAreMadeAgainAndOthersKeepTheirOwners) {
    testing::useSeasonLeague(5, 1);  // draft day
    std::map<std::string, std::string> owners;
    store().write([&](WriteTx& tx) {
        std::vector<DraftPickNew*> picks =
            tx.query<DraftPickNew>(field(&DraftPickNew::season) == Int{2026});
        ASSERT_EQ(picks.size(), 224u);
        tx.remove(*picks[0]);
        tx.remove(*picks[100]);
    });
    for (const DraftPickNew& p : store().fetch<DraftPickNew>(field(&DraftPickNew::season) == 2026))
        owners[p.iden] = p.curTmIden;
    repairDraftPicks(2026);
    const auto picks = store().fetch<DraftPickNew>(field(&DraftPickNew::season) == 2026);
    EXPECT_EQ(picks.size(), 224u);
    for (const DraftPickNew& p : picks) {
        if (owners.contains(p.iden))
            EXPECT_EQ(p.curTmIden, owners[p.iden]);
        else
            EXPECT_EQ(p.curTmIden, p.origTmIden);
    }
}

TEST_F(SeasonDriverTest, TheDraftEndsOnlyOnceEveryPickIsMade) {
    testing::useSeasonLeague(5, 1);
    gameState().curDraftPickIndex = 223;
    EXPECT_FALSE(endDraft());
    EXPECT_EQ(gameState().curWeek, 0);
    gameState().curDraftPickIndex = 224;
    EXPECT_TRUE(endDraft());
    EXPECT_EQ(firstGameDetails()->week, 1);
    EXPECT_EQ(firstGameDetails()->preSeasonWeek, 0);
}

}  // namespace
}  // namespace ostrel
