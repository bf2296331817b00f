// The league's fixed vocabulary: its divisions and conferences, the 32 club codes, the
// playoff rounds and the clubs' colours. Every table is a constant keyed by display strings.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ostrel {

using Int = std::int64_t;

inline constexpr auto divisionNames = std::to_array<std::string_view>(
    {"A East", "A North", "A South", "A West", "N East", "N North", "N South", "N West"});
static_assert(divisionNames.size() == 8);

inline constexpr auto conferenceNames = std::to_array<std::string_view>({"Conf A", "Conf N"});

// The four clubs of each division, in divisionNames order. The first four divisions form
// conference A, the last four conference N.
inline constexpr std::array<std::array<std::string_view, 4>, 8> divisionTeams{{
    {"HBR", "KPT", "MRS", "NH"},   // A East
    {"CDR", "LKV", "GRF", "SV"},   // A North
    {"BAY", "DLT", "PLM", "SAV"},  // A South
    {"CAN", "DSR", "MSA", "RDG"},  // A West
    {"BRK", "FX", "LBT", "WTR"},   // N East
    {"ELK", "IRN", "NRT", "TMB"},  // N North
    {"CRL", "GLF", "MGN", "SUN"},  // N South
    {"ASP", "PAC", "RNR", "SRR"},  // N West
}};
static_assert(divisionTeams.size() == divisionNames.size());

// The 32 club codes in division order: divisionTeams concatenated.
inline constexpr auto teamNameList = [] {
    std::array<std::string_view, 32> codes{};
    std::size_t i = 0;
    for (const auto& division : divisionTeams)
        for (std::string_view code : division) codes[i++] = code;
    return codes;
}();

// The two conferences' 16 clubs each, in teamNameList order.
inline constexpr auto conferenceTeams = [] {
    std::array<std::array<std::string_view, 16>, 2> conferences{};
    for (std::size_t i = 0; i < teamNameList.size(); ++i)
        conferences[i / 16][i % 16] = teamNameList[i];
    return conferences;
}();

// "Free Agent" and the 32 club codes in alphabetical order, for club pickers and filters. A
// club's place here also breaks ties between equally rated clubs, so the order is fixed.
inline constexpr auto teamFilterList = [] {
    std::array<std::string_view, 33> list{};
    list[0] = "Free Agent";
    std::copy(teamNameList.begin(), teamNameList.end(), list.begin() + 1);
    std::sort(list.begin() + 1, list.end());
    return list;
}();

// The conference of a club code: "A" for the clubs of the first four divisions, "N" for
// those of the last four, "F" for any other code (a free agent, a blank line).
constexpr std::string_view teamConference(std::string_view code) {
    for (std::size_t i = 0; i < teamNameList.size(); ++i)
        if (teamNameList[i] == code) return i < teamNameList.size() / 2 ? "A" : "N";
    return "F";
}

inline constexpr auto playoffRoundNames =
    std::to_array<std::string_view>({"Wildcard", "Divisional", "Conference", "Champions Bowl"});

// A colour list: primary red, green, blue; the primary's colour family (0 dark shades, 1 orange,
// 2 teal and sky blue, 3 red and maroon, 4 purple); secondary red, green, blue.
struct TeamColorRow {
    std::string_view key;
    std::array<Int, 7> color;
};

// The 32 clubs' colours and those of the placeholders "Rookie", "Free Agent", "Retired" and "HOF".
extern const std::array<TeamColorRow, 36> teamColorTable;

// The colour list of a club code or placeholder name; an unknown key stops the program.
std::vector<Int> teamColors(std::string_view key);

}  // namespace ostrel
