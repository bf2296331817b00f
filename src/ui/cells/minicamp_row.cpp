// The minicamp review's row: how a player of the user's club entered the league, his rating at
// his position with its development, and his potential tier with an arrow when it moved since
// last season.
#include <algorithm>

#include "players/player_status.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "ui/cells/cell_steps.h"
#include "ui/cells/scouted_potential.h"
#include "ui/look/club_shirt.h"
#include "ui/look/pick_texts.h"
#include "ui/look/rating_display.h"

namespace ostrel {

// Rebuilds last season's potential from that season's sheet. It returns 0 for "not known", when
// there is no sheet or its scouted difference is 0, and the row then shows no arrow. An average of
// 70, a difference of 8 and a growth sum of 200 give 70 + 8 + 4 = 82. The result is capped at 99
// but does not drop below the average.
Int lastSeasonPotential(const std::optional<Skill>& sheet) {
    if (!sheet || sheet->userScoutedPotDiff == 0) return 0;
    // Only entries past his experience count, so with an experience of 2 the sum starts at index
    // 3. Negative entries add nothing.
    Int growth = 0;
    for (std::size_t i = 0; i < sheet->growthType.size(); ++i)
        if (static_cast<Int>(i) > sheet->playerExperience)
            growth += std::max<Int>(0, sheet->growthType[i]);
    return std::max(sheet->ALLavg,
                    std::min<Int>(99, sheet->ALLavg + sheet->userScoutedPotDiff + growth / 50));
}

void StaffPlayersCellVC::configureMinicampRow(const PlayerNew& p, int row) {
    const Int season = gameState().curSeason;
    const auto club = clubNamed(p.team);
    auto sheetOf = [&](Int s) {
        return store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                    field(&Skill::season) == s);
    };
    const auto thisYear = sheetOf(season);
    const auto lastYear = sheetOf(season - 1);

    playerPosLabel->text = p.basePosition;
    playerNameLabel->text = p.forename + " " + p.surname;
    playerMainSubLabel->text = p.draftSeason == season
                                   ? playerPickText(p)
                                   : playerArchetypeLabel(p) + " (" + std::to_string(p.age) + ")";
    playerFace->showAppearance(p.appearance, 8);
    dressInClub(*playerFace, club);

    // Without a sheet for this season the scouted difference counts as 0.
    const Int potential = p.potRatingOVR + (thisYear ? thisYear->userScoutedPotDiff : 0);
    const Int before = lastSeasonPotential(lastYear);
    const std::string tier = ratingTierShortLabel(potential);
    potRatingStatementBg->backgroundColor = Color::named(ratingColorName(potential));
    // The tiers are compared, not the figures, so a change within one tier shows no arrow.
    if (before == 0 || ratingTierLabel(before) == ratingTierLabel(potential))
        potRatingStatement->text = tier;
    else if (before < potential)
        potRatingStatement->text = "▲ " + tier + " ▲";
    else
        potRatingStatement->text = "▼ " + tier + " ▼";

    Int rating = p.curRatingOVR;
    // When he plays away from his base position, the rating is shifted by what that position costs
    // or gains him.
    if (p.basePosition != p.position) rating += ovrChangeAtPosition(p);
    showRating(*this, rating);
    showDevArrows(*this, playerDevSpeedLabel(p), false);
    showRatingChange(*playerRatingImprovLabel, playerArchetypeChange("ALLavg", p));
    playerWholeBg->backgroundColor = rowShade(row);
    playerPosBg->backgroundColor = Color::clear();
}

}  // namespace ostrel
