// How a player's rating changes: playing out of his base position, from last season to this
// one, and the best mentor among his team-mates at his position.
#pragma once

#include <span>
#include <string_view>

#include "records/players.h"

namespace ostrel {

// The difference to add to curRatingOVR when he plays his current position rather than his
// base position (callers ask only when the two differ). 0 without a current-season sheet.
Int ovrChangeAtPosition(const PlayerNew& player);
// This season's value minus last season's of a skillValue key ("adaptability" gives 0); 0 for
// a retired player or one with fewer than two sheets.
Int playerSkillChange(std::string_view key, const PlayerNew& player);
// The same for an archetypeRating key.
Int playerArchetypeChange(std::string_view key, const PlayerNew& player);
// The same from his sheets at hand, newest season first.
Int archetypeChangeOf(std::string_view key, const PlayerNew& player,
                      std::span<const Skill> newestFirst);
// The best mentorScore among this season's sheets of the club's other players at the
// position; 0 when he has no peer.
Int positionPeerBestRating(std::string_view team, std::string_view position,
                           std::string_view playerIden);
// The same over sheets at hand (a club's sheets of this season): the best mentorScore of those
// at the position other than the player's own.
Int bestMentorScore(std::span<const Skill* const> sheets, std::string_view position,
                    std::string_view playerIden);

// The mentoring value of a sheet, 1 to 99: character, experience (never more than the peak)
// and peak rating.
Int mentorScore(const Skill& row);

}  // namespace ostrel
