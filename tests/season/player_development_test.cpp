// Weekly player development: the coaching and roster factors, spending and paying off the
// season's budget, and the upkeep of chemistry, familiarity and adaptability.
#include "season/player_development.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "development_fixture.h"
#include "players/growth_schedule.h"
#include "players/ratings.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// The reach is half the distance from 82, cut towards zero and held within -7 and 7: 85 gives 3 /
// 2 = 1, 79 gives -3 / 2 = -1, and 99 gives 8, held at 7.
TEST(PlayerDevelopment, CoachingReachAndTheWeeklyDivisor) {
    const std::pair<Int, Int> reach[] = {{82, 0}, {85, 1},  {79, -1}, {96, 7},
                                         {99, 7}, {68, -7}, {40, -7}, {83, 0}};
    for (auto [rating, r] : reach) EXPECT_EQ(coachingReach(rating), r) << rating;

    gameState().curSeasonLength = 18;
    // The divisor is the season length plus 3 less the week, and at least 1: week 2 gives 18 + 3 -
    // 2 = 19. Without that floor, week 21 would divide by 0 and week 22 by a negative number.
    const std::pair<Int, Int> divisors[] = {{0, 21}, {2, 19}, {18, 3}, {19, 2}, {20, 1}, {22, 1}};
    for (auto [week, divisor] : divisors) {
        gameState().curWeek = week;
        EXPECT_EQ(developmentDivisor(), divisor) << week;
    }
}

TEST(PlayerDevelopment, CoachValuesByPosition) {
    // Two coaches count for each position, the head coach and the co-ordinator of its unit. A
    // missing one costs 76, so with nobody on the staff every position stands at -152, far below
    // the -28 of two coaches at their worst.
    EXPECT_EQ(positionCoachValues({}),
              (std::array<Int, 15>{-152, -152, -152, -152, -152, -152, -152, -152, -152, -152, -152,
                                   -152, -152, -152, -152}));
    StaffSkill head, offence;
    head.HCcoach = 96;        // +7
    head.quarterbacks = 100;  // +7 for quarterbacks
    offence.OCcoach = 68;     // -7
    offence.quarterbacks = 89;
    offence.receivers = 60;
    // The staff are passed in a fixed order: head coach, offence, defence, special teams. Skills
    // left unset count as a rating of 0 and so as -7, which is why the head coach adds nothing in
    // total for receivers, tackles or kickers.
    const auto values = positionCoachValues({&head, &offence, nullptr, nullptr});
    EXPECT_EQ(values[0], 7 + 7 + 3 - 7);    // QB
    EXPECT_EQ(values[2], 7 + -7 + -7 - 7);  // WR: head coach's receivers 0 -> -7
    EXPECT_EQ(values[7], 7 + -7 + -76);     // DT: no defensive co-ordinator
    EXPECT_EQ(values[13], 7 + -7 + -76);    // K: no special-teams coach
}

class RosterPlaceTest : public testing::DevelopmentTest {
  protected:
    // Receivers of the club rated from 90 down, each a veteran, in store order.
    std::vector<PlayerNew> receivers(Int count) {
        std::vector<PlayerNew> out;
        for (Int i = 0; i < count; ++i)
            out.push_back(addPlayer("HBR", "WR", 100, [&](PlayerNew& p, Skill&) {
                // Ratings fall by one from 90 while the chart order rises from 0. A higher order
                // ranks first, so the two ways of ranking give opposite results and can't be
                // mistaken for each other.
                p.curRatingOVR = 90 - i;
                p.posOrder = static_cast<double>(i);  // the user's chart ranks them upside down
            }));
        return out;
    }

    // Builds the whole club's depth from the store on each call, so players added between two
    // calls change the places of the others.
    RosterPlace placeOf(const PlayerNew& player, bool userClub) {
        RosterPlace place;
        store().write([&](WriteTx& tx) {
            std::vector<SquadPlayer> squad;
            for (const PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == "HBR"))
                squad.push_back({p->iden, p->position, p->basePosition, p->injuryFlag, p->suspFlag,
                                 p->irFlag, p->tagHoldout, p->curRatingOVR, p->posOrder,
                                 p->playbook.iden, p->draftSeason, p->potRatingOVR,
                                 p->valRatingOVR});
            std::vector<SquadPlayer*> depth;
            // The pointers are taken only after the squad is complete, because a growing vector
            // may move its elements and leave earlier pointers dangling.
            for (SquadPlayer& p : squad) depth.push_back(&p);
            const Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden);
            place = rosterPlace(sheet->playerIden, sheet->playerPosition, sheet->playerExperience,
                                depth, userClub, "West Coast", "Hybrid Man");
        });
        return place;
    }
};

TEST_F(RosterPlaceTest, StartersRotationAndBench) {
    const Int starters = starterCountsByStyle("West Coast", "WR");
    const Int rotation = rotationCountsByStyle("West Coast", "WR");
    ASSERT_LT(starters, rotation);
    // Two receivers more than the rotation holds guarantee a bench. Index 0 is a starter, the
    // index equal to the starter count is the first rotation player, and the last one falls
    // outside both groups.
    const auto wr = receivers(rotation + 2);
    EXPECT_DOUBLE_EQ(placeOf(wr[0], false).factor, 1.2);
    EXPECT_DOUBLE_EQ(placeOf(wr[static_cast<std::size_t>(starters)], false).factor, 1.0);
    EXPECT_DOUBLE_EQ(placeOf(wr.back(), false).factor, 0.8);
    EXPECT_TRUE(placeOf(wr.back(), false).available);
    // The user's club goes by its depth chart: his last receiver is its first.
    EXPECT_DOUBLE_EQ(placeOf(wr.back(), true).factor, 1.2);
    EXPECT_DOUBLE_EQ(placeOf(wr[0], true).factor, 0.8);
}

TEST_F(RosterPlaceTest, RookiesUnavailablePlayersAndPlayersOutOfPosition) {
    // Eight receivers rated 90 to 83 stand ahead of the rookie's 40, so his 1.2 comes from his
    // first season of experience and not from his place.
    receivers(8);
    const PlayerNew rookie = addPlayer("HBR", "WR", 100, [](PlayerNew& p, Skill& s) {
        p.curRatingOVR = 40;
        s.playerExperience = 1;
    });
    EXPECT_DOUBLE_EQ(placeOf(rookie, false).factor, 1.2);

    const PlayerNew injured = addPlayer("HBR", "WR", 100, [](PlayerNew& p, Skill&) {
        p.curRatingOVR = 99;
        p.injuryFlag = true;
    });
    EXPECT_FALSE(placeOf(injured, false).available);
    EXPECT_DOUBLE_EQ(placeOf(injured, false).factor, 0);
    // The injured receiver no longer counts above the others.
    EXPECT_DOUBLE_EQ(placeOf(rookie, false).factor, 1.2);

    // He plays at CB with WR as his base position. He stays available, but the mismatch gives a
    // factor of 0.9 whatever his place in the depth.
    const PlayerNew moved =
        addPlayer("HBR", "WR", 100, [](PlayerNew& p, Skill&) { p.position = "CB"; });
    EXPECT_DOUBLE_EQ(placeOf(moved, false).factor, 0.9);
    EXPECT_TRUE(placeOf(moved, false).available);

    const PlayerNew holdout =
        addPlayer("HBR", "WR", 100, [](PlayerNew& p, Skill&) { p.tagHoldout = true; });
    EXPECT_FALSE(placeOf(holdout, false).available);
}

class WeeklyPassTest : public testing::DevelopmentTest {
  protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        addClub("HBR");
    }
    // The whole pass runs inside one write transaction, so an exception from it leaves no player
    // half developed.
    static void developWeek() {
        store().write([](WriteTx& tx) { developPlayersWeekly(tx); });
    }
};

TEST_F(WeeklyPassTest, FreeAgentsSpendWithoutGainAndDeclineWhenTheBudgetIsNegative) {
    gameState().curWeek = 2;  // divisor 19: a budget of 1900 gives a share of 100
    const PlayerNew spender = addPlayer("Free Agent", "WR", 1900);
    const PlayerNew decliner = addPlayer("Free Agent", "WR", -1900);
    // This total also serves as the starting point for the decliner, so the fixture has to give
    // both players the same skills.
    const Int before = skillTotal(sheetOf(spender.iden));
    developWeek();

    const Skill spent = sheetOf(spender.iden);
    EXPECT_LE(spent.sznSkillPointsLeft, 1900 - 100);
    EXPECT_GT(spent.sznSkillPointsLeft, 1900 - 100 - 30);  // the last step may overshoot
    EXPECT_EQ(skillTotal(spent), before);

    const Skill declined = sheetOf(decliner.iden);
    // A negative budget is paid off towards 0 by taking skill away: a share of 100 brings -1900 to
    // at least -1800, and the payment must not carry it above 0.
    EXPECT_GE(declined.sznSkillPointsLeft, -1900 + 100);
    EXPECT_LE(declined.sznSkillPointsLeft, 0);
    EXPECT_LT(skillTotal(declined), before);
}

// The week spends a budget a step at a time: one past any the game gives, read from a save, is
// damage, and the week's development is undone whole.
TEST_F(WeeklyPassTest, ABudgetPastTheGamesReachIsADamagedSave) {
    gameState().curWeek = 2;
    // The limit itself is still allowed and only one point beyond it is damage, on the negative
    // side as well. This player is valid, so his untouched budget shows that the failure of the
    // other one undoes the week for both.
    const PlayerNew within = addPlayer("Free Agent", "WR", skillPointsReach);
    const PlayerNew past = addPlayer("Free Agent", "WR", -skillPointsReach - 1);
    EXPECT_THROW(developWeek(), DamagedSave);
    EXPECT_EQ(sheetOf(within.iden).sznSkillPointsLeft, skillPointsReach);
    EXPECT_EQ(sheetOf(past.iden).sznSkillPointsLeft, -skillPointsReach - 1);
}

TEST_F(WeeklyPassTest, AClubWithoutCoachesNeverGains) {
    gameState().curWeek = 2;
    // The club has no staff, so the week still uses up part of the budget but turns none of it
    // into skill.
    const PlayerNew player = addPlayer("HBR", "WR", 1900);
    const Int before = skillTotal(sheetOf(player.iden));
    developWeek();
    EXPECT_LT(sheetOf(player.iden).sznSkillPointsLeft, 1900);
    EXPECT_EQ(skillTotal(sheetOf(player.iden)), before);
}

TEST_F(WeeklyPassTest, GoodCoachingTurnsTheBudgetIntoSkill) {
    gameState().curWeek = 18;  // divisor 3
    // A rating of 99 reaches the limit of 7 each time, so receivers get 7 + 7 from the head coach
    // and 7 + 7 from the co-ordinator, 28 in all, the highest value there is.
    for (const char* role : {"Head Coach", "Off Co-ord"})
        addStaff("HBR", role, 0, [](StaffSkill& s) {
            s.HCcoach = s.OCcoach = 99;
            s.receivers = 99;
        });
    const PlayerNew player = addPlayer("HBR", "WR", 3000);
    const Int before = skillTotal(sheetOf(player.iden));
    developWeek();
    const Skill after = sheetOf(player.iden);
    // The week's share is 3000 / 3 = 1000, so at most 2000 may remain.
    EXPECT_LE(after.sznSkillPointsLeft, 2000);
    EXPECT_GT(skillTotal(after), before);
    // The sheet is rated again and his rating follows it.
    EXPECT_EQ(after.ALLavg, skillOverallAtPosition(after));
    // The player's record holds its own copy of the ratings, so it has to be written again
    // whenever the sheet changes.
    const PlayerNew rated = *store().find<PlayerNew>(player.iden);
    EXPECT_EQ(rated.curRatingOVR, after.ALLavg);
    EXPECT_EQ((PlayerRatings{rated.curRatingOVR, rated.potRatingOVR, rated.valRatingOVR}),
              playerRatingsFromSheet(after, rated.draftSeason));
}

TEST_F(WeeklyPassTest, AnUnavailablePlayerIdlesUnlessASeriousInjuryCutsHisBudget) {
    const PlayerNew idle =
        addPlayer("HBR", "WR", 1900, [](PlayerNew& p, Skill&) { p.injuryFlag = true; });
    const Int before = skillTotal(sheetOf(idle.iden));
    developWeek();
    EXPECT_EQ(sheetOf(idle.iden).sznSkillPointsLeft, 1900);
    EXPECT_EQ(skillTotal(sheetOf(idle.iden)), before);

    // In the last week every budget is spent or paid off whole; a torn ligament costs up to 300
    // points first, so a budget of 100 ends at 0, without gain and sometimes with a decline.
    gameState().curWeek = 21;
    bool declined = false;
    for (int seed = 0; seed < 12; ++seed) {
        // The size of the cut depends on chance. Fixed seeds make the twelve runs repeatable, and
        // across them at least one cut must go past the budget of 100 and cost skill.
        seedRandom(static_cast<std::uint64_t>(seed));
        const PlayerNew torn =
            addPlayer("HBR", "WR", 100, [](PlayerNew& p, Skill&) { p.injuryFlag = true; });
        store().write([&](WriteTx& tx) {
            Injury injury;
            injury.playerIden = torn.iden;
            injury.season = 2026;
            // The injury is dated one week before the current week, 21.
            injury.week = 20;
            injury.type = "Torn ACL";
            tx.add(injury);
        });
        developWeek();
        const Skill after = sheetOf(torn.iden);
        EXPECT_EQ(after.sznSkillPointsLeft, 0);
        EXPECT_LE(skillTotal(after), before);
        declined = declined || skillTotal(after) < before;
    }
    EXPECT_TRUE(declined);
}

TEST_F(WeeklyPassTest, ChemistryFamiliarityAndAdaptability) {
    struct Case {
        std::string club, position, base;
        Int chemistry, adaptability, intelligence;
        Int chemistryAfter, adaptabilityAfter, westCoastAfter, hybridManAfter;
    };
    // The club has no head coach: it plays "West Coast" and "Hybrid Man". A playbook starts at
    // 0 and learns intelligence / 25 + 1 a week.
    const Case cases[] = {
        {"HBR", "WR", "WR", 98, 50, 85, 99, 50, 4, 0},
        {"HBR", "CB", "CB", 99, 50, 50, 99, 50, 0, 3},
        {"HBR", "K", "K", 10, 50, 85, 12, 50, 0, 0},
        {"HBR", "OT", "OG", 50, 98, 85, 52, 99, 4, 0},
        {"Free Agent", "S", "CB", 50, 40, 85, 50, 43, 0, 0},
    };
    std::vector<PlayerNew> players;
    for (const Case& c : cases)
        players.push_back(addPlayer(c.club, c.position, 0, [&](PlayerNew& p, Skill& s) {
            p.basePosition = c.base;
            p.chemistry = c.chemistry;
            p.adaptability = c.adaptability;
            s.intelligence = c.intelligence;
        }));
    developWeek();
    for (std::size_t i = 0; i < players.size(); ++i) {
        const PlayerNew p = *store().find<PlayerNew>(players[i].iden);
        const Playbook book = *store().find<Playbook>(p.playbook.iden);
        EXPECT_EQ(p.chemistry, cases[i].chemistryAfter) << i;
        EXPECT_EQ(p.adaptability, cases[i].adaptabilityAfter) << i;
        EXPECT_EQ(book.westCoast, cases[i].westCoastAfter) << i;
        EXPECT_EQ(book.hybridMan, cases[i].hybridManAfter) << i;
    }
}

}  // namespace
}  // namespace ostrel
