/*
 * Builds and fills the row of an injured player. Both public configure methods lead to show(): one
 * starts from the player and looks up his injury, the other starts from the injury and looks up
 * the player. Either lookup can come back empty, so show() takes both as optionals. The length is
 * passed separately, because it comes from the player in one case and from the injury record in
 * the other.
 */
#include "ui/cells/injury_cell_vc.h"

#include "records/game_state.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/look/cell_layout.h"
#include "ui/look/club_shirt.h"

namespace ostrel {
namespace {
// Counted as weeks on top of the regular season, one for each round.
constexpr Int playoffRounds = 4;
}  // namespace

InjuryCellVC::InjuryCellVC(std::string reuseIdentifier)
    : TableViewCell(std::move(reuseIdentifier)) {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 8;
    layout().padding = Insets::symmetric(4, 10);
    addPlayerFace(*this, 36, 36);
    playerPos = add<Label>("playerPos");
    playerPos->font = Font::system(12, true);
    playerPos->layout().width = 30;
    // The text column takes the width that the face, the position and the 40 wide column at the
    // end leave over.
    View* middle = add<View>("playerText");
    middle->layout().grow = 1;
    playerName = middle->add<Label>("playerName");
    playerName->font = Font::system(13, true);
    playerName->minimumScaleFactor = kNameMinimumScale;
    playerDetail = middle->add<Label>("playerDetail");
    playerDetail->font = Font::system(11);
    View* out = add<View>("playerOut");
    out->layout().align = "center";
    out->layout().width = 40;
    playerInjWk = out->add<Label>("playerInjWk");
    playerInjWk->font = Font::system(16, true);
    playerInjPeriod = out->add<Label>("playerInjPeriod");
    playerInjPeriod->font = Font::system(10);
}

// The injuries are sorted by week with the latest first, so front() is the newest. The time out
// comes from the player's own injuryLen, so it shows even when no record is found.
void InjuryCellVC::configureInjuredPlayer(const PlayerNew& player, int row) {
    // His latest injury of this season; one from an earlier season has no record now.
    const auto injuries = store().fetch<Injury>(field(&Injury::playerIden) == player.iden &&
                                                    field(&Injury::season) == gameState().curSeason,
                                                {by(&Injury::week, false)});
    show(player, injuries.empty() ? std::nullopt : std::optional<Injury>(injuries.front()),
         player.injuryLen, row);
}

void InjuryCellVC::configureInjury(const Injury& injury, int row) {
    show(store().first<PlayerNew>(field(&PlayerNew::iden) == injury.playerIden), injury,
         injury.length, row);
}

void InjuryCellVC::show(const std::optional<PlayerNew>& player, const std::optional<Injury>& injury,
                        Int length, int row) {
    backgroundColor = Color::named(row % 2 == 1 ? "CustomWhite" : "ThemeVeryLightGray");
    // With a season of 17 weeks in week 10, 17 + 4 - 10 leaves 11 weeks: a length of 11 shows "11"
    // and "Wk", one of 12 shows "OUT" and "Szn".
    const GameState& gs = gameState();
    // The regular season's weeks left and the playoffs.
    const Int weeksLeft = gs.curSeasonLength + playoffRounds - gs.curWeek;
    const bool thisSeason = length <= weeksLeft;
    playerInjWk->text = thisSeason ? std::to_string(length) : "OUT";
    playerInjPeriod->text = thisSeason ? "Wk" : "Szn";
    // A log entry of a player removed from the league since keeps its injury, without a face.
    if (!player) {
        // The cell may still hold another player's face and texts, so they are cleared before the
        // early return.
        clearPlayerFace(*playerFace);
        playerPos->text.clear();
        playerName->text.clear();
        playerDetail->text = injury ? injury->type : "";
        return;
    }
    playerFace->showAppearance(player->appearance, 8);
    dressInClub(*playerFace, store().first<TeamNew>(field(&TeamNew::name) == player->team));
    playerPos->text = player->position;
    playerName->text = player->forename + " " + player->surname;
    // The rating stands alone when the season has no injury record for him.
    playerDetail->text = std::to_string(player->curRatingOVR) + " OVR" +
                         (injury ? " - " + injury->type : std::string());
}

}  // namespace ostrel
