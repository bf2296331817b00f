// The draft room's pick steps: the computer's picks up to the user's, the stop on his pick, his
// own pick from the list (once only), the picked and upcoming tabs and the end of the draft.
#include <gtest/gtest.h>

#include "cpu/draft_choice.h"
#include "draft_fixture.h"
#include "league/season_label.h"
#include "records/selection.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"

namespace ostrel::testing {
namespace {

bool shown(DraftVC& room, const char* name) {
    return !room.outlet<View>(name)->hidden;
}
std::string text(DraftVC& room, const char* name) {
    return room.outlet<Label>(name)->text;
}
TableView& table(DraftVC& room) {
    return *room.outlet<TableView>("draftPickTable");
}

TEST_F(DraftRoomTest, BeforeTheFirstPick) {
    DraftVC& room = openRoom();
    EXPECT_EQ(room.navigationItem().title, sznYearLabel(gameState().curSeason) + " DRAFT");
    EXPECT_EQ(text(room, "nextTeamLabel"), "-");
    EXPECT_EQ(text(room, "nextPickNumLabel"), "-");
    EXPECT_TRUE(shown(room, "welcomeToDraft"));
    EXPECT_EQ(text(room, "lastPickedSurname"), "DRAFT");
    EXPECT_EQ(text(room, "lastPickedPos"), "");
    EXPECT_TRUE(room.outlet<View>("lastPickedFace")->hidden);
    EXPECT_TRUE(shown(room, "nextPickButtonView"));
    EXPECT_TRUE(shown(room, "skipToUserButtonView"));
    EXPECT_FALSE(shown(room, "draftRecommendedBut"));
    EXPECT_FALSE(shown(room, "onTheClockView"));
    EXPECT_FALSE(shown(room, "draftSummaryBut"));
    EXPECT_EQ(room.outlet<CollectionView>("upcomingPicks")->numberOfItems(0), 224);
    room.pickedAct();
    EXPECT_EQ(table(room).numberOfRows(0), 0);
    room.upcomingAct();
    EXPECT_EQ(table(room).numberOfRows(0), 224);
    EXPECT_FALSE(shown(room, "availableHeader"));
}

TEST_F(DraftRoomTest, ComputerPicksToTheUsersPickAndStops) {
    DraftVC& room = openRoom();
    room.nextPickButton();
    EXPECT_EQ(pickIndex(), 1);
    const PlayerNew first = draftedPlayerAtPick(0);
    EXPECT_EQ(text(room, "nextPickNumLabel"), "#1");
    EXPECT_EQ(text(room, "nextTeamLabel"), first.team);
    EXPECT_FALSE(shown(room, "welcomeToDraft"));
    EXPECT_EQ(text(room, "lastPickedPos"), first.basePosition);
    EXPECT_EQ(text(room, "lastPickedProjLabel"), "Projected");

    room.pickedAct();
    room.skipToUserButton();  // one more computer pick, then the user's
    EXPECT_EQ(pickIndex(), 2);
    EXPECT_TRUE(room.userOnTheClock());
    EXPECT_EQ(room.navSelected, 0);
    EXPECT_TRUE(shown(room, "onTheClockView"));
    EXPECT_TRUE(shown(room, "draftRecommendedBut"));
    EXPECT_FALSE(shown(room, "nextPickButtonView"));
    EXPECT_FALSE(shown(room, "skipToUserButtonView"));
    EXPECT_EQ(text(room, "otcPickNum"), "PICK #3");
    EXPECT_EQ(room.scoutRecommendPlyrIden, aiChooseDraftee(gameState().userTeam)->iden);
    EXPECT_EQ(text(room, "plyrRecName"),
              store().find<PlayerNew>(room.scoutRecommendPlyrIden)->fullName());
    // Row 0 is the user's head row; the list follows it and the swipe skips it.
    EXPECT_EQ(table(room).numberOfRows(0), static_cast<int>(room.BPAFilteredList.size()) + 1);
    EXPECT_EQ(table(room).cellForRow({0, 0})->reuseIdentifier(), "onTheClockCell");
    EXPECT_TRUE(table(room).leadingSwipeActions({0, 0}).empty());

    // The computer never picks for the user, however the buttons are reached.
    room.nextPickButton();
    room.skipToUserButton();
    EXPECT_EQ(pickIndex(), 2);

    // Closed, the card stays closed on this pick through later refreshes.
    room.viewAllPlayersAct();
    room.updatePickOnTheClock();
    EXPECT_FALSE(shown(room, "onTheClockView"));
}

TEST_F(DraftRoomTest, ThePickedTabAfterTheUsersPick) {
    DraftVC& room = openRoom();
    room.skipToUserButton();
    ASSERT_EQ(pickIndex(), 2);
    table(room).tapRow({0, 1});
    top<DraftPlayerNewVC>()->draftPlayerButton();
    ASSERT_EQ(pickIndex(), 3);

    // The picked tab: the latest pick first, as round.pick and club.
    room.pickedAct();
    ASSERT_EQ(table(room).numberOfRows(0), 3);
    auto* row = dynamic_cast<BPACellVC*>(table(room).cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->playerStyleLabel->text, "1.03 - " + userName());
    auto* last = dynamic_cast<BPACellVC*>(table(room).cellForRow({0, 2}));
    EXPECT_EQ(last->playerStyleLabel->text, "1.01 - " + draftedPlayerAtPick(0).team);
    // Its rows open the card on the drafted players, to browse in pick order.
    table(room).tapRow({0, 0});
    EXPECT_EQ(selection().selectedPlayer.iden, draftedPlayerAtPick(2).iden);
    EXPECT_EQ(prospectBrowseIdens,
              (std::vector<std::string>{draftedPlayerAtPick(0).iden, draftedPlayerAtPick(1).iden,
                                        draftedPlayerAtPick(2).iden}));
    ASSERT_NE(top<DraftPlayerNewVC>(), nullptr);
    EXPECT_EQ(top<DraftPlayerNewVC>()->outlet<Label>("playerTeam")->text, userName());
}

TEST_F(DraftRoomTest, ARowOpensTheProspectCard) {
    DraftVC& room = openRoom();
    table(room).tapRow({0, 0});
    EXPECT_EQ(pickIndex(), 0);
    EXPECT_EQ(selection().selectedPlayer.iden, room.BPAFilteredList[0].iden);
    EXPECT_EQ(prospectBrowseIdens.size(), room.BPAFilteredList.size());
    ASSERT_NE(top<DraftPlayerNewVC>(), nullptr);
    // The scouts' pick opens his card too.
    roomStack().popToRoot();
    room.skipToUserButton();
    room.draftRecommendedAct();
    EXPECT_EQ(selection().selectedPlayer.iden, room.scoutRecommendPlyrIden);
    EXPECT_NE(top<DraftPlayerNewVC>(), nullptr);
}

TEST_F(DraftRoomTest, SkipWithoutLaterUserPicksEndsTheDraft) {
    // Every pick of the user's club goes to the club of the first pick.
    const std::string other = draftPickAtIndex(0)->curTmIden;
    store().write([&](WriteTx& tx) {
        for (DraftPickNew* pick :
             tx.query<DraftPickNew>(field(&DraftPickNew::season) == gameState().curSeason &&
                                    field(&DraftPickNew::curTmIden) == userIden))
            tx.update(*pick, [&](DraftPickNew& p) { p.curTmIden = other; });
    });
    DraftVC& room = openRoom();
    room.skipToUserButton();
    EXPECT_EQ(pickIndex(), 224);
    EXPECT_EQ(picksUntilUser, 0);
    EXPECT_TRUE(shown(room, "draftSummaryBut"));
    for (const char* name :
         {"nextPickButtonView", "skipToUserButtonView", "draftRecommendedBut", "onTheClockView"})
        EXPECT_FALSE(shown(room, name)) << name;
    EXPECT_EQ(text(room, "nextPickNumLabel"), "#224");
    EXPECT_EQ(text(room, "nextTeamLabel"), draftPickAtIndex(223)->curTeamNew().name);
    EXPECT_TRUE(room.scoutRecommendPlyrIden.empty());
    EXPECT_EQ(room.outlet<CollectionView>("upcomingPicks")->numberOfItems(0), 0);
    room.upcomingAct();
    EXPECT_EQ(table(room).numberOfRows(0), 0);
}

}  // namespace
}  // namespace ostrel::testing
