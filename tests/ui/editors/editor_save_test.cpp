// What a save of either editor leaves as it was, over a generated league's people: everything,
// when nothing was edited; everything but the name, when only the name was.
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

    std::string user;
};

TEST_F(EditorSave, OpeningAndSavingWithoutAnEditChangesNoRecord) {
    int shownOtherwise = 0;
    for (const PlayerNew& p : players()) {
        // Opening him stores the home state a generated player lacks (its own write).
        EditPlayerVC& e = openPlayer(p);
        const std::vector<std::string> before = savedRows();
        // The future growth shown is the curve's, not the number the sheet keeps.
        const Int kept = store()
                             .first<Skill>(field(&Skill::playerIden) == p.iden &&
                                           field(&Skill::season) == e.tempSkill.season)
                             ->potential;
        shownOtherwise += e.tempSkillBase.potential != kept;
        navButton(e, "saveBut").sendTap();
        EXPECT_EQ(changedRows(before, savedRows()), "") << p.forename << " " << p.team;
    }
    for (const StaffNew& s : staff()) {
        EditStaffVC& e = openStaff(s);
        const std::vector<std::string> before = savedRows();
        const Int kept = store()
                             .first<StaffSkill>(field(&StaffSkill::staffIden) == s.iden &&
                                                field(&StaffSkill::season) == e.tempSkill.season)
                             ->potential;
        shownOtherwise += e.tempSkillBase.potential != kept;
        navButton(e, "saveBut").sendTap();
        EXPECT_EQ(changedRows(before, savedRows()), "") << s.role << " " << s.team;
    }
    EXPECT_GT(shownOtherwise, 0) << "no one whose shown growth differs from the kept number";
}

TEST_F(EditorSave, AnEditedNameChangesOnlyTheName) {
    // The prospect is left out: any save of a prospect draws his college grade again.
    std::vector<PlayerNew> edited = players();
    std::erase_if(edited, [](const PlayerNew& p) { return p.team == "Rookie"; });
    for (const PlayerNew& p : edited) {
        // Opening him stores the home state a generated player lacks (its own write).
        EditPlayerVC& e = openPlayer(p);
        const std::vector<std::string> before = savedRows();
        type(e, "surnameField", "Stone");
        navButton(e, "saveBut").sendTap();
        ASSERT_EQ(store().find<PlayerNew>(p.iden)->surname, "Stone");
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<PlayerNew>(p.iden), [&](PlayerNew& x) { x.surname = p.surname; });
        });
        EXPECT_EQ(changedRows(before, savedRows()), "") << p.forename << " " << p.team;
    }
    for (const StaffNew& s : staff()) {
        EditStaffVC& e = openStaff(s);
        const std::vector<std::string> before = savedRows();
        type(e, "surnameField", "Stone");
        navButton(e, "saveBut").sendTap();
        ASSERT_EQ(store().find<StaffNew>(s.iden)->surname, "Stone");
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<StaffNew>(s.iden), [&](StaffNew& x) { x.surname = s.surname; });
        });
        EXPECT_EQ(changedRows(before, savedRows()), "") << s.role << " " << s.team;
    }
}

}  // namespace
}  // namespace ostrel::testing
