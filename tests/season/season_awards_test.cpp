// The season's awards: given once however often the screen asks, places by fantasy order,
// the line ranking, the rookies' fallback and the coach of the year's score.
#include "season/season_awards.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "records/gm.h"

namespace ostrel {
namespace {

// Ranks are dealt in store order, and the tests count on HBR coming first as champion. Only HBR
// and SRR get a head coach with season and award rows, so the coaching award is decided between
// those two.
class SeasonAwardsTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        Int rank = 1;
        for (const TeamNew& club : store().fetch<TeamNew>())
            changeRow(club.name, [&](SeasonRecord& r) {
                r.rank = rank++;
                r.ownerExpectRank = 32;  // everyone beat the owner's target
            });
        gameState().userTeam = team("HBR");
        store().write([](WriteTx& tx) {
            GenManSeason season;
            season.season = 2026;
            season.team = "HBR";
            tx.add(season);
            for (const char* club : {"HBR", "SRR"}) {
                StaffNew coach;
                coach.team = club;
                coach.role = "Head Coach";
                StaffSeason row;
                row.staffIden = coach.iden;
                row.season = 2026;
                StaffAward award;
                award.staffIden = coach.iden;
                award.season = 2026;
                tx.add(coach);
                tx.add(row);
                tx.add(award);
            }
        });
    }

    // Stores a player with an empty award row for 2026. The iden exists as soon as the record is
    // made, so the award can refer to it before either is stored. The default draft season, 2020,
    // keeps a player out of both the rookie awards and their fallback to the previous draft.
    static std::string addPlayer(const std::string& club, const std::string& position,
                                 double points, Int draftSeason = 2020) {
        PlayerNew p;
        p.team = club;
        p.basePosition = p.position = position;
        p.sznFantasyPoints = points;
        p.draftSeason = draftSeason;
        Award a;
        a.playerIden = p.iden;
        a.season = 2026;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(a);
        });
        return p.iden;
    }
    // Expects the row addPlayer made; with one award row per player, the first match is the right
    // one.
    static Award award(const std::string& iden) {
        return *store().first<Award>(field(&Award::playerIden) == iden);
    }
};

// The points put the quarterback first and the defensive end second overall. The end is therefore
// second for mvp but first among defenders, which shows that places are counted separately for
// each award.
TEST_F(SeasonAwardsTest, GivenOnceHoweverOftenTheScreenShowsThem) {
    const std::string champion = addPlayer("HBR", "QB", 300);
    const std::string runnerUp = addPlayer("SRR", "DE", 250);
    const std::string rookie = addPlayer("KPT", "WR", 100, 2026);
    const std::string lastYearsRookie = addPlayer("KPT", "CB", 90, 2025);
    // Rings would read 3 after three calls if each call added one, so the values of 1 below prove
    // that repeats change nothing.
    for (int shown = 0; shown < 3; ++shown) assignSeasonAwards(2026);

    EXPECT_EQ(award(champion).ring, 1);
    EXPECT_EQ(award(champion).mvp, 1);
    EXPECT_EQ(award(champion).offPoty, 1);
    EXPECT_EQ(award(champion).allPro, 1);
    EXPECT_EQ(award(champion).confBowl, 1);
    EXPECT_EQ(award(runnerUp).mvp, 2);
    EXPECT_EQ(award(runnerUp).defPoty, 1);
    EXPECT_EQ(award(runnerUp).ring, 0);
    EXPECT_EQ(award(rookie).offRook, 1);
    // No defensive rookie of this season: last season's draft stands in.
    EXPECT_EQ(award(lastYearsRookie).defRook, 1);

    const StaffNew coach = *store().first<StaffNew>(field(&StaffNew::team) == "HBR");
    EXPECT_EQ(coach.stfRing, 1);
    EXPECT_EQ(store().first<StaffSeason>(field(&StaffSeason::staffIden) == coach.iden)->ring, 1);
    EXPECT_EQ(store().first<GenManSeason>()->ring, 1);
    // The champions beat their target by most with the biggest bonus: 32 - 1 + 22.
    EXPECT_EQ(store().count<StaffAward>(field(&StaffAward::coachOfYear) == 1), 1);
    // Both coaches beat their target, so the count above shows there is a single winner and this
    // line shows it is the champions' coach.
    EXPECT_EQ(store().first<StaffAward>(field(&StaffAward::staffIden) == coach.iden)->coachOfYear,
              1);
}

// The fantasy points run against the line ranking: leaky has 50, shortSeason 40 and best 10.
// Ordering by points alone would therefore put the wrong lineman first.
TEST_F(SeasonAwardsTest, LinemenRankByWhatTheyAllowedOverMoreThanThirteenGames) {
    const std::string best = addPlayer("HBR", "C", 10);
    const std::string leaky = addPlayer("HBR", "C", 50);
    const std::string shortSeason = addPlayer("HBR", "C", 40);
    store().write([&](WriteTx& tx) {
        for (auto [iden, games, sacks] :
             {std::tuple{best, 14, 0}, std::tuple{leaky, 17, 30}, std::tuple{shortSeason, 13, 0}}) {
            // Thirteen games are not more than thirteen, so shortSeason stays out of the line
            // ranking despite allowing no sacks.
            GameStat line;
            line.playerIden = iden;
            line.playerPos = "C";
            line.team = "HBR";
            line.season = 2026;
            line.gamesPlayed = games;
            line.offSack = sacks;
            tx.add(line);
        }
    });
    assignSeasonAwards(2026);
    // Three picks: the two qualified linemen, then the third of the fantasy order.
    EXPECT_EQ(award(best).allPro, 1);
    EXPECT_EQ(award(leaky).allPro, 1);
    // The third by fantasy points is best, who is already chosen, so no pick is left for
    // shortSeason.
    EXPECT_EQ(award(shortSeason).allPro, 0);
    EXPECT_EQ(award(best).confBowl, 1);
}

// The score is the places gained on the target plus a bonus for a high finish. Target 8 and rank 1
// give 7 + 22 = 29; target 4 and rank 6 give -2 + 10 = 8. Ranks 15 and 20 earn no bonus, so target
// 10 and rank 15 stay at -5.
TEST_F(SeasonAwardsTest, CoachOfYearScores) {
    SeasonRecord r;
    for (auto [expected, rank, score] :
         {std::tuple{8, 1, 29}, std::tuple{32, 20, 12}, std::tuple{4, 6, 8}, std::tuple{1, 2, 13},
          std::tuple{10, 15, -5}}) {
        r.ownerExpectRank = expected;
        r.rank = rank;
        EXPECT_EQ(coachOfYearScore(r), score) << expected << " " << rank;
    }
}

TEST_F(SeasonAwardsTest, NoCoachOfYearWhenEveryClubFellShort) {
    for (const TeamNew& club : store().fetch<TeamNew>())
        changeRow(club.name, [](SeasonRecord& r) {
            r.ownerExpectRank = 1;
            // Missing the target is not enough for a negative score: target 1 with rank 2 still
            // scores 13 through the bonus. Lifting the ranks to at least 15 removes it, so the
            // best score left is 1 - 15 = -14.
            r.rank = std::max<Int>(r.rank, 15);
        });
    assignSeasonAwards(2026);
    EXPECT_EQ(store().count<StaffAward>(field(&StaffAward::coachOfYear) > 0), 0);
}

}  // namespace
}  // namespace ostrel
