// Injury post wordings, their spread over the 239 entries, and the texts.
#include "news/injury_posts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/random.h"
#include "news/post_text.h"

namespace ostrel {
namespace {

// The slots of a wording in the order they appear.
std::string slotOrder(std::string_view text) {
    // A slot is listed as often as it occurs, so "{name} of {club}, {name}" would give
    // "name,club,name". That keeps wordings which repeat the name apart from the others.
    std::string order;
    for (std::size_t open = text.find('{'); open != std::string_view::npos;
         open = text.find('{', open + 1)) {
        // Relies on each opening brace having a closing one after it.
        const std::size_t close = text.find('}', open);
        if (!order.empty()) order += ",";
        order += text.substr(open + 1, close - open - 1);
    }
    return order;
}

TEST(InjuryPosts, WordingsSpreadOverTheEntriesAsStated) {
    std::set<std::string_view> distinct;
    std::map<int, int> wordingsByCount;
    std::map<std::string, int> entriesByOrder, entriesByJoiner, entriesByEmoji;
    for (const WeightedTemplate& w : injuryPostWordings) {
        distinct.insert(w.text);
        // This map counts wordings, while the other three add up entries, so a wording of weight
        // 16 counts once here and 16 times there.
        ++wordingsByCount[w.entries];
        entriesByOrder[slotOrder(w.text)] += w.entries;
        if (has(w.text, "{name} of {club}")) entriesByJoiner["of"] += w.entries;
        if (has(w.text, "{name} from {club}")) entriesByJoiner["from"] += w.entries;
        for (const char* emoji : {"💪", "🏈", "🙏", "🧡", "🏆", "🙌", "💔"})
            if (w.text.ends_with(emoji)) entriesByEmoji[emoji] += w.entries;
        // The article is part of each phrase and the position slot must follow directly, so "a
        // exceptional {position}" or a word in between would fail.
        const bool appraised = std::ranges::any_of(
            std::initializer_list<std::string_view>{"a standout", "an exceptional", "a fearless",
                                                    "a remarkable", "a talented", "a skilled",
                                                    "an impressive", "an outstanding", "a star",
                                                    "an extraordinary", "a gifted"},
            [&](std::string_view a) { return has(w.text, std::string(a) + " {position}"); });
        EXPECT_TRUE(appraised) << w.text;
    }
    EXPECT_EQ(distinct.size(), 60u);
    EXPECT_EQ(templateEntryCount(injuryPostWordings), 239);
    // Both totals can be checked from this map: 1 + 7 + 9 + 7 + 3 + 33 = 60 wordings, and 16 + 63
    // + 72 + 49 + 6 + 33 = 239 entries. Changing a weight means changing this map and the order,
    // joiner and emoji sums that the wording belongs to.
    EXPECT_EQ(wordingsByCount,
              (std::map<int, int>{{16, 1}, {9, 7}, {8, 9}, {7, 7}, {2, 3}, {1, 33}}));
    // The four orders add up to 239, so there is no entry with another order. A slot that is left
    // out or misspelt would show up as a new key.
    EXPECT_EQ(entriesByOrder,
              (std::map<std::string, int>{{"name,club,position,injury,return", 208},
                                          {"club,name,position,injury,return", 11},
                                          {"name,club,position,return,injury", 10},
                                          {"name,club,position,injury,name,return", 10}}));
    // These make 228 entries. The other 11 join name and club in neither way, and 11 is also the
    // number of entries that put the club first.
    EXPECT_EQ(entriesByJoiner, (std::map<std::string, int>{{"of", 159}, {"from", 69}}));
    // The sums reach 239, and a text can end with just one of these, so each entry closes with a
    // listed emoji.
    EXPECT_EQ(entriesByEmoji,
              (std::map<std::string, int>{
                  {"💪", 59}, {"🏈", 57}, {"🙏", 37}, {"🧡", 29}, {"🏆", 29}, {"🙌", 27}, {"💔", 1}}));

    std::set<std::string_view> tags(injuryPostHashtags.begin(), injuryPostHashtags.end());
    EXPECT_EQ(tags.size(), 30u);
    // The two indexes pin the order of the list, which the set above cannot show.
    EXPECT_EQ(injuryPostHashtags[11], "#FootballInjuryUpdate");
    EXPECT_EQ(injuryPostHashtags[29], "#InjuryRecovery");
}

TEST(InjuryPosts, KnownEntriesReadAsGiven) {
    // Single letters stand in for the inputs, so the expected texts show which slot went where.
    // Entries are dealt out in rounds over the rows, and the first round takes each of the 60
    // wordings once. The indexes used here are all below 60, so they are also row numbers.
    auto entry = [](int i) {
        return fillTemplate(
            templateEntry(injuryPostWordings, i),
            {{"name", "N"}, {"club", "C"}, {"position", "P"}, {"injury", "I"}, {"return", "R"}});
    };
    EXPECT_EQ(entry(0),
              "🚨 Injury Alert 🚨 N from C, a standout P, will be out due to a I. Expected back R! "
              "Wishing a speedy "
              "recovery! 🙏");
    EXPECT_EQ(entry(1),
              "Tough news for C! N, an exceptional P, suffered a I. Expected to return R. Sending "
              "positive "
              "vibes! 💪");
    // This wording names the player twice, and both slots have to be filled from the one value.
    EXPECT_EQ(
        entry(3),
        "Injury Report: N from C, a remarkable P, is in rehab after a I. Will miss N's plays but "
        "eagerly await their return R! 🏈");
    EXPECT_EQ(entry(6),
              "N of C, an impressive P, will be out until R due to a I. Stay strong and come back "
              "stronger! 💪");
    EXPECT_EQ(
        entry(18),
        "Stay positive, N of C! You're an extraordinary P, and you'll recover from this I soon! "
        "Expected to return R. 🧡");
}

TEST(InjuryPosts, TextCarriesEveryInputAndCommonWordingsComeUpMoreOften) {
    seedRandom(21);
    // So many draws are needed to tell the weights apart. The wording with 16 of 239 entries
    // should come up about 1,607 times, a share of 0.067. If each of the 60 wordings were equally
    // likely, the share would be 0.017, well outside the tolerance of 0.01.
    const int draws = 24'000;
    int positive = 0;
    std::set<std::string> tags;
    for (int i = 0; i < draws; ++i) {
        const PostText post = injuryPostText("Joe Ash", "WR", "KPT", "next season", "torn ACL");
        // ASSERT ends the test at the first text that lacks an input, which avoids a flood of
        // messages from thousands of draws.
        for (const char* input : {"Joe Ash", "WR", "KPT", "next season", "torn ACL"})
            ASSERT_TRUE(has(post.text, input)) << post.text;
        positive += post.text.starts_with("Stay positive, ");
        tags.insert(post.hashtag);
    }
    EXPECT_NEAR(positive / double(draws), 16.0 / 239, 0.01);
    // All hashtags have to turn up, so none of them is out of reach of the draw.
    EXPECT_EQ(tags.size(), 30u);
}

}  // namespace
}  // namespace ostrel
