#include "setup/user_team.h"

#include "core/clock.h"
#include "players/scouting.h"
#include "records/game_state.h"
#include "records/players.h"

namespace ostrel {
namespace {
// The depth-order key of a club's best player; each next one is one lower.
constexpr double topPosOrder = 99;
}  // namespace

void assignUserTeam(WriteTx& tx, GenMan& gm, GenManSeason seasonRow, GameDetails& details) {
    const std::string club = seasonRow.team;
    GenManSeason& row = tx.add(std::move(seasonRow));
    tx.update(gm, [&](GenMan& g) {
        g.team = club;
        g.seasonRecord.append(row);
    });
    const GameState& s = gameState();
    tx.update(details, [&](GameDetails& d) {
        d.preSeasonWeek = s.curPreSeasonWeek;
        d.week = s.curWeek;
        d.season = s.initialSeason;
        d.date = currentDate();
    });
    double order = topPosOrder;
    for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == club,
                                            {by(&PlayerNew::curRatingOVR, false)}))
        tx.update(*p, [&](PlayerNew& x) { x.posOrder = order; }), order -= 1;
    // The scouting below reads the user's club, so it is set first.
    TeamNew* team = tx.first<TeamNew>(field(&TeamNew::name) == club);
    gameState().userTeam = team ? *team : TeamNew{};
    rescoutDraftProspects(tx);
    updateUserScoutedPotDiff(tx, false);
}

bool takeClub(const TeamNew& team) {
    bool taken = false;
    const TeamNew before = gameState().userTeam;
    try {
        store().write([&](WriteTx& tx) {
            GenMan* gm = tx.first<GenMan>();
            GameDetails* details = tx.first<GameDetails>();
            if (!gm || !details) return;
            GenManSeason row;
            row.season = gameState().initialSeason;
            row.team = team.name;
            assignUserTeam(tx, *gm, std::move(row), *details);
            taken = true;
        });
    } catch (...) {
        // The write was rolled back: the user's club is what it was.
        gameState().userTeam = before;
        throw;
    }
    return taken;
}

}  // namespace ostrel
