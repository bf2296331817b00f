// Two stored clubs, "AAA" (away) and "HHH" (home), with hand-made players, sheets, staff,
// ratings and season rows, and a scheduled game between them: the engine's set-up, lineup and
// injury tests and those of storing a game start from it and change what they need.
#pragma once

#include <functional>
#include <string>

#include "sim/engine_services.h"
#include "sim/game_engine.h"
#include "support/temp_store.h"

namespace ostrel::testing {

class GameFixture : public StoreTest {
  protected:
    void SetUp() override;

    // A player of the club at the position; `change` adjusts him and his sheet before they are
    // stored. Sheets start with every skill and archetype at `rating`.
    PlayerNew addPlayer(const std::string& club, const std::string& position, Int rating,
                        const std::function<void(PlayerNew&, Skill&)>& change = {});
    // A staff member of the club in the role with his sheet and season row.
    StaffNew addStaff(const std::string& club, const std::string& role, Int rating,
                      const std::function<void(StaffNew&, StaffSkill&)>& change = {});
    // A full roster of the usual counts at every position.
    void addRoster(const std::string& club, Int rating);
    // The coaches and the physio.
    void addStaffOf(const std::string& club);
    // Prepares the scheduled game as it is stored now.
    void prepare(GameEngine& engine);
    // Plays the prepared game to its end.
    static void playToTheEnd(GameEngine& engine);

    std::string gameIden;
    // The clubs keep the staff each test gives them.
    decltype(EngineServices::fillVacantStaffRoles)::Replacement staffKept =
        engineServices().fillVacantStaffRoles.replaceFor([](const std::string&) {});
};

}  // namespace ostrel::testing
