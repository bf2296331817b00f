// Totals of statistics lines, fantasy points with their great-game posts, award scores and
// the engine's unit values.
#include "players/statistics.h"

#include <gtest/gtest.h>

#include "players/services.h"
#include "players/stat_totals.h"
#include "players/sim_units.h"
#include "records/gm.h"
#include "records/staff.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

// One game line is added twice, so a counted field must grow by two games: passYd goes 100 + 250 +
// 250 = 600 and fantasyPoints 10.5 + 4.25 + 4.25 = 19.
TEST(Statistics, GameLinesAddIntoTotals) {
    GameStat total;
    total.iden = "season";
    total.season = 2026;
    total.team = "AAA";
    total.fgLong = 48;
    total.puntLong = 60;
    total.passYd = 100;
    total.fantasyPoints = 10.5;
    GameStat game;
    game.season = 2026;
    game.week = 3;
    game.team = "BBB";
    game.gamesPlayed = 1;
    game.fgLong = 52;
    game.puntLong = 41;
    game.passYd = 250;
    game.defDeflect = 2;
    game.snapPot = 60;
    game.fantasyPoints = 4.25;
    addGameStatToSeason(total, game);
    addGameStatToSeason(total, game);
    EXPECT_EQ(total.gamesPlayed, 2);
    EXPECT_EQ(total.passYd, 600);
    EXPECT_EQ(total.defDeflect, 4);
    EXPECT_EQ(total.snapPot, 120);
    // The longest kicks are maxima, not sums. The game's 52 replaces 48, while its 41 leaves the
    // 60 standing.
    EXPECT_EQ(total.fgLong, 52);
    EXPECT_EQ(total.puntLong, 60);
    EXPECT_DOUBLE_EQ(total.fantasyPoints, 19);
    // The total keeps its own identity: the game's week 3 and club BBB must not leak into it.
    EXPECT_EQ(total.iden, "season");
    EXPECT_EQ(total.week, 0);
    EXPECT_EQ(total.team, "AAA");

    // Post-season totals: the career line minus the season lines.
    GameStat career = total;
    GameStat season = game;
    season.fantasyPoints = 30;
    // A longest kick cannot be subtracted, so the career's 40 must come through unchanged although
    // the season line holds 52.
    career.fgLong = 40;
    subtractGameStat(career, season);
    EXPECT_EQ(career.gamesPlayed, 1);
    EXPECT_EQ(career.passYd, 350);
    EXPECT_EQ(career.fgLong, 40);
    // 19 - 30 would be -11; the subtraction stops at zero for fantasy points.
    EXPECT_EQ(career.fantasyPoints, 0);
}

TEST(Statistics, PlayerPlaceInAList) {
    std::vector<PlayerNew> list(3);
    EXPECT_EQ(playerIndexInList(list, list[2]).index, 2);
    EXPECT_FALSE(playerIndexInList(list, list[2]).notFound);
    // The new record is in no slot of the list, yet index is 0, the same as for a match in the
    // first slot. Callers must test notFound before they use index.
    ListPlace missing = playerIndexInList(list, PlayerNew{});
    EXPECT_EQ(missing.index, 0);
    EXPECT_TRUE(missing.notFound);
}

struct Posted {
    std::string playerIden;
    double score;
};
// The list outlives each test because it is a function-local static, so SetUp and every scoring
// case clear it before they count posts.
std::vector<Posted>& posts() {
    static std::vector<Posted> list;
    return list;
}

class FantasyPoints : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        posts().clear();
    }
    // The replacement is held as a member, so it lasts as long as the fixture. Its lambda captures
    // nothing and reaches the recorded posts through posts().
    decltype(greatGamePostWriter)::Replacement posting =
        greatGamePostWriter.replaceFor([](WriteTx&, const GameStat& line, double score) {
            posts().push_back({line.playerIden, score});
        });
    // Scoring needs a write transaction because it may post a great game; the result is carried
    // out of the lambda by reference.
    double points(const GameStat& line) {
        double result = 0;
        store().write([&](WriteTx& tx) { result = computeFantasyPoints(tx, line); });
        return result;
    }
};

// A fresh playerIden lets a case prove that the post names its own line's player. The team must be
// set, since a line without one scores 0.
GameStat lineOf(const char* position) {
    GameStat line;
    line.playerIden = newUuid();
    line.playerPos = position;
    line.team = "AAA";
    return line;
}

TEST_F(FantasyPoints, ScoresAndGreatGamePosts) {
    struct Case {
        const char* what;
        GameStat line;
        double points;
        double posted;  // 0: no post
    };
    std::vector<Case> cases;
    // 17.2 fits 250 x 0.04 + 2 x 4 + 30 x 0.04 - 2 for the interception.
    GameStat qb = lineOf("QB");
    qb.passYd = 250;
    qb.passTD = 2;
    qb.passInt = 1;
    qb.rushYd = 30;
    cases.push_back({"QB 17.2", qb, 17.2, 0});
    GameStat rb = lineOf("RB");
    rb.rushYd = 120;
    rb.rushTD = 2;
    cases.push_back({"RB 24", rb, 24, 0});
    rb.rushTD = 3;
    cases.push_back({"RB 30 is not above 30", rb, 30, 0});
    rb.rushTD = 4;
    cases.push_back({"RB 36", rb, 36, 36});
    // A quarterback's 38 goes unposted although a back's 36 is posted, so the bar depends on the
    // position.
    GameStat bigQb = lineOf("QB");
    bigQb.passYd = 500;
    bigQb.passTD = 4;
    bigQb.rushYd = 50;
    cases.push_back({"QB 38", bigQb, 38, 0});
    GameStat wr = lineOf("WR");
    wr.recComp = 10;
    wr.recYd = 150;
    wr.recTD = 3;
    cases.push_back({"WR 38", wr, 38, 38});
    GameStat lb = lineOf("OLB");
    lb.defSack = 2;
    lb.defInt = 1;
    lb.defTackle = 8;
    lb.defFumbleForced = 1;
    cases.push_back({"defence 19", lb, 19, 0});
    // One tackle for loss adds exactly one point, which puts the line on the limit and shows that
    // the comparison is strict.
    lb.defTackleLoss = 1;
    cases.push_back({"defence 20 is not above 20", lb, 20, 0});
    lb.defTackleLoss = 2;
    lb.recTD = 2;  // offence 12 too, but defence decides
    cases.push_back({"defence 21", lb, 33, 21});
    GameStat k = lineOf("K");
    k.fgAtt = 3;
    k.fgComp = 2;
    k.patAtt = 3;
    k.patComp = 3;
    cases.push_back({"kicker 8", k, 8, 0});
    // The copy keeps the receiver's big numbers and adds touchdowns, so the zero can come only
    // from the empty team.
    GameStat blank = wr;
    blank.recTD = 9;
    blank.team = "";
    cases.push_back({"blank line", blank, 0, 0});

    for (const Case& c : cases) {
        posts().clear();
        EXPECT_NEAR(points(c.line), c.points, 1e-9) << c.what;
        if (c.posted == 0) {
            EXPECT_TRUE(posts().empty()) << c.what;
        } else {
            // ASSERT rather than EXPECT, because the next checks read posts()[0], which must
            // exist.
            ASSERT_EQ(posts().size(), 1u) << c.what;
            EXPECT_EQ(posts()[0].playerIden, c.line.playerIden);
            EXPECT_NEAR(posts()[0].score, c.posted, 1e-9) << c.what;
        }
    }
    EXPECT_NEAR(offensiveAwardScore(qb), 17.2, 1e-9);
    // lb still carries the two receiving touchdowns, so 21 rather than 33 shows that they stay out
    // of the defensive score.
    EXPECT_NEAR(defensiveAwardScore(lb), 21, 1e-9);
    EXPECT_EQ(offensiveAwardScore(blank), 0);
    EXPECT_EQ(defensiveAwardScore(blank), 0);
}

TEST(SimUnits, ValuesAtAndAwayFromTheBasePosition) {
    Skill ot;
    ot.playerPosition = "OT";
    ot.OLpass = 80;
    ot.OLrush = 130;
    ot.ALLavg = 70;
    // At 100 the unit comes from the skill itself: OLpass 80 gives 80 - 40. The negative arguments
    // below are added to ALLavg instead, as in Cover's 70 - 8 = 62.
    EXPECT_EQ(computeSimUnitRatings(ot, "PBlock", 100), 40);
    EXPECT_EQ(computeSimUnitRatings(ot, "RBlock", 100), 0);
    EXPECT_EQ(computeSimUnitRatings(ot, "PBlock", -8), 42);
    EXPECT_EQ(computeSimUnitRatings(ot, "Cover", -8), 62);
    // 70 - 80 is below zero, and the result is held at 0.
    EXPECT_EQ(computeSimUnitRatings(ot, "Tackle", -80), 0);

    Skill wr;
    wr.playerPosition = "WR";
    // Above 40 the value is the excess, so 42 gives 2. A rating of 1 still gives 1, while 0 stays
    // 0.
    for (auto [poss, value] : {std::pair<Int, Int>{41, 1}, {42, 2}, {0, 0}, {1, 1}}) {
        wr.WRposs = poss;
        EXPECT_EQ(computeSimUnitRatings(wr, "SRec", 100), value) << poss;
    }
    wr.STret = 66;
    wr.ALLavg = 52;
    wr.injuryProne = 17;
    // Return takes STret as it is, even away from the base position: neither the -10 nor ALLavg
    // changes 66.
    EXPECT_EQ(computeSimUnitRatings(wr, "Return", -10), 66);
    EXPECT_EQ(computeSimUnitRatings(wr, "Injury", 100), 17);
    EXPECT_EQ(computeSimUnitRatings(wr, "Int", 100), 2);
    EXPECT_EQ(computeSimUnitRatings(wr, "Int", -10), 1);
    // 52 - 10 = 42 lies 2 above 40; one step further down leaves 1.
    EXPECT_EQ(computeSimUnitRatings(wr, "Sack", -10), 2);
    EXPECT_EQ(computeSimUnitRatings(wr, "Sack", -11), 1);
    EXPECT_EQ(computeSimUnitRatings(wr, "Special", 100), 0);
}

using RushUnit = testing::StoreTest;

TEST_F(RushUnit, TheLeadBackRunsMoreUnderABellcowStaff) {
    auto coach = [](const char* role, const char* style) {
        StaffNew s;
        s.team = "AAA";
        s.role = role;
        s.rbStyle = style;
        return s;
    };
    auto back = [](Int rating, bool injured = false) {
        PlayerNew p;
        p.team = "AAA";
        p.position = p.basePosition = "RB";
        p.curRatingOVR = rating;
        p.injuryFlag = injured;
        return p;
    };
    // The injured back has the highest rating, so the lead must pass over him to the healthy 80.
    PlayerNew hurt = back(90, true), lead = back(80), second = back(70);
    StaffNew headCoach = coach("Head Coach", "Bellcow");
    store().write([&](WriteTx& tx) {
        tx.add(headCoach);
        tx.add(coach("Off Co-ord", "Bellcow"));
        tx.add(coach("Def Co-ord", "Bellcow"));  // not an offensive coach
        tx.add(hurt);
        tx.add(lead);
        tx.add(second);
    });
    // These sheets are never stored. The unit finds the back's standing through playerIden and
    // playerTeam, so the players must be in the store first.
    auto sheetOf = [](const PlayerNew& p, Int power) {
        Skill row;
        row.playerIden = p.iden;
        row.playerTeam = p.team;
        row.playerPosition = "RB";
        row.RBpower = power;
        row.ALLavg = 60;
        return row;
    };
    EXPECT_EQ(computeSimUnitRatings(sheetOf(lead, 70), "Rush", 100), 36);  // 1.2 x 30
    EXPECT_EQ(computeSimUnitRatings(sheetOf(second, 70), "Rush", 100), 30);
    EXPECT_EQ(computeSimUnitRatings(sheetOf(hurt, 70), "Rush", 100), 30);
    // A low but nonzero power still yields 11, where 40 - 40 would give nothing; a power of 0
    // yields 0.
    EXPECT_EQ(computeSimUnitRatings(sheetOf(second, 40), "Rush", 100), 11);
    EXPECT_EQ(computeSimUnitRatings(sheetOf(second, 0), "Rush", 100), 0);
    // Away from his base position a back still runs on RBpower; anyone else on his overall.
    Skill away = sheetOf(lead, 90);
    EXPECT_EQ(computeSimUnitRatings(away, "Rush", -5), 60);  // 1.2 x 50
    away.playerPosition = "WR";
    EXPECT_EQ(computeSimUnitRatings(away, "Rush", -5), 18);  // 1.2 x 15

    // A change of style is seen at once.
    store().write([&](WriteTx& tx) {
        // The offensive co-ordinator remains on Bellcow, so losing the bonus here shows that his
        // style alone does not grant it.
        tx.update(*tx.find<StaffNew>(headCoach.iden),
                  [](StaffNew& s) { s.rbStyle = "Backfield Committee"; });
    });
    EXPECT_EQ(computeSimUnitRatings(sheetOf(lead, 70), "Rush", 100), 30);

    // The user's club runs on his depth chart, whatever the ratings.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<StaffNew>(headCoach.iden), [](StaffNew& s) { s.rbStyle = "Bellcow"; });
        tx.update(*tx.find<PlayerNew>(second.iden), [](PlayerNew& p) { p.posOrder = 2; });
    });
    // The depth order is already stored but has no effect yet, because no GenMan holds the club.
    // Adding one below moves the 1.2 bonus from lead to second.
    EXPECT_EQ(computeSimUnitRatings(sheetOf(lead, 70), "Rush", 100), 36);
    GenMan gm;
    gm.team = "AAA";
    store().write([&](WriteTx& tx) { tx.add(gm); });
    EXPECT_EQ(computeSimUnitRatings(sheetOf(lead, 70), "Rush", 100), 30);
    EXPECT_EQ(computeSimUnitRatings(sheetOf(second, 70), "Rush", 100), 36);
}

}  // namespace
}  // namespace ostrel
