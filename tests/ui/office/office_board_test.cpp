// The office's panels: staff stars, vacancies and cost from this season's sheets, the budget
// left, the schemes; the boardroom's grades and job security at their bounds and from the GM's
// seasons; the owner's goal stepped and set with its budget.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "office_fixture.h"
#include "records/gm.h"
#include "season/office_grades.h"
#include "season/owner_expectation.h"

namespace ostrel::testing {
namespace {

class OfficeBoard : public OfficeTest {
  protected:
    static std::string text(MyTeamOfficeVC& vc, const std::string& name) {
        return vc.outlet<Label>(name)->text;
    }
    static std::vector<std::string> stars(MyTeamOfficeVC& vc, const std::string& prefix) {
        std::vector<std::string> out;
        for (const char* w : {"One", "Two", "Three", "Four", "Five"})
            out.emplace_back(vc.outlet<ImageView>(prefix + w)->symbol.name());
        return out;
    }
    static void setSeasonRecord(const std::function<void(SeasonRecord&)>& change) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == userCode &&
                                              field(&SeasonRecord::season) == season),
                      change);
        });
    }
    static SeasonRecord seasonRecord() {
        return *store().first<SeasonRecord>(field(&SeasonRecord::teamName) == userCode &&
                                            field(&SeasonRecord::season) == season);
    }
};

// Each role counts with this season's sheet: last season's ratings are no longer his.
TEST_F(OfficeBoard, StaffStarsReadThisSeasonsSheetOfEveryRole) {
    const StaffNew head = addStaff(userCode, "Head Scout");
    const StaffNew physio = addStaff(userCode, "Head Physio");
    sheets(head, [](StaffSkill& s) {
        s.HscoutEval = s.season == season ? 90 : 40;
        s.HscoutDiamond = s.season == season ? 80 : 40;
    });
    sheets(physio,
           [](StaffSkill& s) { s.HphysioRehab = s.HphysioPrev = s.season == season ? 85 : 50; });
    MyTeamOfficeVC& vc = openOffice(2);
    // 90 × 40 / 100 = 36 and 80 × 40 / 100 = 32; last season's sheet would give 16.
    EXPECT_EQ(vc.scoutEvalRat / 100, 36);
    EXPECT_EQ(vc.scoutDiamondRat / 100, 32);
    EXPECT_EQ(vc.physioRehabRat / 100, 51);
    EXPECT_EQ(stars(vc, "scoutEvalStar"), stars(vc, "bscoutEvalStar"));
    const std::vector<std::string> half{"star.leadinghalf.fill", "star", "star", "star", "star"};
    EXPECT_EQ(stars(vc, "scoutEvalStar"), half);
    EXPECT_EQ(stars(vc, "physioRehabStar")[0], "star.fill");

    // A member without a sheet this season adds nothing, his cost still counts.
    store().write([&](WriteTx& tx) {
        for (StaffSkill* s : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == physio.iden &&
                                                  field(&StaffSkill::season) == season))
            tx.remove(*s);
    });
    vc.physioAct();
    EXPECT_EQ(vc.physioRehabRat, 0);
    EXPECT_EQ(text(vc, "physioCosts"), "COST: $2.5m");
}

TEST_F(OfficeBoard, VacanciesCostsAndTheBudgetLeft) {
    // Nobody: every role vacant, nothing spent.
    {
        MyTeamOfficeVC& vc = openOffice(1);
        EXPECT_EQ(text(vc, "coachVacancies"), "VACANCIES: 4");
        EXPECT_EQ(colourName(vc.outlet<Label>("coachVacancies")->textColor), "RatDarkRed");
        EXPECT_EQ(text(vc, "rolesFilled"), "0 / 9");
        EXPECT_EQ(text(vc, "coachCosts"), "COST: $0.0m");
        EXPECT_EQ(text(vc, "schemeOffDesc"), "Awaiting Appointment of Head Coach");
        EXPECT_EQ(text(vc, "schemeOff"), "-");
    }
    staffTheClub();
    // A retiring holder leaves his role to fill but still costs; a second holder of a role
    // counts for nothing. Costs are cut, not rounded, to the tenth of a million.
    store().write([&](WriteTx& tx) {
        for (StaffNew* s : tx.query<StaffNew>(field(&StaffNew::team) == userCode)) {
            if (s->role == "Special Teams") tx.update(*s, [](StaffNew& x) { x.retiring = true; });
            if (s->role == "Off Co-ord")
                tx.update(*s, [](StaffNew& x) { x.salary = {1'990'000}, x.offStyle = "Spread"; });
            if (s->role == "Def Co-ord") tx.update(*s, [](StaffNew& x) { x.defStyle = "4-3 Man"; });
        }
    });
    addStaff(userCode, "Head Coach", [](StaffNew& s) { s.salary = {9'000'000}; });
    MyTeamOfficeVC& vc = openOffice(1);
    EXPECT_EQ(text(vc, "coachVacancies"), "VACANCIES: 1");
    EXPECT_EQ(text(vc, "rolesFilled"), "8 / 9");
    EXPECT_EQ(colourName(vc.outlet<ImageView>("rolesFilledImage")->tintColor), "RatDarkRed");
    EXPECT_EQ(text(vc, "coachCosts"), "COST: $9.4m");
    // 20.0 million less 21.99 million of staff.
    EXPECT_EQ(text(vc, "stfBudgetRem"), "$-1.9M LEFT");
    EXPECT_EQ(colourName(vc.outlet<ImageView>("stfBudgetRemImage")->tintColor), "RatDarkRed");
    EXPECT_EQ(text(vc, "stfBudgetTm"), "($20.0M BUDGET)");
    EXPECT_EQ(text(vc, "goalRoles"), "10 / 9");

    // The schemes: the head coach's, the co-ordinators' agreement.
    EXPECT_EQ(text(vc, "schemeOff"), "West Coast");
    EXPECT_EQ(text(vc, "schemeOffOL"), "5");
    EXPECT_EQ(text(vc, "schemeOffAlign"), "COACHES MISALIGNED");
    EXPECT_EQ(text(vc, "schemeDefAlign"), "COACHES ALIGNED");
    EXPECT_EQ(colourName(vc.outlet<Label>("schemeDefAlign")->textColor), "RatDarkGreen");

    // With the budget off the figures read infinite.
    gameState().staffCapOn = false;
    vc.overviewAct();
    EXPECT_EQ(text(vc, "stfBudgetRem"), "∞");
    EXPECT_EQ(text(vc, "stfBudgetTm"), "(∞ BUDGET)");
    EXPECT_EQ(text(vc, "staffCapLabel"), "∞");
}

// A head coach of schemes the tables do not know, as a hand-edited save can hold him.
TEST_F(OfficeBoard, UnknownSchemesShowADash) {
    addStaff(userCode, "Head Coach", [](StaffNew& s) {
        s.offStyle = "Wishbone";
        s.defStyle = "Nickel";
    });
    MyTeamOfficeVC& vc = openOffice(1);
    EXPECT_EQ(text(vc, "schemeOff"), "Wishbone");
    EXPECT_EQ(text(vc, "schemeDef"), "Nickel");
    for (const char* name : {"schemeOffDesc", "schemeOffQB", "schemeDefDesc", "schemeDefDT"})
        EXPECT_EQ(text(vc, name), "-") << name;
}

TEST_F(OfficeBoard, WithoutASeasonRecordTheBudgetIsUnknown) {
    store().write([&](WriteTx& tx) {
        tx.remove(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == userCode &&
                                          field(&SeasonRecord::season) == season));
    });
    MyTeamOfficeVC& vc = openOffice(4);
    EXPECT_EQ(text(vc, "stfBudgetRem"), "-");
    EXPECT_EQ(text(vc, "stfBudgetTm"), "?? BUDGET");
    EXPECT_EQ(text(vc, "staffCapLabel"), "??");
    // Setting a goal writes nothing, closes the panel and refreshes.
    vc.changeGoalAct();
    vc.goalSet();
    EXPECT_TRUE(vc.outlet<View>("goalsView")->hidden);
}

TEST_F(OfficeBoard, GradesAtTheirBounds) {
    struct Case {
        Int score;
        const char* season;
        const char* history;
        const char* job;
    };
    const Case cases[] = {
        {-41, "E", "E", "NO CONFIDENCE"}, {-40, "E", "D", "NO CONFIDENCE"},
        {-26, "E", "D", "NO CONFIDENCE"}, {-25, "D", "C", "NO CONFIDENCE"},
        {-15, "C", "C", "NO CONFIDENCE"}, {-14, "C", "C", "INSECURE"},
        {-8, "C", "B", "INSECURE"},       {-7, "C", "B", "UNDER REVIEW"},
        {-1, "B", "B", "UNDER REVIEW"},   {0, "A", "B", "STABLE"},
        {4, "A+", "B", "STABLE"},         {5, "A+", "A", "STABLE"},
        {9, "A+", "A", "STABLE"},         {10, "A+", "A", "VERY SECURE"},
        {19, "A+", "A", "VERY SECURE"},   {20, "A+", "A+", "VERY SECURE"},
        {39, "A+", "A+", "VERY SECURE"},  {40, "A+", "A+", "UNTOUCHABLE"},
    };
    gameState().curWeek = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(officeGrade(c.score, GradeKind::Season).text, c.season);
        EXPECT_EQ(officeGrade(c.score, GradeKind::History).text, c.history);
        EXPECT_EQ(officeGrade(c.score, GradeKind::JobSecurity).text, c.job);
    }
    EXPECT_EQ(officeGrade(-26, GradeKind::Season),
              (OfficeGrade{"E", "RatDarkRed", "ThemeLightRed"}));
    // No season verdict before week 3; in the save's first season no job verdict either.
    gameState().curWeek = 2;
    EXPECT_EQ(officeGrade(-30, GradeKind::Season).text, "-");
    EXPECT_EQ(officeGrade(-30, GradeKind::JobSecurity).text, "NO CONFIDENCE");
    gameState().initialSeason = gameState().curSeason;
    EXPECT_EQ(officeGrade(-30, GradeKind::JobSecurity).text, "UNDER REVIEW");
}

TEST_F(OfficeBoard, ScoresFromTheGMsSeasonsAtTheClub) {
    EXPECT_EQ(officeGradeScores(), (OfficeScores{0, 0}));
    store().write([&](WriteTx& tx) {
        // Last season a title with a goal of 8; three seasons back a miss of 7; a season at
        // another club never counts.
        const std::tuple<const char*, Int, Int, Int> rows[] = {{userCode, season, 14, 0},
                                                               {userCode, season - 1, 8, 1},
                                                               {userCode, season - 2, 10, 17},
                                                               {"OTH", season - 3, 32, 1}};
        for (const auto& [team, year, goal, rank] : rows) {
            GenManSeason g;
            g.team = team, g.season = year;
            tx.add(g);
            if (year == season) continue;
            SeasonRecord r;
            r.teamName = team, r.season = year, r.ownerExpectRank = goal, r.rank = rank;
            tx.add(r);
        }
    });
    setSeasonRecord([](SeasonRecord& r) { r.ownerExpectRank = 14, r.ovrPower = 10; });
    gameState().curWeek = 8;
    // (14 − 10) × 8 / 17 = 1; history 8 − 1 + 10 = 17, then −7 / 2 = −3.
    EXPECT_EQ(officeGradeScores(), (OfficeScores{1, 14}));
    MyTeamOfficeVC& vc = openOffice(4);
    EXPECT_EQ(text(vc, "sznGrade"), "A+");
    EXPECT_EQ(text(vc, "histGrade"), "A");
    EXPECT_EQ(text(vc, "jobSecurity"), "JOB SECURITY: VERY SECURE");
    EXPECT_EQ(text(vc, "sznGoal"), "PLAYOFFS");
    EXPECT_EQ(colourName(vc.outlet<View>("jobSecurityBg")->backgroundColor), "RatGreen");
}

TEST_F(OfficeBoard, TheOwnersGoalStepsAndIsSetWithItsBudget) {
    setSeasonRecord([](SeasonRecord& r) {
        r.ownerExpectRank = r.ownerExpectRankMin = 14;
        r.ownerStfBudget = ownerStaffBudget(14);
    });
    gameState().curWeek = 1;
    MyTeamOfficeVC& vc = openOffice(4);
    EXPECT_TRUE(vc.outlet<Button>("changeGoalBut")->enabled);
    vc.changeGoalAct();
    EXPECT_FALSE(vc.outlet<View>("goalsView")->hidden);
    EXPECT_EQ(text(vc, "curGoal"), "PLAYOFFS");
    EXPECT_EQ(text(vc, "minGoal"), "OWNER MINIMUM: PLAYOFFS");
    // Never below the owner's minimum.
    vc.goalsDown();
    EXPECT_EQ(vc.eRank, 14);
    std::vector<Int> up;
    for (int i = 0; i < 6; ++i) vc.goalsUp(), up.push_back(vc.eRank);
    EXPECT_EQ(up, (std::vector<Int>{8, 4, 2, 1, 1, 1}));
    EXPECT_EQ(text(vc, "curGoalBudget"), " STAFF BUDGET: $20.0M");
    // Stepping stores nothing.
    EXPECT_EQ(seasonRecord().ownerExpectRank, 14);
    vc.goalsDown();
    vc.goalSet();
    EXPECT_TRUE(vc.outlet<View>("goalsView")->hidden);
    EXPECT_EQ(seasonRecord().ownerExpectRank, 2);
    EXPECT_EQ(seasonRecord().ownerStfBudget, 19'600'000);
    EXPECT_EQ(seasonRecord().ownerExpectRankMin, 14);
    EXPECT_EQ(text(vc, "sznGoal"), "CHAMPS BOWL");

    // The ladder between rungs, and the budget of each rung.
    EXPECT_EQ(lessAmbitiousGoal(3, 32), 8);
    EXPECT_EQ(moreAmbitiousGoal(20), 14);
    std::vector<Int> down;
    for (Int r = 1; r != 32;) down.push_back(r = lessAmbitiousGoal(r, 32));
    EXPECT_EQ(down, (std::vector<Int>{2, 4, 8, 14, 23, 32}));
    EXPECT_EQ(ownerStaffBudget(32), 10'300'000);

    // From week 2 the goal is fixed: the button is off and a set goal writes nothing.
    gameState().curWeek = 2;
    EXPECT_FALSE(setOwnerGoal(userCode, season, 4));
    EXPECT_EQ(seasonRecord().ownerExpectRank, 2);
    MyTeamOfficeVC& later = openOffice(4);
    EXPECT_FALSE(later.outlet<Button>("changeGoalBut")->enabled);
    EXPECT_EQ(later.outlet<Button>("changeGoalBut")->title,
              "ADJUST GOAL (ONLY AVAILABLE PRE-SEASON)");
}

TEST_F(OfficeBoard, ClubHistoryOverItsSeasons) {
    store().write([&](WriteTx& tx) {
        // Four finished seasons: a title, three in the playoffs.
        const std::tuple<Int, Int, Int> rows[] = {{1, 2, 10}, {5, 1, 11}, {20, 0, 6}, {9, 1, 9}};
        Int year = season - 4;
        for (const auto& [rank, playoffs, wins] : rows) {
            SeasonRecord r;
            r.teamIden = gameState().userTeam.iden, r.teamName = userCode, r.season = year++;
            r.rank = rank, r.playoffStatus = playoffs, r.win = wins, r.loss = 17 - wins;
            r.postWin = rank == 1 ? 3 : 0;
            tx.add(r);
        }
    });
    const ClubHistory history = clubHistory(gameState().userTeam.iden);
    EXPECT_EQ(history.titles, 1);
    EXPECT_EQ(history.playoffShare, "75%");
    EXPECT_EQ(history.record, "39 - 32 - 0");
    EXPECT_EQ(clubHistory("nobody").playoffShare, "-");
}

}  // namespace
}  // namespace ostrel::testing
