// The GM's holiday: several weeks in a row leave the league as that many single weeks do, a
// refused week stops it with the league ready to go on, and a holiday cut off anywhere (a game,
// the advance, the pass) and started again ends where an unbroken one does.
#include "season/holiday.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "league_signature.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "season/calendar_moves.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "season_league.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using HolidayTest = testing::StoreTest;

constexpr Int target = 4;  // three weeks from the first

// The league in its first week, the between-phase page's pass done, the random source at a
// fixed point.
void firstWeek() {
    testing::useSeasonLeague(7, 2);
    runSeasonDriver();
    seedRandom(21);
}

// The between-phase page the holiday's end leads to.
void betweenPhasePage() {
    reloadGameState();
    runSeasonDriver();
}

// What the tab bar and the week's results screen do for one week, then the page.
void singleWeek() {
    ASSERT_FALSE(weekGateRefusal()) << weekGateRefusal()->title;
    playOpenGames();
    finishWeekAdvance();
    betweenPhasePage();
}

// The save as a restarted program finds it.
void reloadSave() {
    gameState().slotLoadFlag = true;
    reloadGameState();
}

void expectCalendarAt(Int week) {
    EXPECT_EQ(gameState().curWeek, week);
    EXPECT_EQ(firstGameDetails()->week, week);
    const Int season = gameState().curSeason;
    EXPECT_EQ(store().count<GameNew>(
                  field(&GameNew::season) == season && field(&GameNew::week) < week &&
                  field(&GameNew::teamAway) != byeTeamName && field(&GameNew::complete) == false),
              0);
}

std::uint64_t singleWeeksSignature() {
    firstWeek();
    for (Int week = 1; week < target; ++week) singleWeek();
    return bench::leagueSignature();
}

TEST_F(HolidayTest, AHolidayLeavesTheLeagueOfAsManySingleWeeks) {
    const std::uint64_t single = singleWeeksSignature();

    firstWeek();
    std::vector<Int> reached;
    const HolidayOutcome outcome = runHoliday(target, [&](Int week) { reached.push_back(week); });
    EXPECT_EQ(outcome.end, HolidayOutcome::End::Reached);
    EXPECT_EQ(outcome.weeksPlayed, target - 1);
    EXPECT_EQ(reached, (std::vector<Int>{2, 3, 4}));
    EXPECT_FALSE(gameState().slotLoadFlag);
    // The last week's pass is the page's, as after a single week.
    EXPECT_TRUE(firstGameDetails()->weekProgress);
    betweenPhasePage();
    expectCalendarAt(target);
    EXPECT_EQ(bench::leagueSignature(), single);

    // Nothing more to play toward a week reached.
    const auto generation = storeGeneration();
    EXPECT_EQ(playHolidayWeek(target).weeksPlayed, 0);
    EXPECT_EQ(storeGeneration(), generation);
}

// Cut off after `limit` units of work, the save loaded again, the holiday started again: the
// league an unbroken holiday leaves. Units: week 1's 16 games and its advance, then week 2's
// pass and games.
TEST_F(HolidayTest, AHolidayCutOffAndStartedAgainEndsAsAnUnbrokenOne) {
    const std::uint64_t single = singleWeeksSignature();
    for (std::size_t limit : {5u, 17u, 20u, 60u}) {
        SCOPED_TRACE(limit);
        firstWeek();
        EXPECT_EQ(runHoliday(target, {}, limit).end, HolidayOutcome::End::Interrupted);
        reloadSave();
        EXPECT_EQ(runHoliday(target).end, HolidayOutcome::End::Reached);
        betweenPhasePage();
        expectCalendarAt(target);
        EXPECT_EQ(bench::leagueSignature(), single);
    }
    // Loaded through the between-phase page, whose pass finishes the week's work first, the
    // holiday goes on from there and the league after it too.
    firstWeek();
    runHoliday(target, {}, 20);
    reloadSave();
    betweenPhasePage();
    EXPECT_FALSE(firstGameDetails()->weekProgress);
    EXPECT_EQ(runHoliday(target).end, HolidayOutcome::End::Reached);
    betweenPhasePage();
    expectCalendarAt(target);
    EXPECT_EQ(runHoliday(target + 1).weeksPlayed, 1);
}

// A staff role left empty: refused before anything is played, or at the week it happens,
// after the pass of the weeks played; filled again, the holiday goes on.
TEST_F(HolidayTest, ARefusedWeekStopsTheHolidayWithTheLeagueReadyToGoOn) {
    firstWeek();
    const std::string club = gameState().userTeam.name;
    const std::string member = store().first<StaffNew>(field(&StaffNew::team) == club)->iden;
    auto moveTo = [&](const std::string& team) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<StaffNew>(member), [&](StaffNew& s) { s.team = team; });
        });
    };
    auto vacate = [&] { moveTo("Free Agent"); };
    auto refill = [&] { moveTo(club); };

    vacate();
    const auto generation = storeGeneration();
    HolidayOutcome refused = runHoliday(target);
    EXPECT_EQ(refused.end, HolidayOutcome::End::Refused);
    ASSERT_TRUE(refused.refusal);
    EXPECT_EQ(refused.refusal->title, "Staff Vacancies");
    EXPECT_EQ(refused.weeksPlayed, 0);
    EXPECT_EQ(storeGeneration(), generation);
    refill();

    refused = runHoliday(target, [&](Int week) {
        if (week == 3) vacate();
    });
    EXPECT_EQ(refused.end, HolidayOutcome::End::Refused);
    EXPECT_EQ(refused.weeksPlayed, 2);
    expectCalendarAt(3);
    EXPECT_FALSE(firstGameDetails()->weekProgress);
    EXPECT_EQ(driverStepsDone(), driverSteps().size());

    refill();
    EXPECT_EQ(runHoliday(target).end, HolidayOutcome::End::Reached);
    betweenPhasePage();
    expectCalendarAt(target);
}

}  // namespace
}  // namespace ostrel
