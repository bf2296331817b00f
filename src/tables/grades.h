// Display cut-offs of player ratings and scores (half stars, grade letters) and the jersey
// number ranges of each position.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "store/record.h"
#include "tables/keyed_table.h"

namespace ostrel {

// A rating shows as n half stars of five, n being the entries after the first that it reaches.
inline constexpr std::array<Int, 11> starRatingCutoffs{0, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
inline constexpr std::array<std::string_view, 6> gradeLetters{"F", "E", "D", "C", "B", "A"};
// A score gets the letter at the largest index whose cut-off it reaches.
inline constexpr std::array<Int, 6> scoutGradeCutoffs{0, 50, 62, 70, 78, 85};
inline constexpr std::array<Int, 6> interviewGradeCutoffs{0, 15, 30, 45, 60, 80};

// 0 below 45 ... 10 from 90.
Int halfStarCount(Int rating);
// The letter of gradeLetters for a score under scoutGradeCutoffs or interviewGradeCutoffs;
// a score below every cut-off gets the first letter.
std::string_view gradeLetter(const std::array<Int, 6>& cutoffs, Int score);

// Flat lists of inclusive ranges: [low1, high1] or [low1, high1, low2, high2].
using JerseyRanges = FixedList<Int, 4>;

struct PositionJerseys {
    std::string_view key;  // position code
    JerseyRanges allowed;
    JerseyRanges preferred;
};

// clang-format off
inline constexpr PositionJerseys positionJerseys[] = {
    //  pos    allowed                    preferred
    {"QB",  {1, 19},              {1, 19}},
    {"RB",  {1, 49, 80, 89},      {20, 49}},
    {"WR",  {1, 49, 80, 89},      {10, 19, 80, 89}},
    {"TE",  {1, 49, 80, 89},      {40, 49, 80, 89}},
    {"OT",  {50, 79},             {50, 79}},
    {"OG",  {50, 79},             {50, 79}},
    {"C",   {50, 79},             {50, 79}},
    {"DT",  {50, 79, 90, 99},     {50, 79, 90, 99}},
    {"DE",  {50, 79, 90, 99},     {50, 79, 90, 99}},
    {"OLB", {1, 59, 90, 99},      {40, 59, 90, 99}},
    {"MLB", {1, 59, 90, 99},      {40, 59, 90, 99}},
    {"CB",  {1, 49},              {20, 49}},
    {"S",   {1, 49},              {20, 49}},
    {"K",   {1, 19},              {1, 19}},
    {"P",   {1, 19},              {1, 19}},
};
// clang-format on
static_assert(std::size(positionJerseys) == 15);

inline constexpr KeyedColumn<PositionJerseys, JerseyRanges> jerseyAllowedRanges{
    positionJerseys, &PositionJerseys::allowed, "jerseyAllowedRanges"};
inline constexpr KeyedColumn<PositionJerseys, JerseyRanges> jerseyPreferredRanges{
    positionJerseys, &PositionJerseys::preferred, "jerseyPreferredRanges"};

}  // namespace ostrel
