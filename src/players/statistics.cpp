/*
 * Scores a stat line by weighted sums for offence, defence and kicking. Fantasy points add all
 * three and may trigger a post through the service hook, while the award scores reuse the offence
 * or defence sum alone and so need no write.
 */
#include "players/statistics.h"

#include <algorithm>

#include "players/services.h"

namespace ostrel {
namespace {

double asDouble(Int value) {
    return static_cast<double>(value);
}

double offence(const GameStat& s) {
    // A quarterback's runs count for less.
    const bool quarterback = s.playerPos == "QB";
    // 100 rushing yards and a touchdown make 8 points for a quarterback and 16 for others.
    const double yardFactor = quarterback ? 0.04 : 0.1;
    const double touchdownFactor = quarterback ? 4 : 6;
    return asDouble(s.passYd) * 0.04 + asDouble(s.passTD) * 4 +
           (yardFactor * asDouble(s.rushYd) + touchdownFactor * asDouble(s.rushTD)) +
           (asDouble(s.recComp) * 0.5 + asDouble(s.recYd) * 0.1 + asDouble(s.recTD) * 6) +
           (asDouble(s.passInt) * -2 - asDouble(s.fumbleLost) * 2);
}

double defence(const GameStat& s) {
    return asDouble(s.defSack) * 2 + asDouble(s.defInt) * 6 +
           (asDouble(s.defTackle) * 0.5 + asDouble(s.defTackleLoss)) +
           asDouble(s.defFumbleForced) * 5;
}

double kicking(const GameStat& s) {
    // Each miss costs a point: 2 of 3 field goals and 3 of 4 extra points give 5 + 2 = 7.
    return asDouble(s.fgComp) * 3 - asDouble(s.fgAtt - s.fgComp) +
           asDouble(s.patComp - (s.patAtt - s.patComp));
}

}  // namespace

double computeFantasyPoints(WriteTx& tx, const GameStat& line) {
    if (line.team.empty()) return 0;
    const double o = offence(line);
    const double d = defence(line);
    const double k = kicking(line);
    const double bigOffence = line.playerPos == "QB" ? 40 : 30;
    // Defence is tested first, so a line great on both sides posts once, with its defence score.
    if (d > 20)
        greatGamePostWriter(tx, line, d);
    else if (o > bigOffence)
        greatGamePostWriter(tx, line, o);
    return k + (o + d);
}

double offensiveAwardScore(const GameStat& line) {
    return line.team.empty() ? 0 : offence(line);
}

double defensiveAwardScore(const GameStat& line) {
    return line.team.empty() ? 0 : defence(line);
}

ListPlace playerIndexInList(const std::vector<PlayerNew>& players, const PlayerNew& player) {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].iden == player.iden) return {static_cast<Int>(i), false};
    // The default index is 0, also a real place, so check notFound first.
    return {};
}

}  // namespace ostrel
