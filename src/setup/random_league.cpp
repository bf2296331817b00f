/*
 * Generates clubs, staff and players, then deals the players to the clubs in random turns, all in
 * memory. A player's teamID carries the state of the deal: the unallocated marker at first, a club
 * name on signing, Free Agent for those left over. The players must be sorted by rating before the
 * deal, because pickPlayerForTeam reads list order as quality. The cap pass runs after the last
 * pick and before the leftovers are renamed. A stop seen while players are made or dealt clears
 * the progress and yields an empty player list.
 */
#include "setup/random_league.h"

#include <algorithm>
#include <array>

#include "core/random.h"
#include "core/uuid.h"
#include "league/era_salaries.h"
#include "players/roster_generation.h"
#include "setup/setup_progress.h"
#include "staff/staff_generation.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// pickPlayerForTeam and fitUnderCap match this text, so generated players have to arrive with it
// as their teamID or nobody can be signed.
constexpr std::string_view unallocated = "Unallocated";

// How many players of a position the league gets: clubs' worth plus one more per club; kickers
// and punters for 24 clubs only.
Int leaguePlayersAt(std::string_view position) {
    // A position with a roster count of 5 gets 32 * 6 = 192 players; a kicking position with a
    // count of 1 gets 24 * 2 = 48, still enough for 32 clubs.
    const bool kicker = position == "K" || position == "P";
    return (kicker ? 24 : 32) * (rosterPositionCounts[position] + 1);
}

// Positions whose expensive veterans the cap pass may swap for cheaper free players.
constexpr std::array<std::string_view, 10> capSwapPositions{"WR",  "RB",  "OG", "OT", "CB",
                                                            "OLB", "MLB", "DE", "DT", "S"};
constexpr Int capSwapRounds = 20;
constexpr Int capSwapMaxRating = 79;

// Progress points of the generation's steps.
constexpr float teamsDone = 100, staffDone = 100, kickersDone = 208, perPlayerMade = 2,
                perPlacement = 10, perFreeAgent = 10, freeAgentsDone = 10, leagueDone = 10;

// Players a club's squad holds: the roster counts of every position.
Int squadSize() {
    Int size = 0;
    for (std::string_view position : positionList) size += rosterPositionCounts[position];
    return size;
}

Int cost(const PlayerSimple& p) {
    return p.salary + p.guarantee;
}
Int expectedCost(const PlayerSimple& p) {
    return p.eSalary + p.eGuarantee;
}
// After this cost equals expectedCost, so a budget checked against expected terms matches the
// payroll counted later.
void signAtExpectedTerms(PlayerSimple& p, std::string_view club) {
    p.teamID = std::string(club);
    p.length = p.eLength;
    p.salary = p.eSalary;
    p.guarantee = p.eGuarantee;
}

// Swaps a club's dearest veteran of a drawn position for the cheapest free player there, a
// round at a time, until its payroll fits under the cap.
void fitUnderCap(std::string_view club, std::vector<PlayerSimple>& players) {
    const Int cap = gameState().salaryCapAmount;
    // The same limit as the veterans' pool in pickPlayerForTeam: with a first season of 2024 only
    // players drafted in 2020 or before can be dropped, so a swap never takes a recent draftee
    // from a club.
    const Int veteranBefore = gameState().initialSeason - 3;
    for (Int round = 0; round < capSwapRounds; ++round) {
        // Recounted each round, as a swap changes it. A round whose drawn position offers no swap
        // is used up too, so the loop can end with the payroll still above the cap.
        Int payroll = 0;
        for (const PlayerSimple& p : players)
            if (p.teamID == club) payroll += cost(p);
        if (payroll <= cap) return;
        const std::string_view position = randomElement(capSwapPositions);
        PlayerSimple* dear = nullptr;
        PlayerSimple* cheap = nullptr;
        for (PlayerSimple& p : players) {
            if (p.position != position) continue;
            if (p.teamID == club && p.rating <= capSwapMaxRating && p.draftSeason < veteranBefore &&
                (!dear || cost(p) > cost(*dear)))
                dear = &p;
            if (p.teamID == unallocated && (!cheap || expectedCost(p) < expectedCost(*cheap)))
                cheap = &p;
        }
        // Equal cost is refused as well, so each swap made lowers the payroll.
        if (!dear || !cheap || expectedCost(*cheap) >= cost(*dear)) continue;
        dear->teamID = std::string(unallocated);
        dear->length = dear->salary = dear->guarantee = 0;
        signAtExpectedTerms(*cheap, club);
    }
}

}  // namespace

std::vector<TeamSimple> makeSetupTeams() {
    std::vector<TeamSimple> teams;
    for (std::size_t d = 0; d < divisionNames.size(); ++d)
        for (std::string_view code : divisionTeams[d]) {
            teams.push_back(
                {newUuid(), std::string(code), std::string(divisionNames[d]), teamColors(code)});
            addSetupProgress(1);
        }
    addSetupProgress(teamsDone);
    return teams;
}

std::vector<StaffSimple> makeSetupStaff() {
    std::vector<StaffSimple> staff;
    for (std::string_view role : staffRoleList)
        for (Int i = 0; i < setupStaffPerRole; ++i)
            staff.push_back(generateStaffMember(role, true));
    addSetupProgress(staffDone);
    return staff;
}

std::vector<PlayerSimple> makeSetupPlayers() {
    std::vector<PlayerSimple> players;
    for (std::string_view position : positionList) {
        const Int total = leaguePlayersAt(position);
        // The last firstYear of the total are generated as first-year players: with a total of 96
        // and 10 of them, those from index 86 on.
        const Int firstYear = draftClassPositionCounts[position];
        for (Int i = 0; i < total; ++i) {
            if (setupStopped()) {
                setSetupProgress(0);
                return {};
            }
            players.push_back(generateRosterPlayer(position, i >= total - firstYear, false));
            addSetupProgress(perPlayerMade);
        }
        if (isKickingPosition(position)) addSetupProgress(kickersDone);
    }
    // Best first, which pickPlayerForTeam depends on; equal ratings stay in the order of
    // positionList.
    std::stable_sort(
        players.begin(), players.end(),
        [](const PlayerSimple& a, const PlayerSimple& b) { return a.rating > b.rating; });
    return players;
}

std::optional<std::size_t> pickPlayerForTeam(std::string_view club,
                                             const std::vector<PlayerSimple>& players) {
    const GameState& state = gameState();
    const Int first = state.initialSeason;
    constexpr std::size_t positions = positionList.size();

    // The club's squad by position, best first (the list is sorted so).
    std::array<std::vector<const PlayerSimple*>, positions> have;
    Int firstYear = 0, recent = 0, payroll = 0;
    for (const PlayerSimple& p : players) {
        if (p.teamID != club) continue;
        have[*positionIndex(p.position)].push_back(&p);
        firstYear += p.draftSeason == first;
        // Counts the last four draft classes, the first season's included: 2021 to 2024 for a
        // first season of 2024.
        recent += p.draftSeason > first - 4;
        payroll += cost(p);
    }
    // First-year players first, then anybody, and once the squad is young enough veterans.
    auto inPool = [&](const PlayerSimple& p) {
        if (firstYear < 7) return p.draftSeason == first;
        if (recent < 28) return true;
        return p.draftSeason < first - 3;
    };

    std::array<Int, positions> need{}, quality{};
    Int reserve = 0;
    for (std::size_t i = 0; i < positions; ++i) {
        const std::string_view position = positionList[i];
        need[i] = rosterPositionCounts[position] - static_cast<Int>(have[i].size());
        const auto starters = static_cast<std::size_t>(positionStarterCounts[position]);
        Int weighted = 0;
        // A starting place nobody fills counts as rated 40, so a thin position shows low quality
        // and a large gain. The starter count has to be at least 1 for the divisor lookup below.
        for (std::size_t k = 0; k < starters; ++k)
            weighted += depthChartWeights[k] * (k < have[i].size() ? have[i][k]->rating : 40);
        quality[i] = weighted / depthChartWeightSums[starters - 1];
        // Sets aside an allowance for every open place, the one being filled included, so an early
        // expensive pick cannot use up the money for the rest.
        reserve += need[i] * positionAllowance(position);
    }
    const Int budget = state.salaryCapAmount - reserve - payroll;

    // Per position: the first affordable free player, the first and the last free one.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::array<std::size_t, positions> affordable, firstFree, lastFree;
    affordable.fill(none), firstFree.fill(none), lastFree.fill(none);
    std::size_t lastOutfield = none;
    for (std::size_t k = 0; k < players.size(); ++k) {
        const PlayerSimple& p = players[k];
        if (p.teamID != unallocated || !inPool(p)) continue;
        const std::size_t i = *positionIndex(p.position);
        // With the list sorted, the first hit is the best-rated free player of the position and
        // the last hit the lowest-rated.
        if (firstFree[i] == none) firstFree[i] = k;
        lastFree[i] = k;
        if (affordable[i] == none && expectedCost(p) < budget) affordable[i] = k;
        if (!isKickingPosition(p.position)) lastOutfield = k;
    }

    std::size_t chosen = 0;
    Int bestScore = 0;
    for (std::size_t i = 0; i < positions; ++i) {
        const std::size_t shown = affordable[i] != none ? affordable[i] : lastFree[i];
        const Int best = shown != none ? players[shown].rating : 0;
        const Int weight = positionTeamWeight[positionList[i]];
        // Held at 1 or more, so a position with open places still competes when nobody free would
        // improve it.
        const Int gain = std::max<Int>(best - quality[i], 1);
        Int score = -1000;
        // Open starting places count a hundredfold: a gain of 10 at weight 3 scores 3000 there and
        // 300 for a reserve place. A full position keeps -1000.
        if (static_cast<Int>(have[i].size()) < positionStarterCounts[positionList[i]])
            score = gain * weight * 100;
        else if (need[i] > 0)
            score = gain * weight;
        if (i == 0 || score > bestScore) {
            chosen = i;
            bestScore = score;
        }
    }

    if (affordable[chosen] != none) return affordable[chosen];
    // Nobody at the position fits the budget, so its lowest-rated free player is taken whatever he
    // costs, or the best one for a kicking position. With no one free there, the lowest-rated
    // outfield player in the pool is taken.
    if (firstFree[chosen] != none)
        return isKickingPosition(positionList[chosen]) ? firstFree[chosen] : lastFree[chosen];
    if (lastOutfield != none) return lastOutfield;
    return std::nullopt;
}

std::vector<PlayerSimple> allocateSetupPlayers(const std::vector<TeamSimple>& teams,
                                               std::vector<PlayerSimple> players) {
    const std::size_t clubs = std::min(teams.size(), teamNameList.size());
    // One ticket per squad place: drawing and erasing them mixes the clubs' turns at random while
    // no club gets more turns than its squad has places.
    std::vector<std::size_t> tickets;
    for (std::size_t t = 0; t < clubs; ++t)
        for (Int k = 0; k < squadSize(); ++k) tickets.push_back(t);
    if (setupStopped()) {
        setSetupProgress(0);
        return {};
    }
    const std::size_t placements = tickets.size();
    for (std::size_t n = 0; n < placements; ++n) {
        const auto drawn = static_cast<std::size_t>(randomBelow(static_cast<Int>(tickets.size())));
        const std::string& club = teams[tickets[drawn]].name;
        tickets.erase(tickets.begin() + static_cast<std::ptrdiff_t>(drawn));
        const std::optional<std::size_t> pick = pickPlayerForTeam(club, players);
        if (!pick) break;
        signAtExpectedTerms(players[*pick], club);
        addSetupProgress(perPlacement);
        if (setupStopped()) {
            setSetupProgress(0);
            return {};
        }
    }
    // Has to come before the renaming below, since the swaps look for the unallocated marker.
    for (std::size_t t = 0; t < clubs; ++t) fitUnderCap(teams[t].name, players);
    for (PlayerSimple& p : players)
        if (p.teamID == unallocated) {
            p.teamID = "Free Agent";
            addSetupProgress(perFreeAgent);
        }
    addSetupProgress(freeAgentsDone);
    return players;
}

SetupRosters generateRandomLeague() {
    GameState& state = gameState();
    state.curSeason = state.initialSeason;
    setSetupProgress(0);
    setSetupStage(0);
    SetupRosters league;
    league.teams = makeSetupTeams();
    league.staff = makeSetupStaff();
    setSetupStage(1);
    std::vector<PlayerSimple> players = makeSetupPlayers();
    setSetupStage(2);
    league.players = allocateSetupPlayers(league.teams, std::move(players));
    setSetupStage(3);
    // The whole adds up to 26,396: 132 for clubs, 100 for staff, 4,288 + 416 for 2,144 players,
    // 16,960 for 1,696 placements, 4,490 for 448 free agents and these 10. Changing a step's
    // points or counts changes that total.
    addSetupProgress(leagueDone);
    return league;
}

}  // namespace ostrel
