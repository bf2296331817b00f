// Staff contracts: schedules, asks, interest, acceptance, signing, dead cap and release.
#include "staff/staff_contracts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "core/random.h"
#include "core/save_check.h"
#include "league/season_length.h"
#include "players/scouting.h"
#include "records/game_state.h"
#include "records/team.h"
#include "staff/staff_ratings.h"
#include "tables/salaries.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

constexpr Int minimumPart = staffMinimumSalary;
constexpr Int restructureFloor = 200000;
constexpr Int longestContract = longestStaffContract;

// The cast drops the cents and the integer division the rest, so 1,234,567.8 becomes 1,200,000 and
// an amount under 100,000 becomes 0.
Int roundDownToHundredThousand(double amount) {
    Int whole = static_cast<Int>(amount);
    return whole / 100000 * 100000;
}

// Guarantee share and premium, both in percent, by greed.
struct GreedRow {
    // Lowest greed the row covers; the rows stand in falling order of it, so the first one reached
    // is the right one.
    Int fromGreed;
    Int shareBase;
    // Count of possible draws, not the highest one: 6 adds 0 to 5 to the offset.
    Int premiumDraw;
    Int premiumOffset;
};
// Greed 70 falls in the second row: a bonus share of 35 to 45 percent and a premium of -2 to 4
// percent. The last row accepts every greed, which is what ends the search in
// staffAskFromStanding.
constexpr GreedRow greedRows[] = {
    {81, 40, 6, 0},
    {61, 35, 7, -2},
    {41, 30, 6, -3},
    {std::numeric_limits<Int>::min(), 25, 6, -5},
};

// The asked length by years left before the age limit and rating: the first row whose both
// bounds he passes; exactly two years left draws 1 or 2, fewer gives 1.
struct LengthRule {
    Int minYearsLeft;  // years left above this
    Int minRating;     // rating above this
    Int base;
    // Count of possible lengths from base upwards: base 4 and draw 2 give 4 or 5 years.
    Int draw;
};
// Both bounds are strict. With four years left and a rating of 92 the first row fails and the
// second gives 3 or 4 years. No row can give more years than are left, so keep base + draw - 1 at
// or below minYearsLeft + 1 when changing one.
constexpr LengthRule lengthRules[] = {
    {4, 90, 4, 2},
    {3, 85, 3, 2},
    {2, 80, 2, 2},
    {2, std::numeric_limits<Int>::min(), 1, 3},
};

Int drawAskLength(Int yearsLeft, Int rating) {
    for (const auto& rule : lengthRules)
        if (yearsLeft > rule.minYearsLeft && rating > rule.minRating)
            return rule.base + randomBelow(rule.draw);
    if (yearsLeft == 2) return 1 + randomBelow(2);
    return 1;
}

// The market's scaling of a free agent's money in season (1 for everyone else).
double marketFactor(std::string_view team, Int greed, Int& eLength) {
    // Besides the factor this may overwrite the asked length: from week 1 on a free agent asks for
    // a single year, while in pre-season his drawn length stands.
    const GameState& state = gameState();
    if (team != "Free Agent" || state.curWeek > 17) return 1;
    // Runs from 0 at greed 100 to -0.1 at greed 0, so the less greedy give way more: greed 50
    // gives -0.05, and from week 5 a factor of 0.75.
    const double k = static_cast<double>(100 - greed) / 100.0 * -0.1;
    // The later weeks are tested first, as they would also pass the test for week 1.
    if (state.curWeek >= 5) {
        eLength = 1;
        return 0.8 + k;
    }
    if (state.curWeek >= 1) {
        eLength = 1;
        return 0.85 + k;
    }
    if (state.curPreSeasonWeek >= 5) return 0.9 + k;
    if (state.curPreSeasonWeek == 4) return 0.95 + k;
    return 1;
}

const TeamNew& userClub() {
    return gameState().userTeam;
}

// Empty when he has no sheet for the current season; callers have to handle that.
std::optional<StaffSkill> currentSheet(const std::string& staffIden) {
    return store().first<StaffSkill>(field(&StaffSkill::staffIden) == staffIden &&
                                     field(&StaffSkill::season) == gameState().curSeason);
}

}  // namespace

// Turns a standing in thousandths into money: a total from the top of the role's salary range,
// split into yearly salary and yearly bonus. Without a standing the result is a default ask, and
// the length passed in is dropped too.
StaffAsk staffAskFromStanding(Int eLength, std::optional<double> perMille, std::string_view role,
                              Int greed, double market) {
    if (!perMille) return {};
    const GreedRow* row = &greedRows[0];
    while (greed < row->fromGreed) ++row;
    const Int share = row->shareBase + randomBelow(11);
    const Int premium = row->premiumOffset + randomBelow(row->premiumDraw);
    const double v = *perMille * (1 + static_cast<double>(premium) / 100.0);
    // The range is in thousands and v in thousandths, so their product is already in full money:
    // 520 of a top of 10,000 gives 5,200,000. The market factor comes before the floor, so a weak
    // market cannot push the total below the minimum.
    const double total =
        std::max(market * static_cast<double>(static_cast<Int>(v) * staffSalaryRange(role)[1]),
                 static_cast<double>(minimumPart));
    // A share of 40 on 5,200,000 leaves 3,120,000 as salary and 2,080,000 as bonus. Each is
    // rounded down by itself, to 3,100,000 and 2,000,000, so the ask can add up to less than the
    // total.
    double salary = static_cast<double>(100 - share) / 100.0 * total;
    double bonus;
    // The salary part is held at the minimum and the bonus gets only what is left of the total.
    if (salary <= minimumPart) {
        salary = minimumPart;
        bonus = std::max(total - minimumPart, 0.0);
    } else {
        bonus = std::max(total - salary, 0.0);
    }
    return {eLength, roundDownToHundredThousand(salary), roundDownToHundredThousand(bonus)};
}

// Years past the end of the list count as 0, so the emptied lists of a released member need no
// special case.
Int contractYearAmount(const std::vector<Int>& list, std::size_t year) {
    return year < list.size() ? list[year] : 0;
}

// For "New" and "Extend" the rows are built from the salary, guarantee and length passed in, and
// staff is not read. Any other kind reworks the contract in staff and ignores those three. The
// weight picks the shape: for a new deal 0.5 is even, 0 is front-loaded and anything else moves
// salary into bonus.
StaffContractSchedule staffContractSchedule(const StaffNew& staff, Int salary, Int guarantee,
                                            Int length, std::string_view kind, double weight) {
    StaffContractSchedule out;
    if (kind == "New" || kind == "Extend") {
        if (length < 1) return out;
        OSTREL_SAVE_CHECK(length <= longestContract,
                          "a staff contract of " + std::to_string(length) + " years");
        const auto n = static_cast<std::size_t>(length);
        out.salary.assign(n, salary);
        out.bonus.assign(n, guarantee);
        // A single year has nothing to shift, and leaving here also keeps n - 1 below from being a
        // zero divisor.
        if (length == 1 || weight == 0.5) return out;
        if (weight == 0) {
            // Front-loaded: from 1 + g down to 1 - g times the salary.
            const double r =
                salary > 0 ? static_cast<double>(minimumPart) / static_cast<double>(salary) : 1.0;
            // From twice the minimum upwards the swing is half the salary. Below that g is 1 - r,
            // which brings the last year down to the minimum before rounding; at or under the
            // minimum g is 0 and the years stay level.
            const double g = r <= 0.5 ? 0.5 : 1 - std::min(r, 1.0);
            // With g at 0.5, a salary of 4,000,000 over four years becomes 6,000,000, 4,600,000,
            // 3,300,000 and 2,000,000. Rounding down each year costs 100,000 of the 16,000,000
            // here. The bonus row stays even.
            for (std::size_t i = 0; i < n; ++i) {
                const double factor =
                    1 + g - 2 * g * static_cast<double>(i) / static_cast<double>(n - 1);
                out.salary[i] =
                    static_cast<Int>(factor * static_cast<double>(salary)) / 100000 * 100000;
            }
            return out;
        }
        // Pro-rated bonus: early salary moved into an even bonus. A salary at the floor has
        // nothing to move (below it the move would raise year 0 and take from the bonus).
        if (salary <= minimumPart) return out;
        // What year 1 gives up in deals of three years or more: half the salary, or just the part
        // above the minimum if half would fall below it. Were the minimum 1,000,000, a salary of
        // 5,000,000 over three years would become 1,000,000, 2,500,000 and 5,000,000, and the
        // 6,500,000 moved would add 2,166,666 to each bonus.
        const Int f = salary < 2 * minimumPart ? salary - minimumPart : salary - salary / 2;
        const Int moved = length > 2 ? (salary - minimumPart) + f : salary - minimumPart;
        out.salary[0] = minimumPart;
        if (length > 2) out.salary[1] = salary - f;
        for (auto& b : out.bonus) b = guarantee + moved / length;
        return out;
    }
    // Restructure of his current contract.
    const Int years = std::max<Int>(staff.length, 0);
    // Follows the contract's length rather than the size of its lists; a year missing from a list
    // is filled with 0.
    for (std::size_t i = 0; i < static_cast<std::size_t>(years); ++i) {
        out.salary.push_back(contractYearAmount(staff.salary, i));
        out.bonus.push_back(contractYearAmount(staff.guarantee, i));
    }
    if (years <= 1 || weight == 0) return out;
    const Int s0 = out.salary[0];
    // Weight 1 keeps half of year 0, other weights just the floor. From 3,000,000 over three
    // years, weight 1 keeps 1,500,000 and adds 500,000 to every year's bonus, year 0 included.
    const Int kept = weight == 1 ? std::max(s0 / 2, restructureFloor) : restructureFloor;
    const Int cut = s0 - kept;
    out.salary[0] = kept;
    for (auto& b : out.bonus) b += cut / years;
    return out;
}

// Replaces both money lists, each cut to the given length or to the schedule's own if that is
// shorter. The member's length field is not touched here.
void applyStaffContractSchedule(WriteTx& tx, StaffNew& staff, Int length,
                                const StaffContractSchedule& schedule) {
    tx.update(staff, [&](StaffNew& m) {
        const auto n = static_cast<std::size_t>(std::max<Int>(length, 0));
        m.salary.assign(schedule.salary.begin(),
                        schedule.salary.begin() + std::min(n, schedule.salary.size()));
        m.guarantee.assign(schedule.bonus.begin(),
                           schedule.bonus.begin() + std::min(n, schedule.bonus.size()));
    });
}

// A poached head coach gets a fresh contract, so his current years don't count against the
// longest; for others only the remaining room can be asked for. The length and money are drawn at
// random, so two calls with the same input can differ.
StaffAsk staffFreeAgentContractAsk(Int age, Int rating, std::string_view role, Int greed,
                                   std::string_view team, Int currentLength,
                                   bool poachForHeadCoach) {
    const Int cap = poachForHeadCoach ? longestContract : longestContract - currentLength;
    // A contract already at the longest leaves nothing to add.
    Int eLength = std::max<Int>(std::min(cap, drawAskLength(staffRetireAge - age, rating)), 0);
    auto perMille = ratingPerMille(staffRatingDistribution(role), rating);
    if (!perMille) return {};
    // Has to run before the ask is put together, because it may set eLength to 1.
    const double market = marketFactor(team, greed, eLength);
    return staffAskFromStanding(eLength, perMille, role, greed, market);
}

// Gives 100 for a score of 0 or more, 101 to 120 for -1 down to -20, and 0 below that. Members
// rated 75 or less, or without a sheet this season, skip the scoring.
Int staffContractInterest(const StaffNew& staff) {
    auto sheet = currentSheet(staff.iden);
    if (staff.curRatingOVR <= 75 || !sheet) return 100;
    const GameState& state = gameState();
    const TeamNew& user = userClub();
    // In the off-season after the first, the finished season is the one ranked.
    const Int season = state.curWeek <= 0 && state.initialSeason < state.curSeason
                           ? state.curSeason - 1
                           : state.curSeason;
    auto records = store().fetch<SeasonRecord>(field(&SeasonRecord::season) == season,
                                               {by(&SeasonRecord::pickScore)});
    auto mine = std::find_if(records.begin(), records.end(),
                             [&](const SeasonRecord& r) { return r.teamIden == user.iden; });
    // A club without a row that season is ranked behind every other.
    const Int rank = static_cast<Int>(mine - records.begin());
    // Ambition 90 tolerates a rank of 15, counted from 0 in rising pickScore. At rank 20 with
    // morale 50, for a member of another club, a is -5 and the score -10, giving 110; at rank 30
    // the score is -30, giving 0.
    const Int a = std::min<Int>((135 - sheet->ambition) / 3, 32) - rank;
    Int score = 2 * a + (staff.morale - 50) / 4;
    if (staff.team == user.name) score += (sheet->loyalty - 50) / 4;
    if (score < -20) return 0;
    return score < 0 ? 100 - score : 100;
}

// Leaves its answer in the game state's offerResponse as well: "No", "Close" or "Yes". Only "Yes"
// returns true.
bool staffAcceptsOffer(const StaffNew& staff, Int salary, Int guarantee, Int length) {
    GameState& state = gameState();
    StaffAsk expected{staff.eLength, staff.eSalary, staff.eGuarantee};
    // At stage 1 another club's staff can only be poached as head coach: judged afresh.
    if (state.curPreSeasonWeek == 1 && staff.team != "Free Agent" &&
        staff.team != userClub().name) {
        // The poached member is rated by his head coach skill, not by his present role, and asks
        // with a fixed greed of 50. This ask is drawn anew on each call.
        auto sheet = currentSheet(staff.iden);
        const Int rating = sheet ? sheet->HCcoach : staff.curRatingOVR;
        expected = staffFreeAgentContractAsk(staff.age, rating, "Head Coach", 50, staff.team,
                                             staff.length, true);
    }
    const double eS = static_cast<double>(expected.eSalary);
    const double eG = static_cast<double>(expected.eGuarantee);
    // Every year above or below the asked length moves the score by 10 points.
    double score = 100 + 10.0 * static_cast<double>(length - expected.eLength);
    // An all-zero ask is met by any money.
    if (eS + eG > 0) {
        // Bonus money weighs one and a half times as much as salary. Against an ask of 3,000,000
        // and 2,000,000, an offer of 2,500,000 and 2,000,000 loses 15 points and scores 85 at the
        // asked length.
        score += 150 * (static_cast<double>(salary) - eS) / (eS + eG) +
                 225 * (static_cast<double>(guarantee) - eG) / (eS + eG);
    }
    // A bonus under 80 percent of the asked one is refused whatever the score; testing eG first
    // avoids dividing by zero.
    const bool guaranteeShort = eG > 0 && static_cast<double>(guarantee) / eG < 0.8;
    if (score < 80 || guaranteeShort) {
        state.offerResponse = "No";
        return false;
    }
    // The draw includes both ends, so a score over 100 is certain to pass and exactly 80 cannot. A
    // score of 85 passes on 80 to 84, five draws of 21.
    if (static_cast<double>(randomInRange(80, 100)) < score) {
        state.offerResponse = "Yes";
        return true;
    }
    state.offerResponse = "Close";
    return false;
}

bool scoutJoinsUserClub(const StaffNew& staff, std::string_view team) {
    const std::string_view role = staff.role;
    return team == userClub().name && staff.team != userClub().name &&
           (role == "Head Scout" || role == "Off Scout" || role == "Def Scout");
}

void signStaffToTeam(const StaffNew& staff, std::string_view team, Int salary, Int guarantee,
                     Int length, bool poachForHeadCoach, double weight) {
    // Settled before the write, since the test needs the club he is leaving and the signing
    // overwrites it.
    const bool scoutJoinsUser = scoutJoinsUserClub(staff, team);
    StaffContractSchedule schedule =
        staffContractSchedule(staff, salary, guarantee, length, "New", weight);
    store().write([&](WriteTx& tx) {
        StaffNew* stored = tx.first<StaffNew>(field(&StaffNew::iden) == staff.iden);
        OSTREL_CHECK(stored, "signing of a staff member who is not in the store: " + staff.iden);
        applyStaffSigning(tx, poachForHeadCoach, *stored, team, length, schedule, scoutJoinsUser);
    });
}

// Signs in one of three ways: a new head coach contract, an extension, or a contract for someone
// with none running. The sheet, ratings and season row follow, and last comes a new ask, which
// depends on all of these.
void applyStaffSigning(WriteTx& tx, bool poachForHeadCoach, StaffNew& member, std::string_view team,
                       Int length, const StaffContractSchedule& schedule, bool scoutJoinsUser) {
    // Work on the store's own object: the rating step below updates it too.
    StaffNew* managed = tx.first<StaffNew>(field(&StaffNew::iden) == member.iden);
    OSTREL_CHECK(managed, "signing of a staff member who is not in the store: " + member.iden);
    StaffNew& staff = *managed;
    const GameState& state = gameState();
    const std::string club(team);
    const auto years = static_cast<std::size_t>(std::max<Int>(length, 0));
    auto firstYears = [&](const std::vector<Int>& row) {
        return std::vector<Int>(row.begin(), row.begin() + std::min(years, row.size()));
    };
    tx.update(staff, [&](StaffNew& m) {
        // Read before any branch changes the team; the last branch still needs the old answer.
        const bool sameClub = m.team == club;
        // A running contract with another club leads here even without the poach flag, so such a
        // signing also makes him head coach.
        if (poachForHeadCoach || (m.length >= 1 && !sameClub)) {
            // A new head coach: his running contract is replaced.
            m.prevRole = m.role;
            m.role = "Head Coach";
            m.team = club;
            m.salary = firstYears(schedule.salary);
            m.guarantee = firstYears(schedule.bonus);
            m.length = length;
        } else if (m.length >= 1) {
            // An extension: the new years follow the remaining ones, up to the longest
            // contract in all.
            const auto added = static_cast<std::size_t>(
                std::clamp<Int>(longestContract - m.length, 0, std::max<Int>(length, 0)));
            // Only the years that fit are taken from the front of the offer: were the longest
            // contract five years, three remaining and four offered would add two.
            auto addedYears = [&](const std::vector<Int>& row) {
                return std::vector<Int>(row.begin(), row.begin() + std::min(added, row.size()));
            };
            const std::vector<Int> salaries = addedYears(schedule.salary);
            const std::vector<Int> bonuses = addedYears(schedule.bonus);
            m.salary.insert(m.salary.end(), salaries.begin(), salaries.end());
            m.guarantee.insert(m.guarantee.end(), bonuses.begin(), bonuses.end());
            m.length += static_cast<Int>(added);
        } else {
            m.salary = schedule.salary;
            m.guarantee = schedule.bonus;
            m.length = length;
            // Someone re-signed by his own club after his contract ran out keeps the full year 0
            // salary.
            if (!sameClub) {
                m.team = club;
                // Year 0 is paid for the weeks still to play.
                if (!m.salary.empty()) m.salary[0] = m.salary[0] * seasonPercentLeft() / 100;
            }
        }
        m.morale = std::max<Int>(m.morale, 80);
    });

    // Stands in for the greed of a member without a sheet this season.
    Int greed = 50;
    if (StaffSkill* sheet = tx.first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                                                 field(&StaffSkill::season) == state.curSeason)) {
        tx.update(*sheet, [&](StaffSkill& s) {
            s.staffTeam = club;
            s.staffRole = staff.role;
        });
        // Comes after the sheet has its new club and role, and before the new ask, which reads the
        // rating this step may change.
        recomputeStaffRatings(tx, *sheet);
        greed = sheet->greed;
    }
    if (club != "Free Agent") {
        if (StaffSeason* row =
                tx.first<StaffSeason>(field(&StaffSeason::staffIden) == staff.iden &&
                                      field(&StaffSeason::season) == state.curSeason))
            tx.update(*row, [&](StaffSeason& r) { r.team.push_back(club); });
    }
    // Uses the length just signed, so the asked years are those that could still be added, and 0
    // once the contract is at its longest.
    const StaffAsk ask = staffFreeAgentContractAsk(staff.age, staff.curRatingOVR, staff.role, greed,
                                                   staff.team, staff.length, false);
    tx.update(staff, [&](StaffNew& m) {
        m.eLength = ask.eLength;
        m.eSalary = ask.eSalary;
        m.eGuarantee = ask.eGuarantee;
    });
    // The caller may hold a separate copy; it is brought up to date with everything changed above.
    if (&member != &staff) member = staff;
    // A scout joining the user's club in season has the user's estimates drawn again
    // (averaged with the old ones).
    if (scoutJoinsUser && state.curWeek >= 1) updateUserScoutedPotDiff(tx, true);
}

// The part of year 0 already earned plus the bonuses of all remaining years. Were the divisor 17,
// release in week 5 on 3,400,000 with three bonuses of 500,000 would cost 1,000,000 + 1,500,000.
// Weeks past the divisor add nothing, and a retiring member costs nothing in week 0.
Int staffDeadCap(const StaffNew& staff, Int week) {
    if (staff.retiring && week == 0) return 0;
    const Int weeks = seasonLengthDivisor();
    const Int paid = staff.salary.empty() ? 0 : staff.salary[0] * std::min(week, weeks) / weeks;
    return paid + std::accumulate(staff.guarantee.begin(), staff.guarantee.end(), Int{0});
}

void releaseStaffFromTeam(const StaffNew& staff, Int week) {
    store().write([&](WriteTx& tx) {
        StaffNew* stored = tx.first<StaffNew>(field(&StaffNew::iden) == staff.iden);
        OSTREL_CHECK(stored, "release of a staff member who is not in the store: " + staff.iden);
        // Found by the stored record's team, not the caller's copy. If no club has that name, the
        // release goes ahead and no dead cap is charged.
        TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == stored->team);
        applyStaffRelease(tx, club, *stored, week);
    });
}

void applyStaffRelease(WriteTx& tx, TeamNew* club, StaffNew& staff, Int week) {
    // Must be worked out before the lists are cleared below, as it is made from them.
    const Int dead = staffDeadCap(staff, week);
    if (club) tx.update(*club, [&](TeamNew& t) { t.staffDeadCap += dead; });
    tx.update(staff, [](StaffNew& m) {
        m.salary.clear();
        m.guarantee.clear();
        m.length = 0;
        m.team = "Free Agent";
        m.morale = 30;
    });
    // Only this season's sheet moves to free agency; those of earlier seasons keep their club.
    if (StaffSkill* sheet =
            tx.first<StaffSkill>(field(&StaffSkill::staffIden) == staff.iden &&
                                 field(&StaffSkill::season) == gameState().curSeason))
        tx.update(*sheet, [](StaffSkill& s) { s.staffTeam = "Free Agent"; });
}

}  // namespace ostrel
