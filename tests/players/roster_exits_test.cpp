// Releases with dead money, the user's expired contracts, thinning the free-agent pool and
// retirements with Hall-of-Fame induction.
#include "players/roster_exits.h"

#include <gtest/gtest.h>

#include "league/era_salaries.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Follows players out of their clubs, by release, expiry or retirement, and checks what changes on
// the player, his skill sheet, his offers and the club's dead cap. SetUp stores two clubs, USR and
// CPU, and makes USR the user's. Players are built in memory by player, given a running contract
// by contracted where a test needs one, and mostly written together with a sheet by stored. The
// functions under test run inside a write, and results are then read from the store by iden, not
// from the local copies.
class RosterExits : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        GameState& state = gameState();
        state.curSeason = 2030;
        state.curWeek = 0;
        // Sets the share of salary earned by a given week: week 9 of 18 is half a season.
        state.curSeasonLength = 18;
        store().write([&](WriteTx& tx) {
            for (const char* name : {"USR", "CPU"}) {
                TeamNew club;
                club.name = name;
                // A start above zero shows that a release adds to the dead cap instead of
                // replacing it.
                club.deadCap = 1'000'000;
                tx.add(club);
            }
        });
        // The clubs must be stored first, or this lookup would have nothing to return.
        state.userTeam = *store().first<TeamNew>(field(&TeamNew::name) == "USR");
    }

    PlayerNew player(const std::string& team, const std::string& basePosition = "CB",
                     Int rating = 70) {
        PlayerNew p;
        p.team = team;
        p.basePosition = basePosition;
        // Differs from basePosition, so a leaving player's return to his base position can be
        // seen.
        p.position = "S";
        p.age = 28;
        p.draftSeason = 2024;
        p.curRatingOVR = p.valRatingOVR = rating;
        // This and the values below are not zero, so a test can tell a field that was reset from
        // one that was left alone.
        p.teamNum = 24;
        p.posOrder = 40;
        p.morale = 90;
        p.chemistry = 70;
        return p;
    }
    PlayerNew contracted(PlayerNew p) {
        // Two years are left, with one salary and one guarantee entry for each. A player who skips
        // this helper has length 0 and counts as expired.
        p.length = 2;
        p.salary = {9'000'000, 9'000'000};
        p.guarantee = {1'000'000, 2'000'000};
        return p;
    }
    PlayerNew stored(const PlayerNew& p) {
        Skill sheet;
        // The sheet records the club as well, so it has to follow the player when he leaves;
        // sheetTeam reads it back.
        sheet.playerIden = p.iden;
        sheet.season = 2030;
        sheet.playerTeam = p.team;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(sheet);
        });
        return p;
    }
    void addOffer(const PlayerNew& p, bool answered) {
        PlayerOffer offer;
        offer.playerIden = p.iden;
        offer.offerTeam = "CPU";
        // One value sets both flags, so an offer is either open or already accepted.
        offer.responseFlag = offer.acceptFlag = answered;
        store().write([&](WriteTx& tx) { tx.add(offer); });
    }
    Int openOffers(const PlayerNew& p) {
        return store().count<PlayerOffer>(field(&PlayerOffer::playerIden) == p.iden &&
                                          field(&PlayerOffer::responseFlag) == false);
    }
    PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    Int deadCap(const std::string& club) {
        return store().first<TeamNew>(field(&TeamNew::name) == club)->deadCap;
    }
    std::string sheetTeam(const PlayerNew& p) {
        return store().first<Skill>(field(&Skill::playerIden) == p.iden)->playerTeam;
    }
};

TEST_F(RosterExits, AReleaseChargesEarnedSalaryAndEveryGuarantee) {
    struct Case {
        Int week;
        bool retiring;
        Int deadMoney;
    };
    // Dead money is the salary earned so far this season plus the guarantees of all remaining
    // years. At week 9 of 18 that is 9,000,000 / 2 = 4,500,000 plus 1,000,000 + 2,000,000. Week 25
    // lies beyond the season, and the earned part stops at the full 9,000,000.
    const Case cases[] = {
        {0, false, 3'000'000},              // no weeks played: the guarantees only
        {9, false, 4'500'000 + 3'000'000},  // half the season's salary earned
        {25, false, 9'000'000 + 3'000'000},
        {0, true, 0},  // retiring in the off-season: nothing
        {9, true, 4'500'000 + 3'000'000},
    };
    for (const Case& c : cases) {
        PlayerNew p = contracted(player("CPU"));
        p.retiring = c.retiring;
        p = stored(p);
        // All cases charge the same club and the charges pile up, so each case measures only its
        // own difference.
        const Int before = deadCap("CPU");
        store().write([&](WriteTx& tx) { releasePlayerWithDeadCap(tx, p, c.week); });
        EXPECT_EQ(deadCap("CPU") - before, c.deadMoney) << "week " << c.week;
    }
}

TEST_F(RosterExits, AReleaseFromAClubThatIsNotStoredChargesNobody) {
    PlayerNew p = stored(contracted(player("XYZ")));
    store().write([&](WriteTx& tx) { releasePlayerWithDeadCap(tx, p, 4); });
    EXPECT_EQ(reread(p).team, "Free Agent");
    // Both clubs still hold the 1,000,000 they started with.
    EXPECT_EQ(deadCap("USR") + deadCap("CPU"), 2'000'000);
}

TEST_F(RosterExits, AReleasedPlayerIsAFreeAgentWithNoOpenOffers) {
    PlayerNew p = contracted(player("CPU"));
    p.tagFlag = p.tagHoldout = p.tradeBlock = p.tradeBlockReq = true;
    p = stored(p);
    addOffer(p, false);
    addOffer(p, true);
    store().write([&](WriteTx& tx) { releasePlayerWithDeadCap(tx, p, 4); });

    const PlayerNew after = reread(p);
    EXPECT_EQ(after.team, "Free Agent");
    EXPECT_EQ(sheetTeam(after), "Free Agent");
    EXPECT_EQ(after.length, 0);
    EXPECT_TRUE(after.salary.empty() && after.guarantee.empty());
    EXPECT_EQ(after.position, "CB");
    EXPECT_EQ(after.posOrder, 0);
    // A release resets mood, jersey number and depth order, whereas an expired contract leaves
    // mood and number as they were.
    EXPECT_EQ(after.morale, 30);
    EXPECT_EQ(after.chemistry, 0);
    EXPECT_EQ(after.teamNum, 0);
    EXPECT_FALSE(after.tagFlag || after.tagHoldout || after.tradeBlock || after.tradeBlockReq);
    EXPECT_GE(after.eLength, 1);
    EXPECT_GT(after.eSalary, 0);
    EXPECT_EQ(openOffers(after), 0);
    // The answered offer stays as it was.
    EXPECT_EQ(store().count<PlayerOffer>(field(&PlayerOffer::acceptFlag) == true), 1);
}

TEST_F(RosterExits, OnlyTheUsersExpiredContractsGoToFreeAgency) {
    PlayerNew expired = player("USR");
    expired.tradeBlockReq = expired.tagHoldout = true;
    expired = stored(expired);
    const PlayerNew running = stored(contracted(player("USR")));
    // Expired as well, but at another club, so he must stay where he is.
    const PlayerNew otherClubs = stored(player("CPU"));
    store().write(moveExpiredContractsToFreeAgency);

    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "USR" &&
                                       field(&PlayerNew::length) == 0),
              0);
    const PlayerNew gone = reread(expired);
    EXPECT_EQ(gone.team, "Free Agent");
    EXPECT_EQ(sheetTeam(gone), "Free Agent");
    EXPECT_EQ(gone.position, "CB");
    EXPECT_EQ(gone.posOrder, 0);
    EXPECT_FALSE(gone.tradeBlockReq || gone.tagHoldout);
    // Mood, number and asking terms go with him unchanged.
    EXPECT_EQ(gone.morale, 90);
    EXPECT_EQ(gone.chemistry, 70);
    EXPECT_EQ(gone.teamNum, 24);
    EXPECT_EQ(reread(running).team, "USR");
    EXPECT_EQ(reread(otherClubs).team, "CPU");
}

TEST_F(RosterExits, TheWeakestFreeAgentsBeyondThePoolAreMarkedToRetire) {
    struct Pool {
        const char* position;
        int size;
        Int marked;
    };
    // The sizes lie on both sides of what a pool may keep: 40 quarterbacks lose 8 and leave 32, 20
    // kickers lose 4 and leave 16, while 32 receivers and 16 punters lose nobody.
    const Pool pools[] = {{"QB", 40, 8}, {"K", 20, 4}, {"WR", 32, 0}, {"P", 16, 0}};
    // The rating step of 7 shares no factor with any pool size, so (i * 7) % size takes each value
    // from 0 to size - 1 once. Ratings are therefore distinct, in mixed order, and there are no
    // ties over who is weakest.
    std::vector<PlayerNew> players;
    for (const Pool& pool : pools)
        for (int i = 0; i < pool.size; ++i)
            players.push_back(player("Free Agent", pool.position, 50 + (i * 7) % pool.size));
    // Rostered and retired players of a position do not count towards its pool.
    for (int i = 0; i < 10; ++i) players.push_back(player("CPU", "WR", 40));
    // Rated 40, below each free agent's 50 or more, so he and the rostered receivers would be the
    // first marked if they were counted.
    PlayerNew retired = player("Retired", "WR", 40);
    retired.retireYear = 2029;
    players.push_back(retired);
    store().write([&](WriteTx& tx) {
        for (const PlayerNew& p : players) tx.add(p);
    });
    store().write([](WriteTx& tx) { retireFreeAgents(tx); });

    for (const Pool& pool : pools) {
        const auto marked = store().fetch<PlayerNew>(field(&PlayerNew::basePosition) ==
                                                         std::string(pool.position) &&
                                                     field(&PlayerNew::retiring) == true);
        EXPECT_EQ(static_cast<Int>(marked.size()), pool.marked) << pool.position;
        // Exactly pool.marked players rate below this bound, so together with the count it proves
        // that the weakest went: the 8 quarterbacks are those rated 50 to 57.
        for (const PlayerNew& p : marked)
            EXPECT_LT(p.valRatingOVR, 50 + pool.marked) << pool.position;
    }
}

TEST_F(RosterExits, RetirementsFollowTheScopeAndInductTheGreats) {
    PlayerNew usersGreat = player("USR", "OLB");
    PlayerNew deferred = player("CPU", "OLB");
    // Equal to the current season, so he has put retiring off for this year. The NonUser scope
    // retires him all the same.
    deferred.deferRetire = 2030;
    PlayerNew quarterback = player("Free Agent", "QB");
    // Never marked as retiring, so neither pass may touch him.
    PlayerNew staying = player("CPU", "OLB");
    for (PlayerNew* p : {&usersGreat, &deferred, &quarterback}) p->retiring = true;
    for (const PlayerNew* p : {&usersGreat, &deferred, &quarterback, &staying}) stored(*p);
    addOffer(quarterback, false);
    // 1,200 points each from sixteen All-Pro seasons; the user's great once played for him.
    Award allPro;
    allPro.allPro = 1;
    GameStat seasonForUser;
    seasonForUser.playerIden = usersGreat.iden;
    seasonForUser.season = 2027;
    seasonForUser.team = "USR";
    store().write([&](WriteTx& tx) {
        for (const PlayerNew* p : {&usersGreat, &quarterback})
            for (int season = 0; season < 16; ++season) {
                Award award = allPro;
                // Copies of allPro share its iden, so each needs a new one to be stored as a
                // separate award.
                award.iden = newUuid();
                award.playerIden = p->iden;
                tx.add(award);
            }
        tx.add(seasonForUser);
    });

    // This pass must leave the user's player both in place and still marked, because the second
    // pass with All relies on that mark to retire him.
    store().write([](WriteTx& tx) { processRetirements(tx, "NonUser"); });
    EXPECT_EQ(reread(usersGreat).team, "USR");
    EXPECT_TRUE(reread(usersGreat).retiring);
    EXPECT_EQ(reread(deferred).team, "Retired");
    const PlayerNew qb = reread(quarterback);
    EXPECT_EQ(qb.team, "Retired");
    EXPECT_EQ(sheetTeam(qb), "Retired");
    EXPECT_EQ(qb.retireYear, 2030);
    EXPECT_FALSE(qb.retiring);
    EXPECT_EQ(openOffers(qb), 0);
    // 1,200 points are not enough for a quarterback.
    EXPECT_EQ(qb.hofInductYear, 0);
    // Points are not recorded for a player who misses induction.
    EXPECT_EQ(qb.hofPoints, 0);

    store().write([](WriteTx& tx) { processRetirements(tx, "All"); });
    const PlayerNew great = reread(usersGreat);
    EXPECT_EQ(great.team, "Retired");
    // The same 1,200 points that failed the quarterback are enough for an outside linebacker, so
    // the bar depends on the position.
    EXPECT_EQ(great.hofInductYear, 2030);
    EXPECT_EQ(great.hofPoints, 1'200);
    EXPECT_TRUE(great.hofUser);
    EXPECT_EQ(reread(staying).team, "CPU");
}

TEST_F(RosterExits, AnyScopeButNonUserSparesThoseWhoPutRetiringOff) {
    PlayerNew deferred = player("CPU", "OLB");
    deferred.retiring = true;
    deferred.deferRetire = 2030;
    PlayerNew lastYears = deferred;
    // Copied from deferred, so he differs only in his iden and in a deferral that ended before
    // season 2030.
    lastYears.iden = newUuid();
    lastYears.deferRetire = 2029;
    stored(deferred);
    stored(lastYears);
    store().write([](WriteTx& tx) { processRetirements(tx, "All"); });
    EXPECT_EQ(reread(deferred).team, "CPU");
    // The mark survives, so putting it off delays the retirement without cancelling it.
    EXPECT_TRUE(reread(deferred).retiring);
    EXPECT_EQ(reread(lastYears).team, "Retired");
    EXPECT_FALSE(reread(lastYears).hofUser);
}

}  // namespace
}  // namespace ostrel
