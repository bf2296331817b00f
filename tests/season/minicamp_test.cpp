// Minicamp development: the swing of development points, its spent part as sure skill steps
// and its rest on the budget, and the head coach's mail about the user's players.
#include "season/minicamp.h"

#include <gtest/gtest.h>

#include "development_fixture.h"
#include "league/era_salaries.h"
#include "records/gm.h"
#include "records/news.h"

namespace ostrel {
namespace {

// Checks minicamp development at two levels: the remark written for a given swing, and a whole
// camp run over stored players. The fixture sets up two clubs, a GM and a head coach, fills squads
// of 300 alike, runs the camp and compares each player's budget and skill total with the starting
// values. Because chance decides who is affected, the tests assert limits that hold for each
// player and use counts to make sure that something happened.
TEST(MinicampRemark, OnlyASwingBeyond150IsWorthAMail) {
    PlayerNew player;
    player.forename = "Jack";
    player.surname = "Stone";
    player.basePosition = "WR";
    EXPECT_TRUE(minicampRemark(player, 150).subject.empty());
    EXPECT_TRUE(minicampRemark(player, -150).subject.empty());
    EXPECT_TRUE(minicampRemark(player, 0).subject.empty());

    const MinicampRemark up = minicampRemark(player, 151);
    EXPECT_EQ(up.subject, "J. Stone Development");
    EXPECT_TRUE(up.body.starts_with("WR J. Stone has "));
    EXPECT_TRUE(up.body.ends_with(" during minicamp. Keep an eye on his progress.")) << up.body;

    // The middle of the text is left open; the direction of the swing shows in the closing words.
    const MinicampRemark down = minicampRemark(player, -151);
    EXPECT_TRUE(
        down.body.ends_with(" during minicamp. Worth monitoring him over the next few weeks."))
        << down.body;
}

class MinicampTest : public testing::DevelopmentTest {
  protected:
    void SetUp() override {
        DevelopmentTest::SetUp();
        gameState().curWeek = 1;
        applySalaryCapEra(2026);
        for (const char* club : {"HBR", "KPT"}) addClub(club);
        // The GM is stored before the user's team is reloaded, which makes HBR the user's club and
        // leaves KPT to the computer.
        store().write([](WriteTx& tx) {
            GenMan gm;
            gm.team = "HBR";
            tx.add(gm);
        });
        reloadUserTeam();
        // Kept so that the mails can be checked for their sender.
        coach_ = addStaff("HBR", "Head Coach", 0).iden;
    }

    // Many players, so that some of each kind have an eventful camp.
    std::vector<PlayerNew> squad(const std::string& club, Int budget, Int experience) {
        std::vector<PlayerNew> out;
        for (int i = 0; i < 300; ++i)
            out.push_back(addPlayer(club, "WR", budget, [&](PlayerNew& p, Skill& s) {
                p.age = 25;
                // The draft year has to agree with the experience: six years give 2020, none gives
                // 2026.
                p.draftSeason = 2026 - experience;
                s.playerExperience = experience;
            }));
        return out;
    }

    static void camp() {
        store().write([](WriteTx& tx) { runMinicampDevelopment(tx); });
    }

    std::string coach_;
};

TEST_F(MinicampTest, ANegativeBudgetOnlySwingsDownAndAFirstYearPlayerOnlyUp) {
    const auto negative = squad("KPT", -400, 6);
    const auto firstYear = squad("KPT", 500, 0);
    // One starting total serves both squads, since their players are created with the same skills.
    const Int before = skillTotal(sheetOf(negative[0].iden));
    camp();
    int negativeSwings = 0, firstYearSwings = 0;
    for (const PlayerNew& p : negative) {
        const Skill after = sheetOf(p.iden);
        EXPECT_LE(after.sznSkillPointsLeft, -400);
        EXPECT_LE(skillTotal(after), before);  // a negative spent part declines at once
        // A swing may show in the budget, in the skills or in both, so either change counts as
        // having taken part.
        negativeSwings += after.sznSkillPointsLeft != -400 || skillTotal(after) != before;
    }
    for (const PlayerNew& p : firstYear) {
        const Skill after = sheetOf(p.iden);
        EXPECT_GE(after.sznSkillPointsLeft, 500);
        EXPECT_GE(skillTotal(after), before);  // minicamp gains are sure
        firstYearSwings += after.sznSkillPointsLeft != 500 || skillTotal(after) != before;
    }
    // About one in twenty takes part.
    EXPECT_GT(negativeSwings, 3);
    // One in twenty of 300 is about 15, so the bounds of 4 and 39 leave wide room for chance.
    EXPECT_LT(negativeSwings, 40);
    EXPECT_GT(firstYearSwings, 3);
    // Nobody of a computer club hears of it.
    EXPECT_EQ(store().count<MailSocial>(), 0);
}

TEST_F(MinicampTest, AVeteransDownSwingCostsBudgetNotSkillWhileBudgetRemains) {
    const auto veterans = squad("KPT", 5000, 6);
    const Int before = skillTotal(sheetOf(veterans[0].iden));
    camp();
    // Guards against an empty pass: without a single loss of budget, the skill check below would
    // never have run.
    bool lostBudget = false;
    for (const PlayerNew& p : veterans) {
        const Skill after = sheetOf(p.iden);
        if (after.sznSkillPointsLeft < 5000) {
            // A budget of 5000 is far more than the swing takes, so the loss must stay there and
            // leave the skills as they were.
            lostBudget = true;
            EXPECT_EQ(skillTotal(after), before);
        }
    }
    EXPECT_TRUE(lostBudget);
}

TEST_F(MinicampTest, TheUsersPlayersHearFromTheHeadCoachAndGetNewAsks) {
    const auto mine = squad("HBR", 300, 6);
    camp();
    const auto mails = store().fetch<MailSocial>();
    // Without this the loop could pass with no mail at all. In a squad of 300, some swings should
    // exceed the 150 needed for one.
    ASSERT_FALSE(mails.empty());
    for (const MailSocial& mail : mails) {
        EXPECT_EQ(mail.type, "Mail");
        EXPECT_EQ(mail.detail, "Development");
        EXPECT_EQ(mail.senderIden, coach_);
        EXPECT_EQ(mail.season, 2026);
        EXPECT_EQ(mail.week, 1);
        const PlayerNew player = *store().find<PlayerNew>(mail.playerIden);
        EXPECT_EQ(mail.subject, player.shortName() + " Development");
        // The salary the player asks for must have been worked out anew in the same camp that
        // produced his mail.
        EXPECT_GT(player.eSalary, 0);
    }
}

}  // namespace
}  // namespace ostrel
