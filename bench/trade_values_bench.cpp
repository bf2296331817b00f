// ostrel-bench trade-values: the time to value one player for a trade, over a generated
// league of 32 full rosters with their sheets, season rows and this season's picks. Every
// player is valued by his own club and by the next club in the list, in week 5 with every
// club's development outlook shown, as the computer clubs' trade evaluation does.
#include <memory>
#include <string>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "league/era_salaries.h"
#include "league/trade_values.h"
#include "players/player_trade_value.h"
#include "players/roster_generation.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "store/slots.h"
#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel::bench {
namespace {

// Turns one generated player into the two rows stored for him, the player and his sheet, within
// the caller's transaction. It reads the current season from the game state, which must therefore
// be set before the league is built.
void addGeneratedPlayer(WriteTx& tx, const std::string& club, std::string_view position) {
    const PlayerSimple generated = generateRosterPlayer(position, false, false);
    PlayerNew player;
    player.team = club;
    player.position = player.basePosition = generated.position;
    player.age = generated.age;
    player.curRatingOVR = player.valRatingOVR = generated.rating;
    // The generated potential is a margin above the rating: a rating of 70 with a potential of 8
    // is stored as 78.
    player.potRatingOVR = generated.rating + generated.potential;
    player.length = generated.length;
    // One equal entry for each contract year: a length of 3 at a salary of 5 gives 5, 5, 5, and a
    // length of 0 leaves both lists empty.
    player.salary.assign(static_cast<std::size_t>(generated.length), generated.salary);
    player.guarantee.assign(static_cast<std::size_t>(generated.length), generated.guarantee);
    player.eSalary = generated.eSalary;
    player.eGuarantee = generated.eGuarantee;
    player.eLength = generated.eLength;
    player.draftSeason = generated.draftSeason;
    player.draftNum = generated.draftNum;
    player.morale = randomInRange(40, 99);
    Skill sheet;
    // The sheet is tied to its player by this iden, so it has to be taken from the same object
    // that is added below.
    sheet.playerIden = player.iden;
    sheet.playerTeam = club;
    sheet.playerPosition = player.position;
    sheet.season = gameState().curSeason;
    // Seasons since the draft: a player drafted in 2022 has 4 in the 2026 season, and one drafted
    // in the current season has 0.
    sheet.playerExperience = gameState().curSeason - generated.draftSeason;
    sheet.growthType = generated.growthType;
    sheet.greed = generated.greed;
    sheet.loyalty = generated.loyalty;
    sheet.ambition = generated.ambition;
    tx.add(sheet);
    tx.add(player);
}

// Writes the whole league in one transaction, club by club: the season row, the club, its players
// and its picks.
void buildLeague() {
    store().write([&](WriteTx& tx) {
        GameState& state = gameState();
        Int place = 0;
        for (std::string_view code : teamNameList) {
            TeamNew club;
            club.name = std::string(code);
            SeasonRecord row;
            row.teamIden = club.iden;
            row.teamName = club.name;
            row.season = state.curSeason;
            // Counts from 0 and moves on at once, so the picks below see a number one higher: the
            // first club has ovrPower 0 and pickNum 1, the second 1 and 2.
            row.ovrPower = place++;
            tx.add(row);
            tx.add(club);
            for (const PositionNumbers& numbers : positionNumbers)
                for (Int i = 0; i < numbers.roster; ++i)
                    addGeneratedPlayer(tx, club.name, numbers.key);
            // A club picks at the same place in every round, and still holds each pick it started
            // with, since the original and current owner are the same.
            for (Int round = 1; round <= draftRounds; ++round) {
                DraftPickNew pick;
                pick.season = state.curSeason;
                pick.round = round;
                pick.pickNum = place;
                pick.origTmIden = pick.curTmIden = club.iden;
                tx.add(pick);
            }
        }
        // Makes the first club of the list the user's.
        GenMan gm;
        gm.team = std::string(teamNameList[0]);
        tx.add(gm);
    });
    // Comes after the write has returned, when the clubs and the GenMan row are in the store.
    reloadUserTeam();
}

// The order matters: the seed and the game state are set before buildLeague(), which draws the
// players at random and stamps its rows with the current season.
int runTradeValues(int rounds, std::uint64_t seed) {
    useTemporaryDataDirectory();
    seedRandom(seed);
    resetGameState();
    applySalaryCapEra(2026);
    if (!openSlot(1)) return 1;
    GameState& state = gameState();
    state.curWeek = 5;
    state.curSeasonLength = 18;
    buildLeague();

    const auto clubs = store().fetch<TeamNew>();
    // Each player is kept with the index of his own club in clubs, from which the next club is
    // found. The fetches are done here, ahead of the clock, so that loading the rosters is not
    // counted.
    std::vector<std::pair<PlayerNew, std::size_t>> valued;
    for (std::size_t c = 0; c < clubs.size(); ++c)
        for (PlayerNew& player : store().fetch<PlayerNew>(field(&PlayerNew::team) == clubs[c].name))
            valued.emplace_back(std::move(player), c);

    Int checksum = 0, pricedOut = 0;
    std::size_t calls = 0;
    Stopwatch clock;
    for (int round = 0; round < rounds; ++round)
        for (const auto& [player, c] : valued)
            for (std::size_t by : {c, (c + 1) % clubs.size()}) {
                // Called twice for each player in a round, first for his own club and then for the
                // one after it. The modulo wraps the end of the list: of 32 clubs, the last, at
                // index 31, is followed by index 0.
                const Int value = calcPlayerTradeValue(player, clubs[by]);
                // A priced-out result is only counted, never summed, so that it cannot distort the
                // mean.
                if (isPricedOut(value))
                    ++pricedOut;
                else
                    checksum += value;
                ++calls;
            }
    const double seconds = clock.seconds();
    printFigure("players_valued", static_cast<double>(valued.size()));
    printFigure("priced_out_share", calls ? static_cast<double>(pricedOut) / calls : 0);
    // The mean is taken over the values that were summed: 100 calls with 20 priced out and a
    // checksum of 8000 give 100, not 80.
    printFigure("mean_value", calls ? static_cast<double>(checksum) / (calls - pricedOut) : 0);
    printFigure("us_per_player_value", calls ? seconds * 1e6 / static_cast<double>(calls) : 0);
    return 0;
}

Command tradeValuesCommand("trade-values",
                           "time to value a player of a generated league for a trade",
                           [](CLI::App& app) {
                               // Held by shared pointers because the options are bound to these
                               // values here, while the returned command reads them later.
                               auto rounds = std::make_shared<int>(3);
                               auto seed = std::make_shared<std::uint64_t>(7);
                               addWholeNumber(app, "--rounds", *rounds,
                                              "Passes over the whole league", 1, 100);
                               addSeed(app, *seed);
                               return [rounds, seed] { return runTradeValues(*rounds, *seed); };
                           });

}  // namespace
}  // namespace ostrel::bench
