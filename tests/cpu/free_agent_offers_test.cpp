// The clubs' offers to free agents: what each club may still spend and sign, when it offers,
// and the terms it offers.
#include "cpu/free_agent_offers.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "free_agency_fixture.h"
#include "records/draft_pick.h"
#include "tables/schemes.h"

namespace ostrel::testing {
namespace {

using FreeAgentOffers = FreeAgencyTest;

// The tables are built inside a write because the function needs one; the copy handed back
// outlives it.
auto tablesOf(FreeAgencyPass pass) {
    std::map<std::string, FreeAgencyClub, std::less<>> tables;
    store().write([&](WriteTx& tx) { tables = freeAgencyClubTables(tx, pass); });
    return tables;
}

// `count` players of the club without contracts, so they cost no room.
void addUnpaidPlayers(const std::string& club, Int count) {
    store().write([&](WriteTx& tx) {
        for (Int i = 0; i < count; ++i) {
            PlayerNew p;
            p.team = club;
            p.position = p.basePosition = "OG";
            tx.add(p);
        }
    });
}

// Round and number are the same for each pick, as the tests vary only the season and whether it
// was used.
void addPick(const TeamNew& holder, Int pickSeason, bool complete) {
    DraftPickNew pick;
    pick.season = pickSeason;
    pick.round = 1;
    pick.pickNum = 5;
    pick.origTmIden = pick.curTmIden = holder.iden;
    pick.complete = complete;
    store().write([&](WriteTx& tx) { tx.add(pick); });
}

TEST_F(FreeAgentOffers, ClubTablesCountPlayersOpenOffersAndUnspentPicks) {
    const TeamNew user = addClub("ELK");
    gameState().userTeam = user;
    TeamNew club = addClub("IRN", 80, "West Coast", "4-3 Man");
    store().write([&](WriteTx& tx) {
        tx.update(club, [](TeamNew& t) {
            t.deadCap = 2'000'000;
            t.capCarry = 5'000'000;
        });
    });
    for (const char* position : {"QB", "QB", "CB"}) {
        PlayerNew p = addPlayer(club.name, position);
        store().write([&](WriteTx& tx) {
            tx.update(p, [](PlayerNew& x) {
                x.length = 2;
                // Only the first year counts against this season's room: 5,000,000 plus the
                // 1,000,000 guarantee makes the 6,000,000 per player expected below. The 7,000,000
                // is next year's.
                x.salary = {5'000'000, 7'000'000};
                x.guarantee = {1'000'000, 1'000'000};
            });
        });
    }
    const PlayerNew fa = addFreeAgent("WR");
    addOffer(fa, club.name, 3'000'000, 1'000'000, 2);  // 4,000,000 this year
    // Becomes an answered offer, which no longer ties up money or a roster space. Neither does
    // last season's open one.
    PlayerOffer answered = addOffer(fa, club.name, 9'000'000, 0, 1);
    store().write(
        [&](WriteTx& tx) { tx.update(answered, [](PlayerOffer& o) { o.responseFlag = true; }); });
    addOffer(fa, club.name, 9'000'000, 0, 1, 80, season - 1);
    // Two of the four picks take a space: the used one and next season's do not.
    addPick(club, season, false);
    addPick(club, season, false);
    addPick(club, season, true);
    addPick(club, season + 1, false);

    // Three contracts at 6,000,000 and the one open offer come to 22,000,000.
    const Int committed = 3 * 6'000'000 + 4'000'000;
    // Dead money lowers the room and the amount carried over raises it.
    const Int base = gameState().salaryCapAmount - 2'000'000 + 5'000'000;
    // 53 places less three players, one open offer and two unused picks leave 47.
    const Int spaces = 53 - 3 - 1 - 2;

    const auto computer = tablesOf(FreeAgencyPass::computer);
    ASSERT_EQ(computer.size(), 1u);  // the user's club does not offer in this pass
    const FreeAgencyClub& table = computer.at("IRN");
    EXPECT_EQ(table.rosterSpaces, spaces);
    // Besides the money for its rookies, the club holds back 800,000 for 46 of the 47 spaces,
    // since the offer it is about to make fills the last one.
    EXPECT_EQ(table.capRoom, base - committed - rookieCapReserve(club) - 800'000 * (spaces - 1));
    // The need is what the coach's scheme wants at the position less the players already there.
    // Quarterbacks follow the offensive style, cornerbacks the defensive one, and kickers the
    // fixed "Special" entry.
    EXPECT_EQ(table.positionNeeds.at("QB"), rosterCountsByStyle("West Coast", "QB") - 2);
    EXPECT_EQ(table.positionNeeds.at("CB"), rosterCountsByStyle("4-3 Man", "CB") - 1);
    EXPECT_EQ(table.positionNeeds.at("K"), rosterCountsByStyle("Special", "K"));
    EXPECT_EQ(table.positionNeeds.size(), 15u);

    // The user's club keeps back nothing.
    gameState().userTeam = club;
    const auto users = tablesOf(FreeAgencyPass::user);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users.at("IRN").capRoom, base - committed);
    EXPECT_EQ(users.at("IRN").rosterSpaces, spaces);
}

TEST_F(FreeAgentOffers, AComputerClubKeepsAMinimumSalaryForEverySpaceButOne) {
    gameState().userTeam = addClub("ELK");
    addClub("IRN");
    struct Case {
        Int players, spaces, reserve;
    };
    // The reserve is 800,000 times the spaces less one: three spaces hold back 1,600,000, one
    // holds back nothing. A full club gets -800,000, which raises its room, so it is the missing
    // space that has to stop its offers.
    const Case cases[] = {{50, 3, 1'600'000}, {2, 1, 0}, {1, 0, -800'000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        addUnpaidPlayers("IRN", c.players);  // 50, then 52, then 53 in all
        const FreeAgencyClub table = tablesOf(FreeAgencyPass::computer).at("IRN");
        EXPECT_EQ(table.rosterSpaces, c.spaces);
        EXPECT_EQ(table.capRoom, gameState().salaryCapAmount - c.reserve);
    }
    // A full club makes no offer, however much room it has.
    addFreeAgent("QB");
    // Which clubs make offers is partly chance, so one pass without an offer would show little.
    for (int pass = 0; pass < 20; ++pass) store().write(aiMakeFreeAgentOffers);
    EXPECT_EQ(store().count<PlayerOffer>(), 0);
}

TEST_F(FreeAgentOffers, AClubOffersOnlyWithRoomASpaceAndANeed) {
    addClub("IRN");
    const PlayerNew fa = addFreeAgent("QB");  // 10,000,000 a year
    // The altered copies keep the iden of the stored player, so offers made to them are found
    // through him as well.
    PlayerNew nothing = fa;
    nothing.eSalary = nothing.eGuarantee = 0;
    PlayerNew kicker = fa;
    // A position with no entry in the table counts as no need.
    kicker.basePosition = "LS";
    struct Case {
        const char* what;
        const PlayerNew& player;
        FreeAgencyPass pass;
        Int capRoom, spaces, need;
        bool offers;
        Int roomAfter;
    };
    // The two passes charge the club differently for the same offer. The computer pass takes his
    // whole 10,000,000 off the room, so 9,000,000 ends at -1,000,000; the user pass takes only the
    // 9,000,000 offered and ends at 0.
    const Case cases[] = {
        // At exactly 0.9 of his money the offer is exactly that much.
        {"90 per cent", fa, FreeAgencyPass::computer, 9'000'000, 3, 1, true, -1'000'000},
        {"90 per cent, user", fa, FreeAgencyPass::user, 9'000'000, 3, 1, true, 0},
        {"a dollar short", fa, FreeAgencyPass::computer, 8'999'999, 3, 1, false, 8'999'999},
        {"no space", fa, FreeAgencyPass::computer, 50'000'000, 0, 1, false, 50'000'000},
        {"no need", fa, FreeAgencyPass::computer, 50'000'000, 3, 0, false, 50'000'000},
        {"unknown position", kicker, FreeAgencyPass::computer, 50'000'000, 3, 1, false, 50'000'000},
        {"asks nothing", nothing, FreeAgencyPass::computer, 50'000'000, 3, 1, false, 50'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table is changed in place, so the next offer from the same club sees less room. A
        // refused offer must leave all three values as they were.
        FreeAgencyClub table{c.capRoom, c.spaces, {{"QB", c.need}}};
        bool made = false;
        store().write([&](WriteTx& tx) {
            made = offerFreeAgentContract(tx, c.player, "IRN", table, c.pass);
        });
        EXPECT_EQ(made, c.offers);
        EXPECT_EQ(table.capRoom, c.roomAfter);
        // The flag counts as 1 or 0, so one line covers both made and refused offers.
        EXPECT_EQ(table.rosterSpaces, c.spaces - c.offers);
        EXPECT_EQ(table.positionNeeds.at("QB"), c.need - c.offers);
        const auto offers = offersTo(fa);
        ASSERT_EQ(offers.size(), c.offers ? 1u : 0u);
        if (!c.offers) continue;
        const PlayerOffer& offer = offers.front();
        EXPECT_GE(offer.salary + offer.guarantee, 9'000'000 - 1);  // each part cut to dollars
        EXPECT_LE(offer.salary + offer.guarantee, 9'000'000);
        EXPECT_EQ(offer.offerTeamRat, 80);
        EXPECT_FALSE(offer.responseFlag);
        // The cases share one player and expect exactly one offer, so each made offer is cleared
        // before the next.
        store().write([&](WriteTx& tx) { tx.removeAll<PlayerOffer>({}); });
    }
}

TEST_F(FreeAgentOffers, ComputerClubsOfferTermsAroundTheAsk) {
    addLeague();
    struct Case {
        const char* position;
        Ask ask;
        Int fewestYears, mostYears;
    };
    // Years run from one below to one above the ask, held between 1 and 7: three gives 2 to 4, one
    // gives 1 to 2, and seven gives 6 to 7.
    const Case cases[] = {
        {"QB", {6'000'000, 4'000'000, 3}, 2, 4},
        {"RB", {3'000'000, 0, 1}, 1, 2},  // no guarantee asked: at most a tenth
        {"WR", {8'000'000, 1'000'000, 7}, 6, 7},
        {"CB", {900'000, 100'000, 2}, 1, 3},
    };
    std::map<std::string, const Case*> byPlayer;
    // Maps each player back to his case, since the offers are read from the store in no promised
    // order.
    for (const Case& c : cases) byPlayer[addFreeAgent(c.position, c.ask).iden] = &c;
    // None for the retiring, the contracted, or one asking nothing.
    PlayerNew retiring = addFreeAgent("S");
    store().write(
        [&](WriteTx& tx) { tx.update(retiring, [](PlayerNew& p) { p.retiring = true; }); });
    addPlayer("IRN", "TE");
    addFreeAgent("OT", {0, 0, 2});

    gameState().curPreSeasonWeek = 3;
    store().write(aiMakeFreeAgentOffers);

    std::map<std::string, std::set<std::string>> clubsByPlayer;
    for (const PlayerOffer& offer : store().fetch<PlayerOffer>()) {
        // Stops the test before the lookup below, which would add a null entry for an unknown
        // player and then follow it.
        ASSERT_TRUE(byPlayer.count(offer.playerIden)) << "an offer to a player not looking";
        const Case& c = *byPlayer[offer.playerIden];
        SCOPED_TRACE(c.position);
        EXPECT_NE(offer.offerTeam, gameState().userTeam.name);
        // The insertion fails if the club has already made this player an offer.
        EXPECT_TRUE(clubsByPlayer[offer.playerIden].insert(offer.offerTeam).second);
        const double expected = static_cast<double>(c.ask.eSalary + c.ask.eGuarantee);
        const double total = static_cast<double>(offer.salary + offer.guarantee);
        // For the quarterback's 10,000,000 the total lies between 9,000,000 and 10,500,000; the
        // one dollar allows for amounts cut to whole dollars.
        EXPECT_GE(total, 0.9 * expected - 1);
        EXPECT_LE(total, 1.05 * expected);
        const double share = static_cast<double>(offer.guarantee) / total;
        const double asked = static_cast<double>(c.ask.eGuarantee) / expected;
        // The guaranteed share may differ from the share asked by a tenth either way but not fall
        // below zero: 0.4 allows 0.3 to 0.5, and 0 allows up to 0.1.
        EXPECT_GE(share, std::max(asked - 0.1, 0.0) - 1e-6);
        EXPECT_LE(share, asked + 0.1 + 1e-6);
        EXPECT_GE(offer.length, c.fewestYears);
        EXPECT_LE(offer.length, c.mostYears);
        EXPECT_EQ(offer.weight, 0.5);
        EXPECT_EQ(offer.season, season);
        EXPECT_EQ(offer.preSeasonWeek, 3);
        EXPECT_FALSE(offer.responseFlag || offer.acceptFlag);
    }
    // Every club drawn has room and a need: 1 to 10 offers each.
    ASSERT_EQ(clubsByPlayer.size(), std::size(cases));
    for (const auto& [player, clubs] : clubsByPlayer) {
        EXPECT_GE(clubs.size(), 1u);
        EXPECT_LE(clubs.size(), 10u);
    }
}

TEST_F(FreeAgentOffers, TheStaffOffersOnlyForTheUsersClubInsideTheCallersWrite) {
    addLeague();
    // Twenty at each position, a deliberate surplus, so that the club's needs and not the supply
    // can limit the offers.
    for (int i = 0; i < 40; ++i) addFreeAgent(i % 2 ? "DE" : "OLB", {1'000'000, 0, 2});
    store().write([](WriteTx& tx) { aiMakeFreeAgentOffersOnAdvance(tx); });
    const auto offers = store().fetch<PlayerOffer>();
    EXPECT_FALSE(offers.empty());
    std::set<std::string> players;
    for (const PlayerOffer& offer : offers) {
        EXPECT_EQ(offer.offerTeam, gameState().userTeam.name);
        // With a single club offering, a player seen twice would mean it made him two offers.
        EXPECT_TRUE(players.insert(offer.playerIden).second);
        EXPECT_LE(offer.salary + offer.guarantee, 1'100'000);
    }
    // The club wants only so many at a position.
    EXPECT_LE(players.size(), static_cast<std::size_t>(rosterCountsByStyle("4-3 Man", "DE") +
                                                       rosterCountsByStyle("4-3 Man", "OLB")));
}

}  // namespace
}  // namespace ostrel::testing
