// A league of the 32 clubs for rule tests: clubs, their season rows and ratings, and helpers
// that set results the way the post-game write does.
#pragma once

#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel::testing {

// Gives rule tests a stored league of 32 clubs in season 2026, week 1 of 18, with a rating and a
// season row for each club. The static helpers then work on the open store: some look up copies by
// club name, others write changes, games or draft picks in a transaction of their own. A played
// game can also be counted into both clubs' season rows, so standings can be built from results.
// Lookups expect the club and season to exist.
class LeagueTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2026;
        gameState().curWeek = 1;
        gameState().curSeasonLength = 18;
        store().write([&](WriteTx& tx) {
            // The game details are stored along with the clubs because code under test may read
            // the season length or the week from them.
            tx.add(GameDetails{});
            Int overall = 99;
            for (std::size_t d = 0; d < divisionTeams.size(); ++d) {
                for (auto code : divisionTeams[d]) {
                    TeamNew team;
                    team.name = std::string(code);
                    team.division = std::string(divisionNames[d]);
                    TeamRating rating;
                    rating.teamName = team.name;
                    rating.teamIden = team.iden;
                    // One counter runs across the divisions, so ratings go from 99 down to 68 with
                    // no ties and the order by rating is the order of storing.
                    rating.overall = overall--;  // HBR strongest ... SRR weakest
                    team.rating.set(rating);
                    SeasonRecord row;
                    // The row carries the club's name besides its iden, since the helpers below
                    // search by name.
                    row.teamIden = team.iden;
                    row.teamName = team.name;
                    row.division = team.division;
                    row.season = 2026;
                    team.seasonRecord.append(row);
                    tx.add(rating);
                    tx.add(row);
                    tx.add(team);
                }
            }
        });
    }

  public:
    static std::string code(int division, int slot) {
        return std::string(divisionTeams[division][slot]);
    }

    // Returns a copy, so changing it leaves the store untouched. The season defaults to 2026
    // whatever the current season is; changeRow follows the current season instead.
    static SeasonRecord row(const std::string& club, Int season = 2026) {
        return *store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                            field(&SeasonRecord::season) == season);
    }
    static TeamNew team(const std::string& club) {
        return *store().first<TeamNew>(field(&TeamNew::name) == club);
    }

    template <class F>
    static void changeRow(const std::string& club, F&& change) {
        store().write([&](WriteTx& tx) {
            tx.update(
                *tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                        field(&SeasonRecord::season) == gameState().curSeason),
                change);
        });
    }

    // Stores a played game and counts it in both clubs' rows.
    static void play(WriteTx& tx, GameNew& game, Int away, Int home) {
        tx.update(game, [&](GameNew& g) {
            g.aPoints = away;
            g.hPoints = home;
            g.complete = true;
        });
        // An empty conference marks a regular-season game; anything else is counted as a playoff
        // game.
        const bool regular = game.playoffConf.empty();
        // The loop body runs once for each club with the points swapped, so one set of rules
        // serves both sides.
        for (const auto& [club, own, other] :
             {std::tuple{game.teamAway, away, home}, std::tuple{game.teamHome, home, away}}) {
            SeasonRecord* r = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                                     field(&SeasonRecord::season) == game.season);
            tx.update(*r, [&](SeasonRecord& s) {
                if (!regular) {
                    if (own > other) {
                        ++s.postWin;
                        // The status grows with the week of the win: with 18 weeks, a win in week
                        // 19 gives 2 and one in week 22 gives 5. The loser keeps the status of its
                        // last win.
                        s.playoffStatus = game.week - gameState().curSeasonLength + 1;
                    } else {
                        ++s.postLoss;
                    }
                    // Leaving here keeps playoff results out of the regular record and the
                    // season's points.
                    return;
                }
                // Each comparison adds 1 or 0, so exactly one of the three counters moves. A 20-10
                // game gives one club a win with 20 points for, the other a loss with 20 against.
                s.win += own > other;
                s.loss += own < other;
                s.tie += own == other;
                s.pointsFor += own;
                s.pointsAgainst += other;
            });
        }
    }

    static GameNew regularGame(const std::string& away, const std::string& home, Int week) {
        GameNew g;
        g.season = gameState().curSeason;
        g.week = week;
        g.teamAway = away;
        g.teamHome = home;
        return g;
    }

    // A regular-season game between two clubs, stored as played.
    static void addResult(const std::string& away, const std::string& home, Int awayPoints,
                          Int homePoints, Int week = 1) {
        store().write([&](WriteTx& tx) {
            // Adding the game yields the stored row itself, which is then updated with the score
            // in the same transaction.
            play(tx, tx.add(regularGame(away, home, week)), awayPoints, homePoints);
        });
    }

    // A game row alone, leaving the season rows as they are.
    static void storeGame(const std::string& away, const std::string& home, Int awayPoints,
                          Int homePoints, bool complete = true, Int week = 1) {
        GameNew g = regularGame(away, home, week);
        g.aPoints = awayPoints;
        g.hPoints = homePoints;
        g.complete = complete;
        store().write([&](WriteTx& tx) { tx.add(g); });
    }

    // Seven picks a club for the draft season, provisional numbers by club order.
    static void addPicks(Int season) {
        store().write([&](WriteTx& tx) {
            Int number = 1;
            // The number moves on per club, not per pick, so the first club fetched holds number 1
            // in each round, the second number 2.
            for (const TeamNew& t : store().fetch<TeamNew>()) {
                for (Int round = 1; round <= draftRounds; ++round) {
                    DraftPickNew pick;
                    pick.season = season;
                    pick.round = round;
                    pick.pickNum = number;
                    // Both owners start out equal; a test makes a trade by changing the current
                    // one alone.
                    pick.origTmIden = pick.curTmIden = t.iden;
                    tx.add(pick);
                }
                ++number;
            }
        });
    }
};

}  // namespace ostrel::testing
