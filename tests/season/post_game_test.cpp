// The post-game write: box score, statistics lines, injuries with their news, results of
// staff, clubs and GM, and the play-by-play.
#include "season/post_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <tuple>

#include "players/services.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "season/exhibition.h"
#include "store/store.h"
#include "support/game_fixture.h"

namespace ostrel {
namespace {

// Drives the post-game write through a small league of two rosters with staff and checks what the
// store holds afterwards. Tests either play a prepared game to its end or give it a score by hand,
// set single lines, and then take the result from the engine and store it. Preparing comes first,
// because it makes the lines that tests look up and change. Taking the result empties the engine's
// log rows, so later checks read the result or the store. gameIden names the game being prepared,
// and adding another game points it at that one.
class PostGame : public testing::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        addRoster("AAA", 80);
        addRoster("HHH", 75);
        addStaffOf("AAA");
        addStaffOf("HHH");
    }
    // A prepared game that ends with this score, nothing else played.
    void finishAt(GameEngine& e, Int away, Int home) {
        // Prepares first, since the lines that callers look up and change do not exist before. The
        // score is set afterwards, so it stands whatever preparing left there.
        prepare(e);
        e.gameScore = {away, home};
        // The entries are running scores, not points per quarter: 24-17 gives 0-0, 24-0, then
        // 24-17 three times. The last one has to agree with gameScore.
        e.quarterScores = {{{0, 0}, {away, 0}, {away, home}, {away, home}, {away, home}}};
        e.gameOverFlag = true;
    }
    // Gives back a reference to the first match, so a test can change the line in place. It serves
    // the engine's lines and those of a taken result alike. A club without that position throws,
    // which fails the test at once instead of giving it a made-up line.
    static GameStatTemp& lineAt(std::deque<GameStatTemp>& lines, const std::string& club,
                                const std::string& position) {
        for (GameStatTemp& line : lines)
            if (line.team == club && line.playerPos == position) return line;
        throw std::runtime_error("no line");
    }
    GameStatTemp& lineAt(GameEngine& e, const std::string& club, const std::string& position) {
        return lineAt(e.gameLines, club, position);
    }
    // Stores the engine's game on the calling thread and gives back what was stored.
    static GameResult storeGame(GameEngine& e) {
        // The result is taken once and handed back, because after this the lines to check are
        // those in the result and no longer the engine's.
        GameResult result = e.takeResult();
        storeGameResult(result);
        return result;
    }
    // Reads the player from the store on each call, so a copy taken before the game is stored does
    // not show the new values. The player must exist, as the pointer is dereferenced directly.
    PlayerNew playerOf(const GameStatTemp& line) {
        return *store().find<PlayerNew>(line.playerIden);
    }
    SeasonRecord recordOf(const std::string& club) {
        return *store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club);
    }
    // Sets both flags, so the line carries an injury taken in this game. It touches only the line;
    // the player's own row changes when the game is stored.
    void injure(GameStatTemp& line, const std::string& type, Int weeks) {
        line.injured = line.injuryNew = true;
        line.injuryType = type;
        line.injuryLength = weeks;
    }
    void setPlayer(const std::string& iden, const std::function<void(PlayerNew&)>& change) {
        store().write([&](WriteTx& tx) { tx.update(*tx.find<PlayerNew>(iden), change); });
    }
    // Stores the game after the club's player at the position, changed first, took this
    // injury; gives back his line.
    GameStatTemp storeInjured(GameEngine& e, const std::string& club, const std::string& position,
                              const std::string& type, Int weeks,
                              const std::function<void(PlayerNew&)>& change) {
        GameStatTemp& line = lineAt(e, club, position);
        // The player's row is changed before the game is stored, so the post-game write meets the
        // new rating or injury count. The line itself was made earlier, by prepare.
        setPlayer(line.playerIden, change);
        injure(line, type, weeks);
        GameResult result = storeGame(e);
        return lineAt(result.lines, club, position);
    }
    // Plays the game of that week on the engine (a new one but for week 3), ending at this
    // score after `change` sets its lines, and stores it.
    void storeGameOfWeek(GameEngine& e, Int season, Int week, Int away, Int home,
                         const std::function<void(GameEngine&)>& change = {}) {
        // The fixture's own game is that of week 3, so a second one is not added for it. For other
        // weeks gameIden must name the new game, and the season and week must be set, before
        // finishAt prepares the engine.
        if (week != 3) addGame(season, week);
        gameState().curSeason = season;
        gameState().curWeek = week;
        finishAt(e, away, home);
        // Runs between preparing and storing: the lines exist by then and the store has not yet
        // seen the game.
        if (change) change(e);
        storeGame(e);
    }
    // A new game of that week between the two clubs, which gameIden then names.
    void addGame(Int season, Int week) {
        GameNew game;
        game.season = season;
        game.week = week;
        game.teamAway = "AAA";
        game.teamHome = "HHH";
        gameIden = game.iden;
        store().write([&](WriteTx& tx) { tx.add(game); });
    }
    // The players' sheets of 2026 again for the next season, so the clubs can play on.
    static void copySheetsTo2027() {
        store().write([&](WriteTx& tx) {
            for (const Skill* sheet : tx.query<Skill>(field(&Skill::season) == 2026)) {
                Skill next = *sheet;
                // The copy carries the identity of the sheet it came from, so it needs one of its
                // own before it is added beside it.
                next.iden = newUuid();
                next.season = 2027;
                tx.add(next);
            }
        });
    }
    std::vector<MailSocial> news(const std::string& type) {
        return store().fetch<MailSocial>(field(&MailSocial::type) == type);
    }
};

TEST_F(PostGame, AWholeGameIsStored) {
    // Both engines are prepared while the game is still unplayed. The second keeps that view after
    // the first has been saved, which is what the last part of the test relies on.
    GameEngine e, stale;
    prepare(e);
    prepare(stale);
    playToTheEnd(e);
    playToTheEnd(stale);
    // Counts and score are noted now because takeResult empties the engine's log rows, as the
    // first check below confirms.
    const std::size_t rows = e.gameLogRows.size();
    const std::size_t lines = e.gameLines.size();
    const auto score = e.gameScore;
    const GameResult result = e.takeResult();
    saveGameSync(result);

    EXPECT_TRUE(e.gameLogRows.empty());
    const GameNew game = *store().find<GameNew>(gameIden);
    EXPECT_TRUE(game.complete);
    EXPECT_EQ(game.user, "AAA");
    EXPECT_EQ(game.awayBox.size(), 5u);
    EXPECT_EQ(game.homeBox.size(), 5u);
    EXPECT_EQ(game.awayBox.back(), score[0]);
    EXPECT_EQ(game.aPoints, score[0]);
    EXPECT_EQ(game.hPoints, score[1]);
    // Index 0 is the away club and 1 the home club, in the team statistics as in the score.
    EXPECT_EQ(game.aPassAtts, result.teamStat(TeamStat::PassAtts, 0));
    EXPECT_EQ(game.hThirdDownAtt, result.teamStat(TeamStat::ThirdDownAtts, 1));
    // The play-by-play comes back line for line.
    const std::vector<GameLogNew> stored = playByPlayOfGame(gameIden);
    ASSERT_EQ(stored.size(), rows);
    // The signature compares the rows as a whole; the loop then checks the player and game
    // identities row by row.
    EXPECT_EQ(playByPlaySignature(0, stored), playByPlaySignature(0, result.logRows));
    for (std::size_t i = 0; i < rows; ++i) {
        EXPECT_EQ(stored[i].playerIden, result.logRows[i].playerIden);
        EXPECT_EQ(stored[i].gameIden, gameIden);
    }
    // Each line ends up as three rows: one for the game in week 3, one of season totals with week
    // 0, and one of career totals with season 0. For a first game the three counts are therefore
    // equal.
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::week) == 3), Int(lines));
    EXPECT_EQ(
        store().count<GameStat>(field(&GameStat::week) == 0 && field(&GameStat::season) == 2026),
        Int(lines));
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::season) == 0), Int(lines));
    const SeasonRecord away = recordOf("AAA");
    EXPECT_EQ(away.pointsFor, score[0]);
    EXPECT_EQ(away.pointsAgainst, score[1]);
    // The game is really played out, so its winner is not known here. The sum shows that exactly
    // one result was booked.
    EXPECT_EQ(away.win + away.loss + away.tie, 1);
    const GenManSeason gm = *store().first<GenManSeason>();
    EXPECT_EQ(gm.pointsFor, score[0]);
    EXPECT_EQ(gm.regWin + gm.regLoss + gm.regTie, 1);

    // Saving it again changes nothing, nor does an engine that read it before it was stored.
    saveGameSync(result);
    // This engine was prepared before the first save and cannot know of it, so the duplicate has
    // to be recognised when writing, from what the store holds. Otherwise points and results would
    // count twice.
    saveGameSync(stale.takeResult());
    EXPECT_EQ(recordOf("AAA").pointsFor, score[0]);
    EXPECT_EQ(recordOf("AAA").win + recordOf("AAA").loss + recordOf("AAA").tie, 1);
    EXPECT_EQ(store().first<GenManSeason>()->pointsFor, score[0]);
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::week) == 3), Int(lines));
    EXPECT_EQ(store().count<GamePlayByPlay>(field(&GamePlayByPlay::gameIden) == gameIden), 1);
}

// Games stored one after another, in one write or apart, each keep their own play-by-play.
TEST_F(PostGame, EachGameKeepsItsOwnPlayByPlay) {
    std::vector<std::pair<std::string, std::uint64_t>> stored;
    GameEngine e;
    // Adds a game, plays it on the shared engine and returns its result unsaved, noting the
    // signature under the game's identity. The caller decides when and how it is stored.
    auto play = [&](Int week) {
        addGame(2026, week);
        gameState().curWeek = week;
        prepare(e);
        playToTheEnd(e);
        GameResult result = e.takeResult();
        stored.emplace_back(gameIden, playByPlaySignature(0, result.logRows));
        return result;
    };
    saveGameSync(play(4));
    // Both results are taken before either is stored, so by then the engine has moved on from the
    // fifth game and gameIden names the sixth. Each result must carry its own rows and game.
    const GameResult fifth = play(5);
    const GameResult sixth = play(6);
    store().write([&](WriteTx& tx) {
        storeGameResult(tx, fifth);
        storeGameResult(tx, sixth);
    });
    // If the two games had the same play-by-play, mixing them up would go unnoticed below.
    EXPECT_NE(stored[1].second, stored[2].second);
    for (const auto& [game, signature] : stored)
        EXPECT_EQ(playByPlaySignature(0, playByPlayOfGame(game)), signature) << game;
}

// A write that fails on the worker rolls back whole and the failure reaches the caller; the
// game can be stored afterwards.
TEST_F(PostGame, AFailedWriteReachesTheCallerAndChangesNothing) {
    GameEngine e;
    finishAt(e, 10, 7);
    GameStatTemp& back = lineAt(e, "AAA", "RB");
    back.rushYd = 400;  // a great game, so its post is written
    setPlayer(back.playerIden, [](PlayerNew& p) { p.curRatingOVR = 90; });
    injure(back, "Knee Sprain", 5);
    const GameResult result = e.takeResult();
    {
        // The replacement lasts as long as this object, hence the inner block: the save after it
        // runs with the real writer again. The line's yardage and the player's rating are set
        // above so that this writer is reached at all.
        auto failing = greatGamePostWriter.replaceFor(
            [](WriteTx&, const GameStat&, double) { throw std::runtime_error("disk full"); });
        EXPECT_THROW(saveGameSync(result), std::runtime_error);
    }
    // Neither the completed flag nor any statistics or injury row may survive, or the next attempt
    // would find the game half stored.
    EXPECT_FALSE(store().find<GameNew>(gameIden)->complete);
    EXPECT_EQ(store().count<GameStat>(), 0);
    EXPECT_EQ(store().count<Injury>(), 0);

    // The same result is saved again, so a failed attempt must leave it usable.
    saveGameSync(result);
    EXPECT_TRUE(store().find<GameNew>(gameIden)->complete);
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::season) == 0), Int(result.lines.size()));
    EXPECT_EQ(store().count<Injury>(), 1);
}

TEST_F(PostGame, ResultsOfAWin) {
    GameEngine e;
    finishAt(e, 24, 17);
    lineAt(e, "AAA", "QB").passYd = 500;  // 20 fantasy points
    // Read before storing, since the loser's morale is compared with it afterwards. The same query
    // below finds the same staff member.
    const Int staffMorale = store().first<StaffNew>(field(&StaffNew::team) == "HHH")->morale;
    GameResult result = storeGame(e);

    const GameStatTemp& qb = lineAt(result.lines, "AAA", "QB");
    const PlayerNew passer = playerOf(qb);
    // The player's own season figure is 25 while the row of this game holds 20, so the two are not
    // interchangeable.
    EXPECT_DOUBLE_EQ(passer.sznFantasyPoints, 25.0);
    // Winner and loser end 15 either side of 50: 65 here and 35 for the other club's quarterback.
    EXPECT_EQ(passer.morale, 65);
    EXPECT_EQ(playerOf(lineAt(result.lines, "HHH", "QB")).morale, 35);
    const GameStat row = *store().first<GameStat>(field(&GameStat::playerIden) == qb.playerIden &&
                                                  field(&GameStat::week) == 3);
    EXPECT_DOUBLE_EQ(row.fantasyPoints, 20.0);
    EXPECT_TRUE(row.complete);
    EXPECT_EQ(row.snap, 0);
    const GameStat season =
        *store().first<GameStat>(field(&GameStat::playerIden) == qb.playerIden &&
                                 field(&GameStat::week) == 0 && field(&GameStat::season) == 2026);
    EXPECT_EQ(season.gamesPlayed, 1);
    EXPECT_EQ(season.passYd, 500);
    EXPECT_EQ(season.gameIden, "");

    EXPECT_EQ(recordOf("AAA").win, 1);
    EXPECT_EQ(recordOf("AAA").streak, 1);
    EXPECT_EQ(recordOf("HHH").loss, 1);
    // A streak is signed: wins count up from zero, losses down, and a level game leaves it at 0.
    EXPECT_EQ(recordOf("HHH").streak, -1);
    const StaffNew loser = *store().first<StaffNew>(field(&StaffNew::team) == "HHH");
    EXPECT_EQ(loser.morale, staffMorale - 15);
    const StaffSeason loserSeason =
        *store().first<StaffSeason>(field(&StaffSeason::staffIden) == loser.iden);
    EXPECT_EQ(loserSeason.regLoss, 1);
    EXPECT_EQ(store().first<GenManSeason>()->regWin, 1);
}

// Set-up tells each line where its player's row was; a line whose row has moved or gone
// since still reaches its own player, and the row it named stays as it was.
TEST_F(PostGame, APlayerWhoseRowMovedSinceSetUpStillTakesHisResult) {
    GameEngine e;
    finishAt(e, 24, 17);
    GameStatTemp& winner = lineAt(e, "AAA", "QB");
    GameStatTemp& loser = lineAt(e, "HHH", "QB");
    // Without real row numbers the swap below would exchange two empty hints and prove nothing.
    ASSERT_GT(winner.playerRowid, 0);
    ASSERT_GT(loser.playerRowid, 0);
    winner.passYd = 500;
    // Each hint now leads to an existing row of the wrong player. Trusting it without comparing
    // identities would give the winner's points and morale to the loser.
    std::swap(winner.playerRowid, loser.playerRowid);
    // This number stands for a row that is gone, so the player has to be found by his identity
    // instead.
    lineAt(e, "AAA", "RB").playerRowid = 1'000'000;
    const Int backMorale = playerOf(lineAt(e, "AAA", "RB")).morale;
    GameResult result = storeGame(e);

    const PlayerNew passer = playerOf(lineAt(result.lines, "AAA", "QB"));
    EXPECT_DOUBLE_EQ(passer.sznFantasyPoints, 25.0);
    EXPECT_EQ(passer.morale, 65);
    EXPECT_EQ(playerOf(lineAt(result.lines, "HHH", "QB")).morale, 35);
    // A win adds 15 but morale stops at 99, so a back who starts at 90 ends at 99 and not at 105.
    EXPECT_EQ(playerOf(lineAt(result.lines, "AAA", "RB")).morale, std::min<Int>(backMorale + 15, 99));
}

// A club rated afresh after an in-game injury keeps that rating, written with the game; its
// row keeps its identity.
TEST_F(PostGame, AClubRatedAfreshDuringTheGameKeepsItsNewRating) {
    GameEngine e;
    finishAt(e, 24, 17);
    // The result is taken by hand rather than through storeGame, because the new rating has to be
    // put into it before it is stored.
    GameResult result = e.takeResult();
    const TeamRating before = *store().first<TeamRating>(field(&TeamRating::teamName) == "HHH");
    TeamRating fresh;
    fresh.teamName = "HHH";
    fresh.overall = before.overall + 3;
    fresh.passOffLine = 33;
    // Slot 1 is the home club, HHH. The fresh rating has an identity of its own, yet only its
    // values may reach the stored row, so that whatever refers to that row still finds it.
    result.rerated[1] = fresh;
    storeGameResult(result);
    const TeamRating after = *store().first<TeamRating>(field(&TeamRating::teamName) == "HHH");
    EXPECT_EQ(after.iden, before.iden);
    EXPECT_EQ(after.teamIden, before.teamIden);
    EXPECT_EQ(after.overall, before.overall + 3);
    EXPECT_EQ(after.passOffLine, 33);
    // A game stored already is left as it is, its ratings too.
    result.rerated[1]->passOffLine = 44;
    storeGameResult(result);
    EXPECT_EQ(store().first<TeamRating>(field(&TeamRating::teamName) == "HHH")->passOffLine, 33);
}

TEST_F(PostGame, ALevelGame) {
    GameEngine e;
    finishAt(e, 20, 20);
    // Taken before storing, as a level game must leave morale exactly where it was.
    const Int morale = playerOf(lineAt(e, "AAA", "QB")).morale;
    GameResult result = storeGame(e);
    EXPECT_EQ(playerOf(lineAt(result.lines, "AAA", "QB")).morale, morale);
    EXPECT_EQ(recordOf("AAA").tie, 1);
    EXPECT_EQ(recordOf("HHH").tie, 1);
    EXPECT_EQ(recordOf("HHH").streak, 0);
    const StaffNew member = *store().first<StaffNew>(field(&StaffNew::team) == "AAA");
    EXPECT_EQ(store().first<StaffSeason>(field(&StaffSeason::staffIden) == member.iden)->regTie, 1);
    EXPECT_EQ(store().first<GenManSeason>()->regTie, 1);
}

TEST_F(PostGame, APlayoffGameFeedsOnlyTheCareerLines) {
    // The week is changed both in the game state and on the game's row, and before the engine is
    // prepared, so that the two agree that this is a playoff game.
    gameState().curWeek = 20;
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<GameNew>(gameIden), [](GameNew& g) { g.week = 20; });
    });
    GameEngine e;
    finishAt(e, 20, 20);
    lineAt(e, "AAA", "QB").passYd = 500;
    GameResult result = storeGame(e);
    // No season totals are started, while the career totals get one row per line. The player's
    // season fantasy points stay at 0 despite his 500 yards.
    EXPECT_EQ(
        store().count<GameStat>(field(&GameStat::week) == 0 && field(&GameStat::season) == 2026),
        0);
    EXPECT_EQ(store().count<GameStat>(field(&GameStat::season) == 0), Int(result.lines.size()));
    EXPECT_DOUBLE_EQ(playerOf(lineAt(result.lines, "AAA", "QB")).sznFantasyPoints, 0.0);
    const SeasonRecord away = recordOf("AAA"), home = recordOf("HHH");
    // The club's record takes the tie but no points, whereas the GM's season below does take the
    // 20 points.
    EXPECT_EQ(away.pointsFor, 0);
    EXPECT_EQ(away.tie, 1);
    // A level playoff game goes to the home club: round 2 won holds 3.
    EXPECT_EQ(away.playoffStatus, 2);
    EXPECT_EQ(home.playoffStatus, 3);
    const GenManSeason gm = *store().first<GenManSeason>();
    // The GM runs AAA, the away club, so the level score that sends HHH through counts as a
    // playoff loss for him.
    EXPECT_EQ(gm.playoffLoss, 1);
    EXPECT_EQ(gm.pointsFor, 20);
}

// One engine saving game after game: the season and career totals run on, a new season
// starts new season totals, and a totals row removed meanwhile is started again.
TEST_F(PostGame, TotalsRunOnFromGameToGame) {
    GameEngine e;
    std::string qb, kicker;
    // Every game ends 24-17; only the passing yards and the length of the one field goal vary. The
    // identities are kept for the queries that follow, since the lines are gone from the engine by
    // then.
    auto play = [&](Int season, Int week, Int passYards, Int fieldGoal) {
        storeGameOfWeek(e, season, week, 24, 17, [&](GameEngine&) {
            GameStatTemp& passer = lineAt(e, "AAA", "QB");
            GameStatTemp& kick = lineAt(e, "AAA", "K");
            passer.passYd = passYards;
            kick.fgAtt = kick.fgComp = 1;
            kick.fgLong = fieldGoal;
            qb = passer.playerIden;
            kicker = kick.playerIden;
        });
    };
    // Also insists on exactly one totals row per player and season, so a second row started beside
    // the first fails here. Season 0 asks for the career.
    auto totals = [&](const std::string& player, Int season) {
        const auto rows = store().fetch<GameStat>(field(&GameStat::playerIden) == player &&
                                                  field(&GameStat::week) == 0 &&
                                                  field(&GameStat::season) == season);
        EXPECT_EQ(rows.size(), 1u);
        return rows.empty() ? GameStat{} : rows.front();
    };
    auto counts = [](const GameStat& t) {
        return std::make_tuple(t.gamesPlayed, t.passYd, t.fgAtt, t.fgLong);
    };
    play(2026, 3, 300, 40);
    play(2026, 4, 200, 35);
    // Yards add up, 300 + 200 = 500, over two games. For the kicker below, attempts add up to 2
    // while the longest kick keeps the greater of 40 and 35.
    EXPECT_EQ(counts(totals(qb, 2026)), std::make_tuple(Int{2}, Int{500}, Int{0}, Int{0}));
    EXPECT_DOUBLE_EQ(totals(qb, 2026).fantasyPoints, 20.0);
    EXPECT_EQ(counts(totals(kicker, 2026)), std::make_tuple(Int{2}, Int{0}, Int{2}, Int{40}));
    EXPECT_EQ(counts(totals(qb, 0)), std::make_tuple(Int{2}, Int{500}, Int{0}, Int{0}));

    // Only the quarterback's career row goes, behind the back of an engine that has already saved
    // two games. Whatever was remembered about that row no longer holds.
    store().write([&](WriteTx& tx) {
        tx.remove(*tx.first<GameStat>(field(&GameStat::playerIden) == qb &&
                                      field(&GameStat::season) == 0));
    });
    copySheetsTo2027();
    play(2027, 1, 100, 50);
    // The new season starts at one game and 100 yards, and 2026 stays at 500. The removed career
    // row starts afresh at 100, not 600, while the kicker's, left alone, runs on to three games
    // and a longest of 50.
    EXPECT_EQ(counts(totals(qb, 2027)), std::make_tuple(Int{1}, Int{100}, Int{0}, Int{0}));
    EXPECT_EQ(counts(totals(qb, 2026)), std::make_tuple(Int{2}, Int{500}, Int{0}, Int{0}));
    EXPECT_EQ(counts(totals(qb, 0)), std::make_tuple(Int{1}, Int{100}, Int{0}, Int{0}));
    EXPECT_EQ(counts(totals(kicker, 0)), std::make_tuple(Int{3}, Int{0}, Int{3}, Int{50}));
}

// Totals rows stored before the post-game write ever met their players (an earlier session)
// are found among the players' game lines and added to; none is started beside them.
TEST_F(PostGame, TotalsStoredEarlierAreFoundAndAddedTo) {
    GameEngine e;
    std::vector<std::string> players;
    storeGameOfWeek(e, 2026, 3, 24, 17, [&](GameEngine&) {
        GameStatTemp& passer = lineAt(e, "AAA", "QB");
        GameStatTemp& receiver = lineAt(e, "HHH", "WR");
        passer.passYd = 250;
        receiver.recYd = 80;
        players = {passer.playerIden, receiver.playerIden};
        // The rows are added after the engine was prepared and before the game is stored, so the
        // write itself has to find them.
        store().write([&](WriteTx& tx) {
            for (const std::string& player : players) {
                // An earlier game's line, then his totals of the season and his career.
                for (auto [season, week, games] :
                     {std::tuple{2026, 1, 1}, {2026, 0, 2}, {0, 0, 7}}) {
                    GameStat row;
                    row.playerIden = player;
                    row.season = season;
                    row.week = week;
                    row.gamesPlayed = games;
                    // Both fields hold 10, so one sum serves passer and receiver alike: it starts
                    // at 20 for either.
                    row.passYd = row.recYd = 10;
                    // Only the earlier game's line names a game. It shares player and season with
                    // the totals and must not be taken for them.
                    if (week > 0) row.gameIden = newUuid();
                    tx.add(row);
                }
            }
        });
    });
    for (const std::string& player : players) {
        const auto totals = store().fetch<GameStat>(
            field(&GameStat::playerIden) == player && field(&GameStat::week) == 0,
            {by(&GameStat::season, false)});
        ASSERT_EQ(totals.size(), 2u);
        const Int added = player == players[0] ? 250 : 80;
        const GameStat& season = totals[0];
        const GameStat& career = totals[1];
        // For the passer the season goes from 2 games to 3 and from 20 yards to 270; the receiver
        // ends at 100. The career goes from 7 games to 8 with the same yards added.
        EXPECT_EQ(std::make_tuple(season.season, season.gamesPlayed, season.passYd + season.recYd),
                  std::make_tuple(Int{2026}, Int{3}, Int{20} + added));
        EXPECT_EQ(std::make_tuple(career.season, career.gamesPlayed, career.passYd + career.recYd),
                  std::make_tuple(Int{0}, Int{8}, Int{20} + added));
    }
}

// One engine saving game after game: each staff member's first row of the season takes the
// club's result whatever rows come and go meanwhile, and morale moves by 15 within 1 and 99.
TEST_F(PostGame, StaffResultsRunOnFromGameToGame) {
    const auto memberOf = [](const char* club, const char* role) {
        return *store().first<StaffNew>(field(&StaffNew::team) == club &&
                                        field(&StaffNew::role) == role);
    };
    const std::string coach = memberOf("HHH", "Head Coach").iden;
    const std::string physio = memberOf("HHH", "Head Physio").iden;
    const std::string trainer = memberOf("HHH", "Special Teams").iden;
    const auto setMorale = [](const std::string& iden, Int morale) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<StaffNew>(iden), [&](StaffNew& m) { m.morale = morale; });
        });
    };
    const auto morale = [](const std::string& iden) {
        return store().find<StaffNew>(iden)->morale;
    };
    const auto addRow = [](const std::string& member, Int season) {
        StaffSeason row;
        row.staffIden = member;
        row.season = season;
        store().write([&](WriteTx& tx) { tx.add(row); });
    };
    // Per row of the member in the order they were made: season, wins, losses.
    const auto rows = [](const std::string& member) {
        std::vector<std::tuple<Int, Int, Int>> out;
        for (const StaffSeason& row :
             store().fetch<StaffSeason>(field(&StaffSeason::staffIden) == member))
            out.emplace_back(row.season, row.regWin, row.regLoss);
        return out;
    };
    using Rows = std::vector<std::tuple<Int, Int, Int>>;

    GameEngine e;
    // The two values lie on either side of the cap: 90 + 15 would be 105 and stops at 99, while 31
    // + 15 gives 46 in full.
    setMorale(coach, 90);
    setMorale(physio, 31);
    storeGameOfWeek(e, 2026, 3, 17, 24);  // the home club wins
    EXPECT_EQ(morale(coach), 99);
    EXPECT_EQ(morale(physio), 46);
    // Chosen to land exactly on the lower limit after a loss: 16 - 15 = 1.
    setMorale(trainer, 16);
    addRow(coach, 2026);  // a later row of the same season takes nothing
    storeGameOfWeek(e, 2026, 4, 24, 17);
    // The win and the loss both went to the first row of 2026. Morale falls from the capped 99, so
    // it ends at 84 and not at 90.
    EXPECT_EQ(rows(coach), (Rows{{2026, 1, 1}, {2026, 0, 0}}));
    EXPECT_EQ(morale(coach), 84);
    EXPECT_EQ(morale(physio), 31);
    EXPECT_EQ(morale(trainer), 1);

    // The physio's row goes and another comes; a new member joins with his row.
    store().write([&](WriteTx& tx) { tx.removeAll(field(&StaffSeason::staffIden) == physio); });
    addRow(physio, 2026);
    const std::string scout = addStaff("HHH", "Scout", 70).iden;
    // One lower than the trainer's value before: 15 - 15 would be 0 and is held at 1. The trainer,
    // already at 1, stays there too.
    setMorale(scout, 15);
    storeGameOfWeek(e, 2026, 5, 24, 17);
    EXPECT_EQ(rows(physio), (Rows{{2026, 0, 1}}));
    EXPECT_EQ(rows(scout), (Rows{{2026, 0, 1}}));
    EXPECT_EQ(rows(coach), (Rows{{2026, 1, 2}, {2026, 0, 0}}));
    EXPECT_EQ(morale(physio), 16);
    EXPECT_EQ(morale(scout), 1);
    EXPECT_EQ(morale(trainer), 1);

    copySheetsTo2027();
    addRow(coach, 2027);
    storeGameOfWeek(e, 2027, 1, 17, 24);
    EXPECT_EQ(rows(coach), (Rows{{2026, 1, 2}, {2026, 0, 0}, {2027, 1, 0}}));
    // Morale moves even without a row to book the result on: 16 + 15 = 31.
    EXPECT_EQ(rows(physio), (Rows{{2026, 0, 1}}));  // no row of 2027
    EXPECT_EQ(morale(physio), 31);
}

// Follows one injury through all it touches: the player, the injury row, his sheet, the mail from
// the club's physio and the public post.
TEST_F(PostGame, ANewInjuryWithItsMailAndPost) {
    GameEngine e;
    finishAt(e, 10, 7);
    const GameStatTemp back =
        storeInjured(e, "AAA", "RB", "Knee Sprain", 5, [](PlayerNew& p) { p.curRatingOVR = 86; });

    const PlayerNew player = playerOf(back);
    EXPECT_TRUE(player.injuryFlag);
    EXPECT_EQ(player.injuryLen, 5);
    EXPECT_FALSE(player.irFlag);  // the user's club
    EXPECT_EQ(player.injury.size(), 1u);
    const Injury injury = *store().first<Injury>(field(&Injury::playerIden) == back.playerIden);
    EXPECT_EQ(injury.type, "Knee Sprain");
    EXPECT_EQ(injury.teamIden, "AAA");
    EXPECT_EQ(injury.week, 3);
    EXPECT_EQ(store().first<Skill>(field(&Skill::playerIden) == back.playerIden)->injuryProne, 35);
    const auto mails = news("Mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].subject, back.playerName + " Injury");
    EXPECT_EQ(mails[0].body,
              "RB " + back.playerName + " will be out for 5 weeks due to a Knee Sprain.");
    const StaffNew physio = *store().first<StaffNew>(field(&StaffNew::team) == "AAA" &&
                                                     field(&StaffNew::role) == "Head Physio");
    EXPECT_EQ(mails[0].senderIden, physio.iden);
    const auto posts = news("Social");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].detail, "Injury");
    EXPECT_FALSE(posts[0].body.empty());
    // An injured back does not get the user's roster checked, unlike an injured kicker, who is
    // tested further down.
    EXPECT_TRUE(gameState().teamsToValidate.empty());
}

TEST_F(PostGame, AThirdSeriousInjuryMakesHimThinkOfRetiring) {
    GameEngine e;
    finishAt(e, 10, 7);
    const GameStatTemp end = storeInjured(e, "AAA", "DE", "Torn ACL", 16, [](PlayerNew& p) {
        // Two serious injuries already, so this one is the third. The count is raised and the
        // retirement set in the same write.
        p.seriousInj = 2;
        p.curRatingOVR = 90;
    });
    const PlayerNew player = playerOf(end);
    EXPECT_TRUE(player.retiring);
    EXPECT_EQ(player.deferRetire, 1);
    EXPECT_EQ(player.seriousInj, 3);
    const auto mails = news("Mail");
    // The injury mail comes first and the retirement mail second, so the order of the two is
    // checked as well.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].subject, end.playerName + " Considering Retirement");
    EXPECT_EQ(
        mails[1].body,
        "DE " + end.playerName +
            " has suggested they may retire at the end of the season due to suffering another "
            "serious injury.");
    const auto posts = news("Social");
    ASSERT_EQ(posts.size(), 1u);  // the retirement post only
    // Searched for as a part of the body, because a lead-in stands before the name and is left
    // unchecked.
    EXPECT_NE(posts[0].body.find(" " + end.playerName +
                                 " suffers a Torn ACL.  AAAs top DE is considering hanging up "
                                 "his cleats."),
              std::string::npos)
        << posts[0].body;
}

TEST_F(PostGame, InjuredReserveForComputerClubs) {
    struct Case {
        Int week;
        Int weeks;
        Int rating;
        bool reserve;
    };
    // The reserve needs week plus weeks out to reach 23 and a rating above 80. In week 16, 7 weeks
    // make 23 and qualify, 6 make 22 and do not; in week 17 the line lies between 6 and 5. The
    // last two cases both reach 30 and differ only in the rating, 80 against 81.
    const Case cases[] = {{16, 7, 85, true},  {16, 6, 85, false}, {17, 6, 85, true},
                          {17, 5, 85, false}, {22, 1, 85, true},  {10, 20, 80, false},
                          {10, 20, 81, true}};
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        gameState().teamsToValidate.clear();
        store().write([&](WriteTx& tx) {
            GameNew* game = tx.find<GameNew>(gameIden);
            tx.update(*game, [&](GameNew& g) {
                // All cases share one game, and a game stored already is left as it is, so it is
                // opened again each time. The players' flags are cleared too, or an earlier case's
                // injury would carry over.
                g.complete = false;
                g.week = c.week;
            });
            for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "HHH"))
                tx.update(*p, [](PlayerNew& x) { x.injuryFlag = x.irFlag = false; });
        });
        GameEngine e;
        finishAt(e, 10, 7);
        const GameStatTemp back = storeInjured(e, "HHH", "RB", "Hamstring Strain", c.weeks,
                                               [&](PlayerNew& p) { p.curRatingOVR = c.rating; });
        EXPECT_EQ(playerOf(back).irFlag, c.reserve)
            << "week " << c.week << ", " << c.weeks << " weeks";
        // The club is queued for a roster check exactly when its player goes on the reserve, hence
        // the list being emptied for every case.
        EXPECT_EQ(gameState().teamsToValidate.size(), c.reserve ? 1u : 0u);
    }
}

TEST_F(PostGame, AnInjuredKickerOfTheUsersClubHasItsRosterChecked) {
    GameEngine e;
    finishAt(e, 10, 7);
    // A single week is enough: it is the position that calls for the check, not the length.
    injure(lineAt(e, "AAA", "K"), "Calf Strain", 1);
    storeGame(e);
    EXPECT_EQ(gameState().teamsToValidate, (std::vector<std::string>{"AAA"}));
}

TEST_F(PostGame, AReinjuryAddsWeeksToTheLatestInjury) {
    GameEngine e;
    finishAt(e, 10, 7);
    // A copy, not a reference, because the name and identity are still needed after the engine has
    // given up its lines.
    const GameStatTemp back = lineAt(e, "AAA", "RB");
    store().write([&](WriteTx& tx) {
        PlayerNew* p = tx.find<PlayerNew>(back.playerIden);
        Injury old;
        old.playerIden = p->iden;
        old.season = 2026;
        old.week = 1;
        old.length = 4;
        const Injury& stored = tx.add(old);
        tx.update(*p, [&](PlayerNew& x) {
            // Appends the row that add returned, the stored one, so the player's list refers to
            // what is in the store and not to the local object.
            x.injury.append(stored);
            x.injuryFlag = x.playInjFlag = true;
            x.injuryLen = 2;
        });
    });
    injure(lineAt(e, "AAA", "RB"), "Turf Toe", 2);
    storeGame(e);
    const PlayerNew player = playerOf(back);
    const Injury injury = *store().first<Injury>(field(&Injury::playerIden) == back.playerIden);
    // The added time is not fixed: a new injury of 2 weeks may add 2 to 4. It is worked out from
    // the player's remaining weeks, 2 before the game, and the injury row and the mail must then
    // show the same number.
    const Int extra = player.injuryLen - 2;
    EXPECT_GE(extra, 2);
    EXPECT_LE(extra, 4);
    EXPECT_EQ(injury.length, 4 + extra);
    // The old injury is lengthened and no second one is stored, although the line named another
    // type.
    EXPECT_EQ(store().count<Injury>(), 1);
    const auto mails = news("Mail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].body, "RB " + back.playerName + " will be out for an additional " +
                                 std::to_string(extra) +
                                 " weeks due to aggravating his existing injury.");
}

}  // namespace
}  // namespace ostrel
