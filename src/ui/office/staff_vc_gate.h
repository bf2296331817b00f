// Whether the profile's offer button may open contract talks with a staff member, and about
// which role: his own (a free agent's signing, the management of an own member's contract) or
// the head coach's (an own coach's promotion, another club's coordinator poached in the first
// off-season stage). Reads only.
#pragma once

#include "records/staff.h"

namespace ostrel {

enum class StaffOfferGate {
    NotAvailable,        // retired or unallocated: nobody's to sign
    NoVacancy,           // the role is held under contract at the user's club
    NotInterested,       // a free agent who will not deal with the user's club
    Retiring,            // he retires at the end of the season
    OffersRejected,      // a free agent who has answered two offers this week
    PromoteOrManage,     // an own coordinator or special-teams coach: the user chooses
    Negotiate,           // talks about his own role
    NoHeadCoachToPoach,  // the user's head coach stays: nobody can be poached
    Poach,               // talks about the head coach's role
};

StaffOfferGate staffOfferGate(const StaffNew& staff);

// The user's club has a head coach under contract who is not retiring: no promotion or
// poaching to head coach.
bool userHeadCoachStays();

}  // namespace ostrel
