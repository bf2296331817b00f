// A save changed after its look, one fault a copy: loading it, or playing its next week, ends
// with the damaged-save alert, and the calendar does not move; the game answers the player
// afterwards, and never stops or freezes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/failure.h"
#include "league/save_games.h"
#include "records/game_state.h"
#include "season/season_driver.h"
#include "store/slots.h"
#include "store/sqlite.h"
#include "store/store.h"
#include "support/generated_league.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/shell_fixture.h"
#include "ui/shell/slots_vc.h"

namespace ostrel::testing {
namespace {

enum class When { Load, NextWeek };

struct Fault {
    const char* name;
    When when;
    // Run on a connection of its own; a second part after "@" on a fresh one (a changed
    // schema is read anew).
    const char* sql;
    // Where the league stands when the failing event kept writes it made before the failure.
    const char* kept = nullptr;
};

#define FIRST_GAME "(SELECT iden FROM GameNew WHERE week = 1 AND teamAway != 'Bye' LIMIT 1)"
#define HOME_CLUB "(SELECT teamHome FROM GameNew WHERE iden = " FIRST_GAME ")"
#define USER_CLUB "(SELECT team FROM GenMan)"

const Fault faults[] = {
    {"ColoursTooFew", When::Load,
     "UPDATE TeamNew SET color = '[200,16,46]' WHERE name = " USER_CLUB},
    {"ColoursAsLists", When::Load,
     "UPDATE TeamNew SET color = '[[200],[16],[46],[1],[0],[0],[0]]' WHERE name = " USER_CLUB},
    {"NullPosition", When::Load,
     "PRAGMA writable_schema = ON; UPDATE sqlite_schema SET sql = replace(sql, "
     "'\"position\" TEXT NOT NULL DEFAULT ''''', '\"position\" TEXT') WHERE name = 'PlayerNew'"
     "@UPDATE PlayerNew SET position = NULL WHERE rowid = "
     "(SELECT rowid FROM PlayerNew WHERE team = " USER_CLUB " LIMIT 1)"},
    {"SeasonPastReach", When::Load, "UPDATE GameDetails SET season = 4611686018427387904"},
    {"WeekBelowZero", When::Load, "UPDATE GameDetails SET week = -5"},
    // The game's set-up hires staff for the club's vacant roles before it finds no such club.
    {"FixtureOfNoClub", When::NextWeek,
     "UPDATE GameNew SET teamHome = 'ZZZ' WHERE iden = " FIRST_GAME,
     "week 1 of the 2025/26 season"},
    {"ClubDeleted", When::NextWeek, "DELETE FROM TeamNew WHERE name = " HOME_CLUB},
    {"ClubDoubled", When::NextWeek,
     "INSERT INTO TeamNew (iden, name, division, color, rating) SELECT 'twin', name, division, "
     "color, rating FROM TeamNew WHERE name = " HOME_CLUB},
    {"PlayerWithoutSheet", When::NextWeek,
     "DELETE FROM Skill WHERE playerIden = (SELECT iden FROM PlayerNew WHERE team = " HOME_CLUB
     " LIMIT 1)"},
    {"RatingOfNoRecord", When::NextWeek,
     "UPDATE TeamNew SET rating = 'nowhere' WHERE name = " HOME_CLUB},
    {"PlayoffWeekWithoutItsRound", When::NextWeek, "UPDATE GameDetails SET week = 19"},
    // A write the file refuses: a trigger put in after the look.
    {"TriggerAbortingAResult", When::NextWeek,
     "CREATE TRIGGER stopper BEFORE UPDATE OF complete ON GameNew BEGIN SELECT RAISE(ABORT, "
     "'no'); END"},
};

// The league in its first week, its pass done, the user's GM at the away club of the first game:
// built once, then copied for each fault. Its folder goes when the program ends.
struct KeptSave {
    std::filesystem::path folder;
    std::filesystem::path file;
    ~KeptSave() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const std::filesystem::path& keptSave() {
    static const KeptSave kept = [] {
        std::string folder =
            (std::filesystem::temp_directory_path() / "ostrel-damaged-XXXXXX").string();
        if (!mkdtemp(folder.data())) std::abort();
        const std::filesystem::path file = std::filesystem::path(folder) / "league.sqlite";
        useFirstWeekLeagueAtAwayClub();
        store().write([](WriteTx& tx) {
            updateGameDetails(tx, [](GameDetails& d) { d.seasonLength = 18; });
        });
        reloadGameState();
        runSeasonDriver();
        store().write([](WriteTx&) {});  // closes the read snapshot: VACUUM runs outside one
        store().db().exec("VACUUM INTO '" + file.string() + "'");
        return KeptSave{folder, file};
    }();
    return kept.file;
}

class DamagedSave : public ShellTest, public ::testing::WithParamInterface<Fault> {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        const std::filesystem::path& kept = keptSave();
        releaseStoreFile(selectedStoreFile());
        std::filesystem::copy_file(kept, slotFile(1),
                                   std::filesystem::copy_options::overwrite_existing);
        slots = std::make_shared<SlotsVC>();
        application().setRootViewController(slots);
    }

    // The fault written into the slot's file after the slot screen has looked at it.
    void craft() {
        ASSERT_EQ(loadSlot(1), SlotLoad::Load);
        const std::string file = slotFile(1).string();
        releaseStoreFile(file);
        std::string sql = GetParam().sql;
        for (std::size_t part = 0; !sql.empty(); ++part) {
            const std::size_t at = sql.find('@');
            std::string error;
            auto db = Database::open(file, &error);
            ASSERT_TRUE(db) << error;
            db->exec(sql.substr(0, at));
            sql = at == std::string::npos ? "" : sql.substr(at + 1);
        }
        selectStoreFile(file);
        details = storedDetails();
    }

    // What the player's touch does, through the event boundary.
    bool tap(const std::string& id) {
        return application().handleEvent({{"type", "tap"}, {"id", id}});
    }
    // The slot screen's way into the loaded save (after its look), as an event would run it.
    void enter() {
        try {
            slots->continueSlotGame();
        } catch (const Failure& failure) {
            application().reportFailure(failure);
        }
        mainRunLoop().runUntilIdle();
    }
    static std::string shownAlert() {
        AlertController* alert = application().currentAlert();
        return alert ? alert->alertTitle() + ": " + alert->message() : "";
    }
    static std::string storedDetails() {
        Statement row(store().db().handle(),
                      "SELECT season, week, preSeasonWeek, weekProgress, "
                      "seasonProgress, driverStepsDone FROM GameDetails");
        std::string out;
        if (row.step())
            for (int i = 0; i < 6; ++i) out += std::to_string(row.columnInt(i)) + " ";
        return out;
    }

    std::shared_ptr<SlotsVC> slots;
    std::string details;
};

// Every fault is one the slot's look refuses: the save must be mended or deleted first.
std::string damagedAlert(const Fault& fault) {
    const std::string alert = "Something Went Wrong: The save file is damaged. ";
    return alert +
           (fault.kept ? "What was done before it is kept: the league stands at " +
                             std::string(fault.kept) + "."
                       : "Nothing was changed.") +
           " The save must be mended or deleted before it can be played again.";
}

TEST_P(DamagedSave, EndsTheActionWithTheDamagedSaveAlert) {
    craft();
    // Loaded: the between-phase page, then the club's tab bar.
    enter();
    if (shownAlert().empty()) {
        ASSERT_TRUE(tap("continueButton"));
    }
    if (GetParam().when == When::NextWeek) {
        ASSERT_EQ(shownAlert(), "");
        auto* tabs = dynamic_cast<MyTeamTabBarVC*>(application().topScreen());
        ASSERT_TRUE(tabs);
        tabs->setSelectedIndex(3);
        ASSERT_TRUE(tap("simGameButton") || tap("nextWeekButton"));
        // A game a tick, until the damaged one; a week without a damaged game is finished.
        if (tap("simGamesDisplay")) mainRunLoop().advance(0.1 * 20);
        if (shownAlert().empty()) {
            ASSERT_TRUE(tap("finishWeekDisplay"));
        }
        mainRunLoop().runUntilIdle();
    }
    EXPECT_EQ(shownAlert(), damagedAlert(GetParam()));
    EXPECT_EQ(storedDetails(), details);

    // Answered, the alert goes and no other follows it: the game goes on.
    EXPECT_TRUE(application().handleEvent({{"type", "alert"}, {"action", "OK"}}));
    mainRunLoop().advance(1);
    EXPECT_EQ(shownAlert(), "");
    EXPECT_FALSE(application().treeText().text().empty());
    EXPECT_EQ(storedDetails(), details);
}

INSTANTIATE_TEST_SUITE_P(Faults, DamagedSave, ::testing::ValuesIn(faults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::testing
