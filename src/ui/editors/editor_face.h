// The face builder of the two editors: one option index per feature, the nine part names they
// give (named as the generators and the GM's face name them, so any stored face can be edited
// and a saved one shows unchanged everywhere), a stored face read back into indices, and the
// steps of the face buttons, alone or carried into an outer feature when the inner one wraps.
#pragma once

#include <string>
#include <vector>

#include "store/record.h"

namespace ostrel {

struct EditorFace {
    // The option index of each feature, 0 when the screen is made.
    Int skinVar = 0;
    Int shapeVar = 0;
    Int eyesVar = 0;
    Int hairStyleVar = 0;
    Int hairColorVar = 0;
    Int beardVar = 0;
    Int eyebrowsVar = 0;
    Int noseVar = 0;
    Int mouthVar = 0;
    Int glassesVar = 0;
    Int clothesVar = 0;
    // The hair styles of the last build: "a" to "s" for skin "3" to "5" with hair colour "1",
    // else "a" to "l".
    std::vector<std::string> hairStyleOpt;

    EditorFace();

    // The options of a feature, by its index field.
    const std::vector<std::string>& options(Int EditorFace::*feature) const;

    // Head, eyes, hair, beard, eyebrows, nose, mouth, glasses, clothes. Chooses the hair-style
    // list again and lowers a style the shorter list lacks to its last.
    std::vector<std::string> names();

    // The indices read from a stored face (glasses and clothes only when asked): a character
    // that is no option gives the first option, or "g" for the beard.
    void read(const std::vector<std::string>& appearance, bool withGlassesAndClothes);

    // One step with wrap at both ends.
    void step(Int EditorFace::*feature, bool up);
    // The inner feature steps; only when it wraps does the outer one step the same way.
    void stepPair(Int EditorFace::*inner, Int EditorFace::*outer, bool up);
};

}  // namespace ostrel
