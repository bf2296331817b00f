// The staff records: a coach, scout or physio (StaffNew) with, per season, a skill sheet
// (StaffSkill), the results of the clubs he served (StaffSeason) and his awards (StaffAward).
// The rules that fill them live in staff/; the records sit here so every layer can read them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/record.h"

namespace ostrel {

struct StaffSkill {
    std::string iden = newUuid();
    std::string staffIden;
    std::string staffRole;
    Int staffExperience = 0;
    std::string staffTeam;
    Int season = 0;  // 0: the base sheet made with the staff member
    Int potential = 0;
    std::vector<Int> growthType;  // skill points per season of experience; negative: decline
    Int sznSkillPointsLeft = 0;
    Int greed = 0;
    Int loyalty = 0;
    Int ambition = 0;
    Int motivation = 0;
    Int management = 0;
    Int discipline = 0;
    Int playcalling = 0;
    Int playDesign = 0;
    Int quarterbacks = 0;
    Int rushing = 0;
    Int receivers = 0;
    Int blocking = 0;
    Int passRush = 0;
    Int coverage = 0;
    Int kicking = 0;
    Int reInjuryRisk = 0;
    Int injPrevent = 0;
    Int rehabMuscle = 0;
    Int rehabBone = 0;
    Int HCcoach = 0;
    Int OCcoach = 0;
    Int DCcoach = 0;
    Int STcoach = 0;
    Int Hscout = 0;
    Int Oscout = 0;
    Int Dscout = 0;
    Int Hphysio = 0;
    Int Aphysio = 0;
    Int ALLavg = 0;
    Int HCcoachDev = 0;
    Int HCcoachMatch = 0;
    Int OCcoachDev = 0;
    Int OCcoachMatch = 0;
    Int DCcoachDev = 0;
    Int DCcoachMatch = 0;
    Int STcoachDev = 0;
    Int STcoachMatch = 0;
    Int HscoutEval = 0;
    Int HscoutDiamond = 0;
    Int OscoutEval = 0;
    Int OscoutDiamond = 0;
    Int DscoutEval = 0;
    Int DscoutDiamond = 0;
    Int HphysioRehab = 0;
    Int HphysioPrev = 0;
    Int AphysioRehab = 0;
    Int AphysioPrev = 0;

    // A personality trait, staff skill or "potential" by name.
    Int skillValue(std::string_view name) const;
    // One of the nine role ratings or "ALLavg" by key.
    Int roleRating(std::string_view key) const;
    // The coaching skill that serves a player position.
    Int positionCoachSkill(std::string_view position) const;
};
OSTREL_RECORD(StaffSkill, OSTREL_FIELD(iden), OSTREL_INDEXED(staffIden), OSTREL_FIELD(staffRole),
              OSTREL_FIELD(staffExperience), OSTREL_FIELD(staffTeam), OSTREL_INDEXED(season),
              OSTREL_FIELD(potential), OSTREL_FIELD(growthType), OSTREL_FIELD(sznSkillPointsLeft),
              OSTREL_FIELD(greed), OSTREL_FIELD(loyalty), OSTREL_FIELD(ambition),
              OSTREL_FIELD(motivation), OSTREL_FIELD(management), OSTREL_FIELD(discipline),
              OSTREL_FIELD(playcalling), OSTREL_FIELD(playDesign), OSTREL_FIELD(quarterbacks),
              OSTREL_FIELD(rushing), OSTREL_FIELD(receivers), OSTREL_FIELD(blocking),
              OSTREL_FIELD(passRush), OSTREL_FIELD(coverage), OSTREL_FIELD(kicking),
              OSTREL_FIELD(reInjuryRisk), OSTREL_FIELD(injPrevent), OSTREL_FIELD(rehabMuscle),
              OSTREL_FIELD(rehabBone), OSTREL_FIELD(HCcoach), OSTREL_FIELD(OCcoach),
              OSTREL_FIELD(DCcoach), OSTREL_FIELD(STcoach), OSTREL_FIELD(Hscout),
              OSTREL_FIELD(Oscout), OSTREL_FIELD(Dscout), OSTREL_FIELD(Hphysio),
              OSTREL_FIELD(Aphysio), OSTREL_FIELD(ALLavg), OSTREL_FIELD(HCcoachDev),
              OSTREL_FIELD(HCcoachMatch), OSTREL_FIELD(OCcoachDev), OSTREL_FIELD(OCcoachMatch),
              OSTREL_FIELD(DCcoachDev), OSTREL_FIELD(DCcoachMatch), OSTREL_FIELD(STcoachDev),
              OSTREL_FIELD(STcoachMatch), OSTREL_FIELD(HscoutEval), OSTREL_FIELD(HscoutDiamond),
              OSTREL_FIELD(OscoutEval), OSTREL_FIELD(OscoutDiamond), OSTREL_FIELD(DscoutEval),
              OSTREL_FIELD(DscoutDiamond), OSTREL_FIELD(HphysioRehab), OSTREL_FIELD(HphysioPrev),
              OSTREL_FIELD(AphysioRehab), OSTREL_FIELD(AphysioPrev))

// The sheet field of each staff skill, in staffSkillKeys order, and of each rating key, in
// staffRatingKeyList order.
Int StaffSkill::*staffSkillMember(int skillIndex);
Int StaffSkill::*staffRatingMember(int keyIndex);

struct StaffSeason {
    std::string iden = newUuid();
    std::string staffIden;
    std::vector<std::string> team;  // the clubs he served that season, in order
    Int season = 0;
    Int regWin = 0;
    Int regLoss = 0;
    Int regTie = 0;
    Int playoffWin = 0;
    Int playoffLoss = 0;
    Int playoffTie = 0;
    Int ring = 0;
    Int rank = 0;
    Int playoffStatus = 0;
};
OSTREL_RECORD(StaffSeason, OSTREL_FIELD(iden), OSTREL_INDEXED(staffIden), OSTREL_FIELD(team),
              OSTREL_INDEXED(season), OSTREL_FIELD(regWin), OSTREL_FIELD(regLoss),
              OSTREL_FIELD(regTie), OSTREL_FIELD(playoffWin), OSTREL_FIELD(playoffLoss),
              OSTREL_FIELD(playoffTie), OSTREL_FIELD(ring), OSTREL_FIELD(rank),
              OSTREL_FIELD(playoffStatus))

struct StaffAward {
    std::string iden = newUuid();
    std::string staffIden;
    std::string role;
    Int season = 0;
    Int coachOfYear = 0;
    Int ring = 0;
};
OSTREL_RECORD(StaffAward, OSTREL_FIELD(iden), OSTREL_INDEXED(staffIden), OSTREL_FIELD(role),
              OSTREL_INDEXED(season), OSTREL_FIELD(coachOfYear), OSTREL_FIELD(ring))

struct StaffNew {
    std::string iden = newUuid();
    std::string playerIden;  // the player he used to be, for a retired player turned coach
    std::string forename;
    std::string surname;
    std::vector<std::string> appearance;
    Int age = 0;
    Int startYear = 0;
    Int morale = 80;
    std::string team;  // a club's name, "Free Agent", "Retired" or "Unallocated"
    std::string role;
    bool retiring = false;
    Int retireYear = 0;
    bool releaseFlag = false;
    bool poachedFlag = false;
    std::string prevRole;
    Int length = 0;  // contract years left; -1 once retired
    std::vector<Int> salary;
    std::vector<Int> guarantee;
    Int eSalary = 0;
    Int eGuarantee = 0;
    Int eLength = 0;
    Int offered = 0;
    Int curRatingOVR = 0;
    Int potRatingOVR = 0;
    Int valRatingOVR = 0;
    Int stfRing = 0;
    Int stfCOTY = 0;
    Int plyrRing = 0;
    Int plyrAllPro = 0;
    std::string offStyle;
    std::string rbStyle;
    std::string fourthStyle;
    std::string defStyle;
    std::string blitzStyle;
    std::string scoutStyle;
    std::string scoutBoost;
    std::string physioStyle;
    std::string physioBoost;
    Int hofInductYear = 0;
    double hofPoints = 0;
    bool hofUser = false;
    RecordList<StaffSeason> seasonRecord;
    RecordList<StaffSkill> skill;
    RecordList<StaffAward> award;

    std::string fullName() const { return forename + " " + surname; }
};
OSTREL_RECORD(StaffNew, OSTREL_FIELD(iden), OSTREL_FIELD(playerIden), OSTREL_FIELD(forename),
              OSTREL_FIELD(surname), OSTREL_FIELD(appearance), OSTREL_FIELD(age),
              OSTREL_FIELD(startYear), OSTREL_FIELD(morale), OSTREL_INDEXED(team),
              OSTREL_INDEXED(role), OSTREL_FIELD(retiring), OSTREL_FIELD(retireYear),
              OSTREL_FIELD(releaseFlag), OSTREL_FIELD(poachedFlag), OSTREL_FIELD(prevRole),
              OSTREL_FIELD(length), OSTREL_FIELD(salary), OSTREL_FIELD(guarantee),
              OSTREL_FIELD(eSalary), OSTREL_FIELD(eGuarantee), OSTREL_FIELD(eLength),
              OSTREL_INDEXED(offered), OSTREL_FIELD(curRatingOVR), OSTREL_FIELD(potRatingOVR),
              OSTREL_FIELD(valRatingOVR), OSTREL_FIELD(stfRing), OSTREL_FIELD(stfCOTY),
              OSTREL_FIELD(plyrRing), OSTREL_FIELD(plyrAllPro), OSTREL_FIELD(offStyle),
              OSTREL_FIELD(rbStyle), OSTREL_FIELD(fourthStyle), OSTREL_FIELD(defStyle),
              OSTREL_FIELD(blitzStyle), OSTREL_FIELD(scoutStyle), OSTREL_FIELD(scoutBoost),
              OSTREL_FIELD(physioStyle), OSTREL_FIELD(physioBoost), OSTREL_FIELD(hofInductYear),
              OSTREL_FIELD(hofPoints), OSTREL_FIELD(hofUser), OSTREL_FIELD(seasonRecord),
              OSTREL_FIELD(skill), OSTREL_FIELD(award))

}  // namespace ostrel
