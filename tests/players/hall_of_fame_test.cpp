// Hall-of-Fame points from awards and career statistics, and the induction bars.
#include "players/hall_of_fame.h"

#include <gtest/gtest.h>

#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

// Works out Hall-of-Fame points for players whose awards and career lines are saved in a test
// store, then compares points with the induction bar of a position. Each player is stored first,
// and awards and statistics are tied to him by playerIden. Most cases use a fresh player, since
// points add up over all his rows.
class HallOfFame : public testing::StoreTest {
  protected:
    PlayerNew player(const std::string& position) {
        PlayerNew p;
        p.basePosition = p.position = position;
        store().write([&](WriteTx& tx) { tx.add(p); });
        return p;
    }
    // The award is taken by value and given a new iden, so a test can add the same award several
    // times as separate rows.
    void addAward(const PlayerNew& p, Award award) {
        award.iden = newUuid();
        award.playerIden = p.iden;
        store().write([&](WriteTx& tx) { tx.add(award); });
    }
    // Season 0 marks a career line; any other season makes it a season total, which earns no
    // points.
    void addCareer(const PlayerNew& p, GameStat line, Int season = 0) {
        line.iden = newUuid();
        line.playerIden = p.iden;
        line.season = season;
        store().write([&](WriteTx& tx) { tx.add(line); });
    }
};

TEST_F(HallOfFame, AwardsCountOnlyWinsAndOneSeasonAwardASeason) {
    const PlayerNew nobody = player("WR");
    EXPECT_EQ(calcHofPoints(nobody), 0);

    struct Case {
        Award award;
        double points;
    };
    Award rookieAndPlayer;
    rookieAndPlayer.offRook = rookieAndPlayer.offPoty = 1;
    Award bigSeason;
    bigSeason.allPro = bigSeason.confBowl = bigSeason.ring = 1;
    Award runnerUp;
    // A value of 2 is a placing short of the win and scores nothing; 1 is a win.
    runnerUp.mvp = runnerUp.defPoty = 2;
    Award mvp;
    mvp.mvp = 1;
    // Two individual awards in one season give 20, the same as one. All-Pro and the conference
    // bowl make 125 together, and the ring adds 20 for 145.
    const Case cases[] = {{rookieAndPlayer, 20}, {bigSeason, 145}, {runnerUp, 0}, {mvp, 20}};
    for (const Case& c : cases) {
        const PlayerNew p = player("OG");
        addAward(p, c.award);
        EXPECT_EQ(calcHofPoints(p), c.points);
    }
}

TEST_F(HallOfFame, CareerStatisticsCountByBasePosition) {
    // A quarterback short of both passing marks scores only on the ground: 12 touchdowns
    // and 200 yards above 5,000.
    GameStat quarterback;
    // One touchdown short of 300 and one yard short of 20,000, so passing adds nothing. Rushing
    // and receiving are summed: 10 + 2 touchdowns and 5,100 + 100 yards.
    quarterback.passTD = 299;
    quarterback.passYd = 19'999;
    quarterback.rushTD = 10;
    quarterback.recTD = 2;
    quarterback.rushYd = 5'100;
    quarterback.recYd = 100;
    // A passer above both marks: 50 x 0.5 + 10,000 x 0.01.
    GameStat passer;
    passer.passTD = 350;
    passer.passYd = 30'000;
    GameStat receiver;
    receiver.recYd = 12'000;
    receiver.recTD = 80;
    GameStat linebacker;
    linebacker.defTackle = 1'200;
    linebacker.defSack = 60;
    linebacker.defTackleLoss = 90;
    linebacker.defInt = 10;

    struct Case {
        const char* position;
        const GameStat& career;
        double points;
    };
    const Case cases[] = {
        {"QB", quarterback, 10},  {"QB", passer, 125},    {"TE", quarterback, 10},
        {"WR", receiver, 80},     {"RB", receiver, 80},   {"TE", receiver, 180},
        {"OLB", linebacker, 205}, {"S", linebacker, 205}, {"OT", receiver, 0},
        {"K", linebacker, 0},
    };
    for (const Case& c : cases) {
        const PlayerNew p = player(c.position);
        addCareer(p, c.career);
        EXPECT_NEAR(calcHofPoints(p), c.points, 1e-9) << c.position;
    }

    // Several career lines add up; season totals are not career lines.
    const PlayerNew split = player("WR");
    // Two halves make the receiver's 12,000 yards and 80 touchdowns, so the same 80 points are
    // due. The 2030 line would raise the total if it counted.
    GameStat half;
    half.recYd = 6'000;
    half.recTD = 40;
    addCareer(split, half);
    addCareer(split, half);
    addCareer(split, receiver, 2030);
    EXPECT_NEAR(calcHofPoints(split), 80, 1e-9);
}

TEST_F(HallOfFame, LinemenReachTheBarThroughAwardsAlone) {
    Award allProSeason;
    allProSeason.allPro = allProSeason.confBowl = 1;
    const PlayerNew eight = player("C");
    const PlayerNew seven = player("C");
    // Each season is worth 125 points: eight make 1,000, which is enough for a centre, and seven
    // make 875, which is not.
    for (int season = 0; season < 8; ++season) {
        addAward(eight, allProSeason);
        if (season < 7) addAward(seven, allProSeason);
    }
    EXPECT_EQ(calcHofPoints(eight), 1000);
    EXPECT_TRUE(reachesHallOfFame("C", calcHofPoints(eight)));
    EXPECT_EQ(calcHofPoints(seven), 875);
    EXPECT_FALSE(reachesHallOfFame("C", calcHofPoints(seven)));

    struct Case {
        const char* position;
        double points;
        bool inducted;
    };
    // Reaching the bar exactly is enough: 1,500 for a quarterback and 900 for a kicker, with 0.1
    // less failing.
    const Case cases[] = {{"QB", 1'200, false}, {"OLB", 1'200, true}, {"QB", 1'499.9, false},
                          {"QB", 1'500, true},  {"K", 899.9, false},  {"K", 900, true}};
    for (const Case& c : cases)
        EXPECT_EQ(reachesHallOfFame(c.position, c.points), c.inducted)
            << c.position << " " << c.points;
}

}  // namespace
}  // namespace ostrel
