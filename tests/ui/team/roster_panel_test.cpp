// The roster panel: fifteen position sections in depth order with the counts the head coach's
// schemes call for, and the edit mode's drags within a section and into another.
#include <gtest/gtest.h>

#include "players/team_ratings.h"
#include "records/staff.h"
#include "roster_fixture.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"

namespace ostrel::testing {
namespace {

class RosterPanel : public RosterTest {
  protected:
    // Enters the edit mode and drops the row as the player does.
    void drag(MyTeamRosterVC& screen, IndexPath from, IndexPath to) {
        if (!table(screen).editing) screen.editRoster();
        table(screen).moveRow(from, to);
    }
    std::vector<double> values(const std::string& position) {
        std::vector<double> out;
        for (const PlayerNew& p : chart(position)) out.push_back(p.posOrder);
        return out;
    }
};

TEST_F(RosterPanel, SectionsByPositionInDepthOrderUnderTheHeadCoachsCounts) {
    store().write([&](WriteTx& tx) {
        StaffNew* coach = tx.first<StaffNew>(field(&StaffNew::team) == user &&
                                             field(&StaffNew::role) == "Head Coach");
        ASSERT_NE(coach, nullptr);
        tx.update(*coach, [](StaffNew& s) { s.offStyle = "Pro Style", s.defStyle = "3-4 Man"; });
    });
    MyTeamRosterVC& screen = open();
    TableView& t = table(screen);
    ASSERT_EQ(t.numberOfSections(), 15);
    EXPECT_EQ(*screen.titleForHeader(t, section("QB")), "QB (1 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("WR")), "WR (4 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("RB")), "RB (3 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("MLB")), "MLB (3 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("DT")), "DT (2 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("K")), "K (1 REQUIRED)");
    // Every title shows, an empty section's too: it is where a player is dropped.
    EXPECT_EQ(screen.heightForHeader(t, 14), 30);
    EXPECT_EQ(t.visibleRows().front().cell->reuseIdentifier(), "cell");

    int rows = 0;
    for (std::string_view position : positionList) {
        const auto stored = chart(std::string(position));
        EXPECT_EQ(t.numberOfRows(section(position)), static_cast<int>(stored.size()));
        EXPECT_EQ(idensOf(screen.sectionPlayers(section(position))), idensOf(stored)) << position;
        rows += t.numberOfRows(section(position));
    }
    EXPECT_EQ(rows, store().count<PlayerNew>(field(&PlayerNew::team) == user));

    // Without a head coach the default schemes count: "West Coast" and "Hybrid Man".
    store().write([&](WriteTx& tx) {
        tx.removeAll<StaffNew>(field(&StaffNew::team) == user &&
                               field(&StaffNew::role) == "Head Coach");
    });
    t.reloadData();
    EXPECT_EQ(*screen.titleForHeader(t, section("WR")), "WR (5 REQUIRED)");
    EXPECT_EQ(*screen.titleForHeader(t, section("CB")), "CB (4 REQUIRED)");
}

TEST_F(RosterPanel, RowModesFollowTheSegmentedControl) {
    MyTeamRosterVC& screen = open();
    EXPECT_EQ(screen.rosterViewSelected, 0);
    auto* seg = screen.outlet<SegmentedControl>("rosterTypeSeg");
    seg->choose(1);
    EXPECT_EQ(screen.rosterViewSelected, 1);
    const PlayerNew& first = screen.sectionPlayers(0).front();
    auto* cell = dynamic_cast<StaffPlayersCellVC*>(table(screen).cellForRow({0, 0}));
    ASSERT_NE(cell, nullptr);
    StaffPlayersCellVC expected;
    expected.configurePlayerCell(first, "Contract", 0);
    EXPECT_EQ(cell->playerMainSubLabel->text, expected.playerMainSubLabel->text);

    // The re-signing stage opens on the contracts.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    EXPECT_EQ(open().rosterViewSelected, 1);
}

TEST_F(RosterPanel, MovesWithinASectionPlaceByHalving) {
    struct Case {
        std::vector<double> before;
        int from, to;
        std::vector<double> after;  // the section's values in its new order
    };
    const Case cases[] = {
        {{80, 60, 40, 20}, 0, 2, {60, 40, 30, 20}},
        {{80, 60, 40, 20}, 3, 1, {80, 70, 60, 40}},
        {{80, 60, 40, 20}, 2, 0, {90, 80, 60, 20}},
        {{80, 60, 40, 10}, 0, 3, {60, 40, 10, 5}},
    };
    for (const Case& c : cases) {
        const auto idens = setChart("WR", c.before);
        MyTeamRosterVC& screen = open();
        drag(screen, {section("WR"), c.from}, {section("WR"), c.to});
        EXPECT_EQ(values("WR"), c.after) << c.from << " to " << c.to;
        EXPECT_EQ(chart("WR")[static_cast<std::size_t>(c.to)].iden,
                  idens[static_cast<std::size_t>(c.from)]);
        // The table shows the new order at once.
        EXPECT_EQ(idensOf(screen.sectionPlayers(section("WR"))), idensOf(chart("WR")));
    }
}

TEST_F(RosterPanel, MovesIntoAnotherSectionChangeThePositionAndLandWhereDropped) {
    // Into an empty section: the position, the value 50, the base position kept.
    setChart("K", {});
    auto tes = setChart("TE", {70, 50, 30});
    MyTeamRosterVC& screen = open();
    EXPECT_EQ(table(screen).numberOfRows(section("K")), 0);
    const std::string base = store().find<PlayerNew>(tes[2])->basePosition;
    drag(screen, {section("TE"), 2}, {section("K"), 0});
    const PlayerNew kicker = *store().find<PlayerNew>(tes[2]);
    EXPECT_EQ(kicker.position, "K");
    EXPECT_EQ(kicker.basePosition, base);
    EXPECT_EQ(kicker.posOrder, 50);
    EXPECT_EQ(table(screen).numberOfRows(section("K")), 1);
    EXPECT_EQ(table(screen).numberOfRows(section("TE")), 2);

    // Between two others of the new section, from high in the old one: where it was dropped,
    // between the first and the second.
    const auto wrs = setChart("WR", {80, 60, 40, 20});
    tes = setChart("TE", {95, 50});
    MyTeamRosterVC& again = open();
    drag(again, {section("TE"), 0}, {section("WR"), 1});
    EXPECT_EQ(idensOf(chart("WR")),
              (std::vector<std::string>{wrs[0], tes[0], wrs[1], wrs[2], wrs[3]}));
    EXPECT_EQ(values("WR")[1], 70);
    // And after the last.
    drag(again, {section("TE"), 0}, {section("WR"), 5});
    EXPECT_EQ(chart("WR").back().iden, tes[1]);
    EXPECT_EQ(values("WR").back(), 10);
}

TEST_F(RosterPanel, NeighboursTooCloseRenumberTheSectionEvenly) {
    // Room enough between the two: halfway.
    auto idens = setChart("WR", {60, 50.00001, 50, 20});
    MyTeamRosterVC& screen = open();
    drag(screen, {section("WR"), 0}, {section("WR"), 1});
    EXPECT_DOUBLE_EQ(values("WR")[1], 50.000005);
    // Too little: the whole section in its new order, evenly between 0 and 100.
    idens = setChart("WR", {60, 50.0000015, 50, 20});
    drag(screen, {section("WR"), 0}, {section("WR"), 1});
    EXPECT_EQ(idensOf(chart("WR")),
              (std::vector<std::string>{idens[1], idens[0], idens[2], idens[3]}));
    EXPECT_EQ(values("WR"), (std::vector<double>{80, 60, 40, 20}));

    // Many moves to the bottom never run out of room or leave the range.
    for (int i = 0; i < 60; ++i) {
        const auto before = idensOf(chart("WR"));
        drag(screen, {section("WR"), 0}, {section("WR"), 3});
        const auto after = chart("WR");
        EXPECT_EQ(after.back().iden, before.front()) << i;
        for (std::size_t k = 1; k < after.size(); ++k)
            ASSERT_GT(after[k - 1].posOrder, after[k].posOrder) << i;
        ASSERT_GT(after.back().posOrder, 0) << i;
        ASSERT_LT(after.front().posOrder, 100) << i;
    }
}

TEST_F(RosterPanel, OnlyTheRosterPanelInEditModeMovesAndTheClubIsRatedAgain) {
    const auto idens = setChart("QB", {90, 10});
    MyTeamRosterVC& screen = open();
    // Out of edit mode a drop does nothing, and a tap in it opens no card.
    table(screen).moveRow({section("QB"), 1}, {section("QB"), 0});
    EXPECT_EQ(chart("QB").front().iden, idens[0]);
    screen.editRoster();
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "Save");
    table(screen).tapRow({0, 0});
    EXPECT_EQ(top(screen), &screen);
    // Another panel ends the edit mode.
    screen.capAct();
    EXPECT_FALSE(table(screen).editing);
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "");
    screen.moveRow(table(screen), {section("QB"), 1}, {section("QB"), 0});
    EXPECT_EQ(chart("QB").front().iden, idens[0]);
    screen.rosterAct();
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "Reorder");

    // The backup takes over: the stored rating is the club's rating with him first.
    drag(screen, {section("QB"), 1}, {section("QB"), 0});
    EXPECT_EQ(chart("QB").front().iden, idens[1]);
    const TeamNew club = teamNamed(user);
    const TeamRating fresh = computeTeamRating(club.name, club.iden);
    const auto stored = *store().first<TeamRating>(field(&TeamRating::teamName) == user);
    EXPECT_EQ(stored.overall, fresh.overall);
    EXPECT_EQ(stored.offense, fresh.offense);
    EXPECT_EQ(stored.sPassOff, fresh.sPassOff);
    // Repainted while still editing, the button still offers to save.
    screen.rosterAct();
    EXPECT_TRUE(table(screen).editing);
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "Save");

    // "Save" ends the edit mode and shows the club's ratings.
    screen.editRoster();
    EXPECT_FALSE(table(screen).editing);
    EXPECT_EQ(screen.navigationItem().leftButtons().front()->title, "Reorder");
    EXPECT_EQ(text(screen, "ovrRatNum"), std::to_string(stored.overall));
    auto* ring = screen.outlet<ProgressRing>("ovrRat");
    EXPECT_EQ(ring->animationDuration(), 0.5);
}

TEST_F(RosterPanel, InjuredReservePlayersAreListedAndMove) {
    const auto idens = setChart("S", {70, 40});
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(idens[1]), [](PlayerNew& p) { p.irFlag = true; });
    });
    MyTeamRosterVC& screen = open();
    EXPECT_EQ(table(screen).numberOfRows(section("S")), 2);
    drag(screen, {section("S"), 1}, {section("S"), 0});
    EXPECT_EQ(chart("S").front().iden, idens[1]);
    // A drop past the section's places, or from a row that is not there, moves nobody.
    drag(screen, {section("S"), 0}, {section("S"), 2});
    drag(screen, {section("S"), 5}, {section("S"), 0});
    EXPECT_EQ(chart("S").front().iden, idens[1]);
}

}  // namespace
}  // namespace ostrel::testing
