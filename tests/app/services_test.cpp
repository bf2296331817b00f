// The wiring the test programs start with (as the game and the bench do): every hook is
// filled, and the great-game posts of the player statistics reach the feed.
#include "app/services.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "news/media_accounts.h"
#include "players/services.h"
#include "players/statistics.h"
#include "records/news.h"
#include "staff/staff_contracts.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class NewsServicesTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        store().write([](WriteTx& tx) { seedMediaAccounts(tx); });
    }
    // The posts written while the line's fantasy points are computed.
    std::vector<MailSocial> postsFor(const std::string& position, GameStat line) {
        PlayerNew player;
        player.forename = "Sam";
        player.surname = "Lowe";
        player.position = position;
        line.playerIden = player.iden;
        line.playerPos = position;
        line.team = "KPT";
        store().write([&](WriteTx& tx) {
            tx.add(player);
            computeFantasyPoints(tx, line);
        });
        return store().fetch<MailSocial>(field(&MailSocial::playerIden) == player.iden);
    }
};

// The season-end pass of the player rules asks the staff market's terms through its hook.
TEST_F(NewsServicesTest, StaffAskIsTheStaffMarketsTerms) {
    for (const bool poach : {false, true}) {
        seedRandom(7);
        const ExpectedContract hooked =
            staffFreeAgentAsk(50, 80, "Head Coach", 60, "KPT", 1, poach);
        seedRandom(7);
        const StaffAsk market =
            staffFreeAgentContractAsk(50, 80, "Head Coach", 60, "KPT", 1, poach);
        EXPECT_GT(market.eSalary, 0);
        EXPECT_EQ(hooked, (ExpectedContract{market.eLength, market.eSalary, market.eGuarantee}));
    }
}

TEST_F(NewsServicesTest, OnlyGreatGamesArePosted) {
    GameStat qb;  // 500 yards and 5 touchdowns passing: 40.0 points, not above 40
    qb.passYd = 500;
    qb.passTD = 5;
    EXPECT_TRUE(postsFor("QB", qb).empty());

    GameStat rb;  // 125 yards and 3 touchdowns rushing: 30.5 points
    rb.rushYd = 125;
    rb.rushTD = 3;
    const std::vector<MailSocial> rbPosts = postsFor("RB", rb);
    ASSERT_EQ(rbPosts.size(), 1u);
    EXPECT_EQ(rbPosts[0].detail, "GreatGame");
    EXPECT_NE(rbPosts[0].body.find("30.5 fantasy points"), std::string::npos) << rbPosts[0].body;

    GameStat lb;  // one tackle, two interceptions, four sacks: 20.5 defensive points
    lb.defTackle = 1;
    lb.defInt = 2;
    lb.defSack = 4;
    const std::vector<MailSocial> lbPosts = postsFor("OLB", lb);
    ASSERT_EQ(lbPosts.size(), 1u);
    EXPECT_NE(lbPosts[0].body.find("20.5 fantasy points"), std::string::npos) << lbPosts[0].body;
    EXPECT_NE(lbPosts[0].body.find("2 turnovers"), std::string::npos) << lbPosts[0].body;
}

}  // namespace
}  // namespace ostrel
