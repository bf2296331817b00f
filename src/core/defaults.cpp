#include "core/defaults.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

#include "core/paths.h"

namespace ostrel {
namespace {
std::filesystem::path defaultsFile() { return dataDirectory() / "defaults.json"; }

// Settings are one flat object of a few values: a file nested deeper than this was not
// written by the game, and is not read into memory at all.
constexpr std::size_t kDeepestSettings = 32;

// A first pass over the text that only follows its nesting, in one pass and without building
// anything: it stops at the first value past kDeepestSettings.
struct NestingCheck : nlohmann::json_sax<Json> {
    std::size_t depth = 0;
    bool tooDeep = false;
    bool deeper() {
        tooDeep = ++depth > kDeepestSettings;
        return !tooDeep;
    }
    bool shallower() {
        --depth;
        return true;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return deeper(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return shallower(); }
    bool start_array(std::size_t) override { return deeper(); }
    bool end_array() override { return shallower(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

// Why the settings' text cannot be used, or nothing.
std::optional<std::string> settingsFault(const std::string& text, Json& parsed) {
    NestingCheck nesting;
    if (!Json::sax_parse(text, &nesting, Json::input_format_t::json, false))
        return nesting.tooDeep
                   ? "it is nested more than " + std::to_string(kDeepestSettings) + " deep"
                   : std::string("it is not valid JSON");
    parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return "it is not valid JSON";
    if (!parsed.is_object()) return "it holds no settings";
    return std::nullopt;
}

// The name the unreadable file keeps beside the new one: the first one free.
std::filesystem::path keptName(const std::filesystem::path& file) {
    std::filesystem::path kept = file.string() + ".unreadable";
    for (int n = 2; std::filesystem::exists(kept); ++n)
        kept = file.string() + ".unreadable-" + std::to_string(n);
    return kept;
}
}  // namespace

void UserDefaults::loadLocked() {
    if (loaded_) return;
    loaded_ = true;
    values_ = Json::object();
    const std::filesystem::path file = defaultsFile();
    std::ifstream in(file, std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json parsed;
    const std::optional<std::string> fault = settingsFault(buffer.str(), parsed);
    if (!fault) {
        values_ = std::move(parsed);
        return;
    }
    // The game starts on the defaults; the player's file is kept as it was, under another
    // name, rather than replaced by the next change.
    std::error_code error;
    const std::filesystem::path kept = keptName(file);
    std::filesystem::rename(file, kept, error);
    std::fprintf(stderr,
                 "Ostrel cannot read its settings file %s (%s): %s, and the defaults are used.\n",
                 file.c_str(), fault->c_str(),
                 error ? ("it is left as it is (" + error.message() + ")").c_str()
                       : ("it is kept as " + kept.filename().string()).c_str());
}

bool UserDefaults::contains(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadLocked();
    return values_.contains(key);
}

std::optional<std::string> UserDefaults::string(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadLocked();
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<std::int64_t> UserDefaults::integer(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadLocked();
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number()) return std::nullopt;
    // A number no whole number of the game holds is no setting of its.
    if (it->is_number_unsigned())
        return it->get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
                   ? std::nullopt
                   : std::optional<std::int64_t>(it->get<std::int64_t>());
    if (it->is_number_integer()) return it->get<std::int64_t>();
    const double number = it->get<double>();
    if (!(std::fabs(number) < 9.2e18)) return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::optional<bool> UserDefaults::boolean(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadLocked();
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

void UserDefaults::setValue(const std::string& key, Json value) {
    std::lock_guard lock(mutex_);
    loadLocked();
    changeLocked([&](Json& values) { values[key] = std::move(value); });
}

void UserDefaults::changeLocked(const std::function<void(Json&)>& change) {
    // Kept in memory only once written: a change the disk refused is not half made.
    Json changed = values_;
    change(changed);
    writeFileAtomically(defaultsFile(), changed.dump(2) + "\n");
    values_ = std::move(changed);
}

void UserDefaults::set(const std::string& key, const std::string& value) { setValue(key, value); }
void UserDefaults::set(const std::string& key, std::int64_t value) { setValue(key, value); }
void UserDefaults::set(const std::string& key, bool value) { setValue(key, value); }

void UserDefaults::remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    loadLocked();
    changeLocked([&](Json& values) { values.erase(key); });
}

void UserDefaults::reload() {
    std::lock_guard lock(mutex_);
    loaded_ = false;
}

UserDefaults& userDefaults() {
    static UserDefaults instance;
    return instance;
}

}  // namespace ostrel
