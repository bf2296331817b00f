// The save-slot screen over real slot files: summaries, unfinished slots, files that are not
// usable saves (each in its own words, the healthy slots still shown), loading, a new game, and
// deleting through the alert.
#include "ui/shell/slots_vc.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "league/save_games.h"
#include "records/gm.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "shell_fixture.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel::testing {
namespace {

class SlotsScreen : public ShellTest {
  public:
    // A save in a slot: a GM of club "ORK" with the given seasons, its head coach and a player,
    // each with his sheet.
    void writeSave(int slot, Int versionNum, std::vector<GenManSeason> seasons,
                   bool withGm = true) {
        ASSERT_TRUE(openSaveSlot(slot));
        store().write([&](WriteTx& tx) {
            GameDetails details;
            details.season = 2027;
            details.week = 0;
            details.versionNum = versionNum;
            details.initialSeasonGame = 2019;
            tx.add(details);
            TeamNew team;
            team.name = "ORK";
            team.color = {255, 0, 0, 1, 0, 0, 0};
            tx.add(team);
            if (withGm) {
                GenMan gm;
                gm.team = "ORK";
                tx.add(gm);
            }
            for (auto& s : seasons) tx.add(s);
            StaffNew coach;
            coach.forename = "Ann", coach.surname = "Lee", coach.team = "ORK";
            coach.role = "Head Coach", coach.offStyle = "West Coast", coach.defStyle = "4-3 Man";
            StaffSkill coachSheet;
            coachSheet.staffIden = coach.iden, coachSheet.staffRole = coach.role;
            coach.skill.append(coachSheet);
            tx.add(coachSheet);
            tx.add(coach);
            PlayerNew player;
            player.forename = "Bo", player.surname = "Kay", player.team = "ORK";
            player.position = player.basePosition = "QB";
            Skill sheet;
            sheet.playerIden = player.iden, sheet.playerPosition = "QB";
            player.skill.append(sheet);
            tx.add(sheet);
            tx.add(player);
        });
    }
    SlotsVC& show() {
        screen = std::make_shared<SlotsVC>();
        application().setRootViewController(screen);
        return *screen;
    }
    std::shared_ptr<SlotsVC> screen;
};

GenManSeason season(Int w, Int l, Int t, Int pw, Int pl, Int rings) {
    GenManSeason s;
    s.regWin = w, s.regLoss = l, s.regTie = t, s.playoffWin = pw, s.playoffLoss = pl,
    s.ring = rings;
    return s;
}

TEST_F(SlotsScreen, SummaryOfEachSlotState) {
    writeSave(1, 31, {season(40, 25, 1, 5, 5, 1), season(0, 0, 0, 0, 0, 1)});
    ASSERT_TRUE(startNewGameInSlot(2));  // started and never built: season 0
    SlotsVC& slots = show();

    const auto& one = slots.slot(1);
    EXPECT_EQ(one.team->text, "ORK");
    EXPECT_EQ(one.team->textColor, Color::rgb255(255, 0, 0));
    EXPECT_EQ(one.week->text, "WEEK 0");
    EXPECT_EQ(one.season->text, "2026/27");
    EXPECT_EQ(one.record->text, "45-30-1 (2 RINGS)");
    EXPECT_TRUE(one.empty->hidden);
    EXPECT_TRUE(one.newButton->hidden);
    EXPECT_FALSE(one.load->hidden);
    EXPECT_FALSE(one.deleteButton->hidden);

    // The unfinished slot was wiped and offers only a new game; so does the empty one.
    ASSERT_TRUE(openSaveSlot(2));
    EXPECT_EQ(store().count<GameDetails>(), 0);
    for (int n : {2, 3}) {
        EXPECT_FALSE(slots.slot(n).empty->hidden) << n;
        EXPECT_FALSE(slots.slot(n).newButton->hidden) << n;
        EXPECT_TRUE(slots.slot(n).load->hidden) << n;
        EXPECT_TRUE(slots.slot(n).deleteButton->hidden) << n;
    }
    EXPECT_EQ(slotRecordText(0, 0, 0, 0), "0-0-0 (0 RINGS)");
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
    writeSave(1, 31, {});
    writeSave(2, 30, {});
    writeSave(3, 31, {}, false);
    SlotsVC& slots = show();
    slots.loadSlotGame(1);
    EXPECT_TRUE(gameState().slotLoadFlag);
    EXPECT_EQ(gameState().salaryCapAmount, 208'000'000);  // first season 2019
    // The save's club is loaded and the between-phase page shown on the way to its tab bar.
    EXPECT_EQ(application().topScreen()->screenName(), "UnwindVC");
    EXPECT_EQ(gameState().userTeam.name, "ORK");
    EXPECT_EQ(gameState().curSeason, 2027);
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
             store().db().exec("PRAGMA user_version = " + std::to_string(kStoreSchemaVersion + 1));
         }},
        {"READ-ONLY SAVE", false,
         [](SlotsScreen& t) {
             t.writeSave(3, 31, {});
             releaseStoreFile(slotFile(3).string());
             std::filesystem::permissions(slotFile(3), std::filesystem::perms::owner_read);
         }},
    };
    writeSave(1, 31, {});
    for (const ProblemFile& c : cases) {
        SCOPED_TRACE(c.text);
        c.make(*this);
        SlotsVC& slots = show();
        EXPECT_EQ(slots.slot(1).team->text, "ORK");
        const auto& three = slots.slot(3);
        EXPECT_EQ(three.empty->text, c.text);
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

// Runs SQL in a slot's file behind the store's back, as a hand or another program would.
void craft(const std::filesystem::path& file, const std::string& sql) {
    releaseStoreFile(file.string());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string why = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << why;
}

// The files of a slot (its file and any beside it) with their bytes.
std::map<std::string, std::string> slotFiles(int slot) {
    const std::string name = slotFile(slot).filename();
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(slotFile(slot).parent_path())) {
        if (!entry.path().filename().string().starts_with(name)) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return files;
}

// A value the game cannot read would stop it on the screen or week that first reads it: the
// slot says the save is damaged, naming the record and field, and nothing touches the file.
TEST_F(SlotsScreen, SaveHoldingValuesTheGameCannotReadIsDamagedAndLeftAsItIs) {
    struct Crafted {
        const char* sql;
        const char* found;
    };
    const Crafted cases[] = {
        {"UPDATE StaffNew SET offStyle = '99'",
         "StaffNew.offStyle holds \"99\", which is not an offensive scheme"},
        {"UPDATE StaffNew SET defStyle = ''",
         "StaffNew.defStyle holds \"\", which is not a defensive scheme"},
        // The bytes of a scheme the tables know, kept as a blob.
        {"UPDATE StaffNew SET offStyle = CAST('West Coast' AS BLOB)",
         "StaffNew.offStyle holds a value that is neither text nor a number"},
        {"UPDATE PlayerNew SET forename = x'426fff'",
         "PlayerNew.forename holds a value that is neither text nor a number"},
        {"UPDATE StaffNew SET surname = CAST(x'4c65c3' AS TEXT)",
         "StaffNew.surname holds text that is not UTF-8"},
        {"UPDATE GenMan SET team = CAST(x'4f52eda080' AS TEXT)",  // a surrogate's bytes
         "GenMan.team holds text that is not UTF-8"},
        {"UPDATE PlayerNew SET position = 'Quarterback'",
         "PlayerNew.position holds \"Quarterback\", which is not a position"},
        {"UPDATE Skill SET playerPosition = 'QB '",
         "Skill.playerPosition holds \"QB \", which is not a position"},
        {"UPDATE StaffSkill SET staffRole = 'Coach'",
         "StaffSkill.staffRole holds \"Coach\", which is not a staff role"},
        // Lists of numbers, each kept in one column.
        {"UPDATE PlayerNew SET salary = '[1,x]'",
         "PlayerNew.salary holds \"[1,x]\", which is not a list of whole numbers"},
        {"UPDATE TeamNew SET color = '[255,0,0,1,0,0,0.5]'",
         "TeamNew.color holds \"[255,0,0,1,0,0,0.5]\", which is not a list of whole numbers"},
        {"UPDATE Skill SET growthType = '[10,20,30,40,50,60,70,80,90,x]'",
         "Skill.growthType holds \"[10,20,30,40,50,60,70,80...\", which is not a list of whole "
         "numbers"},
        // A save of an older schema: the migration it is due must not run either.
        {"UPDATE StaffNew SET role = 'head coach'; PRAGMA user_version = 30",
         "StaffNew.role holds \"head coach\", which is not a staff role"},
    };
    writeSave(1, 31, {});
    for (const Crafted& c : cases) {
        SCOPED_TRACE(c.sql);
        writeSave(3, 31, {});
        craft(slotFile(3), c.sql);
        const std::string message = std::string("The save file is damaged (") + c.found + ").";
        const auto before = slotFiles(3);

        SlotsVC& slots = show();
        const auto& three = slots.slot(3);
        EXPECT_EQ(three.empty->text, "DAMAGED SAVE");
        EXPECT_FALSE(three.problem->hidden);
        EXPECT_EQ(three.problem->text, message);
        EXPECT_TRUE(three.load->hidden);
        EXPECT_FALSE(three.deleteButton->hidden);
        // The sound save beside it is shown as ever.
        EXPECT_EQ(slots.slot(1).team->text, "ORK");
        EXPECT_TRUE(slots.slot(1).problem->hidden);

        std::string why;
        EXPECT_EQ(loadSlot(3, &why), SlotLoad::Damaged);
        EXPECT_EQ(why, message);
        slots.loadSlotGame(3);
        ASSERT_TRUE(application().currentAlert());
        EXPECT_EQ(application().currentAlert()->alertTitle(), "Save Cannot Be Opened");
        EXPECT_EQ(application().currentAlert()->message(), message);
        application().currentAlert()->tap("OK");
        EXPECT_EQ(application().topScreen(), screen.get());
        EXPECT_TRUE(slotFiles(3) == before) << "the damaged save was changed";

        EXPECT_EQ(loadSlot(1), SlotLoad::Load);
        slots.confirmDeleteSlot(3);
        application().currentAlert()->tap("Delete");
        EXPECT_EQ(three.empty->text, "EMPTY SLOT");
        EXPECT_TRUE(three.problem->hidden);
        EXPECT_FALSE(std::filesystem::exists(slotFile(3)));
    }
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
