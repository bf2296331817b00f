// The save-slot screen over real slot files: summaries of built saves, unfinished slots wiped
// only when certainly never built, files that are not usable saves (each in its own words, the
// healthy slots still shown), loading, a new game, and deleting through the alert.
#include "ui/shell/slots_vc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "built_save.h"
#include "league/save_games.h"
#include "records/gm.h"
#include "records/players.h"
#include "records/save_look.h"
#include "records/staff.h"
#include "records/team.h"
#include "shell_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel::testing {
namespace {

class SlotsScreen : public SlotScreenTest {
  public:
    // A built save in a slot, its GM with these seasons besides his first.
    std::string writeSave(int slot, Int versionNum, const std::vector<GenManSeason>& seasons,
                          bool withGm = true) {
        const std::string club = putBuiltSave(slot);
        std::string sql = "UPDATE GameDetails SET versionNum = " + std::to_string(versionNum) +
                          ", initialSeasonGame = 2019;";
        for (const GenManSeason& s : seasons)
            sql +=
                "INSERT INTO GenManSeason (iden, team, season, regWin, regLoss, regTie, "
                "playoffWin, playoffLoss, ring) VALUES ('" +
                s.iden + "', '" + club + "', 2025, " + std::to_string(s.regWin) + ", " +
                std::to_string(s.regLoss) + ", " + std::to_string(s.regTie) + ", " +
                std::to_string(s.playoffWin) + ", " + std::to_string(s.playoffLoss) + ", " +
                std::to_string(s.ring) + ");";
        if (!withGm) sql += "DELETE FROM GenMan; DELETE FROM GenManSeason;";
        craft(slotFile(slot), sql);
        return club;
    }
};

GenManSeason season(Int w, Int l, Int t, Int pw, Int pl, Int rings) {
    GenManSeason s;
    s.regWin = w, s.regLoss = l, s.regTie = t, s.playoffWin = pw, s.playoffLoss = pl,
    s.ring = rings;
    return s;
}

TEST_F(SlotsScreen, SummaryOfEachSlotState) {
    const std::string club =
        writeSave(1, 31,
                  {season(12, 5, 0, 4, 0, 1), season(11, 6, 0, 1, 1, 0), season(9, 7, 1, 0, 1, 0),
                   season(8, 7, 0, 0, 1, 0), season(0, 0, 0, 0, 2, 1)});
    ASSERT_TRUE(startNewGameInSlot(2));  // started and never built: season 0
    SlotsVC& slots = show();

    const auto& one = slots.slot(1);
    EXPECT_EQ(one.team->text, club);
    ASSERT_TRUE(openSaveSlot(1));
    const TeamNew team = teamNamed(club);
    EXPECT_EQ(one.team->textColor, Color::rgb255(team.color[0], team.color[1], team.color[2]));
    EXPECT_EQ(one.week->text, "WEEK 1");
    EXPECT_EQ(one.season->text, "2025/26");
    EXPECT_EQ(one.record->text, "45-30-1 (2 RINGS)");  // the first season has no games yet
    EXPECT_TRUE(one.empty->hidden);
    EXPECT_TRUE(one.newButton->hidden);
    EXPECT_FALSE(one.load->hidden);
    EXPECT_FALSE(one.deleteButton->hidden);

    // The unfinished slot was wiped and offers only a new game; so does the empty one.
    EXPECT_FALSE(std::filesystem::exists(slotFile(2)));
    for (int n : {2, 3}) {
        EXPECT_FALSE(slots.slot(n).empty->hidden) << n;
        EXPECT_FALSE(slots.slot(n).newButton->hidden) << n;
        EXPECT_TRUE(slots.slot(n).load->hidden) << n;
        EXPECT_TRUE(slots.slot(n).deleteButton->hidden) << n;
    }
    EXPECT_EQ(slotRecordText(0, 0, 0, 0), "0-0-0 (0 RINGS)");
}

// Only a new game that was certainly never built is wiped, and only a file that certainly
// holds no game is an empty slot: its season stored as the whole number 0, and no season of
// the GM's, which the new game's last write stores with the season. A build cut short is
// still wiped; any other file is damaged and kept as it is.
TEST_F(SlotsScreen, OnlyAGameCertainlyNeverBuiltIsWipedOrShownEmpty) {
    struct Case {
        const char* sql;
        const char* found;  // after the details' iden; nothing: wiped
    };
    const Case cases[] = {
        // A build cut short before the GM took his club.
        {"UPDATE GameDetails SET season = 0; DELETE FROM GenManSeason; DELETE FROM GenMan",
         nullptr},
        {"UPDATE GameDetails SET season = 0", " holds 0, in a save whose league is built"},
        // Each mark only a built league holds: the GM on a club, a game played.
        {"UPDATE GameDetails SET season = 0; DELETE FROM GenManSeason",
         " holds 0, in a save whose league is built"},
        {"UPDATE GameDetails SET season = 0; DELETE FROM GenManSeason; UPDATE GenMan SET team = "
         "''; UPDATE GameNew SET complete = 1 WHERE rowid = (SELECT min(rowid) FROM GameNew)",
         " holds 0, in a save whose league is built"},
        // A word SQLite reads as 0.
        {"UPDATE GameDetails SET season = 'zero'", " holds \"zero\", which is not a whole number"},
        {"UPDATE GameDetails SET season = CAST('0' AS BLOB)",
         " holds a value that is neither text nor a number"},
    };
    putBuiltSave(3);
    const std::string season =
        "GameDetails.season of record \"" + firstIden(slotFile(3), "GameDetails") + "\"";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        putBuiltSave(3);
        craft(slotFile(3), c.sql);
        const auto before = slotFiles(3);
        SlotsVC& slots = show();
        const auto& three = slots.slot(3);
        if (!c.found) {
            EXPECT_FALSE(std::filesystem::exists(slotFile(3)));
            EXPECT_EQ(three.empty->text, "EMPTY SLOT");
            EXPECT_FALSE(three.newButton->hidden);
            continue;
        }
        EXPECT_EQ(three.empty->text, "DAMAGED SAVE");
        EXPECT_EQ(three.problem->text, "The save file is damaged (" + season + c.found + ").");
        EXPECT_TRUE(three.newButton->hidden);
        EXPECT_TRUE(slotFiles(3) == before) << "the save was changed";
    }
    // A file holding a built league without its details is no empty slot either, even
    // without the GM's seasons.
    for (const char* sql :
         {"DELETE FROM GameDetails", "DELETE FROM GameDetails; DELETE FROM GenManSeason"}) {
        putBuiltSave(3);
        craft(slotFile(3), sql);
        SlotsVC& slots = show();
        EXPECT_EQ(slots.slot(3).empty->text, "DAMAGED SAVE") << sql;
        EXPECT_EQ(slots.slot(3).problem->text,
                  "The save file is damaged (GameDetails holds no record, in a save whose league "
                  "is built).");
    }
}

// The slot screen looks at a file's values once, not each time it is shown, and loading the
// save does not look again; a file changed since is looked at anew.
TEST_F(SlotsScreen, EachFileIsLookedAtOnceUntilItChanges) {
    writeSave(1, 31, {});
    int looks = 0;
    const auto counted = saveValueRules.replaceFor([&looks](Database& db) {
        ++looks;
        return lookAtSave(db);
    });
    show();
    show();
    EXPECT_EQ(loadSlot(1), SlotLoad::Load);
    EXPECT_EQ(looks, 1);
    craft(slotFile(1), "UPDATE PlayerNew SET forename = 'Zed' WHERE rowid = 1");
    SlotsVC& slots = show();
    EXPECT_EQ(looks, 2);
    EXPECT_FALSE(slots.slot(1).load->hidden);
}

TEST_F(SlotsScreen, SaveWithoutGmShowsWhatItHas) {
    writeSave(1, 31, {}, false);
    SlotsVC& slots = show();
    EXPECT_EQ(slots.slot(1).team->text, "");
    EXPECT_EQ(slots.slot(1).record->text, "0-0-0 (0 RINGS)");
    EXPECT_FALSE(slots.slot(1).load->hidden);
}

TEST_F(SlotsScreen, DamagedSlotIsShownAndCanBeDeleted) {
    { std::ofstream(slotFile(3)) << "this is not a save"; }
    SlotsVC& slots = show();
    const auto& three = slots.slot(3);
    EXPECT_EQ(three.empty->text, "DAMAGED SAVE");
    EXPECT_FALSE(three.deleteButton->hidden);
    EXPECT_TRUE(three.load->hidden);
    EXPECT_TRUE(three.newButton->hidden);

    slots.confirmDeleteSlot(3);
    ASSERT_TRUE(application().currentAlert());
    EXPECT_EQ(application().currentAlert()->alertTitle(), "Delete Slot Three?");
    application().currentAlert()->tap("Delete");
    EXPECT_FALSE(three.newButton->hidden);
    EXPECT_TRUE(openSaveSlot(3));  // the slot is usable again
}

TEST_F(SlotsScreen, LoadContinuesByVersionAndSetsTheCapEra) {
    const std::string club = writeSave(1, 31, {});
    writeSave(2, 30, {});
    writeSave(3, 31, {}, false);
    SlotsVC& slots = show();
    slots.loadSlotGame(1);
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(gameState().salaryCapAmount, 208'000'000);  // first season 2019
    // The save's club is loaded and the between-phase page shown on the way to its tab bar.
    EXPECT_EQ(application().topScreen()->screenName(), "UnwindVC");
    EXPECT_EQ(gameState().userTeam.name, club);
    EXPECT_EQ(gameState().curSeason, 2026);
    slots.dismiss();

    // A GM without a club has no tab bar yet.
    slots.loadSlotGame(3);
    EXPECT_EQ(application().topScreen()->screenName(), "NotBuiltVC");
    application().topScreen()->performSegue("unwindToSlots");
    EXPECT_EQ(application().topScreen(), screen.get());

    addSegue(presentSegue<SlotsVC>("SlotsVC", "updateSlot"));  // tell the two roads apart
    slots.loadSlotGame(2);
    EXPECT_EQ(application().topScreen()->screenName(), "SlotsVC");
    EXPECT_NE(application().topScreen(), screen.get());
}

TEST_F(SlotsScreen, NewGameWritesFreshDetailsAndCancelOrDeleteAsked) {
    writeSave(1, 31, {});
    SlotsVC& slots = show();
    slots.newSlotGame(2);
    EXPECT_EQ(application().topScreen()->screenName(), "GenRosterVC");
    EXPECT_EQ(gameState().initialSeason, 2026);
    EXPECT_EQ(gameState().salaryCapAmount, 279'200'000);
    ASSERT_TRUE(openSaveSlot(2));
    ASSERT_EQ(store().count<GameDetails>(), 1);
    EXPECT_EQ(store().first<GameDetails>()->season, 0);
    application().topScreen()->performSegue("rosterToSlots");

    slots.confirmDeleteSlot(1);
    EXPECT_EQ(application().currentAlert()->actionTitles(),
              (std::vector<std::string>{"Cancel", "Delete"}));
    application().currentAlert()->tap("Cancel");
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<GameDetails>(), 1);

    slots.confirmDeleteSlot(1);
    application().currentAlert()->tap("Delete");
    EXPECT_FALSE(std::filesystem::exists(slotFile(1)));
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<GameDetails>(), 0);
    EXPECT_EQ(store().count<GenMan>(), 0);
    EXPECT_FALSE(slots.slot(1).newButton->hidden);
    EXPECT_TRUE(slots.slot(1).load->hidden);
    // The empty card shows nothing of the club that was there.
    const auto& one = slots.slot(1);
    EXPECT_EQ(one.empty->text, "EMPTY SLOT");
    for (Label* l : {one.last, one.team, one.record, one.season, one.week}) EXPECT_TRUE(l->hidden);
}

// Files that are not usable saves, each put in slot 3 beside a healthy save in slot 1.
struct ProblemFile {
    const char* text;
    bool deletable;
    std::function<void(SlotsScreen&)> make;
    const char* says = "";  // what the message beneath says
};

void foreignFile(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA application_id = 7; CREATE TABLE GameDetails (season INTEGER);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

TEST_F(SlotsScreen, FilesThatAreNotUsableSavesSayWhyAndLeaveTheOthersShown) {
    const ProblemFile cases[] = {
        {"DAMAGED SAVE", true,
         [](SlotsScreen& t) {
             t.writeSave(3, 31, {});
             damageTable(slotFile(3), "GameDetails");  // the page the summary reads first
         }},
        {"DAMAGED SAVE", true,
         [](SlotsScreen& t) {
             t.writeSave(3, 31, {});
             releaseStoreFile(slotFile(3).string());
             std::filesystem::resize_file(slotFile(3), 4096 + 100);  // cut after its first page
         }},
        {"NOT A SAVE OF THIS GAME", false, [](SlotsScreen&) { foreignFile(slotFile(3)); }},
        {"SAVED BY A NEWER VERSION", false,
         [](SlotsScreen& t) {
             t.writeSave(3, 31, {});
             craft(slotFile(3), "PRAGMA user_version = " + std::to_string(kStoreSchemaVersion + 1));
         },
         "The save file was written by a newer version of the game: open it with that version."},
        {"MADE BY AN OLDER VERSION", true,
         [](SlotsScreen&) {
             putSchema36Save(3);
             craft(slotFile(3), "ALTER TABLE GameDetails DROP COLUMN seasonLength");
         },
         "The save file was made by an older version that cannot be opened (GameDetails."},
        {"READ-ONLY SAVE", false,
         [](SlotsScreen& t) {
             t.writeSave(3, 31, {});
             releaseStoreFile(slotFile(3).string());
             std::filesystem::permissions(slotFile(3), std::filesystem::perms::owner_read);
         }},
    };
    const std::string club = writeSave(1, 31, {});
    for (const ProblemFile& c : cases) {
        SCOPED_TRACE(c.text);
        c.make(*this);
        SlotsVC& slots = show();
        EXPECT_EQ(slots.slot(1).team->text, club);
        const auto& three = slots.slot(3);
        EXPECT_EQ(three.empty->text, c.text);
        EXPECT_TRUE(three.problem->text.starts_with(c.says)) << three.problem->text;
        EXPECT_FALSE(three.empty->hidden);
        EXPECT_TRUE(three.team->hidden);
        EXPECT_TRUE(three.load->hidden);
        EXPECT_TRUE(three.newButton->hidden);
        EXPECT_EQ(three.deleteButton->hidden, !c.deletable);
        if (c.deletable) {
            slots.confirmDeleteSlot(3);
            application().currentAlert()->tap("Delete");
            EXPECT_EQ(three.empty->text, "EMPTY SLOT");
            for (const char* suffix : {"", "-wal", "-shm"})
                EXPECT_FALSE(std::filesystem::exists(slotFile(3).string() + suffix)) << suffix;
        } else {
            // Not even a crafted tap on the hidden button removes it.
            EXPECT_FALSE(application().handleEvent({{"type", "tap"}, {"id", "slotThreeDelete"}}));
            EXPECT_TRUE(std::filesystem::exists(slotFile(3)));
            releaseStoreFile(slotFile(3).string());
            std::filesystem::permissions(slotFile(3), std::filesystem::perms::owner_all);
            for (const char* suffix : {"", "-wal", "-shm"})
                std::filesystem::remove(slotFile(3).string() + suffix);
        }
    }
}

// Another program stopped in the middle of its change to the save, its journal left beside it:
// the slot tells so and changes nothing; loading it undoes the change, as SQLite does, and
// opens the save as it was before.
TEST_F(SlotsScreen, ASaveWhoseChangeWasCutShortIsToldAndTheLoadUndoesTheChange) {
    const std::string club = putBuiltSave(3);
    cutShort(3, "UPDATE PlayerNew SET forename = 'Cut'; DELETE FROM GameDetails");
    const auto before = slotFiles(3);
    ASSERT_TRUE(before.contains("3.sqlite-journal"));
    SlotsVC& slots = show();
    const auto& three = slots.slot(3);
    EXPECT_EQ(three.empty->text, "UNFINISHED CHANGE");
    EXPECT_EQ(three.problem->text,
              "Another program was changing the save file and stopped before it finished. "
              "Loading the save undoes that unfinished change first.");
    EXPECT_FALSE(three.load->hidden);
    EXPECT_FALSE(three.deleteButton->hidden);
    EXPECT_TRUE(three.newButton->hidden);
    EXPECT_TRUE(slotFiles(3) == before) << "the slot screen changed the save";

    slots.loadSlotGame(3);
    EXPECT_FALSE(application().currentAlert());
    EXPECT_FALSE(std::filesystem::exists(slotFile(3).string() + "-journal"));
    EXPECT_EQ(gameState().userTeam.name, club);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::forename) == "Cut"), 0);
    EXPECT_EQ(store().count<GameDetails>(), 1);
}

TEST_F(SlotsScreen, EmptySlotsGetNoFileAndHiddenButtonsTakeNoTaps) {
    writeSave(1, 31, {});
    std::filesystem::remove(slotFile(2));
    show();
    EXPECT_FALSE(std::filesystem::exists(slotFile(2)));
    EXPECT_FALSE(std::filesystem::exists(slotFile(3)));
    // Slot one holds a save: its hidden New button must not start a second game in it.
    EXPECT_FALSE(application().handleEvent({{"type", "tap"}, {"id", "slotOneNew"}}));
    ASSERT_TRUE(openSaveSlot(1));
    EXPECT_EQ(store().count<GameDetails>(), 1);
    EXPECT_EQ(application().topScreen(), screen.get());
}

}  // namespace
}  // namespace ostrel::testing
