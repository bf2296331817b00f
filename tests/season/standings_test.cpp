// Standings: the season score with its tiebreak terms, and the conference seeds.
#include "season/standings.h"

#include <gtest/gtest.h>

#include "league_fixture.h"

namespace ostrel {
namespace {

using StandingsTest = testing::LeagueTest;

std::vector<SeasonRecord> rowsWithScores(const std::vector<double>& scores) {
    std::vector<SeasonRecord> rows;
    for (std::size_t i = 0; i < scores.size(); ++i) {
        rows.emplace_back();
        rows.back().teamName = "T" + std::to_string(i);
        rows.back().seasonScore = scores[i];
    }
    return rows;
}

TEST_F(StandingsTest, TieGroupsAreRunsOfEqualScores) {
    using Groups = std::vector<std::vector<std::string>>;
    EXPECT_EQ(seasonScoreTieGroups(rowsWithScores({5, 5, 5, 3})), (Groups{{"T0", "T1", "T2"}}));
    EXPECT_EQ(seasonScoreTieGroups(rowsWithScores({5, 5, 3, 3})),
              (Groups{{"T0", "T1"}, {"T2", "T3"}}));
    EXPECT_EQ(seasonScoreTieGroups(rowsWithScores({5, 4, 3, 2})), Groups{});
    EXPECT_EQ(seasonScoreTieGroups(rowsWithScores({5})), Groups{});
    EXPECT_EQ(seasonScoreTieGroups({}), Groups{});
}

TEST_F(StandingsTest, BaseScoreFromWinsTiesAndPoints) {
    changeRow(code(0, 0), [](SeasonRecord& r) {
        r.win = 9;
        r.loss = 7;
        r.tie = 1;
        r.pointsFor = 300;
        r.pointsAgainst = 250;
        r.seasonScore = 12345;  // an old pass's terms never accumulate
    });
    store().write([&](WriteTx& tx) {
        computeSeasonScore(tx,
                           tx.query<SeasonRecord>(field(&SeasonRecord::teamName) == code(0, 0)));
    });
    EXPECT_DOUBLE_EQ(row(code(0, 0)).seasonScore, 9.5 / 17 * 10'000'000 + 50 / 1e9);
}

TEST_F(StandingsTest, OnlyPlayedRegularSeasonGamesCountInARecord) {
    const std::string a = code(0, 0), b = code(0, 1);
    addResult(a, b, 20, 10);
    // The rematch is scheduled but unplayed: it is no tie.
    store().write([&](WriteTx& tx) {
        GameNew rematch;
        rematch.season = 2026;
        rematch.week = 9;
        rematch.teamAway = b;
        rematch.teamHome = a;
        tx.add(rematch);
    });
    EXPECT_EQ(recordPercentage(a, {b}), 1.0);
    EXPECT_EQ(recordPercentage(b, {a}), 0.0);
    addResult(b, a, 14, 14, 9);
    EXPECT_EQ(recordPercentage(a, {b}), 0.75);
    // A playoff meeting leaves the regular-season record alone.
    store().write([&](WriteTx& tx) {
        GameNew playoff;
        playoff.season = 2026;
        playoff.week = 19;
        playoff.playoffConf = "A";
        playoff.teamAway = b;
        playoff.teamHome = a;
        testing::LeagueTest::play(tx, tx.add(playoff), 30, 0);
    });
    EXPECT_EQ(recordPercentage(a, {b}), 0.75);
    EXPECT_EQ(recordPercentage(a, {code(5, 0)}), 0.0);
}

std::vector<std::string> divisionCodes(int d) {
    return {divisionTeams[d].begin(), divisionTeams[d].end()};
}
std::vector<std::string> conferenceCodes(int c) {
    return {conferenceTeams[c].begin(), conferenceTeams[c].end()};
}

TEST_F(StandingsTest, HeadToHeadSeparatesTiedDivisionRivalsByOneWhole) {
    const std::string a = code(1, 0), b = code(1, 1);
    // A won the first meeting; the second is either won by A too or still to be played.
    for (bool rematchPlayed : {true, false}) {
        store().write([&](WriteTx& tx) { tx.removeAll<GameNew>({}); });
        storeGame(b, a, 10, 20);
        storeGame(a, b, rematchPlayed ? 17 : 0, rematchPlayed ? 3 : 0, rematchPlayed, 9);
        for (const auto& club : {a, b})
            changeRow(club, [](SeasonRecord& r) { r.seasonScore = 100; });
        store().write([&](WriteTx& tx) {
            headToHeadTiebreak(tx, {{a, b}}, divisionCodes(1), conferenceCodes(0));
        });
        // Head-to-head 1 against 0, division record 1 against 0, conference record 1 against 0.
        EXPECT_NEAR(row(a).seasonScore - row(b).seasonScore, 1 + 1 / 1e3 + 1 / 1e6, 1e-9)
            << rematchPlayed;
    }
}

TEST_F(StandingsTest, AConferenceTieIsSplitByPlaceInDivisionFirst) {
    // X1 and X2 of one division and Y of another are level; X1 leads X2 on the division terms.
    // X2 beat Y, yet Y shares the top band with X1 and finishes above X2.
    const std::string x1 = code(0, 0), x2 = code(0, 1), y = code(1, 0);
    storeGame(x2, y, 21, 7);
    changeRow(x1, [](SeasonRecord& r) { r.seasonScore = 500.002; });
    changeRow(x2, [](SeasonRecord& r) { r.seasonScore = 500.001; });
    changeRow(y, [](SeasonRecord& r) { r.seasonScore = 500; });
    store().write([&](WriteTx& tx) { multiTeamTiebreak(tx, {{x1, x2, y}}); });
    EXPECT_DOUBLE_EQ(row(x1).seasonScore, 500.002 + 3300);
    EXPECT_DOUBLE_EQ(row(y).seasonScore, 500 + 3300);  // no game against X1: percentage 0
    EXPECT_DOUBLE_EQ(row(x2).seasonScore, 500.001 + 2200);
}

TEST_F(StandingsTest, SeedsGoToDivisionWinnersFirst) {
    // Conference A: the second club of division 0 outscores three division winners, and the
    // winners of divisions 2 and 3 are level. Conference N: scores fall with the club order.
    const double conferenceA[4][4] = {
        {1000, 990, 980, 970}, {960, 950, 940, 930}, {900, 850, 840, 830}, {900, 820, 810, 800}};
    for (int d = 0; d < 4; ++d)
        for (int s = 0; s < 4; ++s)
            changeRow(code(d, s), [&](SeasonRecord& r) { r.seasonScore = conferenceA[d][s]; });
    double score = 500;
    for (int d = 4; d < 8; ++d)
        for (int s = 0; s < 4; ++s)
            changeRow(code(d, s), [&](SeasonRecord& r) { r.seasonScore = score--; });
    store().write([&](WriteTx& tx) {
        setDivisionSeeding(tx, {"A East", "A North", "A South", "A West"},
                           {"N East", "N North", "N South", "N West"});
    });
    struct Seed {
        int division, slot;
        Int seeding, status;
    };
    const Seed seeds[] = {
        {0, 0, 1, 2},
        {1, 0, 2, 1},
        {2, 0, 3, 1},
        {3, 0, 4, 1},  // equal winners keep division
                       // order
        {0, 1, 5, 1},
        {0, 2, 6, 1},
        {0, 3, 7, 1},
        {1, 1, 8, 0},
        {3, 3, 16, 0},
        {4, 0, 1, 2},
        {5, 0, 2, 1},
        {4, 1, 5, 1},
        {7, 3, 16, 0},
    };
    for (const Seed& s : seeds) {
        SeasonRecord r = row(code(s.division, s.slot));
        EXPECT_EQ(r.seeding, s.seeding) << r.teamName;
        EXPECT_EQ(r.playoffStatus, s.status) << r.teamName;
    }
}

TEST_F(StandingsTest, BeforeAnyGameTheClubOrderDecides) {
    updateStandings();
    for (int conference = 0; conference < 2; ++conference) {
        std::vector<Int> seeds;
        for (int d = conference * 4; d < conference * 4 + 4; ++d) {
            EXPECT_EQ(row(code(d, 0)).seeding, d - conference * 4 + 1);
            for (int s = 0; s < 4; ++s) seeds.push_back(row(code(d, s)).seeding);
        }
        std::sort(seeds.begin(), seeds.end());
        for (Int i = 0; i < 16; ++i) EXPECT_EQ(seeds[static_cast<std::size_t>(i)], i + 1);
    }
}

TEST_F(StandingsTest, AFullPassPutsHeadToHeadAboveThePointsOfOtherGames) {
    // Division 4: W wins it; P and Q are both 2-2 with +10, and Q won their meeting; R is last.
    const std::string w = code(4, 0), p = code(4, 1), q = code(4, 2), r = code(4, 3);
    addResult(p, w, 10, 13);
    addResult(q, w, 3, 6);
    addResult(p, q, 7, 14);
    addResult(p, r, 10, 0);
    addResult(q, r, 10, 0);
    addResult(p, code(5, 0), 20, 10);
    addResult(q, code(5, 1), 6, 10);
    updateStandings();
    EXPECT_GT(row(w).seasonScore, row(q).seasonScore);
    EXPECT_GT(row(q).seasonScore, row(p).seasonScore);
    EXPECT_GT(row(p).seasonScore, row(r).seasonScore);
    EXPECT_EQ(row(w).seeding, 1);
    EXPECT_EQ(row(w).playoffStatus, 2);
    EXPECT_EQ(row(code(5, 1)).seeding, 2);
}

}  // namespace
}  // namespace ostrel
