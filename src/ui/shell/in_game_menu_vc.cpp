/*
 * Builds a menu of four tabbed panels and runs its gameplay settings and theme choice. loadView
 * creates the view tree and keeps plain pointers into it, viewDidLoad then fills the controls from
 * GameState and the lists from the store, and the later handlers rely on both having run. A
 * changed gameplay setting lives in its segmented control until saveGameplaySettings writes them
 * to GameDetails and passes the stored record to reloadSettings. Until then GameState keeps the
 * old values, which is how unsaved changes are found. The theme skips that step and goes straight
 * to the user defaults. navSelected holds the chosen tab and decides which panel showMenuPanel
 * reveals.
 */
#include "ui/shell/in_game_menu_vc.h"

#include "core/defaults.h"
#include "records/game_state.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The seven controls a difficulty preset sets, by segment index. Every preset also wants the
// staff budget on (segment 0), though choosing one never sets it.
struct Preset {
    int injury, scout, minRoster, salaryCap, draftRatings, devDisplay, potentialLine;
};
// Indexed by the segment of the difficulty control: 0 Easy, 1 Normal, 2 Hard. The values are
// segment indexes in the field order of Preset, so reordering the segments of a control in
// buildSettingsPanel changes what these numbers mean.
constexpr Preset kPresets[] = {
    {1, 0, 0, 0, 0, 0, 0},
    {2, 1, 0, 0, 1, 1, 1},
    {3, 2, 1, 0, 1, 2, 1},
};
// One past the last row of kPresets, and also the index of the "Custom" segment. A new preset has
// to go before Custom in the segment titles, and this number has to move with it.
constexpr int kCustomLevel = 3;
// The index of the player panel in kPanelNames; the order there, the tab handlers and this value
// have to agree.
constexpr int kEditPlayersPanel = 2;

// A flag is shown with segment 0 for on.
int flagSegment(bool on) {
    return on ? 0 : 1;
}
// The inverse of flagSegment: segment 0 reads as on, and any other index reads as off.
bool segmentFlag(const SegmentedControl* control) {
    return control->selectedIndex() == 0;
}

// One captioned control of the settings panel: the view's name, the caption above it and the
// segment titles from left to right.
struct SettingRow {
    const char* name;
    const char* title;
    std::vector<std::string> segments;
};

// Runs parallel to kPanelTitles. With "View" appended, the name also becomes the name of the
// panel's view, so "diff" gives "diffView".
const char* kPanelNames[] = {"diff", "disp", "edit", "editStaff"};
const char* kPanelTitles[] = {"GAMEPLAY", "DISPLAY", "PLAYERS", "STAFF"};
// The order fixes the indexes of themeRows_ and themeChecks_, which showThemeSelection addresses
// by number: 0 light, 1 dark, 2 automatic.
const char* kThemeNames[] = {"light", "dark", "auto"};
const char* kThemeTitles[] = {"Light", "Dark", "Automatic"};

}  // namespace

// A season is numbered by the year it ends in. For 2026 the first title joins 2025 % 100 and 2026
// % 100 into "25/26", and the other two are "2025" and "2026". The position of a title is the
// index saved as sznYearDisplay.
std::array<std::string, 3> seasonNameTitles(Int season) {
    return {std::to_string((season - 1) % 100) + "/" + std::to_string(season % 100),
            std::to_string(season - 1), std::to_string(season)};
}

// The panels must exist before the build methods fill them. The pointers kept in members stay
// valid when root is handed to setView, because moving the unique_ptr passes on ownership without
// moving the views themselves.
void InGameMenuVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    std::vector<std::pair<std::string, std::string>> names;
    for (int i = 0; i < 4; ++i) names.emplace_back(kPanelNames[i], kPanelTitles[i]);
    const std::vector<PanelTab> tabs = addPanelTabs(*root, "menuTabs", names);
    for (int i = 0; i < 4; ++i) {
        tabButtons_[i] = tabs[static_cast<std::size_t>(i)].button;
        tabBars_[i] = tabs[static_cast<std::size_t>(i)].bar;
        // The look of the tabs until one is pressed.
        tabs[static_cast<std::size_t>(i)].mark(i == 0, Color::named("CustomDarkGray"),
                                               Color::named("CustomThemeLightGray"));
        View* panel = root->add<View>(std::string(kPanelNames[i]) + "View");
        panel->layout().grow = 1;
        panels_[i] = panel;
    }
    // Each handler sets navSelected to the index of its own tab, so these four assignments must
    // follow the order of kPanelNames.
    tabButtons_[0]->onTap = [this] { diffAct(); };
    tabButtons_[1]->onTap = [this] { dispAct(); };
    tabButtons_[2]->onTap = [this] { editAct(); };
    tabButtons_[3]->onTap = [this] { editStaffAct(); };
    // Where the season-year panel of the export stands; it opens over the menu.
    increaseSeasonYearView_ = root->add<View>("increaseSeasonYearView");
    buildSettingsPanel(*panels_[0]);
    buildDisplayPanel(*panels_[1]);
    buildPlayerPanel(*panels_[2]);
    buildStaffPanel(*panels_[3]);
    buildExportControls();
    setView(std::move(root));

    title = "MENU";
    navigationItem().title = "MENU";
    // Back asks first when settings are unsaved.
    navigationItem().hidesBackButton = true;
    Button* back = navigationItem().addLeftButton("backBut");
    back->symbol = "chevron.left";
    back->onTap = [this] { backButtonAct(); };
}

// Creates the eleven controls from two parallel arrays, one describing the rows and one saying
// which member receives each control. No values are set here; viewDidLoad does that through
// showSettingsFromGameState.
void InGameMenuVC::buildSettingsPanel(View& panel) {
    panel.layout().scroll = true;
    panel.layout().padding = Insets::symmetric(10, 14);
    panel.layout().spacing = 8;
    // Entry i here belongs to entry i of outlets below, so a row added, removed or moved needs the
    // same change there. The season-name titles start empty because they depend on the current
    // season; viewDidLoad fills them in.
    const SettingRow rows[] = {
        {"diffSeg", "Difficulty", {"Easy", "Normal", "Hard", "Custom"}},
        {"injSeg", "In-Game Injuries", {"None", "Low", "Medium", "High"}},
        {"scoutSeg", "Scouting Error", {"Small", "Medium", "Large"}},
        {"minRosterSeg", "Minimum Roster", {"None", "44"}},
        {"salCapSeg", "Salary Cap", {"On", "Off"}},
        {"staffCapSeg", "Staff Budget", {"On", "Off"}},
        {"draftRatSeg", "True Draft Ratings", {"Shown", "Hidden"}},
        {"devDispSeg", "Development Speed", {"All Players", "My Players", "Nobody"}},
        {"quickResSeg", "Quick Re-sign", {"Shown", "Hidden"}},
        {"maxPotLineSeg", "Potential Line", {"Drawn", "Hidden"}},
        {"sznNameSeg", "Season Names", {"", "", ""}},
    };
    // These are the addresses of the member pointers, so the loop can store each new control in
    // its member. A member left out would stay null and be dereferenced later, for example in
    // showSettingsFromGameState.
    SegmentedControl** outlets[] = {&diffSeg_,     &injSeg_,        &scoutSeg_,    &minRosterSeg_,
                                    &salCapSeg_,   &staffCapSeg_,   &draftRatSeg_, &devDispSeg_,
                                    &quickResSeg_, &maxPotLineSeg_, &sznNameSeg_};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        View* parent = &panel;
        // The difficulty control sits in a box of its own, which viewWillAppear paints in the
        // club's colour; its caption is white for that reason.
        if (i == 0) {
            diffSegBg_ = panel.add<View>("diffSegBg");
            diffSegBg_->layout().padding = Insets::all(8);
            diffSegBg_->layer().cornerRadius = 10;
            parent = diffSegBg_;
        }
        auto* caption = parent->add<Label>();
        caption->text = rows[i].title;
        caption->font = Font::system(12, true);
        caption->textColor = i == 0 ? Color::white() : Color::named("CustomDarkGray");
        auto* control = parent->add<SegmentedControl>(rows[i].name, rows[i].segments);
        *outlets[i] = control;
        // The difficulty control pushes values out to the others, while the rest work the other
        // way and recompute the difficulty. The first branch names std::function because two
        // different lambdas have no common type for the conditional operator.
        control->onValueChanged =
            i == 0 ? std::function<void()>([this] { diffSegAct(); }) : [this] { settingSegAct(); };
    }
    // Changing how seasons are named leaves the preset as it is.
    sznNameSeg_->onValueChanged = [] {};
    Button* save = addActionButton(panel, "diffChangesBut", "SAVE CHANGES", "ThemeGreen");
    save->onTap = [this] { saveDiffChangesAct(); };
}

void InGameMenuVC::buildDisplayPanel(View& panel) {
    panel.layout().padding = Insets::symmetric(10, 14);
    panel.layout().spacing = 8;
    auto* caption = panel.add<Label>();
    caption->text = "Theme";
    caption->font = Font::system(12, true);
    caption->textColor = Color::named("CustomDarkGray");
    for (int i = 0; i < 3; ++i) {
        View* row = panel.add<View>(std::string(kThemeNames[i]) + "Bg");
        row->layout().axis = Axis::Horizontal;
        row->layout().align = "center";
        row->layout().padding = Insets::symmetric(10, 12);
        row->layout().spacing = 10;
        row->layer().cornerRadius = 8;
        auto* check = row->add<ImageView>(std::string(kThemeNames[i]) + "Check");
        check->layout().width = 22;
        check->layout().height = 22;
        auto* name = row->add<Label>();
        name->text = kThemeTitles[i];
        name->font = Font::system(15, true);
        name->textColor = Color::named("CustomBlack");
        themeRows_[i] = row;
        themeChecks_[i] = check;
    }
    // The handlers differ for each row, so they are attached after the loop, once the three rows
    // exist.
    themeRows_[0]->addTapGesture({[this] { lightSelAct(); }});
    themeRows_[1]->addTapGesture({[this] { darkSelAct(); }});
    themeRows_[2]->addTapGesture({[this] { autoSelAct(); }});
    // Each club's class of this season's draft.
    Button* summary = addActionButton(panel, "draftSummaryBut", "DRAFT SUMMARY", "ThemeGreen");
    summary->onTap = [this] { performSegue("draftSummary", this); };
    // An empty view that takes up the spare height and so pushes the exit button to the bottom of
    // the panel.
    panel.add<View>()->layout().grow = 1;
    Button* leave = addActionButton(panel, "mainMenuBut", "EXIT TO TITLE SCREEN", "RatDarkRed");
    leave->onTap = [this] { mainMenuAct(); };
}

// Runs on the finished view tree. It hides what should not show at first, puts the stored settings
// into the controls, and loads the lists before the tables are told to ask for rows.
void InGameMenuVC::viewDidLoad() {
    for (int i = 1; i < 4; ++i) panels_[i]->hidden = true;
    increaseSeasonYearView_->hidden = true;
    showSettingsFromGameState();
    const auto titles = seasonNameTitles(gameState().curSeason);
    for (int i = 0; i < 3; ++i) sznNameSeg_->setTitle(titles[static_cast<std::size_t>(i)], i);
    // The lists: texts, search fields, the keyboard gesture, the first lists.
    const std::string& club = gameState().userTeam.name;
    userTmOnlyLabel_->text = club + " Players";
    userTmOnlyLabelStaff_->text = club + " Staff";
    view().addTapGesture({[this] { dismissKeyboard(); }, false});
    for (SearchBar* search : {searchPlayers_, searchStaff_}) {
        TextField& field = search->searchField();
        field.textColor = Color::named("CustomDarkGray");
        field.font.size = 12;
    }
    // People with a retireYear other than 0 are left out. The result is held in this screen's own
    // vectors, which is why viewDidAppear has to reread a person after an edit.
    allPlayersFiltered = store().fetch<PlayerNew>(field(&PlayerNew::retireYear) == 0,
                                                  {by(&PlayerNew::curRatingOVR, false)});
    // This second vector is the one shownPlayers() returns; both start out with the same people.
    // The staff pair below works alike.
    allPlayersFilteredSrc = allPlayersFiltered;
    allStaffFiltered = store().fetch<StaffNew>(field(&StaffNew::retireYear) == 0,
                                               {by(&StaffNew::curRatingOVR, false)});
    allStaffFilteredSrc = allStaffFiltered;
    // The data source must be set before reloadData, since the reload asks it for the rows.
    for (TableView* table : {allPlayerTable_, allStaffTable_}) {
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
    }
    showThemeSelection();
    registerUnwindAction("unwindToMenu");
}

void InGameMenuVC::viewWillAppear() {
    // Hidden while the menu is up and shown again by viewWillDisappear. The pointer is null when
    // the screen is not inside a tab bar controller.
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = true;
    const Color club = uiColor(gameState().userTeam.primaryColor());
    diffSegBg_->backgroundColor = club;
    std::vector<SegmentedControl*> controls = settingControls();
    // settingControls returns a new vector, so adding the two position filters here affects just
    // this styling pass.
    controls.push_back(posSelectSeg_);
    controls.push_back(posSelectSegStaff_);
    for (SegmentedControl* control : controls) {
        const double size = control == diffSeg_ ? 12 : 11;
        control->backgroundColor = Color::named("ThemeVeryLightGray");
        control->selectedSegmentTintColor = club;
        control->selectedTitle = {Color::white(), Font::system(size)};
        control->normalTitle = {Color::named("CustomBlack"), Font::system(size)};
    }
}

void InGameMenuVC::viewWillDisappear() {
    if (TabBarController* tabs = tabBarController()) tabs->tabBarHidden = false;
}

// The reread has to come before the reloads, or the tables would draw a person as he was before
// the edit.
void InGameMenuVC::viewDidAppear() {
    rereadEditedPeople();
    allPlayerTable_->reloadData();
    allStaffTable_->reloadData();
}

std::vector<SegmentedControl*> InGameMenuVC::settingControls() const {
    return {diffSeg_,     injSeg_,     scoutSeg_,    minRosterSeg_,  salCapSeg_, staffCapSeg_,
            draftRatSeg_, devDispSeg_, quickResSeg_, maxPotLineSeg_, sznNameSeg_};
}

// Translates stored values into segment indexes. Flags are turned round, so true becomes segment
// 0, and a roster size is reduced to none or some: 0 selects segment 0 and 44 selects segment 1.
// saveGameplaySettings does the reverse, so the two must change together.
void InGameMenuVC::showSettingsFromGameState() {
    const GameState& s = gameState();
    // The stored level shows as it is, even where the controls no longer match its preset.
    diffSeg_->setSelectedIndex(static_cast<int>(s.levelSetting));
    injSeg_->setSelectedIndex(static_cast<int>(s.injurySetting));
    scoutSeg_->setSelectedIndex(static_cast<int>(s.scoutSetting));
    minRosterSeg_->setSelectedIndex(s.rosterSizeSetting != 0 ? 1 : 0);
    salCapSeg_->setSelectedIndex(flagSegment(s.salaryCapOn));
    staffCapSeg_->setSelectedIndex(flagSegment(s.staffCapOn));
    draftRatSeg_->setSelectedIndex(flagSegment(s.draftRatDisplayOn));
    devDispSeg_->setSelectedIndex(static_cast<int>(s.plyrDevDisplaySetting));
    quickResSeg_->setSelectedIndex(flagSegment(s.quickResignDisplayOn));
    maxPotLineSeg_->setSelectedIndex(flagSegment(s.maxPotentialOn));
    sznNameSeg_->setSelectedIndex(static_cast<int>(s.sznYearDisplaySetting));
}

// navSelected is set first because showMenuPanel takes the panel to show from it; the other three
// tab handlers do the same.
void InGameMenuVC::diffAct() {
    navSelected = 0;
    showMenuPanel();
}
void InGameMenuVC::dispAct() {
    navSelected = 1;
    showMenuPanel();
}
void InGameMenuVC::editAct() {
    navSelected = kEditPlayersPanel;
    showMenuPanel();
}
void InGameMenuVC::editStaffAct() {
    navSelected = 3;
    showMenuPanel();
}

// Shows the panel named by navSelected and marks its tab. The player panel is refused while
// curWeek is 0 and curPreSeasonWeek is 6; that return comes before any tab or panel changes, so
// the panel on screen stays. The staff panel has no such limit.
void InGameMenuVC::showMenuPanel() {
    const GameState& s = gameState();
    if (navSelected == kEditPlayersPanel && s.curWeek == 0 && s.curPreSeasonWeek == 6) {
        auto alert = AlertController::make(
            "Not Now!", "You can't edit rosters during the draft. Try again next week.");
        alert->addAction("Ok", AlertController::ActionStyle::Default);
        present(alert);
        return;
    }
    // The club's colour marks the chosen tab in the light style; in other styles white is used
    // instead.
    const Color highlight = effectiveStyle() == InterfaceStyle::Light
                                ? uiColor(s.userTeam.primaryColor())
                                : Color::white();
    for (int i = 0; i < 4; ++i) {
        // A PanelTab is put together on the spot from the stored button and bar, to reuse the same
        // mark function as loadView.
        PanelTab{tabButtons_[i], tabBars_[i]}.mark(i == navSelected, highlight,
                                                   Color::named("CustomThemeLightGray"));
        panels_[i]->hidden = i != navSelected;
    }
    // A list draws its rows only while its panel shows (see numberOfRows).
    allPlayerTable_->reloadData();
    allStaffTable_->reloadData();
}

// Copies a preset into its seven controls without saving anything. Hard, level 2, selects injuries
// High (3), scouting error Large (2), minimum roster 44 (1), salary cap On (0), draft ratings
// Hidden (1), development speed Nobody (2) and potential line Hidden (1).
void InGameMenuVC::diffSegAct() {
    const int level = diffSeg_->selectedIndex();
    // Custom is index 3 and kPresets has three rows, so choosing it leaves the other controls as
    // they are. The test also keeps a negative index away from the array.
    if (level < 0 || level >= static_cast<int>(std::size(kPresets))) return;  // custom
    const Preset& p = kPresets[level];
    injSeg_->setSelectedIndex(p.injury);
    scoutSeg_->setSelectedIndex(p.scout);
    minRosterSeg_->setSelectedIndex(p.minRoster);
    salCapSeg_->setSelectedIndex(p.salaryCap);
    draftRatSeg_->setSelectedIndex(p.draftRatings);
    devDispSeg_->setSelectedIndex(p.devDisplay);
    maxPotLineSeg_->setSelectedIndex(p.potentialLine);
}

// The result need not be Custom. From Normal, raising injuries to High gives Custom, and putting
// them back to Medium selects Normal again.
void InGameMenuVC::settingSegAct() {
    diffSeg_->setSelectedIndex(matchingDifficultyIndex());
}

// Returns the preset that the controls now spell out. At most one can match, since the presets
// differ in their injury value. Injuries at None, the salary cap off or the staff budget off fit
// no preset and give Custom. Quick re-sign and season names are not compared, so they never decide
// the result.
int InGameMenuVC::matchingDifficultyIndex() const {
    for (int level = 0; level < static_cast<int>(std::size(kPresets)); ++level) {
        const Preset& p = kPresets[level];
        if (injSeg_->selectedIndex() == p.injury && scoutSeg_->selectedIndex() == p.scout &&
            minRosterSeg_->selectedIndex() == p.minRoster &&
            salCapSeg_->selectedIndex() == p.salaryCap && staffCapSeg_->selectedIndex() == 0 &&
            draftRatSeg_->selectedIndex() == p.draftRatings &&
            devDispSeg_->selectedIndex() == p.devDisplay &&
            maxPotLineSeg_->selectedIndex() == p.potentialLine)
            return level;
    }
    return kCustomLevel;
}

// Compares the controls with the values now in GameState, not with a record of what was touched,
// so a setting changed and then changed back does not count as unsaved.
bool InGameMenuVC::hasUnsavedSettingChanges() const {
    const GameState& s = gameState();
    auto differs = [](const SegmentedControl* control, Int value) {
        return control->selectedIndex() != value;
    };
    auto flagDiffers = [](const SegmentedControl* control, bool on) {
        return segmentFlag(control) != on;
    };
    // The difficulty is compared too, so choosing Custom alone counts as a change. The roster
    // sizes are compared as none or some, because the control holds an index while the setting
    // holds a size.
    return differs(diffSeg_, s.levelSetting) || differs(injSeg_, s.injurySetting) ||
           differs(scoutSeg_, s.scoutSetting) ||
           (minRosterSeg_->selectedIndex() != 0) != (s.rosterSizeSetting != 0) ||
           flagDiffers(salCapSeg_, s.salaryCapOn) || flagDiffers(staffCapSeg_, s.staffCapOn) ||
           flagDiffers(draftRatSeg_, s.draftRatDisplayOn) ||
           differs(devDispSeg_, s.plyrDevDisplaySetting) ||
           flagDiffers(quickResSeg_, s.quickResignDisplayOn) ||
           flagDiffers(maxPotLineSeg_, s.maxPotentialOn) ||
           differs(sznNameSeg_, s.sznYearDisplaySetting);
}

void InGameMenuVC::saveGameplaySettings() {
    // All eleven are written, changed or not, in one write; the game reads them from then on.
    store().write([&](WriteTx& tx) {
        updateGameDetails(tx, [&](GameDetails& d) {
            d.level = diffSeg_->selectedIndex();
            d.injury = injSeg_->selectedIndex();
            d.scout = scoutSeg_->selectedIndex();
            // The size itself is stored, not the segment index: segment 0 writes 0 and segment 1
            // writes 44.
            d.rosterSize = minRosterSeg_->selectedIndex() == 0 ? 0 : 44;
            d.salaryCap = segmentFlag(salCapSeg_);
            d.staffCap = segmentFlag(staffCapSeg_);
            d.draftRatDisplay = segmentFlag(draftRatSeg_);
            d.plyrDevDisplay = devDispSeg_->selectedIndex();
            d.quickResignDisplay = segmentFlag(quickResSeg_);
            d.maxPotential = segmentFlag(maxPotLineSeg_);
            d.sznYearDisplay = sznNameSeg_->selectedIndex();
        });
    });
    // The write went to GameDetails, while this screen compares against GameState, so the stored
    // record is read back and passed to reloadSettings. Without a record this step is skipped.
    if (const auto details = firstGameDetails()) reloadSettings(*details);
}

// Used by the save button and by the question in backButtonAct. The controls are read and written
// before the screen is popped.
void InGameMenuVC::saveDiffChangesAct() {
    saveGameplaySettings();
    if (NavigationController* nav = navigationController()) nav->pop();
}

// Leaves at once when the controls agree with GameState; otherwise the choice in the alert
// decides. If the alert ends with neither action, nothing here pops the screen.
void InGameMenuVC::backButtonAct() {
    NavigationController* nav = navigationController();
    if (!hasUnsavedSettingChanges()) {
        if (nav) nav->pop();
        return;
    }
    auto alert =
        AlertController::make("Save Changes?", "You've not saved your updated gameplay settings.");
    alert->addAction("Save Changes", AlertController::ActionStyle::Default,
                     [this] { saveDiffChangesAct(); });
    // Nothing has to be undone, because the changes exist only in the controls. The handler holds
    // the navigation controller itself and does not need this screen.
    alert->addAction("Discard Changes", AlertController::ActionStyle::Destructive, [nav] {
        if (nav) nav->pop();
    });
    present(alert);
}

void InGameMenuVC::mainMenuAct() {
    // The game entered next counts as freshly loaded; unsaved settings are dropped.
    gameState().slotLoadFlag = true;
    performSegue("unwindToHome", this);
}

// The choice must be stored first, since showThemeSelection reads it back from the user defaults
// to mark the row and set the style.
void InGameMenuVC::storeTheme(const char* theme) {
    userDefaults().set("darkModeDefault", theme);
    showThemeSelection();
}
void InGameMenuVC::lightSelAct() {
    storeTheme("Light");
}
void InGameMenuVC::darkSelAct() {
    storeTheme("Dark");
}
void InGameMenuVC::autoSelAct() {
    storeTheme("Auto");
}

// Resets the three rows to unselected and then marks the chosen one, so the earlier choice need
// not be known. It also applies the theme to this screen, at load as well as after a tap.
void InGameMenuVC::showThemeSelection() {
    for (int i = 0; i < 3; ++i) {
        themeRows_[i]->backgroundColor = Color::named("CustomWhite");
        themeChecks_[i]->setSymbol("circle");
        themeChecks_[i]->tintColor = Color::named("CustomDarkGray");
    }
    const auto theme = userDefaults().string("darkModeDefault");
    // Before a theme has been stored, no row is checked and overrideUserInterfaceStyle is left
    // alone.
    if (!theme) return;
    // Automatic is the fallback: "Auto", or any stored text other than "Light" and "Dark", selects
    // row 2 and clears the style override.
    int chosen = 2;
    overrideUserInterfaceStyle = InterfaceStyle::Unspecified;
    if (*theme == "Light") {
        overrideUserInterfaceStyle = InterfaceStyle::Light;
        chosen = 0;
    } else if (*theme == "Dark") {
        overrideUserInterfaceStyle = InterfaceStyle::Dark;
        chosen = 1;
    }
    themeRows_[chosen]->backgroundColor = Color::named("CustomThemeLightGray");
    themeChecks_[chosen]->setSymbol("checkmark.circle.fill");
    themeChecks_[chosen]->tintColor = Color::named("RatGreen");
}

}  // namespace ostrel
