#include "cpu/free_agent_decisions.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "players/contract_offers.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/projected_reads.h"
#include "store/store.h"

namespace ostrel {
namespace {

// A club rated this meets an ambitious player's hopes.
constexpr double hopedClubRating = 90;
constexpr Int greedBase = 50;
constexpr Int ambitionBase = 25;
// The bar in tenths: 13 less the off-season stage, so 9 at the first answers of free agency.
constexpr Int offSeasonBarTenths = 13;
constexpr double seasonBar = 0.7;

// How much of his expectation is offered; an expectation of nothing is met in full.
double partOf(Int offered, Int expected) {
    return expected > 0 ? static_cast<double>(offered) / static_cast<double>(expected) : 1;
}

FreeAgentLeanings leaningsOf(const PlayerNew& player) {
    FreeAgentLeanings leanings;
    leanings.expectedMoney = player.eSalary + player.eGuarantee;
    leanings.expectedYears = player.eLength;
    static const std::vector<const FieldInfo*> fields =
        projectedFields<Skill>({"greed", "ambition", "loyalty"});
    const auto sheets = fetchProjected<Skill>(
        field(&Skill::playerIden) == player.iden && field(&Skill::season) == gameState().curSeason,
        fields, RowOrder::insertion, 1);
    // Without a sheet of the season he leans no way in particular.
    if (!sheets.empty()) {
        leanings.greed = sheets.front().greed;
        leanings.ambition = sheets.front().ambition;
        leanings.loyalty = sheets.front().loyalty;
    }
    return leanings;
}

void declineOffer(PlayerOffer& offer) {
    offer.responseFlag = true;
    offer.acceptFlag = false;
}

// Signs him to the offer's club; an offer of no years, or from a club the store lacks, cannot
// be signed and is declined with the rest.
void signOffer(WriteTx& tx, PlayerOffer& offer, PlayerNew& player) {
    const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == offer.offerTeam);
    if (!club || offer.length < 1) return;
    tx.update(offer, [](PlayerOffer& o) {
        o.responseFlag = true;
        o.acceptFlag = true;
    });
    signPlayerContract(tx, player, *club, offer.salary, offer.guarantee, offer.length, false,
                       offer.weight);
}

}  // namespace

double freeAgentOfferScore(const PlayerOffer& offer, const FreeAgentLeanings& leanings) {
    const Int loyaltyWeight = leanings.loyalty / 10;
    const double money = static_cast<double>(leanings.greed + greedBase) *
                         partOf(offer.salary + offer.guarantee, leanings.expectedMoney);
    const double club = static_cast<double>(leanings.ambition + ambitionBase) *
                        static_cast<double>(offer.offerTeamRat) / hopedClubRating;
    const double years =
        partOf(offer.length, leanings.expectedYears) * static_cast<double>(loyaltyWeight);
    return (money + club + years) / static_cast<double>(leanings.greed + leanings.ambition +
                                                        loyaltyWeight + greedBase + ambitionBase);
}

double freeAgentOfferBar() {
    const GameState& state = gameState();
    if (state.curWeek > 0) return seasonBar;
    return static_cast<double>(offSeasonBarTenths - state.curPreSeasonWeek) / 10;
}

void resolveFreeAgentOffers(WriteTx& tx) {
    const GameState& state = gameState();
    const double bar = freeAgentOfferBar();
    std::unordered_map<std::string, std::vector<PlayerOffer*>> offersByPlayer;
    for (PlayerOffer* offer : tx.query<PlayerOffer>(field(&PlayerOffer::responseFlag) == false &&
                                                    field(&PlayerOffer::season) == state.curSeason))
        offersByPlayer[offer->playerIden].push_back(offer);
    if (offersByPlayer.empty()) return;

    // The free agents are listed by iden alone; a player is read in full only when he has
    // offers to answer.
    const auto freeAgents = fetchProjected<PlayerNew>(
        field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::retiring) == false, {"iden"});
    for (const PlayerNew& freeAgent : freeAgents) {
        const auto offers = offersByPlayer.find(freeAgent.iden);
        if (offers == offersByPlayer.end()) continue;
        PlayerNew* player = tx.find<PlayerNew>(freeAgent.iden);
        const FreeAgentLeanings leanings = leaningsOf(*player);
        std::vector<std::pair<PlayerOffer*, double>> scored;
        for (PlayerOffer* offer : offers->second)
            scored.emplace_back(offer, freeAgentOfferScore(*offer, leanings));
        std::stable_sort(scored.begin(), scored.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        if (scored.front().second > bar) signOffer(tx, *scored.front().first, *player);
        for (PlayerOffer* offer : offers->second)
            if (!offer->responseFlag) tx.update(*offer, declineOffer);
    }
}

}  // namespace ostrel
