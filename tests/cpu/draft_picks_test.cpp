/*
 * Tests how a draft pick is looked up, paid, made, passed and followed by the release of those
 * left over. Each test stores a few clubs, picks and prospects, makes picks through the fixture's
 * helper or the computer's own routine, and then reads the records back. The current pick index
 * lives twice, in the game state and in the saved details, so many checks compare both. Records
 * held by a test are copies from before the pick, which is why results come from a fresh read.
 */
#include "cpu/draft_picks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "cpu/draft_choice.h"
#include "draft_fixture.h"
#include "records/offer.h"

namespace ostrel::testing {
namespace {

class DraftPicksTest : public DraftTest {
  protected:
    // The returned copy keeps the status it was created with; its iden is what finds the stored
    // offer again after a pick has changed it.
    static OfferNew addOffer(Int complete) {
        OfferNew offer;
        offer.offerTeam = "KPT";
        offer.recTeam = "NH";
        offer.complete = complete;
        store().write([&](WriteTx& tx) { tx.add(offer); });
        return offer;
    }
    // Runs the pick in a write of its own, so the result is committed before the test looks at it.
    // False means the pick was refused.
    static bool pick(const PlayerNew& prospect, const TeamNew& club) {
        bool made = false;
        store().write([&](WriteTx& tx) { made = makeDraftPick(tx, prospect, club); });
        return made;
    }
    // The player must have a sheet for this season, since the result is dereferenced without a
    // check.
    static Skill sheetOf(const PlayerNew& p) {
        return *store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                     field(&Skill::season) == season);
    }
    // The index as stored, to be compared with the one in the game state; a pick has to move both.
    static Int savedIndex() { return store().first<GameDetails>()->draftPickIndex; }
};

TEST_F(DraftPicksTest, RookieContractsFollowTheScale) {
    struct Case {
        Int index, pay, guarantee;
    };
    // Pay is the yearly total and the guarantee is a share of it, cut down to a whole 100,000. At
    // index 32, 33 % of 2,500,000 is 825,000, which becomes 800,000, and the salary is the
    // remaining 1,700,000.
    const Case cases[] = {
        {0, 9'900'000, 6'600'000},   // 67 % of 9.9 M
        {31, 3'111'000, 2'000'000},  // 9,900 - 219 x 31 thousand; 67 % cut to 2.0 M
        {32, 2'500'000, 800'000},    // 33 %
        {64, 1'500'000, 300'000},    // 22 %
        {96, 1'200'000, 0},          // 5 % is under 100,000
        {223, 1'073'000, 0},         // not the band's low end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        DraftPickNew pick;
        // Turns the zero-based index into a round and a number that both start at 1: index 223
        // gives round 7, number 32.
        pick.round = c.index / 32 + 1;
        pick.pickNum = c.index % 32 + 1;
        const RookieContract contract = rookieDraftContract(pick);
        EXPECT_EQ(contract.guarantee, c.guarantee);
        EXPECT_EQ(contract.salary, c.pay - c.guarantee);
    }
}

TEST_F(DraftPicksTest, PickLookupsReadTheIndexWithinTheDraft) {
    const TeamNew club = addClub("NH");
    // Same index in last year's draft. It is stored first, so a lookup that ignored the season
    // could return it.
    addPickAtIndex(0, club, season - 1);
    const DraftPickNew first = addPickAtIndex(0, club);
    const DraftPickNew secondRound = addPickAtIndex(33, club);
    const DraftPickNew last = addPickAtIndex(223, club);
    // An index outside 0 to 223 is clamped to the nearest end: -1 reads the first pick and 224 the
    // last.
    EXPECT_EQ(draftPickAtIndex(-1)->iden, first.iden);
    EXPECT_EQ(draftPickAtIndex(0)->iden, first.iden);
    EXPECT_EQ(draftPickAtIndex(33)->iden, secondRound.iden);
    EXPECT_EQ(draftPickAtIndex(224)->iden, last.iden);
    // Within the range but with no pick stored, so the lookup comes back empty instead of taking a
    // neighbour.
    EXPECT_FALSE(draftPickAtIndex(34));

    EXPECT_EQ(draftedPlayerAtPick(0).age, 0);  // nobody yet: a blank player
    const PlayerNew prospect = addProspect("QB", 1000);
    ASSERT_TRUE(pick(prospect, club));
    EXPECT_EQ(draftedPlayerAtPick(0).iden, prospect.iden);
}

TEST_F(DraftPicksTest, APickSignsTheProspectAndMovesTheDraftOn) {
    const TeamNew user = addClub("NH");
    const TeamNew other = addClub("KPT");
    gameState().userTeam = user;
    // Index 32 opens the second round, which gives the 2,500,000 a year checked below as 1,700,000
    // salary and 800,000 guarantee.
    gameState().curDraftPickIndex = 32;
    const DraftPickNew userPick = addPickAtIndex(32, user);
    addPickAtIndex(33, other);
    PlayerNew starter = addPlayer("NH", "QB", 60);
    // Gives the starter a known place in the depth order, so the drafted quarterback's place can
    // be checked against it.
    store().write([&](WriteTx& tx) { tx.update(starter, [](PlayerNew& p) { p.posOrder = 50; }); });
    // One offer in each status. The pick that follows declines the open and the composing one,
    // while the accepted one keeps its status.
    const OfferNew offers[] = {addOffer(offerOpen), addOffer(offerAccepted),
                               addOffer(offerDeclined), addOffer(offerComposing)};
    PlayerNew prospect = addProspect("QB", 1500);
    store().write(
        [&](WriteTx& tx) { tx.update(prospect, [](PlayerNew& p) { p.curRatingOVR = 70; }); });

    ASSERT_TRUE(pick(prospect, user));
    // The pick takes the prospect as a constant, so the local copy still shows him undrafted.
    const PlayerNew drafted = reread(prospect);
    EXPECT_EQ(drafted.team, "NH");
    EXPECT_EQ(drafted.draftTeam, "NH");
    EXPECT_EQ(drafted.draftNum, 32);
    EXPECT_EQ(drafted.length, 4);
    EXPECT_EQ(drafted.salary, std::vector<Int>(4, 1'700'000));
    EXPECT_EQ(drafted.guarantee, std::vector<Int>(4, 800'000));
    EXPECT_EQ(drafted.eSalary, 1'700'000);
    EXPECT_EQ(drafted.eGuarantee, 800'000);
    EXPECT_EQ(drafted.eLength, 4);
    EXPECT_EQ(drafted.morale, 80);
    EXPECT_GT(drafted.teamNum, 0);
    EXPECT_DOUBLE_EQ(drafted.posOrder, 50.0001);  // the user's club: above his weaker QB
    const Skill sheet = sheetOf(drafted);
    EXPECT_EQ(sheet.playerTeam, "NH");
    EXPECT_EQ(sheet.sznSkillPointsLeft, 900);  // growth of his draft year
    EXPECT_EQ(sheet.userScoutedPotDiff, 64 - 70);

    EXPECT_TRUE(draftPickAtIndex(32)->complete);
    EXPECT_EQ(gameState().curDraftPickIndex, 33);
    EXPECT_EQ(savedIndex(), 33);
    // In the order of the offers above.
    const Int expectedStatus[] = {offerDeclined, offerAccepted, offerDeclined, offerDeclined};
    for (std::size_t i = 0; i < std::size(offers); ++i)
        EXPECT_EQ(store().find<OfferNew>(offers[i].iden)->complete, expectedStatus[i]);

    // A club's pick away from the user's club leaves the depth order alone.
    const PlayerNew next = addProspect("QB", 1400);
    // The second number of round two pays 29,000 less in total, 2,471,000. Its 33 % is 815,430 and
    // is still cut to 800,000, so the whole difference falls on the salary.
    ASSERT_TRUE(pick(next, other));
    EXPECT_EQ(reread(next).posOrder, 0);
    EXPECT_EQ(reread(next).salary, std::vector<Int>(4, 1'700'000 - 29'000));
    EXPECT_EQ(savedIndex(), 34);
}

// A second press, a resumed step or a stale choice changes nothing.
TEST_F(DraftPicksTest, APickIsMadeAtMostOnce) {
    const TeamNew nh = addClub("NH");
    const TeamNew kpt = addClub("KPT");
    addPickAtIndex(0, nh);
    addPickAtIndex(1, kpt);
    const PlayerNew first = addProspect("QB", 1500);
    const PlayerNew second = addProspect("RB", 1400);
    const PlayerNew later = addProspect("WR", 1300, season + 1);
    // Uses up index 0 and leaves the draft at index 1, which KPT holds; the refusals below are all
    // tried from there.
    ASSERT_TRUE(pick(first, nh));

    struct Case {
        const char* what;
        PlayerNew prospect;
        TeamNew club;
    };
    // Each case breaks a single rule. KPT does hold the current pick, so its two refusals can come
    // only from the prospect, while the second case offers a free prospect to the wrong club.
    const Case refused[] = {
        {"the same prospect again", first, kpt},
        {"a pick the club does not hold", second, nh},
        {"a prospect of a later draft", later, kpt},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(pick(c.prospect, c.club));
        EXPECT_EQ(gameState().curDraftPickIndex, 1);
        EXPECT_EQ(savedIndex(), 1);
        // A refusal must also leave the pick itself unused, or KPT would lose its turn.
        EXPECT_FALSE(draftPickAtIndex(1)->complete);
    }
    EXPECT_EQ(reread(first).team, "NH");
    EXPECT_EQ(reread(first).draftNum, 0);
    EXPECT_EQ(reread(second).team, "Rookie");

    // The pick at the index already used (its write was repeated) is not used twice.
    store().write([&](WriteTx& tx) { setCurDraftPickIndex(tx, 0); });
    EXPECT_FALSE(pick(second, nh));
    EXPECT_EQ(reread(second).team, "Rookie");

    // One past the last index, 223, as after a finished draft. Neither way of picking may move the
    // index any further.
    store().write([&](WriteTx& tx) { setCurDraftPickIndex(tx, 224); });
    EXPECT_FALSE(pick(second, kpt));
    EXPECT_FALSE(makeComputerDraftPick());
    EXPECT_EQ(gameState().curDraftPickIndex, 224);
}

TEST_F(DraftPicksTest, WithNobodyLeftTheComputersPickPassesAndTheDraftGoesOn) {
    const TeamNew nh = addClub("NH", "West Coast", "4-3 Man");
    const TeamNew kpt = addClub("KPT", "Spread", "3-4 Zone");
    addPickAtIndex(0, nh);
    addPickAtIndex(1, kpt);
    // The store is not empty of prospects, but the only one belongs to the next draft and must not
    // be taken in this one.
    addProspect("QB", 1500, season + 1);
    const OfferNew offer = addOffer(offerOpen);

    // No player comes back, yet the turn counts as used: the pick is completed, both indexes
    // advance and the open offer is declined.
    EXPECT_FALSE(makeComputerDraftPick());
    EXPECT_TRUE(draftPickAtIndex(0)->complete);
    EXPECT_EQ(gameState().curDraftPickIndex, 1);
    EXPECT_EQ(savedIndex(), 1);
    EXPECT_EQ(store().find<OfferNew>(offer.iden)->complete, offerDeclined);

    const PlayerNew prospect = addProspect("C", 1200);
    const auto drafted = makeComputerDraftPick();
    ASSERT_TRUE(drafted);
    EXPECT_EQ(drafted->iden, prospect.iden);
    EXPECT_EQ(drafted->team, "KPT");
    // The draft number is the zero-based index of the pick, so the second pick of the draft gives
    // 1.
    EXPECT_EQ(drafted->draftNum, 1);
    EXPECT_EQ(gameState().curDraftPickIndex, 2);
}

// The pool kept from pick to pick loses each drafted prospect and is read again after any
// other write: a regrade between picks decides the next one.
TEST_F(DraftPicksTest, ThePoolKeptBetweenPicksFollowsThePicksAndOtherWrites) {
    const TeamNew nh = addClub("NH", "West Coast", "4-3 Man");
    const TeamNew kpt = addClub("KPT", "Spread", "3-4 Zone");
    // NH holds indexes 0 and 2, KPT index 1.
    for (Int index = 0; index < 3; ++index) addPickAtIndex(index, index % 2 == 0 ? nh : kpt);
    const PlayerNew best = addProspect("QB", 1500);
    addProspect("QB", 1400);
    const PlayerNew late = addProspect("QB", 1300);
    // Keeps the order of the pool, so comparing two lists also compares how the prospects are
    // ranked.
    const auto idens = [](const std::vector<PoolProspect>& pool) {
        std::vector<std::string> out;
        for (const PoolProspect& p : pool) out.push_back(p.iden);
        return out;
    };

    const auto first = makeComputerDraftPick();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->iden, best.iden);
    // This pool has only had the drafted player taken out. The empty write then forces a read from
    // the store, and both must give the same prospects in the same order.
    const std::vector<std::string> kept = idens(draftPool());
    store().write([](WriteTx&) {});  // any commit: the next pool is read from the store
    EXPECT_EQ(kept, idens(draftPool()));
    EXPECT_EQ(std::ranges::count(kept, best.iden), 0);

    // The commit just before made the kept pool stale, so it is filled again here. Without that,
    // the regrade below would have no kept pool to outdate.
    draftPool();
    store().write([&](WriteTx& tx) {
        // Lifts the last of the three above the 1400 prospect, who would otherwise be next.
        tx.update(*tx.find<PlayerNew>(late.iden), [](PlayerNew& p) { p.leagueDraftScore = 2000; });
    });
    const auto second = makeComputerDraftPick();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->iden, late.iden);
    EXPECT_EQ(idens(draftPool()).size(), 1u);
}

TEST_F(DraftPicksTest, UndraftedProspectsBecomeFreeAgents) {
    const TeamNew nh = addClub("NH");
    addPickAtIndex(0, nh);
    const PlayerNew drafted = addProspect("QB", 1500);
    ASSERT_TRUE(pick(drafted, nh));
    const PlayerNew undrafted = addProspect("RB", 900);
    const PlayerNew nextClass = addProspect("WR", 900, season + 1);
    // Released by an earlier run of this step and signed since: he stays with his club.
    PlayerNew signedSince = addProspect("TE", 800);
    // Only the player record is moved to KPT; his sheet still says Rookie, which later shows
    // whether the release touched him.
    store().write([&](WriteTx& tx) {
        tx.update(signedSince, [](PlayerNew& p) {
            p.team = "KPT";
            p.length = 1;
        });
    });

    // The release takes the write directly, so it is passed as the callback itself.
    store().write(releaseUndraftedProspects);
    const PlayerNew released = reread(undrafted);
    EXPECT_EQ(released.team, "Free Agent");
    // -1 stands for undrafted, as 0 is already the first pick. The draft season stays, so his
    // class is still known.
    EXPECT_EQ(released.draftNum, -1);
    EXPECT_EQ(released.draftSeason, season);
    EXPECT_TRUE(released.salary.empty());
    EXPECT_EQ(released.eSalary, 500'000);
    EXPECT_EQ(released.eGuarantee, 500'000);
    EXPECT_EQ(released.eLength, 1);
    const Skill sheet = sheetOf(released);
    EXPECT_EQ(sheet.playerTeam, "Free Agent");
    EXPECT_EQ(sheet.sznSkillPointsLeft, 900);
    EXPECT_EQ(sheet.userScoutedPotDiff, 64 - 70);

    EXPECT_EQ(reread(drafted).team, "NH");
    EXPECT_EQ(reread(nextClass).team, "Rookie");
    EXPECT_EQ(reread(signedSince).team, "KPT");
    // The sheet was left alone too, so he was skipped entirely and not released and signed again.
    EXPECT_EQ(sheetOf(signedSince).playerTeam, "Rookie");
}

// The roll-over's new draft: this season's intake joins the pool and the draft starts again at
// its first pick, while the game state keeps its index until it is reloaded.
TEST_F(DraftPicksTest, ANewDraftAddsThisSeasonsIntakeAndRewindsTheIndex) {
    const TeamNew nh = addClub("NH");
    addPickAtIndex(0, nh);
    ASSERT_TRUE(pick(addProspect("QB", 1500), nh));
    // The saved index must have left 0 first, or finding 0 after the new draft would prove
    // nothing.
    ASSERT_EQ(savedIndex(), 1);

    store().write([](WriteTx& tx) { prepareNewDraft(tx); });
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::draftCollegeIntake) == season), 320);
    EXPECT_EQ(savedIndex(), 0);
    EXPECT_EQ(gameState().curDraftPickIndex, 1);
}

}  // namespace
}  // namespace ostrel::testing
