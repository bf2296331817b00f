/*
 * Finds a save's cap era and a rating's per-mille value by taking the first entry whose upper
 * bound is not exceeded, so both tables must stay in ascending order.
 */
#include "tables/salaries.h"

namespace ostrel {

const SalaryCapEra& salaryCapEraOf(Int initialSeasonGame) {
    for (const SalaryCapEra& era : salaryCapEras)
        if (!era.lastFirstSeason || initialSeasonGame <= *era.lastFirstSeason) return era;
    return salaryCapEras[std::size(salaryCapEras) - 1];
}

std::optional<double> ratingPerMille(const RatingDistribution& distribution, Int rating) {
    const auto& c = ratingDistributionCutoffs;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        if (c[i + 1] < rating) continue;
        const double low = static_cast<double>(c[i]);
        const double high = static_cast<double>(c[i + 1]);
        const double span = static_cast<double>(distribution[i + 1] - distribution[i]);
        // A QB rated 72 falls between 70 and 75: 2 / 5 * 100 + 100 = 140.
        return (static_cast<double>(rating) - low) / (high - low) * span +
               static_cast<double>(distribution[i]);
    }
    return std::nullopt;
}

}  // namespace ostrel
