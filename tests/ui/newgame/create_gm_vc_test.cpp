// The GM's creation screen: the face it starts from and its steps, the trait buttons and
// their panel, the two alerts, and what continue stores.
#include "ui/newgame/create_gm_vc.h"

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "records/game_details.h"
#include "records/gm.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/text_field.h"
#include "ui/look/face_stack.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

// The tests put the creation screen at the root of a navigation controller, fill its fields, press
// its buttons and call contButAct(). A refusal shows up as an alert with nothing stored and no new
// screen on the stack; success leaves one GM in the store, the name and face in the user defaults,
// and the difficulty screen on top. The defaults feed the next creation screen, so a test that
// wants a remembered face sets them before show().
class CreateGMScreen : public ShellTest {
  protected:
    // Each call replaces both screen and nav. A reference from an earlier call belongs to the old
    // screen, so use the new result or the screen member afterwards.
    CreateGMVC& show() {
        screen = std::make_shared<CreateGMVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        return *screen;
    }
    // Types into the current screen's fields, so show() must have been called. Both fields are
    // overwritten.
    void name(const std::string& first, const std::string& surname) {
        screen->outlet<TextField>("firstNameField")->text = first;
        screen->outlet<TextField>("surnameField")->text = surname;
    }
    // Returns the current alert as "title: message", or an empty string if there is none. It also
    // taps OK, so each alert can be read once and the next attempt starts without it.
    std::string alertTitle() {
        AlertController* alert = application().currentAlert();
        if (!alert) return "";
        std::string title = alert->alertTitle() + ": " + alert->message();
        alert->tap("OK");
        return title;
    }
    std::shared_ptr<CreateGMVC> screen;
    std::shared_ptr<NavigationController> nav;
};

TEST_F(CreateGMScreen, StartsFromTheRememberedFaceAndName) {
    userDefaults().set("gmFirst", "Ada");
    userDefaults().set("gmSurname", "Quill");
    // The head index counts four letters to a number: 9 = 2 x 4 + 1 gives Head3b. The skin tone
    // index 3 gives the 4 in the hair, beard and eyebrow names.
    for (auto [key, value] :
         {std::pair{"headIndex", 9}, std::pair{"hairIndex", 17}, std::pair{"beardIndex", 5},
          std::pair{"colorIndex", 3}, std::pair{"featureIndex", 47}, std::pair{"glassesIndex", 2}})
        userDefaults().set(key, std::int64_t{value});
    CreateGMVC& gm = show();
    EXPECT_EQ(gm.outlet<TextField>("firstNameField")->text, "Ada");
    EXPECT_EQ(gm.outlet<TextField>("surnameField")->text, "Quill");
    const std::vector<std::string> expected{"Head3b",   "Eyes1c",     "Hair4l",
                                            "Beard4f2", "Eyebrows4b", "Nose3b",
                                            "Mouth3a",  "Glasses1c",  "Clothes1"};
    EXPECT_EQ(gm.outputAppearance(), expected) << "clothes were never stored: 0";
    // The stored 17 lies past the last of this tone's twelve styles and is brought down to 11, the
    // letter l. Wrapping round would have given 5.
    EXPECT_EQ(gm.face().hairIndex, 11);
    // The picture's layers are in the same order as the names from outputAppearance(), with the
    // head first and the clothes last.
    const auto& parts = gm.outlet<FaceStack>("gmFace")->parts();
    EXPECT_EQ(parts[0]->name(), "gmHead");
    EXPECT_EQ(parts[0]->image, "Head3b");
    EXPECT_EQ(parts[8]->name(), "gmJersey");
    EXPECT_EQ(parts[8]->image, "Clothes1");
    EXPECT_TRUE(gm.outlet<View>("traitsExplainedView")->hidden);
    // The trait is not among the remembered values, so each new screen starts without one.
    EXPECT_EQ(gm.traitChosen(), "");
}

TEST_F(CreateGMScreen, FaceStepsWrapAndTheFeatureButtonsDrawAgain) {
    CreateGMVC& gm = show();
    EXPECT_EQ(gm.outputAppearance()[0], "Head1a") << "nothing stored: every index 0";
    gm.outlet<Button>("headDownBut")->sendTap();
    // Stepping down from 0 wraps to the last of the 20 heads, and 19 = 4 x 4 + 3 gives Head5d.
    EXPECT_EQ(gm.face().headIndex, 19);
    EXPECT_EQ(gm.outputAppearance()[0], "Head5d");
    gm.headUp();
    EXPECT_EQ(gm.outputAppearance()[0], "Head1a");
    gm.clothesDown();
    EXPECT_EQ(gm.outputAppearance()[8], "Clothes2");
    gm.beardDown();
    EXPECT_EQ(gm.outputAppearance()[3], "Beard1g");
    gm.hairDown();
    EXPECT_EQ(gm.face().hairIndex, 11) << "over the twelve styles of a light skin tone";
    gm.colorUp();
    gm.glassesUp();
    EXPECT_EQ(gm.outputAppearance()[7], "Glasses1b");
    // The tone's step changes the number in the hair name from 1 to 2, while the style reached
    // before, l, is kept.
    EXPECT_EQ(gm.outputAppearance()[2], "Hair2l");

    // A new feature draw differs from the old one unless both draws hit it.
    int changed = 0;
    // Alternates the two buttons, since both make a random draw rather than a step up or down.
    for (int i = 0; i < 40; ++i) {
        const Int before = gm.face().featureIndex;
        (gm.*(i % 2 ? &CreateGMVC::featUp : &CreateGMVC::featDown))();
        changed += gm.face().featureIndex != before;
        EXPECT_GE(gm.face().featureIndex, 0);
        EXPECT_LT(gm.face().featureIndex, 80);
    }
    // One repeat in forty is allowed, because a draw made again can still land on the old value.
    EXPECT_GE(changed, 39);

    for (int i = 0; i < 30; ++i) {
        gm.randomBut();
        const GmFace& f = gm.face();
        // The limit for hair is the size of the current style list, not a constant, because the
        // styles depend on the skin tone.
        EXPECT_TRUE(f.headIndex >= 0 && f.headIndex < 20 && f.beardIndex < 7 && f.colorIndex < 6 &&
                    f.glassesIndex < 5 && f.clothesIndex < 2 &&
                    f.hairIndex < static_cast<Int>(f.hairStyle.size()));
        // The names are built again from a copy, so the comparison leaves the screen's own face
        // alone and shows that the names match its indices.
        GmFace copy = f;
        EXPECT_EQ(gm.outputAppearance(), copy.buildAppearance());
    }
}

TEST_F(CreateGMScreen, OneTraitAtATimeAndItsPanel) {
    CreateGMVC& gm = show();
    gm.outlet<Button>("traitSct")->sendTap();
    // The second tap replaces the first choice, so the loop below must find one highlighted button
    // out of four.
    gm.outlet<Button>("traitMot")->sendTap();
    EXPECT_EQ(gm.traitChosen(), "Mot");
    for (auto [button, chosen] : {std::pair{"traitNeg", false}, std::pair{"traitSct", false},
                                  std::pair{"traitDis", false}, std::pair{"traitMot", true}}) {
        auto* b = gm.outlet<Button>(button);
        EXPECT_EQ(b->backgroundColor, Color::named(chosen ? "setup1" : "CustomWhite")) << button;
        EXPECT_EQ(b->titleColor, chosen ? Color::white() : Color::named("CustomBlack")) << button;
    }

    gm.traitsExplainedAct();
    EXPECT_FALSE(gm.outlet<View>("traitsExplainedView")->hidden);
    EXPECT_EQ(gm.outlet<Button>("traitsExplainedBut")->symbol, "xmark");
    EXPECT_EQ(gm.outlet<Label>("traitsTitle")->text, "TRAITS EXPLAINED");
    // The same action closes the panel again and puts back the symbol and title it changed.
    gm.traitsExplainedAct();
    EXPECT_TRUE(gm.outlet<View>("traitsExplainedView")->hidden);
    EXPECT_EQ(gm.outlet<Button>("traitsExplainedBut")->symbol, "questionmark.circle.fill");
    EXPECT_EQ(gm.outlet<Label>("traitsTitle")->text, "TRAIT");
}

TEST_F(CreateGMScreen, ContinueAsksForANameAndATraitBeforeStoringAnything) {
    CreateGMVC& gm = show();
    const std::string nameAlert = "Enter Name: Please enter General Manager name before continuing";
    const std::string traitAlert = "Select Trait: Your General Manager must have a chosen trait";
    name("", "Quill");
    gm.contButAct();
    // Neither a first name nor a trait is given here, and the alert is about the name: it is
    // checked before the trait.
    EXPECT_EQ(alertTitle(), nameAlert);
    name("Ada", "");
    // With a trait chosen, the missing surname is the one reason left for an alert.
    gm.traitDisAct();
    gm.contButAct();
    EXPECT_EQ(alertTitle(), nameAlert);
    show();  // a new screen: no trait chosen
    name("Ada", "Quill");
    screen->contButAct();
    EXPECT_EQ(alertTitle(), traitAlert);
    EXPECT_EQ(store().count<GenMan>(), 0);
    EXPECT_FALSE(userDefaults().contains("gmFirst"));
    // Still one controller on the stack, so the refused attempts did not lead on.
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(CreateGMScreen, ARefusedNameIsToldAndStoredNowhere) {
    using namespace std::string_literals;
    // Known values to begin with, so that a refused name that overwrote them would be noticed at
    // the end.
    userDefaults().set("gmFirst", "Ada");
    userDefaults().set("gmSurname", "Quill");
    CreateGMVC& gm = show();
    gm.traitMotAct();
    // The s suffix keeps the full length of a literal, so the zero byte in "Ad\0a" arrives inside
    // the name instead of ending it. The others are invisible characters, an overlong name,
    // control characters, a line separator and a mark that turns the text's direction.
    for (const std::string& refused :
         {"\u200b"s, "\u3164"s, std::string(100'000, 'x'), "Ad\0a"s, "Ad\x1b[2Ja"s, "Ad\na"s,
          "\u202eadA"s, "Ad\u2028a"s, "\ufeffAda"s}) {
        for (bool first : {true, false}) {
            // Each bad name is tried in both fields beside a good one, so both fields have to be
            // checked.
            name(first ? refused : "Bo", first ? "Reyes" : refused);
            gm.contButAct();
            const std::string said = alertTitle();
            // rfind with position 0 can match only at the start, which makes this a test of the
            // prefix.
            EXPECT_EQ(said.rfind("Invalid Name: A name ", 0), 0u) << said;
            EXPECT_NE(said.find("The name was not changed."), std::string::npos) << said;
        }
    }
    // A name remembered from before the rule is not taken for the new GM either.
    userDefaults().set("gmSurname", std::string(30, 'y'));
    // No name is typed here: the 30 letters come from the defaults into the surname field and
    // exceed the limit of 20.
    show().traitMotAct();
    screen->contButAct();
    EXPECT_EQ(alertTitle(),
              "Invalid Name: A name can be at most 20 characters long. The name was not changed.");
    EXPECT_EQ(store().count<GenMan>(), 0);
    EXPECT_EQ(userDefaults().string("gmFirst"), "Ada");
    // The overlong surname is refused for the GM but left in the defaults as it was.
    EXPECT_EQ(userDefaults().string("gmSurname"), std::string(30, 'y'));
    EXPECT_EQ(nav->viewControllers().size(), 1u);
}

TEST_F(CreateGMScreen, ANameOfSpacesIsTakenSoAGmMayGoByOneWord) {
    // An empty field is refused while one made of spaces passes, so a change that trims names
    // before the check would shut out these GMs.
    for (const auto& [first, surname] : {std::pair{"Ada", " "}, std::pair{"  ", "Quill"}}) {
        CreateGMVC& gm = show();
        gm.traitMotAct();
        name(first, surname);
        gm.contButAct();
        EXPECT_EQ(alertTitle(), "");
        // The second round also finds one GM, because continuing again does not add another.
        ASSERT_EQ(store().count<GenMan>(), 1);
        // The surname is stored exactly as typed, with its space.
        EXPECT_EQ(store().first<GenMan>()->surname, surname);
    }
}

TEST_F(CreateGMScreen, ContinueStoresOneGmRemembersTheFaceAndLeadsToTheDifficulty) {
    CreateGMVC& gm = show();
    gm.headDown();
    gm.clothesUp();
    gm.traitNegAct();
    name("Ada", "Quill");
    gm.contButAct();
    ASSERT_EQ(store().count<GenMan>(), 1);
    GenMan stored = *store().first<GenMan>();
    EXPECT_EQ(stored.fullName(), "Ada Quill");
    EXPECT_EQ(stored.trait, "Neg");
    EXPECT_EQ(stored.appearance, gm.outputAppearance());
    // No club has been chosen at this point, so the team stays empty.
    EXPECT_EQ(stored.team, "");
    EXPECT_EQ(userDefaults().string("gmFirst"), "Ada");
    // The step down from 0 wrapped to 19, and it is the index that is remembered, not the
    // picture's name.
    EXPECT_EQ(userDefaults().integer("headIndex"), 19);
    EXPECT_EQ(userDefaults().integer("clothesIndex"), 1);
    EXPECT_EQ(nav->topViewController()->screenName(), "SelectDifficultyVC");

    // Back and on again: still one GM, with the second choices.
    nav->pop();
    // Popping returns to the same screen object, so gm is still valid and its face is unchanged;
    // only the trait and name are chosen anew.
    gm.traitSctAct();
    name("Bo", "Reyes");
    gm.contButAct();
    ASSERT_EQ(store().count<GenMan>(), 1);
    stored = *store().first<GenMan>();
    EXPECT_EQ(stored.fullName(), "Bo Reyes");
    EXPECT_EQ(stored.trait, "Sct");

    // The next new game starts from this name and face; the trait is chosen again.
    CreateGMVC& next = show();
    EXPECT_EQ(next.outlet<TextField>("surnameField")->text, "Reyes");
    // Compares with the GM read before this screen was made, so the face has come back through the
    // defaults.
    EXPECT_EQ(next.outputAppearance(), stored.appearance);
    EXPECT_EQ(next.traitChosen(), "");
}

}  // namespace
}  // namespace ostrel::testing
