#include "players/stat_totals.h"

#include <algorithm>
#include <string_view>

namespace ostrel {
namespace {

// The snap counts add up like the summed counters of the box score.
constexpr Int GameStat::*snapCounts[] = {&GameStat::snap, &GameStat::snapPot};

// addGameStatToSeason on the stored totals rows with these idens (one or two), written without
// reading them, provided each is still the game's player's totals row of its season (0:
// career), by entry; with their rowids when all are known (a row found there must still have
// its iden). The idens of the rows it changed.
std::vector<std::string> addToStoredTotals(WriteTx& tx, const std::vector<std::string_view>& rows,
                                           const std::vector<Int>& rowids,
                                           const std::vector<Int>& seasons, const GameStat& game) {
    // The same addition as addGameStatToSeason, as columns of the stored rows. The summed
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
    ColumnAdditions additions;
    additions.summed = {columns.gamesPlayed, columns.fantasyPoints};
    for (const Family& family : columns.families) {
        const bool any = std::any_of(family.members.begin(), family.members.end(),
                                     [&](Int GameStat::*member) { return game.*member != 0; });
        if (any) additions.summed.insert(additions.summed.end(), family.fields.begin(), family.fields.end());
    }
    additions.atLeast = columns.longest;
    GameStat by = game;
    by.gamesPlayed = 1;  // a game counts once, whatever its line says
    // The conditions' texts are built once: this runs for every line of every game. The
    // season and career rows go together, each still of its season.
    static const std::string stillTotals =
        (field(&GameStat::playerIden) == std::string() && field(&GameStat::week) == Int{0} &&
         field(&GameStat::season) == Int{0})
            .sql;
    static const std::string stillEitherTotals =
        (field(&GameStat::playerIden) == std::string() && field(&GameStat::week) == Int{0} &&
         (field(&GameStat::season) == Int{0} || field(&GameStat::season) == Int{0}))
            .sql;
    Query<GameStat> still =
        rows.size() == 1
            ? Query<GameStat>{stillTotals, {game.playerIden, Int{0}, seasons[0]}}
            : Query<GameStat>{stillEitherTotals, {game.playerIden, Int{0}, seasons[0], seasons[1]}};
    // By the rowids the rows are found without searching the idens' index.
    if (std::none_of(rowids.begin(), rowids.end(), [](Int rowid) { return rowid < 0; })) {
        static const std::string atOne = "rowid = ? AND " + stillTotals;
        static const std::string atEither = "rowid IN (?, ?) AND " + stillEitherTotals;
        std::vector<SqlValue> args(rowids.begin(), rowids.end());
        args.insert(args.end(), still.args.begin(), still.args.end());
        still = Query<GameStat>{rows.size() == 1 ? atOne : atEither, std::move(args)};
    }
    return tx.addToEach<GameStat>(rows, still, by, additions);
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
// while a season holds every row of the league. One player a query: against a list of idens
// SQLite may read the whole table rather than each owner's rows through the index.
void TotalsKeeper::lookUp(WriteTx& tx, const std::vector<std::string>& players) {
    for (const std::string& iden : players) {
        Found& entry = found_[iden];
        if (entry.lookedUp) continue;
        entry.lookedUp = true;
        for (GameStat* totals : tx.query<GameStat>(field(&GameStat::playerIden) == iden &&
                                                   field(&GameStat::week) == 0)) {
            GameStat*& slot = totals->season == 0 ? entry.career : entry.season;
            if (!slot && (totals->season == 0 || totals->season == season_)) slot = totals;
        }
    }
}

void TotalsKeeper::addGame(WriteTx& tx, const GameStat& game, bool regular) {
    Idens& known = known_[game.playerIden];
    // The rows earlier games found take the game's figures together, without being read, while
    // they are still the player's totals; the others are looked up.
    std::vector<std::string_view> rows;
    std::vector<Int> rowids, seasons;
    if (regular && !known.season.empty()) {
        rows.push_back(known.season);
        rowids.push_back(known.seasonRowid);
        seasons.push_back(season_);
    }
    if (!known.career.empty()) {
        rows.push_back(known.career);
        rowids.push_back(known.careerRowid);
        seasons.push_back(0);
    }
    bool seasonDone = !regular, careerDone = false;
    if (!rows.empty())
        for (const std::string& iden : addToStoredTotals(tx, rows, rowids, seasons, game)) {
            seasonDone = seasonDone || iden == known.season;
            careerDone = careerDone || iden == known.career;
        }
    if (!seasonDone) addTo(tx, game, season_, known.season, known.seasonRowid, &Found::season);
    if (!careerDone) addTo(tx, game, 0, known.career, known.careerRowid, &Found::career);
}

// The player's totals row of that season (0: career) looked up, and the game added to it; a
// player without one gets his first one from the game.
void TotalsKeeper::addTo(WriteTx& tx, const GameStat& game, Int season, std::string& knownIden,
                         Int& knownRowid, GameStat* Found::*slot) {
    Found& found = found_[game.playerIden];
    if (!found.lookedUp) lookUp(tx, {game.playerIden});
    GameStat*& totals = found.*slot;
    if (totals)
        tx.update(*totals, [&](GameStat& t) { addGameStatToSeason(t, game); });
    else
        totals = &tx.add(firstTotalsRow(game, season == 0 ? 0 : game.season));
    knownIden = totals->season == season ? totals->iden : std::string();
    knownRowid = knownIden.empty() ? -1 : tx.rowidOf<GameStat>(knownIden);
}

}  // namespace ostrel
