// The social post about a player's big fantasy game: offensive players and the rest get
// their own templates.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "news/post_template.h"
#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Slots: {name} {position} {team} {points} {yards} {touchdowns}.
extern const std::array<std::string_view, 30> offensiveGreatGameTemplates;
// Slots: {name} {position} {team} {points} {takeaways} {sacks}.
extern const std::array<std::string_view, 30> defensiveGreatGameTemplates;
extern const std::array<std::string_view, 19> greatGamePostHashtags;

// Points cut (not rounded) to one decimal: 45.27 -> "45.2", 41 -> "41.0".
std::string greatGamePointsText(double points);

// The template follows the position only: the offensive positions get offensive templates,
// every other (kickers and punters too) defensive ones.
PostText greatGamePostText(std::string_view name, std::string_view position, std::string_view team,
                           Int touchdowns, Int yards, double points, Int takeaways, Int sacks);

// Adds a "GreatGame" post about the line's player, with the points that earned it, inside the
// caller's write; nothing when no player has the line's playerIden.
void writeGreatGamePost(WriteTx& tx, const GameStat& line, double points);

}  // namespace ostrel
