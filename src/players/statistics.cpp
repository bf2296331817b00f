#include "players/statistics.h"

#include <algorithm>

#include "players/services.h"

namespace ostrel {
namespace {

// The snap counts add up like the summed counters of the box score.
constexpr Int GameStat::*snapCounts[] = {&GameStat::snap, &GameStat::snapPot};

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
    for (Int GameStat::*count : snapCounts) total.*count += game.*count;
    for (const BoxScoreCounter& counter : boxScoreCounters) {
        Int& into = total.*counter.member;
        const Int value = game.*counter.member;
        into = counter.total == CounterTotal::sum ? into + value : std::max(into, value);
    }
    total.fantasyPoints += game.fantasyPoints;
}

bool addGameStatToStoredTotals(WriteTx& tx, const std::string& totalsIden, Int season,
                               const GameStat& game) {
    // The same addition as addGameStatToSeason, as columns of the stored row. The summed
    // counters go by family (the snap counts, then the families of the box score), and only
    // the families with something to add are written, which keeps the statements few and short.
    struct Family {
        std::vector<Int GameStat::*> members;
        std::vector<const FieldInfo*> fields;
    };
    struct Columns {
        const FieldInfo* gamesPlayed;
        const FieldInfo* fantasyPoints;
        std::vector<Family> families;
        std::vector<const FieldInfo*> longest;
    };
    static const Columns columns = [] {
        const auto& table = tableOf<GameStat>();
        Columns c{&table.fieldOf(&GameStat::gamesPlayed),
                  &table.fieldOf(&GameStat::fantasyPoints),
                  {Family{}},
                  {}};
        for (Int GameStat::*count : snapCounts) {
            c.families.front().members.push_back(count);
            c.families.front().fields.push_back(&table.fieldOf(count));
        }
        const BoxScoreCounter* previous = nullptr;
        for (const BoxScoreCounter& counter : boxScoreCounters) {
            if (counter.total == CounterTotal::longest) {
                c.longest.push_back(&table.fieldOf(counter.member));
                continue;
            }
            if (!previous || previous->family != counter.family) c.families.emplace_back();
            c.families.back().members.push_back(counter.member);
            c.families.back().fields.push_back(&table.fieldOf(counter.member));
            previous = &counter;
        }
        return c;
    }();
    std::vector<const FieldInfo*> summed{columns.gamesPlayed, columns.fantasyPoints};
    for (const Family& family : columns.families) {
        const bool any = std::any_of(family.members.begin(), family.members.end(),
                                     [&](Int GameStat::*member) { return game.*member != 0; });
        if (any) summed.insert(summed.end(), family.fields.begin(), family.fields.end());
    }
    GameStat by = game;
    by.gamesPlayed = 1;  // a game counts once, whatever its line says
    // The condition's text is built once: this runs for two rows of every line of every game.
    static const std::string stillTotals =
        (field(&GameStat::playerIden) == std::string() && field(&GameStat::season) == Int{0} &&
         field(&GameStat::week) == Int{0})
            .sql;
    return tx.addTo<GameStat>(totalsIden,
                              Query<GameStat>{stillTotals, {game.playerIden, season, Int{0}}}, by,
                              summed, columns.longest);
}

void subtractGameStat(GameStat& into, const GameStat& other) {
    into.gamesPlayed -= other.gamesPlayed;
    for (Int GameStat::*count : snapCounts) into.*count -= other.*count;
    // A longest value cannot be taken back.
    for (const BoxScoreCounter& counter : boxScoreCounters)
        if (counter.total == CounterTotal::sum) into.*counter.member -= other.*counter.member;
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
