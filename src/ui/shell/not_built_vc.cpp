/*
 * Shows one centred message in either of two forms, chosen by the place given at construction.
 * Arriving here also ends a slot load under way, as reaching the club does.
 */
#include "ui/shell/not_built_vc.h"

#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/screen_parts.h"
#include "ui/shell/slots_vc.h"

namespace ostrel {

void NotBuiltVC::viewDidLoad() {
    // A save whose league was never built is loaded as far as it goes.
    SlotsVC::loadArrived();
    View& root = view();
    root.backgroundColor = Color::named("ThemePrimary");
    root.layout().justify = "center";
    root.layout().padding = Insets::all(32);
    root.layout().spacing = 16;
    auto* text = root.add<Label>("notBuiltText");
    text->numberOfLines = 0;
    text->alignment = "center";
    text->font = Font::bundledBold(18);
    text->textColor = Color::white();
    // The in-game form returns early and so gets no button. A what_ of "Trades" reads "Trades is
    // coming in a later version."; an empty one reads "This screen is coming in a later version."
    if (place_ != Place::Road) {
        title = what_;
        text->text =
            (what_.empty() ? std::string("This screen") : what_) + " is coming in a later version.";
        return;
    }
    text->text = "This part of the game is still being built.\nYour save is kept as it is.";
    Button* back = addActionButton(root, "notBuiltBack", "BACK TO SAVE SLOTS", "ThemeGreen");
    back->onTap = [this] { performSegue("unwindToSlots", this); };
}

}  // namespace ostrel
