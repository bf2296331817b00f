/*
 * Answers by name how much each skill weighs for an archetype or position, and what range a skill
 * has at a position. The weights are written as three wide tables with different columns; the
 * first weight lookup flattens them into one shared, read-only index that keeps just the non-zero
 * weights, in skillKeys order. The weight functions read that index, so no set-up call is needed.
 * Ranges stay in their own constant table, searched directly, with positionIndex choosing the
 * column. Compile-time checks on row counts and row sums guard against slips when the numbers are
 * edited.
 */
#include "tables/skills.h"

#include <array>
#include <string>
#include <vector>

#include "core/fatal.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// The weight tables as they are kept: three groups of rows, each over its own columns, with
// the sum every row must reach. A weight of 0 means the row does not weight the skill.
template <std::size_t N>
struct WeightRow {
    // An archetype or a position; both kinds share one key space, so a key must be unique across
    // all three groups, or the earlier row wins.
    std::string_view key;
    // One weight per column of the group, in the order of its column array. A row written with too
    // few numbers still compiles, with zeros at its end, and the sum check is what can reveal it.
    std::array<Int, N> weights;
    // Written per row because the target is not the same everywhere: "RBpower" and "RB" reach 99,
    // the others 100.
    Int sum;
};

// Both sizes are deduced from the array, so one function serves all three groups. Being constexpr,
// it runs inside the static_assert below and costs nothing at run time.
template <std::size_t N, std::size_t R>
constexpr bool rowsReachTheirSums(const WeightRow<N> (&rows)[R]) {
    for (const auto& row : rows) {
        Int total = 0;
        for (Int w : row.weights) total += w;
        if (total != row.sum) return false;
    }
    return true;
}

// clang-format off
constexpr std::array<std::string_view, 21> carrierColumns{
    "burst", "speed", "power", "agility", "jumping", "intelligence", "vision", "decisions", "sPassAcc",
    "mPassAcc", "dPassAcc", "throwOnRun", "skillMove", "trucking", "elusiveness", "catching", "routeRun",
    "releaseLine", "ballSecurity", "passBlock", "rushBlock"};
// Ball carriers and receivers.
constexpr WeightRow<21> carrierRows[] = {
    {"QBgunslinger", {  4,  4, 10,  0,  0,  7,  8,  8, 13, 20, 22,  3,  0,  0,  0,  0,  0,  0,  1,  0,  0}, 100},
    {"QBmanager", {  2,  2,  4,  0,  0, 12, 11, 11, 24, 18, 12,  2,  0,  0,  0,  0,  0,  0,  2,  0,  0}, 100},
    {"QBmobile", { 17, 15,  8,  8,  0,  4,  4,  5,  8,  7,  6,  8,  1,  2,  4,  0,  0,  0,  3,  0,  0}, 100},
    {"QB", {  7,  7,  7,  2,  0,  8,  8,  8, 17, 15, 13,  4,  1,  1,  1,  0,  0,  0,  1,  0,  0}, 100},
    {"RBblock", {  5,  5, 25,  5,  0,  5,  5,  5,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 45,  0}, 100},
    {"RBpower", { 15, 12, 17,  9,  0,  3,  3,  6,  0,  0,  0,  0,  2, 10, 10,  1,  1,  1,  5,  4,  0}, 99},
    {"RBreceiving", { 14, 12, 10,  8,  4,  3,  3,  4,  0,  0,  0,  0,  2,  2, 10, 10, 10,  5,  2,  1,  0}, 100},
    {"RB", { 11, 11, 17,  7,  1,  3,  3,  5,  0,  0,  0,  0,  2,  4, 10,  5,  5,  3,  2, 10,  0}, 99},
    {"WRdeep", { 15, 20,  4,  4,  5,  3,  3,  4,  0,  0,  0,  0,  2,  1,  2, 22,  8,  4,  2,  0,  1}, 100},
    {"WRposs", { 10,  5, 10,  4, 10,  4,  4,  5,  0,  0,  0,  0,  1,  1,  2, 25, 12,  4,  2,  0,  1}, 100},
    {"WR", { 12, 12,  7,  4,  7,  4,  4,  5,  0,  0,  0,  0,  1,  1,  2, 24, 10,  4,  2,  0,  1}, 100},
    {"TEblock", {  5,  5, 25,  5,  0,  7,  7,  6,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 20, 20}, 100},
    {"TEreceiving", { 10, 10, 15,  5,  5,  4,  4,  5,  0,  0,  0,  0,  0,  0,  0, 18,  7,  5,  2,  5,  5}, 100},
    {"TE", {  7,  8, 20,  5,  2,  5,  5,  5,  0,  0,  0,  0,  0,  0,  0, 12,  4,  3,  2, 11, 11}, 100},
};

// The order of the columns is free, because addRows matches them by name, but the rows below must
// follow it. Blocking totals 37 in each line row: "OLpass" splits it 30 and 7, "OLrush" 7 and 30,
// and "C", "OT" and "OG" 18 and 19.
constexpr std::array<std::string_view, 11> lineColumns{
    "burst", "speed", "power", "agility", "intelligence", "vision", "decisions", "releaseLine", "passBlock",
    "rushBlock", "kickAccuracy"};
// The line and the kickers.
constexpr WeightRow<11> lineRows[] = {
    {"OLpass", {  5,  5, 27,  5,  8,  5,  5,  3, 30,  7,  0}, 100},
    {"OLrush", {  5,  5, 27,  5,  8,  5,  5,  3,  7, 30,  0}, 100},
    {"C", {  5,  5, 27,  5,  8,  5,  5,  3, 18, 19,  0}, 100},
    {"OT", {  5,  5, 27,  5,  8,  5,  5,  3, 18, 19,  0}, 100},
    {"OG", {  5,  5, 27,  5,  8,  5,  5,  3, 18, 19,  0}, 100},
    {"Kfg", {  0,  0, 20,  0,  5,  5,  5,  0,  0,  0, 65}, 100},
    {"Kleg", {  0,  0, 40,  0,  5,  5,  5,  0,  0,  0, 45}, 100},
    {"K", {  0,  0, 30,  0,  5,  5,  5,  0,  0,  0, 55}, 100},
    {"P", {  0,  0, 30,  0,  5,  5,  5,  0,  0,  0, 55}, 100},
};

// "CB" and "S" share one set of weights, with 9 each for manCover and zoneCover, where "Dman" has
// 14 and 4 and "Dzone" 4 and 14. "DT" and "DE" are equal as well, so a change to one of a pair
// does not reach the other.
constexpr std::array<std::string_view, 15> defenceColumns{
    "burst", "speed", "power", "agility", "jumping", "intelligence", "vision", "decisions", "skillMove",
    "releaseLine", "tackle", "blockShedding", "manCover", "zoneCover", "ballStrip"};
// The defence.
constexpr WeightRow<15> defenceRows[] = {
    {"Dpass", { 10,  2, 20, 10,  0,  8,  5,  5,  5,  5,  0, 26,  0,  0,  4}, 100},
    {"Drush", {  5,  2, 30,  5,  0,  8,  7,  7,  1,  5,  0, 26,  0,  0,  4}, 100},
    {"DT", {  8,  2, 25,  7,  0,  8,  6,  6,  3,  5,  0, 26,  0,  0,  4}, 100},
    {"DE", {  8,  2, 25,  7,  0,  8,  6,  6,  3,  5,  0, 26,  0,  0,  4}, 100},
    {"Dcover", { 10,  5, 10,  4,  4, 11, 10,  6,  0,  2, 25,  3,  4,  4,  2}, 100},
    {"OLB", {  8,  3, 20,  6,  1,  9,  8,  6,  2,  4,  9, 15,  2,  4,  3}, 100},
    {"MLB", {  8,  3, 20,  6,  1,  9,  8,  6,  2,  4,  9, 15,  2,  4,  3}, 100},
    {"Dzone", { 10, 10,  5,  5,  4,  9,  9,  8,  0,  2, 19,  0,  4, 14,  1}, 100},
    {"Dman", { 10, 10,  5,  9,  6,  7,  7,  6,  0,  2, 19,  0, 14,  4,  1}, 100},
    {"CB", { 10, 10,  5,  9,  6,  7,  7,  6,  0,  2, 19,  0,  9,  9,  1}, 100},
    {"S", { 10, 10,  5,  9,  6,  7,  7,  6,  0,  2, 19,  0,  9,  9,  1}, 100},
};
// clang-format on

static_assert(std::size(carrierRows) + std::size(lineRows) + std::size(defenceRows) == 34);
// A changed weight needs a matching change elsewhere in its row, or the build stops here.
static_assert(rowsReachTheirSums(carrierRows) && rowsReachTheirSums(lineRows) &&
              rowsReachTheirSums(defenceRows));

// Ranges by position, in positionList order; {} where the skill has no range at the position.
struct SkillRangeRow {
    // One of skillKeys. The size check after the table compares the number of rows, not the names.
    std::string_view key;
    // The kicker comes before the punter here, the reverse of the "Special" counts in the scheme
    // tables. An empty {} leaves high at 0, which skillRangeByPosition reads as no range.
    SkillRange byPosition[15];
};

// clang-format off
constexpr SkillRangeRow skillRangeRows[] = {
    //               QB        RB        WR        TE        OT        OG        C         DT        DE        OLB       MLB       CB        S         K         P
    {"burst", {{55, 95}, {74, 93}, {74, 99}, {61, 87}, {40, 70}, {40, 70}, {40, 70}, {44, 74}, {57, 87}, {66, 91}, {60, 90}, {78, 96}, {74, 96}, {61, 78}, {57, 83}}},
    {"speed", {{55, 99}, {74, 99}, {74, 99}, {61, 87}, {40, 70}, {40, 70}, {40, 70}, {44, 74}, {57, 87}, {62, 89}, {66, 99}, {78, 99}, {74, 99}, {61, 78}, {57, 83}}},
    {"power", {{60, 99}, {60, 99}, {60, 99}, {70, 99}, {70, 99}, {70, 99}, {70, 99}, {70, 99}, {70, 99}, {65, 99}, {60, 99}, {60, 95}, {50, 85}, {60, 99}, {60, 99}}},
    {"agility", {{50, 99}, {60, 99}, {60, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {55, 99}, {60, 99}, {50, 99}, {60, 99}, {60, 95}, {60, 95}}},
    {"jumping", {{50, 99}, {60, 99}, {60, 99}, {50, 99}, {50, 80}, {50, 80}, {50, 80}, {50, 80}, {50, 80}, {55, 90}, {60, 99}, {50, 99}, {60, 99}, {60, 90}, {60, 90}}},
    {"intelligence", {{70, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}}},
    {"vision", {{70, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}}},
    {"decisions", {{70, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}, {50, 99}}},
    {"sPassAcc", {{70, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"mPassAcc", {{70, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"dPassAcc", {{65, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"throwOnRun", {{65, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"skillMove", {{40, 99}, {60, 99}, {60, 99}, {40, 99}, {}, {}, {}, {60, 99}, {60, 99}, {50, 99}, {60, 99}, {40, 70}, {40, 70}, {}, {}}},
    {"trucking", {{40, 99}, {60, 99}, {60, 99}, {50, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"elusiveness", {{40, 99}, {60, 99}, {60, 99}, {50, 90}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"catching", {{}, {60, 99}, {60, 99}, {60, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"routeRun", {{}, {60, 99}, {60, 99}, {60, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"releaseLine", {{}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}}},
    {"ballSecurity", {{50, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"passBlock", {{}, {60, 99}, {60, 99}, {65, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"rushBlock", {{20, 79}, {60, 99}, {60, 99}, {65, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}, {}, {}, {}, {}, {}, {}}},
    {"tackle", {{}, {}, {}, {}, {}, {}, {}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}}},
    {"blockShedding", {{}, {}, {}, {}, {}, {}, {}, {60, 99}, {60, 99}, {60, 99}, {50, 90}, {40, 70}, {40, 70}, {}, {}}},
    {"manCover", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}}},
    {"zoneCover", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {60, 99}, {60, 99}, {60, 99}, {60, 99}, {}, {}}},
    {"ballStrip", {{}, {}, {}, {}, {}, {}, {}, {50, 99}, {60, 99}, {60, 99}, {50, 99}, {50, 99}, {50, 99}, {}, {}}},
    {"kickAccuracy", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {60, 99}, {60, 99}}},
};
// clang-format on
static_assert(std::size(skillRangeRows) == skillKeys.size());

// Two parallel lists: keys[i] names the row whose weights are rows[i]. They are apart so that the
// keys alone can be handed out as one span.
struct WeightIndex {
    std::vector<std::string_view> keys;
    std::vector<std::vector<SkillWeight>> rows;
};

// N is deduced from both the columns and the rows, so pairing a table with the columns of a group
// of another width does not compile.
template <std::size_t N, std::size_t R>
void addRows(WeightIndex& index, const std::array<std::string_view, N>& columns,
             const WeightRow<N> (&rows)[R]) {
    for (const auto& row : rows) {
        std::vector<SkillWeight> weights;
        // Walking skillKeys on the outside gives each row the same skill order, whatever the order
        // of the columns. A column name has to be spelt as in skillKeys: one that matches no key
        // adds no weight, and the sum check looks at numbers alone.
        for (std::string_view skill : skillKeys)
            for (std::size_t c = 0; c < N; ++c)
                if (columns[c] == skill && row.weights[c] != 0)
                    weights.push_back({skill, row.weights[c]});
        // Key and weights are pushed together, which keeps the two lists in step.
        index.keys.push_back(row.key);
        index.rows.push_back(std::move(weights));
    }
}

const WeightIndex& weightIndex() {
    // Built once, on first use; C++ makes the initialisation of a local static wait for other
    // threads. It is const and lives until the program ends, so spans into it stay valid after the
    // lookup returns.
    static const WeightIndex index = [] {
        WeightIndex built;
        addRows(built, carrierColumns, carrierRows);
        addRows(built, lineColumns, lineRows);
        addRows(built, defenceColumns, defenceRows);
        return built;
    }();
    return index;
}

}  // namespace

// Keys come in the order the tables were added: carriers, then the line and kickers, then the
// defence.
std::span<const std::string_view> archetypeSkillWeightKeys() {
    return weightIndex().keys;
}

// "Kleg" gives five entries: 40 for power, 5 each for intelligence, vision and decisions, and 45
// for kickAccuracy. Its seven zero columns are left out.
std::span<const SkillWeight> archetypeSkillWeights(std::string_view key) {
    const WeightIndex& index = weightIndex();
    for (std::size_t i = 0; i < index.keys.size(); ++i)
        if (index.keys[i] == key) return index.rows[i];
    OSTREL_FATAL("archetypeSkillWeights has no entry \"" + std::string(key) + "\"");
}

Int archetypeSkillWeight(std::string_view key, std::string_view skill) {
    for (const SkillWeight& w : archetypeSkillWeights(key))
        if (w.skill == skill) return w.weight;
    // An unknown skill also gives 0, as the two cases look alike here; an unknown key has already
    // stopped the program in archetypeSkillWeights.
    return 0;
}

// The pointer leads into the constant table: it is not the caller's to free and stays valid.
const SkillRange* skillRangeByPosition(std::string_view skill, std::string_view position) {
    for (const SkillRangeRow& row : skillRangeRows) {
        if (row.key != skill) continue;
        auto index = positionIndex(position);
        // An unknown position counts as having no range. The skill is matched first, so a wrong
        // skill name stops the program whatever the position is.
        if (!index) return nullptr;
        const SkillRange& range = row.byPosition[*index];
        // Only high is tested, so a real range needs a high above 0. passBlock at "QB" is {} and
        // gives nullptr, while rushBlock at "QB" gives 20 to 79.
        return range.high > 0 ? &range : nullptr;
    }
    OSTREL_FATAL("skillRangeByPosition has no entry \"" + std::string(skill) + "\"");
}

}  // namespace ostrel
