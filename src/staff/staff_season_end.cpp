// Season-end staff: retirements with the Hall of Fame, the user's expired contracts, and the
// computer clubs' review of their staff.
#include "staff/staff_season_end.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/random.h"
#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "staff/staff_generation.h"
#include "staff/staff_hiring.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr Int pointsPerRing = 100;
constexpr Int pointsPerCoachOfYear = 50;
constexpr Int pointsPerRegularWin = 2;
constexpr Int pointsPerPlayoffWin = 5;

// A review keeps a member only when he is rated at least this.
constexpr Int keepRating = 70;
// A fresh ask at re-signing is priced at middling greed.
constexpr Int resignGreed = 50;

// How a club judges the first member of a role: by his contract, and when it has run out, by
// where the club finished last season.
enum class Verdict {
    Keep,
    Release,
    KeepIfRated,
    CoinThenRated,     // a draw from 2: 0 releases, 1 keeps him when rated
    QuarterThenRated,  // a draw from 4: 0 releases, else keeps him when rated
};
enum Standing { underContract, bottomClub, middleClub, topClub };

struct ReviewRow {
    std::string_view role;
    std::array<Verdict, 4> verdict;  // by Standing
};
using enum Verdict;
constexpr ReviewRow reviewTable[] = {
    {"Head Coach", {KeepIfRated, Release, CoinThenRated, KeepIfRated}},
    {"Off Co-ord", {Keep, CoinThenRated, CoinThenRated, KeepIfRated}},
    {"Def Co-ord", {Keep, CoinThenRated, CoinThenRated, KeepIfRated}},
    {"Special Teams", {Keep, CoinThenRated, CoinThenRated, KeepIfRated}},
    {"Head Scout", {Keep, QuarterThenRated, QuarterThenRated, QuarterThenRated}},
    {"Off Scout", {Keep, QuarterThenRated, QuarterThenRated, QuarterThenRated}},
    {"Def Scout", {Keep, QuarterThenRated, QuarterThenRated, QuarterThenRated}},
    {"Head Physio", {Keep, QuarterThenRated, QuarterThenRated, QuarterThenRated}},
    {"Assistant Physio", {Keep, QuarterThenRated, QuarterThenRated, QuarterThenRated}},
};
static_assert(std::size(reviewTable) == staffRoleList.size());

// The last four are the bottom, 15th to 28th the middle, the rest (or no record) the top.
Standing lastSeasonStanding(const TeamNew& club) {
    auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason - 1 &&
                                    field(&SeasonRecord::teamIden) == club.iden);
    if (!record) return topClub;
    if (record->rank >= 29) return bottomClub;
    if (record->rank >= 15) return middleClub;
    return topClub;
}

bool keeps(Verdict verdict, const StaffNew& member) {
    const bool rated = member.curRatingOVR >= keepRating;
    switch (verdict) {
        case Keep:
            return true;
        case Release:
            return false;
        case KeepIfRated:
            return rated;
        case CoinThenRated:
            return randomBelow(2) != 0 && rated;
        case QuarterThenRated:
            return randomBelow(4) != 0 && rated;
    }
    return true;
}

// A review's release: no dead money, marked as released by the club. One who has announced
// his retirement retires instead, so no pool can sign him. True when released.
bool releaseByReview(WriteTx& tx, StaffNew& member) {
    if (member.retiring) {
        retireStaffMember(tx, member);
        return false;
    }
    tx.update(member, [](StaffNew& m) { m.releaseFlag = true; });
    releaseStaffToFreeAgency(tx, member);
    return true;
}

}  // namespace

void retireStaffMember(WriteTx& tx, StaffNew& member) {
    const Int season = gameState().curSeason;
    tx.update(member, [&](StaffNew& m) {
        m.team = "Retired";
        m.retiring = false;
        m.retireYear = season;
        m.length = -1;
        m.salary.clear();
        m.guarantee.clear();
    });
    for (StaffSkill* sheet : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == member.iden &&
                                                  field(&StaffSkill::season) == season))
        tx.update(*sheet, [](StaffSkill& s) { s.staffTeam = "Retired"; });
    const double points = staffHofPoints(member);
    if (points > staffHofThreshold)
        tx.update(member, [&](StaffNew& m) {
            m.hofInductYear = season;
            m.hofPoints = points;
            m.hofUser = true;
        });
}

void retireStaff(WriteTx& tx, const std::vector<StaffNew*>& members) {
    for (StaffNew* member : members) retireStaffMember(tx, *member);
}

void endStaffContracts(WriteTx& tx) {
    const std::string club = gameState().userTeam.name;
    retireStaff(tx, tx.query<StaffNew>(field(&StaffNew::retiring) == true &&
                                       field(&StaffNew::team) == club));
    TeamNew* userClub = tx.first<TeamNew>(field(&TeamNew::name) == club);
    for (StaffNew* member :
         tx.query<StaffNew>(field(&StaffNew::length) == 0 && field(&StaffNew::team) == club))
        applyStaffRelease(tx, userClub, *member, gameState().curWeek);
}

double staffHofPoints(const StaffNew& staff) {
    if (staff.role != "Head Coach") return 0;
    Int points = 0;
    for (const StaffAward& award :
         store().fetch<StaffAward>(field(&StaffAward::staffIden) == staff.iden)) {
        if (award.ring > 0) points += pointsPerRing;
        if (award.coachOfYear > 0) points += pointsPerCoachOfYear;
    }
    for (const StaffSeason& row :
         store().fetch<StaffSeason>(field(&StaffSeason::staffIden) == staff.iden))
        points += pointsPerRegularWin * row.regWin + pointsPerPlayoffWin * row.playoffWin;
    return static_cast<double>(points);
}

Int reviewAiStaffContracts(WriteTx& tx, const TeamNew& club) {
    const Standing standing = lastSeasonStanding(club);
    Int released = 0;
    const std::vector<StaffNew*> staff = tx.query<StaffNew>(field(&StaffNew::team) == club.name);
    for (const ReviewRow& row : reviewTable) {
        auto first = std::find_if(staff.begin(), staff.end(),
                                  [&](const StaffNew* m) { return m->role == row.role; });
        if (first == staff.end()) continue;
        StaffNew& member = **first;
        const Verdict verdict = row.verdict[member.length == 0 ? standing : underContract];
        if (!keeps(verdict, member) && releaseByReview(tx, member)) ++released;
    }
    // Whoever is kept with an expired contract is re-signed on fresh terms, or let go when his
    // role's budget cannot cover them.
    for (StaffNew* member :
         tx.query<StaffNew>(field(&StaffNew::team) == club.name && field(&StaffNew::length) == 0)) {
        const Int budget = staffRoleBudget(club, member->role);
        const StaffAsk ask = staffContractAsk(member->curRatingOVR, member->role, resignGreed);
        if (budget < ask.eSalary + ask.eGuarantee) {
            if (releaseByReview(tx, *member)) ++released;
            continue;
        }
        tx.update(*member, [&](StaffNew& m) {
            m.length = ask.eLength;
            const auto years = static_cast<std::size_t>(std::max<Int>(ask.eLength, 0));
            m.salary.assign(years, ask.eSalary);
            m.guarantee.assign(years, ask.eGuarantee);
        });
    }
    return released;
}

}  // namespace ostrel
