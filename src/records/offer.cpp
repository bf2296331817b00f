/*
 * Sets up the offer table and finds both clubs by stored name.
 */
#include "records/offer.h"

namespace ostrel {

OSTREL_RECORD_TABLE(OfferNew)

TeamNew OfferNew::recTeamNew() const {
    return teamNamed(recTeam);
}
TeamNew OfferNew::offerTeamNew() const {
    return teamNamed(offerTeam);
}

}  // namespace ostrel
