/*
 * Lets clubs bid for the free agents still without a club. A pass builds a table of cap room,
 * roster spaces and needs by position for each bidding club, then walks the players from the
 * highest value rating down. For each player a few clubs are drawn at random, and a drawn club
 * bids when its table allows. A bid goes through the caller's write and comes off the table at
 * once, so players further down meet only what is left.
 */
#include "cpu/free_agent_offers.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/random.h"
#include "league/team_cap.h"
#include "players/contract_schedule.h"
#include "players/player_contracts.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/team.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

constexpr Int rosterLimit = 53;
// A computer club keeps about a minimum salary free for every other place it must still fill.
constexpr Int reservePerSpace = 800'000;
// ... and books a little more than each offer, so one pass does not spend its last dollar.
constexpr Int computerOfferMargin = 1'000'000;
constexpr Int mostClubsDrawn = 10;
constexpr double lowestRoomRatio = 0.9;
constexpr double lowestFactor = 0.9;
constexpr double shareSpread = 0.1;
// The payment split of every offer: the same amounts each year.
constexpr double offerWeight = evenOption;

struct PassRules {
    double highestFactor;
    Int bookingMargin;
    bool keepsReserves;
};
// A computer club bids up to 1.05 times the expected money and holds back reserves; the user's
// club may go to 1.1, books each offer at its bare total and may spend its whole room.
constexpr PassRules computerRules{1.05, computerOfferMargin, true};
constexpr PassRules userRules{1.1, 0, false};

const PassRules& rulesOf(FreeAgencyPass pass) {
    return pass == FreeAgencyPass::computer ? computerRules : userRules;
}

// This season's open offers only: one left from an earlier season can never be answered.
Query<PlayerOffer> openOffersOf(const std::string& club) {
    return field(&PlayerOffer::responseFlag) == false && field(&PlayerOffer::offerTeam) == club &&
           field(&PlayerOffer::season) == gameState().curSeason;
}

FreeAgencyClub clubTable(const TeamNew& club, FreeAgencyPass pass) {
    const GameState& state = gameState();
    FreeAgencyClub table;
    const auto players = fetchProjected<PlayerNew>(field(&PlayerNew::team) == club.name,
                                                   {"basePosition", "salary", "guarantee"});
    const std::string off = club.hcOffStyle(), def = club.hcDefStyle();
    Int committed = 0;
    for (std::string_view position : positionList) {
        Int held = 0;
        for (const PlayerNew& p : players) {
            if (p.basePosition != position) continue;
            committed += contractCapCost(p.salary, p.guarantee);
            ++held;
        }
        table.positionNeeds.emplace(
            position, rosterCountsByStyle(positionCountStyle(position, off, def), position) - held);
    }

    const auto offers = fetchProjected<PlayerOffer>(openOffersOf(club.name),
                                                    {"salary", "guarantee", "length", "weight"});
    for (const PlayerOffer& offer : offers) {
        // A new contract's plan does not read the player.
        const PaymentSchedule plan = playerContractSchedule(
            PlayerNew{}, offer.salary, offer.guarantee, offer.length, "New", offer.weight);
        committed += contractCapCost(plan.salary, plan.bonus);
    }

    const Int unspentPicks = store().count<DraftPickNew>(
        field(&DraftPickNew::curTmIden) == club.iden &&
        field(&DraftPickNew::season) == state.curSeason && field(&DraftPickNew::complete) == false);
    // Open offers and unused picks each take a place as if already filled: 45 players, 2 offers
    // and 3 picks leave 53 - 45 - 2 - 3 = 3 spaces.
    table.rosterSpaces = rosterLimit - static_cast<Int>(players.size()) -
                         static_cast<Int>(offers.size()) - unspentPicks;
    table.capRoom = state.salaryCapAmount - club.deadCap + club.capCarry - committed;
    // The space the next offer would fill needs no reserve, so 3 spaces hold back 2 x 800,000 =
    // 1,600,000 on top of the rookie money.
    if (rulesOf(pass).keepsReserves)
        table.capRoom -= rookieCapReserve(club) + reservePerSpace * (table.rosterSpaces - 1);
    return table;
}

// The free agents still looking for a club, the most valuable first.
std::vector<PlayerNew> unsignedFreeAgents() {
    // Only these fields are read from the store, so a change to offerFreeAgentContract that needs
    // another one must add it here.
    auto players = fetchProjected<PlayerNew>(
        field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::retiring) == false,
        {"iden", "basePosition", "valRatingOVR", "eSalary", "eGuarantee", "eLength"});
    std::stable_sort(players.begin(), players.end(), [](const PlayerNew& a, const PlayerNew& b) {
        return a.valRatingOVR > b.valRatingOVR;
    });
    return players;
}

}  // namespace

bool offerFreeAgentContract(WriteTx& tx, const PlayerNew& player, const std::string& club,
                            FreeAgencyClub& table, FreeAgencyPass pass) {
    const PassRules& rules = rulesOf(pass);
    // A player who asks for nothing has no terms to offer around.
    if (player.eSalary + player.eGuarantee <= 0) return false;
    const auto expected = static_cast<double>(player.eSalary + player.eGuarantee);
    // Room of 19 million against 20 million expected gives 0.95, so the factor below is drawn
    // between 0.9 and 0.95. Refusing ratios under 0.9 also keeps that range from turning round.
    const double ratio = static_cast<double>(table.capRoom) / expected;
    const auto need = table.positionNeeds.find(player.basePosition);
    if (ratio < lowestRoomRatio || table.rosterSpaces < 1 || need == table.positionNeeds.end() ||
        need->second < 1)
        return false;

    const double expectedShare = static_cast<double>(player.eGuarantee) / expected;
    const double factor = randomFraction(lowestFactor, std::min(ratio, rules.highestFactor));
    // An expected salary of 15 million and guarantee of 5 million make a share of 0.25, so the
    // guaranteed part is drawn from 0.15 to 0.35, within the limits 0 and 1.
    const double share = randomFraction(std::max(expectedShare - shareSpread, 0.0),
                                        std::min(expectedShare + shareSpread, 1.0));
    // The term lies within a year of what he asks, so 3 gives 2 to 4 where longestPlayerContract
    // allows it. An eLength of 0 gives 1, and the inner min keeps the lower limit from passing the
    // upper one when he asks for more than the longest contract.
    const Int longest = std::clamp(player.eLength + 1, Int{1}, longestPlayerContract);
    const Int years =
        randomInRange(std::min(std::max(player.eLength - 1, Int{1}), longest), longest);

    const double total = expected * factor;
    const auto salary = static_cast<Int>(total * (1 - share));
    const auto guarantee = static_cast<Int>(total * share);
    makePlayerOffer(tx, player, club, salary, guarantee, years, offerWeight);

    // This changes the caller's table and so limits the club's later offers: a computer offer of
    // 20 million takes off 21 million, a user one 20 million.
    table.capRoom -= static_cast<Int>(total) + rules.bookingMargin;
    table.rosterSpaces -= 1;
    need->second -= 1;
    return true;
}

namespace {

void makeFreeAgentOffers(WriteTx& tx, FreeAgencyPass pass) {
    const std::string& user = gameState().userTeam.name;
    auto tables = freeAgencyClubTables(tx, pass);

    std::vector<std::string_view> allClubs(teamNameList.begin(), teamNameList.end());
    // In the user pass the whole list stays in the draw, so the user's club bids only for players
    // whose draw happens to include it; the other clubs drawn have no table and are passed over.
    if (pass == FreeAgencyPass::computer) std::erase(allClubs, std::string_view(user));

    for (const PlayerNew& player : unsignedFreeAgents()) {
        if (player.eSalary + player.eGuarantee <= 0) continue;
        // A fresh copy for each player, from which drawn clubs are removed, so a club bids at most
        // once for him in a pass. A drawn club that makes no offer still uses up a draw.
        std::vector<std::string_view> candidates = allClubs;
        const Int drawn = randomBelow(mostClubsDrawn) + 1;
        for (Int i = 0; i < drawn && !candidates.empty(); ++i) {
            const auto at =
                static_cast<std::size_t>(randomBelow(static_cast<std::int64_t>(candidates.size())));
            const std::string_view club = candidates[at];
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
            const auto table = tables.find(club);
            if (table == tables.end()) continue;  // another club, or one the store lacks
            offerFreeAgentContract(tx, player, table->first, table->second, pass);
        }
    }
}

}  // namespace

std::map<std::string, FreeAgencyClub, std::less<>> freeAgencyClubTables(WriteTx& tx,
                                                                        FreeAgencyPass pass) {
    const std::string& user = gameState().userTeam.name;
    std::map<std::string, FreeAgencyClub, std::less<>> tables;
    for (std::string_view code : teamNameList) {
        // Skips on a mismatch: the user's club is kept only in the user pass, the others only in
        // the computer pass.
        if ((code == user) != (pass == FreeAgencyPass::user)) continue;
        if (const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == std::string(code)))
            tables.emplace(club->name, clubTable(*club, pass));
    }
    return tables;
}

void aiMakeFreeAgentOffers(WriteTx& tx) {
    makeFreeAgentOffers(tx, FreeAgencyPass::computer);
}

void aiMakeFreeAgentOffersOnAdvance(WriteTx& tx) {
    makeFreeAgentOffers(tx, FreeAgencyPass::user);
}

}  // namespace ostrel
