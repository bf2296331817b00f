// The prospect cards' texts at their bounds: combine ranks and their colours, the letters and
// colours of scouted ratings, measures, the technique rows and the older card's projection.
#include "ui/draft/prospect_card_texts.h"

#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "league/season_label.h"

namespace ostrel::testing {
namespace {

TEST(ProspectCardTexts, RanksLettersColoursAndMeasures) {
    // Zero and below give a dash instead of an ordinal. 11, 12 and 13 take TH although they end in
    // 1, 2 and 3, while 21, 22 and 23 go back to ST, ND and RD.
    const std::vector<std::pair<Int, std::string>> ranks{
        {0, "-"},     {-3, "-"},    {1, "1ST"},   {2, "2ND"},    {3, "3RD"},   {4, "4TH"},
        {11, "11TH"}, {12, "12TH"}, {13, "13TH"}, {21, "21ST"},  {22, "22ND"}, {23, "23RD"},
        {61, "61ST"}, {63, "63RD"}, {71, "71TH"}, {101, "101TH"}};
    for (const auto& [rank, text] : ranks) EXPECT_EQ(combineRankText(rank), text) << rank;
    // Neighbouring ranks pin the edges: 3 is the last dark green and 4 is green, 10 is the last
    // amber and 11 is red. A rank of 0 still gets a colour, the best one.
    const std::vector<std::pair<Int, std::string>> rankColours{
        {0, "RatDarkGreen"}, {3, "RatDarkGreen"}, {4, "RatGreen"},   {7, "RatAmber"},
        {10, "RatAmber"},    {11, "RatRed"},      {16, "RatDarkRed"}};
    for (const auto& [rank, name] : rankColours)
        EXPECT_EQ(combineRankColorName(rank), name) << rank;

    // Letter and colour change at different ratings, so both are checked on each row. 50 and 51
    // are both E+ but go from dark red to red; 80 and 81 are both B+ but go from green to dark
    // green.
    const std::vector<std::tuple<Int, std::string, std::string>> scouted{
        {44, "F", "RatDarkRed"},    {45, "E", "RatDarkRed"},   {50, "E+", "RatDarkRed"},
        {51, "E+", "RatRed"},       {70, "C+", "RatAmber"},    {80, "B+", "RatGreen"},
        {81, "B+", "RatDarkGreen"}, {89, "A", "RatDarkGreen"}, {90, "A+", "RatDarkGreen"}};
    for (const auto& [rating, letter, colour] : scouted) {
        EXPECT_EQ(scoutedRatingLetter(rating), letter) << rating;
        EXPECT_EQ(scoutedRatingColorName(rating), colour) << rating;
    }
    // This scale is separate from the scouted one above: 70 is C here and C+ there, 80 is A here
    // and B+ there. Each letter is tested at both ends of its band, such as 75 and 79 for B.
    const std::vector<std::pair<Int, std::string>> attributes{{0, "D"},  {69, "D"}, {70, "C"},
                                                              {74, "C"}, {75, "B"}, {79, "B"},
                                                              {80, "A"}, {86, "A"}, {87, "A+"}};
    for (const auto& [rating, letter] : attributes)
        EXPECT_EQ(attributeGradeLetter(rating), letter) << rating;

    // 74 inches are 6 times 12 with 2 over. The next two leave 10 over, so the inches also run to
    // two digits.
    EXPECT_EQ(feetAndInches(74), "6' 2\"");
    EXPECT_EQ(feetAndInches(34), "2' 10\"");
    EXPECT_EQ(feetAndInches(118), "9' 10\"");
    // The second decimal is kept even when it is zero, so 450 reads 4.50 and not 4.5.
    EXPECT_EQ(hundredthsText(452), "4.52");
    EXPECT_EQ(hundredthsText(450), "4.50");

    // A prospect with no scouted technique has the adaptability row alone.
    PlayerNew blank;
    blank.adaptability = 61;
    EXPECT_EQ(scoutedTechniqueRows(blank),
              (std::vector<RatingRow>{{"Adaptability", "61", "adaptability"}}));
    // Catching is set before the short pass, yet the short pass must come out first: the order of
    // the rows is the function's own.
    blank.catchingScout = 70;
    blank.sPassAccScout = 66;
    const auto rows = scoutedTechniqueRows(blank);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (RatingRow{"Short Pass", "66", "sPassAcc"}));
    EXPECT_EQ(rows[1], (RatingRow{"Catching", "70", "catching"}));
}

TEST_F(DraftRoomTest, TheOlderCardsProjection) {
    const Int y = gameState().curSeason;
    // Sorted from the highest projection down, so an index in this list is the place in the class
    // counted from zero.
    const auto order = store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == y,
                                                {by(&PlayerNew::projDraftScore, false)});
    ASSERT_GT(order.size(), 224u);
    // Places count from zero: 4 is the fifth prospect and 5 the sixth. Place 32 is the 33rd, first
    // of round two, and 223 is the 224th, the last of seven rounds of 32.
    const std::vector<std::pair<std::size_t, std::string>> places{
        {0, "PROJ TOP 5"},       {4, "PROJ TOP 5"},      {5, "PROJ TOP 10"},
        {23, "PROJ MID RD 1"},   {24, "PROJ LATE RD 1"}, {32, "PROJECTED RD 2"},
        {223, "PROJECTED RD 7"}, {224, "PROJECTED UDFA"}};
    for (const auto& [place, text] : places) {
        // Ties in the projection would move a place; the league's scores are distinct enough
        // that these places hold their own score.
        if (order[place].projDraftScore == order[place + 1].projDraftScore ||
            (place > 0 && order[place].projDraftScore == order[place - 1].projDraftScore))
            continue;
        EXPECT_EQ(cardProjectionText(order[place]), text) << place;
    }
    // Once he has a club, the card names club and pick in place of the projection. The stored pick
    // counts from zero, so 0 reads PICK 1.
    PlayerNew drafted = order[0];
    drafted.team = "ORK";
    drafted.draftNum = 0;
    EXPECT_EQ(cardProjectionText(drafted), "ORK - PICK 1");

    // Two seasons from his draft, the text turns on his intake year and the week: an intake last
    // season names the draft year, while one of three seasons ago reads differently in week 0 and
    // week 4.
    PlayerNew college;
    college.draftSeason = y + 2;
    college.draftCollegeIntake = y - 1;
    EXPECT_EQ(cardProjectionText(college), sznYearLabelShort(y + 2) + " Draft Eligible");
    college.draftCollegeIntake = y - 3;
    gameState().curWeek = 0;
    EXPECT_EQ(cardProjectionText(college), "Return To College");
    gameState().curWeek = 4;
    EXPECT_EQ(cardProjectionText(college), "Eligible next Draft");
}

}  // namespace
}  // namespace ostrel::testing
