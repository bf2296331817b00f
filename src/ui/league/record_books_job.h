// The league tab's record book and final-score counts, read on a worker thread of their own
// with a store connection of the job's own, so the screen and the game's writes never wait for
// them. A job reads the save that was open when it started, whatever slot is chosen meanwhile,
// and its results reach the main run loop in one step, only while that save is still the open
// one; a job dropped before it ends hands over nothing, and dropping one waits for nothing.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "league/record_books.h"

namespace ostrel {

// What tells one save from another: its file, and the game stored in it, as a new game started
// in the same slot is another save.
struct OpenSave {
    std::string file;
    std::string game;
    bool operator==(const OpenSave&) const = default;
};
// The save open now; an empty file when none is.
OpenSave openSave();

class RecordBooksJob {
  public:
    RecordBooksJob() = default;
    RecordBooksJob(const RecordBooksJob&) = delete;
    RecordBooksJob& operator=(const RecordBooksJob&) = delete;
    // Tells the job to stop at its next row; its hand-over, if queued already, does nothing.
    ~RecordBooksJob();

    // Reads the open save; on the main run loop `done` then runs with what was found, or
    // `failed` when the save could not be read, neither once another save is open. Once only,
    // unless the job failed.
    void start(std::function<void(LeagueRecords)> done, std::function<void()> failed);
    // Waits until the job has ended (its hand-over may still be queued on the main loop).
    void wait();
    // Whether the last job's failure was handed over: start() may then try again.
    bool failed() const { return state_ && state_->failed; }

  private:
    struct State {
        std::atomic<bool> dropped{false};
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        // Set on the main loop when the job's failure is handed over.
        bool failed = false;
    };
    std::shared_ptr<State> state_;
};

}  // namespace ostrel
