// Writing a great-game post about a stored player.
#include <gtest/gtest.h>

#include "news/great_game_posts.h"
#include "news/media_accounts.h"
#include "records/game_state.h"
#include "records/news.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

// Gives each test a store that holds the media accounts and one running back, and a calendar at
// week 5 of 2027. The tests build their stat lines on top of this and link them to the player
// through its iden; the post's author is drawn from the seeded accounts.
class GreatGameWriteTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        // The base set-up comes first, since the code after it already writes to the store.
        testing::StoreTest::SetUp();
        player.forename = "Cal";
        player.surname = "Ray";
        player.position = "RB";
        store().write([&](WriteTx& tx) {
            seedMediaAccounts(tx);
            tx.add(player);
        });
        GameState& state = gameState();
        state.curSeason = 2027;
        state.curWeek = 5;
        state.curPreSeasonWeek = 0;
    }
    PlayerNew player;
};

TEST_F(GreatGameWriteTest, PostNamesThePlayerAndTheCalendar) {
    GameStat line;
    line.playerIden = player.iden;
    line.playerPos = "RB";
    line.team = "HBR";
    line.rushYd = 150;
    line.recYd = 42;
    // The return yards are negative, so the total shows that they are added with their sign: 150 +
    // 42 - 3 = 189 yards. Touchdowns are summed in the same way, 2 + 1 = 3.
    line.kickReturnYd = -3;
    line.rushTD = 2;
    line.recTD = 1;
    store().write([&](WriteTx& tx) { writeGreatGamePost(tx, line, 30.5); });

    const std::vector<MailSocial> posts = store().fetch<MailSocial>();
    ASSERT_EQ(posts.size(), 1u);
    const MailSocial& post = posts[0];
    EXPECT_EQ(post.type, "Social");
    EXPECT_EQ(post.detail, "GreatGame");
    EXPECT_EQ(post.playerIden, player.iden);
    EXPECT_EQ(post.season, 2027);
    EXPECT_EQ(post.week, 5);
    EXPECT_EQ(post.preSeasonWeek, 0);
    EXPECT_TRUE(post.subject.empty() && post.staffIden.empty());
    EXPECT_FALSE(post.readFlag);
    for (const char* part : {"Cal Ray", "RB", "30.5 fantasy points", "189 yards", "3 TDs"})
        EXPECT_NE(post.body.find(part), std::string::npos) << part << " in " << post.body;
    // The hashtag is drawn at random, so the test can ask just that it comes from the list.
    EXPECT_NE(std::find(greatGamePostHashtags.begin(), greatGamePostHashtags.end(), post.hashtag),
              greatGamePostHashtags.end());
    // The sender must lead to a stored account. An author drawn without any accounts gets an iden
    // that finds nothing, and no likes either.
    const std::optional<Media> author = store().find<Media>(post.senderIden);
    ASSERT_TRUE(author);
    EXPECT_TRUE(author->type == "Fan" || author->type == "Influencer");
    EXPECT_GT(post.likes, 0);
}

TEST_F(GreatGameWriteTest, LineOfAMissingPlayerGivesNoPost) {
    GameStat line;
    // The rest of the line would do for a post, with 45 points and a known position, so the player
    // lookup alone stops it. The call returns quietly and leaves the write usable.
    line.playerIden = "no such player";
    line.playerPos = "QB";
    line.team = "HBR";
    store().write([&](WriteTx& tx) { writeGreatGamePost(tx, line, 45.0); });
    EXPECT_EQ(store().count<MailSocial>(), 0);
}

}  // namespace
}  // namespace ostrel
