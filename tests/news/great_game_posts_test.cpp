// Great-game post templates and texts.
#include "news/great_game_posts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/random.h"
#include "news/post_text.h"

namespace ostrel {
namespace {

TEST(GreatGamePosts, PointsAreCutToOneDecimal) {
    // Digits are cut and not rounded, so 45.27 gives 45.2 and 30.99 gives 30.9. The cut goes
    // towards zero, which makes -3.25 into -3.2 and not -3.3. The summed case needs a small
    // tolerance before the cut, or it would show 30.4.
    const std::pair<double, const char*> cases[] = {
        {45.27, "45.2"},   {41, "41.0"},
        {20.5, "20.5"},    {30.99, "30.9"},
        {100.04, "100.0"}, {0.1 + 0.2 + 30.2, "30.5"},  // a sum a hair below 30.5 still shows 30.5
        {-3.25, "-3.2"},   {-0.5, "-0.5"}};
    for (const auto& [points, text] : cases) EXPECT_EQ(greatGamePointsText(points), text) << points;
}

TEST(GreatGamePosts, OffensiveTemplatesHaveTheirShape) {
    // The set drops repeated texts, so its size also shows that no template was entered twice.
    std::set<std::string_view> distinct(offensiveGreatGameTemplates.begin(),
                                        offensiveGreatGameTemplates.end());
    EXPECT_EQ(distinct.size(), 30u);
    int club = 0, commaForm = 0, spaceForm = 0, king = 0, bracketForm = 0;
    for (std::string_view t : offensiveGreatGameTemplates) {
        for (const char* part : {"{name}", "{position}", "{points} fantasy points", "{yards} yards",
                                 "{touchdowns} TDs"})
            EXPECT_TRUE(has(t, part)) << t;
        club += has(t, "{name} of {team}");
        // The club may appear in just one form, directly after the name. A template with the team
        // slot anywhere else fails here even if the count of club forms still fits.
        EXPECT_EQ(has(t, "{team}"), has(t, "{name} of {team}")) << t;
        commaForm += has(t, "{position}, {name}");
        spaceForm += has(t, "{position} {name}");
        king += t.starts_with("The {position} King! 👑 ");
        // The two patterns cover the bracket after the bare name and after the club. They are
        // joined with "or", so a template adds at most one.
        bracketForm += has(t, "{name} ({position})") || has(t, "{name} of {team} ({position})");
    }
    // The four position forms add up to the whole set: 4 + 1 + 1 + 24 = 30. A new or reworded
    // template has to be reflected in these counts.
    EXPECT_EQ(club, 6);
    EXPECT_EQ(commaForm, 4);
    EXPECT_EQ(spaceForm, 1);
    EXPECT_EQ(king, 1);
    EXPECT_EQ(bracketForm, 24);
}

TEST(GreatGamePosts, DefensiveTemplatesHaveTheirShape) {
    std::set<std::string_view> distinct(defensiveGreatGameTemplates.begin(),
                                        defensiveGreatGameTemplates.end());
    EXPECT_EQ(distinct.size(), 30u);
    int club = 0, withPosition = 0;
    for (std::string_view t : defensiveGreatGameTemplates) {
        for (const char* part :
             {"{name}", "{points} fantasy points", "{takeaways} turnovers", "{sacks} sacks"})
            EXPECT_TRUE(has(t, part)) << t;
        club += has(t, "{name} of {team}");
        EXPECT_EQ(has(t, "{team}"), has(t, "{name} of {team}")) << t;
        const bool positioned = has(t, "{name} - {position}") || has(t, "{name} ({position})") ||
                                has(t, "{team} - {position}") || has(t, "{team} ({position})");
        // The comparison works both ways: a position slot has to stand in one of the four forms
        // above, and a template without one must not be counted as positioned. With 29 of 30
        // positioned, one template leaves the position out.
        EXPECT_EQ(positioned, has(t, "{position}")) << t;
        withPosition += positioned;
    }
    EXPECT_EQ(club, 6);
    EXPECT_EQ(withPosition, 29);

    std::set<std::string_view> tags(greatGamePostHashtags.begin(), greatGamePostHashtags.end());
    EXPECT_EQ(tags.size(), 19u);
    // Checking one index as well as the size ties down the order, which the set does not keep.
    EXPECT_EQ(greatGamePostHashtags[6], "#GameDay");
}

TEST(GreatGamePosts, TemplateGroupFollowsThePosition) {
    seedRandom(9);
    for (int i = 0; i < 200; ++i) {
        // Templates are drawn at random, so the checks are repeated over many draws from a fixed
        // seed and look just for what the whole group has in common. Negative yards keep their
        // sign in the text.
        const PostText qb = greatGamePostText("Cal Ray", "QB", "HBR", 4, -3, 45.27, 1, 2);
        EXPECT_TRUE(has(qb.text, "-3 yards") && has(qb.text, "45.2 fantasy points") &&
                    has(qb.text, "Cal Ray"))
            << qb.text;
        EXPECT_FALSE(has(qb.text, "turnovers")) << qb.text;
        EXPECT_TRUE(qb.hashtag.starts_with("#"));
        // A kicker and a punter get the defensive wording just like a linebacker. The 310 yards
        // passed in must leave no trace in it, and the counts are filled in without adjusting the
        // noun, hence "1 turnovers".
        for (const char* position : {"K", "P", "OLB"}) {
            const PostText other =
                greatGamePostText("Cal Ray", position, "HBR", 4, 310, 20.5, 1, 2);
            EXPECT_TRUE(has(other.text, "20.5 fantasy points") && has(other.text, "1 turnovers") &&
                        has(other.text, "2 sacks"))
                << other.text;
            EXPECT_FALSE(has(other.text, "yards")) << other.text;
        }
    }
}

}  // namespace
}  // namespace ostrel
