/*
 * Saves the staff editor's working copy over the stored member in one write. The member is looked
 * up by iden, and his sheet and awards row are found through the season of his stored record. That
 * lookup has to come before the first update, because the edit may change the first season it
 * depends on. His own fields go in first, then the sheet with the new role, and the role ratings
 * are recomputed last, from the sheet just saved.
 */
#include "staff/staff_edit.h"

#include <algorithm>

#include "records/game_state.h"
#include "staff/staff_ratings.h"
#include "store/store.h"

namespace ostrel {

Int staffEditingSeason(const StaffNew& staff) {
    return std::max(gameState().curSeason, staff.startYear);
}

void saveStaffEdit(const StaffEdit& edit) {
    const StaffNew& from = edit.staff;
    store().write([&](WriteTx& tx) {
        StaffNew* stored = tx.find<StaffNew>(from.iden);
        if (!stored) return;
        // Uses the stored first season, not the edited one. With a current season of 2030, a
        // stored startYear of 2032 and an edited 2031, the rows are looked up under 2032 and the
        // awards row then moves to 2031.
        const Int season = staffEditingSeason(*stored);
        StaffSkill* sheet = tx.first<StaffSkill>(field(&StaffSkill::staffIden) == from.iden &&
                                                 field(&StaffSkill::season) == season);
        StaffAward* awards = tx.first<StaffAward>(field(&StaffAward::staffIden) == from.iden &&
                                                  field(&StaffAward::season) == season);
        tx.update(*stored, [&](StaffNew& s) {
            // Grows the list when it is too short for the copy below; a longer list keeps its
            // entries past the copied parts.
            if (s.appearance.size() < edit.faceParts.size())
                s.appearance.resize(edit.faceParts.size());
            std::copy(edit.faceParts.begin(), edit.faceParts.end(), s.appearance.begin());
            s.forename = from.forename;
            s.surname = from.surname;
            // Staff never join the draft prospects.
            if (from.team != "Rookie") s.team = from.team;
            s.age = from.age;
            s.startYear = from.startYear;
            s.curRatingOVR = from.curRatingOVR;
            s.potRatingOVR = from.potRatingOVR;
            s.valRatingOVR = from.valRatingOVR;
            s.length = from.length;
            s.salary = from.salary;
            s.guarantee = from.guarantee;
            s.eLength = from.eLength;
            s.eSalary = from.eSalary;
            s.eGuarantee = from.eGuarantee;
            s.role = from.role;
            s.fourthStyle = from.fourthStyle;
            s.offStyle = from.offStyle;
            s.rbStyle = from.rbStyle;
            s.defStyle = from.defStyle;
            s.blitzStyle = from.blitzStyle;
            s.scoutStyle = from.scoutStyle;
            s.scoutBoost = from.scoutBoost;
            s.physioStyle = from.physioStyle;
            s.physioBoost = from.physioBoost;
        });
        if (sheet) {
            tx.update(*sheet, [&](StaffSkill& k) {
                k.staffRole = from.role;
                k.season = edit.sheet.season;
                for (Int StaffSkill::*skill : editableStaffSkills) k.*skill = edit.sheet.*skill;
                k.potential = edit.sheet.potential;
                k.sznSkillPointsLeft = edit.sheet.sznSkillPointsLeft;
                k.growthType = edit.sheet.growthType;
            });
            recomputeStaffRatings(tx, *sheet);
        }
        if (awards)
            tx.update(*awards, [&](StaffAward& a) {
                a.season = std::max(gameState().curSeason, from.startYear);
            });
    });
}

}  // namespace ostrel
