// The name pools and the forename and surname draws.
#include "tables/names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "core/random.h"

namespace ostrel {
namespace {

// The name serves twice: it labels failure messages, and poolOf returns it, so the draw tests
// compare their hits with these strings.
struct PoolCase {
    const char* name;
    const NamePool* pool;
    std::size_t size;
};

// The draw tests pick rows by index: 0 to 3 and 4 to 7 are the two forename families, 8 to 10 the
// surnames. A row put in between shifts them all.
const PoolCase poolCases[] = {
    {"firstNamesA1", &firstNamesA1, 31},  {"firstNamesA2", &firstNamesA2, 55},
    {"firstNamesA3", &firstNamesA3, 157}, {"firstNamesA4", &firstNamesA4, 210},
    {"firstNamesB1", &firstNamesB1, 30},  {"firstNamesB2", &firstNamesB2, 33},
    {"firstNamesB3", &firstNamesB3, 80},  {"firstNamesB4", &firstNamesB4, 281},
    {"surnames1", &surnames1, 62},        {"surnames2", &surnames2, 285},
    {"surnames3", &surnames3, 958},
};

TEST(RefNames, PoolsHaveTheirSizesAndNoRepeats) {
    for (const PoolCase& c : poolCases) {
        EXPECT_EQ(c.pool->size(), c.size) << c.name;
        std::set<std::string_view> seen;
        for (std::string_view name : *c.pool) {
            EXPECT_TRUE(seen.insert(name).second) << c.name << " twice: " << name;
            // An assertion rather than an expectation, because the next check reads name[0].
            ASSERT_FALSE(name.empty()) << c.name;
            // The cast is needed because isupper is undefined for negative values, and char may be
            // signed.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0])))
                << c.name << ": " << name;
            EXPECT_TRUE(std::all_of(
                name.begin(), name.end(),
                [](char ch) { return std::isalpha(static_cast<unsigned char>(ch)) || ch == '\''; }))
                << c.name << ": " << name;
        }
    }
}

// Which pool a drawn name came from (the pools of one family share no names).
std::string poolOf(const std::string& name, std::initializer_list<const PoolCase*> pools) {
    for (const PoolCase* c : pools)
        if (std::find(c->pool->begin(), c->pool->end(), name) != c->pool->end()) return c->name;
    return "none";
}

TEST(RefNames, ForenameGroupFollowsTheSkinTone) {
    const auto& c = poolCases;
    seedRandom(11);
    // The flag is the family expected: heads ending in a or d draw from the A pools, those ending
    // in b or c, and the empty head, from the B pools.
    const std::pair<std::string, bool> faces[] = {
        {"Head1a", true}, {"Head2d", true}, {"Head3b", false}, {"Head5c", false}, {"", false}};
    for (const auto& [head, groupA] : faces) {
        std::map<std::string, int> hits;
        const int draws = 5000;
        for (int i = 0; i < draws; ++i) {
            const std::string name = drawForename({head, "Eyes1", "Hair2"});
            hits[groupA ? poolOf(name, {&c[0], &c[1], &c[2], &c[3]})
                        : poolOf(name, {&c[4], &c[5], &c[6], &c[7]})]++;
        }
        // Indexing the map creates a missing entry with 0, so a name never outside the pools reads
        // as zero here.
        EXPECT_EQ(hits["none"], 0) << head;
        // List 1 fills two of the five slots; the others one each.
        const std::string first = groupA ? "firstNamesA1" : "firstNamesB1";
        // Two slots of five give 0.4, so of 5000 draws between 1850 and 2150 must come from the
        // first list.
        EXPECT_NEAR(hits[first] / double(draws), 0.4, 0.03) << head;
    }
    EXPECT_FALSE(drawForename({}).empty());
}

TEST(RefNames, SurnameDrawFavoursTheLongList) {
    const auto& c = poolCases;
    seedRandom(12);
    std::map<std::string, int> hits;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) hits[poolOf(drawSurname(), {&c[8], &c[9], &c[10]})]++;
    EXPECT_EQ(hits["none"], 0);
    // The share goes by list, not by length: surnames1 with 62 names and surnames2 with 285 each
    // get a quarter, about 2000 of the 8000 draws.
    EXPECT_NEAR(hits["surnames1"] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(hits["surnames2"] / double(draws), 0.25, 0.03);
    EXPECT_NEAR(hits["surnames3"] / double(draws), 0.5, 0.03);
}

}  // namespace
}  // namespace ostrel
