// The GM's face from its seven choices: the shared head and feature indices, the hairstyles
// that depend on skin and colour, the two-version styles, and choices outside their lists.
#include "ui/look/gm_face.h"

#include <gtest/gtest.h>

namespace ostrel::testing {
namespace {

GmFace face(Int head, Int hair, Int beard, Int color, Int feature, Int glasses = 0,
            Int clothes = 0) {
    GmFace f;
    f.headIndex = head, f.hairIndex = hair, f.beardIndex = beard, f.colorIndex = color;
    f.featureIndex = feature, f.glassesIndex = glasses, f.clothesIndex = clothes;
    return f;
}

TEST(GmFace, PartNamesFromTheChoices) {
    struct Case {
        GmFace face;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {face(0, 0, 0, 0, 0),
         {"Head1a", "Eyes1a", "Hair1a", "Beard1a", "Eyebrows1a", "Nose1a", "Mouth1a", "Glasses1a",
          "Clothes1"}},
        // Skin 5 shape d; features 79: eyebrows b, mouth b, nose d, eyes e.
        {face(19, 11, 6, 5, 79, 4, 1),
         {"Head5d", "Eyes1e", "Hair6l", "Beard6g", "Eyebrows6b", "Nose5d", "Mouth5b", "Glasses1e",
          "Clothes2"}},
        // 47: eyebrows b, mouth a, nose b, eyes c.
        {face(9, 2, 1, 2, 47),
         {"Head3b", "Eyes1c", "Hair3c", "Beard3b", "Eyebrows3b", "Nose3b", "Mouth3a", "Glasses1a",
          "Clothes1"}},
        // Hairstyle "r" and beard "f" have a version for round heads (a, c) and one for others.
        {face(8, 17, 5, 0, 0),
         {"Head3a", "Eyes1a", "Hair1r1", "Beard1f1", "Eyebrows1a", "Nose3a", "Mouth3a", "Glasses1a",
          "Clothes1"}},
        {face(9, 17, 5, 3, 0),
         {"Head3b", "Eyes1a", "Hair4l", "Beard4f2", "Eyebrows4a", "Nose3a", "Mouth3a", "Glasses1a",
          "Clothes1"}},
        {face(10, 17, 5, 3, 0),
         {"Head3c", "Eyes1a", "Hair4l", "Beard4f1", "Eyebrows4a", "Nose3a", "Mouth3a", "Glasses1a",
          "Clothes1"}},
    };
    for (const Case& c : cases) {
        GmFace f = c.face;
        EXPECT_EQ(f.buildAppearance(), c.names) << c.names[0];
    }
}

TEST(GmFace, DarkerSkinWithTheFirstColourHasMoreHairstylesAndOthersClampTheChoice) {
    GmFace f = face(8, 17, 0, 0, 0);  // skin tone 3
    EXPECT_EQ(f.buildAppearance()[2], "Hair1r1");
    EXPECT_EQ(f.hairStyle.size(), 19u);
    f.colorIndex = 1;
    EXPECT_EQ(f.buildAppearance()[2], "Hair2l");
    EXPECT_EQ(f.hairIndex, 11) << "clamped to the shorter list and kept";
    f.colorIndex = 0;
    f.buildAppearance();
    EXPECT_EQ(f.hairIndex, 11);

    GmFace light = face(4, 18, 0, 0, 0);  // skin tone 2: twelve styles in every colour
    EXPECT_EQ(light.buildAppearance()[2], "Hair1l");
    EXPECT_EQ(light.hairStyle.size(), 12u);
}

TEST(GmFace, ChoicesOutsideTheirListsComeBackIntoThem) {
    // Stored defaults could hold anything; no name reads past a list.
    GmFace f = face(23, -4, 9, -1, 85, 7, -3);
    const auto names = f.buildAppearance();
    EXPECT_EQ(names,
              (std::vector<std::string>{"Head1d", "Eyes1a", "Hair6a", "Beard6c", "Eyebrows6a",
                                        "Nose1b", "Mouth1a", "Glasses1c", "Clothes2"}));
    EXPECT_EQ(f.headIndex, 3);
    EXPECT_EQ(f.hairIndex, 0);
    EXPECT_EQ(f.beardIndex, 2);
    EXPECT_EQ(f.colorIndex, 5);
    EXPECT_EQ(f.featureIndex, 5);
    EXPECT_EQ(f.glassesIndex, 2);
    EXPECT_EQ(f.clothesIndex, 1);
}

TEST(GmFace, StepsWrapAtBothEnds) {
    EXPECT_EQ(stepUp(19, gmHeadCount), 0);
    EXPECT_EQ(stepDown(0, gmHeadCount), 19);
    EXPECT_EQ(stepUp(3, gmBeardCount), 4);
    EXPECT_EQ(stepDown(4, gmBeardCount), 3);
}

}  // namespace
}  // namespace ostrel::testing
