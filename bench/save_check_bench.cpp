// ostrel-bench save-check: the look at a save's values before it is opened, on a league played
// headless for some seasons (or a save kept by `season --keep`). Beside it, in the same run, the
// look the slot screen made before reading values (the file's header, its ids and its tables),
// the look's two parts (the store's pass over every value with the field rules, the game's look
// at the save as a whole), the look again at a file unchanged since (its kept verdict), and the
// slot screen itself with the save in all three slots: shown first (each file changed since
// its last look) and shown again. Figures are medians of the rounds, in milliseconds.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench.h"
#include "core/paths.h"
#include "core/random.h"
#include "records/field_rules.h"
#include "records/save_look.h"
#include "season/season_driver.h"
#include "season/season_runner.h"
#include "store/slots.h"
#include "store/store.h"
#include "store/value_check.h"
#include "ui/kit/application.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::bench {
namespace {

// The median of the rounds of `work`, printed as `name`; false when a round failed (it says
// why).
template <class Work>
bool printMedianMs(const char* name, int rounds, Work work) {
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        Stopwatch clock;
        if (!work()) return false;
        times.push_back(clock.seconds() * 1000);
    }
    printFigure(name, median(times));
    return true;
}

// Whether a look found nothing; when it found something, says what.
bool foundNothing(const char* look, const std::optional<std::string>& found) {
    return !found || cannotGoOn(std::string(look) + " refuses the league's save: " + *found);
}

// What the look read before it read values: the reader's open, the ids and the table names.
bool lookWithoutValues(const std::filesystem::path& file) {
    auto db = Database::openForReading(file.string());
    const bool ours = db->pragmaInt("application_id") == kStoreApplicationId;
    db->pragmaInt("user_version");
    std::set<std::string, std::less<>> tables;
    Statement names(db->handle(),
                    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                    "'sqlite_%'");
    while (names.step()) tables.emplace(names.columnText(0));
    return ours && !tables.empty();
}

int runSaveCheck(int seasons, const std::string& saved, int rounds) {
    useTemporaryDataDirectory();
    seedRandom(1);
    if (saved.empty()) {
        if (!newHeadlessLeague(1)) return 1;
        runSeasonDriver();
        if (!playSeasons(seasons)) return 1;
    } else {
        std::error_code error;
        std::filesystem::copy_file(saved, slotFile(1), error);
        if (error) {
            cannotGoOn(saved + " cannot be copied: " + error.message());
            return 1;
        }
    }
    // The save as the slot screen finds it after the game: closed, all of it in the file.
    releaseStoreFile(slotFile(1).string());
    for (int slot : {2, 3}) {
        std::error_code error;
        std::filesystem::copy_file(slotFile(1), slotFile(slot), error);
        if (error) {
            cannotGoOn("the save cannot be copied to slot " + std::to_string(slot) + ": " +
                       error.message());
            return 1;
        }
    }
    const std::filesystem::path file = slotFile(1);
    printFigure("save_mb",
                static_cast<double>(std::filesystem::file_size(file)) / (1024.0 * 1024.0));

    const bool looked =
        printMedianMs("ms_look_without_values", rounds,
                      [&] {
                          return lookWithoutValues(file) ||
                                 cannotGoOn("the save's header, ids or tables are not a save's");
                      }) &&
        printMedianMs("ms_store_values", rounds,
                      [&] {
                          auto db = Database::openForReading(file.string());
                          return foundNothing("the store's look",
                                              findForeignValue(*db, fieldRules()));
                      }) &&
        printMedianMs("ms_save_look", rounds, [&] {
            auto db = Database::openForReading(file.string());
            return foundNothing("the game's look", lookAtSave(*db));
        });
    if (!looked) return 1;
    // A file changed since its last look is looked at again: its times are set anew.
    const auto changed = [](int slot) {
        std::filesystem::last_write_time(slotFile(slot),
                                         std::filesystem::file_time_type::clock::now());
    };
    const auto inspected = [&] {
        const StoreOpenResult result = inspectStoreFile(file);
        return result.ok ||
               cannotGoOn("the slot screen's look refuses the save: " + result.message);
    };
    if (!printMedianMs("ms_inspect", rounds,
                       [&] {
                           changed(1);
                           return inspected();
                       }) ||
        !printMedianMs("ms_inspect_unchanged", rounds, inspected))
        return 1;
    // The player's wait: the slot screen with the save in each slot.
    const auto showSlots = [] {
        application().setRootViewController(std::make_shared<SlotsVC>());
        application().treeText().text();
        application().reset();
        return true;
    };
    const bool shown = printMedianMs("ms_slot_screen_three_saves", rounds,
                                     [&] {
                                         for (int slot : {1, 2, 3}) changed(slot);
                                         return showSlots();
                                     }) &&
                       printMedianMs("ms_slot_screen_shown_again", rounds, showSlots);
    return shown ? 0 : 1;
}

Command saveCheckCommand(
    "save-check", "the look at a save's values before it is opened", [](CLI::App& app) {
        auto seasons = std::make_shared<int>(5);
        auto saved = std::make_shared<std::string>();
        auto rounds = std::make_shared<int>(7);
        addWholeNumber(app, "--seasons", *seasons, "Seasons to play first", 1, 30);
        addPath(app, "--save", *saved, "Measure this save file instead (left as it is)");
        addWholeNumber(app, "--rounds", *rounds, "Rounds of each measure", 1, 100);
        return [seasons, saved, rounds] { return runSaveCheck(*seasons, *saved, *rounds); };
    });

}  // namespace
}  // namespace ostrel::bench
