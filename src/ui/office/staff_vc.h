// The profile of one coach, scout or physio of any club, a free agent or a retired one: face,
// role and ratings above four tabs (skills, contract, games, career), and the two actions: an
// offer (a signing, the management of an own member's contract, a promotion or a poaching,
// through the contract talks) and, for the user's own staff, a release within the owner's
// staff budget. Each tab of the tab bar keeps its own staff member in focus.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "records/staff.h"
#include "store/store.h"
#include "ui/kit/table_view.h"
#include "ui/kit/view_controller.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Button;
class ImageView;
class Label;
class ProgressView;

// A row of the role-rating panel or of the technical skills: label, value as text, and the
// key of the rating or skill it shows.
struct StaffProfileRow {
    std::string label;
    std::string value;
    std::string key;
    bool operator==(const StaffProfileRow&) const = default;
};

// The status line of a free agent by his interest in the user's club, and its colour name;
// empty for everyone else.
std::pair<std::string, std::string> staffInterestStatus(const StaffNew& staff);
// The role ratings of his group he is rated in, from this season's sheet (a retired member's
// best season).
std::vector<StaffProfileRow> roleRatingRows(const StaffNew& staff);
// His technical skills valued 1 or more, from the same sheet.
std::vector<StaffProfileRow> techSkillRows(const StaffNew& staff);
// What he says on the contract tab.
std::string staffStatement(const StaffNew& staff);

class StaffVC : public ViewController, public TableDataSource, public TableDelegate {
  public:
    OSTREL_SCREEN(StaffVC)
    StatusBarStyle preferredStatusBarStyle() const override { return StatusBarStyle::LightContent; }

    // Tabs: 0 skills, 1 contract, 2 games, anything else the career.
    void skillsAct();
    void contractAct();
    void gamesAct();
    void careerAct();
    void showSelectedTab();
    // The theme rule, then the tab colours again.
    void applyDarkModeSetting();
    // Everything the profile shows, read afresh for the staff member in focus.
    void fillStaffProfile();
    // The offer button: the gate, then the talks or an alert.
    void makeOfferButton();
    // The release button: the budget rule, two confirmations, the release.
    void releaseButton();

    int navSelected = 0;
    bool staffOnUserTm = false;
    bool hcPoach = false;

    int numberOfRows(TableView& table, int section) override;
    TableViewCell& cellForRow(TableView& table, IndexPath indexPath) override;

  protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidAppear() override;
    void prepareForSegue(Segue& segue) override;

  private:
    int tabIndex() const;
    void showNavigationBar(const Color& background);
    void startTalks(bool headCoach);
    void fillHeader();
    void fillRoleRatings();
    void fillSkills();
    void fillContractTab();
    void fillCareer();
    void releaseNow();
    void alert(const std::string& title, const std::string& message, const std::string& button);

    std::optional<Results<StaffSeason>> staffSeasonList;

    std::array<PanelTab, 4> tabs_{};
    std::array<View*, 4> panels_{};
    // Role-rating panels of two, three and four rows.
    std::array<View*, 3> ratingPanels_{};
    TableView* contractTable_ = nullptr;
    TableView* gamesTable_ = nullptr;
    Button* makeOffer_ = nullptr;
    Button* release_ = nullptr;
};

}  // namespace ostrel
