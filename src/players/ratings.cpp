/*
 * Turns weighted skill sums into ratings on one scale, for stored skill rows and for loose
 * attribute sets. ratePosition holds the shared arithmetic and reads skills through a callable, so
 * both kinds of input are rated alike. For a stored row the work runs in two steps: its own
 * ratings are filled in first, then the player takes his overall from it and his potential from
 * the growth still to come. The label functions rate nothing and go by the ratings the sheet
 * already holds.
 */
#include "players/ratings.h"

#include <algorithm>

#include "players/position_tables.h"
#include "records/game_state.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

// The rule's steps 2 to 4 on an already weighted value.
Int boundedRating(Int weighted) {
    // A sum of 7000 gives 5100, so 51. Sums of 6450 or less give 40, and from 9450 up the cap of
    // 9999 makes the division end at 99 instead of 100.
    return std::clamp<Int>(2 * weighted - 8900, 4000, 9999) / 100;
}

// 0.67 x the best + 0.33 x the whole-number mean, truncated.
Int blendedOverall(Int best, Int sum, Int count) {
    // The count must be at least 1. Archetypes rated 80 and 70 have mean 75, and 53.6 + 24.75 =
    // 78.35 becomes 78.
    const Int mean = sum / count;
    return static_cast<Int>(0.67 * static_cast<double>(best) + 0.33 * static_cast<double>(mean));
}

template <class ValueOf>
Int weightedSum(const std::vector<AttributeWeight>& weights, const ValueOf& valueOf) {
    Int sum = 0;
    for (const AttributeWeight& w : weights) sum += w.weight * valueOf(w.attribute);
    return sum;
}

template <class ValueOf>
SheetRatings ratePosition(const PositionTables& tables, const ValueOf& valueOf) {
    SheetRatings out;
    Int sum = 0;
    for (const ArchetypeWeights& archetype : tables.archetypes) {
        const Int rating = ratingFromWeightedSum(weightedSum(archetype.all, valueOf));
        // The slot is the archetype's distance from firstArchetype, so the archetype attributes
        // must stay consecutive and in the order of archetypeLabels. Slots not visited here keep
        // their 0.
        out.archetypes[static_cast<std::size_t>(archetype.archetype) - firstArchetype] = rating;
        out.ALLmax = std::max(out.ALLmax, rating);
        sum += rating;
    }
    out.ALLavg = blendedOverall(out.ALLmax, sum, static_cast<Int>(tables.archetypes.size()));
    if (tables.returnRated)
        out.STret = ratingFromWeightedSum(weightedSum(returnWeights(), valueOf));
    return out;
}

auto sheetValues(const Skill& row) {
    // The lambda holds a reference to the row, which must outlive it.
    return [&row](Attribute a) { return row.*skillMemberOf(a); };
}

void writeRatings(Skill& row, const SheetRatings& ratings) {
    for (std::size_t i = 0; i < archetypeCount; ++i)
        row.*skillMemberOf(static_cast<Attribute>(firstArchetype + i)) = ratings.archetypes[i];
    row.ALLmax = ratings.ALLmax;
    row.ALLavg = ratings.ALLavg;
    row.STret = ratings.STret;
}

}  // namespace

Int ratingFromWeightedSum(Int weightedSum) {
    return boundedRating(weightedSum);
}

SheetRatings rateSheet(std::string_view position, const Skill& row) {
    return ratePosition(positionTables(position), sheetValues(row));
}

Skill& rateSkillArchetypes(Skill& row) {
    writeRatings(row, rateSheet(row.playerPosition, row));
    return row;
}

void recomputePlayerRatings(WriteTx& tx, Skill& row) {
    // The row is rated first because the player's ratings are then taken from its new ALLavg.
    tx.update(row, [](Skill& r) { rateSkillArchetypes(r); });
    ratePlayerFromSheet(tx, row);
}

void ratePlayerFromSheet(WriteTx& tx, const Skill& row) {
    const Int season = gameState().curSeason;
    // History rows and a prospect's true row change no player field.
    if (row.season != season) return;
    // A player record is wide: only what the ratings need is read.
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"draftSeason", "curRatingOVR", "potRatingOVR", "valRatingOVR"});
    // Every player field the lambda reads or writes is in the projected list, draftSeason
    // included; a field added to the lambda belongs in that list too.
    tx.patch<PlayerNew>(row.playerIden, fields, [&](PlayerNew& p) {
        const PlayerRatings ratings = playerRatingsFromSheet(row, p.draftSeason);
        p.curRatingOVR = ratings.current;
        p.potRatingOVR = ratings.potential;
        p.valRatingOVR = ratings.value;
    });
}

PlayerRatings playerRatingsFromSheet(const Skill& row, Int draftSeason) {
    // The gain counts years 0 to 6 only, so the cap of 30 does not alter it. Before his draft
    // season the number is negative, and then his whole growth list counts.
    const Int years = std::min<Int>(gameState().curSeason - draftSeason, 30);
    const Int overall = row.ALLavg;
    const Int potential = std::min<Int>(overall + remainingPotentialGain(row, years), 99);
    // The value rating is the truncated midpoint: overall 78 with potential 85 gives 163 / 2 = 81.
    return {overall, potential, std::min<Int>((overall + potential) / 2, 99)};
}

Int skillOverallAtPosition(const Skill& row) {
    return rateSheet(row.playerPosition, row).ALLavg;
}

AttributeSet aggregateRatings(std::string_view position, const AttributeSet& attributes) {
    const PositionTables& tables = positionTables(position);
    auto valueOf = [&attributes](Attribute a) { return attributes.at(a); };
    const SheetRatings ratings = ratePosition(tables, valueOf);

    AttributeSet out;
    Int techMax = 0, techSum = 0, mentMax = 0, mentSum = 0;
    for (const ArchetypeWeights& archetype : tables.archetypes) {
        out.set(archetype.archetype,
                ratings.archetypes[static_cast<std::size_t>(archetype.archetype) - firstArchetype]);
        // A group's weighted mean in hundredths, rated like a whole archetype.
        auto groupRating = [&](const std::vector<AttributeWeight>& weights) {
            Int weightSum = 0;
            for (const AttributeWeight& w : weights) weightSum += w.weight;
            // Unlike a whole archetype, a group is divided by its weight sum, so groups of
            // different total weight compare fairly. Weights 20 and 30 on skills 80 and 70 give
            // 3700 * 100 / 50 = 7400, rated 59. An empty group divides by 1 and ends at the floor
            // of 40.
            return boundedRating(weightedSum(weights, valueOf) * 100 / std::max<Int>(weightSum, 1));
        };
        const Int tech = groupRating(archetype.technical);
        const Int ment = groupRating(archetype.mental);
        techMax = std::max(techMax, tech);
        techSum += tech;
        mentMax = std::max(mentMax, ment);
        mentSum += ment;
    }
    const auto count = static_cast<Int>(tables.archetypes.size());
    // Every archetype key is present, 0 outside the position.
    for (std::size_t i = 0; i < archetypeCount; ++i) {
        const auto a = static_cast<Attribute>(firstArchetype + i);
        if (!out.contains(a)) out.set(a, 0);
    }
    out.set(Attribute::ALLmax, ratings.ALLmax);
    out.set(Attribute::ALLavg, ratings.ALLavg);
    out.set(Attribute::STret, ratings.STret);
    out.set(Attribute::Techmax, techMax);
    out.set(Attribute::Techavg, blendedOverall(techMax, techSum, count));
    out.set(Attribute::Mentmax, mentMax);
    out.set(Attribute::Mentavg, blendedOverall(mentMax, mentSum, count));
    return out;
}

Int remainingPotentialGain(const Skill& row, Int yearIndex) {
    Int total = 0;
    for (Int i = 0; i <= 6; ++i) {
        // The current year counts the points left in it, not its full entry in the growth list;
        // later years count in full. Negative amounts count as 0, so a coming decline never lowers
        // the potential.
        if (i == yearIndex) total += std::max<Int>(row.sznSkillPointsLeft, 0);
        // A growth list shorter than seven years counts nothing for the missing ones.
        if (i > yearIndex && i < static_cast<Int>(row.growthType.size()))
            total += std::max<Int>(row.growthType[static_cast<std::size_t>(i)], 0);
    }
    // Fifty points make one rating point, truncated: 100 left this year plus later years of 150
    // and 70 is 320, a gain of 6.
    return total / 50;
}

std::string playerArchetypeLabel(const PlayerNew& player) {
    // Sorted by season descending, so the first row is his latest sheet.
    const auto latest =
        store().first<Skill>(field(&Skill::playerIden) == player.iden, {by(&Skill::season, false)});
    return archetypeLabelOf(latest ? &*latest : nullptr);
}

std::string archetypeLabelOf(const Skill* latest) {
    if (!latest) return "N/A";
    Int best = 0;
    std::string_view label;
    for (const ArchetypeLabel& entry : archetypeLabels) {
        const Int rating = latest->archetypeRating(entry.key);
        // The strict comparison keeps the earlier entry on a tie and leaves the label empty when
        // no rating is above 0.
        if (rating > best) {
            best = rating;
            label = entry.label;
        }
    }
    return std::string(label);
}

}  // namespace ostrel
