// The local server that shows the game in a browser: it serves the client in web/, the current
// view tree (GET /api/tree, and pushed on every change through server-sent events at
// /api/stream) and takes the player's events (POST /api/event). It listens on the loopback
// address only, refuses requests whose Host or Origin is not that address, and answers /api/
// only to pages holding this launch's session cookie, which the client's page receives with it.
// A button held down by a page is let go when that page's stream ends or a new page opens one.
// Each connection has a worker of its own (up to a bound), so open streams and slow clients
// never keep the others waiting; streams are capped, bodies too, and half-sent requests time out.
// No answer is compressed: the page is on the same machine, where sending costs less.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "core/json.h"

namespace httplib {
class Server;
}

namespace ostrel {

struct WebServerOptions {
    int port = 8080;                // 0: any free port
    std::filesystem::path webRoot;  // the folder holding index.html, style.css, dist/, icons/
    // Small writes held back until the last one is acknowledged, as the HTTP library does
    // unless told otherwise: only the bench sets it, to measure what that costs.
    bool holdSmallWrites = false;
    // Text answers compressed for a client that offers an encoding, as the HTTP library does
    // unless told otherwise (Brotli at its slowest): only the bench sets it, to measure what
    // that costs.
    bool compressAnswers = false;
};

class WebServer {
  public:
    explicit WebServer(WebServerOptions options);
    ~WebServer();

    // Binds 127.0.0.1:port (port 0: any free one) and serves on a thread of its own; false with
    // a reason when the port cannot be had.
    bool start(std::string* error);
    void stop();
    int port() const { return options_.port; }
    std::string address() const;

    // On the main run loop after each turn: sends the tree to every open page when it changed.
    void publish();

    // The request checks (also used by the tests).
    static bool allowedHost(const std::string& host, int port);
    static bool allowedOrigin(const std::string& origin, int port);
    // The session cookie's name: one per port, as browsers share cookies between the ports of
    // one host.
    std::string sessionCookieName() const;
    // Whether a Cookie header holds this launch's session.
    bool hasSession(const std::string& cookieHeader) const;

    static constexpr std::size_t kMaxBodyBytes = 1 << 20;
    static constexpr int kMaxStreams = 8;
    static constexpr std::size_t kMaxWorkers = 128;
    static constexpr int kTimeoutSeconds = 5;  // reading a request, writing a reply

  private:
    // The view tree as text, with a serial that grows whenever its content changes; every open
    // stream is woken when it does, but the stream of the page whose event's answer holds the
    // tree sends it no second time.
    std::string currentTree(const std::string& answeredPage = {});
    // The current tree as the answer to a request of `page` (none: a page that does not say).
    std::string answer(const std::string& page);
    // Streams counted, and by page: a hold ends when the stream of the page that pressed ends,
    // or when another page opens one.
    bool takeStream(const std::string& page);
    void releaseStream(const std::string& page);
    // Whether a press is taken: not from a page whose stream has already gone. A press taken
    // makes its page the holder; a release ends that. A tick is taken from the holder only.
    bool takesPress(const Json& event);

    WebServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::string session_;      // this launch's secret, in the page's cookie
    std::int64_t launch_ = 0;  // when this launch started (ms), sent with the serial
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string lastContent_;  // without the clock, to tell a real change
    std::string lastTree_;
    unsigned long serial_ = 0;
    unsigned long answeredAtCall_ = 0;  // the main loop's count of calls run at the last answer
    int streams_ = 0;
    std::map<std::string, int> pageStreams_;  // open streams by page
    std::map<std::string, unsigned long> answered_;  // the serial last answered to each page
    std::string holder_;                      // the page whose press may be held down
    bool stopping_ = false;
    std::atomic<bool> listenEnded_ = false;
};

}  // namespace ostrel
