#include "players/sim_units.h"

#include <algorithm>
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
    return v < 1 ? 0 : v <= 41 ? 1 : v - 40;
}
Int atLeastOne(Int v) {
    return std::max<Int>(v, 1);
}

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

// How the club's coaches share the carries: +0.1 per "Bellcow", -0.1 per "Backfield
// Committee" among its head coach and offensive co-ordinator.
struct RushingClub {
    double factor = 1.0;
    std::string leadBack;  // iden of the first available back of the depth chart
};

// Reads only the few fields it needs: this runs for both clubs before every game that follows a
// write, and player and staff records are wide.
RushingClub rushingClubOf(const std::string& team) {
    RushingClub club;
    const std::string_view coachRoles[] = {staffRoleList[0], staffRoleList[1]};
    static const std::vector<const FieldInfo*> coachFields = projectedFields<StaffNew>({"rbStyle"});
    for (const StaffNew& coach : fetchProjected<StaffNew>(
             field(&StaffNew::role).in(coachRoles) && field(&StaffNew::team) == team,
             coachFields)) {
        if (coach.rbStyle == rbApproachList[0]) club.factor += 0.1;
        if (coach.rbStyle == rbApproachList[2]) club.factor -= 0.1;
    }
    const auto available =
        field(&PlayerNew::team) == team && field(&PlayerNew::injuryFlag) == false &&
        field(&PlayerNew::irFlag) == false && field(&PlayerNew::suspFlag) == false &&
        field(&PlayerNew::tagHoldout) == false && field(&PlayerNew::position) == "RB";
    // The user's club uses his depth chart; the others their best back. The first back in
    // the store's order wins a tie.
    static const std::vector<const FieldInfo*> backFields =
        projectedFields<PlayerNew>({"iden", "posOrder", "curRatingOVR"});
    const bool byDepthChart = team == userClubName();
    const auto rank = [&](const PlayerNew& p) {
        return std::pair(byDepthChart ? p.posOrder : 0.0, p.curRatingOVR);
    };
    const auto backs = fetchProjected<PlayerNew>(available, backFields);
    const PlayerNew* lead = nullptr;
    for (const PlayerNew& back : backs)
        if (!lead || rank(back) > rank(*lead)) lead = &back;
    if (lead) club.leadBack = lead->iden;
    return club;
}

// Kept per club until the store changes.
const RushingClub& rushingClub(const std::string& team) {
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

Int rushValue(const Skill& row, Int fit) {
    Int v = fit == 100                   ? row.RBpower + row.QBmobile + row.WRdeep
            : row.playerPosition == "RB" ? row.RBpower
                                         : row.ALLavg + fit;
    v = v < 1 ? 0 : v <= 51 ? 11 : v - 40;
    const RushingClub& club = rushingClub(row.playerTeam);
    if (club.leadBack != row.playerIden) return v;
    return std::max<Int>(static_cast<Int>(club.factor * static_cast<double>(v)), 0);
}

}  // namespace

Int computeSimUnitRatings(const Skill& row, std::string_view unit, Int fit) {
    if (unit == "Rush") return rushValue(row, fit);
    for (const Unit& u : units)
        if (u.name == unit) return u.bound(fit == 100 ? u.atBase(row) : u.elsewhere(row, fit));
    return 0;
}

}  // namespace ostrel
