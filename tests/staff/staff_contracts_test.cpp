// Staff contracts: schedules, asks, interest, offers, signing, dead cap and release.
#include "staff/staff_contracts.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/team.h"
#include "support/seeds.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using StaffContractsTest = testing::StoreTest;

StaffNew contracted(std::vector<Int> salary, std::vector<Int> guarantee) {
    StaffNew m;
    m.length = static_cast<Int>(salary.size());
    m.salary = std::move(salary);
    m.guarantee = std::move(guarantee);
    return m;
}

TEST(StaffSchedule, NewContractShapes) {
    StaffNew m;
    struct Case {
        Int salary, guarantee, length;
        double weight;
        std::vector<Int> salaries, bonuses;
    };
    const Case cases[] = {
        {1000000, 70000, 3, 0, {1500000, 1000000, 500000}, {70000, 70000, 70000}},
        {400000, 0, 2, 0, {500000, 200000}, {0, 0}},
        {200000, 0, 3, 0, {200000, 200000, 200000}, {0, 0, 0}},
        {1000000, 0, 1, 0, {1000000}, {0}},
        {1000000, 5, 1, 1, {1000000}, {5}},
        {900000, 10, 3, 0.5, {900000, 900000, 900000}, {10, 10, 10}},
        {1000000, 0, 4, 1, {250000, 500000, 1000000, 1000000}, {312500, 312500, 312500, 312500}},
        {300000, 1000, 3, 1, {250000, 250000, 300000}, {34333, 34333, 34333}},
        {1000000, 0, 2, 1, {250000, 1000000}, {375000, 375000}},
        {1000000, 0, 0, 1, {}, {}},
        // A salary at or below the floor has nothing to move into the bonus.
        {250000, 1000, 3, 1, {250000, 250000, 250000}, {1000, 1000, 1000}},
        {200000, 1000, 3, 1, {200000, 200000, 200000}, {1000, 1000, 1000}},
        {0, 0, 2, 1, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        auto s = staffContractSchedule(m, c.salary, c.guarantee, c.length, "New", c.weight);
        EXPECT_EQ(s.salary, c.salaries) << c.salary << " x" << c.length << " w" << c.weight;
        EXPECT_EQ(s.bonus, c.bonuses) << c.salary << " x" << c.length << " w" << c.weight;
    }
    EXPECT_EQ(staffContractSchedule(m, 1000000, 70000, 3, "Extend", 0),
              staffContractSchedule(m, 1000000, 70000, 3, "New", 0));
    // A length no contract of the game has, as a save may hold one, is never listed a year at
    // a time.
    EXPECT_EQ(staffContractSchedule(m, 1000000, 0, longestStaffContract, "New", 0).salary.size(),
              static_cast<std::size_t>(longestStaffContract));
    EXPECT_THROW(staffContractSchedule(m, 1000000, 0, 1'000'000'000'000, "New", 0), DamagedSave);
}

TEST(StaffSchedule, Restructures) {
    StaffNew m = contracted({900000, 900000}, {100000, 100000});
    auto half = staffContractSchedule(m, 0, 0, 0, "Restructure", 1);
    EXPECT_EQ(half.salary, (std::vector<Int>{450000, 900000}));
    EXPECT_EQ(half.bonus, (std::vector<Int>{325000, 325000}));
    auto floor = staffContractSchedule(m, 0, 0, 0, "Restructure", 2);
    EXPECT_EQ(floor.salary, (std::vector<Int>{200000, 900000}));
    EXPECT_EQ(floor.bonus, (std::vector<Int>{450000, 450000}));
    auto same = staffContractSchedule(m, 0, 0, 0, "Restructure", 0);
    EXPECT_EQ(same.salary, m.salary);
    EXPECT_EQ(same.bonus, m.guarantee);
    StaffNew one = contracted({3000000}, {1000000});
    for (double w : {0.0, 1.0, 2.0}) {
        auto s = staffContractSchedule(one, 0, 0, 0, "Restructure", w);
        EXPECT_EQ(s.salary, one.salary);
        EXPECT_EQ(s.bonus, one.guarantee);
    }
}

// A seed after which the next draws satisfy `want`; the test reseeds with it before the call.
TEST_F(StaffContractsTest, AskWorkedExamples) {
    gameState().curWeek = 3;
    // Head coach rated 90 on a club, greed 50, drawing w = 35 and E = 0 after his length.
    Int length = 0;
    auto seed = testing::seedWhere([&] {
        length = 3 + randomBelow(2);
        return randomBelow(11) == 5 && randomBelow(6) == 3;
    });
    seedRandom(seed);
    EXPECT_EQ(staffFreeAgentContractAsk(60, 90, "Head Coach", 50, "TST", 0, false),
              (StaffAsk{length, 6000000, 3200000}));
    // The same money, with the length capped by the contract he still has.
    seedRandom(seed);
    EXPECT_EQ(staffFreeAgentContractAsk(60, 90, "Head Coach", 50, "TST", 6, false).eLength, 1);
    seedRandom(seed);
    EXPECT_EQ(staffFreeAgentContractAsk(60, 90, "Head Coach", 50, "TST", 6, true).eLength, length);
    // Years left decide the length: one at 69 and over.
    EXPECT_EQ(staffFreeAgentContractAsk(69, 95, "Head Coach", 50, "TST", 0, false).eLength, 1);
    EXPECT_EQ(staffFreeAgentContractAsk(75, 95, "Head Coach", 50, "TST", 0, false).eLength, 1);
    // A rating past every cut-off asks nothing.
    EXPECT_EQ(staffFreeAgentContractAsk(50, 101, "Head Coach", 50, "TST", 0, false), StaffAsk{});
    // The lowest money is 250,000 in all, taken as salary: 200,000 once rounded.
    EXPECT_EQ(staffFreeAgentContractAsk(50, 44, "Off Scout", 90, "TST", 0, false).eSalary, 200000);
}

TEST_F(StaffContractsTest, FreeAgentsInSeasonTakeOneYearAtAMarketDiscount) {
    gameState().curWeek = 6;
    for (std::uint64_t seed : {3u, 4u, 5u}) {
        seedRandom(seed);
        StaffAsk onClub = staffFreeAgentContractAsk(45, 88, "Def Co-ord", 100, "TST", 0, false);
        seedRandom(seed);
        StaffAsk free =
            staffFreeAgentContractAsk(45, 88, "Def Co-ord", 100, "Free Agent", 0, false);
        EXPECT_EQ(free.eLength, 1);
        // Greed 100: exactly 0.8 of the money, before the rounding.
        EXPECT_NEAR(static_cast<double>(free.eSalary), 0.8 * static_cast<double>(onClub.eSalary),
                    100000);
        EXPECT_LT(free.eSalary, onClub.eSalary);
    }
    gameState().curWeek = 18;
    seedRandom(9);
    StaffAsk late = staffFreeAgentContractAsk(45, 88, "Def Co-ord", 100, "Free Agent", 0, false);
    seedRandom(9);
    EXPECT_EQ(late, staffFreeAgentContractAsk(45, 88, "Def Co-ord", 100, "TST", 0, false));
}

struct League {
    TeamNew user, other;
};

League makeLeague(Int userRank, Int clubs = 32) {
    League l;
    l.user.name = "USR";
    l.other.name = "OTH";
    store().write([&](WriteTx& tx) {
        tx.add(l.user);
        tx.add(l.other);
        for (Int i = 0; i < clubs; ++i) {
            SeasonRecord r;
            r.season = gameState().curSeason;
            r.pickScore = static_cast<double>(i);
            r.teamIden = i == userRank ? l.user.iden : newUuid();
            tx.add(r);
        }
    });
    gameState().userTeam = l.user;
    return l;
}

StaffNew storedMember(const std::string& team, Int rating, Int ambition, Int loyalty = 50) {
    StaffNew m;
    m.team = team;
    m.role = "Head Scout";
    m.curRatingOVR = rating;
    m.morale = 50;
    StaffSkill sheet;
    sheet.staffIden = m.iden;
    sheet.season = gameState().curSeason;
    sheet.ambition = ambition;
    sheet.loyalty = loyalty;
    sheet.HCcoach = 70;
    store().write([&](WriteTx& tx) {
        tx.add(sheet);
        tx.add(m);
    });
    return m;
}

TEST_F(StaffContractsTest, InterestInTheUsersClub) {
    League l = makeLeague(20);
    EXPECT_EQ(staffContractInterest(storedMember("OTH", 76, 99)), 116);  // a = 12 - 20, s = -16
    EXPECT_EQ(staffContractInterest(storedMember("OTH", 75, 99)), 100);
    EXPECT_EQ(staffContractInterest(storedMember("OTH", 80, 40)), 100);
    // His loyalty counts only when he already works for the user's club.
    EXPECT_EQ(staffContractInterest(storedMember("USR", 80, 99, 90)), 106);
    StaffNew noSheet;
    noSheet.curRatingOVR = 90;
    EXPECT_EQ(staffContractInterest(noSheet), 100);

    store().deleteAll();
    makeLeague(23);
    EXPECT_EQ(staffContractInterest(storedMember("OTH", 80, 99)), 0);  // s = -22
    (void)l;
}

TEST_F(StaffContractsTest, OffersAreJudgedAgainstTheAsk) {
    makeLeague(0);
    StaffNew m;
    m.eSalary = 1000000, m.eGuarantee = 500000, m.eLength = 2;
    // A guarantee below 80% of the ask is refused whatever the salary.
    EXPECT_FALSE(staffAcceptsOffer(m, 9000000, 390000, 2));
    EXPECT_EQ(gameState().offerResponse, "No");
    // Meeting the ask scores 100: accepted unless the draw is exactly 100.
    int yes = 0;
    for (int i = 0; i < 200; ++i) yes += staffAcceptsOffer(m, 1000000, 500000, 2);
    EXPECT_GT(yes, 180);
    EXPECT_LT(yes, 200);
    // 150 * -300,000 / 1,500,000 = -30: below 80.
    EXPECT_FALSE(staffAcceptsOffer(m, 700000, 500000, 2));
    EXPECT_EQ(gameState().offerResponse, "No");
    // An all-zero ask is met by any money and never divides by zero.
    StaffNew zero;
    EXPECT_TRUE(staffAcceptsOffer(zero, 0, 0, 3));
    EXPECT_EQ(gameState().offerResponse, "Yes");
}

TEST_F(StaffContractsTest, AnotherClubsMemberAtStageOneIsJudgedAsAHeadCoach) {
    makeLeague(0);
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 1;
    StaffNew m = storedMember("OTH", 90, 50);
    m.eSalary = 100, m.eGuarantee = 100, m.eLength = 1;  // his own terms do not count
    // His head-coach ask (rated 70) is far above 200: an offer of 200 is refused.
    EXPECT_FALSE(staffAcceptsOffer(m, 100, 100, 1));
    EXPECT_EQ(gameState().offerResponse, "No");
    EXPECT_TRUE(staffAcceptsOffer(m, 20000000, 20000000, 7));
}

TEST_F(StaffContractsTest, SigningCases) {
    League l = makeLeague(0);
    gameState().curSeasonLength = 18;
    gameState().curWeek = 10;
    auto reload = [](const StaffNew& m) { return *store().find<StaffNew>(m.iden); };

    // From outside in week 10 of 18: year 0 paid for the weeks left, (19 - 10) * 100 / 18 = 50%.
    StaffNew free = storedMember("Free Agent", 80, 50);
    signStaffToTeam(free, "OTH", 1000000, 200000, 2, false, 0.5);
    StaffNew signed_ = reload(free);
    EXPECT_EQ(signed_.team, "OTH");
    EXPECT_EQ(signed_.length, 2);
    EXPECT_EQ(signed_.salary, (std::vector<Int>{500000, 1000000}));
    EXPECT_EQ(signed_.guarantee, (std::vector<Int>{200000, 200000}));
    EXPECT_EQ(signed_.morale, 80);
    EXPECT_GT(signed_.eSalary, 0);
    auto sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == free.iden);
    EXPECT_EQ(sheet->staffTeam, "OTH");
    EXPECT_GT(sheet->ALLavg, 0);  // rated on signing

    // An extension of a 2-year contract by 3 years.
    signStaffToTeam(signed_, "OTH", 900000, 0, 3, false, 0.5);
    StaffNew extended = reload(free);
    EXPECT_EQ(extended.length, 5);
    EXPECT_EQ(extended.salary.size(), 5u);
    EXPECT_EQ(extended.guarantee.size(), 5u);

    // An extension never runs the contract past seven years.
    signStaffToTeam(extended, "OTH", 900000, 0, 4, false, 0.5);
    extended = reload(free);
    EXPECT_EQ(extended.length, 7);
    EXPECT_EQ(extended.salary.size(), 7u);
    EXPECT_EQ(extended.guarantee.size(), 7u);
    signStaffToTeam(extended, "OTH", 900000, 0, 2, false, 0.5);
    EXPECT_EQ(reload(free).length, 7);

    // Under contract elsewhere: a move to head coach.
    signStaffToTeam(extended, "USR", 5000000, 0, 4, false, 0.5);
    StaffNew poached = reload(free);
    EXPECT_EQ(poached.role, "Head Coach");
    EXPECT_EQ(poached.prevRole, "Head Scout");
    EXPECT_EQ(poached.length, 4);
    EXPECT_EQ(poached.salary, (std::vector<Int>(4, 5000000)));

    // Off-season and week 1 pay in full; from week 19 year 0 pays nothing.
    for (auto [week, first] : {std::pair<Int, Int>{0, 1000000}, {1, 1000000}, {19, 0}}) {
        gameState().curWeek = week;
        StaffNew fa = storedMember("Free Agent", 70, 50);
        signStaffToTeam(fa, "OTH", 1000000, 0, 1, false, 0.5);
        EXPECT_EQ(reload(fa).salary[0], first) << week;
    }
    (void)l;
}

TEST_F(StaffContractsTest, ScoutJoiningTheUserInSeasonRedrawsScouting) {
    makeLeague(0);
    gameState().curSeasonLength = 18;
    gameState().curWeek = 4;
    // A veteran's error on potential goes to 0 whenever the user's estimates are drawn again.
    Skill veteran;
    veteran.season = gameState().curSeason;
    veteran.playerPosition = "QB";
    veteran.playerExperience = 6;
    store().write([&](WriteTx& tx) { tx.add(veteran); });
    auto redrawnBy = [&](const std::string& club) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<Skill>(veteran.iden), [](Skill& s) { s.userScoutedPotDiff = 4; });
        });
        signStaffToTeam(storedMember("Free Agent", 70, 50), club, 500000, 0, 1, false, 0.5);
        return store().find<Skill>(veteran.iden)->userScoutedPotDiff == 0;
    };
    EXPECT_TRUE(redrawnBy("USR"));
    EXPECT_FALSE(redrawnBy("OTH"));
    gameState().curWeek = 0;
    EXPECT_FALSE(redrawnBy("USR"));
}

TEST_F(StaffContractsTest, DeadCapAndRelease) {
    gameState().curSeasonLength = 18;
    StaffNew m = contracted({2000000, 2000000}, {500000, 500000});
    EXPECT_EQ(staffDeadCap(m, 9), 2000000);
    EXPECT_EQ(staffDeadCap(m, 0), 1000000);
    EXPECT_EQ(staffDeadCap(m, 30), 3000000);
    m.retiring = true;
    EXPECT_EQ(staffDeadCap(m, 0), 0);
    EXPECT_EQ(staffDeadCap(m, 9), 2000000);
    gameState().curSeasonLength = 0;  // no schedule yet: the league's usual length
    m.retiring = false;
    EXPECT_EQ(staffDeadCap(m, 9), 2000000);

    gameState().curSeasonLength = 18;
    makeLeague(0);
    StaffNew member = storedMember("OTH", 70, 50);
    store().write([&](WriteTx& tx) {
        tx.update(member, [](StaffNew& x) {
            x.length = 2;
            x.salary = {2000000, 2000000};
            x.guarantee = {500000, 500000};
        });
    });
    releaseStaffFromTeam(member, 9);
    auto back = store().find<StaffNew>(member.iden);
    EXPECT_EQ(back->team, "Free Agent");
    EXPECT_EQ(back->length, 0);
    EXPECT_TRUE(back->salary.empty() && back->guarantee.empty());
    EXPECT_EQ(back->morale, 30);
    EXPECT_EQ(store().first<TeamNew>(field(&TeamNew::name) == "OTH")->staffDeadCap, 2000000);
    EXPECT_EQ(store().first<StaffSkill>(field(&StaffSkill::staffIden) == member.iden)->staffTeam,
              "Free Agent");
}

}  // namespace
}  // namespace ostrel
