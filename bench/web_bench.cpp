// ostrel-bench web: the round trips of a page to the game's own server, on loopback with the
// title screen showing: the view tree fetched, and an event sent (the page's light style, which
// changes nothing) with the tree it answers, each timed on one connection kept open as a browser
// keeps it. Beside them, in the same run, the same round trips to a server that holds small
// writes back, as the server did before: its figures end in "_held". Median and worst, in ms.
#include <httplib.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench.h"
#include "ui/kit/application.h"
#include "ui/kit/run_loop.h"
#include "ui/shell/app_delegate.h"
#include "ui/shell/home_vc.h"
#include "ui/storyboard/storyboard.h"
#include "ui/web/web_server.h"

namespace ostrel::bench {
namespace {

struct RoundTrips {
    std::vector<double> tree, event;
};

// `rounds` round trips of each kind on one connection to a server of its own; false when one
// failed (it says why).
bool measureServer(bool holdSmallWrites, int rounds, RoundTrips& out) {
    WebServer server({0, OSTREL_WEB_DIR, holdSmallWrites});
    std::string error;
    if (!server.start(&error)) return cannotGoOn("the server cannot start: " + error);
    httplib::Client client("127.0.0.1", server.port());
    client.set_keep_alive(true);
    // As a browser does, so that only the server's writes can be held back.
    client.set_tcp_nodelay(true);
    const std::string host = "127.0.0.1:" + std::to_string(server.port());
    // The page, which brings the session cookie, opens the connection.
    auto page = client.Get("/", {{"Host", host}});
    if (!page || page->status != 200) return cannotGoOn("the page cannot be had from the server");
    const std::string setCookie = page->get_header_value("Set-Cookie");
    const httplib::Headers headers{{"Host", host},
                                   {"Cookie", setCookie.substr(0, setCookie.find(';'))}};
    const auto time = [&](std::vector<double>& times, auto call) {
        Stopwatch clock;
        auto reply = call();
        times.push_back(clock.seconds() * 1000);
        return reply && reply->status == 200;
    };
    for (int i = 0; i < rounds; ++i)
        if (!time(out.tree, [&] { return client.Get("/api/tree", headers); }))
            return cannotGoOn("the view tree was not sent");
    for (int i = 0; i < rounds; ++i)
        if (!time(out.event, [&] {
                return client.Post("/api/event", headers, R"({"type":"style","style":"light"})",
                                   "application/json");
            }))
            return cannotGoOn("the event was not taken");
    // Closed first, or the server would wait for the connection's next request to stop.
    client.stop();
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
    application().setRootViewController(std::make_shared<HomeVC>());
    // The server answers on the main run loop, which runs here as in the game; the round trips
    // run on a thread of their own.
    RunLoop& loop = mainRunLoop();
    RoundTrips held, atOnce;
    bool measured = false;
    std::thread page([&] {
        measured = measureServer(true, rounds, held) && measureServer(false, rounds, atOnce);
        loop.stop();
    });
    loop.run();
    page.join();
    if (!measured) return 1;
    for (const auto& [trips, suffix] : {std::pair{&atOnce, ""}, std::pair{&held, "_held"}}) {
        printRoundTrips("tree", trips->tree, suffix);
        printRoundTrips("event", trips->event, suffix);
    }
    return 0;
}

Command webCommand("web",
                   "round trips of the view tree and of an event to the game's server on one "
                   "kept-open connection, beside a server that holds small writes back",
                   [](CLI::App& app) {
                       auto rounds = std::make_shared<int>(100);
                       addWholeNumber(app, "--rounds", *rounds, "Round trips of each kind", 1,
                                      1000);
                       return [rounds] { return runWeb(*rounds); };
                   });

}  // namespace
}  // namespace ostrel::bench
