// The user's side of an offer on the trade screens: his answer to an offer a computer club
// sent, the items he changes in an offer he is composing, and an offer emptied because its
// items went elsewhere. Each is one write that checks the offer's stored status inside it.
#pragma once

#include <string>

#include "records/offer.h"

namespace ostrel {

// Declines (offerDeclined) or takes over to change (offerComposing) a received offer. Only an
// offer still open changes; false when it was not (answered already, carried out, or gone).
bool answerTradeOffer(const std::string& iden, OfferStatus answer);

// Writes the four lists of an offer the user is composing. Only a stored offer that is still
// being composed changes; a new offer lives on the screen until it is carried out.
bool saveComposingOffer(const OfferNew& offer);

// Empties the four lists of an offer whose items have left the clubs it names. A carried-out
// trade keeps its record whole: its items are on the other clubs by design.
bool emptyStaleOffer(const std::string& iden);

}  // namespace ostrel
