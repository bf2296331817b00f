#include "league/team_cap.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "core/random.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// A forced release can only end a contract that has both its lists; any other stays charged.
template <class R>
bool forceReleasable(const R& person) {
    return !person.salary.empty() && !person.guarantee.empty();
}

enum class Contracts { all, unreleasable };

// Reads only the two lists it sums: a whole player is some two hundred columns, and roster
// repair asks for a club's cap hit after every signing and release.
template <class R>
Int contractedCost(const std::string& teamName, Contracts which = Contracts::all) {
    static const std::vector<const FieldInfo*> fields = projectedFields<R>({"salary", "guarantee"});
    Int total = 0;
    R person;
    selectProjected(field(&R::team) == teamName && field(&R::length) > 0, fields, RowOrder::any,
                    [&](Statement& stmt) {
                        readProjectedRow(stmt, fields, &person);
                        if (which == Contracts::all || !forceReleasable(person))
                            total += contractCapCost(person.salary, person.guarantee);
                    });
    return total;
}

// The owner's staff budget of the current season; none without the club's row for it.
std::optional<Int> staffBudget(const TeamNew& team) {
    auto row = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == team.name &&
                                           field(&SeasonRecord::season) == gameState().curSeason);
    if (!row) return std::nullopt;
    return row->ownerStfBudget;
}

// One release that covers `overage` when one can: a random candidate whose cost alone covers
// it, else the costliest (the first of equals in store order).
template <class R>
std::optional<R> pickRelease(Int overage, const std::string& teamName) {
    if (overage < 1) return std::nullopt;
    std::vector<R> candidates;
    for (R& person : store().fetch<R>(field(&R::team) == teamName))
        if (forceReleasable(person)) candidates.push_back(std::move(person));
    if (candidates.empty()) return std::nullopt;

    auto cost = [](const R& person) { return contractCapCost(person.salary, person.guarantee); };
    std::vector<const R*> covering;
    for (const R& person : candidates)
        if (cost(person) > overage) covering.push_back(&person);
    if (!covering.empty()) return *randomElement(covering);
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const R& a, const R& b) { return cost(a) > cost(b); });
    return candidates.front();
}

template <class R, class Release>
std::string releaseOne(Int overage, const std::string& teamName, Release release) {
    std::optional<R> picked = pickRelease<R>(overage, teamName);
    if (!picked) return "";
    std::string name;
    store().write([&](WriteTx& tx) {
        R* stored = tx.find<R>(picked->iden);
        if (!stored) return;
        release(tx, *stored);
        name = stored->forename + " " + stored->surname;
    });
    return name.empty() ? "" : "\r\n\r\n" + name;
}

}  // namespace

Int contractCapCost(const std::vector<Int>& salary, const std::vector<Int>& guarantee) {
    return (salary.empty() ? 0 : salary.front()) + (guarantee.empty() ? 0 : guarantee.front());
}

Int contractYearMean(const std::vector<Int>& amounts, Int length) {
    if (length <= 0 || static_cast<Int>(amounts.size()) != length) return 0;
    return std::accumulate(amounts.begin(), amounts.end(), Int{0}) / length;
}

Int teamCapHit(const TeamNew& team) {
    return contractedCost<PlayerNew>(team.name) + team.deadCap;
}

Int staffBudgetSpace(const TeamNew& team) {
    const std::optional<Int> budget = staffBudget(team);
    if (!budget) return 1;
    return *budget - contractedCost<StaffNew>(team.name);
}

Int capOverageAfterReleases(const TeamNew& team) {
    return team.deadCap + contractedCost<PlayerNew>(team.name, Contracts::unreleasable) -
           (gameState().salaryCapAmount + team.capCarry);
}

Int staffOverageAfterReleases(const TeamNew& team) {
    const std::optional<Int> budget = staffBudget(team);
    if (!budget) return -1;
    return contractedCost<StaffNew>(team.name, Contracts::unreleasable) - *budget;
}

// Releasing people one by one while the club cannot get under would empty it for nothing.
std::string enforcePlayerCap(const TeamNew& team) {
    if (capOverageAfterReleases(team) > 0) return "";
    const Int overage = teamCapHit(team) - (gameState().salaryCapAmount + team.capCarry);
    return releaseOne<PlayerNew>(overage, team.name, releasePlayerToFreeAgency);
}

std::string enforceStaffCap(const TeamNew& team) {
    if (staffOverageAfterReleases(team) > 0) return "";
    return releaseOne<StaffNew>(-staffBudgetSpace(team), team.name, releaseStaffToFreeAgency);
}

void releasePlayerToFreeAgency(WriteTx& tx, PlayerNew& player) {
    tx.update(player, [](PlayerNew& p) {
        p.length = 0;
        p.salary.clear();
        p.guarantee.clear();
        p.tradeBlock = false;
        p.team = "Free Agent";
    });
    if (Skill* sheet = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                       field(&Skill::season) == gameState().curSeason))
        tx.update(*sheet, [](Skill& s) { s.playerTeam = "Free Agent"; });
}

void releaseStaffToFreeAgency(WriteTx& tx, StaffNew& staff) {
    tx.update(staff, [](StaffNew& s) {
        s.length = 0;
        s.salary.clear();
        s.guarantee.clear();
        s.team = "Free Agent";
    });
    if (StaffSkill* sheet =
            tx.first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                                 field(&StaffSkill::season) == gameState().curSeason))
        tx.update(*sheet, [](StaffSkill& s) { s.staffTeam = "Free Agent"; });
}

Rgba staffTeamColor(const StaffNew& staff) {
    if (staff.team != "Free Agent" && staff.team != "Retired")
        if (auto club = store().first<TeamNew>(field(&TeamNew::name) == staff.team))
            return club->primaryColor();
    // Without a club of that name ("Unallocated", a club gone) he is drawn as a free agent.
    return colorFromList(teamColors("Free Agent"));
}

}  // namespace ostrel
