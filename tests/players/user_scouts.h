// A user club with scouts, for the tests of scouting and prospects.
#pragma once

#include <string>
#include <vector>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "store/store.h"

namespace ostrel::testing {

struct ScoutHire {
    std::string role;  // "Head Scout", "Off Scout" or "Def Scout"
    Int roleRating;    // his Hscout, Oscout and Dscout
    Int coaching;      // his skill at every position
    std::string style = "Balanced";
};

// Makes `club` the GM's club and the user's club, and hires the scouts there with sheets of
// the current season.
inline void hireUserScouts(const std::string& club, const std::vector<ScoutHire>& hires) {
    gameState().userTeam.name = club;
    store().write([&](WriteTx& tx) {
        GenMan gm;
        gm.team = club;
        tx.add(gm);
        for (const ScoutHire& hire : hires) {
            StaffNew scout;
            scout.team = club;
            scout.role = hire.role;
            scout.scoutStyle = hire.style;
            StaffSkill sheet;
            sheet.staffIden = scout.iden;
            sheet.season = gameState().curSeason;
            sheet.Hscout = sheet.Oscout = sheet.Dscout = hire.roleRating;
            sheet.quarterbacks = sheet.rushing = sheet.receivers = sheet.blocking = hire.coaching;
            sheet.passRush = sheet.coverage = sheet.kicking = hire.coaching;
            scout.skill.append(sheet);
            tx.add(sheet);
            tx.add(scout);
        }
    });
}

}  // namespace ostrel::testing
