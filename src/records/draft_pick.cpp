#include "records/draft_pick.h"

#include <algorithm>

#include "records/game_state.h"
#include "store/store.h"
#include "tables/salaries.h"

namespace ostrel {

OSTREL_RECORD_TABLE(DraftPickNew)

TeamNew DraftPickNew::curTeamNew() const {
    return teamWithIden(curTmIden);
}
TeamNew DraftPickNew::origTeamNew() const {
    return teamWithIden(origTmIden);
}

namespace {

// Overall pick indexes from `firstIndex` on share one salary band.
struct RookieBand {
    Int firstIndex;
    std::string_view key;  // of rookieSalaryByRound
    Int steps;             // the band's high falls to its low over this many picks
};
constexpr RookieBand rookieBands[] = {
    {96, "4+", 127},
    {64, "3", 31},
    {32, "2", 31},
    {0, "1", 31},
};

// The pick that prices a draft whose picks are not made yet: the middle of each round.
constexpr Int middlePick = 16;

}  // namespace

Int rookieScaleSalary(const DraftPickNew& pick) {
    // A pick not yet numbered, or numbered out of range, is paid within its own round's band.
    const Int round = std::clamp<Int>(pick.round, 1, draftRounds);
    const Int number = std::clamp<Int>(pick.pickNum, 1, picksPerRound);
    const Int index = (round - 1) * picksPerRound + number - 1;
    for (const RookieBand& band : rookieBands) {
        if (index < band.firstIndex) continue;
        const auto [low, high] = rookieSalaryByRound[band.key];
        const Int step = (high - low) / band.steps;
        return (high - (index - band.firstIndex) * step) * 1000;
    }
    OSTREL_FATAL("rookie band of a pick index below 0");
}

Int draftPickCapReserve(const TeamNew& team, Int season) {
    // The picks of a draft further off are not made yet: one pick in the middle of each round
    // stands for the club's.
    if (season > gameState().curSeason + 2) {
        Int reserve = 0;
        for (Int round = 1; round <= draftRounds; ++round) {
            DraftPickNew middle;
            middle.round = round;
            middle.pickNum = middlePick;
            reserve += rookieScaleSalary(middle);
        }
        return reserve;
    }
    Int reserve = 0;
    for (const DraftPickNew& pick :
         store().fetch<DraftPickNew>(field(&DraftPickNew::season) == season &&
                                     field(&DraftPickNew::curTmIden) == team.iden &&
                                     field(&DraftPickNew::complete) == false))
        reserve += rookieScaleSalary(pick);
    return reserve;
}

Int rookieCapReserve(const TeamNew& team) {
    return draftPickCapReserve(team, gameState().curSeason);
}

}  // namespace ostrel
