/*
 * Makes a new player by drawing his skills and then correcting them until their overall fits.
 * generatePlayerAttributes passes one AttributeSet through a first draw, two random fitting
 * passes, a uniform shift and, for a gain other than 0, a lowering step. The order matters: the
 * fitting and shift passes measure the overall left by the step before, and the lowering starts
 * from skills already brought up to the ceiling. The ratings are computed again at the end so that
 * they match the final skills. drawPositionRating stands apart and draws a rating from a
 * percentile table.
 */
#include "players/generation.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "players/position_tables.h"
#include "players/ratings.h"
#include "tables/keyed_table.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Cumulative percentages of the eight rating buckets of each position.
struct RatingBuckets {
    std::string_view key;
    // The entries must not fall and the last must be 100, or a high percentile would find no
    // bucket.
    std::array<Int, 8> cumulative;
};
// clang-format off
constexpr RatingBuckets positionRatingBuckets[] = {
    {"QB",  {35, 71, 78, 87, 91, 94, 97, 100}},
    {"RB",  { 5, 37, 58, 78, 88, 95, 97, 100}},
    {"WR",  { 0, 23, 52, 72, 84, 94, 96, 100}},
    {"TE",  {21, 52, 74, 85, 91, 96, 97, 100}},
    {"C",   {36, 79, 82, 88, 93, 97, 98, 100}},
    {"OT",  {33, 69, 76, 85, 91, 96, 98, 100}},
    {"OG",  {34, 71, 80, 90, 93, 97, 98, 100}},
    {"DT",  { 6, 42, 64, 82, 90, 95, 98, 100}},
    {"DE",  { 4, 38, 62, 80, 89, 95, 98, 100}},
    {"OLB", {22, 55, 74, 88, 93, 96, 98, 100}},
    {"MLB", {25, 55, 70, 86, 91, 95, 98, 100}},
    {"CB",  { 0, 29, 52, 78, 89, 95, 97, 100}},
    {"S",   { 3, 39, 58, 78, 88, 95, 98, 100}},
    {"K",   {25, 38, 62, 80, 91, 95, 97, 100}},
    {"P",   {19, 31, 60, 84, 91, 95, 97, 100}},
};
// clang-format on
static_assert(std::size(positionRatingBuckets) == 15);

// Bucket k draws from bound k to bound k + 1; neighbouring buckets share their ends.
constexpr std::array<Int, 9> ratingBucketBounds{60, 65, 70, 75, 80, 85, 90, 95, 99};

// The order of the first draw (stamina is not drawn).
constexpr Attribute drawOrder[] = {
    Attribute::intelligence, Attribute::vision,      Attribute::decisions,
    Attribute::burst,        Attribute::speed,       Attribute::power,
    Attribute::agility,      Attribute::jumping,     Attribute::ballSecurity,
    Attribute::ballStrip,    Attribute::skillMove,   Attribute::sPassAcc,
    Attribute::mPassAcc,     Attribute::dPassAcc,    Attribute::throwOnRun,
    Attribute::catching,     Attribute::routeRun,    Attribute::releaseLine,
    Attribute::trucking,     Attribute::elusiveness, Attribute::passBlock,
    Attribute::rushBlock,    Attribute::tackle,      Attribute::blockShedding,
    Attribute::manCover,     Attribute::zoneCover,   Attribute::kickAccuracy,
};
static_assert(std::size(drawOrder) == 27);

constexpr Attribute traitOrder[] = {
    Attribute::discipline,  Attribute::greed,     Attribute::loyalty,    Attribute::ambition,
    Attribute::personality, Attribute::workEthic, Attribute::injuryProne};

// Skills drawn within 10 of a partner drawn just before them.
struct LinkedSkill {
    Attribute skill;
    Attribute partner;
};
// A partner must come before its skill in drawOrder, because firstDraw reads the partner's value
// from the set. Links can chain: dPassAcc stays within 10 of mPassAcc, which stays within 10 of
// sPassAcc, so the outer two may lie 20 apart.
constexpr LinkedSkill linkedSkills[] = {
    {Attribute::vision, Attribute::intelligence}, {Attribute::decisions, Attribute::intelligence},
    {Attribute::speed, Attribute::burst},         {Attribute::mPassAcc, Attribute::sPassAcc},
    {Attribute::dPassAcc, Attribute::mPassAcc},   {Attribute::elusiveness, Attribute::agility},
};

const LinkedSkill* linkOf(Attribute skill) {
    for (const LinkedSkill& link : linkedSkills)
        if (link.skill == skill) return &link;
    return nullptr;
}

Int& valueOf(AttributeSet& set, Attribute a) {
    return set[a];
}

template <std::size_t N>
std::vector<Attribute> attributesOf(const std::array<std::string_view, N>& keys) {
    std::vector<Attribute> out;
    for (std::string_view key : keys) out.push_back(skillAttribute(key));
    return out;
}

// The skill groups the lowering draws from.
struct LoweringGroups {
    std::vector<Attribute> growthPhysical = attributesOf(growthPhysicalSkills);
    std::vector<Attribute> growthMentalTech = attributesOf(growthMentalTechSkills);
    std::vector<Attribute> declinePhysical = attributesOf(declinePhysicalSkills);
    std::vector<Attribute> declineTech = attributesOf(declineTechSkills);
};
const LoweringGroups& loweringGroups() {
    // Built on the first call and shared read-only afterwards; the language makes this
    // initialisation happen once even with several threads.
    static const LoweringGroups groups;
    return groups;
}

void firstDraw(AttributeSet& set, const PositionTables& tables) {
    for (Attribute skill : drawOrder) {
        const auto& range = tables.range[static_cast<std::size_t>(skill)];
        // A skill without a range for this position is left at the value newPlayer gave it; the
        // later passes skip it too.
        if (!range) continue;
        Int lo = range->low, hi = range->high;
        if (const LinkedSkill* link = linkOf(skill)) {
            const Int partner = set.at(link->partner);
            // An empty window cannot happen with the shipped ranges; the full range serves then.
            if (std::max(lo, partner - 10) <= std::min(hi, partner + 10)) {
                // With a range of 50 to 90 and a partner at 72, the draw narrows to 62 to 82.
                lo = std::max(lo, partner - 10);
                hi = std::min(hi, partner + 10);
            }
        }
        valueOf(set, skill) = randomInRange(lo, hi);
    }
}

Int overallOf(std::string_view position, const AttributeSet& set) {
    return aggregateRatings(position, set).at(Attribute::ALLavg);
}

// Redraws every ranged skill a little up or down when the overall misses the target.
void fittingPass(AttributeSet& set, const PositionTables& tables, Int target) {
    // The miss is measured in skill-mean points, in hundredths. Three points short gives 300 and
    // up = 6, so a skill is redrawn between v and v + 6, about 3 higher on average. Three points
    // over gives down = -6 in the same way.
    const Int gap = 100 * (target - skillMean(overallOf(tables.position, set)));
    const Int up = gap > 49 ? gap / 50 : 0;
    const Int down = gap <= 49 ? gap / 50 : 0;
    for (Attribute skill : drawOrder) {
        const auto& range = tables.range[static_cast<std::size_t>(skill)];
        if (!range) continue;
        Int& v = valueOf(set, skill);
        const Int low = std::max(range->low, v) + down;
        const Int high = std::min(range->high, v) + up;
        // The offsets are added after the range limits, so low and high can overshoot the range
        // and the clamp brings the result back. With no miss, low equals high for a skill inside
        // its range and it is kept without a draw.
        if (low < high) v = std::clamp(randomInRange(low, high), range->low, range->high);
    }
}

// Moves every ranged skill by the same amount so the overall lands on the ceiling.
void shiftPass(AttributeSet& set, const PositionTables& tables, Int m) {
    // Both terms are half distances from 89. For a ceiling of 95, m is 3; an overall of 91 gives
    // 1, so the skills rise by 2.
    const Int delta = m - (overallOf(tables.position, set) - 89) / 2;
    for (Attribute skill : drawOrder) {
        const auto& range = tables.range[static_cast<std::size_t>(skill)];
        if (!range) continue;
        Int& v = valueOf(set, skill);
        // A skill stops at the edge of its range, so the overall can end short of the ceiling when
        // many skills are already there.
        v = std::min(range->high, std::max(range->low, v + delta));
    }
}

// Spends a budget of weighted points (in hundredths) lowering skills the position weights.
void lower(AttributeSet& set, const PositionTables& tables, Int budget,
           const std::vector<Attribute>& oneInSix, const std::vector<Attribute>& fiveInSix) {
    while (budget > 0) {
        const auto& group = randomBelow(6) == 0 ? oneInSix : fiveInSix;
        const Attribute skill = randomElement(group);
        const Int weight = tables.ownWeight[static_cast<std::size_t>(skill)];
        // A skill with no weight costs nothing and is drawn again. The loop can therefore end only
        // if the groups hold at least one skill this position weights.
        if (weight == 0) continue;
        // The weight is paid even when the skill already stands at the floor of 30, which keeps
        // the loop finite. A budget of 500 spent on skills of weight 20 takes 25 steps.
        budget -= weight;
        Int& v = valueOf(set, skill);
        v = std::max<Int>(v - 1, 30);
    }
}

}  // namespace

Int skillMean(Int rating) {
    // A rating lies about twice as far from 89 as its mean. 99 gives 94; 60 gives 75, because -29
    // / 2 truncates toward zero to -14.
    return (rating - 89) / 2 + 89;
}

Int drawPositionRating(std::string_view position) {
    const Int x = randomBelow(100);
    // Draws of 0 to 88 become 5 to 93, and 89 to 99 become 90 to 100. Nothing below 5 comes up, so
    // a first bucket ending at 4 or less is not drawn, and 90 to 93 can each come up in two ways.
    const Int percentile = x + 1 < 90 ? x + 5 : x + 1;
    const auto& buckets =
        keyedRow<RatingBuckets>(positionRatingBuckets, position, "positionRatingBuckets");
    // The first bucket that reaches the percentile wins. For a quarterback at 75, the bucket
    // ending at 78 is the third, so the rating is drawn from 70 to 75.
    for (std::size_t k = 0; k < buckets.cumulative.size(); ++k)
        if (buckets.cumulative[k] >= percentile)
            return randomInRange(ratingBucketBounds[k], ratingBucketBounds[k + 1]);
    return 60;
}

AttributeSet generatePlayerAttributes(std::string_view position, Int ceiling, Int gain) {
    const PositionTables& tables = positionTables(position);
    AttributeSet set = AttributeSet::newPlayer();
    for (Attribute trait : traitOrder) set.set(trait, randomInRange(1, 99));

    const Int target = skillMean(ceiling);
    const Int m = (ceiling - 89) / 2;
    firstDraw(set, tables);
    fittingPass(set, tables, target);
    fittingPass(set, tables, target);
    shiftPass(set, tables, m);

    const LoweringGroups& groups = loweringGroups();
    if (gain > 0) {
        // The budget is the drop in skill mean times 100. A ceiling of 89 and a gain of 10 give
        // 100 * (0 - -5) = 500. Five draws in six come from the mental and technical group.
        lower(set, tables, 100 * (m - (ceiling - gain - 89) / 2), groups.growthPhysical,
              groups.growthMentalTech);
    } else if (gain < 0) {
        // The gain is negative here, so adding it lowers the rating aimed at. The physical group
        // now takes five draws in six.
        lower(set, tables, 100 * (m - (ceiling + gain - 89) / 2), groups.declineTech,
              groups.declinePhysical);
    }

    set.set(Attribute::potential, std::max<Int>(gain, 0));
    // Must follow the lowering, or the merged ratings would still describe the player at his
    // ceiling.
    set.merge(aggregateRatings(position, set));
    return set;
}

}  // namespace ostrel
