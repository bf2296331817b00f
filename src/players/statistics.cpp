#include "players/statistics.h"

#include <algorithm>

#include "players/services.h"

namespace ostrel {
namespace {

// The counters that add up from game to season to career.
constexpr Int GameStat::*summedCounters[] = {
    &GameStat::snap,
    &GameStat::snapPot,
    &GameStat::passAtt,
    &GameStat::passComp,
    &GameStat::passYd,
    &GameStat::passTD,
    &GameStat::passInt,
    &GameStat::recTarget,
    &GameStat::recComp,
    &GameStat::recYd,
    &GameStat::recTD,
    &GameStat::recYAC,
    &GameStat::rushAtt,
    &GameStat::rushYd,
    &GameStat::rushTD,
    &GameStat::fumbleMade,
    &GameStat::fumbleLost,
    &GameStat::offSack,
    &GameStat::offTFL,
    &GameStat::qbPressure,
    &GameStat::defTackle,
    &GameStat::defTackleLoss,
    &GameStat::defSack,
    &GameStat::defFumbleForced,
    &GameStat::defFumbleRecovered,
    &GameStat::defInt,
    &GameStat::defTD,
    &GameStat::defTarget,
    &GameStat::defDeflect,
    &GameStat::kickReturn,
    &GameStat::kickReturnYd,
    &GameStat::kickReturnTD,
    &GameStat::puntReturn,
    &GameStat::puntReturnYd,
    &GameStat::puntReturnTD,
    &GameStat::fgAtt,
    &GameStat::fgComp,
    &GameStat::patAtt,
    &GameStat::patComp,
    &GameStat::puntAtt,
    &GameStat::puntYd,
};
static_assert(std::size(summedCounters) == 41);

double asDouble(Int value) {
    return static_cast<double>(value);
}

double offence(const GameStat& s) {
    // A quarterback's runs count for less.
    const bool quarterback = s.playerPos == "QB";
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
    return asDouble(s.fgComp) * 3 - asDouble(s.fgAtt - s.fgComp) +
           asDouble(s.patComp - (s.patAtt - s.patComp));
}

}  // namespace

void addGameStatToSeason(GameStat& total, const GameStat& game) {
    total.gamesPlayed += 1;
    for (Int GameStat::*counter : summedCounters) total.*counter += game.*counter;
    total.fgLong = std::max(total.fgLong, game.fgLong);
    total.puntLong = std::max(total.puntLong, game.puntLong);
    total.fantasyPoints += game.fantasyPoints;
}

bool addGameStatToStoredTotals(WriteTx& tx, const std::string& totalsIden, Int season, const GameStat& game) {
    // The counters in families that a line tends to fill together (snaps, passing, receiving,
    // rushing, ball security, defence, kick returns, punt returns, kicking, punting): only the
    // families with something to add are written, which keeps the statements few and short.
    static constexpr std::size_t familyStarts[] = {0, 2, 7, 12, 15, 20, 29, 32, 35, 39, std::size(summedCounters)};
    struct Fields {
        const FieldInfo* gamesPlayed;
        const FieldInfo* fantasyPoints;
        std::vector<const FieldInfo*> counters, atLeast;
    };
    static const Fields fields = [] {
        const auto& table = tableOf<GameStat>();
        Fields f{&table.fieldOf(&GameStat::gamesPlayed), &table.fieldOf(&GameStat::fantasyPoints), {}, {}};
        for (Int GameStat::*counter : summedCounters) f.counters.push_back(&table.fieldOf(counter));
        f.atLeast = {&table.fieldOf(&GameStat::fgLong), &table.fieldOf(&GameStat::puntLong)};
        return f;
    }();
    std::vector<const FieldInfo*> summed{fields.gamesPlayed, fields.fantasyPoints};
    for (std::size_t f = 0; f + 1 < std::size(familyStarts); ++f) {
        bool any = false;
        for (std::size_t i = familyStarts[f]; i < familyStarts[f + 1]; ++i) any = any || game.*summedCounters[i] != 0;
        if (any)
            summed.insert(summed.end(), fields.counters.begin() + static_cast<std::ptrdiff_t>(familyStarts[f]),
                          fields.counters.begin() + static_cast<std::ptrdiff_t>(familyStarts[f + 1]));
    }
    GameStat by = game;
    by.gamesPlayed = 1;  // a game counts once, whatever its line says
    // The condition's text is built once: this runs for two rows of every line of every game.
    static const std::string stillTotals =
        (field(&GameStat::playerIden) == std::string() && field(&GameStat::season) == Int{0} &&
         field(&GameStat::week) == Int{0})
            .sql;
    return tx.addTo<GameStat>(totalsIden, Query<GameStat>{stillTotals, {game.playerIden, season, Int{0}}}, by,
                              summed, fields.atLeast);
}

void subtractGameStat(GameStat& into, const GameStat& other) {
    into.gamesPlayed -= other.gamesPlayed;
    for (Int GameStat::*counter : summedCounters) into.*counter -= other.*counter;
    const double points = into.fantasyPoints - other.fantasyPoints;
    into.fantasyPoints = points > 0 ? points : 0;
}

double computeFantasyPoints(WriteTx& tx, const GameStat& line) {
    if (line.team.empty()) return 0;
    const double o = offence(line);
    const double d = defence(line);
    const double k = kicking(line);
    const double bigOffence = line.playerPos == "QB" ? 40 : 30;
    if (GreatGamePostWriter post = greatGamePostWriter()) {
        if (d > 20)
            post(tx, line, d);
        else if (o > bigOffence)
            post(tx, line, o);
    }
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
    return {};
}

}  // namespace ostrel
