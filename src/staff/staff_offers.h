// The user's own dealings with a staff member: the offer he makes on the negotiation screen
// (what it costs this season's staff budget, why it is refused before it is answered, and the
// one write of an accepted offer: a signing, an extension, a promotion, a poaching or a
// restructure), the count of his answered offers, and a release from the user's club.
#pragma once

#include <optional>
#include <string>

#include "records/staff.h"

namespace ostrel {

enum class StaffOfferMode { NewContract = 0, Extension = 1, Restructure = 2 };

struct StaffOffer {
    StaffOfferMode mode = StaffOfferMode::NewContract;
    Int salary = 0;  // per year
    Int bonus = 0;   // per year
    Int years = 0;   // of a new contract, or added by an extension
    double weight = 0.5;
    int restructureOption = 0;  // 0 unchanged, 1 year 0's salary halved, 2 cut to the floor
    bool headCoach = false;     // the talks are for the head coach's role
};

// Why an offer or a release does not go ahead: an alert's title and message.
struct StaffRefusal {
    std::string title;
    std::string message;
    bool operator==(const StaffRefusal&) const = default;
};

// What an accepted offer made of him.
enum class StaffOfferOutcome { Restructured, Extended, Promoted, Signed, Poached };

// The most years an offer may run (new) or add (extension): the longest contract, less the
// years he has left unless the talks are for the head coach's role.
Int staffOfferMaxYears(const StaffNew& staff, bool headCoach);

// What the offer costs this season's staff budget: a new contract's first-year bonus and the
// share of its first-year salary still to be paid; an extension of a running contract nothing.
Int staffOfferSeasonCost(const StaffNew& staff, const StaffOffer& offer);

// This season's staff spend of the user's club with the offer signed: its live contracts
// (those the signing voids, his own replaced one and the holders of the role he fills, left
// out) plus the offer's cost.
Int staffSpendWithOffer(const StaffNew& staff, const StaffOffer& offer);

// The checks of a submission before he answers: nothing offered, talks over, the owner's staff
// budget exceeded (only while it is enforced; never for a restructure).
std::optional<StaffRefusal> staffOfferRefusal(const StaffNew& staff, const StaffOffer& offer);

// What accepting the offer makes of him.
StaffOfferOutcome staffOfferOutcome(const StaffNew& staff, const StaffOffer& offer);

struct StaffOfferWrite {
    std::optional<StaffOfferOutcome> outcome;  // set when written
    std::optional<StaffRefusal> refusal;       // set when not
    StaffNew staff;                            // as stored afterwards
};

// An accepted offer, in one write that first checks he is still as `seen` (the same club,
// role, contract and answered offers: a repeated submission writes nothing) and that the offer
// still stands. A new contract releases every holder of the role he fills at the user's club,
// then signs him; an extension adds its years (up to the longest contract); a restructure
// reshapes his contract. His answered offers rise by one.
StaffOfferWrite writeAcceptedStaffOffer(const StaffNew& seen, const StaffOffer& offer);

// A declined offer that counts: his answered offers rise by one in one write, unless they
// have moved since `seen`. Returns him as stored afterwards.
StaffNew countAnsweredStaffOffer(const StaffNew& seen);

// Whether the user's club may release him in this week: the dead money above 1,000,000 must
// fit in half the owner's staff budget less the staff dead money the club already carries
// (only while the budget is enforced). A retiring member is never refused.
std::optional<StaffRefusal> staffReleaseRefusal(const StaffNew& staff, Int week);

// Releases him from the user's club in one write that checks he is still at it and still
// affordable; false when nothing was written.
bool releaseStaffFromUserClub(const StaffNew& seen, Int week);

}  // namespace ostrel
