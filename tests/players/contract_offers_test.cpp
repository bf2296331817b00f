// A player's answer to the user's offer, and the writes of signings, extensions, renewals,
// flat contracts and restructured plans.
#include "players/contract_offers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/save_check.h"
#include "league/era_salaries.h"
#include "power_clubs.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/staff.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

// Sets up a league of 32 clubs, the user's club and his GM. The helpers create a player, store him
// with his skill sheet, run a signing in a write and read the result back, so the tests compare
// what was stored and not the copy in memory.
class ContractOffers : public testing::StoreTest {
  protected:
    void SetUp() override {
        testing::StoreTest::SetUp();
        applySalaryCapEra(2026);
        GameState& state = gameState();
        state.initialSeason = 2026;
        state.curSeason = 2028;
        // Week 0 is the off-season. Tests that need the season running set curWeek themselves
        // before they call the code.
        state.curWeek = 0;
        state.curPreSeasonWeek = 2;
        // The season length sets how much of this year's salary a new club still pays when it
        // signs a player during the season.
        state.curSeasonLength = 18;
        // 32 clubs in power order; the user's club "C30" is in place 30.
        clubs = testing::addClubsInPowerOrder(2028);
        // The GM belongs to the user's club, and his plyrsSigned counter shows whether a signing
        // was credited to the user.
        store().write([](WriteTx& tx) {
            GenMan gm;
            gm.team = "C30";
            tx.add(gm);
        });
        state.userTeam = clubs[30];
    }

    // A linebacker of modest potential (he talks to every club at his expected terms) asking
    // 6,000,000 and 4,000,000 a year for three years.
    PlayerNew player(const std::string& team, Int length = 0) {
        PlayerNew p;
        p.team = team;
        p.position = p.basePosition = "OLB";
        p.age = 27;
        p.draftSeason = 2022;
        p.curRatingOVR = p.valRatingOVR = 80;
        p.potRatingOVR = 74;
        p.length = length;
        // The lists hold one entry for each contract year, so their size must match length. With
        // the default length of 0 both stay empty.
        for (Int year = 0; year < length; ++year) {
            p.salary.push_back(5'000'000);
            p.guarantee.push_back(1'000'000);
        }
        p.eSalary = 6'000'000;
        p.eGuarantee = 4'000'000;
        p.eLength = 3;
        p.morale = 50;
        return p;
    }

    // The skill sheet is stored for the current season, because sheetTeam looks it up by player
    // and season and the signing tests read the club from it. The returned copy keeps the iden, so
    // it can be used to find the stored player.
    PlayerNew stored(const PlayerNew& p) {
        Skill sheet;
        sheet.playerIden = p.iden;
        sheet.season = gameState().curSeason;
        sheet.playerTeam = p.team;
        sheet.greed = 50;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(sheet);
        });
        return p;
    }

    PlayerNew reread(const PlayerNew& p) { return *store().find<PlayerNew>(p.iden); }
    std::string sheetTeam(const PlayerNew& p) {
        return store()
            .first<Skill>(field(&Skill::playerIden) == p.iden &&
                          field(&Skill::season) == gameState().curSeason)
            ->playerTeam;
    }
    Int signedByGM() { return store().first<GenMan>()->plyrsSigned; }

    // Takes the player by value and runs the signing inside one write. The caller's copy stays as
    // it was, and the returned player is read from the store. An exception from the signing passes
    // through to the test.
    template <class Sign>
    PlayerNew sign(PlayerNew p, Sign&& how) {
        store().write([&](WriteTx& tx) { how(tx, p); });
        return reread(p);
    }

    std::vector<TeamNew> clubs;
};

TEST_F(ContractOffers, AnswersByTheShareOfTheRequirementOffered) {
    struct Case {
        double offered, requirement;
        const char* answer;
    };
    // Full payment or more is a Yes. 91 % is Close while exactly 90 % is already a No, so the
    // lower limit itself does not count. A requirement of 0 is met by an offer of 0.
    const Case cases[] = {
        {10'000'000, 10'000'000, "Yes"},
        {12'000'000, 10'000'000, "Yes"},
        {9'100'000, 10'000'000, "Close"},
        {9'000'000, 10'000'000, "No"},
        {0, 10'000'000, "No"},
        {0, 0, "Yes"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contractOfferAnswer(c.offered, c.requirement), c.answer)
            << c.offered << " of " << c.requirement;
}

// He expects 6,000,000 + 4,000,000 = 10,000,000 a year, and the requirement starts from that sum
// times the interest in percent: 120 makes 12,000,000. Guarantee share and missing years then move
// it up or down.
TEST_F(ContractOffers, RequirementWeighsInterestGuaranteeShareAndShortYears) {
    struct Case {
        const char* team;
        Int week, draftSeason, interest, salary, guarantee, years;
        double requirement;
    };
    // He asks for 4 of 10 million guaranteed, a share of 40 %. An offer with 20 % is 20 points
    // short and adds 15 %, so 11,500,000; one with 60 % takes off 5 %, so 9,500,000. One year
    // instead of three adds 10 % for each of the two missing years.
    const Case cases[] = {
        // His own terms, at normal interest and with a premium.
        {"C3", 0, 2022, 100, 6'000'000, 4'000'000, 3, 10'000'000},
        {"C3", 0, 2022, 120, 6'000'000, 4'000'000, 3, 12'000'000},
        // 20 points less guarantee share cost three quarters of it, 20 more save a quarter.
        {"C3", 0, 2022, 100, 8'000'000, 2'000'000, 3, 11'500'000},
        {"C3", 0, 2022, 100, 4'000'000, 6'000'000, 3, 9'500'000},
        // Two years short: 20 % more from a free agent in the off-season or the user's own
        // player, nothing from a free agent in season, this year's draftee or another club's.
        {"Free Agent", 0, 2022, 100, 6'000'000, 4'000'000, 1, 12'000'000},
        {"C30", 5, 2022, 100, 6'000'000, 4'000'000, 1, 12'000'000},
        {"Free Agent", 5, 2022, 100, 6'000'000, 4'000'000, 1, 10'000'000},
        {"Free Agent", 0, 2028, 100, 6'000'000, 4'000'000, 1, 10'000'000},
        {"C3", 0, 2022, 100, 6'000'000, 4'000'000, 1, 10'000'000},
    };
    for (const Case& c : cases) {
        // The week has to be set before the requirement is computed, since for a free agent it
        // decides whether short contracts cost extra.
        gameState().curWeek = c.week;
        PlayerNew p = player(c.team);
        p.draftSeason = c.draftSeason;
        EXPECT_NEAR(contractOfferRequirement(p, c.interest, c.salary, c.guarantee, c.years),
                    c.requirement, 1e-6)
            << c.team << " week " << c.week << " " << c.salary << "/" << c.guarantee << " x"
            << c.years;
    }
}

// The shares divide by the expected total and by the offered total, and here one or both of them
// are 0. The results must stay ordinary numbers that contractOfferAnswer can compare.
TEST_F(ContractOffers, NothingExpectedOrNothingOfferedStaysFinite) {
    PlayerNew asksNothing = player("Free Agent");
    asksNothing.eSalary = asksNothing.eGuarantee = 0;
    EXPECT_EQ(contractOfferRequirement(asksNothing, 100, 0, 0, 3), 0);
    EXPECT_EQ(contractOfferAnswer(0, 0), "Yes");
    const double forNothing = contractOfferRequirement(player("Free Agent"), 100, 0, 0, 3);
    // An offer of nothing has no guarantee share of its own. Without care for that case the result
    // would be NaN or infinite.
    EXPECT_TRUE(std::isfinite(forNothing));
    EXPECT_EQ(contractOfferAnswer(0, forNothing), "No");
}

// The answer contains a random whim, so both offers are repeated 50 times. If the whim could raise
// the requirement noticeably, his own terms would sometimes be refused. The answer must also agree
// with the text left in offerResponse.
TEST_F(ContractOffers, TheWhimOnlyEverLowersTheRequirement) {
    const PlayerNew p = stored(player("C3"));
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_TRUE(evaluateContractOffer(p, 6'000'000, 4'000'000, 3));
        EXPECT_EQ(gameState().offerResponse, "Yes");
        // 85 % of his terms is below 90 % of even the lowest whim.
        EXPECT_FALSE(evaluateContractOffer(p, 5'100'000, 3'400'000, 3));
        // The low offer adds up to 8,500,000 and keeps the guarantee share at 40 %, so only the
        // amount can be the reason for the refusal.
        EXPECT_EQ(gameState().offerResponse, "No");
    }
}

// Interest 0 cannot simply be multiplied into the requirement: that would make it 0, and a
// requirement of 0 is met by any offer. The refusal has to come whatever the money.
TEST_F(ContractOffers, APlayerWhoWillNotTalkRefusesAnyMoney) {
    // High potential, unhappy and disloyal on a club far below his hopes: interest 0.
    gameState().curWeek = 5;
    PlayerNew p = player("C30", 1);
    p.potRatingOVR = 80;
    p.morale = 40;
    // The sheet is built by hand instead of through stored, because the case needs its own
    // ambition and loyalty.
    Skill sheet;
    sheet.playerIden = p.iden;
    sheet.season = 2028;
    sheet.ambition = 50;
    sheet.loyalty = 0;
    store().write([&](WriteTx& tx) {
        tx.add(p);
        tx.add(sheet);
    });
    EXPECT_FALSE(evaluateContractOffer(p, 500'000'000, 500'000'000, 7));
    EXPECT_EQ(gameState().offerResponse, "No");
}

TEST_F(ContractOffers, ANewClubPaysThisYearForTheWeeksLeftAndTheGuaranteeInFull) {
    struct Case {
        Int week;
        Int firstSalary;
    };
    // Week 10 of 18 leaves (19 - 10) x 100 / 18 = 50 %; from the play-offs nothing.
    const Case cases[] = {{0, 6'000'000}, {1, 6'000'000}, {10, 3'000'000}, {19, 0}, {22, 0}};
    // Only the first year's salary is cut to the weeks left. The later years and all the
    // guarantees stay whole, whatever the week.
    for (const Case& c : cases) {
        gameState().curWeek = c.week;
        PlayerNew p = player("Free Agent");
        // The flags are set on purpose, so the check further down proves that signing with a new
        // club clears them.
        p.tradeBlock = p.tagHoldout = p.tagFlag = true;
        p = stored(p);
        const PlayerNew after = sign(p, [&](WriteTx& tx, PlayerNew& q) {
            signPlayerContract(tx, q, clubs[3], 6'000'000, 4'000'000, 3, false, 0.5);
        });
        EXPECT_EQ(after.salary, (std::vector<Int>{c.firstSalary, 6'000'000, 6'000'000}))
            << "week " << c.week;
        EXPECT_EQ(after.guarantee, (std::vector<Int>{4'000'000, 4'000'000, 4'000'000}));
        EXPECT_EQ(after.length, 3);
        EXPECT_EQ(after.team, "C3");
        EXPECT_EQ(sheetTeam(after), "C3");
        EXPECT_EQ(after.morale, 80);
        // Chemistry with the new club is drawn at random, so only its range from 1 to 30 can be
        // checked.
        EXPECT_GE(after.chemistry, 1);
        EXPECT_LE(after.chemistry, 30);
        EXPECT_GT(after.teamNum, 0);
        EXPECT_FALSE(after.tradeBlock || after.tagHoldout || after.tagFlag);
        // His ask is drawn again for a player now under contract.
        EXPECT_GT(after.eSalary + after.eGuarantee, 0);
    }
    // The signings were for C3, not for the user's club, so his GM is credited with none.
    EXPECT_EQ(signedByGM(), 0);
}

TEST_F(ContractOffers, ExtensionsAppendAndRenewalsRefillUnprorated) {
    // Week 10 would halve the first year for a new club, so a salary that stays at 6,000,000 shows
    // that extensions and renewals are not reduced.
    gameState().curWeek = 10;
    // Two years left plus three: five, the new years after the old.
    PlayerNew extended = sign(stored(player("C3", 2)), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerContract(tx, q, clubs[3], 6'000'000, 4'000'000, 3, false, 0.5);
    });
    // A player with years left on the same club is extended: the old entries keep their amounts
    // and the new ones follow, 2 + 3 = 5.
    EXPECT_EQ(extended.length, 5);
    EXPECT_EQ(extended.salary,
              (std::vector<Int>{5'000'000, 5'000'000, 6'000'000, 6'000'000, 6'000'000}));
    EXPECT_EQ(extended.guarantee,
              (std::vector<Int>{1'000'000, 1'000'000, 4'000'000, 4'000'000, 4'000'000}));

    // The user's expiring player renews: no proration, the GM counts it, the depth order
    // places him, and a retiring player puts retirement off this season.
    PlayerNew expiring = player("C30");
    // Retiring and the shirt number are set so that the checks can tell a renewal from a move: the
    // number 55 must survive and the retirement is put off to the current season.
    expiring.retiring = true;
    expiring.teamNum = 55;
    const PlayerNew renewed = sign(stored(expiring), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerContract(tx, q, clubs[30], 6'000'000, 4'000'000, 2, false, 0.5);
    });
    EXPECT_EQ(renewed.salary, (std::vector<Int>{6'000'000, 6'000'000}));
    EXPECT_EQ(renewed.length, 2);
    EXPECT_EQ(renewed.teamNum, 55);
    EXPECT_EQ(renewed.posOrder, 50);
    EXPECT_EQ(renewed.deferRetire, 2028);
    EXPECT_EQ(signedByGM(), 1);
}

// The same call with the tag argument true. The flags a normal extension would clear must stay,
// and the tag year is appended to the one he still has, which makes two.
TEST_F(ContractOffers, TheFranchiseTagKeepsItsFlags) {
    PlayerNew tagged = player("C30", 1);
    tagged.tagFlag = tagged.tradeBlockReq = true;
    const PlayerNew after = sign(stored(tagged), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerContract(tx, q, clubs[30], 20'000'000, 0, 1, true, 0.5);
    });
    EXPECT_TRUE(after.tagFlag);
    EXPECT_TRUE(after.tradeBlockReq);
    EXPECT_EQ(after.length, 2);
}

// Follows the same three paths as signPlayerContract: new club, renewal and extension. Here too
// only a new club pays a reduced first year, so 2,000,000 becomes 1,000,000 in week 10.
TEST_F(ContractOffers, FlatContractsPayTheSameEveryYear) {
    gameState().curWeek = 10;
    PlayerNew freeAgent = player("Free Agent");
    freeAgent.tradeBlock = freeAgent.tagFlag = freeAgent.retiring = true;
    const PlayerNew joined = sign(stored(freeAgent), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerFlatContract(tx, q, clubs[30], 2'000'000, 500'000, 3);
    });
    EXPECT_EQ(joined.salary, (std::vector<Int>{1'000'000, 2'000'000, 2'000'000}));
    EXPECT_EQ(joined.guarantee, (std::vector<Int>{500'000, 500'000, 500'000}));
    EXPECT_EQ(joined.team, "C30");
    EXPECT_EQ(joined.morale, 80);
    EXPECT_FALSE(joined.tradeBlock);
    // Terms, tag and retirement are the caller's business.
    EXPECT_EQ(joined.eSalary, 6'000'000);
    EXPECT_TRUE(joined.tagFlag);
    EXPECT_EQ(joined.deferRetire, 0);
    // Only the move to the user's club is counted. The two signings for C3 that follow must leave
    // the counter at 1.
    EXPECT_EQ(signedByGM(), 1);

    // A renewal on the same club keeps his flags; an extension clears them.
    PlayerNew expiring = player("C3");
    expiring.tradeBlock = true;
    const PlayerNew renewed = sign(stored(expiring), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerFlatContract(tx, q, clubs[3], 2'000'000, 500'000, 2);
    });
    EXPECT_EQ(renewed.salary, (std::vector<Int>{2'000'000, 2'000'000}));
    EXPECT_TRUE(renewed.tradeBlock);
    // One year left makes this an extension, while the player before him had none and was renewed.
    // That difference alone decides whether tradeBlock is cleared.
    PlayerNew running = player("C3", 1);
    running.tradeBlock = true;
    const PlayerNew extended = sign(stored(running), [&](WriteTx& tx, PlayerNew& q) {
        signPlayerFlatContract(tx, q, clubs[3], 2'000'000, 500'000, 2);
    });
    EXPECT_EQ(extended.salary, (std::vector<Int>{5'000'000, 2'000'000, 2'000'000}));
    EXPECT_EQ(extended.length, 3);
    EXPECT_FALSE(extended.tradeBlock);
    EXPECT_EQ(signedByGM(), 1);
}

// An offer to a player who has signed could never be answered, and would keep holding its
// club's room.
TEST_F(ContractOffers, SigningClosesEveryOfferStillOpenToHim) {
    // An answered offer is also stored as accepted, so the test can tell one that was left alone
    // from one that was closed by the signing.
    const auto offerTo = [](const PlayerNew& p, const std::string& club, bool answered) {
        PlayerOffer offer;
        offer.playerIden = p.iden;
        offer.offerTeam = club;
        offer.responseFlag = offer.acceptFlag = answered;
        store().write([&](WriteTx& tx) { tx.add(offer); });
        return offer.iden;
    };
    const auto answeredOf = [](const std::string& iden) {
        const PlayerOffer offer = *store().find<PlayerOffer>(iden);
        return std::pair(offer.responseFlag, offer.acceptFlag);
    };
    using Sign = std::function<void(WriteTx&, PlayerNew&)>;
    // Both ways of signing must close the offers, so the same checks run for each of them.
    const Sign signings[] = {
        [&](WriteTx& tx, PlayerNew& q) {
            signPlayerContract(tx, q, clubs[3], 2'000'000, 500'000, 2, false, 0.5);
        },
        [&](WriteTx& tx, PlayerNew& q) {
            signPlayerFlatContract(tx, q, clubs[3], 2'000'000, 500'000, 2);
        },
    };
    for (const Sign& how : signings) {
        const PlayerNew freeAgent = stored(player("Free Agent"));
        const std::string open = offerTo(freeAgent, "C5", false);
        const std::string accepted = offerTo(freeAgent, "C3", true);
        const PlayerNew other = stored(player("Free Agent"));
        const std::string othersOffer = offerTo(other, "C5", false);
        sign(freeAgent, how);
        // The open offer becomes answered but not accepted. The accepted one keeps its acceptance,
        // and the offer to another player stays open.
        EXPECT_EQ(answeredOf(open), std::pair(true, false));
        EXPECT_EQ(answeredOf(accepted), std::pair(true, true));
        EXPECT_EQ(answeredOf(othersOffer), std::pair(false, false));
    }
}

// Each plan carries a fourth entry of 9 beyond the three contract years. Only as many entries as
// the contract has years are stored, so the 9 must not appear.
TEST_F(ContractOffers, ARestructureReplacesTheListsButNotTheYears) {
    const PlayerNew p = stored(player("C30", 3));
    const PlayerNew after = sign(p, [&](WriteTx& tx, PlayerNew& q) {
        setContractLists(
            tx, q, 3, {{700'000, 5'000'000, 5'000'000, 9}, {2'433'333, 2'433'333, 2'433'333, 9}});
    });
    EXPECT_EQ(after.salary, (std::vector<Int>{700'000, 5'000'000, 5'000'000}));
    EXPECT_EQ(after.guarantee, (std::vector<Int>{2'433'333, 2'433'333, 2'433'333}));
    EXPECT_EQ(after.length, 3);
}

// The stored lists a restructure keeps, and a stored offer's years: a save's values.
TEST_F(ContractOffers, APlanShorterThanTheContractIsADamagedSave) {
    const PlayerNew p = stored(player("Free Agent"));
    // Three years need three entries in each list, and the plan brings two. Stopping here keeps
    // the lists from getting out of step with length.
    EXPECT_THROW(sign(p,
                      [&](WriteTx& tx, PlayerNew& q) {
                          setContractLists(tx, q, 3, {{1, 2}, {1, 2}});
                      }),
                 DamagedSave);
    EXPECT_THROW(
        sign(p, [&](WriteTx& tx,
                    PlayerNew& q) { signPlayerFlatContract(tx, q, clubs[3], 1'000'000, 0, 0); }),
        DamagedSave);
    // Such a number of years has to be refused before the lists are built, because a list with
    // that many entries would exhaust the memory.
    EXPECT_THROW(sign(p,
                      [&](WriteTx& tx, PlayerNew& q) {
                          signPlayerFlatContract(tx, q, clubs[3], 1'000'000, 0, 1'000'000'000'000);
                      }),
                 DamagedSave);
    // After the three failed writes the stored player must be unchanged, so nothing half done may
    // be kept when the signing throws.
    const PlayerNew after = *store().find<PlayerNew>(p.iden);
    EXPECT_EQ(after.length, p.length);
    EXPECT_EQ(after.salary, p.salary);
}

TEST_F(ContractOffers, OfferCountsGoBackToZero) {
    // Offers held by players, by staff, or by both: each kind is reset without the other.
    for (auto [playerOffers, staffOffers] : {std::pair{3, 2}, std::pair{3, 0}, std::pair{0, 2}}) {
        PlayerNew asked = player("Free Agent");
        asked.offered = playerOffers;
        StaffNew coach;
        coach.offered = staffOffers;
        // A player without any offers is stored as well, so the reset also meets records that have
        // nothing to change.
        store().write([&](WriteTx& tx) {
            tx.add(asked);
            tx.add(player("C3"));
            tx.add(coach);
        });
        resetOfferedCounts();
        EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::offered) > 0), 0) << playerOffers;
        EXPECT_EQ(store().count<StaffNew>(field(&StaffNew::offered) > 0), 0) << staffOffers;
    }
}

}  // namespace
}  // namespace ostrel
