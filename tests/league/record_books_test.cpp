// The record book over a prepared league of several seasons: the holder of each category in
// one game, one season and a career, ties going to the line stored first, and the book after
// another season; the final-score counts against a plain count of the stored games.
#include "league/record_books.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "records/game.h"
#include "support/temp_store.h"
#include "tables/stats.h"

namespace ostrel::testing {
namespace {

class RecordBooks : public StoreTest {
  protected:
    // A line of `player` in `season` (0: career) and `week` (0: totals).
    template <class F>
    static std::string addLine(const std::string& player, Int season, Int week, F&& set) {
        GameStat s;
        s.playerIden = player;
        s.season = season;
        s.week = week;
        s.team = "KPT";
        set(s);
        store().write([&](WriteTx& tx) { tx.add(s); });
        return s.iden;
    }
    static std::string addLine(const std::string& player, Int season, Int week) {
        return addLine(player, season, week, [](GameStat&) {});
    }
};

TEST_F(RecordBooks, AnEmptyLeagueHasNoHoldersAndCountsNothing) {
    const LeagueRecords records = readLeagueRecords();
    EXPECT_TRUE(records.game.empty());
    EXPECT_TRUE(records.season.empty());
    EXPECT_TRUE(records.career.empty());
    EXPECT_EQ(records.scores.unique, 0);
    EXPECT_EQ(records.scores.maxCount, 0);
}

TEST_F(RecordBooks, HoldersOfEachCategoryAndScopeThenAfterAnotherSeason) {
    // Two seasons of games, their season totals and careers.
    const std::string passGame = addLine("qb", 2024, 3, [](GameStat& s) {
        s.passYd = 410, s.passTD = 5, s.rushYd = 12, s.fantasyPoints = 38.5;
    });
    addLine("qb", 2025, 4, [](GameStat& s) { s.passYd = 410, s.passTD = 2; });  // ties later
    const std::string runGame = addLine("rb", 2025, 7, [](GameStat& s) {
        s.rushYd = 190, s.rushTD = 3, s.recComp = 9, s.fantasyPoints = 40;
    });
    // Turnovers: 3 interceptions and 2 forced fumbles beat 4 interceptions; recoveries do not
    // count.
    addLine("cb", 2024, 2, [](GameStat& s) { s.defInt = 4, s.defFumbleRecovered = 3; });
    const std::string turnoverGame = addLine("lb", 2025, 9, [](GameStat& s) {
        s.defInt = 3, s.defFumbleForced = 2, s.defTackle = 14, s.defSack = 3;
    });
    const std::string kickGame =
        addLine("k", 2024, 5, [](GameStat& s) { s.fgComp = 6, s.fgLong = 58; });

    const std::string qbSeason = addLine("qb", 2024, 0, [](GameStat& s) {
        s.passYd = 4800, s.passTD = 40, s.fantasyPoints = 350;
    });
    const std::string rbSeason = addLine("rb", 2025, 0, [](GameStat& s) {
        s.rushYd = 1900, s.rushTD = 18, s.recYd = 500, s.defTackle = 1;
    });
    const std::string qbCareer = addLine("qb", 0, 0, [](GameStat& s) {
        s.passYd = 9000, s.passTD = 70, s.fantasyPoints = 700;
    });
    const std::string rbCareer =
        addLine("rb", 0, 0, [](GameStat& s) { s.rushYd = 3000, s.rushTD = 30; });

    const LeagueRecords before = readLeagueRecords();
    struct Case {
        const std::map<std::string, std::string>* scope;
        std::string category, holder;
    };
    const Case cases[] = {
        {&before.game, "Pass Yards", passGame},  // 410 twice: the first stored
        {&before.game, "Pass TD", passGame},
        {&before.game, "Rush Yards", runGame},
        {&before.game, "Receptions", runGame},
        {&before.game, "Turnover", turnoverGame},
        {&before.game, "Sack", turnoverGame},
        {&before.game, "Field Goal Long", kickGame},
        {&before.game, "Fantasy Points", runGame},
        {&before.season, "Pass Yards", qbSeason},
        {&before.season, "Rush TD", rbSeason},
        {&before.season, "Tackle", rbSeason},
        {&before.career, "Pass TD", qbCareer},
        {&before.career, "Rush Yards", rbCareer},
    };
    for (const Case& c : cases) EXPECT_EQ(c.scope->at(c.category), c.holder) << c.category;
    // Every category has a holder in every scope that has lines, even one nobody scored in.
    for (const auto* scope : {&before.game, &before.season, &before.career})
        EXPECT_EQ(scope->size(), recordCategories.size());

    // Another season: new highs take their categories, the rest stand.
    const std::string newPass =
        addLine("qb2", 2026, 1, [](GameStat& s) { s.passYd = 455, s.fantasyPoints = 40; });
    const std::string newSeason =
        addLine("qb2", 2026, 0, [](GameStat& s) { s.passTD = 41, s.rushYd = 1900; });
    const LeagueRecords after = readLeagueRecords();
    EXPECT_EQ(after.game.at("Pass Yards"), newPass);
    EXPECT_EQ(after.game.at("Pass TD"), passGame);
    EXPECT_EQ(after.game.at("Fantasy Points"), runGame);  // equal, stored later
    EXPECT_EQ(after.season.at("Pass TD"), newSeason);
    EXPECT_EQ(after.season.at("Rush Yards"), rbSeason);  // equal, stored later
    EXPECT_EQ(after.career.at("Pass TD"), qbCareer);
}

TEST_F(RecordBooks, WithoutCareerLinesOnlyThatScopeStaysEmpty) {
    addLine("qb", 2026, 1);
    addLine("qb", 2026, 0);
    const LeagueRecords records = readLeagueRecords();
    EXPECT_EQ(records.game.size(), recordCategories.size());
    EXPECT_EQ(records.season.size(), recordCategories.size());
    EXPECT_TRUE(records.career.empty());
}

TEST_F(RecordBooks, FinalScoreCountsEqualAPlainCountOfTheGames) {
    store().write([](WriteTx& tx) {
        auto game = [&](Int away, Int home, bool complete) {
            GameNew g;
            g.aPoints = away;
            g.hPoints = home;
            g.complete = complete;
            tx.add(g);
        };
        game(24, 17, true);
        game(17, 24, true);
        game(20, 20, true);
        game(103, 7, true);   // in no cell
        game(24, 17, false);  // not played
        // Enough games to be read in more than one page.
        for (int i = 0; i < 2100; ++i)
            game(randomInRange(0, 45), randomInRange(0, 45), randomBelow(10) > 0);
    });
    const FinalScores scores = countFinalScores();

    const std::vector<GameNew> games = store().fetch<GameNew>();
    Int unique = 0, most = 0, played = 0;
    for (const GameNew& g : games) played += g.complete ? 1 : 0;
    for (Int a = 0; a < 100; ++a)
        for (Int b = 0; b < 100; ++b) {
            Int n = 0;
            for (const GameNew& g : games)
                if (g.complete && ((g.aPoints == a && g.hPoints == b) ||
                                   (g.aPoints == b && g.hPoints == a)))
                    ++n;
            ASSERT_EQ(scores.counts[std::size_t(a)][std::size_t(b)], n) << a << "-" << b;
            if (n > 0 && a >= b) ++unique;
            most = std::max(most, n);
        }
    EXPECT_EQ(scores.unique, unique);
    EXPECT_EQ(scores.maxCount, most);
    EXPECT_EQ(scores.played, played);
    EXPECT_GE(scores.counts[24][17], 2);
    EXPECT_GE(scores.counts[20][20], 1);
}

}  // namespace
}  // namespace ostrel::testing
