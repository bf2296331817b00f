// The league tab's record book and final-score counts, read on a thread of its own with its own
// store connection, so the screen and the game's writes never wait for it. The results reach
// the main run loop in one step; a job dropped before it ends hands over nothing.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "league/record_books.h"

namespace ostrel {

class RecordBooksJob {
  public:
    RecordBooksJob() = default;
    RecordBooksJob(const RecordBooksJob&) = delete;
    RecordBooksJob& operator=(const RecordBooksJob&) = delete;
    // Asks the job to stop and waits for its thread; a hand-over still queued does nothing.
    ~RecordBooksJob();

    // Reads the selected save; `done` runs on the main run loop with what was found. Once only.
    void start(std::function<void(LeagueRecords)> done);
    // Waits until the thread has ended (its hand-over may still be queued on the main loop).
    void wait();

  private:
    std::shared_ptr<std::atomic<bool>> dropped_ = std::make_shared<std::atomic<bool>>(false);
    std::thread thread_;
};

}  // namespace ostrel
