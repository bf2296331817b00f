// The staff stage of the new-season roll-over.
#include "staff/staff_rollover.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "market_fixtures.h"
#include "records/game_state.h"
#include "records/news.h"
#include "records/players.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

using namespace testing;

// Worlds are built in lastSeason and checked in newSeason. Start years and retirement years in the
// tests are written relative to newSeason, so the two must stay one apart.
constexpr Int lastSeason = 2026;
constexpr Int newSeason = 2027;

class StaffRolloverTest : public StoreTest {
  protected:
    // The state knows the user's club only by name here, so each test that rolls over also adds a
    // club called USR to the store.
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = lastSeason;
        gameState().userTeam.name = "USR";
    }
    // Back to last season with an empty store, for a test that builds several worlds.
    void restart(std::uint64_t seed) {
        // The season has to be set back because an earlier rollOver() left it at newSeason, and
        // the seed is set last so that the world built next and its roll-over draw the same
        // numbers on each run.
        store().deleteAll();
        gameState().curSeason = lastSeason;
        seedRandom(seed);
    }
    // The step runs once the calendar shows the new season.
    static void rollOver() {
        gameState().curSeason = newSeason;
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = 1;
        runNewSeasonStaffStep();
    }
};

// Young, well-rated free agents filling every role's pool (less `short` of each role listed),
// so the step adds nobody unless a test wants it to.
void fullPools(WriteTx& tx, std::initializer_list<std::string_view> shortRoles = {}) {
    // A short role starts counting at 8 and so ends up 8 members under staffPoolSize, which is the
    // number the step then has to add. Age 30 with a rating of 85 keeps these members clear of
    // retirement, so the pools do not shrink during the step.
    for (auto role : staffRoleList) {
        const bool isShort =
            std::find(shortRoles.begin(), shortRoles.end(), role) != shortRoles.end();
        for (Int i = isShort ? 8 : 0; i < staffPoolSize; ++i) {
            StaffNew m = member(role, "Free Agent", 85);
            m.age = 30;
            tx.add(m);
        }
    }
}

// Gives nothing when the member has no sheet of that season. Tests that dereference the result
// directly rely on the row being there.
std::optional<StaffSkill> sheetOf(const StaffNew& m, Int season) {
    return store().first<StaffSkill>(field(&StaffSkill::staffIden) == m.iden &&
                                     field(&StaffSkill::season) == season);
}
std::optional<StaffSeason> seasonRowOf(const StaffNew& m, Int season) {
    return store().first<StaffSeason>(field(&StaffSeason::staffIden) == m.iden &&
                                      field(&StaffSeason::season) == season);
}

// Follows two members through the step: a coordinator under contract with rows of last season, and
// a free agent who has only a base sheet. Both must come out with rows for the new season.
TEST_F(StaffRolloverTest, AgesEveryoneAndCarriesContractsAndRowsIntoTheNewSeason) {
    StaffNew coord, baseOnly;
    store().write([&](WriteTx& tx) {
        addClub(tx, "USR");
        addClub(tx, "AAA", 30000000, lastSeason, 5);
        fullPools(tx);
        StaffNew c = member("Off Co-ord", "AAA", 85, 2);
        c.salary = {1000000, 2000000};
        c.guarantee = {10, 20};
        // Both flags are set so that the check after the roll-over proves they are cleared and
        // were not merely false from the start.
        c.releaseFlag = c.poachedFlag = true;
        c.startYear = 2022;
        c.age = 45;
        coord = addMember(tx, c);
        // Index 5 is his career year in the new season, 2027 - 2022. The value is written to all
        // his sheets, so it does not matter which of them the new sheet is copied from.
        for (StaffSkill* s : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == coord.iden))
            tx.update(*s, [](StaffSkill& sheet) { sheet.growthType[5] = 37; });
        StaffAward title;
        title.staffIden = coord.iden;
        title.season = 2025;
        title.ring = 1;
        tx.add(title);
        // A member made with only his base sheet.
        StaffNew b = member("Def Scout", "Free Agent", 85);
        // The base sheet carries no season of its own here. It is added before the member so that
        // the member is stored with the sheet already in his skill list. His career year will be
        // 2027 - 2021 = 6, where the growth list holds 9.
        StaffSkill base;
        base.staffIden = b.iden;
        base.growthType = {0, 0, 0, 0, 0, 0, 9};
        b.startYear = 2021;
        b.skill.append(tx.add(base));
        baseOnly = tx.add(b);
    });
    const Int staffBefore = store().count<StaffNew>();
    // The old sheet is copied out before the step, to show afterwards that the new season got a
    // row of its own and that the old ratings were carried into it.
    const StaffSkill oldSheet = *sheetOf(coord, lastSeason);
    rollOver();

    const StaffNew after = reread(coord);
    EXPECT_EQ(after.age, 46);
    // The first contract year drops off: the length goes from 2 to 1, and both lists lose their
    // front entry, leaving 2,000,000 and 20.
    EXPECT_EQ(after.length, 1);
    EXPECT_EQ(after.salary, std::vector<Int>{2000000});
    EXPECT_EQ(after.guarantee, std::vector<Int>{20});
    EXPECT_FALSE(after.releaseFlag || after.poachedFlag);
    // The 5 given to the club for last season must end up as the rank on the member's own row of
    // that season.
    EXPECT_EQ(seasonRowOf(after, lastSeason)->rank, 5);

    const StaffSeason row = *seasonRowOf(after, newSeason);
    EXPECT_EQ(row.team, std::vector<std::string>{"AAA"});
    // New rows go to the end of the member's lists. The checks read back() to get the current
    // season's row, here and for skills and awards below.
    EXPECT_EQ(after.seasonRecord.idens().back(), row.iden);

    const StaffSkill sheet = *sheetOf(after, newSeason);
    EXPECT_NE(sheet.iden, oldSheet.iden);
    // Experience is the career year, 5, and the season's skill points are the growth entry at that
    // index, the 37 set above.
    EXPECT_EQ(sheet.staffExperience, 5);
    EXPECT_EQ(sheet.sznSkillPointsLeft, 37);
    EXPECT_EQ(sheet.HCcoach, oldSheet.HCcoach);
    EXPECT_EQ(after.skill.idens().back(), sheet.iden);

    // Empty award rows go; titles stay; everyone gets this season's row.
    std::vector<Int> awardSeasons;
    for (const auto& a : store().fetch<StaffAward>(field(&StaffAward::staffIden) == coord.iden))
        awardSeasons.push_back(a.season);
    EXPECT_EQ(awardSeasons, (std::vector<Int>{2025, newSeason}));
    EXPECT_EQ(store().find<StaffAward>(after.award.idens().back())->role, "Off Co-ord");

    const auto fromBase = sheetOf(baseOnly, newSeason);
    ASSERT_TRUE(fromBase);
    EXPECT_EQ(fromBase->staffExperience, 6);
    EXPECT_EQ(fromBase->sznSkillPointsLeft, 9);

    // Nobody was released, the pools were full and no coordinator was approached.
    const auto mails = store().fetch<MailSocial>();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].type, "Mail");
    EXPECT_EQ(mails[0].detail, "BlackMonday");
    EXPECT_EQ(mails[0].subject, "Black Monday - Staff Released");
    EXPECT_EQ(mails[0].body,
              "A total of 0 staff have been released across the league. Click this message to "
              "see the full list.");
    EXPECT_EQ(mails[0].season, newSeason);
    EXPECT_EQ(mails[0].preSeasonWeek, 1);
    EXPECT_EQ(store().count<StaffNew>(), staffBefore);
}

// Each group sits on one side of a rule: free agents aged 57 may retire when rated 79 but not 80,
// club staff do not go at 57 whatever the rating, and at 71 everyone goes. On the user's club a
// retirement is only announced at this stage.
TEST_F(StaffRolloverTest, RetirementByAgeRatingAndClub) {
    struct Group {
        const char* name;
        const char* team;
        Int ageBefore;
        Int rating;
        int count;
        double low, high;  // share retired (or, on the user's club, announced)
    };
    // Where chance decides, 200 members are made and the share may lie between 0.17 and 0.33, that
    // is 34 to 66 of them. The groups with a certain outcome need only 20 or 40.
    const Group groups[] = {
        {"weak free agents at 57", "Free Agent", 56, 79, 200, 0.17, 0.33},
        {"good free agents at 57", "Free Agent", 56, 80, 40, 0, 0},
        {"club staff at 57", "AAA", 56, 60, 40, 0, 0},
        {"club staff at 70", "AAA", 69, 90, 200, 0.17, 0.33},
        {"club staff at 71", "AAA", 70, 90, 40, 1, 1},
        {"free agents at 71", "Free Agent", 70, 90, 40, 1, 1},
        {"user's staff at 71", "USR", 70, 90, 20, 1, 1},
    };
    // Shares its index with groups, so made[g] holds the members as they were stored before the
    // step.
    std::vector<std::vector<StaffNew>> made(std::size(groups));
    store().write([&](WriteTx& tx) {
        addClub(tx, "USR");
        addClub(tx, "AAA");
        fullPools(tx);
        for (std::size_t g = 0; g < std::size(groups); ++g)
            for (int i = 0; i < groups[g].count; ++i) {
                // Free agents get no contract and club staff three years. The team is compared
                // through std::string because two const char pointers would be compared by address
                // and not by text.
                StaffNew m = member("Def Scout", groups[g].team, groups[g].rating,
                                    groups[g].team == std::string("Free Agent") ? 0 : 3);
                // The birthday comes before the retirement check in the step, so each member is
                // made one year younger than the age his group is named for.
                m.age = groups[g].ageBefore;
                made[g].push_back(addMember(tx, m));
            }
    });
    rollOver();
    for (std::size_t g = 0; g < std::size(groups); ++g) {
        int gone = 0;
        for (const StaffNew& before : made[g]) {
            const StaffNew m = reread(before);
            EXPECT_EQ(m.age, groups[g].ageBefore + 1);
            const bool user = groups[g].team == std::string("USR");
            // On the user's club the sign of retirement is the retiring flag, elsewhere it is the
            // team "Retired". Members who carry on are skipped, and only their age has been
            // checked.
            if (user ? !m.retiring : m.team != "Retired") continue;
            ++gone;
            // A length of -1 together with empty money lists marks a member who is done, which is
            // distinct from the 0 of an expired contract.
            EXPECT_EQ(m.length, -1);
            EXPECT_TRUE(m.salary.empty() && m.guarantee.empty());
            // His row for the new season exists but names no club, and that holds for the user's
            // retiring staff too, although they are still on the team.
            EXPECT_TRUE(seasonRowOf(m, newSeason)->team.empty());
            if (user) {
                EXPECT_EQ(m.team, "USR");  // he stays to the season-end stage
                EXPECT_EQ(m.retireYear, 0);
            } else {
                EXPECT_FALSE(m.retiring);
                EXPECT_EQ(m.retireYear, newSeason);
                EXPECT_EQ(sheetOf(m, newSeason)->staffTeam, "Retired");
            }
        }
        const double share = static_cast<double>(gone) / groups[g].count;
        EXPECT_GE(share, groups[g].low) << groups[g].name;
        EXPECT_LE(share, groups[g].high) << groups[g].name;
    }
}

// Three head coaches retire at the same age. Two reach the line with the same honours and differ
// only in whether the user's club is among their teams, and the third falls just short.
TEST_F(StaffRolloverTest, RetiringHeadCoachesAboveTheLineAreInducted) {
    StaffNew servedUser, elsewhere, shortOf;
    store().write([&](WriteTx& tx) {
        addClub(tx, "USR");
        addClub(tx, "AAA");
        addClub(tx, "BBB");
        addClub(tx, "CCC");
        fullPools(tx);
        addMember(tx, member("Head Coach", "CCC", 60, 2));  // let go on Black Monday
        for (StaffNew* target : {&servedUser, &elsewhere, &shortOf}) {
            StaffNew m = member("Head Coach", target == &elsewhere ? "BBB" : "AAA", 90, 2);
            m.age = 70;  // 71 after his birthday: he retires
            // A starting value that the real total would replace. The inducted coach ends with
            // 750, while the one who falls short keeps this 3, which shows that his points are not
            // written.
            m.hofPoints = 3;
            *target = addMember(tx, m);
        }
        // The first two get the same honours, and the third has 149 in place of 150, one below
        // what is needed. He has USR among his teams, so only the number can be what keeps him
        // out.
        addHonours(tx, servedUser, 3, 2, 150, 10, {"AAA", "USR"});
        addHonours(tx, elsewhere, 3, 2, 150, 10, {"BBB"});
        addHonours(tx, shortOf, 3, 2, 149, 10, {"USR"});
    });
    rollOver();
    const StaffNew a = reread(servedUser), b = reread(elsewhere), c = reread(shortOf);
    EXPECT_EQ(a.hofInductYear, newSeason);
    EXPECT_DOUBLE_EQ(a.hofPoints, 750);
    EXPECT_TRUE(a.hofUser);
    EXPECT_EQ(b.hofInductYear, newSeason);
    EXPECT_FALSE(b.hofUser);
    EXPECT_EQ(c.team, "Retired");
    EXPECT_EQ(c.hofInductYear, 0);
    EXPECT_DOUBLE_EQ(c.hofPoints, 3);
    EXPECT_EQ(store().first<MailSocial>(field(&MailSocial::detail) == "BlackMonday")->body,
              "A total of 1 staff have been released across the league. Click this message to "
              "see the full list.");
}

// The user's two coordinators, with their head-coach rating and first staff season.
struct Coordinators {
    Int ocRating, ocStart, dcRating, dcStart;
};

// BBB has a head coach in either case, so AAA is the only club that can be looking for one, and
// the flag decides whether it is. The free agents of the full pools belong to no club, so USR
// holds just the two coordinators.
void buildPoachWorld(const Coordinators& c, bool aClubLacksAHeadCoach) {
    store().write([&](WriteTx& tx) {
        addClub(tx, "USR");
        addClub(tx, "AAA");
        addClub(tx, "BBB");
        fullPools(tx);
        addMember(tx, member("Head Coach", "BBB", 80, 3));
        if (!aClubLacksAHeadCoach) addMember(tx, member("Head Coach", "AAA", 80, 3));
        for (auto [role, rating, start] : {std::tuple{"Off Co-ord", c.ocRating, c.ocStart},
                                           std::tuple{"Def Co-ord", c.dcRating, c.dcStart}}) {
            StaffNew m = member(role, "USR", 80, 2, 900000);
            m.startYear = start;
            // The two coordinators ask for different terms, so the contract he signs shows which
            // of them went. The 0 years and 150,000 of the offensive one also test the lowest
            // length and salary.
            m.eLength = role == std::string("Off Co-ord") ? 0 : 2;
            m.eSalary = role == std::string("Off Co-ord") ? 150000 : 300000;
            m.eGuarantee = 50000;
            StaffNew& stored = addMember(tx, m);
            // The head-coach rating is put on the stored sheets after the member is added, so it
            // replaces whatever value the fixture gave them.
            for (StaffSkill* s : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == stored.iden))
                tx.update(*s, [&](StaffSkill& sheet) { sheet.HCcoach = rating; });
        }
    });
}

TEST_F(StaffRolloverTest, AClubWithoutAHeadCoachPoachesAUserCoordinator) {
    // Each coordinator is approached on a fair coin; try seeds until one is.
    bool poached = false;
    for (std::uint64_t seed = 1; seed <= 20 && !poached; ++seed) {
        restart(seed);
        // Both coordinators are just good enough: a rating of 81 and four seasons of service. The
        // test after this one shows that 80, or three seasons, is not enough.
        buildPoachWorld({81, newSeason - 4, 81, newSeason - 4}, true);
        rollOver();
        auto mail = store().first<MailSocial>(field(&MailSocial::detail) == "StaffPoach");
        // A filled prevRole is the mark of a member who changed role. In this world nobody has one
        // before the step, so whoever is found here was poached.
        for (const StaffNew& m : store().fetch<StaffNew>(
                 field(&StaffNew::role)
                     .in(std::vector<std::string>{"Off Co-ord", "Def Co-ord", "Head Coach"}) &&
                 field(&StaffNew::prevRole) != "")) {
            poached = true;
            ASSERT_TRUE(mail);
            const bool oc = m.prevRole == "Off Co-ord";
            EXPECT_EQ(m.team, "AAA");
            EXPECT_EQ(m.role, "Head Coach");
            EXPECT_TRUE(m.poachedFlag);
            // eLength 0 signs for a year; 150,000 is raised to 200,000.
            EXPECT_EQ(m.length, oc ? 1 : 2);
            // The offensive coordinator signs one year at 200,000 and the defensive one two years
            // at 300,000. The guarantee of 50,000 is repeated for each year.
            EXPECT_EQ(m.salary, std::vector<Int>(oc ? 1 : 2, oc ? 200000 : 300000));
            EXPECT_EQ(m.guarantee, std::vector<Int>(oc ? 1 : 2, 50000));
            const StaffSkill sheet = *sheetOf(m, newSeason);
            EXPECT_EQ(sheet.staffTeam, "AAA");
            EXPECT_EQ(sheet.staffRole, "Head Coach");
            EXPECT_EQ(m.curRatingOVR, sheet.ALLavg);
            // The new season's row was opened while he was still on the user's club, and the move
            // does not rewrite it, so it goes on naming USR.
            EXPECT_EQ(seasonRowOf(m, newSeason)->team, std::vector<std::string>{"USR"});
            EXPECT_EQ(mail->staffIden, m.iden);
            EXPECT_EQ(mail->subject, m.fullName() + " Poached");
            EXPECT_EQ(mail->body, "AAA have been successful in their approach for our " +
                                      m.prevRole +
                                      " to become their new Head Coach. We now have a vacancy "
                                      "to fill.");
        }
        // Only one club lacked a head coach: any other approached coordinator came back.
        EXPECT_LE(store().count<MailSocial>(field(&MailSocial::detail) == "StaffPoach"), 1);
        // A poached coordinator leaves exactly one behind. Without a poach both must still be
        // there, including one who was approached and not hired.
        EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::team) == "USR"), poached ? 1 : 2);
    }
    // Guards against a loop that runs through all 20 seeds without a poach, in which case none of
    // the checks inside it would have run.
    EXPECT_TRUE(poached);
}

// Each case must end with both coordinators still in place. It runs over four seeds so that a
// single lucky draw, in which nobody was approached, does not pass for the rule.
TEST_F(StaffRolloverTest, CoordinatorsNotHiredStayWithTheirRoleAndContract) {
    struct Case {
        const char* name;
        Coordinators coordinators;
        bool aClubLacksAHeadCoach;
    };
    // In the first case each man misses one condition: the offensive coordinator has nine seasons
    // but a rating of only 80, the defensive one a rating of 95 but only three seasons. In the
    // second both qualify, and there is no vacancy.
    const Case cases[] = {
        {"head-coach rating 80 or three seasons", {80, newSeason - 9, 95, newSeason - 3}, true},
        {"no club needs a head coach", {95, newSeason - 9, 95, newSeason - 9}, false},
    };
    for (const Case& c : cases)
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            restart(seed);
            buildPoachWorld(c.coordinators, c.aClubLacksAHeadCoach);
            rollOver();
            EXPECT_EQ(store().count<MailSocial>(field(&MailSocial::detail) == "StaffPoach"), 0);
            const auto users = store().fetch<StaffNew>(field(&StaffNew::team) == "USR");
            // The size is asserted before the elements are read by index. The order is that in
            // which buildPoachWorld added them.
            ASSERT_EQ(users.size(), 2u) << c.name;
            EXPECT_EQ(users[0].role, "Off Co-ord");
            EXPECT_EQ(users[1].role, "Def Co-ord");
            for (const StaffNew& m : users) {
                EXPECT_FALSE(m.poachedFlag) << c.name;
                EXPECT_EQ(m.prevRole, "") << c.name;
                // The two-year contract has run down by the usual one year and still pays 900,000.
                // The terms they would have signed elsewhere have left no trace.
                EXPECT_EQ(m.length, 1);
                EXPECT_EQ(m.salary, std::vector<Int>{900000});
            }
        }
}

// Makes a retired player whose years since retirement, points and coach flag decide whether he may
// become a coach. The reference is to the stored player, so its iden can be used to find him
// again.
PlayerNew& addFormerPlayer(WriteTx& tx, std::string_view position, Int retired, double points,
                           bool coach = false) {
    PlayerNew p;
    p.forename = "Old";
    p.surname = std::string(position);
    p.age = 36;
    p.appearance = {"Head2c", "Eyes1"};
    p.basePosition = std::string(position);
    p.team = "Retired";
    p.retireYear = retired;
    p.hofPoints = points;
    p.coachFlag = coach;
    return tx.add(p);
}

TEST_F(StaffRolloverTest, PoolsAreRefilledWithNewFreeAgentsAndFormerPlayers) {
    std::vector<std::string> excluded;
    store().write([&](WriteTx& tx) {
        addClub(tx, "USR");
        // Three pools are 8 short, so 24 new members are expected. The physio's is among them to
        // show that no former player is used for that role.
        fullPools(tx, {"Head Coach", "Off Co-ord", "Head Physio"});
        // Neither retired nor retiring staff count in a pool.
        StaffNew gone = member("Head Coach", "Retired");
        gone.retireYear = 2020;
        tx.add(gone);
        // Like the retired coach above, he has a role whose pool is short. If either were counted,
        // fewer than 8 head coaches would be added and the check on the pool would fail.
        StaffNew leaving = member("Head Coach", "USR", 80, -1);
        leaving.retiring = true;
        leaving.age = 30;
        tx.add(leaving);
        // Twenty players who qualify, from one position in the offence and one in the defence. The
        // 501 points sit just above the 500 that is refused below.
        for (int i = 0; i < 10; ++i) {
            addFormerPlayer(tx, "QB", newSeason - 3, 600);
            addFormerPlayer(tx, "CB", newSeason - 1, 501);
        }
        // Each of these four fails on one point: retired ten seasons ago, only 500 points, already
        // used as a coach, or not retired at all.
        excluded.push_back(addFormerPlayer(tx, "QB", newSeason - 10, 900).iden);
        excluded.push_back(addFormerPlayer(tx, "QB", newSeason - 2, 500).iden);
        excluded.push_back(addFormerPlayer(tx, "QB", newSeason - 2, 900, true).iden);
        excluded.push_back(addFormerPlayer(tx, "QB", 0, 900).iden);
    });
    const Int before = store().count<StaffNew>();
    rollOver();
    // A former player who becomes a coach counts toward the 8 his role was short and is not added
    // on top of them.
    EXPECT_EQ(store().count<StaffNew>(), before + 3 * 8);
    for (auto role : staffRoleList)
        EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::role) == role &&
                                          field(&StaffNew::retireYear) == 0 &&
                                          field(&StaffNew::retiring) == false),
                  staffPoolSize)
            << role;

    int fromPlayers = 0;
    for (const StaffNew& m : store().fetch<StaffNew>(field(&StaffNew::startYear) == newSeason)) {
        EXPECT_EQ(m.team, "Free Agent");
        // Members without a playerIden were generated from nothing, so the comparisons with a
        // player apply only to the rest.
        if (m.playerIden.empty()) continue;
        ++fromPlayers;
        EXPECT_NE(m.role, "Head Physio");
        const PlayerNew p = *store().find<PlayerNew>(m.playerIden);
        EXPECT_TRUE(p.coachFlag);
        EXPECT_EQ(m.fullName(), p.forename + " " + p.surname);
        EXPECT_EQ(m.age, p.age);
        EXPECT_EQ(m.appearance, p.appearance);
        EXPECT_EQ(std::count(excluded.begin(), excluded.end(), p.iden), 0);
        // An offensive co-ordinator comes from the offence.
        if (m.role == "Off Co-ord") {
            EXPECT_NE(std::find(offPositionList.begin(), offPositionList.end(), p.basePosition),
                      offPositionList.end());
        }
        // His playing position's skill is now his best position skill.
        const StaffSkill sheet = *sheetOf(m, newSeason);
        const Int best = std::max({sheet.quarterbacks, sheet.rushing, sheet.receivers,
                                   sheet.blocking, sheet.passRush, sheet.coverage, sheet.kicking});
        // The only players who qualify are quarterbacks and cornerbacks, so two skills cover every
        // case: quarterbacks for the one and coverage for the other.
        EXPECT_EQ(p.basePosition == "QB" ? sheet.quarterbacks : sheet.coverage, best);
    }
    EXPECT_GT(fromPlayers, 4);
    // The extra one is the excluded player who had the coach flag before the step. Any other
    // difference would mean a player flagged without a staff member, or the reverse.
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::coachFlag) == true), fromPlayers + 1);
}

// Calls the skill swap directly, without a roll-over, so the exact values before and after can be
// compared.
TEST_F(StaffRolloverTest, AFormerPlayersPositionSkillTradesPlacesWithHisBest) {
    struct Case {
        const char* position;
        std::array<Int, 7> before;  // quarterbacks ... kicking
        std::array<Int, 7> after;
    };
    // The quarterback's 60 trades with the first of two skills at 72, so rushing drops to 60 and
    // kicking keeps its 72. The kicker already has his best skill in place and nothing moves. The
    // linebacker's pass rush of 40 trades with the 80 of kicking.
    const Case cases[] = {
        {"QB", {60, 72, 50, 50, 50, 50, 72}, {72, 60, 50, 50, 50, 50, 72}},
        {"K", {70, 60, 50, 50, 50, 50, 80}, {70, 60, 50, 50, 50, 50, 80}},
        {"OLB", {70, 60, 50, 50, 40, 50, 80}, {70, 60, 50, 50, 80, 50, 40}},
    };
    // The order must match the arrays in the cases, from quarterbacks to kicking, because both are
    // walked with the same index.
    constexpr std::array<Int StaffSkill::*, 7> skills{
        &StaffSkill::quarterbacks, &StaffSkill::rushing,  &StaffSkill::receivers,
        &StaffSkill::blocking,     &StaffSkill::passRush, &StaffSkill::coverage,
        &StaffSkill::kicking};
    for (const Case& c : cases) {
        StaffNew coach;
        store().write([&](WriteTx& tx) {
            const PlayerNew& p = addFormerPlayer(tx, c.position, newSeason - 1, 600, true);
            StaffNew m = member("Head Coach", "Free Agent");
            // This link is how the swap gets from the staff member to the player and his position.
            m.playerIden = p.iden;
            coach = addMember(tx, m);
            for (StaffSkill* s : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == coach.iden))
                tx.update(*s, [&](StaffSkill& sheet) {
                    for (std::size_t i = 0; i < skills.size(); ++i) sheet.*skills[i] = c.before[i];
                });
            setCoachSkillsFromPlayer(tx, {tx.find<StaffNew>(coach.iden)});
        });
        const auto sheets = store().fetch<StaffSkill>(field(&StaffSkill::staffIden) == coach.iden);
        // The member has two sheets and the swap must reach both, so the count is asserted first.
        // With one sheet missing, the loop would pass without having checked it.
        ASSERT_EQ(sheets.size(), 2u);
        for (const StaffSkill& sheet : sheets)
            for (std::size_t i = 0; i < skills.size(); ++i)
                EXPECT_EQ(sheet.*skills[i], c.after[i]) << c.position << " skill " << i;
    }
}

}  // namespace
}  // namespace ostrel
