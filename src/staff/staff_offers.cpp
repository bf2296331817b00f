// The user's offers to staff and his releases: every write re-reads the member and re-checks
// what the screen checked before it asked, so a repeated tap acts once.
#include "staff/staff_offers.h"

#include <algorithm>

#include "core/fatal.h"
#include "core/format.h"
#include "core/save_check.h"
#include "league/season_length.h"
#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "store/store.h"

namespace ostrel {
namespace {

// Dead money up to this much never stops a release.
constexpr Int releaseAlwaysAffordable = 1000000;

const std::string& userClubName() {
    return gameState().userTeam.name;
}

// Demands a record of this very season and has no fallback; both callers ask for it only while the
// staff cap is on.
Int ownerStaffBudget() {
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == userClubName() &&
                                    field(&SeasonRecord::season) == gameState().curSeason);
    OSTREL_SAVE_CHECK(
        record, "the user's club has no season record of " + std::to_string(gameState().curSeason));
    return record->ownerStfBudget;
}

// The role a new contract fills: the head coach's for talks about that role, else his own.
std::string roleFilled(const StaffNew& staff, const StaffOffer& offer) {
    return offer.headCoach ? std::string("Head Coach") : staff.role;
}

// The marker names are ruled out before the store is asked whether a club bears the name.
bool isClubName(const std::string& team) {
    return team != "Free Agent" && team != "Retired" && team != "Unallocated" &&
           store().count<TeamNew>(field(&TeamNew::name) == team) > 0;
}

// What the screen saw of him still holds.
bool unchangedSince(const StaffNew& now, const StaffNew& seen) {
    // The offered count catches a repeated tap after an answer: seen as 0 and stored by now as 1,
    // the two no longer match.
    return now.team == seen.team && now.role == seen.role && now.length == seen.length &&
           now.offered == seen.offered && now.retireYear == seen.retireYear;
}

const StaffRefusal withdrawn{"Offer Withdrawn",
                             "His situation has changed since this offer was made"};

// What must still stand when the offer is written, beyond the submission's own checks: the
// restructure's window, an extension's club, a new contract's vacancy and a signable member.
std::optional<StaffRefusal> standingRefusal(const StaffNew& staff, const StaffOffer& offer) {
    const std::string& user = userClubName();
    switch (offer.mode) {
        case StaffOfferMode::Restructure:
            if (staff.team != user) return withdrawn;
            if (gameState().curWeek > 1)
                return StaffRefusal{"Can't Restructure Now",
                                    "You can only restructure contracts in the offseason"};
            if (staff.length < 1)
                return StaffRefusal{"Nothing To Restructure", "Existing contract has expired"};
            return std::nullopt;
        case StaffOfferMode::Extension:
            if (staff.team != user) return withdrawn;
            return std::nullopt;
        case StaffOfferMode::NewContract:
            break;
    }
    // Retired and unallocated staff belong to no club: nobody can sign or poach them.
    if (staff.team != user && staff.team != "Free Agent" && !isClubName(staff.team))
        return StaffRefusal{"Not Available!", "He is not free to join your staff"};
    const std::string role = roleFilled(staff, offer);
    // He himself is left out, so he can be signed again to the role he holds. A holder with no
    // years left does not block the offer.
    auto held = field(&StaffNew::team) == user && field(&StaffNew::role) == role &&
                field(&StaffNew::length) > 0 && !(field(&StaffNew::iden) == staff.iden);
    if (offer.headCoach) {
        // A head coach who is retiring leaves the job open, whereas in the other roles below a
        // retiring holder with years left still blocks.
        if (store().count<StaffNew>(held && field(&StaffNew::retiring) == false) == 0)
            return std::nullopt;
        const bool promotion = staff.team == user;
        return StaffRefusal{
            "No Head Coach Vacancy",
            promotion ? "You may only promote to Head Coach if there is an existing vacancy"
                      : "You may only poach to Head Coach if there is an existing vacancy"};
    }
    if (store().count<StaffNew>(held) > 0)
        return StaffRefusal{
            "No Vacancy!",
            "You must release existing staff before attempting to make this signing"};
    return std::nullopt;
}

}  // namespace

Int staffOfferMaxYears(const StaffNew& staff, bool headCoach) {
    // A head coach's contract starts afresh and may run all seven years. Otherwise the years he
    // has left count: with 3 left he can be offered 4.
    return std::max<Int>(headCoach ? longestStaffContract : longestStaffContract - staff.length, 0);
}

Int staffOfferSeasonCost(const StaffNew& staff, const StaffOffer& offer) {
    if (offer.mode == StaffOfferMode::Restructure) return 0;
    // A running contract already pays this season.
    if (offer.mode == StaffOfferMode::Extension && staff.length > 0) return 0;
    const StaffContractSchedule schedule =
        staffContractSchedule(staff, offer.salary, offer.bonus, offer.years, "New", offer.weight);
    // Year 0's bonus counts in full, its salary only for the rest of the season: 500,000 and
    // 2,000,000 with 50 percent left cost 1,500,000. Multiplying before dividing keeps the
    // whole-number division from losing the fraction.
    return contractYearAmount(schedule.bonus) + contractYearAmount(schedule.salary) * seasonPercentLeft() / 100;
}

Int staffSpendWithOffer(const StaffNew& staff, const StaffOffer& offer) {
    const std::string& user = userClubName();
    const bool newContract = offer.mode == StaffOfferMode::NewContract;
    // A new contract replaces his own and releases the role's holders: their money goes.
    const std::string role = roleFilled(staff, offer);
    Int spend = staffOfferSeasonCost(staff, offer);
    // For an extension he counts exactly once. With years left his pay comes from this loop and
    // the offer costs 0; with none left the length filter drops him and the offer's cost stands
    // in.
    for (const StaffNew& m :
         store().fetch<StaffNew>(field(&StaffNew::length) > 0 && field(&StaffNew::team) == user)) {
        if (newContract && (m.iden == staff.iden || m.role == role)) continue;
        spend += contractYearAmount(m.salary) + contractYearAmount(m.guarantee);
    }
    return spend;
}

std::optional<StaffRefusal> staffOfferRefusal(const StaffNew& staff, const StaffOffer& offer) {
    const bool restructure = offer.mode == StaffOfferMode::Restructure;
    // Comes before the tests of the other limits, so a restructure also needs non-zero years,
    // although writing it does not use them.
    if (offer.years == 0) {
        if (offer.mode == StaffOfferMode::Extension)
            return StaffRefusal{"Nothing to extend", "No additional contract years being added"};
        return StaffRefusal{"Nothing being offered", "No contract years being added"};
    }
    // Two counted offers end the talks, so a third is refused; a restructure is exempt from this
    // limit.
    if (!restructure && staff.offered >= 2)
        return StaffRefusal{"Not Interested", "I'm not listening to any more offers from you!"};
    // An offer that uses the budget exactly is allowed.
    if (!restructure && gameState().staffCapOn &&
        ownerStaffBudget() - staffSpendWithOffer(staff, offer) < 0)
        return StaffRefusal{"Salary Cap Exceeded", "Please revise your offer"};
    return std::nullopt;
}

StaffOfferOutcome staffOfferOutcome(const StaffNew& staff, const StaffOffer& offer) {
    if (offer.mode == StaffOfferMode::Restructure) return StaffOfferOutcome::Restructured;
    if (offer.mode == StaffOfferMode::Extension) return StaffOfferOutcome::Extended;
    // Free agents and the user's own staff are not poached. The head coach flag alone tells a
    // promotion from a signing, so a free agent taken as head coach also counts as promoted.
    if (staff.team == "Free Agent" || staff.team == userClubName())
        return offer.headCoach ? StaffOfferOutcome::Promoted : StaffOfferOutcome::Signed;
    return StaffOfferOutcome::Poached;
}

StaffOfferWrite writeAcceptedStaffOffer(const StaffNew& seen, const StaffOffer& offer) {
    StaffOfferWrite out;
    out.staff = seen;
    const std::string user = userClubName();
    store().write([&](WriteTx& tx) {
        // The checks are repeated on the stored member before the first change, so a refusal
        // leaves the store untouched and hands back the copy the screen had.
        StaffNew* member = tx.find<StaffNew>(seen.iden);
        if (!member || !unchangedSince(*member, seen)) {
            out.refusal = withdrawn;
            return;
        }
        out.refusal = staffOfferRefusal(*member, offer);
        if (!out.refusal) out.refusal = standingRefusal(*member, offer);
        if (out.refusal) return;
        // Worked out before the signing, because the outcome depends on the club he comes from.
        const StaffOfferOutcome outcome = staffOfferOutcome(*member, offer);
        if (offer.mode == StaffOfferMode::Restructure) {
            // He keeps the years he has left. The offer's terms are passed as zeros, since this
            // kind of schedule is built from his current contract, and the chosen option serves as
            // the weight.
            applyStaffContractSchedule(
                tx, *member, member->length,
                staffContractSchedule(*member, 0, 0, 0, "Restructure",
                                      static_cast<double>(offer.restructureOption)));
        } else {
            if (offer.mode == StaffOfferMode::NewContract) {
                // Each role has room for one: whoever holds the role he fills goes.
                const std::string role = roleFilled(*member, offer);
                // The refusals above have turned away an offer that would push out a holder with
                // years left, so those found here have run out or, for the head coach's role, are
                // retiring. The member is skipped because he may hold the role himself.
                for (StaffNew* holder : tx.query<StaffNew>(field(&StaffNew::team) == user &&
                                                           field(&StaffNew::role) == role))
                    if (holder->iden != member->iden) releaseStaffToFreeAgency(tx, *holder);
            }
            // Asked before the signing moves him, as it matters whether he comes from elsewhere.
            const bool scoutJoins = scoutJoinsUserClub(*member, user);
            applyStaffSigning(tx, offer.headCoach, *member, user, offer.years,
                              staffContractSchedule(*member, offer.salary, offer.bonus, offer.years,
                                                    "New", offer.weight),
                              scoutJoins);
        }
        // A restructure leaves club, role and length as they were, so this count is what makes a
        // repeated tap fail; without it a second pass could cut the already reduced salary again.
        tx.update(*member, [](StaffNew& m) { ++m.offered; });
        out.outcome = outcome;
        out.staff = *member;
    });
    return out;
}

StaffNew countAnsweredStaffOffer(const StaffNew& seen) {
    StaffNew out = seen;
    store().write([&](WriteTx& tx) {
        StaffNew* member = tx.find<StaffNew>(seen.iden);
        if (!member) return;
        // Counts an answer once per copy seen: seen 1 and stored 1 become 2, and a second call
        // with the same copy finds 2 and leaves it. The stored member is returned either way.
        if (member->offered == seen.offered) tx.update(*member, [](StaffNew& m) { ++m.offered; });
        out = *member;
    });
    return out;
}

std::optional<StaffRefusal> staffReleaseRefusal(const StaffNew& staff, Int week) {
    if (staff.retiring || !gameState().staffCapOn) return std::nullopt;
    const Int dead = staffDeadCap(staff, week);
    if (dead <= releaseAlwaysAffordable) return std::nullopt;
    const auto club = store().first<TeamNew>(field(&TeamNew::name) == userClubName());
    const Int carried = club ? club->staffDeadCap : 0;
    // Half the owner's budget, less the dead money already carried, must cover the new amount:
    // with 10,000,000 and 2,000,000 carried, 3,000,000 passes and anything above is refused.
    if (ownerStaffBudget() / 2 - carried >= dead) return std::nullopt;
    return StaffRefusal{"Cannot Afford", "We're unwilling to release " + staff.fullName() +
                                             " at this stage with $" + millionsRounded(dead) +
                                             "m still guaranteed"};
}

bool releaseStaffFromUserClub(const StaffNew& seen, Int week) {
    bool released = false;
    store().write([&](WriteTx& tx) {
        StaffNew* member = tx.find<StaffNew>(seen.iden);
        // Tested on the stored member inside the write. After a release he is no longer at the
        // user's club, so a second call charges nothing and returns false.
        if (!member || member->team != userClubName() || staffReleaseRefusal(*member, week)) return;
        applyStaffRelease(tx, tx.first<TeamNew>(field(&TeamNew::name) == member->team), *member,
                          week);
        released = true;
    });
    return released;
}

}  // namespace ostrel
