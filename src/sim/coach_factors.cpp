// Coach effects, discipline and return value of a club for a game.
#include "sim/coach_factors.h"

#include <algorithm>

#include "core/random.h"
#include "tables/positions.h"

namespace ostrel {

namespace {

// Draws of randomBelow(201) that fall below `limit`, out of two.
Int drawsBelow(Int limit) {
    Int hits = 0;
    // Each draw runs from 0 to 200, so a limit of 175 hits with a chance of 175 in 201, one above
    // 200 hits both times and one of 0 or less never does.
    for (int i = 0; i < 2; ++i) hits += randomBelow(201) < limit;
    return hits;
}

template <std::size_t N>
bool isIn(const std::array<std::string_view, N>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Sum over count, the sum alone for one value or none.
Int groupMean(Int sum, Int count) {
    // With no values the sum is 0 and the divisor is raised to 1, so the result is 0 and not a
    // division by zero.
    return sum / std::max<Int>(count, 1);
}

}  // namespace

std::array<Int, 5> computeCoachEffects(const GameClub& club, const std::string& homeClubName) {
    Int offence = 0;
    Int defence = 0;
    const StaffNew* head = club.firstInRole("Head Coach");
    const StaffNew* offCoord = club.firstInRole("Off Co-ord");
    const StaffNew* defCoord = club.firstInRole("Def Co-ord");
    // All three coaches are needed for the style matches and the draws; with one post vacant both
    // are skipped, and only the playoff and home bonuses count.
    if (head && offCoord && defCoord) {
        offence += head->offStyle == offCoord->offStyle ? 1 : 0;
        defence += head->defStyle == defCoord->defStyle ? 1 : 0;
        offence += drawsBelow(head->curRatingOVR + offCoord->curRatingOVR);
        defence += drawsBelow(200 - head->curRatingOVR - defCoord->curRatingOVR);
    }
    // Integer division steps the bonus down by seed: 3 for seed 1, 2 for seeds 2 and 3, 1 for 4
    // and 5, 0 for 6 and 7. A club without a seeding gets 0.
    const Int playoffBonus = club.playoffSeeding ? (7 - *club.playoffSeeding) / 2 : 0;
    const Int homeBonus = club.team.name == homeClubName ? 1 : 0;
    return {offence + playoffBonus + homeBonus, defence + playoffBonus + homeBonus, 0, 0, 0};
}

std::array<Int, 2> computeDisciplineFactors(const GameClub& club) {
    Int offPlayers = 0, offPlayerCount = 0, defPlayers = 0, defPlayerCount = 0;
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        const PlayerNew& player = club.players[i];
        if (!GameClub::available(player)) continue;
        const Skill* sheet = club.sheetAt(i);
        // A player without a skill sheet is left out of both sum and count, so he doesn't pull the
        // mean down.
        if (!sheet) continue;
        if (isIn(offPositionList, player.position)) {
            offPlayers += sheet->discipline;
            offPlayerCount += 1;
        }
        if (isIn(defPositionList, player.position)) {
            defPlayers += sheet->discipline;
            defPlayerCount += 1;
        }
    }
    Int offStaff = 0, offStaffCount = 0, defStaff = 0, defStaffCount = 0;
    for (const StaffNew& member : club.staff) {
        const bool head = member.role == "Head Coach";
        if (!head && member.role != "Off Co-ord" && member.role != "Def Co-ord") continue;
        const StaffSkill* sheet = club.sheetOf(member);
        if (!sheet) continue;
        // The head coach counts towards both sides, each co-ordinator towards his own.
        if (head || member.role == "Off Co-ord") {
            offStaff += sheet->discipline;
            offStaffCount += 1;
        }
        if (head || member.role == "Def Co-ord") {
            defStaff += sheet->discipline;
            defStaffCount += 1;
        }
    }
    // Players weigh twice as much as staff: a staff mean of 70 and a player mean of 85 give (70 +
    // 170) / 3 = 80.
    return {(groupMean(offStaff, offStaffCount) + 2 * groupMean(offPlayers, offPlayerCount)) / 3,
            (groupMean(defStaff, defStaffCount) + 2 * groupMean(defPlayers, defPlayerCount)) / 3};
}

Int computeReturnFactor(const GameClub& club) {
    Int bestReturner = 0;
    for (std::string_view position : {"RB", "WR"}) {
        std::vector<std::size_t> backs;
        for (std::size_t i = 0; i < club.players.size(); ++i)
            if (club.players[i].position == position && GameClub::available(club.players[i]))
                backs.push_back(i);
        // Indexes are sorted, not players, because sheetAt looks the skill sheet up by index;
        // equal ratings keep the club's order.
        std::stable_sort(backs.begin(), backs.end(), [&](std::size_t a, std::size_t b) {
            return club.players[a].curRatingOVR > club.players[b].curRatingOVR;
        });
        // The two best of each position are kept for offence.
        for (std::size_t i = 2; i < backs.size(); ++i)
            if (const Skill* sheet = club.sheetAt(backs[i]))
                bestReturner = std::max(bestReturner, sheet->STret);
    }
    auto coachValue = [&](std::string_view role, Int StaffSkill::*match) -> Int {
        const StaffNew* coach = club.firstInRole(role);
        const StaffSkill* sheet = coach ? club.sheetOf(*coach) : nullptr;
        // A missing coach or sheet counts 20, as much as a match of 40.
        return sheet ? sheet->*match / 2 : 20;
    };
    // Matches of 80 and 60 with a best returner of 90 give (40 + 30 + 90) / 2 = 80; with nobody
    // left over, the returner adds 0.
    return (coachValue("Head Coach", &StaffSkill::HCcoachMatch) +
            coachValue("Special Teams", &StaffSkill::STcoachMatch) + bestReturner) /
           2;
}

}  // namespace ostrel
