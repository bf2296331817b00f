// The staff profile's four tabs for a coach, a scout and a physio, a retired member, and the
// frame: tab colours, the navigation bar, and each tab of the tab bar keeping its own member.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "league/team_cap.h"
#include "records/players.h"
#include "records/team.h"
#include "staff_fixture.h"
#include "tables/league_layout.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/table_view.h"
#include "ui/look/face_stack.h"
#include "ui/look/team_colors.h"

namespace ostrel::testing {
namespace {

// Drives the staff profile screen and reads its outlets back as text, visibility and colour names.
// The tests for a role first store a member, then adjust his skill sheets, and only then open the
// profile, whose change labels compare last season's sheet with this season's. From there they
// switch tabs through the screen's own actions and check what the member's role, club and status
// produce. The last test keeps several profiles open under different tabs of the tab bar, which
// share one selection.
class StaffProfile : public StaffScreenTest {
  protected:
    // Role ratings and skills on last season's and this season's sheets.
    void rate(const StaffNew& staff, const std::function<void(StaffSkill&, bool now)>& change) {
        // The flag is true only on the sheet whose season is the fixture's current one. A test can
        // then write `now ? 84 : 80` and expect a rise of 4, while a plain value on both sheets
        // means no change.
        sheets(staff, [&](StaffSkill& s) { change(s, s.season == season); });
    }
    static bool hidden(StaffVC& vc, const std::string& name) {
        return vc.outlet<View>(name)->hidden;
    }
    static std::string colour(StaffVC& vc, const std::string& name) {
        // Reads the background, which carries the rating colour. Text colours are compared
        // separately through the label's textColor.
        return colourName(vc.outlet<Label>(name)->backgroundColor);
    }
};

TEST_F(StaffProfile, ACoachOfTheUsersClubOnEveryTab) {
    // His record as a former player. The coach points to it through playerIden, and the player's
    // part of the career tab is found by that link.
    const PlayerNew former = addPlayer("Retired", [](PlayerNew& p) { p.basePosition = "QB"; });
    const StaffNew coach = addStaff(userCode, "Head Coach", [&](StaffNew& s) {
        s.playerIden = former.iden;
        s.offStyle = "West Coast", s.rbStyle = "Bellcow", s.fourthStyle = "Aggressive";
        s.defStyle = "4-3 Man", s.blitzStyle = "High";
        s.morale = 80;
    });
    // Each case of the change label is covered: head coach 80 to 84 rises, defence 71 to 69 falls,
    // and offence stays at 70.
    rate(coach, [](StaffSkill& s, bool now) {
        s.HCcoach = now ? 84 : 80, s.OCcoach = 70, s.DCcoach = now ? 69 : 71, s.STcoach = 55;
        s.motivation = now ? 77 : 70, s.management = 60, s.discipline = 90, s.playcalling = 86;
        s.quarterbacks = 70, s.blocking = 60;
        s.greed = 66, s.loyalty = 66, s.ambition = 30;
    });
    store().write([&](WriteTx& tx) {
        // Two full seasons, one reaching the playoffs, and a ring and a coach of the year.
        for (auto [y, w, pw] : {std::tuple<Int, Int, Int>{2026, 12, 2}, {2027, 9, 0}}) {
            StaffSeason row;
            row.staffIden = coach.iden, row.season = y, row.team = {userCode};
            row.regWin = w, row.regLoss = 17 - w, row.playoffWin = pw, row.playoffLoss = pw ? 1 : 0;
            tx.add(row);
        }
        StaffAward a;
        a.staffIden = coach.iden, a.ring = 2, a.coachOfYear = 1;
        tx.add(a);
        // Both statistics rows carry the player's iden, not the coach's. Passing and rushing yards
        // are stored apart and the screen adds them up.
        GameStat career;
        career.playerIden = former.iden, career.passYd = 30'000, career.rushYd = 2'500;
        career.gamesPlayed = 140;
        tx.add(career);
        Award allPro;
        allPro.playerIden = former.iden, allPro.allPro = 3, allPro.ring = 1;
        tx.add(allPro);
    });
    StaffVC& vc = openProfile(coach);

    // Header.
    EXPECT_EQ(vc.title, "ALEX BROOK");
    // The age, experience and overall rating checked in this block are not set by this test; they
    // come from the member and sheets the fixture builds.
    EXPECT_EQ(text(vc, "staffRole"), "HEAD COACH");
    EXPECT_EQ(text(vc, "staffTeam"), userCode);
    EXPECT_EQ(text(vc, "staffAge"), "50 YEAR OLD");
    EXPECT_EQ(text(vc, "staffExp"), "2 YEARS EXP");
    EXPECT_EQ(text(vc, "staffStatus"), "");
    EXPECT_EQ(text(vc, "staffRatingNum"), "81");
    EXPECT_EQ(text(vc, "staffRatingOVRChange"), "\u21912");
    EXPECT_EQ(vc.outlet<FaceStack>("staffFace")->parts()[0]->image, "Head1a");

    // Skills: four rated roles, the styles of a coach, his core skills and two technical ones.
    EXPECT_TRUE(hidden(vc, "posRatingTwoView") && hidden(vc, "posRatingThreeView"));
    EXPECT_FALSE(hidden(vc, "posRatingFourView"));
    EXPECT_EQ(text(vc, "posRatingFourLabelOne"), "Head Coach");
    EXPECT_EQ(text(vc, "posRatingFourRatingOne"), "84");
    EXPECT_EQ(colour(vc, "posRatingFourRatingOne"), "RatGreen");
    EXPECT_EQ(text(vc, "posRatingFourChangeOne"), "\u21914");
    EXPECT_EQ(text(vc, "posRatingFourLabelThree"), "Def Co-Ord");
    EXPECT_EQ(text(vc, "posRatingFourChangeThree"), "\u21932");
    // Equal ratings on both sheets give a dash, not an arrow with a zero.
    EXPECT_EQ(text(vc, "posRatingFourChangeTwo"), "-");
    EXPECT_EQ(colour(vc, "posRatingFourRatingFour"), "RatDarkRed");  // 55
    EXPECT_EQ(text(vc, "traitOneHead") + ": " + text(vc, "traitOneDesc"),
              "Offensive Style: West Coast");
    EXPECT_EQ(text(vc, "traitFiveHead") + ": " + text(vc, "traitFiveDesc"),
              "Blitz Frequency: High");
    EXPECT_EQ(text(vc, "motivation"), "77");
    EXPECT_EQ(text(vc, "motivationChange"), "\u21917");
    EXPECT_FALSE(hidden(vc, "playcall"));
    EXPECT_EQ(colour(vc, "playcall"), "RatGreen");
    EXPECT_EQ(text(vc, "techOneLabel"), "Quarterbacks");
    EXPECT_EQ(text(vc, "techTwoLabel"), "Blocking");
    // Only two technical skills were rated for him, so the third slot loses its text and its
    // background too; otherwise an empty coloured box would remain.
    EXPECT_EQ(text(vc, "techThreeLabel"), "");
    EXPECT_EQ(vc.outlet<Label>("techThreeRating")->backgroundColor, Color::clear());

    // Contract: his mood, personality, what he says and the buttons of one's own staff.
    vc.contractAct();
    EXPECT_FALSE(hidden(vc, "contractView"));
    EXPECT_TRUE(hidden(vc, "skillsView"));
    // Morale 80 gives the upward symbol; the scout's 19 further down gives the downward one.
    EXPECT_EQ(vc.outlet<ImageView>("morale")->symbol, "arrow.up.circle.fill");
    // The same 66 reads HIGH for greed and loyalty, but the colours are opposite: high greed is
    // red and high loyalty green. Ambition runs the way loyalty does, so a low 30 is red.
    EXPECT_EQ(text(vc, "greed") + colour(vc, "greed"), "HIGHRatRed");
    EXPECT_EQ(text(vc, "loyalty") + colour(vc, "loyalty"), "HIGHRatGreen");
    EXPECT_EQ(text(vc, "ambition") + colour(vc, "ambition"), "LOWRatRed");
    EXPECT_EQ(text(vc, "plyrStatement"),
              "'I'm interested in signing a new contract. Make me an offer.'");
    EXPECT_EQ(text(vc, "contYears") + " " + text(vc, "contYearsName"), "2 YEARS");
    EXPECT_EQ(vc.outlet<TableView>("contractTable")->numberOfRows(0), 2);
    EXPECT_EQ(vc.outlet<Button>("MakeOfferButtonView")->title, "EXTEND / MANAGE");
    EXPECT_FALSE(hidden(vc, "ReleaseButtonView"));
    EXPECT_TRUE(vc.staffOnUserTm);

    // Games: a row a season.
    vc.gamesAct();
    EXPECT_EQ(vc.outlet<TableView>("gamesTable")->numberOfRows(0), 2);

    // Career: as staff, as a player and towards the Hall of Fame.
    vc.careerAct();
    EXPECT_EQ(text(vc, "numRings") + "/" + text(vc, "numPOTY"), "1/1");
    // Two seasons of 17 games plus three playoff games make 37.
    EXPECT_EQ(text(vc, "stfGames"), "37");
    EXPECT_EQ(text(vc, "stfRegSznRec"), "21-13-0");
    EXPECT_EQ(text(vc, "stfPostSznRec"), "2-1-0");
    // One of his two seasons reached the playoffs.
    EXPECT_EQ(text(vc, "stfPlayoffPct"), "50%");
    // 30,000 passing and 2,500 rushing yards, shown as one total.
    EXPECT_EQ(text(vc, "careerStat1Name") + " " + text(vc, "careerStat1"), "YARDS 32,500");
    EXPECT_EQ(text(vc, "careerStat2Name") + " " + text(vc, "careerStat2"), "RINGS 1");
    EXPECT_EQ(text(vc, "careerStat3Name") + " " + text(vc, "careerStat3"), "ALL PRO 3");
    EXPECT_EQ(text(vc, "numGames"), "140");
    // 100 a ring + 50 a coach of the year + 2 a win (21) + 5 a playoff win (2) = 202 of 750.
    EXPECT_FALSE(hidden(vc, "hofView"));
    EXPECT_EQ(text(vc, "hofPoints"), "202");
    // 202 of 750 is 26.9 percent, and the label cuts the fraction off where rounding would give
    // 27. The progress bar below keeps the exact share.
    EXPECT_EQ(text(vc, "hofPercent"), "26%");
    EXPECT_NEAR(vc.outlet<ProgressView>("hofProgress")->progress, 202.0 / 750, 1e-9);
}

TEST_F(StaffProfile, AFreeAgentScoutOnEveryTab) {
    const StaffNew scout = addStaff("Free Agent", "Head Scout", [](StaffNew& s) {
        s.scoutStyle = "Current Evaluator", s.scoutBoost = "QB";
        // A member without a contract: no years left, and no salary or guarantee for any year.
        s.length = 0, s.salary.clear(), s.guarantee.clear();
        s.morale = 19;
        s.curRatingOVR = 70;  // interest is plain at 75 and below
    });
    rate(scout, [](StaffSkill& s, bool) {
        // The values ignore the season flag, so each change label for this scout is a dash.
        s.Hscout = 70, s.Oscout = 66, s.Dscout = 64;
        // The pointers let one loop set nine fields of this sheet. With all of them at 50, the
        // choice of the eight shown cannot depend on the ratings; the ninth, reInjuryRisk, finds
        // no slot.
        for (Int* skill : {&s.playDesign, &s.quarterbacks, &s.rushing, &s.receivers, &s.blocking,
                           &s.passRush, &s.coverage, &s.kicking, &s.reInjuryRisk})
            *skill = 50;
    });
    StaffVC& vc = openProfile(scout);
    EXPECT_EQ(text(vc, "staffStatus"), "INTERESTED");
    EXPECT_EQ(colourName(vc.outlet<Label>("staffStatus")->textColor), "RatDarkGreen");
    EXPECT_FALSE(hidden(vc, "posRatingThreeView"));
    EXPECT_EQ(text(vc, "posRatingThreeLabelThree"), "Def Scout");
    EXPECT_EQ(text(vc, "posRatingThreeChangeThree"), "-");
    // The style is turned into two accuracies: a current evaluator is High in this one and Low in
    // the next.
    EXPECT_EQ(text(vc, "traitTwoHead") + ": " + text(vc, "traitTwoDesc"), "Current Accuracy: High");
    EXPECT_EQ(text(vc, "traitThreeDesc"), "Low");
    EXPECT_EQ(text(vc, "traitFourDesc"), "QB");
    // A scout fills four trait slots, so the fifth must lose its heading as well as its value.
    EXPECT_EQ(text(vc, "traitFiveHead") + text(vc, "traitFiveDesc"), "");
    EXPECT_TRUE(hidden(vc, "playcall") && hidden(vc, "playcallLabel") &&
                hidden(vc, "playcallChange"));
    // Nine technical skills: the first eight of the table.
    EXPECT_EQ(text(vc, "techEightLabel"), "Kicking");

    vc.contractAct();
    EXPECT_EQ(vc.outlet<ImageView>("morale")->symbol, "arrow.down.circle.fill");
    EXPECT_EQ(text(vc, "plyrStatement"), "'I'm interested in joining RNR. Make me an offer!'");
    EXPECT_EQ(text(vc, "contYears") + " " + text(vc, "contYearsName"), "0 YEARS");
    EXPECT_EQ(vc.outlet<Button>("MakeOfferButtonView")->title, "OFFER");
    EXPECT_TRUE(hidden(vc, "ReleaseButtonView"));

    vc.careerAct();
    EXPECT_TRUE(hidden(vc, "hofView"));
    // He has no former player behind him, so headings and values alike fall back to a dash. The
    // name is streamed out to tell which label failed.
    for (const char* name : {"careerStat1Name", "careerStat1", "careerStat2Name", "careerStat2",
                             "careerStat3Name", "careerStat3"})
        EXPECT_EQ(text(vc, name), "-") << name;
    // Without any season the playoff share must come out as 0%, although there is nothing to
    // divide by.
    EXPECT_EQ(
        text(vc, "stfGames") + " " + text(vc, "stfRegSznRec") + " " + text(vc, "stfPlayoffPct"),
        "0 0-0-0 0%");
}

TEST_F(StaffProfile, AnotherClubsPhysioOnEveryTab) {
    const StaffNew physio = addStaff("HBR", "Head Physio", [](StaffNew& s) {
        s.physioStyle = "Healer", s.physioBoost = "Torn ACL";
    });
    rate(physio, [](StaffSkill& s, bool now) {
        // The head rating stays level while the assistant's drops from 74 to 72, which is the fall
        // of 2 expected in the second slot.
        s.Hphysio = 75, s.Aphysio = now ? 72 : 74;
        s.injPrevent = 60;
    });
    StaffVC& vc = openProfile(physio);
    EXPECT_FALSE(hidden(vc, "posRatingTwoView"));
    EXPECT_TRUE(hidden(vc, "posRatingFourView"));
    EXPECT_EQ(text(vc, "posRatingTwoLabelTwo"), "Assistant Physio");
    EXPECT_EQ(text(vc, "posRatingTwoChangeTwo"), "\u21932");
    EXPECT_EQ(text(vc, "traitOneHead") + ": " + text(vc, "traitOneDesc"), "Expertise: Healer");
    // The healer style becomes a Low and a High, as the scout's style did with the two accuracies.
    EXPECT_EQ(text(vc, "traitTwoDesc") + "/" + text(vc, "traitThreeDesc"), "Low/High");
    EXPECT_EQ(text(vc, "traitFourDesc"), "Torn ACL");
    EXPECT_EQ(text(vc, "techOneLabel"), "Injury Prevent");
    EXPECT_TRUE(hidden(vc, "playcall"));

    vc.contractAct();
    EXPECT_EQ(text(vc, "plyrStatement"), "'Under contract.'");
    // Another club's staff has no offer outside the poaching stage, and no release.
    EXPECT_TRUE(hidden(vc, "MakeOfferButtonView"));
    EXPECT_TRUE(hidden(vc, "ReleaseButtonView"));
    vc.gamesAct();
    EXPECT_EQ(vc.outlet<TableView>("gamesTable")->numberOfRows(0), 0);
    vc.careerAct();
    EXPECT_TRUE(hidden(vc, "hofView"));
}

TEST_F(StaffProfile, ARetiredCoachShowsHisBestSeasonAndNoActions) {
    // The week is set before the profile opens, since the offer button depends on the stage of the
    // season.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 1;  // not even the poaching stage brings him back
    const StaffNew retired = addStaff("Retired", "Off Co-ord", [](StaffNew& s) {
        s.retireYear = 2027;
        s.length = 2;  // left over: no contract rows for a retired member
    });
    // Last season is the better one in each value, so showing 88 proves that the best sheet was
    // taken; this season's would show 60.
    rate(retired, [](StaffSkill& s, bool now) {
        s.ALLavg = now ? 60 : 88;
        s.OCcoach = now ? 60 : 88;
        s.HCcoach = now ? 50 : 70;
    });
    StaffVC& vc = openProfile(retired);
    EXPECT_FALSE(hidden(vc, "posRatingTwoView"));
    EXPECT_EQ(text(vc, "posRatingTwoRatingTwo"), "88");
    // A best season has no earlier one to be compared with, so even the large gap between the two
    // sheets gives a dash.
    EXPECT_EQ(text(vc, "posRatingTwoChangeTwo"), "-");
    EXPECT_EQ(vc.outlet<Label>("posRatingTwoChangeTwo")->textColor, Color::systemLightGray());
    EXPECT_EQ(text(vc, "staffRatingOVRChange"), "-");
    EXPECT_EQ(text(vc, "staffStatus"), "RETIRED");
    EXPECT_EQ(vc.outlet<Label>("staffStatus")->textColor, Color::systemDarkGray());
    // The contract tab was not selected here: its labels are already filled when the profile has
    // opened. The dash replaces the leftover two years.
    EXPECT_EQ(text(vc, "contYears") + " " + text(vc, "contYearsName"), "- YEARS");
    EXPECT_EQ(text(vc, "plyrStatement"), "I'm too old for this. Let me retire in peace!");
    EXPECT_EQ(vc.outlet<TableView>("contractTable")->numberOfRows(0), 0);
    EXPECT_TRUE(hidden(vc, "MakeOfferButtonView"));
    EXPECT_TRUE(hidden(vc, "ReleaseButtonView"));
}

TEST_F(StaffProfile, TabColoursNavigationBarAndEachTabsOwnMember) {
    const StaffNew own = addStaff(userCode, "Def Scout");
    const StaffNew free = addStaff("Free Agent", "Off Scout", [](StaffNew& s) { s.length = 0; });
    // A club that does not exist is drawn as no club at all.
    const StaffNew lost = addStaff("XYZ", "Off Scout");
    // The second argument is the index in the tab bar, the same one setSelectedIndex takes below.
    // Using 2, 3 and 4 keeps the three profiles alive side by side.
    StaffVC& mine = openProfile(own, 2);
    const Color club = uiColor(gameState().userTeam.primaryColor());
    EXPECT_EQ(mine.outlet<Button>("skillsBut")->titleColor, club);
    // Only the selected tab's button takes the club colour; the others stay gray.
    EXPECT_EQ(colourName(mine.outlet<Button>("contractBut")->titleColor), "NavDarkGray");
    EXPECT_EQ(mine.navigationItem().standardAppearance->backgroundColor, club);
    mine.navSelected = 7;  // anything past the games shows the career
    mine.showSelectedTab();
    EXPECT_FALSE(mine.outlet<View>("careerView")->hidden);
    EXPECT_EQ(mine.outlet<View>("careerBar")->backgroundColor, club);

    StaffVC& theirs = openProfile(free, 4);
    EXPECT_EQ(theirs.outlet<Button>("skillsBut")->titleColor, Color::systemDarkGray());
    EXPECT_EQ(theirs.navigationItem().standardAppearance->backgroundColor, Color::systemDarkGray());
    userDefaults().set("darkModeDefault", "Dark");
    theirs.applyDarkModeSetting();
    EXPECT_EQ(theirs.outlet<Button>("skillsBut")->titleColor, Color::white());
    // The setting lives in the shared defaults, so it goes back to Light before more screens are
    // drawn.
    userDefaults().set("darkModeDefault", "Light");

    // Back on the first tab, its member is in focus again, whoever the other tab showed.
    tabs->setSelectedIndex(2);
    EXPECT_EQ(selection().selectedStaff.iden, own.iden);
    tabs->setSelectedIndex(4);
    EXPECT_EQ(selection().selectedStaff.iden, free.iden);

    StaffVC& nowhere = openProfile(lost, 3);
    // The unknown code is still shown as text; only the colours fall back.
    EXPECT_EQ(text(nowhere, "staffTeam"), "XYZ");
    EXPECT_EQ(nowhere.navigationItem().standardAppearance->backgroundColor,
              Color::systemDarkGray());
    // The talks draw him in the free agents' colour.
    StaffOfferVC& talks = openTalks(nowhere);
    EXPECT_EQ(talks.outlet<Button>("newContBut")->titleColor,
              uiColor(colorFromList(teamColors("Free Agent"))));
}

}  // namespace
}  // namespace ostrel::testing
