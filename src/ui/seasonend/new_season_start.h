// STAND-IN: the season summary's start of the new season. It goes when the season layer's own
// calendar move lands; the summary then calls that one.
#pragma once

namespace ostrel {

// In one write: the week one on in the variable and the save, the date now, the season's
// roll-over marked as due (seasonProgress) and the accepted job kept in the save.
void startNewSeason();

}  // namespace ostrel
