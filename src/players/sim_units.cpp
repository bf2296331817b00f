/*
 * Turns a skill sheet, a unit name and a fit into one number for the game engine. Units other than
 * "Rush" go through a table that picks a formula by fit and then bounds the result, without
 * touching the store. "Rush" has its own rule, because the club's lead back is scaled by a factor
 * taken from its coaches. That club data comes from a per-thread cache filled by queries, or from
 * records the caller already holds; both routes end in rushingClubFrom, so they share one rule.
 */
#include "players/sim_units.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "players/user_club.h"
#include "records/staff.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

Int atLeastZero(Int v) {
    return std::max<Int>(v, 0);
}
// Below 1: 0; 1 to 41: 1; above: v - 40.
Int boundA(Int v) {
    // The steps meet without a jump: 41 gives 1 and 42 gives 2.
    return v < 1 ? 0 : v <= 41 ? 1 : v - 40;
}
// "Int" uses this after taking 50 off, so an ALLavg of 45 gives 1 rather than -5.
Int atLeastOne(Int v) {
    return std::max<Int>(v, 1);
}

// One row per unit. atBase is used when fit is exactly 100 and elsewhere for any other fit; bound
// is then applied to either result. The functions are plain pointers, so the lambdas in the table
// must stay without captures.
struct Unit {
    std::string_view name;
    Int (*atBase)(const Skill&);
    Int (*elsewhere)(const Skill&, Int fit);
    Int (*bound)(Int);
};

// clang-format off
constexpr Unit units[] = {
    {"SPass",  [](const Skill& s) { return s.QBmanager; },                              [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"SRec",   [](const Skill& s) { return s.WRposs + s.RBreceiving + s.TEreceiving; }, [](const Skill& s, Int fit) { return s.ALLavg + fit; },       boundA},
    {"DPass",  [](const Skill& s) { return s.QBgunslinger; },                           [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"DRec",   [](const Skill& s) { return s.WRdeep + s.RBreceiving + s.TEreceiving; }, [](const Skill& s, Int fit) { return s.ALLavg + fit; },       boundA},
    // Lower is better for the blocking units: 120 minus the blocking rating.
    {"PBlock", [](const Skill& s) { return 120 - s.OLpass; },                           [](const Skill& s, Int fit) { return fit + 120 - s.ALLavg; }, atLeastZero},
    {"RBlock", [](const Skill& s) { return 120 - s.OLrush; },                           [](const Skill& s, Int fit) { return fit + 120 - s.ALLavg; }, atLeastZero},
    {"Cover",  [](const Skill& s) { return s.ALLavg; },                                 [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"Int",    [](const Skill& s) { return s.ALLavg - 50; },                            [](const Skill& s, Int fit) { return s.ALLavg + fit - 50; },  atLeastOne},
    {"Sack",   [](const Skill& s) { return s.Dpass; },                                  [](const Skill& s, Int fit) { return s.ALLavg + fit; },       boundA},
    {"Tackle", [](const Skill& s) { return s.ALLavg; },                                 [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"FG",     [](const Skill& s) { return s.ALLavg; },                                 [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"Punt",   [](const Skill& s) { return s.ALLavg; },                                 [](const Skill& s, Int fit) { return s.ALLavg + fit; },       atLeastZero},
    {"Return", [](const Skill& s) { return s.STret; },                                  [](const Skill& s, Int) { return s.STret; },                  atLeastZero},
    {"Injury", [](const Skill& s) { return s.injuryProne; },                            [](const Skill& s, Int) { return s.injuryProne; },            atLeastZero},
};
// clang-format on

bool isRushingCoach(std::string_view role) {
    return role == staffRoleList[0] || role == staffRoleList[1];
}

// The rule of RushingClub over the club's coaches' rbStyles and its available backs.
template <class Coaches, class Backs>
RushingClub rushingClubFrom(const Coaches& coaches, const Backs& backs, bool byDepthChart) {
    RushingClub club;
    // Starting from 1.0, two coaches of the first style give 1.2, and one of each style cancels
    // out to 1.0.
    for (const StaffNew& coach : coaches) {
        if (coach.rbStyle == rbApproachList[0]) club.factor += 0.1;
        if (coach.rbStyle == rbApproachList[2]) club.factor -= 0.1;
    }
    // Pairs compare by their first part, then the second. By depth chart the highest posOrder
    // leads and the rating only settles ties; otherwise the first part is 0.0 for every back and
    // the rating alone decides.
    const auto rank = [&](const PlayerNew& p) {
        return std::pair(byDepthChart ? p.posOrder : 0.0, p.curRatingOVR);
    };
    // Points into the caller's records, so the strict comparison below keeps the earlier back on a
    // tie and nothing is copied until the iden is taken.
    const PlayerNew* lead = nullptr;
    for (const PlayerNew& back : backs)
        if (!lead || rank(back) > rank(*lead)) lead = &back;
    // With no available back leadBack stays empty.
    if (lead) club.leadBack = lead->iden;
    return club;
}

// Reads only the few fields it needs: player and staff records are wide.
RushingClub rushingClubOf(const std::string& team) {
    const std::string_view coachRoles[] = {staffRoleList[0], staffRoleList[1]};
    // The projected fields here and for the backs below must cover everything rushingClubFrom
    // reads; a new field used there has to be named here too.
    static const std::vector<const FieldInfo*> coachFields = projectedFields<StaffNew>({"rbStyle"});
    const auto coaches = fetchProjected<StaffNew>(
        field(&StaffNew::role).in(coachRoles) && field(&StaffNew::team) == team, coachFields);
    // The same conditions as the loop over players in heldRushingClub; change both together, or a
    // club gets a different lead back depending on the route.
    const auto available =
        field(&PlayerNew::team) == team && field(&PlayerNew::injuryFlag) == false &&
        field(&PlayerNew::irFlag) == false && field(&PlayerNew::suspFlag) == false &&
        field(&PlayerNew::tagHoldout) == false && field(&PlayerNew::position) == "RB";
    // The user's club uses his depth chart; the others their best back.
    static const std::vector<const FieldInfo*> backFields =
        projectedFields<PlayerNew>({"iden", "posOrder", "curRatingOVR"});
    return rushingClubFrom(coaches, fetchProjected<PlayerNew>(available, backFields),
                           team == userClubName());
}

// Kept per club until the store changes.
const RushingClub& rushingClub(const std::string& team) {
    // Each thread has its own cache, so no lock is needed. The returned reference survives later
    // insertions, but not the clearing when the store generation or the selected file changes, so
    // use it at once.
    thread_local std::unordered_map<std::string, RushingClub> clubs;
    thread_local std::uint64_t generation = 0;
    thread_local std::string file;
    if (generation != storeGeneration() || file != selectedStoreFile()) {
        clubs.clear();
        generation = storeGeneration();
        file = selectedStoreFile();
    }
    auto it = clubs.find(team);
    if (it == clubs.end()) it = clubs.emplace(team, rushingClubOf(team)).first;
    return it->second;
}

// The fit is tested first: a player at his base position gets the sum of three skills, whatever
// his position. An "RB" playing elsewhere gets RBpower alone, with fit ignored, and anyone else
// his ALLavg plus fit.
Int rushValue(const Skill& row, Int fit, const RushingClub& club) {
    Int v = fit == 100                   ? row.RBpower + row.QBmobile + row.WRdeep
            : row.playerPosition == "RB" ? row.RBpower
                                         : row.ALLavg + fit;
    // Values from 1 to 51 share the floor of 11, and 52 gives 12, so the scale rises without a
    // jump.
    v = v < 1 ? 0 : v <= 51 ? 11 : v - 40;
    if (club.leadBack != row.playerIden) return v;
    // The cast drops the fraction: a raw 75 becomes 35 above, and a factor of 1.1 makes it 38.5,
    // returned as 38.
    return std::max<Int>(static_cast<Int>(club.factor * static_cast<double>(v)), 0);
}

// "Rush" is not in the table, so callers must branch it off first or it would come back as 0.
Int otherUnitValue(const Skill& row, std::string_view unit, Int fit) {
    for (const Unit& u : units)
        if (u.name == unit) return u.bound(fit == 100 ? u.atBase(row) : u.elsewhere(row, fit));
    return 0;
}

}  // namespace

Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit) {
    if (unit == "Rush") return rushValue(row, fit, rushingClub(row.playerTeam));
    return otherUnitValue(row, unit, fit);
}

// Collects references, not copies, since the records are wide; they need to live only for this
// call, as the result holds its own iden string.
RushingClub heldRushingClub(const std::string& team, std::span<const StaffNew> staff,
                            std::span<const PlayerNew> players, bool byDepthChart) {
    std::vector<std::reference_wrapper<const StaffNew>> coaches;
    for (const StaffNew& member : staff)
        if (member.team == team && isRushingCoach(member.role)) coaches.push_back(member);
    std::vector<std::reference_wrapper<const PlayerNew>> backs;
    for (const PlayerNew& p : players)
        if (p.team == team && !p.injuryFlag && !p.irFlag && !p.suspFlag && !p.tagHoldout &&
            p.position == "RB")
            backs.push_back(p);
    return rushingClubFrom(coaches, backs, byDepthChart);
}

// The given rushing is used only when the sheet names the same club, so the store is left alone in
// the usual case.
Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit,
                          const std::string& team, const RushingClub& rushing) {
    if (unit != "Rush") return otherUnitValue(row, unit, fit);
    // A sheet still naming another club is rated with that club's rushing, as ever.
    return rushValue(row, fit, row.playerTeam == team ? rushing : rushingClub(row.playerTeam));
}

}  // namespace ostrel
