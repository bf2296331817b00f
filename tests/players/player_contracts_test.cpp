// Contract asks, signing at expected terms, re-signing odds, dead cap and the fifth-year
// option.
#include "players/player_contracts.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/random.h"
#include "league/era_salaries.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/salaries.h"

namespace ostrel {

// Checks what players ask for, what they sign and what a contract costs when it ends, with money
// in the salary era of 2026. Asks contain random draws, so the tests collect many of them, fix the
// seed or choose inputs whose result does not depend on chance. Signing and offers go through a
// write transaction and are read back from the store, while most other functions take the player
// or plain numbers and read the season and week from the game state. PrintTo lets googletest show
// the terms as length, salary and guarantee when a comparison fails.
void PrintTo(const ExpectedContract& c, std::ostream* out) {
    *out << "{" << c.eLength << ", " << c.eSalary << ", " << c.eGuarantee << "}";
}

namespace {

class PlayerContracts : public testing::StoreTest {
  protected:
    // Runs before each test, so the weeks and seasons that tests change below do not carry over.
    // The season length is not set here; the dead cap test sets its own.
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        gameState().curSeason = 2030;
        gameState().initialSeason = 2026;
        gameState().curWeek = 0;
        gameState().curPreSeasonWeek = 0;
    }

    // The (salary, guarantee) pairs of many asks.
    template <class Ask>
    std::set<std::pair<Int, Int>> moneyOf(Ask&& ask, int draws = 300) {
        // A set drops repeated pairs, so its size is the number of different outcomes met in the
        // draws.
        std::set<std::pair<Int, Int>> seen;
        for (int i = 0; i < draws; ++i) {
            ExpectedContract terms = ask();
            seen.insert({terms.eSalary, terms.eGuarantee});
        }
        return seen;
    }
};

TEST_F(PlayerContracts, VeteranAsksFollowStandingGreedAndGuaranteeShare) {
    // A QB rated 90 stands at 750 per mille: 45,000,000 a year with a greed draw of 0, 57 %
    // of it guaranteed. Greed 50 moves the standing by -3 ... +2 per cent.
    auto qb90 = moneyOf([] { return playerContractAsk(29, 2020, 10, 90, 50, "QB"); });
    // With a greed draw of 0, 57 % of 45,000,000 is 25,650,000, which leaves 19,350,000 as salary.
    // Both are cut down to a step of 100,000, so their sum is 44,900,000. The bounds below follow
    // from 97 to 102 % of 45,000,000 less that rounding.
    EXPECT_TRUE(qb90.count({19'300'000, 25'600'000}));
    for (auto [salary, guarantee] : qb90) {
        EXPECT_GE(salary + guarantee, 43'400'000);
        EXPECT_LE(salary + guarantee, 45'900'000);
        EXPECT_EQ(salary % 100'000, 0);
        EXPECT_EQ(guarantee % 100'000, 0);
    }
    // The draw from -3 to +2 has six values, and each gives its own pair.
    EXPECT_EQ(qb90.size(), 6u);

    auto qb80 = moneyOf([] { return playerContractAsk(29, 2020, 10, 80, 50, "QB"); });
    EXPECT_TRUE(qb80.count({26'700'000, 6'200'000}));

    // A guarantee share above 100 % leaves no salary at all.
    for (auto [salary, guarantee] :
         moneyOf([] { return playerContractAsk(27, 2020, 10, 99, 90, "QB"); })) {
        EXPECT_EQ(salary, 0);
        EXPECT_GT(guarantee, 55'000'000);
    }

    std::set<Int> lengths;
    for (int i = 0; i < 200; ++i)
        lengths.insert(playerContractAsk(29, 2020, 10, 90, 50, "QB").eLength);
    // Comparing whole sets checks two things: no other length comes up, and each of the four does.
    EXPECT_EQ(lengths, (std::set<Int>{1, 2, 3, 4}));
    lengths.clear();
    for (int i = 0; i < 200; ++i)
        lengths.insert(playerContractAsk(30, 2020, 10, 75, 50, "QB").eLength);
    EXPECT_EQ(lengths, (std::set<Int>{1}));

    // Nobody earns less than the minimum, however low he stands.
    EXPECT_EQ(playerContractAsk(30, 2020, 10, 60, 50, "K"), (ExpectedContract{1, 700'000, 0}));
    // A rating above 100 has no band: no terms at all.
    EXPECT_EQ(playerContractAsk(30, 2020, 10, 101, 50, "K"), ExpectedContract{});
}

TEST_F(PlayerContracts, RookiesAskTheScaleOfTheirPick) {
    struct Case {
        Int draftSeason, draftNum;
        ExpectedContract want;
    };
    // Drafted players have four years less the seasons since their draft, undrafted ones three.
    // The yearly sum is split into salary and guarantee by pick: the first pick's 9,900,000 is 33
    // % salary, pick 70 has 78 % and pick 223 has 95 %. Pick numbers count from 0, and -1 means
    // undrafted.
    const Case cases[] = {
        {2030, 0, {4, 3'267'000, 6'633'000}},      {2029, 0, {3, 3'267'000, 6'633'000}},
        {2030, 40, {4, 2'268 * 670, 2'268 * 330}},  // 2500 - 29 x 8
        {2030, 70, {4, 1'482 * 780, 1'482 * 220}},  // 1500 - 3 x 6
        {2030, 223, {4, 1'019'350, 53'650}},       {2030, -1, {3, 950'000, 50'000}},
        {2028, -1, {1, 950'000, 50'000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(playerContractAsk(22, c.draftSeason, c.draftNum, 70, 50, "WR"), c.want)
            << c.draftSeason << " pick " << c.draftNum;

    // Four seasons after the draft, or undrafted at 224, he asks veteran terms.
    for (auto [season, pick] : {std::pair<Int, Int>{2026, 0}, {2030, 224}}) {
        ExpectedContract veteran = playerContractAsk(22, season, pick, 70, 50, "WR");
        EXPECT_EQ(veteran.eLength, 1);
        // Veteran money comes in steps of 100,000, which tells it apart from the 950,000 of an
        // undrafted rookie.
        EXPECT_EQ(veteran.eSalary % 100'000, 0);
    }
}

TEST_F(PlayerContracts, FreeAgentAsksShrinkInSeasonAndRespectYearsUnderContract) {
    // Under contract for 6 more years he asks for 1 more at most; for 7, for none.
    for (int i = 0; i < 50; ++i) {
        // The years he has left and the years he asks for may not exceed 7 together.
        EXPECT_LE(freeAgentContractAsk(25, 2024, 92, 50, 6, "QB", "SV", false).eLength, 1);
        EXPECT_EQ(freeAgentContractAsk(25, 2024, 92, 50, 7, "QB", "SV", false).eLength, 0);
    }

    // In week 10 a free agent of greed 50 asks 0.75 of his usual money for one year.
    gameState().curWeek = 10;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        // The same seed is set before both calls, so they make the same draws and differ just by
        // the team. Without the second call the greed draw could differ and hide the 0.75.
        seedRandom(seed);
        ExpectedContract usual = freeAgentContractAsk(27, 2022, 85, 50, 0, "WR", "SV", false);
        seedRandom(seed);
        ExpectedContract market =
            freeAgentContractAsk(27, 2022, 85, 50, 0, "WR", "Free Agent", false);
        EXPECT_EQ(market.eLength, 1);
        const double usualTotal = static_cast<double>(usual.eSalary + usual.eGuarantee);
        const double marketTotal = static_cast<double>(market.eSalary + market.eGuarantee);
        // The margin leaves room for salary and guarantee being rounded to steps of 100,000 in
        // both asks.
        EXPECT_NEAR(marketTotal, 0.75 * usualTotal, 250'000) << seed;
    }
    // ... but never below the minimum.
    EXPECT_EQ(freeAgentContractAsk(30, 2020, 60, 50, 0, "K", "Free Agent", false),
              (ExpectedContract{1, 700'000, 0}));

    // Before the off-season's late stages the market pays in full; a player past his decline
    // age asks for one year.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    for (int i = 0; i < 50; ++i) {
        ExpectedContract old = freeAgentContractAsk(40, 2010, 75, 50, 0, "QB", "Free Agent", false);
        EXPECT_EQ(old.eLength, 1);
    }
}

TEST_F(PlayerContracts, SigningAtExpectedTerms) {
    PlayerNew player;
    player.eLength = 3;
    player.eSalary = 2'000'000;
    player.eGuarantee = 500'000;
    PlayerNew unsigned_;
    // With no expected length there are no terms to sign. The single 1 is a marker that would be
    // lost if the salary list were rewritten.
    unsigned_.salary = {1};
    store().write([&](WriteTx& tx) {
        PlayerNew& signedUp = tx.add(player);
        // The contract is applied to the reference that add returns, the stored player, not to the
        // local one.
        applyExpectedContract(tx, signedUp);
        PlayerNew& untouched = tx.add(unsigned_);
        applyExpectedContract(tx, untouched);
    });
    auto back = store().find<PlayerNew>(player.iden);
    EXPECT_EQ(back->length, 3);
    // The expected salary and guarantee are yearly amounts: each of the three years gets the full
    // 2,000,000 and 500,000.
    EXPECT_EQ(back->salary, (std::vector<Int>(3, 2'000'000)));
    EXPECT_EQ(back->guarantee, (std::vector<Int>(3, 500'000)));
    auto same = store().find<PlayerNew>(unsigned_.iden);
    EXPECT_EQ(same->length, 0);
    EXPECT_EQ(same->salary, (std::vector<Int>{1}));
}

TEST_F(PlayerContracts, ResignDecisionsThatDoNotDependOnChance) {
    struct Case {
        const char* what;
        Int season;
        const char* position;
        Int rating, ask, money, rank;
        bool want;
    };
    // The first row accepts with no money left because the season equals initialSeason, while in
    // 2030 an ordinary quarterback over budget refuses. The second row is short by just 1, which
    // tests the edge of the budget. The rating of 69 is refused with plenty of money.
    const Case cases[] = {
        {"first season, star quarterback", 2026, "QB", 86, 50'000'000, 0, 1, true},
        {"over budget, not a quarterback", 2030, "WR", 90, 20'000'000, 19'999'999, 16, false},
        {"over budget, ordinary quarterback", 2030, "QB", 82, 20'000'000, 0, 16, false},
        {"rated 69 or less", 2030, "WR", 69, 1, 100'000'000, 16, false},
        {"star on a weak club, mood below 8", 2030, "WR", 85, 1, 100'000'000, 32, true},
    };
    for (const Case& c : cases) {
        gameState().curSeason = c.season;
        PlayerNew player;
        player.position = c.position;
        player.curRatingOVR = c.rating;
        player.eSalary = c.ask;
        // Forty calls per row, since a decision that depended on a draw could match the expected
        // answer once by luck.
        for (int i = 0; i < 40; ++i)
            EXPECT_EQ(playerWillResign(player, c.money, c.rank), c.want) << c.what;
    }
}

TEST_F(PlayerContracts, DeadCapChargesEarnedSalaryAndEveryGuarantee) {
    PlayerNew player;
    player.salary = {3'000'000, 3'000'000};
    player.guarantee = {1'000'000, 1'000'000};
    gameState().curSeasonLength = 18;
    // Nine of 18 weeks earn half of this year's 3,000,000, and the guarantees of both years add
    // 2,000,000. At week 0 just the guarantees remain, and week 25 counts as a full season:
    // 3,000,000 + 2,000,000.
    EXPECT_EQ(playerDeadCap(player, 9), 3'500'000);
    EXPECT_EQ(playerDeadCap(player, 0), 2'000'000);
    EXPECT_EQ(playerDeadCap(player, 25), 5'000'000);
    player.retiring = true;
    // Retiring before any week is played wipes out the guarantees too; from week 9 the charge is
    // the same as for anyone else.
    EXPECT_EQ(playerDeadCap(player, 0), 0);
    EXPECT_EQ(playerDeadCap(player, 9), 3'500'000);

    // Before a schedule exists the season length is 0: the save's stored length serves.
    player.retiring = false;
    gameState().curSeasonLength = 0;
    GameDetails details;
    details.seasonLength = 18;
    store().write([&](WriteTx& tx) { tx.add(details); });
    EXPECT_EQ(playerDeadCap(player, 9), 3'500'000);
    // His salary list is empty, so there is no current year to charge and the guarantee stands
    // alone.
    PlayerNew unpaid;
    unpaid.guarantee = {400'000};
    EXPECT_EQ(playerDeadCap(unpaid, 9), 400'000);
}

TEST_F(PlayerContracts, FifthYearOptionOfTopTenPicksCostsMore) {
    PlayerNew player;
    player.basePosition = "QB";
    // Picks count from 0, so 9 is the tenth pick and the last at the higher price; 10 already pays
    // the lower one.
    player.draftNum = 9;
    EXPECT_EQ(fifthYearOptionSalary(player), 48'000'000);
    player.draftNum = 10;
    EXPECT_EQ(fifthYearOptionSalary(player), 39'000'000);
}

TEST_F(PlayerContracts, ANewOfferReplacesTheClubsUnansweredOne) {
    gameState().curWeek = 3;
    TeamRating rating;
    rating.overall = 77;
    TeamNew club;
    club.name = "SV";
    // The rating is a row of its own, linked to the club, so both are stored before an offer is
    // made. The 77 checked below is copied from it.
    club.rating.set(rating);
    PlayerNew player;
    PlayerOffer answered, rival;
    answered.playerIden = rival.playerIden = player.iden;
    answered.offerTeam = "SV";
    // An answered offer from the same club must stay; the rival's is unanswered but comes from
    // another club.
    answered.responseFlag = true;
    rival.offerTeam = "LKV";
    store().write([&](WriteTx& tx) {
        tx.add(rating);
        tx.add(club);
        tx.add(player);
        tx.add(answered);
        tx.add(rival);
        makePlayerOffer(tx, player, "SV", 1'000'000, 200'000, 2, 0.5);
        // Replaces the offer of the line above: same player, same club, not yet answered.
        makePlayerOffer(tx, player, "SV", 3'000'000, 400'000, 3, 1);
    });
    auto offers = store().fetch<PlayerOffer>(field(&PlayerOffer::offerTeam) == "SV" &&
                                             field(&PlayerOffer::responseFlag) == false);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].salary, 3'000'000);
    EXPECT_EQ(offers[0].guarantee, 400'000);
    EXPECT_EQ(offers[0].length, 3);
    EXPECT_EQ(offers[0].weight, 1);
    EXPECT_EQ(offers[0].offerTeamRat, 77);
    // Week and season are not passed in; they are taken from the game state when the offer is
    // made.
    EXPECT_EQ(offers[0].week, 3);
    EXPECT_EQ(offers[0].season, 2030);
    EXPECT_FALSE(offers[0].acceptFlag);
    // Two offers were added by hand and two made, and one of those was replaced, which leaves
    // three.
    EXPECT_EQ(store().count<PlayerOffer>(), 3);  // the answered and the rival's stay
}

}  // namespace
}  // namespace ostrel
