#include "core/json.h"

#include <cmath>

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

Json parseJson(std::string_view text) {
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded())
        throw DecodeException({DecodeError::Kind::DataCorrupted, "", "the data is not valid JSON"});
    return value;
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
bool isWholeNumber(const Json& v) {
    if (v.is_number_integer()) return true;
    if (!v.is_number_float()) return false;
    double d = v.get<double>();
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.2e18;
}
std::int64_t wholeNumber(const Json& v) {
    if (v.is_number_unsigned()) return static_cast<std::int64_t>(v.get<std::uint64_t>());
    if (v.is_number_integer()) return v.get<std::int64_t>();
    return static_cast<std::int64_t>(v.get<double>());
}
}  // namespace

std::int64_t JsonObjectReader::integer(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Int");
    if (!isWholeNumber(v)) fail(DecodeError::Kind::TypeMismatch, key, "Int");
    return wholeNumber(v);
}

double JsonObjectReader::number(std::string_view key) const {
    const Json& v = member(key);
    if (v.is_null()) fail(DecodeError::Kind::ValueNotFound, key, "Double");
    if (!v.is_number()) fail(DecodeError::Kind::TypeMismatch, key, "Double");
    return v.get<double>();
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
        if (!isWholeNumber(e)) fail(DecodeError::Kind::TypeMismatch, key, "Array of Int");
        out.push_back(wholeNumber(e));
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
        if (!e.is_number()) fail(DecodeError::Kind::TypeMismatch, key, "Array of Double");
        out.push_back(e.get<double>());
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

}  // namespace ostrel
