#include "cpu/roster_legality.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "cpu/trade_evaluation.h"
#include "league/era_salaries.h"
#include "league/season_length.h"
#include "league/team_cap.h"
#include "players/contract_offers.h"
#include "players/contract_renewal.h"
#include "players/contract_schedule.h"
#include "players/roster_exits.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {
namespace {

constexpr Int capReleasePasses = 10;
// A cap release must clear the overage by more than this.
constexpr Int capReleaseMargin = 1'000'000;
// Only players drafted more than this many seasons ago are released for the cap.
constexpr Int veteranSeasons = 3;
// The most valuable veterans one of whom goes when no release clears the overage.
constexpr std::size_t costlyVeteranPool = 10;
// What a club signs the weakest free agent at when it cannot afford anyone's terms.
constexpr Int fallbackSigningGuarantee = 700'000;
constexpr double restructureOption = 1.0;
// Where a club over the cap with no surplus position looks for a release.
constexpr std::string_view defaultSurplusPosition = "S";

Query<PlayerNew> ofClub(const TeamNew& club) {
    return field(&PlayerNew::team) == club.name;
}

// Able to play: healthy or playing through an injury, not suspended or holding out.
Query<PlayerNew> available(const TeamNew& club) {
    return ofClub(club) &&
           (field(&PlayerNew::injuryFlag) == false ||
            (field(&PlayerNew::injuryFlag) == true && field(&PlayerNew::playInjFlag) == true)) &&
           field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false;
}

// Available and not on injured reserve.
Query<PlayerNew> fit(const TeamNew& club) {
    return available(club) && field(&PlayerNew::irFlag) == false;
}

Query<PlayerNew> active(const TeamNew& club) {
    return ofClub(club) && field(&PlayerNew::irFlag) == false;
}

Query<PlayerNew> at(std::string_view position) {
    return field(&PlayerNew::position) == std::string(position);
}

Query<PlayerNew> freeAgents() {
    return field(&PlayerNew::team) == "Free Agent";
}

// The club as stored now: releases with dead money change it during the repair.
const TeamNew& current(WriteTx& tx, const TeamNew& team) {
    const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == team.name);
    OSTREL_CHECK(club, "roster repair of a club that is not stored: " + team.name);
    return *club;
}

Int capOverage(const TeamNew& club) {
    return teamCapHit(club) - (gameState().salaryCapAmount + club.capCarry);
}

struct Schemes {
    std::string off, def;
    std::string_view of(std::string_view position) const {
        return positionCountStyle(position, off, def);
    }
};

// How many players matching q play each position, in one read rather than one per position.
class PositionCounts {
  public:
    explicit PositionCounts(const Query<PlayerNew>& q) {
        static const std::vector<const FieldInfo*> fields =
            projectedFields<PlayerNew>({"position"});
        selectProjected(q, fields, RowOrder::any,
                        [&](Statement& stmt) { ++counts_[std::string(stmt.columnText(0))]; });
    }
    Int at(std::string_view position) const {
        const auto found = counts_.find(position);
        return found == counts_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, Int, std::less<>> counts_;
};

// Every position short of fit starters signs random free agents to fill it.
void signMissingStarters(WriteTx& tx, const TeamNew& club, const Schemes& schemes) {
    // Read again only after a signing, which is rare.
    std::optional<PositionCounts> fitCounts;
    for (std::string_view position : positionList) {
        const Int required = starterCountsByStyle(schemes.of(position), position);
        if (!fitCounts) fitCounts.emplace(fit(club));
        const Int count = fitCounts->at(position);
        for (Int i = count; i < required; ++i) {
            // Only those asking for at least a year can be signed at their terms.
            std::vector<PlayerNew*> pool =
                tx.query<PlayerNew>(freeAgents() && field(&PlayerNew::retiring) == false &&
                                    at(position) && field(&PlayerNew::eLength) > 0);
            if (pool.empty()) break;
            PlayerNew& signing = *randomElement(pool);
            signPlayerFlatContract(tx, signing, club, signing.eSalary, signing.eGuarantee,
                                   signing.eLength);
            fitCounts.reset();
        }
    }
}

// One pass of cap releases; true when the club is no longer over the cap or a release has
// cleared the overage.
bool releaseForCap(WriteTx& tx, const TeamNew& team, const Schemes& schemes) {
    const Int overage = capOverage(current(tx, team));
    if (overage <= 0) return true;
    const TeamNew& club = current(tx, team);

    std::vector<std::string> surplus;
    const PositionCounts availableCounts(available(club));
    for (std::string_view position : positionList) {
        if (isKickingPosition(position)) continue;
        if (rotationCountsByStyle(schemes.of(position), position) < availableCounts.at(position))
            surplus.emplace_back(position);
    }
    if (surplus.empty()) surplus.emplace_back(defaultSurplusPosition);

    const Int drafted = gameState().curSeason - veteranSeasons;
    for (PlayerNew* candidate :
         tx.query<PlayerNew>(available(club) && field(&PlayerNew::position).in(surplus) &&
                                 field(&PlayerNew::draftSeason) < drafted,
                             {by(&PlayerNew::valRatingOVR)})) {
        if (candidate->salary.empty() || candidate->guarantee.empty()) continue;
        if (contractCapCost(candidate->salary, candidate->guarantee) > overage + capReleaseMargin) {
            releasePlayerWithoutDeadCap(tx, *candidate);
            return true;
        }
    }

    std::vector<PlayerNew*> veterans = tx.query<PlayerNew>(
        ofClub(club) && field(&PlayerNew::draftSeason) < drafted &&
            field(&PlayerNew::position) != "QB",
        {by(&PlayerNew::valRatingOVR, false)}, static_cast<Int>(costlyVeteranPool));
    if (!veterans.empty()) releasePlayerWithoutDeadCap(tx, *randomElement(veterans));
    return false;
}

// Releases the weakest available players of positions above their standard count, one per
// position a pass, until 53 are active.
void trimRoster(WriteTx& tx, const TeamNew& club, Int activeCount) {
    for (Int pass = activeCount - legalRosterSize; pass > 0; --pass)
        for (std::string_view position : positionList) {
            if (activeCount <= legalRosterSize) return;
            const std::vector<PlayerNew*> players = tx.query<PlayerNew>(
                available(club) && at(position), {by(&PlayerNew::valRatingOVR, false)});
            if (static_cast<Int>(players.size()) <= rosterPositionCounts[position]) continue;
            PlayerNew& weakest = *players.back();
            if (!weakest.irFlag) --activeCount;
            releasePlayerWithDeadCap(tx, weakest, gameState().curWeek);
        }
}

// The money a club keeps for the places still open at every position (a position above its
// standard count gives some back).
Int openPlacesReserve(const TeamNew& club) {
    Int reserve = 0;
    const PositionCounts activeCounts(active(club));
    for (std::string_view position : positionList) {
        const Int open = rosterPositionCounts[position] - activeCounts.at(position);
        reserve += open * positionAllowance(position);
    }
    return reserve;
}

// Signs a free agent at the position the club needs most: the best it can afford at his
// terms, else the weakest at a one-year minimum guarantee.
void signToFill(WriteTx& tx, const TeamNew& team) {
    const TeamNew& club = current(tx, team);
    const std::string position = pickPositionToFill(club);
    const Int room =
        gameState().salaryCapAmount + club.capCarry - teamCapHit(club) - openPlacesReserve(club);
    // The pool's terms only: the one signed is the only record read whole.
    struct Candidate {
        std::string iden;
        Int valRatingOVR, eSalary, eGuarantee;
    };
    static const std::vector<const FieldInfo*> fields =
        projectedFields<PlayerNew>({"iden", "valRatingOVR", "eSalary", "eGuarantee"});
    std::vector<Candidate> pool;
    selectProjected(freeAgents() && at(position) && field(&PlayerNew::eLength) > 0, fields,
                    RowOrder::insertion, [&](Statement& stmt) {
                        pool.push_back({std::string(stmt.columnText(0)), stmt.columnInt(1),
                                        stmt.columnInt(2), stmt.columnInt(3)});
                    });
    if (pool.empty()) return;
    // The best first; of equals, the one stored first.
    std::stable_sort(pool.begin(), pool.end(), [](const Candidate& a, const Candidate& b) {
        return a.valRatingOVR > b.valRatingOVR;
    });
    const Int percentLeft = seasonPercentLeft();
    for (const Candidate& candidate : pool)
        if (candidate.eGuarantee + candidate.eSalary * percentLeft / 100 < room) {
            PlayerNew& player = *tx.find<PlayerNew>(candidate.iden);
            signPlayerFlatContract(tx, player, club, player.eSalary, player.eGuarantee,
                                   player.eLength);
            return;
        }
    signPlayerFlatContract(tx, *tx.find<PlayerNew>(pool.back().iden), club, 0,
                           fallbackSigningGuarantee, 1);
}

// The club's largest long contract (years left times this year's cost) moves half of this
// year's salary into guarantees spread over its years.
void restructureLargestContract(WriteTx& tx, const TeamNew& club) {
    std::vector<PlayerNew*> longContracts =
        tx.query<PlayerNew>(ofClub(club) && field(&PlayerNew::length) > 1);
    if (longContracts.empty()) return;
    auto weight = [](const PlayerNew* p) {
        return p->length * contractCapCost(p->salary, p->guarantee);
    };
    std::stable_sort(longContracts.begin(), longContracts.end(),
                     [&](const PlayerNew* a, const PlayerNew* b) { return weight(a) > weight(b); });
    PlayerNew& player = *longContracts.front();
    const Int salary = player.salary.empty() ? 0 : player.salary.front();
    const Int guarantee = player.guarantee.empty() ? 0 : player.guarantee.front();
    const PaymentSchedule plan = playerContractSchedule(player, salary, guarantee, player.length,
                                                        "Restructure", restructureOption);
    setContractLists(tx, player, player.length, plan);
}

}  // namespace

void aiValidateRoster(WriteTx& tx, const TeamNew& team) {
    const Schemes schemes{team.hcOffStyle(), team.hcDefStyle()};
    signMissingStarters(tx, current(tx, team), schemes);

    for (Int pass = 0; pass < capReleasePasses; ++pass)
        if (releaseForCap(tx, team, schemes)) break;

    const Int activeCount = store().count<PlayerNew>(active(team));
    if (activeCount > legalRosterSize)
        trimRoster(tx, team, activeCount);
    else
        for (Int open = legalRosterSize - activeCount; open > 0; --open) signToFill(tx, team);

    const TeamNew& club = current(tx, team);
    if (capOverage(club) > 0) restructureLargestContract(tx, club);
}

void maintainAllCPURosters(WriteTx& tx) {
    for (TeamNew* club : tx.query<TeamNew>(field(&TeamNew::name) != gameState().userTeam.name))
        resignExpiringContracts(tx, *club);
}

}  // namespace ostrel
