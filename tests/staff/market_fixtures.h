// Small worlds for the staff market tests: clubs with season rows, and staff members with a
// base sheet, a current-season sheet, a season row and an award row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/staff.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel::testing {

// A club with a season row of `season` carrying the owner's staff budget and a final rank.
TeamNew& addClub(WriteTx& tx, std::string_view name, Int budget = 30000000, Int season = 0,
                 Int rank = 0);

// A staff member of the role at the team; a contract of `length` years of `pay` salary and
// no guarantee, expected terms of one year at `pay`.
StaffNew member(std::string_view role, std::string_view team, Int rating = 75, Int length = 0,
                Int pay = 500000);

// Stores him with sheets of season 0 and of curSeason (role ratings at his rating), a season
// row and an award row of curSeason.
StaffNew& addMember(WriteTx& tx, StaffNew staff);

// Award rows with `rings` titles and `coty` coach of the year awards, and two season rows
// sharing the wins; the first season row lists `clubs`.
void addHonours(WriteTx& tx, const StaffNew& staff, Int rings, Int coty, Int regWins,
                Int playoffWins, std::vector<std::string> clubs = {});

// The current-season sheet or season row of a member (empty when there is none).
StaffSkill currentSheet(const StaffNew& staff);
StaffSeason currentSeasonRow(const StaffNew& staff);
StaffNew reread(const StaffNew& staff);

}  // namespace ostrel::testing
