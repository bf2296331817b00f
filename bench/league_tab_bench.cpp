// ostrel-bench screen, the league tab: a new league played headless through nine seasons into
// the third week of its tenth (the seeds then project a bracket), then the tab opened on its
// standings and switched to its power rankings, each view tree built and turned into JSON; the
// player statistics re-sorted by a column; the record book and final-score counts read over the
// ten seasons and again over twenty. The figures are medians over the rounds. With fewer seasons
// before the tab (screen --seasons N), the book is read in season N + 1, then in season 2N + 2.
#include <algorithm>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "league/record_books.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/league/my_team_standings_vc.h"

namespace ostrel::bench {
namespace {

constexpr Int tenthSeasonWeek = 3;

// A league played on headless through `seasons` more seasons into week `tenthSeasonWeek` of the
// next.
bool playInto(int seasons) {
    if (!playSeasons(seasons)) return false;
    while (gameState().curWeek < tenthSeasonWeek)
        if (!playMove()) return false;
    return true;
}

// The record-book job's work, as its thread does it: the median of a few reads; negative, said
// why, when the book holds no season's records.
double recordBooksMs() {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        Stopwatch read;
        const LeagueRecords records = readLeagueRecords();
        times.push_back(read.seconds() * 1000);
        if (records.season.empty()) {
            cannotGoOn("the record book holds no season's records");
            return -1;
        }
    }
    return median(times);
}

// The player statistics of the season re-sorted by each column in turn, the table redrawn.
double statsSortMs(int rounds) {
    auto screen = std::make_shared<MyTeamStandingsVC>();
    application().setRootViewController(std::make_shared<NavigationController>(screen));
    screen->plyrStatAct();
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch sorted;
        screen->statSort(i % 5);
        times.push_back(sorted.seconds() * 1000);
    }
    application().reset();
    return median(times);
}

}  // namespace

// Prints ms_league_tab_tree, the slower of the two panels' medians, and each panel's.
bool measureLeagueTab(int rounds, int seasonsBefore) {
    seedRandom(1);
    Stopwatch setup;
    if (!clearSlot(3) || !newHeadlessLeague(3)) return false;
    runSeasonDriver();
    if (!playInto(seasonsBefore)) return false;
    printFigure("s_league_tab_setup", setup.seconds());
    std::vector<double> standings, power;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch opened;
        auto screen = std::make_shared<MyTeamStandingsVC>();
        application().setRootViewController(std::make_shared<NavigationController>(screen));
        application().treeText().text();
        standings.push_back(opened.seconds() * 1000);
        Stopwatch switched;
        screen->powerAct();
        application().treeText().text();
        power.push_back(switched.seconds() * 1000);
    }
    const double standingsMs = median(standings), powerMs = median(power);
    printFigure("ms_league_tab_tree", std::max(standingsMs, powerMs));
    printFigure("ms_league_tab_standings_tree", standingsMs);
    printFigure("ms_league_tab_power_tree", powerMs);
    application().reset();

    printFigure("ms_stats_sort", statsSortMs(rounds));
    // The record book over ten seasons, then over twenty: its cost must grow no faster than
    // the seasons.
    const double tenSeasons = recordBooksMs();
    if (tenSeasons < 0) return false;
    printFigure("ms_record_books", tenSeasons);
    if (!playInto(seasonsBefore + 1)) return false;
    const double twentySeasons = recordBooksMs();
    if (twentySeasons < 0) return false;
    printFigure("ms_record_books_20_seasons", twentySeasons);
    printFigure("record_books_20_over_10", twentySeasons / std::max(tenSeasons, 1e-3));
    return true;
}

}  // namespace ostrel::bench
