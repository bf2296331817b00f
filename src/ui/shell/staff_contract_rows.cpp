// The year rows of a staff contract under negotiation: each year's salary, bonus and their sum,
// and what is left of the user club's staff budget that year once every other contract counts.
#include <algorithm>

#include "core/format.h"
#include "league/season_label.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "ui/shell/cell_steps.h"

namespace ostrel {
namespace {

Int entry(const std::vector<Int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(index)]
               : 0;
}

// "$1.5m": the tenth of a million cut toward zero.
std::string moneyText(Int dollars) {
    return "$" + millionsTruncated(dollars) + "m";
}

}  // namespace

void StaffPlayersCellVC::showContractYear(int year, Int yearSalary, Int bonus, Int thisCost,
                                          bool restructure, const StaffNew& staff) {
    const GameState& s = gameState();
    const std::string& user = s.userTeam.name;
    auto others = field(&StaffNew::length) > year && field(&StaffNew::team) == user;
    if (restructure) others = others && !(field(&StaffNew::iden) == staff.iden);
    Int othersCost = 0;
    for (const StaffNew& other : store().fetch<StaffNew>(others))
        othersCost += entry(other.salary, year) + entry(other.guarantee, year);
    // This season's budget stands for every year of the table.
    const auto record = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                                    field(&SeasonRecord::season) == s.curSeason);
    const Int room = (record ? record->ownerStfBudget : 0) - othersCost - thisCost;

    contractYr->text = sznYearLabelShort(s.curSeason + year);
    salary->text = moneyText(yearSalary);
    guarantee->text = moneyText(bonus);
    capHit->text = moneyText(yearSalary + bonus);
    if (!s.staffCapOn) {
        capSpace->text = "∞";
        capSpace->textColor = Color::named("CustomDarkGray");
    } else if (room < 0) {
        capSpace->text = "($" + millionsTruncated(-room) + "m)";
        capSpace->textColor = Color::named("RatRed");
    } else {
        capSpace->text = moneyText(room);
        capSpace->textColor = Color::named("CustomBlack");
    }
}

void StaffPlayersCellVC::configureStaffNewContractYear(const StaffNew& staff, Int offerSalary,
                                                       Int offerBonus, Int length, int year,
                                                       double shape) {
    const auto schedule =
        staffContractSchedule(staff, offerSalary, offerBonus, length, "New", shape);
    const Int yearSalary = entry(schedule.salary, year);
    const Int bonus = entry(schedule.bonus, year);
    Int cost = yearSalary + bonus;
    if (year == 0) {
        // Only the part of this season's salary still to be paid counts: all of it before
        // week 1, none from the playoffs on.
        const Int weeks = gameState().curSeasonLength;
        const Int week = std::clamp<Int>(gameState().curWeek, 1, weeks + 1);
        const Int share = weeks > 0 ? (weeks + 1 - week) * 100 / weeks : 100;
        cost = bonus + yearSalary * share / 100;
    }
    showContractYear(year, yearSalary, bonus, cost, false, staff);
}

void StaffPlayersCellVC::configureStaffExtendYear(const StaffNew& staff, Int offerSalary,
                                                  Int offerBonus, Int length, int year,
                                                  double shape) {
    if (year < staff.length) {
        // The current contract: already counted among the others.
        showContractYear(year, entry(staff.salary, year), entry(staff.guarantee, year), 0, false,
                         staff);
        return;
    }
    const auto schedule =
        staffContractSchedule(staff, offerSalary, offerBonus, length, "Extend", shape);
    const int index = year - static_cast<int>(staff.length);
    const Int yearSalary = entry(schedule.salary, index);
    const Int bonus = entry(schedule.bonus, index);
    showContractYear(year, yearSalary, bonus, yearSalary + bonus, false, staff);
}

void StaffPlayersCellVC::configureStaffRestructureYear(const StaffNew& staff, int option,
                                                       int year) {
    const auto schedule =
        staffContractSchedule(staff, 0, 0, 0, "Restructure", static_cast<double>(option));
    const Int yearSalary = entry(schedule.salary, year);
    const Int bonus = entry(schedule.bonus, year);
    showContractYear(year, yearSalary, bonus, yearSalary + bonus, true, staff);
}

}  // namespace ostrel
