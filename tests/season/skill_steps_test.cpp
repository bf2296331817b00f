// The skill steps of player development: drawn skills priced at the position, and a sheet's
// tally held inside the position's ranges.
#include "season/skill_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/random.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

TEST(SkillSteps, EveryPositionDrawsOnlySkillsItPrices) {
    seedRandom(3);
    const SkillDrawLists lists[] = {{growthPhysicalSkills, growthMentalTechSkills, 6},
                                    {declineTechSkills, declinePhysicalSkills, 4}};
    for (std::string_view position : positionList)
        for (const SkillDrawLists& drawLists : lists)
            for (int i = 0; i < 300; ++i) {
                const SkillStep step = drawSkillStep(position, drawLists);
                const std::string_view skill = skillKeys[step.skill];
                EXPECT_GT(step.price, 0);
                EXPECT_EQ(step.price, archetypeSkillWeight(position, skill)) << skill;
                const bool listed =
                    std::ranges::find(drawLists.first, skill) != drawLists.first.end() ||
                    std::ranges::find(drawLists.second, skill) != drawLists.second.end();
                EXPECT_TRUE(listed) << position << " " << skill;
            }
}

TEST(SkillSteps, TheTallyStaysInsideThePositionsRanges) {
    Skill sheet;
    sheet.playerPosition = "WR";
    sheet.burst = 98;
    sheet.speed = 76;
    sheet.catching = 80;
    sheet.vision = 60;
    SkillTally tally{};
    auto at = [](std::string_view skill) {
        return static_cast<std::size_t>(std::ranges::find(skillKeys, skill) - skillKeys.begin());
    };
    tally[at("burst")] = 3;   // the top of a receiver's burst is 99
    tally[at("speed")] = -4;  // the bottom of his speed is 74
    tally[at("catching")] = 2;
    addSkillTally(sheet, tally);
    EXPECT_EQ(sheet.burst, 99);
    EXPECT_EQ(sheet.speed, 74);
    EXPECT_EQ(sheet.catching, 82);
    EXPECT_EQ(sheet.vision, 60);  // no step, so not pulled into its range either
}

}  // namespace
}  // namespace ostrel
