// Turning a league's JSON forms into stored records: a player with his playbook, his base and
// current sheets and his award row, his size and his contract; a club with its rating row and
// first season row. (Staff members: makeStaffFromSimple of the staff layer.)
#pragma once

#include <string_view>

#include "players/player_simple.h"
#include "players/prospect.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

// A new player with the rows that hang off him, the same bundle a new prospect comes in.
using NewPlayer = DraftProspect;

// His records, not yet stored: a new iden (the form's is not kept), ratings from his current
// sheet, and the form's contract when it states one (salary or guarantee of 100,000 or more),
// else the contract his draft slot and the market give him.
NewPlayer makePlayerFromSimple(const PlayerSimple& form);

struct PlayerBodySize {
    Int height = 0;  // inches
    Int weight = 0;  // pounds
};
// Height and weight of a player of the position from his speed: the faster, the lighter.
PlayerBodySize makePlayerBodySize(std::string_view position, Int speed);

struct NewTeam {
    TeamNew team;
    TeamRating rating;
    SeasonRecord season;
};
// The club under the form's iden, rated from its players already in the store, with its row
// of the first season; not yet stored.
NewTeam makeTeamFromSimple(const TeamSimple& form);
// Adds the club with its rows inside the caller's write.
TeamNew& addNewTeam(WriteTx& tx, NewTeam team);

}  // namespace ostrel
