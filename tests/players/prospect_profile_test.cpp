// The profile builder for prospects that come from league set-up, the editor or an upgrade.
#include "players/prospect_profile.h"

#include <gtest/gtest.h>

#include "players/prospect.h"
#include "players/user_scouts.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/states.h"

namespace ostrel {
namespace {

class ProspectProfileTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2030;
        testing::hireUserScouts(
            "HBR", {{"Head Scout", 60, 60}, {"Off Scout", 60, 60}, {"Def Scout", 60, 60}});
    }

    // A stored prospect whose profile fields are cleared, as an imported one arrives.
    PlayerNew importedProspect(std::string_view position) {
        PlayerNew stored;
        store().write([&](WriteTx& tx) {
            PlayerNew& p = addDraftProspect(tx, createDraftProspect(position, false, false));
            tx.update(p, [](PlayerNew& q) {
                q.consensusFlag = false;
                q.visionScout = q.speedScout = q.userDraftScore = q.actualDraftScore = 0;
            });
            stored = p;
        });
        return stored;
    }

    PlayerNew rebuild(const PlayerNew& p, bool setup) {
        store().write(
            [&](WriteTx& tx) { buildProspectProfile(tx, *tx.find<PlayerNew>(p.iden), setup); });
        return *store().find<PlayerNew>(p.iden);
    }

    Skill sheetOf(const PlayerNew& p, Int season) {
        return *store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                     field(&Skill::season) == season);
    }
};

TEST_F(ProspectProfileTest, SetUpScoutsExactlyAndRedrawsTheCombine) {
    const PlayerNew before = importedProspect("RB");
    const PlayerNew after = rebuild(before, true);
    // The draft season's sheet is the source.
    const Skill source = sheetOf(before, 2030);
    EXPECT_EQ(after.visionScout, source.vision);
    EXPECT_EQ(after.speedScout, source.speed);
    EXPECT_EQ(after.catchingScout, source.catching);
    EXPECT_EQ(after.sPassAccScout, source.sPassAcc);
    EXPECT_EQ(after.disciplineScout, source.discipline);
    EXPECT_EQ(after.userDraftCurrent, source.ALLavg);
    EXPECT_TRUE(after.consensusFlag);
    EXPECT_GT(after.userDraftScore, 0);
    EXPECT_GT(after.actualDraftScore, 0);
    // The combine and college line are drawn again even though he had them.
    const bool sameCombine =
        after.forty == before.forty && after.threeCone == before.threeCone &&
        after.shuttle == before.shuttle && after.benchPress == before.benchPress &&
        after.collegeRushYd == before.collegeRushYd && after.weight == before.weight;
    EXPECT_FALSE(sameCombine);
}

TEST_F(ProspectProfileTest, LaterRebuildsKeepTheCombine) {
    const PlayerNew before = importedProspect("DE");
    const PlayerNew after = rebuild(before, false);
    EXPECT_EQ(after.forty, before.forty);
    EXPECT_EQ(after.threeCone, before.threeCone);
    EXPECT_EQ(after.height, before.height);
    EXPECT_EQ(after.collegeSack, before.collegeSack);
    EXPECT_TRUE(after.consensusFlag);
    EXPECT_GT(after.userDraftScore, 0);
    // The user's scouts judged him again; the scouted view stays within the bounds.
    EXPECT_TRUE(after.visionScout >= 40 && after.visionScout <= 99);
    EXPECT_EQ(after.sPassAccScout, 0);

    // Without drills he gets them.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(before.iden), [](PlayerNew& p) { p.threeCone = 0; });
    });
    EXPECT_GT(rebuild(before, false).threeCone, 0);
}

TEST_F(ProspectProfileTest, IntakeAndHomeState) {
    const PlayerNew p = importedProspect("CB");
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& q) {
            q.draftSeason = 2030;
            q.draftCollegeIntake = 0;
            q.draftCollege = "";
        });
    });
    const PlayerNew built = rebuild(p, false);
    EXPECT_EQ(built.draftCollegeIntake, 2027);
    EXPECT_NE(std::find(stateList.begin(), stateList.end(), built.draftCollege), stateList.end());

    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& q) {
            q.draftCollegeIntake = 2025;
            q.draftCollege = "Utah";
        });
    });
    const PlayerNew kept = rebuild(p, false);
    EXPECT_EQ(kept.draftCollegeIntake, 2025);
    EXPECT_EQ(kept.draftCollege, "Utah");
}

TEST_F(ProspectProfileTest, SourceSheetFallsBackToTheEarliestThenABlankOne) {
    const PlayerNew p = importedProspect("WR");
    // A draft season without a sheet: his earliest season's sheet (2030) serves.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(p.iden), [](PlayerNew& q) { q.draftSeason = 2032; });
    });
    EXPECT_EQ(rebuild(p, true).visionScout, sheetOf(p, 2030).vision);

    // No sheet at all: a blank one, nothing reported.
    store().write([&](WriteTx& tx) { tx.removeAll<Skill>(field(&Skill::playerIden) == p.iden); });
    const PlayerNew blank = rebuild(p, true);
    EXPECT_EQ(blank.visionScout, 0);
    EXPECT_TRUE(blank.consensusFlag);
    EXPECT_EQ(blank.userDraftCurrent, 40);  // the rating rule's floor
}

}  // namespace
}  // namespace ostrel
