// The HTTP server's workers: a thread for each open connection, made when one is needed and
// kept for the next, up to a bound. A connection holds its worker while it lasts (a stream
// for as long as its page is open, a half-sent request until it times out), so a fixed small
// pool would leave every other page waiting behind them.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ostrel {

class ConnectionWorkers : public httplib::TaskQueue {
  public:
    explicit ConnectionWorkers(std::size_t most) : most_(most) {}
    ~ConnectionWorkers() override;

    void enqueue(std::function<void()> job) override;
    void shutdown() override;

  private:
    void work();

    const std::size_t most_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
};

}  // namespace ostrel
