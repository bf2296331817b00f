// Draft order: the projected order through the season, the final ranks, and rookie salaries.
#include "season/draft_order.h"

#include <gtest/gtest.h>

#include <cmath>

#include "league_fixture.h"

namespace ostrel {
namespace {

// Checks how the draft order comes out of ratings, standings and playoff results. The set-up hands
// out season scores 0 to 31 in list order while the fixture's ratings fall in that same order, so
// the two measures oppose each other and a test can tell which one was used. Most tests then run
// the projection or the final ranking and read back the season rows and the numbers of the 2027
// picks. The last two price picks by round and number and add up what a club must reserve for
// them.
class DraftOrderTest : public testing::LeagueTest {
  protected:
    // Standings run against the ratings: the weakest-rated club leads the standings.
    void SetUp() override {
        // The base set-up has to run first: it stores the clubs and season rows that the scores
        // and the picks are attached to.
        LeagueTest::SetUp();
        double score = 0;
        for (auto club : teamNameList)
            changeRow(std::string(club), [&](SeasonRecord& r) { r.seasonScore = score++; });
        addPicks(2027);
    }
    static Int pickNumber(const std::string& club, Int round = 1, Int season = 2027) {
        // Looks the pick up by the club it first belonged to, so a trade does not change which
        // pick is found. The pick must exist, as the result is dereferenced at once.
        return store()
            .first<DraftPickNew>(field(&DraftPickNew::origTmIden) == team(club).iden &&
                                 field(&DraftPickNew::round) == round &&
                                 field(&DraftPickNew::season) == season)
            ->pickNum;
    }
};

TEST_F(DraftOrderTest, ProjectionBlendsRatingAndStandingsByTheWeek) {
    // Club 2 (index 2) is 3rd by rating and 30th by standings; club 23 is 24th and 9th.
    const std::string third = std::string(teamNameList[2]), ninth = std::string(teamNameList[23]);
    struct Case {
        Int week;
        double third, ninth;
    };
    // The standings' share is (week - 1) / 18, held between 0 and 1. Week 10 gives 9 / 18, so club
    // 2 gets 0.5 * 30 + 0.5 * 3 = 16.5. Week 0 must not go below the pure rating, nor week 22
    // beyond the pure standings.
    const Case cases[] = {{0, 3, 24}, {1, 3, 24}, {10, 16.5, 16.5}, {19, 30, 9}, {22, 30, 9}};
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        updateProjectedDraftOrder(2027);
        EXPECT_DOUBLE_EQ(row(third).pickScore, c.third) << "week " << c.week;
        EXPECT_DOUBLE_EQ(row(ninth).pickScore, c.ninth) << "week " << c.week;
    }
    // By the standings alone, the leader picks last in every round and the last club first.
    for (Int round = 1; round <= 7; ++round) {
        // The projection still stands as the week 22 case left it, so these numbers come from the
        // standings with no share of the ratings.
        EXPECT_EQ(pickNumber(std::string(teamNameList[31]), round), 32);
        EXPECT_EQ(pickNumber(std::string(teamNameList[0]), round), 1);
    }
}

TEST_F(DraftOrderTest, ProjectionBeforeTheScheduleExistsUsesTheStoredSeasonLength) {
    // Zero stands for a schedule not yet made, so the divisor has to come from the stored game
    // details instead.
    gameState().curSeasonLength = 0;
    gameState().curWeek = 9;  // stored length 17: x = 8 / 17
    updateProjectedDraftOrder(2027);
    const SeasonRecord r = row(std::string(teamNameList[2]));
    EXPECT_NEAR(r.pickScore, 8.0 / 17 * 30 + 9.0 / 17 * 3, 1e-9);
    // With the store emptied there is no stored length to fall back on either. Nothing is asserted
    // after the last call; the test passes if the call returns normally.
    store().deleteAll();
    resetGameState();
    gameState().curSeasonLength = 0;
    gameState().curWeek = 9;
    updateProjectedDraftOrder(2027);  // no save record at all: nothing to divide by
}

TEST_F(DraftOrderTest, ATradedPickKeepsThePlaceOfItsFirstClub) {
    const TeamNew from = team(std::string(teamNameList[0])),
                  to = team(std::string(teamNameList[31]));
    store().write([&](WriteTx& tx) {
        for (DraftPickNew* p : tx.query<DraftPickNew>(
                 field(&DraftPickNew::origTmIden) == from.iden && field(&DraftPickNew::round) == 1))
            tx.update(*p, [&](DraftPickNew& pick) { pick.curTmIden = to.iden; });
    });
    // Week 1 gives the standings no weight, so the expected numbers follow from the ratings: the
    // best club picks 32nd and the weakest first.
    gameState().curWeek = 1;
    updateProjectedDraftOrder(2027);
    auto traded = store().first<DraftPickNew>(field(&DraftPickNew::curTmIden) == to.iden &&
                                              field(&DraftPickNew::origTmIden) == from.iden);
    EXPECT_EQ(traded->pickNum, 32);  // the first club is the best rated
    // This finds the receiving club's own pick, not the one it was traded, and shows that the
    // trade did not disturb it.
    EXPECT_EQ(pickNumber(to.name), 1);
}

TEST_F(DraftOrderTest, FinalRanksFollowThePlayoffRoundsThenTheStandings) {
    // Playoff clubs by round lost; within a round the standings order them.
    auto club = [](std::size_t i) { return std::string(teamNameList[i]); };
    const std::string champion = club(0), finalist = club(16);
    const std::vector<std::string> thirdRound{club(1), club(17)};
    const std::vector<std::string> secondRound{club(2), club(3), club(18), club(19)};
    const std::vector<std::string> firstRound{club(4),  club(5),  club(6),
                                              club(20), club(21), club(22)};
    store().write([&](WriteTx& tx) {
        // The champion is entered as the winner of each game, even several in one week, because
        // the expected order needs just the loser and the week of the loss.
        auto game = [&](Int week, const std::string& winner, const std::string& loser) {
            GameNew g;
            g.season = 2026;
            g.week = week;
            g.teamAway = loser;
            g.teamHome = winner;
            g.hPoints = 20;
            g.aPoints = 10;
            g.complete = true;
            g.playoffConf = week == 22 ? "Bowl" : "A";
            tx.add(g);
        };
        game(22, champion, finalist);
        for (const auto& l : thirdRound) game(21, champion, l);
        for (const auto& l : secondRound) game(20, champion, l);
        for (const auto& l : firstRound) game(19, champion, l);
    });
    setFinalRanksAndDraftOrder();
    // Later scores are higher, so within a round the club further down the list ranks better: club
    // 17 comes before club 1, and club 19 before 18, 3 and 2.
    std::vector<std::string> expected{champion, finalist, club(17), club(1),
                                      club(19), club(18), club(3),  club(2)};
    for (std::size_t i : {22, 21, 20, 6, 5, 4}) expected.push_back(club(i));
    // The 18 clubs without a playoff game follow by score, highest first, which is the list read
    // backwards with the 14 already placed left out.
    for (auto it = teamNameList.rbegin(); it != teamNameList.rend(); ++it)
        if (std::find(expected.begin(), expected.end(), *it) == expected.end())
            expected.emplace_back(*it);
    ASSERT_EQ(expected.size(), 32u);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Int rank = static_cast<Int>(i) + 1;
        EXPECT_EQ(row(expected[i]).rank, rank) << expected[i];
        // The same place holds in each of the seven rounds: the champion, ranked 1, picks 32nd,
        // and the club ranked 32 picks first.
        for (Int round = 1; round <= 7; ++round)
            EXPECT_EQ(pickNumber(expected[i], round), 33 - rank) << expected[i];
    }
    // The champion had the lowest score of all; the lowest of the clubs that missed the
    // playoffs ranks last and picks first.
    EXPECT_EQ(expected.back(), club(7));
}

TEST_F(DraftOrderTest, RookieScaleByPick) {
    struct Case {
        Int round, number, salary;
    };
    // The bands do not overlap: the last pick of round 1 earns 3,111,000, still above the
    // 2,500,000 of the first pick in round 2.
    const Case cases[] = {
        {1, 1, 9'900'000},
        {1, 32, 3'111'000},
        {2, 1, 2'500'000},
        {2, 32, 1'601'000},
        {3, 1, 1'500'000},
        {3, 32, 1'407'000},
        {4, 1, 1'200'000},
        {5, 1, 1'168'000},
        {7, 32, 1'073'000},
        // Not yet numbered: paid at the top of its own round's band, never of the round before.
        {2, 0, 2'500'000},
        {1, 0, 9'900'000},
        {4, 0, 1'200'000},
    };
    for (const Case& c : cases) {
        DraftPickNew pick;
        pick.round = c.round;
        pick.pickNum = c.number;
        EXPECT_EQ(rookieScaleSalary(pick), c.salary) << c.round << "." << c.number;
    }
}

TEST_F(DraftOrderTest, RookieCapReserveCountsTheOpenPicksAClubHoldsNow) {
    // The reserve is asked for the current season, so the season has to match the 2027 picks
    // before anything is counted.
    gameState().curSeason = 2027;
    const TeamNew hbr = team(std::string(teamNameList[0])),
                  kpt = team(std::string(teamNameList[1]));
    Int kptBefore = rookieCapReserve(kpt);
    EXPECT_GT(kptBefore, 0);
    // A copy taken before the trade can still price the pick afterwards, because the trade changes
    // the holder and leaves round and number alone.
    DraftPickNew first = *store().first<DraftPickNew>(
        field(&DraftPickNew::origTmIden) == hbr.iden && field(&DraftPickNew::round) == 1);
    Int hbrBefore = rookieCapReserve(hbr);
    store().write(
        [&](WriteTx& tx) { tx.update(first, [&](DraftPickNew& p) { p.curTmIden = kpt.iden; }); });
    EXPECT_EQ(rookieCapReserve(hbr), hbrBefore - rookieScaleSalary(first));
    EXPECT_EQ(rookieCapReserve(kpt), kptBefore + rookieScaleSalary(first));
    // Completing the six picks the club still holds must bring its reserve to zero, since a
    // completed pick no longer needs money set aside.
    store().write([&](WriteTx& tx) {
        for (DraftPickNew* p : tx.query<DraftPickNew>(field(&DraftPickNew::curTmIden) == hbr.iden))
            tx.update(*p, [](DraftPickNew& x) { x.complete = true; });
    });
    EXPECT_EQ(rookieCapReserve(hbr), 0);
    // The second club now holds eight open picks, but they belong to 2027, so they reserve nothing
    // while the current season is 2026.
    gameState().curSeason = 2026;
    EXPECT_EQ(rookieCapReserve(kpt), 0);
}

}  // namespace
}  // namespace ostrel
