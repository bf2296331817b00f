// What both prospect cards show alike: the navigation bar in the player's colour, his face in
// his club's shirt, a row of five scouted stars, and whether the user may draft him now.
#pragma once

#include <string>

#include "records/players.h"
#include "ui/kit/navigation_item.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

// The player both cards show: the selection's player in focus.
PlayerNew& cardPlayer();
// The tab bar's index a card keeps its player under; -1 for a card outside a tab bar.
Int cardTabIndex(const ViewController& card);
// The card's shortlist button "shortlistBut": a full star on the shortlist, else an empty one.
void updateShortlistStar(ViewController& card, bool shortlisted);

// An opaque bar in the player's colour (the Hall of Fame's, the placeholders', or his club's)
// with a white title.
NavigationBarAppearance prospectBarLook(const PlayerNew& player);

// The face layers and his shirt: a Hall-of-Fame player's in the Hall's colour, else his club's,
// else light grey with a white collar. The card's face is its outlet "playerFace".
void drawCardFace(ViewController& card, const PlayerNew& player);

// The five star outlets `prefix` + 1 ... 5 of the card showing a scouted rating.
void showCardStars(ViewController& card, const std::string& prefix, Int rating);

// The user's club holds the pick on the clock of this season's draft (stage 6, a pick left)
// and the player is a prospect of this class; `inOffSeason` also asks that no week is being
// played.
bool userMayDraft(const PlayerNew& player, bool inOffSeason);

}  // namespace ostrel
