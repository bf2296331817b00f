// The weekly development of every player: each spends a share of his season's budget of
// development points on single-point skill steps. With budget left he grows, each step a gain
// with a chance that his coaches, the best mentor at his position, his place in the depth
// order and his character decide; with the budget used up or negative he declines instead.
// Every rostered player also gains chemistry and familiarity with his head coach's schemes,
// and every player used away from his base position gains adaptability.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "store/store.h"
#include "tables/positions.h"

namespace ostrel {

// The weeks the remaining budget is spread over: the regular weeks still to come plus three,
// at least 1. Staff development divides the same way.
Int developmentDivisor();

// r(x): a coaching rating's distance from 82, held within 14 either way, then halved toward 0.
Int coachingReach(Int rating);

// The current sheets of a club's head coach and coordinators; nullptr where the club has none.
struct ClubCoachSheets {
    const StaffSkill* head = nullptr;
    const StaffSkill* offence = nullptr;
    const StaffSkill* defence = nullptr;
    const StaffSkill* special = nullptr;
};
// What the coaches make of each position, in positionList order: the head coach's own rating
// and his coaching of the position, and the position's coordinator's coaching and rating. A
// missing coach counts as a very poor one, so a club with neither head coach nor coordinator
// gets -152.
std::array<Int, positionList.size()> positionCoachValues(const ClubCoachSheets& coaches);

// What the pass reads of a club's player, with his row: a few fields of a wide record held
// apart, as a week reads a whole league of them.
struct SquadPlayer {
    std::string iden;
    std::string position;
    std::string basePosition;
    bool injuryFlag = false;
    bool suspFlag = false;
    bool irFlag = false;
    bool tagHoldout = false;
    Int curRatingOVR = 0;
    double posOrder = 0;
    std::string playbook;
    Int draftSeason = 0;
    Int potRatingOVR = 0;
    Int valRatingOVR = 0;
    Int rowid = -1;
};

// A player's roster factor this week and whether he can develop: by his place among the
// club's available players at his sheet's `position` (starters and players in their first two
// seasons 1.2, rotation 1.0, the rest 0.8), 0.9 when he is used away from his base position,
// unavailable while injured, suspended or on injured reserve. `depth` is the club's players in
// store order, rated as they stand now; the user's club is ordered by its depth chart.
struct RosterPlace {
    double factor = 0;
    bool available = false;
};
RosterPlace rosterPlace(std::string_view playerIden, std::string_view position, Int experience,
                        const std::vector<SquadPlayer*>& depth, bool userClub,
                        std::string_view offStyle, std::string_view defStyle);

// The whole pass over the clubs in league order, then the free agents; inside the caller's
// write.
void developPlayersWeekly(WriteTx& tx);

}  // namespace ostrel
