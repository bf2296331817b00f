// A local web server for download tests, on a free port of 127.0.0.1: serves files by path,
// redirects by path, a 404 for anything else, and a path that answers too slowly. Header only:
// link the test program with cpp-httplib.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
            if (auto to = redirects_.find(req.path); to != redirects_.end()) {
                res.set_redirect(to->second);
                return;
            }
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
    // Answers `path` with a redirect to `location`, any address at all.
    void redirect(const std::string& path, std::string location) {
        redirects_[path] = std::move(location);
    }
    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // An address of this machine where nothing listens: a port taken and let go at once.
    static std::string closedAddress(const std::string& path) {
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof where;
        ::bind(sock, reinterpret_cast<sockaddr*>(&where), size);
        ::getsockname(sock, reinterpret_cast<sockaddr*>(&where), &size);
        ::close(sock);
        return "http://127.0.0.1:" + std::to_string(ntohs(where.sin_port)) + path;
    }

  private:
    httplib::Server server_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::string> redirects_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ostrel::testing
