// The in-game menu: the save's eleven gameplay settings with their presets (stored only when
// saved, with a question on leaving unsaved), the theme shared by every save, the lists from
// which a player or staff member is chosen for the editors, and the way out to the title screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/players.h"
#include "records/staff.h"
#include "store/record.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"

namespace ostrel {

class Button;
class ImageView;
class Label;
class SearchBar;
class SegmentedControl;

// The titles of the season-name choices for a season: "25/26", "2025", "2026".
std::array<std::string, 3> seasonNameTitles(Int season);

class InGameMenuVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(InGameMenuVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Panels: 0 gameplay settings, 1 display, 2 the player list, 3 the staff list.
    void diffAct();
    void dispAct();
    void editAct();
    void editStaffAct();
    void showMenuPanel();
    // The controls: a preset sets seven others; any other change makes the preset custom.
    void diffSegAct();
    void settingSegAct();
    int matchingDifficultyIndex() const;
    bool hasUnsavedSettingChanges() const;
    void saveGameplaySettings();
    void saveDiffChangesAct();
    void backButtonAct();
    void mainMenuAct();
    // The theme: stored at once, shared by every save.
    void lightSelAct();
    void darkSelAct();
    void autoSelAct();
    void showThemeSelection();

    // The editor lists.
    void filtSrchAct();
    void filtSrchActStaff();
    void posSelectSegAct();
    void posSelectSegActStaff();
    void userTmOnlyAct();
    void rookieTmOnlyAct();
    void userTmOnlyActStaff();
    // Sharing the league: the roster as it stands, the roster for next season (from the
    // season-year panel) and the staff, each written to a file the import reads back.
    void downloadRoster();
    void openSeasonYearView();
    void updateSeasonYear();
    void closeSeasonYearView();
    void closeSeasonYearViewX();
    void downloadStaff();
    void refreshPlayerList();
    void refreshStaffList();
    void searchPlayersTextDidChange(const std::string& text);
    void searchStaffTextDidChange(const std::string& text);
    void searchPlayersCancel();
    void searchStaffCancel();

    int navSelected = 0;
    const std::vector<PlayerNew>& shownPlayers() const { return allPlayersFilteredSrc; }
    const std::vector<StaffNew>& shownStaff() const { return allStaffFilteredSrc; }

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;
    void didSelectRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void viewDidAppear() override;

  private:
    void buildSettingsPanel(View& panel);
    void buildDisplayPanel(View& panel);
    void buildPlayerPanel(View& panel);
    void buildStaffPanel(View& panel);
    void buildExportControls();
    // Where the file went, or why it was not written.
    void showExportResult(const std::string& what, const std::string& file,
                          const std::string& problem);
    void showSettingsFromGameState();
    void storeTheme(const char* theme);
    void toggleSearch(bool& flag, Button* button, SegmentedControl* segments, SearchBar* search);
    // Back from an editor: the person it edited, the one in focus, as stored now wherever the
    // lists hold him, in the place he had, so the rows and the search see the edit.
    void rereadEditedPeople();
    std::vector<SegmentedControl*> settingControls() const;

    // The panels and their tabs.
    std::array<View*, 4> panels_{};
    std::array<Button*, 4> tabButtons_{};
    std::array<View*, 4> tabBars_{};
    View* increaseSeasonYearView_ = nullptr;
    // The settings.
    SegmentedControl *diffSeg_ = nullptr, *injSeg_ = nullptr, *scoutSeg_ = nullptr,
                     *minRosterSeg_ = nullptr, *salCapSeg_ = nullptr, *staffCapSeg_ = nullptr,
                     *draftRatSeg_ = nullptr, *devDispSeg_ = nullptr, *quickResSeg_ = nullptr,
                     *maxPotLineSeg_ = nullptr, *sznNameSeg_ = nullptr;
    View* diffSegBg_ = nullptr;
    // The theme rows: light, dark, automatic.
    std::array<View*, 3> themeRows_{};
    std::array<ImageView*, 3> themeChecks_{};

    // The player list.
    std::vector<PlayerNew> allPlayersFiltered;
    std::vector<PlayerNew> allPlayersFilteredSrc;
    bool userTeamOnly = false;
    bool rookieTeamOnly = false;
    std::vector<std::string> selPosition;
    std::vector<std::string> selTeams;
    bool filtFlag = true;
    SearchBar* searchPlayers_ = nullptr;
    SegmentedControl* posSelectSeg_ = nullptr;
    Button* filtSrchBut_ = nullptr;
    Label* userTmOnlyLabel_ = nullptr;
    ImageView* userTmCheck_ = nullptr;
    ImageView* rookieTmCheck_ = nullptr;
    TableView* allPlayerTable_ = nullptr;
    // The staff list.
    std::vector<StaffNew> allStaffFiltered;
    std::vector<StaffNew> allStaffFilteredSrc;
    bool userTeamOnlyStaff = false;
    std::vector<std::string> selPositionStaff;
    std::vector<std::string> selTeamsStaff;
    bool filtFlagStaff = true;
    SearchBar* searchStaff_ = nullptr;
    SegmentedControl* posSelectSegStaff_ = nullptr;
    Button* filtSrchButStaff_ = nullptr;
    Label* userTmOnlyLabelStaff_ = nullptr;
    ImageView* userTmCheckStaff_ = nullptr;
    TableView* allStaffTable_ = nullptr;
};

}  // namespace ostrel
