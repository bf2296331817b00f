// The player editor: what it opens on, the bounds of every field, the draft status, the save
// with the ratings it makes again, the reset and the question on leaving.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "players/ratings.h"
#include "tables/states.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/table_view.h"
#include "ui/look/team_colors.h"

namespace ostrel::testing {
namespace {

using PlayerEditor = EditorTest;

TEST_F(PlayerEditor, OpensOnTheStoredPlayer) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    EXPECT_TRUE(tabs->tabBarHidden);
    EXPECT_FALSE(e.changeMadeFlag);
    EXPECT_FALSE(e.outlet<View>("personalView")->hidden);
    EXPECT_TRUE(e.outlet<View>("skillsView")->hidden);
    // The open tab's button is drawn in the club's colour, which also shows that the personal tab
    // is the one in front.
    EXPECT_EQ(button(e, "personalBut").titleColor, uiColor(playerTeamColor(p)));
    EXPECT_EQ(text(e, "playerRatingPos"), "QB Overall");
    EXPECT_EQ(text(e, "playerRatingOVR"), "70");
    // The opened value goes into both the text and the placeholder, so an emptied field still has
    // his own value to show.
    for (auto [field, shown] : {std::pair{"firstNameField", "Reed"},
                                {"collegeField", "Texas"},
                                {"teamField", "HBR"},
                                {"jerseyNumField", "9"},
                                {"ageField", "26"},
                                {"draftSeasonField", "2024"},
                                {"draftPickField", "40"},
                                {"heightField", "75"},
                                {"speedField", "70"},
                                {"injuryProneField", "20"}}) {
        EXPECT_EQ(text(e, field), shown) << field;
        EXPECT_EQ(e.outlet<TextField>(field)->placeholder, shown) << field;
    }
    // Two seasons on from his draft... four here: 120 left and 200, -50, 100 ahead.
    EXPECT_EQ(text(e, "futureGrowthField"), "8");
    // The 8 comes from 50 points to a rating point: 120, 200 and 100 make 420, which is 8 with 20
    // left over. Counting the loss of 50 as well would leave 370 and give 7.
    EXPECT_EQ(e.outlet<Label>("futureGrowth")->backgroundColor, Color::named("RatDarkGreen"));
    EXPECT_EQ(e.outlet<Label>("injuryProne")->backgroundColor, Color::named("RatGreen"));
    // The technical rows his sheet holds, then adaptability; the other slots stay empty.
    const std::vector<std::string> rows = {"Ball Security", "Short Pass",   "Medium Pass",
                                           "Deep Pass",     "Throw On Run", "Adaptability"};
    // The ten slots are shared by all positions. A slot past the rows in use must have an empty
    // label and a hidden field, or a stale technique could be shown and edited.
    for (std::size_t i = 0; i < 10; ++i) {
        const std::string word = editorSlotWords[i];
        EXPECT_EQ(text(e, "tech" + word + "Label"), i < rows.size() ? rows[i] : "");
        EXPECT_EQ(e.outlet<TextField>("tech" + word + "Field")->hidden, i >= rows.size());
    }
    // Adaptability comes last, so for this quarterback it sits in the sixth slot. It is held on
    // the player, not on his rating sheet like the techniques before it.
    EXPECT_EQ(text(e, "techSixField"), "60");
    EXPECT_EQ(text(e, "draftPickAlert"), "(224 = UDFA)");
    EXPECT_TRUE(e.outlet<Label>("ageDraftAlert")->hidden);
    // Nothing was written by opening him.
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->appearance, p.appearance);
}

// At 50 points to a rating point, 49 gives 0, 75 gives 1 with 25 dropped, and 100 gives exactly 2.
TEST_F(PlayerEditor, OpensWithHisFutureGrowthInRatingPointsTheRemainderDropped) {
    // Points left this season, nothing ahead on the curve.
    for (auto [points, growth] : {std::pair<Int, Int>{49, 0}, {75, 1}, {100, 2}}) {
        const PlayerNew p = addEditedPlayer("HBR", [points](PlayerNew&, Skill& sheet) {
            sheet.growthType.assign(31, 0);
            sheet.sznSkillPointsLeft = points;
        });
        EditPlayerVC& e = openPlayer(p);
        EXPECT_EQ(e.tempSkillBase.potential, growth) << points;
        // Nothing was changed, so the editor closes without a question and the next turn can open
        // a new one.
        navButton(e, "backBut").sendTap();
    }
}

// Each row types one text into one field, then compares what the editor holds and what the field
// shows with the expected value.
TEST_F(PlayerEditor, EveryFieldWithinItsBounds) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    struct Case {
        const char* field;
        const char* typed;
        std::function<Int(const EditPlayerVC&)> held;
        Int expected;
    };
    // Turns a pointer to a member into a reader for the table below, so each row can name the
    // field that should have changed. This one reads the working copy of the player, the next one
    // the working copy of his ratings.
    auto player = [](Int PlayerNew::*m) {
        return [m](const EditPlayerVC& v) { return v.tempPlayer.*m; };
    };
    auto skill = [](Int Skill::*m) {
        return [m](const EditPlayerVC& v) { return v.tempSkill.*m; };
    };
    // A number out of range moves to the nearest bound, as 150 becomes 99. Text that is no number,
    // such as 7a, or an empty field gives the opened value. Most ratings run from 40 to 99, but
    // injury proneness and adaptability start at 1. For the draft season, 26 in 2028 means he was
    // 19 in 2021 and 23 in 2025, so 2010 is held at 2021.
    const Case cases[] = {
        {"jerseyNumField", "150", player(&PlayerNew::teamNum), 99},
        {"jerseyNumField", "-3", player(&PlayerNew::teamNum), 1},
        {"jerseyNumField", "7a", player(&PlayerNew::teamNum), 9},
        {"ageField", "17", player(&PlayerNew::age), 19},
        {"ageField", "50", player(&PlayerNew::age), 45},
        {"ageField", "", player(&PlayerNew::age), 26},
        // 26 in 2028: he was 19 to 23 in a past draft.
        {"draftSeasonField", "2010", player(&PlayerNew::draftSeason), 2021},
        {"draftSeasonField", "2024", player(&PlayerNew::draftSeason), 2024},
        {"draftPickField", "300", player(&PlayerNew::draftNum), 224},
        {"draftPickField", "-1", player(&PlayerNew::draftNum), 0},
        {"heightField", "50", player(&PlayerNew::height), 60},
        {"heightField", "90", player(&PlayerNew::height), 84},
        {"weightField", "100", player(&PlayerNew::weight), 140},
        {"weightField", "500", player(&PlayerNew::weight), 420},
        {"futureGrowthField", "35", skill(&Skill::potential), 30},
        {"futureGrowthField", "-2", skill(&Skill::potential), 0},
        {"futureGrowthField", "", skill(&Skill::potential), 8},
        {"speedField", "120", skill(&Skill::speed), 99},
        {"speedField", "12", skill(&Skill::speed), 40},
        {"disciplineField", "", skill(&Skill::discipline), 70},
        {"injuryProneField", "0", skill(&Skill::injuryProne), 1},
        {"techTwoField", "20", skill(&Skill::sPassAcc), 40},
        {"techTwoField", "95", skill(&Skill::sPassAcc), 95},
        {"techSixField", "0", player(&PlayerNew::adaptability), 1},
    };
    for (const Case& c : cases) {
        type(e, c.field, c.typed);
        EXPECT_EQ(c.held(e), c.expected) << c.field << " " << c.typed;
        // The field shows what is held.
        EXPECT_EQ(text(e, c.field), std::to_string(c.expected)) << c.field << " " << c.typed;
        // Each row must start from the opened player. Some bounds depend on other fields, as the
        // draft season's do on the age, so an edit left over could shift a later row.
        e.resetChanges();
    }
    // Value boxes: injury proneness the lower the better.
    for (auto [typed, colour] :
         {std::pair{"13", "RatDarkGreen"}, {"14", "RatGreen"}, {"31", "RatDarkRed"}}) {
        // 13 is the last dark green and 14 the first green, the reverse of the other ratings'
        // direction. The box takes its new colour as soon as the value is typed, before any save.
        type(e, "injuryProneField", typed);
        EXPECT_EQ(e.outlet<Label>("injuryProne")->backgroundColor, Color::named(colour)) << typed;
    }
    e.resetChanges();
    // An emptied field brings back his value when opened, not the last one typed.
    type(e, "speedField", "90");
    type(e, "speedField", "");
    // The 90 was already taken, so 70 shows that the fallback is the opened value and not the one
    // held just before.
    EXPECT_EQ(e.tempSkill.speed, 70);

    // For zero the test fixes no exact number, only that one from 1 to 99 is held and that the
    // field shows the same.
    type(e, "jerseyNumField", "0");
    EXPECT_GE(e.tempPlayer.teamNum, 1);
    EXPECT_LE(e.tempPlayer.teamNum, 99);
    EXPECT_EQ(text(e, "jerseyNumField"), std::to_string(e.tempPlayer.teamNum));

    // A club code or "Free Agent" is taken, anything else dropped.
    type(e, "teamField", "XYZ");
    EXPECT_EQ(e.tempPlayer.team, "HBR");
    // The refused code must also leave the field, or the screen would show a club he does not
    // have.
    EXPECT_EQ(text(e, "teamField"), "HBR");
    type(e, "teamField", userCode);
    EXPECT_EQ(e.tempPlayer.team, userCode);
    // Off the clubs he wears no number and has no contract.
    type(e, "teamField", "Free Agent");
    // Leaving the clubs clears number, salary and length together. The editor's own contract
    // length has to follow, or it would disagree with the player it edits.
    EXPECT_EQ(e.tempPlayer.teamNum, 0);
    EXPECT_TRUE(e.tempPlayer.salary.empty());
    EXPECT_EQ(e.tempPlayer.length, 0);
    EXPECT_EQ(e.lengthAmt, 0);
    // Names: an emptied one is refused and keeps the name before.
    type(e, "firstNameField", "");
    // The refusal is told in an alert, which is closed before the next field is typed.
    ASSERT_NE(alert(), nullptr);
    alert()->tap("OK");
    type(e, "surnameField", "Stone");
    type(e, "collegeField", "Nowhere");
    // The refused first name does not hold up the others: the surname and the home state typed
    // after it are taken.
    EXPECT_EQ(e.tempPlayer.forename, "Reed");
    EXPECT_EQ(e.tempPlayer.surname, "Stone");
    EXPECT_EQ(e.tempPlayer.draftCollege, "Nowhere");
}

// Moves one drafted player forward into a coming class and back again, since the draft season
// decides his club, pick, number, contract and which fields can be edited.
TEST_F(PlayerEditor, DraftStatusFollowsTheDraftSeason) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    // A later class makes him a prospect, 19 to 24.
    type(e, "draftSeasonField", "2040");
    // 2040 is too far ahead and is held at 2032, four seasons after 2028. At 26 he is too old for
    // a prospect, so his age comes down to 24.
    EXPECT_EQ(e.tempPlayer.draftSeason, 2032);
    EXPECT_EQ(e.tempPlayer.age, 24);
    EXPECT_EQ(e.tempPlayer.team, "Rookie");
    // -1 means not drafted yet. It has to differ from 0, which is a real pick, and from 224, which
    // marks an undrafted free agent.
    EXPECT_EQ(e.tempPlayer.draftNum, -1);
    EXPECT_EQ(e.tempPlayer.teamNum, 0);
    EXPECT_EQ(e.tempPlayer.length, 0);
    // The rating sheet carries a season of its own, which for a prospect has to move with his
    // draft season.
    EXPECT_EQ(e.tempSkill.season, 2032);
    EXPECT_EQ(text(e, "draftPickAlert"), "(-1 = UNDRAFTED)");
    EXPECT_FALSE(e.outlet<Label>("ageDraftAlert")->hidden);
    // A prospect's club, pick and number follow from his status, so the three fields take no
    // touches and are greyed.
    for (const char* locked : {"teamField", "draftPickField", "jerseyNumField"}) {
        EXPECT_FALSE(e.outlet<TextField>(locked)->userInteractionEnabled) << locked;
        EXPECT_EQ(e.outlet<TextField>(locked)->textColor, Color::named("CustomLightGray"));
    }
    // The test writes into the field although it is locked for touches. The editor itself must
    // ignore the 12, so the rule does not rest on the lock alone.
    type(e, "draftPickField", "12");
    EXPECT_EQ(e.tempPlayer.draftNum, -1);
    // Back into a past draft: the club, pick and number he was opened with.
    type(e, "draftSeasonField", "2023");
    // These come from the player as he was opened. The working copy held Rookie, -1 and 0 by now
    // and could not give them back.
    EXPECT_EQ(e.tempPlayer.team, "HBR");
    EXPECT_EQ(e.tempPlayer.draftNum, 40);
    EXPECT_EQ(e.tempPlayer.teamNum, 9);
    EXPECT_TRUE(e.outlet<TextField>("teamField")->userInteractionEnabled);
    EXPECT_EQ(text(e, "draftPickAlert"), "(224 = UDFA)");
}

// Unlike the player above, he has no earlier club or pick to return to, so the editor has to give
// him a status of its own.
TEST_F(PlayerEditor, AProspectMovedIntoAPastDraftBecomesAFreeAgent) {
    const PlayerNew p = addEditedPlayer("Rookie", [](PlayerNew& x, Skill& sheet) {
        x.draftSeason = sheet.season = 2030;
        x.age = 21;
        x.draftNum = -1;
        x.teamNum = 0;
        x.length = 0;
        x.salary.clear();
        x.guarantee.clear();
    });
    EditPlayerVC& e = openPlayer(p);
    EXPECT_EQ(text(e, "draftPickAlert"), "(-1 = UNDRAFTED)");
    EXPECT_FALSE(e.outlet<TextField>("teamField")->userInteractionEnabled);
    // At 21 in 2028 he was 19 in 2026, the earliest past draft his age allows, so the season is
    // held as typed.
    type(e, "draftSeasonField", "2026");
    EXPECT_EQ(e.tempPlayer.team, "Free Agent");
    // He was opened with -1, which a past draft does not allow. The test asks only for some pick
    // from 0 to 224, the last meaning undrafted.
    EXPECT_GE(e.tempPlayer.draftNum, 0);
    EXPECT_LE(e.tempPlayer.draftNum, 224);
    EXPECT_EQ(e.tempPlayer.teamNum, 0);
    EXPECT_TRUE(e.tempPlayer.salary.empty());
}

// The draft season equals the current season in both halves; only the week differs. In week 0 the
// draft is still to come, from week 1 it counts as held.
TEST_F(PlayerEditor, ThisSeasonsClassIsAProspectUntilItsDraftIsHeld) {
    const PlayerNew p = addEditedPlayer("Rookie", [](PlayerNew& x, Skill&) {
        x.draftSeason = season;
        x.draftNum = -1;
    });
    gameState().curWeek = 0;
    EXPECT_EQ(text(openPlayer(p), "draftPickAlert"), "(-1 = UNDRAFTED)");
    // The screens and tabs are dropped so that the second opening builds a new editor, which reads
    // the changed week.
    application().reset();
    tabs.reset();
    gameState().curWeek = 1;
    EditPlayerVC& e = openPlayer(p);
    EXPECT_EQ(text(e, "draftPickAlert"), "(224 = UDFA)");
    // A rookie wears no number until he joins a club.
    EXPECT_FALSE(e.outlet<TextField>("jerseyNumField")->userInteractionEnabled);
    // With the draft held he can be given a club, though his number stays locked until he has one.
    EXPECT_TRUE(e.outlet<TextField>("teamField")->userInteractionEnabled);
}

TEST_F(PlayerEditor, SavingWritesHimInOneWriteAndRatesHimAgain) {
    // The team mate added next is never edited. He is there to show at the end that the save rates
    // this player alone and leaves the other at 70.
    const PlayerNew p = addEditedPlayer("HBR");
    addEditedPlayer("HBR", [](PlayerNew& x, Skill&) { x.forename = "Other"; });
    InGameMenuVC& menu = openMenu();
    menu.editAct();
    EditPlayerVC& e = openPlayer(p);
    // The edits are spread over ratings, name, future growth and face, so that one save has to
    // carry them all.
    e.skillsAct();
    for (const char* field : {"speedField", "burstField", "agilityField", "techTwoField",
                              "techThreeField", "techFourField"})
        type(e, field, "99");
    type(e, "surnameField", "Stone");
    type(e, "futureGrowthField", "12");
    e.headUp();
    // The rating is made again while typing. It is kept here to be compared with the stored player
    // and the menu row after the editor has closed.
    const Int shown = e.tempPlayer.curRatingOVR;
    EXPECT_GT(shown, 70);
    EXPECT_EQ(text(e, "playerRatingOVR"), std::to_string(shown));
    navButton(e, "saveBut").sendTap();

    // Both are read back from the store, so the checks below cover what was written and not the
    // editor's working copies.
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    const Skill sheet = *store().first<Skill>(field(&Skill::playerIden) == p.iden);
    EXPECT_EQ(sheet.speed, 99);
    EXPECT_EQ(sheet.sPassAcc, 99);
    EXPECT_EQ(sheet.stamina, 70) << "fields the editor does not show stay";
    EXPECT_EQ(sheet.potential, 12) << "a changed future growth is saved as typed";
    EXPECT_EQ(stored.surname, "Stone");
    // The player's rating repeats his sheet's average. Both must be written together, or lists and
    // sheet would show different ratings.
    EXPECT_EQ(stored.curRatingOVR, sheet.ALLavg);
    EXPECT_EQ(stored.curRatingOVR, shown);
    // The potential is the new average plus the growth still ahead, at most 99. The 4 is the
    // seasons from his draft in 2024 to 2028.
    EXPECT_EQ(stored.potRatingOVR,
              std::min<Int>(sheet.ALLavg + remainingPotentialGain(sheet, 4), 99));
    // The growth curve may be made anew to fit the typed 12, but it must keep its 31 entries.
    EXPECT_EQ(sheet.growthType.size(), 31u);
    // The face: head to mouth saved, glasses and clothes as they were.
    EXPECT_EQ(stored.appearance[0], "Head3d");
    EXPECT_EQ(stored.appearance[7], "Glasses1e");
    EXPECT_EQ(stored.appearance[8], "Clothes2");
    EXPECT_EQ(store().first<PlayerNew>(field(&PlayerNew::forename) == "Other")->curRatingOVR, 70);

    // Back on the menu, his row shows the new rating.
    ASSERT_EQ(application().visibleScreen(), &menu);
    auto& table = *menu.outlet<TableView>("allPlayerTable");
    application().tree();
    bool found = false;
    for (const auto& row : table.visibleRows()) {
        // The cast is to a reference, so a cell of another type throws and fails the test instead
        // of being passed over.
        auto& cell = dynamic_cast<StaffPlayersCellVC&>(*row.cell);
        if (cell.playerNameLabel->text != "Reed Stone") continue;
        found = true;
        EXPECT_EQ(cell.playerRatingLabel->text, std::to_string(shown));
    }
    // Without this the loop would pass just as well when no row carried his new name.
    EXPECT_TRUE(found);
}

// A prospect's sheet and awards are stored under a season. When he moves from 2030 to 2031 they
// have to move too, or a search by his new draft season would find nothing.
TEST_F(PlayerEditor, AProspectsSheetAndAwardsMoveWithHisDraftSeason) {
    const PlayerNew p = addEditedPlayer("Rookie", [](PlayerNew& x, Skill& sheet) {
        x.draftSeason = sheet.season = 2030;
        x.age = 21;
        x.draftNum = -1;
        x.length = 0;
        x.salary.clear();
        x.guarantee.clear();
    });
    EditPlayerVC& e = openPlayer(p);
    type(e, "draftSeasonField", "2031");
    type(e, "speedField", "90");
    // Taken before the save, which makes his college profile again and must not touch the rating
    // on the way.
    const Int rating = e.tempPlayer.curRatingOVR;
    e.saveChanges();
    EXPECT_TRUE(store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                     field(&Skill::season) == Int{2031}));
    EXPECT_TRUE(store().first<Award>(field(&Award::playerIden) == p.iden &&
                                     field(&Award::season) == Int{2031}));
    // A later class keeps the ratings the editor gave him; his profile is made again.
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    EXPECT_EQ(stored.curRatingOVR, rating);
    EXPECT_EQ(stored.team, "Rookie");
    EXPECT_GT(stored.userCollegeCurrent, 0);
}

// Opens the same player four times: untouched, reset, left through Cancel and then Don't Save, and
// left through Save Changes.
TEST_F(PlayerEditor, ResetDropsEveryEditAndTheQuestionOnLeaving) {
    const PlayerNew p = addEditedPlayer("HBR");
    InGameMenuVC& menu = openMenu();
    EditPlayerVC& e = openPlayer(p);
    // Nothing touched: straight back.
    navButton(e, "backBut").sendTap();
    EXPECT_EQ(application().visibleScreen(), &menu);

    EditPlayerVC& again = openPlayer(p);
    again.skillsAct();
    type(again, "speedField", "95");
    type(again, "surnameField", "Stone");
    again.hairUp();
    again.resetChanges();
    EXPECT_EQ(text(again, "speedField"), "70");
    EXPECT_EQ(text(again, "surnameField"), "Hale");
    // Styles count from zero, so with a as 0 the letter p is 15. The hair step before the reset
    // must be undone like the typed fields.
    EXPECT_EQ(again.face.hairStyleVar, 15) << "style p of the 19";
    EXPECT_FALSE(again.changeMadeFlag);
    EXPECT_FALSE(again.outlet<View>("skillsView")->hidden) << "the open tab stays";
    // A reset counts as having changed nothing, so leaving asks no question.
    navButton(again, "backBut").sendTap();
    EXPECT_EQ(application().visibleScreen(), &menu);

    // One face step is a change: the question, and Cancel leaves everything as it was.
    EditPlayerVC& third = openPlayer(p);
    // One step down and one up still count as a change: the flag tells that something was edited,
    // not that the result differs.
    third.mouthDown();
    third.mouthUp();
    navButton(third, "backBut").sendTap();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Unsaved Changes");
    EXPECT_EQ(alert()->message(), "Do you want to save your changes?");
    EXPECT_EQ(alert()->actionTitles(),
              (std::vector<std::string>{"Save Changes", "Don't Save", "Cancel"}));
    alert()->tap("Cancel");
    EXPECT_EQ(application().visibleScreen(), &third);
    // Cancel must keep the flag as well as the edits, or the next tap on back would leave without
    // asking.
    EXPECT_TRUE(third.changeMadeFlag);
    type(third, "surnameField", "Stone");
    navButton(third, "backBut").sendTap();
    alert()->tap("Don't Save");
    EXPECT_EQ(application().visibleScreen(), &menu);
    // The surname was held only in the working copy, so the stored player keeps the old one.
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->surname, "Hale");

    EditPlayerVC& fourth = openPlayer(p);
    type(fourth, "surnameField", "Stone");
    navButton(fourth, "backBut").sendTap();
    alert()->tap("Save Changes");
    EXPECT_EQ(application().visibleScreen(), &menu);
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->surname, "Stone");
}

TEST_F(PlayerEditor, ARefusedNameIsToldAndNeverSaved) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    // Covers extreme length, control characters, line breaks, marks that turn the writing
    // direction, and names that are empty or blank. The text with a zero byte is built with its
    // length of 5, because otherwise it would end at that byte and test only its first two
    // letters.
    for (const std::string& refused :
         {std::string(1'000'000, 'x'), std::string("Ha\0le", 5), std::string("Ha\x1b[2Jle"),
          std::string("Ha\nle"), std::string("\u202eelaH"), std::string(), std::string("   "),
          std::string("Ha\u2028le"), std::string("\ufeffHale"),
          // Nothing that shows: zero-width and format characters, fillers, bare marks.
          std::string("\u200b\u2060"), std::string("\u3164"), std::string("\u2800"),
          std::string("\u0301\u0301")}) {
        type(e, "surnameField", refused);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitle(), "Invalid Name");
        alert()->tap("OK");
        EXPECT_EQ(e.tempPlayer.surname, "Hale");
        EXPECT_EQ(text(e, "surnameField"), "Hale") << "the field shows the name held";
    }
    // One name refused, the other taken.
    e.outlet<TextField>("firstNameField")->text = "Rémy";
    // The first name was put into its field without an event of its own. Typing the surname reads
    // both fields, so one pass takes the first name and refuses the 21 characters. The accented
    // letter shows that names are not limited to ASCII.
    type(e, "surnameField", std::string(21, 'x'));
    ASSERT_NE(alert(), nullptr);
    alert()->tap("OK");
    EXPECT_EQ(e.tempPlayer.forename, "Rémy");
    EXPECT_EQ(e.tempPlayer.surname, "Hale");
    // The refusal does not block the save: the accepted first name is written beside the old
    // surname.
    navButton(e, "saveBut").sendTap();
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    EXPECT_EQ(stored.forename, "Rémy");
    EXPECT_EQ(stored.surname, "Hale");
}

// The name rules apply to a changed name only. Otherwise such a player could not be edited at all
// without an alert about a name nobody touched.
TEST_F(PlayerEditor, ANameStoredBeforeTheBoundsStaysAsItIs) {
    const std::string longName(30, 'y');
    const PlayerNew p = addEditedPlayer("HBR", [&](PlayerNew& x, Skill&) {
        x.forename = "Re\ted";
        x.surname = longName;
    });
    EditPlayerVC& e = openPlayer(p);
    EXPECT_EQ(text(e, "surnameField"), longName);
    // An edit of the home state takes the name fields as they stand: neither stored name is
    // refused or changed, nor one typed again as it was.
    type(e, "collegeField", "Ohio");
    // Typing the same 30 characters again is no change, so the length rule is not applied, though
    // 21 were refused above.
    type(e, "surnameField", longName);
    EXPECT_EQ(alert(), nullptr);
    type(e, "speedField", "80");
    navButton(e, "saveBut").sendTap();
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    EXPECT_EQ(stored.forename, "Re\ted");
    EXPECT_EQ(stored.surname, longName);
    EXPECT_EQ(stored.draftCollege, "Ohio");
}

TEST_F(PlayerEditor, AHomeStateTakesTheNameRulesWithThirtyCharactersAndMayBeEmpty) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    // 31 characters are just one too many. Blanks alone are refused although an empty home state
    // is allowed, since they would look empty without being so.
    for (const std::string& refused :
         {std::string(100'000, 'x'), std::string(31, 'x'), std::string("\u202eTexas"),
          std::string("Tex\u2028as"), std::string("   "), std::string("\u200b")}) {
        type(e, "collegeField", refused);
        ASSERT_NE(alert(), nullptr) << refused.size();
        EXPECT_EQ(alert()->alertTitle(), "Invalid Home State");
        alert()->tap("OK");
        EXPECT_EQ(e.tempPlayer.draftCollege, "Texas");
        EXPECT_EQ(text(e, "collegeField"), "Texas") << "the field shows the home state held";
        // A refused text leaves nothing to save, so it must not bring up the question on leaving.
        EXPECT_FALSE(e.changeMadeFlag);
    }
    type(e, "collegeField", std::string(31, 'x'));
    EXPECT_EQ(alert()->message(),
              "A home state can be at most 30 characters long. The Home State was not changed.");
    alert()->tap("OK");
    // Exactly 30 characters are the longest taken, which fixes the bound from both sides.
    type(e, "collegeField", std::string(30, 'y'));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(e.tempPlayer.draftCollege, std::string(30, 'y'));
    type(e, "collegeField", "");
    EXPECT_EQ(alert(), nullptr);
    navButton(e, "saveBut").sendTap();
    // The empty text is stored as it is. Only the next opening of the editor draws a home state
    // for him.
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->draftCollege, "");
}

// The height of 86 lies above the bound of 84, and the two ratings below the bound of 40. They
// must survive every pass over the fields that does not change them.
TEST_F(PlayerEditor, AValueHeldOutsideTheBoundsStaysUntilTyped) {
    const PlayerNew p = addEditedPlayer("HBR", [](PlayerNew& x, Skill& sheet) {
        x.height = 86;
        sheet.discipline = 15;
        sheet.sPassAcc = 30;
    });
    EditPlayerVC& e = openPlayer(p);
    // Another field typed, the contract switch and the reset each run the field pass.
    type(e, "ageField", "27");
    e.outlet<SegmentedControl>("editContractSeg")->handleEvent({{"type", "segment"}, {"index", 1}});
    // Checked before the loop, because the reset at the end of its first pass drops the new age.
    EXPECT_EQ(e.tempPlayer.age, 27);
    // The first pass looks at the values after the age and the contract switch, the second after a
    // reset.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(e.tempPlayer.height, 86) << pass;
        EXPECT_EQ(e.tempSkill.discipline, 15) << pass;
        EXPECT_EQ(e.tempSkill.sPassAcc, 30) << pass;
        EXPECT_EQ(text(e, "disciplineField"), "15") << pass;
        e.resetChanges();
    }
    // Typed, a value is bounded.
    type(e, "disciplineField", "16");
    // Even a typed 16, higher than the 15 he had, goes to the lower bound of 40.
    EXPECT_EQ(e.tempSkill.discipline, 40);
}

// The home state is written while the editor opens, not on saving. It is no edit of the user's, so
// back asks nothing and the drawn state stays.
TEST_F(PlayerEditor, AMissingHomeStateIsDrawnAndKeptAtOnce) {
    const PlayerNew p = addEditedPlayer("HBR", [](PlayerNew& x, Skill&) { x.draftCollege = ""; });
    EditPlayerVC& e = openPlayer(p);
    const std::string drawn = store().find<PlayerNew>(p.iden)->draftCollege;
    // Which state is drawn is not fixed, so the test only asks that it is one of the list.
    EXPECT_NE(std::find(stateList.begin(), stateList.end(), drawn), stateList.end());
    EXPECT_EQ(text(e, "collegeField"), drawn);
    EXPECT_FALSE(e.changeMadeFlag);
    navButton(e, "backBut").sendTap();
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->draftCollege, drawn);
}

TEST_F(PlayerEditor, TheSelectionOfItsTabIsKept) {
    const PlayerNew p = addEditedPlayer("HBR");
    EditPlayerVC& e = openPlayer(p);
    // Another tab chose someone else; back on the editor his own player is in focus again.
    const int own = tabs->selectedIndex();
    // Picks tab 2, or 3 when the editor is already on 2, so that the tab really changes.
    tabs->setSelectedIndex(own == 2 ? 3 : 2);
    // An empty player stands for the other tab's choice. Coming back has to put the editor's own
    // player in its place, or screens that read the shared selection would work on the wrong one.
    selection().selectedPlayer = PlayerNew{};
    tabs->setSelectedIndex(own);
    EXPECT_EQ(application().visibleScreen(), &e);
    EXPECT_EQ(selection().selectedPlayer.iden, p.iden);
}

}  // namespace
}  // namespace ostrel::testing
