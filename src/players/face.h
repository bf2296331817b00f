// Faces of generated people: nine image names of the face set, drawn for a player's position
// or a staff member's role and age.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

// Head, eyes, hair, beard, eyebrows, nose, mouth, glasses, clothes. `positionOrRole` is a
// position code, or one of the staff roles for a staff member's face.
std::vector<std::string> makeRandomFace(std::string_view positionOrRole, Int age);

}  // namespace ostrel
