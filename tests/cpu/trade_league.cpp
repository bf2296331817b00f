/*
 * Fills the selected store with a whole league in one write: the game details, then club by club
 * the coach, players, season record and picks, and at the end the free agents and the user's GM.
 * The game state and the salary cap era are set before the write, because the season sheets take
 * their season from the game state. Players are tied to a club by its name, while picks and season
 * records carry its iden. The user's team is reloaded once the write is done.
 */
#include "trade_league.h"

#include "core/random.h"
#include "draft_league.h"
#include "league/era_salaries.h"
#include "players/roster_generation.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel::testing {
namespace {

constexpr Int leagueSeasonLength = 18;

// Made like a club player, then stripped of his contract. The expected length is raised from 0 to
// 1 where needed, so that he still asks for at least one year.
void addFreeAgent(WriteTx& tx, std::string_view position) {
    PlayerNew& player = addClubPlayer(tx, "Free Agent", position);
    tx.update(player, [](PlayerNew& p) {
        p.length = 0;
        p.salary.clear();
        p.guarantee.clear();
        p.teamNum = 0;
        p.eLength = std::max<Int>(p.eLength, 1);
    });
    addSeasonSheet(tx, player);
}

}  // namespace

// Both lists get one equal entry per year, so their sizes match the length. An expected length of
// 0 becomes 1 and gives lists of one entry.
void giveExpectedContract(WriteTx& tx, PlayerNew& player) {
    tx.update(player, [](PlayerNew& p) {
        p.length = std::max<Int>(p.eLength, 1);
        p.salary.assign(static_cast<std::size_t>(p.length), p.eSalary);
        p.guarantee.assign(static_cast<std::size_t>(p.length), p.eGuarantee);
    });
}

// Copies the team and position the player has at this moment, so set those first. The returned
// reference is to the stored row.
Skill& addSeasonSheet(WriteTx& tx, PlayerNew& player) {
    Skill sheet;
    sheet.playerIden = player.iden;
    sheet.season = gameState().curSeason;
    sheet.playerTeam = player.team;
    sheet.playerPosition = player.position;
    Skill& stored = tx.add(std::move(sheet));
    tx.update(player, [&](PlayerNew& p) { p.skill.append(stored); });
    return stored;
}

void buildTradeLeague(Int week) {
    GameState& state = gameState();
    state.curSeason = state.initialSeason = tradeLeagueSeason;
    state.curWeek = week;
    // Week 5 gives preseason week 0, and week 0 gives preseason week 1.
    state.curPreSeasonWeek = week > 0 ? 0 : 1;
    state.curSeasonLength = leagueSeasonLength;
    applySalaryCapEra(tradeLeagueSeason);
    store().write([&](WriteTx& tx) {
        GameDetails details;
        details.season = tradeLeagueSeason;
        details.week = week;
        details.preSeasonWeek = state.curPreSeasonWeek;
        details.seasonLength = leagueSeasonLength;
        tx.add(details);

        Int place = 0;
        for (std::size_t d = 0; d < divisionTeams.size(); ++d)
            for (std::string_view code : divisionTeams[d]) {
                TeamNew club;
                club.name = std::string(code);
                club.division = std::string(divisionNames[d]);
                addHeadCoach(tx, club.name, randomElement(offSchemeList),
                             randomElement(defSchemeList));
                Int ratings = 0, players = 0;
                for (const PositionNumbers& row : positionNumbers)
                    for (Int i = 0; i < row.roster; ++i) {
                        PlayerNew& player = addClubPlayer(tx, club.name, row.key);
                        giveExpectedContract(tx, player);
                        addSeasonSheet(tx, player);
                        ratings += player.curRatingOVR;
                        ++players;
                    }
                // Whole-number division drops the fraction: 4000 points over 53 players give 75.
                club.curRatingOVR = ratings / players;
                SeasonRecord row;
                row.teamIden = club.iden;
                row.teamName = club.name;
                row.season = tradeLeagueSeason;
                row.ovrPower = place;
                club.seasonRecord.append(tx.add(row));
                // The seasons 2027 and 2028. A club keeps the same pickNum in every round: the
                // first club has 1, the last of the 32 has 32.
                for (Int season = tradeLeagueSeason + 1; season <= tradeLeagueSeason + 2; ++season)
                    for (Int round = 1; round <= draftRounds; ++round) {
                        DraftPickNew pick;
                        pick.season = season;
                        pick.round = round;
                        pick.pickNum = place + 1;
                        pick.origTmIden = pick.curTmIden = club.iden;
                        tx.add(pick);
                    }
                // Added only now that its rating and season record are complete. The record and
                // the picks could already use its iden, which exists before the club is stored.
                tx.add(std::move(club));
                ++place;
            }
        for (std::string_view position : positionList)
            for (Int i = 0; i < freeAgentsPerPosition; ++i) addFreeAgent(tx, position);

        GenMan gm;
        gm.team = std::string(divisionTeams[0][0]);
        tx.add(gm);
    });
    reloadUserTeam();
}

}  // namespace ostrel::testing
