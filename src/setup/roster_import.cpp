#include "setup/roster_import.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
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

// Keeps the answer as curl hands it over, decoded, while it stays within the limit.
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

// What a transfer that brought nothing ran into. The first address is an http or https one
// with a host (importAddress), so a protocol or an address refused later came from a redirect.
Download::NoData noDataOf(CURLcode code) {
    using N = Download::NoData;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return N::Unreachable;
        case CURLE_OPERATION_TIMEDOUT:
            return N::TimedOut;
        case CURLE_TOO_MANY_REDIRECTS:
            return N::TooManyRedirects;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return N::RedirectNotWeb;
        default:
            return N::Broken;
    }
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
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    // Offers every encoding curl decodes, and decodes the answer: hosts often compress files.
    // The size limit holds for the decoded file too (keep), so a small compressed answer cannot
    // grow past it.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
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
        out.noData = noDataOf(code);
    } else if (status != 200) {
        out.result = Download::Result::Refused;
        out.problem = "the server answered with status " + std::to_string(status);
    } else if (sink.body.empty()) {
        out.problem = "the answer was empty";
    } else {
        out.result = Download::Result::Ok;
        out.body = std::move(sink.body);
    }
    return out;
}

std::string noDataMessage(Download::NoData what, std::string_view file) {
    using N = Download::NoData;
    const std::string url = std::string(file == "Roster" ? "ROSTER" : "STAFF") + " URL";
    switch (what) {
        case N::Empty:
            return {};
        case N::Unreachable:
            return "IMPORT FAILED - " + url + " COULD NOT BE REACHED";
        case N::TimedOut:
            return "IMPORT FAILED - NO ANSWER FROM " + url + " IN TIME";
        case N::TooManyRedirects:
            return "IMPORT FAILED - TOO MANY REDIRECTS FROM " + url;
        case N::RedirectNotWeb:
            return "IMPORT FAILED - " + url + " REDIRECTED TO AN ADDRESS THAT IS NOT HTTP OR HTTPS";
        case N::Broken:
            return "IMPORT FAILED - " + url + " COULD NOT BE DOWNLOADED";
    }
    return {};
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

namespace {

// A draft class of a file may not have been drafted yet: its prospects of the season it was
// exported in reach one draft further than a league builds towards.
constexpr Int filePlayerAhead = furthestDraftAhead + 1;
// The years from his draft that a player's growth list follows.
constexpr Int longestCareer = static_cast<Int>(playerGrowthYears) - 1;

// The newest season that at least one in fifty of the seasons reach (at least one of them):
// a few far after the rest leave it where it is.
Int newestOfMost(std::vector<Int> seasons) {
    std::sort(seasons.begin(), seasons.end(), std::greater<>());
    return seasons[seasons.size() / 50];
}

// How the seasons of a file may spread around its newest (of most): `ahead` after it, `back`
// before it, and how a refusal names them.
struct SeasonSpread {
    std::string_view person;  // "Player"
    std::string_view file;    // "roster"
    std::string_view verb;    // "was drafted"
    std::string_view anchor;  // "its newest draft class"
    Int ahead, back;
};

struct Latest {
    Int season = 0;
    std::optional<std::string> problem;
};

// The latest of the seasons, or why one of them lies too far from `newest`: the person,
// counted from 1, and his season as the file has it.
Latest latestOf(const std::vector<Int>& seasons, Int newest, const SeasonSpread& spread) {
    Int latest = newest;
    for (std::size_t i = 0; i < seasons.size(); ++i) {
        const Int season = seasons[i];
        const bool after = season > newest + spread.ahead;
        if (after || season < newest - spread.back)
            return {0, std::string(spread.person) + " " + std::to_string(i + 1) + " of the " +
                           std::string(spread.file) + " file " + std::string(spread.verb) + " in " +
                           std::to_string(season) + ", more than " +
                           std::to_string(after ? spread.ahead : spread.back) + " seasons " +
                           (after ? "after " : "before ") + std::string(spread.anchor) + " (" +
                           std::to_string(newest) +
                           "): the file cannot be placed in this league's seasons."};
        latest = std::max(latest, season);
    }
    return {latest, std::nullopt};
}

}  // namespace

SeasonPlacement placePlayerSeasons(std::vector<PlayerSimple>& players) {
    if (players.empty()) return {};
    std::vector<Int> seasons, signedUp, prospects;
    for (const PlayerSimple& p : players) {
        seasons.push_back(p.draftSeason);
        (p.teamID == "Rookie" ? prospects : signedUp).push_back(p.draftSeason);
    }
    // A file of prospects alone is placed by its furthest class.
    const Int newest =
        signedUp.empty() ? newestOfMost(prospects) - filePlayerAhead : newestOfMost(signedUp);
    const Latest latest = latestOf(seasons, newest,
                                   {"Player", "roster", "was drafted", "its newest draft class",
                                    filePlayerAhead, longestCareer});
    if (latest.problem) return {0, latest.problem};
    const Int first = gameState().initialSeason;
    const Int shift =
        std::max<Int>({0, newest - first, latest.season - (first + furthestDraftAhead)});
    for (PlayerSimple& p : players) p.draftSeason -= shift;
    return {shift, std::nullopt};
}

SeasonPlacement placeStaffSeasons(std::vector<StaffSimple>& staff, Int shiftAtLeast) {
    if (staff.empty()) return {};
    const auto byStart = [](const StaffSimple& a, const StaffSimple& b) {
        return a.startSeason < b.startSeason;
    };
    const auto oldest = std::min_element(staff.begin(), staff.end(), byStart);
    const auto newest = std::max_element(staff.begin(), staff.end(), byStart);
    const Int first = gameState().initialSeason;
    const Int shift = std::max<Int>({0, shiftAtLeast, newest->startSeason - first});
    // The file's season that becomes this league's first: no start may lie further back from it
    // than a league's staff start.
    const Int firstInFile = first + shift;
    if (oldest->startSeason < firstInFile - staffStartBefore) {
        const auto memberOf = [&](auto it) { return std::to_string(it - staff.begin() + 1); };
        const std::string anchor =
            shift == newest->startSeason - first
                ? "the newest start, staff member " + memberOf(newest) + "'s in " +
                      std::to_string(newest->startSeason)
            : shift > 0 ? "the roster file's season (" + std::to_string(firstInFile) + ")"
                        : "this league's first season (" + std::to_string(first) + ")";
        return {0, "Staff member " + memberOf(oldest) + " of the staff file started in " +
                       std::to_string(oldest->startSeason) + ", more than " +
                       std::to_string(staffStartBefore) + " seasons before " + anchor +
                       ": a league's staff start within the " + std::to_string(staffStartBefore) +
                       " seasons up to its first, so the file cannot be placed in this "
                       "league's seasons."};
    }
    for (StaffSimple& s : staff) s.startSeason -= shift;
    return {shift, std::nullopt};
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
        status.set(importNoData, noDataMessage(download.noData, file));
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
    if (staffFile)
        staff = fetchFile<StaffSimple>(
            request.staffAddress, "Staff", request.limits, status,
            [](const std::string& text) { return decodeStaffDocument(text); });
    else
        staff = defaultFile<StaffSimple>("staff", status, defaultStaff);
    if (!staff || setupStopped()) return;

    std::optional<std::vector<PlayerSimple>> players;
    if (rosterFile)
        players = fetchFile<PlayerSimple>(
            request.rosterAddress, "Roster", request.limits, status,
            [](const std::string& text) { return decodePlayerSimpleArray(parseJson(text)); });
    else
        players = defaultFile<PlayerSimple>("player", status, defaultPlayers);
    if (!players || setupStopped()) return;

    // Files shared together come from one season: the staff go back at least as far as the
    // players, whose draft classes tell that season better than start seasons do.
    SeasonPlacement placed;
    if (rosterFile) placed = placePlayerSeasons(*players);
    if (staffFile && !placed.problem) placed = placeStaffSeasons(*staff, placed.shift);
    if (placed.problem) {
        status.set(importUnreadable, *placed.problem);
        return;
    }
    if (rosterFile) *players = freeAgentUnknownTeams(completeFirstDraftClass(std::move(*players)));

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
