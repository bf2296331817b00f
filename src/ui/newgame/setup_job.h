// The league build's queue: one build or import at a time, on the background queue, tied to
// the save file selected when it started whatever slot is chosen meanwhile. Stopping it sets
// the set-up's stop flag and waits until the job has ended, so nothing of it runs on after.
#pragma once

#include <functional>
#include <string>

namespace ostrel {

class SetupJob {
  public:
    // Runs `work` on the background queue with the selected save pinned; a failure of the
    // world it throws is handed to `failed` on the main loop. False when a job is running.
    static bool start(std::function<void()> work, std::function<void(std::string)> failed);
    static bool running();
    // From the main loop: stops the running job at its next check and waits for its end.
    static void stopAndWait();
};

}  // namespace ostrel
