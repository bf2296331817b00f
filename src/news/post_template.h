// Post templates: fixed text with named slots ("{name}") filled in one pass, so a value is
// inserted exactly as it is, even when it looks like a slot itself.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace ostrel {

struct Slot {
    std::string_view key;
    std::string_view value;
};

// The text with each "{key}" replaced by its value; an unknown slot stops the program.
std::string fillTemplate(std::string_view text, std::initializer_list<Slot> slots);

// A post's text and its hashtag.
struct PostText {
    std::string text;
    std::string hashtag;
};

// Templates that are drawn more often than others are listed with their number of entries.
struct WeightedTemplate {
    int entries;
    std::string_view text;
};

// The template of entry `index` when each row fills `entries` consecutive places of one
// round after another: round one takes one entry of every row in order, round two one of
// every row with entries left, and so on.
constexpr int templateEntryCount(std::span<const WeightedTemplate> rows) {
    int total = 0;
    for (const WeightedTemplate& row : rows) total += row.entries;
    return total;
}
std::string_view templateEntry(std::span<const WeightedTemplate> rows, int index);

}  // namespace ostrel
