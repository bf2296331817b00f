#include "cpu/trade_evaluation.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "core/random.h"
#include "core/save_check.h"
#include "league/team_cap.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

// What an empty depth place is rated when a club's depth at a position is measured.
constexpr Int emptyDepthRating = 40;
// The last off-season stage before the draft is done.
constexpr Int draftStage = 6;
// The position a club with no shortage anywhere is given.
constexpr std::string_view fallbackFillPosition = "S";

// The club's value ratings at a position, the best first.
std::vector<Int> valueRatingsAt(const std::string& club, const std::string& position) {
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"valRatingOVR"});
    std::vector<Int> ratings;
    selectProjected(field(&PlayerNew::team) == club && field(&PlayerNew::position) == position,
                    fields, RowOrder::any,
                    [&](Statement& stmt) { ratings.push_back(stmt.columnInt(0)); });
    std::sort(ratings.begin(), ratings.end(), std::greater<>());
    return ratings;
}

// A working list of picks with their trade values, in cheapest-first order: the earliest draft
// first, and within a draft from the last pick of the last round upwards.
struct ValuedPick {
    DraftPickNew pick;
    Int value = 0;
};

std::vector<ValuedPick> unspentPicks(const TeamNew& team) {
    std::vector<ValuedPick> picks;
    for (DraftPickNew& pick :
         store().fetch<DraftPickNew>(field(&DraftPickNew::complete) == false &&
                                         field(&DraftPickNew::curTmIden) == team.iden,
                                     {by(&DraftPickNew::season), by(&DraftPickNew::round, false),
                                      by(&DraftPickNew::pickNum, false)})) {
        const Int value = pickTradeValue(pick);
        picks.push_back({std::move(pick), value});
    }
    return picks;
}

Int overallNumber(const DraftPickNew& pick) {
    return pick.round * picksPerRound + pick.pickNum;
}

// Picks taken from a working list (they leave it) and their summed value.
struct Taken {
    std::vector<DraftPickNew> picks;
    Int total = 0;
};

// The first pick that brings the total to the target (beyond it when `strictly`).
std::optional<std::size_t> firstReaching(const std::vector<ValuedPick>& picks, Int total,
                                         Int target, bool strictly) {
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (strictly ? total + picks[i].value > target : total + picks[i].value >= target) return i;
    return std::nullopt;
}

void take(std::vector<ValuedPick>& picks, std::size_t i, Taken& taken) {
    taken.total += picks[i].value;
    taken.picks.push_back(std::move(picks[i].pick));
    picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(i));
}

// The earliest pick of the fallback draft, then the first other pick that brings the total to
// the target.
Taken takeFallbackPair(std::vector<ValuedPick> picks, Int target) {
    Taken taken;
    const Int fallback = tradeFallbackSeason();
    std::optional<std::size_t> earliest;
    for (std::size_t i = 0; i < picks.size(); ++i)
        if (picks[i].pick.season == fallback &&
            (!earliest || overallNumber(picks[i].pick) < overallNumber(picks[*earliest].pick)))
            earliest = i;
    if (!earliest) return taken;
    take(picks, *earliest, taken);
    if (taken.total < target)
        if (const auto i = firstReaching(picks, taken.total, target, false)) take(picks, *i, taken);
    return taken;
}

// The buyer's side: a single pick must be worth at least the target, and the two-pick way is
// tried whenever no single pick was taken, even for a target of 0.
Taken buyerPicksFor(std::vector<ValuedPick> picks, Int target) {
    Taken taken;
    if (target > 0)
        if (const auto i = firstReaching(picks, 0, target, false)) take(picks, *i, taken);
    if (!taken.picks.empty()) return taken;
    return takeFallbackPair(std::move(picks), target);
}

// The seller's side: a single pick handed back must be worth more than the surplus, and with
// no surplus nothing goes back.
Taken sellerPicksFor(std::vector<ValuedPick> picks, Int surplus) {
    Taken taken;
    if (surplus <= 0) return taken;
    if (const auto i = firstReaching(picks, 0, surplus, true)) {
        take(picks, *i, taken);
        return taken;
    }
    return takeFallbackPair(std::move(picks), surplus);
}

}  // namespace

void evaluateTradeBuyer(const TeamNew& team, Int capNeeded, const PlayerNew& player,
                        Int& bestUpgrade, TeamNew& bestTeam) {
    const Int capRoom = gameState().salaryCapAmount + team.capCarry - teamCapHit(team);
    if (capNeeded >= capRoom) return;

    const std::string style(
        positionCountStyle(player.position, team.hcOffStyle(), team.hcDefStyle()));
    const std::vector<Int> ratings = valueRatingsAt(team.name, player.position);
    const Int rotation = rotationCountsByStyle(style, player.position);
    const Int roster = rosterCountsByStyle(style, player.position);
    if (static_cast<Int>(ratings.size()) > roster + 1) return;

    Int weighted = 0;
    for (std::size_t i = 0; i < static_cast<std::size_t>(rotation); ++i)
        weighted += unitDepthWeights[i] * (i < ratings.size() ? ratings[i] : emptyDepthRating);
    const Int depth = weighted / unitDepthWeightSums[static_cast<std::size_t>(rotation - 1)];

    const Int upgrade = player.valRatingOVR - depth;
    if (upgrade > bestUpgrade) {
        bestUpgrade = upgrade;
        bestTeam = team;
    }
}

OfferNew buildTradePackage(const PlayerNew& player, const TeamNew& buyer) {
    const Int value = calcPlayerTradeValue(player, buyer);
    std::vector<ValuedPick> buyerPicks = unspentPicks(buyer);
    if (buyerPicks.empty()) return {};
    const Taken given = buyerPicksFor(std::move(buyerPicks), value);
    if (given.total < value || value < 0) return {};

    const Int surplus = given.total - value;
    const std::optional<TeamNew> seller =
        store().first<TeamNew>(field(&TeamNew::name) == player.team);
    OSTREL_SAVE_CHECK(seller, "a traded player's club is not stored: " + player.team);
    std::vector<ValuedPick> sellerPicks = unspentPicks(*seller);
    if (sellerPicks.empty()) return {};
    const Taken returned = sellerPicksFor(std::move(sellerPicks), surplus);
    if (returned.total < surplus) return {};

    const GameState& state = gameState();
    OfferNew offer;
    offer.season = state.curSeason;
    offer.week = state.curWeek;
    offer.offerTeam = buyer.name;
    for (const DraftPickNew& pick : given.picks) offer.offerTeamPicks.append(pick);
    offer.offerTeamValue = given.total;
    offer.recTeam = player.team;
    offer.recTeamPlayers.append(player);
    for (const DraftPickNew& pick : returned.picks) offer.recTeamPicks.append(pick);
    offer.recTeamValue = value + returned.total;
    offer.complete = offerOpen;
    return offer;
}

bool isBlankOffer(const OfferNew& offer) {
    return offer.offerTeam.empty() && offer.recTeam.empty();
}

Int tradeFallbackSeason() {
    const GameState& state = gameState();
    const bool reachingFirstWeek = state.curWeek == 1 && state.curPreSeasonWeek <= draftStage;
    return state.curSeason + (reachingFirstWeek ? 1 : 2);
}

std::string pickPositionToFill(const TeamNew& team) {
    PositionTally counts;
    for (const PlayerNew& p : fetchProjected<PlayerNew>(
             field(&PlayerNew::team) == team.name && field(&PlayerNew::irFlag) == false,
             {"position"}, RowOrder::any))
        ++counts[p.position];
    return pickPositionToFill(counts, team.hcOffStyle(), team.hcDefStyle());
}

std::string pickPositionToFill(const PositionTally& counts, std::string_view off,
                               std::string_view def) {
    std::vector<std::string_view> belowRotation, belowRoster, belowRosterAndOne;
    for (std::string_view position : positionList) {
        const auto found = counts.find(position);
        const Int count = found == counts.end() ? 0 : found->second;
        const std::string_view style = positionCountStyle(position, off, def);
        const Int roster = rosterCountsByStyle(style, position);
        if (count < rotationCountsByStyle(style, position)) belowRotation.push_back(position);
        if (isKickingPosition(position)) continue;
        if (count < roster) belowRoster.push_back(position);
        if (count < roster + 1) belowRosterAndOne.push_back(position);
    }
    for (const auto* list : {&belowRotation, &belowRoster, &belowRosterAndOne})
        if (!list->empty()) return std::string(randomElement(*list));
    return std::string(fallbackFillPosition);
}

}  // namespace ostrel
