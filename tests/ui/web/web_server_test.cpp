// The local server: only this machine's own address and this launch's page may use it, the
// tree and events go through the main run loop, bad or oversized requests are refused in
// words, open streams and half-sent requests do not keep other requests waiting, and the page
// gets its fonts from the game.
#include "ui/web/web_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <regex>
#include <thread>
#include <vector>

#include "support/temp_store.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/hold_repeat.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/view_controller.h"

namespace ostrel::testing {
namespace {

TEST(WebServerChecks, HostAndOriginMustBeTheLocalAddress) {
    EXPECT_TRUE(WebServer::allowedHost("127.0.0.1:8080", 8080));
    EXPECT_TRUE(WebServer::allowedHost("localhost:8080", 8080));
    for (const char* host :
         {"127.0.0.1:8081", "evil.example:8080", "127.0.0.1", "", "127.0.0.1:8080.evil.example"})
        EXPECT_FALSE(WebServer::allowedHost(host, 8080)) << host;
    EXPECT_TRUE(WebServer::allowedOrigin("http://127.0.0.1:8080", 8080));
    for (const char* origin :
         {"http://evil.example", "null", "https://127.0.0.1:8080", "http://127.0.0.1:9999"})
        EXPECT_FALSE(WebServer::allowedOrigin(origin, 8080)) << origin;
}

// The page's fonts come from the game itself, so that it draws the same offline and on a machine
// without them: the emoji font, named last in the page's stack, is served as a font.
TEST(WebServerFiles, ThePageGetsItsEmojiFontFromTheGame) {
    WebServer server(WebServerOptions{0, OSTREL_WEB_DIR});
    std::string error;
    ASSERT_TRUE(server.start(&error)) << error;
    httplib::Client client("127.0.0.1", server.port());
    const httplib::Headers host{{"Host", "127.0.0.1:" + std::to_string(server.port())}};
    auto css = client.Get("/style.css", host);
    ASSERT_TRUE(css);
    ASSERT_EQ(css->status, 200);
    EXPECT_NE(css->body.find(R"(sans-serif, "Noto Color Emoji"; })"), std::string::npos);
    std::smatch face;
    ASSERT_TRUE(std::regex_search(
        css->body, face,
        std::regex(
            R"re(@font-face \{\s*font-family: "Noto Color Emoji";[^}]*url\("([^"]+)"\))re")));
    auto font = client.Get(face[1].str(), host);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->status, 200) << face[1];
    EXPECT_EQ(font->get_header_value("Content-Type"), "font/woff2");
    EXPECT_EQ(font->body.substr(0, 4), "wOF2");
    server.stop();
}

// A second game started on the port of one already running is told so, instead of sharing the
// port and answering half of the first game's requests.
TEST(WebServerFiles, APortInUseIsNotShared) {
    WebServer first(WebServerOptions{0, OSTREL_WEB_DIR});
    std::string error;
    ASSERT_TRUE(first.start(&error)) << error;
    WebServer second(WebServerOptions{first.port(), OSTREL_WEB_DIR});
    EXPECT_FALSE(second.start(&error));
    EXPECT_NE(error.find("is in use"), std::string::npos) << error;
    first.stop();
}

// A connection of our own, for requests sent by halves and streams read as they come. Reads
// give up after a few seconds, well before the server's own time-outs and keep-alives.
class Connection {
  public:
    explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        timeval wait{4, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }
    ~Connection() { ::close(fd_); }
    bool connected() const { return connected_; }
    int localPort() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }
    bool send(const std::string& text) {
        return ::send(fd_, text.data(), text.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(text.size());
    }
    // What came until `marker` (or `otherwise`) had come `times` times, or the reads gave up.
    std::string readUntil(const std::string& marker, int times = 1,
                          const std::string& otherwise = {}) {
        char buffer[4096];
        const auto count = [&](const std::string& text) {
            int seen = 0;
            for (std::size_t at = got_.find(text); at != std::string::npos;
                 at = got_.find(text, at + 1))
                ++seen;
            return seen;
        };
        for (;;) {
            if (count(marker) >= times || (!otherwise.empty() && count(otherwise) >= times))
                return got_;
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n <= 0) return got_;
            got_.append(buffer, static_cast<std::size_t>(n));
        }
    }

  private:
    int fd_;
    bool connected_ = false;
    std::string got_;
};

class WebServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        mainRunLoop().reset();
        mainRunLoop().useVirtualClock();
        application().reset();
        auto screen = std::make_shared<ViewController>();
        application().setRootViewController(screen);
        auto* b = screen->view().add<Button>("pressMe");
        b->onTap = [this] { ++taps; };
        server = std::make_unique<WebServer>(WebServerOptions{0, dir_.path()});
        std::string error;
        ASSERT_TRUE(server->start(&error)) << error;
        port = server->port();
        ASSERT_GT(port, 0);
        // The page's files bring the session cookie.
        httplib::Client client("127.0.0.1", port);
        auto page = client.Get("/", {{"Host", host()}});
        ASSERT_TRUE(page);
        setCookie = page->get_header_value("Set-Cookie");
        cookie = setCookie.substr(0, setCookie.find(';'));
    }
    void TearDown() override {
        server->stop();
        application().reset();
        mainRunLoop().reset();
    }
    // Runs a request on another thread while this one turns the main loop.
    template <class F>
    auto request(F&& call) {
        auto reply = std::async(std::launch::async, std::forward<F>(call));
        while (reply.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            mainRunLoop().runUntilIdle();
        return reply.get();
    }
    std::string host() const { return "127.0.0.1:" + std::to_string(port); }
    httplib::Headers local() const { return {{"Host", host()}, {"Cookie", cookie}}; }
    // A request as a browser page of the game sends it, headers only.
    std::string head(const std::string& line, const std::string& more = "") const {
        return line + " HTTP/1.1\r\nHost: " + host() + "\r\nCookie: " + cookie + "\r\n" + more;
    }

    TempDataDir dir_;
    std::unique_ptr<WebServer> server;
    int port = 0;
    int taps = 0;
    std::string setCookie, cookie;
};

TEST_F(WebServerTest, TreeAndEventsOnlyForTheLocalAddress) {
    // Started on port 0, it answers at the port it bound and names it in its address.
    EXPECT_EQ(server->address(), "http://127.0.0.1:" + std::to_string(port) + "/");
    httplib::Client client("127.0.0.1", port);
    auto tree = request([&] { return client.Get("/api/tree", local()); });
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->status, 200);
    Json body = Json::parse(tree->body);
    EXPECT_EQ(body["screen"]["view"]["children"][0]["id"], "pressMe");
    EXPECT_EQ(body["serial"], 1);

    auto foreign = request([&] {
        return client.Get("/api/tree", {{"Host", "evil.example:" + std::to_string(port)}});
    });
    EXPECT_EQ(foreign->status, 403);
    httplib::Headers crossSite = local();
    crossSite.emplace("Origin", "http://evil.example");
    auto posted = request([&] {
        return client.Post("/api/event", crossSite, R"({"type":"tap","id":"pressMe"})",
                           "application/json");
    });
    EXPECT_EQ(posted->status, 403);
    EXPECT_EQ(taps, 0);

    auto tapped = request([&] {
        return client.Post("/api/event", local(), R"({"type":"tap","id":"pressMe"})",
                           "application/json");
    });
    EXPECT_EQ(tapped->status, 200);
    EXPECT_EQ(taps, 1);
    auto bad = request(
        [&] { return client.Post("/api/event", local(), "{not json", "application/json"); });
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(taps, 1);
    // An answer to an alert no longer open (a second click, another page) is no error.
    auto answer = request([&] {
        return client.Post("/api/event", local(), R"({"type":"alert","action":"OK"})",
                           "application/json");
    });
    EXPECT_EQ(answer->status, 200);
}

// A second Host or Origin header is refused as a foreign one is, whichever comes first: which of
// them a proxy or a cache in between would read is anybody's guess.
TEST_F(WebServerTest, ASecondHostOrOriginIsRefused) {
    const std::string ours = "Origin: http://" + host() + "\r\n";
    const std::string event = R"({"type":"tap","id":"pressMe"})";
    const auto post = [&](const std::string& more) {
        return "POST /api/event HTTP/1.1\r\n" + more + "Cookie: " + cookie +
               "\r\nContent-Length: " + std::to_string(event.size()) + "\r\n\r\n" + event;
    };
    const std::pair<std::string, int> cases[] = {
        {post("Host: " + host() + "\r\n" + ours), 200},
        {post("Host: " + host() + "\r\nHost: evil.example\r\n" + ours), 403},
        {post("Host: evil.example\r\nHost: " + host() + "\r\n" + ours), 403},
        {post("Host: " + host() + "\r\nHost: " + host() + "\r\n"), 403},
        {post("Host: " + host() + "\r\n" + ours + "Origin: http://evil.example\r\n"), 403},
        {post("Host: " + host() + "\r\nOrigin: http://evil.example\r\n" + ours), 403},
        {"GET / HTTP/1.1\r\nHost: " + host() + "\r\nHost: evil.example\r\n\r\n", 403},
    };
    for (const auto& [text, status] : cases) {
        const std::string reply = request([&] {
            Connection c(port);
            c.send(text);
            return c.readUntil("\r\n");
        });
        EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 " + std::to_string(status)) << text;
    }
    EXPECT_EQ(taps, 1);
}

// A stepper held down by one page: its stream names the page, and so does its press.
class StepperVC : public ViewController {
  public:
    HoldRepeat hold;
    int steps = 0;

  protected:
    void viewDidLoad() override {
        auto* label = view().add<Label>("salaryLabel");
        hold.attach(*view().add<Button>("moreSalaryBut"),
                    [this, label](int) { label->text = std::to_string(++steps); });
    }
};

// A hold ends with the page that started it, even when that page never lets go: when its stream
// ends (the page reloaded, closed or went elsewhere), or when a new page opens one; a press
// that comes after its page has gone starts nothing, and only the page holding the button steps
// its hold.
TEST_F(WebServerTest, AHoldEndsWithThePageThatStartedIt) {
    auto screen = std::make_shared<StepperVC>();
    application().setRootViewController(screen);
    httplib::Client client("127.0.0.1", port);
    const auto sendFrom = [&](const char* type, const std::string& page) {
        Json event{{"type", type}, {"id", "moreSalaryBut"}, {"page", page}};
        if (event["type"] == "tick") event["ticks"] = 1;
        return request(
            [&] { return client.Post("/api/event", local(), event.dump(), "application/json"); });
    };
    const auto press = [&](const std::string& page) { return sendFrom("press", page); };
    const auto openPage = [&](const std::string& page) {
        auto stream = std::make_unique<Connection>(port);
        stream->send(head("GET /api/stream?page=" + page, "\r\n"));
        EXPECT_NE(stream->readUntil("data: {").find("data: {"), std::string::npos);
        return stream;
    };
    // Held on until the hold ends or a few seconds have gone.
    const auto holdsOn = [&] {
        for (int i = 0; i < 100 && screen->hold.holding(); ++i) {
            server->publish();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            mainRunLoop().runUntilIdle();
        }
        return screen->hold.holding();
    };

    ASSERT_EQ(press("never-opened")->status, 200);
    EXPECT_FALSE(screen->hold.holding());

    auto first = openPage("first");
    auto other = openPage("other");
    ASSERT_EQ(press("first")->status, 200);
    EXPECT_TRUE(screen->hold.holding());
    ASSERT_EQ(sendFrom("tick", "first")->status, 200);
    EXPECT_EQ(screen->steps, 2);
    ASSERT_EQ(sendFrom("tick", "other")->status, 200);
    EXPECT_EQ(screen->steps, 2);
    first.reset();
    EXPECT_FALSE(holdsOn());
    ASSERT_EQ(press("first")->status, 200);  // sent before it went, arriving after
    EXPECT_FALSE(screen->hold.holding());

    auto again = openPage("again");
    ASSERT_EQ(press("again")->status, 200);
    EXPECT_TRUE(screen->hold.holding());
    auto reloaded = openPage("reloaded");
    mainRunLoop().runUntilIdle();
    EXPECT_FALSE(screen->hold.holding());
    const int steps = screen->steps;
    ASSERT_EQ(sendFrom("tick", "again")->status, 200);
    EXPECT_EQ(screen->steps, steps);
}

TEST_F(WebServerTest, EveryApiRequestNeedsThisLaunchsSessionCookie) {
    EXPECT_EQ(setCookie.substr(0, setCookie.find('=') + 1),
              "ostrel-session-" + std::to_string(port) + "=");
    EXPECT_NE(setCookie.find("; SameSite=Strict"), std::string::npos);
    EXPECT_NE(setCookie.find("; HttpOnly"), std::string::npos);
    EXPECT_EQ(cookie.size(),
              std::string("ostrel-session-=").size() + std::to_string(port).size() + 32);

    httplib::Client client("127.0.0.1", port);
    const std::string forged =
        cookie.substr(0, cookie.size() - 1) + (cookie.back() == '0' ? "1" : "0");
    for (const httplib::Headers& headers :
         {httplib::Headers{{"Host", host()}},
          httplib::Headers{{"Host", host()}, {"Cookie", forged}}}) {
        // An image tag of another site: our Host, no Origin, and no cookie of ours.
        EXPECT_EQ(client.Get("/api/tree", headers)->status, 403);
        EXPECT_EQ(client.Get("/api/stream", headers)->status, 403);
        EXPECT_EQ(
            client
                .Post("/api/event", headers, R"({"type":"tap","id":"pressMe"})", "application/json")
                ->status,
            403);
    }
    EXPECT_EQ(taps, 0);
    httplib::Headers both = local();
    both.find("Cookie")->second = "theme=dark; " + cookie;
    auto tree = request([&] { return client.Get("/api/tree", both); });
    EXPECT_EQ(tree->status, 200);
    EXPECT_TRUE(Json::parse(tree->body).contains("launch"));
}

TEST_F(WebServerTest, OversizedMalformedOrMistypedRequestsAreRefused) {
    httplib::Client client("127.0.0.1", port);
    const std::pair<std::string, int> cases[] = {
        {head("POST /api/event", "Content-Length: 2000000\r\n\r\n"), 413},
        {head("POST /api/event", "Transfer-Encoding: chunked\r\n\r\n") + "180000\r\n" +
             std::string(0x180000, ' ') + "\r\n0\r\n\r\n",
         413},
        {head("PUT /api/event", "Content-Length: 2\r\n\r\n{}"), 405},
        {head("GET /api/tree", "Transfer-Encoding: chunked\r\n\r\n"), 400},
    };
    for (const auto& [text, status] : cases) {
        Connection c(port);
        c.send(text);
        const std::string reply = c.readUntil("\r\n");
        EXPECT_EQ(reply.substr(0, 12), "HTTP/1.1 " + std::to_string(status)) << text.substr(0, 40);
    }
    // A field of the wrong kind, or one the event's control would read and is missing.
    const std::pair<const char*, const char*> refused[] = {
        {R"({"type":5})", "the field \"type\" must be a text"},
        {R"({"type":"tap","id":["pressMe"]})", "the field \"id\" must be a text"},
        {R"({"type":"tap"})", "a \"tap\" event needs the field \"id\""},
        {R"({"type":"move","id":"pressMe","section":0,"row":0,"toRow":1})",
         "a \"move\" event needs the field \"toSection\""},
    };
    for (const auto& [body, why] : refused) {
        // Turning the main loop, so that an event let through is answered rather than waited on.
        auto reply =
            request([&] { return client.Post("/api/event", local(), body, "application/json"); });
        ASSERT_TRUE(reply) << body;
        EXPECT_EQ(reply->status, 400) << body;
        EXPECT_EQ(Json::parse(reply->body)["error"], why) << body;
    }
    EXPECT_EQ(taps, 0);
}

TEST_F(WebServerTest, OpenStreamsAndHalfSentRequestsKeepNobodyWaiting) {
    httplib::Client client("127.0.0.1", port);
    ASSERT_EQ(request([&] { return client.Get("/api/tree", local()); })->status, 200);
    std::vector<std::unique_ptr<Connection>> streams, halves;
    int open = 0, refused = 0;
    for (int i = 0; i < 20; ++i) {
        auto c = std::make_unique<Connection>(port);
        c->send(head("GET /api/stream", "\r\n"));
        // A refused stream's connection stays open for a next request: its reply ends its body.
        const std::string reply = c->readUntil("\n\n", 1, "pages\"}");
        if (reply.find("HTTP/1.1 200") == 0 && reply.find("data: {") != std::string::npos) ++open;
        if (reply.find("HTTP/1.1 503") == 0) ++refused;
        streams.push_back(std::move(c));
    }
    EXPECT_EQ(open, WebServer::kMaxStreams);
    EXPECT_EQ(refused, 20 - WebServer::kMaxStreams);
    for (int i = 0; i < 50; ++i) {
        halves.push_back(std::make_unique<Connection>(port));
        ASSERT_TRUE(halves.back()->connected());
        halves.back()->send("GET /api/tree HTTP/1.1\r\nHost: " + host() + "\r\n");  // and no more
    }
    // Answered while all of them are held open, before the server gives up on the halves.
    client.set_connection_timeout(4);
    client.set_read_timeout(4);
    auto tree = request([&] { return client.Get("/api/tree", local()); });
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->status, 200);
}

// The server's end of the connection from `peerPort`, among this process's own sockets; -1 when
// there is none.
int acceptedSocket(int serverPort, int peerPort) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const std::string name = entry.path().filename().string();
        int fd = -1;
        if (std::from_chars(name.data(), name.data() + name.size(), fd).ec != std::errc()) continue;
        sockaddr_in self{}, peer{};
        socklen_t selfSize = sizeof self, peerSize = sizeof peer;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&self), &selfSize) == 0 &&
            ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerSize) == 0 &&
            self.sin_family == AF_INET && ntohs(self.sin_port) == serverPort &&
            ntohs(peer.sin_port) == peerPort)
            return fd;
    }
    return -1;
}

// The server answers in two writes, its head and its body: a connection that held the second
// back until the first was acknowledged would make a page that keeps its connection open wait
// for the browser's delayed acknowledgement at every answer, stream or not.
TEST_F(WebServerTest, EveryConnectionSendsSmallWritesAtOnce) {
    Connection tree(port), stream(port);
    tree.send(head("GET /api/tree", "\r\n"));
    stream.send(head("GET /api/stream", "\r\n"));
    EXPECT_NE(request([&] { return tree.readUntil("\"serial\""); }).find("HTTP/1.1 200"),
              std::string::npos);
    EXPECT_NE(stream.readUntil("data: {").find("data: {"), std::string::npos);
    for (const Connection* c : {&tree, &stream}) {
        const int accepted = acceptedSocket(port, c->localPort());
        ASSERT_GE(accepted, 0);
        int noDelay = 0;
        socklen_t size = sizeof noDelay;
        ASSERT_EQ(::getsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &noDelay, &size), 0);
        EXPECT_TRUE(noDelay);
    }
}

// Every browser offers Brotli, which the HTTP library would use at its slowest setting on any
// text answer: half a second for a big screen's tree, on a server of the same machine, where
// sending costs nothing. Each kind of answer goes out as it is, to a request that offers
// encodings as Chromium does.
TEST_F(WebServerTest, NoAnswerIsCompressed) {
    for (const char* file : {"index.html", "style.css", "app.js", "icon.svg"})
        std::ofstream(dir_.path() / file) << "a text the library would compress\n";
    const std::string offers = "Accept-Encoding: gzip, deflate, br, zstd\r\n";
    const std::string event = R"({"type":"tap","id":"pressMe"})";
    const std::pair<std::string, std::string> cases[] = {
        {head("GET /api/tree", offers + "\r\n"), "\"serial\""},
        {head("POST /api/event", offers + "Content-Type: application/json\r\nContent-Length: " +
                                     std::to_string(event.size()) + "\r\n\r\n") +
             event,
         "\"serial\""},
        {head("GET /api/stream", offers + "\r\n"), "data: {"},
        {head("GET /", offers + "\r\n"), "compress"},
        {head("GET /style.css", offers + "\r\n"), "compress"},
        {head("GET /app.js", offers + "\r\n"), "compress"},
        {head("GET /icon.svg", offers + "\r\n"), "compress"},
        // A refusal is an answer too.
        {"GET /api/tree HTTP/1.1\r\nHost: evil.example\r\n" + offers + "\r\n", "Forbidden"},
    };
    for (const auto& [text, body] : cases) {
        const std::string reply = request([&] {
            Connection c(port);
            c.send(text);
            return c.readUntil(body);
        });
        const std::string head = reply.substr(0, reply.find("\r\n\r\n"));
        EXPECT_EQ(reply.substr(0, 9), "HTTP/1.1 ") << text.substr(0, 40);
        EXPECT_NE(reply.find(body), std::string::npos) << text.substr(0, 40) << ": " << head;
        EXPECT_EQ(head.find("Content-Encoding"), std::string::npos)
            << text.substr(0, 40) << ": " << head;
    }
    EXPECT_EQ(taps, 1);
}

// The page whose event made the change has it in the event's answer; its stream does not send
// it again, the others' send it at once.
TEST_F(WebServerTest, AnEventFromOnePageReachesEveryOpenPageAtOnce) {
    auto* shown = application().rootViewController()->view().add<Button>("shown");
    httplib::Client client("127.0.0.1", port);
    ASSERT_EQ(request([&] { return client.Get("/api/tree", local()); })->status, 200);
    Connection first(port), second(port);
    for (auto [page, name] : {std::pair{&first, "first"}, std::pair{&second, "second"}}) {
        page->send(head(std::string("GET /api/stream?page=") + name, "\r\n"));
        ASSERT_NE(page->readUntil("data: {").find("data: {"), std::string::npos);
    }
    std::string title = "pressed";
    static_cast<Button*>(application().rootViewController()->view().find("pressMe"))->onTap = [&] {
        shown->title = title;
    };
    const auto tapFrom = [&](const std::string& page) {
        return request([&] {
            return client.Post("/api/event", local(),
                               Json{{"type", "tap"}, {"id", "pressMe"}, {"page", page}}.dump(),
                               "application/json");
        });
    };
    auto answer = tapFrom("first");
    ASSERT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("\"pressed\""), std::string::npos);
    // Well before the streams' ten-second keep-alive.
    EXPECT_NE(second.readUntil("data: {", 2).find("\"pressed\""), std::string::npos);
    title = "again";
    ASSERT_EQ(tapFrom("second")->status, 200);
    const std::string heard = first.readUntil("data: {", 2);
    EXPECT_EQ(heard.find("\"pressed\""), std::string::npos);
    EXPECT_NE(heard.find("\"again\""), std::string::npos);
}

// A view that counts how often the tree is built.
class CountedView : public View {
  public:
    using View::View;
    mutable int built = 0;
    void describe(Json& props, TreeWriter& writer) const override {
        ++built;
        View::describe(props, writer);
    }
};

// The tree an event's answer holds is not built again after the turn that answered it (which
// would keep the next event waiting), but anything that ran since is sent to every page.
TEST_F(WebServerTest, ATreeAnsweredIsNotBuiltAgainByItsTurn) {
    auto* counted = application().rootViewController()->view().add<CountedView>("counted");
    auto* shown = application().rootViewController()->view().add<Label>("shown");
    httplib::Client client("127.0.0.1", port);
    ASSERT_EQ(request([&] { return client.Get("/api/tree", local()); })->status, 200);
    Connection page(port);
    page.send(head("GET /api/stream", "\r\n"));
    ASSERT_NE(page.readUntil("data: {").find("data: {"), std::string::npos);
    ASSERT_EQ(request([&] {
                  return client.Post("/api/event", local(), R"({"type":"tap","id":"pressMe"})",
                                     "application/json");
              })->status,
              200);
    const int built = counted->built;
    server->publish();
    EXPECT_EQ(counted->built, built);
    mainRunLoop().post([&] { shown->text = "posted"; });
    mainRunLoop().runUntilIdle();
    server->publish();
    EXPECT_EQ(counted->built, built + 1);
    EXPECT_NE(page.readUntil("\"posted\"").find("\"posted\""), std::string::npos);
}

}  // namespace
}  // namespace ostrel::testing
