// How well a club is stocked at each position under its head coach's schemes: the ranked list
// of its most needed positions, and the draft variant that records the worth of the players it
// already has for the computer's draft choice. Both only read the store.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/team.h"

namespace ostrel {

using PositionScore = std::pair<std::string, Int>;

// Largest number first; equal numbers keep their order.
void sortScoresDescending(std::vector<PositionScore>& scores);

// What the needs and the draft choice read of a club's player.
struct SquadPlayer {
    std::string position;
    std::string basePosition;
    Int age = 0;
    Int length = 0;  // contract years left; 0 none
    Int curRatingOVR = 0;
    Int valRatingOVR = 0;
    Int leagueDraftScore = 0;
    Int draftSeason = 0;
};
// Every player of the club, under contract or not, in the order they were stored.
std::vector<SquadPlayer> clubSquad(const std::string& club);

// A draft score brought to the rating scale of a position: leagueDraftScore / (w / 3 + 10),
// w being the position's value weight. Real numbers; callers truncate where they need whole.
double scaledDraftScore(Int leagueDraftScore, std::string_view position);
// The larger of his value rating and his scaled draft score at his base position.
double draftValue(const SquadPlayer& player);
// Largest draft value first; equal values keep their order.
void sortByDraftValue(std::vector<SquadPlayer>& players);

// The club's twelve most needed positions (no "K" or "P"), the most needed first: per position
// the shortfall of its contracted players' depth-weighted rating from 99, times the
// position's value weight.
std::vector<std::string> rankTeamNeeds(const TeamNew& team);

// Overwrites draftPosCount with the depth-weighted value of the club's contracted players at
// every position; this season's draftees count at least their scaled draft score.
void calcDraftStarterValues(const TeamNew& team);
// The same from the club's squad and schemes already read.
void calcDraftStarterValues(const std::vector<SquadPlayer>& squad, std::string_view offStyle,
                            std::string_view defStyle);

}  // namespace ostrel
