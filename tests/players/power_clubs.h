// Clubs "C0" ... "C31" with season rows in power order, for the tests of a player's interest
// in a club.
#pragma once

#include <string>
#include <vector>

#include "records/team.h"
#include "store/store.h"

namespace ostrel::testing {

// Club "Cn" is in power place n of the season.
inline std::vector<TeamNew> addClubsInPowerOrder(Int season) {
    std::vector<TeamNew> clubs;
    store().write([&](WriteTx& tx) {
        for (Int place = 0; place < 32; ++place) {
            TeamNew club;
            club.name = "C" + std::to_string(place);
            SeasonRecord row;
            row.teamIden = club.iden;
            row.season = season;
            row.ovrPower = place;
            tx.add(row);
            tx.add(club);
            clubs.push_back(club);
        }
    });
    return clubs;
}

}  // namespace ostrel::testing
