/*
 * Turns stored players and picks into the short texts, star symbols and tinted face layers of the
 * draft screens. A projection text first asks notProspectText, which answers for players whose
 * team is not "Rookie"; the others get a place from classPlace, which the picksPerRound and
 * picksPerDraft limits turn into a round. Stars and the compact count both start from
 * halfStarCount, the letters from cut-off tables. The store is only read here, and classPlace
 * counts anew on each call, so a changed score shows at the next text.
 */
#include "ui/look/draft_texts.h"

#include <cstdio>

#include "records/game_state.h"
#include "tables/grades.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr const char* prospectTeam = "Rookie";

// An empty result means he is still a prospect and the caller goes on to project him. draftNum
// counts from 0, so 0 reads "PICK #1", and a value of picksPerDraft or more reads "UNDRAFTED".
std::optional<std::string> notProspectText(const PlayerNew& player) {
    if (player.team == prospectTeam) return std::nullopt;
    return player.draftNum < picksPerDraft ? "PICK #" + std::to_string(player.draftNum + 1)
                                           : "UNDRAFTED";
}

}  // namespace

std::optional<Int> classPlace(const PlayerNew& player) {
    const Int season = gameState().curSeason;
    if (player.draftSeason != season) return std::nullopt;
    // The place is the number of classmates with a strictly higher score, so equal scores share
    // one: 90, 85, 85, 80 give the places 0, 1, 1, 3.
    return store().count<PlayerNew>(field(&PlayerNew::draftSeason) == season &&
                                    field(&PlayerNew::projDraftScore) > player.projDraftScore);
}

DraftPickNew draftPickByNumber(Int number, Int season) {
    // The number is made 0-based before the division so that a round's last pick stays in its
    // round: with 32 picks a round, 32 gives round 1 pick 32, and 33 gives round 2 pick 1.
    const Int round = (number - 1) / picksPerRound + 1;
    const Int pickNum = number - picksPerRound * ((number - 1) / picksPerRound);
    if (auto pick = store().first<DraftPickNew>(field(&DraftPickNew::season) == season &&
                                                field(&DraftPickNew::round) == round &&
                                                field(&DraftPickNew::pickNum) == pickNum))
        return *pick;
    DraftPickNew blank;
    blank.curTmIden.clear();
    return blank;
}

std::string projectedPlaceText(Int place) {
    // This test comes first, since the division below would give a place past the draft a round of
    // its own.
    if (place > picksPerDraft - 1) return "UDFA";
    if (place >= picksPerRound) return "ROUND " + std::to_string(place / picksPerRound + 1);
    // Only first-round places get this far: 0 to 9 are early, 10 to 23 mid, and the rest late.
    if (place < 10) return "EARLY 1ST";
    if (place < 24) return "MID 1ST";
    return "LATE 1ST";
}

std::string projectedDraftSlotText(const PlayerNew& player) {
    if (auto text = notProspectText(player)) return *text;
    const auto place = classPlace(player);
    return place ? projectedPlaceText(*place) : "INELIGIBLE";
}

std::string projectedDraftRoundText(const PlayerNew& player) {
    if (auto text = notProspectText(player)) return *text;
    const auto place = classPlace(player);
    if (!place) return "NA";
    if (*place > picksPerDraft - 1) return "UDFA";
    return "RD" + std::to_string(*place / picksPerRound + 1);
}

std::optional<std::size_t> indexOfPlayerByIden(const std::vector<PlayerNew>& list,
                                               const PlayerNew& player) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].iden == player.iden) return i;
    return std::nullopt;
}

Symbol draftStarSymbol(int star, Int rating) {
    const Int h = halfStarCount(rating);
    // With h = 5, stars 1 and 2 are full (5 >= 2 and 5 >= 4), star 3 is half (5 == 2 * 3 - 1), and
    // stars 4 and 5 have no symbol.
    if (h >= 2 * star) return "star.fill";
    if (h == 2 * star - 1) return "star.leadinghalf.fill";
    return {};
}

void showDraftStars(const std::array<ImageView*, 5>& row, Int rating) {
    for (int s = 1; s <= 5; ++s) {
        ImageView& star = *row[static_cast<std::size_t>(s - 1)];
        const Symbol symbol = draftStarSymbol(s, rating);
        // The clear matters when a row that showed a higher rating is filled again. All five
        // pointers must be set, as none is checked.
        if (symbol.empty())
            star.clear();
        else
            star.setSymbol(symbol);
    }
}

ScoutGradeTexts scoutGradeTexts(const PlayerNew& player) {
    auto scout = [](Int score) { return std::string(gradeLetter(scoutGradeCutoffs, score)); };
    // The values fill ScoutGradeTexts by position, so their order must follow its fields.
    return {combineScoreText(player.relCombineScore), scout(player.scoutTechScore),
            scout(player.scoutMentalScore),
            player.interviewFog
                ? "-"
                : std::string(gradeLetter(interviewGradeCutoffs, player.scoutInterviewScore)),
            scout(player.userDraftPotential)};
}

// The sum of both half-star counts over 4 is their mean in whole stars, and the 2 added first
// rounds it to the nearest, halves up: counts of 6 and 8 give 16 / 4 = 4, counts of 5 and 8 give
// 15 / 4 = 3.
Int compactStarCount(Int current, Int potential) {
    // The largest index whose cut-off the value reaches: the half-star count.
    return (halfStarCount(current) + halfStarCount(potential) + 2) / 4;
}

std::string combineScoreText(double score) {
    char text[32];
    // This format drops trailing zeros, so 6.0 comes out as "6" and gets its ".0" below. A text in
    // exponent form is left as it is.
    std::snprintf(text, sizeof text, "%.15g", score);
    std::string out = text;
    if (out.find('.') == std::string::npos && out.find('e') == std::string::npos) out += ".0";
    return out;
}

void drawDraftFace(FaceStack& face, const PlayerNew& player) {
    // The count of 8 leaves the jersey layer alone; an image there would take the place of the
    // shirt tinted below.
    face.showAppearance(player.appearance, 8);
    const std::optional<TeamNew> club = clubNamed(player.team);
    // The stack must have been built with a shirt, or these layer pointers are null.
    face.shirtBase()->setImage("shirtBase");
    face.neckBase()->setImage("neckBase");
    face.shirtBase()->tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    face.neckBase()->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
}

}  // namespace ostrel
