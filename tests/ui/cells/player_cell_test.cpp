// The small player rows: contract years, offer years with the user club's cap space, the
// franchise tag's pay, staff seasons, roles and injuries.
#include <gtest/gtest.h>

#include "ui/cells/player_cell_vc.h"
#include "ui/look/list_texts.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

class PlayerCellTest : public LeagueScreenTest {
  protected:
    static constexpr Int cap = 200'000'000;

    void SetUp() override {
        LeagueScreenTest::SetUp();
        GameState& s = gameState();
        s.salaryCapAmount = cap;
        s.curSeasonLength = 18;
        s.positionSalaryRange["QB"] = {750, 60'000};
        s.positionSalaryRange["K"] = {750, 800};
        // The club's other contracts: 50m this season, 30m next.
        addPlayer(userCode, [](PlayerNew& p) {
            p.length = 2;
            p.salary = {40'000'000, 30'000'000};
            p.guarantee = {10'000'000, 0};
        });
        store().write([](WriteTx& tx) {
            TeamNew* club = tx.first<TeamNew>(field(&TeamNew::name) == std::string(userCode));
            tx.update(*club, [](TeamNew& t) {
                t.capCarry = 3'000'000;
                t.deadCap = 1'000'000;
            });
        });
    }

    PlayerNew contracted(Int length, std::vector<Int> salary, std::vector<Int> guarantee,
                         const std::string& team = "Free Agent") {
        return addPlayer(team, [&](PlayerNew& p) {
            p.length = length;
            p.salary = std::move(salary);
            p.guarantee = std::move(guarantee);
        });
    }

    // Year, salary, bonus, cap hit and space as the row shows them.
    static std::vector<std::string> texts(const PlayerCellVC& cell) {
        return {cell.contractYr->text, cell.salary->text, cell.guarantee->text, cell.capHit->text,
                cell.capSpace->text};
    }
};

TEST_F(PlayerCellTest, ContractYearsShowTheirMoneyCutToATenthOfAMillion) {
    PlayerCellVC cell;
    EXPECT_EQ(cell.reuseIdentifier(), "contractCell");
    const PlayerNew p = contracted(2, {12'345'678, 700'000}, {25'000'000});
    cell.configurePlayerContractYear(p, 0);
    EXPECT_EQ(texts(cell), (std::vector<std::string>{"27/28", "$12.3m", "$25.0m", "$37.3m", ""}));
    // A list that ends early counts nothing for that year.
    cell.configurePlayerContractYear(p, 1);
    EXPECT_EQ(texts(cell), (std::vector<std::string>{"28/29", "$0.7m", "$0.0m", "$0.7m", ""}));
    cell.configureContractYearAmounts(1'250'000, 0, 2);
    EXPECT_EQ(cell.capHit->text, "$1.2m");
    EXPECT_EQ(cell.contractYr->text, "29/30");
}

TEST_F(PlayerCellTest, ANewContractCountsOnlyTheSalaryStillToBePaidThisSeason) {
    const PlayerNew p = contracted(0, {}, {});
    PlayerCellVC cell;
    struct Case {
        Int week;
        Int counted;  // of a 10m salary and a 2m bonus, this season
    };
    // (19 - 10) x 100 / 18 = 50 per cent in week 10; all of it before week 2; none in the playoffs.
    for (const Case c : {Case{10, 5'000'000 + 2'000'000}, Case{0, 12'000'000}, Case{1, 12'000'000},
                         Case{19, 2'000'000}, Case{21, 2'000'000}}) {
        gameState().curWeek = c.week;
        cell.configureNewContractYear(p, 10'000'000, 2'000'000, 2, 0, 0.5);
        EXPECT_EQ(cell.salary->text, "$10.0m") << c.week;
        EXPECT_EQ(cell.capSpace->text,
                  contractMoney(cap + 3'000'000 - 1'000'000 - 50'000'000 - c.counted))
            << c.week;
    }
    // A later season counts the whole year against the bare cap.
    cell.configureNewContractYear(p, 10'000'000, 2'000'000, 2, 1, 0.5);
    EXPECT_EQ(cell.capSpace->text, contractMoney(cap - 30'000'000 - 12'000'000));
    // Beyond the offered years the plan has nothing.
    cell.configureNewContractYear(p, 10'000'000, 2'000'000, 2, 2, 0.5);
    EXPECT_EQ(cell.capHit->text, "$0.0m");
}

TEST_F(PlayerCellTest, AnExtensionCountsItsRunningYearsOnceAndItsAddedYearsOnTop) {
    const PlayerNew p = contracted(3, {5'000'000, 5'000'000, 5'000'000},
                                   {1'000'000, 1'000'000, 1'000'000}, userCode);
    PlayerCellVC cell;
    cell.configureExtensionYear(p, 8'000'000, 0, 2, 0, 0.5);
    EXPECT_EQ(texts(cell),
              (std::vector<std::string>{"27/28", "$5.0m", "$1.0m", "$6.0m",
                                        contractMoney(cap + 3'000'000 - 1'000'000 - 56'000'000)}));
    cell.configureExtensionYear(p, 8'000'000, 0, 2, 2, 0.5);
    EXPECT_EQ(cell.capSpace->text, contractMoney(cap - 6'000'000));
    // The added years come from the plan and add to what is committed.
    cell.configureExtensionYear(p, 8'000'000, 0, 2, 3, 0.5);
    EXPECT_EQ(cell.salary->text, "$8.0m");
    EXPECT_EQ(cell.capSpace->text, contractMoney(cap - 8'000'000));
}

TEST_F(PlayerCellTest, TheFranchiseTagPaysByThePositionsTopSalaryAndTheTagsHeHasHad) {
    struct Case {
        const char* position;
        Int tags;
        Int amount;
    };
    for (const Case c : {Case{"QB", 0, 51'000'000}, Case{"QB", 1, 66'000'000},
                         Case{"QB", 2, 78'000'000}, Case{"QB", 3, 90'000'000},
                         // 850 x 800 thousand is below the floor: all of it salary.
                         Case{"K", 0, 700'000}}) {
        PlayerNew p;
        p.basePosition = c.position;
        p.tagCount = c.tags;
        const PaymentSchedule tag = franchiseTagContract(p);
        EXPECT_EQ(tag.salary, std::vector<Int>{700'000}) << c.position << c.tags;
        EXPECT_EQ(tag.bonus, std::vector<Int>{c.amount - 700'000}) << c.position << c.tags;
    }

    // The tag's row: the player himself does not count against the club beside his tag.
    const PlayerNew p = contracted(1, {9'000'000}, {0}, userCode);
    PlayerCellVC cell;
    cell.configureFranchiseTagYear(p, 0);
    EXPECT_EQ(texts(cell), (std::vector<std::string>{"27/28", "$0.7m", "$50.3m", "$51.0m",
                                                     contractMoney(cap + 3'000'000 - 1'000'000 -
                                                                   50'000'000 - 51'000'000)}));
    // A restructure that changes nothing leaves the room as it is.
    cell.configureRestructureYear(p, 0, 0);
    EXPECT_EQ(cell.capSpace->text,
              contractMoney(cap + 3'000'000 - 1'000'000 - 50'000'000 - 9'000'000));
}

TEST_F(PlayerCellTest, CapSpaceBelowZeroShowsInRedBrackets) {
    PlayerCellVC cell;
    const PlayerNew p = contracted(0, {}, {});
    gameState().curWeek = 0;
    // The room left this season is 152m: an offer of 153.25m leaves it 1.25m short.
    cell.configureNewContractYear(p, 153'250'000, 0, 1, 0, 0.5);
    EXPECT_EQ(cell.capSpace->text, "($1.2m)");
    EXPECT_EQ(cell.capSpace->textColor, Color::named("RatRed"));
    cell.configureNewContractYear(p, 152'000'000, 0, 1, 0, 0.5);
    EXPECT_EQ(cell.capSpace->text, "$0.0m");
    EXPECT_EQ(cell.capSpace->textColor, Color::named("CustomBlack"));
}

TEST_F(PlayerCellTest, StaffSeasonsRolesAndInjuries) {
    PlayerCellVC season(PlayerCellVC::Prototype::StaffSeason);
    StaffSeason s;
    s.season = 2027;
    s.team = {"RNR", "HBR", "RNR"};
    s.regWin = 10, s.regLoss = 7, s.playoffWin = 2, s.playoffLoss = 0;
    s.rank = 3;
    season.configureStaffSeason(s, 1);
    EXPECT_EQ(season.staffYear->text, "26/27");
    EXPECT_EQ(season.staffTeam->text, "RNR,HBR");
    EXPECT_EQ(season.staffRecord->text, "12 - 7 - 0");
    EXPECT_EQ(season.staffRank->text, "#3");
    EXPECT_EQ(season.backgroundColor, Color::named("CustomWhite"));
    s.team.clear();
    s.rank = 0;
    season.configureStaffSeason(s, 2);
    EXPECT_EQ(season.staffTeam->text, "-");
    EXPECT_EQ(season.staffRank->text, "-");
    EXPECT_EQ(season.backgroundColor, Color::named("ThemeVeryLightGray"));

    PlayerCellVC role(PlayerCellVC::Prototype::Role);
    role.configureRoleRow("Head Coach", 1);
    EXPECT_EQ(role.roleLabel->text, "Head Coach");
    EXPECT_EQ(role.backgroundColor, Color::named("ThemeVeryLightGray"));
    role.configureRoleRow("Off Co-ord", 0);
    EXPECT_EQ(role.backgroundColor, Color::named("CustomWhite"));

    PlayerCellVC injury(PlayerCellVC::Prototype::Injury);
    EXPECT_EQ(injury.reuseIdentifier(), "injuryHistCell");
    for (const auto& [length, text] :
         {std::pair<Int, const char*>{0, "0 WK"}, {1, "1 WK"}, {4, "4 WKS"}}) {
        Injury i;
        i.season = 2026;
        i.week = 7;
        i.type = "Hamstring";
        i.length = length;
        injury.configureInjuryRow(i);
        EXPECT_EQ(injury.injDate->text, "25/26: WK7");
        EXPECT_EQ(injury.injType->text, "Hamstring");
        EXPECT_EQ(injury.injLength->text, text);
    }
}

}  // namespace
}  // namespace ostrel::testing
