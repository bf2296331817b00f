// What both editors share: the contract tab (its summary, the edit switch, the held steppers
// with their bounds, the three distributions, reset) and the face builder (each layer's steps,
// the names it builds, a stored face read back, and the player's shirt).
#include <gtest/gtest.h>

#include <numeric>

#include "editor_fixture.h"
#include "players/player_contracts.h"
#include "staff/staff_contracts.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/table_view.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel::testing {
namespace {

using ContractTab = EditorTest;

void chooseSegment(ViewController& screen, const std::string& control, int index) {
    screen.outlet<SegmentedControl>(control)->handleEvent({{"type", "segment"}, {"index", index}});
}

// Holds a stepper for `ticks` ticks after the touch, then lets go.
void hold(ViewController& screen, const std::string& stepper, int ticks) {
    Button& b = *screen.outlet<Button>(stepper);
    b.handleEvent({{"type", "press"}});
    if (ticks > 0) b.handleEvent({{"type", "tick"}, {"ticks", ticks}});
    b.handleEvent({{"type", "release"}});
}

TEST_F(ContractTab, ShowsTheContractAsOpenedWithLockedSteppers) {
    // 1,250,000 and 1,760,000 with guarantees of 0 and 500,000.
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    e.contractAct();
    EXPECT_FALSE(e.outlet<View>("contractView")->hidden);
    EXPECT_EQ(text(e, "salaryLabel"), "$1.5m");
    EXPECT_EQ(text(e, "bonusLabel"), "$0.2m");
    EXPECT_EQ(text(e, "lengthLabel"), "2 Years");
    EXPECT_EQ(text(e, "totalLabel"), "$1.7m / 2 Years");
    EXPECT_EQ(e.salAmt, 1'500'000);
    EXPECT_EQ(e.bonAmt, 200'000);
    EXPECT_EQ(e.lengthAmt, 2);
    EXPECT_EQ(e.outlet<SegmentedControl>("reduceCapSeg")->selectedIndex(), 1);
    EXPECT_EQ(text(e, "contractWeight"),
              "Maintain an equal salary distribution throughout the contract");
    EXPECT_EQ(e.outlet<TableView>("contractTable")->numberOfRows(0), 2);
    for (const char* stepper : {"lessSalaryImg", "moreSalaryImg", "lessBonusImg", "moreBonusImg",
                                "lessLengthImg", "moreLengthImg"}) {
        EXPECT_EQ(button(e, stepper).symbol, "lock") << stepper;
        EXPECT_FALSE(button(e, stepper).userInteractionEnabled) << stepper;
    }
    // A locked stepper moves nothing.
    hold(e, "moreSalaryImg", 3);
    EXPECT_EQ(e.salAmt, 1'500'000);
    EXPECT_EQ(e.tempPlayer.salary, p.salary);
    EXPECT_FALSE(e.changeMadeFlag);
}

TEST_F(ContractTab, TheSwitchRebuildsTheContractFromTheTabsAmounts) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    chooseSegment(e, "editContractSeg", 1);
    EXPECT_TRUE(e.contOverride);
    EXPECT_EQ(button(e, "lessSalaryImg").title, "-");
    EXPECT_EQ(button(e, "moreLengthImg").title, "+");
    EXPECT_TRUE(button(e, "moreLengthImg").userInteractionEnabled);
    // Two even years from 1,500,000 and 200,000.
    EXPECT_EQ(e.tempPlayer.length, 2);
    ASSERT_EQ(e.tempPlayer.salary.size(), 2u);
    EXPECT_EQ(e.tempPlayer.salary[0], e.tempPlayer.salary[1]);
    EXPECT_EQ(text(e, "salaryLabel"), "$1.5m");
    EXPECT_EQ(e.outlet<TableView>("contractTable")->numberOfRows(0), 2);

    // Held salary stepper: a step at the touch, two quiet ticks, then growing steps.
    hold(e, "moreSalaryImg", 0);
    EXPECT_EQ(e.salAmt, 1'600'000);
    hold(e, "moreSalaryImg", 2);
    EXPECT_EQ(e.salAmt, 1'700'000);
    hold(e, "moreSalaryImg", 32);
    // 100,000 at 0 and 3-11, 200,000 at 12-21, 500,000 at 22-31, 1,000,000 at 32.
    EXPECT_EQ(e.salAmt, 1'700'000 + 10 * 100'000 + 10 * 200'000 + 10 * 500'000 + 1'000'000);
    EXPECT_EQ(text(e, "salaryLabel"), "$10.7m");
    EXPECT_FALSE(e.stepTimer.holding());

    // Length within 1 to 7 years; the contract follows at once.
    hold(e, "moreLengthImg", 12);
    EXPECT_EQ(e.lengthAmt, 7);
    EXPECT_EQ(e.tempPlayer.salary.size(), 7u);
    EXPECT_EQ(e.outlet<TableView>("contractTable")->numberOfRows(0), 7);
    hold(e, "lessLengthImg", 12);
    EXPECT_EQ(e.lengthAmt, 1);
    EXPECT_EQ(text(e, "lengthLabel"), "1 Year");

    // The bonus never goes below nothing.
    hold(e, "lessBonusImg", 5);
    EXPECT_EQ(e.bonAmt, 0);

    // Off again: the contract as opened, the tab's amounts kept for the next time.
    chooseSegment(e, "editContractSeg", 0);
    EXPECT_FALSE(e.contOverride);
    EXPECT_EQ(e.tempPlayer.salary, p.salary);
    EXPECT_EQ(e.tempPlayer.guarantee, p.guarantee);
    EXPECT_EQ(e.lengthAmt, 1);
    EXPECT_EQ(button(e, "lessSalaryImg").symbol, "lock");
    // Having switched, leaving asks first.
    navButton(e, "backBut").sendTap();
    ASSERT_NE(alert(), nullptr);
    alert()->tap("Cancel");
}

TEST_F(ContractTab, SalaryStopsWhereSalaryAndBonusPayTheMinimum) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    chooseSegment(e, "editContractSeg", 1);
    hold(e, "moreLengthImg", 0);
    struct Case {
        Int bonus, salaryFloor;
    };
    for (const Case c : {Case{0, 700'000}, {300'000, 400'000}, {700'000, 0}, {900'000, 0}}) {
        e.salAmt = 1'500'000;
        e.bonAmt = c.bonus;
        hold(e, "lessSalaryImg", 20);
        EXPECT_EQ(e.salAmt, c.salaryFloor) << c.bonus;
        EXPECT_EQ(e.bonAmt, c.bonus);
        // At the floor, no distribution pays a negative bonus.
        for (int segment = 0; segment < 3; ++segment) {
            chooseSegment(e, "reduceCapSeg", segment);
            EXPECT_EQ(e.salAmt, c.salaryFloor) << c.bonus << " " << segment;
            ASSERT_EQ(e.tempPlayer.guarantee.size(), 3u);
            for (Int bonus : e.tempPlayer.guarantee)
                EXPECT_GE(bonus, 0) << c.bonus << " " << segment;
        }
        chooseSegment(e, "reduceCapSeg", 1);
    }
    // A salary below the floor is raised to it by the next step down.
    e.salAmt = 300'000;
    e.bonAmt = 200'000;
    hold(e, "lessSalaryImg", 0);
    EXPECT_EQ(e.salAmt, 500'000);
    // A bonus lowered at the floor moves the salary up with it, or the pro-rated spread would
    // pay a negative bonus.
    chooseSegment(e, "reduceCapSeg", 2);
    hold(e, "lessBonusImg", 0);
    EXPECT_EQ(e.bonAmt, 100'000);
    EXPECT_EQ(e.salAmt, 600'000);
    for (Int bonus : e.tempPlayer.guarantee) EXPECT_GE(bonus, 0);
    navButton(e, "backBut").sendTap();
    alert()->tap("Don't Save");

    // Staff: a flat floor whatever the bonus.
    const StaffNew s = addEditedStaff("HBR", "Head Coach");
    EditStaffVC& staff = openStaff(s);
    chooseSegment(staff, "editContractSeg", 1);
    staff.bonAmt = 900'000;
    hold(staff, "lessSalaryImg", 20);
    EXPECT_EQ(staff.salAmt, staffMinimumSalary);
    for (std::size_t y = 0; y < staff.tempStaff.guarantee.size(); ++y)
        EXPECT_GE(staff.tempStaff.guarantee[y], 0) << y;
}

TEST_F(ContractTab, TheThreeDistributions) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    // With the switch off a distribution changes no contract.
    chooseSegment(e, "reduceCapSeg", 0);
    EXPECT_EQ(e.contWeight, 0.0);
    EXPECT_EQ(e.tempPlayer.salary, p.salary);

    chooseSegment(e, "editContractSeg", 1);
    hold(e, "moreLengthImg", 3);
    hold(e, "moreSalaryImg", 10);
    ASSERT_EQ(e.lengthAmt, 4);
    const char* texts[] = {
        "Move some future year salary into early years to reduce future cap hit",
        "Maintain an equal salary distribution throughout the contract",
        "Move some early year salary into pro-rated bonus to reduce initial cap hit",
    };
    std::vector<Int> firstYear;
    for (int segment = 0; segment < 3; ++segment) {
        chooseSegment(e, "reduceCapSeg", segment);
        EXPECT_EQ(e.contWeight, segment * 0.5);
        EXPECT_EQ(text(e, "contractWeight"), texts[segment]);
        ASSERT_EQ(e.tempPlayer.salary.size(), 4u);
        firstYear.push_back(e.tempPlayer.salary.front());
        const std::vector<Int>& salary = e.tempPlayer.salary;
        if (segment == 0) {
            EXPECT_GT(salary.front(), salary.back());
        } else if (segment == 1) {
            EXPECT_TRUE(std::all_of(salary.begin(), salary.end(),
                                    [&](Int s) { return s == salary.front(); }));
        } else {
            EXPECT_LT(salary.front(), salary.back());
        }
    }
    // Front-loaded pays most in the first year, pro-rated the least.
    EXPECT_GT(firstYear[0], firstYear[1]);
    EXPECT_GT(firstYear[1], firstYear[2]);

    // Reset: the contract as stored, the switch off, the distribution kept.
    e.resetChanges();
    EXPECT_FALSE(e.contOverride);
    EXPECT_EQ(e.outlet<SegmentedControl>("editContractSeg")->selectedIndex(), 0);
    EXPECT_EQ(e.tempPlayer.salary, p.salary);
    EXPECT_EQ(button(e, "moreSalaryImg").symbol, "lock");
    EXPECT_EQ(e.outlet<SegmentedControl>("reduceCapSeg")->selectedIndex(), 2);
    EXPECT_EQ(e.contWeight, 1.0);
    navButton(e, "backBut").sendTap();
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(ContractTab, AClubPlayerOpenedWithoutAContractKeepsOneContractEveryPass) {
    const PlayerNew p = addEditedPlayer("HBR", [](PlayerNew& x, Skill&) {
        x.length = 0;
        x.salary.clear();
        x.guarantee.clear();
    });
    EditPlayerVC& e = openPlayer(p);
    // Every pass gives him his expected terms (drawn afresh each pass), never the empty
    // contract he was opened with, so what is saved does not hang on how many passes ran.
    for (int pass = 0; pass < 4; ++pass) {
        type(e, "speedField", "75");
        const PlayerNew& w = e.tempPlayer;
        ASSERT_GT(w.eLength, 0) << pass;
        EXPECT_EQ(w.length, w.eLength) << pass;
        EXPECT_EQ(w.salary, std::vector<Int>(static_cast<std::size_t>(w.eLength), w.eSalary))
            << pass;
        EXPECT_EQ(w.guarantee, std::vector<Int>(static_cast<std::size_t>(w.eLength), w.eGuarantee))
            << pass;
    }
    const PlayerNew shown = e.tempPlayer;
    e.saveChanges();
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    EXPECT_EQ(stored.salary, shown.salary);
    EXPECT_EQ(stored.guarantee, shown.guarantee);
    EXPECT_EQ(stored.length, shown.length);
}

TEST_F(ContractTab, AFreeAgentHasNoContractWhateverTheSwitch) {
    const PlayerNew p = addEditedPlayer("Free Agent", [](PlayerNew& x, Skill&) {
        x.length = 0;
        x.salary.clear();
        x.guarantee.clear();
        x.teamNum = 0;
    });
    EditPlayerVC& e = openPlayer(p);
    EXPECT_EQ(text(e, "totalLabel"), "$0.0m / 0 Year");
    chooseSegment(e, "editContractSeg", 1);
    hold(e, "moreLengthImg", 3);
    EXPECT_TRUE(e.tempPlayer.salary.empty());
    EXPECT_EQ(e.tempPlayer.length, 0);
    EXPECT_EQ(button(e, "moreLengthImg").symbol, "lock");
    // Signed to a club, the steppers open and build his contract.
    type(e, "teamField", "HBR");
    EXPECT_EQ(button(e, "moreLengthImg").title, "+");
    EXPECT_GT(e.tempPlayer.length, 0);
    EXPECT_EQ(e.tempPlayer.salary.size(), static_cast<std::size_t>(e.tempPlayer.length));
}

// ---- The face ----

using FaceBuilder = EditorTest;

TEST_F(FaceBuilder, EachLayerStepsWithWrapAndCarry) {
    EditorFace f;
    f.read({"Head5d", "Eyes1c", "Hair1l", "Beard1a", "Eyebrows1b", "Nose5a", "Mouth5a"}, false);
    // Head: shape steps and carries into the skin through all 20 heads.
    f.stepPair(&EditorFace::shapeVar, &EditorFace::skinVar, true);
    EXPECT_EQ(f.names()[0], "Head1a");
    f.stepPair(&EditorFace::shapeVar, &EditorFace::skinVar, false);
    EXPECT_EQ(f.names()[0], "Head5d");
    f.stepPair(&EditorFace::shapeVar, &EditorFace::skinVar, true);
    f.stepPair(&EditorFace::shapeVar, &EditorFace::skinVar, false);
    f.stepPair(&EditorFace::shapeVar, &EditorFace::skinVar, false);
    EXPECT_EQ(f.names()[0], "Head5c");
    // Eyes: brows step and carry into the eyes.
    f.stepPair(&EditorFace::eyebrowsVar, &EditorFace::eyesVar, true);
    EXPECT_EQ(f.names()[1], "Eyes1d");
    EXPECT_EQ(f.names()[4], "Eyebrows1a");
    // Single features wrap at both ends.
    struct Wrap {
        Int EditorFace::*feature;
        std::size_t entry;
        const char* afterDown;  // from the first option
    };
    EditorFace g;
    g.read({"Head1a", "Eyes1a", "Hair1a", "Beard1a", "Eyebrows1a", "Nose1a", "Mouth1a", "Glasses1a",
            "Clothes1"},
           true);
    for (const Wrap& w :
         {Wrap{&EditorFace::hairStyleVar, 2, "Hair1l"},
          Wrap{&EditorFace::hairColorVar, 2, "Hair6a"}, Wrap{&EditorFace::beardVar, 3, "Beard1g"},
          Wrap{&EditorFace::noseVar, 5, "Nose1d"}, Wrap{&EditorFace::mouthVar, 6, "Mouth1b"},
          Wrap{&EditorFace::glassesVar, 7, "Glasses1e"},
          Wrap{&EditorFace::clothesVar, 8, "Clothes2"}}) {
        const std::string first = g.names()[w.entry];
        g.step(w.feature, false);
        EXPECT_EQ(g.names()[w.entry], w.afterDown);
        g.step(w.feature, true);
        EXPECT_EQ(g.names()[w.entry], first);
    }
}

TEST_F(FaceBuilder, HairStylesFollowSkinAndColourAndVariantsFollowTheHead) {
    EditorFace f;
    // Skin 3 with hair colour 1: 19 styles; down from "a" gives "s".
    f.read({"Head3c", "Eyes1a", "Hair1a", "Beard1f1", "Eyebrows1a", "Nose3a", "Mouth3a"}, false);
    f.names();
    f.step(&EditorFace::hairStyleVar, false);
    EXPECT_EQ(f.names()[2], "Hair1s");
    // Style "p", then hair colour 2: 12 styles, and the style becomes "l".
    f.read({"Head3c", "Eyes1a", "Hair1p", "Beard1f1", "Eyebrows1a", "Nose3a", "Mouth3a"}, false);
    EXPECT_EQ(f.names()[2], "Hair1p");
    f.step(&EditorFace::hairColorVar, true);
    EXPECT_EQ(f.names()[2], "Hair2l");
    f.step(&EditorFace::hairStyleVar, true);
    EXPECT_EQ(f.names()[2], "Hair2a") << "up from the last of 12";
    // "r" and "f" take the head shape's variant.
    f.read({"Head3c", "Eyes1a", "Hair1r1", "Beard1f1", "Eyebrows1a", "Nose3a", "Mouth3a"}, false);
    std::vector<std::string> names = f.names();
    EXPECT_EQ(names[0], "Head3c");
    EXPECT_EQ(names[2], "Hair1r1");
    EXPECT_EQ(names[3], "Beard1f1");
    f.step(&EditorFace::shapeVar, false);
    names = f.names();
    EXPECT_EQ(names[0], "Head3b");
    EXPECT_EQ(names[2], "Hair1r2");
    EXPECT_EQ(names[3], "Beard1f2");
    // An unreadable beard opens as "g", an unreadable skin as "1".
    f.read({"Head9a", "Eyes1a", "Hair2a", "Beard2z", "Eyebrows2a", "Nose1a", "Mouth1a"}, false);
    names = f.names();
    EXPECT_EQ(names[0], "Head1a");
    EXPECT_EQ(names[3], "Beard2g");
}

TEST_F(FaceBuilder, ThePlayersShirtIsHisClubsTheHallOfFamesOrPlainGrey) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    auto& shirt = *e.outlet<FaceLayer>("playerShirtBase");
    auto& neck = *e.outlet<FaceLayer>("playerNeckBase");
    const TeamNew club = *clubNamed("HBR");
    EXPECT_EQ(shirt.tintColor, uiColor(club.primaryColor()));
    EXPECT_EQ(neck.tintColor, uiColor(club.secondaryColor()));
    EXPECT_EQ(e.outlet<FaceLayer>("playerHead")->image, "Head3c");
    EXPECT_EQ(e.outlet<FaceLayer>("playerHair")->image, "Hair1p");
    // A step redraws the layer and counts as a change.
    e.headUp();
    EXPECT_EQ(e.outlet<FaceLayer>("playerHead")->image, "Head3d");
    EXPECT_TRUE(e.changeMadeFlag);
    type(e, "teamField", "Free Agent");
    EXPECT_EQ(shirt.tintColor, Color::systemLightGray());
    EXPECT_EQ(neck.tintColor, Color::white());
    type(e, "teamField", userCode);
    EXPECT_EQ(shirt.tintColor, uiColor(clubNamed(userCode)->primaryColor()));
    navButton(e, "backBut").sendTap();
    alert()->tap("Don't Save");

    const PlayerNew famer = addEditedPlayer("Free Agent", [](PlayerNew& x, Skill&) {
        x.hofInductYear = 2027;
        x.length = 0;
        x.salary.clear();
        x.guarantee.clear();
    });
    EditPlayerVC& h = openPlayer(famer);
    EXPECT_EQ(h.outlet<FaceLayer>("playerShirtBase")->image, "HOF-Jersey");
    EXPECT_EQ(h.outlet<FaceLayer>("playerNeckBase")->tintColor, Color::clear());
}

}  // namespace
}  // namespace ostrel::testing
