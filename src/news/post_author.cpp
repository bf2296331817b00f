// Post authors and reactions.
#include "news/post_author.h"

#include "core/random.h"
#include "store/store.h"

namespace ostrel {

// With 2,000 followers and draws 100, 5 and 4, likes are 200,000 / 200 = 1,000, shares 1,000 / 10
// = 100 and comments 1,000 / 5 = 200.
PostReactions postReactions(Int followers, Int r1, Int r2, Int r3) {
    PostReactions reactions;
    // Multiplying first keeps precision in the integer division: 200 followers with r1 = 50 give
    // 133 likes, where dividing first would give 100.
    reactions.likes = followers * 100 / (100 + r1);
    reactions.shares = reactions.likes / (5 + r2);
    reactions.comments = reactions.likes / (1 + r3);
    return reactions;
}

namespace {
Query<Media> authorPool(const std::string& detail) {
    if (detail == "Suspension") return field(&Media::type) == "Influencer";
    if (detail == "Injury") return field(&Media::type) == "Physio";
    return field(&Media::type) == "Fan" || field(&Media::type) == "Influencer";
}
}  // namespace

void assignPostAuthor(MailSocial& post) {
    Media author;  // stands in when no account is stored
    const std::vector<Media> pool = store().fetch<Media>(authorPool(post.detail));
    // The guard keeps an empty pool from being indexed.
    if (!pool.empty())
        author = pool[static_cast<std::size_t>(randomBelow(static_cast<Int>(pool.size())))];
    const Int r1 = randomBelow(101);
    const Int r2 = randomBelow(6);
    const Int r3 = randomBelow(5);
    const PostReactions reactions = postReactions(author.followers, r1, r2, r3);
    post.senderIden = author.iden;
    post.likes = reactions.likes;
    post.shares = reactions.shares;
    post.comments = reactions.comments;
}

}  // namespace ostrel
