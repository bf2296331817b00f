// A local web server for download tests, on a free port of 127.0.0.1: serves files by path,
// a 404 for anything else, and a path that answers too slowly. Header only: link the test
// program with cpp-httplib.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace ostrel::testing {

class FileServer {
  public:
    FileServer() {
        server_.Get(R"(/slow)", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!stopping_ && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            res.set_content("[]", "application/json");
        });
        server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            auto file = files_.find(req.path);
            if (file == files_.end()) {
                res.status = 404;
                res.set_content("<html>Not Found</html>", "text/html");
                return;
            }
            res.set_content(file->second, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~FileServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    // Serves `text` at `path` ("/roster.json"); set before the download starts.
    void put(const std::string& path, std::string text) { files_[path] = std::move(text); }
    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server server_;
    std::map<std::string, std::string> files_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ostrel::testing
