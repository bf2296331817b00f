// Writes a save into slot 2 of a data directory, for the browser walk: a whole random league, its
// GM at club "KPT" in week 5 with two seasons behind him. A second argument "damaged" also leaves a
// file in slot 3 that is not a save; "draft" instead writes slot 1: a whole random league on draft
// day, the GM at the club of the third pick; "week1" writes slot 1: a whole random league in
// the first week of its regular season, the GM at the away club of the week's first game, with
// a few results of the season before and the staff the computer clubs let go at its turn.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/services.h"
#include "core/paths.h"
#include "core/random.h"
#include "cpu/draft_picks.h"
#include "league/era_salaries.h"
#include "news/calendar_news.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "records/team.h"
#include "setup/default_league.h"
#include "setup/start_date.h"
#include "store/slots.h"
#include "store/store.h"
#include "tables/staff.h"

namespace {

// A whole random league in a slot at a start, with a GM at the club `gmClub` chooses.
int prepareLeague(int slot, ostrel::StartDate start,
                  const std::function<std::string(ostrel::WriteTx&)>& gmClub) {
    using namespace ostrel;
    installServices();
    // A league prepared before is made again from nothing.
    removeStoreFile(slotFile(slot));
    if (!openSaveSlot(slot)) return 1;
    GameState& state = gameState();
    state.initialSeason = state.curSeason = 2026;
    applySalaryCapEra(state.initialSeason);
    applyStartDateCalendar(start);
    seedRandom(2026);
    store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
    if (!buildRandomLeague(start).built()) return 1;
    store().write([&](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) {
            d.season = gameState().curSeason;
            d.week = gameState().curWeek;
            d.preSeasonWeek = gameState().curPreSeasonWeek;
        });
        // The longest name the game takes (the walks' longestName), so that every screen
        // showing the GM is walked with it.
        GenMan gm;
        gm.forename = "Maximilian-Augustine";
        gm.surname = "Featherstonehaughton";
        gm.team = gmClub(tx);
        tx.add(gm);
    });
    return 0;
}

int prepareDraftDay() {
    using namespace ostrel;
    return prepareLeague(1, startDraftDay, [](WriteTx& tx) {
        return teamWithIden(draftPickAtIndex(tx, 2)->curTmIden).name;
    });
}

int prepareFirstWeek() {
    using namespace ostrel;
    const int built = prepareLeague(1, startRegularSeason, [](WriteTx& tx) {
        return tx.first<GameNew>(field(&GameNew::week) == 1 && field(&GameNew::teamAway) != "Bye")
            ->teamAway;
    });
    if (built != 0) return built;
    // A few results of the season before, so the league's grid of final scores has games to
    // list; 10-3 twice, once each way round.
    store().write([](WriteTx& tx) {
        const std::vector<TeamNew*> clubs = tx.query<TeamNew>();
        const Int scores[][2] = {{10, 3}, {3, 10}, {7, 0}, {20, 20}, {13, 27}, {38, 35}};
        Int week = 1;
        for (const auto& score : scores) {
            GameNew g;
            g.season = gameState().curSeason - 1;
            g.week = week;
            g.teamAway = clubs.at(std::size_t(week) % clubs.size())->name;
            g.teamHome = clubs.at(std::size_t(week + 7) % clubs.size())->name;
            g.aPoints = score[0];
            g.hPoints = score[1];
            g.complete = true;
            tx.add(g);
            ++week;
        }
    });
    // The released-staff list, opened from the inbox's "Black Monday" mail: the two best free
    // agents of each role, as if their clubs had let them go at the season's turn. The league's
    // games play as before: nobody changes club.
    store().write([](WriteTx& tx) {
        Int released = 0;
        for (std::string_view role : staffRoleList) {
            for (StaffNew* member :
                 tx.query<StaffNew>(field(&StaffNew::role) == std::string(role) &&
                                        field(&StaffNew::team) == "Free Agent" &&
                                        field(&StaffNew::retireYear) == 0,
                                    {by(&StaffNew::curRatingOVR, false)}, 2)) {
                tx.update(*member, [](StaffNew& m) { m.releaseFlag = true; });
                ++released;
            }
        }
        MailSocial mail = calendarNews("Mail", "BlackMonday");
        mail.subject = "Black Monday - Staff Released";
        mail.body = "A total of " + std::to_string(released) +
                    " staff have been released across the league. Click this message to see "
                    "the full list.";
        tx.add(mail);
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ostrel;
    if (argc < 2) {
        std::fprintf(stderr, "usage: e2e_prepare_save DATA_DIR [damaged|draft|week1]\n");
        return 2;
    }
    setDataDirectory(argv[1]);
    if (argc > 2 && std::string(argv[2]) == "draft") return prepareDraftDay();
    if (argc > 2 && std::string(argv[2]) == "week1") return prepareFirstWeek();
    if (prepareLeague(2, startRegularSeason, [](WriteTx&) { return std::string("KPT"); }) != 0)
        return 1;
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) {
            d.week = 5;
            d.date = Date{1773511500};  // 14 March 2026
        });
        GenManSeason first;
        first.team = "KPT";
        first.season = 2025;
        first.regWin = 11;
        first.regLoss = 6;
        first.playoffWin = 2;
        first.playoffLoss = 1;
        tx.add(first);
        GenManSeason second;
        second.team = "KPT";
        second.season = 2026;
        second.regWin = 3;
        second.regLoss = 1;
        second.regTie = 1;
        second.ring = 1;
        tx.add(second);
    });
    if (argc > 2 && std::string(argv[2]) == "damaged") {
        std::ofstream junk(slotFile(3), std::ios::binary);
        junk << "this is not a save file, just some words in its place";
    }
    return 0;
}
