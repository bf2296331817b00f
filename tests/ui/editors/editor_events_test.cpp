// The editors driven by the page's own events: a value typed and never left (no "blur" from the
// page before its click) counts for Save and for the question on leaving.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace ostrel::testing {
namespace {

using EditorEvents = EditorTest;

// An event as the page sends it, naming the screen (or alert) shown.
bool send(Json event) {
    AlertController* alert = application().currentAlert();
    event["screen"] =
        event["type"] == "alert" && alert ? alert->token() : application().visibleScreen()->token();
    return application().handleEvent(event);
}

void typeWithoutLeaving(const std::string& field, const std::string& text) {
    application().tree();
    EXPECT_TRUE(send({{"type", "focus"}, {"id", field}}));
    EXPECT_TRUE(send({{"type", "type"}, {"id", field}, {"text", text}}));
}

TEST_F(EditorEvents, ATypedValueCountsWhenSaveOrBackComesWithoutABlur) {
    const PlayerNew p = addEditedPlayer("HBR");
    InGameMenuVC& menu = openMenu();
    openPlayer(p);
    typeWithoutLeaving("ageField", "30");
    EXPECT_TRUE(send({{"type", "tap"}, {"id", "saveBut"}}));
    EXPECT_EQ(application().visibleScreen(), &menu);
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->age, 30);

    // Back asks first, and Don't Save leaves him as stored.
    EditPlayerVC& again = openPlayer(p);
    typeWithoutLeaving("ageField", "33");
    EXPECT_TRUE(send({{"type", "tap"}, {"id", "backBut"}}));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Unsaved Changes");
    EXPECT_EQ(application().visibleScreen(), &again);
    EXPECT_TRUE(send({{"type", "alert"}, {"action", "Don't Save"}}));
    EXPECT_EQ(application().visibleScreen(), &menu);
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->age, 30);
}

// A name of spaces typed and Save clicked without a blur: the refusal shows, and the save waits
// for the player rather than storing the rest behind it.
TEST_F(EditorEvents, ANameRefusedWhenSaveLeavesItsFieldStopsTheSave) {
    const StaffNew s = addEditedStaff("HBR", "Head Coach");
    openMenu();
    EditStaffVC& e = openStaff(s);
    typeWithoutLeaving("ageField", "55");
    typeWithoutLeaving("surnameField", "  ");
    EXPECT_FALSE(send({{"type", "tap"}, {"id", "saveBut"}}));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Invalid Name");
    EXPECT_EQ(application().visibleScreen(), &e);
    EXPECT_EQ(store().find<StaffNew>(s.iden)->age, 50);
    EXPECT_TRUE(send({{"type", "alert"}, {"action", "OK"}}));
    EXPECT_EQ(text(e, "surnameField"), "Marsh");
    EXPECT_EQ(text(e, "ageField"), "55");
}

}  // namespace
}  // namespace ostrel::testing
