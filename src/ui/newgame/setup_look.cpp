/*
 * Builds the shared pieces of the new-game screens. The add functions attach their view to the
 * parent they are given and return a plain pointer for further styling, while makeSetupRoot hands
 * its view over to the caller.
 */
#include "ui/newgame/setup_look.h"

#include "ui/kit/view_controller.h"
#include "ui/look/face_stack.h"

namespace ostrel {

NavigationBarAppearance setupBarAppearance(const Color& background) {
    NavigationBarAppearance look;
    look.backgroundColor = background;
    look.titleColor = Color::white();
    look.tintColor = Color::white();
    look.opaque = true;
    return look;
}

std::unique_ptr<View> makeSetupRoot() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("ThemePrimary");
    root->layout().padding = Insets::symmetric(14, 20);
    root->layout().spacing = 10;
    root->layout().scroll = true;
    return root;
}

void showSetupTitle(ViewController& screen, const std::string& title) {
    screen.applyDarkModeSetting();
    screen.title = title;
    screen.navigationItem().title = title;
    screen.navigationItem().standardAppearance = setupBarAppearance(Color::named("setup1"));
}

FaceStack* addGmFace(View& parent, double size) {
    auto* disc = parent.add<View>("gmImageBg");
    disc->backgroundColor = Color::named("ThemeVeryLightGray");
    disc->layout().width = disc->layout().height = size;
    // Overlay lays the face on top of the disc, and both get the same size so that they coincide.
    disc->layout().axis = Axis::Overlay;
    return disc->add<FaceStack>("gmFace", "gm", size, size, false);
}

Label* addSetupLabel(View& parent, const std::string& name, const std::string& text, double size,
                     bool bold, std::optional<Color> color) {
    auto* label = parent.add<Label>(name);
    label->text = text;
    label->font = bold ? Font::bundledBold(size) : Font::system(size);
    // An empty colour is passed on as it is, for callers that set textColor themselves later, as
    // the alignment labels do.
    label->textColor = color;
    label->numberOfLines = 0;
    return label;
}

}  // namespace ostrel
