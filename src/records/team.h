// A club: TeamNew with its colours and current-season texts, one SeasonRecord per club and
// season (results, standings, owner targets, season totals, power places and scores), the
// club's TeamRating, the owner's goal texts, and the TeamSimple JSON form of the league data.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/json.h"
#include "store/record.h"

namespace ostrel {

// A colour with components from 0 to 1.
struct Rgba {
    double red = 0, green = 0, blue = 0, alpha = 1;
    bool operator==(const Rgba&) const = default;
};
// What a club without colours is drawn in.
inline constexpr Rgba lightGreyColor{2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0, 1};

struct SeasonRecord {
    std::string iden = newUuid();
    std::string teamIden;
    std::string teamName;
    std::string division;
    Int season = 0;
    Int win = 0, loss = 0, tie = 0;
    Int streak = 0;  // +n for n wins in a row, -n for n losses
    Int postWin = 0, postLoss = 0;
    double eRank = 0;
    Int rank = 0;     // final place, 1 = champion
    Int seeding = 0;  // place within the conference, 1 to 16
    Int ownerExpectRank = 0;
    Int ownerExpectRankMin = 0;
    Int ownerStfBudget = 0;
    Int playoffStatus =
        0;  // 0 out, 1 wildcard round, 2 top seed; a playoff win raises it to round + 1
    Int pointsFor = 0, pointsAgainst = 0;
    Int passYardsFor = 0, passYardsAgainst = 0, rushYardsFor = 0, rushYardsAgainst = 0,
        totalYardsFor = 0, totalYardsAgainst = 0;
    Int timeOfPoss = 0;
    Int turnoverOff = 0, turnoverDef = 0;
    Int penYdsOff = 0, penYdsDef = 0;
    Int passPlaysOff = 0, passPlaysDef = 0, rushPlaysOff = 0, rushPlaysDef = 0;
    Int passTDOff = 0, passTDDef = 0, passIntOff = 0, passIntDef = 0, passSackOff = 0,
        passSackDef = 0;
    Int rushTDOff = 0, rushTDDef = 0, rushFumOff = 0, rushFumDef = 0, rushTFLOff = 0,
        rushTFLDef = 0;
    Int defTDFor = 0, defTDAgainst = 0;
    Int fgAtt = 0, fgMade = 0, fgLong = 0;
    Int patAtt = 0, patMade = 0;
    Int puntMade = 0, puntReceived = 0, puntYardsKick = 0, puntYardsReturn = 0;
    Int kickoffMade = 0, kickoffReceived = 0, kickoffYardsKick = 0, kickoffYardsReturn = 0;
    Int returnTDKick = 0, returnTDReturn = 0;
    Int ovrPower = -1, offPower = -1, defPower = -1;  // -1 until first ranked
    Int prevOvrPower = -1, prevOffPower = -1, prevDefPower = -1;
    double seasonScore = 0;  // the one ordering key of standings, seeding and ranks
    double pickScore = 0;    // projected draft order: lower is stronger

    // (wins + half the ties) / games; 0 before the first game.
    double winPct() const;
    // "10 - 6 - 1"
    std::string recordText() const;
};

OSTREL_RECORD(SeasonRecord, OSTREL_FIELD(iden), OSTREL_INDEXED(teamIden), OSTREL_INDEXED(teamName),
              OSTREL_FIELD(division), OSTREL_INDEXED(season), OSTREL_FIELD(win), OSTREL_FIELD(loss),
              OSTREL_FIELD(tie), OSTREL_FIELD(streak), OSTREL_FIELD(postWin),
              OSTREL_FIELD(postLoss), OSTREL_FIELD(eRank), OSTREL_FIELD(rank),
              OSTREL_FIELD(seeding), OSTREL_FIELD(ownerExpectRank),
              OSTREL_FIELD(ownerExpectRankMin), OSTREL_FIELD(ownerStfBudget),
              OSTREL_FIELD(playoffStatus), OSTREL_FIELD(pointsFor), OSTREL_FIELD(pointsAgainst),
              OSTREL_FIELD(passYardsFor), OSTREL_FIELD(passYardsAgainst),
              OSTREL_FIELD(rushYardsFor), OSTREL_FIELD(rushYardsAgainst),
              OSTREL_FIELD(totalYardsFor), OSTREL_FIELD(totalYardsAgainst),
              OSTREL_FIELD(timeOfPoss), OSTREL_FIELD(turnoverOff), OSTREL_FIELD(turnoverDef),
              OSTREL_FIELD(penYdsOff), OSTREL_FIELD(penYdsDef), OSTREL_FIELD(passPlaysOff),
              OSTREL_FIELD(passPlaysDef), OSTREL_FIELD(rushPlaysOff), OSTREL_FIELD(rushPlaysDef),
              OSTREL_FIELD(passTDOff), OSTREL_FIELD(passTDDef), OSTREL_FIELD(passIntOff),
              OSTREL_FIELD(passIntDef), OSTREL_FIELD(passSackOff), OSTREL_FIELD(passSackDef),
              OSTREL_FIELD(rushTDOff), OSTREL_FIELD(rushTDDef), OSTREL_FIELD(rushFumOff),
              OSTREL_FIELD(rushFumDef), OSTREL_FIELD(rushTFLOff), OSTREL_FIELD(rushTFLDef),
              OSTREL_FIELD(defTDFor), OSTREL_FIELD(defTDAgainst), OSTREL_FIELD(fgAtt),
              OSTREL_FIELD(fgMade), OSTREL_FIELD(fgLong), OSTREL_FIELD(patAtt),
              OSTREL_FIELD(patMade), OSTREL_FIELD(puntMade), OSTREL_FIELD(puntReceived),
              OSTREL_FIELD(puntYardsKick), OSTREL_FIELD(puntYardsReturn), OSTREL_FIELD(kickoffMade),
              OSTREL_FIELD(kickoffReceived), OSTREL_FIELD(kickoffYardsKick),
              OSTREL_FIELD(kickoffYardsReturn), OSTREL_FIELD(returnTDKick),
              OSTREL_FIELD(returnTDReturn), OSTREL_FIELD(ovrPower), OSTREL_FIELD(offPower),
              OSTREL_FIELD(defPower), OSTREL_FIELD(prevOvrPower), OSTREL_FIELD(prevOffPower),
              OSTREL_FIELD(prevDefPower), OSTREL_FIELD(seasonScore), OSTREL_FIELD(pickScore))

struct TeamRating {
    std::string iden = newUuid();
    std::string teamName;
    std::string teamIden;
    Int overall = 0, offense = 0, defense = 0;
    Int sPassOff = 0, dPassOff = 0, rushOff = 0;
    Int sPassDef = 0, dPassDef = 0, rushDef = 0;
    Int passOffLine = 0, rushOffLine = 0;
    Int sPassOffSkill = 0, dPassOffSkill = 0, rushOffSkill = 0;
    Int passDefLine = 0, rushDefLine = 0;
    Int sPassDefSkill = 0, dPassDefSkill = 0, rushDefSkill = 0;
    Int fieldGoal = 0;
};

OSTREL_RECORD(TeamRating, OSTREL_FIELD(iden), OSTREL_INDEXED(teamName), OSTREL_INDEXED(teamIden),
              OSTREL_FIELD(overall), OSTREL_FIELD(offense), OSTREL_FIELD(defense),
              OSTREL_FIELD(sPassOff), OSTREL_FIELD(dPassOff), OSTREL_FIELD(rushOff),
              OSTREL_FIELD(sPassDef), OSTREL_FIELD(dPassDef), OSTREL_FIELD(rushDef),
              OSTREL_FIELD(passOffLine), OSTREL_FIELD(rushOffLine), OSTREL_FIELD(sPassOffSkill),
              OSTREL_FIELD(dPassOffSkill), OSTREL_FIELD(rushOffSkill), OSTREL_FIELD(passDefLine),
              OSTREL_FIELD(rushDefLine), OSTREL_FIELD(sPassDefSkill), OSTREL_FIELD(dPassDefSkill),
              OSTREL_FIELD(rushDefSkill), OSTREL_FIELD(fieldGoal))

struct TeamNew {
    std::string iden = newUuid();
    std::string name;        // the club code every other record names the club by
    std::string division;    // "A East" ... "N West"
    std::vector<Int> color;  // primary red, green, blue; colour family; secondary red, green, blue
    Int deadCap = 0;
    Int capCarry = 0;
    Int staffDeadCap = 0;
    RecordList<SeasonRecord> seasonRecord;
    Link<TeamRating> rating;
    Int curRatingOVR = 0;  // a stored slot only: the live ratings are in `rating`

    std::array<double, 3> primaryRGB() const;
    std::array<double, 3> secondaryRGB() const;
    Rgba primaryColor() const;
    Rgba secondaryColor() const;
    Rgba primaryColorFaded() const;
    // The current season's record, "0 - 0 - 0" before the club has a row for it.
    std::string sznRecordText() const;
    // "W3", "L2", or "-".
    std::string sznStreakText() const;
    // The head coach's schemes; "West Coast" and "Hybrid Man" while the club has none.
    std::string hcOffStyle() const;
    std::string hcDefStyle() const;
    // The players' morale and chemistry, weighted by rating and position; 0 with no players.
    Int teamMorale() const;
    Int teamChemistry() const;
    // How well the offence and defence know the head coach's schemes: "OFF", "DEF", "OVR".
    std::map<std::string, Int> playbookFamiliarity() const;
};

OSTREL_RECORD(TeamNew, OSTREL_FIELD(iden), OSTREL_INDEXED(name), OSTREL_FIELD(division),
              OSTREL_FIELD(color), OSTREL_FIELD(deadCap), OSTREL_FIELD(capCarry),
              OSTREL_FIELD(staffDeadCap), OSTREL_FIELD(seasonRecord), OSTREL_FIELD(rating),
              OSTREL_FIELD(curRatingOVR))

// The club with this name or iden; a blank club when the store has none.
TeamNew teamNamed(const std::string& name);
TeamNew teamWithIden(const std::string& iden);

// The name of an owner's goal (ranks 1, 2, 4, 8, 14, 23, 32): "Champions" ... "Rebuild".
std::string ownerExpectText(Int rank);

// The primary colour of a colour list (a club's, or a placeholder's such as "Free Agent").
Rgba colorFromList(const std::vector<Int>& color);
// A club's colour list is empty (drawn grey) or holds its 7 entries; any other is a damaged
// save (DamagedSave).
void checkColorList(const std::vector<Int>& color);

struct PlayerNew;
// The colour of a player's club for faces and badges: gold for the Hall of Fame, grey for
// prospects, free agents and the retired.
Rgba playerTeamColor(const PlayerNew& player);

// The JSON form of a club in the league data.
struct TeamSimple {
    std::string iden;
    std::string name;
    std::string division;
    std::vector<Int> color;
};

// All four keys are required; other keys are ignored. A bad value throws a DecodeException.
TeamSimple decodeTeamSimple(const JsonObjectReader& object);
// The four keys in the order iden, name, division, color.
nlohmann::ordered_json encodeTeamSimple(const TeamSimple& team);

}  // namespace ostrel
