/*
 * Puts two captions in the middle of the screen and, two seconds after it has appeared, leaves
 * through the autoProg segue without any input.
 */
#include "ui/shell/intro_vc.h"

#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"

namespace ostrel {

void IntroVC::viewDidLoad() {
    View& root = view();
    root.backgroundColor = Color::named("ThemePrimary");
    root.layout().justify = "center";
    root.layout().align = "center";
    auto* name = root.add<Label>("introTitle");
    name->text = "OSTREL";
    name->font = Font::bundledBold(44);
    name->textColor = Color::white();
    auto* line = root.add<Label>("introLine");
    line->text = "FOOTBALL GENERAL MANAGER";
    line->font = Font::bundledBold(13);
    line->textColor = Color::named("ThemeLightGray");
}

void IntroVC::viewDidAppear() {
    // One task on the main queue; it holds the screen until it runs.
    auto self = shared_from_this();
    // The captured shared pointer keeps this controller alive until the task runs, so the raw
    // pointer passed as the sender is still valid then.
    mainRunLoop().runAfter(2.0, [self] { self->performSegue("autoProg", self.get()); });
}

}  // namespace ostrel
