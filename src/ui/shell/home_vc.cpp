/*
 * Builds the title screen in code and answers its buttons. loadView makes the whole view tree and
 * keeps pointers to the parts that are used again; viewDidLoad relies on them to hide the release
 * notes and fill in the version line. New game and load game take the same segue to the save
 * slots. The two outside pages share one path, which checks the address before the application is
 * asked to open it.
 */
#include "ui/shell/home_vc.h"

#include <cctype>

#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel {

std::string buildVersionText(const std::optional<std::string>& version,
                             const std::optional<std::string>& build) {
    // Version "1.2" with build "34" gives "V1.2 (34)"; with neither, "V" alone remains.
    std::string text = "V";
    if (version) text += *version;
    if (build) text += " (" + *build + ")";
    return text;
}

std::optional<std::string> programVersion() {
#ifdef OSTREL_VERSION
    // The value is fixed at compile time by a macro. A build that does not define it returns
    // nullopt, and buildVersionText then leaves that part out.
    return OSTREL_VERSION;
#else
    return std::nullopt;
#endif
}

std::optional<std::string> programBuild() {
#ifdef OSTREL_BUILD
    return OSTREL_BUILD;
#else
    return std::nullopt;
#endif
}

// Eats the address from the front: scheme, host, optional port, then whatever follows. After the
// scheme, "host:8080/a" shrinks to ":8080/a" and then to "/a". The scheme is compared exactly, so
// one in capitals is refused.
bool isOpenableAddress(const std::string& address) {
    std::string_view rest = address;
    if (rest.starts_with("https://"))
        rest.remove_prefix(8);
    else if (rest.starts_with("http://"))
        rest.remove_prefix(7);
    else
        return false;
    std::size_t host = 0;
    // Only letters, digits, dots and hyphens count as host. Any other character, such as "@" or
    // "_", ends the scan and is refused by the tests below. The casts are needed because the
    // character functions are undefined for negative char values.
    while (host < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[host])) ||
                                  rest[host] == '.' || rest[host] == '-'))
        ++host;
    if (host == 0) return false;
    rest.remove_prefix(host);
    if (rest.starts_with(":")) {
        // Counting starts at 1 to step over the colon, so a count still at 1 means a colon with no
        // number behind it.
        std::size_t digits = 1;
        while (digits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[digits])))
            ++digits;
        if (digits == 1) return false;
        rest.remove_prefix(digits);
    }
    // What is left must be empty or start a path: "host" and "host/a" pass, while "host?x=1" is
    // refused for want of a slash.
    if (!rest.empty() && rest.front() != '/') return false;
    // Blanks and control characters are refused wherever they stand in the rest, line breaks
    // included.
    for (char c : rest)
        if (std::isspace(static_cast<unsigned char>(c)) ||
            std::iscntrl(static_cast<unsigned char>(c)))
            return false;
    return true;
}

namespace {
Button* menuButton(View& parent, const std::string& name, const std::string& title) {
    auto* b = parent.add<Button>(name);
    b->title = title;
    b->font = Font::bundledBold(18);
    b->titleColor = Color::white();
    b->backgroundColor = Color::named("ThemeGreen");
    b->layer().cornerRadius = 10;
    b->layout().height = 52;
    return b;
}

constexpr const char* kReleaseNotes =
    "Welcome to Ostrel.\n\n"
    "- Three save slots, each holding a whole league.\n"
    "- Light, dark or automatic theme.\n"
    "- Every screen drawn in your browser, all the game on this machine.";
}  // namespace

void HomeVC::loadView() {
    // The tree is owned here until setView takes it at the end. The raw pointers stored along the
    // way stay valid, since moving the unique_ptr does not move the views.
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("ThemePrimary");
    root->layout().padding = Insets::symmetric(24, 28);
    root->layout().spacing = 14;

    auto* title = root->add<Label>("gameTitle");
    title->text = "OSTREL";
    title->font = Font::bundledBold(48);
    title->textColor = Color::white();
    title->alignment = "center";
    title->layout().margin.top = 90;
    auto* subtitle = root->add<Label>("gameSubtitle");
    subtitle->text = "FOOTBALL GENERAL MANAGER";
    subtitle->font = Font::bundledBold(14);
    subtitle->textColor = Color::named("ThemeLightGray");
    subtitle->alignment = "center";
    // An empty view that grows takes up the spare height and so pushes the buttons below it down
    // the screen.
    root->add<View>()->layout().grow = 1;

    newGame_ = menuButton(*root, "NewGame", "NEW GAME");
    newGame_->onTap = [this] { NewGame(); };
    auto* load = menuButton(*root, "LoadGame", "LOAD GAME");
    load->onTap = [this] { LoadGame(); };
    // Set after menuButton, which paints every button "ThemeGreen"; the darker colour sets loading
    // apart from starting anew.
    load->backgroundColor = Color::named("NavDarkGray");

    auto* links = root->add<View>("linkRow");
    links->layout().axis = Axis::Horizontal;
    links->layout().justify = "between";
    // Returns the new button so that each call can attach its tap handler in the same statement.
    auto link = [&](const std::string& name, const std::string& text) {
        auto* b = links->add<Button>(name);
        b->title = text;
        b->titleColor = Color::named("ThemeLightGray");
        // Three to a row on the narrowest phone.
        b->font = Font::system(12, true);
        return b;
    };
    link("releaseNotesBut", "RELEASE NOTES")->onTap = [this] { releaseNotesAct(); };
    link("communityBut", "COMMUNITY")->onTap = [this] { communityLink(); };
    link("otherGameBut", "MORE GAMES")->onTap = [this] { openOtherGame(); };

    buildVersion_ = root->add<Label>("buildVersion");
    buildVersion_->font = Font::system(12);
    buildVersion_->textColor = Color::named("ThemeLightGray");
    buildVersion_->alignment = "center";

    releaseNotesView_ = root->add<View>("releaseNotesView");
    releaseNotesView_->backgroundColor = Color::named("CustomWhite");
    releaseNotesView_->layer().cornerRadius = 12;
    releaseNotesView_->layout().padding = Insets::all(16);
    releaseNotesView_->layout().spacing = 8;
    auto* head = releaseNotesView_->add<View>("releaseNotesHead");
    head->layout().axis = Axis::Horizontal;
    head->layout().justify = "between";
    head->layout().align = "center";
    auto* notesTitle = head->add<Label>("releaseNotesTitle");
    notesTitle->text = "RELEASE NOTES";
    notesTitle->font = Font::bundledBold(16);
    notesTitle->textColor = Color::named("CustomBlack");
    auto* cross = head->add<Button>("releaseNotesCross");
    cross->symbol = "xmark.circle.fill";
    cross->tintColor = Color::named("CustomDarkGray");
    cross->onTap = [this] { releaseNotesCrossAct(); };
    auto* notes = releaseNotesView_->add<Label>("releaseNotesText");
    notes->text = kReleaseNotes;
    notes->numberOfLines = 0;
    notes->font = Font::system(14);
    notes->textColor = Color::named("CustomBlack");
    // Hands over the finished tree; `root` is empty from here on.
    setView(std::move(root));
}

void HomeVC::viewDidLoad() {
    // Screens that come back here must use exactly this name.
    registerUnwindAction("unwindToHome");
    // The release notes button flips this flag, so starting hidden makes the first tap open the
    // panel.
    releaseNotesView_->hidden = true;
    buildVersion_->text = buildVersionText(programVersion(), programBuild());
}

void HomeVC::viewWillAppear() {
    setNeedsStatusBarAppearanceUpdate();
}

void HomeVC::NewGame() {
    performSegue("toSlot", this);
}
void HomeVC::LoadGame() {
    performSegue("toSlot", this);
}

void HomeVC::releaseNotesAct() {
    releaseNotesView_->hidden = !releaseNotesView_->hidden;
}
void HomeVC::releaseNotesCrossAct() {
    // The cross sits inside the panel and can be tapped only while that is showing, so flipping
    // the flag here closes it.
    releaseNotesView_->hidden = !releaseNotesView_->hidden;
}

void HomeVC::communityLink() {
    openAddress(kCommunityAddress);
}
void HomeVC::openOtherGame() {
    openAddress(kOtherGameAddress);
}

void HomeVC::openAddress(const std::string& address) {
    if (!isOpenableAddress(address)) return;  // ignored without a message
    application().openURL(address);
}

}  // namespace ostrel
