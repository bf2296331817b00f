#include "core/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace ostrel {

std::string DecodeError::message() const {
    std::string where = path.empty() ? "the document" : path;
    switch (kind) {
        case Kind::TypeMismatch:
            return "Type mismatch at " + where + ": expected " + detail + ".";
        case Kind::ValueNotFound:
            return "Value not found at " + where + ": expected " + detail + ", found null.";
        case Kind::KeyNotFound:
            return "Key not found: \"" + detail + "\" is missing at " + where + ".";
        case Kind::DataCorrupted:
            return "Corrupted data at " + where + (detail.empty() ? "." : ": " + detail + ".");
    }
    return "Unreadable data.";
}

DecodeException::DecodeException(DecodeError error)
    : error_(std::move(error)), text_(error_.message()) {}

std::string shownText(std::string_view text) {
    constexpr std::size_t shown = 40;
    return text.size() <= shown ? std::string(text) : std::string(text.substr(0, shown)) + "...";
}

namespace {

// 2^63, the first whole number past an Int.
constexpr double intReach = 9223372036854775808.0;
// Where a refusal says an Int reaches.
std::string intRange() {
    return std::to_string(std::numeric_limits<std::int64_t>::min()) + " ... " +
           std::to_string(std::numeric_limits<std::int64_t>::max());
}

// The parser keeps a number past an unsigned 64-bit one as a double, which cannot say what the
// text wrote, and refuses one past a double. Such a number is kept as its text, in a binary value
// of one of these subtypes: JSON text has no binary values, so one of a parsed document is always
// such a number.
constexpr std::uint8_t writtenNumber = 0x23;  // 2^63 or more either way
constexpr std::uint8_t tinyNumber = 0x24;     // not 0, yet closer to it than any double

// The text of a number kept as written, of that subtype; nothing for any other value.
std::optional<std::string_view> writtenText(const Json& v, std::uint8_t subtype) {
    if (!v.is_binary() || !v.get_binary().has_subtype() || v.get_binary().subtype() != subtype)
        return std::nullopt;
    const auto& bytes = v.get_binary();
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Builds the document as the library's own parser does, keeping the text of a whole number past
// an Int and of a number no double holds, and stopping past `deepest` levels.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    DocumentBuilder(Json& root, std::size_t deepest)
        : json_sax_dom_parser(root, false), deepest_(deepest) {}

    bool number_float(double value, const std::string& text) {
        const auto exponent = text.find_first_of("eE");
        // Written without a point or exponent, it is a whole number past 64 bits.
        const bool whole = exponent == std::string::npos && text.find('.') == std::string::npos;
        const bool tiny = value == 0 && text.find_first_of("123456789") < exponent;
        if (!whole && !tiny && std::fabs(value) < intReach)
            return json_sax_dom_parser::number_float(value, text);
        Json::binary_t kept(std::vector<std::uint8_t>(text.begin(), text.end()),
                            tiny ? tinyNumber : writtenNumber);
        return binary(kept);
    }
    bool start_object(std::size_t size) {
        return deeper() && json_sax_dom_parser::start_object(size);
    }
    bool start_array(std::size_t size) {
        return deeper() && json_sax_dom_parser::start_array(size);
    }
    bool end_object() {
        --depth_;
        return json_sax_dom_parser::end_object();
    }
    bool end_array() {
        --depth_;
        return json_sax_dom_parser::end_array();
    }

    bool tooDeep() const { return depth_ > deepest_; }

  private:
    bool deeper() { return ++depth_ <= deepest_; }
    std::size_t deepest_;
    std::size_t depth_ = 0;
};

// Reads the text token by token as the library's own parser does, but hands a number past a
// double to the builder with its text instead of ending there. In one pass, without recursion;
// false for text that is no JSON document or that the builder stops.
bool buildDocument(std::string_view text, DocumentBuilder& builder) {
    using Input = decltype(nlohmann::detail::input_adapter(text.data(), text.data()));
    using Lexer = nlohmann::detail::lexer<Json, Input>;
    using Token = Lexer::token_type;
    constexpr auto unknownSize = static_cast<std::size_t>(-1);
    Lexer lexer(nlohmann::detail::input_adapter(text.data(), text.data() + text.size()));
    const auto scalar = [&](Token token) {
        switch (token) {
            case Token::literal_true:
                return builder.boolean(true);
            case Token::literal_false:
                return builder.boolean(false);
            case Token::literal_null:
                return builder.null();
            case Token::value_string:
                return builder.string(lexer.get_string());
            case Token::value_integer:
                return builder.number_integer(lexer.get_number_integer());
            case Token::value_unsigned:
                return builder.number_unsigned(lexer.get_number_unsigned());
            case Token::value_float:
                return builder.number_float(lexer.get_number_float(), lexer.get_string());
            default:
                return false;
        }
    };
    // A member's key and its colon, from the token that should be the key.
    const auto key = [&](Token token) {
        return token == Token::value_string && builder.key(lexer.get_string()) &&
               lexer.scan() == Token::name_separator;
    };
    std::vector<bool> open;  // the containers around the value, innermost last: true for objects
    Token token = lexer.scan();
    for (;;) {
        // One value: a scalar, an empty container, or the first member of one.
        if (token == Token::begin_object || token == Token::begin_array) {
            const bool object = token == Token::begin_object;
            if (!(object ? builder.start_object(unknownSize) : builder.start_array(unknownSize)))
                return false;
            token = lexer.scan();
            if (token != (object ? Token::end_object : Token::end_array)) {
                if (object && !key(token)) return false;
                open.push_back(object);
                if (object) token = lexer.scan();
                continue;
            }
            if (!(object ? builder.end_object() : builder.end_array())) return false;
        } else if (!scalar(token)) {
            return false;
        }
        // After a value: the containers it ends, then the next member, or the end of the text.
        for (;;) {
            token = lexer.scan();
            if (open.empty()) return token == Token::end_of_input;
            if (token == Token::value_separator) break;
            const bool object = open.back();
            if (token != (object ? Token::end_object : Token::end_array) ||
                !(object ? builder.end_object() : builder.end_array()))
                return false;
            open.pop_back();
        }
        token = lexer.scan();
        if (open.back()) {
            if (!key(token)) return false;
            token = lexer.scan();
        }
    }
}

}  // namespace

Json parseJson(std::string_view text, std::size_t deepest) {
    Json value;
    DocumentBuilder builder(value, deepest);
    if (buildDocument(text, builder)) return value;
    throw DecodeException({DecodeError::Kind::DataCorrupted, "",
                           builder.tooDeep()
                               ? "the data is nested more than " + std::to_string(deepest) + " deep"
                               : std::string("the data is not valid JSON")});
}

std::optional<std::string> unheldWholeNumber(const Json& value) {
    if (const auto text = writtenText(value, writtenNumber)) return shownText(*text);
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return std::to_string(value.get<std::uint64_t>());
    // A document made in code holds no text of its numbers.
    if (value.is_number_float() && std::isfinite(value.get<double>()) &&
        std::fabs(value.get<double>()) >= intReach) {
        char text[32];
        return std::string(text, std::to_chars(text, text + sizeof text, value.get<double>()).ptr);
    }
    return std::nullopt;
}

std::optional<std::string> writtenNumberText(const Json& value) {
    for (const std::uint8_t subtype : {writtenNumber, tinyNumber})
        if (const auto text = writtenText(value, subtype)) return shownText(*text);
    return std::nullopt;
}

bool holdsWrittenNumber(const Json& value) {
    if (value.is_binary()) return true;
    if (!value.is_structured()) return false;
    return std::any_of(value.begin(), value.end(),
                       [](const Json& v) { return holdsWrittenNumber(v); });
}

JsonObjectReader::JsonObjectReader(const Json& value, std::string path)
    : value_(value), path_(std::move(path)) {
    if (!value_.is_object())
        throw DecodeException({DecodeError::Kind::TypeMismatch, path_, "Object"});
}

std::string JsonObjectReader::pathOf(std::string_view key) const {
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
}

void JsonObjectReader::fail(DecodeError::Kind kind, std::string_view key,
                            std::string detail) const {
    throw DecodeException({kind, pathOf(key), std::move(detail)});
}

const Json& JsonObjectReader::member(std::string_view key) const {
    auto it = value_.find(key);
    if (it == value_.end())
        throw DecodeException({DecodeError::Kind::KeyNotFound, path_, std::string(key)});
    return *it;
}

namespace {
// A whole number an Int holds, or nothing.
std::optional<std::int64_t> heldWholeNumber(const Json& v) {
    if (v.is_number_unsigned()) {
        const std::uint64_t u = v.get<std::uint64_t>();
        if (u > std::numeric_limits<std::int64_t>::max()) return std::nullopt;
        return static_cast<std::int64_t>(u);
    }
    if (v.is_number_integer()) return v.get<std::int64_t>();
    if (!v.is_number_float()) return std::nullopt;
    const double d = v.get<double>();
    if (std::trunc(d) != d || d < -intReach || d >= intReach) return std::nullopt;
    return static_cast<std::int64_t>(d);
}
// Any number a double holds, or nothing.
std::optional<double> anyNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    const auto text = writtenText(v, writtenNumber);
    double d = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), d).ec != std::errc{})
        return std::nullopt;
    return d;
}

// A number the document writes that the reader cannot take, as written, and why.
struct Unheld {
    std::string text;
    const char* why;  // "not a whole number"
};
// As a whole number: one closer to 0 than any double is none (one past an Int is refused by
// the reach of an Int, through unheldWholeNumber).
std::optional<Unheld> unheldInteger(const Json& v) {
    if (const auto text = writtenText(v, tinyNumber))
        return Unheld{shownText(*text), "not a whole number"};
    return std::nullopt;
}
// As a double.
std::optional<Unheld> unheldDouble(const Json& v) {
    if (const auto text = writtenText(v, tinyNumber))
        return Unheld{shownText(*text), "closer to 0 than any number the game holds"};
    if (const auto text = writtenText(v, writtenNumber))
        return Unheld{shownText(*text), "past every number the game holds"};
    return std::nullopt;
}
}  // namespace

std::int64_t JsonObjectReader::integer(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Int");
    if (auto held = heldWholeNumber(v)) return *held;
    if (auto unheld = unheldWholeNumber(v))
        fail(DecodeError::Kind::DataCorrupted, key, *unheld + ", which is outside " + intRange());
    if (auto unheld = unheldInteger(v))
        fail(DecodeError::Kind::DataCorrupted, key, unheld->text + ", which is " + unheld->why);
    fail(DecodeError::Kind::TypeMismatch, key, "Int");
}

double JsonObjectReader::number(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Double");
    if (auto number = anyNumber(v)) return *number;
    if (auto unheld = unheldDouble(v))
        fail(DecodeError::Kind::DataCorrupted, key, unheld->text + ", which is " + unheld->why);
    fail(DecodeError::Kind::TypeMismatch, key, "Double");
}

bool JsonObjectReader::boolean(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Bool");
    if (!v.is_boolean()) fail(DecodeError::Kind::TypeMismatch, key, "Bool");
    return v.get<bool>();
}

std::string JsonObjectReader::text(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "String");
    if (!v.is_string()) fail(DecodeError::Kind::TypeMismatch, key, "String");
    return v.get<std::string>();
}

std::vector<std::int64_t> JsonObjectReader::integers(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Array of Int");
    if (!v.is_array()) fail(DecodeError::Kind::TypeMismatch, key, "Array of Int");
    std::vector<std::int64_t> out;
    out.reserve(v.size());
    for (const Json& e : v) {
        if (auto held = heldWholeNumber(e)) {
            out.push_back(*held);
            continue;
        }
        if (auto unheld = unheldWholeNumber(e))
            fail(DecodeError::Kind::DataCorrupted, key,
                 "a list whose entry " + *unheld + " is outside " + intRange());
        if (auto unheld = unheldInteger(e))
            fail(DecodeError::Kind::DataCorrupted, key,
                 "a list whose entry " + unheld->text + " is " + unheld->why);
        fail(DecodeError::Kind::TypeMismatch, key, "Array of Int");
    }
    return out;
}

std::vector<double> JsonObjectReader::numbers(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Array of Double");
    if (!v.is_array()) fail(DecodeError::Kind::TypeMismatch, key, "Array of Double");
    std::vector<double> out;
    out.reserve(v.size());
    for (const Json& e : v) {
        const auto number = anyNumber(e);
        if (number) {
            out.push_back(*number);
            continue;
        }
        if (auto unheld = unheldDouble(e))
            fail(DecodeError::Kind::DataCorrupted, key,
                 "a list whose entry " + unheld->text + " is " + unheld->why);
        fail(DecodeError::Kind::TypeMismatch, key, "Array of Double");
    }
    return out;
}

std::vector<std::string> JsonObjectReader::texts(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Array of String");
    if (!v.is_array()) fail(DecodeError::Kind::TypeMismatch, key, "Array of String");
    std::vector<std::string> out;
    out.reserve(v.size());
    for (const Json& e : v) {
        if (!e.is_string()) fail(DecodeError::Kind::TypeMismatch, key, "Array of String");
        out.push_back(e.get<std::string>());
    }
    return out;
}

std::vector<std::vector<std::int64_t>> JsonObjectReader::integerRows(std::string_view key) const {
    const Json& rows = member(key);
    if (rows.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Array of Array of Int");
    if (!rows.is_array()) fail(DecodeError::Kind::TypeMismatch, key, "Array of Array of Int");
    std::vector<std::vector<std::int64_t>> out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Json holder = Json::object({{"row", rows[i]}});
        out.push_back(
            JsonObjectReader(holder, pathOf(key) + "[" + std::to_string(i) + "]").integers("row"));
    }
    return out;
}

std::map<std::string, std::vector<std::int64_t>> JsonObjectReader::integerListsByName(
    std::string_view key) const {
    const Json& value = member(key);
    if (value.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Dictionary of Array of Int");
    if (!value.is_object())
        fail(DecodeError::Kind::TypeMismatch, key, "Dictionary of Array of Int");
    JsonObjectReader inner(value, pathOf(key));
    std::map<std::string, std::vector<std::int64_t>> out;
    for (const auto& [name, list] : value.items()) out[name] = inner.integers(name);
    return out;
}

std::optional<std::string> JsonObjectReader::unheldNumber(std::string_view key) const {
    const auto it = value_.find(key);
    if (it == value_.end()) return std::nullopt;
    if (!it->is_array()) return unheldWholeNumber(*it);
    for (const Json& e : *it)
        if (auto unheld = unheldWholeNumber(e)) return unheld;
    return std::nullopt;
}

}  // namespace ostrel
