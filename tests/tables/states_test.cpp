// Home states: their table and the weighted draw.
#include "tables/states.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "core/random.h"

namespace ostrel {
namespace {

TEST(RefStates, CumulativeWeightsRiseToAHundred) {
    ASSERT_EQ(stateList.size(), 35u);
    Int previous = 0;
    for (std::size_t i = 0; i < stateWeights.size(); ++i) {
        // Starting from 0 and rising strictly gives each state a share of at least one roll.
        EXPECT_GT(stateWeights[i], previous) << stateList[i];
        previous = stateWeights[i];
        // The lists and the table must be in the same order, since index i is used for both.
        EXPECT_EQ(stateAbbr(stateList[i]), homeStateTable[i].abbr);
    }
    EXPECT_EQ(previous, 100);
}

TEST(RefStates, RollPicksTheFirstStateReachingIt) {
    // Alabama takes rolls 0 to 4, so its cumulative weight is 5, and roll 5 already belongs to
    // Arizona. A weight is thus the first roll its state does not get.
    const std::pair<Int, std::string_view> cases[] = {
        {0, "Alabama"}, {4, "Alabama"}, {5, "Arizona"}, {12, "Colorado"}, {99, "Wisconsin"}};
    for (const auto& [roll, state] : cases) EXPECT_EQ(homeStateForRoll(roll), state) << roll;
    // Each state is hit by exactly its share of the hundred rolls.
    std::map<std::string_view, Int> hits;
    for (Int roll = 0; roll < 100; ++roll) ++hits[homeStateForRoll(roll)];
    Int previous = 0;
    for (const HomeStateRow& row : homeStateTable) {
        EXPECT_EQ(hits[row.name], row.cumulative - previous) << row.name;
        previous = row.cumulative;
    }
}

TEST(RefStates, ShortFormsAndDraws) {
    EXPECT_EQ(stateAbbr("North Carolina"), "N.C.");
    // A name without a short form comes back unchanged, whether real, made up or empty.
    EXPECT_EQ(stateAbbr("Idaho"), "Idaho");
    EXPECT_EQ(stateAbbr("Atlantis"), "Atlantis");
    EXPECT_EQ(stateAbbr(""), "");
    seedRandom(3);
    // Checks membership only; the shares are settled by the roll test above.
    for (int i = 0; i < 200; ++i) {
        const std::string state = drawHomeState();
        EXPECT_NE(std::find(stateList.begin(), stateList.end(), state), stateList.end()) << state;
    }
}

}  // namespace
}  // namespace ostrel
