// The year rows of a staff contract under negotiation: each year's salary, bonus and their sum,
// and what is left of the user club's staff budget that year once every other contract counts.
#include "league/season_label.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_contracts.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/look/list_texts.h"

namespace ostrel {

// The shared last step of the three configure methods below. The year counts from the current
// season as 0. thisCost is what the budget is charged, which can differ from the salary and bonus
// shown.
void StaffPlayersCellVC::showContractYear(int year, Int yearSalary, Int bonus, Int thisCost,
                                          bool restructure, const StaffNew& staff) {
    const GameState& s = gameState();
    const std::string& user = s.userTeam.name;
    // A contract with 2 years left counts in years 0 and 1, but not in year 2.
    auto others = field(&StaffNew::length) > year && field(&StaffNew::team) == user;
    // A restructured contract replaces the one on record, so the old one is left out here;
    // otherwise the person would be charged twice.
    if (restructure) others = others && !(field(&StaffNew::iden) == staff.iden);
    Int othersCost = 0;
    for (const StaffNew& other : store().fetch<StaffNew>(others))
        othersCost += yearEntry(other.salary, year) + yearEntry(other.guarantee, year);
    // This season's budget stands for every year of the table.
    const auto record = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                                    field(&SeasonRecord::season) == s.curSeason);
    // A budget of 30 million with 22 for the others and 5 for this contract leaves 3. Without a
    // season record the budget counts as 0, so the costs alone push the room below zero.
    const Int room = (record ? record->ownerStfBudget : 0) - othersCost - thisCost;

    contractYr->text = sznYearLabelShort(s.curSeason + year);
    salary->text = contractMoney(yearSalary);
    guarantee->text = contractMoney(bonus);
    capHit->text = contractMoney(yearSalary + bonus);
    if (!s.staffCapOn) {
        capSpace->text = "∞";
        capSpace->textColor = Color::named("CustomDarkGray");
    } else {
        showMoneyRoom(*capSpace, room);
    }
}

void StaffPlayersCellVC::configureStaffNewContractYear(const StaffNew& staff, Int offerSalary,
                                                       Int offerBonus, Int length, int year,
                                                       double shape) {
    // The whole schedule is worked out again for each row, and only the entry for this year is
    // used.
    const auto schedule =
        staffContractSchedule(staff, offerSalary, offerBonus, length, "New", shape);
    const Int yearSalary = yearEntry(schedule.salary, year);
    const Int bonus = yearEntry(schedule.bonus, year);
    // Only the charge to the budget is reduced below. With a salary of 1000, a bonus of 200 and 60
    // percent left to pay, it is 800, while the row's total still reads 1200.
    Int cost = yearSalary + bonus;
    // Only the part of this season's salary still to be paid counts.
    if (year == 0) cost = bonus + yearSalary * salaryShareLeft() / 100;
    showContractYear(year, yearSalary, bonus, cost, false, staff);
}

void StaffPlayersCellVC::configureStaffExtendYear(const StaffNew& staff, Int offerSalary,
                                                  Int offerBonus, Int length, int year,
                                                  double shape) {
    if (year < staff.length) {
        // The current contract: already counted among the others.
        showContractYear(year, yearEntry(staff.salary, year), yearEntry(staff.guarantee, year), 0,
                         false, staff);
        return;
    }
    const auto schedule =
        staffContractSchedule(staff, offerSalary, offerBonus, length, "Extend", shape);
    // The new schedule starts when the current contract ends: with 2 years left, table year 3 is
    // entry 1. From there on the old contract no longer passes the length test in
    // showContractYear, so only the new cost is added.
    const int index = year - static_cast<int>(staff.length);
    const Int yearSalary = yearEntry(schedule.salary, index);
    const Int bonus = yearEntry(schedule.bonus, index);
    showContractYear(year, yearSalary, bonus, yearSalary + bonus, false, staff);
}

void StaffPlayersCellVC::configureStaffRestructureYear(const StaffNew& staff, int option,
                                                       int year) {
    // The chosen option travels in the parameter that carries the shape for the other two kinds;
    // the offer's amounts and length are passed as zero.
    const auto schedule =
        staffContractSchedule(staff, 0, 0, 0, "Restructure", static_cast<double>(option));
    const Int yearSalary = yearEntry(schedule.salary, year);
    const Int bonus = yearEntry(schedule.bonus, year);
    // Passing true leaves the person's present contract out of the others. Year 0 is charged in
    // full here, unlike a new contract.
    showContractYear(year, yearSalary, bonus, yearSalary + bonus, true, staff);
}

}  // namespace ostrel
