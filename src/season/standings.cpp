/*
 * Turns the season's win-loss rows and played games into one number per club, then ranks the clubs
 * by that number. The base score overwrites whatever the row held and the later terms are added on
 * top, so the base must be set first and each term added once. A pass shares one read of the rows
 * and one of the games: scores change in the write's own row objects, while the games stay fixed.
 * Tie groups are lists of names taken at chosen moments, so terms added later don't alter them.
 * Seeding comes last because it reads the finished scores.
 */
#include "season/standings.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <unordered_map>

#include "league/team_queries.h"
#include "records/game.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/league_layout.h"

namespace ostrel {

namespace {

// The scales keep the terms in separate ranges of one double. A win percentage spans 0 to
// 10,000,000, so 10-7 against 9-8 is about 5,882,353 against 5,294,118. A head-to-head percentage
// is added unscaled, 0 to 1.
constexpr double winTermScale = 10'000'000;
// A divisor: a points difference of +120 adds 0.00000012.
constexpr double pointsTermScale = 1'000'000'000;
// Divisors for percentages of 0 to 1: the division record adds at most 0.001 and the conference
// record at most 0.000001.
constexpr double divisionTermScale = 1'000;
constexpr double conferenceTermScale = 1'000'000;
// A multiplier for band plus percentage. Neighbouring bands lie 1.1 apart while a percentage is at
// most 1, so places can't overlap: second place reaches at most (1 + 2.2) x 1,000 = 3,200, and
// first place starts at 3,300.
constexpr double conferenceBandScale = 1'000;
// Places 1 to 4 within a division, inside a conference tie group.
constexpr double conferenceBands[] = {3.3, 2.2, 1.1, 0};

const std::vector<SortKey> byScore{by(&SeasonRecord::seasonScore, false)};

Query<SeasonRecord> currentRows() {
    return field(&SeasonRecord::season) == gameState().curSeason;
}

// The season's rows of the clubs, read once for the many terms and orders a tie-break asks
// for: the write's own objects, so each order sees the scores set so far. A stable sort of them
// keeps equal scores in stored order, as the store's sorts do.
class ClubRows {
  public:
    // The set of rows is fixed here; rows added later in the write are not seen. If a club has two
    // rows, try_emplace keeps the first stored one, and that one receives the added terms.
    explicit ClubRows(WriteTx& tx) : tx_(tx), rows_(tx.query<SeasonRecord>(currentRows())) {
        for (SeasonRecord* row : rows_) byClub_.try_emplace(row->teamName, row);
    }

    // A club without a row this season is skipped silently. The term goes on top of the present
    // score, so a repeated call counts it twice.
    void addToScore(const std::string& club, double term) {
        const auto found = byClub_.find(club);
        if (found == byClub_.end()) return;
        tx_.update(*found->second, [&](SeasonRecord& r) { r.seasonScore += term; });
    }

    // The rows whose value of `key` is one of `values`, best score first.
    std::vector<SeasonRecord*> byScoreAmong(std::string SeasonRecord::*key,
                                            const std::vector<std::string>& values) const {
        std::vector<SeasonRecord*> out;
        for (SeasonRecord* row : rows_)
            if (std::ranges::find(values, row->*key) != values.end()) out.push_back(row);
        // Sorts at each call, because scores change between calls; a list obtained earlier keeps
        // its old order.
        std::ranges::stable_sort(out, std::greater{}, &SeasonRecord::seasonScore);
        return out;
    }

  private:
    WriteTx& tx_;
    std::vector<SeasonRecord*> rows_;
    std::unordered_map<std::string, SeasonRecord*> byClub_;
};

std::vector<std::string> codes(const auto& list) {
    return {list.begin(), list.end()};
}

// Relies on divisionTeams listing four divisions per conference in a row: conference 0 takes
// entries 0 to 3, conference 1 entries 4 to 7.
std::vector<std::string> conferenceClubs(int conference) {
    std::vector<std::string> out;
    for (int d = conference * 4; d < conference * 4 + 4; ++d)
        out.insert(out.end(), divisionTeams[d].begin(), divisionTeams[d].end());
    return out;
}

}  // namespace

namespace {

// The season's played regular-season games, read once for the many records a tie-break
// compares (an unplayed game is no result, and playoff games are not part of the standings).
class PlayedGames {
  public:
    PlayedGames() {
        // The order of these names fixes the column numbers read below: 0 and 1 are the clubs, 2
        // and 3 their points. Change both together.
        static const std::vector<const FieldInfo*> fields =
            projectedFields<GameNew>({"teamAway", "teamHome", "aPoints", "hPoints"});
        selectProjected(
            field(&GameNew::season) == gameState().curSeason && field(&GameNew::complete) == true &&
                field(&GameNew::playoffConf) == "",
            fields, RowOrder::any, [&](Statement& stmt) {
                games_.push_back({std::string(stmt.columnText(0)), std::string(stmt.columnText(1)),
                                  stmt.columnInt(2), stmt.columnInt(3)});
            });
    }

    // Looks at the club from whichever side it played and counts the game if the other side is
    // listed. The list may include the club itself, as the tie group and division lists do. Three
    // wins, a tie and a loss give (3 + 0.5) / 5 = 0.7.
    double percentage(const std::string& club, const std::vector<std::string>& opponents) const {
        const auto among = [&](const std::string& other) {
            return std::find(opponents.begin(), opponents.end(), other) != opponents.end();
        };
        double wins = 0, ties = 0, losses = 0;
        for (const Game& g : games_) {
            const bool away = g.away == club && among(g.home);
            if (!away && !(g.home == club && among(g.away))) continue;
            const Int own = away ? g.awayPoints : g.homePoints;
            const Int other = away ? g.homePoints : g.awayPoints;
            if (own > other)
                wins += 1;
            else if (own < other)
                losses += 1;
            else
                ties += 1;
        }
        const double played = wins + ties + losses;
        // With no games the divisor is 1 rather than 0, so the result is 0 and not NaN, which
        // would spoil every score it was added to.
        return (wins + 0.5 * ties) / (played <= 1 ? 1 : played);
    }

  private:
    struct Game {
        std::string away, home;
        Int awayPoints, homePoints;
    };
    std::vector<Game> games_;
};

}  // namespace

// Reads all the season's played games again at each call; a pass comparing many records should
// hold one PlayedGames instead.
double recordPercentage(const std::string& club, const std::vector<std::string>& opponents) {
    return PlayedGames().percentage(club, opponents);
}

// Assigns rather than adds, which wipes the tiebreak terms of an earlier run and lets the
// standings be rebuilt repeatedly. A 10-6-1 club gets 10.5 / 17 x 10,000,000, about 6,176,470.6,
// plus its tiny points part. Without games the win term is 0, avoiding a division by zero.
void computeSeasonScore(WriteTx& tx, const std::vector<SeasonRecord*>& rows) {
    for (SeasonRecord* row : rows) {
        tx.update(*row, [](SeasonRecord& r) {
            const Int games = r.win + r.tie + r.loss;
            const double winTerm =
                games > 0 ? (static_cast<double>(r.win) + 0.5 * static_cast<double>(r.tie)) /
                                static_cast<double>(games) * winTermScale
                          : 0;
            r.seasonScore =
                winTerm + static_cast<double>(r.pointsFor - r.pointsAgainst) / pointsTermScale;
        });
    }
}

// Compares neighbours only, so equal scores must already be adjacent. Scores 9, 9, 7, 5, 5 give
// two groups, the first two clubs and the last two; the 7 stands alone and is left out.
std::vector<std::vector<std::string>> seasonScoreTieGroups(
    const std::vector<SeasonRecord>& sorted) {
    std::vector<std::vector<std::string>> groups;
    for (std::size_t i = 0; i < sorted.size();) {
        std::size_t end = i + 1;
        while (end < sorted.size() && sorted[end].seasonScore == sorted[i].seasonScore) ++end;
        if (end - i >= 2) {
            groups.emplace_back();
            for (std::size_t k = i; k < end; ++k) groups.back().push_back(sorted[k].teamName);
        }
        // Jumps past the whole run, so no club lands in two groups.
        i = end;
    }
    return groups;
}

namespace {

// The percentages come from games, not from scores, so adding a term here can't change the next
// one. If two tied clubs met twice and one won both, it gains 1 and the other 0; a split gives
// each 0.5. The division and conference terms go to every division club, tied or not.
void headToHeadTerms(ClubRows& rows, const PlayedGames& games,
                     const std::vector<std::vector<std::string>>& groups,
                     const std::vector<std::string>& divisionClubs,
                     const std::vector<std::string>& conferenceClubs) {
    for (const auto& group : groups)
        for (const std::string& club : group) rows.addToScore(club, games.percentage(club, group));
    for (const std::string& club : divisionClubs) {
        const double division = games.percentage(club, divisionClubs);
        const double conference = games.percentage(club, conferenceClubs);
        rows.addToScore(club, division / divisionTermScale);
        rows.addToScore(club, conference / conferenceTermScale);
    }
}

// Places are gathered for all divisions before any term of the group is added, since the ranking
// reads the same scores the terms change. With two clubs from one division and one from another,
// the places are two firsts and one second. Each first gets 3,300 plus 1,000 times its percentage
// against the other first; the lone second has no opponent and gets 2,200.
void multiTeamTerms(ClubRows& rows, const PlayedGames& games,
                    const std::vector<std::vector<std::string>>& groups) {
    for (const auto& group : groups) {
        std::array<std::vector<std::string>, 4> places;
        for (const auto& division : divisionTeams) {
            auto clubs = namesAlsoIn(group, codes(division));
            if (clubs.empty()) continue;
            const auto ranked = rows.byScoreAmong(&SeasonRecord::teamName, clubs);
            for (std::size_t place = 0; place < ranked.size() && place < places.size(); ++place)
                places[place].push_back(ranked[place]->teamName);
        }
        for (std::size_t place = 0; place < places.size(); ++place) {
            for (const std::string& club : places[place]) {
                const double pct = games.percentage(club, places[place]);
                rows.addToScore(club, (pct + conferenceBands[place]) * conferenceBandScale);
            }
        }
    }
}

// Copies of the rows, for the tie groups.
std::vector<SeasonRecord> copied(const std::vector<SeasonRecord*>& rows) {
    std::vector<SeasonRecord> out;
    out.reserve(rows.size());
    for (const SeasonRecord* row : rows) out.push_back(*row);
    return out;
}

}  // namespace

// Adds to the stored scores, so the base scores must be in place and the groups taken from them
// beforehand.
void headToHeadTiebreak(WriteTx& tx, const std::vector<std::vector<std::string>>& groups,
                        const std::vector<std::string>& divisionClubs,
                        const std::vector<std::string>& conferenceClubs) {
    ClubRows rows(tx);
    headToHeadTerms(rows, PlayedGames(), groups, divisionClubs, conferenceClubs);
}

// Places are read from the present scores, so the head-to-head terms must already be in. Without
// groups it returns before reading anything.
void multiTeamTiebreak(WriteTx& tx, const std::vector<std::vector<std::string>>& groups) {
    if (groups.empty()) return;
    ClubRows rows(tx);
    multiTeamTerms(rows, PlayedGames(), groups);
}

namespace {

// The two lists hold division names, not clubs. Seeds are counted afresh for each conference.
void divisionSeeding(WriteTx& tx, const ClubRows& season,
                     const std::vector<std::string>& conferenceA,
                     const std::vector<std::string>& conferenceN) {
    for (const auto* divisions : {&conferenceA, &conferenceN}) {
        const auto rows = season.byScoreAmong(&SeasonRecord::division, *divisions);
        std::vector<SeasonRecord*> winners;
        // A division without rows yields no winner, and the other clubs' seeds then start earlier
        // than 5.
        for (const std::string& division : *divisions)
            if (const auto best = season.byScoreAmong(&SeasonRecord::division, {division});
                !best.empty())
                winners.push_back(best.front());
        // The winners were collected in division order; the stable sort keeps that order between
        // equal scores.
        std::stable_sort(winners.begin(), winners.end(),
                         [](const SeasonRecord* a, const SeasonRecord* b) {
                             return a->seasonScore > b->seasonScore;
                         });
        Int seed = 1;
        for (SeasonRecord* w : winners) tx.update(*w, [&](SeasonRecord& r) { r.seeding = seed++; });
        // The counter runs on from the winners, and rows is in score order, so with four winners
        // the best remaining club gets seed 5 even if its score beats a winner's.
        for (SeasonRecord* row : rows) {
            if (std::find(winners.begin(), winners.end(), row) != winners.end()) continue;
            tx.update(*row, [&](SeasonRecord& r) { r.seeding = seed++; });
        }
        for (SeasonRecord* row : rows) {
            tx.update(*row, [](SeasonRecord& r) {
                r.playoffStatus = r.seeding == 1 ? 2 : r.seeding <= 7 ? 1 : 0;
            });
        }
    }
}

}  // namespace

// Reads the rows anew and seeds from their scores as they stand, so all tiebreak terms must be in
// first.
void setDivisionSeeding(WriteTx& tx, const std::vector<std::string>& conferenceA,
                        const std::vector<std::string>& conferenceN) {
    divisionSeeding(tx, ClubRows(tx), conferenceA, conferenceN);
}

std::unordered_map<std::string, SeasonRecord*> currentSeasonRows(WriteTx& tx,
                                                                 std::string SeasonRecord::*key) {
    std::unordered_map<std::string, SeasonRecord*> rows;
    for (SeasonRecord* row : tx.query<SeasonRecord>(currentRows())) rows.try_emplace(row->*key, row);
    return rows;
}

void updateStandings() {
    store().write(standingsWriteBody);
}

void standingsWriteBody(WriteTx& tx) {
    // The games stay as they are meanwhile, so they and the rows are read once.
    const PlayedGames games;
    ClubRows rows(tx);
    for (int conference = 0; conference < 2; ++conference) {
        const std::vector<std::string> conferenceCodes = conferenceClubs(conference);
        // Each row's base score is its own: the order they are set in does not matter.
        for (int d = conference * 4; d < conference * 4 + 4; ++d)
            computeSeasonScore(
                tx, rows.byScoreAmong(&SeasonRecord::teamName, codes(divisionTeams[d])));
        // Conference ties are taken from the base scores, before any division term.
        const auto conferenceGroups = seasonScoreTieGroups(
            copied(rows.byScoreAmong(&SeasonRecord::teamName, conferenceCodes)));
        // Each division's ties are found before its own terms go in. Those terms touch that
        // division's clubs alone, so the other divisions' groups don't depend on the loop's order.
        for (int d = conference * 4; d < conference * 4 + 4; ++d) {
            const auto division = codes(divisionTeams[d]);
            const auto groups = seasonScoreTieGroups(
                copied(rows.byScoreAmong(&SeasonRecord::teamName, division)));
            headToHeadTerms(rows, games, groups, division, conferenceCodes);
        }
        // Has to follow the loop above: clubs of a conference group have equal base scores, so it
        // is the head-to-head, division and conference terms that set their places within a
        // division.
        multiTeamTerms(rows, games, conferenceGroups);
    }
    // The first four division names form one conference and the last four the other. This waits
    // until both conferences have their final scores.
    divisionSeeding(tx, rows, codes(std::span(divisionNames).first(4)),
                    codes(std::span(divisionNames).last(4)));
}

}  // namespace ostrel
