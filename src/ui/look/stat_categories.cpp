/*
 * Sorts the stat lines of a game into one list per category. Each category has a rule of two
 * functions, one deciding whether a line belongs and one giving its sort value, and
 * statCategoryLists runs every rule over every line. A line is copied into each list whose test it
 * passes, so a player can appear in several.
 */
#include "ui/look/stat_categories.h"

#include <algorithm>

namespace ostrel {
namespace {

// A category keeps the lines whose test is at least 1, sorted by its key, highest first.
template <class Line>
struct CategoryRule {
    Int (*test)(const Line&);
    Int (*key)(const Line&);
};

template <class Line>
const std::array<CategoryRule<Line>, statCategoryCount>& categoryRules() {
    using L = const Line&;
    // A row's place is its category number, so the order is tied to the header's numbering and to
    // receivingCategory below.
    static const std::array<CategoryRule<Line>, statCategoryCount> rules{{
        {[](L s) { return s.passAtt; }, [](L s) { return s.passYd; }},
        {[](L s) { return s.rushAtt; }, [](L s) { return s.rushYd; }},
        {[](L s) { return s.recTarget; }, [](L s) { return s.recYd; }},
        {[](L s) { return s.defTackleLoss + s.defTackle + s.defSack; },
         [](L s) { return s.defTackleLoss + s.defTackle + s.defSack; }},
        {[](L s) { return s.defInt + s.defFumbleForced + s.defFumbleRecovered; },
         [](L s) { return s.defInt + s.defFumbleForced + s.defFumbleRecovered; }},
        {[](L s) { return s.fgAtt + s.patAtt; }, [](L s) { return s.fgAtt + s.patAtt; }},
        {[](L s) { return s.puntAtt; }, [](L s) { return s.puntAtt; }},
        {[](L s) { return s.kickReturn; }, [](L s) { return s.kickReturnYd; }},
        {[](L s) { return s.puntReturn; }, [](L s) { return s.puntReturnYd; }},
    }};
    return rules;
}

constexpr std::size_t receivingCategory = 2;

}  // namespace

template <class Line>
std::array<std::vector<Line>, statCategoryCount> statCategoryLists(const std::vector<Line>& lines,
                                                                   ReceivingBy receiving) {
    std::array<std::vector<Line>, statCategoryCount> lists;
    for (std::size_t c = 0; c < lists.size(); ++c) {
        // A copy, because the next line may swap its test and the table is shared by later calls.
        CategoryRule<Line> rule = categoryRules<Line>()[c];
        // By yards, a receiver with 3 targets and 0 yards is left out; by targets he is listed.
        if (c == receivingCategory && receiving == ReceivingBy::Yards) rule.test = rule.key;
        for (const Line& line : lines)
            if (rule.test(line) >= 1) lists[c].push_back(line);
        std::stable_sort(lists[c].begin(), lists[c].end(),
                         [&](const Line& a, const Line& b) { return rule.key(a) > rule.key(b); });
    }
    return lists;
}

// The template's body is in this source, so other sources can link only the line types
// instantiated here; a new type needs its own entry.
template std::array<std::vector<GameStat>, statCategoryCount> statCategoryLists(
    const std::vector<GameStat>&, ReceivingBy);
template std::array<std::vector<GameStatTemp>, statCategoryCount> statCategoryLists(
    const std::vector<GameStatTemp>&, ReceivingBy);

}  // namespace ostrel
