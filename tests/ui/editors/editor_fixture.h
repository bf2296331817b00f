// The editors over the small league of the shell's screen tests (season 2028, week 5 of 18):
// a quarterback with a full sheet, awards row and contract, staff members with theirs, and
// the way in through the club's menu, as the player opens an editor (over any league).
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "league/era_salaries.h"
#include "records/selection.h"
#include "tables/staff.h"
#include "ui/editors/edit_player_vc.h"
#include "ui/editors/edit_staff_vc.h"
#include "ui/editors/editor_rows.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/text_field.h"
#include "ui/shell/in_game_menu_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {

// The way in through the club's menu, as the player opens an editor, over whichever league
// the test stands on, and what the tests do on an editor.
template <class League>
class EditorScreens : public League {
  protected:
    // The menu, opened from the first tab's menu button.
    InGameMenuVC& openMenu() {
        if (!tabs) {
            tabs = std::make_shared<MyTeamTabBarVC>();
            application().setRootViewController(tabs);
        }
        if (auto* shown = dynamic_cast<InGameMenuVC*>(application().visibleScreen())) return *shown;
        application().tree();
        EXPECT_TRUE(application().handleEvent({{"type", "tap"}, {"id", "menuBut"}}));
        auto* menu = dynamic_cast<InGameMenuVC*>(application().visibleScreen());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    EditPlayerVC& openPlayer(const PlayerNew& player) {
        return openEditor<EditPlayerVC>(player, &Selection::selectedPlayer, "editPlayer");
    }
    EditStaffVC& openStaff(const StaffNew& staff) {
        return openEditor<EditStaffVC>(staff, &Selection::selectedStaff, "editStaff");
    }
    // The menu's segue to an editor, with the person chosen as its list chooses him.
    template <class Editor, class Person>
    Editor& openEditor(const Person& person, Person Selection::*chosen, const char* segue) {
        InGameMenuVC& menu = openMenu();
        selection().*chosen = *store().find<Person>(person.iden);
        menu.performSegue(segue, &menu);
        auto* editor = dynamic_cast<Editor*>(application().visibleScreen());
        EXPECT_NE(editor, nullptr);
        return *editor;
    }

    // Typing a text into a field and pressing Return, which ends its editing.
    static void type(ViewController& screen, const std::string& field, const std::string& text) {
        TextField& f = *screen.outlet<TextField>(field);
        f.handleEvent({{"type", "type"}, {"text", text}});
        f.handleEvent({{"type", "return"}});
    }
    static std::string text(ViewController& screen, const std::string& name) {
        if (auto* field = dynamic_cast<TextField*>(screen.view().find(name))) return field->text;
        return screen.outlet<Label>(name)->text;
    }
    static Button& button(ViewController& screen, const std::string& name) {
        return *screen.outlet<Button>(name);
    }
    static Button& navButton(ViewController& screen, const std::string& name) {
        for (const auto& b : screen.navigationItem().rightButtons())
            if (b->name() == name) return *b;
        for (const auto& b : screen.navigationItem().leftButtons())
            if (b->name() == name) return *b;
        throw std::runtime_error("no bar button " + name);
    }
    static AlertController* alert() { return application().currentAlert(); }

    // Every row of every table of the save, each as one text: a write that should change
    // nothing leaves them all as they were.
    static std::vector<std::string> savedRows() {
        sqlite3* db = store().db().handle();
        // Each table's rows, by rowid where it has one.
        std::vector<std::string> selects;
        forEachRow(
            db,
            "SELECT name, sql LIKE '%WITHOUT ROWID' FROM sqlite_master "
            "WHERE type = 'table' ORDER BY name",
            [&](sqlite3_stmt* row) {
                const std::string table =
                    reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
                selects.push_back(sqlite3_column_int(row, 1)
                                      ? "SELECT * FROM \"" + table + "\""
                                      : "SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid");
            });
        std::vector<std::string> rows;
        for (const std::string& select : selects)
            forEachRow(db, select, [&](sqlite3_stmt* row) {
                std::string line = select;
                for (int c = 0; c < sqlite3_column_count(row); ++c) {
                    // The type first: reading the bytes may convert the value.
                    line += sqlite3_column_type(row, c) == SQLITE_NULL ? "|null|" : "|";
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, c));
                    line.append(bytes ? bytes : "",
                                static_cast<std::size_t>(sqlite3_column_bytes(row, c)));
                }
                rows.push_back(std::move(line));
            });
        return rows;
    }

    std::shared_ptr<MyTeamTabBarVC> tabs;

  private:
    static void forEachRow(sqlite3* db, const std::string& sql,
                           const std::function<void(sqlite3_stmt*)>& onRow) {
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(stmt) == SQLITE_ROW) onRow(stmt);
        sqlite3_finalize(stmt);
    }
};

class EditorTest : public EditorScreens<LeagueScreenTest> {
  protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        // The salaries the expected contracts are drawn from, as loading the save sets them.
        applySalaryCapEra(2026);
        seedRandom(11);
    }

    // A quarterback of `team`, 26, drafted 2024 (pick 40), on 1,250,000 and 1,760,000 with
    // guarantees of 0 and 500,000; this season's sheet holds every physical and mental skill
    // at 70 (injury proneness 20), five passing skills and a curve of 200, -50 and 100 after
    // this season with 120 points left. `change` adjusts him and the sheet before they are
    // stored.
    PlayerNew addEditedPlayer(const std::string& team,
                              const std::function<void(PlayerNew&, Skill&)>& change = {}) {
        PlayerNew p;
        p.forename = "Reed";
        p.surname = "Hale";
        p.team = team;
        p.position = p.basePosition = "QB";
        p.teamNum = 9;
        p.age = 26;
        p.draftSeason = 2024;
        p.draftNum = 40;
        p.height = 75;
        p.weight = 220;
        p.adaptability = 60;
        p.draftCollege = "Texas";
        p.curRatingOVR = 70;
        p.potRatingOVR = 78;
        p.length = 2;
        p.salary = {1'250'000, 1'760'000};
        p.guarantee = {0, 500'000};
        p.eSalary = 2'450'000;
        p.eGuarantee = 550'000;
        p.eLength = 1;
        p.appearance = {"Head3c", "Eyes1d",  "Hair1p",    "Beard1f1", "Eyebrows1b",
                        "Nose3a", "Mouth3b", "Glasses1e", "Clothes2"};
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.playerPosition = "QB";
        sheet.season = season;
        for (Int Skill::*skill : {&Skill::speed, &Skill::burst, &Skill::power, &Skill::jumping,
                                  &Skill::agility, &Skill::intelligence, &Skill::vision,
                                  &Skill::decisions, &Skill::discipline, &Skill::stamina})
            sheet.*skill = 70;
        sheet.injuryProne = 20;
        sheet.ballSecurity = 60;
        sheet.sPassAcc = 80;
        sheet.mPassAcc = 75;
        sheet.dPassAcc = 72;
        sheet.throwOnRun = 65;
        sheet.growthType.assign(31, 0);
        sheet.growthType[5] = 200;
        sheet.growthType[6] = -50;
        sheet.growthType[7] = 100;
        sheet.sznSkillPointsLeft = 120;
        if (change) change(p, sheet);
        store().write([&](WriteTx& tx) {
            tx.add(sheet);
            p.skill.append(sheet);
            Award awards;
            awards.playerIden = p.iden;
            awards.season = sheet.season;
            awards.allPro = 1;
            tx.add(awards);
            p.award.append(awards);
            tx.add(p);
        });
        return p;
    }

    // A staff member of `team` in `role`, 50, in his third season, on 2,000,000 a year for
    // three years; his sheet holds every skill his role is made with at 70 (coaches: all but
    // the physio skills; scouts: all but playcalling, play design and the physio skills;
    // physios: motivation, management, discipline and the physio skills).
    StaffNew addEditedStaff(const std::string& team, const std::string& role,
                            const std::function<void(StaffNew&, StaffSkill&)>& change = {}) {
        StaffNew s;
        s.forename = "Ada";
        s.surname = "Marsh";
        s.team = team;
        s.role = role;
        s.age = 50;
        s.startYear = season - 2;
        s.curRatingOVR = 70;
        s.length = 3;
        s.salary = {2'000'000, 2'000'000, 2'000'000};
        s.guarantee = {0, 0, 0};
        s.eSalary = 1'500'000;
        s.eGuarantee = 500'000;
        s.eLength = 2;
        s.stfRing = 2;
        s.stfCOTY = 1;
        s.offStyle = "West Coast";
        s.defStyle = "4-3 Man";
        s.fourthStyle = "Balanced";
        s.rbStyle = "Bellcow";
        s.blitzStyle = "Medium";
        s.scoutStyle = "Balanced";
        s.scoutBoost = "WR";
        s.physioStyle = "Healer";
        s.physioBoost = "Concussion";
        s.appearance = {"Head2b", "Eyes1a",  "Hair6k",    "Beard6g", "Eyebrows6a",
                        "Nose2d", "Mouth2a", "Glasses1c", "Clothes1"};
        StaffSkill sheet;
        sheet.staffIden = s.iden;
        sheet.staffRole = role;
        sheet.season = season;
        sheet.greed = 40;
        for (Int StaffSkill::*skill :
             {&StaffSkill::motivation, &StaffSkill::management, &StaffSkill::discipline})
            sheet.*skill = 70;
        const std::string_view group = staffRoleGroup(role);
        if (group != "Physios")
            for (Int StaffSkill::*skill :
                 {&StaffSkill::quarterbacks, &StaffSkill::rushing, &StaffSkill::receivers,
                  &StaffSkill::blocking, &StaffSkill::passRush, &StaffSkill::coverage,
                  &StaffSkill::kicking})
                sheet.*skill = 70;
        if (group == "Coaches") sheet.playcalling = sheet.playDesign = 70;
        if (group == "Physios")
            for (Int StaffSkill::*skill : {&StaffSkill::reInjuryRisk, &StaffSkill::injPrevent,
                                           &StaffSkill::rehabMuscle, &StaffSkill::rehabBone})
                sheet.*skill = 70;
        sheet.growthType.assign(51, 0);
        sheet.growthType[3] = 30;
        sheet.growthType[4] = 20;
        sheet.growthType[5] = -5;
        if (change) change(s, sheet);
        store().write([&](WriteTx& tx) {
            tx.add(sheet);
            s.skill.append(sheet);
            StaffAward awards;
            awards.staffIden = s.iden;
            awards.role = role;
            awards.season = sheet.season;
            awards.ring = 1;
            tx.add(awards);
            s.award.append(awards);
            tx.add(s);
        });
        return s;
    }
};

}  // namespace ostrel::testing
