/*
 * Draws the parts that prospect cards share and answers whether a player can be drafted at this
 * moment. The player and the draft's state come from the shared selection and game state, while
 * the views are found by name on the card passed in, so a card must have the outlets asked for.
 */
#include "ui/draft/prospect_card_look.h"

#include <array>

#include "cpu/draft_picks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "records/team.h"
#include "ui/kit/image_view.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/draft_texts.h"
#include "ui/look/face_stack.h"
#include "ui/look/team_colors.h"

namespace ostrel {

PlayerNew& cardPlayer() {
    return selection().selectedPlayer;
}

Int cardTabIndex(const ViewController& card) {
    const TabBarController* tabs = card.tabBarController();
    return tabs ? tabs->selectedIndex() : -1;
}

void updateShortlistStar(ViewController& card, bool shortlisted) {
    // The button is found by name, so a card without one is left as it was.
    for (const auto& button : card.navigationItem().rightButtons())
        if (button->name() == "shortlistBut")
            button->symbol = shortlisted ? Symbol("star.fill") : Symbol("star");
}

NavigationBarAppearance prospectBarLook(const PlayerNew& player) {
    NavigationBarAppearance look;
    look.backgroundColor = uiColor(playerTeamColor(player));
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    return look;
}

void drawCardFace(ViewController& card, const PlayerNew& player) {
    auto* face = card.outlet<FaceStack>("playerFace");
    drawDraftFace(*face, player);
    // This must follow the normal drawing, whose shirt and neck colours it replaces.
    if (player.hofInductYear >= 1) {
        face->shirtBase()->tintColor = uiColor(playerTeamColor(player));
        face->neckBase()->tintColor = Color::clear();
    }
}

void showCardStars(ViewController& card, const std::string& prefix, Int rating) {
    std::array<ImageView*, 5> row{};
    // Outlets count from 1, the array from 0: slot 0 holds prefix + "1".
    for (std::size_t s = 0; s < row.size(); ++s)
        row[s] = card.outlet<ImageView>(prefix + std::to_string(s + 1));
    showDraftStars(row, rating);
}

bool userMayDraft(const PlayerNew& player, bool inOffSeason) {
    const GameState& s = gameState();
    // Indexes run from 0 to picksPerDraft - 1, so a larger one means the draft is over.
    if (s.curDraftPickIndex > picksPerDraft - 1 || s.curPreSeasonWeek != 6) return false;
    if (inOffSeason && s.curWeek != 0) return false;
    const auto pick = draftPickAtIndex(s.curDraftPickIndex);
    // The pick is tested before it is read, since the lookup can come back empty.
    return player.team == "Rookie" && pick && pick->curTmIden == s.userTeam.iden &&
           player.draftSeason == s.curSeason;
}

}  // namespace ostrel
