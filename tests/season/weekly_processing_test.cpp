// Weekly processing: the step order and the trade deadline, the injury, injured-reserve and
// suspension count-down, the roster repair list, and a week processed once however often it
// is run or wherever it was stopped.
#include "season/weekly_processing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/random.h"
#include "players/roster_upkeep.h"
#include "league/era_salaries.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "weekly_league.h"

namespace ostrel {
namespace {

// Weeks 0 to 5 give one round, 6 and 7 give five, and week 8, the last with trading, gives ten.
// From week 9 on there are none.
TEST(TradeRounds, ByTheWeekToCome) {
    const std::pair<Int, Int> cases[] = {{0, 1}, {1, 1},  {5, 1}, {6, 5},
                                         {7, 5}, {8, 10}, {9, 0}, {22, 0}};
    for (auto [week, rounds] : cases) EXPECT_EQ(tradeRoundsForWeek(week), rounds) << week;
}

// A step that is scheduled several times appears several times, so comparing these lists checks
// both order and repetition.
std::vector<std::string> stepNames(Int week) {
    std::vector<std::string> names;
    for (const WeeklyStep& step : weeklySteps(week)) names.emplace_back(step.name);
    return names;
}

TEST(WeeklySteps, TradingRunsUntilTheDeadlineAndExpiryEveryWeek) {
    const std::vector<std::string> later{"expireTradeOffers",  "developPlayersWeekly",
                                         "developStaffWeekly", "updateTeamRatings",
                                         "validateAiRosters",  "runDisciplineEvents"};
    // The weeks cover both sides of the deadline. Week 3 expects 10 steps: the count-down, trade
    // demands, one trade round, the offers to the user and the six later ones. Week 8 expects 19
    // because of its ten rounds, and week 9 only 7.
    for (Int week : {0, 3, 6, 8, 9, 12}) {
        std::vector<std::string> expected{"countDownInjuries"};
        if (week <= 8) {
            expected.push_back("checkTradeDemands");
            expected.insert(expected.end(), static_cast<std::size_t>(tradeRoundsForWeek(week)),
                            "aiMakeTrades");
            expected.push_back("aiMakeOffersForUserBlock");
        }
        expected.insert(expected.end(), later.begin(), later.end());
        EXPECT_EQ(stepNames(week), expected) << week;
    }
    // The expected lists above take their round count from tradeRoundsForWeek, so this line pins
    // the number itself in the step list.
    EXPECT_EQ(std::ranges::count(stepNames(8), "aiMakeTrades"), 10);
}

// Week 6 is the week to come in these tests, which makes week 5 the one just played. An injury
// dated 5 is therefore fresh, while one dated 3 is old.
class CountDownTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2026;
        gameState().curWeek = 6;
        store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    }

    // A player of the club; `injuredInWeek` adds an injury of that week of this season.
    std::string add(const std::string& club, auto&& change, Int injuredInWeek = 0) {
        PlayerNew player;
        player.team = club;
        player.position = player.basePosition = "WR";
        change(player);
        // The sheet and the optional injury point to the player by his identity, which exists
        // before he is stored. The sheet is appended to his list first, so the player row is
        // written with the link in place.
        store().write([&](WriteTx& tx) {
            Skill sheet;
            sheet.playerIden = player.iden;
            sheet.season = 2026;
            sheet.playerPosition = "WR";
            sheet.speed = 70;
            player.skill.append(tx.add(sheet));
            if (injuredInWeek > 0) {
                Injury injury;
                injury.playerIden = player.iden;
                injury.season = 2026;
                injury.week = injuredInWeek;
                tx.add(injury);
            }
            tx.add(player);
        });
        return player.iden;
    }

    // Returns a copy read from the store at the time of the call, so a test sees the state after
    // the count-down and not the object it set up. The iden must exist, since the result of the
    // lookup is dereferenced unchecked.
    static PlayerNew player(const std::string& iden) { return *store().find<PlayerNew>(iden); }
};

TEST_F(CountDownTest, InjuriesReserveAndSuspensionsCountDownApart) {
    // Hurt in the week just played, so his first count-down leaves the length at 3.
    const std::string hurtLastWeek = add(
        "AAA",
        [](PlayerNew& p) {
            p.injuryFlag = true;
            p.injuryLen = 3;
        },
        5);
    // His injury dates from week 3, so the length goes from 1 to 0 and the flag is cleared in the
    // same pass.
    const std::string lastWeekOfInjury = add(
        "BBB",
        [](PlayerNew& p) {
            p.injuryFlag = true;
            p.injuryLen = 1;
        },
        3);
    // A flag with length 0 must clear and leave the length at 0, not take it to -1.
    const std::string lengthAlreadyZero = add("CCC", [](PlayerNew& p) {
        p.injuryFlag = true;
        p.injuryLen = 0;
    });
    // Without any injury record the length still counts down, here from 3 to 2.
    const std::string stillOut = add("DDD", [](PlayerNew& p) {
        p.injuryFlag = true;
        p.injuryLen = 3;
    });
    // Two counters run side by side: the reserve ends, 1 to 0, while the injury only drops from 2
    // to 1. He stays injured, yet leaving the reserve is enough to list his club.
    const std::string injuredAndReserve = add("EEE", [](PlayerNew& p) {
        p.injuryFlag = true;
        p.injuryLen = 2;
        p.irFlag = true;
        p.irLen = 1;
    });
    const std::string suspendedTwo = add("FFF", [](PlayerNew& p) {
        p.suspFlag = true;
        p.suspLen = 2;
    });
    const std::string suspendedOne = add("GGG", [](PlayerNew& p) {
        p.suspFlag = true;
        p.suspLen = 1;
    });
    store().write([](WriteTx& tx) { countDownInjuries(tx); });

    struct Expected {
        std::string iden;
        bool injured;
        Int injuryLen;
        bool reserve;
        Int irLen;
        bool suspended;
        Int suspLen;
    };
    // Each player has a club of his own, so the club printed on failure identifies the row.
    const Expected table[] = {
        {hurtLastWeek, true, 3, false, 0, false, 0},
        {lastWeekOfInjury, false, 0, false, 0, false, 0},
        {lengthAlreadyZero, false, 0, false, 0, false, 0},
        {stillOut, true, 2, false, 0, false, 0},
        {injuredAndReserve, true, 1, false, 0, false, 0},
        {suspendedTwo, false, 0, false, 0, true, 1},
        {suspendedOne, false, 0, false, 0, false, 0},
    };
    for (const Expected& e : table) {
        const PlayerNew p = player(e.iden);
        EXPECT_EQ(p.injuryFlag, e.injured) << p.team;
        EXPECT_EQ(p.injuryLen, e.injuryLen) << p.team;
        EXPECT_EQ(p.irFlag, e.reserve) << p.team;
        EXPECT_EQ(p.irLen, e.irLen) << p.team;
        EXPECT_EQ(p.suspFlag, e.suspended) << p.team;
        EXPECT_EQ(p.suspLen, e.suspLen) << p.team;
    }
    // Whoever came back has his club listed for roster repair.
    std::vector<std::string> listed = gameState().teamsToValidate;
    // Sorted because the test fixes which clubs are listed, not the order in which their players
    // were met.
    std::ranges::sort(listed);
    EXPECT_EQ(listed, (std::vector<std::string>{"BBB", "CCC", "EEE", "GGG"}));
}

TEST_F(CountDownTest, ARecoveredPlayerNoLongerPlaysInjured) {
    const std::string iden = add("AAA", [](PlayerNew& p) {
        p.injuryFlag = true;
        p.injuryLen = 1;
    });
    // Playing injured lowers the sheet's skills, so the speed is read after this call. The
    // count-down has to drop the flag and also give the 10 points back; clearing the flag alone
    // would fail the last check.
    store().write([&](WriteTx& tx) { setPlayInjured(tx, *tx.find<PlayerNew>(iden), true); });
    const Int hurtSpeed = store().first<Skill>(field(&Skill::playerIden) == iden)->speed;
    store().write([](WriteTx& tx) { countDownInjuries(tx); });
    EXPECT_FALSE(player(iden).playInjFlag);
    EXPECT_EQ(store().first<Skill>(field(&Skill::playerIden) == iden)->speed, hurtSpeed + 10);
}

TEST_F(CountDownTest, EachListedComputerClubIsRepairedOnceAndTheListEmptied) {
    store().write([](WriteTx& tx) {
        for (const char* name : {"AAA", "BBB", "CCC", "USR"}) {
            TeamNew team;
            team.name = name;
            tx.add(team);
        }
        GenMan gm;
        gm.team = "USR";
        tx.add(gm);
    });
    // The user's club is found through the GM row, so the reload has to follow the write that
    // stores it. Otherwise USR would not be recognised as the club to leave out.
    reloadUserTeam();
    applySalaryCapEra(2026);  // the repair prices the players it signs
    // The list mixes a club named three times, the user's club and the free agents, which are no
    // club to repair. Only AAA and CCC may remain, once each.
    gameState().teamsToValidate = {"CCC", "USR", "AAA", "CCC", "Free Agent", "CCC"};
    std::vector<std::string> clubs;
    store().write([&](WriteTx& tx) {
        for (const TeamNew* club : clubsToValidate(tx)) clubs.push_back(club->name);
    });
    EXPECT_EQ(clubs, (std::vector<std::string>{"AAA", "CCC"}));
    // The whole list is emptied, including the entries that were passed over, so nothing carries
    // over to the next week.
    validateAiRosters();
    EXPECT_TRUE(gameState().teamsToValidate.empty());
}

// ---- A week processed once ----

std::string text(const SqlValue& value) {
    // Values are turned into text so that rows of different types can be compared as plain lines.
    // A floating-point value passes through std::to_string, which keeps six decimals, so smaller
    // differences do not show.
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "null";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return std::to_string(v);
        },
        value);
}

// Every stored field of every row of R, in store order; `skip` names fields left out.
template <class R>
void dumpRows(std::vector<std::string>& out, std::initializer_list<std::string_view> skip = {}) {
    // The columns come from the table's own description, so a column added to a record enters the
    // comparison without a change here. Each line names its fields, which makes a mismatch
    // readable in the test output.
    const RecordTableBase& table = tableOf<R>();
    for (const R& row : store().fetch<R>()) {
        std::string line = table.name();
        for (const auto& f : table.fields())
            if (f->isColumn() && std::ranges::find(skip, f->name) == skip.end())
                line += " " + f->name + "=" + text(f->value(&row));
        out.push_back(std::move(line));
    }
}

// Two dumps are equal only if rows also come back in the same order, so a run that stores the same
// rows in another order counts as different.
std::vector<std::string> leagueDump() {
    std::vector<std::string> out;
    dumpRows<PlayerNew>(out);
    dumpRows<Skill>(out);
    dumpRows<Playbook>(out);
    dumpRows<StaffNew>(out);
    dumpRows<StaffSkill>(out);
    dumpRows<TeamRating>(out);
    dumpRows<GameDetails>(out);
    // News written by the run is new in each run: all but its identity must agree.
    dumpRows<MailSocial>(out, {"iden"});
    return out;
}

class WeekOnceTest : public testing::StoreTest {
  protected:
    // The league as built, to start each run from.
    void SetUp() override {
        StoreTest::SetUp();
        testing::buildWeeklyLeague(5);
        snapshot_ = dir_.path() / "built.sqlite";
        // A write ends the store's kept read transaction, which the copy may not run inside.
        store().write([](WriteTx&) {});
        // VACUUM INTO writes the database to a new file, which later runs copy. The league is thus
        // built once per test, and each run starts from identical rows.
        store().db().exec("VACUUM INTO '" + snapshot_.string() + "'");
        built_ = leagueDump();
    }

    // A fresh copy of the league as built, selected; the random source at the run's seed.
    void startFromTheBuiltLeague() {
        // The counter gives each run its own file name, because copy_file without options fails
        // when the target already exists.
        const auto copy = dir_.path() / ("run" + std::to_string(++runs_) + ".sqlite");
        std::filesystem::copy_file(snapshot_, copy);
        selectStoreFile(copy.string());
        // Clubs listed by an earlier run would otherwise be repaired in this one and make the
        // dumps differ. The fixed seed serves the same end: equal steps must make equal draws.
        gameState().teamsToValidate.clear();
        seedRandom(2024);
    }

    std::filesystem::path snapshot_;
    std::vector<std::string> built_;
    int runs_ = 0;
};

TEST_F(WeekOnceTest, ARunStoppedAtAnyStepEndsAsOneRunAndARepeatChangesNothing) {
    startFromTheBuiltLeague();
    runWeeklyProcessing();
    const std::vector<std::string> once = leagueDump();
    // Guards the comparisons below, which would also hold if the processing did nothing at all.
    ASSERT_NE(once, built_);
    EXPECT_EQ(weeklyStepsDone(), weeklySteps(5).size());

    // A second run of the same week (the week-progress marker still set) applies nothing.
    runWeeklyProcessing();
    EXPECT_EQ(leagueDump(), once);

    // Stopped after the count-down, after the player development and after the ratings.
    for (std::size_t stop : {1, 6, 8}) {
        // Week 5 has ten steps, with one trade round: 1 is the count-down, 6 the player
        // development and 8 the ratings. The random source is not seeded again between the stop
        // and the resumed run, and the league must still match the uninterrupted one.
        startFromTheBuiltLeague();
        runWeeklySteps(stop);
        ASSERT_EQ(weeklyStepsDone(), stop);
        runWeeklyProcessing();
        EXPECT_EQ(leagueDump(), once) << "stopped after step " << stop;
    }
}

TEST_F(WeekOnceTest, TheNextWeekRunsInFull) {
    startFromTheBuiltLeague();
    runWeeklyProcessing();
    // Moving on to week 6 must bring the count of finished steps back to 0, or the marker left by
    // week 5 would make the new week look processed.
    store().write([](WriteTx& tx) { setCurWeek(tx, 6); });
    EXPECT_EQ(weeklyStepsDone(), 0u);
    // Running a single step shows that work really starts again in the new week, with the count
    // going from 0 to 1.
    runWeeklySteps(1);
    EXPECT_EQ(weeklyStepsDone(), 1u);
}

}  // namespace
}  // namespace ostrel
