/*
 * Turns a prospect's stored numbers into the strings and colour names the draft cards show. The
 * functions keep no state of their own; the college and projection lines also read the current
 * season and week from the game state. Letters and colours come from small step tables walked from
 * the top, where the first matching step wins, so the order of a table's entries matters as much
 * as its bounds.
 */
#include "ui/draft/prospect_card_texts.h"

#include <cstdio>

#include "league/season_label.h"
#include "records/game_state.h"
#include "tables/grades.h"
#include "tables/positions.h"
#include "ui/look/college_texts.h"
#include "ui/look/draft_texts.h"

namespace ostrel {
namespace {

// The label of each technique, in the order of techSkillKeys.
constexpr std::array<std::string_view, 19> techniqueLabels{
    "Ball Security",  "Ball Stripping", "Skill Moves",   "Short Pass",    "Medium Pass",
    "Deep Pass",      "Throw On Run",   "Catching",      "Route Running", "Release",
    "Trucking",       "Elusiveness",    "Pass Block",    "Run Block",     "Tackle",
    "Block Shedding", "Man Coverage",   "Zone Coverage", "Kick Accuracy"};
// Labels and keys are paired by index. This check stops the build when the counts differ, but it
// can't notice two labels in swapped order.
static_assert(techniqueLabels.size() == techSkillKeys.size());

// The star ladder's letters, by the number of cut-offs a rating reaches (0 to 10).
constexpr std::array<std::string_view, 11> ladderLetters{"F",  "E", "E+", "D", "D+", "C",
                                                         "C+", "B", "B+", "A", "A+"};

// The reader of a table decides how `from` is compared: above it for scouted colours, at most it
// for combine ranks, at least it for attribute letters.
struct GradeStep {
    Int from;
    std::string_view text;
};
// The colour scale of scouted ratings: the first step a rating is above.
constexpr GradeStep scoutedColourSteps[] = {
    {starRatingCutoffs[8], "RatDarkGreen"},
    {starRatingCutoffs[6], "RatGreen"},
    {starRatingCutoffs[4], "RatAmber"},
    {starRatingCutoffs[2], "RatRed"},
};
// Combine ranks, best first: the first step a rank is at most.
constexpr GradeStep rankColourSteps[] = {
    {3, "RatDarkGreen"}, {6, "RatGreen"}, {10, "RatAmber"}, {15, "RatRed"}};
// Attribute letters: the first step a rating reaches.
constexpr GradeStep attributeSteps[] = {{87, "A+"}, {80, "A"}, {75, "B"}, {70, "C"}};

// Places count from 0 with 32 to a round: 32 / 32 + 1 is round 2, and 223 / 32 + 1 is round 7. The
// undrafted test must come first, or 224 would read as round 8.
std::string projectedPlace(Int place) {
    if (place > 223) return "PROJECTED UDFA";
    if (place >= 32) return "PROJECTED RD " + std::to_string(place / 32 + 1);
    if (place < 5) return "PROJ TOP 5";
    if (place < 10) return "PROJ TOP 10";
    if (place < 24) return "PROJ MID RD 1";
    return "PROJ LATE RD 1";
}

}  // namespace

std::vector<RatingRow> scoutedTechniqueRows(const PlayerNew& player) {
    std::vector<RatingRow> rows;
    for (std::size_t i = 0; i < techSkillKeys.size(); ++i) {
        const Int value = player.scoutedValue(techSkillKeys[i]);
        if (value > 0)
            rows.push_back({std::string(techniqueLabels[i]), std::to_string(value),
                            std::string(techSkillKeys[i])});
    }
    // Added without the above-0 test, so the list holds at least this row even when no technique
    // was scouted.
    rows.push_back({"Adaptability", std::to_string(player.adaptability), "adaptability"});
    return rows;
}

std::string combineRankText(Int rank) {
    if (rank <= 0) return "-";
    const Int last = rank % 10;
    // Leaves out 10 to 20, so the teens keep "TH": 12 ends in 2 but reads 12TH, while 22 reads
    // 22ND.
    const bool early = rank <= 63 && (rank < 10 || rank > 20);
    const char* suffix = "TH";
    if (early && last == 1) suffix = "ST";
    if (early && last == 2) suffix = "ND";
    if (early && last == 3) suffix = "RD";
    return std::to_string(rank) + suffix;
}

// The steps are upper bounds in rising order. Rank 7 passes over 3 and 6 and stops at 10, which
// gives "RatAmber".
std::string combineRankColorName(Int rank) {
    for (const GradeStep& step : rankColourSteps)
        if (rank <= step.from) return std::string(step.text);
    return "RatDarkRed";
}

std::string feetAndInches(Int inches) {
    return std::to_string(inches / 12) + "' " + std::to_string(inches % 12) + "\"";
}

std::string hundredthsText(Int hundredths) {
    char text[32];
    // The division is done in double because whole-number division would lose the decimals; "%.2f"
    // keeps a closing zero, so 450 reads 4.50.
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(hundredths) / 100.0);
    return text;
}

std::string attributeGradeLetter(Int rating) {
    for (const GradeStep& step : attributeSteps)
        if (rating >= step.from) return std::string(step.text);
    return "D";
}

std::string scoutedRatingLetter(Int rating) {
    // The count is used as an unchecked index, so it must stay within 0 to 10, the eleven entries
    // of ladderLetters.
    return std::string(ladderLetters[static_cast<std::size_t>(halfStarCount(rating))]);
}

std::string scoutedRatingColorName(Int rating) {
    // The comparison is strict, unlike the one for attribute letters: a rating equal to a cut-off
    // falls to the next step.
    for (const GradeStep& step : scoutedColourSteps)
        if (rating > step.from) return std::string(step.text);
    return "RatDarkRed";
}

std::string collegeLineText(const PlayerNew& player) {
    const GameState& s = gameState();
    std::string prefix;
    // The prefix appears before week 1. The draft season is tested first, so a player whose intake
    // and draft seasons are both the current one reads "Declared".
    if (s.curWeek < 1) {
        if (player.draftSeason == s.curSeason)
            prefix = "Declared - ";
        else if (player.draftCollegeIntake == s.curSeason)
            prefix = "New Intake - ";
        else
            prefix = "Returning - ";
    }
    return prefix + collegeYearText(player, collegeReferenceSeason(player)) + " - " +
           player.draftCollege;
}

std::string cardProjectionText(const PlayerNew& player) {
    const GameState& s = gameState();
    if (s.curSeason >= player.draftSeason) {
        // Picks are stored from 0, so a draftNum of 0 is shown as PICK 1; a negative one means no
        // pick.
        if (player.draftNum >= 0)
            return player.team + " - PICK " + std::to_string(player.draftNum + 1);
        // A past class's player nobody drafted has no place in this class.
        const auto place = classPlace(player);
        // This tests whether a place exists, not its value, so the top place, 0, is still
        // projected.
        return place ? projectedPlace(*place) : "UNDRAFTED";
    }
    // Reached while his draft season lies ahead. Eligibility starts three seasons after intake: an
    // intake of 2022 gives the week's wording from 2025, and before that the label of 2025.
    if (s.curSeason >= player.draftCollegeIntake + 3)
        return s.curWeek == 0 ? "Return To College" : "Eligible next Draft";
    return sznYearLabelShort(player.draftCollegeIntake + 3) + " Draft Eligible";
}

}  // namespace ostrel
