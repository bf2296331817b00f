/*
 * Holds a face as one small option index per feature and turns it into part names and back. Naming
 * is left to GmFace: names packs the indices into its fields, lets it build, and takes back the
 * hair list and hair index it settled on. read goes the other way, picking single characters out
 * of the stored names and finding them in the option lists. Because the hair list depends on skin
 * and hair colour, read must set those and call names before it looks up the hair style.
 */
#include "ui/editors/editor_face.h"

#include <algorithm>
#include <optional>

#include "core/fatal.h"
#include "ui/look/gm_face.h"

namespace ostrel {
namespace {

// Both ends are included: '1' to '5' gives five one-character strings.
std::vector<std::string> faceOptionRun(char first, char last) {
    std::vector<std::string> out;
    for (char c = first; c <= last; ++c) out.emplace_back(1, c);
    return out;
}

// The option lists of the features; the hair style's list is the face's own.
struct FaceOptionRow {
    // The member pointer is the row's key, which options compares with the feature asked for.
    Int EditorFace::*feature;
    std::vector<std::string> options;
};
const std::vector<FaceOptionRow>& faceOptionRows() {
    // Built on the first call and kept, so options can return references into it.
    static const std::vector<FaceOptionRow> rows = {
        {&EditorFace::skinVar, faceOptionRun('1', '5')},
        {&EditorFace::shapeVar, faceOptionRun('a', 'd')},
        {&EditorFace::eyesVar, faceOptionRun('a', 'e')},
        {&EditorFace::hairColorVar, faceOptionRun('1', '6')},
        {&EditorFace::beardVar, faceOptionRun('a', 'g')},
        {&EditorFace::eyebrowsVar, faceOptionRun('a', 'b')},
        {&EditorFace::noseVar, faceOptionRun('a', 'd')},
        {&EditorFace::mouthVar, faceOptionRun('a', 'b')},
        {&EditorFace::glassesVar, faceOptionRun('a', 'e')},
        {&EditorFace::clothesVar, faceOptionRun('1', '2')},
    };
    return rows;
}

// Head shapes per skin tone and the mouth, nose and eyes choices folded into the GM face's
// shared indices, whose naming the editors reuse.
constexpr Int kShapesPerSkin = 4;
// These counts must equal the lengths of the lists above. If a list alone grew, two different
// faces would pack into the same index.
constexpr Int kEyeChoices = 5;
constexpr Int kNoseChoices = 4;
constexpr Int kMouthChoices = 2;

// The character of a stored name, when the name is there and long enough.
std::optional<char> storedFaceChar(const std::vector<std::string>& appearance, std::size_t entry,
                                   std::size_t at) {
    if (entry >= appearance.size() || at >= appearance[entry].size()) return std::nullopt;
    return appearance[entry][at];
}

Int faceOptionIndex(const std::vector<std::string>& options, std::optional<char> c, Int fallback) {
    // A missing character and one that is no option both end in the fallback, so damaged or short
    // names still give a valid index.
    if (!c) return fallback;
    const auto it = std::find(options.begin(), options.end(), std::string(1, *c));
    return it == options.end() ? fallback : static_cast<Int>(it - options.begin());
}

}  // namespace

// Starts with the shorter hair list, so the hair style can be looked up or stepped before the
// first build.
EditorFace::EditorFace() : hairStyleOpt(faceOptionRun('a', 'l')) {}

const std::vector<std::string>& EditorFace::options(Int EditorFace::*feature) const {
    if (feature == &EditorFace::hairStyleVar) return hairStyleOpt;
    for (const FaceOptionRow& row : faceOptionRows())
        if (row.feature == feature) return row.options;
    OSTREL_FATAL("no options for that face feature");
}

std::vector<std::string> EditorFace::names() {
    GmFace gm;
    // Each feature is one digit of a mixed-base number. Skin 2 and shape 3 give head 2 * 4 + 3 =
    // 11; eyebrows 1, mouth 0, nose 2 and eyes 3 give ((1 * 2 + 0) * 4 + 2) * 5 + 3 = 53.
    gm.headIndex = skinVar * kShapesPerSkin + shapeVar;
    gm.featureIndex =
        ((eyebrowsVar * kMouthChoices + mouthVar) * kNoseChoices + noseVar) * kEyeChoices + eyesVar;
    gm.hairIndex = hairStyleVar;
    gm.colorIndex = hairColorVar;
    gm.beardIndex = beardVar;
    gm.glassesIndex = glassesVar;
    gm.clothesIndex = clothesVar;
    std::vector<std::string> built = gm.buildAppearance();
    hairStyleOpt = gm.hairStyle;
    // Copied back with the list so that the index stays inside it.
    hairStyleVar = gm.hairIndex;
    return built;
}

void EditorFace::read(const std::vector<std::string>& appearance, bool withGlassesAndClothes) {
    auto at = [&](Int EditorFace::*feature, std::size_t entry, std::size_t character,
                  Int fallback = 0) {
        this->*feature = faceOptionIndex(options(feature),
                                         storedFaceChar(appearance, entry, character), fallback);
    };
    at(&EditorFace::skinVar, 0, 4);
    at(&EditorFace::shapeVar, 0, 5);
    at(&EditorFace::eyesVar, 1, 5);
    at(&EditorFace::hairColorVar, 2, 4);
    // The styles to read from depend on the skin and colour just read.
    hairStyleVar = 0;
    // Called only for its effect on hairStyleOpt; the names themselves are dropped.
    names();
    at(&EditorFace::hairStyleVar, 2, 5);
    // The fallback 6 is the position of "g" in "a" to "g".
    at(&EditorFace::beardVar, 3, 6, 6);
    at(&EditorFace::eyebrowsVar, 4, 9);
    at(&EditorFace::noseVar, 5, 5);
    at(&EditorFace::mouthVar, 6, 6);
    // Without them the two indices keep their earlier values.
    if (!withGlassesAndClothes) return;
    at(&EditorFace::glassesVar, 7, 8);
    at(&EditorFace::clothesVar, 8, 7);
}

void EditorFace::step(Int EditorFace::*feature, bool up) {
    const auto count = static_cast<Int>(options(feature).size());
    this->*feature = up ? stepUp(this->*feature, count) : stepDown(this->*feature, count);
}

void EditorFace::stepPair(Int EditorFace::*inner, Int EditorFace::*outer, bool up) {
    const auto count = static_cast<Int>(options(inner).size());
    // Tested before the step, because afterwards a wrapped index looks like any other. With four
    // options, going up from 3 gives 0 and moves the outer feature too.
    const bool wraps = up ? this->*inner >= count - 1 : this->*inner <= 0;
    step(inner, up);
    if (wraps) step(outer, up);
}

}  // namespace ostrel
