// ostrel-bench web: the round trips of a page to the game's own server, on loopback, each timed
// on one connection kept open and asked as Chromium asks (offering its encodings). On the title
// screen: the view tree fetched, and an event sent (the page's light style, which changes
// nothing) with the tree it answers. On a new league's club tab bar: a tap on the Roster tab and
// one on the League tab, the biggest trees, each with the tree it answers. Beside them, in the
// same run, the title screen's round trips to a server that holds small writes back, as the
// server did before ("_held"), and the taps to one that compresses its answers for a client that
// offers an encoding, as it did before that ("_compressed"). Median and worst, in ms.
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench.h"
#include "core/json.h"
#include "ui/kit/application.h"
#include "ui/kit/run_loop.h"
#include "ui/shell/app_delegate.h"
#include "ui/shell/home_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/storyboard/storyboard.h"
#include "ui/web/web_server.h"

namespace ostrel::bench {
namespace {

// What Chromium offers with every request.
constexpr const char* browserEncodings = "gzip, deflate, br, zstd";

struct RoundTrips {
    std::vector<double> tree, event, roster, league;
    std::size_t rosterBytes = 0, leagueBytes = 0;
};

// A page's connection to a server of its own, kept open, with the session its page brought.
class Page {
  public:
    explicit Page(WebServer& server) : client_("127.0.0.1", server.port()) {
        client_.set_keep_alive(true);
        // As a browser does, so that only the server's writes can be held back.
        client_.set_tcp_nodelay(true);
        const std::string host = "127.0.0.1:" + std::to_string(server.port());
        headers_ = {{"Host", host}, {"Accept-Encoding", browserEncodings}};
        // The page, which brings the session cookie, opens the connection.
        auto page = client_.Get("/", headers_);
        if (!page || page->status != 200) return;
        const std::string setCookie = page->get_header_value("Set-Cookie");
        headers_.emplace("Cookie", setCookie.substr(0, setCookie.find(';')));
        opened_ = true;
    }
    bool opened() const { return opened_; }
    // The body of a request's answer, timed into `times`; none when it failed.
    std::optional<std::string> get(const std::string& path, std::vector<double>& times) {
        return timed(times, [&] { return client_.Get(path, headers_); });
    }
    std::optional<std::string> post(const Json& event, std::vector<double>& times) {
        return timed(times, [&] {
            return client_.Post("/api/event", headers_, event.dump(), "application/json");
        });
    }
    // Closed first, or the server would wait for the connection's next request to stop.
    void close() { client_.stop(); }

  private:
    template <class Call>
    std::optional<std::string> timed(std::vector<double>& times, Call call) {
        Stopwatch clock;
        auto reply = call();
        times.push_back(clock.seconds() * 1000);
        if (!reply || reply->status != 200) return std::nullopt;
        return reply->body;
    }

    httplib::Client client_;
    httplib::Headers headers_;
    bool opened_ = false;
};

// `rounds` round trips of each kind on the title screen, on one connection to a server of its
// own; false when one failed (it says why).
bool measureTitle(bool holdSmallWrites, int rounds, RoundTrips& out) {
    WebServer server({0, OSTREL_WEB_DIR, holdSmallWrites});
    std::string error;
    if (!server.start(&error)) return cannotGoOn("the server cannot start: " + error);
    Page page(server);
    if (!page.opened()) return cannotGoOn("the page cannot be had from the server");
    for (int i = 0; i < rounds; ++i)
        if (!page.get("/api/tree", out.tree)) return cannotGoOn("the view tree was not sent");
    for (int i = 0; i < rounds; ++i)
        if (!page.post({{"type", "style"}, {"style", "light"}}, out.event))
            return cannotGoOn("the event was not taken");
    page.close();
    server.stop();
    return true;
}

// The index of the club's tab of this title in a tree; -1 when it has none.
int tabIndex(const Json& tree, const std::string& title) {
    const Json& items = tree["screen"].value("items", Json::array());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].value("title", "") == title) return static_cast<int>(i);
    return -1;
}

// `rounds` taps on the Roster tab and on the League tab in turn, with the club's tab bar showing.
bool measureTabs(bool compressAnswers, int rounds, RoundTrips& out) {
    WebServer server({0, OSTREL_WEB_DIR, false, compressAnswers});
    std::string error;
    if (!server.start(&error)) return cannotGoOn("the server cannot start: " + error);
    Page page(server);
    if (!page.opened()) return cannotGoOn("the page cannot be had from the server");
    std::vector<double> unused;
    const auto tree = page.get("/api/tree", unused);
    const Json shown = Json::parse(tree.value_or("{}"), nullptr, false);
    const int roster = tabIndex(shown, "Roster"), league = tabIndex(shown, "League");
    if (roster < 0 || league < 0)
        return cannotGoOn("the club's tab bar has no Roster or League tab");
    for (int i = 0; i < rounds; ++i) {
        const auto rosterTree = page.post({{"type", "tab"}, {"index", roster}}, out.roster);
        const auto leagueTree = page.post({{"type", "tab"}, {"index", league}}, out.league);
        if (!rosterTree || !leagueTree) return cannotGoOn("a tap on a tab was not taken");
        out.rosterBytes = rosterTree->size();
        out.leagueBytes = leagueTree->size();
    }
    page.close();
    server.stop();
    return true;
}

void printRoundTrips(const std::string& name, const std::vector<double>& times,
                     const std::string& suffix) {
    printFigure("ms_" + name + "_median" + suffix, median(times));
    printFigure("ms_" + name + "_worst" + suffix, *std::ranges::max_element(times));
}

int runWeb(int rounds) {
    useTemporaryDataDirectory();
    AppDelegate().didFinishLaunching();
    registerStoryboard();
    // The league whose club tab bar is shown after the title screen.
    if (!newHeadlessLeague(1)) return 1;
    application().setRootViewController(std::make_shared<HomeVC>());
    // The server answers on the main run loop, which runs here as in the game; the round trips
    // run on a thread of their own.
    RunLoop& loop = mainRunLoop();
    RoundTrips held, atOnce, compressed;
    bool measured = false;
    std::thread page([&] {
        measured = measureTitle(true, rounds, held) && measureTitle(false, rounds, atOnce);
        if (measured) {
            loop.invoke(
                [] { application().setRootViewController(std::make_shared<MyTeamTabBarVC>()); });
            measured = measureTabs(true, rounds, compressed) && measureTabs(false, rounds, atOnce);
        }
        loop.stop();
    });
    loop.run();
    page.join();
    if (!measured) return 1;
    for (const auto& [trips, suffix] : {std::pair{&atOnce, ""}, std::pair{&held, "_held"}}) {
        printRoundTrips("tree", trips->tree, suffix);
        printRoundTrips("event", trips->event, suffix);
    }
    for (const auto& [trips, suffix] :
         {std::pair{&atOnce, ""}, std::pair{&compressed, "_compressed"}}) {
        printRoundTrips("roster_tab", trips->roster, suffix);
        printRoundTrips("league_tab", trips->league, suffix);
    }
    printFigure("kb_roster_tree", atOnce.rosterBytes / 1000.0);
    printFigure("kb_league_tree", atOnce.leagueBytes / 1000.0);
    return 0;
}

Command webCommand("web",
                   "round trips of the view tree, an event and the biggest tabs' taps to the "
                   "game's server on one kept-open connection, asked as a browser asks, beside a "
                   "server that holds small writes back and one that compresses its answers",
                   [](CLI::App& app) {
                       auto rounds = std::make_shared<int>(100);
                       addWholeNumber(app, "--rounds", *rounds, "Round trips of each kind", 1,
                                      1000);
                       return [rounds] { return runWeb(*rounds); };
                   });

}  // namespace
}  // namespace ostrel::bench
