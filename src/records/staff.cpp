// Readers by name on a staff skill sheet.
#include "records/staff.h"

#include <array>

#include "tables/staff.h"

namespace ostrel {

OSTREL_RECORD_TABLE(StaffSkill)
OSTREL_RECORD_TABLE(StaffSeason)
OSTREL_RECORD_TABLE(StaffAward)
OSTREL_RECORD_TABLE(StaffNew)

namespace {

// Pairs a text key with a pointer to member rather than a value, so one constant table serves
// every sheet: the lookup applies the pointer to the sheet it is called on.
struct NamedMember {
    std::string_view name;
    Int StaffSkill::*member;
};

// Entry i must be the field that staffSkillKeys[i] names: skillValue finds the index in that list
// and reads the field through this one, so a reorder has to be made in both.
constexpr Int StaffSkill::*skillMembers[] = {
    &StaffSkill::motivation,   &StaffSkill::management, &StaffSkill::discipline,
    &StaffSkill::playcalling,  &StaffSkill::playDesign, &StaffSkill::quarterbacks,
    &StaffSkill::rushing,      &StaffSkill::receivers,  &StaffSkill::blocking,
    &StaffSkill::passRush,     &StaffSkill::coverage,   &StaffSkill::kicking,
    &StaffSkill::reInjuryRisk, &StaffSkill::injPrevent, &StaffSkill::rehabMuscle,
    &StaffSkill::rehabBone};
// Catches a missing or extra entry at compile time, but not two entries swapped.
static_assert(std::size(skillMembers) == staffSkillCount);

// In staffRatingKeyList order.
constexpr Int StaffSkill::*ratingMembers[] = {
    &StaffSkill::HCcoach,       &StaffSkill::OCcoach,       &StaffSkill::DCcoach,
    &StaffSkill::STcoach,       &StaffSkill::Hscout,        &StaffSkill::Oscout,
    &StaffSkill::Dscout,        &StaffSkill::Hphysio,       &StaffSkill::Aphysio,
    &StaffSkill::HCcoachDev,    &StaffSkill::HCcoachMatch,  &StaffSkill::OCcoachDev,
    &StaffSkill::OCcoachMatch,  &StaffSkill::DCcoachDev,    &StaffSkill::DCcoachMatch,
    &StaffSkill::STcoachDev,    &StaffSkill::STcoachMatch,  &StaffSkill::HscoutEval,
    &StaffSkill::HscoutDiamond, &StaffSkill::OscoutEval,    &StaffSkill::OscoutDiamond,
    &StaffSkill::DscoutEval,    &StaffSkill::DscoutDiamond, &StaffSkill::HphysioPrev,
    &StaffSkill::HphysioRehab,  &StaffSkill::AphysioPrev,   &StaffSkill::AphysioRehab};
static_assert(std::size(ratingMembers) == staffRatingKeyCount);

// These names are not in skillMembers, so skillValue searches them separately, before the skills.
constexpr NamedMember personalityMembers[] = {
    {"potential", &StaffSkill::potential},
    {"greed", &StaffSkill::greed},
    {"loyalty", &StaffSkill::loyalty},
    {"ambition", &StaffSkill::ambition},
};

// The Dev, Match, Eval, Diamond, Prev and Rehab ratings are not listed, so roleRating ends in the
// fatal error for them; staffRatingMember reaches them by index.
constexpr NamedMember roleRatingMembers[] = {
    {"HCcoach", &StaffSkill::HCcoach}, {"OCcoach", &StaffSkill::OCcoach},
    {"DCcoach", &StaffSkill::DCcoach}, {"STcoach", &StaffSkill::STcoach},
    {"Hscout", &StaffSkill::Hscout},   {"Oscout", &StaffSkill::Oscout},
    {"Dscout", &StaffSkill::Dscout},   {"Hphysio", &StaffSkill::Hphysio},
    {"Aphysio", &StaffSkill::Aphysio}, {"ALLavg", &StaffSkill::ALLavg},
};

// A position's coaching skill: one skill, or the truncated mean of two.
struct PositionSkills {
    std::string_view position;
    Int StaffSkill::*first;
    Int StaffSkill::*second;  // nullptr: the first alone
};
constexpr PositionSkills positionSkills[] = {
    {"QB", &StaffSkill::quarterbacks, nullptr},
    {"RB", &StaffSkill::rushing, nullptr},
    {"WR", &StaffSkill::receivers, nullptr},
    {"TE", &StaffSkill::receivers, &StaffSkill::blocking},
    {"OT", &StaffSkill::blocking, nullptr},
    {"OG", &StaffSkill::blocking, nullptr},
    {"C", &StaffSkill::blocking, nullptr},
    {"DT", &StaffSkill::blocking, nullptr},
    {"DE", &StaffSkill::passRush, &StaffSkill::blocking},
    {"OLB", &StaffSkill::passRush, &StaffSkill::coverage},
    {"MLB", &StaffSkill::coverage, nullptr},
    {"CB", &StaffSkill::coverage, nullptr},
    {"S", &StaffSkill::coverage, nullptr},
    {"K", &StaffSkill::kicking, nullptr},
    {"P", &StaffSkill::kicking, nullptr},
};
static_assert(std::size(positionSkills) == 15);

}  // namespace

// The index is not checked: it must lie from 0 to staffSkillCount - 1. The result is a pointer to
// member, so a caller can write the field of a sheet as well as read it.
Int StaffSkill::*staffSkillMember(int skillIndex) {
    return skillMembers[skillIndex];
}
// Unchecked too: keyIndex must lie from 0 to staffRatingKeyCount - 1.
Int StaffSkill::*staffRatingMember(int keyIndex) {
    return ratingMembers[keyIndex];
}

Int StaffSkill::skillValue(std::string_view name) const {
    for (const auto& p : personalityMembers)
        if (p.name == name) return this->*p.member;
    for (std::size_t i = 0; i < staffSkillCount; ++i)
        if (staffSkillKeys[i] == name) return this->*skillMembers[i];
    // No return follows, so an unknown name must end here; the message adds the sheet's role to
    // help trace the caller.
    OSTREL_FATAL("Wrong property name - " + std::string(name) + " - " + staffRole);
}

Int StaffSkill::roleRating(std::string_view key) const {
    for (const auto& r : roleRatingMembers)
        if (r.name == key) return this->*r.member;
    OSTREL_FATAL("Wrong property name - " + std::string(key));
}

// The mean is an integer division: for "TE", receivers 71 and blocking 60 give 131 / 2 = 65. A
// position with no second skill returns its first unchanged, and one not in the table is fatal.
Int StaffSkill::positionCoachSkill(std::string_view position) const {
    for (const auto& p : positionSkills)
        if (p.position == position)
            return p.second ? (this->*p.first + this->*p.second) / 2 : this->*p.first;
    OSTREL_FATAL("Wrong property name - " + std::string(position));
}

}  // namespace ostrel
