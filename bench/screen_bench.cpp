// ostrel-bench screen: the time to build a screen's view tree and turn it into the JSON the
// browser gets. The slot screen reads three slot files, two of them holding a new league; the inbox
// shows a social feed of 2,000 posts by the 35 accounts; a tick of the live game is one engine
// step, the screen's redraw and the tree sent, beside the same steps of a bare engine; the
// roster tab shows a club of 53 players six weeks into a season, each of its five panels. The
// league player lists show a league after three seasons: the whole list narrowed to one
// position, and a name typed into its search a letter at a time. The league tab shows a league
// in its tenth season; the college pool lists a third season's prospects.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"
#include "core/random.h"
#include "league/save_games.h"
#include "news/media_accounts.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "season/exhibition.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "store/slots.h"
#include "store/store.h"
#include "ui/draft/college_pool_vc.h"
#include "ui/kit/application.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/matchday/game_sim_vc.h"
#include "ui/news/news_vc.h"
#include "ui/player/all_players_list_vc.h"
#include "ui/shell/slots_vc.h"
#include "ui/storyboard/storyboard.h"
#include "ui/team/my_team_roster_vc.h"

namespace ostrel::bench {

// The league tab of a league after `seasonsBefore` seasons, nine for its tenth season
// (league_tab_bench.cpp).
bool measureLeagueTab(int rounds, int seasonsBefore);

namespace {

// The slot screen's two saves: a new league made as a new game makes it, in slot 1 and, copied
// once the game has let go of it, in slot 3. Slot 2 stays empty.
bool writeSaves() {
    if (!newHeadlessLeague(1)) return false;
    releaseStoreFile(slotFile(1).string());
    std::error_code error;
    std::filesystem::copy_file(slotFile(1), slotFile(3), error);
    return !error || cannotGoOn("slot 1's save cannot be copied to slot 3: " + error.message());
}

// A feed of `posts` posts by the league's media accounts in the save of slot 1, spread over the
// weeks of the season before.
bool writeFeed(int posts) {
    const Int season = gameState().curSeason - 1;
    bool written = false;
    store().write([&](WriteTx& tx) {
        std::vector<Media*> authors = tx.query<Media>();
        if (authors.empty()) return;
        for (int i = 0; i < posts; ++i) {
            MailSocial post;
            post.type = "Social";
            post.detail = i % 3 == 0 ? "Injury" : "GreatGame";
            post.season = season;
            post.week = 1 + i % 18;
            post.senderIden = authors[static_cast<std::size_t>(i) % authors.size()]->iden;
            post.body = "Post number " + std::to_string(i) + " about the week's big game.";
            post.hashtag = "Week" + std::to_string(post.week);
            post.likes = 1'000 + i * 37;
            post.shares = i * 3;
            post.comments = i;
            tx.add(post);
        }
        written = true;
    });
    return written || cannotGoOn("the league of slot 1 has no media accounts to post");
}

// Live games between two exhibition clubs in slot 2: the mean time of a tick (engine step,
// redraw, tree as JSON) and of the same number of steps of a bare engine.
bool measureLiveGame(int games) {
    if (!openSlot(2)) return false;
    seedRandom(1);
    resetGameState();
    GameState& state = gameState();
    state.curSeason = 2026;
    state.curWeek = 1;
    state.curSeasonLength = 18;
    state.injurySetting = 2;
    const ExhibitionLeague league = createExhibitionLeague(games);
    reloadGameState();
    double tickSeconds = 0, engineSeconds = 0;
    long ticks = 0, steps = 0;
    std::size_t bytes = 0;
    for (const GameSetup& setup : league.games) {
        gameState().currentGameIden = setup.gameIden;
        auto screen = std::make_shared<GameSimVC>();
        application().setRootViewController(std::make_shared<NavigationController>(screen));
        application().treeText();
        screen->startGameBut();
        Stopwatch clock;
        while (!screen->engine().gameOverFlag) {
            screen->playNextStep();
            bytes += application().treeText().text().size();
            ++ticks;
        }
        tickSeconds += clock.seconds();

        GameEngine engine;
        engine.prepareGame(setup);
        Stopwatch engineClock;
        while (!engine.gameOverFlag) {
            engine.playStep();
            ++steps;
        }
        engineSeconds += engineClock.seconds();
    }
    printFigure("ms_live_tick", tickSeconds * 1000 / static_cast<double>(ticks));
    printFigure("ms_live_engine_step", engineSeconds * 1000 / static_cast<double>(steps));
    printFigure("live_tree_bytes", static_cast<double>(bytes) / static_cast<double>(ticks));
    application().reset();
    return true;
}

// The league player lists in slot 3, over a league played on for three seasons: the list of
// every player narrowed to the wide receivers (sorted by rating) built and serialised, and a
// search for a surname typed a letter at a time, each letter's list and tree.
bool measurePlayerLists(int rounds, int seasons) {
    // Slot 3 makes way for a league of its own.
    if (!clearSlot(3) || !newHeadlessLeague(3)) return false;
    if (!playSeasons(seasons)) return false;
    reloadGameState();
    printFigure("player_list_players", static_cast<double>(store().count<PlayerNew>()));
    std::vector<double> builds;
    std::size_t bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch clock;
        auto list = std::make_shared<AllPlayersListVC>();
        application().setRootViewController(std::make_shared<NavigationController>(list));
        list->outlet<SegmentedControl>("posSegBar")->choose(3);
        bytes += application().treeText().text().size();
        builds.push_back(clock.seconds() * 1000);
    }
    printFigure("ms_player_list_tree", median(builds));
    printFigure("player_list_tree_bytes", static_cast<double>(bytes) / rounds);

    auto list = std::make_shared<AllPlayersListVC>();
    application().setRootViewController(std::make_shared<NavigationController>(list));
    application().treeText();
    const std::string name =
        list->allPlayersFiltered().at(list->allPlayersFiltered().size() / 2).surname;
    auto& field = list->outlet<SearchBar>("searchPlayers")->searchField();
    std::vector<double> letters;
    for (int i = 0; i < std::max(1, rounds / 10); ++i) {
        for (std::size_t n = 1; n <= name.size(); ++n) {
            Stopwatch clock;
            field.handleEvent({{"type", "type"}, {"text", name.substr(0, n)}});
            application().treeText().text();
            letters.push_back(clock.seconds() * 1000);
        }
    }
    printFigure("ms_player_list_search", median(letters));
    application().reset();
    return true;
}

// The college pool of a league in its third season (two played headless), sorted by the
// scouts' rating: the median time of the screen's pool read, its rows drawn and the tree sent.
bool measureCollegePool(int rounds, int seasons) {
    seedRandom(3);
    // Slot 3 makes way again, for a league of its own.
    if (!clearSlot(3) || !newHeadlessLeague(3)) return false;
    runSeasonDriver();
    if (!playSeasons(seasons)) return false;
    std::vector<double> samples;
    std::size_t bytes = 0;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch clock;
        auto pool = std::make_shared<CollegePoolVC>();
        application().setRootViewController(std::make_shared<NavigationController>(pool));
        bytes += application().treeText().text().size();
        samples.push_back(clock.seconds());
    }
    printFigure("ms_college_pool_tree", median(samples) * 1000);
    printFigure("college_pool_tree_bytes", static_cast<double>(bytes) / rounds);
    application().reset();
    return true;
}

// A new league in slot 3 played six weeks into its season, its first club (the user's) with
// exactly 53 players: the median time to open the roster tab on each of its panels, build its
// tree and serialise it; and the roster panel's when a write came before each opening.
bool measureRosterTab(int rounds) {
    seedRandom(1);
    if (!clearSlot(3) || !newHeadlessLeague(3)) return false;
    for (int week = 0; week < 6; ++week)
        if (!playMove()) return false;
    constexpr Int squad = 53;
    const std::string club = gameState().userTeam.name;
    store().write([&](WriteTx& tx) {
        auto players = tx.query<PlayerNew>(field(&PlayerNew::team) == club);
        for (std::size_t i = squad; i < players.size(); ++i)
            tx.update(*players[i], [](PlayerNew& p) { p.team = "Free Agent"; });
        const auto missing = std::max<Int>(squad - static_cast<Int>(players.size()), 0);
        for (PlayerNew* p :
             tx.query<PlayerNew>(field(&PlayerNew::team) == "Free Agent", {}, missing))
            tx.update(*p, [&](PlayerNew& q) { q.team = club; });
    });

    const char* names[] = {"roster", "cap", "stats", "schedule", "history"};
    double slowest = 0;
    for (int panel = 0; panel < 5; ++panel) {
        std::vector<double> times;
        std::size_t bytes = 0;
        for (int i = 0; i < rounds; ++i) {
            Stopwatch clock;
            auto roster = std::make_shared<MyTeamRosterVC>();
            roster->setNavSelected(panel);
            application().setRootViewController(std::make_shared<NavigationController>(roster));
            bytes += application().treeText().text().size();
            times.push_back(clock.seconds() * 1000);
        }
        const double middle = median(times);
        slowest = std::max(slowest, middle);
        printFigure(std::string("ms_roster_tree_") + names[panel], middle);
        printFigure(std::string("roster_tree_bytes_") + names[panel],
                    static_cast<double>(bytes) / rounds);
    }
    printFigure("ms_roster_tree", slowest);

    // The roster panel first opened after a write (a week played, a player moved): nothing the
    // screens keep from the store's last state holds.
    std::vector<double> cold;
    for (int i = 0; i < rounds; ++i) {
        store().write([](WriteTx&) {});
        Stopwatch clock;
        auto roster = std::make_shared<MyTeamRosterVC>();
        application().setRootViewController(std::make_shared<NavigationController>(roster));
        application().treeText().text();
        cold.push_back(clock.seconds() * 1000);
    }
    printFigure("ms_roster_tree_roster_after_write", median(cold));
    application().reset();
    return true;
}

// How many rounds each screen is built, and the most seasons a league plays before its screen:
// the league tab's plays that many (nine: into its tenth season; none: in its first), the player
// lists' and the college pool's three and two at most.
struct ScreenSizes {
    int rounds = 50;
    int seasons = 9;
    int playerListSeasons() const { return std::min(seasons, 3); }
    int collegePoolSeasons() const { return std::min(seasons, 2); }
};

// The measurements `--only` picks by name; the others print nothing.
bool measureNamed(const std::string& name, const ScreenSizes& sizes) {
    if (name == "roster") return measureRosterTab(sizes.rounds);
    if (name == "player_lists") return measurePlayerLists(sizes.rounds, sizes.playerListSeasons());
    if (name == "league") return measureLeagueTab(sizes.rounds, sizes.seasons);
    if (name == "college_pool") return measureCollegePool(sizes.rounds, sizes.collegePoolSeasons());
    return cannotGoOn("no measurement is named " + name);
}

int runScreen(const ScreenSizes& sizes, const std::vector<std::string>& only) {
    const int rounds = sizes.rounds;
    useTemporaryDataDirectory();
    if (!only.empty()) {
        mainRunLoop().useVirtualClock();
        registerStoryboard();
        for (const std::string& name : only)
            if (!measureNamed(name, sizes)) return 1;
        return 0;
    }
    if (!writeSaves()) return 1;
    mainRunLoop().useVirtualClock();
    registerStoryboard();
    // Shown once first: the look at the two files is save-check's figure, and the screen shown
    // again reads each file's kept verdict.
    application().setRootViewController(std::make_shared<SlotsVC>());
    application().treeText();
    std::size_t bytes = 0;
    Stopwatch clock;
    for (int i = 0; i < rounds; ++i) {
        application().setRootViewController(std::make_shared<SlotsVC>());
        bytes += application().treeText().text().size();
    }
    printFigure("ms_slots_tree", clock.seconds() * 1000 / rounds);
    printFigure("slots_tree_bytes", static_cast<double>(bytes) / rounds);

    // The inbox's social tab: its rows read, a window of them drawn, the tree serialised.
    if (!openSlot(1)) return 1;
    reloadGameState();
    if (!writeFeed(2'000)) return 1;
    bytes = 0;
    Stopwatch newsClock;
    for (int i = 0; i < rounds; ++i) {
        auto inbox = std::make_shared<NewsVC>();
        inbox->navSelected = 1;
        application().setRootViewController(std::make_shared<NavigationController>(inbox));
        bytes += application().treeText().text().size();
    }
    printFigure("ms_news_tree", newsClock.seconds() * 1000 / rounds);
    printFigure("news_tree_bytes", static_cast<double>(bytes) / rounds);
    application().reset();
    if (!measureLiveGame(std::max(1, rounds / 10))) return 1;
    for (const char* name : {"roster", "player_lists", "league", "college_pool"})
        if (!measureNamed(name, sizes)) return 1;
    return 0;
}

Command screenCommand(
    "screen",
    "build and serialise the view trees of the slot screen, the inbox, the live game, the "
    "roster tab, the league player lists, the league tab and the college pool",
    [](CLI::App& app) {
        auto sizes = std::make_shared<ScreenSizes>();
        addWholeNumber(app, "--rounds", sizes->rounds, "Times the screen is built", 1, 500);
        addWholeNumber(app, "--seasons", sizes->seasons,
                       "Seasons the league tab's league plays first, 0 for the tab in its first "
                       "season (the player lists' and the college pool's play three and two, or "
                       "this many if fewer)",
                       0, 30);
        auto only = std::make_shared<std::vector<std::string>>();
        app.add_option("--only", *only,
                       "Measure only these: roster, player_lists, league, college_pool")
            ->delimiter(',');
        return [sizes, only] { return runScreen(*sizes, *only); };
    });

}  // namespace
}  // namespace ostrel::bench
