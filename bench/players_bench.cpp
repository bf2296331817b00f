// ostrel-bench players: generates players of every position (ceiling, traits and skills fitted
// to it, face) and prints the mean ceiling and overall rating per position and the time per
// player. Each player gets a gain of 0 to 20 rating points still to come, as prospects do.
#include <map>
#include <memory>
#include <string>

#include "bench.h"
#include "core/random.h"
#include "players/face.h"
#include "players/generation.h"
#include "store/ref_positions.h"

namespace ostrel::bench {
namespace {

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
    return checksum >= 0 ? 0 : 1;
}

Command playersCommand("players", "generated players: ratings per position and time per player",
                       [](CLI::App& app) {
                           auto count = std::make_shared<int>(20000);
                           auto seed = std::make_shared<std::uint64_t>(7);
                           app.add_option("--count", *count, "Number of players");
                           app.add_option("--seed", *seed, "Seed of the random source");
                           return [count, seed] { return runPlayers(*count, *seed); };
                       });

}  // namespace
}  // namespace ostrel::bench
