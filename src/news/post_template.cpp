// Filling post templates.
#include "news/post_template.h"

#include "core/fatal.h"

namespace ostrel {

// Text between slots is copied unchanged, and the search resumes after each closing brace in the
// template, never in the output.
std::string fillTemplate(std::string_view text, std::initializer_list<Slot> slots) {
    std::string out;
    out.reserve(text.size() + 64);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t open = text.find('{', pos);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        OSTREL_CHECK(close != std::string_view::npos, "unclosed slot in a post template");
        out.append(text, pos, open - pos);
        const std::string_view key = text.substr(open + 1, close - open - 1);
        const Slot* slot = nullptr;
        // The loop runs to the end, so the last slot wins if a key is listed twice.
        for (const Slot& s : slots)
            if (s.key == key) slot = &s;
        OSTREL_CHECK(slot, "unknown slot in a post template: " + std::string(key));
        out.append(slot->value);
        pos = close + 1;
    }
    out.append(text.substr(pos));
    return out;
}

std::string_view templateEntry(std::span<const WeightedTemplate> rows, int index) {
    OSTREL_CHECK(index >= 0 && index < templateEntryCount(rows), "template entry out of range");
    // The index counts down only on rows with entries left in this round. With entries 2, 1, 1,
    // indexes 0 to 2 give the three rows and 3 gives the first again. The range check above
    // guarantees that the loop ends.
    for (int round = 0;; ++round)
        for (const WeightedTemplate& row : rows)
            if (row.entries > round && index-- == 0) return row.text;
}

}  // namespace ostrel
