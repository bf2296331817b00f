// Storing a whole league: what each source leaves in the store, the start points, lists that
// are refused before anything is touched, and a build that is stopped.
#include "setup/league_commit.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <thread>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/news.h"
#include "records/players.h"
#include "records/staff.h"
#include "season/owner_expectation.h"
#include "setup/default_league.h"
#include "setup/random_league.h"
#include "setup/start_date.h"
#include "setup_fixture.h"
#include "support/generated_league.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel::testing {
namespace {

using LeagueCommitTest = SetupTest;

// With the query type fixed here, callers can pass a bare field condition, or join several with
// &&.
Int count(Query<PlayerNew> q) {
    return store().count<PlayerNew>(q);
}

// Every club holds exactly one pick of each round of each season, numbered 1 to 32 per round.
void expectPicks(const std::vector<Int>& seasons) {
    // Two seasons make 2 * 32 * 7 = 448 picks. As the total covers the whole table, it also rules
    // out picks of seasons not listed, and a second pick for a club that the sets below would
    // swallow.
    EXPECT_EQ(store().count<DraftPickNew>(), static_cast<Int>(seasons.size()) * 32 * 7);
    for (Int season : seasons)
        for (Int round = 1; round <= 7; ++round) {
            const auto picks = store().fetch<DraftPickNew>(field(&DraftPickNew::season) == season &&
                                                           field(&DraftPickNew::round) == round);
            std::set<std::string> clubs;
            std::set<Int> numbers;
            for (const DraftPickNew& p : picks) {
                clubs.insert(p.origTmIden);
                numbers.insert(p.pickNum);
                // No pick has changed hands yet.
                EXPECT_EQ(p.origTmIden, p.curTmIden);
            }
            EXPECT_EQ(clubs.size(), 32u) << season << " round " << round;
            EXPECT_EQ(numbers.size(), 32u);
            // 32 different numbers with 1 as the lowest and 32 as the highest leave no room for a
            // gap.
            EXPECT_EQ(*numbers.begin(), 1);
            EXPECT_EQ(*numbers.rbegin(), 32);
        }
}

// Holds for a league committed in its first season, 2026. It walks from each club to its season
// row and its players, then counts the tables that belong to no single club. A failed ASSERT in
// here leaves only this helper; the calling test goes on.
void expectLeagueCounts() {
    EXPECT_EQ(store().count<TeamNew>(), 32);
    for (const TeamNew& team : store().fetch<TeamNew>()) {
        EXPECT_TRUE(team.rating.present());
        const auto row = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == team.name &&
                                                     field(&SeasonRecord::season) == 2026);
        ASSERT_TRUE(row) << team.name;
        // The same seven amounts that OwnerStaffBudget below ties to expected finishes, so a
        // club's budget must be one of those steps.
        const std::set<Int> budgets{20'000'000, 19'600'000, 19'000'000, 17'800'000,
                                    15'900'000, 13'100'000, 10'300'000};
        EXPECT_TRUE(budgets.contains(row->ownerStfBudget)) << row->ownerStfBudget;
        // At the start the owner expects no more than his minimum.
        EXPECT_EQ(row->ownerExpectRank, row->ownerExpectRankMin);
        // 32 clubs of 53 and the 448 free agents below add up to 2144 players; the college pool is
        // counted separately.
        EXPECT_EQ(count(field(&PlayerNew::team) == team.name), 53) << team.name;
        // Nobody at a club shares a jersey number.
        std::set<Int> numbers;
        for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == team.name))
            EXPECT_TRUE(numbers.insert(p.teamNum).second) << team.name << " " << p.teamNum;
    }
    EXPECT_EQ(count(field(&PlayerNew::team) == std::string("Free Agent")), 448);
    for (std::string_view role : staffRoleList)
        EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::role) == std::string(role)), 48) << role;
    // Generated staff all start out as "Unallocated", so the commit has to have given each of them
    // another team value.
    EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == std::string("Unallocated")), 0);
    EXPECT_EQ(store().count<Media>(), 35);
    EXPECT_EQ(store().first<GameDetails>()->seasonLength, 18);
    EXPECT_EQ(store().count<GameNew>(field(&GameNew::season) == 2026), 272 + 32);
}

TEST_F(LeagueCommitTest, ARandomLeagueStartingInTheRegularSeason) {
    useGeneratedLeague(1, startRegularSeason);
    expectLeagueCounts();
    // A start in the regular season stores no picks for 2026; the start on draft day further down
    // does.
    expectPicks({2027, 2028});
    // The college pool: the later drafts of four intakes and all of the newest.
    EXPECT_EQ(count(field(&PlayerNew::team) == std::string("Rookie")), 87 + 250 + 3 * 320);
    // Counted by draft season alone, whatever club the players are at.
    EXPECT_EQ(count(field(&PlayerNew::draftSeason) == 2026), 320) << "the first season's class";
}

TEST_F(LeagueCommitTest, TheDefaultLeagueFromDraftDayReplacesTheLeagueBefore) {
    useGeneratedLeague(1, startRegularSeason);
    // Kept so that each old staff member can be looked up by iden after the second build.
    const auto before = store().fetch<StaffNew>();
    applyStartDateCalendar(startDraftDay);
    // A stop flag that is still set would end the build on entry, as AStopOnEntryWritesNothing
    // shows.
    setSetupStopped(false);

    const LeagueOutcome outcome = buildDefaultLeague(startDraftDay);
    ASSERT_TRUE(outcome.built()) << outcome.problem;
    EXPECT_FLOAT_EQ(setupProgress().progress.load(), 28396);
    EXPECT_EQ(setupProgress().stage.load(), 4);
    // Draft day is week 0 with pre-season week 6; the free agency start in the next test is week 0
    // with pre-season week 2.
    EXPECT_EQ(gameState().curWeek, 0);
    EXPECT_EQ(gameState().curPreSeasonWeek, 6);

    // The default league's staff keep their own idens; nobody of the league before is left.
    const auto staff = defaultStaff();
    EXPECT_EQ(store().count<StaffNew>(), static_cast<Int>(staff.size()));
    for (const StaffNew& old : before) EXPECT_FALSE(store().find<StaffNew>(old.iden));
    EXPECT_TRUE(store().find<StaffNew>(staff.front().iden));
    // One award record goes with each staff member, and none of the former league's may remain.
    EXPECT_EQ(store().count<StaffAward>(), static_cast<Int>(staff.size()));
    EXPECT_EQ(store().count<TeamNew>(), 32);
    // The 2144 players of the default league plus a college pool of 87 + 250 + 960 = 1297 make
    // 3441.
    EXPECT_EQ(store().count<PlayerNew>(),
              static_cast<Int>(defaultPlayers().size()) + 87 + 250 + 3 * 320);
    expectPicks({2026, 2027, 2028});

    // From draft day the first season's class is back in the draft pool.
    const auto firstClass = store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == 2026);
    EXPECT_EQ(firstClass.size(), 320u);
    for (const PlayerNew& p : firstClass) {
        EXPECT_EQ(p.team, "Rookie");
        // Nothing of having been drafted may remain: no pick number, no contract years and no
        // salary.
        EXPECT_EQ(p.draftNum, -1);
        EXPECT_EQ(p.length, 0);
        EXPECT_TRUE(p.salary.empty());
    }
}

TEST_F(LeagueCommitTest, FromFreeAgencySomeVeteransContractsHaveRunOut) {
    useGeneratedLeague(1, startRegularSeason);
    // Under contract means at least one year left; the caller's condition picks the draft classes.
    auto underContract = [](Query<PlayerNew> q) {
        return count(q && field(&PlayerNew::length) > 0);
    };
    const Int veterans = underContract(field(&PlayerNew::draftSeason) < 2023);
    const Int borderline = underContract(field(&PlayerNew::draftSeason) == 2023);
    // Applied to the league already stored for the regular season, so the counts before and after
    // concern the same players.
    store().write([](WriteTx& tx) { adjustLeagueForStartDate(tx, startFreeAgency); });
    EXPECT_EQ(gameState().curWeek, 0);
    EXPECT_EQ(gameState().curPreSeasonWeek, 2);
    const Int left = underContract(field(&PlayerNew::draftSeason) < 2023);
    // A band, not an exact count: of 1000 veterans under contract, 401 to 799 may be left.
    // Multiplying before dividing matters, since 8 / 10 on its own is 0 in whole numbers.
    EXPECT_LT(left, veterans * 8 / 10);
    EXPECT_GT(left, veterans * 4 / 10);
    // The class of 2023 is the boundary and must not lose a single contract; only classes before
    // it may.
    EXPECT_EQ(underContract(field(&PlayerNew::draftSeason) == 2023), borderline);
    EXPECT_EQ(count(field(&PlayerNew::draftSeason) == 2026 &&
                    field(&PlayerNew::team) == std::string("Rookie")),
              320);
}

// Copies of one of HBR's players of the first season's draft class, or of its others, until
// it holds `count` of them.
void fillClub(SetupRosters& league, bool firstClass, Int count) {
    // The club's players fall into two kinds, the 2026 class and all others, and a copy stays in
    // the kind of its original.
    auto ofKind = [&](const PlayerSimple& p) {
        return p.teamID == "HBR" && (p.draftSeason == 2026) == firstClass;
    };
    // The club must already hold at least one player of the kind and no more than `count`. The
    // first is what gets copied, and the difference becomes an unsigned size: 45 held and 107
    // wanted adds 62.
    const auto held = std::count_if(league.players.begin(), league.players.end(), ofKind);
    // Taken by value, because vector's insert of repeated elements must not be handed a reference
    // into the same vector.
    const PlayerSimple copy = *std::find_if(league.players.begin(), league.players.end(), ofKind);
    league.players.insert(league.players.end(), static_cast<std::size_t>(count - held), copy);
}

TEST_F(LeagueCommitTest, ListsThatCannotMakeALeagueAreRefusedBeforeAnythingIsTouched) {
    useGeneratedLeague(1, startRegularSeason);
    // A league is stored first, so that a refusal which had already cleared or added players would
    // change this count.
    const Int players = store().count<PlayerNew>();
    const SetupRosters good{defaultPlayers(), defaultTeams(), defaultStaff()};
    struct Case {
        const char* what;
        std::function<void(SetupRosters&)> spoil;
    };
    // Each entry spoils one thing in lists that are otherwise accepted.
    const Case cases[] = {
        {"no players", [](SetupRosters& l) { l.players.clear(); }},
        {"no staff", [](SetupRosters& l) { l.staff.clear(); }},
        {"31 clubs", [](SetupRosters& l) { l.teams.pop_back(); }},
        {"a club outside the league", [](SetupRosters& l) { l.teams[3].name = "XYZ"; }},
        {"a staff member twice", [](SetupRosters& l) { l.staff[5].iden = l.staff[4].iden; }},
        {"a player of no club", [](SetupRosters& l) { l.players[2].teamID = "Retired"; }},
        {"a club of 107 players besides its draft class",
         [](SetupRosters& l) { fillClub(l, false, 107); }},
        {"a club of 54 of the first season's draft class",
         [](SetupRosters& l) { fillClub(l, true, 54); }},
        {"a staff member starting after the first season",
         [](SetupRosters& l) { l.staff[7].startSeason = 2027; }},
    };
    for (const Case& c : cases) {
        // A fresh copy each time, so that one case's damage does not carry into the next.
        SetupRosters league = good;
        c.spoil(league);
        EXPECT_TRUE(checkLeagueLists(league)) << c.what;
        // The commit has to refuse by itself, with a problem to show, and not rely on its caller
        // having run checkLeagueLists.
        const LeagueOutcome outcome = commitLeague(league.players, league.teams, league.staff);
        EXPECT_EQ(outcome.kind, LeagueOutcome::Kind::Refused) << c.what;
        EXPECT_FALSE(outcome.problem.empty());
        EXPECT_EQ(store().count<PlayerNew>(), players) << c.what;
    }
    // The unspoiled lists pass, so each refusal above is due to what its case changed.
    EXPECT_FALSE(checkLeagueLists(good));
}

TEST_F(LeagueCommitTest, AStopOnEntryWritesNothing) {
    // A wrong season and a progress of 500 are planted so that the resets show: even a stopped
    // commit puts the season back to 2026 and the progress to 0.
    gameState().curSeason = 2031;
    setSetupStopped(true);
    setSetupProgress(500);
    const LeagueOutcome outcome = commitLeague(defaultPlayers(), defaultTeams(), defaultStaff());
    EXPECT_EQ(outcome.kind, LeagueOutcome::Kind::Stopped);
    EXPECT_EQ(gameState().curSeason, 2026);
    EXPECT_FLOAT_EQ(setupProgress().progress.load(), 0);
    EXPECT_EQ(store().count<Media>(), 0);
    EXPECT_EQ(store().count<GameNew>(), 0);
}

TEST_F(LeagueCommitTest, AStopDuringTheBuildUndoesTheStepUnderWayAndWritesNothingMore) {
    const std::string file = selectedStoreFile();
    // Built before the thread starts. They must be lists the commit accepts, since the wait below
    // ends only once the progress reaches 50.
    const SetupRosters league{defaultPlayers(), defaultTeams(), defaultStaff()};
    LeagueOutcome outcome;
    std::thread build([&] {
        // The build runs on a thread of its own, so the store file selected for this test is read
        // beforehand and pinned there.
        Store::Pin pin(file);
        outcome = commitLeague(league.players, league.teams, league.staff);
    });
    // Stopped while its players are being stored.
    while (setupProgress().progress.load() < 50) std::this_thread::yield();
    // With a progress of 50 the build is past its check on entry, so this stop has to be noticed
    // in the middle of the work.
    setSetupStopped(true);
    // Joined before `outcome` is read, as the other thread writes it.
    build.join();
    EXPECT_EQ(outcome.kind, LeagueOutcome::Kind::Stopped);
    EXPECT_FLOAT_EQ(setupProgress().progress.load(), 0);
    // Zero, not some part of the players: those stored before the stop are taken back as well. The
    // tables after them must never have been filled.
    EXPECT_EQ(store().count<PlayerNew>(), 0);
    EXPECT_EQ(store().count<Skill>(), 0);
    EXPECT_EQ(store().count<TeamNew>(), 0);
    EXPECT_EQ(store().count<StaffNew>(), 0);
    EXPECT_EQ(store().count<DraftPickNew>(), 0);
}

TEST(OwnerStaffBudget, FollowsTheExpectedFinish) {
    // Rank 1 is the best finish and gets the most; the amount falls with each later rank listed,
    // down to 10,300,000 at rank 32.
    const std::map<Int, Int> budgets{{1, 20'000'000}, {2, 19'600'000},  {4, 19'000'000},
                                     {8, 17'800'000}, {14, 15'900'000}, {23, 13'100'000},
                                     {32, 10'300'000}};
    for (const auto& [rank, budget] : budgets) EXPECT_EQ(ownerStaffBudget(rank), budget) << rank;
}

TEST_F(LeagueCommitTest, LeagueDataThatCannotBeReadIsToldAndTouchesNothing) {
    // Only the player document is bad, one entry with nothing but a numeric iden, so the refusal
    // must come from it and name the player data.
    const LeagueOutcome outcome = buildLeagueFromDocuments(
        defaultTeamDocument(), "[{\"iden\": 3}]", defaultStaffDocument(), startRegularSeason);
    EXPECT_EQ(outcome.kind, LeagueOutcome::Kind::Refused);
    // The 45 characters cover the fixed sentence and the first two letters of the reader's own
    // message, whose remainder is left open.
    EXPECT_EQ(outcome.problem.substr(0, 45), "The game's own player data cannot be read: Ty");
    EXPECT_EQ(store().count<Media>(), 0);
}

TEST_F(LeagueCommitTest, TheDefaultLeagueDataReadsStrictly) {
    const auto teams = defaultTeams();
    // Asserted first, because the loop uses the same index into teamNameList. The default clubs
    // must come in exactly that list's order.
    ASSERT_EQ(teams.size(), 32u);
    for (std::size_t i = 0; i < teams.size(); ++i) EXPECT_EQ(teams[i].name, teamNameList[i]);
    // The same number of players as a random league has.
    EXPECT_EQ(defaultPlayers().size(), 2144u);
    EXPECT_EQ(defaultStaff().size(), 432u);
    EXPECT_FALSE(checkLeagueLists({defaultPlayers(), teams, defaultStaff()}));
}

}  // namespace
}  // namespace ostrel::testing
