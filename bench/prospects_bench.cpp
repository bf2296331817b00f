// ostrel-bench prospects: generates whole draft classes (320 prospects each), scouted by a user
// club with a head scout and both position scouts, stores and grades them, and prints the time
// per class and, per position, the mean true potential rating and the mean the user's scouts
// see.
#include <map>
#include <memory>
#include <string>

#include "bench.h"
#include "core/random.h"
#include "players/draft_grades.h"
#include "players/prospect.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "store/slots.h"
#include "store/store.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"
#include "tables/states.h"

namespace ostrel::bench {
namespace {

// A user club whose scouts are middling: their errors show in the scouted means.
void hireScouts(WriteTx& tx, const std::string& club) {
    // Naming the club as the user's comes before any prospect exists, because the scouted figures
    // summed later are the ones the user's club sees.
    gameState().userTeam.name = club;
    GenMan gm;
    gm.team = club;
    tx.add(gm);
    const std::string_view roles[] = {staffRoleList[4], staffRoleList[5], staffRoleList[6]};
    for (std::string_view role : roles) {
        StaffNew scout;
        scout.team = club;
        scout.role = std::string(role);
        scout.scoutStyle = "Balanced";
        StaffSkill sheet;
        // The sheet is tied to its scout by iden and to the current season, and is also appended
        // to the scout's own list below.
        sheet.staffIden = scout.iden;
        sheet.season = gameState().curSeason;
        // All three scouts get the same 70 in every rating, so no position is favoured by a better
        // scout.
        sheet.Hscout = sheet.Oscout = sheet.Dscout = 70;
        sheet.quarterbacks = sheet.rushing = sheet.receivers = sheet.blocking = 70;
        sheet.passRush = sheet.coverage = sheet.kicking = 70;
        scout.skill.append(sheet);
        tx.add(sheet);
        tx.add(scout);
    }
}

int runProspects(int classes, std::uint64_t seed) {
    useTemporaryDataDirectory();
    if (!openSlot(1)) return 1;
    // Seeded once, ahead of all the classes: they differ from one another, drawn from one running
    // sequence.
    seedRandom(seed);
    store().write([](WriteTx& tx) { hireScouts(tx, std::string(teamNameList[0])); });

    // Running totals for one position over all classes; they become means only when printed.
    struct Sums {
        double pot = 0, scoutedPot = 0;
        int players = 0;
    };
    std::map<std::string_view, Sums> sums;
    double seconds = 0;
    for (int c = 0; c < classes; ++c) {
        // Started outside the write, so the figure covers the whole transaction, the summing
        // included.
        Stopwatch clock;
        // One transaction per class. Earlier classes stay in the store: with 20 classes, the last
        // is added beside 19 others.
        store().write([&](WriteTx& tx) {
            for (std::string_view position : positionList)
                for (Int i = 0; i < draftClassPositionCounts[position]; ++i) {
                    DraftProspect prospect = createDraftProspect(position, false, false);
                    // Three seasons back: in season 2026 the intake is 2023.
                    prospect.player.draftCollegeIntake = gameState().curSeason - 3;
                    prospect.player.draftCollege = drawHomeState();
                    // The prospect is moved from here, so the ratings below must be read from the
                    // stored player.
                    const PlayerNew& stored = addDraftProspect(tx, std::move(prospect));
                    Sums& s = sums[position];
                    s.pot += static_cast<double>(stored.potRatingOVR);
                    s.scoutedPot += static_cast<double>(stored.userDraftPotential);
                    s.players += 1;
                }
            // Runs once the whole class is stored. The sums above are already taken, so nothing
            // grading changes reaches the means.
            gradeCollegePool(tx);
        });
        seconds += clock.seconds();
    }
    // Half a second over 20 classes prints 25 ms; no classes prints 0 instead of dividing by zero.
    printFigure("ms_per_class", classes > 0 ? seconds * 1000 / classes : 0);
    for (std::string_view position : positionList) {
        // The lookup inserts an empty entry for a position that had no prospects, which the next
        // line skips to avoid 0 / 0.
        const Sums& s = sums[position];
        if (s.players == 0) continue;
        printFigure("pot_mean." + std::string(position), s.pot / s.players);
        printFigure("scouted_pot_mean." + std::string(position), s.scoutedPot / s.players);
    }
    return 0;
}

Command prospectsCommand("prospects", "draft classes: time per class and potential per position",
                         [](CLI::App& app) {
                             // Shared pointers, because the returned function reads the values
                             // after this one has ended and its locals are gone.
                             auto classes = std::make_shared<int>(20);
                             auto seed = std::make_shared<std::uint64_t>(7);
                             addWholeNumber(app, "--classes", *classes, "Number of draft classes",
                                            1, 100);
                             addSeed(app, *seed);
                             return [classes, seed] { return runProspects(*classes, *seed); };
                         });

}  // namespace
}  // namespace ostrel::bench
