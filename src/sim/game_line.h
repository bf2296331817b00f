// The working line of one player in the game being simulated: who he is in this game, the
// weights by which he is drawn for each role of a play, and his running box score. Lines are
// never stored; the post-game write turns them into statistics rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/players.h"
#include "sim/play_types.h"
#include "store/record.h"

namespace ostrel {

struct GameStatTemp {
    std::string iden;  // set by makeGameStatTemp; a blank stand-in line has none
    std::string gameIden;
    std::string playerIden;
    // The player's row where set-up read him (0: unknown), so the post-game write finds him
    // without searching.
    Int playerRowid = 0;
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
    // His box score: the counters of his statistics line.
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_BOX_SCORE_MEMBER)
    double fantasyPoints = 0;

    // One line of the player's figures; the kicking plays show the kicking and return forms.
    std::string statSummary(PlayType curPlayType) const;
    // The passer rating of the line's passing figures, with one decimal.
    double passerRating() const;
};

using LineField = Int GameStatTemp::*;

// The statistics line a game line is stored as: who played, in which game and his box score
// (the snaps stay 0), marked complete. The write adds the fantasy points.
GameStat statLineOf(const GameStatTemp& line);

// The fantasy score by which the end-of-game text picks the best performer; 0 for a blank line.
double gameLineFantasyPoints(const GameStatTemp& line);

}  // namespace ostrel
