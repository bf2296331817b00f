/*
 * Adds award points to points for career statistics and compares the sum with a bar set by base
 * position. calcHofPoints reads the store afresh on each call: award rows go through seasonPoints,
 * while careerTotals sums the statistics once for whichever careerRules apply. reachesHallOfFame
 * works on the finished number alone.
 */
#include "players/hall_of_fame.h"

#include <algorithm>
#include <string_view>

#include "store/store.h"
#include "tables/keyed_table.h"

namespace ostrel {
namespace {

constexpr double allProPoints = 75;
constexpr double confBowlPoints = 50;
constexpr double ringPoints = 20;
constexpr double mvpPoints = 20;
constexpr double seasonAwardPoints = 20;

// An award counts only as a win (1): a runner-up place (2) counts nothing.
bool won(Int place) {
    return place == 1;
}

double seasonPoints(const Award& row) {
    double points = 0;
    if (won(row.allPro)) points += allProPoints;
    if (won(row.confBowl)) points += confBowlPoints;
    if (won(row.ring)) points += ringPoints;
    if (won(row.mvp)) points += mvpPoints;
    // These four awards share one payment, so a row with both offPoty and offRook won adds 20, not
    // 40. The awards above add up separately.
    if (won(row.offPoty) || won(row.defPoty) || won(row.offRook) || won(row.defRook))
        points += seasonAwardPoints;
    return points;
}

double above(Int value, Int threshold, double perUnit) {
    // Only the part beyond the threshold counts. 45,000 passing yards against 20,000 at 0.01 give
    // 250, and exactly 20,000 give 0.
    return value > threshold ? static_cast<double>(value - threshold) * perUnit : 0;
}

double passingPoints(const GameStat& c) {
    return above(c.passTD, 300, 0.5) + above(c.passYd, 20'000, 0.01);
}
double skillPlayerPoints(const GameStat& c) {
    // Touchdowns count from the first one, yards only beyond the combined threshold: 60 touchdowns
    // and 12,000 yards give 30 + 40 = 70.
    return static_cast<double>(c.rushTD + c.recTD) * 0.5 + above(c.recYd + c.rushYd, 10'000, 0.02);
}
// Quarterbacks and tight ends gain fewer yards running and catching, so fewer count.
double tightEndPoints(const GameStat& c) {
    return static_cast<double>(c.rushTD + c.recTD) * 0.5 + above(c.recYd + c.rushYd, 5'000, 0.02);
}
double defenderPoints(const GameStat& c) {
    // 100 sacks and tackles for loss, 500 tackles and 10 interceptions give 50 + 50 + 10 = 110.
    return static_cast<double>(c.defSack + c.defTackleLoss) * 0.5 +
           static_cast<double>(c.defTackle) * 0.1 + static_cast<double>(c.defInt);
}

// Every rule whose positions hold his base position adds its points: a quarterback scores
// by passing and by running and catching.
struct CareerRule {
    FixedList<std::string_view, 6> positions;
    double (*points)(const GameStat& career);
};
constexpr CareerRule careerRules[] = {
    {{"QB"}, passingPoints},
    {{"RB", "WR"}, skillPlayerPoints},
    {{"QB", "TE"}, tightEndPoints},
    {{"DE", "DT", "OLB", "MLB", "CB", "S"}, defenderPoints},
};

// With the strict comparison in reachesHallOfFame, a total of 1500 passes even if the
// floating-point sum lands a hair below it.
constexpr double quarterbackInductionBar = 1499.9;
constexpr double inductionBar = 899.9;

GameStat careerTotals(const std::string& playerIden) {
    GameStat total;
    for (const GameStat& row :
         store().fetch<GameStat>(field(&GameStat::season) == 0 && field(&GameStat::week) == 0 &&
                                 field(&GameStat::playerIden) == playerIden)) {
        // Only the fields added here reach the rules; one that reads another GameStat field needs
        // it summed here too, or it sees the default.
        total.passTD += row.passTD;
        total.passYd += row.passYd;
        total.rushTD += row.rushTD;
        total.rushYd += row.rushYd;
        total.recTD += row.recTD;
        total.recYd += row.recYd;
        total.defTackle += row.defTackle;
        total.defTackleLoss += row.defTackleLoss;
        total.defSack += row.defSack;
        total.defInt += row.defInt;
    }
    return total;
}

}  // namespace

double calcHofPoints(const PlayerNew& player) {
    double points = 0;
    for (const Award& row : store().fetch<Award>(field(&Award::playerIden) == player.iden))
        points += seasonPoints(row);
    const GameStat career = careerTotals(player.iden);
    // The loop does not stop at a match, so a position listed in two rows collects from both.
    for (const CareerRule& rule : careerRules)
        if (std::find(rule.positions.begin(), rule.positions.end(), player.basePosition) !=
            rule.positions.end())
            points += rule.points(career);
    return points;
}

bool reachesHallOfFame(std::string_view basePosition, double points) {
    return points > (basePosition == "QB" ? quarterbackInductionBar : inductionBar);
}

}  // namespace ostrel
