// The menu's export buttons: the league's active players or staff written to a file in the
// data directory, in the forms the new game's roster import reads, and the season-year panel
// that offers the roster for next season (running contracts a year shorter).
#include "setup/roster_export.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/screen_parts.h"
#include "ui/shell/in_game_menu_vc.h"

namespace ostrel {
namespace {

View* exportButtonRow(View& panel, const std::string& name) {
    View* row = panel.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 8;
    return row;
}

Button* exportButton(View& row, const std::string& name, const std::string& title,
                     const std::string& colour) {
    Button* b = addActionButton(row, name, title, colour);
    // Buttons in one row all get the same grow factor and so share its spare width.
    b->layout().grow = 1;
    return b;
}

}  // namespace

// Adds the export rows to the player panel (index 2) and the staff panel (index 3), then fills the
// season-year panel. All three must exist before this runs, because they are dereferenced without
// a test.
void InGameMenuVC::buildExportControls() {
    View* players = exportButtonRow(*panels_[2], "rosterExportRow");
    players->layout().padding = Insets::symmetric(0, 8);
    exportButton(*players, "downloadRosterBut", "EXPORT ROSTER", "ThemeGreen")->onTap = [this] {
        downloadRoster();
    };
    // This button only opens the season-year panel; nothing is written until EXPORT is tapped
    // there.
    exportButton(*players, "seasonYearBut", "NEXT SEASON", "CustomDarkGray")->onTap =
        [this] { openSeasonYearView(); };
    View* staff = exportButtonRow(*panels_[3], "staffExportRow");
    staff->layout().padding = Insets::symmetric(0, 8);
    exportButton(*staff, "downloadStaffBut", "EXPORT STAFF", "ThemeGreen")->onTap = [this] {
        downloadStaff();
    };

    // The panel is filled once. Opening and closing it later only changes its hidden flag, so its
    // contents are not built again.
    View& panel = *increaseSeasonYearView_;
    panel.backgroundColor = Color::named("ThemeVeryLightGray");
    panel.layout().padding = Insets::symmetric(10, 14);
    panel.layout().spacing = 8;
    View* head = panel.add<View>("seasonYearHead");
    head->layout().axis = Axis::Horizontal;
    head->layout().align = "center";
    auto* title = head->add<Label>("seasonYearTitle");
    title->text = "NEXT SEASON'S ROSTER";
    title->font = Font::system(14, true);
    title->textColor = Color::named("CustomBlack");
    title->layout().grow = 1;
    Button* x = head->add<Button>("closeSeasonYearXBut");
    x->symbol = "xmark";
    x->layout().width = 36;
    x->layout().height = 36;
    // The cross and the CANCEL button below have separate handlers that end in the same method.
    x->onTap = [this] { closeSeasonYearViewX(); };
    auto* text = panel.add<Label>("seasonYearText");
    text->text =
        "Every running contract is exported one year shorter, never shorter than one "
        "year, so the roster can start a league a season on.";
    text->font = Font::system(13);
    text->textColor = Color::named("CustomDarkGray");
    text->numberOfLines = 0;
    View* buttons = exportButtonRow(panel, "seasonYearButtons");
    exportButton(*buttons, "closeSeasonYearBut", "CANCEL", "CustomDarkGray")->onTap = [this] {
        closeSeasonYearView();
    };
    exportButton(*buttons, "updateSeasonYearBut", "EXPORT", "ThemeGreen")->onTap = [this] {
        updateSeasonYear();
    };
}

// Shared ending of the three exports. An empty `problem` means success: "Roster" then gives the
// title "Roster Exported" with the file named below it. Otherwise the problem is the message and
// `file` is not used.
void InGameMenuVC::showExportResult(const std::string& what, const std::string& file,
                                    const std::string& problem) {
    auto alert = problem.empty()
                     ? AlertController::make(what + " Exported", "Saved as " + file + ".")
                     : AlertController::make("Export Failed", problem);
    alert->addAction("Ok", AlertController::ActionStyle::Default);
    present(alert);
}

void InGameMenuVC::downloadRoster() {
    // The argument is what separates the two roster exports: 0 here for the roster as it stands, 1
    // in updateSeasonYear for next season's.
    const ExportResult result = downloadPlayerJSON(0);
    showExportResult("Roster", result.file.string(), result.problem);
}

void InGameMenuVC::openSeasonYearView() {
    increaseSeasonYearView_->hidden = false;
}

void InGameMenuVC::updateSeasonYear() {
    // As the panel's text promises, a contract with three years to run goes out with two, and one
    // in its last year keeps that year.
    const ExportResult result = downloadPlayerJSON(1);
    // The panel closes whether or not the export worked, so after a failure the user has to open
    // it again to retry. It is hidden before the alert is presented.
    increaseSeasonYearView_->hidden = true;
    showExportResult("Roster", result.file.string(), result.problem);
}

// Closing writes no file; it only hides the panel.
void InGameMenuVC::closeSeasonYearView() {
    increaseSeasonYearView_->hidden = true;
}

void InGameMenuVC::closeSeasonYearViewX() {
    // Passing the call on keeps both ways of closing alike if closing ever has to do more.
    closeSeasonYearView();
}

void InGameMenuVC::downloadStaff() {
    // The staff export takes no argument for the years, so it has no next-season form and needs no
    // panel.
    const ExportResult result = downloadStaffJSON();
    showExportResult("Staff", result.file.string(), result.problem);
}

}  // namespace ostrel
