// A college intake: its class years by rank, the drafts they lead to, and which prospects the
// league keeps when a new league is set up.
#include "cpu/draft_class.h"

#include <gtest/gtest.h>

#include <map>

#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/states.h"

namespace ostrel::testing {
namespace {

class DraftClassTest : public StoreTest {
  protected:
    // Everyone stored for one intake year, whatever his draft season. No sort order is asked for,
    // and the rank checks below rely on the players coming back in the order they were stored.
    std::vector<PlayerNew> intake(Int a) {
        return store().fetch<PlayerNew>(field(&PlayerNew::draftCollegeIntake) == a);
    }
};

TEST_F(DraftClassTest, AnIntakeDealsClassYearsByRankAndStoresEveryLaterDraft) {
    gameState().curSeason = 2026;
    store().write([](WriteTx& tx) { generateDraftClass(tx, 2026, 2026, false); });
    const std::vector<PlayerNew> all = intake(2026);
    ASSERT_EQ(all.size(), 320u);

    std::map<std::string, int> years;
    std::map<Int, int> drafts;
    for (const PlayerNew& p : all) {
        ++years[p.draftDeclare];
        ++drafts[p.draftSeason];
        const auto year =
            std::find_if(classYears.begin(), classYears.end(),
                         [&](const ClassYear& y) { return y.name == p.draftDeclare; });
        ASSERT_NE(year, classYears.end()) << p.draftDeclare;
        // The class year fixes the wait: a Rs. Senior of the 2026 intake, five years away, is
        // drafted in 2031.
        EXPECT_EQ(p.draftSeason, 2026 + year->draftAfter);
        EXPECT_TRUE(p.age == year->age || p.age == year->age + 1) << p.age;
        EXPECT_EQ(p.team, "Rookie");
        EXPECT_EQ(p.draftNum, -1);
        EXPECT_NE(std::find(stateList.begin(), stateList.end(), p.draftCollege), stateList.end());
        EXPECT_GE(p.userCollegeCurrent, 50) << "graded";
        // His current sheet and award row belong to his draft season.
        const auto sheets =
            store().fetch<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::season)});
        // The sheets are sorted by season, so the one of season 0 comes first and the current one
        // second. The size must hold before both are indexed.
        ASSERT_EQ(sheets.size(), 2u);
        EXPECT_EQ(sheets[0].season, 0);
        EXPECT_EQ(sheets[1].season, p.draftSeason);
        EXPECT_EQ(store().first<Award>(field(&Award::playerIden) == p.iden)->season, p.draftSeason);
    }
    // The five counts add up to the 320 of the intake.
    EXPECT_EQ(years, (std::map<std::string, int>{{"Junior", 56},
                                                 {"Rs. Soph", 14},
                                                 {"Senior", 120},
                                                 {"Rs. Junior", 43},
                                                 {"Rs. Senior", 87}}));
    // The same players grouped by draft: 56 + 14 = 70 after three years, 120 + 43 = 163 after four
    // and 87 after five.
    EXPECT_EQ(drafts, (std::map<Int, int>{{2029, 70}, {2030, 163}, {2031, 87}}));

    // Stored in rank order: the 40 best never wait five years.
    for (std::size_t i = 0; i < 40; ++i) EXPECT_NE(all[i].draftDeclare, "Rs. Senior") << i;
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1].projDraftScore, all[i].projDraftScore);
}

TEST_F(DraftClassTest, ASetUpKeepsOnlyProspectsOfDraftsAfterTheFirstSeason) {
    gameState().curSeason = 2026;
    store().write([](WriteTx& tx) {
        generateDraftClass(tx, 2022, 2026, true);
        generateDraftClass(tx, 2023, 2026, true);
    });
    const auto old = intake(2022);
    // The 2022 intake leads to the drafts of 2025, 2026 and 2027. Only the last comes after the
    // first season, 2026, which leaves the 87 who wait five years.
    EXPECT_EQ(old.size(), 87u);
    for (const PlayerNew& p : old) EXPECT_EQ(p.draftSeason, 2027);
    const auto younger = intake(2023);
    // One year later the drafts are 2026, 2027 and 2028: the 70 of 2026 are dropped and 163 + 87 =
    // 250 stay.
    EXPECT_EQ(younger.size(), 250u);
    for (const PlayerNew& p : younger) EXPECT_GT(p.draftSeason, 2026);
}

}  // namespace
}  // namespace ostrel::testing
