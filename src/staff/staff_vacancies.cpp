// Filling a club's vacant staff roles before a game.
#include "staff/staff_vacancies.h"

#include "core/random.h"
#include "records/staff.h"
#include "staff/staff_contracts.h"
#include "staff/staff_generation.h"
#include "tables/staff.h"

namespace ostrel {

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
            store().write([&](WriteTx& tx) { addNewStaffMember(tx, made); });
            member = made.staff;
        }
        signStaffToTeam(member, teamName, member.eSalary, member.eGuarantee, 1, false, 0.5);
    }
}

}  // namespace ostrel
