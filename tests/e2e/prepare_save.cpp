// Writes a save into slot 2 of a data directory, for the browser walk: a whole random league, its
// GM at club "KPT" in week 5 with two seasons behind him. A second argument "damaged" also leaves a
// file in slot 3 that is not a save; "draft" instead writes slot 1: a whole random league on draft
// day, the GM at the club of the third pick; "week1" writes slot 1: a whole random league in
// the first week of its regular season, the GM at the away club of the week's first game, with
// a few results of the season before, the staff the computer clubs let go at its turn, and long
// real names in the lists of people the walks look at.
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
#include "records/players.h"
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

constexpr const char* forenames[] = {"Evan",     "Montae",     "Ross",        "Nehemiah",
                                     "Brady",    "Maximilian", "Bartholomew", "Christopher",
                                     "Jedidiah", "Kristopher", "Demetrius",   "Alexander"};
constexpr const char* surnames[] = {"Cunningham",   "Hollingsworth", "Scarborough",
                                    "Dominguez",    "Schumacher",    "Featherstonehaugh",
                                    "Higginbotham", "Wojciechowski", "Postlethwaite",
                                    "Wolstenholme", "Throckmorton",  "Papadopoulos"};

// Long real names, as a league gives them, where the walks look at lists of people: the user's
// backs and receivers and his staff, the league's best players, the best free agents (the very
// best with the longest name the game takes), a trade block of other clubs' players and every
// club's kickers. Each name is borne by one person only, so a walk can find him by it.
void giveLongNames() {
    using namespace ostrel;
    store().write([](WriteTx& tx) {
        std::size_t given = 0;
        // The next name; whoever bore it before takes the old name of its new bearer.
        auto rename = [&](auto* person) {
            const std::string forename = forenames[given % std::size(forenames)];
            const std::string surname =
                surnames[(given + given / std::size(forenames)) % std::size(surnames)];
            ++given;
            auto swap = [&](auto* other) {
                tx.update(*other, [&](auto& o) {
                    o.forename = person->forename;
                    o.surname = person->surname;
                });
            };
            for (PlayerNew* other : tx.query<PlayerNew>(field(&PlayerNew::forename) == forename &&
                                                        field(&PlayerNew::surname) == surname))
                swap(other);
            for (StaffNew* other : tx.query<StaffNew>(field(&StaffNew::forename) == forename &&
                                                      field(&StaffNew::surname) == surname))
                swap(other);
            tx.update(*person, [&](auto& p) {
                p.forename = forename;
                p.surname = surname;
            });
        };
        const std::string club = tx.first<GenMan>()->team;
        const auto best = std::vector{by(&PlayerNew::curRatingOVR, false)};
        for (PlayerNew* p :
             tx.query<PlayerNew>(field(&PlayerNew::team) == club &&
                                 field(&PlayerNew::position).in({"QB", "RB", "WR", "TE"})))
            rename(p);
        // Other clubs' eight best, and the six after them offered for trade.
        const std::vector<PlayerNew*> others =
            tx.query<PlayerNew>(!field(&PlayerNew::team)
                                     .in({club, std::string("Free Agent"), std::string("Retired"),
                                          std::string("Rookie")}),
                                best, 14);
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (i >= 8) tx.update(*others[i], [](PlayerNew& p) { p.tradeBlock = true; });
            rename(others[i]);
        }
        const std::vector<PlayerNew*> free =
            tx.query<PlayerNew>(field(&PlayerNew::team) == "Free Agent", best, 6);
        tx.update(*free.front(), [](PlayerNew& p) {
            p.forename = "Maximilian-Augustine";
            p.surname = "Featherstonehaughton";
        });
        for (std::size_t i = 1; i < free.size(); ++i) rename(free[i]);
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == club)) rename(s);
        // Every club's kickers, whose first column of the league's statistics is left blank.
        for (PlayerNew* p :
             tx.query<PlayerNew>(field(&PlayerNew::position) == "K" &&
                                 !field(&PlayerNew::team)
                                      .in({std::string("Free Agent"), std::string("Retired"),
                                           std::string("Rookie")})))
            rename(p);
        // A word from the head coach on one of them, so that the inbox's card shows a long name
        // whatever the weeks played bring.
        const PlayerNew* standout = tx.first<PlayerNew>(field(&PlayerNew::team) == club &&
                                                        field(&PlayerNew::surname) == surnames[5]);
        MailSocial mail = calendarNews("Mail", "Development");
        if (const StaffNew* coach = tx.first<StaffNew>(field(&StaffNew::team) == club &&
                                                       field(&StaffNew::role) == "Head Coach"))
            mail.senderIden = coach->iden;
        mail.playerIden = standout->iden;
        mail.subject = "Minicamp Standout";
        mail.body = standout->forename + " " + standout->surname + " caught every eye at camp.";
        tx.add(mail);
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
    giveLongNames();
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
