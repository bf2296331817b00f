// The consensus, scouted and perturbed views of a prospect, re-scouting, and the user's error on
// the potential of league players.
#include "players/scouting.h"

#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "players/generation.h"
#include "players/prospect.h"
#include "players/user_scouts.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/positions.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

using testing::hireUserScouts;

// A prospect's true values with every skill at `skill` (a range-less skill at 0, as the
// generator leaves it) and the given potential.
AttributeSet trueValues(std::string_view position, Int skill, Int potential) {
    AttributeSet set = generatePlayerAttributes(position, 75, 0);
    for (std::string_view key : skillKeys)
        set.set(key, skillRangeByPosition(key, position) ? skill : 0);
    set.set("potential", potential);
    return set;
}

bool isPhysical(std::string_view key) {
    return std::find(nonPhysicalSkillKeys.begin(), nonPhysicalSkillKeys.end(), key) ==
           nonPhysicalSkillKeys.end();
}

class ScoutingTest : public testing::StoreTest {};

TEST_F(ScoutingTest, ConsensusOffsetsFollowTheSetting) {
    struct Case {
        Int setting, spread;
    };
    // Any setting other than 0 and 1 acts as 2.
    for (Case c : {Case{0, 2}, Case{1, 3}, Case{2, 4}, Case{7, 4}}) {
        gameState().scoutSetting = c.setting;
        const AttributeSet truth = trueValues("WR", 70, 10);
        std::set<Int> tech, intel;
        for (int i = 0; i < 600; ++i) {
            const ConsensusView view = applyConsensusAdjustments(truth);
            tech.insert(view.techAdj);
            intel.insert(view.intelAdj);
            for (std::string_view key : skillKeys) {
                const Int offset = key == "intelligence" ? view.intelAdj
                                   : isPhysical(key)     ? view.techAdj / 2
                                                         : view.techAdj;
                // Skills without a range at the position are raised to 40 like any other.
                EXPECT_EQ(view.attributes.at(key), std::clamp<Int>(truth.at(key) + offset, 40, 99))
                    << key;
            }
            const Int potential = view.attributes.at("potential");
            EXPECT_TRUE(potential >= 0 && potential <= 20);
            EXPECT_EQ(view.potAdj, potential - 10);
            EXPECT_EQ(view.attributes.at("workEthic"), truth.at("workEthic"));
        }
        EXPECT_EQ(*tech.begin(), -c.spread);
        EXPECT_EQ(*tech.rbegin(), c.spread);
        EXPECT_EQ(*intel.begin(), -2 * c.spread);
        EXPECT_EQ(*intel.rbegin(), 2 * c.spread);
    }
}

TEST_F(ScoutingTest, ExactScoutingReturnsTheTruthAndDrawsNothing) {
    const AttributeSet truth = trueValues("QB", 80, 7);
    seedRandom(5);
    const AttributeSet scouted = scoutProspectAttributes(3, -4, 2, truth, "QB", true);
    const Int next = randomInt64();
    seedRandom(5);
    EXPECT_EQ(randomInt64(), next);
    for (std::size_t i = 0; i < attributeCount; ++i) {
        const auto a = static_cast<Attribute>(i);
        ASSERT_EQ(scouted.contains(a), truth.contains(a));
        if (truth.contains(a)) {
            EXPECT_EQ(scouted.at(a), truth.at(a)) << attributeKey(a);
        }
    }
}

// The scouting errors a user's club can see on a quarterback whose consensus offsets are 2
// (skills) and 2 (potential).
struct ScoutedErrors {
    std::set<Int> tech, potential;
};
ScoutedErrors observeErrors() {
    const AttributeSet truth = trueValues("QB", 70, 5);
    ScoutedErrors seen;
    for (int i = 0; i < 400; ++i) {
        const AttributeSet scouted = scoutProspectAttributes(2, -3, 2, truth, "QB", false);
        const Int techErr = scouted.at("vision") - 70;
        seen.tech.insert(techErr);
        seen.potential.insert(scouted.at("potential") - 5);
        EXPECT_EQ(scouted.at("speed") - 70, techErr / 2);
        // Intelligence keeps the consensus offset, whatever the scouts.
        EXPECT_EQ(scouted.at("intelligence"), 67);
    }
    return seen;
}

TEST_F(ScoutingTest, NoScoutsWidenTheConsensusOffsets) {
    // Accuracy 0 at setting 0: 0 - 75 gives e1 = -2 (t1 in -3..1) and e2 = -3 (t2 in -5..1).
    const ScoutedErrors seen = observeErrors();
    EXPECT_EQ(seen.tech, (std::set<Int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(seen.potential, (std::set<Int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(ScoutingTest, GoodScoutsNarrowThem) {
    // Head scout (90 + 80) / 2 = 85, offensive scout (70 + 80) / 2 = 75: (85 + 80) / 2 = 82,
    // 7 above the threshold: t1 and t2 in -1..2 and -1..3.
    hireUserScouts("HBR", {{"Head Scout", 90, 80}, {"Off Scout", 70, 80}, {"Def Scout", 20, 20}});
    const ScoutedErrors seen = observeErrors();
    EXPECT_EQ(seen.tech, (std::set<Int>{0, 1, 2, 3}));
    EXPECT_EQ(seen.potential, (std::set<Int>{0, 1, 2, 3}));
}

TEST_F(ScoutingTest, TheUserClubsScoutsJudge) {
    // Scouts of another club count for nothing; the error size goes by the GM's club.
    hireUserScouts("HBR", {{"Head Scout", 90, 80}, {"Off Scout", 70, 80}});
    const Int sizeAtHome = scoutPotentialErrorSize("QB");
    gameState().userTeam.name = "KPT";
    EXPECT_EQ(observeErrors().tech, (std::set<Int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(scoutPotentialErrorSize("QB"), sizeAtHome);
    EXPECT_LT(sizeAtHome, 10);
}

TEST_F(ScoutingTest, StylesLeanTowardCurrentOrPotential) {
    // A current evaluator sees the present 5 points better and the future 5 worse: 87 and 77,
    // so e1 = 2 (t1 in -1..3) and e2 = 0 (t2 in -2..2).
    hireUserScouts("HBR", {{"Head Scout", 82, 82, "Current Evaluator"},
                           {"Off Scout", 82, 82, "Current Evaluator"}});
    const ScoutedErrors seen = observeErrors();
    EXPECT_EQ(seen.tech, (std::set<Int>{0, 1, 2, 3}));
    EXPECT_EQ(seen.potential, (std::set<Int>{0, 1, 2, 3, 4}));
}

TEST_F(ScoutingTest, SkillsAPositionDoesNotUseAreScoutedAsZero) {
    for (std::string_view position : positionList) {
        const AttributeSet truth = trueValues(position, 60, 5);
        const AttributeSet scouted = scoutProspectAttributes(-5, 0, 0, truth, position, false);
        for (std::string_view key : skillKeys) {
            const bool scoutedAtAll = isPhysical(key) || key == "intelligence" || key == "vision" ||
                                      key == "decisions" || skillRangeByPosition(key, position);
            if (!scoutedAtAll) {
                EXPECT_EQ(scouted.at(key), 0) << position << " " << key;
            } else {
                EXPECT_TRUE(scouted.at(key) >= 40 && scouted.at(key) <= 99)
                    << position << " " << key;
            }
        }
        const bool passer = position == "QB";
        EXPECT_EQ(scouted.at("throwOnRun") != 0, passer) << position;
        EXPECT_EQ(scouted.at("kickAccuracy") != 0, position == "K" || position == "P") << position;
    }
}

TEST_F(ScoutingTest, ViewsStayWithinTheirBounds) {
    const AttributeSet high = trueValues("QB", 97, 19);
    const AttributeSet low = trueValues("QB", 41, 1);
    for (int i = 0; i < 200; ++i) {
        const AttributeSet up = scoutProspectAttributes(5, 8, 6, high, "QB", false);
        const AttributeSet down = scoutProspectAttributes(-5, -8, -6, low, "QB", false);
        EXPECT_LE(up.at("vision"), 99);
        EXPECT_EQ(up.at("intelligence"), 99);
        EXPECT_LE(up.at("potential"), 20);
        EXPECT_GE(down.at("speed"), 40);
        EXPECT_EQ(down.at("intelligence"), 40);
        EXPECT_GE(down.at("potential"), 0);
        // The league's perturbed copy may reach 30.
        const AttributeSet perturbed = perturbProspectAttributes(trueValues("QB", 70, 25));
        EXPECT_TRUE(perturbed.at("potential") >= 17 && perturbed.at("potential") <= 30);
        EXPECT_EQ(perturbed.at("intelligence"), 70);
        EXPECT_LE(std::abs(perturbed.at("vision") - 70), 2);
    }
}

TEST_F(ScoutingTest, PotentialErrorSizeByScoutsAndSetting) {
    // No scouts count as accuracy 40: 0 + (99 - 40) / 5 = 11, at most 10.
    EXPECT_EQ(scoutPotentialErrorSize("QB"), 10);
    hireUserScouts("HBR", {{"Head Scout", 80, 80}, {"Def Scout", 80, 80, "Diamond Spotter"}});
    struct Case {
        Int setting;
        std::string_view position;
        Int size;
    };
    // Offence: head 80 and a missing scout at 40: (80 + 60) / 2 = 70. Defence: 80 and 85: 83.
    for (Case c : {Case{0, "QB", 5}, Case{0, "CB", 3}, Case{1, "QB", 8}, Case{1, "CB", 6},
                   Case{2, "K", 10}, Case{2, "S", 8}}) {
        gameState().scoutSetting = c.setting;
        EXPECT_EQ(scoutPotentialErrorSize(c.position), c.size) << c.setting << " " << c.position;
    }
}

TEST_F(ScoutingTest, UserErrorOnPotentialKeepsItsDirection) {
    // Error size 3 for defenders (both scouts 84 at setting 0); 5 on offence, where the
    // missing scout counts 40.
    hireUserScouts("HBR", {{"Head Scout", 84, 84}, {"Def Scout", 84, 84}});
    const Int season = gameState().curSeason;
    auto sheet = [&](std::string_view position, Int experience, Int old, Int rowSeason) {
        Skill row;
        row.playerPosition = std::string(position);
        row.playerExperience = experience;
        row.userScoutedPotDiff = old;
        row.season = rowSeason;
        return row;
    };
    std::vector<Skill> rows = {sheet("QB", 6, 4, season),    sheet("CB", 4, -5, season),
                               sheet("CB", 4, -5, season),   sheet("QB", 0, 3, season),
                               sheet("QB", 0, -3, season),   sheet("QB", 0, 0, season),
                               sheet("QB", 0, 7, season - 1)};
    store().write([&](WriteTx& tx) {
        for (const Skill& row : rows) tx.add(row);
    });
    store().write([&](WriteTx& tx) {
        updateUserScoutedPotDiff(tx, true);
        // The same sheet of an experienced cornerback without averaging.
        updateUserScoutedPotDiff(tx, false);
    });
    auto now = [&](std::size_t i) { return store().find<Skill>(rows[i].iden)->userScoutedPotDiff; };
    EXPECT_EQ(now(0), 0);  // more than five seasons: no error
    EXPECT_EQ(now(1), 0);  // 3 / 5 = 0: no draw, and no averaging the second time
    EXPECT_EQ(now(6), 7);  // another season's sheet

    // Averaging once: an experienced defender's -5 becomes -2.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<Skill>(rows[2].iden), [](Skill& r) { r.userScoutedPotDiff = -5; });
        updateUserScoutedPotDiff(tx, true);
    });
    EXPECT_EQ(now(2), -2);

    // A rookie's error lies in -5..5 and follows the sign of his old one.
    for (int i = 0; i < 30; ++i) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<Skill>(rows[3].iden), [](Skill& r) { r.userScoutedPotDiff = 3; });
            tx.update(*tx.find<Skill>(rows[4].iden), [](Skill& r) { r.userScoutedPotDiff = -3; });
            updateUserScoutedPotDiff(tx, false);
        });
        EXPECT_TRUE(now(3) >= 0 && now(3) <= 5) << now(3);
        EXPECT_TRUE(now(4) <= 0 && now(4) >= -5) << now(4);
        EXPECT_TRUE(now(5) >= -5 && now(5) <= 5);
    }
}

TEST_F(ScoutingTest, RescoutingUsesTheStoredConsensus) {
    PlayerNew exact, noConsensus, noTruth;
    store().write([&](WriteTx& tx) {
        exact = addDraftProspect(tx, createDraftProspect("QB", true, false));
        noConsensus = addDraftProspect(tx, createDraftProspect("WR", true, false));
        tx.update(*tx.find<PlayerNew>(noConsensus.iden),
                  [](PlayerNew& p) { p.consensusFlag = false; });
        noTruth = addDraftProspect(tx, createDraftProspect("WR", true, false));
        tx.removeAll<Skill>(field(&Skill::playerIden) == noTruth.iden &&
                            field(&Skill::season) == 0);
    });
    const auto reread = [](const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); };
    const Skill truth = *store().first<Skill>(field(&Skill::playerIden) == exact.iden &&
                                              field(&Skill::season) == 0);
    ASSERT_EQ(exact.visionScout, truth.vision);  // scouted exactly at creation

    // No head scout: nothing changes.
    hireUserScouts("HBR", {{"Off Scout", 90, 90}});
    store().write([](WriteTx& tx) { rescoutDraftProspects(tx); });
    EXPECT_EQ(reread(exact).visionScout, truth.vision);

    store().write([](WriteTx& tx) {
        StaffNew head;
        head.team = "HBR";
        head.role = "Head Scout";
        tx.add(head);
    });
    store().write([](WriteTx& tx) { rescoutDraftProspects(tx); });
    const PlayerNew after = reread(exact);
    EXPECT_EQ(after.intelligenceScout,
              std::clamp<Int>(truth.intelligence + after.consensusCurIntelAdj, 40, 99));
    EXPECT_EQ(after.disciplineScout, truth.discipline);
    EXPECT_EQ(after.userDraftPotential, after.scoutPotentialScore);
    EXPECT_EQ(after.userBPAScore, (after.userDraftCurrent + after.userDraftPotential) / 2);
    EXPECT_EQ(after.scoutInterviewScore,
              (truth.workEthic + truth.ambition + truth.personality) / 3);
    // The offsets were stored; only the user's view was drawn again.
    EXPECT_EQ(after.consensusCurTechAdj, exact.consensusCurTechAdj);

    // Without consensus offsets or a true sheet a prospect keeps his view.
    EXPECT_EQ(reread(noConsensus).visionScout, noConsensus.visionScout);
    EXPECT_EQ(reread(noTruth).userDraftScore, noTruth.userDraftScore);
    EXPECT_EQ(reread(noTruth).visionScout, noTruth.visionScout);
}

}  // namespace
}  // namespace ostrel
