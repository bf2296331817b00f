// Jersey numbers, depth order, pruning old sheets and the playing-injured switch.
#include "players/roster_upkeep.h"

#include <gtest/gtest.h>

#include <set>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using RosterUpkeep = testing::StoreTest;

// Runs the roster functions inside write transactions and compares the players and skill sheets
// they leave behind. This helper puts each player at the same club, so that number clashes and
// depth ranks arise between mates. The fixture is the plain store test, so every test adds the
// rows it needs. The number and depth cases also remove rows between runs, because a leftover mate
// would change the next answer.
PlayerNew clubPlayer(const std::string& position, Int number, Int rating = 70,
                     double posOrder = 0) {
    PlayerNew player;
    player.team = "SV";
    player.position = player.basePosition = position;
    player.teamNum = number;
    player.curRatingOVR = rating;
    player.posOrder = posOrder;
    return player;
}

Int numberAfterJoining(PlayerNew joining, const std::vector<PlayerNew>& mates) {
    store().write([&](WriteTx& tx) {
        // The mates go in first and in the same write, so the choice of number has to take account
        // of rows added within this transaction.
        for (const PlayerNew& mate : mates) tx.add(mate);
        // Works on the row that add returns, not on the local joining, which is why the number is
        // read from the store afterwards.
        assignJerseyNumbers(tx, tx.add(joining));
    });
    const Int number = store().find<PlayerNew>(joining.iden)->teamNum;
    // The empty condition matches every player, so the next call starts with no mates.
    store().write([&](WriteTx& tx) { tx.removeAll<PlayerNew>({}); });
    return number;
}

TEST_F(RosterUpkeep, JerseyNumbers) {
    // A free preferred number is kept.
    EXPECT_EQ(numberAfterJoining(clubPlayer("WR", 85), {clubPlayer("WR", 84)}), 85);
    // Taken, or only allowed: a free preferred number replaces it.
    for (Int start : {84, 5}) {
        // A receiver's preferred numbers are 10 to 19 and 80 to 89. The tight end's 88 is ruled
        // out too, because a number must be free across the club and not just at the position.
        const Int drawn = numberAfterJoining(clubPlayer("WR", start),
                                             {clubPlayer("WR", 84), clubPlayer("TE", 88)});
        EXPECT_TRUE((drawn >= 10 && drawn <= 19) || (drawn >= 80 && drawn <= 89)) << drawn;
        EXPECT_NE(drawn, 84);
        EXPECT_NE(drawn, 88);
    }
    // Only one free number in the quarterbacks' range.
    std::vector<PlayerNew> mates;
    // Kickers hold 1 to 19 except 12, the newcomer's own 3 included, so the result is certain
    // however the number is drawn.
    for (Int number = 1; number <= 19; ++number)
        if (number != 12) mates.push_back(clubPlayer("K", number));
    EXPECT_EQ(numberAfterJoining(clubPlayer("QB", 3), mates), 12);
    // Nothing free at all: he keeps what he has.
    mates.push_back(clubPlayer("P", 12));
    EXPECT_EQ(numberAfterJoining(clubPlayer("QB", 3), mates), 3);
    // Preferred all taken, allowed free: a running back takes a free allowed number.
    mates.clear();
    for (Int number = 20; number <= 49; ++number) mates.push_back(clubPlayer("CB", number));
    // His 22 is among the taken numbers, so he cannot keep it and falls back to the second choice
    // of 1 to 19 or 80 to 89.
    const Int back = numberAfterJoining(clubPlayer("RB", 22), mates);
    EXPECT_TRUE((back >= 1 && back <= 19) || (back >= 80 && back <= 89)) << back;
    // A mate who took the last free number earlier in the same write holds it.
    store().write([&](WriteTx& tx) {
        for (Int number = 1; number <= 19; ++number)
            if (number != 12) tx.add(clubPlayer("K", number));
        PlayerNew& kicker = tx.add(clubPlayer("K", 40));
        // Added with 40 and then moved to 12, so the assignment must see the changed value. If it
        // went by the number he was added with, 12 would look free and the quarterback would get
        // it.
        tx.update(kicker, [](PlayerNew& p) { p.teamNum = 12; });
        PlayerNew& joining = tx.add(clubPlayer("QB", 3));
        assignJerseyNumbers(tx, joining);
        EXPECT_EQ(joining.teamNum, 3);
    });
}

TEST_F(RosterUpkeep, DepthOrder) {
    TeamNew club;
    club.name = "SV";
    store().write([&](WriteTx& tx) {
        tx.add(clubPlayer("CB", 20, 80, 10));
        tx.add(clubPlayer("CB", 21, 70, 5));
        // Another position, so his order of 99 must not affect where a cornerback lands.
        tx.add(clubPlayer("S", 22, 99, 99));
    });
    struct Case {
        Int rating;
        double want;
    };
    // The newcomer goes just above the best mate he equals or beats: 80 and 85 pass the order of
    // 10 and get 10.0001, while 75 passes only the order of 5 and gets 5.0001. A rating of 60
    // beats nobody and gets half the lowest order, 5 / 2 = 2.5.
    for (Case c : {Case{80, 10.0001}, Case{85, 10.0001}, Case{75, 5.0001}, Case{60, 2.5}}) {
        PlayerNew newcomer = clubPlayer("CB", 30, c.rating);
        store().write([&](WriteTx& tx) { updateDepthOrder(tx, tx.add(newcomer), club); });
        EXPECT_DOUBLE_EQ(store().find<PlayerNew>(newcomer.iden)->posOrder, c.want) << c.rating;
        // Without this the next case would also be ranked against this newcomer.
        store().write([&](WriteTx& tx) { tx.remove(newcomer); });
    }
    PlayerNew alone = clubPlayer("K", 3);
    store().write([&](WriteTx& tx) { updateDepthOrder(tx, tx.add(alone), club); });
    // With nobody else at the position there is no order to build on, and he gets a fixed 50.
    EXPECT_DOUBLE_EQ(store().find<PlayerNew>(alone.iden)->posOrder, 50.0);
}

TEST_F(RosterUpkeep, PruningKeepsTheLatestAndTheBestSheets) {
    // Sheets as (season, ALLavg), made in this order.
    auto playerWith = [](Int retireYear, std::vector<std::pair<Int, Int>> sheets) {
        PlayerNew player;
        player.retireYear = retireYear;
        store().write([&](WriteTx& tx) {
            for (auto [season, rating] : sheets) {
                Skill sheet;
                sheet.playerIden = player.iden;
                sheet.season = season;
                sheet.ALLavg = rating;
                player.skill.append(tx.add(sheet));
            }
            tx.add(player);
        });
        return player.iden;
    };
    auto seasonsLeft = [](const std::string& iden) {
        std::set<Int> seasons;
        for (const Skill& sheet : store().fetch<Skill>(field(&Skill::playerIden) == iden))
            seasons.insert(sheet.season);
        return seasons;
    };
    // A retired player keeps only his best sheet, even if it is not his latest. Seasons 2024 and
    // 2025 tie at 75, and the earlier one stays.
    const std::string retired = playerWith(2026, {{2023, 70}, {2024, 75}, {2025, 75}, {2026, 60}});
    const std::string bestOldest = playerWith(0, {{2024, 90}, {2025, 80}, {2026, 70}});
    // An active player keeps his two latest sheets and his best. Here the best is 2023, so only
    // 2024 goes; in the next case the best is also the latest, so two sheets are enough.
    const std::string fourBestOldest =
        playerWith(0, {{2023, 90}, {2024, 80}, {2025, 70}, {2026, 60}});
    const std::string fourBestLatest =
        playerWith(0, {{2023, 60}, {2024, 70}, {2025, 80}, {2026, 90}});
    // Two sheets are both kept, whatever their season, even 0.
    const std::string two = playerWith(0, {{0, 90}, {2026, 70}});
    const std::string retiredAlone = playerWith(2025, {{2024, 50}});
    store().write([&](WriteTx& tx) { pruneSkillHistory(tx); });

    EXPECT_EQ(seasonsLeft(retired), (std::set<Int>{2024}));
    EXPECT_EQ(seasonsLeft(bestOldest), (std::set<Int>{2024, 2025, 2026}));
    EXPECT_EQ(seasonsLeft(fourBestOldest), (std::set<Int>{2023, 2025, 2026}));
    EXPECT_EQ(seasonsLeft(fourBestLatest), (std::set<Int>{2025, 2026}));
    EXPECT_EQ(seasonsLeft(two), (std::set<Int>{0, 2026}));
    EXPECT_EQ(seasonsLeft(retiredAlone), (std::set<Int>{2024}));
    // The deleted sheets leave their players' lists too.
    EXPECT_EQ(store().find<PlayerNew>(retired)->skill.size(), 1u);
}

TEST_F(RosterUpkeep, PlayingInjuredTakesAndGivesBackExactly) {
    // Selects which sheet is changed: the one for 2026, not last season's.
    gameState().curSeason = 2026;
    PlayerNew player = clubPlayer("RB", 22);
    Skill last, now;
    last.playerIden = now.playerIden = player.iden;
    last.playerPosition = now.playerPosition = "RB";
    last.season = 2025;
    last.injuryProne = 40;
    now.season = 2026;
    now.burst = now.speed = now.power = now.agility = now.stamina = now.jumping = 80;
    now.injuryProne = 85;  // raised only to 99: 14 added
    store().write([&](WriteTx& tx) {
        tx.add(last);
        tx.add(now);
        tx.add(player);
    });

    // Looks the player up afresh in each write and returns the current season's sheet as stored
    // afterwards.
    auto toggle = [&](bool on) {
        store().write(
            [&](WriteTx& tx) { setPlayInjured(tx, *tx.find<PlayerNew>(player.iden), on); });
        return *store().find<Skill>(now.iden);
    };
    Skill hurt = toggle(true);
    EXPECT_EQ(hurt.speed, 70);
    EXPECT_EQ(hurt.stamina, 70);
    EXPECT_EQ(hurt.injuryProne, 99);
    EXPECT_EQ(toggle(true).speed, 70);  // already on: no second penalty
    EXPECT_TRUE(store().find<PlayerNew>(player.iden)->playInjFlag);
    // Last season's sheet must stay out of it.
    EXPECT_EQ(store().find<Skill>(last.iden)->injuryProne, 40);

    Skill healed = toggle(false);
    EXPECT_EQ(healed.speed, 80);
    EXPECT_EQ(healed.jumping, 80);
    // Only the 14 points really added are taken back, 99 - 14 = 85. Taking back an uncapped rise
    // would leave him below where he began.
    EXPECT_EQ(healed.injuryProne, 85);
    EXPECT_FALSE(store().find<PlayerNew>(player.iden)->playInjFlag);
    EXPECT_EQ(toggle(false).injuryProne, 85);  // already off

    // Without a sheet only the flag changes.
    PlayerNew bare = clubPlayer("RB", 23);
    store().write([&](WriteTx& tx) { setPlayInjured(tx, tx.add(bare), true); });
    EXPECT_TRUE(store().find<PlayerNew>(bare.iden)->playInjFlag);
}

}  // namespace
}  // namespace ostrel
