// Who takes part in a game and how likely each player is to be drawn for each role: the
// clubs' players in depth order fill their schemes' rotations, each eligible player adding
// his weight to his club's running total of the role; then each club's passer is named.
#include <algorithm>
#include <cmath>

#include "core/random.h"
#include "core/save_check.h"
#include "players/position_change.h"
#include "players/sim_units.h"
#include "sim/game_engine.h"
#include "tables/positions.h"
#include "tables/schemes.h"

namespace ostrel {

namespace {

// Per position, in positionList order: QB RB WR TE OT OG C DT DE OLB MLB CB S K P.
using Weights = std::array<Int, 15>;

// A cumulative role: its line field, the weight of each position (the run and sack weights
// come from the club's schemes), its unit and how the unit value becomes a weight.
struct LineupRole {
    // A pointer to member, so one loop can fill every cumulative field of a line.
    LineField field;
    Weights weights;
    std::string_view unit;
    // The unit value is raised to this power, then divided by the divisor, which widens the gap
    // between good and average players. At power 2.5 and divisor 100 a unit of 80 gives 572 and
    // one of 60 gives 278, about half.
    double power;
    Int divisor;
};

// clang-format off
enum RoleIndex : std::size_t {
    // The order must follow the rows of lineupRoles, as these values index that table, perWeight
    // and the running totals. New roles go before cumulativeRoles, which serves as the count.
    pass, veryShortRec, shortRec, deepRec, rush, passBlock, rushBlock, shortCover, deepCover,
    shortInt, deepInt, sack, rushTackle, fieldGoal, punt, cumulativeRoles
};
// clang-format on

// clang-format off
//                               QB  RB  WR  TE  OT  OG  C   DT  DE  OLB MLB CB  S   K   P
const LineupRole lineupRoles[] = {
    {&GameStatTemp::probPass,       {10, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, "SPass",  3,   1000},
    {&GameStatTemp::probVShortRec,  {0,  10, 4,  4,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, "SRec",   2.5, 100},
    {&GameStatTemp::probShortRec,   {0,  6,  10, 9,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, "SRec",   2.8, 100},
    {&GameStatTemp::probDeepRec,    {0,  0,  10, 3,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0}, "DRec",   2.5, 100},
    {&GameStatTemp::probRush,       {},                                                          "Rush",   2.5, 100},
    {&GameStatTemp::probPassBlock,  {0,  1,  0,  0,  8,  6,  6,  0,  0,  0,  0,  0,  0,  0,  0}, "PBlock", 3,   1000},
    {&GameStatTemp::probRushBlock,  {0,  0,  0,  0,  6,  6,  8,  0,  0,  0,  0,  0,  0,  0,  0}, "RBlock", 3,   1000},
    {&GameStatTemp::probShortCover, {0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  5,  6,  10, 0,  0}, "Cover",  1.8, 10},
    {&GameStatTemp::probDeepCover,  {0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  2,  7,  10, 0,  0}, "Cover",  1.8, 10},
    {&GameStatTemp::probShortInt,   {0,  0,  0,  0,  0,  0,  0,  0,  0,  2,  5,  10, 8,  0,  0}, "Int",    1.9, 10},
    {&GameStatTemp::probDeepInt,    {0,  0,  0,  0,  0,  0,  0,  0,  0,  1,  3,  8,  10, 0,  0}, "Int",    1.9, 10},
    {&GameStatTemp::probSack,       {},                                                          "Sack",   2.5, 100},
    {&GameStatTemp::probRushTackle, {0,  0,  0,  0,  0,  0,  0,  4,  4,  6,  10, 3,  3,  0,  0}, "Tackle", 2.5, 100},
    {&GameStatTemp::probFG,         {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10, 0}, "FG",     3,   10000},
    {&GameStatTemp::probPunt,       {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  10}, "Punt",  3,   10000},
};
// Catches a row or an enumerator added on one side only, but not two rows in the wrong order.
static_assert(std::size(lineupRoles) == cumulativeRoles && cumulativeRoles == lineupRoleCount);
// Only backs, receivers and tight ends can return kicks; a zero leaves returnWeight unset for the
// other positions.
constexpr Weights returnWeights{0,  10, 10, 1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0};
constexpr Weights injuryWeights{20, 20, 14, 14, 10, 10, 12, 12, 12, 12, 10, 12, 10, 1,  1};

// The positions left out are zero. An Option scheme moves carries from the backs to the
// quarterback: 14 to 20, against 11 to 30 elsewhere.
constexpr Weights optionRushWeights{14, 20, 1};
constexpr Weights otherRushWeights{11, 30, 1};
// The sack tables differ only at DE and OLB: a 4-3 favours the ends, a 3-4 the outside
// linebackers, and any other scheme gives both 10.
constexpr Weights fourThreeSackWeights{0, 0, 0, 0, 0, 0, 0, 7, 10, 7,  7, 5, 3, 0, 0};
constexpr Weights threeFourSackWeights{0, 0, 0, 0, 0, 0, 0, 7, 7,  10, 7, 5, 3, 0, 0};
constexpr Weights otherSackWeights{0,     0, 0, 0, 0, 0, 0, 7, 10, 10, 7, 5, 3, 0, 0};
// clang-format on

const Weights& rushWeightsFor(const std::string& offScheme) {
    return offScheme == "Option" ? optionRushWeights : otherRushWeights;
}
const Weights& sackWeightsFor(const std::string& defScheme) {
    if (defScheme == "4-3 Man" || defScheme == "4-3 Zone") return fourThreeSackWeights;
    if (defScheme == "3-4 Man" || defScheme == "3-4 Zone") return threeFourSackWeights;
    return otherSackWeights;
}

// The slot indexes arrays of 15 entries, so an unknown position must stop here.
std::size_t positionSlot(const std::string& position) {
    const auto slot = positionIndex(position);
    OSTREL_SAVE_CHECK(slot.has_value(), "no position \"" + position + "\" in a lineup");
    return *slot;
}

}  // namespace

// The line carries the player's base position, while the lineup weights follow the position he is
// listed at now. The two differ for a man playing out of position, and choosePassers and
// isInjuryCandidate read the base one.
GameStatTemp makeGameStatTemp(const PlayerNew& player, const GameSetup& setup) {
    GameStatTemp line;
    line.iden = newUuid();
    line.week = setup.week;
    line.season = setup.season;
    line.gameIden = setup.gameIden;
    line.playerIden = player.iden;
    line.playerName = player.forename + " " + player.surname;
    line.playerPos = player.basePosition;
    // A player with playInjFlag set plays through his injury and counts as fit.
    line.injured = player.injuryFlag && !player.playInjFlag;
    // A club other than the away one is taken as the home club, so callers must pass only players
    // of the two clubs in the setup.
    const bool away = player.team == setup.clubs[0];
    line.team = setup.clubs[away ? 0 : 1];
    line.oppo = setup.clubs[away ? 1 : 0];
    return line;
}

// Works out a player's weights on first use and keeps them for the game, so a rebuild after an
// injury only adds up new totals. The weights depend on the club's styles, so buildTeamFactors
// must have run for this side first; buildGameSetup clears the stored values.
const PlayerGameValues& GameEngine::gameValuesOf(std::size_t side, std::size_t index) {
    PlayerGameValues& values = clubValues_[side][index];
    if (values.read) return values;
    values.read = true;
    const GameClub& club = clubs_[side];
    const PlayerNew& player = club.players[index];
    const Skill* sheet = club.sheetAt(index);
    OSTREL_SAVE_CHECK(sheet, "no sheet of the season for player " + player.iden);
    // Out of his base position a player leaves the ball, passing and kicking values at their
    // defaults, and his unit values are scaled by ovrChangeAtPosition instead.
    if (player.basePosition == player.position) {
        values.ballSecurity = sheet->ballSecurity;
        values.qbIntRating = (sheet->intelligence + sheet->decisions + sheet->vision +
                              sheet->sPassAcc + sheet->mPassAcc + sheet->dPassAcc) /
                             6;
        values.kickPower = sheet->Kleg;
        values.kickAccuracy = sheet->Kfg;
    } else {
        values.scale = ovrChangeAtPosition(player);
    }
    // The club's rushing was read with it at set-up.
    const auto unitValue = [&](std::string_view unit) {
        return computeSimUnitRatings(*sheet, unit, values.scale, club.team.name, club.rushing);
    };
    const std::size_t slot = positionSlot(player.position);
    const std::string& offScheme = side == 0 ? awayTeamStyles[0] : homeTeamStyles[1];
    const std::string& defScheme = side == 0 ? awayTeamStyles[1] : homeTeamStyles[0];
    for (std::size_t r = 0; r < cumulativeRoles; ++r) {
        const LineupRole& role = lineupRoles[r];
        // The rush and sack rows have empty weights in lineupRoles, so their weights must come
        // from the scheme here.
        const Int weight = r == rush   ? rushWeightsFor(offScheme)[slot]
                           : r == sack ? sackWeightsFor(defScheme)[slot]
                                       : role.weights[slot];
        if (weight == 0) continue;
        const Int unit = unitValue(role.unit);
        const auto raised = static_cast<Int>(std::pow(static_cast<double>(unit), role.power));
        // The whole-number division comes before the weight, so a low unit drops out: 5 at power
        // 2.5 is 55, and 55 / 100 is 0 whatever the weight. A unit of 80 with weight 10 gives
        // 5720.
        values.perWeight[r] = raised / role.divisor * weight;
    }
    // Injury weight grows in a straight line with the unit value, without the power used for the
    // other roles.
    values.injury = unitValue("Injury") * injuryWeights[slot];
    if (returnWeights[slot] > 0) {
        // The fourth power strongly favours specialists. A return unit of 85 with ALLavg 70 gives
        // h = 80, then 40960000 / 100000 = 409, and 4090 for a receiver. When h is 1 or less the
        // result is lifted to 1, so a receiver still gets 10.
        const Int h = 4 * unitValue("Return") - 2 * sheet->ALLavg - 120;
        const double x = static_cast<double>(h > 1 ? h : 1);
        const auto p = static_cast<Int>(x * x * x * x);
        values.returnWeight = std::max<Int>(p / 100000, 1) * returnWeights[slot];
    }
    return values;
}

// The running number is compared before the pointer, so if an iden occurs twice the line added
// first sorts first and is the one found. The pointers stay valid while lines are appended,
// because a deque does not move its elements when it grows at the end.
void GameEngine::indexGameLines() {
    lineIndex_.clear();
    for (GameStatTemp& line : gameLines)
        lineIndex_.emplace_back(line.playerIden, lineIndex_.size(), &line);
    std::sort(lineIndex_.begin(), lineIndex_.end());
}

// Needs an index built since the last line was added; a later line is not found and gives null.
GameStatTemp* GameEngine::indexedLineOf(std::string_view playerIden) const {
    const auto it = std::lower_bound(
        lineIndex_.begin(), lineIndex_.end(), playerIden,
        [](const auto& entry, std::string_view key) { return std::get<0>(entry) < key; });
    return it != lineIndex_.end() && std::get<0>(*it) == playerIden ? std::get<2>(*it) : nullptr;
}

// Runs at set-up and again after an in-game injury. Lines already in the game keep their place and
// have their weights written anew, so a hurt player falls to zero and the men behind him in depth
// order move up.
void GameEngine::buildGameLineups() {
    sideLinesCount_ = noSideLines;
    for (std::size_t side = 0; side < 2; ++side) {
        // Lines the other side's build just added count too.
        indexGameLines();
        const GameClub& club = clubs_[side];
        // The away club's styles are stored as offence, defence and the home club's as defence,
        // offence.
        const std::string& offScheme = side == 0 ? awayTeamStyles[0] : homeTeamStyles[1];
        const std::string& defScheme = side == 0 ? awayTeamStyles[1] : homeTeamStyles[0];
        // Per position: players processed and the rotation of the schemes.
        std::array<std::array<Int, 2>, 15> counter{};
        for (std::size_t slot = 0; slot < positionList.size(); ++slot) {
            const std::string_view position = positionList[slot];
            const std::string_view scheme =
                isOffensivePosition(position)   ? std::string_view(offScheme)
                : isDefensivePosition(position) ? std::string_view(defScheme)
                                                : specialTeamsStyle;
            // A position in neither unit takes its count from the special teams style, so kickers
            // do not depend on the club's schemes.
            counter[slot][1] = rotationCountsByStyle(scheme, position);
        }
        // Totals start at zero for each club, so a weight can be compared only with others of the
        // same club and role.
        std::array<Int, cumulativeRoles> totals{};
        Int injuryTotal = 0;

        // Depth order decides who fills the rotation, so the first fit players at a position get
        // the places.
        for (std::size_t index : club.depthOrder) {
            const PlayerNew& player = club.players[index];
            GameStatTemp* existing = indexedLineOf(player.iden);
            const PlayerGameValues& values = gameValuesOf(side, index);
            auto& [processed, rotation] = counter[positionSlot(player.position)];
            // The line knows of injuries from this game and wins over the player's record, which
            // serves only until he has a line.
            const bool injured =
                existing ? existing->injured : player.injuryFlag && !player.playInjFlag;
            const bool inRotation = !injured && processed < rotation;
            // An injured man uses up no place: with a rotation of two and the first back hurt, the
            // second and third play.
            if (!injured) processed += 1;
            // A player new to the game gets a line only once he joins the rotation: a line is
            // wide, and about half of a squad never does.
            if (!existing && !inRotation) continue;
            GameStatTemp& line =
                existing ? *existing : gameLines.emplace_back(makeGameStatTemp(player, setup_));
            // Only a new line needs its row id, and the size test covers a club whose id list is
            // shorter than its squad.
            if (!existing && index < club.playerRowids.size())
                line.playerRowid = club.playerRowids[index];
            line.ballSecurity = values.ballSecurity;
            line.qbIntRating = values.qbIntRating;
            line.kickPower = values.kickPower;
            line.kickAccuracy = values.kickAccuracy;

            for (std::size_t r = 0; r < cumulativeRoles; ++r) {
                Int& field = line.*lineupRoles[r].field;
                field = 0;
                if (!inRotation || values.perWeight[r] < 1) continue;
                // The field holds the total so far, not the player's own weight. Weights 5720 and
                // 2780 become 5720 and 8500, so the second man owns the draws from 5721 to 8500.
                // Zero marks a player who takes no part in the role.
                totals[r] += values.perWeight[r];
                field = totals[r];
            }
            line.probInjury = 0;
            // Injury weights run across all positions of a club, offence and defence together;
            // isInjuryCandidate narrows them to the unit on the field.
            if (inRotation && values.injury >= 1) {
                injuryTotal += values.injury;
                line.probInjury = injuryTotal;
            }
            // Returners are not held to the rotation.
            line.probReturn = !line.injured ? values.returnWeight : 0;
        }
    }
    // Waits until both clubs are done, because it reads the finished pass weights and injury flags
    // of the lines.
    choosePassers();
}

// Tries three groups in turn: fit players whose base position is QB, then others with a pass
// weight, then an emergency choice. Each later group is used only when the earlier ones are empty.
void GameEngine::choosePassers() {
    for (std::size_t side = 0; side < 2; ++side) {
        std::vector<GameStatTemp*> healthy;
        for (GameStatTemp& line : gameLines)
            if (line.team == gameTeamNames[side] && !line.injured) healthy.push_back(&line);
        // The strict comparison keeps the first line on a tie, also when the weights are all 0; an
        // empty list gives null.
        auto highestPass = [](const std::vector<GameStatTemp*>& lines) {
            GameStatTemp* best = nullptr;
            for (GameStatTemp* line : lines)
                if (!best || line->probPass > best->probPass) best = line;
            return best;
        };
        auto where = [&](auto keep) {
            std::vector<GameStatTemp*> out;
            for (GameStatTemp* line : healthy)
                if (keep(*line)) out.push_back(line);
            return out;
        };
        GameStatTemp* passer =
            highestPass(where([](const GameStatTemp& l) { return l.playerPos == "QB"; }));
        // Only the QB slot carries a pass weight, so this finds a man listed at QB whose base
        // position is another.
        if (!passer)
            passer = highestPass(where([](const GameStatTemp& l) { return l.probPass >= 1; }));
        if (!passer) {
            // An emergency passer: first a back, receiver or tight end, else anyone but the
            // kickers.
            auto skill = where([](const GameStatTemp& l) {
                return l.playerPos == "RB" || l.playerPos == "WR" || l.playerPos == "TE";
            });
            const bool fromSkill = !skill.empty();
            auto pool = fromSkill ? skill : where([](const GameStatTemp& l) {
                return l.playerPos != "K" && l.playerPos != "P";
            });
            if (!pool.empty()) {
                // The pool holds pointers into gameLines, so the changes below alter the game's
                // own line.
                passer = randomElement(pool);
                // The new position lets the first search above find him on a later rebuild.
                passer->playerPos = "QB";
                passer->probPass = 100;
                // As the passer he must not also be drawn as receiver or runner.
                passer->probVShortRec = passer->probShortRec = passer->probDeepRec =
                    passer->probRush = 0;
                // A back, receiver or tight end throws with zero ratings, while a man from the
                // wider pool keeps the values his line already has.
                if (fromSkill) passer->qbIntRating = passer->ballSecurity = 0;
            }
        }
        // A club with nobody to throw plays with a blank passer line.
        passerLines[side] = passer;
    }
}

}  // namespace ostrel
