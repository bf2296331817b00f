// The live game's field: where each kind of play is traced (scores drawn into the end zone,
// kicks and turnovers with their returns, field goals), how its lines look, whose colours they
// take, and where the first-down line moves.
#include "ui/matchday/field_trace.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

using Line = PlayTrace::Line;

// One play with the trace expected for it. Positions are fractions of the field's length on a
// fixed axis: side 0 attacks towards 1, so its spot is 1 - yards to goal / 100, while side 1
// attacks towards 0 and its spot is yards to goal / 100. Values such as 1.05 lie inside an end
// zone.
struct TraceCase {
    const char* what;
    EngineState state;
    double start, end;
    // Empty when the play has no return; returnLine is then a filler that the loop does not
    // compare.
    std::optional<double> returnEnd;
    bool straight;
    Line playLine, returnLine;
    Int playSide, ballSide;
};

// Builds the state as it stands once the play is over. The possessor is the club that has the ball
// now, and ball is measured for it, but prevBall is measured for the club that had the ball
// before. After a change of possession the two distances therefore run in opposite directions.
EngineState after(PlayType type, Int possessor, Int prevBall, Int ball) {
    EngineState e;
    e.curPlayType = type;
    e.possessionIdx = possessor;
    e.prevBallYardsToGoal = prevBall;
    e.ballYardsToGoal = ball;
    return e;
}

TEST(FieldTrace, EachKindOfPlay) {
    std::vector<TraceCase> cases;
    {
        EngineState e = after(PlayType::rush, 0, 10, 2);
        e.tryPendingFlag = true;  // a touchdown: the ball waits at the try's spot
        // Starts at 1 - 10/100 = 0.9. The pending try puts the end in the end zone, not at 0.98
        // where the ball lies.
        cases.push_back({"touchdown run", e, 0.9, 1.05, {}, true, Line::Solid, Line::Dashed, 0, 0});
    }
    {
        EngineState e = after(PlayType::rush, 1, 98, 80);
        e.prevSafetyFlag = true;
        // Side 1's own goal line is at 1, so a safety ends beyond that side of the field.
        cases.push_back({"safety", e, 0.98, 1.05, {}, true, Line::Solid, Line::Dashed, 1, 1});
    }
    {
        EngineState e = after(PlayType::rush, 1, 40, 45);
        e.prevPenaltyFlag = true;
        e.playYards = -5;
        cases.push_back({"penalty", e, 0.40, 0.45, {}, true, Line::Dashed, Line::Dashed, 1, 1});
    }
    {
        EngineState e = after(PlayType::kick, 1, 65, 75);
        e.prevTouchbackFlag = true;
        // Side 0 kicked, so the start is 1 - 65/100; the return line ends at side 1's 75 yards to
        // goal, 0.75.
        cases.push_back(
            {"kickoff touchback", e, 0.35, 1.05, 0.75, false, Line::Dashed, Line::Dotted, 0, 1});
    }
    {
        EngineState e = after(PlayType::punt, 1, 60, 70);
        e.puntReturnYards = 10;
        // The catch is found backwards from the final spot: side 1 has the ball at 0.7 after
        // returning it 10 yards, so the punt came down at 0.8.
        cases.push_back(
            {"returned punt", e, 0.4, 0.8, 0.7, false, Line::Dashed, Line::Solid, 0, 1});
    }
    {
        EngineState e = after(PlayType::spass, 1, 40, 50);
        e.prevPossessionChangeFlag = true;
        e.turnoverReturnYards = 15;
        // The same reckoning as for a punt: 0.5 plus the 15 return yards gives 0.65. The pass
        // keeps a solid line in the colours of side 0, which threw it.
        cases.push_back(
            {"interception", e, 0.6, 0.65, 0.5, false, Line::Solid, Line::Dashed, 0, 1});
    }
    {
        EngineState e = after(PlayType::dpass, 0, 80, 20);
        e.prevSackFlag = true;
        // The sack flag makes this pass a straight line, where other passes are drawn as arcs.
        cases.push_back({"sack", e, 0.2, 0.8, {}, true, Line::Solid, Line::Dashed, 0, 0});
    }
    {
        EngineState e = after(PlayType::fg, 0, 30, 65);
        e.prevFieldGoalGoodFlag = true;
        // The trace starts 17 yards behind the old ball spot: 0.70 - 0.17 = 0.53.
        cases.push_back(
            {"good field goal", e, 0.53, 1.05, {}, false, Line::Solid, Line::Dashed, 0, 0});
    }
    {
        // The miss hands the ball over: the kicking club is now the other one.
        EngineState e = after(PlayType::fg, 1, 30, 70);
        // Both sides stay 0 although side 1 has the ball now, and the line stops at 1.0 instead of
        // reaching into the end zone.
        cases.push_back(
            {"missed field goal", e, 0.53, 1.0, {}, false, Line::Solid, Line::Dashed, 0, 0});
    }
    {
        EngineState e = after(PlayType::rush, 0, 2, 35);
        e.prevTryPendingFlag = true;
        e.playYards = 2;
        // The 2 yards gained cover the 2 that were needed, so the trace ends in the end zone. The
        // new ball spot, 35, would have given 0.65.
        cases.push_back(
            {"two-point try", e, 0.98, 1.05, {}, true, Line::Solid, Line::Dashed, 0, 0});
    }
    cases.push_back({"safety kick",
                     after(PlayType::safetyKick, 1, 80, 60),
                     0,
                     -0.05,
                     {},
                     false,
                     Line::Solid,
                     Line::Dashed,
                     1,
                     1});
    for (const TraceCase& c : cases) {
        const PlayTrace t = playTrace(c.state);
        EXPECT_NEAR(t.start, c.start, 1e-9) << c.what;
        EXPECT_NEAR(t.end, c.end, 1e-9) << c.what;
        EXPECT_EQ(t.returnEnd.has_value(), c.returnEnd.has_value()) << c.what;
        // The check above does not stop the test on a mismatch, so both values are tested before
        // they are read.
        if (t.returnEnd && c.returnEnd) {
            EXPECT_NEAR(*t.returnEnd, *c.returnEnd, 1e-9) << c.what;
        }
        EXPECT_EQ(t.straight, c.straight) << c.what;
        EXPECT_EQ(t.playLine, c.playLine) << c.what;
        if (c.returnEnd) {
            EXPECT_EQ(t.returnLine, c.returnLine) << c.what;
        }
        EXPECT_EQ(t.playSide, c.playSide) << c.what;
        EXPECT_EQ(t.ballSide, c.ballSide) << c.what;
        EXPECT_FALSE(t.hidden) << c.what;
    }
}

TEST(FieldTrace, ArcsFollowTheYardsCoveredWithinBounds) {
    struct Case {
        Int from, to;
        double height;
    };
    // The height equals the yards covered, kept between 10 and 40: 60 yards give 40, 3 give 10 and
    // 25 stay 25.
    for (const Case c : {Case{80, 20, 40}, Case{30, 27, 10}, Case{60, 35, 25}}) {
        const PlayTrace t = playTrace(after(PlayType::spass, 0, c.from, c.to));
        EXPECT_FALSE(t.straight);
        EXPECT_DOUBLE_EQ(t.arcHeight(), c.height) << c.from << " to " << c.to;
    }
}

TEST(FieldTrace, AStepWithoutAPlayHidesTheTraceUnlessAPenaltyMovedTheBall) {
    EngineState e = after(PlayType::rush, 0, 40, 40);
    e.prevNoPlayFlag = true;
    EXPECT_TRUE(playTrace(e).hidden);
    e.prevPenaltyFlag = true;
    EXPECT_FALSE(playTrace(e).hidden);
}

TEST(FieldTrace, FirstDownLineMovesFromTheOldLineOfTheClubThatHadTheBall) {
    // A missed field goal: the old line was the kicking club's, the new one the other's.
    EngineState e = after(PlayType::fg, 1, 30, 70);
    e.prevYardsToFirstDown = 10;
    e.yardsToFirstDown = 10;
    FirstDownMove m = firstDownMove(e);
    // From is side 0's line, 0.70 + 0.10 = 0.8; to is side 1's, which attacks the other way: 0.70
    // - 0.10 = 0.6.
    EXPECT_NEAR(m.from, 0.8, 1e-9);
    EXPECT_NEAR(m.to, 0.6, 1e-9);
    // An ordinary gain keeps the club.
    e = after(PlayType::rush, 0, 50, 46);
    // Four yards gained take four off the distance, so 0.50 + 0.10 and 0.54 + 0.06 are the same
    // line.
    e.prevYardsToFirstDown = 10;
    e.yardsToFirstDown = 6;
    m = firstDownMove(e);
    EXPECT_NEAR(m.from, 0.6, 1e-9);
    EXPECT_NEAR(m.to, 0.6, 1e-9);
}

TEST(FieldTrace, SomeClubsAreShiftedOnTheGrassWithinTheColourRange) {
    const Color dark = Color::rgb(0.1, 0.3, 0.95);
    // HBR keeps its colour. CDR gains 0.2 on the components checked and SUN loses 0.2, each held
    // between 0 and 1: blue 0.95 stops at 1.0 and red 0.1 at 0.
    EXPECT_EQ(fieldTeamColor("HBR", dark, InterfaceStyle::Light), dark);
    const ColorComponents lighter =
        fieldTeamColor("CDR", dark, InterfaceStyle::Light).value(InterfaceStyle::Light);
    EXPECT_NEAR(lighter.r, 0.3, 1e-9);
    EXPECT_NEAR(lighter.b, 1.0, 1e-9);  // capped
    const ColorComponents darker =
        fieldTeamColor("SUN", dark, InterfaceStyle::Light).value(InterfaceStyle::Light);
    EXPECT_NEAR(darker.r, 0.0, 1e-9);
    EXPECT_NEAR(darker.g, 0.1, 1e-9);
}

}  // namespace
}  // namespace ostrel::testing
