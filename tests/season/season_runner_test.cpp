// The league played on headless through whole stretches of its calendar: the saves are checked
// against the rules of a season, and a driver pass stopped half-way and resumed leaves the same
// league as one run through.
#include "season/season_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "core/paths.h"
#include "core/random.h"
#include "cpu/draft_picks.h"
#include "cpu/roster_legality.h"
#include "players/services.h"
#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "season/calendar_moves.h"
#include "season/season_driver.h"
#include "season/week_games.h"
#include "sim/engine_services.h"
#include "season_league.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

constexpr Int firstSeason = 2026;

// Each test plays in a data directory of its own.
using SeasonRunnerTest = testing::StoreTest;

// Plays on until the calendar reaches (week, stage) of the season or stops moving.
void playUntil(Int week, Int stage = 0) {
    const GameState& state = gameState();
    while (!(state.curWeek == week && state.curPreSeasonWeek == stage))
        ASSERT_TRUE(advanceLeague());
}

void expectRostersLegal() {
    for (const TeamNew& club : store().fetch<TeamNew>()) {
        const Int active = store().count<PlayerNew>(field(&PlayerNew::team) == club.name &&
                                                    field(&PlayerNew::retiring) == false);
        EXPECT_GE(active, 46) << club.name;
        EXPECT_LE(active, legalRosterSize) << club.name;
    }
}

void expectNoOpenOfferToSignedPlayers() {
    for (const PlayerOffer& offer :
         store().fetch<PlayerOffer>(field(&PlayerOffer::responseFlag) == false)) {
        const auto player = store().find<PlayerNew>(offer.playerIden);
        ASSERT_TRUE(player);
        EXPECT_EQ(player->team, "Free Agent") << player->iden;
    }
}

// Every club's record counted again from the games of the regular season.
void expectStandingsFromGames(Int season, Int length) {
    std::map<std::string, std::array<Int, 3>> counted;
    std::map<std::string, Int> byes;
    for (const GameNew& game : store().fetch<GameNew>(field(&GameNew::season) == season &&
                                                      field(&GameNew::week) <= length)) {
        if (game.teamAway == byeTeamName) {
            byes[game.teamHome] += 1;
            continue;
        }
        ASSERT_TRUE(game.complete);
        const std::string winner = game.winnerName();
        for (const std::string& club : {game.teamAway, game.teamHome})
            counted[club][winner == "Tie" ? 2 : winner == club ? 0 : 1] += 1;
    }
    ASSERT_EQ(counted.size(), 32u);
    for (const auto& [club, wlt] : counted) {
        EXPECT_EQ(wlt[0] + wlt[1] + wlt[2], 17) << club;
        EXPECT_EQ(byes[club], 1) << club;
        const auto row = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                                     field(&SeasonRecord::season) == season);
        ASSERT_TRUE(row);
        EXPECT_EQ((std::array<Int, 3>{row->win, row->loss, row->tie}), wlt) << club;
    }
    EXPECT_EQ(store().count<GameNew>(
                  field(&GameNew::season) == season && field(&GameNew::week) <= length &&
                  field(&GameNew::teamAway) != byeTeamName && field(&GameNew::complete) == true),
              272);
}

// After the season's end: 13 playoff games, the final's winner ranked first, every future
// draft whole.
void expectSeasonEnded(Int season, Int length) {
    EXPECT_EQ(
        store().count<GameNew>(field(&GameNew::season) == season &&
                               field(&GameNew::week) > length && field(&GameNew::complete) == true),
        13);
    const auto champion = store().first<SeasonRecord>(field(&SeasonRecord::season) == season &&
                                                      field(&SeasonRecord::rank) == 1);
    ASSERT_TRUE(champion);
    const auto final = store().first<GameNew>(field(&GameNew::season) == season &&
                                              field(&GameNew::playoffConf) == "Bowl");
    ASSERT_TRUE(final);
    EXPECT_EQ(final->winnerName(), champion->teamName);
    for (Int ahead = 1; ahead <= 3; ++ahead)
        EXPECT_EQ(store().count<DraftPickNew>(field(&DraftPickNew::season) == season + ahead), 224)
            << ahead;
}

// A fingerprint of what the driver changes: who plays where on what contract, the open and
// answered offers, the mails, the picks' owners and the standings.
std::string leagueFingerprint() {
    std::multiset<std::string> rows;
    for (const PlayerNew& p : store().fetch<PlayerNew>()) {
        std::ostringstream row;
        row << p.forename << ' ' << p.surname << ' ' << p.position << ' ' << p.team << ' '
            << p.length << ' ' << p.retiring << ' ' << p.curRatingOVR << ' ' << p.injuryLen;
        rows.insert(row.str());
    }
    std::ostringstream out;
    for (const std::string& row : rows) out << row << '\n';
    out << store().count<PlayerOffer>() << ' ' << store().count<OfferNew>() << ' '
        << store().count<MailSocial>() << ' ' << store().count<StaffNew>() << '\n';
    for (const SeasonRecord& r : store().fetch<SeasonRecord>())
        out << r.teamName << r.win << '-' << r.loss << '\n';
    return out.str();
}

// The driver's pass, stopped after `stopAt` units of its work (0: never) as a closed program
// would be, then resumed as the loaded save's pass.
void passStoppedAfter(std::size_t stopAt) {
    if (stopAt != 0 && runSeasonDriverSteps(stopAt)) return;
    if (stopAt != 0) {
        gameState().slotLoadFlag = true;
        reloadGameState();
    }
    runSeasonDriver();
}

// The save at the final's week, kept aside so the season's end can be run from it again.
std::filesystem::path keepSave(const std::string& name) {
    const std::filesystem::path kept = dataDirectory() / (name + ".sqlite");
    std::filesystem::remove(kept);
    // A connection of its own: the store's keeps a read snapshot open.
    std::string error;
    const auto db = Database::open(selectedStoreFile(), &error);
    EXPECT_TRUE(db) << error;
    if (db) db->exec("VACUUM INTO '" + kept.string() + "'");
    return kept;
}

// From the kept save: the final, the season's end and its pass stopped after `stopAt` units
// (0: never) and resumed as a loaded save would be, on to the new season's first stage.
std::string seasonEndFrom(const std::filesystem::path& kept, std::size_t stopAt) {
    const std::filesystem::path copy =
        dataDirectory() / ("season-end-" + std::to_string(stopAt) + ".sqlite");
    std::filesystem::copy_file(kept, copy);
    EXPECT_TRUE(openStoreFile(copy).ok);
    gameState().slotLoadFlag = false;
    reloadGameState();
    seedRandom(11);
    EXPECT_TRUE(makeUserMove());
    passStoppedAfter(stopAt);
    EXPECT_EQ(gameState().curSeason, firstSeason + 1);
    EXPECT_TRUE(advanceLeague());
    return leagueFingerprint();
}

// Two seasons played headless from the first one's first week; the first season's end is
// also run stopped at several points of its pass and must leave the league as one run does.
TEST_F(SeasonRunnerTest, TwoSeasonsFromTheFirstWeekToTheNextChampion) {
    testing::useSeasonLeague(7, 2);
    runSeasonDriver();
    const Int length = gameState().curSeasonLength;
    ASSERT_EQ(length, 18);
    // A minicamp mail and the week-1 step are recorded done for this position.
    EXPECT_EQ(driverStepsDone(), driverSteps().size());

    for (Int season = firstSeason; season <= firstSeason + 1; ++season) {
        SCOPED_TRACE(season);
        ASSERT_EQ(gameState().curSeason, season);
        expectRostersLegal();
        playUntil(length + 4);
        expectStandingsFromGames(season, length);
        expectNoOpenOfferToSignedPlayers();
        if (season == firstSeason) {
            const std::filesystem::path kept = keepSave("final-week");
            std::vector<std::string> stopped;
            for (std::size_t stopAt : {3u, 8u, 15u}) stopped.push_back(seasonEndFrom(kept, stopAt));
            const std::string whole = seasonEndFrom(kept, 0);
            for (const std::string& one : stopped) EXPECT_EQ(one, whole);
            expectSeasonEnded(season, length);
            playUntil(1);
        } else {
            ASSERT_TRUE(advanceLeague());
            expectSeasonEnded(season, length);
            // The roll-over rewound the save's draft; the next move's screen sees it too, so
            // every season has its draft, not only the first two.
            ASSERT_TRUE(advanceLeague());
            EXPECT_EQ(gameState().curDraftPickIndex, 0);
        }
    }
}

// From free agency into the regular season's third week, each pass stopped after `stopAt`
// units of its work (0: never) and resumed as a loaded save would be.
std::string runFromFreeAgency(std::size_t stopAt) {
    testing::useSeasonLeague(3, 0);
    auto pass = [&] { passStoppedAfter(stopAt); };
    pass();
    const GameState& state = gameState();
    while (state.curWeek < 3) {
        // The user's move without its pass, then the pass as chosen.
        if (state.curWeek == 0 && state.curPreSeasonWeek == 6) {
            while (state.curDraftPickIndex < picksPerDraft) makeComputerDraftPick();
            endDraft();
        } else if (state.curWeek == 0) {
            advanceOffSeasonStage();
        } else {
            playWeekGames();
            finishWeekAdvance();
        }
        pass();
    }
    return leagueFingerprint();
}

TEST_F(SeasonRunnerTest, APassStoppedHalfWayAndResumedLeavesTheSameLeague) {
    const std::string whole = runFromFreeAgency(0);
    for (std::size_t stopAt : {1u, 4u, 9u}) EXPECT_EQ(runFromFreeAgency(stopAt), whole) << stopAt;
}

// The league after two weeks played from the regular season's start with this many threads
// playing each week's games: the fingerprint with every game's score, box and play-by-play,
// every stat line, injury and club rating.
std::string twoWeeksWith(std::size_t threads) {
    testing::useSeasonLeague(5, 2);
    runSeasonDriver();
    setGameThreads(threads);
    seedRandom(21);
    for (int week = 0; week < 2; ++week) EXPECT_TRUE(advanceLeague());
    setGameThreads(0);
    std::ostringstream out;
    out << leagueFingerprint();
    for (const GameNew& game : store().fetch<GameNew>(field(&GameNew::complete) == true)) {
        out << game.teamAway << game.aPoints << game.teamHome << game.hPoints << ' '
            << game.aPassYards << ' ' << game.hRushYards << '\n';
        for (const GameLogNew& row : playByPlayOfGame(game.iden)) out << row.playDetail << '\n';
    }
    for (const GameStat& line : store().fetch<GameStat>())
        out << line.playerIden << line.week << line.season << ' ' << line.passYd << ' '
            << line.rushYd << ' ' << line.defTackle << ' ' << line.fantasyPoints << '\n';
    for (const Injury& injury : store().fetch<Injury>())
        out << injury.playerIden << injury.type << injury.length << injury.week << '\n';
    for (const TeamRating& rating : store().fetch<TeamRating>())
        out << rating.teamName << rating.overall << rating.offense << rating.defense << '\n';
    return out.str();
}

TEST_F(SeasonRunnerTest, OneSeedGivesOneLeagueWhateverTheThreadsPlayingTheGames) {
    const std::string oneThread = twoWeeksWith(1);
    EXPECT_GT(store().count<GameNew>(field(&GameNew::complete) == true), 0);
    EXPECT_EQ(twoWeeksWith(4), oneThread);
}

// A league at its regular season's first week, with that week's games (byes left out).
struct OpenWeek {
    Query<GameNew> query;
    std::vector<GameNew> games;
    Int complete() const {
        return store().count<GameNew>(query && field(&GameNew::complete) == true);
    }
};
OpenWeek openWeekOfLeague() {
    testing::useSeasonLeague(5, 2);
    runSeasonDriver();
    const GameState& state = gameState();
    OpenWeek week;
    week.query = field(&GameNew::season) == state.curSeason &&
                 field(&GameNew::week) == state.curWeek && field(&GameNew::teamAway) != byeTeamName;
    week.games = store().fetch<GameNew>(week.query);
    return week;
}

// The week's results go in one write: a store that fails in a later game keeps none of the
// week's games, and the week then plays whole.
TEST_F(SeasonRunnerTest, AWeekWhoseStoreFailsKeepsNoneOfItsGames) {
    const OpenWeek week = openWeekOfLeague();
    const GameState& state = gameState();
    const std::vector<GameNew>& games = week.games;
    ASSERT_GT(games.size(), 1u);
    const auto complete = [&] { return week.complete(); };
    bool failed = false;
    {
        auto failing = greatGamePostWriter.replaceFor([&](WriteTx&, const GameStat& line, double) {
            if (line.gameIden == games.front().iden || failed) return;
            failed = true;
            throw std::runtime_error("disk full");
        });
        EXPECT_THROW(playOpenGames(), std::runtime_error);
    }
    ASSERT_TRUE(failed);
    EXPECT_EQ(complete(), 0);
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::season) == state.curSeason &&
                                      field(&GameStat::week) == state.curWeek),
              0);

    EXPECT_EQ(playOpenGames(), games.size());
    EXPECT_EQ(complete(), static_cast<Int>(games.size()));
}

// A set-up that fails (here the hire for a vacant role) stops the week before anything is
// stored, games already playing included, and the week then plays whole.
TEST_F(SeasonRunnerTest, AWeekWhoseSetUpFailsStoresNothingAndPlaysLater) {
    const OpenWeek week = openWeekOfLeague();
    const std::vector<GameNew>& games = week.games;
    ASSERT_GT(games.size(), 2u);
    // The last game's home club loses its head coach, so its set-up hires.
    const std::string club = games.back().teamHome;
    store().write([&](WriteTx& tx) {
        StaffNew* coach = tx.first<StaffNew>(field(&StaffNew::team) == club &&
                                             field(&StaffNew::role) == "Head Coach");
        ASSERT_NE(coach, nullptr);
        tx.update(*coach, [](StaffNew& s) { s.team = "Free Agent"; });
    });
    const auto complete = [&] { return week.complete(); };
    for (std::size_t threads : {1u, 4u}) {
        setGameThreads(threads);
        auto failing = engineServices().fillVacantStaffRoles.replaceFor(
            [](const std::string&) { throw std::runtime_error("no staff to hire"); });
        EXPECT_THROW(playOpenGames(), std::runtime_error) << threads;
        EXPECT_EQ(complete(), 0) << threads;
    }
    setGameThreads(0);
    EXPECT_EQ(playOpenGames(), games.size());
    EXPECT_EQ(complete(), static_cast<Int>(games.size()));
}

}  // namespace
}  // namespace ostrel
