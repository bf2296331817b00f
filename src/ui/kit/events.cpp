/*
 * Checks browser events against two tables before controls read them: one gives the kind of value
 * each field holds, the other the fields each event type must carry and its effect on a text field
 * being edited. eventProblem() tests kinds first and then required fields, and returns the first
 * problem as a sentence. A type without a rule passes the check, and knownEventType() tells it
 * apart.
 */
#include "ui/kit/events.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

namespace ostrel {
namespace {

enum class FieldKind { Text, Whole, Number, Flag, Ticks };

// A field named in a rule but missing from this table would be checked for presence only, not for
// its kind.
struct EventField {
    const char* name;
    FieldKind kind;
};

// Every field any event carries; a field an event does not use is not looked at.
constexpr EventField kEventFields[] = {
    {"type", FieldKind::Text},      {"id", FieldKind::Text},         {"action", FieldKind::Text},
    {"direction", FieldKind::Text}, {"style", FieldKind::Text},      {"text", FieldKind::Text},
    {"index", FieldKind::Whole},    {"section", FieldKind::Whole},   {"row", FieldKind::Whole},
    {"item", FieldKind::Whole},     {"toSection", FieldKind::Whole}, {"toRow", FieldKind::Whole},
    {"firstRow", FieldKind::Whole}, {"x", FieldKind::Number},        {"y", FieldKind::Number},
    {"on", FieldKind::Flag},        {"screen", FieldKind::Text},     {"page", FieldKind::Text},
    {"ticks", FieldKind::Ticks},
};

struct EventRule {
    std::string_view type;
    // "move" fills all five places, so a rule with more fields needs a larger array.
    std::array<const char*, 5> needs;  // the rest are null
    FieldEdit edit;
};

constexpr FieldEdit Keeps = FieldEdit::Keeps, Leaves = FieldEdit::Leaves, Own = FieldEdit::Own;

// The fields each event the kit takes must carry: its handlers read them and never guess one
// that is missing. An event of a type not listed here reaches no control.
constexpr EventRule kEventRules[] = {
    {"style", {"style"}, Keeps},
    {"alert", {"action"}, Leaves},
    {"back", {}, Leaves},
    {"tab", {"index"}, Leaves},
    {"tap", {"id"}, Leaves},
    {"press", {"id"}, Leaves},
    {"tick", {"id", "ticks"}, Keeps},  // only steps a hold
    {"release", {"id"}, Keeps},        // only ends a hold
    {"segment", {"id", "index"}, Leaves},
    {"switch", {"id", "on"}, Leaves},
    {"focus", {"id"}, Own},
    {"type", {"id", "text"}, Own},
    {"return", {"id"}, Own},
    {"blur", {"id"}, Own},
    {"cancel", {"id"}, Leaves},
    {"swipe", {"id", "direction"}, Leaves},
    {"select", {"id", "section", "row"}, Leaves},
    {"move", {"id", "section", "row", "toSection", "toRow"}, Leaves},
    {"swipeAction", {"id", "section", "row", "action"}, Leaves},
    {"scroll", {"id", "firstRow"}, Keeps},  // only pages a list
    {"selectItem", {"id", "section", "item"}, Leaves},
    {"scrollOffset", {"id", "x", "y"}, Keeps},
};

// Null for a type without a rule; each caller handles that case.
const EventRule* ruleOf(std::string_view type) {
    for (const EventRule& rule : kEventRules)
        if (rule.type == type) return &rule;
    return nullptr;
}

bool ofKind(const Json& value, FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return value.is_string();
        // An unsigned value is compared as unsigned, since a huge one could turn negative as a
        // signed integer and slip under the limit. 3000000000 is refused, and so is 2.0, which
        // JSON holds as a floating-point number. Negative values pass: whether an index exists is
        // for the control to decide.
        case FieldKind::Whole:
            // Controls read these as int.
            return value.is_number_integer() &&
                   (value.is_number_unsigned()
                        ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                        : value.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                              value.get<std::int64_t>() <= std::numeric_limits<int>::max());
        case FieldKind::Number:
            // Whole numbers count too; infinity and NaN do not.
            return value.is_number() && std::isfinite(value.get<double>());
        case FieldKind::Flag:
            return value.is_boolean();
        case FieldKind::Ticks:
            return value.is_number_integer() && value.get<std::int64_t>() >= 1 &&
                   value.get<std::int64_t>() <= kMostTicks;
    }
    return false;
}

// Ends the sentence eventProblem() builds: ticks of 0 give "must be a whole number from 1 to 600".
std::string kindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Text:
            return "a text";
        case FieldKind::Whole:
            return "a whole number";
        case FieldKind::Number:
            return "a number";
        case FieldKind::Flag:
            return "true or false";
        case FieldKind::Ticks:
            return "a whole number from 1 to " + std::to_string(kMostTicks);
    }
    return "";
}

}  // namespace

std::optional<std::string> eventProblem(const Json& event) {
    if (!event.is_object()) return "an event is a JSON object";
    if (!event.contains("type")) return "an event has a type";
    // Covers every listed field the event has, even one its type does not need: a "tap" whose "x"
    // is a text is refused.
    for (const EventField& field : kEventFields) {
        auto it = event.find(field.name);
        if (it != event.end() && !ofKind(*it, field.kind))
            return std::string("the field \"") + field.name + "\" must be " + kindName(field.kind);
    }
    // Reading the type as a string relies on the checks above: the event is an object, has a type,
    // and the loop found it to be a text.
    const std::string& type = event["type"].get_ref<const std::string&>();
    if (const EventRule* rule = ruleOf(type))
        for (const char* name : rule->needs)
            if (name && !event.contains(name))
                return "a \"" + type + "\" event needs the field \"" + name + "\"";
    return std::nullopt;
}

bool knownEventType(std::string_view type) {
    return ruleOf(type) != nullptr;
}

FieldEdit eventFieldEdit(std::string_view type) {
    const EventRule* rule = ruleOf(type);
    // An unknown type acts on nothing, so it leaves the edited field alone.
    return rule ? rule->edit : FieldEdit::Keeps;
}

}  // namespace ostrel
