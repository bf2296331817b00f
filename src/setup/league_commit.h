// Storing a whole new league in the selected save, replacing the one it held: the clubs with
// their first season and ratings, every player with his sheets, five college intakes, the
// staff dealt to the clubs, the schedule, the social-media accounts, the draft picks of the
// coming drafts in their projected order, and fresh expected contracts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "setup/setup_rosters.h"
#include "store/store.h"

namespace ostrel {

// What became of a build. A stopped one wrote nothing after the stop; a refused one wrote
// nothing at all.
struct LeagueOutcome {
    enum class Kind { Built, Stopped, Refused };
    Kind kind = Kind::Built;
    std::string problem;  // why it was refused
    bool built() const { return kind == Kind::Built; }
};

// The furthest draft a league is building towards, in seasons after its first.
inline constexpr Int furthestDraftAhead = 5;
// How many seasons before the league's first a staff member may have started (at most, and
// not after it): his growth list runs out long before.
inline constexpr Int staffStartBefore = 100;

// Why a league cannot be made of these lists (no players or staff, clubs other than the 32 of
// the league, a club with more players than a club holds, a person who is in the lists twice,
// a value the tables or the field rules do not allow, a staff member who starts after the
// first season); nullopt when it can. People are counted from 1.
std::optional<std::string> checkLeagueLists(const SetupRosters& league);

// Checks the lists, then replaces the selected save's league with them in nine writes and
// the services' own. Adds a point of progress per player, club and staff member stored. The
// set-up's stop flag, seen on entry or at a check between records, stops it: the write under
// way is undone, nothing more is written and the progress falls to 0. Reads curWeek: 0 starts
// the league in the off-season (picks of three drafts from this season's), else in the
// regular season (picks of the next two drafts).
LeagueOutcome commitLeague(const std::vector<PlayerSimple>& players,
                           const std::vector<TeamSimple>& teams,
                           const std::vector<StaffSimple>& staff);

// New jersey numbers for every player of the 32 clubs, preferring his position's usual
// numbers; no club-mate keeps or takes a number another one held. Inside the caller's write.
void assignSetupJerseyNumbers(WriteTx& tx);

}  // namespace ostrel
