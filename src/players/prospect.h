// A new college prospect: his face, name and age, true attributes fitted to a drawn ceiling, his
// growth and decline schedule, his true season-0 sheet and this season's copy, his college
// season, combine and size, the league's and the user's views of him with his draft scores,
// and his award and playbook rows.
#pragma once

#include <string_view>
#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// A prospect and the records that hang off him, none of them in the store yet.
struct DraftProspect {
    PlayerNew player;
    std::vector<Skill> skills;  // his true season-0 sheet, then this season's copy
    Award award;
    Playbook playbook;
};

// A prospect of the position ("Rookie", drafted this season, draftNum -1). With exact scouting
// the user's view is his true one; a filler always has a low ceiling (55 to 60) and a small
// gain. The caller sets his college intake and state, and adds him.
DraftProspect createDraftProspect(std::string_view position, bool exactScouting, bool filler);

// Adds him with his sheets, award and playbook inside the caller's write; the stored player.
PlayerNew& addDraftProspect(WriteTx& tx, DraftProspect prospect);

}  // namespace ostrel
