/*
 * Runs one job at a time by guarding a single flag with a mutex: start raises it, and the queued
 * closure lowers it as its last step and wakes stopAndWait.
 */
#include "ui/newgame/setup_job.h"

#include <condition_variable>
#include <exception>
#include <mutex>

#include "setup/setup_progress.h"
#include "store/store.h"
#include "ui/kit/run_loop.h"

namespace ostrel {
namespace {
std::mutex jobMutex;
std::condition_variable jobEnded;
bool jobRunning = false;
}  // namespace

bool SetupJob::start(std::function<void()> work, std::function<void(std::string)> failed) {
    {
        std::lock_guard lock(jobMutex);
        if (jobRunning) return false;
        jobRunning = true;
    }
    // Read before queueing, so the closure carries the file chosen at the start.
    const std::string file = selectedStoreFile();
    backgroundQueue().async([file, work = std::move(work), failed = std::move(failed)] {
        try {
            // The pin ends with the try block, before jobRunning clears, so the next job cannot
            // start while it is held.
            Store::Pin pin(file);
            work();
        } catch (const std::exception& e) {
            mainRunLoop().post([failed, message = std::string(e.what())] { failed(message); });
        }
        std::lock_guard lock(jobMutex);
        jobRunning = false;
        jobEnded.notify_all();
    });
    return true;
}

bool SetupJob::running() {
    std::lock_guard lock(jobMutex);
    return jobRunning;
}

void SetupJob::stopAndWait() {
    setSetupStopped(true);
    std::unique_lock lock(jobMutex);
    jobEnded.wait(lock, [] { return !jobRunning; });
}

}  // namespace ostrel
