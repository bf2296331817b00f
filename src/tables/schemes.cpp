// The scheme tables, one row per scheme.
#include "tables/schemes.h"

#include <string>

#include "core/fatal.h"
#include "core/save_check.h"

namespace ostrel {
namespace {

// The order is the column order of the offence counts: countOf takes the index found here straight
// into CountRow::counts. Moving a name means moving that column in all three count tables.
constexpr std::string_view offPositions[] = {"QB", "RB", "WR", "TE", "OT", "OG", "C"};
constexpr std::string_view defPositions[] = {"DT", "DE", "OLB", "MLB", "CB", "S"};
// P comes before K, so counts[0] of the "Special" rows belongs to the punter.
constexpr std::string_view specialPositions[] = {"P", "K"};

// Tells which position list gives a row's counts their meaning.
enum class Unit { Offence, Defence, Special };

struct CountRow {
    std::string_view style;
    Unit unit;
    // Sized for the offence, the widest unit. A defence row fills six slots and "Special" two; the
    // rest are zero and stay unread, since lookups stop at the length of the unit's position list.
    std::array<Int, 7> counts;  // in the unit's position order
};

// clang-format off
//                                                  QB RB WR TE OT OG C
constexpr CountRow rosterRows[] = {
    {"Smashmouth", Unit::Offence,                  {2, 4, 4, 3, 4, 4, 2}},
    {"Option", Unit::Offence,                      {2, 4, 4, 3, 4, 4, 2}},
    {"Pro Style", Unit::Offence,                   {2, 4, 4, 3, 4, 4, 2}},
    {"West Coast", Unit::Offence,                  {2, 4, 4, 3, 4, 4, 2}},
    {"Spread", Unit::Offence,                      {2, 3, 5, 3, 4, 4, 2}},
    {"Air Raid", Unit::Offence,                    {2, 3, 5, 3, 4, 4, 2}},
    //                                              DT DE OLB MLB CB S
    {"4-3 Man", Unit::Defence,                     {3, 4, 4, 3, 4, 3}},
    {"4-3 Zone", Unit::Defence,                    {3, 4, 4, 3, 4, 3}},
    {"3-4 Man", Unit::Defence,                     {2, 4, 4, 4, 4, 3}},
    {"3-4 Zone", Unit::Defence,                    {2, 4, 4, 4, 4, 3}},
    {"4-2 Man", Unit::Defence,                     {4, 4, 3, 3, 4, 3}},
    {"4-2 Zone", Unit::Defence,                    {4, 4, 3, 3, 4, 3}},
    {"Hybrid Man", Unit::Defence,                  {3, 4, 4, 3, 4, 3}},
    {"Hybrid Zone", Unit::Defence,                 {3, 4, 4, 3, 4, 3}},
    //                                              P  K
    {"Special", Unit::Special,                     {1, 1}},
};

// Same styles and columns as rosterRows. Each defensive row adds up to 11, for example 1+2+2+2+2+2
// under "3-4 Man".
constexpr CountRow starterRows[] = {
    {"Smashmouth", Unit::Offence,                  {1, 2, 3, 1, 2, 2, 1}},
    {"Option", Unit::Offence,                      {1, 2, 3, 1, 2, 2, 1}},
    {"Pro Style", Unit::Offence,                   {1, 2, 3, 1, 2, 2, 1}},
    {"West Coast", Unit::Offence,                  {1, 2, 4, 1, 2, 2, 1}},
    {"Spread", Unit::Offence,                      {1, 1, 4, 1, 2, 2, 1}},
    {"Air Raid", Unit::Offence,                    {1, 1, 4, 1, 2, 2, 1}},
    {"4-3 Man", Unit::Defence,                     {2, 2, 2, 1, 2, 2}},
    {"4-3 Zone", Unit::Defence,                    {2, 2, 2, 1, 2, 2}},
    {"3-4 Man", Unit::Defence,                     {1, 2, 2, 2, 2, 2}},
    {"3-4 Zone", Unit::Defence,                    {1, 2, 2, 2, 2, 2}},
    {"4-2 Man", Unit::Defence,                     {2, 2, 1, 1, 3, 2}},
    {"4-2 Zone", Unit::Defence,                    {2, 2, 1, 1, 3, 2}},
    {"Hybrid Man", Unit::Defence,                  {2, 2, 2, 1, 2, 2}},
    {"Hybrid Zone", Unit::Defence,                 {2, 2, 2, 1, 2, 2}},
    {"Special", Unit::Special,                     {1, 1}},
};

// No count here is below the starter count of the same style and position. The hybrid styles part
// from the 4-3 ones in this table alone, with 3 MLB and 4 CB against 2 and 3.
constexpr CountRow rotationRows[] = {
    {"Smashmouth", Unit::Offence,                  {1, 3, 4, 2, 2, 2, 1}},
    {"Option", Unit::Offence,                      {1, 3, 4, 2, 2, 2, 1}},
    {"Pro Style", Unit::Offence,                   {1, 3, 4, 2, 2, 2, 1}},
    {"West Coast", Unit::Offence,                  {1, 2, 5, 2, 2, 2, 1}},
    {"Spread", Unit::Offence,                      {1, 2, 5, 2, 2, 2, 1}},
    {"Air Raid", Unit::Offence,                    {1, 2, 5, 2, 2, 2, 1}},
    {"4-3 Man", Unit::Defence,                     {3, 3, 3, 2, 3, 3}},
    {"4-3 Zone", Unit::Defence,                    {3, 3, 3, 2, 3, 3}},
    {"3-4 Man", Unit::Defence,                     {2, 3, 3, 3, 3, 3}},
    {"3-4 Zone", Unit::Defence,                    {2, 3, 3, 3, 3, 3}},
    {"4-2 Man", Unit::Defence,                     {3, 3, 2, 2, 4, 3}},
    {"4-2 Zone", Unit::Defence,                    {3, 3, 2, 2, 4, 3}},
    {"Hybrid Man", Unit::Defence,                  {3, 3, 3, 3, 4, 3}},
    {"Hybrid Zone", Unit::Defence,                 {3, 3, 3, 3, 4, 3}},
    {"Special", Unit::Special,                     {1, 1}},
};
// Six offensive styles, eight defensive and "Special" make 15. This checks the number of rows, not
// their names, so a new style has to be added to all three tables by hand.
static_assert(std::size(rosterRows) == 15 && std::size(starterRows) == 15 && std::size(rotationRows) == 15);

struct PlayMixRow {
    std::string_view scheme;
    // Slots follow playMixKinds. Under "Smashmouth" the running values 36, 49 and 100 leave 36 for
    // spass, 13 for dpass and 51 for rush; fg and punt repeat 100 and add nothing. The last slot
    // does not continue the total: it is -1, 0 or 1.
    std::array<Int, 7> mix;
};
//                                   NA spass dpass rush fg  punt score
constexpr PlayMixRow playMixRows[] = {
    {"Smashmouth", {0, 36, 49, 100, 100, 100, 0}},
    {"Option",     {0, 37, 50, 100, 100, 100, 0}},
    {"Pro Style",  {0, 43, 55, 100, 100, 100, 0}},
    {"West Coast", {0, 53, 58, 100, 100, 100, -1}},
    {"Spread",     {0, 48, 59, 100, 100, 100, 1}},
    {"Air Raid",   {0, 48, 62, 100, 100, 100, 1}},
};
static_assert(std::size(playMixRows) == 6);
// clang-format on

std::span<const std::string_view> positionsOf(Unit unit) {
    switch (unit) {
        case Unit::Offence:
            return offPositions;
        case Unit::Defence:
            return defPositions;
        case Unit::Special:
            return specialPositions;
    }
    // Reached just for a value outside the enumerators; the switch has no default, so compilers
    // can warn when a new unit is left out.
    return {};
}

// The reference points into a constant table, so it stays valid for the whole run. An unknown
// style does not return.
const CountRow& rowOf(std::span<const CountRow> rows, std::string_view style) {
    for (const auto& row : rows)
        if (row.style == style) return row;
    OSTREL_SAVE_DAMAGE("Unknown scheme - " + std::string(style));
}

// Finds the style's row, then the position's place within that row's unit. For "MLB" under "3-4
// Man" in starterRows the unit is the defence, "MLB" has index 3, and counts[3] is 2.
Int countOf(std::span<const CountRow> rows, std::string_view style, std::string_view position) {
    const CountRow& row = rowOf(rows, style);
    auto positions = positionsOf(row.unit);
    for (std::size_t i = 0; i < positions.size(); ++i)
        if (positions[i] == position) return row.counts[i];
    // The style is known here but the position belongs to another unit, such as "QB" under "4-3
    // Man". That is a wrong call rather than bad stored data, hence a different report from
    // rowOf's.
    OSTREL_FATAL("No count of " + std::string(position) + " under " + std::string(style));
}

}  // namespace

std::string_view positionCountStyle(std::string_view position, std::string_view offStyle,
                                    std::string_view defStyle) {
    for (std::string_view p : offPositions)
        if (p == position) return offStyle;
    for (std::string_view p : defPositions)
        if (p == position) return defStyle;
    // Whatever is in neither list lands here, including an unknown position. Such a name is not
    // caught until countOf looks for it under "Special" and stops.
    return specialTeamsStyle;
}

std::span<const std::string_view> styleCountPositions(std::string_view style) {
    return positionsOf(rowOf(rosterRows, style).unit);
}

// Offensive rows add up to 23 and defensive ones to 21, so with one P and one K the total is 46
// under any pair of schemes.
Int rosterCountsByStyle(std::string_view style, std::string_view position) {
    return countOf(rosterRows, style, position);
}
Int starterCountsByStyle(std::string_view style, std::string_view position) {
    return countOf(starterRows, style, position);
}
Int rotationCountsByStyle(std::string_view style, std::string_view position) {
    return countOf(rotationRows, style, position);
}

const std::array<Int, 7>& playbookPlayMix(std::string_view offScheme) {
    for (const auto& row : playMixRows)
        if (row.scheme == offScheme) return row.mix;
    // Defensive styles and "Special" end here too, as they have no play mix.
    OSTREL_SAVE_DAMAGE("Unknown offensive scheme - " + std::string(offScheme));
}

}  // namespace ostrel
