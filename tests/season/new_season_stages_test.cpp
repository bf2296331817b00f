// The bodies of the roll-over's stages on small fixtures: the GM's club and depth order, the
// cap settled into the new season, and the players moved into it.
#include <gtest/gtest.h>

#include <map>

#include "league_fixture.h"
#include "players/prospect.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/staff.h"
#include "season/gm_season_update.h"
#include "season/new_season_records.h"
#include "season/player_season_update.h"

namespace ostrel {
namespace {

// Every stage is run on its own here, on records the test writes, so SetUp puts the league at the
// start of 2027 with a cap of 200,000,000, from which the cap figures are worked.
class NewSeasonStagesTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        gameState().curSeason = 2027;
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = 1;
        gameState().salaryCapAmount = 200'000'000;
        gameState().userTeam = team("HBR");
    }
    // The stage number starts at 0 and goes to the body by reference, so the returned value is the
    // one the stage itself set. The GameDetails row must already be stored, because it is
    // dereferenced for the body.
    template <class Body>
    static Int runStage(Body body) {
        Int stage = 0;
        store().write([&](WriteTx& tx) { body(tx, stage, *tx.first<GameDetails>()); });
        return stage;
    }
    // The space left is the cap plus the old carry, less dead cap, salary and guarantee. In
    // millions, KPT has 200 + 10 - 174 - 1 = 35, MRS has 200 - 1 - 190 - 1 = 8, and HBR has 200 -
    // 5 - 240 - 1 = -46, which carries as 0.
    static void setClub(const std::string& club, Int deadCap, Int capCarry, Int salary) {
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == club), [&](TeamNew& t) {
                t.deadCap = deadCap;
                t.capCarry = capCarry;
            });
            PlayerNew p;
            p.team = club;
            p.length = 2;
            p.salary = {salary, salary};
            p.guarantee = {1'000'000, 1'000'000};
            tx.add(p);
        });
    }
};

TEST_F(NewSeasonStagesTest, SeasonRecordsSettleTheCapAndWriteTheUsersMail) {
    setClub("HBR", 5'000'000, 0, 240'000'000);   // over the cap: nothing carried
    setClub("KPT", 0, 10'000'000, 174'000'000);  // 35,000,000 left: the limit carries
    setClub("MRS", 1'000'000, 0, 190'000'000);   // 8,000,000 left
    GenMan gm;
    gm.forename = "Robin";
    gm.surname = "Vale";
    const auto stageFour = [&] {
        return runStage([&](WriteTx& tx, Int& stage, GameDetails& d) {
            createNewSeasonRecords(tx, gm, stage, d);
        });
    };
    EXPECT_EQ(stageFour(), 4);
    EXPECT_EQ(team("HBR").capCarry, 0);
    // The 5,000,000 of dead cap is charged once, in this settlement, and must be gone before the
    // next one.
    EXPECT_EQ(team("HBR").deadCap, 0);
    // The old carry of 10,000,000 counts towards the 35,000,000 left; the new carry then replaces
    // it instead of being added to it, and stops at maxCapCarry.
    EXPECT_EQ(team("KPT").capCarry, maxCapCarry);
    EXPECT_EQ(team("MRS").capCarry, 8'000'000);
    EXPECT_EQ(team("HBR").seasonRecord.size(), 2u);
    // The memo would go on answering with ranks worked out earlier, so it has to be empty once the
    // new season's records exist.
    EXPECT_TRUE(gameState().teamRankCache.empty());
    // A repeated stage still leaves one row per club.
    stageFour();
    // Two runs that added rows without regard to those already there would leave 64 for the 32
    // clubs.
    EXPECT_EQ(store().count<SeasonRecord>(field(&SeasonRecord::season) == 2027), 32);

    const auto mail = store().fetch<MailSocial>(field(&MailSocial::detail) == "Expectations");
    ASSERT_FALSE(mail.empty());
    const SeasonRecord hbr = row("HBR", 2027);
    EXPECT_EQ(mail.back().subject, "Season Expectations: " + ownerExpectText(hbr.ownerExpectRank));
    // A backward search from position 0 can match only at the very start, so this asks whether the
    // body begins with the text.
    EXPECT_EQ(mail.back().body.rfind("Hi Robin Vale. It's great", 0), 0u);
    EXPECT_EQ(mail.back().season, 2027);
    EXPECT_EQ(mail.back().preSeasonWeek, 1);
}

// Stage 2 with each answer the GM can leave: none kept, his own club, another club. Any answer
// sets the depth order of his club afresh by rating and clears every other order, and the
// prospects are scouted again by his club's head scout; only a real move counts a new club.
TEST_F(NewSeasonStagesTest, TheGmsAnswerSetsHisClubAndDepthOrder) {
    using Orders = std::vector<std::pair<Int, double>>;  // rating and order, in store order
    // The user's chart ranks them against their ratings; an order left on another club is stale.
    const std::map<std::string, Orders> setOrders = {{"HBR", {{70, 90.0}, {90, 50.0}, {80, 10.0}}},
                                                     {"KPT", {{60, 0.0}, {75, 0.0}}},
                                                     {"MRS", {{65, 5.0}}}};
    std::string prospect;
    store().write([&](WriteTx& tx) {
        tx.add(GenMan{});
        for (const auto& [club, players] : setOrders)
            for (const auto& [rating, order] : players) {
                PlayerNew p;
                p.team = club;
                p.curRatingOVR = rating;
                tx.add(p);
            }
        for (const char* club : {"HBR", "KPT"}) {
            StaffNew scout;
            scout.team = club;
            scout.role = "Head Scout";
            tx.add(scout);
        }
        prospect = addDraftProspect(tx, createDraftProspect("QB", true, false)).iden;
    });
    const auto orders = [](const std::string& club) {
        Orders out;
        for (const PlayerNew& p : store().fetch<PlayerNew>(field(&PlayerNew::team) == club))
            out.emplace_back(p.curRatingOVR, p.posOrder);
        return out;
    };

    struct Case {
        std::string answer;
        std::string club;
        Int teamsManaged;
        std::map<std::string, Orders> orders;
        bool rescouted;
    };
    // New orders count down from 99 by rating: in HBR the 90 gets 99.0, the 80 gets 98.0 and the
    // 70 gets 97.0. An empty answer changes no order, not even the stale 5.0 in MRS.
    const Case cases[] = {
        {"", "HBR", 1, setOrders, false},
        {"HBR",
         "HBR",
         1,
         {{"HBR", {{70, 97.0}, {90, 99.0}, {80, 98.0}}},
          {"KPT", {{60, 0.0}, {75, 0.0}}},
          {"MRS", {{65, 0.0}}}},
         true},
        {"KPT",
         "KPT",
         2,
         {{"HBR", {{70, 0.0}, {90, 0.0}, {80, 0.0}}},
          {"KPT", {{60, 98.0}, {75, 99.0}}},
          {"MRS", {{65, 0.0}}}},
         true},
    };
    const SeasonRecord finished = row("HBR");
    for (const Case& c : cases) {
        SCOPED_TRACE("answer \"" + c.answer + "\"");
        gameState().userTeam = team("HBR");
        gameState().gmNewTeamName = c.answer;
        // The cases share one store, so the GM, the orders and the prospect are put back first;
        // otherwise a case would start from what the one before it left behind.
        store().write([&](WriteTx& tx) {
            tx.update(*tx.first<GenMan>(), [](GenMan& g) {
                g.team = "HBR";
                g.teamsManaged = 1;
            });
            for (const auto& [club, players] : setOrders) {
                // Stored players are matched to setOrders by index, which relies on the store
                // returning them in the order they were added.
                auto stored = tx.query<PlayerNew>(field(&PlayerNew::team) == club);
                for (std::size_t i = 0; i < players.size(); ++i)
                    tx.update(*stored[i], [&](PlayerNew& p) { p.posOrder = players[i].second; });
            }
            // The value -1 marks the prospect as not scouted, so anything else after the stage
            // shows that he was scouted again.
            tx.update(*tx.find<PlayerNew>(prospect), [](PlayerNew& p) { p.userDraftCurrent = -1; });
        });
        runStage([&](WriteTx& tx, Int& stage, GameDetails& d) {
            // The new season's row starts with the old club, so the KPT case also proves that the
            // stage moves this row along with the GM.
            GenManSeason next;
            next.season = 2027;
            next.team = "HBR";
            updateGMForNewSeason(tx, *tx.first<GenMan>(), next, finished, nullptr, d, stage);
        });

        const GenMan gm = *store().first<GenMan>();
        EXPECT_EQ(gm.team, c.club);
        EXPECT_EQ(gm.teamsManaged, c.teamsManaged);
        EXPECT_EQ(store().fetch<GenManSeason>().back().team, c.club);
        EXPECT_EQ(gameState().userTeam.name, c.club);
        for (const auto& [club, expected] : c.orders) EXPECT_EQ(orders(club), expected) << club;
        EXPECT_EQ(store().find<PlayerNew>(prospect)->userDraftCurrent != -1, c.rescouted);
        // The answer is used up by the stage, so it can't move him again at a later roll-over.
        EXPECT_TRUE(gameState().gmNewTeamName.empty());
    }
}

class PlayerUpdateTest : public NewSeasonStagesTest {
  protected:
    // The two sheets differ in their average, 55 for season 0 and 61 for 2026, so the history
    // shows which of them were taken over. The four growthType values differ too, so the season's
    // points show which entry was used. An injuryProne of 98 leaves one point before the limit of
    // 99.
    static PlayerNew addPlayer(const std::string& club, Int draftSeason, Int length,
                               Int rushAttempts = 0, Int experience = 3) {
        PlayerNew p;
        p.team = club;
        p.basePosition = "RB";
        p.age = 25;
        p.draftSeason = draftSeason;
        p.length = length;
        p.salary = {1, 2};
        p.guarantee = {3, 4};
        p.tradeBlock = true;
        p.injuryLen = 3;
        store().write([&](WriteTx& tx) {
            for (Int season : {Int{0}, Int{2026}}) {
                Skill sheet;
                sheet.playerIden = p.iden;
                sheet.season = season;
                sheet.ALLavg = season == 0 ? 55 : 61;
                sheet.growthType = {10, 20, 30, 40};
                sheet.injuryProne = 98;
                sheet.playerExperience = experience;
                p.skill.append(tx.add(sheet));
            }
            GameStat career;
            career.playerIden = p.iden;
            career.rushAtt = rushAttempts;
            tx.add(career);
            tx.add(p);
        });
        return p;
    }
    static Skill sheet(const PlayerNew& p) {
        return *store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                     field(&Skill::season) == 2027);
    }
};

TEST_F(PlayerUpdateTest, PlayersMoveIntoTheNewSeason) {
    const PlayerNew oldProspect = addPlayer("Rookie", 2026, 0);
    const PlayerNew lastYear = addPlayer("HBR", 2026, 1);
    const PlayerNew freeAgent = addPlayer("Free Agent", 2020, 0);
    // These two players are one rushing attempt apart: 1500 costs no season points, while 1501 may
    // cost up to workloadMaxPenalty.
    const PlayerNew heavyUse = addPlayer("KPT", 2024, 3, 1501);
    const PlayerNew justUnder = addPlayer("KPT", 2024, 3, 1500);
    EXPECT_EQ(runStage([](WriteTx& tx, Int& stage, GameDetails& d) {
                  updatePlayersForNewSeason(tx, tx.query<PlayerNew>(playersForNewSeason()), stage,
                                            d);
              }),
              7);

    const PlayerNew retired = *store().find<PlayerNew>(oldProspect.iden);
    EXPECT_EQ(retired.team, "Retired");
    EXPECT_EQ(retired.retireYear, 2027);
    // A retired prospect does not age, while the signed player and the free agent both turn 26.
    EXPECT_EQ(retired.age, 25);

    const PlayerNew signed_ = *store().find<PlayerNew>(lastYear.iden);
    EXPECT_EQ(signed_.age, 26);
    // One contract season is used up: the length goes from 1 to 0 and each list loses its first
    // entry, so the salary {1, 2} becomes {2} and the guarantee {3, 4} becomes {4}.
    EXPECT_EQ(signed_.length, 0);
    EXPECT_EQ(signed_.salary, std::vector<Int>{2});
    EXPECT_EQ(signed_.guarantee, std::vector<Int>{4});
    EXPECT_FALSE(signed_.tradeBlock);
    EXPECT_EQ(signed_.injuryLen, 0);
    // His first roll-over: the pre-draft average, then his first season's.
    EXPECT_EQ(sheet(signed_).ALLavgHistory, (std::vector<Int>{55, 61}));
    // Drafted in 2026, he now counts as having one season, although his old sheet says 3. That
    // gives him the second growthType value, 20, where the player drafted in 2024 gets the last,
    // 40.
    EXPECT_EQ(sheet(signed_).sznSkillPointsLeft, 20);
    EXPECT_EQ(sheet(signed_).playerExperience, 1);
    EXPECT_LE(sheet(signed_).injuryProne, 99);

    const PlayerNew fa = *store().find<PlayerNew>(freeAgent.iden);
    EXPECT_EQ(fa.age, 26);
    EXPECT_EQ(fa.salary, (std::vector<Int>{1, 2}));  // no contract: lists kept
    // The pre-draft 55 is left out, because it enters the history only at a player's first
    // roll-over.
    EXPECT_EQ(sheet(fa).ALLavgHistory, std::vector<Int>{61});

    EXPECT_EQ(sheet(justUnder).sznSkillPointsLeft, 40);
    EXPECT_LE(sheet(heavyUse).sznSkillPointsLeft, 40);
    EXPECT_GE(sheet(heavyUse).sznSkillPointsLeft, 40 - workloadMaxPenalty);

    for (const PlayerNew& p : {lastYear, freeAgent, heavyUse}) {
        EXPECT_EQ(store().count<Skill>(field(&Skill::playerIden) == p.iden &&
                                       field(&Skill::season) == 2027),
                  1);
        EXPECT_EQ(store().count<Award>(field(&Award::playerIden) == p.iden &&
                                       field(&Award::season) == 2027),
                  1);
    }
}

}  // namespace
}  // namespace ostrel
