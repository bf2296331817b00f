#include "ui/look/name_rule.h"

#include "core/utf8.h"
#include "ui/kit/alert_controller.h"

namespace ostrel {
namespace {

// Characters no name holds: the control characters (C0 with DEL, and C1), the line and
// paragraph separators and the byte-order mark, which break or hide a line; and the marks,
// embeddings, overrides and isolates that turn the direction of the text around, which would
// reorder every line that shows the name.
struct CodePointRange {
    char32_t first, last;
    bool control;
};
constexpr CodePointRange kRefusedInNames[] = {
    {0x0000, 0x001F, true},  {0x007F, 0x009F, true},  {0x2028, 0x2029, true},
    {0xFEFF, 0xFEFF, true},  {0x061C, 0x061C, false}, {0x200E, 0x200F, false},
    {0x202A, 0x202E, false}, {0x2066, 0x2069, false},
};

// The space separators: a name of these alone shows as nothing.
constexpr CodePointRange kSpaces[] = {
    {0x0020, 0x0020, false}, {0x00A0, 0x00A0, false}, {0x1680, 0x1680, false},
    {0x2000, 0x200A, false}, {0x202F, 0x202F, false}, {0x205F, 0x205F, false},
    {0x3000, 0x3000, false},
};

template <std::size_t N>
const CodePointRange* rangeHolding(const CodePointRange (&ranges)[N], char32_t point) {
    for (const CodePointRange& range : ranges)
        if (point >= range.first && point <= range.last) return &range;
    return nullptr;
}

}  // namespace

std::optional<std::string> nameRefusal(std::string_view name) {
    std::size_t characters = 0;
    bool shown = false;
    while (!name.empty()) {
        const std::optional<char32_t> point = takeCodePoint(name);
        if (!point) return "A name must be plain text.";
        if (const CodePointRange* refused = rangeHolding(kRefusedInNames, *point))
            return refused->control
                       ? "A name cannot hold line breaks, tabs or other control characters."
                       : "A name cannot hold marks that change the direction of the text.";
        if (++characters > longestName)
            return "A name can be at most " + std::to_string(longestName) + " characters long.";
        shown = shown || !rangeHolding(kSpaces, *point);
    }
    if (!shown) return "A name cannot be empty or only spaces.";
    return std::nullopt;
}

std::shared_ptr<AlertController> nameRefusalAlert(const std::string& refusal) {
    auto alert = AlertController::make("Invalid Name", refusal + " The name was not changed.");
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    return alert;
}

}  // namespace ostrel
