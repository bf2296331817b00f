// A game between two hand-made clubs, "AWY" (away) and "HOM" (home), for testing the engine's
// steps without a store: lines with simple cumulative weights, equal factors, schemes set.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "sim/game_engine.h"

namespace ostrel::testing {

// The lines of one club: QB, 2 RB, 3 WR, TE, 5 linemen, 11 defenders, K and P.
void addClubLines(GameEngine& engine, const std::string& team, const std::string& oppo);

// Both clubs with lines, passers, factors and schemes, at the opening kickoff.
void setUpHandMadeGame(GameEngine& engine);

// A line of `team` at `pos` with the given probability fields.
GameStatTemp& addLine(GameEngine& engine, const std::string& team, const std::string& pos,
                      const std::string& name,
                      std::initializer_list<std::pair<LineField, Int>> fields = {});

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    GameEngine e;
};

}  // namespace ostrel::testing
