/*
 * Counts committed writes and defines the hooks that installServices fills.
 */
#include "core/failed_event.h"

#include <atomic>

namespace ostrel {
namespace {
std::atomic<std::uint64_t> commits{0};
}  // namespace

void countCommittedWrite() {
    // Relaxed order suffices for a bare count: no increment is lost, but it orders no other data.
    commits.fetch_add(1, std::memory_order_relaxed);
}

std::uint64_t committedWrites() {
    return commits.load(std::memory_order_relaxed);
}

ServiceHook<std::string()> calendarPositionWords("calendarPositionWords");
ServiceHook<std::optional<std::string>()> saveCannotGoOnWords("saveCannotGoOnWords");
ServiceHook<void()> gameStateFromSave("gameStateFromSave");

}  // namespace ostrel
