// The local server that shows the game in a browser: it serves the client in web/, the current
// view tree (GET /api/tree, and pushed on every change through server-sent events at
// /api/stream) and takes the player's events (POST /api/event). It listens on the loopback
// address only and refuses requests whose Host or Origin is not that address.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace ostrel {

struct WebServerOptions {
    int port = 8080;                // 0: any free port
    std::filesystem::path webRoot;  // the folder holding index.html, style.css, dist/, icons/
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

  private:
    // The view tree as text, with a serial that grows whenever its content changes.
    std::string currentTree();

    WebServerOptions options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string lastContent_;  // without the clock, to tell a real change
    std::string lastTree_;
    unsigned long serial_ = 0;
    bool stopping_ = false;
};

}  // namespace ostrel
