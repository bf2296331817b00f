// A game line's summary text, its stored statistics line and its fantasy score.
#include "sim/game_line.h"

#include <algorithm>

#include "records/players.h"
#include "sim/engine_tables.h"

namespace ostrel {

namespace {

std::string n(Int value) {
    return std::to_string(value);
}

// ", 2 TD" when the player scored, else nothing.
std::string touchdownTail(Int touchdowns) {
    return touchdowns > 0 ? ", " + n(touchdowns) + " TD" : "";
}

}  // namespace

std::string GameStatTemp::statSummary(PlayType curPlayType) const {
    if (curPlayType == PlayType::punt || curPlayType == PlayType::kick ||
        curPlayType == PlayType::safetyKick) {
        if (playerPos == "P") return n(puntAtt) + " PUNT, " + n(puntLong) + " LONG";
        return n(kickReturn + puntReturn) + " RET, " + n(kickReturnYd + puntReturnYd) + " YDS, " +
               n(kickReturnTD + puntReturnTD) + " TD";
    }
    if (playerPos == "QB")
        return n(passComp) + "/" + n(passAtt) + ", " + n(passYd) + " YDS, " + n(passTD + rushTD) +
               " TD, " + n(passInt) + " INT";
    if (playerPos == "RB")
        return n(rushAtt) + " RUN, " + n(recComp) + " REC, " + n(rushYd + recYd) + " YDS" +
               touchdownTail(rushTD + recTD);
    if (playerPos == "WR") {
        std::string text =
            rushYd > 0 ? n(recComp) + " REC, " + n(rushAtt) + " RUN, " + n(recYd + rushYd) + " YDS"
                       : n(recComp) + " REC, " + n(recYd) + " YDS";
        return text + touchdownTail(recTD + rushTD);
    }
    if (playerPos == "TE")
        return n(recComp) + " REC, " + n(recYd) + " YDS" + touchdownTail(recTD + rushTD);
    if (isDefensivePosition(playerPos))
        return n(defTackle) + " TKL, " + n(defSack) + " SACK, " + n(defInt + defFumbleForced) +
               " TO";
    if (playerPos == "K")
        return n(fgComp) + "/" + n(fgAtt) + " FG, " + n(patComp) + "/" + n(patAtt) + " PAT";
    return "";
}

GameStat statLineOf(const GameStatTemp& line) {
    GameStat row;
    row.gameIden = line.gameIden;
    row.playerIden = line.playerIden;
    row.playerPos = line.playerPos;
    row.season = line.season;
    row.week = line.week;
    row.gamesPlayed = line.gamesPlayed;
    row.team = line.team;
    row.oppo = line.oppo;
#define OSTREL_COPY_COUNTER(name, ...) row.name = line.name;
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_COPY_COUNTER)
#undef OSTREL_COPY_COUNTER
    row.complete = true;
    return row;
}

double GameStatTemp::passerRating() const {
    return ostrel::passerRating(passAtt, passComp, passYd, passTD, passInt);
}

double gameLineFantasyPoints(const GameStatTemp& line) {
    if (line.team.empty()) return 0;
    const bool qb = line.playerPos == "QB";
    auto d = [](Int v) { return static_cast<double>(v); };
    return d(line.passYd) * 0.04 + d(line.passTD) * 4 + d(line.rushYd) * (qb ? 0.04 : 0.1) +
           d(line.rushTD) * (qb ? 4 : 6) + d(line.recComp) * 0.5 + d(line.recYd) * 0.1 +
           d(line.recTD) * 6 + d(line.passInt) * -2 + d(line.fumbleLost) * -2 +
           d(line.defSack) * 2 + d(line.defInt) * 6 + d(line.defTackle) * 0.5 +
           d(line.defTackleLoss) * 1 + d(line.defFumbleForced) * 5;
}

}  // namespace ostrel
