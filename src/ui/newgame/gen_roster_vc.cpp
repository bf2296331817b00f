/*
 * Lets the player pick a league source and a season start, then follows the work that makes the
 * league. The choices, the build panel and the import panel are all created once in loadView, and
 * afterwards only their hidden flags change. A build or an import runs as a SetupJob that does not
 * touch the views: it reports through the shared setup progress, the ImportStatus, or a change
 * posted to the main run loop. A repeating timer started in viewWillAppear reads the progress and
 * the status and redraws from them. Every way out of a build goes through the stopped flag, which
 * also keeps Continue hidden.
 */
#include "ui/newgame/gen_roster_vc.h"

#include <algorithm>

#include "core/defaults.h"
#include "setup/default_league.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segue.h"
#include "ui/kit/text_field.h"
#include "ui/look/circular_progress_view.h"
#include "ui/newgame/setup_job.h"
#include "ui/newgame/setup_look.h"
#include "ui/shell/not_built_vc.h"

namespace ostrel {
namespace {

// The interval of the polling timer. A status set between two ticks reaches the panel only at the
// next one, so a rejected address shows up to 0.2 seconds after the tap.
constexpr double progressTick = 0.2;
constexpr double ringStep = 0.1;

// What the panel shows of a state; the import's own words of a failure (what failed in a
// download, why a file cannot be read) come first.
struct ImportLook {
    int state;
    const char* outcome;
    bool failed;  // the import button is ready again
};
// Looked up by state in showImportState, so the order of the rows does not matter. A state without
// a row leaves the import panel untouched; a new state that should be seen needs a row here.
constexpr ImportLook importLooks[] = {
    {importPending, "Attempting to download. Please wait...", false},
    {importInvalidUrl, "IMPORT FAILED - INVALID URL", true},
    {importNoData, "IMPORT FAILED - NOT VALID JSON", true},
    {importUnreadable, "", true},
    {importFinalising, "IMPORT SUCCESSFUL - FINALISING ROSTERS. PLEASE WAIT", false},
    {importComplete, "ROSTERS COMPLETE", false},
    {importNoUrl, "IMPORT FAILED - NO URL GIVEN", true},
    {importInvalidStaffUrl, "IMPORT FAILED - INVALID STAFF URL", true},
    {importInvalidRosterUrl, "IMPORT FAILED - INVALID ROSTER URL", true},
    {importInvalidUrls, "IMPORT FAILED - STAFF AND ROSTER URL INVALID", true},
};

// Returns the button so that the caller can attach onTap or override the font and layout, as the
// start date row does.
Button* addButton(View& parent, const std::string& name, const std::string& title,
                  const std::string& color) {
    auto* button = parent.add<Button>(name);
    button->title = title;
    button->font = Font::bundledBold(16);
    button->titleColor = Color::white();
    button->backgroundColor = Color::named(color);
    button->layer().cornerRadius = 10;
    button->layout().height = 48;
    return button;
}

// The prefix names the three parts that showRosterTypeSel recolours: "def" yields "defImg",
// "defHeadText" and "defSubText". The tile's own name is separate. Both must match the arrays in
// that method, since the views are found by name.
void addTile(View& parent, const std::string& prefix, const std::string& tile,
             const std::string& head, const std::string& sub, Symbol symbol,
             std::function<void()> tap) {
    auto* view = parent.add<View>(tile);
    view->layer().cornerRadius = 12;
    view->layout().axis = Axis::Horizontal;
    view->layout().padding = Insets::all(12);
    view->layout().spacing = 12;
    view->layout().align = "center";
    auto* image = view->add<ImageView>(prefix + "Img");
    image->setSymbol(symbol);
    image->layout().width = image->layout().height = 32;
    auto* texts = view->add<View>();
    texts->layout().grow = 1;
    texts->layout().spacing = 2;
    addSetupLabel(*texts, prefix + "HeadText", head, 17, true);
    addSetupLabel(*texts, prefix + "SubText", sub, 13, false);
    view->addTapGesture({std::move(tap)});
}

}  // namespace

// Points above the total are capped before the division, and the cast drops the fraction instead
// of rounding: two thirds of the total gives 66.67 and shows "66%". So "100%" appears only when
// the full total is reached.
std::string setupProgressText(float points) {
    const float shown = std::min(points, setupProgressTotal);
    return std::to_string(static_cast<int>(shown / setupProgressTotal * 100.0f)) + "%";
}

// The timer is cancelled first, then a running job is ended and waited for, so no setup work
// started here outlives the screen.
GenRosterVC::~GenRosterVC() {
    if (timer_) timer_->invalidate();
    if (SetupJob::running()) SetupJob::stopAndWait();
}

// Builds every panel at once, with no regard to which is visible; resetSetupScreen decides that
// before the screen appears. The names given here are the keys that the outlet lookups in the
// other methods use.
void GenRosterVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("ThemePrimary");
    root->layout().padding = Insets::symmetric(20, 20);
    root->layout().spacing = 14;

    auto* header = root->add<View>("headerRow");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 8;
    auto* back = header->add<Button>("backBut");
    back->symbol = "chevron.left";
    back->titleColor = Color::white();
    back->onTap = [this] { backButton(); };
    addSetupLabel(*header, "setupTitle", "NEW LEAGUE", 22, true);

    auto* choices = root->add<View>("allTypesView");
    choices->layout().spacing = 10;
    addSetupLabel(*choices, "rosterHeading", "WHERE DOES YOUR LEAGUE COME FROM?", 13, true,
                  Color::named("ThemeLightGray"));
    addTile(*choices, "def", "defaultRost", "OSTREL LEAGUE",
            "The game's own 32 clubs with their players and staff.", "star.fill",
            [this] { defaultRostAct(); });
    addTile(*choices, "ran", "randomRost", "RANDOM LEAGUE",
            "New players and staff drawn at random, dealt out by the clubs' needs.",
            "questionmark.circle.fill", [this] { randomRostAct(); });
    addTile(*choices, "imp", "importRost", "IMPORT ROSTERS",
            "Players and staff shared by other managers, from a web address.",
            "arrow.down.circle.fill", [this] { importRostAct(); });
    addSetupLabel(*choices, "startHeading", "WHEN DOES YOUR FIRST SEASON START?", 13, true,
                  Color::named("ThemeLightGray"));
    auto* starts = choices->add<View>("startRow");
    starts->layout().axis = Axis::Horizontal;
    starts->layout().spacing = 8;
    starts->layout().byContent = true;
    // Each button carries a pointer to its action method. The lambda copies that pointer, because
    // the list it comes from is gone once the loop has ended, long before a tap.
    for (auto [name, title, action] :
         {std::tuple{"freeAgencyBut", "FREE AGENCY", &GenRosterVC::freeAgencyAct},
          std::tuple{"draftDayBut", "DRAFT DAY", &GenRosterVC::draftDayAct},
          std::tuple{"regSznBut", "REGULAR SEASON", &GenRosterVC::regSznAct}}) {
        Button* b = addButton(*starts, name, title, "ThemeVeryLightGray");
        b->font = Font::bundledBold(13);
        b->layout().grow = 1;
        b->onTap = [this, action] { (this->*action)(); };
    }

    auto* build = root->add<View>("setupRandView");
    build->layout().spacing = 12;
    build->layout().align = "center";
    auto* outer = build->add<View>("progressOuter");
    // Overlay stacks the children in the same place, which puts the percentage inside the ring.
    outer->layout().axis = Axis::Overlay;
    outer->layout().width = outer->layout().height = 200;
    outer->add<CircularProgressView>("progressWheelView", Size{200, 200});
    auto* percent = addSetupLabel(*outer, "progLabel", "0%", 34, true);
    percent->alignment = "center";
    auto* steps = build->add<View>("setupSteps");
    steps->layout().spacing = 6;
    // The order is the order in which updateProgressBar reveals the marks, as it shows the first
    // so many of them. The check images get these names, and the captions beside them the same
    // name with "Text" added.
    for (auto [mark, text] :
         {std::pair{"setupOneCheck", "Clubs ready"}, std::pair{"setupTwoCheck", "Players ready"},
          std::pair{"setupThreeCheck", "Staff ready"},
          std::pair{"setupFourCheck", "League saved"}}) {
        auto* row = steps->add<View>();
        row->layout().axis = Axis::Horizontal;
        row->layout().spacing = 8;
        row->layout().align = "center";
        auto* check = row->add<ImageView>(mark);
        check->setSymbol("checkmark.circle.fill");
        check->tintColor = Color::named("RatGreen");
        check->layout().width = check->layout().height = 20;
        addSetupLabel(*row, std::string(mark) + "Text", text, 15, false);
    }

    auto* import = root->add<View>("importView");
    import->layout().spacing = 10;
    addSetupLabel(*import, "importHeading", "ROSTER FILE ADDRESS (LEAVE EMPTY FOR OUR PLAYERS)", 13,
                  true, Color::named("ThemeLightGray"));
    auto* roster = import->add<TextField>("importURLTextField");
    roster->placeholder = "https://...";
    roster->keyboard = "url";
    addSetupLabel(*import, "importStaffHeading", "STAFF FILE ADDRESS (LEAVE EMPTY FOR OUR STAFF)",
                  13, true, Color::named("ThemeLightGray"));
    auto* staff = import->add<TextField>("importURLTextFieldStaff");
    staff->placeholder = "https://...";
    staff->keyboard = "url";
    auto* outcome = addSetupLabel(*import, "importOutcome", "", 14, true);
    outcome->alignment = "center";
    addButton(*import, "importBut", "IMPORT", "ThemeGreen")->onTap = [this] { importAct(); };

    // An empty view that takes the spare height and so keeps the two buttons below it at the
    // bottom of the screen.
    root->add<View>()->layout().grow = 1;
    addButton(*root, "selRosterBut", "BUILD LEAGUE", "ThemeGreen")->onTap = [this] {
        selRosterAct();
    };
    addButton(*root, "contBut", "CONTINUE", "ThemeGreen")->onTap = [this] { contButAct(); };
    setView(std::move(root));
}

// Fills the address fields with the pair kept by the last import that passed the address checks.
// The two selection methods run here so that the tiles and buttons show the initial choices, and
// so that the calendar matches the initial start date even if the player never taps one.
void GenRosterVC::viewDidLoad() {
    applyDarkModeSetting();
    for (const char* name : {"importURLTextField", "importURLTextFieldStaff"}) {
        auto* field = outlet<TextField>(name);
        field->onReturn = [field] { field->endEditing(); };
    }
    View& root = view();
    root.addTapGesture({[&root] { root.endEditing(); }, false});
    outlet<TextField>("importURLTextField")->text = userDefaults().string("rosterURL").value_or("");
    outlet<TextField>("importURLTextFieldStaff")->text =
        userDefaults().string("staffURL").value_or("");
    showRosterTypeSel();
    applyStartDateSel();
}

// Starts from a clean panel each time the screen appears. The old timer is cancelled before it is
// replaced, otherwise two would tick side by side. The callback holds only a weak pointer, so the
// run loop does not keep the screen alive, and a tick after its end does nothing.
void GenRosterVC::viewWillAppear() {
    resetSetupScreen();
    if (timer_) timer_->invalidate();
    std::weak_ptr<ViewController> self = weak_from_this();
    timer_ = mainRunLoop().scheduleTimer(progressTick, true, [self](Timer&) {
        if (auto screen = self.lock()) static_cast<GenRosterVC&>(*screen).updateProgressBar();
    });
}

// Brings back the choices from any panel. The job has to end before the counters are cleared, or
// it could still write progress over the zeros. The selected source and start date are kept.
void GenRosterVC::resetSetupScreen() {
    // A build or import under way is stopped, and ends before the panel returns.
    if (SetupJob::running()) SetupJob::stopAndWait();
    progressCount_ = progressCountLast_ = 0;
    setSetupProgress(0);
    setSetupStage(0);
    setSetupStopped(true);
    // A new object rather than a cleared one: an import job shares ownership of the status it was
    // started with, so whatever it wrote stays with the old object and cannot show up in the next
    // attempt.
    importStatus_ = std::make_shared<ImportStatus>();
    outlet<View>("allTypesView")->hidden = false;
    // Continue waits for a league: it stays hidden until a build has finished.
    outlet<Button>("contBut")->hidden = true;
    outlet<View>("importView")->hidden = true;
    outlet<Label>("importOutcome")->hidden = true;
    outlet<View>("setupRandView")->hidden = true;
    outlet<Button>("selRosterBut")->hidden = false;
}

void GenRosterVC::defaultRostAct() {
    rosterTypeSel_ = 0;
    showRosterTypeSel();
}
void GenRosterVC::randomRostAct() {
    rosterTypeSel_ = 1;
    showRosterTypeSel();
}
void GenRosterVC::importRostAct() {
    rosterTypeSel_ = 2;
    showRosterTypeSel();
}
void GenRosterVC::freeAgencyAct() {
    startDateSel_ = startFreeAgency;
    applyStartDateSel();
}
void GenRosterVC::draftDayAct() {
    startDateSel_ = startDraftDay;
    applyStartDateSel();
}
void GenRosterVC::regSznAct() {
    startDateSel_ = startRegularSeason;
    applyStartDateSel();
}

// Recolours all three tiles on each call, so the previous choice loses its highlight without being
// remembered. A value other than 0 or 1 counts as 2, the import, which keeps the index inside the
// arrays and agrees with the test in startRosterBuild.
void GenRosterVC::showRosterTypeSel() {
    const int chosen = rosterTypeSel_ == 0 || rosterTypeSel_ == 1 ? rosterTypeSel_ : 2;
    const char* prefixes[] = {"def", "ran", "imp"};
    const char* tiles[] = {"defaultRost", "randomRost", "importRost"};
    for (int i = 0; i < 3; ++i) {
        const bool selected = i == chosen;
        const std::string prefix = prefixes[i];
        outlet<View>(tiles[i])->backgroundColor =
            Color::named(selected ? "setup1" : "ThemeVeryLightGray");
        outlet<Label>(prefix + "HeadText")->textColor =
            selected ? Color::white() : Color::named("CustomDarkGray");
        outlet<Label>(prefix + "SubText")->textColor =
            Color::named(selected ? "ThemeLightGray" : "CustomDarkGray");
        outlet<ImageView>(prefix + "Img")->tintColor =
            selected ? Color::white() : Color::named("setup1");
    }
}

// Highlights the chosen button and then applies the date to the calendar. Only the highlight uses
// the limited index; the calendar receives startDateSel_ as it is.
void GenRosterVC::applyStartDateSel() {
    const int chosen = startDateSel_ == 0 || startDateSel_ == 1 ? startDateSel_ : 2;
    const char* buttons[] = {"freeAgencyBut", "draftDayBut", "regSznBut"};
    for (int i = 0; i < 3; ++i) {
        auto* b = outlet<Button>(buttons[i]);
        b->backgroundColor = Color::named(i == chosen ? "setup1" : "ThemeVeryLightGray");
        b->titleColor = i == chosen ? Color::white() : Color::named("CustomDarkGray");
    }
    applyStartDateCalendar(startDateSel_);
}

void GenRosterVC::selRosterAct() {
    startRosterBuild();
}

void GenRosterVC::showBuildPanel() {
    outlet<View>("allTypesView")->hidden = true;
    outlet<View>("setupRandView")->hidden = false;
    outlet<Button>("selRosterBut")->hidden = true;
}

// For an import this only swaps panels, and the work waits for importAct. For the other two
// sources it starts the job, which reports back by posting changes to the main run loop.
void GenRosterVC::startRosterBuild() {
    if (rosterTypeSel_ != 0 && rosterTypeSel_ != 1) {
        outlet<View>("allTypesView")->hidden = true;
        outlet<View>("importView")->hidden = false;
        outlet<Label>("importOutcome")->hidden = true;
        outlet<Button>("selRosterBut")->hidden = true;
        return;
    }
    if (SetupJob::running()) return;
    // Cleared before the job starts, because updateProgressBar hides Continue on every tick while
    // the flag is set, and the completion below checks it too.
    setSetupStopped(false);
    showBuildPanel();
    // The choices are copied for the job, so it never reads the screen's fields while the player
    // may be changing them.
    const bool random = rosterTypeSel_ == 1;
    const Int start = startDateSel_;
    std::weak_ptr<ViewController> self = weak_from_this();
    // Wraps a change to the screen so that it runs on the main run loop, and only if the screen
    // still exists by then. The cast holds because the weak pointer was taken from this very
    // object.
    auto onScreen = [self](auto change) {
        mainRunLoop().post([self, change] {
            if (auto screen = self.lock()) change(static_cast<GenRosterVC&>(*screen));
        });
    };
    SetupJob::start(
        [random, start, onScreen] {
            const LeagueOutcome outcome =
                random ? buildRandomLeague(start) : buildDefaultLeague(start);
            if (outcome.built())
                onScreen([](GenRosterVC& screen) {
                    // The change may run after the player has gone back, since it was posted
                    // earlier. By then resetSetupScreen has set the stopped flag, and Continue
                    // must stay hidden.
                    if (!setupStopped()) screen.outlet<Button>("contBut")->hidden = false;
                });
            else if (outcome.kind == LeagueOutcome::Kind::Refused)
                onScreen([problem = outcome.problem](GenRosterVC& screen) {
                    screen.buildFailed(problem);
                });
        },
        [onScreen](std::string problem) {
            onScreen([problem](GenRosterVC& screen) { screen.buildFailed(problem); });
        });
}

// Only tells the player what went wrong. The build panel stays up, and the back button leads from
// there to the choices.
void GenRosterVC::buildFailed(const std::string& problem) {
    auto alert = AlertController::make("League Not Built", problem);
    alert->addAction("OK", AlertController::ActionStyle::Cancel);
    present(alert);
}

// Checks the addresses, then starts the download job. Each early return only sets a status; the
// next tick's showImportState finds a failed row for it, writes the message and makes the button
// usable again. That is why the button can be disabled before the checks.
void GenRosterVC::importAct() {
    view().endEditing();
    if (SetupJob::running()) return;
    auto* button = outlet<Button>("importBut");
    importStatus_->set(importPending);
    setSetupStopped(false);
    button->title = "TRYING...";
    button->backgroundColor = Color::systemLightGray();
    button->enabled = false;

    // True if the text holds at least one character other than a space, tab or line break. An
    // empty field and one with two spaces both count as left blank.
    auto typed = [](const std::string& text) {
        return !std::all_of(text.begin(), text.end(),
                            [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
    };
    const std::string rosterText = outlet<TextField>("importURLTextField")->text;
    const std::string staffText = outlet<TextField>("importURLTextFieldStaff")->text;
    const bool hasRoster = typed(rosterText), hasStaff = typed(staffText);
    if (!hasRoster && !hasStaff) return importStatus_->set(importNoUrl);
    // Keeps a blank field apart from a bad address: blank becomes a present but empty string,
    // while a rejected address is an absent value. With a blank roster field and a bad staff
    // address, roster passes its check and the result is importInvalidStaffUrl.
    const std::optional<std::string> none = std::string();
    const std::optional<std::string> roster = hasRoster ? importAddress(rosterText) : none;
    const std::optional<std::string> staff = hasStaff ? importAddress(staffText) : none;
    if (!roster && !staff) return importStatus_->set(importInvalidUrls);
    if (!roster) return importStatus_->set(importInvalidRosterUrl);
    if (!staff) return importStatus_->set(importInvalidStaffUrl);
    // Reached only when neither address was rejected, so a mistyped one does not replace the
    // stored pair. A field left blank is stored as blank and clears its earlier address.
    userDefaults().set("rosterURL", *roster);
    userDefaults().set("staffURL", *staff);

    ImportRequest request;
    request.rosterAddress = *roster;
    request.staffAddress = *staff;
    request.startDateSel = startDateSel_;
    // The job gets its own share of the status and a copy of the request, so it needs nothing from
    // the screen while it runs.
    std::shared_ptr<ImportStatus> status = importStatus_;
    SetupJob::start([request, status] { importRosters(request, *status); },
                    [status](std::string problem) { status->set(importUnreadable, problem); });
}

// Runs on every tick, so each branch must be harmless when repeated. Only the failed rows enable
// the import button again; while finalising and after success it keeps the disabled state set by
// importAct.
void GenRosterVC::showImportState() {
    const int state = importStatus_->state();
    const auto look = std::find_if(std::begin(importLooks), std::end(importLooks),
                                   [&](const ImportLook& l) { return l.state == state; });
    // Returning here also skips the reset of the progress at the end, which would otherwise set a
    // league build back to 0 five times a second.
    if (look == std::end(importLooks)) return;
    auto* outcome = outlet<Label>("importOutcome");
    auto* cont = outlet<Button>("contBut");
    auto* button = outlet<Button>("importBut");
    outcome->hidden = false;
    const std::string error = importStatus_->error();
    outcome->text = error.empty() ? look->outcome : error;
    cont->hidden = state != importComplete;
    if (look->failed) {
        button->enabled = true;
        button->title = "IMPORT";
        button->backgroundColor = Color::named("ThemeGreen");
    } else if (state == importFinalising) {
        button->title = "ALMOST...";
        button->backgroundColor = Color::systemLightGray();
    } else if (state == importComplete) {
        button->title = "SUCCESS";
    }
    // Once the rosters are being finalised, the flag must stay clear, or updateProgressBar would
    // hide the Continue button that this method has just shown. In the remaining listed states the
    // progress is held at 0.
    if (state == importFinalising || state == importComplete)
        setSetupStopped(false);
    else
        setSetupProgress(0);
}

// The timer's tick. It keeps the previous value so that the ring moves from the old share to the
// new one, for example from 0.25 to 0.5 when the points go from a quarter to half of the total.
void GenRosterVC::updateProgressBar() {
    progressCountLast_ = progressCount_;
    progressCount_ = std::min(setupProgress().progress.load(), setupProgressTotal);
    outlet<Label>("progLabel")->text = setupProgressText(progressCount_);
    outlet<CircularProgressView>("progressWheelView")
        ->animateProgress(ringStep, progressCountLast_ / setupProgressTotal,
                          progressCount_ / setupProgressTotal);
    const int stage = setupProgress().stage.load();
    // The stage counts the finished steps: at 2, the marks at index 0 and 1 are shown and the
    // others hidden. A value outside 0 to 3 shows all four.
    const int marks = stage >= 0 && stage <= 3 ? stage : 4;
    const char* checks[] = {"setupOneCheck", "setupTwoCheck", "setupThreeCheck", "setupFourCheck"};
    for (int i = 0; i < 4; ++i) outlet<ImageView>(checks[i])->hidden = i >= marks;
    showImportState();
    // Has to come after showImportState, which may have just revealed Continue; the stopped flag
    // has the last word.
    if (setupStopped()) outlet<Button>("contBut")->hidden = true;
}

// The timer is cancelled before the segue so that it does not go on redrawing a screen that has
// been left. viewWillAppear starts a new one if the player returns.
void GenRosterVC::contButAct() {
    setSetupStopped(true);
    if (timer_) timer_->invalidate();
    performSegue("rosterToGM", this);
}

// Hidden choices mean that the build or import panel is open, and then the first tap only returns
// to the choices. With the choices visible, it stops any job and the timer and leaves the screen.
void GenRosterVC::backButton() {
    if (outlet<View>("allTypesView")->hidden) {
        resetSetupScreen();
        return;
    }
    if (SetupJob::running()) SetupJob::stopAndWait();
    setSetupStopped(true);
    if (timer_) timer_->invalidate();
    performSegue("rosterToSlots", this);
}

}  // namespace ostrel
