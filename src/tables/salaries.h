// Salary ranges and caps of the three salary-cap eras, rookie salaries by round and the
// rating distributions of each position.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"
#include "tables/keyed_table.h"

namespace ostrel {

// [minimum, maximum] salary in thousands of dollars.
using SalaryRange = std::array<Int, 2>;

struct PositionSalaries {
    std::string_view key;  // position code
    SalaryRange era2024;
    SalaryRange era2025;
    SalaryRange era2026;
};

// clang-format off
inline constexpr PositionSalaries positionSalaries[] = {
    //  pos      2024 era        2025 era        2026 era
    {"QB",  {700, 45000}, {800, 55000}, {800, 60000}},
    {"RB",  {700, 16000}, {800, 19000}, {800, 21000}},
    {"WR",  {700, 27000}, {800, 35000}, {800, 40000}},
    {"TE",  {700, 15000}, {800, 15000}, {800, 20000}},
    {"OT",  {700, 24000}, {800, 28000}, {800, 28000}},
    {"OG",  {700, 18000}, {800, 21000}, {800, 21000}},
    {"C",   {700, 15000}, {800, 18000}, {800, 18000}},
    {"DT",  {700, 22000}, {800, 28000}, {800, 32000}},
    {"DE",  {700, 28000}, {800, 30000}, {800, 40000}},
    {"OLB", {700, 28000}, {800, 28000}, {800, 28000}},
    {"MLB", {700, 20000}, {800, 20000}, {800, 21000}},
    {"CB",  {700, 20000}, {800, 24000}, {800, 30000}},
    {"S",   {700, 17500}, {800, 21000}, {800, 21000}},
    {"K",   {700, 5000},  {800, 6400},  {800, 6400}},
    {"P",   {700, 3500},  {800, 3700},  {800, 4000}},
};
// clang-format on
static_assert(std::size(positionSalaries) == 15);

inline constexpr KeyedColumn<PositionSalaries, SalaryRange> positionSalaryRange2024{
    positionSalaries, &PositionSalaries::era2024, "positionSalaryRange2024"};
inline constexpr KeyedColumn<PositionSalaries, SalaryRange> positionSalaryRange2025{
    positionSalaries, &PositionSalaries::era2025, "positionSalaryRange2025"};
inline constexpr KeyedColumn<PositionSalaries, SalaryRange> positionSalaryRange2026{
    positionSalaries, &PositionSalaries::era2026, "positionSalaryRange2026"};

// An era: the last first season it covers (nullopt: every later one), its cap in dollars and
// its salary column.
struct SalaryCapEra {
    std::optional<Int> lastFirstSeason;
    Int salaryCap;
    SalaryRange PositionSalaries::*ranges;
};
inline constexpr SalaryCapEra salaryCapEras[] = {
    {2024, 208'000'000, &PositionSalaries::era2024},
    {2025, 255'400'000, &PositionSalaries::era2025},
    {std::nullopt, 279'200'000, &PositionSalaries::era2026},
};

// The era of a save whose first season is `initialSeasonGame`.
const SalaryCapEra& salaryCapEraOf(Int initialSeasonGame);

// Draft round band ("1", "2", "3", "4+" for rounds 4 to 7) -> [low, high] rookie salary in
// thousands of dollars.
struct RookieSalaryBand {
    std::string_view key;
    SalaryRange range;
};
inline constexpr RookieSalaryBand rookieSalaryBands[] = {
    {"1", {3100, 9900}},
    {"2", {1600, 2500}},
    {"3", {1400, 1500}},
    {"4+", {1000, 1200}},
};
inline constexpr KeyedColumn<RookieSalaryBand, SalaryRange> rookieSalaryByRound{
    rookieSalaryBands, &RookieSalaryBand::range, "rookieSalaryByRound"};

// The rating points of the distribution tables.
inline constexpr std::array<Int, 11> ratingDistributionCutoffs{0,  1,  60, 65, 70, 75,
                                                               80, 85, 90, 95, 100};

// Cumulative per-mille values of a position at each cut-off.
using RatingDistribution = std::array<Int, 11>;
struct PositionDistribution {
    std::string_view key;
    RatingDistribution perMille;
};

// clang-format off
inline constexpr PositionDistribution positionDistributions[] = {
    //          0   1  60  65   70   75   80   85   90   95   100
    {"QB",  {0, 20, 20, 50, 100, 200, 550, 710, 750, 880, 1000}},
    {"RB",  {0, 20, 20, 20,  40, 100, 150, 325, 750, 800, 1000}},
    {"WR",  {0, 20, 20, 20,  40, 100, 150, 280, 635, 700, 1000}},
    {"TE",  {0, 20, 20, 20,  40, 200, 400, 535, 875, 950, 1000}},
    {"OT",  {0, 20, 20, 20,  40, 150, 350, 650, 800, 950, 1000}},
    {"OG",  {0, 20, 20, 20,  50, 200, 400, 550, 775, 890, 1000}},
    {"C",   {0, 20, 20, 20,  50, 215, 450, 670, 830, 950, 1000}},
    {"DT",  {0, 20, 20, 20,  40, 150, 350, 480, 610, 850, 1000}},
    {"DE",  {0, 20, 20, 20,  40, 150, 350, 480, 610, 850, 1000}},
    {"OLB", {0, 20, 20, 20,  40, 150, 350, 480, 610, 850, 1000}},
    {"MLB", {0, 20, 20, 20,  50, 200, 450, 625, 725, 950, 1000}},
    {"CB",  {0, 20, 20, 20,  50, 150, 300, 425, 750, 950, 1000}},
    {"S",   {0, 20, 20, 20,  50, 150, 300, 450, 700, 970, 1000}},
    {"K",   {0, 20, 20, 20,  50, 150, 300, 450, 700, 970, 1000}},
    {"P",   {0, 20, 20, 20,  50, 150, 300, 450, 700, 970, 1000}},
};
// clang-format on
static_assert(std::size(positionDistributions) == 15);

inline constexpr KeyedColumn<PositionDistribution, RatingDistribution> positionRatingDistribution{
    positionDistributions, &PositionDistribution::perMille, "positionRatingDistribution"};

// The per-mille value of a rating, interpolated linearly between the two neighbouring
// cut-offs (the band is the first whose upper cut-off the rating does not pass). nullopt for
// a rating above 100, which has no band.
std::optional<double> ratingPerMille(const RatingDistribution& distribution, Int rating);

}  // namespace ostrel
