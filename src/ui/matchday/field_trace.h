// Where the live game's field draws the last play: the field is a strip from the home club's
// goal line (fraction 0, the end it attacks) to the away club's (fraction 1), fractions beyond
// lie in the end zones. From the engine's state after a step come the play's start and end,
// a return's end for kicks and turnovers, how each line looks, and where the first-down line
// moves from and to. The screen turns fractions into points on its perspective field.
#pragma once

#include <optional>
#include <string>

#include "sim/game_engine.h"
#include "ui/kit/color.h"

namespace ostrel {

// The field fraction of a spot `yardsToGoal` from the goal that club `side` attacks.
double fieldFraction(Int side, double yardsToGoal);

struct PlayTrace {
    enum class Line { Solid, Dashed, Dotted };
    double start = 0;
    double end = 0;
    std::optional<double> returnEnd;  // kicks and turnovers
    bool hidden = false;              // play path and ball: a step without a live play
    bool straight = false;            // a run, a sack or a penalty: no arc
    Line playLine = Line::Solid;
    Line returnLine = Line::Solid;
    Int playSide = 0;  // the club whose field colour draws the play path
    Int ballSide = 0;  // ... and the ball
    // The height of the arc of a pass or kick, in points: the yards it covers, 10 to 40.
    double arcHeight() const;
};

PlayTrace playTrace(const EngineState& e);

struct FirstDownMove {
    double from = 0;
    double to = 0;
};
FirstDownMove firstDownMove(const EngineState& e);

// A club's colour on the field: a few clubs' colours are lightened or darkened there to stand
// out on the grass.
Color fieldTeamColor(const std::string& teamName, const Color& color, InterfaceStyle style);
// Adds amount / 100 to red, green and blue, each kept within 0 and 1, alpha kept.
Color shiftColor(const Color& color, double amount, InterfaceStyle style);

}  // namespace ostrel
