/*
 * Builds a scrolling page about the game, from top to bottom: a segmented control, a subtitle, a
 * symbol and a blurb. The tree is made in loadView, and the dark mode setting is applied once it
 * has loaded.
 */
#include "ui/shell/some_change_vc.h"

#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"

namespace ostrel {
namespace {
// The pieces join into one string, so the space ending a piece keeps two words apart, and the \n\n
// is the only break written into the text.
constexpr const char* kBlurb =
    "Ostrel puts you in the office of a General Manager in a league of 32 clubs. Hire coaches, "
    "scouts and physios, draft and trade for players, sign them under the salary cap, set the "
    "depth chart and take your club through the season, one simulated play at a time.\n\n"
    "Every save is a whole league of its own, kept on this machine. Your owner judges you by "
    "the goal set before each season: meet it, and the job is yours for another year.";
}  // namespace

void SomeChangeVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets::symmetric(16, 20);
    root->layout().spacing = 14;
    root->layout().scroll = true;
    // There is a single segment, so the control serves as a heading more than a choice.
    root->add<SegmentedControl>("changedSeg", std::vector<std::string>{"ABOUT OSTREL"})
        ->onValueChanged = [this] { changedSegAct(); };
    auto* subtitle = root->add<Label>("subtitle");
    subtitle->text = "A football general manager";
    subtitle->font = Font::bundledBold(20);
    subtitle->textColor = Color::named("CustomBlack");
    subtitle->alignment = "center";
    auto* head = root->add<ImageView>("headImg");
    head->setSymbol("sportscourt.fill");
    head->tintColor = Color::named("ThemeGreen");
    head->layout().height = 96;
    auto* blurb = root->add<Label>("blurb");
    blurb->text = kBlurb;
    blurb->numberOfLines = 0;
    blurb->font = Font::system(15);
    blurb->textColor = Color::named("CustomDarkGray");
    // The move leaves root empty, so anything added to the page has to be added before this call.
    setView(std::move(root));
}

void SomeChangeVC::viewDidLoad() {
    applyDarkModeSetting();
}

}  // namespace ostrel
