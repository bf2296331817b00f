#include "app/services.h"

#include "core/failed_event.h"
#include "core/failure.h"
#include "core/service_hook.h"
#include "league/week_names.h"
#include "news/great_game_posts.h"
#include "players/services.h"
#include "records/field_rules.h"
#include "records/game_state.h"
#include "records/save_look.h"
#include "sim/engine_services.h"
#include "staff/staff_contracts.h"
#include "staff/staff_vacancies.h"
#include "store/slots.h"

namespace ostrel {
namespace {

ExpectedContract staffMarketAsk(Int age, Int rating, std::string_view role, Int greed,
                                std::string_view team, Int length, bool flag) {
    const StaffAsk ask = staffFreeAgentContractAsk(age, rating, role, greed, team, length, flag);
    return {ask.eLength, ask.eSalary, ask.eGuarantee};
}

// After a failure the game's state follows what the save kept; nothing while no league is open.
void followSave() {
    try {
        if (builtLeagueDetails()) reloadGameState();
    } catch (const Failure&) {
        // A file that cannot be read now leaves the state as it was.
    }
}

}  // namespace

void installServices() {
    saveFieldRules.install(&fieldRules);
    saveValueRules.install(&lookAtSave);
    greatGamePostWriter.install(&writeGreatGamePost);
    staffFreeAgentAsk.install(&staffMarketAsk);
    calendarPositionWords.install(&storedCalendarPosition);
    gameStateFromSave.install(&followSave);
    saveCannotGoOnWords.install(&whySaveCannotGoOn);

    EngineServices& engine = engineServices();
    engine.fillVacantStaffRoles.install(&fillVacantStaffRoles);

    requireServiceHooksInstalled();
}

}  // namespace ostrel
