// Strict decoding of JSON documents (league data, shared rosters): every key is required,
// types are checked, unknown keys are ignored. A failure names its kind, where it happened and
// the key or type, so bad input can be reported in words.
#pragma once

#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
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

// Parses a whole document in one pass; invalid text is DataCorrupted, and so is a document nested
// deeper than `deepest`. A number past an Int either way, or one no double holds (past the
// largest, or closer to 0 than the smallest), keeps its text, so the reader of its field can
// quote it so when it refuses it.
Json parseJson(std::string_view text,
               std::size_t deepest = std::numeric_limits<std::size_t>::max());

// A number's or a value's text as a message quotes it: a long one cut short.
std::string shownText(std::string_view text);

// A whole number no Int holds (2^63 or more either way), as the document writes it (cut short
// when long); nothing for any other value.
std::optional<std::string> unheldWholeNumber(const Json& value);

// Whether the value holds a number parseJson kept as its text, at any depth (it recurses: for a
// document of few levels); and the text of one that is such a number, cut short when long.
bool holdsWrittenNumber(const Json& value);
std::optional<std::string> writtenNumberText(const Json& value);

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
    // An array of arrays of whole numbers, each inner one read as strictly as integers().
    std::vector<std::vector<std::int64_t>> integerRows(std::string_view key) const;
    // An object whose every member is an array of whole numbers.
    std::map<std::string, std::vector<std::int64_t>> integerListsByName(std::string_view key) const;
    // The whole number at `key`, or the first entry of its list, that no Int holds, as
    // unheldWholeNumber gives it; nothing when there is none (or no such key). The readers above
    // refuse one by the reach of an Int; a form checks first to refuse it by its own rule.
    std::optional<std::string> unheldNumber(std::string_view key) const;

    // Where the object lies ("player 3"), and where one of its keys does ("player 3.age").
    const std::string& path() const { return path_; }
    std::string pathOf(std::string_view key) const;
    [[noreturn]] void fail(DecodeError::Kind kind, std::string_view key, std::string detail) const;

  private:
    const Json& value_;
    std::string path_;
};

// The elements of a top-level array, each handed to `decode` with its path: what an element
// is and its place counted from 1, as a person counts ("player 3").
template <class T, class F>
std::vector<T> decodeArray(const Json& document, std::string_view element, F&& decode) {
    if (!document.is_array()) throw DecodeException({DecodeError::Kind::TypeMismatch, "", "Array"});
    std::vector<T> out;
    out.reserve(document.size());
    for (std::size_t i = 0; i < document.size(); ++i)
        out.push_back(decode(
            JsonObjectReader(document[i], std::string(element) + " " + std::to_string(i + 1))));
    return out;
}

// One key of a JSON form and the member that holds it. A form's keys are one table serving both
// directions, so a key cannot be written one way and read another.
template <class T>
struct JsonKey {
    using Member =
        std::variant<std::string T::*, std::int64_t T::*, double T::*, bool T::*,
                     std::vector<std::string> T::*, std::vector<std::int64_t> T::*,
                     std::vector<double> T::*, std::vector<std::vector<std::int64_t>> T::*,
                     std::map<std::string, std::vector<std::int64_t>> T::*>;
    std::string_view key;
    Member member;
    // A whole number outside these is a value the game cannot use.
    std::int64_t low = std::numeric_limits<std::int64_t>::min();
    std::int64_t high = std::numeric_limits<std::int64_t>::max();
};

#define OSTREL_JSON_KEY(Form, name) \
    ::ostrel::JsonKey<Form> {       \
#name, &Form::name          \
    }
#define OSTREL_JSON_KEY_IN(Form, name, low, high) \
    ::ostrel::JsonKey<Form> {                     \
#name, &Form::name, low, high             \
    }

namespace detail {
inline void readJsonKey(const JsonObjectReader& in, std::string_view key, std::string& out) {
    out = in.text(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key, std::int64_t& out) {
    out = in.integer(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key, double& out) {
    out = in.number(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key, bool& out) {
    out = in.boolean(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key,
                        std::vector<std::string>& out) {
    out = in.texts(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key,
                        std::vector<std::int64_t>& out) {
    out = in.integers(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key,
                        std::vector<double>& out) {
    out = in.numbers(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key,
                        std::vector<std::vector<std::int64_t>>& out) {
    out = in.integerRows(key);
}
inline void readJsonKey(const JsonObjectReader& in, std::string_view key,
                        std::map<std::string, std::vector<std::int64_t>>& out) {
    out = in.integerListsByName(key);
}
}  // namespace detail

// Reads every key of the form in table order, strictly: a missing key, a value of another type
// or a whole number out of its bounds throws a DecodeException naming the element and the key.
// Keys the form does not know are ignored.
template <class T>
T decodeJsonForm(const JsonObjectReader& in, std::span<const JsonKey<T>> keys) {
    T out{};
    for (const JsonKey<T>& key : keys)
        std::visit(
            [&](auto member) {
                auto& value = out.*member;
                detail::readJsonKey(in, key.key, value);
                if constexpr (std::is_same_v<std::remove_reference_t<decltype(value)>,
                                             std::int64_t>)
                    if (value < key.low || value > key.high)
                        in.fail(DecodeError::Kind::DataCorrupted, key.key,
                                "a whole number from " + std::to_string(key.low) + " to " +
                                    std::to_string(key.high));
            },
            key.member);
    return out;
}

// Every key of the form, in table order (an ordered JSON type keeps that order).
template <class JsonT, class T>
JsonT encodeJsonForm(const T& form, std::span<const JsonKey<std::type_identity_t<T>>> keys) {
    JsonT out = JsonT::object();
    for (const JsonKey<T>& key : keys)
        std::visit([&](auto member) { out[std::string(key.key)] = form.*member; }, key.member);
    return out;
}

}  // namespace ostrel
