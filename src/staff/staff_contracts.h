// A staff member's contract: what he asks, how a salary and guarantee spread over the years,
// how keen he is on the user's club, whether he takes an offer, and the writes of a signing
// and a release with the dead money it leaves.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/staff.h"
#include "store/store.h"

namespace ostrel {

struct TeamNew;

// The lowest yearly salary of a staff contract (a new contract's schedule starts from it), and
// the most years a contract runs in all.
inline constexpr Int staffMinimumSalary = 250000;
inline constexpr Int longestStaffContract = 7;

// Entry `year` of a yearly money list (salary or guarantee), 0 past its end.
Int contractYearAmount(const std::vector<Int>& list, std::size_t year = 0);

// Expected terms: years, one year's salary and one year's guaranteed bonus.
struct StaffAsk {
    Int eLength = 0;
    Int eSalary = 0;
    Int eGuarantee = 0;
    bool operator==(const StaffAsk&) const = default;
};

// One entry per contract year, entry 0 the first: salary and bonus (the guarantee).
struct StaffContractSchedule {
    std::vector<Int> salary;
    std::vector<Int> bonus;
    bool operator==(const StaffContractSchedule&) const = default;
};

// Kinds "New" and "Extend" shape a new contract by weight (0 front-loaded, 0.5 even, else a
// pro-rated bonus); any other kind restructures his current contract (weight 0 unchanged, 1
// year 0's salary halved, else cut to 200,000), the cut spread as bonus.
StaffContractSchedule staffContractSchedule(const StaffNew& staff, Int salary, Int guarantee,
                                            Int length, std::string_view kind, double weight);
// Replaces his lists by the schedule's first `length` years; inside the caller's write.
void applyStaffContractSchedule(WriteTx& tx, StaffNew& staff, Int length,
                                const StaffContractSchedule& schedule);

// The money of an ask of `eLength` years: his per-mille standing among staff of the role
// (none above a rating of 100: all zeros) raised by a greed premium and scaled by the market,
// split into salary and guarantee by a greed share; each rounded down to 100,000.
StaffAsk staffAskFromStanding(Int eLength, std::optional<double> perMille, std::string_view role,
                              Int greed, double market);

// What he asks on the market: length by years left before 70 and rating, money by his
// standing among staff of the role, his greed and, for a free agent in season, the market.
StaffAsk staffFreeAgentContractAsk(Int age, Int rating, std::string_view role, Int greed,
                                   std::string_view team, Int currentLength,
                                   bool poachForHeadCoach);

// 0: will not talk to the user's club; 100: normal terms; 101 ... 120: the percentage of his
// expected terms he demands.
Int staffContractInterest(const StaffNew& staff);

// Judges an offer from the user's club and sets offerResponse to "Yes", "Close" or "No".
bool staffAcceptsOffer(const StaffNew& staff, Int salary, Int guarantee, Int length);

// A scout from elsewhere joining the user's club (whose estimates are then drawn again in
// season).
bool scoutJoinsUserClub(const StaffNew& staff, std::string_view team);
// Signs him to a club on a "New" schedule of the weight, in one write.
void signStaffToTeam(const StaffNew& staff, std::string_view team, Int salary, Int guarantee,
                     Int length, bool poachForHeadCoach, double weight);
// The signing write body.
void applyStaffSigning(WriteTx& tx, bool poachForHeadCoach, StaffNew& staff, std::string_view team,
                       Int length, const StaffContractSchedule& schedule, bool scoutJoinsUser);

// The money a release in this week leaves on the club's staff budget.
Int staffDeadCap(const StaffNew& staff, Int week);
// Releases him from his club to free agency in one write, charging the dead money.
void releaseStaffFromTeam(const StaffNew& staff, Int week);
// The release write body; `club` may be null when no club of his team's name exists.
void applyStaffRelease(WriteTx& tx, TeamNew* club, StaffNew& staff, Int week);

}  // namespace ostrel
