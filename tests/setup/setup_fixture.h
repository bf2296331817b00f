// Set-up tests start from a new save of 2026: its GameDetails, the 2026 cap era, the build
// allowed to run.
#pragma once

#include "league/era_salaries.h"
#include "records/game_state.h"
#include "setup/setup_progress.h"
#include "support/temp_store.h"

namespace ostrel::testing {

class SetupTest : public StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        applySalaryCapEra(gameState().initialSeason);
        store().write([](WriteTx& tx) { tx.add(GameDetails{}); });
        setSetupProgress(0);
        setSetupStage(0);
        setSetupStopped(false);
    }
};

}  // namespace ostrel::testing
