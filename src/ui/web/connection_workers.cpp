/*
 * Queues jobs under one mutex for threads started on demand and reused; shutdown lets them empty
 * the queue before joining them.
 */
#include "ui/web/connection_workers.h"

namespace ostrel {

ConnectionWorkers::~ConnectionWorkers() {
    shutdown();
}

void ConnectionWorkers::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        // With one worker idle, a second waiting job makes 2 > 1 and starts another thread.
        jobs_.push_back(std::move(job));
        // Past the bound, connections wait for a worker to come free.
        if (jobs_.size() > idle_ && threads_.size() < most_)
            threads_.emplace_back([this] { work(); });
    }
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Woken and joined with the mutex released, since each worker must retake it to leave its
    // wait.
    wake_.notify_all();
    for (auto& thread : threads_)
        if (thread.joinable()) thread.join();
}

void ConnectionWorkers::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        --idle_;
        if (jobs_.empty()) return;  // stopping, with nothing left to serve
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace ostrel
