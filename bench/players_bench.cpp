// ostrel-bench players: generates players of every position (ceiling, traits and skills fitted
// to it, face) and prints the mean ceiling and overall rating per position and the time per
// player. Each player gets a gain of 0 to 20 rating points still to come, as prospects do.
// It also prints the time to rate all 32 clubs of a generated league.
#include <map>
#include <memory>
#include <string>

#include "bench.h"
#include "core/random.h"
#include "league/era_salaries.h"
#include "players/face.h"
#include "players/generation.h"
#include "players/ratings.h"
#include "players/roster_generation.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "store/slots.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/salaries.h"
#include "tables/staff.h"

namespace ostrel::bench {
namespace {

// The time to rate all 32 clubs of a generated league: each club carries a full roster of
// generated players with their sheets and playbooks and a head coach of random schemes; free
// agents and five college intakes are stored beside them, as in a game. Negative, said why,
// when the slot cannot be opened.
double msToRate32Clubs(std::uint64_t seed) {
    useTemporaryDataDirectory();
    seedRandom(seed);
    resetGameState();
    applySalaryCapEra(2026);
    if (!openSlot(1)) return -1;
    const Int season = gameState().curSeason;
    auto addPlayer = [&](WriteTx& tx, const std::string& team, std::string_view position,
                         Int sheetSeason) {
        const PlayerSimple generated = generateRosterPlayer(position, false, false);
        PlayerNew player;
        player.team = team;
        player.position = player.basePosition = generated.position;
        player.curRatingOVR = generated.rating;
        player.morale = randomInRange(40, 99);
        player.chemistry = randomInRange(40, 99);
        Skill sheet;
        sheet.playerIden = player.iden;
        sheet.playerPosition = player.position;
        sheet.season = sheetSeason;
        for (const PlayerSimpleAttribute& a : playerSimpleAttributes)
            sheet.*skillMemberOf(a.attribute) = generated.*a.member;
        rateSkillArchetypes(sheet);
        Playbook playbook;
        playbook.playerIden = player.iden;
        playbook.westCoast = playbook.proStyle = playbook.fourThreeMan = randomInRange(20, 99);
        tx.add(sheet);
        tx.add(playbook);
        tx.add(player);
    };
    store().write([&](WriteTx& tx) {
        for (std::string_view club : teamNameList) {
            StaffNew coach;
            coach.team = std::string(club);
            coach.role = "Head Coach";
            coach.offStyle = std::string(randomElement(offSchemeList));
            coach.defStyle = std::string(randomElement(defSchemeList));
            tx.add(coach);
            for (const PositionNumbers& row : positionNumbers)
                for (Int i = 0; i < row.roster; ++i) addPlayer(tx, coach.team, row.key, season);
            TeamRating rating;
            rating.teamName = coach.team;
            tx.add(rating);
        }
        for (int i = 0; i < 400; ++i)
            addPlayer(tx, "Free Agent", randomElement(positionList), season);
        for (int i = 0; i < 5 * 224; ++i) addPlayer(tx, "Rookie", randomElement(positionList), 0);
    });
    constexpr int rounds = 10;
    Stopwatch clock;
    for (int i = 0; i < rounds; ++i)
        store().write([&](WriteTx& tx) { updateTeamRatings(tx, tx.query<TeamRating>()); });
    return clock.seconds() * 1000 / rounds;
}

int runPlayers(int count, std::uint64_t seed) {
    seedRandom(seed);
    struct Sums {
        double ceiling = 0, overall = 0;
        int players = 0;
    };
    std::map<std::string_view, Sums> sums;
    Int checksum = 0;
    Stopwatch clock;
    for (int i = 0; i < count; ++i) {
        const std::string_view position =
            positionList[static_cast<std::size_t>(i) % positionList.size()];
        const Int ceiling = drawPositionRating(position);
        const Int gain = randomInRange(0, 20);
        const AttributeSet attributes = generatePlayerAttributes(position, ceiling, gain);
        const auto face = makeRandomFace(position, randomInRange(21, 35));
        Sums& s = sums[position];
        s.ceiling += static_cast<double>(ceiling);
        s.overall += static_cast<double>(attributes.at(Attribute::ALLavg));
        s.players += 1;
        checksum += attributes.at(Attribute::ALLavg) + static_cast<Int>(face.size());
    }
    const double seconds = clock.seconds();
    for (std::string_view position : positionList) {
        const Sums& s = sums[position];
        if (s.players == 0) continue;
        printFigure("ceiling_mean." + std::string(position), s.ceiling / s.players);
        printFigure("ovr_mean." + std::string(position), s.overall / s.players);
    }
    printFigure("us_per_player", count > 0 ? seconds * 1e6 / count : 0);
    const double rating = msToRate32Clubs(seed);
    if (rating < 0) return 1;
    printFigure("ms_rate_32_clubs", rating);
    return checksum >= 0 ? 0 : 1;
}

Command playersCommand("players", "generated players: ratings per position and time per player",
                       [](CLI::App& app) {
                           auto count = std::make_shared<int>(20000);
                           auto seed = std::make_shared<std::uint64_t>(7);
                           addWholeNumber(app, "--count", *count, "Number of players", 1,
                                          1'000'000);
                           addSeed(app, *seed);
                           return [count, seed] { return runPlayers(*count, *seed); };
                       });

}  // namespace
}  // namespace ostrel::bench
