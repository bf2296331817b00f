/*
 * Builds and fills a table row for one club: a shield in its colour, its name above its goal, and
 * three captioned ratings. The constructor creates the views once and keeps pointers to them;
 * configure then writes a club's data through those pointers. Goal and ratings are looked up in
 * the store on each call, and either can be missing: the goal then reads "-" and the ratings
 * "TBC".
 */
#include "ui/seasonend/avail_tm_cell_vc.h"

#include "records/game_state.h"
#include "season/owner_expectation.h"
#include "store/store.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Returns the number's label, the only part configure has to change. The fixed box width keeps the
// three columns aligned from row to row.
Label* ratingLabel(View& parent, const std::string& name, const char* caption) {
    auto* box = parent.add<View>(name + "Box");
    box->layout().align = "center";
    box->layout().width = 44;
    auto* label = box->add<Label>(name);
    label->font = Font::system(16, true);
    label->alignment = "center";
    auto* under = box->add<Label>(name + "Caption");
    under->text = caption;
    under->font = Font::system(9, true);
    under->alignment = "center";
    under->textColor = Color::named("CustomDarkGray");
    return label;
}

std::optional<TeamRating> ratingOf(const TeamNew& club) {
    return store().first<TeamRating>(field(&TeamRating::teamName) == club.name);
}

}  // namespace

std::optional<std::string> clubGoalText(const TeamNew& club) {
    const bool hasRecord =
        store().count<SeasonRecord>(field(&SeasonRecord::teamName) == club.name &&
                                    field(&SeasonRecord::season) == gameState().curSeason) > 0;
    const auto rating = ratingOf(club);
    // Must come before the next line, which dereferences the rating.
    if (!hasRecord || !rating) return std::nullopt;
    return ownerExpectText(computeOwnerExpectRank(*rating));
}

AvailTmCellVC::AvailTmCellVC() : TableViewCell("cell") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().spacing = 8;
    layout().padding = Insets::symmetric(4, 12);
    teamBg = add<ImageView>("teamBg");
    teamBg->setSymbol("shield.fill");
    teamBg->layout().width = teamBg->layout().height = 32;
    auto* words = add<View>("teamWords");
    // The words take the spare width, which pushes the ratings added after them to the end of the
    // row.
    words->layout().grow = 1;
    teamName = words->add<Label>("teamName");
    teamName->font = Font::system(16, true);
    teamGoal = words->add<Label>("teamGoal");
    teamGoal->font = Font::system(12);
    teamGoal->textColor = Color::named("CustomDarkGray");
    defRat = ratingLabel(*this, "defRat", "DEF");
    offRat = ratingLabel(*this, "offRat", "OFF");
    ovrRat = ratingLabel(*this, "ovrRat", "OVR");
}

void AvailTmCellVC::configure(const TeamNew& club, int row) {
    teamBg->tintColor = uiColor(club.primaryColor());
    teamName->text = club.name;
    const auto goal = clubGoalText(club);
    teamGoal->text = goal ? "Goal: " + *goal : "-";
    if (const auto rating = ratingOf(club)) {
        for (auto [label, value] :
             {std::pair{defRat, rating->defense}, std::pair{offRat, rating->offense},
              std::pair{ovrRat, rating->overall}}) {
            label->text = std::to_string(value);
            label->textColor = Color::named(ratingColorName(value));
        }
    } else {
        for (Label* label : {defRat, offRat, ovrRat}) label->text = "TBC";
    }
    // Shades alternate rows: row 0 is white, row 1 light gray.
    backgroundColor = Color::named(row % 2 == 1 ? "ThemeVeryLightGray" : "CustomWhite");
}

}  // namespace ostrel
