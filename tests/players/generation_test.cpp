// Rating ceilings, generated traits and skills, and faces.
#include "players/generation.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/random.h"
#include "players/face.h"
#include "tables/positions.h"
#include "tables/skills.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

TEST(Generation, CeilingsFollowThePositionBuckets) {
    seedRandom(11);
    for (std::string_view position : positionList) {
        Int lowest = 99, highest = 60;
        for (int i = 0; i < 4000; ++i) {
            const Int e = drawPositionRating(position);
            lowest = std::min(lowest, e);
            highest = std::max(highest, e);
        }
        // The percentile is at least 5, so a first bucket ending below 5 (WR 0, CB 0, S 3,
        // DE 4) is never chosen.
        const bool firstBucketEmpty =
            position == "WR" || position == "CB" || position == "S" || position == "DE";
        EXPECT_EQ(lowest, firstBucketEmpty ? 65 : 60) << position;
        EXPECT_EQ(highest, 99) << position;
    }
    // A kicker lands in the first bucket (60-65) for 21 draws in 100, and only that bucket
    // gives 60 to 64: 21% x 5/6 = 17.5%.
    int below65 = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) below65 += drawPositionRating("K") < 65;
    EXPECT_NEAR(below65 / double(draws), 0.175, 0.015);
}

TEST(Generation, AttributesReachTheCeilingLessTheGain) {
    seedRandom(5);
    for (std::string_view position : positionList) {
        double errorSum = 0;
        int players = 0;
        for (Int ceiling = 60; ceiling <= 99; ceiling += 3) {
            for (Int gain : {0, 12, -6}) {
                AttributeSet set = generatePlayerAttributes(position, ceiling, gain);
                ASSERT_EQ(set.size(), 62u);
                EXPECT_EQ(set.at("potential"), std::max<Int>(gain, 0));
                EXPECT_EQ(set.at("stamina"), 0);
                for (std::string_view trait : {"discipline", "greed", "loyalty", "ambition",
                                               "personality", "workEthic", "injuryProne"}) {
                    EXPECT_GE(set.at(trait), 1);
                    EXPECT_LE(set.at(trait), 99);
                }
                for (std::string_view skill : skillKeys) {
                    const SkillRange* range = skillRangeByPosition(skill, position);
                    const Int v = set.at(skill);
                    if (!range) {
                        EXPECT_EQ(v, 0) << position << " " << skill;
                        continue;
                    }
                    // Only lowering takes a skill under its range, and never under 30.
                    EXPECT_LE(v, range->high) << position << " " << skill;
                    EXPECT_GE(v, gain == 0 ? range->low : std::min<Int>(range->low, 30))
                        << position << " " << skill;
                }
                const Int expected = std::max<Int>(gain >= 0 ? ceiling - gain : ceiling + gain, 40);
                const Int error = set.at("ALLavg") - expected;
                EXPECT_LE(std::abs(error), 15)
                    << position << " ceiling " << ceiling << " gain " << gain;
                errorSum += static_cast<double>(error);
                ++players;
            }
        }
        EXPECT_LT(std::abs(errorSum / players), 2.0) << position;
    }
}

TEST(Generation, LinkedSkillsStayCloseToTheirPartners) {
    seedRandom(9);
    // With no fitting needed (the ceiling matches the draw) linked skills stay near; check the
    // structure over many draws: a QB's deep accuracy follows his medium accuracy.
    int farApart = 0;
    for (int i = 0; i < 500; ++i) {
        AttributeSet set = generatePlayerAttributes("QB", 80, 0);
        farApart += std::abs(set.at("dPassAcc") - set.at("mPassAcc")) > 25;
    }
    EXPECT_LT(farApart, 25);
    EXPECT_EQ(generatePlayerAttributes("OT", 75, 0).at("sPassAcc"), 0);
}

TEST(Faces, NinePartsInOrder) {
    seedRandom(21);
    const char* prefixes[] = {"Head", "Eyes1", "Hair",     "Beard",  "Eyebrows",
                              "Nose", "Mouth", "Glasses1", "Clothes"};
    std::map<std::string, int> staffGlasses;
    for (int i = 0; i < 3000; ++i) {
        const std::string_view who = i % 2 ? positionList[static_cast<std::size_t>(i) % 15]
                                           : staffRoleList[static_cast<std::size_t>(i) % 9];
        const Int age = 22 + i % 45;
        const auto face = makeRandomFace(who, age);
        ASSERT_EQ(face.size(), 9u);
        for (std::size_t p = 0; p < 9; ++p) EXPECT_EQ(face[p].rfind(prefixes[p], 0), 0u) << face[p];
        const char tone = face[0][4];
        const char build = face[0][5];
        EXPECT_TRUE(tone >= '1' && tone <= '5');
        EXPECT_EQ(face[0].size(), 6u);
        EXPECT_EQ(build == 'a' || build == 'b', age < 30) << face[0];
        // Hair, beard and eyebrows share one colour; nose and mouth the head's tone.
        const char colour = face[2][4];
        EXPECT_EQ(face[3][5], colour);
        EXPECT_EQ(face[4][8], colour);
        EXPECT_EQ(face[5][4], tone);
        EXPECT_EQ(face[6][5], tone);
        EXPECT_EQ(colour == '6', age >= 46) << face[2];
        // Two-cut styles follow the build.
        const bool firstCut = build == 'a' || build == 'c';
        if (face[2].back() == '1' || face[2].back() == '2') {
            EXPECT_EQ(face[2], std::string("Hair") + colour + (firstCut ? "r1" : "r2"));
        }
        if (face[3].size() == 8) {
            EXPECT_EQ(face[3].substr(6), firstCut ? "f1" : "f2");
        }
        if (i % 2) {
            EXPECT_EQ(face[7], "Glasses1e");
        } else {
            ++staffGlasses[face[7]];
        }
        EXPECT_TRUE(face[8] == "Clothes1" || face[8] == "Clothes2");
    }
    // Staff: a to d one in six each, e one in three.
    EXPECT_EQ(staffGlasses.size(), 5u);
    EXPECT_NEAR(staffGlasses["Glasses1e"] / 1500.0, 1.0 / 3, 0.05);
    EXPECT_NEAR(staffGlasses["Glasses1a"] / 1500.0, 1.0 / 6, 0.04);
}

TEST(Faces, TonesAndBuildsByPosition) {
    seedRandom(4);
    for (int i = 0; i < 200; ++i) {
        const auto cb = makeRandomFace("CB", 25);
        EXPECT_TRUE(cb[0] == "Head4a" || cb[0] == "Head5a") << cb[0];
        const auto kicker = makeRandomFace("K", 31);
        EXPECT_TRUE(kicker[0] == "Head1c" || kicker[0] == "Head2c") << kicker[0];
        const auto guard = makeRandomFace("OG", 24);
        EXPECT_EQ(guard[0].back(), 'b');
        const char te = makeRandomFace("TE", 33)[0].back();
        EXPECT_TRUE(te == 'c' || te == 'd');
    }
    // Dark tones (3 and above) under 46 have the first hair colour.
    for (int i = 0; i < 200; ++i) {
        const auto face = makeRandomFace("RB", 26);
        if (face[0][4] >= '3') {
            EXPECT_EQ(face[2][4], '1') << face[2];
        }
    }
}

}  // namespace
}  // namespace ostrel
