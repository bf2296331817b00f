// The league played on headless through whole stretches of its calendar: the saves are checked
// against the rules of a season, and a driver pass stopped half-way and resumed leaves the same
// league as one run through.
#include "season/season_runner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "cpu/draft_picks.h"
#include "cpu/roster_legality.h"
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
#include "season_league.h"

namespace ostrel {
namespace {

constexpr Int season = 2026;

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
void expectStandingsFromGames(Int length) {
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
}

TEST(SeasonRunnerTest, ASeasonFromItsFirstWeekToItsChampion) {
    testing::useSeasonLeague(7, 2);
    runSeasonDriver();
    const Int length = gameState().curSeasonLength;
    ASSERT_EQ(length, 18);
    expectRostersLegal();
    // A minicamp mail and the week-1 step are recorded done for this position.
    EXPECT_EQ(driverStepsDone(), driverSteps().size());

    playUntil(length + 4);
    expectStandingsFromGames(length);
    EXPECT_EQ(store().count<GameNew>(
                  field(&GameNew::season) == season && field(&GameNew::week) <= length &&
                  field(&GameNew::teamAway) != byeTeamName && field(&GameNew::complete) == true),
              272);
    expectNoOpenOfferToSignedPlayers();

    // The final, then the season's end: ranks and the champion, the next draft numbered.
    advanceLeague();
    EXPECT_EQ(
        store().count<GameNew>(field(&GameNew::season) == season &&
                               field(&GameNew::week) > length && field(&GameNew::complete) == true),
        13);
    const auto champion = store().first<SeasonRecord>(field(&SeasonRecord::season) == season &&
                                                      field(&SeasonRecord::rank) == 1);
    ASSERT_TRUE(champion);
    const auto final = store().first<GameNew>(field(&GameNew::season) == season &&
                                              field(&GameNew::playoffConf) == "Bowl");
    EXPECT_EQ(final->winnerName(), champion->teamName);
    EXPECT_EQ(store().count<DraftPickNew>(field(&DraftPickNew::season) == season + 1), 224);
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

// From free agency into the regular season's third week, each pass stopped after `stopAt`
// units of its work (0: never) and resumed as a loaded save would be.
std::string runFromFreeAgency(std::size_t stopAt) {
    testing::useSeasonLeague(3, 0);
    auto pass = [&] {
        if (stopAt == 0 || runSeasonDriverSteps(stopAt)) return;
        gameState().slotLoadFlag = true;
        reloadGameState();
        runSeasonDriver();
    };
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

TEST(SeasonRunnerTest, APassStoppedHalfWayAndResumedLeavesTheSameLeague) {
    const std::string whole = runFromFreeAgency(0);
    for (std::size_t stopAt : {1u, 4u, 9u}) EXPECT_EQ(runFromFreeAgency(stopAt), whole) << stopAt;
}

}  // namespace
}  // namespace ostrel
