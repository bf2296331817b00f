// What a club's people make of it, the colour a player wears, trade offers and the records in
// focus.
#include <gtest/gtest.h>

#include "records/game_state.h"
#include "records/gm.h"
#include "records/offer.h"
#include "records/staff.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// Gives each test a stored club and a way to add its players, then checks what the club, colour,
// offer and reload functions make of the stored rows. Players, coaches, offers and the GM refer to
// a club by its name, so the same club object sees rows added after it. Morale, chemistry and
// playbook values are weighted averages in whole numbers. The last test also relies on the shared
// game state, which a reload fills from the store.
class TeamSquadTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        club.name = "HBR";
        club.color = {0, 51, 102, 0, 255, 255, 255};
        store().write([&](WriteTx& tx) { tx.add(club); });
    }
    // A player of the club with his playbook row.
    PlayerNew addPlayer(const std::string& position, Int rating, Int morale, Int chemistry,
                        Int airRaid, Int threeFourZone) {
        PlayerNew p;
        p.team = club.name;
        p.position = position;
        p.curRatingOVR = rating;
        p.morale = morale;
        p.chemistry = chemistry;
        Playbook book;
        book.playerIden = p.iden;
        book.airRaid = airRaid;
        book.threeFourZone = threeFourZone;
        p.playbook.set(book);
        store().write([&](WriteTx& tx) {
            tx.add(book);
            tx.add(p);
        });
        return p;
    }
    TeamNew club;
};

// With no players the weights add up to 0, and the averages must give 0 instead of dividing by it.
// Without a head coach the two styles fall back to fixed defaults.
TEST_F(TeamSquadTest, AClubWithoutPlayersOrCoach) {
    EXPECT_EQ(club.teamMorale(), 0);
    EXPECT_EQ(club.teamChemistry(), 0);
    EXPECT_EQ(club.playbookFamiliarity(),
              (std::map<std::string, Int>{{"OFF", 0}, {"DEF", 0}, {"OVR", 0}}));
    EXPECT_EQ(club.hcOffStyle(), "West Coast");
    EXPECT_EQ(club.hcDefStyle(), "Hybrid Man");
}

TEST_F(TeamSquadTest, MoraleChemistryAndPlaybookAreWeightedByRatingAndPosition) {
    StaffNew coach, scout;
    coach.team = scout.team = club.name;
    coach.role = "Head Coach";
    coach.offStyle = "Air Raid";
    coach.defStyle = "3-4 Zone";
    scout.role = "Head Scout";
    // The scout is stored before the coach and has a different style, so taking the club's first
    // staff member instead of its head coach would show.
    scout.offStyle = "Spread";
    store().write([&](WriteTx& tx) {
        tx.add(scout);
        tx.add(coach);
    });
    addPlayer("QB", 80, 90, 70, 80, 0);  // weight 80 x 10
    addPlayer("K", 60, 50, 10, 99, 99);  // weight 60 x 1; kickers know no playbook
    EXPECT_EQ(club.hcOffStyle(), "Air Raid");
    EXPECT_EQ(club.hcDefStyle(), "3-4 Zone");
    // Whole-number division drops the rest: 75,000 / 860 gives 87, and the chemistry below, 56,600
    // / 860, gives 65.
    EXPECT_EQ(club.teamMorale(), (800 * 90 + 60 * 50) / 860);
    EXPECT_EQ(club.teamChemistry(), (800 * 70 + 60 * 10) / 860);

    addPlayer("TE", 50, 0, 0, 20, 0);  // weight 50 x 6
    addPlayer("DE", 70, 0, 0, 0, 50);  // weight 70 x 6
    PlayerNew other;
    other.team = "KPT";
    other.position = "QB";
    // A quarterback this good would move every average if players of other clubs were counted.
    other.curRatingOVR = 99;
    other.morale = 1;
    store().write([&](WriteTx& tx) { tx.add(other); });
    // OFF (800 x 80 + 300 x 20) / 1100 = 63; DEF 50; OVR (63 + 50) / 2.
    EXPECT_EQ(club.playbookFamiliarity(),
              (std::map<std::string, Int>{{"OFF", 63}, {"DEF", 50}, {"OVR", 56}}));
    // The two new players have morale 0, so they add only to the weights, and 75,000 / 1,580
    // brings the average down from 87 to 47.
    EXPECT_EQ(club.teamMorale(), (800 * 90 + 60 * 50) / (860 + 300 + 420));
}

TEST_F(TeamSquadTest, ThePlayersColour) {
    // The expected colour is built from the table's first three numbers out of 255, with full
    // alpha.
    auto rgb = [](const std::vector<Int>& c) {
        return Rgba{static_cast<double>(c[0]) / 255, static_cast<double>(c[1]) / 255,
                    static_cast<double>(c[2]) / 255, 1};
    };
    PlayerNew p;
    p.team = club.name;
    EXPECT_EQ(playerTeamColor(p), club.primaryColor());
    // None of these names is a club, and all three share the free agents' colour.
    for (const char* placeholder : {"Rookie", "Free Agent", "Retired"}) {
        p.team = placeholder;
        EXPECT_EQ(playerTeamColor(p), rgb(teamColors("Free Agent"))) << placeholder;
    }
    p.hofInductYear = 2031;  // a Hall-of-Fame member wears gold, retired or not
    EXPECT_EQ(playerTeamColor(p), rgb(teamColors("HOF")));
    // Back at his club he keeps the gold: the induction year is looked at before the team.
    p.team = club.name;
    EXPECT_EQ(playerTeamColor(p), rgb(teamColors("HOF")));
}

TEST_F(TeamSquadTest, TradeOffersLinkPlayersAndPicks) {
    OfferNew blank;
    EXPECT_EQ(
        blank.season + blank.week + blank.offerTeamValue + blank.recTeamValue + blank.complete, 0);
    EXPECT_TRUE(blank.offerTeam.empty() && blank.recTeamPlayers.empty() &&
                blank.offerTeamPicks.empty());
    // An offer without a team yields an empty club rather than an error, and its colour is the
    // light grey default.
    EXPECT_TRUE(blank.recTeamNew().name.empty());
    EXPECT_EQ(blank.recTeamNew().primaryColor(), lightGreyColor);

    PlayerNew a, b;
    DraftPickNew pick;
    OfferNew offer;
    offer.offerTeam = "KPT";
    offer.recTeam = club.name;
    offer.offerTeamPlayers.append(a);
    offer.offerTeamPlayers.append(b);
    offer.recTeamPicks.append(pick);
    store().write([&](WriteTx& tx) {
        tx.add(a);
        tx.add(b);
        tx.add(pick);
        tx.add(offer);
    });
    EXPECT_EQ(offer.recTeamNew().iden, club.iden);
    // No club called KPT is stored, so the lookup gives an empty club although the offer names
    // one.
    EXPECT_EQ(offer.offerTeamNew().name, "");
    // An offer can be found by the iden of a pick in its list.
    EXPECT_EQ(store().count<OfferNew>(field(&OfferNew::recTeamPicks).contains(pick.iden)), 1);
    // Taking a player out of an offer leaves the player.
    store().write([&](WriteTx& tx) {
        tx.update(offer, [](OfferNew& o) { o.offerTeamPlayers.removeAt(0); });
    });
    // The offer is read again from the store to check the saved list: the first player is gone,
    // the second has moved to index 0, and both player rows still exist.
    auto stored = store().find<OfferNew>(offer.iden);
    ASSERT_EQ(stored->offerTeamPlayers.size(), 1u);
    EXPECT_EQ(stored->offerTeamPlayers[0], b.iden);
    EXPECT_EQ(store().count<PlayerNew>(), 2);
}

TEST_F(TeamSquadTest, TheUsersClubFollowsTheGm) {
    // No GM yet (a new game before its GM is made): no club of an earlier save stays.
    gameState().userTeam = club;
    reloadUserTeam();
    EXPECT_TRUE(gameState().userTeam.name.empty());

    TeamNew other;
    other.name = "KPT";
    GenMan gm = createGenMan("Ada", "Byrne", "", {});
    gm.team = "KPT";
    store().write([&](WriteTx& tx) {
        tx.add(other);
        tx.add(gm);
        tx.add(GameDetails{});
    });
    // This is the wrong club on purpose: only a reload that follows the GM's team can turn it into
    // KPT.
    gameState().userTeam = club;
    reloadGameState();
    EXPECT_EQ(gameState().userTeam.iden, other.iden);
    // The GM moves club at a roll-over: the next reload follows him.
    store().write([&](WriteTx& tx) { tx.update(gm, [&](GenMan& g) { g.team = club.name; }); });
    reloadUserTeam();
    EXPECT_EQ(gameState().userTeam.iden, club.iden);

    resetGameState();
    EXPECT_TRUE(gameState().userTeam.name.empty());
}

}  // namespace
}  // namespace ostrel
