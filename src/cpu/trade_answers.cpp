/*
 * Edits stored trade offers: each function finds the offer by iden inside a write, leaves the
 * lambda early if its status forbids the change, and otherwise updates it and sets the captured
 * flag it returns.
 */
#include "cpu/trade_answers.h"

#include "store/store.h"

namespace ostrel {

bool answerTradeOffer(const std::string& iden, OfferStatus answer) {
    bool changed = false;
    store().write([&](WriteTx& tx) {
        OfferNew* offer = tx.find<OfferNew>(iden);
        if (!offer || offer->complete != offerOpen) return;
        // Storing offerComposing here is what lets saveComposingOffer change the offer afterwards.
        tx.update(*offer, [&](OfferNew& o) { o.complete = answer; });
        changed = true;
    });
    return changed;
}

bool saveComposingOffer(const OfferNew& offer) {
    bool changed = false;
    store().write([&](WriteTx& tx) {
        OfferNew* stored = tx.find<OfferNew>(offer.iden);
        if (!stored || stored->complete != offerComposing) return;
        // Only the lists are copied; the stored status, clubs and values stay, even where the
        // caller's copy differs.
        tx.update(*stored, [&](OfferNew& o) {
            o.offerTeamPlayers = offer.offerTeamPlayers;
            o.offerTeamPicks = offer.offerTeamPicks;
            o.recTeamPlayers = offer.recTeamPlayers;
            o.recTeamPicks = offer.recTeamPicks;
        });
        changed = true;
    });
    return changed;
}

bool emptyStaleOffer(const std::string& iden) {
    bool changed = false;
    store().write([&](WriteTx& tx) {
        OfferNew* stored = tx.find<OfferNew>(iden);
        // Open, composing and declined offers all pass, and one already empty still returns true.
        if (!stored || stored->complete == offerAccepted) return;
        tx.update(*stored, [](OfferNew& o) {
            o.offerTeamPlayers.clear();
            o.offerTeamPicks.clear();
            o.recTeamPlayers.clear();
            o.recTeamPicks.clear();
        });
        changed = true;
    });
    return changed;
}

}  // namespace ostrel
