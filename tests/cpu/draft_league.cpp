/*
 * Fills the selected store with a league on the eve of its draft. The in-memory game state and the
 * salary cap era are set first; then a single write adds the saved details, the clubs in division
 * order with coach, players and picks, and finally the prospects, so the whole league is committed
 * together. The two helpers work inside a write their caller already holds. Season and stage are
 * kept both in the game state and in the stored details, and the two have to agree.
 */
#include "draft_league.h"

#include <algorithm>

#include "core/random.h"
#include "league/era_salaries.h"
#include "players/prospect.h"
#include "players/roster_generation.h"
#include "records/draft_pick.h"
#include "records/game_state.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel::testing {

PlayerNew& addClubPlayer(WriteTx& tx, const std::string& club, std::string_view position) {
    const PlayerSimple made = generateRosterPlayer(position, false, false);
    PlayerNew p;
    p.forename = made.forename;
    p.surname = made.surname;
    p.age = made.age;
    p.position = p.basePosition = made.position;
    p.team = club;
    p.teamNum = made.teamNum;
    p.curRatingOVR = made.rating;
    // A rating of 70 with potential 8 gives a ceiling of 78 and a value of 74; 95 with potential 8
    // would reach 103 and is held at 99.
    p.potRatingOVR = std::min<Int>(made.rating + made.potential, 99);
    p.valRatingOVR = made.rating + made.potential / 2;
    // A contract has at least one year, because salary and guarantee get one equal entry per year
    // and would otherwise be empty.
    p.length = std::max<Int>(made.length, 1);
    p.salary.assign(static_cast<std::size_t>(p.length), made.salary);
    p.guarantee.assign(static_cast<std::size_t>(p.length), made.guarantee);
    p.eSalary = made.eSalary;
    p.eGuarantee = made.eGuarantee;
    p.eLength = made.eLength;
    p.draftSeason = made.draftSeason;
    p.draftNum = made.draftNum;
    return tx.add(std::move(p));
}

StaffNew& addHeadCoach(WriteTx& tx, const std::string& club, std::string_view offStyle,
                       std::string_view defStyle) {
    StaffNew coach;
    coach.team = club;
    coach.role = "Head Coach";
    coach.offStyle = std::string(offStyle);
    coach.defStyle = std::string(defStyle);
    return tx.add(std::move(coach));
}

void buildDraftLeague() {
    GameState& state = gameState();
    state.curSeason = draftLeagueSeason;
    state.curWeek = 0;
    state.curPreSeasonWeek = 6;
    state.curDraftPickIndex = 0;
    applySalaryCapEra(draftLeagueSeason);
    store().write([&](WriteTx& tx) {
        GameDetails details;
        details.season = draftLeagueSeason;
        details.preSeasonWeek = 6;
        tx.add(details);

        // The number belongs to the club, not to the single pick: the first club holds number 1 in
        // each round, the next one number 2.
        Int pickNum = 1;
        for (std::size_t d = 0; d < divisionTeams.size(); ++d)
            for (std::string_view code : divisionTeams[d]) {
                TeamNew& team = tx.add([&] {
                    TeamNew t;
                    t.name = std::string(code);
                    t.division = std::string(divisionNames[d]);
                    return t;
                }());
                addHeadCoach(tx, team.name, randomElement(offSchemeList),
                             randomElement(defSchemeList));
                for (const PositionNumbers& row : positionNumbers)
                    for (Int i = 0; i < row.roster; ++i) addClubPlayer(tx, team.name, row.key);
                for (Int round = 1; round <= draftRounds; ++round) {
                    DraftPickNew pick;
                    pick.season = draftLeagueSeason;
                    pick.round = round;
                    pick.pickNum = pickNum;
                    pick.origTmIden = pick.curTmIden = team.iden;
                    tx.add(pick);
                }
                ++pickNum;
            }

        for (std::string_view position : positionList)
            for (Int i = 0; i < draftClassPositionCounts[position]; ++i)
                addDraftProspect(tx, createDraftProspect(position, true, false));
        for (Int i = 0; i < nextClassProspects; ++i) {
            DraftProspect later = createDraftProspect(randomElement(positionList), true, false);
            // The prospect is generated like the others and moved to the following draft before he
            // is stored.
            later.player.draftSeason = draftLeagueSeason + 1;
            addDraftProspect(tx, std::move(later));
        }
    });
}

}  // namespace ostrel::testing
