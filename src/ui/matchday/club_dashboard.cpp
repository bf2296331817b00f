/*
 * Works out the dashboard's figures and leaves drawing to the caller. The rank and money functions
 * depend on their arguments alone; dashboardStaff also reads skill sheets from the store, and
 * playoffOutlook reads the game state and season records. Colours go back as names, and the store
 * is only read.
 */
#include "ui/matchday/club_dashboard.h"

#include <algorithm>
#include <array>

#include "core/format.h"
#include "core/text_case.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "store/store.h"
#include "tables/league_layout.h"
#include "tables/staff.h"
#include "ui/look/staff_role_shares.h"

namespace ostrel {
namespace {

// The dashboard's own rank colours, best first: the first row whose bound the rank is under.
struct RankColourRow {
    Int below;
    const char* colour;
};
// Bounds are exclusive and rise: 6 is dark green, 7 green, 26 red; from 27 on no row fits and the
// rank keeps the RatDarkRed set before the search.
constexpr RankColourRow kRankColours[] = {
    {7, "RatDarkGreen"}, {13, "RatGreen"}, {21, "RatAmber"}, {27, "RatRed"}};

// Half a tenth of a million: the least cap space that shows as $0.1M.
constexpr Int showsAboveNothing = 50'000;

constexpr Int lastPlayoffSeed = 7;

// Wins and half the ties, as the playoff race counts them.
double racePoints(const std::optional<SeasonRecord>& record) {
    return record ? static_cast<double>(record->win) + static_cast<double>(record->tie) * 0.5 : 0;
}

}  // namespace

PowerRankFigure powerRankFigure(Int rank, Int previous) {
    PowerRankFigure figure;
    // A club not yet ranked this season (a new season's record before its first ranking).
    if (rank < 1) return {"-", "NavDarkGray", "", "-"};
    figure.number = std::to_string(rank);
    figure.colour = "RatDarkRed";
    for (const RankColourRow& row : kRankColours) {
        if (rank < row.below) {
            figure.colour = row.colour;
            break;
        }
    }
    if (rank == previous) {
        figure.change = "-";
    } else {
        // A lower number is better, so a move from 9 to 5 gives the upward arrow and 4.
        figure.arrow =
            rank < previous ? Symbol("arrowtriangle.up.fill") : Symbol("arrowtriangle.down.fill");
        figure.change = std::to_string(rank < previous ? previous - rank : rank - previous);
    }
    return figure;
}

MoneyFigure capSpaceFigure(Int space, bool capOn) {
    if (!capOn) return {"∞", std::nullopt};
    return {"$" + millionsRounded(space) + "M",
            space >= showsAboveNothing ? "RatDarkGreen" : "RatDarkRed"};
}

// The colour goes by the exact amount, not the cut text: 1 is still green, 0 is red.
MoneyFigure staffBudgetFigure(Int remaining, bool staffCapOn) {
    if (!staffCapOn) return {"∞", std::nullopt};
    return {"$" + millionsTruncated(remaining) + "M",
            remaining <= 0 ? "RatDarkRed" : "RatDarkGreen"};
}

DashboardStaff dashboardStaff(const std::vector<StaffNew>& staff, Int season) {
    DashboardStaff out;
    std::array<Int, 3> first{}, second{};
    for (const StaffRoleShare& share : staffRoleShares) {
        const auto holder = std::find_if(staff.begin(), staff.end(),
                                         [&](const StaffNew& s) { return s.role == share.role; });
        // An unfilled role adds no cost and no points, and its weight is not shared out, so the
        // group's score drops.
        if (holder == staff.end()) continue;
        if (const auto sheet =
                store().first<StaffSkill>(field(&StaffSkill::staffIden) == holder->iden &&
                                          field(&StaffSkill::season) == season)) {
            const auto g = static_cast<std::size_t>(share.group);
            first[g] += share.firstWeight * (*sheet).*share.first;
            second[g] += share.secondWeight * (*sheet).*share.second;
        }
        // Only the first entry of each list counts. This stands outside the sheet's block, so a
        // holder without a sheet for the season still costs money.
        if (!holder->salary.empty()) out.cost += holder->salary.front();
        if (!holder->guarantee.empty()) out.cost += holder->guarantee.front();
    }
    // Each rating is divided by 100 before the two are averaged, dropping remainders. Medical:
    // rehabilitation skills of 80 and 70 give 60 * 80 + 40 * 70 = 7600, so 76; with 56 for
    // prevention the score is 66.
    auto score = [&](std::size_t g) { return (first[g] / 100 + second[g] / 100) / 2; };
    out.coaching = score(0);
    out.scouting = score(1);
    out.medical = score(2);
    return out;
}

OutlookText playoffOutlook(const TeamNew& club) {
    const GameState& gs = gameState();
    if (gs.curWeek == 0 || gs.curWeek == 1) return {"-", std::nullopt};
    const auto team = store().find<TeamNew>(club.iden);
    std::optional<SeasonRecord> latest;
    if (team && !team->seasonRecord.empty())
        latest = store().find<SeasonRecord>(team->seasonRecord.idens().back());
    const Int status = latest ? latest->playoffStatus : 0;
    // Once the regular season is over the race is run: the club is in the round its status
    // names, out of it, or never reached it.
    if (gs.curWeek > gs.curSeasonLength) {
        // The first week after the season is round 1. In round 2, status 1 means eliminated and
        // status 2 still in.
        const Int round = gs.curWeek - gs.curSeasonLength;
        if (status < 1) return {"OUT OF THE RACE", "RatDarkRed"};
        if (status < round) return {"ELIMINATED", "RatDarkRed"};
        // Tested before the round names, or a bye would show the name of round 2 while round 1 is
        // played.
        if (round == 1 && status == 2) return {"BYE WEEK", "RatDarkGreen"};
        // Also keeps the index below in range: status is at least 1 here, and past this test at
        // most the number of names.
        if (status > static_cast<Int>(playoffRoundNames.size()))
            return {"CHAMPIONS", "RatDarkGreen"};
        return {upperCase(std::string(playoffRoundNames[static_cast<std::size_t>(status - 1)])),
                status == 1 ? "RatGreen" : "RatDarkGreen"};
    }
    if (status == 1) return {"WILDCARD", "RatGreen"};
    if (status == 2) return {"BYE WEEK", "RatDarkGreen"};
    // The club's conference: the four divisions of its own, A or N.
    const bool conferenceA = std::find(divisionNames.begin(), divisionNames.begin() + 4,
                                       club.division) != divisionNames.begin() + 4;
    std::vector<std::string> divisions;
    for (std::size_t i = 0; i < divisionNames.size(); ++i)
        if ((i < 4) == conferenceA) divisions.emplace_back(divisionNames[i]);
    // With no seventh seed stored for the conference the cut line is 0, which leaves the club in
    // the hunt.
    const double cutLine =
        racePoints(store().first<SeasonRecord>(field(&SeasonRecord::season) == gs.curSeason &&
                                               field(&SeasonRecord::division).in(divisions) &&
                                               field(&SeasonRecord::seeding) == lastPlayoffSeed));
    const double points =
        racePoints(store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club.name &&
                                               field(&SeasonRecord::season) == gs.curSeason));
    // Counts the current week as still to play, at one point a week: with 3 weeks left, 3 points
    // behind is in the hunt and 3.5 is not.
    const double weeksLeft = static_cast<double>(gs.curSeasonLength + 1 - gs.curWeek);
    if (cutLine - points <= weeksLeft) return {"IN THE HUNT", "RatAmber"};
    return {"OUT OF THE RACE", "RatDarkRed"};
}

}  // namespace ostrel
