/*
 * Creates the games of each playoff round from the season records of the clubs still in it. Four
 * constant Round tables describe the rounds, and createRound does the work for all of them: it
 * derives the week, stops if that week already has games, fetches the clubs in seeding order and
 * hands them to addPairings. From the second round on, clubs are picked by playoffStatus, which
 * the post-game save sets to n + 1 for the winner of round n, so a round's results must be stored
 * before the next is created.
 */
#include "season/playoffs.h"

#include <string>
#include <utility>
#include <vector>

#include "core/save_check.h"
#include "league/season_length.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/team.h"
#include "store/store.h"
#include "tables/league_layout.h"

namespace ostrel {

namespace {

struct Conference {
    std::string letter;
    std::vector<std::string> divisions;
};

// Relies on divisionNames listing four divisions of one conference and then four of the other:
// indices 0 to 3 go to the first entry, 4 to 7 to the second. The letter is the first character of
// the division name.
std::vector<Conference> conferences() {
    std::vector<Conference> out(2);
    for (std::size_t d = 0; d < divisionNames.size(); ++d) {
        Conference& c = out[d / 4];
        c.letter = std::string(divisionNames[d].substr(0, 1));
        c.divisions.emplace_back(divisionNames[d]);
    }
    return out;
}

// Positions (away, home) in the seeding order of the clubs still playing.
using Pairing = std::pair<std::size_t, std::size_t>;

struct Round {
    Int number;
    Int playoffStatus;  // of the clubs still playing; 0: every club, by seeding
    bool perConference;
    std::vector<Pairing> pairings;
};

// Pairs are zero-based, so {6, 1} sends seed 7 to seed 2. Position 0, the top seed, appears in no
// pair.
const Round wildcardRound{1, 0, true, {{6, 1}, {5, 2}, {4, 3}}};
// Positions count the clubs left, not their original seeds: with seeds 1, 4, 5 and 7 remaining, 7
// plays at 1 and 5 at 4.
const Round divisionalRound{2, 2, true, {{3, 0}, {2, 1}}};
const Round conferenceRound{3, 3, true, {{1, 0}}};
const Round champsBowl{4, 4, false, {{1, 0}}};

void addPairings(WriteTx& tx, const Round& round, Int week, const std::vector<SeasonRecord>& clubs,
                 const std::string& conf) {
    for (auto [away, home] : round.pairings) {
        // Both positions are checked before they index the list, which is short when too few clubs
        // carry the expected status.
        OSTREL_SAVE_CHECK(
            away < clubs.size() && home < clubs.size(),
            "playoff round " + std::to_string(round.number) + " lacks clubs in " + conf);
        GameNew game;
        game.season = gameState().curSeason;
        game.week = week;
        game.teamAway = clubs[away].teamName;
        game.teamHome = clubs[home].teamName;
        game.playoffConf = conf;
        tx.add(std::move(game));
    }
}

// Builds a round once: a round whose week already has games is left as it is.
void createRound(WriteTx& tx, const Round& round) {
    const Int season = gameState().curSeason;
    // With a season length of 18 the wildcard games fall in week 19 and the bowl in week 22.
    const Int week = seasonLengthDivisor() + round.number;
    const auto ofSeason = field(&SeasonRecord::season) == season;
    const auto bySeeding = std::vector<SortKey>{by(&SeasonRecord::seeding)};
    // A single game in that week counts as the round being made, so a round has to be added
    // completely in one go.
    if (tx.store().count<GameNew>(field(&GameNew::season) == season &&
                                  field(&GameNew::week) == week) > 0)
        return;
    // The bowl draws its two clubs from both conferences in one list, so it skips the division
    // filter.
    if (!round.perConference) {
        auto clubs = store().fetch<SeasonRecord>(
            ofSeason && field(&SeasonRecord::playoffStatus) == round.playoffStatus, bySeeding);
        addPairings(tx, round, week, clubs, std::string(bowlConf));
        return;
    }
    for (const Conference& conf : conferences()) {
        auto inConference = ofSeason && field(&SeasonRecord::division).in(conf.divisions);
        // Status 0 means no filter, not a match on 0: the wildcard round sees the whole conference
        // and uses its first seven clubs.
        if (round.playoffStatus != 0)
            inConference =
                inConference && field(&SeasonRecord::playoffStatus) == round.playoffStatus;
        addPairings(tx, round, week, store().fetch<SeasonRecord>(inConference, bySeeding),
                    conf.letter);
    }
}

}  // namespace

void createWildcardRound(WriteTx& tx) {
    createRound(tx, wildcardRound);
}
void createDivisionalRound(WriteTx& tx) {
    createRound(tx, divisionalRound);
}
void createConferenceRound(WriteTx& tx) {
    createRound(tx, conferenceRound);
}
void createChampsBowlGame(WriteTx& tx) {
    createRound(tx, champsBowl);
}

// Each overload without a transaction opens one write around the whole round, so both conferences'
// games go in together.
void createWildcardRound() {
    store().write([](WriteTx& tx) { createWildcardRound(tx); });
}
void createDivisionalRound() {
    store().write([](WriteTx& tx) { createDivisionalRound(tx); });
}
void createConferenceRound() {
    store().write([](WriteTx& tx) { createConferenceRound(tx); });
}
void createChampsBowlGame() {
    store().write([](WriteTx& tx) { createChampsBowlGame(tx); });
}

}  // namespace ostrel
