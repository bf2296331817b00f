// Strict decoding of JSON documents (league data, shared rosters): every key is required,
// types are checked, unknown keys are ignored. A failure names its kind, where it happened and
// the key or type, so bad input can be reported in words.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

using Json = nlohmann::json;

struct DecodeError {
    enum class Kind { TypeMismatch, ValueNotFound, KeyNotFound, DataCorrupted };
    Kind kind = Kind::DataCorrupted;
    std::string path;    // where: "[3].position"
    std::string detail;  // the key that is missing, or the type that was expected
    std::string message() const;
};

class DecodeException : public std::exception {
public:
    explicit DecodeException(DecodeError error);
    const DecodeError& error() const { return error_; }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    DecodeError error_;
    std::string text_;
};

// Parses a whole document; invalid text is DataCorrupted.
Json parseJson(std::string_view text);

// Reads the members of one JSON object strictly.
class JsonObjectReader {
public:
    JsonObjectReader(const Json& value, std::string path);

    const Json& member(std::string_view key) const;  // KeyNotFound / ValueNotFound
    std::int64_t integer(std::string_view key) const;
    double number(std::string_view key) const;
    bool boolean(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::vector<std::int64_t> integers(std::string_view key) const;
    std::vector<double> numbers(std::string_view key) const;
    std::vector<std::string> texts(std::string_view key) const;

    std::string pathOf(std::string_view key) const;
    [[noreturn]] void fail(DecodeError::Kind kind, std::string_view key, std::string detail) const;

private:
    const Json& value_;
    std::string path_;
};

// The elements of a top-level array, each handed to `decode` with its path ("[i]").
template <class T, class F>
std::vector<T> decodeArray(const Json& document, F&& decode) {
    if (!document.is_array())
        throw DecodeException({DecodeError::Kind::TypeMismatch, "", "Array"});
    std::vector<T> out;
    out.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i)
        out.push_back(decode(JsonObjectReader(document[i], "[" + std::to_string(i) + "]")));
    return out;
}

}  // namespace ostrel
