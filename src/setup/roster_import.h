// Building a new league from shared rosters: a players file and a staff file downloaded from
// the addresses the player typed (either may be left out, the default league standing in),
// read strictly and whole, fitted to this league, and committed. Nothing of the save changes
// until both files have been read and checked.
#pragma once

#include <atomic>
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
    long connectSeconds = 15;
    long totalSeconds = 60;
    std::size_t maxBytes = 16 * 1024 * 1024;
};

// The address as the import fetches it: the typed text trimmed, an http or https address with
// a host; nullopt for anything else.
std::optional<std::string> importAddress(std::string_view typed);

// One file fetched with GET. Fails without data (no connection, a time-out, the set-up's stop
// flag) or with a reason (an answer other than 200, a file over the size limit).
struct Download {
    enum class Result { Ok, NoData, Refused };
    Result result = Result::NoData;
    std::string body;
    std::string problem;
};
Download downloadFile(const std::string& address, const ImportLimits& limits);

// The message of a file that cannot be read; `file` is "Roster" or "Staff".
std::string importDecodeMessage(const DecodeError& error, std::string_view file);

// The players of a shared file, fitted to this league before the commit.
// A file exported in a later season has its draft seasons moved back by as many seasons as
// its newest club and free-agent players are ahead of this league's first season.
void shiftPlayerSeasons(std::vector<PlayerSimple>& players);
// The same for staff, by their newest start season.
void shiftStaffSeasons(std::vector<StaffSimple>& staff);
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
// progress): 2 or 3 on a failure, with the save untouched, 5 once the league is built.
void importRosters(const ImportRequest& request, ImportStatus& status);

}  // namespace ostrel
