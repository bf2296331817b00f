#include "ui/shell/not_built_vc.h"

#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel {

void NotBuiltVC::viewDidLoad() {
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
    if (place_ != Place::Road) {
        title = what_;
        text->text =
            (what_.empty() ? std::string("This screen") : what_) + " is coming in a later version.";
        return;
    }
    text->text = "This part of the game is still being built.\nYour save is kept as it is.";
    auto* back = root.add<Button>("notBuiltBack");
    back->title = "BACK TO SAVE SLOTS";
    back->font = Font::bundledBold(15);
    back->titleColor = Color::white();
    back->backgroundColor = Color::named("ThemeGreen");
    back->layer().cornerRadius = 10;
    back->layout().height = 48;
    back->onTap = [this] { performSegue("unwindToSlots", this); };
}

}  // namespace ostrel
