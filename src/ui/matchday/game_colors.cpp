/*
 * Picks fills and text colours for a game's two clubs, changing only the away club's when both
 * have the same family entry.
 */
#include "ui/matchday/game_colors.h"

#include "ui/look/team_colors.h"

namespace ostrel {
namespace {
constexpr std::size_t familyEntry = 3, secondaryBlueEntry = 6;
// A list too short for the entry reads as -1 instead of being indexed out of range.
Int entry(const TeamNew& team, std::size_t i) {
    return i < team.color.size() ? team.color[i] : -1;
}
}  // namespace

GameColors gameColors(const TeamNew& away, const TeamNew& home) {
    GameColors c{uiColor(away.primaryColor()), uiColor(home.primaryColor()), Color::white(),
                 Color::white()};
    if (entry(away, familyEntry) == entry(home, familyEntry)) {
        if (entry(away, secondaryBlueEntry) == 255) {
            c.teamColorOne = Color::white();
            c.teamColorOneText = uiColor(away.primaryColor());
        } else {
            // The text stays white on this fill.
            c.teamColorOne = uiColor(away.secondaryColor());
        }
    }
    return c;
}

}  // namespace ostrel
