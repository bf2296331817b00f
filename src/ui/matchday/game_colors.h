// The four colours a game's screens draw its two clubs in: the away fill, the home fill and the
// text on each. The home club keeps its primary colour; an away club of the same colour family
// changes to its secondary colour, or to white with its primary colour as text when its
// secondary colour is a light one.
#pragma once

#include <optional>

#include "records/team.h"
#include "ui/kit/color.h"
#include "ui/look/club_shirt.h"

namespace ostrel {

struct GameColors {
    Color teamColorOne, teamColorTwo, teamColorOneText, teamColorTwoText;
    // The screen is drawn dark: names are white.
    bool dark = false;
    // The fill, or the text colour where the fill is white.
    Color awayDisplay() const {
        return teamColorOne == Color::white() ? teamColorOneText : teamColorOne;
    }
    Color homeDisplay() const {
        return teamColorTwo == Color::white() ? teamColorTwoText : teamColorTwo;
    }
};

GameColors gameColors(const TeamNew& away, const TeamNew& home);

}  // namespace ostrel
