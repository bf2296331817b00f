// User defaults: small settings that outlive a save (GM appearance, theme, import addresses),
// kept in defaults.json in the data directory and rewritten atomically on every change. A change
// the disk refuses throws a Failure and is not kept. A file the game cannot read is set aside
// whole, and a value a reader cannot use is dropped alone; each is told once on stderr.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "core/json.h"

namespace ostrel {

// Past the largest settings file the game writes: two typed import addresses of one request each
// (1 MB at most) and a few short values (the GM's names are 20 characters at most).
inline constexpr std::uintmax_t largestSettingsFile = 3 << 20;

class UserDefaults {
public:
    bool contains(const std::string& key);
    std::optional<std::string> string(const std::string& key);
    std::optional<std::int64_t> integer(const std::string& key);
    std::optional<bool> boolean(const std::string& key);

    void set(const std::string& key, const std::string& value);
    void set(const std::string& key, const char* value) { set(key, std::string(value)); }
    void set(const std::string& key, std::int64_t value);
    void set(const std::string& key, bool value);
    void remove(const std::string& key);

    // Forgets what was read, so the next access reads the file of the current data directory.
    void reload();

private:
    void loadLocked();
    // The value of `key` as `read` takes it; one it cannot take is dropped and told.
    template <class T>
    std::optional<T> usable(const std::string& key, const char* kind,
                            std::optional<T> (*read)(const Json&));
    void changeLocked(const std::function<void(Json&)>& change);
    void setValue(const std::string& key, Json value);

    std::mutex mutex_;
    bool loaded_ = false;
    Json values_ = Json::object();
};

UserDefaults& userDefaults();

}  // namespace ostrel
