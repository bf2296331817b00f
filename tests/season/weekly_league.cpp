/*
 * Builds the league in one store write, after the game state and salary cap era are set, because
 * the helpers read the season and week from that state. A club gets its rating row and team row
 * first, then its staff, then its players, who pass through a random draw for injury, reserve,
 * suspension or a changed position. Free agents come from the same helpers but get no contract
 * here and skip that draw. All variety comes from the shared random source, so adding or
 * reordering draws changes the league that a given seed produces.
 */
#include "weekly_league.h"

#include <algorithm>

#include "core/random.h"
#include "league/era_salaries.h"
#include "news/media_accounts.h"
#include "players/growth_schedule.h"
#include "players/prospect.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "staff/staff_generation.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel::testing {
namespace {

void addStaffMember(WriteTx& tx, const std::string& club, std::string_view role) {
    NewStaffMember member = createFreeAgentStaff(role);
    member.staff.team = club;
    if (club != "Free Agent") {
        // Salary and guarantee hold one entry per contract year, so both lists must be as long as
        // the length: two entries for two years.
        member.staff.length = 2;
        member.staff.salary.assign(2, 1'000'000);
        member.staff.guarantee.assign(2, 0);
        member.season.team = {club};
    }
    // The sheets carry their own copy of the club, separate from the staff row, so they are moved
    // along with it.
    for (StaffSkill& sheet : member.sheets) sheet.staffTeam = club;
    addNewStaffMember(tx, member);
}

// Now and then a player is hurt (some of them in the week just played), on injured reserve,
// suspended or used away from his base position.
void giveCondition(WriteTx& tx, PlayerNew& player) {
    const GameState& state = gameState();
    // One draw decides everything, so a player gets at most one condition: 0 to 9 injured, 10 and
    // 11 on reserve, 12 and 13 suspended, 14 to 16 another position, 17 and up nothing.
    const Int draw = randomBelow(100);
    tx.update(player, [&](PlayerNew& p) {
        if (draw < 10) {
            p.injuryFlag = true;
            p.injuryLen = randomInRange(0, 4);
        } else if (draw < 12) {
            p.irFlag = true;
            p.irLen = randomInRange(1, 5);
        } else if (draw < 14) {
            p.suspFlag = true;
            p.suspLen = randomInRange(1, 4);
        } else if (draw < 17) {
            p.position = std::string(randomElement(positionList));
        }
    });
    // Draws 0 to 4 are a subset of the injured ones, so a record is written only for a player
    // whose flag is set. It is dated the week before the one to come: built at week 5, the injury
    // belongs to week 4.
    if (draw < 5) {
        Injury injury;
        injury.playerIden = player.iden;
        injury.season = state.curSeason;
        injury.week = state.curWeek - 1;
        injury.length = player.injuryLen;
        injury.type = std::string(randomElement(injuryTypeList));
        tx.add(injury);
    }
}

}  // namespace

PlayerNew& addDevelopingPlayer(WriteTx& tx, const std::string& club, std::string_view position,
                               Int seasons) {
    DraftProspect made = createDraftProspect(position, true, false);
    PlayerNew& p = made.player;
    p.team = club;
    // Age and draft season shift by the same number, which keeps them consistent: 4 seasons in
    // 2026 means drafted in 2022 and 4 years older than the generated prospect.
    p.age += seasons;
    p.draftSeason = gameState().curSeason - seasons;
    p.draftNum = randomBelow(224);
    p.morale = 70;
    p.chemistry = randomInRange(80, 99);
    p.posOrder = static_cast<double>(p.curRatingOVR);
    if (club != "Free Agent") {
        p.length = randomInRange(1, 4);
        p.salary.assign(static_cast<std::size_t>(p.length), 1'000'000);
        p.guarantee.assign(static_cast<std::size_t>(p.length), 0);
    }
    Skill& sheet = made.skills[1];
    sheet.playerTeam = club;
    sheet.playerExperience = seasons;
    // The season's budget depends on both growth type and seasons played, so it is looked up once
    // the experience is known.
    sheet.sznSkillPointsLeft = growthTypeEntry(sheet.growthType, seasons);
    // The references p and sheet point into the prospect that is moved from here, so they must not
    // be used after this call. Callers get the reference it returns.
    return addDraftProspect(tx, std::move(made));
}

void buildWeeklyLeague(Int week, Int freeAgents) {
    GameState& state = gameState();
    state.curSeason = weeklyLeagueSeason;
    state.curWeek = week;
    state.curPreSeasonWeek = 0;
    state.curSeasonLength = weeklyLeagueLength;
    applySalaryCapEra(weeklyLeagueSeason);
    store().write([&](WriteTx& tx) {
        GameDetails details;
        details.season = weeklyLeagueSeason;
        details.week = week;
        details.seasonLength = weeklyLeagueLength;
        tx.add(details);
        GenMan gm = createGenMan("Test", "Manager", "", {"Head1a"});
        gm.team = std::string(weeklyLeagueUserClub);
        tx.add(gm);
        seedMediaAccounts(tx);

        for (std::size_t d = 0; d < divisionTeams.size(); ++d)
            for (std::string_view code : divisionTeams[d]) {
                TeamNew team;
                team.name = std::string(code);
                team.division = std::string(divisionNames[d]);
                TeamRating rating;
                // The rating row names its team by name and identity, and is stored before the
                // team so that the team can link to it.
                rating.teamName = team.name;
                rating.teamIden = team.iden;
                team.rating.set(tx.add(rating));
                tx.add(team);
                for (std::string_view role : staffRoleList) addStaffMember(tx, team.name, role);
                for (const PositionNumbers& row : positionNumbers)
                    for (Int i = 0; i < row.roster; ++i)
                        giveCondition(
                            tx, addDevelopingPlayer(tx, team.name, row.key, randomInRange(0, 9)));
            }
        for (Int i = 0; i < freeAgents; ++i)
            addDevelopingPlayer(tx, "Free Agent", randomElement(positionList),
                                randomInRange(0, 12));
        for (std::string_view role : staffRoleList) addStaffMember(tx, "Free Agent", role);
    });
    // This runs after the write has ended, when the GM row and his club are both stored.
    reloadUserTeam();
}

}  // namespace ostrel::testing
