/*
 * Runs a whole computer draft on a stored league and checks it from several sides: the counters,
 * each drafted player against the pick that took him, and the rounds each club used. The expected
 * owner of a pick is read from curTmIden, so the traded pick is held to the same checks as the
 * others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cpu/draft_picks.h"
#include "draft_league.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "support/temp_store.h"

namespace ostrel::testing {
namespace {

using WholeDraftTest = StoreTest;

// The computer makes all 224 picks of a league, one of them traded before the draft, then
// the prospects nobody took are released.
TEST_F(WholeDraftTest, TheComputerMakesEveryPickAndReleasesTheRest) {
    buildDraftLeague();
    const std::vector<TeamNew> clubs = store().fetch<TeamNew>();
    ASSERT_EQ(clubs.size(), 32u);
    const TeamNew& seller = clubs[0];
    const TeamNew& buyer = clubs[1];
    store().write([&](WriteTx& tx) {
        DraftPickNew* traded = draftPickAtIndex(tx, 0);
        // The expected rounds further down take a first-round pick from this club, so the pick at
        // index 0 has to be its own.
        ASSERT_EQ(traded->curTmIden, seller.iden);
        tx.update(*traded, [&](DraftPickNew& p) { p.curTmIden = buyer.iden; });
        // Left open on purpose of the last count in this block: no offer may still be open when
        // the draft is over.
        OfferNew open;
        open.offerTeam = seller.name;
        open.recTeam = buyer.name;
        tx.add(open);
    });

    Int made = 0;
    // 224 is 7 rounds of 32 clubs. The limit of 300 ends the loop should the index stop advancing,
    // and only calls that return a pick are counted.
    for (int i = 0; i < 300 && gameState().curDraftPickIndex < 224; ++i)
        made += makeComputerDraftPick().has_value();
    EXPECT_EQ(made, 224);
    EXPECT_EQ(gameState().curDraftPickIndex, 224);
    // The index is kept both in the game state and in the stored details, and the two must agree.
    EXPECT_EQ(store().first<GameDetails>()->draftPickIndex, 224);
    EXPECT_EQ(store().count<DraftPickNew>(field(&DraftPickNew::complete) == false), 0);
    EXPECT_EQ(store().count<OfferNew>(field(&OfferNew::complete) == Int{offerOpen}), 0);

    std::map<std::string, std::string> nameOf;
    for (const TeamNew& club : clubs) nameOf[club.iden] = club.name;
    std::map<std::string, std::vector<Int>> roundsOf;
    std::set<Int> indexes;
    // draftNum is the index of the pick that took the player, counted from 0; prospects nobody
    // took have -1 and are left out here.
    for (const PlayerNew& p :
         store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == draftLeagueSeason &&
                                  field(&PlayerNew::draftNum) >= 0)) {
        SCOPED_TRACE(p.draftNum);
        const DraftPickNew pick = *draftPickAtIndex(p.draftNum);
        EXPECT_EQ(p.team, nameOf[pick.curTmIden]);
        EXPECT_EQ(p.draftTeam, p.team);
        const RookieContract contract = rookieDraftContract(pick);
        EXPECT_EQ(p.length, 4);
        EXPECT_EQ(p.salary, std::vector<Int>(4, contract.salary));
        EXPECT_EQ(p.guarantee, std::vector<Int>(4, contract.guarantee));
        const auto sheet = store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                                field(&Skill::season) == draftLeagueSeason);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(sheet->playerTeam, p.team);
        indexes.insert(p.draftNum);
        roundsOf[p.team].push_back(pick.round);
    }
    // The set drops repeats, so 224 entries mean that 224 different picks brought a player.
    EXPECT_EQ(indexes.size(), 224u);
    for (const TeamNew& club : clubs) {
        SCOPED_TRACE(club.name);
        std::vector<Int> expected{1, 2, 3, 4, 5, 6, 7};
        // The seller should be left with rounds 2 to 7 and the buyer should have 1, 1, 2 and on to
        // 7.
        if (club.name == seller.name) expected.erase(expected.begin());
        if (club.name == buyer.name) expected.insert(expected.begin(), 1);
        std::vector<Int> rounds = roundsOf[club.name];
        std::sort(rounds.begin(), rounds.end());
        EXPECT_EQ(rounds, expected);
    }

    store().write(releaseUndraftedProspects);
    const auto classQuery =
        field(&PlayerNew::draftSeason) == draftLeagueSeason && field(&PlayerNew::draftNum) == -1;
    // Of the class of 320, the 320 - 224 = 96 prospects not taken must now be free agents.
    EXPECT_EQ(store().count<PlayerNew>(classQuery && field(&PlayerNew::team) == "Free Agent"),
              320 - 224);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "Rookie"), nextClassProspects);
}

}  // namespace
}  // namespace ostrel::testing
