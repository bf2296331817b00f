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
