#include "ui/kit/tree_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ui/kit/view.h"

namespace ostrel {
namespace {

// As dump() writes it, but with U+FFFD for bytes that are not UTF-8: text from a damaged save
// shows as such rather than stopping the program.
std::string dumped(const Json& value) {
    // An indent of -1 gives compact text on one line, and `false` leaves valid characters beyond
    // ASCII unescaped.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Numbers and strings as Json::dump() writes them. The common cases are written here; the rest
// (fractions, text beyond ASCII) go through the library, so the text stays the same byte for
// byte.
void appendTreeFloat(double x, std::string& out) {
    // Whole numbers below 1e15 fit a long long exactly and get a trailing .0: 12 gives 12.0. From
    // 1e15 on the library switches to an exponent, and it writes NaN and infinity as null, so
    // those go to it.
    if (std::isfinite(x) && x == std::trunc(x) && std::fabs(x) < 1e15) {
        // The cast to long long would drop the sign of a negative zero.
        if (x == 0 && std::signbit(x)) {
            out += "-0.0";
            return;
        }
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x));
        out.append(digits, end.ptr);
        out += ".0";
        return;
    }
    out += Json(x).dump();
}

template <class Integer>
void appendTreeInteger(Integer n, std::string& out) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n);
    out.append(digits, end.ptr);
}

// One byte beyond ASCII sends the whole string to dumped(), which checks the UTF-8. Otherwise
// `run` marks the start of the text not yet copied: for a"b the quote at index 1 copies a, sets
// run to 2 and adds the escaped quote, and b follows after the loop.
void appendTreeString(std::string_view s, std::string& out) {
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += dumped(Json(std::string(s)));
            return;
        }
    out += '"';
    // Runs that need no escape go in whole.
    std::size_t run = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) continue;
        out.append(s.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                char code[8];
                std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
                out += code;
            }
        }
    }
    out.append(s.data() + run, s.size() - run);
    out += '"';
}

void appendTreeInsets(const Insets& i, std::string& out) {
    out += '[';
    appendTreeFloat(i.top, out);
    out += ',';
    appendTreeFloat(i.left, out);
    out += ',';
    appendTreeFloat(i.bottom, out);
    out += ',';
    appendTreeFloat(i.right, out);
    out += ']';
}

// Indexed by the numeric value of Axis, so the entries must keep the order of its enumerators.
const char* const kTreeAxes[] = {"v", "h", "z"};

// TreeWriter::layout() as text, its keys in the order dump() sorts them, after `,"layout":`;
// nothing for a layout of nothing but defaults, which the node leaves out.
void appendTreeLayout(const Layout& l, std::string& out) {
    // The first key written opens the object and later ones put a comma before themselves; the
    // closing brace depends on `first` having been cleared. With align "center" and wrap set the
    // result is ,"layout":{"align":"center","wrap":true}.
    bool first = true;
    auto key = [&](const char* name) {
        out += first ? ",\"layout\":{\"" : ",\"";
        first = false;
        out += name;
        out += "\":";
    };
    if (l.align != "stretch") {
        key("align");
        appendTreeString(l.align, out);
    }
    if (l.axis != Axis::Vertical) {
        key("axis");
        out += '"';
        out += kTreeAxes[static_cast<int>(l.axis)];
        out += '"';
    }
    if (l.byContent) {
        key("byContent");
        out += "true";
    }
    if (l.grow) {
        key("grow");
        appendTreeFloat(l.grow, out);
    }
    // Tests whether a height is set, not its value: a height of 0 is written, while a spacing of 0
    // is left out.
    if (l.height) {
        key("height");
        appendTreeFloat(*l.height, out);
    }
    if (l.justify != "start") {
        key("justify");
        appendTreeString(l.justify, out);
    }
    if (l.margin != Insets{}) {
        key("margin");
        appendTreeInsets(l.margin, out);
    }
    if (l.padding != Insets{}) {
        key("padding");
        appendTreeInsets(l.padding, out);
    }
    if (l.scroll) {
        key("scroll");
        out += "true";
    }
    if (l.spacing) {
        key("spacing");
        appendTreeFloat(l.spacing, out);
    }
    if (l.width) {
        key("width");
        appendTreeFloat(*l.width, out);
    }
    if (l.wrap) {
        key("wrap");
        out += "true";
    }
    if (!first) out += '}';
}

}  // namespace

// Every node of a tree repeats its font and layout: what most share (the system's family, not
// bold, a vertical stack) goes without saying.
Json TreeWriter::font(const Font& f) {
    Json j = {{"size", f.size}};
    if (f.family != "system") j["family"] = f.family;
    if (f.bold) j["bold"] = true;
    return j;
}

// Makes the same choices as appendTreeLayout(), so a field added to one must be added to the
// other. There it has to go in at its alphabetical place; here the order of the steps does not
// matter.
Json TreeWriter::layout(const Layout& l) {
    Json j = Json::object();
    if (l.axis != Axis::Vertical) j["axis"] = kTreeAxes[static_cast<int>(l.axis)];
    if (l.spacing) j["spacing"] = l.spacing;
    auto insets = [](const Insets& i) { return Json{i.top, i.left, i.bottom, i.right}; };
    if (l.padding != Insets{}) j["padding"] = insets(l.padding);
    if (l.margin != Insets{}) j["margin"] = insets(l.margin);
    if (l.align != "stretch") j["align"] = l.align;
    if (l.justify != "start") j["justify"] = l.justify;
    if (l.width) j["width"] = *l.width;
    if (l.height) j["height"] = *l.height;
    if (l.grow) j["grow"] = l.grow;
    if (l.scroll) j["scroll"] = true;
    if (l.wrap) j["wrap"] = true;
    if (l.byContent) j["byContent"] = true;
    return j;
}

// With scope "row3" a child named "title" gets row3/title; with no scope, just title. An unnamed
// second child of row3 gets row3.1, so its id shifts when a sibling is put in before it.
std::string TreeWriter::childId(const std::string& parentId, const std::string& scope,
                                const View& child, std::size_t index) {
    if (!child.name().empty()) return scope.empty() ? child.name() : scope + "/" + child.name();
    return parentId + "." + std::to_string(index);
}

Json TreeWriter::node(const View& view, const std::string& id) {
    if (writesText()) {
        std::string text;
        writeNode(view, id, text);
        // Pushed after the subtree is written, because a describe() may itself call node() and add
        // entries: a nested one takes 0, this one 1. The number travels as the subtype of an empty
        // binary value.
        subtrees_.push_back(std::move(text));
        return Json::binary({}, subtrees_.size() - 1);
    }
    // The index holds plain pointers, so a view must outlive its use through lookup(); a repeated
    // id leaves the later view in place.
    index_[id] = const_cast<View*>(&view);
    Json props = Json::object();
    currentId_ = id;
    view.describe(props, *this);
    Json j = {{"id", id}, {"kind", view.kind()}, {"props", std::move(props)}};
    if (Json l = layout(view.layout()); !l.empty()) j["layout"] = std::move(l);
    if (!view.subviews().empty() && view.treeHoldsChildren()) {
        // The scope applies to this view's children and is put back for its siblings. Scopes nest
        // through the ids: a scoping view with id row3/search gives its field the id
        // row3/search/searchField.
        const std::string saved = scope_;
        if (view.scopesChildren()) scope_ = id;
        Json children = Json::array();
        std::size_t i = 0;
        for (const auto& child : view.subviews()) {
            children.push_back(node(*child, childId(id, scope_, *child, i)));
            ++i;
        }
        scope_ = saved;
        j["children"] = std::move(children);
    }
    return j;
}

void TreeWriter::writeNode(const View& view, const std::string& id, std::string& out) {
    // The text goes to the browser only: events find their view through a document's index.
    Json props = Json::object();
    currentId_ = id;
    // Runs before the children although props come last in the text, so that the describe() calls
    // follow the same order as in node().
    view.describe(props, *this);
    // The keys in the order dump() sorts them: children, id, kind, layout, props.
    out += '{';
    if (!view.subviews().empty() && view.treeHoldsChildren()) {
        const std::string saved = scope_;
        if (view.scopesChildren()) scope_ = id;
        out += "\"children\":[";
        std::size_t i = 0;
        for (const auto& child : view.subviews()) {
            if (i) out += ',';
            writeNode(*child, childId(id, scope_, *child, i), out);
            ++i;
        }
        scope_ = saved;
        out += "],";
    }
    out += "\"id\":";
    appendTreeString(id, out);
    out += ",\"kind\":";
    appendTreeString(view.kind(), out);
    appendTreeLayout(view.layout(), out);
    out += ",\"props\":";
    appendText(props, out);
    out += '}';
}

std::string TreeWriter::text(const Json& value) const {
    std::string out;
    appendText(value, out);
    return out;
}

void TreeWriter::appendText(const Json& value, std::string& out) const {
    using Type = Json::value_t;
    switch (value.type()) {
        case Type::null:
            out += "null";
            return;
        case Type::boolean:
            out += value.get<bool>() ? "true" : "false";
            return;
        case Type::number_integer:
            appendTreeInteger(value.get<Json::number_integer_t>(), out);
            return;
        case Type::number_unsigned:
            appendTreeInteger(value.get<Json::number_unsigned_t>(), out);
            return;
        case Type::number_float:
            appendTreeFloat(value.get<double>(), out);
            return;
        case Type::string:
            appendTreeString(value.get_ref<const std::string&>(), out);
            return;
        case Type::array: {
            out += '[';
            bool first = true;
            for (const Json& item : value) {
                if (!first) out += ',';
                first = false;
                appendText(item, out);
            }
            out += ']';
            return;
        }
        case Type::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, item] : value.get_ref<const Json::object_t&>()) {
                if (!first) out += ',';
                first = false;
                appendTreeString(key, out);
                out += ':';
                appendText(item, out);
            }
            out += '}';
            return;
        }
        case Type::binary: {
            const auto& standIn = value.get_binary();
            if (standIn.has_subtype() && standIn.subtype() < subtrees_.size()) {
                out += subtrees_[static_cast<std::size_t>(standIn.subtype())];
                return;
            }
            break;
        }
        case Type::discarded:
            break;
    }
    out += dumped(value);
}

// Null for an unknown id, and for every id in the Text form, which records none.
View* TreeWriter::lookup(const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : it->second;
}

}  // namespace ostrel
