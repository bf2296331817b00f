/*
 * Decides whether the league may advance, by running checks on the user's club in a fixed order
 * and returning the first failure as an alert. Cap, staff budget and the roster maximum are
 * checked in any week; minimum roster, starters and staff only when the club has a row in the
 * current week. The checks only read the store, so they can be repeated freely.
 */
#include "season/week_gate.h"

#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/players.h"
#include "records/staff.h"
#include "tables/positions.h"
#include "tables/schemes.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// Compared with a count that leaves out players whose irFlag is set.
constexpr Int rosterMaximum = 53;

bool positionListed(std::string_view position, std::span<const std::string_view> list) {
    return std::find(list.begin(), list.end(), position) != list.end();
}

}  // namespace

// Fetches the available players once, then counts them per position. An injured player counts if
// playInjFlag is set; a suspended player or a tag holdout doesn't.
std::string missingStartersText() {
    const TeamNew& team = gameState().userTeam;
    const auto available = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == team.name && field(&PlayerNew::length) > 0 &&
        (field(&PlayerNew::injuryFlag) == false ||
         (field(&PlayerNew::injuryFlag) == true && field(&PlayerNew::playInjFlag) == true)) &&
        field(&PlayerNew::suspFlag) == false && field(&PlayerNew::tagHoldout) == false);
    const std::string offStyle = team.hcOffStyle();
    const std::string defStyle = team.hcDefStyle();
    std::string text;
    for (std::string_view position : positionList) {
        Int count = 0;
        for (const PlayerNew& p : available)
            if (p.position == position) ++count;
        // Positions in neither the offensive nor the defensive list need one player, whatever the
        // schemes.
        Int required = 1;
        if (positionListed(position, offPositionList))
            required = starterCountsByStyle(offStyle, position);
        else if (positionListed(position, defPositionList))
            required = starterCountsByStyle(defStyle, position);
        // With three required and one available, the entry is " 2xWR". The leading space separates
        // entries and also follows the dash in the gate's message.
        if (count < required)
            text += " " + std::to_string(required - count) + "x" + std::string(position);
    }
    return text;
}

std::vector<GameNew> userGamesOfWeek() {
    const GameState& gs = gameState();
    const std::string& name = gs.userTeam.name;
    return store().fetch<GameNew>(
        field(&GameNew::week) == gs.curWeek && field(&GameNew::season) == gs.curSeason &&
        (field(&GameNew::teamAway) == name || field(&GameNew::teamHome) == name));
}

// The order decides which alert appears when several checks fail: a club over the cap with vacant
// staff roles hears of the cap first.
std::optional<GateRefusal> weekGateRefusal() {
    using Kind = GateRefusal::Kind;
    const GameState& gs = gameState();
    // The user's club as stored now: a release since the tab opened changes its dead cap.
    const TeamNew team = teamNamed(gs.userTeam.name);
    // Reaching the limit exactly passes: with a cap of 200 and a carry of 10, a hit of 210 is
    // accepted and 211 refused.
    if (gs.salaryCapOn && gs.salaryCapAmount + team.capCarry < teamCapHit(team))
        return GateRefusal{Kind::PlayerCap, "Player Cap Hit Exceeded!",
                           "Please review your roster to reduce cap hit."};
    if (gs.staffCapOn && staffBudgetSpace(team) < 0)
        return GateRefusal{Kind::StaffBudget, "Staff Budget Exceeded!",
                           "Please review your staff to reduce cap hit."};
    const Int roster = store().count<PlayerNew>(field(&PlayerNew::team) == team.name &&
                                                field(&PlayerNew::length) > 0 &&
                                                field(&PlayerNew::irFlag) == false);
    if (roster > rosterMaximum)
        return GateRefusal{Kind::TooManyPlayers, "Too Many Players!",
                           "Please release a player to continue!"};
    // Without a game row the remaining checks are skipped, so a short roster doesn't block the
    // off-season.
    if (userGamesOfWeek().empty()) return std::nullopt;
    if (roster < gs.rosterSizeSetting)
        return GateRefusal{Kind::RosterMinimum, "Not Enough Players!",
                           "Please sign a player to meet minimum roster requirements!"};
    if (const std::string missing = missingStartersText(); !missing.empty())
        return GateRefusal{Kind::Starters, "Not Enough Players!",
                           "Please ensure you have required starters -" + missing};
    // Compares the number of the club's staff rows with the number of roles.
    if (store().count<StaffNew>(field(&StaffNew::team) == team.name) <
        static_cast<Int>(staffRoleList.size()))
        return GateRefusal{Kind::Staff, "Staff Vacancies",
                           "Please fill all staff roles before continuing!"};
    return std::nullopt;
}

}  // namespace ostrel
