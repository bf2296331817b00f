/*
 * Picks and stores a season's awards. assignSeasonAwards loads a pool of players sorted by fantasy
 * points, and the helpers filter it without disturbing that order, so "the best" is simply the
 * front of a list. Interior linemen and tackles are ranked by their stat lines instead, with the
 * pool as the fallback. Results go onto award rows that must already exist; a player without one
 * is skipped. Rings are added to a count, so a repeat would give them twice, and each half
 * therefore sets its SeasonAwardsMark in the same write as its awards.
 */
#include "season/season_awards.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/gm.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// The player awards were given while the season has at most this many All-Pro rows.
constexpr Int playerAwardsGuard = 45;
// The comparison is strict, so a lineman needs at least 14 games to be ranked by his line.
constexpr Int lineMinGames = 13;

struct RankBonus {
    Int worst;
    Int bonus;
};
// Must stay sorted by `worst`, since the first band that fits wins: rank 3 misses 1 and 2 and
// takes the 12 of the band up to 4. From rank 15 on there is no bonus.
constexpr RankBonus coachBonuses[] = {{1, 22}, {2, 14}, {4, 12}, {8, 10}, {14, 8}};

template <std::size_t N>
std::vector<std::string> names(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

std::vector<std::string> conferenceClubs(std::size_t conference) {
    return names(conferenceTeams[conference]);
}

bool inList(std::string_view value, auto const& list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Keeps the order of the pool, on which all the rankings here depend.
template <class Keep>
std::vector<PlayerNew> filtered(const std::vector<PlayerNew>& pool, Keep keep) {
    std::vector<PlayerNew> out;
    std::copy_if(pool.begin(), pool.end(), std::back_inserter(out), keep);
    return out;
}

Award* awardRow(WriteTx& tx, Int season, const std::string& playerIden) {
    return tx.first<Award>(field(&Award::season) == season &&
                           field(&Award::playerIden) == playerIden);
}

// Without an award row for the player in that season nothing is written and no row is created.
template <class Change>
void changeAward(WriteTx& tx, Int season, const std::string& playerIden, Change change) {
    if (Award* row = awardRow(tx, season, playerIden)) tx.update(*row, change);
}

// The k-th player of a list (0-based), if the list has one.
const PlayerNew* at(const std::vector<PlayerNew>& list, std::size_t k) {
    return k < list.size() ? &list[k] : nullptr;
}

// Accepts null, so callers can ask for a second place in a list of one without checking; that
// place then stays unset.
void placeAward(WriteTx& tx, Int season, const PlayerNew* player, Int Award::*column, Int place) {
    if (player) changeAward(tx, season, player->iden, [&](Award& a) { a.*column = place; });
}

template <std::size_t N>
void sideAwards(WriteTx& tx, Int season, const std::vector<PlayerNew>& pool,
                const std::array<std::string_view, N>& positions, Int Award::*ofYear,
                Int Award::*rookie) {
    // Filtered from the ordered pool, so the first two entries are the side's winner and
    // runner-up.
    const auto side =
        filtered(pool, [&](const PlayerNew& p) { return inList(p.basePosition, positions); });
    auto rookies = filtered(side, [&](const PlayerNew& p) { return p.draftSeason == season; });
    // With no rookie on this side, last season's draft class stands in. A single rookie is enough
    // to prevent that; second place is then left unset.
    if (rookies.empty())
        rookies = filtered(side, [&](const PlayerNew& p) { return p.draftSeason == season - 1; });
    for (Int place = 1; place <= 2; ++place) {
        const auto k = static_cast<std::size_t>(place - 1);
        placeAward(tx, season, at(rookies, k), rookie, place);
        placeAward(tx, season, at(side, k), ofYear, place);
    }
}

// The player of the k-th line when there is one, else the k-th of the fantasy-ordered list.
std::string linePick(const std::vector<GameStat>& lines, const std::vector<PlayerNew>& list,
                     std::size_t k) {
    // The index carries over into the fallback: with two qualifying lines, k = 2 takes the third
    // player of the list, not its first. An empty string means that neither has a k-th entry.
    if (k < lines.size()) return lines[k].playerIden;
    return k < list.size() ? list[k].iden : std::string();
}

void selections(WriteTx& tx, Int season, const std::vector<PlayerNew>& pool) {
    const auto clubsA = conferenceClubs(0), clubsN = conferenceClubs(1);
    for (const PositionNumbers& row : positionNumbers) {
        const std::string position(row.key);
        // The number of picks for the position, used for each conference's bowl selection and
        // again for the All-Pro selection of the whole league.
        const auto n = static_cast<std::size_t>(row.roster);
        const auto league =
            filtered(pool, [&](const PlayerNew& p) { return p.basePosition == position; });
        const auto listA =
            filtered(league, [&](const PlayerNew& p) { return inList(p.team, clubsA); });
        const auto listN =
            filtered(league, [&](const PlayerNew& p) { return inList(p.team, clubsN); });
        std::vector<GameStat> lines, linesA, linesN;
        if (inList(position, lineAwardPositions)) {
            // Week 0 lines with more than 13 games, so they cover a season and not a single game.
            // The minimum also keeps a zero out of the division in linemanAllowedRate, where a NaN
            // would break the sort.
            lines = store().fetch<GameStat>(field(&GameStat::season) == season &&
                                            field(&GameStat::week) == 0 &&
                                            field(&GameStat::playerPos) == position &&
                                            field(&GameStat::gamesPlayed) > lineMinGames);
            std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) {
                return linemanAllowedRate(a) < linemanAllowedRate(b);
            });
            // Taken from the sorted lines, so each conference's list is already in order of merit.
            linesA = filterStatLinesByTeams(lines, clubsA);
            linesN = filterStatLinesByTeams(lines, clubsN);
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (const std::string& pick : {linePick(linesA, listA, i), linePick(linesN, listN, i)})
                if (!pick.empty()) changeAward(tx, season, pick, [](Award& a) { a.confBowl = 1; });
            // Picked from the league list on its own, not from the two conference picks. Setting
            // the flag to 1 instead of adding to it makes a repeated pick harmless.
            if (const std::string pick = linePick(lines, league, i); !pick.empty())
                changeAward(tx, season, pick, [](Award& a) { a.allPro = 1; });
        }
    }
}

// Returns the season's one mark, adding it when absent, so that both halves set their flags on the
// same row.
SeasonAwardsMark& awardsMark(WriteTx& tx, Int season) {
    if (SeasonAwardsMark* mark =
            tx.first<SeasonAwardsMark>(field(&SeasonAwardsMark::season) == season))
        return *mark;
    SeasonAwardsMark mark;
    mark.season = season;
    return tx.add(mark);
}

// A season without a mark counts as not awarded for either half.
bool awardsMarked(Int season, bool SeasonAwardsMark::*half) {
    auto mark = store().first<SeasonAwardsMark>(field(&SeasonAwardsMark::season) == season);
    return mark && (*mark).*half;
}

}  // namespace

std::vector<GameStat> filterStatLinesByTeams(const std::vector<GameStat>& lines,
                                             const std::vector<std::string>& clubs) {
    std::vector<GameStat> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const GameStat& line) { return inList(line.team, clubs); });
    return out;
}

double linemanAllowedRate(const GameStat& line) {
    // The caller must rule out zero games. Three tackles for loss and four sacks in 14 games give
    // 7 / 14 = 0.5.
    return static_cast<double>(line.offTFL + line.offSack) / static_cast<double>(line.gamesPlayed);
}

Int coachOfYearScore(const SeasonRecord& record) {
    // Positive when the club finished better than its owner expected. Expected 10th and finished
    // 3rd gives 7, plus 12 for the band, so 19; expected 12th and finished 20th gives -8 with no
    // bonus.
    Int score = record.ownerExpectRank - record.rank;
    for (const RankBonus& band : coachBonuses)
        if (record.rank <= band.worst) return score + band.bonus;
    return score;
}

void writeSeasonAwards(WriteTx& tx, Int season, const std::vector<PlayerNew>& championPlayers,
                       const std::vector<StaffNew>& championStaff, const SeasonRecord& champion,
                       const std::vector<PlayerNew>& pool) {
    // The ring is an increment, so this function must run once per season; the caller checks that
    // before opening the write.
    for (const PlayerNew& p : championPlayers)
        changeAward(tx, season, p.iden, [](Award& a) { ++a.ring; });
    for (const StaffNew& s : championStaff) {
        // A staff ring is counted in three places: the member's season row, the member's own total
        // and the season's award row. Each is updated on its own, so a missing row doesn't hold
        // back the others.
        if (StaffSeason* row = tx.first<StaffSeason>(field(&StaffSeason::season) == season &&
                                                     field(&StaffSeason::staffIden) == s.iden))
            tx.update(*row, [](StaffSeason& r) { ++r.ring; });
        if (StaffNew* member = tx.find<StaffNew>(s.iden))
            tx.update(*member, [](StaffNew& m) { ++m.stfRing; });
        if (StaffAward* row = tx.first<StaffAward>(field(&StaffAward::season) == season &&
                                                   field(&StaffAward::staffIden) == s.iden))
            tx.update(*row, [](StaffAward& r) { ++r.ring; });
    }
    // The GM's ring is given just when the user's own club is the champion. An empty champion name
    // is ruled out first, so it can't match by accident.
    if (!champion.teamName.empty() && gameState().userTeam.name == champion.teamName)
        if (GenManSeason* row = tx.first<GenManSeason>(field(&GenManSeason::season) == season))
            tx.update(*row, [](GenManSeason& r) { ++r.ring; });

    // Taken from the whole pool with no filter on position, so the order the caller passes in
    // decides the winner.
    placeAward(tx, season, at(pool, 0), &Award::mvp, 1);
    placeAward(tx, season, at(pool, 1), &Award::mvp, 2);
    sideAwards(tx, season, pool, offenseAwardPositions, &Award::offPoty, &Award::offRook);
    sideAwards(tx, season, pool, defenseAwardPositions, &Award::defPoty, &Award::defRook);
    selections(tx, season, pool);
    // In the same write as the awards: either both are stored or neither, and a later call can
    // rely on the mark.
    tx.update(awardsMark(tx, season), [](SeasonAwardsMark& m) { m.playerAwards = true; });
}

void awardCoachOfYear(WriteTx& tx, const std::vector<StaffAward*>& rows) {
    if (!rows.empty()) tx.update(*rows.front(), [](StaffAward& a) { a.coachOfYear = 1; });
}

void assignSeasonAwards(Int season) {
    // The count recognises a season whose awards were given without a mark being set: more than 45
    // All-Pro rows means done.
    const bool playersDone = awardsMarked(season, &SeasonAwardsMark::playerAwards) ||
                             store().count<Award>(field(&Award::season) == season &&
                                                  field(&Award::allPro) == 1) > playerAwardsGuard;
    if (!playersDone) {
        // Only the fields the awards read, best fantasy season first (the first stored of
        // equals first): the clubs' players are some two thousand wide records.
        static const std::vector<const FieldInfo*> poolFields = projectedFields<PlayerNew>(
            {"iden", "team", "basePosition", "draftSeason", "sznFantasyPoints"});
        // The pool's players carry just the listed fields. An award that reads another field of
        // them needs that field added to the list above, or it would be judging by a value that
        // was not loaded. Both season bounds include the season itself, so a player who retires in
        // it still competes.
        std::vector<PlayerNew> pool =
            fetchProjected(field(&PlayerNew::team).in(names(teamNameList)) &&
                               field(&PlayerNew::retireYear) < season + 1 &&
                               field(&PlayerNew::draftSeason) < season + 1,
                           poolFields, RowOrder::insertion, 2048);
        std::stable_sort(pool.begin(), pool.end(), [](const PlayerNew& a, const PlayerNew& b) {
            return a.sznFantasyPoints > b.sznFantasyPoints;
        });
        // With no club ranked first this is an empty record, whose empty team name switches off
        // all rings below; the other awards are still given.
        const SeasonRecord champion =
            store()
                .first<SeasonRecord>(field(&SeasonRecord::season) == season &&
                                     field(&SeasonRecord::rank) == 1)
                .value_or(SeasonRecord{});
        // Without a champion nobody gets a ring.
        std::vector<PlayerNew> players;
        std::vector<StaffNew> staff;
        if (!champion.teamName.empty()) {
            players = store().fetch<PlayerNew>(field(&PlayerNew::team) == champion.teamName);
            staff = store().fetch<StaffNew>(field(&StaffNew::team) == champion.teamName);
        }
        store().write(
            [&](WriteTx& tx) { writeSeasonAwards(tx, season, players, staff, champion, pool); });
    }

    const bool coachDone = awardsMarked(season, &SeasonAwardsMark::coachOfYear) ||
                           store().count<StaffAward>(field(&StaffAward::season) == season &&
                                                     field(&StaffAward::coachOfYear) > 0) > 0;
    if (coachDone) return;
    std::string candidate;
    // Starts at 0, so a club with a negative score can't supply the winner.
    Int best = 0;
    for (const SeasonRecord& row : store().fetch<SeasonRecord>(
             field(&SeasonRecord::season) == season, {by(&SeasonRecord::rank, false)})) {
        const Int score = coachOfYearScore(row);
        // An equal score passes, so of tied clubs the one read later wins.
        if (score < best) continue;
        auto coach = store().first<StaffNew>(field(&StaffNew::team) == row.teamName &&
                                             field(&StaffNew::role) == "Head Coach");
        // A club without a head coach is passed over before `best` is raised, so it doesn't shut
        // out a club with a lower score.
        if (!coach) continue;
        candidate = coach->iden;
        best = score;
    }
    store().write([&](WriteTx& tx) {
        awardCoachOfYear(tx, tx.query<StaffAward>(field(&StaffAward::staffIden) == candidate &&
                                                  field(&StaffAward::season) == season));
        // Set even when no award row was found for the candidate, so the choice is made once per
        // season whatever its outcome.
        tx.update(awardsMark(tx, season), [](SeasonAwardsMark& m) { m.coachOfYear = true; });
    });
}

}  // namespace ostrel
