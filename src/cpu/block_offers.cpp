/*
 * Keeps up the other clubs' offers for players on the user's trade block. For each such player the
 * open offers are valued again and those that no longer pay their maker are declined; what stays
 * open is then counted, and the gap up to blockOffersPerPlayer is the number of attempts at new
 * ones. An attempt can end without an offer, so that number is a ceiling and not a promise.
 */
#include "cpu/block_offers.h"

#include <optional>

#include "core/random.h"
#include "cpu/trade_evaluation.h"
#include "league/contract_cap_split.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "records/game_state.h"
#include "records/offer.h"

namespace ostrel {
namespace {

// A block player draws an offer per attempt when a draw below 51 is under his rating less 50.
constexpr Int offerChanceDraw = 51;
constexpr Int offerChanceFloor = 50;

Query<OfferNew> openThisSeason() {
    return field(&OfferNew::season) == gameState().curSeason &&
           field(&OfferNew::complete) == Int{offerOpen};
}

// He need not be the only one asked for: an offer for several players counts for each of them.
Query<OfferNew> openOffersFor(const PlayerNew& player) {
    return openThisSeason() && field(&OfferNew::recTeamPlayers).contains(player.iden);
}

// What one side of an offer is worth to `club`, valued afresh.
Int sideValue(const RecordList<DraftPickNew>& picks, const RecordList<PlayerNew>& players,
              const TeamNew& club) {
    // A pick or player that is no longer in the store adds nothing to the side.
    Int total = 0;
    for (const std::string& iden : picks.idens())
        if (const std::optional<DraftPickNew> pick = store().find<DraftPickNew>(iden))
            total += pickTradeValue(*pick);
    for (const std::string& iden : players.idens())
        if (const std::optional<PlayerNew> player = store().find<PlayerNew>(iden))
            total += calcPlayerTradeValue(*player, club);
    return total;
}

// The club that made the offer still gets at least what it gives.
bool stillPays(const OfferNew& offer, const TeamNew& club) {
    const Int gives = sideValue(offer.offerTeamPicks, offer.offerTeamPlayers, club);
    const Int gets = sideValue(offer.recTeamPicks, offer.recTeamPlayers, club);
    // Keeps the division below from a zero: a club that gives nothing of value stays only if it
    // gets something. Otherwise giving 40 for 39 comes to 0.975, and the offer falls.
    if (gives == 0) return gets > 0;
    return static_cast<double>(gets) / static_cast<double>(gives) >= 1;
}

void reconsiderOffers(WriteTx& tx, const PlayerNew& player) {
    for (const OfferNew& offer : store().fetch<OfferNew>(openOffersFor(player))) {
        const std::optional<TeamNew> club =
            store().first<TeamNew>(field(&TeamNew::name) == offer.offerTeam);
        // An offer whose club is not found by name is left open.
        if (!club || stillPays(offer, *club)) continue;
        if (OfferNew* stored = tx.find<OfferNew>(offer.iden))
            tx.update(*stored, [](OfferNew& o) { o.complete = offerDeclined; });
    }
}

}  // namespace

void aiMakeOffersForUserBlock(WriteTx& tx) {
    for (const PlayerNew& player : store().fetch<PlayerNew>(
             field(&PlayerNew::team) == gameState().userTeam.name &&
                 field(&PlayerNew::length) > 0 && field(&PlayerNew::tradeBlock) == true,
             {by(&PlayerNew::curRatingOVR, false)})) {
        reconsiderOffers(tx, player);
        // Counted after the declines, since those offers should no longer take up places.
        const Int open = store().count<OfferNew>(openOffersFor(player));
        if (open < blockOffersPerPlayer) aiMakeOffersForPlayer(tx, open, player);
    }
}

// Offers already open use up attempts: with 2 open and a limit of 5, three would be made. A failed
// attempt is not repeated.
void aiMakeOffersForPlayer(WriteTx& tx, Int openCount, const PlayerNew& player) {
    // His own club is named as well, as nothing here requires that he plays for the user.
    const std::vector<std::string> userAndOwn{gameState().userTeam.name, player.team};
    for (Int attempt = openCount; attempt < blockOffersPerPlayer; ++attempt) {
        // The draw is 0 to 50. A rating of 75 leaves 25, so 25 draws of 51 go on; at 50 or less
        // none does.
        if (randomBelow(offerChanceDraw) >= player.curRatingOVR - offerChanceFloor) continue;
        // Asked anew for each attempt, as the one before may have added an offer.
        const std::vector<std::string> offering = teamsWithOpenOfferForPlayer(player);
        const Int capNeeded = contractCapSplit(player).due;
        // Both are handed from buyer to buyer and start afresh with each attempt; a name still
        // empty after the loop means no club was chosen.
        Int bestUpgrade = 0;
        TeamNew bestTeam;
        for (const TeamNew& buyer : store().fetch<TeamNew>(
                 !field(&TeamNew::name).in(userAndOwn) && !field(&TeamNew::name).in(offering),
                 {by(&TeamNew::curRatingOVR, false)}))
            evaluateTradeBuyer(buyer, capNeeded, player, bestUpgrade, bestTeam);
        if (bestTeam.name.empty()) continue;
        OfferNew offer = buildTradePackage(player, bestTeam);
        if (isBlankOffer(offer)) continue;
        tx.add(std::move(offer));
    }
}

// Gives one entry per offer, so a club with two open offers for him is listed twice.
std::vector<std::string> teamsWithOpenOfferForPlayer(const PlayerNew& player) {
    std::vector<std::string> teams;
    for (const OfferNew& offer : store().fetch<OfferNew>(openOffersFor(player)))
        teams.push_back(offer.offerTeam);
    return teams;
}

}  // namespace ostrel
