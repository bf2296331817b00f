// A whole season through the league rules: schedule, results, standings, four playoff rounds,
// final ranks and the next draft's order.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "league_fixture.h"
#include "season/draft_order.h"
#include "season/playoffs.h"
#include "season/schedule.h"
#include "season/standings.h"

namespace ostrel {
namespace {

using SeasonFlowTest = testing::LeagueTest;

// Scores each game of the week in one write. The query leaves byes out, and the week's games must
// already exist, so a playoff round has to be created before this is called.
void playWeek(Int week) {
    store().write([&](WriteTx& tx) {
        for (GameNew* g :
             tx.query<GameNew>(field(&GameNew::season) == 2026 && field(&GameNew::week) == week &&
                               field(&GameNew::teamAway) != byeTeamName)) {
            Int away = randomInRange(0, 40), home = randomInRange(0, 40);
            // A game with an empty playoffConf may stay drawn. Otherwise 20-20 becomes 20-23, a
            // home win, so that a winner can go on to the next round.
            if (!g->playoffConf.empty() && away == home)
                home += 3;  // playoff games are never drawn
            testing::LeagueTest::play(tx, *g, away, home);
        }
    });
}

TEST_F(SeasonFlowTest, ASeasonFromScheduleToDraftOrder) {
    // The pick check near the end loops over each club's picks and would pass without checking
    // anything if there were none.
    addPicks(2027);
    createSeasonSchedule();
    assignByeWeeks();
    for (Int week = 1; week <= 18; ++week) {
        playWeek(week);
        // The week moves on before the standings are updated, so after week 18 curWeek is 19, the
        // wildcard week.
        gameState().curWeek = week + 1;
        updateStandings();
        updateProjectedDraftOrder(2027);
    }

    // One list per conference: seeding runs from 1 to 16 within each, not across the league.
    const std::vector<std::string> names[] = {{"A East", "A North", "A South", "A West"},
                                              {"N East", "N North", "N South", "N West"}};
    std::set<std::string> playoffClubs;
    for (const auto& divisions : names) {
        auto rows = store().fetch<SeasonRecord>(
            field(&SeasonRecord::season) == 2026 && field(&SeasonRecord::division).in(divisions),
            {by(&SeasonRecord::seeding)});
        ASSERT_EQ(rows.size(), 16u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SeasonRecord& r = rows[i];
            EXPECT_EQ(r.seeding, static_cast<Int>(i) + 1);
            // Seed 1 has status 2, seeds 2 to 7 have 1 and the rest 0, which makes seven playoff
            // clubs per conference.
            EXPECT_EQ(r.playoffStatus, i == 0 ? 2 : i < 7 ? 1 : 0);
            // 18 weeks less one bye.
            EXPECT_EQ(r.win + r.loss + r.tie, 17);
            if (i < 7) playoffClubs.insert(r.teamName);
            // Seeds 1-4 lead their divisions; from seed 5 on the score decides.
            auto leader =
                store().first<SeasonRecord>(field(&SeasonRecord::season) == 2026 &&
                                                field(&SeasonRecord::division) == r.division,
                                            {by(&SeasonRecord::seasonScore, false)});
            EXPECT_EQ(leader->teamName == r.teamName, i < 4) << r.teamName;
            // Starts at seed 6 against seed 5. Seed 4 leads its division and may have a lower
            // score than seed 5.
            if (i > 4) {
                EXPECT_GE(rows[i - 1].seasonScore, r.seasonScore);
            }
        }
    }

    // In playing order: a round is created only once the one before has its winners.
    void (*rounds[])() = {createWildcardRound, createDivisionalRound, createConferenceRound,
                          createChampsBowlGame};
    const std::size_t gamesPerRound[] = {6, 4, 2, 1};
    for (std::size_t round = 0; round < 4; ++round) {
        const Int week = 19 + static_cast<Int>(round);
        gameState().curWeek = week;
        rounds[round]();
        auto games = store().fetch<GameNew>(field(&GameNew::season) == 2026 &&
                                            field(&GameNew::week) == week);
        ASSERT_EQ(games.size(), gamesPerRound[round]);
        for (const GameNew& g : games) {
            EXPECT_TRUE(playoffClubs.count(g.teamAway) && playoffClubs.count(g.teamHome));
            // The home club must have the better, lower seed. In the final both can hold the same
            // seed, one from each conference, so 1 against 1 passes as 1 < 2.
            EXPECT_LT(row(g.teamHome).seeding, row(g.teamAway).seeding + (round == 3 ? 1 : 0));
        }
        playWeek(week);
    }

    setFinalRanksAndDraftOrder();
    const GameNew final = *store().first<GameNew>(field(&GameNew::playoffConf) == "Bowl");
    EXPECT_EQ(row(final.winnerName()).rank, 1);
    EXPECT_EQ(row(final.loserName()).rank, 2);
    std::set<Int> ranks, numbers;
    for (const SeasonRecord& r : store().fetch<SeasonRecord>()) {
        ranks.insert(r.rank);
        EXPECT_EQ(r.rank <= 14, playoffClubs.count(r.teamName) == 1) << r.teamName;
        // The champion, rank 1, picks 32nd and rank 32 picks first, in every round.
        for (const DraftPickNew& p :
             store().fetch<DraftPickNew>(field(&DraftPickNew::origTmIden) == r.teamIden))
            EXPECT_EQ(p.pickNum, 33 - r.rank);
        numbers.insert(33 - r.rank);
    }
    // 32 distinct ranks between 1 and 32 leave no gap and no duplicate.
    EXPECT_EQ(ranks.size(), 32u);
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), 32);
    // The clubs that missed the playoffs rank by their score.
    auto rest =
        store().fetch<SeasonRecord>(field(&SeasonRecord::rank) > 14, {by(&SeasonRecord::rank)});
    for (std::size_t i = 1; i < rest.size(); ++i)
        EXPECT_GE(rest[i - 1].seasonScore, rest[i].seasonScore);
}

}  // namespace
}  // namespace ostrel
