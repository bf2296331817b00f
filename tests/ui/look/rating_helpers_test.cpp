// The rating colour scale, tier labels, star images, rating changes and the owner-goal check,
// at their cut-offs.
#include <gtest/gtest.h>

#include "ui/look/rating_display.h"
#include "ui/look/rating_stars.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

// Checks the helpers that turn a number into a colour, label, star or arrow text, mostly with
// values on both sides of a cut-off, so moving a limit by one point fails a case. The owner-goal
// test differs: its answer also depends on the season length and current week, which it sets in
// the shared game state before each group of calls. That is why it alone runs on the store
// fixture.
TEST(RatingDisplay, ColourStepsAtEveryCutOff) {
    const std::pair<long, const char*> ratings[] = {
        {87, "RatDarkGreen"}, {86, "RatGreen"}, {80, "RatGreen"}, {79, "RatAmber"},
        {75, "RatAmber"},     {74, "RatRed"},   {70, "RatRed"},   {69, "RatDarkRed"}};
    for (auto [rating, name] : ratings) EXPECT_EQ(ratingColorName(rating), name) << rating;

    // Ranks run the other way from ratings: a lower number is better, so even -3 takes the best
    // colour.
    const std::pair<long, const char*> ranks[] = {
        {-3, "RatDarkGreen"}, {5, "RatDarkGreen"}, {6, "RatGreen"},
        {12, "RatGreen"},     {13, "RatAmber"},    {20, "RatAmber"},
        {21, "RatRed"},       {27, "RatRed"},      {28, "RatDarkRed"}};
    for (auto [rank, name] : ranks) EXPECT_EQ(leagueRankColor(rank).name(), name) << rank;

    // The better colour needs more than 85, 70, 50 or 35 percent; the limit itself belongs to the
    // colour below.
    const std::pair<long, const char*> percents[] = {
        {100, "RatDarkGreen"}, {86, "RatDarkGreen"}, {85, "RatGreen"}, {71, "RatGreen"},
        {70, "RatAmber"},      {51, "RatAmber"},     {50, "RatRed"},   {36, "RatRed"},
        {35, "RatDarkRed"},    {0, "RatDarkRed"}};
    for (auto [p, name] : percents) EXPECT_EQ(percentColor(p).name(), name) << p;

    // Grades are fractional and their limits are exclusive too: 8.01 is dark green while 8.0 is
    // only green.
    const std::pair<double, const char*> grades[] = {
        {10.5, "RatDarkGreen"}, {8.01, "RatDarkGreen"}, {8.0, "RatGreen"},  {6.0, "RatAmber"},
        {4.0, "RatRed"},        {2.01, "RatRed"},       {2.0, "RatDarkRed"}};
    for (auto [g, name] : grades) EXPECT_EQ(gradeColorName(g), name) << g;
}

TEST(RatingDisplay, TierLabels) {
    const std::tuple<long, const char*, const char*> tiers[] = {
        {69, "PRACTICE SQUAD", "PRACTICE"},    {70, "BACKUP", "BACKUP"},
        {75, "ROTATION", "ROTATION"},          {86, "STARTER", "STARTER"},
        {93, "FRANCHISE PLAYER", "FRANCHISE"}, {94, "GENERATIONAL TALENT", "GEN TALENT"}};
    for (auto [rating, label, shortLabel] : tiers) {
        EXPECT_EQ(ratingTierLabel(rating), label) << rating;
        EXPECT_EQ(ratingTierShortLabel(rating), shortLabel) << rating;
    }
}

TEST(RatingStars, HalfStarSteps) {
    // A row of five stars as F (full), H (half) and . (empty).
    auto row = [](Symbol (*image)(int, long), long rating) {
        // Positions 1 to 5 are asked one at a time, as a row of image views would, and joined so
        // that a whole row compares as one string.
        std::string stars;
        for (int p = 1; p <= 5; ++p) {
            const Symbol s = image(p, rating);
            stars += s == "star.fill" ? 'F' : s == "star.leadinghalf.fill" ? 'H' : '.';
        }
        return stars;
    };
    // Each half star is worth 5 points above the 46 that gives one full star: 61 is three steps
    // higher, so two and a half. The lowest row is a half star, even at 0.
    const std::pair<long, const char*> ratings[] = {{86, "FFFFF"}, {85, "FFFFH"}, {76, "FFFF."},
                                                    {61, "FFH.."}, {46, "F...."}, {45, "H...."},
                                                    {0, "H...."}};
    for (auto [rating, stars] : ratings) EXPECT_EQ(row(ratingStarImage, rating), stars) << rating;
    // A mentor's stars step by 4 points.
    const std::pair<long, const char*> mentors[] = {{97, "FFFFF"}, {96, "FFFFH"}, {81, "FFF.."},
                                                    {68, "F...."}, {65, "F...."}, {64, "H...."}};
    // From one star at 65, a rating of 81 is 16 points or four half steps higher, which makes
    // three stars.
    for (auto [rating, stars] : mentors) EXPECT_EQ(row(mentorStarImage, rating), stars) << rating;
}

TEST(RatingDisplay, RatingChangeTextAndColour) {
    EXPECT_EQ(ratingDeltaText(0), "-");
    // The escape takes exactly four hex digits, so this is the up arrow followed by the digit 3.
    // The arrow carries the sign, and -2 therefore shows no minus.
    EXPECT_EQ(ratingDeltaText(3), "\u21913");
    EXPECT_EQ(ratingDeltaText(-2), "\u21932");
    EXPECT_EQ(ratingDeltaColor(0), Color::systemLightGray());
    EXPECT_EQ(ratingDeltaColor(1).name(), "RatDarkGreen");
    EXPECT_EQ(ratingDeltaColor(-1).name(), "RatDarkRed");
}

using OwnerGoal = StoreTest;

TEST_F(OwnerGoal, OnCourseByWeekGoalAndPlayoffRound) {
    GameState& state = gameState();
    state.curSeasonLength = 18;
    state.curWeek = 3;
    EXPECT_TRUE(ownerGoalOnTrack(1, 32, 0, 16));  // before week 4 every club is on course

    state.curWeek = 10;
    // For a goal of 12 the fourth argument decides, with 7 as the last value that passes; the 30
    // does not count against the club.
    EXPECT_TRUE(ownerGoalOnTrack(12, 30, 0, 7));
    EXPECT_FALSE(ownerGoalOnTrack(12, 30, 0, 8));
    // For a goal of 20 the second argument decides instead: it may equal the goal but not exceed
    // it, whatever the fourth one is.
    EXPECT_TRUE(ownerGoalOnTrack(20, 20, 0, 16));
    EXPECT_FALSE(ownerGoalOnTrack(20, 21, 0, 1));

    state.curWeek = 20;  // the second playoff week: two rounds can have been reached
    EXPECT_FALSE(ownerGoalOnTrack(1, 1, 1, 1));
    EXPECT_TRUE(ownerGoalOnTrack(1, 1, 2, 1));
    EXPECT_TRUE(ownerGoalOnTrack(0, 1, 2, 1));   // a goal of 0 asks what a goal of 2 asks
    EXPECT_TRUE(ownerGoalOnTrack(10, 1, 1, 1));  // ranks 9 to 14 ask for one round
    state.curWeek = 22;
    // Week 22 is four weeks past the 18-week season, so a goal of 1 now needs four rounds.
    EXPECT_FALSE(ownerGoalOnTrack(1, 1, 3, 1));
    EXPECT_TRUE(ownerGoalOnTrack(1, 1, 4, 1));
    EXPECT_TRUE(ownerGoalOnTrack(20, 19, 0, 16));  // outside the playoff places: power rank only
}

}  // namespace
}  // namespace ostrel::testing
