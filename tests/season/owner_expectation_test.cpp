// The owner's expected finish: base rank, random allowance and the memo.
#include "season/owner_expectation.h"

#include <gtest/gtest.h>

#include <set>

#include "records/game_state.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

class OwnerExpectation : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        gameState().curSeason = 2027;
        gameState().curWeek = 0;
        // "T1" is rated best, "T32" worst.
        store().write([&](WriteTx& tx) {
            // Clubs are added from worst to best, with T32 at 68 first and T1 at 99 last, so a
            // place taken from store order instead of rating would be wrong.
            for (Int place = 32; place >= 1; --place) {
                TeamRating rating;
                rating.teamName = "T" + std::to_string(place);
                rating.overall = 100 - place;
                tx.add(rating);
            }
        });
    }

    TeamRating ratedAt(Int place) {
        return *store().first<TeamRating>(field(&TeamRating::teamName) ==
                                          "T" + std::to_string(place));
    }
    void finished(Int place, Int rank, Int season) {
        SeasonRecord row;
        row.teamName = "T" + std::to_string(place);
        row.season = season;
        row.rank = rank;
        store().write([&](WriteTx& tx) { tx.add(row); });
    }
    // The memo is emptied before each draw, or the first answer would simply repeat. The 200 draws
    // make it very unlikely that a reachable rank is missed.
    std::set<Int> expectations(Int place) {
        std::set<Int> seen;
        for (int i = 0; i < 200; ++i) {
            gameState().teamRankCache.clear();
            seen.insert(computeOwnerExpectRank(ratedAt(place)));
        }
        return seen;
    }
};

TEST_F(OwnerExpectation, BaseIsTheBetterOfLastFinishAndRatingPlace) {
    // The bases are min(1, 10) = 1, min(6, 12) = 6 and min(30, 28) = 28. A base of 1 leaves no
    // room for a better rank, so its answer is fixed.
    finished(10, 1, 2026);
    finished(12, 6, 2026);
    finished(28, 30, 2026);
    EXPECT_EQ(expectations(10), (std::set<Int>{1}));
    EXPECT_EQ(expectations(12), (std::set<Int>{2, 4, 8}));
    EXPECT_EQ(expectations(28), (std::set<Int>{23, 32}));
    // Without last season's row the rating place alone counts: 20th gives 12 ... 20.
    EXPECT_EQ(expectations(20), (std::set<Int>{14, 23}));
}

TEST_F(OwnerExpectation, FromWeekTwoTheCurrentSeasonCountsAndAnUnknownRankIsSkipped) {
    gameState().curWeek = 5;
    finished(12, 2, 2026);  // last season no longer counts
    // Taken as a real finish, 0 would beat every rating place; skipped, it leaves the base at 12.
    finished(12, 0, 2027);  // final rank not yet known
    EXPECT_EQ(expectations(12), (std::set<Int>{8, 14}));
}

TEST_F(OwnerExpectation, TheAnswerIsRememberedUntilTheMemoIsEmptied) {
    const Int first = computeOwnerExpectRank(ratedAt(12));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(computeOwnerExpectRank(ratedAt(12)), first);
    EXPECT_EQ(gameState().teamRankCache.at("T12"), (std::vector<Int>{first}));
    // A 12th place without season rows does not lead to 23, so getting it back proves that the
    // memo is read.
    gameState().teamRankCache["T12"] = {23};
    EXPECT_EQ(computeOwnerExpectRank(ratedAt(12)), 23);
}

}  // namespace
}  // namespace ostrel
