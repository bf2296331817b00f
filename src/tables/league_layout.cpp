// The clubs' colours: one row per club code, then the placeholders' fixed grey and gold.
#include "tables/league_layout.h"

#include <string>

#include "core/save_check.h"

namespace ostrel {

namespace {
// key, primary r, g, b, family, secondary r, g, b
constexpr auto colorRows = std::to_array<TeamColorRow>({
    {"HBR", {0, 34, 68, 0, 255, 184, 28}},       {"KPT", {200, 16, 46, 3, 255, 255, 255}},
    {"MRS", {0, 128, 128, 2, 20, 20, 20}},       {"NH", {243, 112, 33, 1, 20, 30, 60}},
    {"CDR", {24, 66, 38, 0, 230, 230, 230}},     {"LKV", {92, 172, 228, 2, 12, 35, 64}},
    {"GRF", {110, 20, 40, 3, 230, 170, 40}},     {"SV", {77, 40, 130, 4, 255, 198, 47}},
    {"BAY", {24, 24, 24, 0, 165, 172, 175}},     {"DLT", {255, 121, 0, 1, 0, 96, 100}},
    {"PLM", {0, 142, 151, 2, 252, 76, 2}},       {"SAV", {175, 30, 45, 3, 255, 255, 255}},
    {"CAN", {90, 96, 102, 0, 200, 40, 40}},      {"DSR", {204, 85, 0, 1, 16, 16, 16}},
    {"MSA", {90, 45, 130, 4, 255, 255, 255}},    {"RDG", {0, 40, 85, 0, 255, 100, 0}},
    {"BRK", {128, 0, 32, 3, 255, 200, 0}},       {"FX", {227, 24, 55, 3, 0, 34, 68}},
    {"LBT", {3, 32, 96, 0, 200, 16, 46}},        {"WTR", {0, 133, 202, 2, 255, 255, 255}},
    {"ELK", {0, 78, 56, 0, 255, 255, 255}},      {"IRN", {16, 24, 32, 0, 251, 176, 52}},
    {"NRT", {95, 33, 125, 4, 240, 140, 20}},     {"TMB", {250, 70, 22, 1, 16, 16, 16}},
    {"CRL", {0, 112, 126, 2, 212, 175, 55}},     {"GLF", {105, 190, 230, 2, 0, 30, 70}},
    {"MGN", {186, 12, 47, 3, 16, 16, 16}},       {"SUN", {255, 130, 0, 1, 0, 34, 68}},
    {"ASP", {0, 21, 50, 0, 105, 190, 230}},      {"PAC", {85, 37, 131, 4, 255, 255, 255}},
    {"RNR", {158, 27, 50, 3, 165, 172, 175}},    {"SRR", {32, 85, 52, 0, 255, 182, 18}},
    {"Rookie", {85, 85, 85, 0, 255, 255, 255}},  {"Free Agent", {85, 85, 85, 0, 255, 255, 255}},
    {"Retired", {85, 85, 85, 0, 255, 255, 255}}, {"HOF", {208, 163, 101, 0, 255, 255, 255}},
});
}  // namespace

// The extern declaration in the header gives this const table external linkage; without it a const
// at namespace scope would be private to this file. std::to_array counts the rows, so the copy
// compiles only with exactly 36 of them.
const std::array<TeamColorRow, 36> teamColorTable = colorRows;

// Returns a new vector the caller owns. For "NH" it holds 243, 112, 33, then the family 1, then
// 20, 30, 60.
std::vector<Int> teamColors(std::string_view key) {
    // Keys are compared whole and with their case: "Hof" does not find "HOF".
    for (const TeamColorRow& row : teamColorTable)
        if (row.key == key) return {row.color.begin(), row.color.end()};
    // Reached when no row matches, an empty key included. No return follows, so the macro must not
    // come back here.
    OSTREL_SAVE_DAMAGE("No club colours for " + std::string(key));
}

}  // namespace ostrel
