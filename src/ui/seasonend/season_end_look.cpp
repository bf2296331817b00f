/*
 * Builds the bar and the labels that the season's-end screens share.
 */
#include "ui/seasonend/season_end_look.h"

#include "records/game_state.h"
#include "ui/look/team_colors.h"

namespace ostrel {

NavigationBarAppearance userClubBar() {
    NavigationBarAppearance bar;
    // The club's colour is read at each call, so a bar made earlier keeps the old one.
    bar.backgroundColor = uiColor(gameState().userTeam.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    return bar;
}

Label* addTextLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& text) {
    auto* label = parent.add<Label>(name);
    label->font = Font::system(size, bold);
    // Zero sets no limit on the lines.
    label->numberOfLines = 0;
    label->text = text;
    return label;
}

}  // namespace ostrel
