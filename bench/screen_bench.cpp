// ostrel-bench screen: the time to build a screen's view tree and turn it into the JSON the
// browser gets. The slot screen reads three slot files, two of them holding saves.
#include "bench.h"
#include "records/game_details.h"
#include "records/gm.h"
#include "records/team.h"
#include "store/slots.h"
#include "store/store.h"
#include "ui/kit/application.h"
#include "ui/kit/run_loop.h"
#include "ui/shell/slots_vc.h"
#include "ui/storyboard/storyboard.h"

namespace ostrel::bench {
namespace {

bool writeSave(int slot) {
    if (!openSaveSlot(slot)) return false;
    store().write([](WriteTx& tx) {
        GameDetails details;
        details.season = 2028;
        details.week = 7;
        tx.add(details);
        TeamNew team;
        team.name = "ORK";
        team.color = {200, 30, 40, 1, 255, 255, 255};
        tx.add(team);
        GenMan gm;
        gm.team = "ORK";
        tx.add(gm);
        for (int s = 0; s < 3; ++s) {
            GenManSeason season;
            season.season = 2026 + s;
            season.regWin = 9;
            season.regLoss = 8;
            tx.add(season);
        }
    });
    return true;
}

int runScreen(int rounds) {
    useTemporaryDataDirectory();
    if (!writeSave(1) || !writeSave(3)) return 1;
    mainRunLoop().useVirtualClock();
    registerStoryboard();
    std::size_t bytes = 0;
    Stopwatch clock;
    for (int i = 0; i < rounds; ++i) {
        application().setRootViewController(std::make_shared<SlotsVC>());
        bytes += application().tree().dump().size();
    }
    printFigure("ms_slots_tree", clock.seconds() * 1000 / rounds);
    printFigure("slots_tree_bytes", static_cast<double>(bytes) / rounds);
    application().reset();
    return 0;
}

Command screenCommand("screen", "build and serialise the slot screen's view tree",
                      [](CLI::App& app) {
                          auto rounds = std::make_shared<int>(50);
                          app.add_option("--rounds", *rounds, "Times the screen is built");
                          return [rounds] { return runScreen(*rounds); };
                      });

}  // namespace
}  // namespace ostrel::bench
