#include "players/retirement.h"

#include <optional>

#include "core/random.h"
#include "players/services.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/staff.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

constexpr Int defaultGreed = 50;
// From his position's retirement age he retires at this rating or below ...
constexpr Int oldRetireRating = 80;
// ... and in the three years before it, at this rating or below, three times in five.
constexpr Int nearRetireRating = 74;
constexpr Int nearRetireYears = 3;

bool decidesToRetire(const PlayerNew& player) {
    const Int limit = positionRetireAge[player.position];
    if (player.age >= limit) return player.curRatingOVR <= oldRetireRating;
    if (player.age >= limit - nearRetireYears && player.curRatingOVR <= nearRetireRating)
        return randomBelow(5) >= 2;
    return false;
}

template <class Sheet, class Person>
Int greedOf(const Person& person, std::string Sheet::*owner) {
    auto sheet = store().first<Sheet>(field(owner) == person.iden);
    return sheet ? sheet->greed : defaultGreed;
}

}  // namespace

void runSeasonEndRetirements(bool setupFlag) {
    const GameState& state = gameState();
    auto players = store().fetch<PlayerNew>(field(&PlayerNew::retireYear) == 0 &&
                                            field(&PlayerNew::retiring) == false &&
                                            field(&PlayerNew::draftSeason) <= state.curSeason);
    const std::optional<GameDetails> details = firstGameDetails();
    const bool decide = details && details->seasonProgress;
    auto staff = store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0 &&
                                         field(&StaffNew::retiring) == false);

    store().write([&](WriteTx& tx) {
        for (PlayerNew& player : players) {
            if (decide && decidesToRetire(player)) {
                tx.update(player, [](PlayerNew& p) {
                    setExpectedContract(p, {});
                    p.retiring = true;
                });
                continue;
            }
            const ExpectedContract terms =
                freeAgentContractAsk(player.age, player.draftSeason, player.valRatingOVR,
                                     greedOf<Skill>(player, &Skill::playerIden), player.length,
                                     player.basePosition, player.team, setupFlag);
            tx.update(player, [&](PlayerNew& p) { setExpectedContract(p, terms); });
        }
        for (StaffNew& member : staff) {
            const ExpectedContract terms =
                staffFreeAgentAsk(member.age, member.curRatingOVR, member.role,
                                  greedOf<StaffSkill>(member, &StaffSkill::staffIden), member.team,
                                  member.length, false);
            tx.update(member, [&](StaffNew& s) {
                s.eLength = terms.eLength;
                s.eSalary = terms.eSalary;
                s.eGuarantee = terms.eGuarantee;
            });
        }
    });
}

}  // namespace ostrel
