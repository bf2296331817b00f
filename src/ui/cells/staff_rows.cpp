// The staff rows of the shared list cell ("Summary", "General", "Award") and the draft-pick row.
#include <algorithm>

#include "core/initial.h"
#include "league/team_cap.h"
#include "records/game_state.h"
#include "staff/staff_contracts.h"
#include "staff/staff_ratings.h"
#include "tables/staff.h"
#include "ui/cells/cell_steps.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The forename's initial, a blank, the surname.
std::string initialAndSurname(const StaffNew& s) {
    return std::string(initialOf(s.forename)) + " " + s.surname;
}

// Guards the lookups by role: styleLine and the position label ask here before they call
// staffRoleGroup or staffRoleAbbr. The match is on the exact text.
bool knownRole(const std::string& role) {
    return std::find(staffRoleList.begin(), staffRoleList.end(), role) != staffRoleList.end();
}

// What each role is known by in a list: its schemes, its special-teams style, or its style with
// the boost it brings.
std::string styleLine(const StaffNew& s) {
    const std::string& role = s.role;
    if (!knownRole(role)) return "";
    // These four roles are matched by name, while scouts and physios are matched by group, so
    // several roles can share one branch. A listed role that fits none of them gets an empty line.
    if (role == "Head Coach") return s.offStyle + " / " + s.defStyle;
    if (role == "Off Co-ord") return s.offStyle;
    if (role == "Def Co-ord") return s.defStyle;
    if (role == "Special Teams") return s.fourthStyle;
    if (staffRoleGroup(role) == "Scouts") return s.scoutStyle + " (" + s.scoutBoost + ")";
    if (staffRoleGroup(role) == "Physios") return s.physioStyle + " (" + s.physioBoost + ")";
    return "";
}

// The order of the cases matters: a running contract comes first, so someone who retires with
// years left still shows cost and length, and "RETIRE" appears only when the length is below 1.
void showContractLine(StaffPlayersCellVC& cell, const StaffNew& s) {
    if (s.length >= 1) {
        cell.playerSecHeadLabel->text = dollarsRounded(contractCapCost(s.salary, s.guarantee));
        cell.playerSecSubLabel->text = yearsText(s.length);
    } else if (s.retiring) {
        cell.playerSecHeadLabel->text = "RETIRE";
        cell.playerSecSubLabel->text.clear();
    } else {
        // Interest is a percentage of the expected salary and guarantee together: 80 with 900000 +
        // 100000 gives 800000. Multiplying before dividing keeps the whole-number division from
        // losing the fraction. Zero or less shows as a dash.
        const Int asking = staffContractInterest(s) * (s.eSalary + s.eGuarantee) / 100;
        cell.playerSecHeadLabel->text = "OFFER";
        cell.playerSecSubLabel->text = asking > 0 ? dollarsRounded(asking) : "-";
    }
}

}  // namespace

// Needs a cell built by buildPerson. The parts common to all modes are written first, then those
// of the mode; "Award" passes through the "General" block too and afterwards replaces its style
// line.
void StaffPlayersCellVC::configureStaffCell(const StaffNew& s, const std::string& mode, int row) {
    const GameState& state = gameState();
    playerNameLabel->text = initialAndSurname(s);
    playerFace->showAppearance(s.appearance, 8);
    // The clothes are the ninth entry of the appearance and are set on their own layer. The size
    // check keeps a shorter list from being read past its end.
    const std::string clothes = s.appearance.size() > 8 ? s.appearance[8] : std::string();
    if (mode == "Award") {
        playerShirtBase->setImage(clothes);
        playerNeckBase->clear();
    } else {
        playerJersey->setImage(clothes);
    }
    // A role outside the nine has no short form: it shows as it is stored.
    playerPosLabel->text = knownRole(s.role) ? std::string(staffRoleAbbr(s.role)) : s.role;
    showRating(*this, s.curRatingOVR);
    showDevArrows(*this, {staffDevSpeedLabel(s)}, true);
    showRatingChange(*playerRatingImprovLabel, latestStaffRoleRating("ALLavg", s));

    if (mode == "Summary") {
        // The first off-season stage marks who retires and whose contract with the user ended.
        const char* mark = nullptr;
        if (state.curWeek == 0 && state.curPreSeasonWeek == 1) {
            // Retiring is tested first, so a retiring member of the user's club without a contract
            // is red, not amber.
            if (s.retiring)
                mark = "ThemeLightRed";
            else if (s.length == 0 && s.team == state.userTeam.name)
                mark = "ThemeLightAmber";
        }
        // Clearing matters as much as marking: a reused cell would otherwise keep the colour of
        // its former row. A clear background also lets the row shade of the cell show through.
        playerWholeBg->backgroundColor = mark ? Color::named(mark) : Color::clear();
    }
    if (mode == "General" || mode == "Award") {
        playerMainSubLabel->text = styleLine(s);
        playerSecHeadLabel->text = "AGE: " + std::to_string(s.age);
        // Seasons since the start year: 2030 with a start in 2024 gives 6, and the first season
        // gives 0.
        playerSecSubLabel->text = "EXP: " + std::to_string(state.curSeason - s.startYear);
    }
    if (mode == "Award") {
        // The club may have no record for the current season; the line then shows the club's name
        // alone, without ranks.
        auto record = store().first<SeasonRecord>(field(&SeasonRecord::teamName) == s.team &&
                                                  field(&SeasonRecord::season) == state.curSeason);
        playerMainSubLabel->text = record ? s.team + " - Rank " + std::to_string(record->rank) +
                                                " (eRank " +
                                                std::to_string(record->ownerExpectRank) + ")"
                                          : s.team;
        playerNumLabel->text = "#1";
        playerInjBg->backgroundColor = Color::clear();
        playerInjCircle->setImage("031-cup");
    }
    playerMainSubLabel->textColor = Color::named("CustomDarkGray");
    // A scout's or physio's style with its speciality can take a third line on a phone.
    playerMainSubLabel->numberOfLines = 3;
    if (mode == "Summary") {
        playerMainSubLabel->text = styleLine(s);
        showContractLine(*this, s);
    }
    backgroundColor = rowShade(row);
}

// Uses the person layout for a pick: the position box holds the year, the name line the round, and
// the second column the holding club.
void StaffPlayersCellVC::configureDraftPickCell(const DraftPickNew& pick, int row) {
    const GameState& state = gameState();
    const TeamNew owner = pick.curTeamNew();
    // playerGlasses is left out of this list because it carries the pick's symbol, set below.
    for (FaceLayer* layer :
         {playerHead, playerShirtBase, playerShirtShadow, playerNeckBase, playerNeckShadow,
          playerEyes, playerHair, playerEyebrows, playerNose, playerMouth, playerBeard})
        layer->clear();
    ovrPickLabel->text.clear();
    // The face area shows the pick's symbol in its holder's colour.
    playerGlasses->setSymbol("person.crop.circle.badge.plus");
    playerGlasses->tintColor = uiColor(owner.primaryColor());
    playerPosLabel->text = "Yr";
    // The season's remainder by 100, so 2031 shows as '31.
    playerNumLabel->text = "'" + std::to_string(pick.season % 100);
    playerNameLabel->text =
        "Round " + std::to_string(pick.round) + " - " + std::to_string(pick.season);
    const bool settled =
        state.curPreSeasonWeek <= 6 && state.curWeek == 0 && pick.season == state.curSeason;
    playerMainSubLabel->text =
        "PICK " + std::to_string(pick.pickNum) + (settled ? "" : " (Projected)");
    playerSecHeadLabel->text = owner.name;
    // The original club is named only when the pick has changed hands.
    playerSecSubLabel->text =
        pick.curTmIden == pick.origTmIden ? "" : "(" + pick.origTeamNew().name + ")";
    // A pick has no rating or development speed, so what a person's row left in these parts is
    // removed.
    playerRatingCircle->clear();
    playerRatingImprovLabel->text.clear();
    playerRatingLabel->text.clear();
    for (ImageView* arrow : {playerDevSpdA, playerDevSpdB, playerDevSpdC}) arrow->clear();
    playerInjBg->hidden = true;
    backgroundColor = rowShade(row);
    // Takes the same shade as the cell, so that no differing square shows behind the symbol.
    playerGlasses->backgroundColor = rowShade(row);
}

}  // namespace ostrel
