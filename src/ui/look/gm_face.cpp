/*
 * Turns the GM's numeric choices into part names. buildAppearance works in a fixed order: it wraps
 * the indexes, splits the head index into skin and shape, picks the hairstyles that skin and
 * colour allow, fits the hair choice to them, and only then looks up the names. Corrected indexes
 * stay in the struct, so a caller moving on with stepUp or stepDown starts from a valid choice.
 */
#include "ui/look/gm_face.h"

#include <array>

namespace ostrel {
namespace {

constexpr std::array<Int, 5> skinRand{1, 2, 3, 4, 5};
constexpr std::array<const char*, 4> headShape{"a", "b", "c", "d"};
constexpr std::array<const char*, gmBeardCount> beardStyleBase{"a", "b", "c", "d", "e", "f", "g"};
constexpr std::array<Int, gmHairColorCount> hairColor{1, 2, 3, 4, 5, 6};
constexpr std::array<const char*, 5> eyeRand{"a", "b", "c", "d", "e"};
constexpr std::array<const char*, 2> eyebrowStyle{"a", "b"};
constexpr std::array<const char*, 2> mouthStyle{"a", "b"};
constexpr std::array<const char*, 4> noseStyle{"a", "b", "c", "d"};
constexpr std::array<const char*, gmGlassesCount> glassesType{"a", "b", "c", "d", "e"};
constexpr std::array<Int, gmClothesCount> clothesType{1, 2};
// These tie the table sizes to the counts used for wrapping, so a wrapped index cannot point past
// a table.
static_assert(skinRand.size() * headShape.size() == gmHeadCount);
static_assert(eyebrowStyle.size() * mouthStyle.size() * noseStyle.size() * eyeRand.size() ==
              gmFeatureCount);

// Hairstyles "a" ... "s"; the last seven grow only in the first colour on darker skin.
constexpr Int allHairStyles = 19;
constexpr Int commonHairStyles = 12;
// An index into skinRand, not a tone number: tones 3, 4 and 5 count as dark.
constexpr std::size_t firstDarkSkin = 2;

Int wrap(Int index, Int count) {
    // In C++ the remainder keeps the sign of the dividend, so -1 % 20 is -1; adding the count and
    // taking the remainder again gives 19. The count must be above 0.
    return ((index % count) + count) % count;
}

// Some styles are drawn in two versions, one for the rounder head shapes "a" and "c".
std::string shapeVariant(const std::string& style, const std::string& variantStyle,
                         std::size_t shape) {
    if (style != variantStyle) return style;
    return style + (shape == 0 || shape == 2 ? "1" : "2");
}

}  // namespace

Int stepUp(Int index, Int count) {
    return index + 1 < count ? index + 1 : 0;
}

Int stepDown(Int index, Int count) {
    // Only 0 goes round to the end.
    return index == 0 ? count - 1 : index - 1;
}

std::vector<std::string> GmFace::buildAppearance() {
    headIndex = wrap(headIndex, gmHeadCount);
    colorIndex = wrap(colorIndex, gmHairColorCount);
    beardIndex = wrap(beardIndex, gmBeardCount);
    featureIndex = wrap(featureIndex, gmFeatureCount);
    glassesIndex = wrap(glassesIndex, gmGlassesCount);
    clothesIndex = wrap(clothesIndex, gmClothesCount);

    // Head index 13 gives skin 13 / 4 = 3 and shape 13 % 4 = 1, hence "Head4b".
    const auto skin = static_cast<std::size_t>(headIndex) / headShape.size();
    const auto shape = static_cast<std::size_t>(headIndex) % headShape.size();
    const Int styles = skin >= firstDarkSkin && colorIndex == 0 ? allHairStyles : commonHairStyles;
    hairStyle.clear();
    for (Int i = 0; i < styles; ++i)
        hairStyle.push_back(std::string(1, static_cast<char>('a' + i)));
    // The hair choice is clamped, not wrapped: style 15, kept while the colour changes from the
    // first to the second, becomes 11, the last common style "l".
    if (hairIndex >= styles) hairIndex = styles - 1;
    if (hairIndex < 0) hairIndex = 0;

    const auto feature = static_cast<std::size_t>(featureIndex);
    // The strides are products of the smaller tables: 5 eyes, 4 x 5 = 20, 2 x 4 x 5 = 40. Index 67
    // gives eyebrow 1, mouth 27 / 20 = 1, nose 7 / 5 = 1 and eyes 2. If a table changes size,
    // these numbers must change too; the assertion above checks only the full product.
    const std::size_t eyebrow = feature / 40, mouth = feature % 40 / 20, nose = feature % 20 / 5,
                      eyes = feature % 5;
    const std::string skinText = std::to_string(skinRand[skin]);
    const std::string colorText = std::to_string(hairColor[static_cast<std::size_t>(colorIndex)]);
    // The order is that of the FaceStack layers, which take the entries by position.
    return {
        "Head" + skinText + headShape[shape],
        std::string("Eyes1") + eyeRand[eyes],
        "Hair" + colorText +
            shapeVariant(hairStyle[static_cast<std::size_t>(hairIndex)], "r", shape),
        "Beard" + colorText +
            shapeVariant(beardStyleBase[static_cast<std::size_t>(beardIndex)], "f", shape),
        "Eyebrows" + colorText + eyebrowStyle[eyebrow],
        "Nose" + skinText + noseStyle[nose],
        "Mouth" + skinText + mouthStyle[mouth],
        std::string("Glasses1") + glassesType[static_cast<std::size_t>(glassesIndex)],
        "Clothes" + std::to_string(clothesType[static_cast<std::size_t>(clothesIndex)]),
    };
}

}  // namespace ostrel
