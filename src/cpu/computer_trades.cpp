#include "cpu/computer_trades.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "core/random.h"
#include "cpu/trade_evaluation.h"
#include "cpu/trade_execution.h"
#include "league/contract_cap_split.h"
#include "records/game_state.h"
#include "store/projected_reads.h"

namespace ostrel {
namespace {

// Block players rated above this are traded.
constexpr Int tradedRatingFloor = 77;

// How the traded player is drawn from the block, best-rated first: by bands of ten, the first
// band most often. A draw below `draw` falls in the first band whose last draw it does not
// pass; the last band holds every candidate beyond the ones before it.
constexpr Int candidateBand = 10;
struct CandidateChoice {
    Int maxCandidates;
    Int draw;  // 0: every candidate alike
    std::size_t bands;
    std::array<Int, 4> lastDrawOfBand;
};
constexpr CandidateChoice candidateChoices[] = {
    {10, 0, 1, {}},
    {20, 3, 2, {1, 2}},
    {30, 6, 3, {2, 4, 5}},
    {std::numeric_limits<Int>::max(), 12, 4, {5, 8, 10, 11}},
};

std::size_t chooseCandidate(Int count) {
    if (count == 1) return 0;
    const CandidateChoice& row =
        *std::find_if(std::begin(candidateChoices), std::end(candidateChoices),
                      [&](const CandidateChoice& c) { return count <= c.maxCandidates; });
    if (row.draw == 0) return static_cast<std::size_t>(randomBelow(count));
    const Int r = randomBelow(row.draw);
    std::size_t band = 0;
    while (r > row.lastDrawOfBand[band]) ++band;
    const Int first = static_cast<Int>(band) * candidateBand;
    const Int width = band + 1 == row.bands ? count - first : candidateBand;
    return static_cast<std::size_t>(first + randomBelow(width));
}

// The computer clubs' block players that may be traded, the best-rated first.
std::vector<PlayerNew> tradeCandidates() {
    std::vector<PlayerNew> candidates = fetchProjected<PlayerNew>(
        field(&PlayerNew::tradeBlock) == true && field(&PlayerNew::basePosition) != "K" &&
            field(&PlayerNew::basePosition) != "P" &&
            field(&PlayerNew::team) != gameState().userTeam.name &&
            field(&PlayerNew::team) != "Free Agent" && field(&PlayerNew::length) > 0 &&
            field(&PlayerNew::curRatingOVR) > tradedRatingFloor &&
            field(&PlayerNew::retireYear) == 0,
        {"iden", "curRatingOVR"});
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const PlayerNew& a, const PlayerNew& b) { return a.curRatingOVR > b.curRatingOVR; });
    return candidates;
}

}  // namespace

bool aiMakeTrades(WriteTx& tx) {
    const std::vector<PlayerNew> candidates = tradeCandidates();
    if (candidates.empty()) return false;
    const std::string& chosen =
        candidates[chooseCandidate(static_cast<Int>(candidates.size()))].iden;
    const std::optional<PlayerNew> player = store().find<PlayerNew>(chosen);
    if (!player) return false;

    const Int capNeeded = contractCapSplit(*player).due;
    const std::vector<std::string> excluded{gameState().userTeam.name, player->team};
    Int bestUpgrade = 0;
    TeamNew bestTeam;
    for (const TeamNew& buyer : store().fetch<TeamNew>(!field(&TeamNew::name).in(excluded),
                                                       {by(&TeamNew::curRatingOVR, false)}))
        evaluateTradeBuyer(buyer, capNeeded, *player, bestUpgrade, bestTeam);
    if (bestTeam.name.empty()) return false;

    const OfferNew offer = buildTradePackage(*player, bestTeam);
    if (isBlankOffer(offer)) return false;
    return executeTrade(tx, offer);
}

bool aiMakeTrades() {
    bool made = false;
    store().write([&](WriteTx& tx) { made = aiMakeTrades(tx); });
    return made;
}

}  // namespace ostrel
