/*
 * Builds view pieces under a parent and returns plain pointers to what the caller still has to
 * fill or change. The pieces are named, by the caller or with a fixed name, so that a screen can
 * find them as outlets. Only looks and layout are set; button actions, the choice of tab and
 * starting the spinner are left to the caller.
 */
#include "ui/look/screen_parts.h"

namespace ostrel {

// Recolours this one tab, so a switch of panels has to mark the tab left as well as the tab
// chosen.
void PanelTab::mark(bool chosen, const Color& highlight, const Color& idleBar) const {
    button->titleColor = chosen ? highlight : Color::named("NavDarkGray");
    bar->backgroundColor = chosen ? highlight : idleBar;
}

std::vector<PanelTab> addPanelTabs(View& parent, const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& tabs) {
    auto* strip = parent.add<View>(name);
    strip->layout().axis = Axis::Horizontal;
    strip->layout().byContent = true;
    strip->backgroundColor = Color::named("CustomThemeLightGray");
    std::vector<PanelTab> out;
    for (const auto& [prefix, title] : tabs) {
        auto* column = strip->add<View>(prefix + "Tab");
        column->layout().grow = 1;
        auto* button = column->add<Button>(prefix + "But");
        button->title = title;
        button->font = Font::bundledBold(13);
        button->layout().height = 40;
        auto* bar = column->add<View>(prefix + "Bar");
        bar->layout().height = 3;
        // No tab is marked yet; the colours of titles and bars wait for the caller to run mark on
        // each tab.
        out.push_back({button, bar});
    }
    return out;
}

View* addOverlay(View& parent, const std::string& name) {
    View* dim = parent.add<View>(name);
    dim->backgroundColor = Color::rgb(0, 0, 0, 0.45);
    dim->layout().justify = "center";
    dim->layout().padding = Insets::symmetric(24, 16);
    View* card = dim->add<View>(name + "Card");
    card->backgroundColor = Color::named("CustomWhite");
    card->layer().cornerRadius = 12;
    card->layout().padding = Insets::all(14);
    card->layout().spacing = 8;
    // The caller fills the card, but showing or hiding the whole panel means reaching its parent,
    // the dimmed view.
    return card;
}

Button* addActionButton(View& parent, const std::string& name, const std::string& title,
                        const std::string& colour) {
    auto* button = parent.add<Button>(name);
    button->title = title;
    button->font = Font::bundledBold(15);
    button->titleColor = Color::white();
    button->backgroundColor = Color::named(colour);
    button->layer().cornerRadius = 10;
    button->layout().height = 46;
    return button;
}

ActivityIndicator* addButtonSpinner(Button& button) {
    // Set so that the spinner lies over the button's area instead of taking a place in a row or
    // column.
    button.layout().axis = Axis::Overlay;
    auto* spinner = button.add<ActivityIndicator>("activityIndicator");
    spinner->color = Color::white();
    return spinner;
}

void tintSegments(SegmentedControl& control, const Color& tint) {
    control.backgroundColor = Color::named("ThemeVeryLightGray");
    control.selectedSegmentTintColor = tint;
    control.selectedTitle = {Color::white(), Font::system(11)};
    control.normalTitle = {Color::named("CustomBlack"), Font::system(11)};
}

}  // namespace ostrel
