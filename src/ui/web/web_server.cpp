#include "ui/web/web_server.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/random.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>

#include "core/defaults.h"
#include "core/json.h"
#include "ui/kit/application.h"
#include "ui/kit/events.h"
#include "ui/kit/run_loop.h"
#include "ui/web/connection_workers.h"

namespace ostrel {

// The settings file holds two import addresses, each typed into a field in one request.
static_assert(2 * WebServer::kMaxBodyBytes < largestSettingsFile);

namespace {

// A secret for this launch, from the system's source of unpredictable bytes (not the game's
// seedable random source).
std::string newSessionSecret() {
    unsigned char bytes[16];
    std::size_t got = 0;
    while (got < sizeof bytes) {
        const ssize_t n = ::getrandom(bytes + got, sizeof bytes - got, 0);
        if (n > 0) got += static_cast<std::size_t>(n);
    }
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

bool isApi(const std::string& path) {
    return path.rfind("/api/", 0) == 0;
}

// The HTTP library listens with room for 5 waiting connections; a page opening more at once
// would see the rest retried a second later. Listening again on the same socket widens it.
void widenBacklog(int port) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        int fd = -1;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        int listening = 0;
        socklen_t size = sizeof listening;
        sockaddr_in address{};
        socklen_t addressSize = sizeof address;
        if (::getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 && listening &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &addressSize) == 0 &&
            address.sin_family == AF_INET && ntohs(address.sin_port) == port)
            ::listen(fd, SOMAXCONN);
    }
}

void refuse(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    // The request's body, if any, is left unread: the connection cannot carry another request.
    res.set_header("Connection", "close");
    res.set_content(Json{{"error", why}}.dump(), "application/json");
}

}  // namespace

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

std::string WebServer::sessionCookieName() const {
    return "ostrel-session-" + std::to_string(options_.port);
}

bool WebServer::hasSession(const std::string& cookieHeader) const {
    if (session_.empty()) return false;
    const std::string wanted = sessionCookieName() + "=";
    std::size_t at = 0;
    while (at < cookieHeader.size()) {
        std::size_t end = cookieHeader.find(';', at);
        if (end == std::string::npos) end = cookieHeader.size();
        std::size_t begin = cookieHeader.find_first_not_of(' ', at);
        if (begin < end && cookieHeader.compare(begin, wanted.size(), wanted) == 0) {
            const std::string value =
                cookieHeader.substr(begin + wanted.size(), end - begin - wanted.size());
            // Compared in full whatever differs, so the time taken tells nothing of the secret.
            unsigned diff = value.size() != session_.size();
            for (std::size_t i = 0; i < session_.size(); ++i)
                diff |= static_cast<unsigned char>(i < value.size() ? value[i] : 0) ^
                        static_cast<unsigned char>(session_[i]);
            if (diff == 0) return true;
        }
        at = end + 1;
    }
    return false;
}

std::string WebServer::currentTree(const std::string& answeredPage) {
    Application::TreeText tree = application().treeText();
    const Json now = tree.top["now"];
    tree.top.erase("now");
    std::string content = tree.text();
    std::lock_guard lock(mutex_);
    bool changed = false;
    if (content != lastContent_ || lastTree_.empty()) {
        ++serial_;
        changed = true;
        // Its page has this tree in the answer to its event: its stream need not send it too.
        if (!answeredPage.empty() && pageStreams_.contains(answeredPage))
            answered_[answeredPage] = serial_;
    }
    // The clock, the serial and the launch (a page that reconnects to a later launch takes its
    // tree though the serial starts again) go in front of the tree written once.
    std::string text = R"({"launch":)" + std::to_string(launch_) + R"(,"now":)" + now.dump() +
                       R"(,"serial":)" + std::to_string(serial_);
    text.append(content.size() > 2 ? "," : "").append(content, 1);
    lastTree_ = std::move(text);
    if (changed) {
        lastContent_ = std::move(content);
        // Every open page hears of a change at once, whichever page's event made it.
        changed_.notify_all();
    }
    return lastTree_;
}

void WebServer::publish() {
    // The turn's last work answered a page with the tree as it is: building it again would only
    // keep the next event waiting.
    if (answeredAtCall_ == mainRunLoop().callsRun()) return;
    currentTree();
}

std::string WebServer::answer(const std::string& page) {
    std::string tree = currentTree(page);
    answeredAtCall_ = mainRunLoop().callsRun();
    return tree;
}

namespace {
// Ends the hold in progress, as the page that pressed would have if it had let go.
void releaseForGonePage() {
    mainRunLoop().post([] { application().handleEvent({{"type", "release"}, {"id", ""}}); });
}
}  // namespace

bool WebServer::takeStream(const std::string& page) {
    std::lock_guard lock(mutex_);
    if (streams_ >= kMaxStreams) return false;
    ++streams_;
    if (page.empty()) return true;
    ++pageStreams_[page];
    // A new page takes over (a reload is one): a hold of the page before it ends.
    if (!holder_.empty() && holder_ != page) {
        holder_.clear();
        releaseForGonePage();
    }
    return true;
}

void WebServer::releaseStream(const std::string& page) {
    std::lock_guard lock(mutex_);
    --streams_;
    if (page.empty() || --pageStreams_[page] > 0) return;
    pageStreams_.erase(page);
    answered_.erase(page);
    // Its page has gone without letting go of the button it held.
    if (holder_ == page) {
        holder_.clear();
        releaseForGonePage();
    }
}

bool WebServer::takesPress(const Json& event) {
    std::lock_guard lock(mutex_);
    if (event["type"] == "release") holder_.clear();
    if (!event.contains("page")) return true;
    const std::string& page = event["page"].get_ref<const std::string&>();
    // Only the page holding the button steps its hold: a page whose hold has been ended for it
    // (another page opened since) ticks nothing.
    if (event["type"] == "tick") return page == holder_;
    if (event["type"] != "press") return true;
    // A press that arrives after its page has gone would never be let go.
    if (!pageStreams_.contains(page)) return false;
    holder_ = page;
    return true;
}

bool WebServer::start(std::string* error) {
    session_ = newSessionSecret();
    launch_ = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    server_ = std::make_unique<httplib::Server>();
    httplib::Server& s = *server_;
    s.new_task_queue = [] { return new ConnectionWorkers(kMaxWorkers); };
    s.set_read_timeout(kTimeoutSeconds, 0);
    s.set_write_timeout(kTimeoutSeconds, 0);
    s.set_keep_alive_timeout(kTimeoutSeconds);
    s.set_payload_max_length(kMaxBodyBytes);
    // An answer goes out in two writes, head and body. Held back, the body would wait for the
    // head's acknowledgement, which a browser delays by some 40 ms on a connection it keeps
    // open. Set on the listening socket, it holds for every connection accepted from it.
    s.set_tcp_nodelay(!options_.holdSmallWrites);
    // The library's default lets a second server bind a port already taken (SO_REUSEPORT): two
    // games on one port would split a page's requests between them. A port in use must fail.
    s.set_socket_options([](int sock) {
        int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    // Only pages of this machine's own address may talk to the game: a page of any other site
    // (or a rebinding DNS name) is refused. The port is the bound one, set before the server
    // takes requests.
    const auto local = [this](const httplib::Request& req) {
        // One Host and at most one Origin: the first may be ours while a second names another
        // site, and which of them a layer in between reads is anybody's guess.
        if (req.get_header_value_count("Host") != 1 || req.get_header_value_count("Origin") > 1)
            return false;
        const std::string origin = req.get_header_value("Origin");
        return allowedHost(req.get_header_value("Host"), options_.port) &&
               (origin.empty() || allowedOrigin(origin, options_.port));
    };
    // Checked before a handler runs or a body is read.
    s.set_pre_routing_handler([this, local](const httplib::Request& req, httplib::Response& res) {
        // The library compresses every text answer (not a stream) whose request offers an
        // encoding, with Brotli at its slowest when offered, as every browser does: half a
        // second for a big screen's tree, where sending it on this machine costs a few ms. Its
        // distribution build has that compiled in, so the offer goes before anything answers.
        // The request is the library's own, made for this connection and not a constant.
        if (!options_.compressAnswers)
            const_cast<httplib::Request&>(req).headers.erase("Accept-Encoding");
        if (!local(req)) {
            refuse(res, 403, "Forbidden");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Another site's page cannot hold the cookie (SameSite=Strict), so it cannot open a
        // stream or send an event, even with requests that need no permission (an image tag).
        if (isApi(req.path) && !hasSession(req.get_header_value("Cookie"))) {
            refuse(res, 403, "no session: reload the page");
            return httplib::Server::HandlerResponse::Handled;
        }
        const bool reads = req.method == "GET" || req.method == "HEAD";
        if (!reads && !(req.method == "POST" && req.path == "/api/event")) {
            refuse(res, 405, "not allowed");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.has_header("Transfer-Encoding") && reads) {
            refuse(res, 400, "no body is taken here");
            return httplib::Server::HandlerResponse::Handled;
        }
        if (req.has_header("Content-Length")) {
            const std::string text = req.get_header_value("Content-Length");
            std::uint64_t length = 0;
            const auto [end, failed] =
                std::from_chars(text.data(), text.data() + text.size(), length);
            if (failed != std::errc() || end != text.data() + text.size()) {
                refuse(res, 400, "a bad length");
                return httplib::Server::HandlerResponse::Handled;
            }
            if (length > kMaxBodyBytes) {
                refuse(res, 413, "an event is at most 1 MB");
                return httplib::Server::HandlerResponse::Handled;
            }
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // The page gets the session with the client's files.
    s.set_post_routing_handler([this, local](const httplib::Request& req, httplib::Response& res) {
        if (!isApi(req.path) && local(req))
            res.set_header("Set-Cookie", sessionCookieName() + "=" + session_ +
                                             "; Path=/; SameSite=Strict; HttpOnly");
    });

    s.Get("/api/tree", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Cache-Control", "no-store");
        res.set_content(mainRunLoop().invoke([this] { return answer({}); }), "application/json");
    });

    s.Post("/api/event", [this](const httplib::Request&, httplib::Response& res,
                                const httplib::ContentReader& read) {
        // Read here rather than by the library, so a body sent in chunks is capped too.
        std::string body;
        bool tooLarge = false;
        read([&](const char* data, std::size_t length) {
            if (body.size() + length > kMaxBodyBytes) {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
        if (tooLarge) return refuse(res, 413, "an event is at most 1 MB");
        Json event = Json::parse(body, nullptr, false);
        if (event.is_discarded()) return refuse(res, 400, "an event is a JSON object");
        if (auto problem = eventProblem(event)) return refuse(res, 400, *problem);
        std::string tree = mainRunLoop().invoke([this, &event] {
            if (takesPress(event)) application().handleEvent(event);
            return answer(event.value("page", std::string()));
        });
        res.set_header("Cache-Control", "no-store");
        res.set_content(tree, "application/json");
    });

    s.Get("/api/stream", [this](const httplib::Request& req, httplib::Response& res) {
        // The page that opens it, when it says (a page names itself anew at each load).
        const std::string page = req.get_param_value("page");
        if (!takeStream(page)) {
            res.set_header("Retry-After", "5");
            return refuse(res, 503, "too many open pages");
        }
        // Held by the stream's provider: the count drops when the stream ends, however it ends.
        struct Hold {
            Hold(WebServer* s, std::string p) : server(s), page(std::move(p)) {}
            ~Hold() { server->releaseStream(page); }
            WebServer* server;
            std::string page;
        };
        auto held = std::make_shared<Hold>(this, page);
        res.set_header("Cache-Control", "no-store");
        auto sent = std::make_shared<unsigned long>(0);
        res.set_chunked_content_provider(
            "text/event-stream", [this, sent, held](size_t, httplib::DataSink& sink) {
                std::unique_lock lock(mutex_);
                // While its page holds a button, the stream is tried often: only a write tells
                // that the page has gone, and a hold at the end of its range changes nothing.
                const bool holds = !held->page.empty() && held->page == holder_;
                changed_.wait_for(lock,
                                  holds ? std::chrono::milliseconds(300) : std::chrono::seconds(10),
                                  [&] { return stopping_ || serial_ != *sent; });
                if (stopping_) return false;
                std::string message;
                if (serial_ != *sent && !lastTree_.empty()) {
                    *sent = serial_;
                    auto answered = answered_.find(held->page);
                    if (answered == answered_.end() || answered->second != serial_)
                        message = "data: " + lastTree_ + "\n\n";
                } else {
                    message = ": still here\n\n";  // keeps the connection open
                }
                if (message.empty()) return true;  // the next change, or a while, first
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
    widenBacklog(bound);
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        listenEnded_ = true;
    });
    return true;
}

void WebServer::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (server_ && thread_.joinable()) {
        // The library stops only a server already listening: one stopped at once after its
        // start would otherwise begin listening afterwards and never end.
        while (!server_->is_running() && !listenEnded_)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        server_->stop();
    }
    if (thread_.joinable()) thread_.join();
}

}  // namespace ostrel
