// The draft room's cells and texts: pick numbers, projections, stars and grades, the prospect
// row in its modes, the upcoming-pick item and the pick row.
#include <gtest/gtest.h>

#include "cpu/positional_needs.h"
#include "draft_fixture.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/draft/draft_pick_cells.h"
#include "ui/look/draft_texts.h"

namespace ostrel::testing {
namespace {

// Checks the draft room's text helpers on plain numbers, then the cells that show such texts on a
// generated league. Picks are counted in two ways that must not be mixed: pick numbers start at 1,
// while indexes, projected places and a player's draftNum start at 0. The cell tests configure the
// same cell several times, so they also show what a new configuration replaces.
TEST(DraftTexts, PickNumbersProjectionsStarsAndCombine) {
    // A round has 32 picks: 33 is one past the first round and gives round 2, pick 01, and 224 = 7
    // * 32 is the last pick. Zero still gives round 1, with pick 00.
    const std::vector<std::tuple<Int, std::string, std::string>> numbers{
        {1, "1", "01"},  {32, "1", "32"},  {33, "2", "01"},
        {36, "2", "04"}, {224, "7", "32"}, {0, "1", "00"}};
    for (const auto& [n, round, pick] : numbers) {
        EXPECT_EQ(pickRoundText(n), round) << n;
        EXPECT_EQ(pickInRoundText(n), pick) << n;
    }
    // Places count from 0, so 9 is the tenth and last early one. Later rounds are place / 32 + 1:
    // 63 gives 2, 64 gives 3, and 224 is past the seventh round.
    const std::vector<std::pair<Int, std::string>> places{
        {0, "EARLY 1ST"}, {9, "EARLY 1ST"}, {10, "MID 1ST"}, {23, "MID 1ST"},
        {24, "LATE 1ST"}, {31, "LATE 1ST"}, {32, "ROUND 2"}, {63, "ROUND 2"},
        {64, "ROUND 3"},  {223, "ROUND 7"}, {224, "UDFA"}};
    for (const auto& [place, text] : places) EXPECT_EQ(projectedPlaceText(place), text) << place;

    // Half stars: "" none, "h" half, "f" full, for stars 1 to 5.
    auto row = [](Int rating) {
        std::string out;
        for (int s = 1; s <= 5; ++s) {
            // An empty symbol is no star; any name other than the full star counts as a half.
            const Symbol sym = draftStarSymbol(s, rating);
            out += sym.empty() ? '-' : sym == "star.fill" ? 'f' : 'h';
        }
        return out;
    };
    // The ratings sit around the steps: 45 earns the first half star, 77 adds half of the fourth
    // where 72 does not, and 99 gains nothing over 90.
    EXPECT_EQ(row(44), "-----");
    EXPECT_EQ(row(45), "h----");
    EXPECT_EQ(row(72), "fff--");
    EXPECT_EQ(row(77), "fffh-");
    EXPECT_EQ(row(90), "fffff");
    EXPECT_EQ(row(99), "fffff");
    EXPECT_EQ(compactStarCount(62, 75), 3);
    EXPECT_EQ(compactStarCount(0, 0), 0);
    EXPECT_EQ(compactStarCount(95, 95), 5);
    EXPECT_EQ(combineScoreText(7.4), "7.4");
    EXPECT_EQ(combineScoreText(6), "6.0");
}

TEST_F(DraftRoomTest, PickCells) {
    const Int season = gameState().curSeason;
    // A number past 224 or a season without picks returns a pick with an empty team id, which is
    // how a caller can tell that none was found.
    EXPECT_TRUE(draftPickByNumber(225, season).curTmIden.empty());
    EXPECT_TRUE(draftPickByNumber(1, season + 5).curTmIden.empty());
    EXPECT_EQ(draftPickByNumber(35, season).iden, draftPickAtIndex(34)->iden);

    UpcomingCellVC item;
    item.configurePick(*draftPickAtIndex(2));  // the user's
    EXPECT_EQ(item.detailText->text, gameState().userTeam.name);
    EXPECT_EQ(item.detailText->font, Font::system(12, true));
    EXPECT_EQ(item.detailText->textColor->name(), "CustomBlack");
    // The same item now shows another club's pick, so the user's font and colour must be replaced.
    item.configurePick(*draftPickAtIndex(0));
    EXPECT_EQ(item.detailText->font, Font::system(10));
    EXPECT_EQ(item.detailText->textColor->name(), "CustomDarkGray");

    DraftPicksCellVC row;
    // The index is turned into a round and a pick counted from 1: 32 is the 33rd pick, so round 2,
    // pick 1, here without the leading zero.
    const std::vector<std::tuple<Int, std::string, std::string>> cases{
        {0, "RD: 1", "PK: 1"}, {32, "RD: 2", "PK: 1"}, {223, "RD: 7", "PK: 32"}};
    for (const auto& [index, rd, pk] : cases) {
        row.configurePick(index);
        EXPECT_EQ(row.plyrRd->text, rd);
        EXPECT_EQ(row.plyrPick->text, pk);
        EXPECT_EQ(row.temName->text, draftPickAtIndex(index)->curTeamNew().name);
    }
    // The row still shows index 223 from the loop. The ranking runs from greatest need to least,
    // so strengths are read from its end backwards, and it must hold at least 12 entries.
    const auto needs = rankTeamNeeds(draftPickAtIndex(223)->curTeamNew());
    EXPECT_EQ(row.temNeeds->text, needs[0] + ", " + needs[1] + ", " + needs[2]);
    EXPECT_EQ(row.temStrength->text, needs[11] + ", " + needs[10] + ", " + needs[9]);
    row.configurePick(300);  // no such pick: the row keeps what it showed
    EXPECT_EQ(row.plyrRd->text, "RD: 7");
}

TEST_F(DraftRoomTest, ProspectRowModes) {
    // A copy of a player not yet picked, as draftNum is -1; the changes below stay in the copy and
    // don't reach the store.
    PlayerNew p =
        *store().first<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason &&
                                  field(&PlayerNew::draftNum) == Int{-1});
    p.forename = "E\u0301mile";  // an É written as E and its accent
    p.surname = "Reed";
    p.userDraftCurrent = 62;
    p.userDraftPotential = 75;
    p.relCombineScore = 8;
    p.scoutTechScore = 85;
    p.scoutMentalScore = 61;
    p.scoutInterviewScore = 45;
    p.interviewFog = true;

    BPACellVC grades(BPACellVC::Prototype::Grades);
    // Passing the player's own id as the second argument marks him as recommended; the empty id
    // used for the Detail row leaves the mark hidden.
    grades.configureProspect(p, p.iden, false, false, "Grades", 0);
    // The initial must keep the letter and its combining accent together, so cutting after one
    // byte or code point would fail.
    EXPECT_EQ(grades.playerNameLabel->text, "E\u0301. Reed");
    EXPECT_EQ(grades.starNum->text, "3");
    EXPECT_EQ(grades.physGrade->text, "8.0");
    EXPECT_EQ(grades.techGrade->text, "A");
    EXPECT_EQ(grades.mentalGrade->text, "E");
    // The fog hides the interview grade; the same score of 45 reads "C" once the fog is lifted
    // below.
    EXPECT_EQ(grades.interviewGrade->text, "-");
    EXPECT_EQ(grades.playerRoundProjLabel->text.substr(0, 2), "RD");
    EXPECT_FALSE(grades.recommendBg->hidden);
    EXPECT_EQ(grades.backgroundColor->name(), "ThemeVeryLightGray");

    p.interviewFog = false;
    BPACellVC detail(BPACellVC::Prototype::Detail);
    detail.configureProspect(p, "", false, false, "Detail", 1);
    EXPECT_EQ(detail.playerNameLabel->text, "E\u0301mile Reed");
    EXPECT_EQ(detail.interviewGrade->text, "C");
    EXPECT_EQ(detail.potentialGrade->text, "C");
    // The array counts from 0, so index 1 is the second star.
    EXPECT_EQ(detail.starCur[1]->symbol, "star.fill");  // 62: two stars
    EXPECT_EQ(detail.starCur[2]->symbol, "");
    EXPECT_TRUE(detail.recommendBg->hidden);
    EXPECT_EQ(detail.backgroundColor->name(), "CustomWhite");
    EXPECT_EQ(detail.plyrShortlist->symbol, "");

    // A drafted player with true ratings shown: his pick, his ring, and no grades touched.
    p.team = "AAA";
    p.draftNum = 0;
    p.curRatingOVR = 87;
    BPACellVC rat(BPACellVC::Prototype::SimpleRat);
    rat.configureProspect(p, "", true, true, "Simple", 0);
    // draftNum 0 is the first pick overall, written as round 1, pick 01, then the club.
    EXPECT_EQ(rat.playerStyleLabel->text, "1.01 - AAA");
    EXPECT_EQ(rat.ratingNum->text, "87");
    EXPECT_EQ(rat.ratingCircle->tintColor->name(), "RatDarkGreen");
    EXPECT_EQ(rat.playerRoundProjLabel->font.size, 16);
    EXPECT_EQ(projectedDraftSlotText(p), "PICK #1");
    // Valid picks are 0 to 223, so 224 means he went through the draft unpicked.
    p.draftNum = 224;
    EXPECT_EQ(projectedDraftSlotText(p), "UNDRAFTED");
    p.team = "Rookie";
    // draftNum is still 224 here, so a later draft season must take precedence over it.
    p.draftSeason = gameState().curSeason + 1;
    EXPECT_EQ(projectedDraftSlotText(p), "INELIGIBLE");
    EXPECT_EQ(projectedDraftRoundText(p), "NA");
}

}  // namespace
}  // namespace ostrel::testing
