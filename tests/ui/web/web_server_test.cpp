// The local server: only this machine's own address may use it, the tree and events go
// through the main run loop, and a bad event is refused in words.
#include "ui/web/web_server.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <future>

#include "support/temp_store.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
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
    httplib::Headers local() const { return {{"Host", "127.0.0.1:" + std::to_string(port)}}; }

    TempDataDir dir_;
    std::unique_ptr<WebServer> server;
    int port = 0;
    int taps = 0;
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
}

}  // namespace
}  // namespace ostrel::testing
