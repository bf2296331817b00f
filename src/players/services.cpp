#include "players/services.h"

#include <atomic>

namespace ostrel {
namespace {
std::atomic<GreatGamePostWriter> greatGamePost{nullptr};
}  // namespace

void installGreatGamePostWriter(GreatGamePostWriter writer) {
    greatGamePost = writer;
}

GreatGamePostWriter greatGamePostWriter() {
    return greatGamePost;
}

}  // namespace ostrel
