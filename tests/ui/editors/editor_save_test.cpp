// What a save of either editor leaves as it was, over a generated league's people: everything,
// when nothing was edited; everything but the name, when only the name was; every value not
// typed, however far outside the fields' bounds, when only the age was.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "editor_fixture.h"
#include "support/generated_league.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class EditorSave : public EditorScreens<ShellTest> {
  protected:
    void SetUp() override {
        EditorScreens<ShellTest>::SetUp();
        user = useFirstWeekLeagueAtAwayClub();
    }

    // Three of the user's players, a free agent and a college prospect.
    std::vector<PlayerNew> players() const {
        std::vector<PlayerNew> out;
        auto take = [&](const std::string& team, std::size_t count) {
            const auto found = store().objects<PlayerNew>(field(&PlayerNew::team) == team);
            for (std::size_t i = 0; i < count && i < found.size(); ++i) out.push_back(found[i]);
        };
        take(user, 3);
        take("Free Agent", 1);
        take("Rookie", 1);
        EXPECT_EQ(out.size(), 5u);
        return out;
    }

    // The user's head coach, head scout and head physio, and a coach without a club.
    std::vector<StaffNew> staff() const {
        std::vector<StaffNew> out;
        for (const char* role : {"Head Coach", "Head Scout", "Head Physio"})
            if (auto s = store().first<StaffNew>(field(&StaffNew::team) == user &&
                                                 field(&StaffNew::role) == std::string(role)))
                out.push_back(*s);
        if (auto s = store().first<StaffNew>(field(&StaffNew::team) == std::string("Free Agent")))
            out.push_back(*s);
        EXPECT_EQ(out.size(), 4u);
        return out;
    }

    // The rows only one of the two snapshots holds, marked with the side that holds them.
    static std::string changedRows(const std::vector<std::string>& before,
                                   const std::vector<std::string>& after) {
        std::vector<std::string> a = before, b = after, gone, added;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(gone));
        std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(added));
        std::string out;
        for (const std::string& row : gone) out += "\n- " + row;
        for (const std::string& row : added) out += "\n+ " + row;
        return out;
    }

    EditPlayerVC& open(const PlayerNew& p) { return openPlayer(p); }
    EditStaffVC& open(const StaffNew& s) { return openStaff(s); }
    static Int keptPotential(const EditPlayerVC& e) {
        return store()
            .first<Skill>(field(&Skill::playerIden) == e.tempPlayer.iden &&
                          field(&Skill::season) == e.tempSkill.season)
            ->potential;
    }
    static Int keptPotential(const EditStaffVC& e) {
        return store()
            .first<StaffSkill>(field(&StaffSkill::staffIden) == e.tempStaff.iden &&
                               field(&StaffSkill::season) == e.tempSkill.season)
            ->potential;
    }

    // Into every field the player can type in and out again, changing no value: the field
    // focused and left, the text it shows typed again, and in a number field a text that is no
    // number. Nothing is then unsaved.
    static void throughEveryField(EditorVC& e) {
        std::vector<TextField*> fields;
        std::function<void(View&)> collect = [&](View& v) {
            if (v.hidden || !v.userInteractionEnabled) return;
            if (auto* f = dynamic_cast<TextField*>(&v)) fields.push_back(f);
            for (const auto& child : v.subviews()) collect(*child);
        };
        for (auto* tab : {"personalBut", "skillsBut"}) {
            e.outlet<Button>(tab)->sendTap();
            collect(e.view());
        }
        EXPECT_GT(fields.size(), 10u);
        for (TextField* f : fields) {
            f->handleEvent({{"type", "focus"}});
            f->handleEvent({{"type", "blur"}});
            const std::string shown = f->text;
            f->handleEvent({{"type", "type"}, {"text", shown}});
            f->handleEvent({{"type", "return"}});
            if (f->keyboard == "number") {
                f->handleEvent({{"type", "type"}, {"text", "x"}});
                f->handleEvent({{"type", "blur"}});
                EXPECT_EQ(f->text, shown) << f->name();
            }
            EXPECT_EQ(alert(), nullptr) << f->name();
            EXPECT_FALSE(e.hasUnsavedChanges()) << f->name() << " " << shown;
        }
    }

    // Opens his editor (which stores the home state a generated player lacks: the opening's own
    // write), goes `throughFields` when asked, types `surname` when one is given, saves, and
    // gives the rows the save changed, with his surname put back first.
    template <class Person>
    std::string rowsChangedBySave(const Person& person, const std::string& surname = {},
                                  bool throughFields = false) {
        auto& e = open(person);
        const std::vector<std::string> before = savedRows();
        // The future growth shown is the curve's, not the number the sheet keeps.
        shownOtherwise += e.tempSkillBase.potential != keptPotential(e);
        if (throughFields) throughEveryField(e);
        if (!surname.empty()) type(e, "surnameField", surname);
        navButton(e, "saveBut").sendTap();
        EXPECT_EQ(store().find<Person>(person.iden)->surname,
                  surname.empty() ? person.surname : surname);
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<Person>(person.iden),
                      [&](Person& stored) { stored.surname = person.surname; });
        });
        return changedRows(before, savedRows());
    }

    // The names of the fields whose stored values differ.
    template <class Record>
    static std::vector<std::string> differingFields(const Record& a, const Record& b) {
        std::vector<std::string> out;
        for (const auto& f : tableOf<Record>().fields())
            if (!f->same(&a, &b)) out.push_back(f->name);
        return out;
    }
    // The fields of `differing` that are not in `derived`.
    static std::vector<std::string> besides(const std::vector<std::string>& differing,
                                            const std::vector<std::string>& derived) {
        std::vector<std::string> out;
        for (const std::string& name : differing)
            if (std::find(derived.begin(), derived.end(), name) == derived.end())
                out.push_back(name);
        return out;
    }

    // Types his age one year on and saves; gives the fields of his record and of his sheet of
    // the editing season that changed besides those an edit derives: the age itself, the
    // ratings, the development curve and the expected contract.
    template <class Person>
    std::vector<std::string> fieldsChangedByAnAge(const Person& person) {
        auto& e = open(person);
        const auto query = sheetOf(e);
        const Person before = *store().find<Person>(person.iden);
        const auto sheetBefore = *store().first(query);
        type(e, "ageField", std::to_string(before.age + 1));
        navButton(e, "saveBut").sendTap();
        const Person after = *store().find<Person>(person.iden);
        EXPECT_EQ(after.age, before.age + 1);
        std::vector<std::string> changed =
            besides(differingFields(before, after),
                    {"age", "curRatingOVR", "potRatingOVR", "valRatingOVR", "eSalary",
                     "eGuarantee", "eLength"});
        for (const std::string& name : besides(differingFields(sheetBefore, *store().first(query)),
                                               {"growthType", "sznSkillPointsLeft"}))
            changed.push_back("sheet." + name);
        return changed;
    }
    static Query<Skill> sheetOf(const EditPlayerVC& e) {
        return field(&Skill::playerIden) == e.tempPlayer.iden &&
               field(&Skill::season) == e.tempSkill.season;
    }
    static Query<StaffSkill> sheetOf(const EditStaffVC& e) {
        return field(&StaffSkill::staffIden) == e.tempStaff.iden &&
               field(&StaffSkill::season) == e.tempSkill.season;
    }

    std::string user;
    int shownOtherwise = 0;
};

TEST_F(EditorSave, OpeningAndSavingWithoutAnEditChangesNoRecord) {
    // Going through every field without changing a value is no edit either.
    for (const PlayerNew& p : players())
        EXPECT_EQ(rowsChangedBySave(p, {}, true), "") << p.forename << " " << p.team;
    for (const StaffNew& s : staff())
        EXPECT_EQ(rowsChangedBySave(s, {}, true), "") << s.role << " " << s.team;
    EXPECT_GT(shownOtherwise, 0) << "no one whose shown growth differs from the kept number";
}

TEST_F(EditorSave, AnEditedNameChangesOnlyTheName) {
    // The prospect is left out: any save of a prospect draws his college grade again.
    for (const PlayerNew& p : players()) {
        if (p.team == "Rookie") continue;
        EXPECT_EQ(rowsChangedBySave(p, "Stone"), "") << p.forename << " " << p.team;
    }
    for (const StaffNew& s : staff())
        EXPECT_EQ(rowsChangedBySave(s, "Stone"), "") << s.role << " " << s.team;
}

TEST_F(EditorSave, AnEditedAgeLeavesEveryValueNotTypedAsHeld) {
    // A club player and a free agent whose discipline is below the bounds of a typed skill.
    const Int season = gameState().curSeason;
    for (const std::string& team : {user, std::string("Free Agent")}) {
        std::optional<PlayerNew> low;
        for (const PlayerNew& p : store().objects<PlayerNew>(field(&PlayerNew::team) == team)) {
            const auto sheet = store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                                    field(&Skill::season) == season);
            if (sheet && sheet->discipline < 40) {
                low = p;
                break;
            }
        }
        ASSERT_TRUE(low) << "no " << team << " player of discipline below 40";
        EXPECT_EQ(fieldsChangedByAnAge(*low), std::vector<std::string>{}) << team;
    }
    // A defensive co-ordinator whose rushing and blocking are below them: they stay, and so do
    // his coach ratings drawn from them.
    std::optional<StaffNew> coach;
    for (const StaffNew& s : store().objects<StaffNew>(field(&StaffNew::role) == "Def Co-ord")) {
        const auto sheet = store().first<StaffSkill>(field(&StaffSkill::staffIden) == s.iden &&
                                                     field(&StaffSkill::season) == season);
        if (sheet && sheet->rushing < 40 && sheet->blocking < 40) {
            coach = s;
            break;
        }
    }
    ASSERT_TRUE(coach) << "no defensive co-ordinator of rushing and blocking below 40";
    EXPECT_EQ(fieldsChangedByAnAge(*coach), std::vector<std::string>{});
}

}  // namespace
}  // namespace ostrel::testing
