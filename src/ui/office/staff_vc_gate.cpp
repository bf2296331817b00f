/*
 * Decides what the offer button does for one staff member, from the game state and the contracts
 * stored for the user's club. staffOfferGate is a chain of early returns: the first reason that
 * fits wins, and each later test counts on the earlier ones having let the member through. Only
 * its helpers query the store, and they match the user's club by name.
 */
#include "ui/office/staff_vc_gate.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "records/game_state.h"
#include "staff/staff_contracts.h"
#include "store/store.h"

namespace ostrel {
namespace {

constexpr std::array<std::string_view, 2> coordinatorRoles{"Off Co-ord", "Def Co-ord"};
constexpr std::array<std::string_view, 3> promotableRoles{"Off Co-ord", "Def Co-ord",
                                                          "Special Teams"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& roles, const std::string& role) {
    return std::find(roles.begin(), roles.end(), role) != roles.end();
}

// A record with the right team and role but length 0 does not hold the role, so it leaves the
// vacancy open.
Int contractedInRole(const std::string& role) {
    return store().count<StaffNew>(field(&StaffNew::team) == gameState().userTeam.name &&
                                   field(&StaffNew::role) == role && field(&StaffNew::length) > 0);
}

}  // namespace

bool userHeadCoachStays() {
    return store().count<StaffNew>(field(&StaffNew::team) == gameState().userTeam.name &&
                                   field(&StaffNew::role) == "Head Coach" &&
                                   field(&StaffNew::length) > 0 &&
                                   field(&StaffNew::retiring) == false) > 0;
}

StaffOfferGate staffOfferGate(const StaffNew& staff) {
    const GameState& state = gameState();
    const bool own = staff.team == state.userTeam.name;
    const bool freeAgent = staff.team == "Free Agent";
    // Retired and unallocated staff work for no club: there is nobody to poach.
    if (!own && !freeAgent && (staff.team == "Retired" || staff.team == "Unallocated"))
        return StaffOfferGate::NotAvailable;
    const bool poachWindow = state.curPreSeasonWeek == 1;
    const Int interest = staffContractInterest(staff);
    if (!own) {
        const bool forHeadCoach = !freeAgent && poachWindow && among(coordinatorRoles, staff.role);
        // An own member skips this test, because his own contract would fill the role. For another
        // club's "Def Co-ord" the role counted is "Head Coach" in week 1 and "Def Co-ord" in week
        // 2.
        if (contractedInRole(forHeadCoach ? "Head Coach" : staff.role) >= 1)
            return StaffOfferGate::NoVacancy;
    }
    // Interest comes before the offer count: a free agent with interest 0 and two offers gets
    // NotInterested, not OffersRejected.
    if (freeAgent && interest == 0) return StaffOfferGate::NotInterested;
    if (staff.retiring) return StaffOfferGate::Retiring;
    if (freeAgent && staff.offered >= 2) return StaffOfferGate::OffersRejected;
    if (own && among(promotableRoles, staff.role)) return StaffOfferGate::PromoteOrManage;
    if (own || freeAgent) return StaffOfferGate::Negotiate;
    if (poachWindow && among(promotableRoles, staff.role))
        return userHeadCoachStays() ? StaffOfferGate::NoHeadCoachToPoach : StaffOfferGate::Poach;
    return StaffOfferGate::Negotiate;
}

}  // namespace ostrel
