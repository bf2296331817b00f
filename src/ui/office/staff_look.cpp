#include "ui/office/staff_look.h"

#include "records/team.h"
#include "store/store.h"
#include "ui/shell/cell_layout.h"
#include "ui/shell/rating_display.h"
#include "ui/shell/team_colors.h"

namespace ostrel {

Label* profileLabel(View& parent, const std::string& name, double size, bool bold,
                    const std::string& alignment) {
    return cellLabel(parent, name, size, bold, alignment);
}

View* profileRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().align = "center";
    row->layout().spacing = 6;
    row->layout().padding = Insets::symmetric(2, 14);
    return row;
}

Label* profileBadge(View& parent, const std::string& name) {
    Label* badge = cellLabel(parent, name, 14, true, "center");
    badge->textColor = Color::white();
    badge->layer().cornerRadius = 6;
    badge->layout().width = 38;
    badge->layout().height = 24;
    return badge;
}

Label* profileHeading(View& parent, const std::string& name, const std::string& text) {
    Label* heading = cellLabel(parent, name, 11, true);
    heading->text = text;
    heading->layout().padding = Insets{8, 14, 2, 14};
    return heading;
}

void showBadge(Label& badge, Int value) {
    badge.text = std::to_string(value);
    badge.backgroundColor = Color::named(ratingColorName(value));
}

void showDelta(Label& label, Int change) {
    label.text = ratingDeltaText(change);
    label.textColor = ratingDeltaColor(change);
}

Color staffClubColor(const StaffNew& staff) {
    if (auto club = store().first<TeamNew>(field(&TeamNew::name) == staff.team))
        return uiColor(club->primaryColor());
    return Color::systemDarkGray();
}

NavigationBarAppearance staffClubBar(const StaffNew& staff) {
    NavigationBarAppearance bar;
    bar.backgroundColor = staffClubColor(staff);
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    return bar;
}

std::string talksYears(Int years) {
    return std::to_string(years) + (years < 2 ? " Year" : " Years");
}

}  // namespace ostrel
