#include "core/defaults.h"

#include <fstream>
#include <sstream>

#include "core/paths.h"

namespace ostrel {
namespace {
std::filesystem::path defaultsFile() { return dataDirectory() / "defaults.json"; }
}  // namespace

void UserDefaults::loadLocked() {
    if (loaded_) return;
    loaded_ = true;
    values_ = Json::object();
    std::ifstream in(defaultsFile(), std::ios::binary);
    if (!in) return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    Json parsed = Json::parse(buffer.str(), nullptr, false);
    // A damaged file is treated as empty; it is replaced on the next change.
    if (!parsed.is_discarded() && parsed.is_object()) values_ = std::move(parsed);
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
    return it->is_number_integer() ? it->get<std::int64_t>()
                                   : static_cast<std::int64_t>(it->get<double>());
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
