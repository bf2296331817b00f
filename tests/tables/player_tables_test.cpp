// The player reference tables: sizes, sums, orders and the keys one table looks up in another.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "core/save_check.h"
#include "tables/grades.h"
#include "tables/positions.h"
#include "tables/salaries.h"
#include "tables/skills.h"
#include "tables/stats.h"

namespace ostrel {
namespace {

// Keeps the table's order and any repeats, so comparing the result with positions catches a
// missing, extra, doubled or swapped row.
template <class C>
std::vector<std::string_view> keysOf(const C& rows) {
    std::vector<std::string_view> keys;
    for (const auto& row : rows) keys.push_back(row.key);
    return keys;
}

// Puts the second list after the first without dropping repeats, which lets a later size check
// notice a key that stands in both.
template <class A, class B>
std::vector<std::string_view> joined(const A& a, const B& b) {
    std::vector<std::string_view> out;
    for (std::string_view key : a) out.push_back(key);
    for (std::string_view key : b) out.push_back(key);
    return out;
}

// A vector copy of positionList, so that it compares directly with what keysOf and joined return.
const std::vector<std::string_view> positions(positionList.begin(), positionList.end());

TEST(PlayerTables, PositionGroupsAndSkillGroups) {
    // This fixes the order of positionList too: offence first, then defence, then K and P at the
    // end.
    EXPECT_EQ(
        joined(joined(offPositionList, defPositionList), std::array<std::string_view, 2>{"K", "P"}),
        positions);
    EXPECT_EQ(std::set<std::string_view>(skillKeys.begin(), skillKeys.end()).size(), 27u);
    // The split is by place: the first five skill keys are the physical ones and the rest are not.
    // A key added or moved across that boundary breaks this check and the next.
    EXPECT_EQ(
        std::vector<std::string_view>(nonPhysicalSkillKeys.begin(), nonPhysicalSkillKeys.end()),
        std::vector<std::string_view>(skillKeys.begin() + 5, skillKeys.end()));
    EXPECT_EQ(
        std::vector<std::string_view>(growthPhysicalSkills.begin(), growthPhysicalSkills.end()),
        std::vector<std::string_view>(skillKeys.begin(), skillKeys.begin() + 5));
    EXPECT_EQ(declinePhysicalSkills, growthPhysicalSkills);
    EXPECT_EQ(declineTechSkills, techSkillKeys);
    EXPECT_EQ(
        std::vector<std::string_view>(growthMentalTechSkills.begin(), growthMentalTechSkills.end()),
        joined(mentalSkillKeys, techSkillKeys));
    // Physical, mental and technical skills together are the 27 skills.
    auto all = joined(joined(growthPhysicalSkills, mentalSkillKeys), techSkillKeys);
    EXPECT_EQ(std::set<std::string_view>(all.begin(), all.end()),
              std::set<std::string_view>(skillKeys.begin(), skillKeys.end()));
    // The set comparison above would hide a skill listed in two groups. The plain count of 27
    // rules that out.
    EXPECT_EQ(all.size(), 27u);
}

TEST(PlayerTables, PerPositionNumbers) {
    EXPECT_EQ(keysOf(positionNumbers), positions);
    Int roster = 0, starters = 0, draft = 0;
    for (const auto& row : positionNumbers) {
        roster += row.roster;
        starters += row.starters;
        draft += row.draftClass;
        EXPECT_LE(row.starters, row.roster) << row.key;
        EXPECT_GE(row.archetypes.size(), 1u) << row.key;
    }
    // These totals run over all positions, so changing one position's number means balancing it
    // elsewhere or changing the total here.
    EXPECT_EQ(roster, 53);
    EXPECT_EQ(starters, 27);
    EXPECT_EQ(draft, 320);
    EXPECT_EQ(positionValueWeight["QB"], 25);
    EXPECT_EQ(positionRetireAge["RB"], 31);
    EXPECT_EQ(positionGenPercent["CB"], 50);
    EXPECT_EQ(positionTeamWeight["K"], 1);
    EXPECT_EQ(positionArchetypes["MLB"][2], "Dcover");
    EXPECT_EQ(positionIndex("P"), 14u);
    // An unknown name gives nullopt from positionIndex, while indexing a table with one throws.
    EXPECT_EQ(positionIndex("Free Agent"), std::nullopt);
    // The tables are read by the positions players hold in a save.
    EXPECT_THROW(positionStarterCounts["LB"], DamagedSave);
}

TEST(PlayerTables, DepthWeightSums) {
    // Rebuilds the running sums from the weights, so a weight cannot be edited without its stored
    // sums.
    auto running = [](const std::array<Int, 5>& weights) {
        std::array<Int, 5> sums{};
        std::partial_sum(weights.begin(), weights.end(), sums.begin());
        return sums;
    };
    EXPECT_EQ(running(depthChartWeights), depthChartWeightSums);
    EXPECT_EQ(running(needDepthWeights), needDepthWeightSums);
    EXPECT_EQ(unitDepthWeights, depthChartWeights);
    // Taken apart, these sums are the single weights 100, 55, 28, 18 and 9.
    EXPECT_EQ(unitDepthWeightSums, (std::array<Int, 5>{100, 155, 183, 201, 210}));
    EXPECT_EQ(draftPosCount().size(), 15u);
    EXPECT_EQ(draftPosNeed().at("QB"), 0);
}

TEST(PlayerTables, ArchetypeWeightsCoverEveryArchetypeAndPosition) {
    auto keys = archetypeSkillWeightKeys();
    // The 34 keys are the 19 archetypes plus the 15 positions, which have weight rows of their
    // own.
    EXPECT_EQ(keys.size(), 34u);
    std::set<std::string_view> archetypes;
    for (const auto& row : positionNumbers)
        archetypes.insert(row.archetypes.begin(), row.archetypes.end());
    // Collected in a set, so an archetype listed under several positions counts once.
    EXPECT_EQ(archetypes.size(), 19u);
    std::set<std::string_view> expected(archetypes);
    expected.insert(positionList.begin(), positionList.end());
    EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()), expected);

    for (std::string_view key : keys) {
        Int sum = 0;
        for (const SkillWeight& w : archetypeSkillWeights(key)) {
            EXPECT_NE(std::find(skillKeys.begin(), skillKeys.end(), w.skill), skillKeys.end())
                << key;
            // A skill that does not count is left out of the row instead of being listed with 0.
            // The lookup then answers 0 for it, as for OLpass and catching below.
            EXPECT_GT(w.weight, 0) << key;
            sum += w.weight;
        }
        // The conditional binds looser than the two comparisons, so both RBpower and RB are held
        // to 99 and every other key to 100.
        EXPECT_EQ(sum, key == "RBpower" || key == "RB" ? 99 : 100) << key;
    }
    EXPECT_EQ(archetypeSkillWeight("QBgunslinger", "dPassAcc"), 22);
    EXPECT_EQ(archetypeSkillWeight("Kleg", "power"), 40);
    EXPECT_EQ(archetypeSkillWeight("Dcover", "tackle"), 25);
    EXPECT_EQ(archetypeSkillWeight("OLpass", "catching"), 0);
}

TEST(PlayerTables, SkillRanges) {
    for (std::string_view skill : skillKeys) {
        bool any = false;
        for (std::string_view position : positionList) {
            const SkillRange* range = skillRangeByPosition(skill, position);
            // A null range is a normal answer for a skill that has none at this position. The flag
            // only demands that each skill has a range somewhere.
            if (!range) continue;
            any = true;
            EXPECT_LT(range->low, range->high) << skill << " " << position;
            EXPECT_LE(range->high, 99) << skill << " " << position;
        }
        EXPECT_TRUE(any) << skill;
    }
    EXPECT_EQ(skillRangeByPosition("catching", "QB"), nullptr);
    EXPECT_EQ(skillRangeByPosition("sPassAcc", "OT"), nullptr);
    // Must stop the test on null, since the next line reads through the pointer.
    ASSERT_NE(skillRangeByPosition("rushBlock", "QB"), nullptr);
    EXPECT_EQ(skillRangeByPosition("rushBlock", "QB")->low, 20);
    EXPECT_EQ(skillRangeByPosition("burst", "RB")->high, 93);
    EXPECT_EQ(skillRangeByPosition("blockShedding", "MLB")->low, 50);
    EXPECT_EQ(skillRangeByPosition("kickAccuracy", "P")->low, 60);
    // A known skill without a range at a position gives null, but an unknown skill ends the
    // program. The death check runs in a child process and matches the error text, so rewording
    // that message fails the test.
    EXPECT_DEATH(skillRangeByPosition("stamina", "QB"), "no entry \"stamina\"");
}

TEST(PlayerTables, SalaryEras) {
    EXPECT_EQ(keysOf(positionSalaries), positions);
    // Entry 0 is the low end and is the same for every position within an era. Only the high end
    // differs by position, and it may not fall from one era to the next.
    for (const auto& row : positionSalaries) {
        EXPECT_EQ(row.era2024[0], 700) << row.key;
        EXPECT_EQ(row.era2025[0], 800) << row.key;
        EXPECT_EQ(row.era2026[0], 800) << row.key;
        EXPECT_LE(row.era2024[1], row.era2025[1]) << row.key;
        EXPECT_LE(row.era2025[1], row.era2026[1]) << row.key;
    }
    struct Case {
        Int firstSeason;
        Int cap;
        Int qbMax;
    };
    // Seasons outside the table take the nearest era: 2023 is given the 2024 figures and 2030
    // those of 2026.
    for (Case c : {Case{2023, 208'000'000, 45000}, Case{2024, 208'000'000, 45000},
                   Case{2025, 255'400'000, 55000}, Case{2026, 279'200'000, 60000},
                   Case{2030, 279'200'000, 60000}}) {
        const SalaryCapEra& era = salaryCapEraOf(c.firstSeason);
        EXPECT_EQ(era.salaryCap, c.cap) << c.firstSeason;
        // The era holds a pointer to member that selects its column in a salary row. The inner
        // parentheses are needed because indexing binds tighter than the member access.
        EXPECT_EQ((positionSalaries[0].*era.ranges)[1], c.qbMax) << c.firstSeason;
    }
    // The braces hold a comma, which the macro would take as a separator between arguments without
    // the extra parentheses.
    EXPECT_EQ(positionSalaryRange2026["S"], (SalaryRange{800, 21000}));
    EXPECT_EQ(rookieSalaryByRound["4+"], (SalaryRange{1000, 1200}));
}

TEST(PlayerTables, RatingDistributions) {
    EXPECT_EQ(keysOf(positionDistributions), positions);
    // Each row is cumulative per mille, from 0 to 1000. Equal neighbours are accepted, since a
    // step of the scale may hold nobody.
    for (const auto& row : positionDistributions) {
        EXPECT_EQ(row.perMille.front(), 0) << row.key;
        EXPECT_EQ(row.perMille.back(), 1000) << row.key;
        EXPECT_TRUE(std::is_sorted(row.perMille.begin(), row.perMille.end())) << row.key;
    }
    // Going from a rating of 80 to 82 adds 64 per mille, from 550 to 614.
    EXPECT_DOUBLE_EQ(*ratingPerMille(positionRatingDistribution["QB"], 82), 614);
    EXPECT_DOUBLE_EQ(*ratingPerMille(positionRatingDistribution["QB"], 80), 550);
    EXPECT_DOUBLE_EQ(*ratingPerMille(positionRatingDistribution["RB"], 100), 1000);
    EXPECT_DOUBLE_EQ(*ratingPerMille(positionRatingDistribution["RB"], 0), 0);
    // Both ends of the scale, 0 and 100, have an answer; one past the top gives nullopt.
    EXPECT_EQ(ratingPerMille(positionRatingDistribution["RB"], 101), std::nullopt);
}

TEST(PlayerTables, StarsAndGrades) {
    struct Case {
        Int rating;
        Int halfStars;
    };
    // The pairs sit on either side of a step: 44 earns nothing and 45 the first half star, 89
    // earns nine and 90 ten. From there the count stays at ten, as 95 shows.
    for (Case c : {Case{44, 0}, Case{45, 1}, Case{89, 9}, Case{90, 10}, Case{95, 10}, Case{0, 0}})
        EXPECT_EQ(halfStarCount(c.rating), c.halfStars) << c.rating;
    // A cutoff belongs to the better grade: 49 is F and 50 already E. The same function reads both
    // tables, so the letter depends on which is passed: 84 is a B for scouting, while 80 is an A
    // for interviews.
    EXPECT_EQ(gradeLetter(scoutGradeCutoffs, 49), "F");
    EXPECT_EQ(gradeLetter(scoutGradeCutoffs, 50), "E");
    EXPECT_EQ(gradeLetter(scoutGradeCutoffs, 70), "C");
    EXPECT_EQ(gradeLetter(scoutGradeCutoffs, 84), "B");
    EXPECT_EQ(gradeLetter(scoutGradeCutoffs, 100), "A");
    EXPECT_EQ(gradeLetter(interviewGradeCutoffs, 80), "A");
    EXPECT_EQ(gradeLetter(interviewGradeCutoffs, 79), "B");
    EXPECT_EQ(gradeLetter(interviewGradeCutoffs, 14), "F");
    // Scores below zero still get the lowest letter.
    EXPECT_EQ(gradeLetter(interviewGradeCutoffs, -3), "F");
}

TEST(PlayerTables, JerseyRangesAreOrderedPairsInsideTheAllowedOnes) {
    EXPECT_EQ(keysOf(positionJerseys), positions);
    for (const auto& row : positionJerseys) {
        for (const JerseyRanges& ranges : {row.allowed, row.preferred}) {
            // Ranges are stored flat as low, high, low, high, so a row has one or two of them. An
            // odd size would make the loop below read past the end.
            ASSERT_TRUE(ranges.size() == 2 || ranges.size() == 4) << row.key;
            for (std::size_t i = 0; i < ranges.size(); i += 2)
                EXPECT_LE(ranges[i], ranges[i + 1]) << row.key;
        }
        // Every preferred number is allowed.
        for (std::size_t i = 0; i < row.preferred.size(); i += 2) {
            // Tests every number, not just the ends, because a range could bridge a gap. With 10
            // to 19 and 80 to 89 allowed, a preferred 15 to 85 has both ends allowed but not 50.
            for (Int n = row.preferred[i]; n <= row.preferred[i + 1]; ++n) {
                bool allowed = false;
                for (std::size_t j = 0; j < row.allowed.size(); j += 2)
                    allowed = allowed || (row.allowed[j] <= n && n <= row.allowed[j + 1]);
                EXPECT_TRUE(allowed) << row.key << " " << n;
            }
        }
    }
    EXPECT_EQ(jerseyAllowedRanges["WR"].list().size(), 4u);
    EXPECT_EQ(jerseyPreferredRanges["RB"][0], 20);
}

TEST(PlayerTables, StatisticsTables) {
    // This pair runs downwards, 7 and then 2, so entry 0 of a range cannot be taken for its lower
    // bound.
    EXPECT_EQ(collegeStatRanges["Int"][0], 7);
    EXPECT_EQ(collegeStatRanges["Int"][1], 2);
    EXPECT_EQ(collegeStatRanges["Injury"].size(), 3u);
    EXPECT_EQ(collegeStatRanges["Games"][0], collegeStatRanges["Games"][1]);
    EXPECT_EQ(collegeStatPositionShare("Rush", "TE"), 0.02);
    // A position with no part in a statistic gets a share of 0 and not an error.
    EXPECT_EQ(collegeStatPositionShare("Rec", "QB"), 0);
    EXPECT_EQ(collegeStatPositionShare("Tackle", "MLB"), 1);

    EXPECT_EQ(keysOf(positionStatColumnRows), positions);
    for (const auto& row : positionStatColumnRows) {
        // The comparison below reaches five columns in, so a shorter row must stop the test.
        // Requiring more than five also means that each position has a column beyond the shared
        // ones.
        ASSERT_GT(row.columns.size(), 5u) << row.key;
        EXPECT_EQ(std::vector<std::string_view>(row.columns.begin(), row.columns.begin() + 5),
                  (std::vector<std::string_view>{"Week", "Award", "Team", "Vs", "Games"}));
    }
    EXPECT_EQ(positionStatColumns["QB"].size(), 17u);
    EXPECT_EQ(positionStatColumns["RB"].size(), 20u);
    // Index 5 is the first column after the five shared ones.
    EXPECT_EQ(positionStatColumns["P"][5], "PuAtt");

    EXPECT_EQ(recordCategories.front(), "Pass Yards");
    EXPECT_EQ(recordCategories.back(), "Fantasy Points");
    EXPECT_EQ(recordCategoryKeys["Turnover"], "turnover");
    EXPECT_EQ(recordScopes[1], "Single Season (Reg)");
}

}  // namespace
}  // namespace ostrel
