#include "players/stat_totals.h"

#include <algorithm>

namespace ostrel {
namespace {

// The snap counts add up like the summed counters of the box score.
constexpr Int GameStat::*snapCounts[] = {&GameStat::snap, &GameStat::snapPot};

// addGameStatToSeason on the stored totals row with this iden, written without reading it,
// provided the row is still the game's player's totals of that season (0: career). Whether it
// was.
bool addToStoredTotals(WriteTx& tx, const std::string& totalsIden, Int season,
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

// A first totals row: a copy of the game row for the season (or, with season 0, the career).
GameStat firstTotalsRow(const GameStat& game, Int season) {
    GameStat totals = game;
    totals.iden = newUuid();
    totals.week = 0;
    totals.season = season;
    totals.gameIden.clear();
    totals.oppo.clear();
    totals.gamesPlayed = 1;
    return totals;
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

void subtractGameStat(GameStat& into, const GameStat& other) {
    into.gamesPlayed -= other.gamesPlayed;
    for (Int GameStat::*count : snapCounts) into.*count -= other.*count;
    // A longest value cannot be taken back.
    for (const BoxScoreCounter& counter : boxScoreCounters)
        if (counter.total == CounterTotal::sum) into.*counter.member -= other.*counter.member;
    const double points = into.fantasyPoints - other.fantasyPoints;
    into.fantasyPoints = points > 0 ? points : 0;
}

void TotalsKeeper::startGame(WriteTx& tx, Int season, const std::vector<Player>& players) {
    season_ = season;
    found_.clear();
    std::vector<std::string> unknown;
    for (const Player& player : players) {
        auto cached = known_.find(player.iden);
        const bool known = cached != known_.end() && !cached->second.career.empty() &&
                           (!player.regular || !cached->second.season.empty());
        if (!known) unknown.push_back(player.iden);
    }
    lookUp(tx, unknown);
}

// Queries select by the owner's iden alone and filter the rest here: an owner has few rows,
// while a season holds every row of the league.
void TotalsKeeper::lookUp(WriteTx& tx, const std::vector<std::string>& players) {
    if (players.empty()) return;
    for (const std::string& iden : players) found_[iden].lookedUp = true;
    for (GameStat* totals : tx.query<GameStat>(field(&GameStat::playerIden).in(players) &&
                                               field(&GameStat::week) == 0)) {
        Found& entry = found_[totals->playerIden];
        GameStat*& slot = totals->season == 0 ? entry.career : entry.season;
        if (!slot && (totals->season == 0 || totals->season == season_)) slot = totals;
    }
}

void TotalsKeeper::addGame(WriteTx& tx, const GameStat& game, bool regular) {
    Idens& known = known_[game.playerIden];
    if (regular) addTo(tx, game, season_, known.season, &Found::season);
    addTo(tx, game, 0, known.career, &Found::career);
}

// A totals row an earlier game found takes the game's figures without being read, while it is
// still the player's totals of that season; otherwise the player's rows are looked up.
void TotalsKeeper::addTo(WriteTx& tx, const GameStat& game, Int season, std::string& knownIden,
                         GameStat* Found::*slot) {
    if (!knownIden.empty() && addToStoredTotals(tx, knownIden, season, game)) return;
    Found& found = found_[game.playerIden];
    if (!found.lookedUp) lookUp(tx, {game.playerIden});
    GameStat*& totals = found.*slot;
    if (totals)
        tx.update(*totals, [&](GameStat& t) { addGameStatToSeason(t, game); });
    else
        totals = &tx.add(firstTotalsRow(game, season == 0 ? 0 : game.season));
    knownIden = totals->season == season ? totals->iden : std::string();
}

}  // namespace ostrel
