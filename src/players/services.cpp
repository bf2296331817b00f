#include "players/services.h"

#include <atomic>

namespace ostrel {
namespace {
std::atomic<GreatGamePostWriter> greatGamePost{nullptr};
std::atomic<StaffFreeAgentAsk> staffAsk{nullptr};
}  // namespace

void installGreatGamePostWriter(GreatGamePostWriter writer) {
    greatGamePost = writer;
}

GreatGamePostWriter greatGamePostWriter() {
    return greatGamePost;
}

void installStaffFreeAgentAsk(StaffFreeAgentAsk ask) {
    staffAsk = ask;
}

StaffFreeAgentAsk staffFreeAgentAsk() {
    return staffAsk;
}

}  // namespace ostrel
