/*
 * Maps ratings to star symbols and judges an owner's goal against the calendar. Both star scales
 * go through starImage, which turns the rating into a count of half stars and then picks the
 * symbol of one position. The goal check only reads the shared game state.
 */
#include "ui/look/rating_stars.h"

#include <algorithm>

#include "records/game_state.h"

namespace ostrel {
namespace {

// Half stars by rating, tested from the top down.
struct StarRow {
    long atLeast;
    int halves;
};
constexpr StarRow kStars[] = {{86, 10}, {81, 9}, {76, 8}, {71, 7}, {66, 6},
                              {61, 5},  {56, 4}, {51, 3}, {46, 2}};
constexpr StarRow kMentorStars[] = {{97, 10}, {93, 9}, {89, 8}, {85, 7}, {81, 6},
                                    {77, 5},  {73, 4}, {69, 3}, {65, 2}};

template <std::size_t N>
Symbol starImage(int position, long rating, const StarRow (&rows)[N]) {
    int halves = 1;  // every rating shows at least half a star
    for (const StarRow& row : rows) {
        if (rating >= row.atLeast) {
            halves = row.halves;
            break;
        }
    }
    // A rating of 73 has 7 halves: stars 1 to 3 are full, star 4 is half and star 5 is empty.
    if (2 * position <= halves) return "star.fill";
    if (2 * position - 1 == halves) return "star.leadinghalf.fill";
    return "star";
}

// Playoff rounds a goal rank asks for.
struct RoundsRow {
    long goalAtMost;
    long rounds;
};
constexpr RoundsRow kRounds[] = {{2, 4}, {4, 3}, {8, 2}, {14, 1}};

}  // namespace

Symbol ratingStarImage(int position, long rating) {
    return starImage(position, rating, kStars);
}

Symbol mentorStarImage(int position, long rating) {
    return starImage(position, rating, kMentorStars);
}

bool ownerGoalOnTrack(long goalRank, long powerRank, long playoffStatus, long seeding) {
    const GameState& state = gameState();
    if (state.curWeek < 4) return true;
    // These goals are judged by power rank alone, in the playoffs too, so the rounds below serve
    // goals up to 14.
    if (goalRank >= 15) return powerRank <= goalRank;
    if (state.curWeek <= state.curSeasonLength) return seeding < 8;
    long wanted = 1;
    for (const RoundsRow& row : kRounds) {
        if (goalRank <= row.goalAtMost) {
            wanted = row.rounds;
            break;
        }
    }
    // Caps the demand at the rounds begun so far: in the first week after the season this is 1, so
    // even goal rank 2, which wants 4, needs only status 1.
    const long reachable = state.curWeek - state.curSeasonLength;
    return playoffStatus >= std::min(wanted, reachable);
}

}  // namespace ostrel
