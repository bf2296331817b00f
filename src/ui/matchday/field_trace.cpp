/*
 * Turns the engine's state after a step into positions, line styles and club colours for drawing
 * the last play. playTrace first picks start, end and return by the kind of play, then moves ends
 * that lie on a goal line into the end zone, and last settles the lines and whose colours they
 * take. Every spot goes through fieldFraction, so the yards must be paired with the club whose
 * goal they are counted to. The colour functions stand apart from this and only adjust a club's
 * colour for the field.
 */
#include "ui/matchday/field_trace.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ostrel {
namespace {

constexpr double inEndZone = 0.05;  // how far past a goal line a score is drawn
constexpr double tryFraction = 0.02;
constexpr Int fieldGoalBehindLine = 17;  // the kick is taken this far behind the line

// Fractions come from divisions and subtractions and are seldom exact: 1 - 98.0 / 100 is not quite
// 0.02, so equality needs a tolerance.
bool at(double fraction, double value) {
    return std::abs(fraction - value) < 1e-9;
}

// A play that ends on a goal line is drawn on into the end zone.
double intoEndZone(double end, double line) {
    if (at(end, line)) return line == 0 ? -inEndZone : 1 + inEndZone;
    return end;
}

struct FieldShift {
    const char* team;
    double amount;
};
// Clubs whose colours would be lost on the grass.
constexpr std::array<FieldShift, 7> kFieldShifts{{{"CDR", 20},
                                                  {"LKV", -10},
                                                  {"GLF", -10},
                                                  {"WTR", -10},
                                                  {"SUN", -20},
                                                  {"DLT", -20},
                                                  {"TMB", -20}}};

}  // namespace

// The same yardage is mirrored for the two clubs: 30 yards to goal is 0.3 for side 1 and 0.7 for
// side 0.
double fieldFraction(Int side, double yardsToGoal) {
    return side == 1 ? yardsToGoal / 100 : 1 - yardsToGoal / 100;
}

// A play over 0.25 of the field gives 25; one of 3 yards is raised to 10 and one of 60 is cut to
// 40.
double PlayTrace::arcHeight() const {
    return std::clamp(std::abs(end - start) * 100, 10.0, 40.0);
}

PlayTrace playTrace(const EngineState& e) {
    const PlayType type = e.curPlayType;
    // The possession is the one after the play, so following a turnover or a kick it is o that ran
    // the play and p that now has the ball.
    const Int p = e.possessionIdx, o = 1 - p;
    const double b = static_cast<double>(e.ballYardsToGoal);
    const double pb = static_cast<double>(e.prevBallYardsToGoal);
    const bool scrimmage = isScrimmagePlay(type);
    const bool kick = type == PlayType::punt || type == PlayType::kick;
    const bool missedFieldGoal =
        type == PlayType::fg && !e.prevFieldGoalGoodFlag && !e.prevTryPendingFlag;
    auto x = [](Int side, double yards) { return fieldFraction(side, yards); };

    PlayTrace t;
    t.playSide = t.ballSide = p;
    // Tested first, so a penalty overrides the kind of play. The start is worked back from the
    // present spot: at 40 yards to goal with playYards 10, the line runs from 50 to 40.
    if (e.prevPenaltyFlag) {
        t.start = x(p, b + static_cast<double>(e.playYards));
        t.end = x(p, b);
    } else if (scrimmage && e.prevPossessionChangeFlag) {
        // The old spot counts towards o's goal, the new one towards p's. Adding the return gives
        // the place of the turnover: now 60 yards from goal after a return of 15, the ball was
        // taken at 75.
        t.start = x(o, pb);
        t.end = x(p, b + static_cast<double>(e.turnoverReturnYards));
        t.returnEnd = x(p, b);
    } else if (scrimmage && e.prevSafetyFlag) {
        t.start = x(p, pb);
        // A hundred yards to goal is the club's own goal line, which the step further down carries
        // into the end zone.
        t.end = x(p, 100);
    } else if (scrimmage) {
        t.start = x(p, pb);
        t.end = x(p, b);
    } else if (kick && e.prevTouchbackFlag) {
        t.start = x(o, pb);
        t.end = x(p, 100);
        t.returnEnd = x(p, b);
    } else if (kick) {
        const Int returned = type == PlayType::punt ? e.puntReturnYards : e.kickoffReturnYards;
        t.start = x(o, pb);
        t.end = x(p, b + static_cast<double>(returned));
        t.returnEnd = x(p, b);
    } else if (type == PlayType::fg && e.prevFieldGoalGoodFlag) {
        // From 30 yards to goal the kick starts at 47 and ends 5 yards beyond the goal line.
        t.start = x(p, pb + fieldGoalBehindLine);
        t.end = x(p, -5);
    } else if (type == PlayType::fg) {
        // After a missed field goal the other club has the ball, but at a try the kicker is still
        // p.
        const Int kicker = e.prevTryPendingFlag ? p : o;
        t.start = x(kicker, pb + fieldGoalBehindLine);
        t.end = x(kicker, 0);
    }
    // Field goals are left out, so a miss stays drawn to the goal line itself.
    if (type != PlayType::fg) t.end = intoEndZone(intoEndZone(t.end, 0), 1);
    // A touchdown leaves the ball at the try's spot; the play is drawn into the end zone.
    if (e.tryPendingFlag) {
        if (at(t.end, tryFraction)) t.end = -inEndZone;
        if (at(t.end, 1 - tryFraction)) t.end = 1 + inEndZone;
    }
    if (e.prevTryPendingFlag && scrimmage) {
        // Replaces the ends chosen above and works from the yards gained instead of the ball's new
        // spot: from 2 yards out, a gain of 2 reaches 0 and is drawn into the end zone.
        t.start = x(p, pb);
        t.end = intoEndZone(intoEndZone(x(p, pb - static_cast<double>(e.playYards)), 0), 1);
    }

    t.hidden = e.prevNoPlayFlag && !e.prevPenaltyFlag;
    t.straight = e.prevPenaltyFlag || type == PlayType::rush || e.prevSackFlag;
    if (e.prevPenaltyFlag) {
        t.playLine = PlayTrace::Line::Dashed;
    } else if (t.returnEnd) {
        // The path belongs to the club that ran or kicked the play, while ballSide stays with the
        // club that ended up with the ball.
        t.playSide = o;
        if (kick) t.playLine = PlayTrace::Line::Dashed;
    } else if (missedFieldGoal) {
        t.playSide = o;
    }
    if (missedFieldGoal) t.ballSide = o;
    if (kick)
        t.returnLine = e.prevTouchbackFlag ? PlayTrace::Line::Dotted : PlayTrace::Line::Solid;
    else
        t.returnLine = PlayTrace::Line::Dashed;
    return t;
}

FirstDownMove firstDownMove(const EngineState& e) {
    const Int p = e.possessionIdx;
    const bool missedFieldGoal =
        e.curPlayType == PlayType::fg && !e.prevFieldGoalGoodFlag && !e.prevTryPendingFlag;
    // The old line has to be measured towards the goal of the club that had the ball then. With 60
    // yards to goal and 10 to gain it lay at 50 yards, and 1 - p is that club once possession has
    // changed.
    const Int oldSide = e.prevPossessionChangeFlag || missedFieldGoal ? 1 - p : p;
    return {
        fieldFraction(oldSide, static_cast<double>(e.prevBallYardsToGoal - e.prevYardsToFirstDown)),
        fieldFraction(p, static_cast<double>(e.ballYardsToGoal - e.yardsToFirstDown))};
}

Color shiftColor(const Color& color, double amount, InterfaceStyle style) {
    // The colour is resolved for the given style before shifting, so the result is a fixed colour
    // for that style. An amount of -20 takes 0.2 off each channel, and 0.1 ends at 0.
    const ColorComponents c = color.value(style);
    auto shift = [&](double v) { return std::clamp(v + amount / 100, 0.0, 1.0); };
    return Color::rgb(shift(c.r), shift(c.g), shift(c.b), c.a);
}

Color fieldTeamColor(const std::string& teamName, const Color& color, InterfaceStyle style) {
    for (const FieldShift& s : kFieldShifts)
        if (teamName == s.team) return shiftColor(color, s.amount, style);
    return color;
}

}  // namespace ostrel
