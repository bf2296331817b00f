#include "cpu/roster_legality.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/save_check.h"
#include "cpu/trade_evaluation.h"
#include "league/era_salaries.h"
#include "league/season_length.h"
#include "league/team_cap.h"
#include "league/team_queries.h"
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

Query<PlayerNew> at(std::string_view position) {
    return field(&PlayerNew::position) == std::string(position);
}

Query<PlayerNew> freeAgents() {
    return field(&PlayerNew::team) == "Free Agent";
}

// The write's own object of the club: releases with dead money change it during the repair,
// and every change goes through it.
const TeamNew& current(WriteTx& tx, const TeamNew& team) {
    const TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == team.name);
    OSTREL_SAVE_CHECK(club, "roster repair of a club that is not stored: " + team.name);
    return *club;
}

struct Schemes {
    std::string off, def;
    std::string_view of(std::string_view position) const {
        return positionCountStyle(position, off, def);
    }
};

Int countAt(const PositionTally& counts, std::string_view position) {
    const auto found = counts.find(position);
    return found == counts.end() ? 0 : found->second;
}

// What one repair asks of a club again and again: its players counted by position (fit,
// available, off injured reserve) and its cap hit, from one read of the squad and one of the
// contracts, each read again only after a write.
class ClubTally {
  public:
    explicit ClubTally(std::string name) : name_(std::move(name)) {}

    const PositionTally& fit() { return squad().fit; }
    const PositionTally& available() { return squad().available; }
    const PositionTally& active() { return squad().active; }
    Int activeCount() { return squad().activeCount; }

    Int capOverage(const TeamNew& club) {
        OSTREL_CHECK(club.name == name_, "a tally asked about another club");
        if (capGeneration_ != storeGeneration()) {
            capHit_ = teamCapHit(club);
            capGeneration_ = storeGeneration();
        }
        return capHit_ - (gameState().salaryCapAmount + club.capCarry);
    }

  private:
    struct Squad {
        PositionTally fit, available, active;
        Int activeCount = 0;
    };

    const Squad& squad() {
        if (squadGeneration_ == storeGeneration()) return squad_;
        static const std::vector<const FieldInfo*> fields = projectedFields<PlayerNew>(
            {"position", "injuryFlag", "playInjFlag", "suspFlag", "tagHoldout", "irFlag"});
        squad_ = {};
        selectProjected(field(&PlayerNew::team) == name_, fields, RowOrder::any,
                        [&](Statement& stmt) {
                            const std::string position(stmt.columnText(0));
                            const auto on = [&](int column) { return stmt.columnInt(column) != 0; };
                            const bool available = (!on(1) || on(2)) && !on(3) && !on(4);
                            const bool reserve = on(5);
                            if (available) ++squad_.available[position];
                            if (available && !reserve) ++squad_.fit[position];
                            if (!reserve) {
                                ++squad_.active[position];
                                ++squad_.activeCount;
                            }
                        });
        squadGeneration_ = storeGeneration();
        return squad_;
    }

    std::string name_;
    Squad squad_;
    std::uint64_t squadGeneration_ = 0;
    Int capHit_ = 0;
    std::uint64_t capGeneration_ = 0;
};

// Every position short of fit starters signs random free agents to fill it.
void signMissingStarters(WriteTx& tx, const TeamNew& club, const Schemes& schemes,
                         ClubTally& tally) {
    for (std::string_view position : positionList) {
        const Int required = starterCountsByStyle(schemes.of(position), position);
        const Int count = countAt(tally.fit(), position);
        for (Int i = count; i < required; ++i) {
            // Only those asking for at least a year can be signed at their terms. The one
            // signed is the only record read whole.
            static const std::vector<const FieldInfo*> fields =
                projectedFields<PlayerNew>({"iden"});
            std::vector<std::string> pool;
            selectProjected(freeAgents() && field(&PlayerNew::retiring) == false && at(position) &&
                                field(&PlayerNew::eLength) > 0,
                            fields, RowOrder::insertion,
                            [&](Statement& stmt) { pool.emplace_back(stmt.columnText(0)); });
            if (pool.empty()) break;
            PlayerNew& signing = *tx.find<PlayerNew>(randomElement(pool));
            signPlayerFlatContract(tx, signing, club, signing.eSalary, signing.eGuarantee,
                                   signing.eLength);
        }
    }
}

// One pass of cap releases; true when the club is no longer over the cap or a release has
// cleared the overage.
bool releaseForCap(WriteTx& tx, const TeamNew& club, const Schemes& schemes, ClubTally& tally) {
    const Int overage = tally.capOverage(club);
    if (overage <= 0) return true;

    std::vector<std::string> surplus;
    const PositionTally& availableCounts = tally.available();
    for (std::string_view position : positionList) {
        if (isKickingPosition(position)) continue;
        if (rotationCountsByStyle(schemes.of(position), position) <
            countAt(availableCounts, position))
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
Int openPlacesReserve(const PositionTally& activeCounts) {
    Int reserve = 0;
    for (std::string_view position : positionList) {
        const Int open = rosterPositionCounts[position] - countAt(activeCounts, position);
        reserve += open * positionAllowance(position);
    }
    return reserve;
}

// Signs a free agent at the position the club needs most: the best it can afford at his
// terms, else the weakest at a one-year minimum guarantee.
void signToFill(WriteTx& tx, const TeamNew& club, const Schemes& schemes, ClubTally& tally) {
    const std::string position = pickPositionToFill(tally.active(), schemes.off, schemes.def);
    const Int room = -tally.capOverage(club) - openPlacesReserve(tally.active());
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
    const CoachSchemes coach = headCoachSchemes(team.name);
    const Schemes schemes{coach.off, coach.def};
    ClubTally tally(team.name);
    const TeamNew& club = current(tx, team);
    OSTREL_SAVE_CHECK(tally.activeCount() <= clubPlayersReach,
                      team.name + " has " + std::to_string(tally.activeCount()) + " players");
    signMissingStarters(tx, club, schemes, tally);

    for (Int pass = 0; pass < capReleasePasses; ++pass)
        if (releaseForCap(tx, club, schemes, tally)) break;

    const Int activeCount = tally.activeCount();
    if (activeCount > legalRosterSize)
        trimRoster(tx, club, activeCount);
    else
        for (Int open = legalRosterSize - activeCount; open > 0; --open)
            signToFill(tx, club, schemes, tally);

    if (tally.capOverage(club) > 0) restructureLargestContract(tx, club);
}

void maintainAllCPURosters(WriteTx& tx) {
    for (TeamNew* club : tx.query<TeamNew>(field(&TeamNew::name) != gameState().userTeam.name))
        resignExpiringContracts(tx, *club);
}

}  // namespace ostrel
