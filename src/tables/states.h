// The home states of draft prospects, with their short forms and the cumulative percentages a
// prospect's state is drawn by.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrel {

using Int = std::int64_t;

struct HomeStateRow {
    std::string_view name;
    std::string_view abbr;
    Int cumulative;  // percent of prospects from this state and the ones above it
};

inline constexpr auto homeStateTable = std::to_array<HomeStateRow>({
    {"Alabama", "Ala.", 5},         {"Arizona", "Ariz.", 6},        {"Arkansas", "Ark.", 7},
    {"California", "Cali.", 12},    {"Colorado", "Colo.", 13},      {"Florida", "Fla.", 21},
    {"Georgia", "Ga.", 25},         {"Idaho", "Idaho", 26},         {"Illinois", "Ill.", 27},
    {"Indiana", "Ind.", 32},        {"Iowa", "Iowa", 34},           {"Kansas", "Kans.", 35},
    {"Kentucky", "Ky.", 38},        {"Louisiana", "Lou.", 43},      {"Maryland", "Md.", 44},
    {"Massachusetts", "Mass.", 45}, {"Michigan", "Mich.", 49},      {"Minnesota", "Minn.", 50},
    {"Mississippi", "Miss.", 52},   {"Missouri", "Mo.", 55},        {"Nebraska", "Nebr.", 56},
    {"New York", "N.Y.", 57},       {"North Carolina", "N.C.", 61}, {"Ohio", "Ohio", 66},
    {"Oklahoma", "Okla.", 70},      {"Oregon", "Ore.", 73},         {"Pennsylvania", "Penn.", 78},
    {"South Carolina", "S.C.", 82}, {"Tennessee", "Tenn.", 84},     {"Texas", "Tex.", 90},
    {"Utah", "Utah", 92},           {"Virginia", "Va.", 95},        {"Washington", "Wash.", 97},
    {"West Virginia", "W.Va.", 98}, {"Wisconsin", "Wis.", 100},
});
static_assert(homeStateTable.size() == 35);
static_assert(homeStateTable.back().cumulative == 100);

inline constexpr auto stateList = [] {
    std::array<std::string_view, homeStateTable.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = homeStateTable[i].name;
    return names;
}();

inline constexpr auto stateWeights = [] {
    std::array<Int, homeStateTable.size()> weights{};
    for (std::size_t i = 0; i < weights.size(); ++i) weights[i] = homeStateTable[i].cumulative;
    return weights;
}();

// The short form of a state; a name outside the table (an edited player) is shown as it is.
std::string_view stateAbbr(std::string_view state);

// The state of a roll in 0 ... 99: the first whose cumulative percentage is at least roll + 1.
std::string_view homeStateForRoll(Int roll);
// A prospect's home state, drawn by the states' shares.
std::string drawHomeState();

}  // namespace ostrel
