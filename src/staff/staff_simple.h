// StaffSimple, the flat JSON form of one staff member (his record and one skill sheet in 72
// keys): the default league data, shared staff files, the staff export and the random
// league's pool. Documents are read strictly and checked before anything is stored.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "records/staff.h"
#include "store/store.h"

namespace ostrel {

struct StaffSimple {
    std::string iden;
    std::vector<std::string> appearance;
    std::string forename;
    std::string surname;
    Int age = 0;
    std::string role;
    std::string teamID;
    Int rating = 0;
    Int potential = 0;  // growth of his rating in rating points
    std::vector<Int> growthType;
    Int greed = 0, loyalty = 0, ambition = 0;
    Int motivation = 0, management = 0, discipline = 0, playcalling = 0, playDesign = 0,
        quarterbacks = 0, rushing = 0, receivers = 0, blocking = 0, passRush = 0, coverage = 0,
        kicking = 0, reInjuryRisk = 0, injPrevent = 0, rehabMuscle = 0, rehabBone = 0;
    std::string offStyle, rbStyle, fourthStyle, defStyle, blitzStyle;
    std::string scoutType;
    std::string scoutBoost;
    std::string physType;
    std::string physBoost;
    Int HCcoach = 0, OCcoach = 0, DCcoach = 0, STcoach = 0, Hscout = 0, Oscout = 0, Dscout = 0,
        Hphysio = 0, Aphysio = 0;
    Int HCcoachDev = 0, HCcoachMatch = 0, OCcoachDev = 0, OCcoachMatch = 0, DCcoachDev = 0,
        DCcoachMatch = 0, STcoachDev = 0, STcoachMatch = 0, HscoutEval = 0, HscoutDiamond = 0,
        OscoutEval = 0, OscoutDiamond = 0, DscoutEval = 0, DscoutDiamond = 0, HphysioRehab = 0,
        HphysioPrev = 0, AphysioRehab = 0, AphysioPrev = 0;
    Int length = 0;
    Int salary = 0;     // per contract year
    Int guarantee = 0;  // per contract year
    Int eSalary = 0, eGuarantee = 0, eLength = 0;
    Int startSeason = 0;
};

// The form's skill and rating fields, in staffSkillKeys and staffRatingKeyList order.
Int StaffSimple::*staffSimpleSkill(int skillIndex);
Int StaffSimple::*staffSimpleRating(int keyIndex);

// Every one of the 72 keys.
Json staffSimpleToJson(const StaffSimple& form);
std::string encodeStaffDocument(const std::vector<StaffSimple>& staff);

// One element, every key required with its type; keys naming no field are ignored, and a whole
// number no Int holds is refused by the rule of its field. Throws DecodeException.
StaffSimple staffSimpleFromJson(const JsonObjectReader& in);
// The values a league can be built from, as strict as a player's: his identifier, name and
// face, a known role, styles and club, and every number within the rule of the stored field it
// fills (a growth list of 51 seasons, a contract of at most seven years). The start season is
// only a year here: where it lies against the league's seasons is the caller's. Throws a
// DecodeException naming the element (`path`, "staff member 3"), the key and the value.
void checkStaffSimple(const StaffSimple& form, const std::string& path);
// A whole document, its elements named "staff member 1", ...: one bad element rejects every
// staff member in it.
std::vector<StaffSimple> decodeStaffDocument(std::string_view text);

inline constexpr Int staffGrowthYears = 51;

// A staff member with his sheets (base sheet first), season row and award row, not yet
// stored; his lists already name the rows.
struct NewStaffMember {
    StaffNew staff;
    std::vector<StaffSkill> sheets;
    StaffSeason season;
    StaffAward award;
};
// Adds the member and his rows inside the caller's write; returns the stored member.
StaffNew& addNewStaffMember(WriteTx& tx, const NewStaffMember& member);

// The league set-up's member from a form: base sheet of season 0, current sheet of curSeason,
// a season row of curSeason and an award row of the first season.
NewStaffMember makeStaffFromSimple(const StaffSimple& form);
// The export's form of a stored member, from his sheet of max(curSeason, startYear).
StaffSimple makeStaffSimple(const StaffNew& staff);

}  // namespace ostrel
