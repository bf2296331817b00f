// A prospect's college season, combine drills and size.
#include "players/college_career.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "players/generation.h"
#include "players/ratings.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Pairs the raw attributes with the ratings aggregated from them, because makeCollegeCareerStats
// takes both. Tests that overwrite an attribute afterwards leave the ratings as they were
// generated.
struct Prospect {
    AttributeSet attributes, ratings;
};

// Draws from the shared random generator, so a test has to call seedRandom first to get the same
// prospects on each run.
Prospect generated(std::string_view position) {
    Prospect p{
        generatePlayerAttributes(position, drawPositionRating(position), randomInRange(0, 10)), {}};
    p.ratings = aggregateRatings(position, p.attributes);
    return p;
}

bool isOneOf(std::string_view position, std::initializer_list<std::string_view> list) {
    return std::find(list.begin(), list.end(), position) != list.end();
}

TEST(CollegeCareer, EachPositionFillsItsOwnLines) {
    seedRandom(21);
    for (std::string_view position : positionList) {
        const bool carrier = isOneOf(position, {"RB", "WR", "TE"});
        const bool defender = isOneOf(position, {"DT", "DE", "OLB", "MLB", "CB", "S"});
        const bool kicker = isOneOf(position, {"K", "P"});
        // The season is random, so 200 prospects per position are drawn to reach the rare cases,
        // such as seasons shortened by injury.
        for (int i = 0; i < 200; ++i) {
            const Prospect p = generated(position);
            const CollegeCareer c = makeCollegeCareerStats(p.attributes, p.ratings, position);
            // Names the position in a failure message, which the bare numbers of the checks below
            // would not show.
            SCOPED_TRACE(std::string(position));
            // Everyone throws, blocks, kicks and punts on paper.
            EXPECT_GT(c.passAtt + c.passYd, 0);
            EXPECT_GT(c.kickPct, 0);
            EXPECT_GT(c.puntAvg, 0);
            // A prospect who missed the whole season has no wins, so the check needs at least one
            // game.
            if (c.games > 0) {
                EXPECT_GT(c.passWin, 0);
            }
            // The three counts are added up so that one check covers the group. The sum is 0 only
            // when each is 0, as long as none is negative.
            if (!carrier) {
                EXPECT_EQ(c.recAtt + c.recYd + c.recTd, 0);
            }
            if (!carrier && position != "QB") {
                EXPECT_EQ(c.rushAtt + c.rushYd + c.rushTd, 0);
            }
            if (!defender) {
                EXPECT_EQ(c.tackle + c.sack + c.interceptions, 0);
            }
            // Counts shrink with the games played and a short season may leave none, so only a
            // full season of 12 games must show some.
            if (carrier && c.games == 12) {
                EXPECT_GT(c.recAtt, 0);
            }
            if (defender && c.games == 12) {
                EXPECT_GT(c.tackle, 0);
            }
            // Touchdowns never outnumber a third of the carries.
            if (carrier) {
                // Multiplying instead of dividing keeps integer truncation out of the check: 10
                // carries allow 3 touchdowns (9 <= 10) but not 4 (12 > 10).
                EXPECT_LE(3 * c.rushTd, c.rushAtt);
            }

            // Times are whole hundredths of a second. Speed 99 gives 651 - 224.73 = 426.27, cut to
            // 426, and the drawn time may lie 4 to either side, so 422 to 430.
            const Int forty =
                static_cast<Int>(651 - 2.27 * static_cast<double>(p.attributes.at("speed")));
            EXPECT_LE(std::abs(c.forty - forty), 4);
            if (kicker) {
                EXPECT_EQ(c.vert, 0);
                EXPECT_EQ(c.broad, 0);
                EXPECT_LE(c.bench, 22);
                EXPECT_TRUE(c.height >= 70 && c.height <= 76) << c.height;
                EXPECT_TRUE(c.weight >= 180 && c.weight <= 220) << c.weight;
            } else {
                // The broad jump is tied to the vertical by a factor from 3.2 to 3.8: a vertical
                // of 30 allows 96 to 114.
                EXPECT_GE(c.broad, static_cast<Int>(3.2 * static_cast<double>(c.vert)));
                EXPECT_LE(c.broad, static_cast<Int>(3.8 * static_cast<double>(c.vert)));
            }
        }
    }
}

// Goes through three levels of injuryProne: 99, where injuries are frequent but limited to one, 0,
// where there are none, and a value far outside the normal range that wipes out the season.
TEST(CollegeCareer, InjuriesCostGames) {
    seedRandom(4);
    Prospect p = generated("CB");
    int injured = 0;
    for (int i = 0; i < 400; ++i) {
        p.attributes.set("injuryProne", 99);
        const CollegeCareer c = makeCollegeCareerStats(p.attributes, p.ratings, "CB");
        ASSERT_LE(c.injury, 1);
        // One injury costs two draws of 0 to 6 weeks.
        if (c.injury == 1) {
            ++injured;
            // Both draws can be 0, so an injured player may still play 12 games. Two draws of 6
            // make 12 weeks and leave him none, which keeps the count of games from going
            // negative.
            EXPECT_LE(c.injuryLen, 12);
        } else {
            EXPECT_EQ(c.injuryLen, 0);
        }
        EXPECT_EQ(c.games, 12 - c.injuryLen);
    }
    // A loose lower bound, more than a quarter of the 400 seasons. It also shows that the injured
    // branch above was really exercised.
    EXPECT_GT(injured, 100);

    p.attributes.set("injuryProne", 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(makeCollegeCareerStats(p.attributes, p.ratings, "CB").games, 12);

    // A frailty no generated player has keeps him out all season: every count scaled by the
    // games he played is 0, but his kicking percentage and punting average stay.
    p.attributes.set("injuryProne", 100000);
    const CollegeCareer out = makeCollegeCareerStats(p.attributes, p.ratings, "CB");
    EXPECT_EQ(out.games, 0);
    EXPECT_EQ(out.passAtt + out.passYd + out.tackle + out.sack + out.passWin + out.kickPoints +
                  out.puntYd,
              0);
    EXPECT_GT(out.kickPct, 0);
    EXPECT_GT(out.puntAvg, 0);
}

// Reuses one generated tackle and overwrites the skills the drills depend on. The position passed
// to makeCollegeCareerStats, not the one he was generated for, selects the rules.
TEST(CollegeCareer, DrillsFollowTheBands) {
    seedRandom(9);
    Prospect ot = generated("OT");
    struct Case {
        std::string_view position;
        Int power, agility, elusiveness;
        // Both ends of each range are allowed results. A range of 0 to 0 means the drill yields
        // nothing.
        Int benchLow, benchHigh, coneLow, coneHigh, shuttleLow, shuttleHigh;
    };
    const Case cases[] = {
        {"OT", 95, 72, 0, 40, 45, 790, 820, 450, 470},
        {"OT", 60, 0, 0, 11, 15, 750, 810, 440, 500},    // no band: the common times
        {"OT", 0, 95, 0, 0, 0, 650, 700, 380, 400},      // no power, no lift
        {"RB", 61, 40, 86, 11, 15, 700, 740, 410, 430},  // elusiveness decides here
        {"K", 95, 0, 0, 20, 22, 0, 0, 0, 0},             // half a lift, no agility drills
        {"P", 59, 61, 0, 2, 6, 830, 860, 480, 500},
    };
    for (const Case& c : cases) {
        ot.attributes.set("power", c.power);
        ot.attributes.set("agility", c.agility);
        ot.attributes.set("elusiveness", c.elusiveness);
        // A result is drawn at random inside its band, so one draw could hit the range by luck;
        // 100 draws make a wrong band show.
        for (int i = 0; i < 100; ++i) {
            const CollegeCareer career =
                makeCollegeCareerStats(ot.attributes, ot.ratings, c.position);
            SCOPED_TRACE(std::string(c.position) + " power " + std::to_string(c.power));
            EXPECT_TRUE(career.bench >= c.benchLow && career.bench <= c.benchHigh) << career.bench;
            EXPECT_TRUE(career.threeCone >= c.coneLow && career.threeCone <= c.coneHigh)
                << career.threeCone;
            EXPECT_TRUE(career.shuttle >= c.shuttleLow && career.shuttle <= c.shuttleHigh)
                << career.shuttle;
        }
    }
}

TEST(CollegeCareer, SizeFollowsTheFortyWithinThePositionRange) {
    seedRandom(17);
    Prospect qb = generated("QB");
    // A 40 time of at most 430 gives at most 0.46 x 430 = 197 pounds: raised to 210.
    qb.attributes.set("speed", 99);
    // The weight is raised to the same floor whatever the drawn time, so only the height still
    // varies between the draws.
    for (int i = 0; i < 100; ++i) {
        const CollegeCareer c = makeCollegeCareerStats(qb.attributes, qb.ratings, "QB");
        EXPECT_EQ(c.weight, 210);
        // 210 / 2.9 = 72.4 ... 210 / 2.5 = 84, lowered to 77.
        EXPECT_TRUE(c.height >= 72 && c.height <= 77) << c.height;
    }
}

// Checks the copy from the career to the stored player, where several fields change their name,
// such as vert to vertical and interceptions to collegeInt. A running back is used because he can
// have both rushing and receiving numbers.
TEST(CollegeCareer, WritesEveryFieldOfThePlayer) {
    seedRandom(2);
    const Prospect p = generated("RB");
    const CollegeCareer c = makeCollegeCareerStats(p.attributes, p.ratings, "RB");
    PlayerNew player;
    writeCollegeCareer(player, c);
    EXPECT_EQ(player.height, c.height);
    EXPECT_EQ(player.weight, c.weight);
    EXPECT_EQ(player.forty, c.forty);
    EXPECT_EQ(player.vertical, c.vert);
    EXPECT_EQ(player.benchPress, c.bench);
    EXPECT_EQ(player.broadJump, c.broad);
    EXPECT_EQ(player.threeCone, c.threeCone);
    EXPECT_EQ(player.shuttle, c.shuttle);
    EXPECT_EQ(player.collegeRushYd, c.rushYd);
    EXPECT_EQ(player.collegeRecTd, c.recTd);
    EXPECT_EQ(player.collegeInt, c.interceptions);
    EXPECT_EQ(player.collegePuntYards, c.puntYd);
    EXPECT_EQ(player.collegeInjuryNum, c.injury);
    EXPECT_EQ(player.collegeInjuryLen, c.injuryLen);
}

}  // namespace
}  // namespace ostrel
