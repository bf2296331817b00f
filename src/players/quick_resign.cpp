/*
 * Works out, offers and signs a one-tap contract renewal. quickResignTerms and quickResignOffered
 * only read the player given to them, while quickResignPlayer loads him afresh inside a write and
 * runs both again, so the terms signed come from his stored state and not from what a screen
 * showed.
 */
#include "players/quick_resign.h"

#include "players/contract_offers.h"
#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {
namespace {
constexpr Int reSigningStage = 2;
constexpr Int maxOffersMade = 1;
}  // namespace

QuickResignTerms quickResignTerms(const PlayerNew& player, const TeamNew& club) {
    QuickResignTerms terms;
    terms.interest = playerContractInterest(player, club);
    // Multiplied before dividing, since interest / 100 alone would be 0 below 100. The result is
    // truncated: interest 85 on a salary of 333 gives 28305 / 100 = 283.
    terms.salary = terms.interest * player.eSalary / 100;
    terms.guarantee = terms.interest * player.eGuarantee / 100;
    terms.length = player.eLength;
    return terms;
}

bool quickResignOffered(const PlayerNew& player, const TeamNew& club) {
    const GameState& state = gameState();
    // Requiring a length and an interest of at least 1 rules out a contract of no years or one
    // scaled to nothing.
    return state.curWeek == 0 && state.curPreSeasonWeek == reSigningStage && !player.retiring &&
           player.team == club.name && player.length == 0 && player.offered <= maxOffersMade &&
           player.eLength >= 1 && playerContractInterest(player, club) >= 1 &&
           state.quickResignDisplayOn;
}

std::optional<QuickResignTerms> quickResignPlayer(const std::string& playerIden,
                                                  const TeamNew& club) {
    std::optional<QuickResignTerms> signedTerms;
    store().write([&](WriteTx& tx) {
        PlayerNew* player = tx.first<PlayerNew>(field(&PlayerNew::iden) == playerIden);
        if (!player || !quickResignOffered(*player, club)) return;
        const QuickResignTerms terms = quickResignTerms(*player, club);
        signPlayerContract(tx, *player, club, terms.salary, terms.guarantee, terms.length, false,
                           evenOption);
        // Set only once the signing call has returned, so an empty result means he was not signed.
        signedTerms = terms;
    });
    return signedTerms;
}

}  // namespace ostrel
