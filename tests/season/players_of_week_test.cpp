// Players of the week: the best offence and defence of each conference, the overall choice
// between them, and the lines of an award card.
#include "season/players_of_week.h"

#include <gtest/gtest.h>

#include <functional>

#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class PlayersOfWeekTest : public testing::StoreTest {
  protected:
    // A player with his line of week 3, 2026 for the club (empty: no club).
    static std::string line(const std::string& club, const std::string& position,
                            const std::function<void(GameStat&)>& counters) {
        PlayerNew player;
        player.surname = club + position;
        player.position = player.basePosition = position;
        GameStat stat;
        stat.playerIden = player.iden;
        stat.playerPos = position;
        stat.team = club;
        stat.season = 2026;
        stat.week = 3;
        counters(stat);
        store().write([&](WriteTx& tx) {
            tx.add(player);
            tx.add(stat);
        });
        return player.iden;
    }
};

TEST_F(PlayersOfWeekTest, BestOfEachConferenceAndTheOverallChoice) {
    // Lines of no club score nothing, however big.
    line("", "QB", [](GameStat& s) { s.passYd = 900; });
    const std::string passer = line("HBR", "QB", [](GameStat& s) { s.passYd = 250; });      // 10
    const std::string tackler = line("KPT", "MLB", [](GameStat& s) { s.defTackle = 20; });  // 10
    line("KPT", "RB", [](GameStat& s) { s.rushYd = 40; });                                  // 4
    const std::string receiver = line("BRK", "WR", [](GameStat& s) {
        s.recComp = 5;
        s.recYd = 100;
    });
    line("FX", "WR", [](GameStat& s) { s.recYd = 10; });
    line("Free Agent", "S", [](GameStat& s) { s.defInt = 3; });

    const PlayersOfWeek slots = pickPlayersOfWeek(3, 2026);
    EXPECT_EQ(slots[offenceA].iden, passer);
    EXPECT_EQ(slots[defenceA].iden, tackler);
    // Equal scores: the defence wins the overall award.
    EXPECT_EQ(slots[overallA].iden, tackler);
    EXPECT_EQ(slots[offenceN].iden, receiver);
    // No line of "N" has a positive defensive score: its first line fills the slot, and the
    // overall slot stays blank.
    EXPECT_EQ(slots[defenceN].iden, receiver);
    EXPECT_TRUE(slots[overallN].surname.empty());
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::iden) == slots[overallN].iden), 0);

    // Another week has nobody.
    for (const PlayerNew& blank : pickPlayersOfWeek(4, 2026)) EXPECT_TRUE(blank.surname.empty());
}

TEST_F(PlayersOfWeekTest, AwardCardsByBasePosition) {
    const std::string qb = line("HBR", "QB", [](GameStat& s) {
        s.passComp = 21;
        s.passAtt = 30;
        s.passYd = 310;
        s.passTD = 3;
        s.passInt = 1;
        s.rushAtt = 4;
        s.rushYd = 22;
        s.fumbleLost = 1;
    });
    const PlayerNew passer = *store().find<PlayerNew>(qb);
    EXPECT_EQ(makeAwardStatLine(passer, 3, 2026),
              (std::array<std::string, 6>{"PASSING", "21/30, 310 YDS", "3 TD, 1 INT", "RUSHING",
                                          "4 ATT, 22 YDS", "0 TD, 1 FUM"}));

    const std::string te = line("HBR", "TE", [](GameStat& s) {
        s.recComp = 6;
        s.recYd = 71;
        s.recTD = 1;
    });
    EXPECT_EQ(makeAwardStatLine(*store().find<PlayerNew>(te), 3, 2026),
              (std::array<std::string, 6>{"RECEIVING", "6 REC, 71 YDS", "1 TD", "RUSHING",
                                          "0 ATT, 0 YDS", "0 TD, 0 FUM"}));

    // A kicker has the defensive card; without a line every number is 0.
    PlayerNew kicker;
    kicker.basePosition = "K";
    EXPECT_EQ(makeAwardStatLine(kicker, 3, 2026),
              (std::array<std::string, 6>{"DEFENSE", "0 SACK", "0 TAC, 0 TFL", "TURNOVER",
                                          "0 INT, 0 FF", "0 TD"}));
}

}  // namespace
}  // namespace ostrel
