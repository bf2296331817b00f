// The regular-season schedule and the spreading of bye weeks.
#include "season/schedule.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/random.h"
#include "records/game.h"
#include "records/game_state.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// The details row is stored first because building a schedule also records the season length
// there, which the tests read back.
class ScheduleTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    }
    // Filters by year because several tests build more than one season in the same store.
    static std::vector<GameNew> season(Int year) {
        return store().fetch<GameNew>(field(&GameNew::season) == year);
    }
};

std::string club(int division, int slot) {
    return std::string(divisionTeams[division][slot]);
}

// Divisions 0 to 3 form one conference and 4 to 7 the other, so callers compare the result divided
// by 4. A code in no division gives -1, which would also divide to 0 and is no valid index;
// callers therefore skip bye rows first.
int divisionOf(const std::string& code) {
    for (int d = 0; d < 8; ++d)
        for (auto c : divisionTeams[d])
            if (c == code) return d;
    return -1;
}

// Every club plays exactly once in every week but its bye, and has one bye.
void expectOneRowPerClubAndWeek(const std::vector<GameNew>& rows) {
    // Counts appearances by club and week. With 272 games and 32 byes that makes 272 * 2 + 32 =
    // 576, which is 32 clubs times 18 weeks.
    std::map<std::pair<std::string, Int>, int> seen;
    for (const GameNew& g : rows) {
        // A bye is stored as a game with the resting club at home and the bye name away, so just
        // the home side counts.
        if (g.teamAway != byeTeamName) ++seen[{g.teamAway, g.week}];
        ++seen[{g.teamHome, g.week}];
    }
    // Looking up a missing pair inserts a zero, so a club left out of a week fails here just as
    // one entered twice does.
    for (auto code : teamNameList)
        for (Int week = 1; week <= 18; ++week)
            EXPECT_EQ((seen[{std::string(code), week}]), 1) << code << " week " << week;
}

TEST_F(ScheduleTest, EverySeasonIsAFullRoundOfFixtures) {
    // Twelve seasons cover every pair of rotation tables.
    for (Int year = 2026; year < 2038; ++year) {
        // The builder takes its year from the game state, so this must be set before each call.
        gameState().curSeason = year;
        createSeasonSchedule();
        auto rows = season(year);
        // 32 clubs with 17 games each make 272 games, and one bye row per club brings that to 304.
        ASSERT_EQ(rows.size(), 304u) << year;
        expectOneRowPerClubAndWeek(rows);

        std::map<std::string, std::set<std::string>> opponents;
        std::map<std::string, int> games, inConference, home;
        std::map<std::pair<std::string, std::string>, int> homeAway;
        for (const GameNew& g : rows) {
            if (g.teamAway == byeTeamName) {
                // A fresh schedule rests the whole league in week 10; assignByeWeeks spreads the
                // byes later.
                EXPECT_EQ(g.week, 10);
                continue;
            }
            EXPECT_NE(g.week, 10);
            EXPECT_TRUE(g.playoffConf.empty() && !g.complete);
            // Each game is seen once from either side, so the per-club tallies need no separate
            // home and away cases.
            for (const auto& [self, other] :
                 {std::pair{g.teamAway, g.teamHome}, std::pair{g.teamHome, g.teamAway}}) {
                ++games[self];
                opponents[self].insert(other);
                if (divisionOf(self) / 4 == divisionOf(other) / 4) ++inConference[self];
            }
            ++home[g.teamHome];
            ++homeAway[{g.teamAway, g.teamHome}];
        }
        int nineHomeGames = 0;
        for (auto code : teamNameList) {
            std::string c(code);
            EXPECT_EQ(games[c], 17) << year << " " << c;
            // Three division rivals are met twice, which takes 6 of the 17 games; the other 11 are
            // against different clubs, giving 3 + 11 = 14 opponents.
            EXPECT_EQ(opponents[c].size(), 14u) << year << " " << c;
            EXPECT_EQ(inConference[c], 12) << year << " " << c;
            // 272 home games over 32 clubs are 8 each with 16 left over, so exactly half the clubs
            // must have a ninth.
            nineHomeGames += home[c] == 9;
            EXPECT_TRUE(home[c] == 8 || home[c] == 9);
            for (auto rival : divisionTeams[divisionOf(c)])
                if (rival != code) {
                    // Checks the visit to the rival; the return game is checked when the outer
                    // loop reaches that rival. The extra parentheses keep the macro from splitting
                    // its argument at the comma inside the braces.
                    EXPECT_EQ((homeAway[{c, std::string(rival)}]), 1)
                        << year << " " << c << " at " << rival;
                }
        }
        EXPECT_EQ(nineHomeGames, 16) << year;
    }
    EXPECT_EQ(gameState().curSeasonLength, 18);
    EXPECT_EQ(firstGameDetails()->seasonLength, 18);
}

TEST_F(ScheduleTest, TheFirstClubsSeasonIn2026) {
    gameState().curSeason = 2026;
    createSeasonSchedule();
    // One game as the first club sees it: whether it is at home, and the opponent's place in the
    // division table.
    struct Fixture {
        Int week;
        bool home;
        int division, slot;
    };
    // Week 10 is absent because it is the bye, leaving 17 fixtures for 18 rows.
    const Fixture expected[] = {
        {1, true, 0, 2},   {2, false, 3, 3},  {3, false, 7, 3},  {4, false, 0, 3},
        {5, true, 3, 2},   {6, true, 7, 2},   {7, true, 0, 1},   {8, false, 7, 0},
        {9, true, 1, 0},   {11, false, 0, 1}, {12, false, 3, 0}, {13, true, 7, 1},
        {14, false, 5, 3}, {15, false, 2, 0}, {16, true, 0, 3},  {17, true, 3, 1},
        {18, false, 0, 2},
    };
    const std::string first = club(0, 0);
    auto rows = store().fetch<GameNew>(
        field(&GameNew::season) == 2026 &&
            (field(&GameNew::teamAway) == first || field(&GameNew::teamHome) == first),
        {by(&GameNew::week)});
    ASSERT_EQ(rows.size(), 18u);
    // Moves on only for real games, so it stays in step with the table as long as the rows come
    // sorted by week.
    std::size_t i = 0;
    for (const GameNew& g : rows) {
        if (g.week == 10) {
            EXPECT_EQ(g.teamAway, byeTeamName);
            continue;
        }
        const Fixture& f = expected[i++];
        EXPECT_EQ(g.week, f.week);
        const std::string opponent = club(f.division, f.slot);
        EXPECT_EQ(g.teamHome, f.home ? first : opponent) << "week " << f.week;
        EXPECT_EQ(g.teamAway, f.home ? opponent : first) << "week " << f.week;
    }
    // Week 1 of division 0: slot 2 at slot 0, slot 3 at slot 1.
    auto weekOne =
        store().fetch<GameNew>(field(&GameNew::season) == 2026 && field(&GameNew::week) == 1 &&
                               field(&GameNew::teamHome).in(std::vector{club(0, 0), club(0, 1)}));
    // The query asks for no sorting, so the indexes below also fix the order in which the rows
    // come back: slot 0's home game before slot 1's.
    ASSERT_EQ(weekOne.size(), 2u);
    EXPECT_EQ(weekOne[0].teamAway, club(0, 2));
    EXPECT_EQ(weekOne[1].teamAway, club(0, 3));
}

TEST_F(ScheduleTest, SeasonsTwelveYearsApartShareTheirFixturesAndARebuildAddsNothing) {
    auto fixtures = [](Int year) {
        std::vector<std::tuple<Int, std::string, std::string>> out;
        for (const GameNew& g : season(year)) out.emplace_back(g.week, g.teamAway, g.teamHome);
        return out;
    };
    gameState().curSeason = 2026;
    createSeasonSchedule();
    // The repeated call must find the season already built; adding it again would leave 608 rows.
    createSeasonSchedule();
    EXPECT_EQ(season(2026).size(), 304u);
    gameState().curSeason = 2038;
    createSeasonSchedule();
    EXPECT_EQ(fixtures(2026), fixtures(2038));
    gameState().curSeason = 2027;
    createSeasonSchedule();
    EXPECT_NE(fixtures(2026), fixtures(2027));
}

TEST_F(ScheduleTest, ByesAreSpreadOverTheMiddleWeeks) {
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        seedRandom(seed);
        // Each seed gets a season of its own, 2027 to 2031, so its byes start out together in week
        // 10 rather than already spread.
        gameState().curSeason = 2026 + static_cast<Int>(seed);
        createSeasonSchedule();
        assignByeWeeks();
        auto rows = season(gameState().curSeason);
        ASSERT_EQ(rows.size(), 304u);
        // Moving a game must move both clubs' byes with it; otherwise a club would play twice in
        // one week and be missing from another.
        expectOneRowPerClubAndWeek(rows);
        std::map<std::string, Int> byeWeek;
        int weekTenGames = 0;
        for (const GameNew& g : rows) {
            if (g.teamAway == byeTeamName) {
                byeWeek[g.teamHome] = g.week;
                EXPECT_TRUE(g.week >= 6 && g.week <= 14) << g.week;
            } else if (g.week == 10) {
                ++weekTenGames;
            }
        }
        // Week 10 starts without games, so each one found there was moved in and took two clubs'
        // byes elsewhere. At most 15 means that at least two of the 32 clubs still rest in week
        // 10.
        EXPECT_LE(weekTenGames, 15);
        EXPECT_GE(weekTenGames, 10) << "seed " << seed;
        // The clubs of a game moved into week 10 rest together, in the week it left.
        for (const GameNew& g : rows)
            if (g.week == 10 && g.teamAway != byeTeamName) {
                // Needs the finished bye map, hence a second pass over the rows.
                EXPECT_EQ(byeWeek[g.teamAway], byeWeek[g.teamHome]);
            }

        // Spreading again moves nothing.
        auto before = rows;
        assignByeWeeks();
        auto after = season(gameState().curSeason);
        // Rows are matched by position, which relies on both fetches returning them in the same
        // order.
        for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].week, after[i].week);
    }
}

// The store holds no games here, so the call must cope with an empty season and must not create a
// schedule itself.
TEST_F(ScheduleTest, SpreadingByesOfASeasonWithoutGamesDoesNothing) {
    gameState().curSeason = 2030;
    assignByeWeeks();
    EXPECT_EQ(store().count<GameNew>(), 0);
}

}  // namespace
}  // namespace ostrel
