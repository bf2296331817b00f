// The league's divisions, club codes, filter list and colours.
#include "tables/league_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/save_check.h"

namespace ostrel {
namespace {

TEST(RefLeague, TeamNameListIsTheDivisionsInOrder) {
    // Fatal, because the loops below index the list up to 31.
    ASSERT_EQ(teamNameList.size(), 32u);
    // Four clubs to a division: club 3 of division 2 is entry 11 of the flat list.
    for (std::size_t k = 0; k < divisionTeams.size(); ++k)
        for (std::size_t j = 0; j < 4; ++j)
            EXPECT_EQ(teamNameList[4 * k + j], divisionTeams[k][j]) << k;
    // The first half of the list is conference 0 and the second half conference 1, whose club 0 is
    // entry 16.
    for (std::size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(conferenceTeams[0][i], teamNameList[i]);
        EXPECT_EQ(conferenceTeams[1][i], teamNameList[16 + i]);
    }
}

TEST(RefLeague, ConferenceOfAClubCode) {
    // Divisions 0 to 3 belong to "A" and the later ones to "N".
    for (std::size_t d = 0; d < divisionTeams.size(); ++d)
        for (std::string_view code : divisionTeams[d])
            EXPECT_EQ(teamConference(code), d < 4 ? "A" : "N") << code;
    // Text that is no club code, even empty, gets "F" rather than an error.
    EXPECT_EQ(teamConference("Free Agent"), "F");
    EXPECT_EQ(teamConference(""), "F");
}

TEST(RefLeague, ClubCodesAreDistinctShortCapitals) {
    std::set<std::string_view> seen;
    for (std::string_view code : teamNameList) {
        EXPECT_TRUE(code.size() == 2 || code.size() == 3) << code;
        EXPECT_TRUE(std::all_of(code.begin(), code.end(), [](char c) {
            return c >= 'A' && c <= 'Z';
        })) << code;
        // insert reports false for a code already in the set.
        EXPECT_TRUE(seen.insert(code).second) << "twice: " << code;
    }
}

TEST(RefLeague, FilterListIsFreeAgentThenTheClubsAlphabetically) {
    ASSERT_EQ(teamFilterList.size(), 33u);
    EXPECT_EQ(teamFilterList[0], "Free Agent");
    // The order starts at the second entry, since "Free Agent" stays in front whatever its letter.
    EXPECT_TRUE(std::is_sorted(teamFilterList.begin() + 1, teamFilterList.end()));
    EXPECT_TRUE(std::is_permutation(teamFilterList.begin() + 1, teamFilterList.end(),
                                    teamNameList.begin()));
}

TEST(RefLeague, EveryClubAndPlaceholderHasAColourList) {
    std::set<std::string_view> keys;
    for (const TeamColorRow& row : teamColorTable) {
        EXPECT_TRUE(keys.insert(row.key).second) << "twice: " << row.key;
        // Entry 3 is left out here because it has a range of its own, 0 to 4.
        for (std::size_t i : {0, 1, 2, 4, 5, 6}) {
            EXPECT_GE(row.color[i], 0) << row.key;
            EXPECT_LE(row.color[i], 255) << row.key;
        }
        EXPECT_GE(row.color[3], 0) << row.key;
        EXPECT_LE(row.color[3], 4) << row.key;
    }
    std::set<std::string_view> expected(teamNameList.begin(), teamNameList.end());
    expected.insert({"Rookie", "Free Agent", "Retired", "HOF"});
    // Comparing whole sets catches a club without a row as well as a row for an unknown key.
    EXPECT_EQ(keys, expected);

    const std::vector<Int> grey{85, 85, 85, 0, 255, 255, 255};
    EXPECT_EQ(teamColors("Rookie"), grey);
    EXPECT_EQ(teamColors("Free Agent"), grey);
    EXPECT_EQ(teamColors("Retired"), grey);
    EXPECT_EQ(teamColors("HOF"), (std::vector<Int>{208, 163, 101, 0, 255, 255, 255}));
    EXPECT_EQ(teamColors(teamNameList[5]).size(), 7u);
    // An unknown key throws here, unlike teamConference, which has a fallback answer.
    EXPECT_THROW(teamColors("Unallocated"), DamagedSave);
}

}  // namespace
}  // namespace ostrel
