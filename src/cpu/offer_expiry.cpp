#include "cpu/offer_expiry.h"

#include "records/game_state.h"
#include "records/offer.h"

namespace ostrel {
namespace {

// An offer stays current for the week it was made in and the two after it.
constexpr Int offerLifeWeeks = 2;

}  // namespace

void expireTradeOffers() {
    store().write(offerExpiryWriteBody);
}

void offerExpiryWriteBody(WriteTx& tx) {
    const GameState& state = gameState();
    const Query<OfferNew> notCarriedOut = field(&OfferNew::complete) != Int{offerAccepted};
    // Only the last two seasons are read: the carried-out trades of every earlier season pile
    // up in the store, and anything older not carried out went in the season after it.
    const Query<OfferNew> recent = field(&OfferNew::season) >= state.curSeason - 1;
    const Query<OfferNew> stale =
        state.curWeek < tradeDeadlineWeek
            ? field(&OfferNew::season) == state.curSeason - 1 ||
                  (field(&OfferNew::season) == state.curSeason &&
                   field(&OfferNew::week) < state.curWeek - offerLifeWeeks)
            : recent;
    tx.removeAll<OfferNew>(stale && notCarriedOut);
}

Int tradesMadeThisWeek() {
    const GameState& state = gameState();
    return store().count<OfferNew>(field(&OfferNew::season) == state.curSeason &&
                                   field(&OfferNew::week) == state.curWeek &&
                                   field(&OfferNew::complete) == Int{offerAccepted});
}

}  // namespace ostrel
