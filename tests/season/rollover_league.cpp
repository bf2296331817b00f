/*
 * Sets up a finished season in the store and adds the statistics lines a roll-over has to sort
 * through. The builder generates a league, then in one transaction writes the GM and his season,
 * the clubs' results, an old mail, a play-by-play log and the week reached. The statistics lines
 * follow, each in its own transaction, because they look up a player already stored. The game
 * state is reloaded after these writes so that it matches them, and seeding comes last so that
 * draws made while building do not shift the sequence a test sees.
 */
#include "rollover_league.h"

#include "core/random.h"
#include "league/season_length.h"
#include "records/game.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "store/store.h"
#include "support/generated_league.h"

namespace ostrel::testing {

GameStat addGameLine(Int season, Int week, Int passYd, Int defInt) {
    // Looked up in the league at hand: a test may build two leagues, and leagues built apart
    // have players of different idens.
    const PlayerNew player = *store().first<PlayerNew>(field(&PlayerNew::team) != "Rookie");
    GameStat line;
    line.playerIden = player.iden;
    line.playerPos = player.basePosition;
    line.team = player.team;
    line.season = season;
    line.week = week;
    line.passYd = passYd;
    line.defInt = defInt;
    store().write([&](WriteTx& tx) { tx.add(line); });
    return line;
}

void useFinishedSeasonLeague(std::uint64_t seed) {
    useGeneratedLeague(1, 2);
    const Int afterFinal = seasonLengthDivisor() + 5;
    store().write([&](WriteTx& tx) {
        const TeamNew* club = tx.first<TeamNew>();
        GenManSeason season;
        season.team = club->name;
        season.season = finishedSeason;
        GenMan gm;
        gm.forename = "Robin";
        gm.surname = "Vale";
        gm.team = club->name;
        gm.seasonRecord.append(season);
        tx.add(season);
        tx.add(gm);
        Int rank = 1;
        for (SeasonRecord* row :
             tx.query<SeasonRecord>(field(&SeasonRecord::season) == finishedSeason))
            tx.update(*row, [&](SeasonRecord& r) {
                r.rank = rank;
                // Integer halves keep wins and losses adding up to 17: rank 1 gets 17-0, rank 5
                // gets 15-2, rank 32 gets 1-16.
                r.win = 17 - rank / 2;
                r.loss = rank / 2;
                r.pointsFor = 500 - rank;
                r.pointsAgainst = 200 + rank;
                ++rank;
            });
        MailSocial old;
        old.type = "Mail";
        old.season = finishedSeason;
        tx.add(old);
        tx.add(packPlayByPlay("game", {GameLogNew{}}));
        updateGameDetails(tx, [&](GameDetails& d) {
            d.week = afterFinal;
            d.seasonProgress = true;
        });
    });
    // Lines of two finished seasons: the best of each measure stay, the rest go.
    for (Int week = 1; week <= 3; ++week) {
        addGameLine(finishedSeason - 1, week, 100 * week);
        // The best passing game (450, week 3) and the only interceptions (3, week 1) sit on
        // different lines, so pruning must judge each measure separately.
        addGameLine(finishedSeason, week, 150 * week, week == 1 ? 3 : 0);
    }
    addGameLine(finishedSeason, 0, 900);  // a season total
    reloadGameState();
    seedRandom(seed);
}

}  // namespace ostrel::testing
