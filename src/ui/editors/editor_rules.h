// What both editors derive alike: a typed whole number, the colour of a value box, money and
// year texts, the growth still ahead of a loaded sheet, and the development curve drawn afresh
// after every edit with this season's points, the value rating and a decline toward the end of
// the career.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"
#include "ui/kit/color.h"

namespace ostrel {

// An optional sign and decimal digits that fit a signed 64-bit number; nothing else.
std::optional<Int> parseWholeNumber(std::string_view text);

// The rating colour of offset + factor x the typed number; clear for anything else.
Color editorValueColor(std::string_view text, Int factor, Int offset);

// "$1.2m": the tenth of a million cut toward zero.
std::string editorMoney(Int dollars);
// "1 Year", "3 Years" and the short "1 Yr", "3 Yrs" (below 2: singular).
std::string editorYears(Int years);
std::string editorYearsShort(Int years);

// The points of the next three seasons' curve entries after `yearIndex`, with this season's
// points left (each counted only when positive; entries past the curve's end skipped).
Int growthAhead(Int seasonPointsLeft, const std::vector<Int>& curve, Int yearIndex);

// Points between the weighted skill means of two ratings: the mean of a rating R is
// (R - 89) / 2 + 89, truncated toward zero, in hundredths.
Int editedGrowthPoints(Int rating, Int potentialRating);

struct EditedDevelopment {
    std::vector<Int> curve;
    Int seasonPoints = 0;  // this season's entry
    Int valueRating = 0;   // the rating plus this season's points / 50, at most 99
};
// A curve of `length` entries from the first season on: 0 for each season before this one
// (`seasonsSinceStart` of them), then the points to gain spread over this season (its share
// by the weeks left) and the next two, and from `declineAt` - 3 on a decline that steepens to
// the end. Entries that fall outside the curve are skipped, never read.
EditedDevelopment drawEditedDevelopment(Int rating, Int potentialRating, Int seasonsSinceStart,
                                        Int declineAt, std::size_t length);

}  // namespace ostrel
