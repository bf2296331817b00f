// Suspension post templates and texts.
#include "news/suspension_posts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/random.h"
#include "news/post_text.h"

namespace ostrel {
namespace {

// Tells whether the text begins with one of the given heads. The conduct templates are checked
// with it, as they open with an emoji or a news phrase, and the match is exact to the byte,
// including the space after a colon.
bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> heads) {
    return std::any_of(heads.begin(), heads.end(),
                       [&](std::string_view h) { return text.starts_with(h); });
}

TEST(SuspensionPosts, DrugTemplatesHaveTheirShape) {
    std::set<std::string_view> distinct;
    for (const WeightedTemplate& t : drugSuspensionTemplates) {
        // Drug templates all weigh the same, so rows and entries are the same number here and the
        // 19 distinct texts are equally likely.
        EXPECT_EQ(t.entries, 1);
        distinct.insert(t.text);
        for (const char* slot : {"{name}", "{position}", "{team}"})
            EXPECT_TRUE(has(t.text, slot)) << t.text;
        EXPECT_FALSE(has(t.text, "{reason}")) << t.text;
        // The text has to close with the return slot and an exclamation mark. The draw test
        // further down depends on this when it expects drug texts to end in "week 9!".
        EXPECT_TRUE(t.text.ends_with("Back on {return}!") ||
                    t.text.ends_with("Return: {return}!") ||
                    t.text.ends_with("Expected back on {return}!"))
            << t.text;
        // Each test adds 0 or 1, so the sum is the number of different emoji in the text.
        // Repeating the same one would not raise it.
        const int emoji = has(t.text, "🚫") + has(t.text, "📢") + has(t.text, "🚧") +
                          has(t.text, "😞") + has(t.text, "😔");
        EXPECT_EQ(emoji, 1) << t.text;
        const bool appraised = std::ranges::any_of(
            std::initializer_list<std::string_view>{
                "a talented ", "a standout ", "an impressive ", "a skilled ", "a star ",
                "an exceptional ", "a remarkable ", "an outstanding ", "an extraordinary "},
            [&](std::string_view a) { return has(t.text, std::string(a) + "{position}"); });
        EXPECT_TRUE(appraised) << t.text;
    }
    EXPECT_EQ(distinct.size(), 19u);
}

TEST(SuspensionPosts, ConductTemplatesHaveTheirShape) {
    int entries = 0, reason = 0, position = 0, team = 0, doubled = 0;
    std::set<std::string_view> distinct;
    for (const WeightedTemplate& t : conductSuspensionTemplates) {
        entries += t.entries;
        doubled += t.entries == 2;
        distinct.insert(t.text);
        // Multiplying by the weight counts entries and not rows: a doubled template with a reason
        // adds 2. The sums thus say how many of the 23 entries mention the slot.
        reason += has(t.text, "{reason}") * t.entries;
        position += has(t.text, "{position}") * t.entries;
        team += has(t.text, "{team}") * t.entries;
        EXPECT_TRUE(has(t.text, "{name}")) << t.text;
        // The return date is left out of all conduct templates, which is how the draw test tells
        // the two sets apart.
        EXPECT_FALSE(has(t.text, "{return}")) << t.text;
        EXPECT_TRUE(startsWithAny(
            t.text, {"😡", "🚫", "💔", "😒", "🏈", "😠", "😤", "Breaking news: ", "Breaking: "}))
            << t.text;
        EXPECT_TRUE(t.text.ends_with("!")) << t.text;
    }
    // 17 single and 3 doubled templates give 20 texts and 17 + 6 = 23 entries.
    EXPECT_EQ(entries, 23);
    EXPECT_EQ(distinct.size(), 20u);
    EXPECT_EQ(doubled, 3);
    EXPECT_EQ(reason, 11);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(team, 9);

    std::set<std::string_view> tags(suspensionPostHashtags.begin(), suspensionPostHashtags.end());
    EXPECT_EQ(tags.size(), 23u);
    // The first and last entries fix both ends of the list, whose order is lost in the sorted set.
    EXPECT_EQ(suspensionPostHashtags.front(), "#suspended");
    EXPECT_EQ(suspensionPostHashtags.back(), "#noprofessionalism");
    for (std::string_view tag : tags) EXPECT_TRUE(tag.starts_with("#")) << tag;
}

TEST(SuspensionPosts, ReasonChoosesTheSetAndTheHashtagIsFree) {
    seedRandom(5);
    std::set<std::string> drugTags, drugTexts, conductTexts;
    // The inputs stay the same throughout, so two texts can differ just by their template.
    // Counting distinct texts then counts the templates drawn, and 2,000 rounds give even the
    // single entries ample chance to appear.
    for (int i = 0; i < 2000; ++i) {
        const PostText drug = suspensionPostText("Al Bee", "HBR", "QB", "week 9", "PEDs");
        EXPECT_TRUE(drug.text.ends_with("week 9!")) << drug.text;
        EXPECT_TRUE(has(drug.text, "Al Bee") && has(drug.text, "HBR") && has(drug.text, "QB"))
            << drug.text;
        drugTags.insert(drug.hashtag);
        drugTexts.insert(drug.text);

        // The reason is compared with its exact case: "peds" is not the drug reason and leads to
        // the conduct set.
        const PostText conduct = suspensionPostText("Al Bee", "HBR", "QB", "week 9", "peds");
        EXPECT_FALSE(has(conduct.text, "week 9")) << conduct.text;
        conductTexts.insert(conduct.text);
    }
    EXPECT_EQ(drugTexts.size(), 19u);
    // There are 20 and not 23 texts, since a doubled entry yields the same text as its twin.
    EXPECT_EQ(conductTexts.size(), 20u);
    // Drug posts alone bring up all 23 hashtags, so the hashtag is drawn from the full list
    // whatever the reason.
    EXPECT_EQ(drugTags.size(), 23u);
    EXPECT_TRUE(drugTags.contains("#idiot"));
}

}  // namespace
}  // namespace ostrel
