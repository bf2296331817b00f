// Upgrading saves written at older data versions: only the steps after the save's version
// run, each recorded, ending at the current version; a current save is not written; a
// play-by-play kept a row a line is packed a row a game.
#include "season/save_upgrades.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "records/game.h"
#include "records/news.h"
#include "records/players.h"

namespace ostrel {
namespace {

class SaveUpgradesTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        PlayerNew player;
        player.team = "HBR";
        store().write([&](WriteTx& tx) {
            for (Int season : {2025, 2026}) {
                Skill sheet;
                sheet.playerIden = player.iden;
                sheet.season = season;
                player.skill.append(tx.add(sheet));
            }
            tx.add(player);
        });
    }
    static void saveAt(Int version, Int level = 1) {
        store().write([&](WriteTx& tx) {
            updateGameDetails(tx, [&](GameDetails& d) {
                d.versionNum = version;
                d.level = level;
                d.draftRatDisplay = false;
            });
        });
    }
    static std::vector<Int> personalities() {
        std::vector<Int> out;
        for (const Skill& s : store().fetch<Skill>()) out.push_back(s.personality);
        return out;
    }
};

TEST_F(SaveUpgradesTest, ACurrentSaveIsNotWritten) {
    saveAt(currentSaveVersion);
    const auto generation = storeGeneration();
    EXPECT_FALSE(upgradeSaveData());
    EXPECT_EQ(storeGeneration(), generation);
}

TEST_F(SaveUpgradesTest, AnOldSaveGoesThroughEveryStep) {
    saveAt(15);
    EXPECT_TRUE(upgradeSaveData());
    EXPECT_EQ(firstGameDetails()->versionNum, currentSaveVersion);
    EXPECT_GT(store().count<Media>(), 0);
    const auto drawn = personalities();
    EXPECT_EQ(drawn[0], drawn[1]);
    EXPECT_GE(drawn[0], 1);
}

TEST_F(SaveUpgradesTest, LaterSavesRunOnlyTheStepsAfterTheirVersion) {
    saveAt(24);
    EXPECT_FALSE(upgradeSaveData());
    EXPECT_EQ(firstGameDetails()->versionNum, currentSaveVersion);
    EXPECT_GE(personalities()[0], 1);      // the version-25 step ran
    EXPECT_EQ(store().count<Media>(), 0);  // the version-17 step did not

    for (auto [level, shown] : {std::pair{0, true}, std::pair{2, false}}) {
        store().write([](WriteTx& tx) {
            for (Skill* s : tx.query<Skill>()) tx.update(*s, [](Skill& k) { k.personality = 0; });
        });
        saveAt(28, level);
        upgradeSaveData();
        EXPECT_EQ(firstGameDetails()->draftRatDisplay, shown);
        EXPECT_EQ(gameState().draftRatDisplayOn, shown);
        EXPECT_EQ(personalities()[0], 0);
        EXPECT_EQ(firstGameDetails()->versionNum, currentSaveVersion);
    }
}

// A save that kept its play-by-play a row a line: each game's lines come back from one row in
// their order, the old rows are gone, and a second pass writes nothing.
TEST_F(SaveUpgradesTest, PlayByPlayOfALineARowSaveIsPackedAGameARow) {
    saveAt(currentSaveVersion);
    store().write([](WriteTx& tx) {
        for (const char* game : {"G1", "G2"})
            for (Int play = 0; play < 4; ++play) {
                GameLogNew line;
                line.gameIden = game;
                line.playNum = play;
                line.playDetail = std::string(game) + " play " + std::to_string(play);
                tx.add(line);
            }
    });
    upgradeSaveData();
    EXPECT_EQ(store().count<GameLogNew>(), 0);
    EXPECT_EQ(store().count<GamePlayByPlay>(), 2);
    for (const char* game : {"G1", "G2"}) {
        const std::vector<GameLogNew> lines = playByPlayOfGame(game);
        ASSERT_EQ(lines.size(), 4u);
        for (Int play = 0; play < 4; ++play) {
            EXPECT_EQ(lines[play].playNum, play);
            EXPECT_EQ(lines[play].playDetail, std::string(game) + " play " + std::to_string(play));
        }
    }
    const auto generation = storeGeneration();
    upgradeSaveData();
    EXPECT_EQ(storeGeneration(), generation);
}

}  // namespace
}  // namespace ostrel
