// The user's college-pool grades of prospects (coarser the further away their draft), the
// projected draft score from their true ratings, and the grade of a pick against where the
// player's true value ranked in his class.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// Inside the caller's write: his first college-pool grade (current, potential and score).
void gradeCollegeProspect(WriteTx& tx, PlayerNew& prospect);
// Inside the caller's write: grades every prospect not yet graded.
void gradeCollegePool(WriteTx& tx);
// Inside the caller's write: refines every prospect's grade toward the user's scouted
// estimate; the current grade never falls.
void updateCollegePoolGrades(WriteTx& tx);
// Inside the caller's write: projDraftScore of every prospect from his true season-0 sheet; a
// prospect without one keeps his score.
void updateProjectedDraftScores(WriteTx& tx);

// His 0-based rank by actualDraftScore within his draft class; -1 when the class is empty,
// its best score is 0, or he is not in it.
Int draftClassRank(const PlayerNew& player);
// The grade of a pick taken d = rank - draftNum places from his value (negative: a bargain).
std::string draftGradeLetter(Int d, const PlayerNew& player);
// The colour name of a grade.
std::string_view draftGradeColor(std::string_view grade);
// The grade of a drafted player and its colour name.
std::array<std::string, 2> draftGradeAndColor(const PlayerNew& player);

}  // namespace ostrel
