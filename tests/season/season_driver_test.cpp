// The driver's pass: the calendar moves mark the new position's work due, a pass records each
// step done so a loaded save neither repeats nor skips it, and the store's repairs.
#include "season/season_driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "core/save_check.h"
#include "cpu/free_agent_offers.h"
#include "cpu/trade_blocks.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/players.h"
#include "records/staff.h"
#include "rollover_league.h"
#include "season/calendar_moves.h"
#include "season/new_season_rollover.h"
#include "season/weekly_processing.h"
#include "season_league.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;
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

// Every table of the save with a hash of its rows, read on a connection of its own: what the
// store kept, whatever the game still holds in memory.
using KeptRows = std::map<std::string, std::uint64_t>;
KeptRows keptRows() {
    std::string error;
    const auto db = Database::open(selectedStoreFile(), &error);
    EXPECT_TRUE(db) << error;
    if (!db) return {};
    std::vector<std::pair<std::string, bool>> tables;  // with whether rows have a rowid
    Statement names(db->handle(),
                    "SELECT name, sql NOT LIKE '%WITHOUT ROWID%' FROM sqlite_master "
                    "WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    while (names.step()) tables.emplace_back(names.columnText(0), names.columnInt(1) != 0);
    KeptRows kept;
    for (const auto& [table, rowid] : tables) {
        std::uint64_t hash = 0;
        Statement all(db->handle(),
                      "SELECT * FROM " + quoteName(table) + (rowid ? " ORDER BY rowid" : ""));
        const int columns = all.columnCount();
        while (all.step()) {
            for (int c = 0; c < columns; ++c) {
                const SqlArgument value = all.columnArgument(c);
                hash = hash * 1099511628211ULL + static_cast<std::uint64_t>(value.kind);
                hash = hash * 1099511628211ULL + static_cast<std::uint64_t>(value.integer);
                hash = hash * 1099511628211ULL + std::hash<double>{}(value.real);
                hash = hash * 1099511628211ULL + std::hash<std::string_view>{}(value.bytes);
            }
        }
        kept[table] = hash;
    }
    return kept;
}

// The tables whose rows differ.
std::vector<std::string> changedTables(const KeptRows& before, const KeptRows& after) {
    std::vector<std::string> changed;
    for (const auto& [table, rows] : after)
        if (!before.contains(table) || before.at(table) != rows) changed.push_back(table);
    return changed;
}

void behindTheGame(const std::string& sql) {
    std::string error;
    const auto db = Database::open(selectedStoreFile(), &error);
    ASSERT_TRUE(db) << error;
    db->exec(sql);
}

void changeDetails(const std::function<void(GameDetails&)>& change) {
    store().write([&](WriteTx& tx) { updateGameDetails(tx, change); });
}

// The position's stage work recorded done, as after its pass.
void driverStepsRecorded(GameDetails& d) {
    const GameState& state = gameState();
    d.driverStepSeason = state.curSeason;
    d.driverStepWeek = state.curWeek;
    d.driverStepStage = state.curPreSeasonWeek;
    d.driverStepsDone = static_cast<Int>(driverSteps().size());
}

template <class R, class F>
void changeFirst(const Query<R>& q, F&& change) {
    store().write([&](WriteTx& tx) {
        R* record = tx.first<R>(q);
        ASSERT_TRUE(record);
        tx.update(*record, change);
    });
}

// Work for the steps of the rows below where the league gives them none of their own.
void userStarsOnTheBlock() {
    store().write([](WriteTx& tx) {
        for (PlayerNew* p :
             tx.query<PlayerNew>(field(&PlayerNew::team) == gameState().userTeam.name &&
                                     field(&PlayerNew::length) > 0,
                                 {by(&PlayerNew::curRatingOVR, false)}, 4))
            tx.update(*p, [](PlayerNew& q) { q.tradeBlock = true; });
    });
}
void aUserContractRunOut() {
    changeFirst<StaffNew>(field(&StaffNew::team) == gameState().userTeam.name,
                          [](StaffNew& m) { m.length = 0; });
}
void anOfferMadeByTheUser() {
    changeFirst<PlayerNew>(field(&PlayerNew::team) == "Free Agent",
                           [](PlayerNew& p) { p.offered = 1; });
}
void aPlayerRetiring() {
    changeFirst<PlayerNew>(
        field(&PlayerNew::team) != gameState().userTeam.name && field(&PlayerNew::retireYear) == 0,
        [](PlayerNew& p) { p.retiring = true; });
}
void offersToTheFreeAgents() {
    store().write(aiMakeFreeAgentOffers);
}
void aProspectNobodyDrafted() {
    changeFirst<PlayerNew>(field(&PlayerNew::team) == "Rookie",
                           [](PlayerNew& p) { p.draftSeason = gameState().curSeason; });
}
void blocksSet() {
    store().write(aiSetTradeBlocks);
}
void aWinForTheGm() {
    changeFirst<GenManSeason>({}, [](GenManSeason& g) { g.regWin = 1; });
}
void theWeekPlayed() {
    changeDetails([](GameDetails& d) {
        driverStepsRecorded(d);
        d.weekProgress = true;
    });
}
void theFinalPlayed() {
    changeFirst<GenManSeason>({}, [](GenManSeason& g) { g.ring = 1; });
    changeDetails([](GameDetails& d) {
        driverStepsRecorded(d);
        d.seasonProgress = true;
        d.seasonProgressStage = 0;
    });
}

// Where a refused step stands in the pass: a step of the position's stage work, of the weekly
// processing, the week's close, or the season's end before the roll-over.
enum class Part { stageWork, weekly, weekClose, seasonEnd };

struct RefusedStep {
    std::string_view name;
    Int start;     // the generated league's start: 0 at free agency's stage 2, 2 at week 1
    int stagesOn;  // off-season stages moved on before
    Part part;
    void (*setUp)();
};

std::ostream& operator<<(std::ostream& out, const RefusedStep& row) {
    return out << row.name << " (start " << row.start << ", " << row.stagesOn << " stages on)";
}

template <class Step>
std::size_t indexOf(const std::vector<Step>& steps, std::string_view name) {
    const auto found = std::ranges::find(steps, name, &Step::name);
    EXPECT_NE(found, steps.end()) << name;
    return static_cast<std::size_t>(found - steps.begin());
}

// The step's place in its part, the pass's units before it, and how much of its part the save
// records done.
std::size_t placeOf(const RefusedStep& row) {
    switch (row.part) {
        case Part::stageWork:
            return indexOf(driverSteps(), row.name);
        case Part::weekly:
            return indexOf(weeklySteps(gameState().curWeek), row.name);
        case Part::weekClose:
            return 0;
        case Part::seasonEnd:
            return row.name == "checkGmAchievements" ? 0 : 1;
    }
    return 0;
}
std::size_t unitsBefore(const RefusedStep& row, std::size_t place) {
    return row.part == Part::weekClose ? weeklySteps(gameState().curWeek).size() : place;
}
std::size_t recordedDone(const RefusedStep& row) {
    switch (row.part) {
        case Part::stageWork:
            return driverStepsDone();
        case Part::weekly:
            return weeklyStepsDone();
        case Part::weekClose:
            return firstGameDetails()->weekProgress ? 0 : 1;
        case Part::seasonEnd:
            return driverStepsDone() - driverSteps().size();
    }
    return 0;
}

class RefusedStepRecord : public testing::StoreTest,
                          public ::testing::WithParamInterface<RefusedStep> {};

// A step's work goes in the write that records it done: a refused record (a full disk, the
// save changed behind the game) keeps none of it, and the pass that goes on does the step once,
// whole. A step whose work were kept without its record would run again on top of it: a second
// round of offers, trades, demands, retirements or blocks, drawn again.
TEST_P(RefusedStepRecord, KeepsNoneOfItsWorkAndTheResumedPassDoesItOnce) {
    const RefusedStep& row = GetParam();
    testing::useSeasonLeague(5, row.start);
    for (int stage = 0; stage < row.stagesOn; ++stage) advanceOffSeasonStage();
    if (row.setUp) row.setUp();
    if (row.part == Part::weekly || row.part == Part::weekClose) theWeekPlayed();
    if (row.part == Part::seasonEnd) theFinalPlayed();
    const std::size_t place = placeOf(row);
    ASSERT_FALSE(runSeasonDriverSteps(unitsBefore(row, place)));
    ASSERT_EQ(recordedDone(row), place);
    const KeptRows before = keptRows();

    behindTheGame(
        "CREATE TRIGGER refusal BEFORE UPDATE ON GameDetails BEGIN SELECT RAISE(ABORT, 'no'); END");
    seedRandom(99);
    EXPECT_THROW(runSeasonDriverSteps(1), StoreError);
    reloadGameState();  // as the game does after a failure
    EXPECT_THAT(changedTables(before, keptRows()), IsEmpty());
    EXPECT_EQ(recordedDone(row), place);

    // Nothing kept, the pass starts the step again where it first started it: once.
    behindTheGame("DROP TRIGGER refusal");
    seedRandom(99);
    runSeasonDriverSteps(1);
    EXPECT_EQ(recordedDone(row), place + 1);
    std::vector<std::string> work = changedTables(before, keptRows());
    std::erase(work, "GameDetails");
    EXPECT_THAT(work, Not(IsEmpty())) << "the step had no work to do here";
}

INSTANTIATE_TEST_SUITE_P(
    SeasonDriver, RefusedStepRecord,
    ::testing::Values(
        // Free agency's stage 2, the demands' stage.
        RefusedStep{"checkTradeDemands", 0, 0, Part::stageWork, nullptr},
        RefusedStep{"aiMakeTrades", 0, 0, Part::stageWork, nullptr},
        RefusedStep{"aiMakeOffersForUserBlock", 0, 0, Part::stageWork, userStarsOnTheBlock},
        // Stage 3, free agency's first week.
        RefusedStep{"moveExpiredContractsToFreeAgency", 0, 1, Part::stageWork, nullptr},
        RefusedStep{"endStaffContracts", 0, 1, Part::stageWork, aUserContractRunOut},
        RefusedStep{"resetOfferedCounts", 0, 1, Part::stageWork, anOfferMadeByTheUser},
        RefusedStep{"runSeasonEndRetirements", 0, 1, Part::stageWork, nullptr},
        RefusedStep{"aiMakeFreeAgentOffers", 0, 1, Part::stageWork, nullptr},
        // Stage 4: the free agents answer.
        RefusedStep{"processRetirements", 0, 2, Part::stageWork, aPlayerRetiring},
        RefusedStep{"resolveFreeAgentOffers", 0, 2, Part::stageWork, offersToTheFreeAgents},
        // The first week, after the draft.
        RefusedStep{"aiSetTradeBlocks", 2, 0, Part::stageWork, nullptr},
        RefusedStep{"releaseUndraftedProspects", 2, 0, Part::stageWork, aProspectNobodyDrafted},
        RefusedStep{"checkGmAchievements", 2, 0, Part::stageWork, aWinForTheGm},
        // A week played: its processing and its close.
        RefusedStep{"aiMakeTrades", 2, 0, Part::weekly, blocksSet},
        RefusedStep{"aiMakeOffersForUserBlock", 2, 0, Part::weekly, userStarsOnTheBlock},
        RefusedStep{"the week's close", 2, 0, Part::weekClose, aWinForTheGm},
        // The final played: the season's end before the roll-over.
        RefusedStep{"checkGmAchievements", 2, 0, Part::seasonEnd, nullptr},
        RefusedStep{"runSeasonEndRetirements", 2, 0, Part::seasonEnd, nullptr}));

// The roll-over's stages alike, walked one by one over one league: each stage's work goes in the
// write that records its number, so a refused number keeps none of it and the roll-over that
// goes on does the stage once. Work kept without its number would be done again on top: a
// second draft class, another year on every coach, trade blocks and power places set again.
TEST_F(SeasonDriverTest, ARefusedRolloverStageKeepsNoneOfItsWorkAndTheResumedOneDoesItOnce) {
    testing::useFinishedSeasonLeague();
    const Int newSeason = testing::finishedSeason + 1;
    const auto newClass = field(&PlayerNew::draftCollegeIntake) == newSeason;
    const Int prospects = store().count<PlayerNew>(newClass);
    // A young coach of a club: no retirement in sight.
    const StaffNew coach = *store().first<StaffNew>(
        field(&StaffNew::retireYear) == 0 && field(&StaffNew::team) != "Free Agent",
        {by(&StaffNew::age, true)});
    for (Int number = 1; number <= rolloverStageCount; ++number) {
        SCOPED_TRACE("stage " + std::to_string(number));
        const KeptRows before = keptRows();
        behindTheGame(
            "CREATE TRIGGER refusal BEFORE UPDATE ON GameDetails "
            "WHEN NEW.seasonProgressStage <> OLD.seasonProgressStage "
            "BEGIN SELECT RAISE(ABORT, 'no'); END");
        seedRandom(static_cast<std::uint64_t>(number));
        EXPECT_THROW(runNewSeasonRollover(number), StoreError);
        reloadGameState();  // as the game does after a failure
        EXPECT_THAT(changedTables(before, keptRows()), IsEmpty());
        EXPECT_EQ(firstGameDetails()->seasonProgressStage, number - 1);

        behindTheGame("DROP TRIGGER refusal");
        seedRandom(static_cast<std::uint64_t>(number));
        runNewSeasonRollover(number);
        EXPECT_EQ(firstGameDetails()->seasonProgressStage, number);
    }
    EXPECT_EQ(gameState().curSeason, newSeason);
    EXPECT_EQ(firstGameDetails()->season, newSeason);
    EXPECT_EQ(store().first<GenMan>()->seasonRecord.size(), 2u);
    EXPECT_EQ(store().count<PlayerNew>(newClass), prospects + 320);
    EXPECT_EQ(store().find<StaffNew>(coach.iden)->age, coach.age + 1);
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
