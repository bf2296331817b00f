#include "core/defaults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/paths.h"

namespace ostrel {
namespace {
std::filesystem::path defaultsFile() { return dataDirectory() / "defaults.json"; }

// Settings are one flat object of a few values: a file nested deeper than this was not
// written by the game, and is not read into memory past it.
constexpr std::size_t kDeepestSettings = 32;

// Why the settings' text cannot be used, or nothing.
std::optional<std::string> settingsFault(const std::string& text, Json& parsed) {
    try {
        parsed = parseJson(text, kDeepestSettings);
    } catch (const DecodeException& e) {
        return e.error().detail;
    }
    if (!parsed.is_object()) return "the data holds no settings";
    return std::nullopt;
}

// The settings' text, or why it cannot be read; nothing at all when there is no file.
struct SettingsText {
    bool found = false;
    std::string text;
    std::optional<std::string> fault;
};

// Reads only a regular file, and no more of it than the game writes: a named pipe would block
// the start, and a device such as /dev/zero would never end. Opened without waiting, for a pipe.
SettingsText readSettingsText(const std::filesystem::path& file) {
    const auto cannotRead = [](int error) {
        return SettingsText{true, {}, "it cannot be read: " + std::string(std::strerror(error))};
    };
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? SettingsText{} : cannotRead(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat status {};
    if (::fstat(fd, &status) != 0) return cannotRead(errno);
    if (!S_ISREG(status.st_mode)) return {true, {}, std::string("it is not a regular file")};
    const std::string tooLarge = "it is larger than the " +
                                 std::to_string(largestSettingsFile >> 20) +
                                 " MB the game writes at most";
    if (static_cast<std::uintmax_t>(status.st_size) > largestSettingsFile)
        return {true, {}, tooLarge};
    // One byte past the limit tells a file that grew since it was looked at.
    SettingsText read{true, std::string(static_cast<std::size_t>(status.st_size) + 1, '\0'), {}};
    std::size_t size = 0;
    for (;;) {
        if (size == read.text.size()) {
            if (size > largestSettingsFile) return {true, {}, tooLarge};
            read.text.resize(std::min<std::size_t>(2 * size, largestSettingsFile + 1));
        }
        const ssize_t got = ::read(fd, read.text.data() + size, read.text.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return cannotRead(errno);
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    read.text.resize(size);
    return read;
}

// The name the unreadable file keeps beside the new one: the first one free (a link counts as
// taken, whatever it points at).
std::filesystem::path keptName(const std::filesystem::path& file) {
    const auto taken = [](const std::filesystem::path& name) {
        std::error_code error;
        return std::filesystem::symlink_status(name, error).type() !=
               std::filesystem::file_type::not_found;
    };
    std::filesystem::path kept = file.string() + ".unreadable";
    for (int n = 2; taken(kept); ++n) kept = file.string() + ".unreadable-" + std::to_string(n);
    return kept;
}

// One value the game cannot use is dropped alone, and told once; the next change writes the
// file without it.
void tellDropped(const std::string& key, const std::string& shown, const char* kind) {
    std::fprintf(stderr,
                 "Ostrel's settings file %s holds \"%s\": %s, which is not %s: that setting is "
                 "left out.\n",
                 defaultsFile().c_str(), key.c_str(), shown.c_str(), kind);
}
}  // namespace

void UserDefaults::loadLocked() {
    if (loaded_) return;
    loaded_ = true;
    values_ = Json::object();
    const std::filesystem::path file = defaultsFile();
    SettingsText read = readSettingsText(file);
    if (!read.found) return;
    Json parsed;
    const std::optional<std::string> fault =
        read.fault ? read.fault : settingsFault(read.text, parsed);
    if (!fault) {
        // A number the parse kept as its text, past every number of the game, is no setting;
        // nor a list or object that holds one (the game writes neither).
        for (auto it = parsed.begin(); it != parsed.end();) {
            if (!holdsWrittenNumber(*it)) {
                ++it;
                continue;
            }
            tellDropped(it.key(), writtenNumberText(*it).value_or("a list or object"),
                        "a number the game holds");
            it = parsed.erase(it);
        }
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

template <class T>
std::optional<T> UserDefaults::usable(const std::string& key, const char* kind,
                                      std::optional<T> (*read)(const Json&)) {
    std::lock_guard lock(mutex_);
    loadLocked();
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    if (std::optional<T> value = read(*it)) return value;
    tellDropped(key, shownText(it->dump()), kind);
    values_.erase(it);
    return std::nullopt;
}

std::optional<std::string> UserDefaults::string(const std::string& key) {
    return usable<std::string>(key, "a text", [](const Json& v) {
        return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
    });
}

std::optional<std::int64_t> UserDefaults::integer(const std::string& key) {
    return usable<std::int64_t>(key, "a whole number the game holds", [](const Json& v) {
        // A number no whole number of the game holds is no setting of its.
        if (v.is_number_unsigned())
            return v.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()
                       ? std::nullopt
                       : std::optional(v.get<std::int64_t>());
        if (v.is_number_integer()) return std::optional(v.get<std::int64_t>());
        if (!v.is_number_float() || !(std::fabs(v.get<double>()) < 9.2e18))
            return std::optional<std::int64_t>();
        return std::optional(static_cast<std::int64_t>(v.get<double>()));
    });
}

std::optional<bool> UserDefaults::boolean(const std::string& key) {
    return usable<bool>(key, "true or false", [](const Json& v) {
        return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt;
    });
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
