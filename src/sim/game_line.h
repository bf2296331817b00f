// The working line of one player in the game being simulated: who he is in this game, the
// weights by which he is drawn for each role of a play, and his running box score. Lines are
// never stored; the post-game write turns them into statistics rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/record.h"

namespace ostrel {

struct GameStatTemp {
    std::string iden;  // set by makeGameStatTemp; a blank stand-in line has none
    std::string gameIden;
    std::string playerIden;
    std::string playerPos;
    std::string playerName;
    Int season = 0;
    Int week = 0;
    bool complete = false;
    Int gamesPlayed = 0;
    std::string team;
    std::string oppo;
    Int snap = 0;
    Int snapPot = 0;
    Int ballSecurity = 0;
    Int qbIntRating = 0;
    Int kickPower = 0;
    Int kickAccuracy = 0;
    Int probPass = 0;
    Int probVShortRec = 0;
    Int probShortRec = 0;
    Int probDeepRec = 0;
    Int probPassBlock = 0;
    Int probRush = 0;
    Int probRushBlock = 0;
    Int probShortTarget = 0;
    Int probShortCover = 0;
    Int probShortInt = 0;
    Int probDeepTarget = 0;
    Int probDeepCover = 0;
    Int probDeepInt = 0;
    Int probRushTackle = 0;
    Int probSack = 0;
    Int probFG = 0;
    Int probPunt = 0;
    Int probReturn = 0;
    Int probInjury = 0;
    bool injured = false;
    bool injuryNew = false;
    std::string injuryType;
    Int injuryLength = 0;
    Int passAtt = 0;
    Int passComp = 0;
    Int passYd = 0;
    Int passTD = 0;
    Int passInt = 0;
    Int recTarget = 0;
    Int recComp = 0;
    Int recYd = 0;
    Int recTD = 0;
    Int recYAC = 0;
    Int rushAtt = 0;
    Int rushYd = 0;
    Int rushTD = 0;
    Int fumbleMade = 0;
    Int fumbleLost = 0;
    Int offSack = 0;
    Int offTFL = 0;
    Int qbPressure = 0;
    Int defTackle = 0;
    Int defTackleLoss = 0;
    Int defSack = 0;
    Int defFumbleForced = 0;
    Int defFumbleRecovered = 0;
    Int defInt = 0;
    Int defTD = 0;
    Int defTarget = 0;
    Int defDeflect = 0;
    Int kickReturn = 0;
    Int kickReturnYd = 0;
    Int kickReturnTD = 0;
    Int puntReturn = 0;
    Int puntReturnYd = 0;
    Int puntReturnTD = 0;
    Int fgAtt = 0;
    Int fgComp = 0;
    Int fgLong = 0;
    Int patAtt = 0;
    Int patComp = 0;
    Int puntAtt = 0;
    Int puntYd = 0;
    Int puntLong = 0;
    double fantasyPoints = 0;

    // One line of the player's figures; the kicking plays show the kicking and return forms.
    std::string statSummary(std::string_view curPlayType) const;
    // The passer rating of the line's passing figures, with one decimal.
    double passerRating() const;
};

using LineField = Int GameStatTemp::*;

// The fantasy score by which the end-of-game text picks the best performer; 0 for a blank line.
double gameLineFantasyPoints(const GameStatTemp& line);

}  // namespace ostrel
