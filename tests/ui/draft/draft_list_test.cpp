// The draft room's best-available list: the position choices of the panel, the sort keys, the
// star minimums, the shortlist and its swipe, the offers asked for on the clock and their badge,
// and the top-up of a short class.
#include <gtest/gtest.h>

#include <set>

#include "core/random.h"
#include "draft_fixture.h"
#include "records/offer.h"
#include "tables/positions.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"

namespace ostrel::testing {
namespace {

// The position buttons shown as chosen: the club colour as background.
std::vector<std::string> chosenPositions(DraftVC& room) {
    std::vector<std::string> out;
    for (const char* name : {"filtPosAll", "filtOff", "filtQb", "filtRb", "filtWr", "filtTe",
                             "filtC", "filtOg", "filtOt", "filtDef", "filtDe", "filtDt", "filtMlb",
                             "filtOlb", "filtCb", "filtS", "filtSt", "filtK", "filtP"})
        if (room.outlet<Button>(name)->titleColor == Color::white()) out.push_back(name);
    return out;
}

void tap(DraftVC& room, const std::string& name) {
    room.outlet<Button>(name)->sendTap();
}

std::string countTitle(DraftVC& room) {
    return room.outlet<Button>("sortFilterButton")->title;
}

TEST_F(DraftRoomTest, PositionChoicesGatherIntoGroups) {
    DraftVC& room = openRoom();
    struct Case {
        std::vector<std::string> taps;
        std::vector<std::string> chosen;
    };
    const std::vector<Case> cases{
        {{}, {"filtPosAll"}},
        {{"filtQb", "filtRb", "filtWr", "filtTe", "filtC", "filtOg", "filtOt"}, {"filtOff"}},
        {{"filtOff", "filtDef", "filtSt"}, {"filtPosAll"}},
        {{"filtQb", "filtQb"}, {"filtPosAll"}},
        {{"filtOff", "filtQb"}, {"filtQb"}},
        {{"filtOff", "filtQb", "filtOff"}, {"filtOff"}},
        {{"filtK", "filtP"}, {"filtSt"}},
        {{"filtPosAll"}, {"filtPosAll"}},
    };
    for (const Case& c : cases) {
        tap(room, "filtPosAll");
        for (const std::string& name : c.taps) tap(room, name);
        EXPECT_EQ(chosenPositions(room), c.chosen) << ::testing::PrintToString(c.taps);
    }
    // Only quarterbacks are listed, by their current position.
    tap(room, "filtPosAll");
    tap(room, "filtQb");
    ASSERT_FALSE(room.BPAFilteredList.empty());
    for (const PlayerNew& p : room.BPAFilteredList) EXPECT_EQ(p.position, "QB");
}

TEST_F(DraftRoomTest, SortKeysAndStarMinimums) {
    DraftVC& room = openRoom();
    EXPECT_EQ(room.outlet<Label>("sortedByLabel")->text, "Sorted: Scout Proj");
    const std::size_t all = room.BPAFilteredList.size();
    tap(room, "mediaProjBut");
    EXPECT_EQ(room.outlet<Label>("sortedByLabel")->text, "Sorted: Media Proj");
    for (std::size_t i = 1; i < room.BPAFilteredList.size(); ++i)
        ASSERT_GE(room.BPAFilteredList[i - 1].projDraftScore,
                  room.BPAFilteredList[i].projDraftScore);
    tap(room, "combineResultsBut");
    for (std::size_t i = 1; i < room.BPAFilteredList.size(); ++i)
        ASSERT_GE(room.BPAFilteredList[i - 1].relCombineScore,
                  room.BPAFilteredList[i].relCombineScore);

    // The minimum is strictly above the cut-off: one star keeps only ratings above 50.
    tap(room, "minCur1");
    EXPECT_LT(room.BPAFilteredList.size(), all);
    for (const PlayerNew& p : room.BPAFilteredList) EXPECT_GT(p.userDraftCurrent, 50);
    tap(room, "minPot3");
    for (const PlayerNew& p : room.BPAFilteredList) EXPECT_GT(p.userDraftPotential, 70);
    EXPECT_EQ(countTitle(room), "VIEW " + std::to_string(room.BPAFilteredList.size()) + " PLAYERS");

    // A drafted prospect leaves the list whatever the filters.
    tap(room, "minCurAny");
    tap(room, "minPotAny");
    room.nextPickButton();
    const PlayerNew first = draftedPlayerAtPick(0);
    for (const PlayerNew& p : room.BPAFilteredList) ASSERT_NE(p.iden, first.iden);
}

TEST_F(DraftRoomTest, ShortlistSwipeAndFilter) {
    DraftVC& room = openRoom();
    tap(room, "sortFilterButtonView");
    EXPECT_FALSE(room.outlet<View>("filterView")->hidden);
    tap(room, "shortlistOnlyBut");
    EXPECT_EQ(countTitle(room), "NO PLAYERS");
    tap(room, "shortlistAnyBut");
    // The menu button closes the open panel rather than leaving for the menu.
    room.navigationItem().rightButtons().front()->sendTap();
    EXPECT_TRUE(room.outlet<View>("filterView")->hidden);
    EXPECT_EQ(room.navigationItem().rightButtons().front()->image, "menu");

    TableView& table = *room.outlet<TableView>("draftPickTable");
    const std::string iden = room.BPAFilteredList[0].iden;
    auto actions = table.leadingSwipeActions({0, 0});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].symbol, "star.fill");
    actions[0].handler({});
    EXPECT_TRUE(store().find<PlayerNew>(iden)->shortlist);

    room.shortlistAct(true);
    EXPECT_EQ(countTitle(room), "VIEW 1 PLAYER");
    actions = table.leadingSwipeActions({0, 0});
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].symbol, "star.slash");
    actions[0].handler({});
    EXPECT_FALSE(store().find<PlayerNew>(iden)->shortlist);
    EXPECT_EQ(table.numberOfRows(0), 0);
}

TEST_F(DraftRoomTest, OffersForThePickOnTheClock) {
    const std::string user = gameState().userTeam.name;
    const DraftPickNew onClock = *draftPickAtIndex(0);
    auto addOffer = [&](const std::string& from, Int complete) {
        OfferNew offer;
        offer.season = gameState().curSeason;
        offer.offerTeam = from;
        offer.recTeam = user;
        offer.recTeamPicks.append(onClock);
        offer.complete = complete;
        store().write([&](WriteTx& tx) { tx.add(offer); });
    };
    addOffer("AAA", 0);
    addOffer("BBB", 1);  // settled
    addOffer(user, 0);   // the user's own club never offers to him
    DraftVC& room = openRoom();
    EXPECT_EQ(room.outlet<ImageView>("tradeOffersNum")->symbol, "1.circle.fill");
    room.tradeAct();
    EXPECT_EQ(room.outlet<TableView>("draftPickTable")->numberOfRows(0), 1);
    // Any pick closes the open offers.
    room.nextPickButton();
    EXPECT_EQ(room.outlet<ImageView>("tradeOffersNum")->symbol, "");
}

// On the clock the room asks the computer's clubs for offers, once for the pick: at most four,
// one a club, each from a club holding one of the 19 picks after his, counted on the trade tab's
// image and the badge of the tab bar.
TEST_F(DraftRoomTest, OffersAreAskedForWhenTheUserComesOnTheClock) {
    seedRandom(3);
    DraftVC& room = openRoom();
    EXPECT_EQ(store().count<OfferNew>(), 0);
    room.skipToUserButton();
    ASSERT_TRUE(room.userOnTheClock());
    const std::vector<OfferNew> open = store().fetch<OfferNew>(
        field(&OfferNew::recTeam) == userName() && field(&OfferNew::complete) == Int{offerOpen});
    ASSERT_FALSE(open.empty());
    EXPECT_LE(open.size(), 4u);
    std::set<std::string> soonAfter, from;
    for (Int i = pickIndex() + 1; i <= pickIndex() + 19; ++i)
        soonAfter.insert(teamWithIden(draftPickAtIndex(i)->curTmIden).name);
    for (const OfferNew& offer : open) {
        EXPECT_TRUE(soonAfter.count(offer.offerTeam)) << offer.offerTeam;
        EXPECT_NE(offer.offerTeam, userName());
        from.insert(offer.offerTeam);
    }
    EXPECT_EQ(from.size(), open.size());
    const std::string count = std::to_string(open.size());
    EXPECT_EQ(room.outlet<ImageView>("tradeOffersNum")->symbol, count + ".circle.fill");
    EXPECT_EQ(tabs->viewControllers()[1]->tabBarItem.badgeValue, count);
    // The offers of this pick exist: a later refresh asks no one again.
    room.updatePickOnTheClock();
    EXPECT_EQ(store().count<OfferNew>(), open.size());
}

TEST_F(DraftRoomTest, ShortClassIsToppedUpAtLoad) {
    const Int season = gameState().curSeason;
    const Query<PlayerNew> kickers =
        field(&PlayerNew::draftSeason) == season && field(&PlayerNew::basePosition) == "K";
    // One kicker is left in the class.
    store().write([&](WriteTx& tx) {
        auto list = tx.query<PlayerNew>(kickers);
        for (std::size_t n = 1; n < list.size(); ++n) tx.remove(*list[n]);
    });
    const Int need = draftClassPositionCounts["K"];
    ASSERT_GT(need, 1);
    openRoom();
    const auto after = store().fetch<PlayerNew>(kickers);
    EXPECT_EQ(static_cast<Int>(after.size()), need);
    Int fresh = 0;
    for (const PlayerNew& p : after)
        if (p.draftCollegeIntake == season - 4 && p.team == "Rookie" && p.draftNum == -1 &&
            p.potRatingOVR <= 60 && !p.draftCollege.empty())
            ++fresh;
    EXPECT_EQ(fresh, need - 1);
}

}  // namespace
}  // namespace ostrel::testing
