// The awards: loading settles the season once (the same ranks, order and awards on a second
// load), the four segments' sections and rows, a place without a player reading "-", and the
// way on to the end-of-season review.
#include <gtest/gtest.h>

#include "records/draft_pick.h"
#include "records/selection.h"
#include "season_end_fixture.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/seasonend/awards_vc.h"
#include "ui/seasonend/minicamp_vc.h"
#include "ui/seasonend/missing_row_cell.h"

namespace ostrel::testing {
namespace {

// Opens the awards screen on a finished season and compares what it leaves in the store with what
// its table shows. The first opening settles the season, so a test that reads or edits award rows
// has to open the screen once beforehand. Later openings must build on those stored rows without
// making them anew, which settled() checks by taking a snapshot after each load.
class Awards : public SeasonEndTest {
  protected:
    struct Settled {
        std::vector<Int> ranks;
        std::vector<Int> picks;
        Int awardRows, allPro, coach;
        // Compares member by member, and the vectors element by element, so the same ranks or
        // picks in another order count as a difference.
        bool operator==(const Settled&) const = default;
    };
    Settled settled() {
        const Int season = gameState().curSeason;
        Settled s;
        for (const SeasonRecord& r :
             store().fetch<SeasonRecord>(field(&SeasonRecord::season) == season))
            s.ranks.push_back(r.rank);
        // The picks belong to next season's draft, hence season + 1, while the ranks and awards
        // are read for the season just played.
        for (const DraftPickNew& p :
             store().fetch<DraftPickNew>(field(&DraftPickNew::season) == season + 1))
            s.picks.push_back(p.pickNum);
        s.awardRows = store().count<Award>(field(&Award::season) == season);
        s.allPro =
            store().count<Award>(field(&Award::season) == season && field(&Award::allPro) == 1);
        s.coach = store().count<StaffAward>(field(&StaffAward::season) == season &&
                                            field(&StaffAward::coachOfYear) > 0);
        return s;
    }
    int rows(TableView& table) {
        int total = 0;
        for (int s = 0; s < table.numberOfSections(); ++s) total += table.numberOfRows(s);
        return total;
    }
};

TEST_F(Awards, SettleTheSeasonOnceAndListEverySegment) {
    open<AwardsVC>();
    const Settled first = settled();
    EXPECT_GT(first.allPro, 0);
    // A rank of 0 would mean a club that settling left unranked.
    EXPECT_EQ(std::count(first.ranks.begin(), first.ranks.end(), 0), 0);
    // This load finds the season already settled. Ranks, picks or award counts that moved here
    // would show that the work had been done twice.
    open<AwardsVC>();
    EXPECT_EQ(settled(), first);

    auto& s = open<AwardsVC>();
    EXPECT_TRUE(s.navigationItem().hidesBackButton);
    auto* seg = s.outlet<SegmentedControl>("awardSeg");
    auto* table = s.outlet<TableView>("confBowlTable");
    EXPECT_EQ(table->numberOfSections(), 4);
    // A section may hold fewer than two rows, so only the upper limit is checked; the tap below
    // needs at least one row in the first.
    for (int section = 0; section < 4; ++section) EXPECT_LE(table->numberOfRows(section), 2);
    ASSERT_GT(table->numberOfRows(0), 0);
    {
        auto* winner = dynamic_cast<StaffPlayersCellVC*>(table->cellForRow({0, 0}));
        ASSERT_TRUE(winner);
        const Award mvp = *store().first<Award>(field(&Award::season) == gameState().curSeason &&
                                                field(&Award::mvp) == 1);
        const PlayerNew player = *store().find<PlayerNew>(mvp.playerIden);
        table->tapRow({0, 0});
        EXPECT_EQ(selection().selectedPlayer.iden, player.iden);
        EXPECT_EQ(top()->screenName(), "PlayerVC");
        // Takes the player's card off again, so that the awards screen is back on top before the
        // other segments are chosen.
        nav->pop();
    }
    seg->choose(1);
    EXPECT_EQ(table->numberOfSections(), 15);
    EXPECT_EQ(*s.titleForHeader(*table, 0), "QB");
    EXPECT_EQ(rows(*table), 53);
    seg->choose(2);
    // Twice the 53 rows of the segment before.
    EXPECT_EQ(rows(*table), 106);
    seg->choose(3);
    EXPECT_EQ(table->numberOfSections(), 1);
    EXPECT_EQ(*s.titleForHeader(*table, 0), "Coach Of The Year");
    // The list has one row for each staff award stored with a coach-of-the-year mark, so the
    // expected number comes from the snapshot and not from a constant.
    EXPECT_EQ(rows(*table), first.coach);
}

TEST_F(Awards, APlaceWithoutAPlayerReadsADash) {
    // Only opened to settle the season: the All-Pro rows fetched next don't exist until then.
    open<AwardsVC>();
    const Int season = gameState().curSeason;
    // The All-Pro quarterbacks: the first loses his player, the last his award row.
    const auto qbs =
        store().fetch<Award>(field(&Award::season) == season && field(&Award::allPro) == 1 &&
                             field(&Award::playerPosition) == "QB");
    ASSERT_EQ(qbs.size(), 3u);
    // These are two different gaps: the first award still names a player who can't be found, while
    // the third place has no award at all. Both must end in the same dash.
    store().write([&](WriteTx& tx) {
        tx.remove(*tx.find<PlayerNew>(qbs[0].playerIden));
        tx.remove(*tx.find<Award>(qbs[2].iden));
    });
    auto& s = open<AwardsVC>();
    s.outlet<SegmentedControl>("awardSeg")->choose(1);
    auto* table = s.outlet<TableView>("confBowlTable");
    // The section keeps its three places although only two quarterback awards are left, so the row
    // count can't come from the stored awards alone.
    ASSERT_EQ(table->numberOfRows(0), 3);
    for (int row : {0, 2}) {
        auto* dash = dynamic_cast<MissingRowCell*>(table->cellForRow({0, row}));
        ASSERT_TRUE(dash) << row;
        EXPECT_EQ(dash->dash->text, "-");
        table->tapRow({0, row});
        // A dash has no player to open, so the tap must leave the awards screen on top.
        EXPECT_EQ(top(), &s);
    }
    // The quarterback between the gaps keeps his own row; the places don't close up.
    EXPECT_TRUE(dynamic_cast<StaffPlayersCellVC*>(table->cellForRow({0, 1})));
}

TEST_F(Awards, ContinueLeadsToTheEndOfSeasonReview) {
    auto& s = open<AwardsVC>();
    s.continueButton();
    auto* review = dynamic_cast<MinicampVC*>(top());
    ASSERT_TRUE(review);
    // The screen class alone doesn't tell which review is shown, so the heading and the visible
    // post-season button are checked too.
    EXPECT_EQ(review->outlet<Label>("reviewType")->text, "END OF SEASON");
    EXPECT_FALSE(review->outlet<View>("postSeasonButView")->hidden);
}

}  // namespace
}  // namespace ostrel::testing
