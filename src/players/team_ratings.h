// A club's rating row: thirteen unit ratings of its available players under its head coach's
// schemes, six composites and the overall, offence and defence ratings; and the writes that
// keep the stored rows up to date.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// One available player of a club, in the club's order: what a rating reads of him, with his
// current sheet and playbook (absent: familiarity 0).
struct RatedPlayer {
    std::string iden;
    std::string position;
    Int morale = 0;
    Int chemistry = 0;
    const Skill* sheet = nullptr;
    const Playbook* playbook = nullptr;
    // His record when the caller holds it, for a rating out of his sheet's position.
    const PlayerNew* player = nullptr;
    // That rating once worked out: it reads his record and sheets, and several units may ask.
    mutable std::optional<Int> outOfPosition = std::nullopt;
};

// One unit rating, 20 to 99: per position (parallel lists) the weighted depth of its starters
// at the archetype, plus a bonus or penalty for the first starter (none under "Special").
Int positionGroupRating(std::span<const std::string_view> positions,
                        std::span<const std::string_view> archetypes, std::span<const Int> weights,
                        std::string_view style, std::span<const RatedPlayer> players);

// A new, unstored rating of the club: available players (not injured unless playing
// injured, not suspended, not holding out) ordered by the user's depth chart for his club and
// by rating otherwise.
TeamRating computeTeamRating(const std::string& teamName, const std::string& teamIden);

// What a caller already holds of a club: its players in the order they were made, each with
// his first sheet of the season (null: none), and its first head coach (null: none). A player
// holds what a rating reads of him: iden, position, morale, chemistry, curRatingOVR, posOrder,
// the injury, suspension and holdout flags, and basePosition and adaptability. With them the
// players' playbooks (heldPlaybooks) and whether the club plays the user's depth chart
// (ratedByDepthChart), so a rating of it reads nothing.
struct HeldRoster {
    std::span<const PlayerNew> players;
    std::span<const Skill* const> sheets;  // by player
    const StaffNew* headCoach = nullptr;
    std::span<const Playbook> playbooks;
    bool depthChart = false;
};

// The playbooks a rating of these players reads: each one's first.
std::vector<Playbook> heldPlaybooks(std::span<const PlayerNew> players);
// Whether a rating orders the club by the user's depth chart: the user's club, when the save
// has a GM with a club.
bool ratedByDepthChart(const std::string& teamName);

// computeTeamRating of the club from what the caller holds, as long as the store still holds
// the same; it reads nothing, so it may run on any thread.
TeamRating rateHeldRoster(const std::string& teamName, const std::string& teamIden,
                          const HeldRoster& roster);

// The fresh rating's 20 ratings into the row; its iden, teamName and teamIden stay.
void takeRatings(TeamRating& row, const TeamRating& fresh);

// Writes the rating into the club's first rating row inside the caller's write (its iden,
// teamName and teamIden stay); nothing when it has none.
void storeTeamRating(WriteTx& tx, const std::string& teamName, const TeamRating& rating);

// Recomputes every row's 20 ratings (iden, teamName and teamIden stay), reading the players,
// sheets, playbooks and head coaches once for all clubs. Inside the caller's write.
void updateTeamRatings(WriteTx& tx, const std::vector<TeamRating*>& rows);

// Recomputes the club's first rating row in a write of its own; nothing when it has none.
void updateTeamRatingByName(const std::string& teamName);

}  // namespace ostrel
