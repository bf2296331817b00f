/*
 * Turns an offer into the figures shown for it. offerTotals looks up each listed item, collects
 * the trade values of both sides and adds up the cap changes; offerInterest then makes the meter
 * from those values. Items that are gone or have moved set one shared stale flag, which nothing
 * here clears again.
 */
#include "ui/trade/offer_totals.h"

#include <algorithm>

#include "league/contract_cap_split.h"
#include "league/team_cap.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {
namespace {

// Appends to the lists and sums it is given, so calls can be chained. A missing player adds
// neither value nor cap change, whereas one who has changed clubs is still counted in full.
void addPlayers(const RecordList<PlayerNew>& list, const std::string& club, const TeamNew& team2,
                std::vector<Int>& values, Int& givingChange, Int& takingChange, bool& stale) {
    for (const std::string& iden : list.idens()) {
        const std::optional<PlayerNew> player = store().find<PlayerNew>(iden);
        if (!player) {
            stale = true;
            continue;
        }
        if (player->team != club) stale = true;
        values.push_back(calcPlayerTradeValue(*player, team2));
        const CapSplit split = contractCapSplit(*player);
        givingChange += split.later;
        takingChange += split.due;
    }
}

// Takes no cap arguments: picks move trade value but leave both cap changes as they are.
void addPicks(const RecordList<DraftPickNew>& list, const std::string& club,
              std::vector<Int>& values, bool& stale) {
    for (const std::string& iden : list.idens()) {
        const std::optional<DraftPickNew> pick = store().find<DraftPickNew>(iden);
        if (!pick) {
            stale = true;
            continue;
        }
        if (pick->complete || pick->curTeamNew().name != club) stale = true;
        values.push_back(pickTradeValue(*pick));
    }
}

}  // namespace

OfferTotals offerTotals(const OfferNew& offer, const TeamNew& team2) {
    OfferTotals t;
    addPlayers(offer.recTeamPlayers, offer.recTeam, team2, t.values1, t.capChange1, t.capChange2,
               t.stale);
    addPicks(offer.recTeamPicks, offer.recTeam, t.values1, t.stale);
    // The two cap sums swap places, since team 2 is now the giver. If team 1's player splits into
    // later 3 and due 5, and team 2's into later 1 and due 4, team 1 changes by 3 + 4 = 7 and team
    // 2 by 5 + 1 = 6.
    addPlayers(offer.offerTeamPlayers, offer.offerTeam, team2, t.values2, t.capChange2,
               t.capChange1, t.stale);
    addPicks(offer.offerTeamPicks, offer.offerTeam, t.values2, t.stale);
    return t;
}

double offerInterest(const OfferTotals& totals, double factor) {
    const std::optional<Int> given = tradeValueTotal(totals.values1);
    const std::optional<Int> asked = tradeValueTotal(totals.values2);
    // A player who refuses the user's club is not to be had at any price.
    if (!asked || *asked == 0) return 0;
    // The factor must be above 0. With 900 given, 1200 asked and a factor of 1.25 the meter is 900
    // / 1500 = 0.6; 1800 given would be 1.2 and is cut to 1.
    const double ratio = static_cast<double>(given.value_or(0)) / (factor * *asked);
    return std::clamp(ratio, 0.0, 1.0);
}

// Negative when the club is over the cap.
Int clubCapSpace(const TeamNew& club) {
    return gameState().salaryCapAmount + club.capCarry - teamCapHit(club);
}

}  // namespace ostrel
