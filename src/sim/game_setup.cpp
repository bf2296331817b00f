// Starting a game: filled staff roles, a clean state with the opening toss, both clubs' factors
// and styles from their ratings, coaches and players, and both lineups.
#include <array>
#include <utility>
#include <vector>

#include "core/random.h"
#include "core/save_check.h"
#include "sim/coach_factors.h"
#include "sim/engine_services.h"
#include "sim/game_engine.h"

namespace ostrel {

void GameEngine::prepareGame(const GameSetup& setup) {
    readGameSetup(setup);
    buildGameSetup();
}

void GameEngine::readGameSetup(const GameSetup& setup) {
    setup_ = setup;
    // Every staff role of both clubs is filled before the game; the staff read here serves
    // the set-up unless a role had to be filled.
    const std::array<std::string, 2>& names = setup_.clubs;
    std::array<std::vector<StaffNew>, 2> staff;
    loadClubStaff(names, staff);
    for (std::size_t side = 0; side < 2; ++side) {
        if (hasVacantStaffRole(staff[side])) {
            engineServices().fillVacantStaffRoles(names[side]);
            loadClubStaff(names, staff);
        }
    }

    // Nothing of an earlier or abandoned game survives; the log keeps only its capacity. A new
    // engine (one per game of a week played side by side) starts with room for a whole game:
    // its rows are wide, and growing them play by play copies them again and again.
    constexpr std::size_t rowsOfAGame = 320;
    std::vector<GameLogNew> rows = std::move(gameLogRows);
    rows.clear();
    rows.reserve(rowsOfAGame);
    static_cast<EngineState&>(*this) = EngineState{};
    gameLogRows = std::move(rows);
    sideLinesCount_ = noSideLines;
    gameTeamNames = setup_.clubs;
    openingKickoffIdx = possessionIdx = randomBelow(2);

    const std::string userClub = userClubName();
    loadGameClubs(clubs_, gameTeamNames, userClub, staff);
}

void GameEngine::buildGameSetup() {
    for (std::size_t side = 0; side < 2; ++side) {
        clubValues_[side].assign(clubs_[side].players.size(), PlayerGameValues{});
        buildTeamFactors(side);
    }
    buildGameLineups();
    rerated_ = {};
}

void GameEngine::buildTeamFactors(std::size_t side) {
    const GameClub& club = clubs_[side];
    const std::optional<TeamRating>& rating = club.rating;
    OSTREL_SAVE_CHECK(rating.has_value(), "club " + club.team.name + " has no rating");
    const std::array<Int, 5> coach = computeCoachEffects(club, gameTeamNames[1]);
    const std::array<Int, 2> discipline = computeDisciplineFactors(club);
    const Int returns = computeReturnFactor(club);

    // Entry possessionIdx of a pair is the club's value for its role on the play.
    const bool away = side == 0;
    auto pair = [&](Int offence, Int defence) {
        return away ? std::array<Int, 2>{offence, defence} : std::array<Int, 2>{defence, offence};
    };
    TeamFactors& factors = away ? awayTeamFactors : homeTeamFactors;
    factors.na = {0, 0};
    factors.rush = pair(rating->rushOff, rating->rushDef);
    factors.spass = pair(rating->sPassOff, rating->sPassDef);
    factors.dpass = pair(rating->dPassOff, rating->dPassDef);
    factors.fg = rating->fieldGoal;
    const auto coachPair = pair(coach[0], coach[1]);
    factors.ratBoost = {coachPair[0], coachPair[1], coach[2], coach[3], coach[4]};
    factors.penalty = pair(discipline[0], discipline[1]);
    factors.stRet = returns;
    factors.sack = pair(rating->passOffLine, rating->passDefLine);
    factors.ovr = rating->overall;

    const StaffNew* head = club.firstInRole("Head Coach");
    if (away)
        awayTeamStyles = head ? std::array<std::string, 2>{head->offStyle, head->defStyle}
                              : std::array<std::string, 2>{"Pro Style", "3-4 Man"};
    else
        homeTeamStyles = head ? std::array<std::string, 2>{head->defStyle, head->offStyle}
                              : std::array<std::string, 2>{"3-4 Man", "Pro Style"};
}

}  // namespace ostrel
