// Computer staff hiring. Roles are filled in role order, and every query runs afresh, so a hire
// for an earlier role already counts in the budget and scheme fit of the later ones.
#include "staff/staff_hiring.h"

#include <algorithm>
#include <string>
#include <vector>

#include "league/team_cap.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_season_end.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr Int hiringBudgetWithoutRecord = 10000000;
constexpr Int hiredMorale = 80;
// A scheme's factor in a head coach's or coordinator's fit.
constexpr Int matchingScheme = 10;
constexpr Int otherScheme = 8;

Query<StaffNew> contractedAt(const std::string& club) {
    return field(&StaffNew::team) == club && field(&StaffNew::length) > 0 &&
           field(&StaffNew::retiring) == false;
}

// 10 when there is no one to fit (or the scheme is his), 8 otherwise.
Int schemeFactor(const std::string* partnerStyle, const std::string& style) {
    return !partnerStyle || *partnerStyle == style ? matchingScheme : otherScheme;
}

// The candidates of a role, best first: scheme fit for the three coaches who shape the
// schemes, rating for everyone else. Equal scores keep the store's order.
void orderCandidates(WriteTx& tx, const std::string& club, std::string_view role,
                     std::vector<StaffNew*>& candidates) {
    auto score = [](StaffNew* m) { return m->curRatingOVR; };
    std::vector<std::pair<Int, StaffNew*>> scored;
    if (role == "Head Coach") {
        StaffNew* off =
            tx.first<StaffNew>(contractedAt(club) && field(&StaffNew::role) == "Off Co-ord");
        StaffNew* def =
            tx.first<StaffNew>(contractedAt(club) && field(&StaffNew::role) == "Def Co-ord");
        for (StaffNew* m : candidates)
            scored.emplace_back(score(m) *
                                    schemeFactor(def ? &def->defStyle : nullptr, m->defStyle) *
                                    schemeFactor(off ? &off->offStyle : nullptr, m->offStyle),
                                m);
    } else if (role == "Off Co-ord" || role == "Def Co-ord") {
        const bool offence = role == "Off Co-ord";
        StaffNew* head = tx.first<StaffNew>(
            field(&StaffNew::team) == club && field(&StaffNew::role) == "Head Coach",
            {by(&StaffNew::curRatingOVR, false)});
        for (StaffNew* m : candidates) {
            const std::string* headStyle =
                head ? (offence ? &head->offStyle : &head->defStyle) : nullptr;
            scored.emplace_back(
                score(m) * schemeFactor(headStyle, offence ? m->offStyle : m->defStyle), m);
        }
    } else {
        for (StaffNew* m : candidates) scored.emplace_back(score(m), m);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < scored.size(); ++i) candidates[i] = scored[i].second;
}

void hire(WriteTx& tx, StaffNew& member, const std::string& club) {
    tx.update(member, [&](StaffNew& m) {
        m.team = club;
        m.length = m.eLength;
        m.morale = hiredMorale;
        // A flat contract of his expected terms; whatever the lists held before is gone.
        const auto years = static_cast<std::size_t>(std::max<Int>(m.eLength, 0));
        m.salary.assign(years, m.eSalary);
        m.guarantee.assign(years, m.eGuarantee);
    });
    setStaffSeasonTeam(tx, member, club);
}

}  // namespace

Int staffRoleBudget(const TeamNew& club, std::string_view role) {
    auto latest = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club.name,
                                              {by(&SeasonRecord::season, false)});
    Int budget = latest ? latest->ownerStfBudget : hiringBudgetWithoutRecord;
    const std::vector<StaffNew> contracted = store().fetch<StaffNew>(contractedAt(club.name));
    for (auto held : staffRoleList) {
        auto holder = std::find_if(contracted.begin(), contracted.end(),
                                   [&](const StaffNew& m) { return m.role == held; });
        if (holder != contracted.end()) {
            if (!holder->salary.empty() && !holder->guarantee.empty())
                budget -= holder->salary.front() + holder->guarantee.front();
        } else if (held != role) {
            budget -= staffSalaryRange(held)[0] * 3000 / 2;
        }
    }
    return budget;
}

void setStaffSeasonTeam(WriteTx& tx, const StaffNew& staff, std::string_view team) {
    const Int season = gameState().curSeason;
    if (StaffSkill* sheet = tx.first<StaffSkill>(field(&StaffSkill::season) == season &&
                                                 field(&StaffSkill::staffIden) == staff.iden))
        tx.update(*sheet, [&](StaffSkill& s) { s.staffTeam = std::string(team); });
    if (team == "Free Agent") return;
    if (StaffSeason* row = tx.first<StaffSeason>(field(&StaffSeason::season) == season &&
                                                 field(&StaffSeason::staffIden) == staff.iden))
        tx.update(*row, [&](StaffSeason& r) { r.team.emplace_back(team); });
}

void aiHireStaff(WriteTx& tx, const TeamNew& club) {
    const std::string& name = club.name;
    for (StaffNew* member : tx.query<StaffNew>(field(&StaffNew::team) == name)) {
        if (member->retiring) {
            // He has announced his retirement: he retires rather than join the free agents.
            retireStaffMember(tx, *member);
        } else if (member->length == 0) {
            releaseStaffToFreeAgency(tx, *member);
        }
    }
    for (auto role : staffRoleList) {
        if (tx.first<StaffNew>(contractedAt(name) && field(&StaffNew::role) == role)) continue;
        const Int budget = staffRoleBudget(club, role);
        std::vector<StaffNew*> candidates = tx.query<StaffNew>(
            field(&StaffNew::team) == "Free Agent" && field(&StaffNew::role) == role &&
            field(&StaffNew::eLength) > 0 && field(&StaffNew::retiring) == false);
        if (candidates.empty()) continue;  // filled before the club's next game
        orderCandidates(tx, name, role, candidates);
        auto fits = std::find_if(candidates.begin(), candidates.end(), [&](const StaffNew* m) {
            return m->eSalary + m->eGuarantee <= budget;
        });
        hire(tx, fits != candidates.end() ? **fits : *candidates.back(), name);
    }
}

}  // namespace ostrel
