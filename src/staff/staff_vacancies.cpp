// Filling a club's vacant staff roles before a game.
#include "staff/staff_vacancies.h"

#include "core/random.h"
#include "records/staff.h"
#include "staff/staff_contracts.h"
#include "staff/staff_generation.h"
#include "tables/staff.h"

namespace ostrel {

// Roles are handled one at a time, each with its own count and its own signing, so the work for
// one role is finished before the next is looked at.
void fillVacantStaffRoles(const std::string& teamName) {
    for (auto role : staffRoleList) {
        if (store().count<StaffNew>(field(&StaffNew::team) == teamName &&
                                    field(&StaffNew::role) == role) > 0)
            continue;
        std::vector<StaffNew> pool = store().fetch<StaffNew>(
            field(&StaffNew::role) == role && field(&StaffNew::team) == "Free Agent");
        StaffNew member;
        if (!pool.empty()) {
            member = randomElement(pool);
        } else {
            const NewStaffMember made = createFreeAgentStaff(role);
            // The new member's write ends before signStaffToTeam is called, because the signing is
            // a write of its own.
            store().write([&](WriteTx& tx) { addNewStaffMember(tx, made); });
            member = made.staff;
        }
        signStaffToTeam(member, teamName, member.eSalary, member.eGuarantee, 1, false, 0.5);
    }
}

void stockFreeAgentStaff() {
    constexpr int freshFreeAgents = 6;
    for (auto role : staffRoleList) {
        // Kept as a named query because it runs twice: once before the write to skip a stocked
        // role cheaply, and again inside it.
        const auto freeAgents = field(&StaffNew::role) == role &&
                                field(&StaffNew::team) == "Free Agent" &&
                                field(&StaffNew::retireYear) == 0;
        if (store().count<StaffNew>(freeAgents) > 0) continue;
        std::vector<NewStaffMember> made;
        // The six are made before the write opens, so the write holds only the check and the
        // inserts; they are dropped if the check finds somebody.
        for (int n = 0; n < freshFreeAgents; ++n) made.push_back(createFreeAgentStaff(role));
        store().write([&](WriteTx& tx) {
            // Stocked meanwhile: nothing to add.
            if (tx.first<StaffNew>(freeAgents)) return;
            for (const NewStaffMember& member : made) addNewStaffMember(tx, member);
        });
    }
}

}  // namespace ostrel
