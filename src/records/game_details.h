// The one record of a save: calendar, progress markers, gameplay settings and versions.
#pragma once

#include "store/record.h"

namespace ostrel {

struct GameDetails {
    std::string iden = newUuid();
    Date date = currentDate();
    Int season = 0;
    Int week = 0;
    Int preSeasonWeek = 0;
    double gameSpeed = 0.5;
    Int draftPickIndex = 0;
    bool firedStaffHC = false;
    bool firedStaffOC = false;
    bool firedStaffDC = false;
    bool firedStaffScout = false;
    bool firedStaffPhysio = false;
    bool weekProgress = false;
    bool seasonProgress = false;
    Int seasonProgressStage = 0;
    // The weekly processing of week weeklyStepWeek of weeklyStepSeason has done its first
    // weeklyStepsDone steps, each recorded in the write of its work: a run stopped half-way
    // resumes after them instead of applying them twice.
    Int weeklyStepSeason = 0;
    Int weeklyStepWeek = 0;
    Int weeklyStepsDone = 0;
    // The driver's work of the calendar position (driverStepSeason, driverStepWeek,
    // driverStepStage) has done its first driverStepsDone steps, each recorded with its work:
    // a calendar move sets the position with none done, so a pass stopped half-way, or a save
    // loaded before its pass ran, resumes at the first step not done and never repeats one.
    Int driverStepSeason = 0;
    Int driverStepWeek = -1;
    Int driverStepStage = -1;
    Int driverStepsDone = 0;
    Int level = 1;
    Int injury = 2;
    Int scout = 1;
    Int rosterSize = 0;
    bool salaryCap = true;
    bool staffCap = true;
    bool draftRatDisplay = false;
    Int plyrDevDisplay = 0;
    bool quickResignDisplay = true;
    bool maxPotential = true;
    Int sznYearDisplay = 0;
    Int versionNum = 31;
    Int seasonLength = 17;
    Int initialSeasonGame = 2026;
    // The club whose job offer the GM accepted for the coming season; "" when he stays.
    std::string gmNewTeamName;
    // The computer clubs whose rosters the week's processing must repair (the game state's
    // teamsToValidate), comma-separated: kept with the games and injuries that listed them, so a
    // week stopped before its repair still repairs them.
    std::string teamsToValidate;
};

OSTREL_RECORD(
    GameDetails, OSTREL_FIELD(iden), OSTREL_FIELD(date), OSTREL_FIELD(season), OSTREL_FIELD(week),
    OSTREL_FIELD(preSeasonWeek), OSTREL_FIELD(gameSpeed), OSTREL_FIELD(draftPickIndex),
    OSTREL_FIELD(firedStaffHC), OSTREL_FIELD(firedStaffOC), OSTREL_FIELD(firedStaffDC),
    OSTREL_FIELD(firedStaffScout), OSTREL_FIELD(firedStaffPhysio), OSTREL_FIELD(weekProgress),
    OSTREL_FIELD(seasonProgress), OSTREL_FIELD(seasonProgressStage), OSTREL_FIELD(weeklyStepSeason),
    OSTREL_FIELD(weeklyStepWeek), OSTREL_FIELD(weeklyStepsDone), OSTREL_FIELD(driverStepSeason),
    OSTREL_FIELD(driverStepWeek), OSTREL_FIELD(driverStepStage), OSTREL_FIELD(driverStepsDone),
    OSTREL_FIELD(level), OSTREL_FIELD(injury), OSTREL_FIELD(scout), OSTREL_FIELD(rosterSize),
    OSTREL_FIELD(salaryCap), OSTREL_FIELD(staffCap), OSTREL_FIELD(draftRatDisplay),
    OSTREL_FIELD(plyrDevDisplay), OSTREL_FIELD(quickResignDisplay), OSTREL_FIELD(maxPotential),
    OSTREL_FIELD(sznYearDisplay), OSTREL_FIELD(versionNum), OSTREL_FIELD(seasonLength),
    OSTREL_FIELD(initialSeasonGame), OSTREL_FIELD(gmNewTeamName), OSTREL_FIELD(teamsToValidate))

}  // namespace ostrel
