#include "records/offer.h"

namespace ostrel {

TeamNew OfferNew::recTeamNew() const {
    return teamNamed(recTeam);
}
TeamNew OfferNew::offerTeamNew() const {
    return teamNamed(offerTeam);
}

}  // namespace ostrel
