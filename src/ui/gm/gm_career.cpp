/*
 * Turns a general manager's season records into career totals and display texts, and answers which
 * achievements he holds. The achievement list is built once from the flag tables and the scheme
 * and team name lists. Its section and row numbers are also the arguments of the held check, which
 * reads a bool for the flag sections and searches a list of won keys for the others. Section order
 * and row order therefore have to agree between the list and the check.
 */
#include "ui/gm/gm_career.h"

#include <algorithm>
#include <cstdio>

#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/staff.h"
#include "ui/look/achievement_texts.h"

namespace ostrel {
namespace {

// Seasons finished in these ranks reached the playoffs.
constexpr Int lastPlayoffRank = 14;

template <class List>
std::vector<std::string> keysOf(const List& list) {
    return {list.begin(), list.end()};
}

bool holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// The flag rows of the first three sections, in the list's order.
struct FlagRow {
    const char* key;
    bool GenMan::*flag;
};
// A row's position here is also its row number in the section, so the key shown and the flag read
// move together when rows are reordered.
constexpr FlagRow careerRows[] = {
    {"winGm", &GenMan::winGm},
    {"winBowl", &GenMan::winBowl},
    {"winBowlDynasty", &GenMan::winBowlDynasty},
    {"winBowlMax", &GenMan::winBowlMax},
    {"winBowlTurn", &GenMan::winBowlTurn},
    {"winBowlCheap", &GenMan::winBowlCheap},
    {"winGmMax", &GenMan::winGmMax},
    {"gmMax", &GenMan::gmMax},
    {"drftStud", &GenMan::drftStud},
};
constexpr FlagRow teamSeasonRows[] = {
    {"tmSznPerf", &GenMan::tmSznPerf},     {"tmSznDefPnt", &GenMan::tmSznDefPnt},
    {"tmSznOffPnt", &GenMan::tmSznOffPnt}, {"tmSznRushYd", &GenMan::tmSznRushYd},
    {"tmSznPassYd", &GenMan::tmSznPassYd}, {"tmSznPoss", &GenMan::tmSznPoss},
};
constexpr FlagRow playerRows[] = {
    {"plyrPassYd", &GenMan::plyrPassYd},   {"plyrRushYd", &GenMan::plyrRushYd},
    {"plyrRecYd", &GenMan::plyrRecYd},     {"plyrHof", &GenMan::plyrHof},
    {"plyrHofMax", &GenMan::plyrHofMax},   {"plyrMvp", &GenMan::plyrMvp},
    {"plyrMvpRook", &GenMan::plyrMvpRook},
};
struct FlagSection {
    const FlagRow* rows;
    std::size_t count;
};
// The order must match the titles in achievementSections, which pairs the two by index.
constexpr FlagSection flagSections[] = {{careerRows, std::size(careerRows)},
                                        {teamSeasonRows, std::size(teamSeasonRows)},
                                        {playerRows, std::size(playerRows)}};
// The index just after the three flag sections; adding a flag section shifts it, and this constant
// has to follow.
constexpr int schemeSection = 3;
constexpr int offensiveSchemes = static_cast<int>(offSchemeList.size());

}  // namespace

GmCareerTotals careerTotals(const std::vector<GenManSeason>& seasons) {
    GmCareerTotals t;
    for (const GenManSeason& s : seasons) {
        t.regWin += s.regWin;
        t.regLoss += s.regLoss;
        t.regTie += s.regTie;
        t.postWin += s.playoffWin;
        t.postLoss += s.playoffLoss;
        t.rings += s.ring;
        t.pointsFor += s.pointsFor;
        t.pointsAgainst += s.pointsAgainst;
        // Ranks 1 to 14 count; a rank of 0 or 15 does not.
        if (s.rank >= 1 && s.rank <= lastPlayoffRank) ++t.playoffsReached;
    }
    t.seasons = static_cast<Int>(seasons.size());
    return t;
}

std::string careerPctText(Int wins, Int losses, Int ties) {
    // At least 1, so a record without games divides by one and reads "0.000". A tie counts as half
    // a win: 10 wins, 6 losses and 1 tie give 10.5 / 17, shown as "0.618".
    const Int games = std::max<Int>(wins + losses + ties, 1);
    char text[16];
    std::snprintf(
        text, sizeof text, "%.03f",
        (static_cast<double>(wins) + static_cast<double>(ties) * 0.5) / static_cast<double>(games));
    return text;
}

std::string playoffRateText(const GmCareerTotals& totals) {
    const GameState& s = gameState();
    // Through the regular weeks of the initial season the rate stays "0%", whatever the totals
    // hold.
    if (totals.seasons == 0 || (s.curSeason == s.initialSeason && s.curWeek <= s.curSeasonLength))
        return "0%";
    // Integer division drops the fraction: 2 playoff seasons out of 3 show "66%".
    return std::to_string(totals.playoffsReached * 100 / std::max<Int>(totals.seasons, 1)) + "%";
}

const std::vector<AchievementSection>& achievementSections() {
    static const std::vector<AchievementSection> sections = [] {
        std::vector<AchievementSection> list;
        const char* titles[] = {"GM Career", "Team Season", "Player Career"};
        for (std::size_t i = 0; i < std::size(flagSections); ++i) {
            AchievementSection section{titles[i], {}};
            for (std::size_t r = 0; r < flagSections[i].count; ++r)
                section.keys.emplace_back(flagSections[i].rows[r].key);
            list.push_back(std::move(section));
        }
        // Offensive schemes come first and the defensive families after them; achievementHeld
        // relies on this split to choose the list it searches.
        std::vector<std::string> schemes = keysOf(offSchemeList);
        for (std::string_view family : defensiveSchemeFamilies) schemes.emplace_back(family);
        list.push_back({"Scheme Wins", std::move(schemes)});
        list.push_back({"Franchise Wins", keysOf(teamNameList)});
        return list;
    }();
    return sections;
}

// Neither index is checked here, so both must come from achievementSections.
bool achievementHeld(const GenMan& gm, int section, int row) {
    if (section < static_cast<int>(std::size(flagSections)))
        return gm.*(flagSections[static_cast<std::size_t>(section)].rows[row].flag);
    const std::string& key = achievementSections()[static_cast<std::size_t>(section)]
                                 .keys[static_cast<std::size_t>(row)];
    // Rows below the number of offensive schemes look in the offensive wins, the rest in the
    // defensive ones. The key itself is compared, not the row number.
    if (section == schemeSection)
        return holds(row < offensiveSchemes ? gm.winBowlOff : gm.winBowlDef, key);
    return holds(gm.winBowlTm, key);
}

int heldInSection(const GenMan& gm, int section) {
    int held = 0;
    const int rows =
        static_cast<int>(achievementSections()[static_cast<std::size_t>(section)].keys.size());
    for (int row = 0; row < rows; ++row) held += achievementHeld(gm, section, row) ? 1 : 0;
    return held;
}

// With a season of 17 weeks, week 17 gives the prefix and "17", while week 18 gives round 0, the
// first playoff name, without the prefix. Weeks beyond the last round keep the last name, as the
// clamp holds the index inside the list.
std::string holidayWeekText(const std::string& prefix, Int week, Int seasonLength) {
    if (week <= seasonLength) return prefix + std::to_string(week);
    const Int round =
        std::clamp<Int>(week - seasonLength - 1, 0, static_cast<Int>(playoffRoundNames.size()) - 1);
    return std::string(playoffRoundNames[static_cast<std::size_t>(round)]);
}

}  // namespace ostrel
