/*
 * Grades a prospect's drills for his position and ranks his measures within his draft class. The
 * grade is a weighted mean: the drill curves turn results into scores from 0 to 100, and the
 * weights come from a per-position table built once from the archetypes. The ranks come from
 * sorting the class in the store once per measure and finding the player's place.
 */
#include "players/combine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/save_check.h"
#include "players/combine_curves.h"
#include "records/game_state.h"
#include "store/store.h"
#include "tables/positions.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

// The weight of each physical skill summed over the position's archetypes.
struct PhysicalWeights {
    double burst = 0, speed = 0, power = 0, agility = 0, jumping = 0;
    double total() const { return burst + speed + power + agility + jumping; }
};

PhysicalWeights physicalWeightsOf(std::string_view position) {
    PhysicalWeights w;
    // Matched by index with growthPhysicalSkills, so the order here must follow that list. The
    // assert below checks only the count.
    double PhysicalWeights::*members[] = {&PhysicalWeights::burst, &PhysicalWeights::speed,
                                          &PhysicalWeights::power, &PhysicalWeights::agility,
                                          &PhysicalWeights::jumping};
    static_assert(std::size(members) == growthPhysicalSkills.size());
    for (std::string_view archetype : positionArchetypes[position])
        for (std::size_t i = 0; i < growthPhysicalSkills.size(); ++i)
            w.*members[i] +=
                static_cast<double>(archetypeSkillWeight(archetype, growthPhysicalSkills[i]));
    return w;
}

const PhysicalWeights& physicalWeights(std::string_view position) {
    // Built on the first call and kept for the life of the program, so the returned references
    // stay valid.
    static const auto table = [] {
        std::array<PhysicalWeights, positionList.size()> out{};
        for (std::size_t i = 0; i < positionList.size(); ++i)
            out[i] = physicalWeightsOf(positionList[i]);
        return out;
    }();
    const auto index = positionIndex(position);
    // Must come before the index is read, since a position outside positionList has none.
    OSTREL_SAVE_CHECK(index, "Wrong property name - position " + std::string(position));
    return table[*index];
}

// The measures ranked, with the direction in which rank 1 lies.
struct RankedMeasure {
    std::string_view key;
    Int PlayerNew::*field;
    // False for the timed drills, where the lowest value is best.
    bool highestFirst;
};
// Ranks are stored by row number and looked up through combineRankKeys, so both lists must keep
// the same order.
constexpr RankedMeasure rankedMeasures[] = {
    {"Height", &PlayerNew::height, true},    {"Weight", &PlayerNew::weight, true},
    {"Forty", &PlayerNew::forty, false},     {"Vert", &PlayerNew::vertical, true},
    {"Bench", &PlayerNew::benchPress, true}, {"Broad", &PlayerNew::broadJump, true},
    {"Cone", &PlayerNew::threeCone, false},  {"Shuttle", &PlayerNew::shuttle, false},
};
static_assert(std::size(rankedMeasures) == combineRankKeys.size());

}  // namespace

double combineScore(const PlayerNew& player) {
    const std::string_view position = player.basePosition;
    const PhysicalWeights& w = physicalWeights(position);
    auto score = [&](CombineDrill drill, Int result) {
        return combineDrillScore(drill, position, result);
    };
    // The two jumps each take half the jumping weight, so that skill counts once and the weights
    // still sum to w.total().
    const double total = score(CombineDrill::forty, player.forty) * w.speed +
                         score(CombineDrill::benchPress, player.benchPress) * w.power +
                         score(CombineDrill::threeCone, player.threeCone) * w.agility +
                         score(CombineDrill::shuttle, player.shuttle) * w.burst +
                         score(CombineDrill::broadJump, player.broadJump) * (w.jumping * 0.5) +
                         score(CombineDrill::vertical, player.vertical) * (w.jumping * 0.5);
    // Kickers and punters are graded a quarter point up (their weights add up to 60).
    const double mean =
        (position == "K" || position == "P") ? (total + 15) / w.total() : total / w.total();
    // Truncating before the division leaves one decimal: 87.6 becomes 8.7. A perfect 100 would
    // give 10.0 and is held at 9.9.
    return std::min(std::trunc(mean) / 10, 9.9);
}

Int CombineRanks::operator[](std::string_view key) const {
    for (std::size_t i = 0; i < combineRankKeys.size(); ++i)
        if (combineRankKeys[i] == key) return ranks[i];
    OSTREL_FATAL("Wrong property name - " + std::string(key));
}

CombineRanks combineRanksInPosition(const PlayerNew& player) {
    CombineRanks out;
    // Compares by current position, while combineScore grades by basePosition, so the two can
    // differ for a player who has moved.
    const auto compared = field(&PlayerNew::draftSeason) == gameState().curSeason &&
                          field(&PlayerNew::position) == player.position;
    for (std::size_t i = 0; i < std::size(rankedMeasures); ++i) {
        const RankedMeasure& measure = rankedMeasures[i];
        // The flag is negated to sort times upward and the other measures downward, putting the
        // best at place 0.
        const auto sorted =
            store().fetch<PlayerNew>(compared, {by(measure.field, !measure.highestFirst)});
        for (std::size_t place = 0; place < sorted.size(); ++place)
            if (sorted[place].iden == player.iden) {
                // Places count from 0 and ranks from 1. If he is not found, the rank keeps its
                // initial 0.
                out.ranks[i] = static_cast<Int>(place) + 1;
                break;
            }
    }
    return out;
}

}  // namespace ostrel
