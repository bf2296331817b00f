// The league tab's record book and final-score counts, read on a worker thread of their own
// with its own store connection (kept from job to job, as opening one costs more than the
// reading), so the screen and the game's writes never wait for them. The results reach the
// main run loop in one step; a job dropped before it ends hands over nothing, and dropping one
// waits for nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "league/record_books.h"

namespace ostrel {

class RecordBooksJob {
  public:
    RecordBooksJob() = default;
    RecordBooksJob(const RecordBooksJob&) = delete;
    RecordBooksJob& operator=(const RecordBooksJob&) = delete;
    // Tells the job to stop at its next row; its hand-over, if queued already, does nothing.
    ~RecordBooksJob();

    // Reads the selected save; `done` runs on the main run loop with what was found. Once only.
    void start(std::function<void(LeagueRecords)> done);
    // Waits until the job has ended (its hand-over may still be queued on the main loop).
    void wait();

  private:
    struct State {
        std::atomic<bool> dropped{false};
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ostrel
