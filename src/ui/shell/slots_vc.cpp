#include "ui/shell/slots_vc.h"

#include <ctime>

#include "core/save_check.h"
#include "league/save_games.h"
#include "league/season_label.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/selection.h"
#include "records/team.h"
#include "season/season_driver.h"
#include "store/sqlite.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"

namespace ostrel {
namespace {

constexpr const char* kSlotWords[] = {"One", "Two", "Three"};
constexpr const char* kEmptyText = "EMPTY SLOT";

// What a slot whose file cannot be used shows in place of its summary, whether it may be
// deleted (a save the player can do nothing else with: damaged, beyond bringing up, or cut short
// in another program's change) and whether it may be loaded (the cut-short one: its load undoes
// the unfinished change). A file that is not a save of the game, or is newer or read-only, is
// never changed.
struct ProblemText {
    StoreFileState state;
    const char* text;
    bool deletable;
    bool loadable = false;
};
constexpr ProblemText kProblemTexts[] = {
    {StoreFileState::Damaged, "DAMAGED SAVE", true},
    {StoreFileState::Foreign, "NOT A SAVE OF THIS GAME", false},
    {StoreFileState::Newer, "SAVED BY A NEWER VERSION", false},
    {StoreFileState::Older, "MADE BY AN OLDER VERSION", true},
    {StoreFileState::Interrupted, "UNFINISHED CHANGE", true, true},
    {StoreFileState::ReadOnly, "READ-ONLY SAVE", false},
    {StoreFileState::Unreadable, "SAVE CANNOT BE READ", false},
};

const ProblemText& problemText(StoreFileState state) {
    for (const ProblemText& row : kProblemTexts)
        if (row.state == state) return row;
    return kProblemTexts[std::size(kProblemTexts) - 1];
}

// The game entered from the slot screen (a save loaded, or a new game begun) while it is on:
// its slot, the screen beneath it, and whether its load is still under way.
struct Playing {
    int slot = 0;
    std::weak_ptr<SlotsVC> screen;
    bool loading = false;
};
Playing playing;

// Whether the league's pass is left unfinished in the selected save, a built league's; a save
// that cannot be read now is taken as one.
bool passLeftUnfinished() {
    try {
        return builtLeagueDetails() && passLeftDue();
    } catch (const Failure&) {
        return true;
    }
}

// "The save file is damaged (<what was refused>)": the store's reason when it gives one (what
// SQLite or the look said), as the look's verdicts do; else the failure's detail.
std::string damageText(const Failure& failure) {
    std::string text = failure.what();
    std::string why = failure.detail();
    if (const auto* store = dynamic_cast<const StoreError*>(&failure);
        store && !store->reason().empty())
        why = store->reason();
    if (why.empty()) return text;
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + " (" + why + ").";
}

bool isDamage(const Failure& failure) {
    if (const auto* store = dynamic_cast<const StoreError*>(&failure)) return store->damaged();
    return dynamic_cast<const DamagedSave*>(&failure) != nullptr;
}

std::string outletName(int slot, const char* part) {
    return std::string("slot") + kSlotWords[slot - 1] + part;
}

Label* slotLabel(View& parent, const std::string& name, double size, bool bold) {
    auto* l = parent.add<Label>(name);
    l->font = bold ? Font::bundledBold(size) : Font::system(size);
    l->textColor = Color::named("CustomBlack");
    return l;
}

Button* slotButton(View& parent, const std::string& name, const std::string& title,
                   const char* colour) {
    auto* b = parent.add<Button>(name);
    b->title = title;
    b->font = Font::bundledBold(14);
    b->titleColor = Color::white();
    b->backgroundColor = Color::named(colour);
    b->layer().cornerRadius = 8;
    b->layout().height = 38;
    b->layout().grow = 1;
    return b;
}

}  // namespace

std::string slotDateText(Date date) {
    const auto seconds = static_cast<std::time_t>(date.secondsSince1970);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[48];
    std::snprintf(text, sizeof text, "%d/%d/%d @ %02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min);
    return text;
}

std::string slotRecordText(long wins, long losses, long ties, long rings) {
    return std::to_string(wins) + "-" + std::to_string(losses) + "-" + std::to_string(ties) + " (" +
           std::to_string(rings) + " RINGS)";
}

void SlotsVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("ThemePrimary");
    root->layout().padding = Insets{8, 16, 16, 16};
    root->layout().spacing = 12;
    // A short phone scrolls the three cards rather than squeeze them.
    root->layout().scroll = true;

    auto* header = root->add<View>("slotsHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    auto* back = header->add<Button>("backToMainBut");
    back->symbol = "chevron.left";
    back->tintColor = Color::white();
    back->onTap = [this] { backToMain(); };
    auto* title = header->add<Label>("slotsTitle");
    title->text = "SAVE SLOTS";
    title->font = Font::bundledBold(22);
    title->textColor = Color::white();

    for (int n = 1; n <= 3; ++n) {
        auto* card = root->add<View>(outletName(n, "Card"));
        card->backgroundColor = Color::named("CustomWhite");
        card->layer().cornerRadius = 12;
        card->layout().padding = Insets::all(14);
        card->layout().spacing = 4;
        card->layout().grow = 1;
        auto* cardTitle = slotLabel(*card, outletName(n, "Title"), 13, true);
        cardTitle->text = std::string("SLOT ") + (n == 1 ? "ONE" : n == 2 ? "TWO" : "THREE");
        cardTitle->textColor = Color::named("NavDarkGray");

        SlotOutlets& o = slots_[static_cast<std::size_t>(n - 1)];
        o.team = slotLabel(*card, outletName(n, "Team"), 24, true);
        o.record = slotLabel(*card, outletName(n, "Record"), 15, true);
        auto* when = card->add<View>(outletName(n, "When"));
        when->layout().axis = Axis::Horizontal;
        when->layout().spacing = 10;
        o.season = slotLabel(*when, outletName(n, "Season"), 14, false);
        o.week = slotLabel(*when, outletName(n, "Week"), 14, false);
        o.last = slotLabel(*card, outletName(n, "Last"), 12, false);
        o.last->textColor = Color::named("CustomDarkGray");
        o.empty = slotLabel(*card, outletName(n, "Empty"), 18, true);
        o.empty->text = kEmptyText;
        o.empty->textColor = Color::named("CustomDarkGray");
        o.problem = slotLabel(*card, outletName(n, "Problem"), 12, false);
        o.problem->textColor = Color::named("CustomDarkGray");
        o.problem->numberOfLines = 0;
        o.problem->hidden = true;
        card->add<View>()->layout().grow = 1;

        auto* buttons = card->add<View>(outletName(n, "Buttons"));
        buttons->layout().axis = Axis::Horizontal;
        buttons->layout().spacing = 8;
        o.load = slotButton(*buttons, outletName(n, "Load"), "LOAD", "ThemeGreen");
        o.load->onTap = [this, n] { loadSlotGame(n); };
        o.newButton = slotButton(*buttons, outletName(n, "New"), "NEW GAME", "ThemeGreen");
        o.newButton->onTap = [this, n] { newSlotGame(n); };
        o.deleteButton = slotButton(*buttons, outletName(n, "Delete"), "DELETE", "RatDarkRed");
        o.deleteButton->onTap = [this, n] { confirmDeleteSlot(n); };
    }
    setView(std::move(root));
}

void SlotsVC::viewDidLoad() {
    registerUnwindAction("unwindToSlots");
}

void SlotsVC::viewWillAppear() {
    playing = {};
    setNeedsStatusBarAppearanceUpdate();
    for (int n = 1; n <= 3; ++n) fillSummary(n);
}

void SlotsVC::fillSummary(int n) {
    // The slot screen only reads: a look at the file first, then its summary, and nothing
    // is written to it (a save of an older version is brought up when it is loaded).
    // A save a failure found damaged stays so, in the words of that failure.
    StoreOpenResult look = inspectSlotFile(slotFile(n));
    if (look.state == StoreFileState::Missing) return showEmpty(n);
    if (!look) return showProblem(n, look.state, look.message);
    try {
        fillSaveSummary(n, readSlotSummary(n));
    } catch (const StoreError& failure) {
        // Damage found in the pages the summary reads.
        showProblem(n, failure.damaged() ? StoreFileState::Damaged : StoreFileState::Unreadable,
                    failure.what());
    }
}

void SlotsVC::fillSaveSummary(int n, const SlotSummary& summary) {
    const SlotOutlets& o = slot(n);
    if (summary.kind == SlotSummary::Kind::Empty) return showEmpty(n);
    if (summary.kind == SlotSummary::Kind::NeverBuilt) {
        // A new game that was started and never built: wiped, so the slot is free again.
        o.empty->hidden = false;
        if (StoreOpenResult wiped = removeStoreFile(slotFile(n)); !wiped)
            return showProblem(n, wiped.state, wiped.message);
        return showEmpty(n);
    }
    const std::vector<Int>& colour = summary.teamColor;
    o.empty->hidden = true;
    o.problem->hidden = true;
    o.team->text = summary.team;
    o.team->textColor = colour.size() >= 3 ? Color::rgb255(colour[0], colour[1], colour[2])
                                           : Color::named("CustomBlack");
    o.week->text = "WEEK " + std::to_string(summary.week);
    o.season->text = sznYearLabel(summary.season);
    o.last->text = slotDateText(summary.date);
    o.record->text = slotRecordText(summary.wins, summary.losses, summary.ties, summary.rings);
    showSummaryLabels(n, true);
    o.newButton->hidden = true;
    o.load->hidden = false;
    o.deleteButton->hidden = false;
}

void SlotsVC::showSummaryLabels(int n, bool shown) {
    const SlotOutlets& o = slot(n);
    for (Label* l : {o.team, o.record, o.season, o.week, o.last}) l->hidden = !shown;
}

void SlotsVC::showEmpty(int n) {
    const SlotOutlets& o = slot(n);
    // Nothing of a save that was there before stays beside the empty label.
    showSummaryLabels(n, false);
    o.empty->text = kEmptyText;
    o.empty->hidden = false;
    o.problem->hidden = true;
    o.newButton->hidden = false;
    o.load->hidden = true;
    o.deleteButton->hidden = true;
}

void SlotsVC::showProblem(int n, StoreFileState state, const std::string& message) {
    const SlotOutlets& o = slot(n);
    const ProblemText& row = problemText(state);
    showSummaryLabels(n, false);
    o.empty->text = row.text;
    o.empty->hidden = false;
    o.problem->text = message;
    o.problem->hidden = message.empty();
    o.newButton->hidden = true;
    o.load->hidden = !row.loadable;
    o.deleteButton->hidden = !row.deletable;
}

void SlotsVC::loadSlotGame(int n) {
    resetSelection();
    watchGame(n);
    playing.loading = true;
    application().beginAction();
    std::string why;
    switch (loadSlot(n, &why)) {
        case SlotLoad::Damaged:
            loadArrived();
            showAlert("Save Cannot Be Opened", why.empty() ? "The save file is damaged." : why);
            fillSummary(n);
            return;
        case SlotLoad::Empty:
            gameState().slotLoadFlag = true;
            break;
        case SlotLoad::Load:
        case SlotLoad::Update:
            break;
    }
    continueSlotGame();
}

void SlotsVC::watchGame(int n) {
    playing = {n, std::static_pointer_cast<SlotsVC>(shared_from_this())};
    // A load that meets a failure ends. So does the game when a failure leaves the league's
    // pass unfinished (the between-phase page's, a holiday's): nothing may move the calendar on
    // past the work still due, and the save's next load goes on with it from its markers. And
    // so does it when the save, as it now stands, is one its slot will not load: the alert says
    // it must be mended or deleted first.
    application().setFailureListener([](const Failure& failure) {
        auto screen = playing.screen.lock();
        if (!screen) return;
        if (!playing.loading && !passLeftUnfinished() && !whySaveCannotGoOn()) return;
        screen->loadFailed(playing.slot, failure);
    });
}

void SlotsVC::continueSlotGame() {
    auto details = firstGameDetails();
    performSegue(details && details->versionNum > 30 ? "loadSlot" : "updateSlot", this);
}

void SlotsVC::loadArrived() {
    if (!playing.loading) return;
    playing.loading = false;
    application().endAction();
}

void SlotsVC::loadFailed(int n, const Failure& failure) {
    playing = {};
    if (isDamage(failure)) markDamagedForRun(slotFile(n), damageText(failure));
    // Back to the slots, which show each save anew as they appear.
    if (presentedViewController())
        dismiss();
    else
        fillSummary(n);
}

void SlotsVC::newSlotGame(int n) {
    resetSelection();
    StoreOpenResult started = startNewGameInSlot(n);
    if (!started) {
        showAlert("Save Cannot Be Opened", started.message);
        fillSummary(n);
        return;
    }
    watchGame(n);
    performSegue("newRosterType", this);
}

void SlotsVC::confirmDeleteSlot(int n) {
    auto alert = AlertController::make(
        std::string("Delete Slot ") + kSlotWords[n - 1] + "?",
        "There's no going back from this. The save and all its data will be lost "
        "forever!");
    alert->addAction("Cancel", AlertController::ActionStyle::Cancel);
    alert->addAction("Delete", AlertController::ActionStyle::Destructive,
                     [this, n] { deleteSlotGame(n); });
    present(alert);
}

void SlotsVC::deleteSlotGame(int n) {
    StoreOpenResult deleted = deleteSlot(n);
    if (!deleted) {
        showAlert("Save Cannot Be Deleted", deleted.message);
        fillSummary(n);
        return;
    }
    showEmpty(n);
}

void SlotsVC::backToMain() {
    performSegue("unwindFromSlot", this);
}

void SlotsVC::showAlert(const std::string& title, const std::string& message) {
    auto alert = AlertController::make(title, message);
    alert->addAction("OK", AlertController::ActionStyle::Default);
    present(alert);
}

}  // namespace ostrel
