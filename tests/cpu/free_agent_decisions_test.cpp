// Free agents weighing their offers, signing the best one above the bar of the stage and
// declining the rest.
#include "cpu/free_agent_decisions.h"

#include <gtest/gtest.h>

#include "free_agency_fixture.h"

namespace ostrel::testing {
namespace {

using FreeAgentDecisions = FreeAgencyTest;

// Holds just the fields the score reads and is never stored; scoring needs no league around it.
PlayerOffer offerOf(Int salary, Int guarantee, Int length, Int rating) {
    PlayerOffer offer;
    offer.salary = salary;
    offer.guarantee = guarantee;
    offer.length = length;
    offer.offerTeamRat = rating;
    return offer;
}

TEST(FreeAgentOfferScore, WeighsMoneyClubAndYears) {
    struct Case {
        const char* what;
        PlayerOffer offer;
        FreeAgentLeanings leanings;
        double score;
    };
    // Expected money, years, then greed, ambition and loyalty. The expected scores fit weights of
    // 100 for money, 75 for the club and 5 for years, divided by their sum of 180. Money counts as
    // a ratio to the 10,000,000 asked and the club as its rating over 90, so a club rated 81 earns
    // 67.5 and his exact terms there score 172.5 / 180, about 0.958.
    const FreeAgentLeanings even{10'000'000, 3, 50, 50, 50};
    const Case cases[] = {
        {"his terms from a club rated 90", offerOf(6'000'000, 4'000'000, 3, 90), even, 1.0},
        {"his terms from a club rated 81", offerOf(6'000'000, 4'000'000, 3, 81), even,
         (100 + 75 * 0.9 + 5) / 180},
        {"a tenth less money", offerOf(5'400'000, 3'600'000, 3, 81), even, (90 + 67.5 + 5) / 180},
        // Loyalty 9 weighs nothing: the years do not count.
        {"loyalty 9", offerOf(6'000'000, 4'000'000, 1, 90), {10'000'000, 3, 50, 50, 9}, 1.0},
        {"greedy, twice the money",
         offerOf(12'000'000, 8'000'000, 3, 90),
         {10'000'000, 3, 90, 10, 50},
         (140 * 2 + 35 + 5) / 180.0},
        // Asking nothing, any offer meets his money and years.
        {"no expectation", offerOf(1'000'000, 0, 2, 90), {0, 0, 50, 50, 50}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(freeAgentOfferScore(c.offer, c.leanings), c.score, 1e-12);
    }
}

TEST_F(FreeAgentDecisions, TheBarFallsThroughFreeAgency) {
    struct Case {
        Int week, stage;
        double bar;
        bool signsAt0903;  // a tenth below his money from a club rated 81
    };
    // The offer used from stage 4 on scores 162.5 / 180, about 0.903, just over the first bar of
    // 0.9. At stage 3 a score of exactly 1.0 meets the bar and is still refused, so an offer has
    // to beat it.
    const Case cases[] = {
        {0, 4, 0.9, true},
        {0, 5, 0.8, true},
        {0, 6, 0.7, true},
        {1, 6, 0.7, true},
        // Before the first answers: his exact terms from a club rated 90 only reach the bar.
        {0, 3, 1.0, false},
    };
    addClub("ELK", 81);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "week " << c.week << " stage " << c.stage);
        // The bar is read from the game state, so week and stage must be set before the offers are
        // resolved.
        gameState().curWeek = c.week;
        gameState().curPreSeasonWeek = c.stage;
        EXPECT_DOUBLE_EQ(freeAgentOfferBar(), c.bar);
        // A new player each time, since the one before may already have signed.
        const PlayerNew fa = addFreeAgent("QB");
        const PlayerOffer offer = c.stage == 3 ? addOffer(fa, "ELK", 6'000'000, 4'000'000, 3, 90)
                                               : addOffer(fa, "ELK", 5'400'000, 3'600'000, 3, 81);
        store().write(resolveFreeAgentOffers);
        EXPECT_EQ(reread(fa).team, c.signsAt0903 ? "ELK" : "Free Agent");
        // He answers whether or not he signs; a refused offer does not stay open.
        EXPECT_TRUE(reread(offer).responseFlag);
        EXPECT_EQ(reread(offer).acceptFlag, c.signsAt0903);
    }
}

TEST_F(FreeAgentDecisions, TakesTheBestOfferAboveTheBar) {
    addClub("ELK", 70);
    addClub("IRN", 81);
    addClub("NRT", 90);
    const PlayerNew fa = addFreeAgent("WR");
    // Eight of the ten million he asks, from a club rated 70, stays below 0.8 and so under the bar
    // of 0.9.
    const PlayerOffer poor = addOffer(fa, "ELK", 5'000'000, 3'000'000, 2, 70);
    const PlayerOffer best = addOffer(fa, "IRN", 6'000'000, 4'000'000, 3, 81);  // 0.958
    // Also above the bar, so he has to compare the offers and not sign the first that passes. The
    // score uses the rating written in the offer, 81, not the club's own 90.
    const PlayerOffer good = addOffer(fa, "NRT", 5'400'000, 3'600'000, 3, 81);  // 0.903
    // An offer of last season is no longer on the table; it is not answered either.
    const PlayerOffer stale = addOffer(fa, "NRT", 20'000'000, 9'000'000, 5, 99, season - 1);
    // Not free agents: their offers wait.
    const PlayerNew contracted = addPlayer("ELK", "WR");
    const PlayerOffer toContracted = addOffer(contracted, "IRN", 6'000'000, 4'000'000, 3);
    PlayerNew retiring = addFreeAgent("WR");
    store().write(
        [&](WriteTx& tx) { tx.update(retiring, [](PlayerNew& p) { p.retiring = true; }); });
    const PlayerOffer toRetiring = addOffer(retiring, "IRN", 6'000'000, 4'000'000, 3);

    store().write(resolveFreeAgentOffers);

    const PlayerNew signed_ = reread(fa);
    EXPECT_EQ(signed_.team, "IRN");
    EXPECT_EQ(signed_.length, 3);
    // The offer's yearly amounts are repeated for each of its three years.
    EXPECT_EQ(signed_.salary, (std::vector<Int>{6'000'000, 6'000'000, 6'000'000}));
    EXPECT_EQ(signed_.guarantee, (std::vector<Int>{4'000'000, 4'000'000, 4'000'000}));
    EXPECT_EQ(store().first<Skill>(field(&Skill::playerIden) == fa.iden)->playerTeam, "IRN");
    EXPECT_TRUE(reread(best).acceptFlag && reread(best).responseFlag);
    for (const PlayerOffer& declined : {poor, good}) {
        EXPECT_TRUE(reread(declined).responseFlag);
        EXPECT_FALSE(reread(declined).acceptFlag);
    }
    for (const PlayerOffer& untouched : {toContracted, toRetiring}) {
        EXPECT_FALSE(reread(untouched).responseFlag);
    }
    // Signing closes every offer still open to him, last season's too.
    EXPECT_TRUE(reread(stale).responseFlag);
    EXPECT_FALSE(reread(stale).acceptFlag);
}

TEST_F(FreeAgentDecisions, NothingAboveTheBarLeavesHimFreeForTheNextOffers) {
    addClub("ELK", 60);
    const PlayerNew fa = addFreeAgent("CB");
    // Half his money from a club rated 60 gives 50 + 50 + 5 over 180, about 0.58, far below the
    // bar of 0.9.
    const PlayerOffer low = addOffer(fa, "ELK", 3'000'000, 2'000'000, 3, 60);
    const PlayerOffer lower = addOffer(fa, "ELK", 2'000'000, 2'000'000, 3, 60);
    store().write(resolveFreeAgentOffers);
    EXPECT_EQ(reread(fa).team, "Free Agent");
    for (const PlayerOffer& offer : {low, lower}) {
        EXPECT_TRUE(reread(offer).responseFlag);
        EXPECT_FALSE(reread(offer).acceptFlag);
    }
    // A better offer at the next stage.
    gameState().curPreSeasonWeek = 5;
    // His full terms from a club rated 80 score about 0.954 against the stage 5 bar of 0.8. The
    // earlier refusals do not keep him from signing with the same club.
    addOffer(fa, "ELK", 6'000'000, 4'000'000, 3, 80);
    store().write(resolveFreeAgentOffers);
    EXPECT_EQ(reread(fa).team, "ELK");
}

// A damaged save: the best offer names no stored club, or offers no years.
TEST_F(FreeAgentDecisions, AnOfferThatCannotBeSignedIsDeclined) {
    addClub("ELK", 90);
    for (const auto& [club, years] : {std::pair("ZZZ", 3), std::pair("ELK", 0)}) {
        SCOPED_TRACE(club);
        const PlayerNew fa = addFreeAgent("MLB");
        // On money and club alone this would win: 150 + 75 over 180 is already 1.25. Only the
        // unknown club or the zero years can be the reason he stays free.
        const PlayerOffer offer = addOffer(fa, club, 9'000'000, 6'000'000, years, 99);
        store().write(resolveFreeAgentOffers);
        EXPECT_EQ(reread(fa).team, "Free Agent");
        EXPECT_TRUE(reread(offer).responseFlag);
        EXPECT_FALSE(reread(offer).acceptFlag);
    }
}

TEST_F(FreeAgentDecisions, EqualBestOffersSignOneAndDeclineTheOther) {
    addClub("ELK", 85);
    addClub("IRN", 85);
    const PlayerNew fa = addFreeAgent("TE");
    addOffer(fa, "ELK", 6'000'000, 4'000'000, 3, 85);
    addOffer(fa, "IRN", 6'000'000, 4'000'000, 3, 85);
    store().write(resolveFreeAgentOffers);
    const std::string club = reread(fa).team;
    // Which of the two wins is left open; the test asks only that it is one of them.
    EXPECT_TRUE(club == "ELK" || club == "IRN");
    Int accepted = 0;
    for (const PlayerOffer& offer : offersTo(fa)) {
        EXPECT_TRUE(offer.responseFlag);
        accepted += offer.acceptFlag;
        // The accepted offer must be the one from the club he joined, and the sum then shows there
        // was just one.
        EXPECT_EQ(offer.acceptFlag, offer.offerTeam == club);
    }
    EXPECT_EQ(accepted, 1);
}

}  // namespace
}  // namespace ostrel::testing
