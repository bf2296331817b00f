// Steps the rows of the shared list cell have in common: the rating on its circle, the
// development arrows and the rating change. The row shading and the money and year texts they
// use are the look's (list_texts.h).
#pragma once

#include <string>
#include <vector>

#include "ui/cells/staff_players_cell_vc.h"
#include "ui/look/list_texts.h"

namespace ostrel {

// The rating figure on its circle in the rating's colour.
void showRating(StaffPlayersCellVC& cell, Int rating);

// Development arrows of a label list ("SUPER DEV"; "DECLINE", "FAST"). A staff member declining
// shows three arrows whatever follows. A cleared arrow loses its image and keeps its tint.
void showDevArrows(StaffPlayersCellVC& cell, const std::vector<std::string>& label,
                   bool staffDecline);
// "+3" in dark green, "-2" in dark red, nothing (colour kept) for 0.
void showRatingChange(Label& label, Int change);

}  // namespace ostrel
