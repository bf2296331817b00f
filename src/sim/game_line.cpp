// A game line's summary text, its stored statistics line and its fantasy score.
#include "sim/game_line.h"

#include <algorithm>

#include "records/players.h"
#include "sim/engine_tables.h"

namespace ostrel {

namespace {

// ", 2 TD" when the player scored, else nothing.
std::string touchdownTail(Int touchdowns) {
    // Brings its own leading comma, so callers can append it without checking the count.
    return touchdowns > 0 ? ", " + std::to_string(touchdowns) + " TD" : "";
}

}  // namespace

// The kind of play is tested before the position, so on kicking plays anyone but a punter gets the
// return form, even a quarterback. Otherwise the position picks the form, and an unlisted or blank
// one gives an empty text.
std::string GameStatTemp::statSummary(PlayType curPlayType) const {
    if (curPlayType == PlayType::punt || curPlayType == PlayType::kick ||
        curPlayType == PlayType::safetyKick) {
        if (playerPos == "P")
            return std::to_string(puntAtt) + " PUNT, " + std::to_string(puntLong) + " LONG";
        return std::to_string(kickReturn + puntReturn) + " RET, " +
               std::to_string(kickReturnYd + puntReturnYd) + " YDS, " +
               std::to_string(kickReturnTD + puntReturnTD) + " TD";
    }
    if (playerPos == "QB")
        return std::to_string(passComp) + "/" + std::to_string(passAtt) + ", " +
               std::to_string(passYd) + " YDS, " + std::to_string(passTD + rushTD) + " TD, " +
               std::to_string(passInt) + " INT";
    if (playerPos == "RB")
        return std::to_string(rushAtt) + " RUN, " + std::to_string(recComp) + " REC, " +
               std::to_string(rushYd + recYd) + " YDS" + touchdownTail(rushTD + recTD);
    if (playerPos == "WR") {
        // Runs are mentioned only when the rushing yards are above zero, and the yards are then
        // the sum: 60 receiving and 12 rushing show as 72 YDS.
        std::string text =
            rushYd > 0 ? std::to_string(recComp) + " REC, " + std::to_string(rushAtt) + " RUN, " +
                             std::to_string(recYd + rushYd) + " YDS"
                       : std::to_string(recComp) + " REC, " + std::to_string(recYd) + " YDS";
        return text + touchdownTail(recTD + rushTD);
    }
    if (playerPos == "TE")
        return std::to_string(recComp) + " REC, " + std::to_string(recYd) + " YDS" +
               touchdownTail(recTD + rushTD);
    // The turnover figure adds interceptions and forced fumbles.
    if (isDefensivePosition(playerPos))
        return std::to_string(defTackle) + " TKL, " + std::to_string(defSack) + " SACK, " +
               std::to_string(defInt + defFumbleForced) + " TO";
    if (playerPos == "K")
        return std::to_string(fgComp) + "/" + std::to_string(fgAtt) + " FG, " +
               std::to_string(patComp) + "/" + std::to_string(patAtt) + " PAT";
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
// The counters are copied through the same macro list that declares them in GameStatTemp, so one
// added to the list is copied without a change here. GameStat must have a member of the same name.
#define OSTREL_COPY_COUNTER(name, ...) row.name = line.name;
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_COPY_COUNTER)
#undef OSTREL_COPY_COUNTER
    row.complete = true;
    return row;
}

double GameStatTemp::passerRating() const {
    // The qualified name is needed: inside this member, a plain passerRating would find the member
    // itself and not the free function.
    return ostrel::passerRating(passAtt, passComp, passYd, passTD, passInt);
}

double gameLineFantasyPoints(const GameStatTemp& line) {
    // A blank line is recognised by its empty team, so a line must have its team set before it can
    // score.
    if (line.team.empty()) return 0;
    // Quarterbacks get less for running: 50 rushing yards and a touchdown are worth 2 + 4 = 6 for
    // them, and 5 + 6 = 11 for others.
    const bool qb = line.playerPos == "QB";
    auto d = [](Int v) { return static_cast<double>(v); };
    // The weights are summed without a floor, so turnovers can take the score below zero. A
    // quarterback with 250 passing yards, 2 touchdowns and 1 interception gets 10 + 8 - 2 = 16.
    return d(line.passYd) * 0.04 + d(line.passTD) * 4 + d(line.rushYd) * (qb ? 0.04 : 0.1) +
           d(line.rushTD) * (qb ? 4 : 6) + d(line.recComp) * 0.5 + d(line.recYd) * 0.1 +
           d(line.recTD) * 6 + d(line.passInt) * -2 + d(line.fumbleLost) * -2 +
           d(line.defSack) * 2 + d(line.defInt) * 6 + d(line.defTackle) * 0.5 +
           d(line.defTackleLoss) * 1 + d(line.defFumbleForced) * 5;
}

}  // namespace ostrel
