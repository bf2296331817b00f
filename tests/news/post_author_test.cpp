// Post authors by kind and their reactions.
#include "news/post_author.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "news/media_accounts.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

// Supplies the store, the seeding of accounts and a shortcut for drawing an author. Seeding is a
// separate step and not part of the set-up, because one test needs a store without accounts and
// another seeds inside its own write. A test that uses the shortcut has to seed first.
class PostAuthorTest : public testing::StoreTest {
  protected:
    void seed() {
        store().write([](WriteTx& tx) { seedMediaAccounts(tx); });
    }
    // Draws an author for a post of this kind and returns the post and its author's account.
    std::pair<MailSocial, Media> post(const std::string& detail) {
        MailSocial p;
        p.type = "Social";
        p.detail = detail;
        // Fills in the sender and the reactions on the post itself. The post is not stored; just
        // its author is looked up in the store.
        assignPostAuthor(p);
        std::optional<Media> author = store().find<Media>(p.senderIden);
        EXPECT_TRUE(author) << detail;
        // The fallback to a blank account lets the test go on after the failed expectation above,
        // where reading an empty optional would be undefined.
        return {p, author.value_or(Media{})};
    }
};

TEST(PostReactions, FollowDrawsAndFollowers) {
    // The expected numbers fit likes = followers * 100 / (100 + first draw), shares = likes / (5 +
    // second) and comments = likes / (1 + third). Here that is 200,000 / 125 = 1,600, then 1,600 /
    // 8 = 200 and 1,600 / 1 = 1,600.
    const PostReactions example = postReactions(2'000, 25, 3, 0);
    EXPECT_EQ(example.likes, 1'600);
    EXPECT_EQ(example.shares, 200);
    EXPECT_EQ(example.comments, 1'600);
    const PostReactions most = postReactions(8'000'000, 0, 0, 0);
    EXPECT_EQ(most.likes, 8'000'000);
    EXPECT_EQ(most.shares, 1'600'000);
    EXPECT_EQ(most.comments, 8'000'000);
    // The odd follower count shows that fractions are dropped: 20,100 / 200 = 100.5 becomes 100.
    // Shares and comments are worked out from those 100 likes and not from the followers.
    const PostReactions least = postReactions(201, 100, 5, 4);
    EXPECT_EQ(least.likes, 100);
    EXPECT_EQ(least.shares, 10);
    EXPECT_EQ(least.comments, 20);
    const PostReactions none = postReactions(0, 40, 2, 1);
    EXPECT_EQ(none.likes + none.shares + none.comments, 0);
}

TEST_F(PostAuthorTest, KindChoosesTheAuthorPool) {
    seed();
    std::set<std::string> greatGameAuthors;
    for (int i = 0; i < 300; ++i) {
        auto [suspension, influencer] = post("Suspension");
        EXPECT_EQ(influencer.type, "Influencer");
        EXPECT_GE(suspension.likes, 500'000);
        EXPECT_GE(suspension.shares, suspension.likes / 10);  // a tenth to a fifth of the likes
        EXPECT_LE(suspension.shares, suspension.likes / 5);

        auto [injury, physio] = post("Injury");
        EXPECT_EQ(physio.type, "Physio");
        EXPECT_GE(injury.likes, 25'000);
        EXPECT_LE(injury.likes, 1'000'000);
        // Comments are the likes divided by 1 to 5, so they run from a fifth of the likes up to
        // all of them.
        EXPECT_GE(injury.comments, injury.likes / 5);
        EXPECT_LE(injury.comments, injury.likes);

        // The kind is matched exactly, including case. "injury" and "SUSPENSION" therefore fall
        // into the general pool together with the empty kind, and that pool leaves the physios
        // out.
        for (const char* other : {"GreatGame", "injury", "SUSPENSION", ""}) {
            auto [p, author] = post(other);
            EXPECT_TRUE(author.type == "Fan" || author.type == "Influencer")
                << other << ": " << author.type;
            // Doubling the likes avoids a division in the test. The lower limit is met exactly
            // when an even follower count gets the largest first draw, as 2,000 followers with
            // 1,000 likes.
            EXPECT_GE(p.likes * 2, author.followers);
            EXPECT_LE(p.likes, author.followers);
            if (std::string(other) == "GreatGame") greatGameAuthors.insert(author.handle);
        }
    }
    // The 19 fans and 11 influencers make 30, so each account of the general pool has to be drawn
    // at least once.
    EXPECT_EQ(greatGameAuthors.size(), 30u);
}

TEST_F(PostAuthorTest, NoAccountsLeavesAStrangerAndNoReactions) {
    MailSocial p;
    p.detail = "Injury";
    assignPostAuthor(p);
    // Without accounts the sender is still filled in, but with an iden that belongs to nobody.
    // Code that follows it has to be ready to find nothing.
    EXPECT_FALSE(p.senderIden.empty());
    EXPECT_FALSE(store().find<Media>(p.senderIden));
    EXPECT_EQ(p.likes + p.shares + p.comments, 0);
}

TEST_F(PostAuthorTest, StoredPostsGetAuthorsInTheCallersWrite) {
    // The save upgrade: seed the accounts, then give every stored post an author, in one write.
    store().write([](WriteTx& tx) {
        for (const char* detail : {"Injury", "Suspension", "GreatGame"}) {
            MailSocial p;
            p.type = "Social";
            p.detail = detail;
            tx.add(p);
        }
        // This row shares its detail with an injury post and differs just in type, so it shows
        // that the type decides which rows get an author.
        MailSocial mail;
        mail.type = "Mail";
        mail.detail = "Injury";
        tx.add(mail);
    });
    store().write([](WriteTx& tx) {
        // Seeding has to come before the loop, or the posts would get unknown senders and no
        // reactions. The accounts are not committed yet at that point, so the draw must already
        // see them within the same write.
        seedMediaAccounts(tx);
        for (MailSocial* p : tx.query<MailSocial>(field(&MailSocial::type) == "Social"))
            tx.update(*p, [](MailSocial& m) { assignPostAuthor(m); });
    });
    for (const MailSocial& p : store().fetch<MailSocial>()) {
        if (p.type == "Mail") {
            EXPECT_TRUE(p.senderIden.empty());
            continue;
        }
        const std::optional<Media> author = store().find<Media>(p.senderIden);
        ASSERT_TRUE(author) << p.detail;
        // For a great-game post the type is compared with itself, so any author passes. Just the
        // two kinds with a pool of their own are checked here.
        EXPECT_EQ(author->type, p.detail == "Injury"       ? "Physio"
                                : p.detail == "Suspension" ? "Influencer"
                                                           : author->type);
        EXPECT_GT(p.likes, 0);
    }
}

}  // namespace
}  // namespace ostrel
