// The cap panel's row of the club pages: a season of the club's cap with the rookie reserve.
#include <gtest/gtest.h>

#include "records/draft_pick.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

// These tests fill a cap row from a club and a season and read its labels back, and check the
// rookie reserve both as a plain sum and as the row prints it. Players and picks go into the store
// first, while the cap amount and the cap switch are set in the shared game state. The row is then
// configured again for each season or cap setting under test.
class CapRows : public LeagueScreenTest {
  protected:
    TeamNew club(const std::string& code) { return teamNamed(code); }
};

TEST_F(CapRows, CapSeasonRows) {
    gameState().salaryCapAmount = 279'200'000;
    gameState().salaryCapOn = true;
    store().write([&](WriteTx& tx) {
        TeamNew* user = tx.first<TeamNew>(field(&TeamNew::name) == userCode);
        tx.update(*user, [](TeamNew& t) { t.capCarry = 5'000'000, t.deadCap = 2'500'000; });
    });
    addPlayer(userCode, [](PlayerNew& p) {
        // Each entry is one season, counted from the current one: index 2 is the 3 million that
        // season + 2 shows. The guarantees stop at index 1, so that season's bonus is zero.
        p.salary = {150'000'000, 100'000'000, 3'000'000};
        p.guarantee = {30'000'000, 10'000'000};
    });
    addPlayer(userCode, [](PlayerNew& p) {
        p.salary = {50'000'000};
        p.guarantee = {10'000'000};
    });
    // This is a copy, so it is taken after the write that sets capCarry and deadCap.
    const TeamNew user = club(userCode);
    PlayerStatCellVC cell(PlayerStatCellVC::Prototype::Cap);
    cell.configureCapSeason(user, season, 1);
    EXPECT_EQ(cell.sznLabel->text, "27/28");
    EXPECT_EQ(cell.salLabel->text, "$200m");
    EXPECT_EQ(cell.bonLabel->text, "$40m");
    // 2.5 million, cut to whole millions.
    EXPECT_EQ(cell.deadLabel->text, "$2m");
    EXPECT_EQ(cell.carryLabel->text, "$5m");
    // 279.2 + 5 - 2.5 - 200 - 40 = 41.7 million, in whole millions cut toward zero.
    EXPECT_EQ(cell.spaceLabel->text, "$41m");
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomWhite");

    // A later season: no dead money or carried-over space; only the lists that reach it.
    cell.configureCapSeason(user, season + 2, 3);
    EXPECT_EQ(cell.salLabel->text, "$3m");
    EXPECT_EQ(cell.bonLabel->text, "$0m");
    EXPECT_EQ(cell.deadLabel->text + cell.carryLabel->text, "$0m$0m");
    // 279.2 - 3 = 276.2 million.
    EXPECT_EQ(cell.spaceLabel->text, "$276m");
    // Three seasons on, the reserve is a middle pick of each round: 14,683,000.
    EXPECT_EQ(draftPickCapReserve(user, season + 3), 14'683'000);
    cell.configureCapSeason(user, season + 3, 4);
    EXPECT_EQ(cell.drftReq->text, "($14m)");
    EXPECT_EQ(colourName(cell.backgroundColor), "ThemeVeryLightGray");

    gameState().salaryCapAmount = 230'000'000;
    cell.configureCapSeason(user, season, 1);
    // 230 + 5 - 2.5 - 200 - 40 = -7.5 million; cutting toward zero gives -7, where rounding down
    // would give -8.
    EXPECT_EQ(cell.spaceLabel->text, "$-7m");
    gameState().salaryCapOn = false;
    cell.configureCapSeason(user, season, 1);
    // With the cap off the space has no limit, but the salaries are still added up.
    EXPECT_EQ(cell.spaceLabel->text, "∞");
    EXPECT_EQ(cell.salLabel->text, "$200m");
}

TEST_F(CapRows, RookieReserveCountsTheClubsOpenPicksOfThatSeason) {
    const TeamNew user = club(userCode), other = club("HBR");
    store().write([&](WriteTx& tx) {
        auto pick = [&](const TeamNew& holder, Int year, Int round, bool complete) {
            DraftPickNew p;
            p.season = year;
            p.round = round;
            p.pickNum = 1;
            p.curTmIden = p.origTmIden = holder.iden;
            p.complete = complete;
            tx.add(p);
        };
        // Only the first two picks count. Each of the others fails one condition: already used,
        // held by another club, or in another season.
        pick(user, season + 2, 1, false);  // 9,900,000
        pick(user, season + 2, 4, false);  // 1,200,000
        pick(user, season + 2, 2, true);   // used
        pick(other, season + 2, 1, false);
        pick(user, season + 1, 1, false);
    });
    // 9.9 + 1.2 million.
    EXPECT_EQ(draftPickCapReserve(user, season + 2), 11'100'000);
    EXPECT_EQ(draftPickCapReserve(user, season), 0);
    PlayerStatCellVC cell(PlayerStatCellVC::Prototype::Cap);
    cell.configureCapSeason(user, season + 2, 3);
    EXPECT_EQ(cell.drftReq->text, "($11m)");
}

}  // namespace
}  // namespace ostrel::testing
