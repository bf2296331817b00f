/*
 * Rates how well a club is stocked at each position, over as many depth slots as its head coach's
 * scheme rotates there. clubSquad reads the players, those without contract years are dropped, and
 * depthAverage folds the first players at a position into one number. rankTeamNeeds does this with
 * current ratings and returns the positions ordered by weighted shortfall. calcDraftStarterValues
 * works from value ratings and leaves its results in the shared draftPosCount, where each call
 * replaces the numbers of the club before.
 */
#include "cpu/positional_needs.h"

#include <algorithm>
#include <array>

#include "players/draft_scores.h"
#include "records/game_state.h"
#include "records/players.h"
#include "store/projected_reads.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// A depth slot nobody fills counts as this rating; 99 is the best there is.
constexpr Int emptySlotRating = 40;
constexpr Int bestRating = 99;
// "K" and "P" are measured but not ranked among the needs.
constexpr std::size_t rankedPositions = 13;
// rankTeamNeeds walks the first 13 entries of positionList by index, so a change that moves "K"
// from the fourteenth place stops the build here instead of ranking the wrong positions.
static_assert(positionList.size() == rankedPositions + 2 && positionList[rankedPositions] == "K");
constexpr std::size_t rankedNeeds = 12;

std::vector<SquadPlayer> contracted(std::vector<SquadPlayer> squad) {
    std::erase_if(squad, [](const SquadPlayer& p) { return p.length <= 0; });
    return squad;
}

std::vector<SquadPlayer> atPosition(const std::vector<SquadPlayer>& players,
                                    std::string_view position) {
    std::vector<SquadPlayer> out;
    for (const SquadPlayer& p : players)
        if (p.position == position) out.push_back(p);
    return out;
}

// The weighted sum of the first `depth` values (best first) over the divisor of that depth,
// truncated. Rotation depths run from 1 to 5, the length of the weight lists.
Int depthAverage(const std::vector<Int>& values, Int depth, const std::array<Int, 5>& weights,
                 const std::array<Int, 5>& divisors) {
    // A depth of 0 would wrap the divisor index round to a huge number and read outside the array.
    OSTREL_CHECK(depth >= 1 && depth <= 5, "a rotation depth outside 1 to 5");
    Int sum = 0;
    // With a depth of 3 and two players rated 80 and 70, the slots count as 80, 70 and 40; players
    // beyond the depth are ignored.
    for (Int k = 0; k < depth; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        sum += (slot < values.size() ? values[slot] : emptySlotRating) * weights[slot];
    }
    return sum / divisors[static_cast<std::size_t>(depth - 1)];
}

Int rotationDepth(std::string_view position, std::string_view off, std::string_view def) {
    return rotationCountsByStyle(positionCountStyle(position, off, def), position);
}

}  // namespace

std::vector<SquadPlayer> clubSquad(const std::string& club) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"position", "basePosition", "age", "length", "curRatingOVR",
                                    "valRatingOVR", "leagueDraftScore", "draftSeason"});
    std::vector<SquadPlayer> squad;
    selectProjected(
        field(&PlayerNew::team) == club, fields, RowOrder::insertion, [&](Statement& row) {
            // Columns are read by number, so their order must match both the field names above and
            // the members of SquadPlayer; two swapped ratings would still compile.
            squad.push_back({std::string(row.columnText(0)), std::string(row.columnText(1)),
                             row.columnInt(2), row.columnInt(3), row.columnInt(4), row.columnInt(5),
                             row.columnInt(6), row.columnInt(7)});
        });
    return squad;
}

void sortScoresDescending(std::vector<PositionScore>& scores) {
    std::stable_sort(
        scores.begin(), scores.end(),
        [](const PositionScore& a, const PositionScore& b) { return a.second > b.second; });
}

double scaledDraftScore(Int leagueDraftScore, std::string_view position) {
    return static_cast<double>(leagueDraftScore) / draftScoreFactor(position);
}

double draftValue(const SquadPlayer& player) {
    return std::max(static_cast<double>(player.valRatingOVR),
                    scaledDraftScore(player.leagueDraftScore, player.basePosition));
}

void sortByDraftValue(std::vector<SquadPlayer>& players) {
    std::stable_sort(
        players.begin(), players.end(),
        [](const SquadPlayer& a, const SquadPlayer& b) { return draftValue(a) > draftValue(b); });
}

std::vector<std::string> rankTeamNeeds(const TeamNew& team) {
    const std::string off = team.hcOffStyle(), def = team.hcDefStyle();
    std::vector<SquadPlayer> players = contracted(clubSquad(team.name));
    // Sorted before the split by position: atPosition keeps this order and depthAverage reads only
    // the first slots, so the best must come first.
    std::stable_sort(
        players.begin(), players.end(),
        [](const SquadPlayer& a, const SquadPlayer& b) { return a.curRatingOVR > b.curRatingOVR; });

    std::vector<PositionScore> needs;
    for (std::size_t i = 0; i < rankedPositions; ++i) {
        const std::string_view position = positionList[i];
        std::vector<Int> ratings;
        for (const SquadPlayer& p : atPosition(players, position))
            ratings.push_back(p.curRatingOVR);
        const Int average = depthAverage(ratings, rotationDepth(position, off, def),
                                         unitDepthWeights, unitDepthWeightSums);
        // The weight can outrank a larger gap: an average of 79 at weight 10 scores 20 x 10 = 200,
        // ahead of 69 at weight 5 with 30 x 5 = 150.
        needs.emplace_back(position, (bestRating - average) * positionValueWeight[position]);
    }
    sortScoresDescending(needs);

    std::vector<std::string> ranked;
    // Of the 13 positions measured, the one with the lowest score drops out; on equal scores that
    // is the later one in positionList.
    for (std::size_t i = 0; i < rankedNeeds; ++i) ranked.push_back(needs[i].first);
    return ranked;
}

void calcDraftStarterValues(const TeamNew& team) {
    calcDraftStarterValues(clubSquad(team.name), team.hcOffStyle(), team.hcDefStyle());
}

void calcDraftStarterValues(const std::vector<SquadPlayer>& squad, std::string_view off,
                            std::string_view def) {
    const std::vector<SquadPlayer> players = contracted(squad);
    const Int season = gameState().curSeason;
    auto& values = draftPosCount();
    for (std::string_view position : positionList) {
        std::vector<SquadPlayer> depth = atPosition(players, position);
        sortByDraftValue(depth);
        std::vector<Int> slots;
        // For a player drafted this season with a value rating of 62 and a scaled score of 71.8
        // the slot gets 71; an earlier draftee with the same numbers gets 62.
        for (const SquadPlayer& p : depth) {
            Int value = p.valRatingOVR;
            // A player drafted this season counts for what the league saw in him.
            if (p.draftSeason == season)
                value = std::max(value,
                                 static_cast<Int>(scaledDraftScore(p.leagueDraftScore, position)));
            slots.push_back(value);
        }
        // Written for every position in the list, "K" and "P" included, so no number of the
        // previous club stays behind for them.
        values[std::string(position)] = depthAverage(slots, rotationDepth(position, off, def),
                                                     needDepthWeights, needDepthWeightSums);
    }
}

}  // namespace ostrel
