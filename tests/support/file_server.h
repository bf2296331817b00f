// A local web server for download tests, on a free port of 127.0.0.1: serves files by path,
// each exactly as put (plain, or compressed with its Content-Encoding), redirects by path, a 404
// for anything else, and a path that answers too slowly. Header only: link the test program
// with cpp-httplib.
#pragma once

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>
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
            if (!file->second.encoding.empty())
                res.set_header("Content-Encoding", file->second.encoding);
            if (file->second.body.empty()) {
                res.set_content("", "application/json");
                return;
            }
            // cpp-httplib compresses a body it is handed whole for a client that accepts an
            // encoding; one from a provider of known length goes out as it is.
            auto body = std::make_shared<const std::string>(file->second.body);
            res.set_content_provider(
                body->size(), "application/json",
                [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    return sink.write(body->data() + offset,
                                      std::min(length, body->size() - offset));
                });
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
    void put(const std::string& path, std::string text) { files_[path] = {std::move(text), ""}; }
    // Serves `text` gzip-compressed at `path`, with "Content-Encoding: gzip", as hosts send
    // files.
    void putGzip(const std::string& path, const std::string& text) {
        std::string compressed;
        httplib::detail::gzip_compressor().compress(text.data(), text.size(), true,
                                                    [&](const char* data, std::size_t size) {
                                                        compressed.append(data, size);
                                                        return true;
                                                    });
        files_[path] = {std::move(compressed), "gzip"};
    }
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
    struct File {
        std::string body;
        std::string encoding;
    };
    httplib::Server server_;
    std::map<std::string, File> files_;
    std::map<std::string, std::string> redirects_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::thread thread_;
};

}  // namespace ostrel::testing
