// The one segue table: (source screen, identifier) -> how to reach the destination. Screens
// register their rows at start-up; performSegue looks them up and runs the prepare step.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace ostrel {

class ViewController;

enum class SegueKind {
    Show,     // pushed when the source is in a navigation stack, else presented
    Present,  // presented full screen over the source
    Unwind,   // back to the nearest screen that has the unwind action
};

struct Segue {
    std::string identifier;
    ViewController* source = nullptr;
    std::shared_ptr<ViewController> destination;
    ViewController* sender = nullptr;
    std::string unwindAction;
};

struct SegueRow {
    std::string source;
    std::string identifier;
    SegueKind kind = SegueKind::Show;
    std::function<std::shared_ptr<ViewController>()> make;  // Show and Present
    std::string unwindAction;                               // Unwind
};

void addSegue(SegueRow row);
const SegueRow* findSegue(const std::string& source, const std::string& identifier);
// Tests: forget every row.
void clearSegues();

// Helpers for the rows of a screen's file.
template <class Destination>
SegueRow showSegue(std::string source, std::string identifier) {
    return {std::move(source),
            std::move(identifier),
            SegueKind::Show,
            [] { return std::make_shared<Destination>(); },
            {}};
}
template <class Destination>
SegueRow presentSegue(std::string source, std::string identifier) {
    return {std::move(source),
            std::move(identifier),
            SegueKind::Present,
            [] { return std::make_shared<Destination>(); },
            {}};
}
inline SegueRow unwindSegue(std::string source, std::string identifier, std::string action) {
    return {std::move(source), std::move(identifier), SegueKind::Unwind, nullptr,
            std::move(action)};
}

}  // namespace ostrel
