#include "ui/web/web_server.h"

#include <httplib.h>

#include <chrono>

#include "core/json.h"
#include "ui/kit/application.h"
#include "ui/kit/run_loop.h"

namespace ostrel {

WebServer::WebServer(WebServerOptions options) : options_(std::move(options)) {}

WebServer::~WebServer() {
    stop();
}

std::string WebServer::address() const {
    return "http://127.0.0.1:" + std::to_string(options_.port) + "/";
}

bool WebServer::allowedHost(const std::string& host, int port) {
    const std::string p = ":" + std::to_string(port);
    return host == "127.0.0.1" + p || host == "localhost" + p;
}

bool WebServer::allowedOrigin(const std::string& origin, int port) {
    const std::string p = ":" + std::to_string(port);
    return origin == "http://127.0.0.1" + p || origin == "http://localhost" + p;
}

std::string WebServer::currentTree() {
    Json tree = application().tree();
    const double now = tree.value("now", 0.0);
    tree.erase("now");
    std::string content = tree.dump();
    std::lock_guard lock(mutex_);
    if (content != lastContent_ || lastTree_.empty()) {
        lastContent_ = std::move(content);
        ++serial_;
    }
    tree["now"] = now;
    tree["serial"] = serial_;
    lastTree_ = tree.dump();
    return lastTree_;
}

void WebServer::publish() {
    unsigned long before;
    {
        std::lock_guard lock(mutex_);
        before = serial_;
    }
    currentTree();
    std::lock_guard lock(mutex_);
    if (serial_ != before) changed_.notify_all();
}

bool WebServer::start(std::string* error) {
    server_ = std::make_unique<httplib::Server>();
    httplib::Server& s = *server_;
    // Only pages of this machine's own address may talk to the game: a page of any other site
    // (or a rebinding DNS name) is refused before it reaches a handler. The port is the bound
    // one, set before the server takes requests.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        const std::string origin = req.get_header_value("Origin");
        if (!allowedHost(req.get_header_value("Host"), options_.port) ||
            (!origin.empty() && !allowedOrigin(origin, options_.port))) {
            res.status = 403;
            res.set_content("Forbidden", "text/plain");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    s.Get("/api/tree", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(mainRunLoop().invoke([this] { return currentTree(); }), "application/json");
    });

    s.Post("/api/event", [this](const httplib::Request& req, httplib::Response& res) {
        Json event = Json::parse(req.body, nullptr, false);
        if (event.is_discarded() || !event.is_object()) {
            res.status = 400;
            res.set_content("{\"error\":\"an event is a JSON object\"}", "application/json");
            return;
        }
        std::string tree = mainRunLoop().invoke([this, &event] {
            application().handleEvent(event);
            return currentTree();
        });
        res.set_header("Cache-Control", "no-store");
        res.set_content(tree, "application/json");
    });

    s.Get("/api/stream", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        auto sent = std::make_shared<unsigned long>(0);
        res.set_chunked_content_provider(
            "text/event-stream", [this, sent](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                changed_.wait_for(lock, std::chrono::seconds(10),
                                  [&] { return stopping_ || serial_ != *sent; });
                if (stopping_) return false;
                std::string message;
                if (serial_ != *sent && !lastTree_.empty()) {
                    *sent = serial_;
                    message = "data: " + lastTree_ + "\n\n";
                } else {
                    message = ": still here\n\n";  // keeps the connection open
                }
                lock.unlock();
                return sink.write(message.data(), message.size());
            });
    });

    if (!s.set_mount_point("/", options_.webRoot.string())) {
        if (error) *error = "the browser client is missing: no folder " + options_.webRoot.string();
        return false;
    }
    s.set_file_extension_and_mimetype_mapping("mjs", "text/javascript");
    s.set_file_extension_and_mimetype_mapping("woff2", "font/woff2");
    s.set_file_extension_and_mimetype_mapping("svg", "image/svg+xml");

    // Port 0 takes any free port; port() and address() then give the one bound.
    const int port = options_.port;
    const int bound = port == 0 ? s.bind_to_any_port("127.0.0.1")
                                : (s.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) {
        if (error)
            *error = "port " + std::to_string(port) +
                     " on 127.0.0.1 is in use; try --port with another number";
        return false;
    }
    options_.port = bound;
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    return true;
}

void WebServer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace ostrel
