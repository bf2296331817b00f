// The college pool and its rows: the pool in and out of season with its position and toggle
// filters, a college player's class year, an intake's bands of potential (an empty group draws
// empty bars), and the older card a row opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>

#include "draft_fixture.h"
#include "league/season_label.h"
#include "players/combine.h"
#include "ui/between/unwind_vc.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/draft/college_pool_vc.h"
#include "ui/draft/draft_player_vc.h"
#include "ui/draft/prospect_card_texts.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/segmented_control.h"

namespace ostrel::testing {
namespace {

// Drives the college pool screen, the college and cohort rows and the older player card on the
// league that DraftRoomTest sets up. Each test reads the season from the game state, sets the week
// where it matters, and compares what is drawn with the player records or with counts taken from
// the store. The week has to be right before a screen opens or a row is configured, since the year
// cut-offs move by one once the season runs. Cards take their player from the shared selection,
// which a tapped pool row fills before its card appears on the stack.
class CollegePoolTest : public DraftRoomTest {
  protected:
    // The pool needs nothing set before it: it opens on a stack of its own.
    CollegePoolVC& openPool() {
        // The local pointer ends with this call, so the returned reference relies on the
        // navigation controller kept in the fixture to hold the pool alive.
        auto pool = std::make_shared<CollegePoolVC>();
        stack = std::make_shared<NavigationController>(pool);
        application().setRootViewController(stack);
        return *pool;
    }
    std::shared_ptr<NavigationController> stack;
};

// Collapsing the list to a set makes the filter checks exact both ways: a missing position fails
// as well as an extra one, while order and head count don't matter.
std::set<std::string> positionsOf(const CollegePoolVC& pool) {
    std::set<std::string> out;
    for (const PlayerNew& p : pool.collegePlayerList) out.insert(p.position);
    return out;
}

TEST_F(CollegePoolTest, ThePoolAndItsFiltersOutOfSeason) {
    const Int season = gameState().curSeason;
    CollegePoolVC& pool = openPool();
    auto* table = pool.outlet<TableView>("playerTable");
    // The loops below would pass on an empty list, so the list is first required to hold someone.
    ASSERT_GT(pool.collegePlayerList.size(), 0u);
    EXPECT_EQ(table->numberOfRows(0), static_cast<int>(pool.collegePlayerList.size()));
    // Starting from the largest value lets the first player pass; after that scores may repeat but
    // not rise.
    Int previous = std::numeric_limits<Int>::max();
    for (const PlayerNew& p : pool.collegePlayerList) {
        // This draft's class (drafted or not) and the later ones, never this season's intake.
        EXPECT_GE(p.draftSeason, season);
        EXPECT_LT(p.draftCollegeIntake, season);
        EXPECT_LE(p.userDraftScore, previous);
        previous = p.userDraftScore;
    }
    EXPECT_EQ(pool.outlet<Label>("eligText")->text, "Draft Eligible");

    pool.eligAct();
    EXPECT_EQ(pool.outlet<ImageView>("eligImg")->symbol, "checkmark.square");
    ASSERT_GT(pool.collegePlayerList.size(), 0u);
    // Out of season the cut-off is three years after intake: in season 2030 an intake of 2027
    // stays and 2028 is filtered out.
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_LT(p.draftCollegeIntake, season - 2);
    // The other toggle turns this one off.
    pool.newIntakeAct();
    EXPECT_FALSE(pool.eligFlag);
    EXPECT_EQ(pool.outlet<ImageView>("eligImg")->symbol, "square");
    EXPECT_EQ(pool.outlet<ImageView>("newIntakeImg")->symbol, "checkmark.square");
    ASSERT_GT(pool.collegePlayerList.size(), 0u);
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_EQ(p.draftCollegeIntake, season - 1);
    // A second tap switches the toggle off, and with no filter left the shown list is as long as
    // the unfiltered base list.
    pool.newIntakeAct();
    EXPECT_EQ(pool.collegePlayerList.size(), pool.baseCollegePlayerList.size());

    // The linemen with an early enough intake, still best scouted first.
    pool.outlet<SegmentedControl>("posSeg")->choose(5);
    // The toggle is applied on top of the chosen position, so both filters must hold together. It
    // stays on for the next choice, which replaces the linemen instead of adding to them.
    pool.eligAct();
    EXPECT_EQ(positionsOf(pool), (std::set<std::string>{"C", "OG", "OT"}));
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_LT(p.draftCollegeIntake, season - 2);
    pool.outlet<SegmentedControl>("posSeg")->choose(9);
    EXPECT_EQ(positionsOf(pool), (std::set<std::string>{"K", "P"}));

    // A row opens the older card on its player.
    const PlayerNew first = pool.collegePlayerList[0];
    // Table row 0 must map to the first entry of the filtered list, not of the base list.
    table->tapRow({0, 0});
    EXPECT_EQ(selection().selectedPlayer.iden, first.iden);
    EXPECT_NE(dynamic_cast<DraftPlayerVC*>(stack->topViewController()), nullptr);
}

TEST_F(CollegePoolTest, ThePoolInSeason) {
    // Set before the pool opens, so that its first list is already the in-season one.
    gameState().curWeek = 3;
    const Int season = gameState().curSeason;
    CollegePoolVC& pool = openPool();
    ASSERT_GT(pool.collegePlayerList.size(), 0u);
    // Strictly later than this season, unlike out of season, when the current draft's class is
    // still listed.
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_GT(p.draftSeason, season);
    pool.eligAct();
    // Both toggles move on a year in season: with 2030 running, the eligible intakes are 2028 and
    // earlier, and the new intake is 2030 instead of 2029.
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_LT(p.draftCollegeIntake, season - 1);
    pool.newIntakeAct();
    ASSERT_GT(pool.collegePlayerList.size(), 0u);
    for (const PlayerNew& p : pool.collegePlayerList) EXPECT_EQ(p.draftCollegeIntake, season);
}

TEST_F(DraftRoomTest, ACollegePlayersClassYear) {
    struct Case {
        Int week, draftSeason, intake;
        std::string declare, year, declared;
    };
    const Int y = gameState().curSeason;
    // The same intake reads a year higher once the season runs: y - 1 is "Fresh" in week 0 and
    // "Soph" in week 3. An intake of y + 1 is still "Fresh", or "Redshirt" when the declared year
    // starts with "Rs.". Only this season's draft class shows "Declared".
    const std::vector<Case> cases{
        {0, y, y - 3, "Junior", "Junior", "Declared"},
        {0, y, y - 4, "Senior", "Senior", "Declared"},
        {0, y + 3, y, "Senior", "Fresh", ""},
        {0, y + 3, y - 1, "Senior", "Fresh", ""},
        {3, y + 2, y - 1, "Senior", "Soph", ""},
        {3, y + 1, y - 4, "Rs. Senior", "Rs. Senior", ""},
        {3, y + 4, y + 1, "Junior", "Fresh", ""},
        {3, y + 4, y + 1, "Rs. Soph", "Redshirt", ""},
    };
    // One row serves all the cases, so configuring it must also clear old text: the third case
    // expects no "Declared" after the second one showed it.
    BPACellVC row(BPACellVC::Prototype::CollegePlayer);
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        PlayerNew p;
        p.forename = "Ray";
        p.surname = "Lund";
        p.team = "Rookie";
        p.draftSeason = c.draftSeason;
        p.draftCollegeIntake = c.intake;
        p.draftDeclare = c.declare;
        p.draftCollege = "Ohio";
        p.shortlist = c.week == 3;
        row.configureCollegePlayer(p, 1);
        EXPECT_EQ(row.playerExp->text, c.year) << c.week << " " << c.intake << " " << c.declare;
        EXPECT_EQ(row.playerAwards->text, c.declared);
        EXPECT_EQ(row.playerCollege->text, "Ohio");
        EXPECT_EQ(row.plyrShortlist->symbol, c.week == 3 ? "star.fill" : "");
    }
    EXPECT_EQ(row.backgroundColor->name(), "CustomWhite");
}

TEST_F(DraftRoomTest, TheDraftDaysBetweenPageListsTheClassInCollegeRows) {
    auto page = std::make_shared<UnwindVC>();
    application().setRootViewController(page);
    // Work queued on the main run loop has to finish before the page's list and table are read.
    mainRunLoop().runUntilIdle();
    ASSERT_FALSE(page->rookiePoolList.empty());
    const PlayerNew& top = page->rookiePoolList.front();
    auto* table = page->outlet<TableView>("preSeasonTable");
    auto* row = dynamic_cast<BPACellVC*>(table->cellForRow({0, 0}));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->playerNameLabel->text, top.forename + " " + top.surname);
    EXPECT_EQ(row->playerAwards->text, "Declared");
    EXPECT_EQ(table->rowHeight, 64);
}

TEST_F(DraftRoomTest, AnIntakesBandsOfPotential) {
    BPACellVC row(BPACellVC::Prototype::Cohort);
    // Reads the width rule through a dereference, so a row must be configured before this is
    // called.
    auto widths = [&] {
        std::vector<double> out;
        for (View* bar : row.bandBars) out.push_back(*bar->layout().width);
        return out;
    };
    // std::stoll throws on blank text, so each band's label must hold a number even when nobody is
    // in it.
    auto counts = [&] {
        Int sum = 0;
        for (Label* label : row.bandCounts) sum += std::stoll(label->text);
        return sum;
    };
    const Int y = gameState().curSeason;
    const Query<PlayerNew> rookies = field(&PlayerNew::team) == "Rookie";
    const auto intake = field(&PlayerNew::draftCollegeIntake);
    // Oldest first, to match the row index. In 2030, index 0 gathers the intakes of 2027 and
    // before, and indexes 1 to 3 are 2028, 2029 and 2030.
    const std::vector<Int> sizes{
        store().count(rookies && intake < y - 2), store().count(rookies && intake == y - 2),
        store().count(rookies && intake == y - 1), store().count(rookies && intake == y)};
    // This is the divisor of the expected widths below, hence the check that it is above zero.
    const Int largest = *std::max_element(sizes.begin(), sizes.end());
    ASSERT_GT(largest, 0);
    for (int index = 0; index < 4; ++index) {
        row.configureCollegeCohort("ALL", index);
        EXPECT_EQ(row.seasonYr->text, sznYearLabelShort(y + index));
        EXPECT_EQ(counts(), sizes[static_cast<std::size_t>(index)]) << index;
        // Only the sum of the bands has a known length: if the largest intake were 400, a row of
        // 300 should come to 240 * 300 / 400 = 180.
        double total = 0;
        for (double w : widths()) total += w;
        // On the scale of the largest intake, which fills the bar.
        EXPECT_NEAR(total,
                    240.0 * static_cast<double>(sizes[static_cast<std::size_t>(index)]) /
                        static_cast<double>(largest),
                    0.01);
    }
    // In season the rows start a year later and the last ones repeat the latest intake.
    gameState().curWeek = 2;
    // In 2030 this row is labelled for 2034 but still counts the 2030 intake, the same players as
    // index 3 out of season.
    row.configureCollegeCohort("ALL", 3);
    EXPECT_EQ(row.seasonYr->text, sznYearLabelShort(y + 4));
    EXPECT_EQ(counts(), sizes[3]);
    gameState().curWeek = 0;
    // Reconfiguring changes the bars' width rules instead of adding more.
    for (View* bar : row.bandBars) EXPECT_EQ(bar->constraints().size(), 1u);

    // A group with nobody in it draws an empty row rather than dividing by nothing.
    store().write([](WriteTx& tx) {
        // With every kicker and punter of the pool gone, all four intakes of the group are empty,
        // so the largest one is zero too.
        tx.removeAll<PlayerNew>(field(&PlayerNew::team) == "Rookie" &&
                                field(&PlayerNew::position).in({"K", "P"}));
    });
    row.configureCollegeCohort("KP", 0);
    // An exact comparison also catches a zero divided by zero, because NaN equals nothing.
    for (double w : widths()) EXPECT_EQ(w, 0.0);
    EXPECT_EQ(counts(), 0);
    EXPECT_EQ(row.bandCounts[0]->text, "0");
}

TEST_F(DraftRoomTest, TheOlderCardOfAProspectAndOfALaterClass) {
    // A copy taken before the card opens, so its shortlist flag keeps the old value for the check
    // after the tap.
    const PlayerNew p = classProspects(field(&PlayerNew::basePosition) == "OG").front();
    openRoom();
    // The card is built without a player argument, so the selection has to be set before it is
    // made and pushed.
    selection().selectedPlayer = p;
    auto card = std::make_shared<DraftPlayerVC>();
    roomStack().push(card);
    auto text = [&](const char* name) { return card->outlet<Label>(name)->text; };
    // Only the fixed prefix of 11 characters is compared, as the rest depends on the generated
    // player.
    EXPECT_EQ(text("collegeName").substr(0, 11), "Declared - ");
    EXPECT_EQ(text("projectedRound"), cardProjectionText(p));
    EXPECT_EQ(text("playerAge"), std::to_string(p.age));
    EXPECT_EQ(text("starCurLetter"), scoutedRatingLetter(p.userDraftCurrent));
    const CombineRanks ranks = combineRanksInPosition(p);
    EXPECT_EQ(text("plyrHeightRank"), combineRankText(ranks["Height"]));
    // A guard: three skills and an empty fourth slot.
    EXPECT_EQ(text("skill1Title"), "PASS BLK");
    EXPECT_EQ(text("skill1Rank"), scoutedRatingLetter(p.passBlockScout));
    EXPECT_EQ(text("skill4Title"), "");
    EXPECT_EQ(text("skill4Rank"), "");
    EXPECT_TRUE(card->outlet<View>("draftPlayerButtonView")->hidden);
    EXPECT_EQ(card->navigationItem().standardAppearance->backgroundColor, Color::systemDarkGray());
    card->shortlistAct();
    // Read again from the store to show that the tap was saved and not just drawn.
    EXPECT_EQ(store().find<PlayerNew>(p.iden)->shortlist, !p.shortlist);

    // A college player of a later class: no combine yet, and when he becomes eligible.
    const Int y = gameState().curSeason;
    const PlayerNew later = *store().first<PlayerNew>(
        field(&PlayerNew::draftSeason) > y && field(&PlayerNew::draftCollegeIntake) == y - 1);
    selection().selectedPlayer = later;
    auto second = std::make_shared<DraftPlayerVC>();
    roomStack().push(second);
    auto laterText = [&](const char* name) { return second->outlet<Label>(name)->text; };
    EXPECT_EQ(laterText("plyrHeightRank"), "Unranked");
    EXPECT_EQ(laterText("plyr40"), "-");
    EXPECT_EQ(laterText("plyr40Rank"), "TBC");
    // The year is three after the intake: a player taken in during 2029 is shown as eligible for
    // 2032, in line with the cohort rows.
    EXPECT_EQ(laterText("projectedRound"), sznYearLabelShort(y + 2) + " Draft Eligible");
    EXPECT_EQ(laterText("collegeName").substr(0, 12), "Returning - ");
}

}  // namespace
}  // namespace ostrel::testing
