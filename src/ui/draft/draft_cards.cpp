// The draft room's two cards: the player taken at the pick made last (a welcome before the
// first pick), and the user's pick on the clock with his needs and the scouts' recommendation.
#include "core/text_case.h"
#include "cpu/draft_picks.h"
#include "cpu/positional_needs.h"
#include "league/season_label.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "ui/draft/draft_vc.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/draft_texts.h"
#include "ui/look/face_stack.h"

namespace ostrel {
namespace {

// The endings of the star views' names, left to right. showStars reads five of them by index, so
// the list must not get shorter than its row.
constexpr const char* starNames[] = {"One", "Two", "Three", "Four", "Five"};

// Finds the five views by name, such as "lastPickedStarCurThree" for the third, and passes the row
// on with the rating.
void showStars(ViewController& screen, const std::string& prefix, Int rating) {
    std::array<ImageView*, 5> row{};
    for (std::size_t s = 0; s < row.size(); ++s)
        row[s] = screen.outlet<ImageView>(prefix + starNames[s]);
    showDraftStars(row, rating);
}

void setStarsHidden(ViewController& screen, const std::string& prefix, bool hidden) {
    for (const char* n : starNames) screen.outlet<ImageView>(prefix + n)->hidden = hidden;
}

}  // namespace

// The pick index counts the picks already made, so 0 means that nobody has been taken and the
// welcome is shown.
void DraftVC::fillLastPickCard() {
    const Int i = gameState().curDraftPickIndex;
    auto text = [this](const char* name) -> std::string& { return outlet<Label>(name)->text; };
    auto* welcome = outlet<View>("welcomeToDraft");
    auto* face = outlet<FaceStack>("lastPickedFace");
    if (i == 0) {
        welcome->hidden = false;
        const std::string year = sznYearLabel(gameState().curSeason);
        // The name labels are borrowed for the welcome: the year goes where the forename stands
        // and DRAFT where the surname does. The remaining texts are cleared, and the stars and the
        // face, which are not text, are hidden.
        text("welcomeToDraftYear") = year + " DRAFT";
        text("lastPickedForename") = year;
        text("lastPickedSurname") = "DRAFT";
        for (const char* name : {"lastPickedPos", "lastPickedCollege", "lastPickedProjLabel",
                                 "lastPickedProj", "lastPickedStarLabel"})
            text(name).clear();
        setStarsHidden(*this, "lastPickedStarCur", true);
        setStarsHidden(*this, "lastPickedStarPot", true);
        face->hidden = true;
        return;
    }
    welcome->hidden = true;
    // The last pick made is one before the index: an index of 1 gives pick 0. The min holds the
    // index at the number of picks in a draft, so a finished draft keeps showing its final pick.
    const PlayerNew player = draftedPlayerAtPick(std::min(i, picksPerDraft) - 1);
    text("lastPickedForename") = upperCase(player.forename);
    text("lastPickedSurname") = upperCase(player.surname);
    text("lastPickedPos") = player.basePosition;
    text("lastPickedCollege") = upperCase(player.draftCollege);
    // Undoes the hiding done for the welcome, since the same views serve both states of the card.
    setStarsHidden(*this, "lastPickedStarCur", false);
    setStarsHidden(*this, "lastPickedStarPot", false);
    face->hidden = false;
    drawDraftFace(*face, player);
    text("lastPickedProjLabel") = "Projected";
    // The whole class of this season is ordered by projected score, with players already drafted
    // included, so his place is his rank in the full class and doesn't shift as others are picked.
    const auto order =
        store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason,
                                 {by(&PlayerNew::projDraftScore, false)});
    // The place counts from 0, the top projected player being 0, and is empty when he isn't in the
    // list.
    const auto place = indexOfPlayerByIden(order, player);
    // A pick that passed has nobody to place.
    text("lastPickedProj") = place ? projectedPlaceText(static_cast<Int>(*place)) : "";
    text("lastPickedStarLabel") = "Scout Rating";
    showStars(*this, "lastPickedStarCur", player.userDraftCurrent);
    showStars(*this, "lastPickedStarPot", player.userDraftPotential);
}

void DraftVC::fillOnTheClockCard() {
    auto text = [this](const char* name) -> std::string& { return outlet<Label>(name)->text; };
    // The index counts from 0 and the label from 1, so index 0 reads "PICK #1".
    text("otcPickNum") = "PICK #" + std::to_string(gameState().curDraftPickIndex + 1);
    const auto needs = rankTeamNeeds(gameState().userTeam);
    // The next line reads the first three needs by index, so a shorter list has to be stopped
    // here.
    OSTREL_CHECK(needs.size() >= 3, "a club ranks twelve needs");
    text("otcTeamNeeds") = needs[0] + ", " + needs[1] + ", " + needs[2];
    const auto player = store().find<PlayerNew>(scoutRecommendPlyrIden);
    // With no player found for the recommendation, the pick number and the needs are already
    // filled in and the recommendation's own views are left as they are.
    if (!player) return;
    text("plyrRecName") = player->fullName();
    text("plyrRecPos") = player->basePosition + " - " + playerArchetypeLabel(*player);
    auto* face = outlet<FaceStack>("plyrRecFace");
    face->hidden = false;
    drawDraftFace(*face, *player);
    showStars(*this, "plyrRecStarCur", player->userDraftCurrent);
    showStars(*this, "plyrRecStarPot", player->userDraftPotential);
    // Not const, so that the texts can be moved into the labels below; grades is not to be read
    // after that.
    ScoutGradeTexts grades = scoutGradeTexts(*player);
    text("plyrRecPhysGrade") = std::move(grades.physical);
    text("plyrRecTechGrade") = std::move(grades.technique);
    text("plyrRecMentGrade") = std::move(grades.mental);
    text("plyrRecInterviewGrade") = std::move(grades.interview);
    text("plyrRecPotentialGrade") = std::move(grades.potential);
}

}  // namespace ostrel
