// The set-up allocation. Every query sees the signings made earlier in the same run, so a
// head coach dealt to a club counts in its budget when its coordinators are dealt.
#include "staff/staff_allocation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/random.h"
#include "records/staff.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "tables/league_layout.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr Int budgetWithoutRecord = 20000000;

// What the club can still spend on the role being dealt: its budget less its staff's pay this
// season and a reserve of one and a half minimum salaries for every other empty role.
Int availableBudget(WriteTx& tx, const std::string& club, std::string_view dealing) {
    SeasonRecord* record = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == club,
                                                  {by(&SeasonRecord::season, false)});
    Int available = record ? record->ownerStfBudget : budgetWithoutRecord;
    for (auto role : staffRoleList) {
        StaffNew* member =
            tx.first<StaffNew>(field(&StaffNew::team) == club && field(&StaffNew::role) == role);
        if (member)
            available -= contractYearAmount(member->salary) + contractYearAmount(member->guarantee);
        else if (role != dealing)
            available -= 1500 * staffSalaryRange(role)[0];
    }
    return available;
}

void sign(WriteTx& tx, StaffNew& pick, const std::string& club) {
    // A pick without an asked length still gets a one-year contract.
    const auto years = static_cast<std::size_t>(std::max<Int>(pick.eLength, 1));
    tx.update(pick, [&](StaffNew& m) {
        m.length = static_cast<Int>(years);
        m.salary.assign(years, m.eSalary);
        m.guarantee.assign(years, m.eGuarantee);
        m.team = club;
    });
    for (StaffSkill* sheet : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == pick.iden))
        tx.update(*sheet, [&](StaffSkill& s) { s.staffTeam = club; });
    if (StaffSeason* row = tx.first<StaffSeason>(field(&StaffSeason::staffIden) == pick.iden))
        tx.update(*row, [&](StaffSeason& r) { r.team.push_back(club); });
}

void dealRole(WriteTx& tx, std::string_view role) {
    const bool coordinator = role == "Off Co-ord" || role == "Def Co-ord";
    std::vector<std::string> clubs(teamNameList.begin(), teamNameList.end());
    randomShuffle(clubs);
    for (const std::string& club : clubs) {
        if (tx.first<StaffNew>(field(&StaffNew::team) == club && field(&StaffNew::role) == role))
            continue;
        const Int available = availableBudget(tx, club, role);
        auto pool = tx.query<StaffNew>(
            field(&StaffNew::role) == role && field(&StaffNew::team) == "Unallocated",
            {by(&StaffNew::eSalary)});
        if (pool.empty()) continue;  // the role stays vacant
        std::vector<StaffNew*> affordable;
        for (StaffNew* m : pool)
            if (m->eSalary + m->eGuarantee < available) affordable.push_back(m);
        std::stable_sort(
            affordable.begin(), affordable.end(),
            [](const StaffNew* a, const StaffNew* b) { return a->curRatingOVR > b->curRatingOVR; });
        StaffNew* pick = affordable.empty() ? pool.front() : affordable.front();
        if (coordinator) {
            StaffNew* head = tx.first<StaffNew>(field(&StaffNew::team) == club &&
                                                field(&StaffNew::role) == "Head Coach");
            if (head) {
                const bool offence = role == "Off Co-ord";
                auto match =
                    std::find_if(affordable.begin(), affordable.end(), [&](const StaffNew* m) {
                        return offence ? m->offStyle == head->offStyle
                                       : m->defStyle == head->defStyle;
                    });
                if (match != affordable.end()) pick = *match;
            }
        }
        sign(tx, *pick, club);
    }
    for (StaffNew* left : tx.query<StaffNew>(field(&StaffNew::role) == role &&
                                             field(&StaffNew::team) == "Unallocated"))
        tx.update(*left, [](StaffNew& m) {
            m.salary.clear();
            m.guarantee.clear();
            m.team = "Free Agent";
            m.length = 0;
        });
}

}  // namespace

void allocateSetupStaff(WriteTx& tx) {
    for (auto role : staffRoleList) dealRole(tx, role);
}

}  // namespace ostrel
