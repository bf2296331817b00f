// Building a new league from shared rosters: a players file and a staff file downloaded from
// the addresses the player typed (either may be left out, the default league standing in),
// read strictly and whole, fitted to this league, and committed. Nothing of the save changes
// until both files have been read and checked.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "players/player_simple.h"
#include "records/players.h"
#include "staff/staff_simple.h"
#include "store/store.h"

namespace ostrel {

// Where an import stands, as the roster screen shows it.
enum ImportState : int {
    importIdle = 0,
    importPending = -1,
    importInvalidUrl = 1,
    importNoData = 2,
    importUnreadable = 3,
    importFinalising = 4,
    importComplete = 5,
    importNoUrl = 6,
    importInvalidStaffUrl = 7,
    importInvalidRosterUrl = 8,
    importInvalidUrls = 9,
};

// Written by the import's thread, read by the screen's timer.
class ImportStatus {
  public:
    int state() const { return state_.load(std::memory_order_acquire); }
    std::string error() const;
    // The error first, then the state that shows it.
    void set(int state, std::string error = {});

  private:
    std::atomic<int> state_{importIdle};
    mutable std::mutex mutex_;
    std::string error_;
};

struct ImportLimits {
    std::chrono::milliseconds connect{15'000};
    std::chrono::milliseconds total{60'000};
    std::size_t maxBytes = 16 * 1024 * 1024;
};

// The address as the import fetches it: the typed text trimmed, an http or https address with
// a host; nullopt for anything else.
std::optional<std::string> importAddress(std::string_view typed);

// One file fetched with GET, redirects followed to http and https addresses only, a compressed
// answer decoded. Fails without data, saying what failed (nothing came back, the address could
// not be reached, no answer in time, too many redirects, a redirect elsewhere than http or
// https, the set-up's stop flag), or with a reason (an answer other than 200, a file over the
// size limit, sent or decoded).
struct Download {
    enum class Result { Ok, NoData, Refused };
    enum class NoData { Empty, Unreachable, TimedOut, TooManyRedirects, RedirectNotWeb, Broken };
    Result result = Result::NoData;
    NoData noData = NoData::Empty;
    std::string body;
    std::string problem;
};
Download downloadFile(const std::string& address, const ImportLimits& limits);

// What the screen says of a download without data; `file` is "Roster" or "Staff". Empty for an
// answer without a byte, which the screen tells as the file not being JSON.
std::string noDataMessage(Download::NoData what, std::string_view file);

// The message of a file that cannot be read; `file` is "Roster" or "Staff".
std::string importDecodeMessage(const DecodeError& error, std::string_view file);

// The players of a shared file, fitted to this league before the commit.
// A file exported in a later season is moved back to this league's first, by as few seasons as
// place it: its newest draft class (the newest that one in fifty of its club and free-agent
// players reach, so a few far ahead of the rest do not count) on the first season at the
// latest, and its prospects within the drafts a league builds towards. A file whose seasons do
// not fit together (a player drafted more than six seasons after that class or more than 30
// before it) is not placed: the reason names the player and his season as the file has it.
struct SeasonPlacement {
    Int shift = 0;                       // seasons moved back
    std::optional<std::string> problem;  // why the file cannot be placed; nothing moved then
};
SeasonPlacement placePlayerSeasons(std::vector<PlayerSimple>& players);
// The same for staff, moved back by `shiftAtLeast` or by as few seasons as put the newest start
// on the first season at the latest, as the league needs. A file whose oldest start then lies
// further back than a league's staff may start is not placed: the reason names that member and
// what decided the first season, as the file has them.
SeasonPlacement placeStaffSeasons(std::vector<StaffSimple>& staff, Int shiftAtLeast = 0);
// One more prospect for every position the first season's class lacks (of low potential when
// less than half of the position is missing).
std::vector<PlayerSimple> completeFirstDraftClass(std::vector<PlayerSimple> players);
// Every player of a club outside the league (or "Rookie", "Retired") becomes a free agent.
std::vector<PlayerSimple> freeAgentUnknownTeams(std::vector<PlayerSimple> players);

// After the commit, inside the caller's write: each imported prospect of a later draft takes
// the place of a generated one of his draft season, and gets a prospect's profile.
void replaceFutureDraftClasses(WriteTx& tx, const std::vector<Int>& seasons,
                               const std::vector<PlayerNew>& prospects);
// Removes `count` of the generated college prospects of the season at random, with their rows.
void deleteRandomCollegeProspects(WriteTx& tx, Int season, Int count);

// What to import; an empty address stands for the default league's file.
struct ImportRequest {
    std::string rosterAddress;
    std::string staffAddress;
    Int startDateSel = 2;
    ImportLimits limits;
};

// The whole import, off the main thread, reporting through `status` (and the set-up
// progress): 2 (with what failed) or 3 on a failure, with the save untouched, 5 once the
// league is built.
void importRosters(const ImportRequest& request, ImportStatus& status);

}  // namespace ostrel
