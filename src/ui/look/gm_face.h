// The GM's face as seven whole-number choices, and the nine part names they give (head, eyes,
// hair, beard, eyebrows, nose, mouth, glasses, clothes): the skin and head shape share one
// index, and the eyebrows, mouth, nose and eyes share another. Choices outside their lists are
// brought back into them before any name is built.
#pragma once

#include <string>
#include <vector>

#include "store/record.h"

namespace ostrel {

inline constexpr Int gmHeadCount = 20;     // 5 skin tones x 4 head shapes
inline constexpr Int gmFeatureCount = 80;  // 2 eyebrows x 2 mouths x 4 noses x 5 eyes
inline constexpr Int gmBeardCount = 7;
inline constexpr Int gmHairColorCount = 6;
inline constexpr Int gmGlassesCount = 5;
inline constexpr Int gmClothesCount = 2;

struct GmFace {
    Int headIndex = 0;
    Int hairIndex = 0;
    Int beardIndex = 0;
    Int colorIndex = 0;
    Int featureIndex = 0;
    Int glassesIndex = 0;
    Int clothesIndex = 0;
    // The hairstyles of the last build: all 19 for dark skin tones with the first hair colour,
    // else the first 12.
    std::vector<std::string> hairStyle;

    // The nine part names. Replaces the hairstyle list, clamps the hair choice to it and wraps
    // every other choice into its list, keeping the corrected values.
    std::vector<std::string> buildAppearance();
};

// Up: the next entry, or the first after the last. Down: the previous, or the last before the
// first.
Int stepUp(Int index, Int count);
Int stepDown(Int index, Int count);

}  // namespace ostrel
