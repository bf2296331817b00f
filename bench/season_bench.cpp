// ostrel-bench season: a new league played headless for whole seasons (the off-season, the
// draft, free agency, every game with its post-game write and the weekly processing) and the
// figures of its speed (whole and by part), its save's growth and its memory, with a signature
// of every season's final standings.
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "bench.h"
#include "core/paths.h"
#include "core/random.h"
#include "holiday_bench.h"
#include "records/game_state.h"
#include "records/team.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "store/slots.h"
#include "store/store.h"

namespace ostrel::bench {
namespace {

double fileMegabytes(const std::filesystem::path& file) {
    std::error_code error;
    double bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        const auto size = std::filesystem::file_size(file.string() + suffix, error);
        if (!error) bytes += static_cast<double>(size);
    }
    return bytes / (1024.0 * 1024.0);
}

double peakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// FNV-1a over every club's final record and rank of the season.
std::uint64_t standingsSignature(std::uint64_t signature, Int season) {
    for (const SeasonRecord& r : store().fetch<SeasonRecord>(field(&SeasonRecord::season) == season,
                                                             {by(&SeasonRecord::teamName)})) {
        for (Int value : {r.win, r.loss, r.tie, r.rank, r.pointsFor, r.pointsAgainst}) {
            signature ^= static_cast<std::uint64_t>(value);
            signature *= 1099511628211ULL;
        }
    }
    return signature;
}

// A season's seconds by part: the games with their post-game writes (the user's moves of
// the regular season and playoffs), the weekly processing, the driver's other work in season
// (standings, rankings, projected drafts), and the off-season (its stages, the draft, the
// final with the season's end, the roll-over).
struct Breakdown {
    double games = 0, weekly = 0, driver = 0, offSeason = 0;
};

int runSeasonBench(int seasons, std::uint64_t seed, const std::string& keep,
                   std::size_t statements) {
    if (keep.empty())
        useTemporaryDataDirectory();
    else
        setDataDirectory(keep);
    seedRandom(seed);
    if (!newHeadlessLeague(1)) return 1;
    const std::filesystem::path file = slotFile(1);
    runSeasonDriver();

    std::map<Int, std::vector<double>> weekSeconds;
    std::vector<double> weekGames, weekWeekly, weekDriver;
    Breakdown parts;
    const MovePlayed timed = [&](Int season, Int week, bool regularWeek, const MoveSeconds& s) {
        const double driver = s.passTotal - s.pass.weekly - s.pass.rollover;
        parts.weekly += s.pass.weekly;
        parts.offSeason += s.pass.rollover;
        if (week == 0 || week >= gameState().curSeasonLength + 4) {
            // The off-season's stages, the draft, and the final with the season's end.
            parts.offSeason += s.move + driver;
        } else {
            parts.games += s.move;
            parts.driver += driver;
        }
        if (!regularWeek) return;
        weekSeconds[season].push_back(s.total());
        weekGames.push_back(s.move);
        weekWeekly.push_back(s.pass.weekly);
        weekDriver.push_back(driver);
    };
    std::vector<double> seasonSeconds, seasonMegabytes;
    std::uint64_t signature = 14695981039346656037ULL;
    int played = 0;
    // Where a season that stopped short stopped, told after the figures of the seasons played.
    std::string stoppedAt;
    for (; played < seasons; ++played) {
        const Int season = gameState().curSeason;
        const double before = fileMegabytes(file);
        Stopwatch watch;
        const bool rolledOver = runSeasons(1, timed);
        seasonSeconds.push_back(watch.seconds());
        seasonMegabytes.push_back(fileMegabytes(file) - before);
        signature = standingsSignature(signature, season);
        if (!rolledOver) {
            ++played;
            stoppedAt = calendarPosition();
            break;
        }
    }

    double total = 0;
    for (double s : seasonSeconds) total += s;
    printFigure("seasons_played", played);
    printFigure("s_per_season", total / static_cast<double>(seasonSeconds.size()));
    std::vector<double> all;
    for (const auto& [season, weeks] : weekSeconds)
        all.insert(all.end(), weeks.begin(), weeks.end());
    printFigure("ms_per_week", median(all) * 1000);
    printFigure("ms_week_games", median(weekGames) * 1000);
    printFigure("ms_week_weekly", median(weekWeekly) * 1000);
    printFigure("ms_week_driver", median(weekDriver) * 1000);
    const double count = static_cast<double>(seasonSeconds.size());
    printFigure("s_season_games", parts.games / count);
    printFigure("s_season_weekly", parts.weekly / count);
    printFigure("s_season_driver", parts.driver / count);
    printFigure("s_season_offseason", parts.offSeason / count);
    if (!weekSeconds.empty())
        printFigure("week_ratio_last_first",
                    median(weekSeconds.rbegin()->second) / median(weekSeconds.begin()->second));
    double growth = 0;
    for (double mb : seasonMegabytes) growth += mb;
    printFigure("mb_per_season", growth / static_cast<double>(seasonMegabytes.size()));
    printFigure("peak_rss_mb", peakRssMegabytes());
    std::printf("signature: %016llx\n", static_cast<unsigned long long>(signature));
    if (!keep.empty()) std::printf("save: %s\n", file.c_str());
    printStatements(statements);
    // An eight-week holiday from week 1 of a league of its own, beside ms_per_week.
    if (!stoppedAt.empty()) {
        cannotGoOn("the league did not move on from " + stoppedAt);
        return 1;
    }
    const double holiday = holidayEightWeeksSeconds(2, seed);
    if (holiday < 0) return 1;
    printFigure("s_holiday_8_weeks", holiday);
    return 0;
}

Command seasonCommand("season", "whole seasons of a new league played headless", [](CLI::App& app) {
    auto seasons = std::make_shared<int>(1);
    auto seed = std::make_shared<std::uint64_t>(1);
    auto keep = std::make_shared<std::string>();
    auto statements = std::make_shared<std::size_t>(0);
    profileStatements(app, *statements);
    addWholeNumber(app, "--seasons", *seasons, "Seasons to play", 1, 100);
    addSeed(app, *seed);
    addPath(app, "--keep", *keep, "Leave the save in this directory");
    return [seasons, seed, keep, statements] {
        return runSeasonBench(*seasons, *seed, *keep, *statements);
    };
});

}  // namespace
}  // namespace ostrel::bench
