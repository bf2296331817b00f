// Exhibition games: the same seed plays the same games, stored or not.
#include "season/exhibition.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "records/game_state.h"
#include "store/slots.h"
#include "store/store.h"
#include "support/temp_store.h"

namespace ostrel {
namespace {

using Exhibition = testing::StoreTest;

// Plays six exhibition games in a save slot of their own and hands back the result, so runs can be
// compared by signature and play count. The seed is set before the league is created, because the
// league and the games must both start from the same random state. Season length and injury
// setting are written after the reset, which would otherwise undo them.
ExhibitionResult playInSlot(int slot, bool save) {
    EXPECT_TRUE(openSaveSlot(slot));
    seedRandom(1);
    resetGameState();
    gameState().curSeasonLength = 18;
    gameState().injurySetting = 3;
    const ExhibitionLeague league = createExhibitionLeague(6);
    GameEngine engine;
    return playExhibitionGames(engine, league, save);
}

TEST_F(Exhibition, TheSameSeedGivesTheSameSignature) {
    const ExhibitionResult first = playInSlot(1, false);
    const ExhibitionResult second = playInSlot(2, false);
    EXPECT_EQ(first.signature, second.signature);
    EXPECT_EQ(first.plays, second.plays);
    EXPECT_EQ(first.games, 6);
    EXPECT_GT(first.plays, 6 * 100);

    const ExhibitionResult stored = playInSlot(3, true);
    EXPECT_EQ(stored.signature, playInSlot(4, true).signature);
    // Slot 4 was opened last, so these rows are the fourth run's. Its play-by-play lines can be
    // held against the third run's play count because both runs used the same seed.
    EXPECT_EQ(store().count<GameNew>(field(&GameNew::complete) == true), 6);
    Int lines = 0;
    for (const GamePlayByPlay& game : store().fetch<GamePlayByPlay>())
        lines += static_cast<Int>(unpackPlayByPlay(game).size());
    EXPECT_EQ(lines, stored.plays);
}

}  // namespace
}  // namespace ostrel
