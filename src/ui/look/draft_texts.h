// What the draft room writes about picks and prospects: the pick of an overall number (its
// round and pick-in-round texts are in pick_texts.h), where the media project a prospect, the
// five-star display of a scouted rating, the combine figure, and a drafted player's face in his
// club's shirt.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/players.h"
#include "ui/kit/image_view.h"
#include "ui/look/face_stack.h"
#include "ui/look/pick_texts.h"

namespace ostrel {

// The season's pick of the 1-based overall number; a blank, unstored pick (empty curTmIden)
// when there is none.
DraftPickNew draftPickByNumber(Int number, Int season);

// His 0-based place in this season's class by projDraftScore; nullopt outside it. Drafted
// players keep their draftSeason and score, so the place holds while the draft runs.
std::optional<Int> classPlace(const PlayerNew& player);
// Where a prospect's place in the class order (0-based, by projDraftScore) projects him:
// "EARLY 1ST", "MID 1ST", "LATE 1ST", "ROUND 2" ... "ROUND 7", "UDFA".
std::string projectedPlaceText(Int place);
// A prospect's projection ("INELIGIBLE" outside this season's class); a player who is no longer
// a prospect reads "PICK #n" or "UNDRAFTED". The short form reads "RD1", "RD2"..., "NA".
std::string projectedDraftSlotText(const PlayerNew& player);
std::string projectedDraftRoundText(const PlayerNew& player);

// The 0-based place of the first player with his iden; nullopt when none.
std::optional<std::size_t> indexOfPlayerByIden(const std::vector<PlayerNew>& list,
                                               const PlayerNew& player);

// Star `star` (1 to 5) of a scouted rating: "star.fill", "star.leadinghalf.fill", or "" (none).
Symbol draftStarSymbol(int star, Int rating);
// A row of five star views showing the rating; a star without a symbol shows nothing.
void showDraftStars(const std::array<ImageView*, 5>& row, Int rating);
// The scouts' grades of a prospect: combine figure, technique, mental, interview ("-" before
// it) and potential letters.
struct ScoutGradeTexts {
    std::string physical, technique, mental, interview, potential;
};
ScoutGradeTexts scoutGradeTexts(const PlayerNew& player);
// The compact count of whole stars of a prospect's scouted current and potential ratings.
Int compactStarCount(Int current, Int potential);
// The combine score in its shortest decimal form with at least one decimal: 7.4, 6.0.
std::string combineScoreText(double score);

// Head to glasses from his appearance; shirt and collar in his club's colours, or light grey and
// white when he has none (a prospect).
void drawDraftFace(FaceStack& face, const PlayerNew& player);

}  // namespace ostrel
