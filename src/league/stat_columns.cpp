/*
 * Holds the fixed tables behind the statistics screens and the code that filters and orders rows
 * by them. A side and a segment pick a view; its columns carry keys, which are data for clubs (a
 * field and how to divide it) and function pointers for players. Every sort here goes through
 * stableSortByKey, so the order rows arrive in decides ties. Season lines therefore come out by
 * fantasy points first, and playerStatRows then keeps that order among lines its own default key
 * finds equal.
 */
#include "league/stat_columns.h"

#include <algorithm>
#include <numeric>

#include "store/store.h"

namespace ostrel {
// Kept apart by name: the library's sources are compiled in batches.
namespace stat_keys {

using R = SeasonRecord;
// high and low set only the direction of a column's first sort; sortTeamStatRows flips it when
// asked for the reverse.
constexpr TeamStatColumn high(TeamStatKey key) { return {key, true}; }
constexpr TeamStatColumn low(TeamStatKey key) { return {key, false}; }
// plain and perGame leave `per` null, which is fine because teamStatKeyValue follows it for ratio
// keys alone.
constexpr TeamStatKey plain(Int R::*f) { return {TeamStatKey::field, f}; }
constexpr TeamStatKey perGame(Int R::*f) { return {TeamStatKey::perGame, f}; }
constexpr TeamStatKey ratio(Int R::*a, Int R::*b) { return {TeamStatKey::ratio, a, b}; }

// By side (offence, defence, special teams), then segment.
const TeamStatView teamViews[3][3] = {
    {
        {{"TEAM", "Yds", "Pnts", "TO", "PenYds", "Time"},
         {high(perGame(&R::totalYardsFor)), high(perGame(&R::pointsFor)),
          low(perGame(&R::turnoverOff)), low(perGame(&R::penYdsOff)),
          high(perGame(&R::timeOfPoss))}},
        {{"TEAM", "Yds/Gm", "Yds/P", "TD", "Int", "Sacks"},
         {high(perGame(&R::passYardsFor)), high(ratio(&R::passYardsFor, &R::passPlaysOff)),
          high(plain(&R::passTDOff)), low(plain(&R::passIntOff)), low(plain(&R::passSackOff))}},
        {{"TEAM", "Yds/Gm", "Yds/P", "TD", "Fum", "TFL"},
         {high(perGame(&R::rushYardsFor)), high(ratio(&R::rushYardsFor, &R::rushPlaysOff)),
          high(plain(&R::rushTDOff)), low(plain(&R::rushFumOff)), low(plain(&R::rushTFLOff))}},
    },
    {
        // "Time" shows the opponents' possession but sorts by the club's own, most first.
        {{"TEAM", "Yds", "Pnts", "TO", "PenYds", "Time"},
         {low(perGame(&R::totalYardsAgainst)), low(perGame(&R::pointsAgainst)),
          high(perGame(&R::turnoverDef)), low(perGame(&R::penYdsDef)),
          high(perGame(&R::timeOfPoss))}},
        {{"TEAM", "Yds/Gm", "Yds/P", "TD", "Int", "Sack"},
         {low(perGame(&R::passYardsAgainst)), low(ratio(&R::passYardsAgainst, &R::passPlaysDef)),
          high(plain(&R::passTDDef)), high(plain(&R::passIntDef)), high(plain(&R::passSackDef))}},
        {{"TEAM", "Yds/Gm", "Yds/P", "TD", "Fum", "TFL"},
         {high(perGame(&R::rushYardsAgainst)), high(ratio(&R::rushYardsAgainst, &R::rushPlaysDef)),
          low(plain(&R::rushTDDef)), low(plain(&R::rushFumDef)), low(plain(&R::rushTFLDef))}},
    },
    {
        {{"TEAM", "FG", "FG%", "Long", "PAT", "PAT%"},
         {high(plain(&R::fgMade)), high(ratio(&R::fgMade, &R::fgAtt)), high(plain(&R::fgLong)),
          high(plain(&R::patMade)), high(ratio(&R::patMade, &R::patAtt))}},
        {{"TEAM", "P/Gm", "P Avg", "K/Gm", "K Avg", "TD"},
         {high(perGame(&R::puntMade)), high(ratio(&R::puntYardsKick, &R::puntMade)),
          high(perGame(&R::kickoffMade)), high(ratio(&R::kickoffYardsKick, &R::kickoffMade)),
          low(plain(&R::returnTDKick))}},
        {{"TEAM", "P/Gm", "P Avg", "K/Gm", "K Avg", "TD"},
         {high(perGame(&R::puntReceived)), high(ratio(&R::puntYardsReturn, &R::puntReceived)),
          high(perGame(&R::kickoffReceived)),
          high(ratio(&R::kickoffYardsReturn, &R::kickoffReceived)),
          high(plain(&R::returnTDReturn))}},
    },
};

// Player keys.
double fantasy(const GameStat& s) { return s.fantasyPoints; }
// The field is a template argument, not a captured value, so each instantiation is an ordinary
// function that fits the plain pointer type PlayerStatKey.
template <Int GameStat::*F>
double value(const GameStat& s) {
    return static_cast<double>(s.*F);
}
double allTouchdowns(const GameStat& s) { return double(s.passTD + s.rushTD + s.recTD); }
// The quarterback's "TD/Int" and the backs' "TD/Fum" count lost fumbles against them too.
double passerNet(const GameStat& s) { return double(s.passTD + s.rushTD - s.passInt - s.fumbleLost); }
double runnerNet(const GameStat& s) { return double(s.recTD + s.rushTD - s.fumbleLost); }
double rating(const GameStat& s) { return s.passerRating(); }
// The division is done in whole numbers before the conversion, so 2 of 3 gives 200 / 3 = 66, and
// percentages that truncate alike count as ties. Without attempts the divisor is 1, which avoids a
// division by zero.
double percent(Int made, Int attempts) { return double(made * 100 / std::max<Int>(attempts, 1)); }
double fieldGoalPct(const GameStat& s) { return percent(s.fgComp, s.fgAtt); }
double extraPointPct(const GameStat& s) { return percent(s.patComp, s.patAtt); }
// Three points a field goal and one an extra point: 2 and 3 of them make 9.
double kickPoints(const GameStat& s) { return double(3 * s.fgComp + s.patComp); }
double returnYards(const GameStat& s) { return double(s.puntReturnYd + s.kickReturnYd); }
double returnTouchdowns(const GameStat& s) { return double(s.puntReturnTD + s.kickReturnTD); }

// Player filters: an exact match on the line's own position.
template <std::size_t N>
bool positionIn(const GameStat& s, const std::array<std::string_view, N>& positions) {
    return std::find(positions.begin(), positions.end(), s.playerPos) != positions.end();
}
bool offenceAll(const GameStat& s) {
    return positionIn(s, std::array<std::string_view, 4>{"QB", "RB", "WR", "TE"});
}
bool defenceAll(const GameStat& s) {
    return positionIn(s, std::array<std::string_view, 6>{"DT", "DE", "OLB", "MLB", "CB", "S"});
}
// The position is a template argument so that each instantiation matches the plain function
// pointer `keeps`, which could not carry a position of its own.
template <const char* P>
bool position(const GameStat& s) {
    return s.playerPos == P;
}
// A string literal cannot be a template argument, so the position names are arrays with static
// storage that position<...> can refer to.
constexpr char QB[] = "QB", RB[] = "RB", WR[] = "WR", TE[] = "TE", DT[] = "DT", DE[] = "DE",
               OLB[] = "OLB", MLB[] = "MLB", CB[] = "CB", S[] = "S", K[] = "K";
// Return yards decide here, not the position, so a receiver and a cornerback can share the table.
// Punt and kickoff yards are summed first, and a line whose sum is 0 or less is not listed.
bool returner(const GameStat& s) { return s.puntReturnYd + s.kickReturnYd > 0; }

using G = GameStat;
// Titles have one entry more than keys because the name column has no key: title i + 1 belongs to
// key i. Here "TD/Fum" at 5 goes with runnerNet at 4, so both lists must change together.
constexpr std::array<std::string_view, 6> backTitles{"PLAYER", "FntPt", "Rec",
                                                     "RecYD",  "RuYD",  "TD/Fum"};
constexpr std::array<PlayerStatKey, 5> backKeys{fantasy, value<&G::recComp>, value<&G::recYd>,
                                                value<&G::rushYd>, runnerNet};
constexpr std::array<std::string_view, 6> defenceTitles{"PLAYER", "FntPt", "Tac",
                                                        "Sack",   "Int",   "Fum"};
constexpr std::array<PlayerStatKey, 5> defenceKeys{fantasy, value<&G::defTackle>,
                                                   value<&G::defSack>, value<&G::defInt>,
                                                   value<&G::defFumbleForced>};
// Linemen show tackles for loss where the other defenders show interceptions; the remaining
// columns are the same.
constexpr std::array<std::string_view, 6> lineTitles{"PLAYER", "FntPt", "Tac",
                                                     "Sack",   "TFL",   "Fum"};
constexpr std::array<PlayerStatKey, 5> lineKeys{fantasy, value<&G::defTackle>,
                                                value<&G::defSack>, value<&G::defTackleLoss>,
                                                value<&G::defFumbleForced>};

// The outer index is the side and the place in the vector is the segment, so moving an entry
// changes what a segment number selects. The sides have 5, 7 and 2 views, which is why
// playerStatView takes its limit from the vector's size.
const std::vector<PlayerStatView> playerViews[3] = {
    {
        {{"PLAYER", "FntPt", "PaYD", "RecYD", "RuYD", "TD"},
         offenceAll,
         fantasy,
         {fantasy, value<&G::passYd>, value<&G::recYd>, value<&G::rushYd>, allTouchdowns}},
        {{"PLAYER", "FntPt", "PaYD", "RuYD", "TD/Int", "RAT"},
         position<QB>,
         fantasy,
         {fantasy, value<&G::passYd>, value<&G::rushYd>, passerNet, rating}},
        {backTitles, position<RB>, fantasy, backKeys},
        {backTitles, position<WR>, fantasy, backKeys},
        {backTitles, position<TE>, fantasy, backKeys},
    },
    {
        {defenceTitles, defenceAll, fantasy, defenceKeys},
        {lineTitles, position<DT>, fantasy, lineKeys},
        {lineTitles, position<DE>, fantasy, lineKeys},
        {defenceTitles, position<OLB>, fantasy, defenceKeys},
        {defenceTitles, position<MLB>, fantasy, defenceKeys},
        {defenceTitles, position<CB>, fantasy, defenceKeys},
        {defenceTitles, position<S>, fantasy, defenceKeys},
    },
    {
        // The kickers' first column is blank and does not sort.
        {{"PLAYER", "", "FNTPT", "FG%", "PAT%", "PTS"},
         position<K>,
         fantasy,
         {nullptr, fantasy, fieldGoalPct, extraPointPct, kickPoints}},
        {{"PLAYER", "PuRET", "PuYD", "KiRET", "KiYD", "TD"},
         returner,
         returnYards,
         {value<&G::puntReturn>, value<&G::puntReturnYd>, value<&G::kickReturn>,
          value<&G::kickReturnYd>, returnTouchdowns}},
    },
};

// Clamped while still signed: a negative side becomes 0, whereas casting it first would give a
// huge index.
std::size_t sideIndex(int side) { return static_cast<std::size_t>(std::clamp(side, 0, 2)); }

// A stable order of the rows by keys worked out once each; equal keys keep their order in
// either direction.
template <class Row, class Key>
void stableSortByKey(std::vector<Row>& rows, Key&& key, bool highFirst) {
    // Each key is paired with its row's index, so the key function runs once a row and the sort
    // moves small pairs instead of whole records.
    std::vector<std::pair<double, std::size_t>> keyed(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) keyed[i] = {key(rows[i]), i};
    // Only the keys are compared, strictly. Comparing whole pairs would let the index break ties
    // and turn them round when high comes first. Keys 5, 7, 5 give rows 1, 0, 2 high first and
    // rows 0, 2, 1 low first.
    std::stable_sort(keyed.begin(), keyed.end(), [highFirst](const auto& a, const auto& b) {
        return highFirst ? a.first > b.first : a.first < b.first;
    });
    std::vector<Row> sorted;
    sorted.reserve(rows.size());
    // Every index occurs once in keyed, so no row is moved from twice; the emptied originals are
    // then replaced as a whole.
    for (const auto& k : keyed) sorted.push_back(std::move(rows[k.second]));
    rows = std::move(sorted);
}

}  // namespace stat_keys

// The reference points into a constant table that lasts as long as the program, so a caller may
// keep it. A segment outside 0 to 2 takes the nearest.
const TeamStatView& teamStatView(int side, int segment) {
    return stat_keys::teamViews[stat_keys::sideIndex(side)][std::clamp(segment, 0, 2)];
}

const PlayerStatView& playerStatView(int side, int segment) {
    const std::vector<PlayerStatView>& views = stat_keys::playerViews[stat_keys::sideIndex(side)];
    // The limit is the side's own last view: segment 4 of special teams, which has two, gives
    // index 1. Each side needs at least one view, since std::clamp requires an upper bound not
    // below the lower.
    return views[static_cast<std::size_t>(std::clamp(segment, 0, int(views.size()) - 1))];
}

Int teamStatKeyValue(const TeamStatKey& key, const SeasonRecord& record) {
    // The member pointer is read from the key first and then applied to the record, as `.` binds
    // tighter than `.*`.
    const Int v = record.*key.value;
    switch (key.kind) {
        case TeamStatKey::perGame:
            // Multiplying before dividing keeps one decimal in a whole number: 1000 yards in 3
            // games give 10000 / 3 = 3333, meaning 333.3. Ties count as games, and a club that has
            // not played divides by 1.
            return v * 10 / std::max<Int>(record.win + record.loss + record.tie, 1);
        case TeamStatKey::ratio:
            // Also in tenths: 455 yards on 100 plays give 4550 / 100 = 45, meaning 4.5 a play.
            return v * 10 / std::max<Int>(record.*key.per, 1);
        case TeamStatKey::field:
            break;
    }
    return v;
}

// The kept lines are copied and the input stays as it was, so one season's lines can serve several
// views.
std::vector<GameStat> playerStatRows(const PlayerStatView& view,
                                     const std::vector<GameStat>& lines) {
    std::vector<GameStat> rows;
    for (const GameStat& line : lines)
        if (view.keeps(line)) rows.push_back(line);
    stat_keys::stableSortByKey(rows, view.defaultOrder, true);
    return rows;
}

void sortTeamStatRows(std::vector<SeasonRecord>& rows, const TeamStatView& view, int column,
                      bool reversed) {
    // Column 0 is the first value column, not the name. A column outside 0 to 4, negative ones
    // included, makes at() throw std::out_of_range before any row moves.
    const TeamStatColumn& c = view.columns.at(static_cast<std::size_t>(column));
    // highFirst != reversed flips the column's own direction: a low-first column asked for in
    // reverse gives false != true, so high first.
    stat_keys::stableSortByKey(
        rows, [&](const SeasonRecord& r) { return double(teamStatKeyValue(c.key, r)); },
        c.highFirst != reversed);
}

void sortPlayerStatRows(std::vector<GameStat>& rows, const PlayerStatView& view, int column,
                        bool reversed) {
    const PlayerStatKey key = view.columns.at(static_cast<std::size_t>(column));
    // A null key would crash when called from the sort, so the kickers' blank column returns here.
    if (!key) return;
    stat_keys::stableSortByKey(rows, key, !reversed);
}

std::vector<GameStat> seasonStatLines(Int season) {
    // Week 0 is what marks a season line; without that condition the lines of other weeks would be
    // listed beside the totals.
    std::vector<GameStat> lines =
        store().fetch<GameStat>(field(&GameStat::season) == season && field(&GameStat::week) == 0);
    stat_keys::stableSortByKey(lines, stat_keys::fantasy, true);
    return lines;
}

}  // namespace ostrel
