// The player editor's writes: the home state drawn for a player opened without one, and the one
// write of a save, which takes every editable field of the working copies, moves his sheet and
// awards row of the editing season with an edited draft season, rates him again from the saved
// sheet and gives a prospect his profile and college grade anew.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/players.h"

namespace ostrel {

// The 29 skills the editor loads and saves: the physical and mental ones, then the technical.
inline constexpr std::array<Int Skill::*, 29> editablePlayerSkills{
    &Skill::speed,       &Skill::burst,         &Skill::power,        &Skill::jumping,
    &Skill::agility,     &Skill::injuryProne,   &Skill::intelligence, &Skill::vision,
    &Skill::decisions,   &Skill::discipline,    &Skill::ballSecurity, &Skill::ballStrip,
    &Skill::skillMove,   &Skill::sPassAcc,      &Skill::mPassAcc,     &Skill::dPassAcc,
    &Skill::throwOnRun,  &Skill::catching,      &Skill::routeRun,     &Skill::releaseLine,
    &Skill::trucking,    &Skill::elusiveness,   &Skill::passBlock,    &Skill::rushBlock,
    &Skill::tackle,      &Skill::blockShedding, &Skill::manCover,     &Skill::zoneCover,
    &Skill::kickAccuracy};

// The season whose sheet the editor works on: the later of this season and his draft season.
Int playerEditingSeason(const PlayerNew& player);

// Stores a drawn home state when his stored one is empty; the home state he has afterwards
// (empty when he is gone).
std::string storeMissingHomeState(const std::string& playerIden);

struct PlayerEdit {
    PlayerNew player;                    // the working copy; its iden names the stored player
    Skill sheet;                         // the working copy of his sheet of the editing season
    std::vector<std::string> faceParts;  // head, eyes, hair, beard, eyebrows, nose, mouth
};

// One write. Nothing happens when the player is no longer stored; without a sheet or awards
// row of the editing season the player's own fields are written all the same.
void savePlayerEdit(const PlayerEdit& edit);

}  // namespace ostrel
