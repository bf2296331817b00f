// A player's face drawn in his club's shirt, as the statistics, injury and game rows show him.
#pragma once

#include <optional>

#include "records/team.h"
#include "ui/look/face_stack.h"

namespace ostrel {

// A player's shirt and collar in his club's colours; grey and white without a club.
void dressInClub(FaceStack& face, const std::optional<TeamNew>& club);
// No one shown: no face, and no shirt or collar either (they would be drawn as pictures).
void clearPlayerFace(FaceStack& face);

}  // namespace ostrel
