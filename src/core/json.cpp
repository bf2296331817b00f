#include "core/json.h"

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

namespace {

// 2^63, the first whole number past an Int.
constexpr double intReach = 9223372036854775808.0;
// Where a refusal says an Int reaches.
std::string intRange() {
    return std::to_string(std::numeric_limits<std::int64_t>::min()) + " ... " +
           std::to_string(std::numeric_limits<std::int64_t>::max());
}

// The parser keeps a number past an unsigned 64-bit one as a double, which cannot say what the
// text wrote. Such a whole number is kept as its text, in a binary value of this subtype: JSON
// text has no binary values, so one of a parsed document is always such a number.
constexpr std::uint8_t writtenNumber = 0x23;

bool isWrittenNumber(const Json& v) {
    return v.is_binary() && v.get_binary().has_subtype() &&
           v.get_binary().subtype() == writtenNumber;
}

// A number as a message quotes it: a long one cut short.
std::string shownNumber(std::string_view text) {
    constexpr std::size_t shown = 40;
    return text.size() <= shown ? std::string(text) : std::string(text.substr(0, shown)) + "...";
}

// Builds the document as the library's own parser does, keeping the text of a whole number past
// an Int and of a number past a double.
class DocumentBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
  public:
    explicit DocumentBuilder(Json& root) : json_sax_dom_parser(root, false) {}

    bool number_float(double value, const std::string& text) {
        // Written without a point or exponent, it is a whole number past 64 bits.
        if (text.find_first_of(".eE") != std::string::npos && std::fabs(value) < intReach)
            return json_sax_dom_parser::number_float(value, text);
        Json::binary_t kept(std::vector<std::uint8_t>(text.begin(), text.end()), writtenNumber);
        return binary(kept);
    }

    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& error) {
        // The library's code for a number past a double.
        if (error.id == 406) pastDouble = token;
        return json_sax_dom_parser::parse_error(position, token, error);
    }

    std::optional<std::string> pastDouble;
};

}  // namespace

Json parseJson(std::string_view text) {
    Json value;
    DocumentBuilder builder(value);
    if (Json::sax_parse(text, &builder)) return value;
    if (builder.pastDouble)
        throw DecodeException({DecodeError::Kind::DataCorrupted, "",
                               "the number " + shownNumber(*builder.pastDouble) +
                                   " is past every number the game holds"});
    throw DecodeException({DecodeError::Kind::DataCorrupted, "", "the data is not valid JSON"});
}

std::optional<std::string> unheldWholeNumber(const Json& value) {
    if (isWrittenNumber(value)) {
        const auto& bytes = value.get_binary();
        return shownNumber(std::string(bytes.begin(), bytes.end()));
    }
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
// Any number, or nothing.
std::optional<double> anyNumber(const Json& v) {
    if (v.is_number()) return v.get<double>();
    if (!isWrittenNumber(v)) return std::nullopt;
    const auto& bytes = v.get_binary();
    double d = 0;
    const auto* first = reinterpret_cast<const char*>(bytes.data());
    std::from_chars(first, first + bytes.size(), d);
    return d;
}
}  // namespace

std::int64_t JsonObjectReader::integer(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Int");
    if (auto held = heldWholeNumber(v)) return *held;
    if (auto unheld = unheldWholeNumber(v))
        fail(DecodeError::Kind::DataCorrupted, key, *unheld + ", which is outside " + intRange());
    fail(DecodeError::Kind::TypeMismatch, key, "Int");
}

double JsonObjectReader::number(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Double");
    if (auto number = anyNumber(v)) return *number;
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
        if (!number) fail(DecodeError::Kind::TypeMismatch, key, "Array of Double");
        out.push_back(*number);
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
