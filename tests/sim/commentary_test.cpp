// The play-by-play row of a resolved play, its club statistics and its players' counters.
#include <gtest/gtest.h>

#include "engine_support.h"

namespace ostrel {
namespace {

// Each test starts in mid-drive with the away club on the ball, 40 yards from the goal. Clearing
// kickoffPendingFlag matters, because with it set a play is told as a kickoff. recordPlay leaves
// the play's flags and the counters as they are, so a flag set for one record() call still holds
// for the next, and totals add up within a test.
class Commentary : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        e.kickoffPendingFlag = false;
        e.ballYardsToGoal = 40;
        e.snapSecsLeft = 600;
        e.curQuarter = 2;
    }
    // Names carry their club's three letters and the identity puts the club in front once more, so
    // "AWY Passer" is looked up as "AWY-AWY Passer". The name must therefore begin with the club.
    GameStatTemp& line(const std::string& name) {
        GameStatTemp* found = e.gameLineOfPlayer(name.substr(0, 3) + "-" + name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // The usual cast of a play by the away club.
    Participants cast() {
        // The roles point at the engine's own lines, so a test can read back through line() what
        // recordPlay counted. Players in competing roles differ on purpose: Back1 against Wide2 as
        // receiver, Def0 against Def7 on defence. That way the counters show which role got the
        // credit.
        Participants roles;
        roles[Role::passPass] = &line("AWY Passer");
        roles[Role::passVSRec] = &line("AWY Back1");
        roles[Role::passRec] = &line("AWY Wide2");
        roles[Role::passCover] = &line("HOM Def7");
        roles[Role::passSack] = &line("HOM Def0");
        roles[Role::passBlock] = &line("AWY Line1");
        roles[Role::passInt] = &line("HOM Def9");
        roles[Role::rushRun] = &line("AWY Back2");
        roles[Role::rushTackle] = &line("HOM Def6");
        roles[Role::rushBlock] = &line("AWY Line4");
        roles[Role::fgKicker] = &line("AWY Kicker");
        roles[Role::puntPunter] = &line("AWY Punter");
        roles[Role::kickReturn] = &line("HOM Back2");
        return roles;
    }
    // Returns the newest row of the log. Read it before recording another play, since a growing
    // log may move its rows; later checks go through gameLogRows.back() instead.
    const GameLogNew& record(PlayType kind, Int yards) {
        e.curPlayType = kind;
        e.playYards = yards;
        e.recordPlay(cast());
        return e.gameLogRows.back();
    }
    // Side 0 is AWY and side 1 is HOM, the order of gameTeamNames.
    Int stat(TeamStat key, Int side) { return e.teamStat(key, side); }
};

// With a try pending, a pass or run becomes a two-point attempt. The row then names no player, and
// the pass counts neither for the club nor for the passer.
TEST_F(Commentary, AFailedTwoPointPass) {
    e.tryPendingFlag = true;
    e.ballYardsToGoal = 2;
    const GameLogNew& row = record(PlayType::spass, 0);
    EXPECT_EQ(row.downPosition, "2PT Attempt");
    EXPECT_EQ(row.playType, "2PT ATTEMPT");
    EXPECT_EQ(row.yardChange, "");
    EXPECT_EQ(row.outcome, "MISSED");
    EXPECT_EQ(row.playDetail, "AWY go for 2, but can't get into the endzone");
    EXPECT_EQ(row.playerIden, "");
    EXPECT_EQ(row.playerStats, "");
    EXPECT_EQ(stat(TeamStat::PassAtts, 0), 0);
    EXPECT_EQ(line("AWY Passer").passAtt, 0);

    // tryPendingFlag is still set, so touchdownFlag now means a good conversion and no touchdown
    // text appears.
    e.touchdownFlag = true;
    EXPECT_EQ(record(PlayType::rush, 2).playDetail, "AWY successfully run in the 2 point attempt");
    EXPECT_EQ(e.gameLogRows.back().outcome, "SUCCESS");
}

// The receiver depends on both the kind of pass and the yards. Short passes of 2 and -1 yards go
// to Back1, who ends with 2 catches for 1 yard. The short pass of 4 goes to Wide2.
TEST_F(Commentary, ShortGainsOnShortPassesGoToTheVeryShortReceiver) {
    e.clockRunningFlag = true;
    record(PlayType::spass, 2);
    EXPECT_EQ(line("AWY Back1").recComp, 1);
    record(PlayType::spass, -1);
    EXPECT_EQ(line("AWY Back1").recComp, 2);
    EXPECT_EQ(line("AWY Back1").recYd, 1);
    record(PlayType::spass, 4);
    // A deep pass of 2 yards still goes to Wide2, so a small gain alone does not pick Back1. The
    // club's passing yards come to 2 - 1 + 4 + 2 = 7.
    record(PlayType::dpass, 2);
    EXPECT_EQ(line("AWY Wide2").recComp, 2);
    EXPECT_EQ(line("AWY Passer").passComp, 4);
    EXPECT_EQ(stat(TeamStat::PassYards, 0), 7);
    EXPECT_EQ(stat(TeamStat::PassAtts, 0), 4);
}

// Nothing but the 0 yards marks the pass as incomplete. It still costs the passer an attempt, and
// the covering defender is credited with a deflection.
TEST_F(Commentary, AZeroYardPassIsAnIncompletion) {
    const GameLogNew& row = record(PlayType::dpass, 0);
    EXPECT_EQ(row.yardChange, "INCOMPLETE");
    EXPECT_EQ(row.playType, "Deep Pass");
    // rfind with position 0 can match at the start of the text alone, so a result of 0 means
    // "begins with".
    EXPECT_EQ(row.playDetail.rfind("Pass ", 0), 0u);
    EXPECT_NE(row.playDetail.find("AWY Wide2 after great coverage by HOM Def7"), std::string::npos);
    EXPECT_EQ(line("AWY Passer").passAtt, 1);
    EXPECT_EQ(line("AWY Passer").passComp, 0);
    EXPECT_EQ(line("HOM Def7").defDeflect, 1);
}

// The wording of a play may be drawn at random, so the play is repeated 20 times to catch a
// variant that leaves out the sideline.
TEST_F(Commentary, ACompletionWithTheClockStoppedWentOutOfBounds) {
    e.clockRunningFlag = false;
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(record(PlayType::spass, 8)
                      .playDetail.find(" caught on the sideline and out of bounds by AWY Wide2"),
                  std::string::npos);
    // The clock is still stopped, but a touchdown takes precedence over the out-of-bounds wording.
    e.touchdownFlag = true;
    for (int i = 0; i < 20; ++i) {
        const GameLogNew& row = record(PlayType::spass, 8);
        EXPECT_EQ(row.playDetail.find("out of bounds"), std::string::npos);
        EXPECT_EQ(row.playDetail.rfind("TOUCHDOWN! ", 0), 0u);
        EXPECT_EQ(row.outcome, "TOUCHDOWN");
    }
    // The 20 earlier completions were recorded without touchdownFlag and add nothing here.
    EXPECT_EQ(stat(TeamStat::PassTDs, 0), 20);
}

TEST_F(Commentary, Runs) {
    // The direction of a run by a back is drawn from three phrases, so one of three texts must
    // match in full.
    const GameLogNew& none = record(PlayType::rush, 0);
    EXPECT_TRUE(none.playDetail == "AWY Back2 runs up the middle, but is stopped by HOM Def6" ||
                none.playDetail ==
                    "AWY Back2 runs outside the numbers, but is stopped by HOM Def6" ||
                none.playDetail == "AWY Back2 runs straight up the gut, but is stopped by HOM Def6")
        << none.playDetail;
    EXPECT_EQ(none.playType, "Rush");

    // The runner's position is read from his line when the play is told. Making Back2 a receiver
    // turns his runs into jet sweeps and puts receptions first in his summary.
    line("AWY Back2").playerPos = "WR";
    EXPECT_EQ(record(PlayType::rush, 7).playDetail,
              "7 yards gained on the play as AWY Back2 runs out wide on the jet sweep, tackled by "
              "HOM Def6");
    EXPECT_EQ(e.gameLogRows.back().playerIden, "AWY-AWY Back2");
    // The two runs are the one for no gain, recorded while he was still a back, and this one for 7
    // yards.
    EXPECT_EQ(e.gameLogRows.back().playerStats, "0 REC, 2 RUN, 7 YDS");

    const GameLogNew& loss = record(PlayType::rush, -3);
    EXPECT_NE(loss.playDetail.find(", but is stopped before line of scrimmage by HOM Def6"),
              std::string::npos);
    EXPECT_EQ(stat(TeamStat::TFLAgainst, 0), 1);
    // Three runs so far: 0 + 7 - 3 = 4 yards. The loss is also charged to the blocker, not just
    // credited to the tackler.
    EXPECT_EQ(stat(TeamStat::RushYards, 0), 4);
    EXPECT_EQ(line("HOM Def6").defTackleLoss, 1);
    EXPECT_EQ(line("AWY Line4").offTFL, 1);

    e.touchdownFlag = true;
    EXPECT_EQ(record(PlayType::rush, 12).playDetail,
              "AWY Back2 takes it into the endzone untouched on the jet sweep for a touchdown");
    EXPECT_EQ(stat(TeamStat::RushTDs, 0), 1);
}

TEST_F(Commentary, ALostFumbleOnARun) {
    e.possessionChangeFlag = e.fumbleFlag = true;
    e.turnoverReturnYards = 10;
    // playYards is the net of run and return. The runner's own yards are found by adding the
    // return back: -6 + 10 = 4. The club gets the attempt and the lost fumble, but none of the
    // yards.
    const GameLogNew& row = record(PlayType::rush, -6);  // a 4-yard gain returned 10 yards
    EXPECT_EQ(row.playType, "FUMBLE");
    EXPECT_EQ(row.outcome, "TURNOVER");
    EXPECT_NE(row.playDetail.find(" by HOM Def6 and and returned for 10 yards"), std::string::npos);
    EXPECT_EQ(row.playerIden, "HOM-HOM Def6");
    EXPECT_EQ(line("AWY Back2").rushYd, 4);
    EXPECT_EQ(stat(TeamStat::RushYards, 0), 0);
    EXPECT_EQ(stat(TeamStat::RushAtts, 0), 1);
    EXPECT_EQ(stat(TeamStat::FumbleLost, 0), 1);
}

// The length of the return decides who recovers: up to 20 yards it is the pass rusher Def0, from
// 21 the cover man Def7. Both cases have the same 5-yard loss before the return (-25 + 20 and -26
// + 21), so the return alone makes the difference.
TEST_F(Commentary, StripSacksAreRecoveredByTheRusherOnShortReturns) {
    e.possessionChangeFlag = e.fumbleFlag = e.sackFlag = true;
    e.turnoverReturnYards = 20;
    record(PlayType::spass, -25);
    EXPECT_EQ(e.gameLogRows.back().playerIden, "HOM-HOM Def0");
    EXPECT_EQ(line("HOM Def0").defFumbleRecovered, 1);
    EXPECT_NE(e.gameLogRows.back().playDetail.find(" before returning it for 20 yards"),
              std::string::npos);
    e.turnoverReturnYards = 21;
    record(PlayType::spass, -26);
    EXPECT_EQ(e.gameLogRows.back().playerIden, "HOM-HOM Def7");
    EXPECT_EQ(line("HOM Def7").defFumbleRecovered, 1);
    EXPECT_NE(e.gameLogRows.back().playDetail.find(" and scooped up by HOM Def7 for 21 yards"),
              std::string::npos);
    // A strip sack counts as a pass attempt as well as a sack, unlike the plain sack below.
    EXPECT_EQ(stat(TeamStat::PassAtts, 0), 2);
    EXPECT_EQ(stat(TeamStat::SacksAgainst, 0), 2);

    // A plain sack is no pass attempt.
    e.possessionChangeFlag = e.fumbleFlag = false;
    // sackFlag is still set from the start of the test, so clearing the other two flags leaves a
    // plain sack.
    const GameLogNew& sack = record(PlayType::dpass, -7);
    EXPECT_EQ(sack.playType, "SACK");
    EXPECT_EQ(stat(TeamStat::PassAtts, 0), 2);
    // The total is the plain sack's loss alone; the two strip sacks added no passing yards.
    EXPECT_EQ(stat(TeamStat::PassYards, 0), -7);
}

TEST_F(Commentary, FieldGoalsAndExtraPoints) {
    // The kick is told as 17 yards longer than the distance to the goal line: 30 + 17 = 47. Club
    // and kicker both keep that figure as their longest.
    e.ballYardsToGoal = 30;
    e.fieldGoalGoodFlag = true;
    const GameLogNew& row = record(PlayType::fg, 0);
    EXPECT_EQ(row.playDetail, "The field goal is good from 47 yards");
    EXPECT_EQ(row.yardChange, "KICK IS GOOD");
    EXPECT_EQ(row.playerStats, "1/1 FG, 0/0 PAT");
    EXPECT_EQ(stat(TeamStat::FGLong, 0), 47);
    EXPECT_EQ(line("AWY Kicker").fgLong, 47);

    // The same play type becomes an extra point once a try is pending, with its own text and its
    // own attempt counter.
    e.tryPendingFlag = true;
    e.fieldGoalGoodFlag = false;
    const GameLogNew& pat = record(PlayType::fg, 0);
    EXPECT_EQ(pat.downPosition, "PAT");
    EXPECT_EQ(pat.playDetail, "AWY Kicker misses the extra point");
    EXPECT_EQ(pat.outcome, "MISSED");
    EXPECT_EQ(stat(TeamStat::PATAtts, 0), 1);
}

TEST_F(Commentary, Punts) {
    // A 52-yard punt from 45 yards out passes the goal line. The punter is credited with the 45
    // yards to the goal line, the club with the full 52.
    e.ballYardsToGoal = 45;
    e.puntDistance = 52;
    e.touchbackFlag = true;
    const GameLogNew& row = record(PlayType::punt, 20);
    EXPECT_EQ(row.yardChange, "TOUCHBACK");
    EXPECT_EQ(row.playerIden, "HOM-HOM Back2");
    EXPECT_EQ(line("AWY Punter").puntYd, 45);
    EXPECT_EQ(stat(TeamStat::PuntYardsKick, 0), 52);

    e.touchbackFlag = false;
    e.puntDownedFlag = true;
    // 45 - 40 = 5, the yard line named in the text.
    e.puntDistance = 40;
    EXPECT_EQ(record(PlayType::punt, 40).playDetail,
              "AWY Punter punts it 40 yards. HOM Back2 lets it bounce and it is downed on the 5 "
              "yard line");
}

TEST_F(Commentary, Kickoffs) {
    e.kickoffPendingFlag = true;
    // 65 yards to the goal is the kicking club's own 35, as the row says. Kickoffs are recorded
    // without record(), because their distance and return have fields of their own.
    e.ballYardsToGoal = 65;
    e.curPlayType = PlayType::onsideKick;
    // On an onside kick a change of possession means the receiving club got the ball, hence
    // FAILED.
    e.possessionChangeFlag = true;
    e.kickoffDistance = 12;
    e.kickoffReturnYards = 0;
    e.recordPlay(cast());
    const GameLogNew& onside = e.gameLogRows.back();
    EXPECT_EQ(onside.downPosition, "KICKOFF from 35");
    EXPECT_EQ(onside.playType, "ONSIDE KICK");
    EXPECT_EQ(onside.yardChange, "Ret: 0 YDS");
    EXPECT_EQ(onside.outcome, "FAILED");
    EXPECT_EQ(onside.playerIden, "AWY-AWY Kicker");
    EXPECT_EQ(onside.playDetail,
              "HOM to receive. AWY Kicker attempts an onside kick, but it's recovered by the "
              "receiving team");

    e.curPlayType = PlayType::kick;
    e.touchbackFlag = true;
    e.recordPlay(cast());
    // A touchback is listed under the kicker although the text speaks of the returner.
    EXPECT_EQ(e.gameLogRows.back().playerIden, "AWY-AWY Kicker");
    EXPECT_EQ(e.gameLogRows.back().playDetail.rfind("HOM to receive. HOM Back2 ", 0), 0u);

    e.touchbackFlag = false;
    e.touchdownFlag = true;
    // 66 yards from 65 out is one yard deep in the end zone, so the return to the other goal line
    // measures 101. The touchdown goes to side 1, while the three kicks, onside included, count
    // for side 0.
    e.kickoffDistance = 66;
    e.kickoffReturnYards = 101;
    e.recordPlay(cast());
    EXPECT_EQ(e.gameLogRows.back().playDetail,
              "TOUCHDOWN. HOM to receive. A 66 yard kick is caught by HOM Back2 and returned 101 "
              "yards into the "
              "endzone");
    EXPECT_EQ(stat(TeamStat::PuntKickTD, 1), 1);
    EXPECT_EQ(stat(TeamStat::KickAtts, 0), 3);
    EXPECT_EQ(line("HOM Back2").kickReturnTD, 1);
}

// Midfield still belongs to the offence: 50 yards to go is "AWY 50", and one yard further the spot
// is named after the defence. The clock text comes from snapSecsLeft, 600 seconds being 10:00.
TEST_F(Commentary, TheSpotIsToldFromTheOffencesSide) {
    e.ballYardsToGoal = 50;
    EXPECT_EQ(record(PlayType::rush, 3).downPosition, "1 & 10 on AWY 50");
    e.ballYardsToGoal = 49;
    EXPECT_EQ(record(PlayType::rush, 3).downPosition, "1 & 10 on HOM 49");
    EXPECT_EQ(e.gameLogRows.back().timeOnClock, "10:00 - Q2");
}

}  // namespace
}  // namespace ostrel
