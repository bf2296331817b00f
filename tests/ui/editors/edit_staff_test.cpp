// The staff editor: the bounds of his fields, the club and role he may take, the rows and
// pickers of his group, and the save that rates him again for his role.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "staff/staff_edit.h"
#include "ui/kit/table_view.h"

namespace ostrel::testing {
namespace {

using StaffEditor = EditorTest;

// Each row of the table is typed into an open editor, then checked three ways: the value held, the
// text shown and the change flag. The later steps run on the same editor and cover resets, clubs,
// roles and names.
TEST_F(StaffEditor, EveryFieldWithinItsBounds) {
    // 50 in 2028, in his third season.
    const StaffNew s = addEditedStaff("HBR", "Head Coach");
    EditStaffVC& e = openStaff(s);
    // Opening him fills the fields but must not count as an edit, or Back would ask about changes
    // nobody made.
    EXPECT_FALSE(e.changeMadeFlag);
    EXPECT_EQ(text(e, "playerRatingPos"), "Head Coach");
    struct Case {
        const char* field;
        const char* typed;
        // The value is read through a function because the cases reach into two types, the staff
        // row in tempStaff and the skill sheet in tempSkill.
        std::function<Int(const EditStaffVC&)> held;
        Int expected;
    };
    auto staff = [](Int StaffNew::*m) {
        // The member pointer is captured by value, since the reader outlives the call that made
        // it.
        return [m](const EditStaffVC& v) { return v.tempStaff.*m; };
    };
    auto skill = [](Int StaffSkill::*m) {
        return [m](const EditStaffVC& v) { return v.tempSkill.*m; };
    };
    // An out-of-range number is pulled to the nearer bound, so age 75 becomes 70, while "abc"
    // leaves the 50 he has. The earliest first season follows from his age: he is 50 in 2028 and
    // was 30 twenty years before, which gives 2008 for a typed 2000.
    const Case cases[] = {
        {"ageField", "25", staff(&StaffNew::age), 30},
        {"ageField", "75", staff(&StaffNew::age), 70},
        {"ageField", "abc", staff(&StaffNew::age), 50},
        // He was 30 to 50 in a past first season; a later one is this season.
        {"initialSeasonField", "2035", staff(&StaffNew::startYear), 2028},
        {"initialSeasonField", "2000", staff(&StaffNew::startYear), 2008},
        {"initialSeasonField", "2020", staff(&StaffNew::startYear), 2020},
        {"futureGrowthField", "45", skill(&StaffSkill::potential), 30},
        {"futureGrowthField", "-2", skill(&StaffSkill::potential), 0},
        // 0 left and 30, 20, -5 ahead: half a rating point, rounded up.
        {"futureGrowthField", "", skill(&StaffSkill::potential), 1},
        {"intelligenceField", "120", skill(&StaffSkill::motivation), 99},
        {"visionField", "12", skill(&StaffSkill::management), 40},
        {"disciplineField", "150", skill(&StaffSkill::playcalling), 99},
        {"techOneField", "12", skill(&StaffSkill::playDesign), 40},
    };
    for (const Case& c : cases) {
        // Taken before typing, because the flag check below depends on whether the value moved.
        // "abc" ends at 50 from 50, so no edit is expected.
        const Int before = c.held(e);
        type(e, c.field, c.typed);
        EXPECT_EQ(c.held(e), c.expected) << c.field << " " << c.typed;
        // The field is rewritten with the value held, so a typed "75" reads "70" afterwards.
        EXPECT_EQ(text(e, c.field), std::to_string(c.expected)) << c.field << " " << c.typed;
        // A text that takes the value held is no edit.
        EXPECT_EQ(e.changeMadeFlag, c.expected != before) << c.field << " " << c.typed;
        // Puts him back as opened, so that no row starts from the value the row before it left.
        // The "abc" case needs this: it expects 50, and the case before it ended at 70.
        e.resetChanges();
        EXPECT_FALSE(e.changeMadeFlag);
    }
    // An emptied skill brings back his saved value, not the last one typed.
    type(e, "intelligenceField", "90");
    type(e, "intelligenceField", "");
    EXPECT_EQ(e.tempSkill.motivation, 70);

    // Staff never join the draft prospects; a club or free agency is taken.
    for (const char* refused : {"Rookie", "Retired", "Unallocated", "XYZ"}) {
        type(e, "teamField", refused);
        EXPECT_EQ(e.tempStaff.team, "HBR") << refused;
        EXPECT_EQ(text(e, "teamField"), "HBR") << refused;
    }
    type(e, "teamField", "Free Agent");
    EXPECT_EQ(e.tempStaff.team, "Free Agent");
    // Leaving for free agency ends his contract at once in the working copy: the length and the
    // yearly salaries go together.
    EXPECT_EQ(e.tempStaff.length, 0);
    EXPECT_TRUE(e.tempStaff.salary.empty());

    // A role within his group is taken and rates him by it; another group's is not.
    e.resetChanges();
    // Head Scout belongs to the scouts, so a head coach keeps the role he has.
    type(e, "roleField", "Head Scout");
    EXPECT_EQ(e.tempStaff.role, "Head Coach");
    type(e, "roleField", "Def Co-ord");
    EXPECT_EQ(e.tempStaff.role, "Def Co-ord");
    // The role is held twice, on the staff row and on the skill sheet. The rating is worked out
    // from the sheet alone, so a role changed only on the staff row would leave him rated for the
    // old one.
    EXPECT_EQ(e.tempSkill.staffRole, "Def Co-ord");
    EXPECT_EQ(e.tempStaff.curRatingOVR, staffEditorRoleRating(e.tempSkill));
    EXPECT_EQ(text(e, "playerRatingOVR"), std::to_string(e.tempStaff.curRatingOVR));
    // An emptied name is refused and keeps the one before.
    type(e, "firstNameField", "");
    // An ASSERT rather than an EXPECT, because the next line goes through the pointer.
    ASSERT_NE(alert(), nullptr);
    alert()->tap("OK");
    EXPECT_EQ(e.tempStaff.forename, "Ada");
}

// Fifty points make one step of growth: 24 is 0.48 and gives 0, 25 is exactly 0.5 and gives 1, 75
// is 1.5 and gives 2.
TEST_F(StaffEditor, OpensWithHisFutureGrowthRoundedHalfUp) {
    // Points left this season, nothing ahead on the curve.
    for (auto [points, growth] : {std::pair<Int, Int>{24, 0}, {25, 1}, {75, 2}}) {
        const StaffNew s =
            addEditedStaff("HBR", "Head Coach", [points](StaffNew&, StaffSkill& sheet) {
                // A curve of zeros leaves the points of this season as the only source of growth.
                sheet.growthType.assign(51, 0);
                sheet.sznSkillPointsLeft = points;
            });
        EditStaffVC& e = openStaff(s);
        // Read from the base copy, so the growth is worked out on opening and does not wait for an
        // edit.
        EXPECT_EQ(e.tempSkillBase.potential, growth) << points;
        // Nothing was edited, so no question is expected here and no alert is answered.
        navButton(e, "backBut").sendTap();
    }
}

TEST_F(StaffEditor, TheRoleRatingScale) {
    // Weighted skills all at one value: 64 rates 44, 80 rates 78, 89 rates 98, 90 on rates 99.
    for (auto [value, rating] : {std::pair<Int, Int>{64, 44}, {80, 78}, {89, 98}, {95, 99}}) {
        StaffSkill sheet;
        sheet.staffRole = "Head Coach";
        // Giving each editable skill the same value spares the test from knowing which of them the
        // role weighs.
        for (Int StaffSkill::*skill : editableStaffSkills) sheet.*skill = value;
        EXPECT_EQ(staffEditorRoleRating(sheet), rating) << value;
    }
}

// What a skill slot means depends on the group: the first is Play Design for a coach, Quarterbacks
// for a scout and Re-Injury Risk for a physio.
TEST_F(StaffEditor, EachGroupShowsItsOwnRowsAndPickers) {
    struct Group {
        const char* role;
        std::vector<std::string> skillRows;
        std::vector<std::string> styleCaptions;  // role, off, def
        bool playcalling;
    };
    const Group groups[] = {
        {"Off Co-ord",
         {"Play Design", "Quarterbacks", "Rushing", "Receivers", "Blocking", "Pass Rush",
          "Coverage", "Kicking"},
         {"COACHING ROLE", "OFF STYLE", "DEF STYLE"},
         true},
        {"Off Scout",
         {"Quarterbacks", "Rushing", "Receivers", "Blocking", "Pass Rush", "Coverage", "Kicking"},
         {"SCOUT ROLE", "SCOUT STYLE", "POSITION EXPERT"},
         false},
        {"Head Physio",
         {"Re-Injury Risk", "Injury Prevent", "Rehab Muscle", "Rehab Bone"},
         {"PHYSIO ROLE", "PHYSIO STYLE", "INJURY EXPERT"},
         false},
    };
    for (const Group& g : groups) {
        SCOPED_TRACE(g.role);
        const StaffNew s = addEditedStaff("HBR", g.role);
        EditStaffVC& e = openStaff(s);
        // Runs over eight slots whatever the group, so the unused ones are checked too. A physio
        // fills four, and the other four must have an empty label and a hidden field.
        for (std::size_t i = 0; i < 8; ++i) {
            const std::string word = editorSlotWords[i];
            EXPECT_EQ(text(e, "tech" + word + "Label"),
                      i < g.skillRows.size() ? g.skillRows[i] : "");
            EXPECT_EQ(e.outlet<TextField>("tech" + word + "Field")->hidden,
                      i >= g.skillRows.size());
        }
        EXPECT_EQ(text(e, "roleLabel"), g.styleCaptions[0]);
        EXPECT_EQ(text(e, "offLabel"), g.styleCaptions[1]);
        EXPECT_EQ(text(e, "defLabel"), g.styleCaptions[2]);
        EXPECT_EQ(e.outlet<TextField>("disciplineField")->hidden, !g.playcalling);
        EXPECT_EQ(e.outlet<TextField>("playcallField")->hidden, !g.playcalling);
        // A pass leaves a non-coach's playcalling as saved.
        type(e, "intelligenceField", "80");
        EXPECT_EQ(e.tempSkill.playcalling, e.tempSkillBase.playcalling);
        navButton(e, "backBut").sendTap();
        // The typed 80 is an unsaved change, so Back asks and must be answered before the next
        // group's editor opens.
        alert()->tap("Don't Save");
    }
}

TEST_F(StaffEditor, PickersOfferTheListsOfHisGroup) {
    const StaffNew coach = addEditedStaff("HBR", "Head Coach");
    EditStaffVC& e = openStaff(coach);
    auto& table = *e.outlet<TableView>("roleSelectTable");
    // The pickers share one view, one title and one array; the button tapped decides what fills
    // them, and the row chosen is an index into that array.
    button(e, "roleFieldOne").sendTap();
    EXPECT_FALSE(e.outlet<View>("roleSelectView")->hidden);
    EXPECT_EQ(text(e, "roleSelectTitle"), "SELECT OFF STYLE");
    EXPECT_EQ(e.roleSelectArray, (std::vector<std::string>{"Smashmouth", "Option", "Pro Style",
                                                           "West Coast", "Spread", "Air Raid"}));
    // Closing the picker changes nothing, nor choosing the style he has.
    button(e, "roleSelectBackBut").sendTap();
    EXPECT_TRUE(e.outlet<View>("roleSelectView")->hidden);
    EXPECT_FALSE(e.changeMadeFlag);
    // A copy, because a reference to the curve would only be compared with itself after the
    // choice.
    const std::vector<Int> curve = e.tempSkill.growthType;
    button(e, "roleFieldOne").sendTap();
    // Rows count from 0, so row 3 is West Coast, the style he already has.
    e.didSelectRow(table, {0, 3});
    EXPECT_EQ(text(e, "offField"), "West Coast");
    EXPECT_FALSE(e.changeMadeFlag);
    EXPECT_EQ(e.tempSkill.growthType, curve);
    button(e, "roleFieldOne").sendTap();
    e.didSelectRow(table, {0, 5});
    EXPECT_TRUE(e.outlet<View>("roleSelectView")->hidden);
    EXPECT_EQ(text(e, "offField"), "Air Raid");
    EXPECT_EQ(e.tempStaff.offStyle, "Air Raid");
    EXPECT_TRUE(e.changeMadeFlag);
    navButton(e, "backBut").sendTap();
    alert()->tap("Don't Save");

    const StaffNew physio = addEditedStaff("HBR", "Head Physio");
    EditStaffVC& p = openStaff(physio);
    button(p, "roleFieldZero").sendTap();
    EXPECT_EQ(p.roleSelectArray, (std::vector<std::string>{"Head Physio", "Assistant Physio"}));
    p.didSelectRow(*p.outlet<TableView>("roleSelectTable"), {0, 1});
    EXPECT_EQ(p.tempStaff.role, "Assistant Physio");
    // The heading keeps the role he was opened with, though the working copy already holds the new
    // one.
    EXPECT_EQ(text(p, "playerRatingPos"), "Head Physio");
    // The same button that offered a coach his offensive style offers a physio his own styles.
    button(p, "roleFieldOne").sendTap();
    EXPECT_EQ(text(p, "roleSelectTitle"), "SELECT PHYSIO STYLE");
    EXPECT_EQ(p.roleSelectArray, (std::vector<std::string>{"Preventor", "Balanced", "Healer"}));
    // The coaches' own pickers offer a physio nothing.
    for (const char* none : {"roleFieldThree", "roleFieldFour", "roleFieldFive"}) {
        const std::vector<std::string> before = p.roleSelectArray;
        // The style picker is still open from the step above. It is closed first so that the
        // hidden check below can tell whether the next button opened it.
        button(p, "roleSelectBackBut").sendTap();
        button(p, none).sendTap();
        EXPECT_EQ(p.roleSelectArray, before) << none;
        EXPECT_TRUE(p.outlet<View>("roleSelectView")->hidden) << none;
    }
}

TEST_F(StaffEditor, SavingWritesHimAndRatesHimForHisNewRole) {
    const StaffNew s = addEditedStaff("HBR", "Head Coach");
    // The menu is opened before the editor so that there is a screen for the save to return to.
    InGameMenuVC& menu = openMenu();
    EditStaffVC& e = openStaff(s);
    type(e, "roleField", "Def Co-ord");
    type(e, "intelligenceField", "95");
    type(e, "surnameField", "Reyes");
    type(e, "initialSeasonField", "2020");
    type(e, "futureGrowthField", "12");
    e.glassesUp();
    e.clothesUp();
    // Kept before the save, so the rating stored can be compared with the one the user saw.
    const Int shown = e.tempStaff.curRatingOVR;
    navButton(e, "saveBut").sendTap();
    EXPECT_EQ(application().visibleScreen(), &menu);

    // Both rows are read back from the store, not from the editor, so the checks below see what
    // was written.
    const StaffNew stored = *store().find<StaffNew>(s.iden);
    const StaffSkill sheet = *store().first<StaffSkill>(field(&StaffSkill::staffIden) == s.iden);
    EXPECT_EQ(stored.surname, "Reyes");
    EXPECT_EQ(stored.role, "Def Co-ord");
    EXPECT_EQ(stored.startYear, 2020);
    EXPECT_EQ(sheet.staffRole, "Def Co-ord");
    EXPECT_EQ(sheet.motivation, 95);
    EXPECT_EQ(sheet.potential, 12) << "a changed future growth is saved as typed";
    EXPECT_EQ(sheet.season, season);
    // The overall rating is stored on the staff row and on the sheet, and the two must agree.
    EXPECT_EQ(stored.curRatingOVR, sheet.ALLavg);
    EXPECT_EQ(stored.curRatingOVR, shown);
    EXPECT_EQ(sheet.growthType.size(), 51u);
    // All nine parts of the face are written: glasses "c" to "d", clothes "1" to "2".
    EXPECT_EQ(stored.appearance[0], "Head2b");
    EXPECT_EQ(stored.appearance[7], "Glasses1d");
    EXPECT_EQ(stored.appearance[8], "Clothes2");
    // His honours stay as they were; the awards row keeps its role.
    EXPECT_EQ(stored.stfRing, 2);
    EXPECT_EQ(stored.stfCOTY, 1);
    const StaffAward awards = *store().first<StaffAward>(field(&StaffAward::staffIden) == s.iden);
    EXPECT_EQ(awards.ring, 1);
    // The awards row still says Head Coach although the staff row now says Def Co-ord. Its ring
    // count of 1 also differs from his own 2, so mixing up the two would show.
    EXPECT_EQ(awards.role, "Head Coach");
    EXPECT_EQ(awards.season, season);
}

TEST_F(StaffEditor, NamesAreBoundedAndAStoredOneStays) {
    const std::string longName(30, 'y');
    // The long surname goes straight into the stored row, past the check on the name field.
    // Editing his forename must neither judge nor shorten it.
    const StaffNew s = addEditedStaff("HBR", "Head Coach",
                                      [&](StaffNew& x, StaffSkill&) { x.surname = longName; });
    EditStaffVC& e = openStaff(s);
    // A direction control inside a name, a lone space, a paragraph separator inside a name and a
    // lone zero-width space.
    for (const char* refused : {"Ad\u2067a", " ", "Ad\u2029a", "\u200b"}) {
        type(e, "firstNameField", refused);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitle(), "Invalid Name");
        alert()->tap("OK");
        EXPECT_EQ(e.tempStaff.forename, "Ada");
    }
    EXPECT_EQ(e.tempStaff.surname, longName) << "not edited, not refused";
    // A letter outside ASCII is accepted, and the save must store it unchanged.
    type(e, "firstNameField", "Zoë");
    EXPECT_EQ(alert(), nullptr);
    navButton(e, "saveBut").sendTap();
    const StaffNew stored = *store().find<StaffNew>(s.iden);
    EXPECT_EQ(stored.forename, "Zoë");
    EXPECT_EQ(stored.surname, longName);
}

// Calls the write directly, without the editor, whose club field turns the marker away by itself.
// The write has to keep that rule on its own.
TEST_F(StaffEditor, TheWriteRefusesTheProspectsMarkerAsHisClub) {
    const StaffNew s = addEditedStaff("HBR", "Head Scout");
    // The edit starts from the stored rows, so the club and the surname are the only differences
    // it carries.
    StaffEdit edit{*store().find<StaffNew>(s.iden), {}, {}};
    edit.sheet = *store().first<StaffSkill>(field(&StaffSkill::staffIden) == s.iden);
    edit.staff.team = "Rookie";
    edit.staff.surname = "Reyes";
    saveStaffEdit(edit);
    const StaffNew stored = *store().find<StaffNew>(s.iden);
    EXPECT_EQ(stored.team, "HBR");
    EXPECT_EQ(stored.surname, "Reyes") << "the rest of the edit is written";
}

}  // namespace
}  // namespace ostrel::testing
