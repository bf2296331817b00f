#include "setup/roster_import.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <mutex>

#include "core/random.h"
#include "players/prospect_profile.h"
#include "players/roster_generation.h"
#include "records/game_state.h"
#include "setup/default_league.h"
#include "setup/league_commit.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"
#include "tables/league_layout.h"
#include "tables/positions.h"

namespace ostrel {

std::string ImportStatus::error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void ImportStatus::set(int state, std::string error) {
    {
        std::lock_guard lock(mutex_);
        error_ = std::move(error);
    }
    state_.store(state, std::memory_order_release);
}

namespace {

void ensureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlUrl {
    CURLU* handle = curl_url();
    ~CurlUrl() { curl_url_cleanup(handle); }
    std::optional<std::string> part(CURLUPart which) const {
        char* text = nullptr;
        if (curl_url_get(handle, which, &text, 0) != CURLUE_OK) return std::nullopt;
        std::string out(text);
        curl_free(text);
        return out;
    }
};

struct Sink {
    std::string body;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t keep(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->limit) {
        sink->tooLarge = true;
        return 0;  // ends the transfer
    }
    sink->body.append(data, bytes);
    return bytes;
}

// A download the player has left behind ends at once.
int stopWhenLeft(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return setupStopped() ? 1 : 0;
}

std::string megabytes(std::size_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

std::optional<std::string> importAddress(std::string_view typed) {
    while (!typed.empty() && isSpace(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && isSpace(typed.back())) typed.remove_suffix(1);
    if (typed.empty() || std::any_of(typed.begin(), typed.end(), [](char c) {
            return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
        }))
        return std::nullopt;
    const std::string text(typed);
    CurlUrl url;
    if (curl_url_set(url.handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    std::optional<std::string> scheme = url.part(CURLUPART_SCHEME);
    std::optional<std::string> host = url.part(CURLUPART_HOST);
    if (!scheme || (*scheme != "http" && *scheme != "https") || !host || host->empty())
        return std::nullopt;
    return text;
}

Download downloadFile(const std::string& address, const ImportLimits& limits) {
    ensureCurl();
    Download out;
    CURL* curl = curl_easy_init();
    if (!curl) {
        out.problem = "the download could not start";
        return out;
    }
    Sink sink;
    sink.limit = limits.maxBytes;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, limits.totalSeconds);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Ostrel");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, keep);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, stopWhenLeft);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    if (code == CURLE_FILESIZE_EXCEEDED || sink.tooLarge) {
        out.result = Download::Result::Refused;
        out.problem = "the file is larger than " + megabytes(limits.maxBytes);
    } else if (code != CURLE_OK) {
        // curl's own message can name the host; its code's text does not.
        out.problem = curl_easy_strerror(code);
    } else if (status != 200) {
        out.result = Download::Result::Refused;
        out.problem = "the server answered with status " + std::to_string(status);
    } else {
        out.result = Download::Result::Ok;
        out.body = std::move(sink.body);
    }
    return out;
}

std::string importDecodeMessage(const DecodeError& error, std::string_view file) {
    const std::string where = " in " + std::string(file) + " JSON: " + error.message();
    switch (error.kind) {
        case DecodeError::Kind::TypeMismatch:
            return "type mismatch for type " + error.detail + where;
        case DecodeError::Kind::ValueNotFound:
            return "could not find type " + error.detail + where;
        case DecodeError::Kind::KeyNotFound:
            return "could not find key " + error.detail + where;
        case DecodeError::Kind::DataCorrupted:
            break;
    }
    return "data found to be corrupted" + where;
}

void shiftPlayerSeasons(std::vector<PlayerSimple>& players) {
    std::optional<Int> newest;
    for (const PlayerSimple& p : players)
        if (p.teamID != "Rookie") newest = std::max(newest.value_or(p.draftSeason), p.draftSeason);
    const Int shift = newest.value_or(0) - gameState().initialSeason;
    if (!newest || shift <= 0) return;
    for (PlayerSimple& p : players) p.draftSeason -= shift;
}

void shiftStaffSeasons(std::vector<StaffSimple>& staff) {
    if (staff.empty()) return;
    Int newest = staff.front().startSeason;
    for (const StaffSimple& s : staff) newest = std::max(newest, s.startSeason);
    const Int shift = newest - gameState().initialSeason;
    if (shift <= 0) return;
    for (StaffSimple& s : staff) s.startSeason -= shift;
}

std::vector<PlayerSimple> completeFirstDraftClass(std::vector<PlayerSimple> players) {
    const Int first = gameState().initialSeason;
    for (std::string_view position : positionList) {
        const auto have = std::count_if(players.begin(), players.end(), [&](const PlayerSimple& p) {
            return p.draftSeason == first && p.position == position;
        });
        const Int quota = draftClassPositionCounts[position];
        const Int missing = quota - static_cast<Int>(have);
        if (missing < 1) continue;
        const bool weak = static_cast<double>(missing) / static_cast<double>(quota) < 0.5;
        players.push_back(generateRosterPlayer(position, true, weak));
    }
    return players;
}

std::vector<PlayerSimple> freeAgentUnknownTeams(std::vector<PlayerSimple> players) {
    for (PlayerSimple& p : players)
        if (std::find(teamFilterList.begin(), teamFilterList.end(), p.teamID) ==
            teamFilterList.end())
            p.teamID = "Free Agent";
    return players;
}

namespace {

// A player and the rows that hang off him. His rows go first, while the write holds no player
// whose lists would have to forget them.
void removePlayerWithRows(WriteTx& tx, const std::string& iden) {
    tx.removeAll<Skill>(field(&Skill::playerIden) == iden);
    tx.removeAll<Award>(field(&Award::playerIden) == iden);
    tx.removeAll<Playbook>(field(&Playbook::playerIden) == iden);
    if (PlayerNew* player = tx.find<PlayerNew>(iden)) tx.remove(*player);
}

}  // namespace

void deleteRandomCollegeProspects(WriteTx& tx, Int season, Int count) {
    std::vector<std::string> generated;
    for (const PlayerNew& p : tx.store().fetch<PlayerNew>(
             field(&PlayerNew::draftSeason) == season && field(&PlayerNew::draftCollegeIntake) > 0))
        generated.push_back(p.iden);
    for (Int n = 0; n < count && !generated.empty(); ++n) {
        const auto k = static_cast<std::size_t>(randomBelow(static_cast<Int>(generated.size())));
        removePlayerWithRows(tx, generated[k]);
        generated.erase(generated.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void replaceFutureDraftClasses(WriteTx& tx, const std::vector<Int>& seasons,
                               const std::vector<PlayerNew>& prospects) {
    for (Int season : seasons) {
        const auto count =
            std::count_if(prospects.begin(), prospects.end(),
                          [&](const PlayerNew& p) { return p.draftSeason == season; });
        deleteRandomCollegeProspects(tx, season, static_cast<Int>(count));
    }
    for (const PlayerNew& prospect : prospects) {
        PlayerNew* p = tx.find<PlayerNew>(prospect.iden);
        if (!p) continue;
        tx.update(*p, [](PlayerNew& x) {
            x.draftTeam.clear();
            x.draftNum = -1;
            x.salary.clear();
            x.guarantee.clear();
            x.length = 0;
            x.eSalary = x.eGuarantee = x.eLength = 0;
        });
        buildProspectProfile(tx, *p, true);
    }
}

namespace {

// Fetches and reads one file; on a failure sets the status and gives nothing.
template <class T, class Decode>
std::optional<std::vector<T>> fetchFile(const std::string& address, std::string_view file,
                                        const ImportLimits& limits, ImportStatus& status,
                                        Decode decode) {
    Download download = downloadFile(address, limits);
    if (setupStopped()) return std::nullopt;
    if (download.result == Download::Result::NoData) {
        // Never the address: it may carry a private link.
        std::fprintf(stderr, "Error: %s data is nil or empty (%s)\n", std::string(file).c_str(),
                     download.problem.c_str());
        status.set(importNoData);
        return std::nullopt;
    }
    if (download.result == Download::Result::Refused) {
        status.set(importUnreadable, "The " + std::string(file == "Roster" ? "roster" : "staff") +
                                         " file could not be downloaded: " + download.problem +
                                         ".");
        return std::nullopt;
    }
    try {
        std::vector<T> items = decode(download.body);
        if (items.empty()) {
            status.set(importUnreadable, "The " +
                                             std::string(file == "Roster" ? "roster" : "staff") +
                                             " file holds nobody.");
            return std::nullopt;
        }
        return items;
    } catch (const DecodeException& e) {
        status.set(importUnreadable, importDecodeMessage(e.error(), file));
        return std::nullopt;
    }
}

// The default league's file of that kind; on a failure sets the status.
template <class T, class Read>
std::optional<std::vector<T>> defaultFile(std::string_view what, ImportStatus& status, Read read) {
    std::vector<T> items;
    if (auto problem = leagueDataProblem(what, [&] { items = read(); })) {
        status.set(importUnreadable, *problem);
        return std::nullopt;
    }
    return items;
}

}  // namespace

void importRosters(const ImportRequest& request, ImportStatus& status) {
    const bool rosterFile = !request.rosterAddress.empty();
    const bool staffFile = !request.staffAddress.empty();

    auto teams = defaultFile<TeamSimple>("club", status, defaultTeams);
    if (!teams) return;

    // The staff file first: the roster's commit needs its staff.
    std::optional<std::vector<StaffSimple>> staff;
    if (staffFile) {
        staff = fetchFile<StaffSimple>(
            request.staffAddress, "Staff", request.limits, status,
            [](const std::string& text) { return decodeStaffDocument(text); });
        if (staff) shiftStaffSeasons(*staff);
    } else {
        staff = defaultFile<StaffSimple>("staff", status, defaultStaff);
    }
    if (!staff || setupStopped()) return;

    std::optional<std::vector<PlayerSimple>> players;
    if (rosterFile) {
        players = fetchFile<PlayerSimple>(
            request.rosterAddress, "Roster", request.limits, status,
            [](const std::string& text) { return decodePlayerSimpleArray(parseJson(text)); });
        if (players) {
            shiftPlayerSeasons(*players);
            players = freeAgentUnknownTeams(completeFirstDraftClass(std::move(*players)));
        }
    } else {
        players = defaultFile<PlayerSimple>("player", status, defaultPlayers);
    }
    if (!players || setupStopped()) return;

    if (auto problem = checkLeagueLists({*players, *teams, *staff})) {
        status.set(importUnreadable, *problem);
        return;
    }
    status.set(importFinalising);
    setSetupProgress(setupProgressLeagueRead);
    const LeagueOutcome outcome = commitLeague(*players, *teams, *staff);
    if (!outcome.built()) {
        if (outcome.kind == LeagueOutcome::Kind::Refused)
            status.set(importUnreadable, outcome.problem);
        return;
    }
    const Int first = gameState().initialSeason;
    if (rosterFile) {
        store().write([&](WriteTx& tx) {
            // Imported players carry no college intake; generated prospects do.
            const std::vector<PlayerNew> prospects =
                tx.store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) > first &&
                                            field(&PlayerNew::draftCollegeIntake) == 0);
            std::vector<Int> seasons;
            for (const PlayerNew& p : prospects)
                if (std::find(seasons.begin(), seasons.end(), p.draftSeason) == seasons.end())
                    seasons.push_back(p.draftSeason);
            replaceFutureDraftClasses(tx, seasons, prospects);
        });
    }
    if (setupStopped()) return;
    store().write([&](WriteTx& tx) { adjustLeagueForStartDate(tx, request.startDateSel); });
    status.set(importComplete);
}

}  // namespace ostrel
