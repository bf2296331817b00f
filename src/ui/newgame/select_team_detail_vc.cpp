/*
 * Shows one club from the store and lets the GM take it. loadView builds a view tree with the
 * figures still blank, and its view names are the keys by which later steps find each part, so a
 * renamed view must be renamed in both places. viewDidLoad picks up the chosen club, queries its
 * players and staff and writes the figures, while the club's colour and the ring animation wait
 * for the appearance callbacks. reloadTable sorts both queries into one vector per section, and
 * the table callbacks read whichever set the selected segment calls for.
 */
#include "ui/newgame/select_team_detail_vc.h"

#include <algorithm>

#include "core/format.h"
#include "league/team_cap.h"
#include "league/team_choice.h"
#include "records/game_state.h"
#include "setup/team_interest.h"
#include "setup/user_team.h"
#include "tables/positions.h"
#include "tables/staff.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/rating_display.h"
#include "ui/look/rating_rings.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"
#include "ui/newgame/setup_look.h"

namespace ostrel {
namespace {

constexpr double ringAnimation = 0.5;

Int rosterPlaces() {
    Int places = 0;
    for (std::string_view position : positionList) places += rosterPositionCounts[position];
    return places;
}

// "COACHES ALIGNED" when the co-ordinator shares the head coach's scheme.
void showAlignment(Label& label, const std::optional<StaffNew>& coordinator,
                   std::string StaffNew::*scheme, const StaffNew& headCoach, const char* missing) {
    // The empty case is tested first because the next branch dereferences the co-ordinator. The
    // scheme comes as a pointer to member, so one function compares offStyle for the offense and
    // defStyle for the defense, by plain string equality.
    if (!coordinator) {
        label.text = missing;
        label.textColor = Color::named("ThemePrimary");
    } else if ((*coordinator).*scheme == headCoach.*scheme) {
        label.text = "COACHES ALIGNED";
        label.textColor = Color::named("ThemeGreen");
    } else {
        label.text = "COACHES MISALIGNED";
        label.textColor = Color::named("ThemePrimary");
    }
}

Label* addBoxLabel(View& parent, const std::string& name, double size, bool bold,
                   const char* color = "CustomBlack") {
    Label* label = addSetupLabel(parent, name, "", size, bold, Color::named(color));
    label->alignment = "center";
    return label;
}

}  // namespace

std::string capRoomText(Int dollars) {
    return "$" + millionsRounded(dollars) + "m";
}

void SelectTeamDetailVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 8;

    auto* expect = root->add<View>("expectView");
    expect->layout().padding = Insets::symmetric(8, 16);
    addSetupLabel(*expect, "ownerExpectCaption", "OWNER EXPECTATION", 11, true)->alignment =
        "center";
    addSetupLabel(*expect, "ownerExpect", "", 20, true)->alignment = "center";

    auto* ratings = root->add<View>("ratingRow");
    ratings->layout().axis = Axis::Horizontal;
    ratings->layout().justify = "between";
    ratings->layout().padding = Insets::symmetric(0, 16);
    // viewDidLoad and viewDidAppear walk this same table, so the ring and number names given here
    // are the ones they look up.
    for (const RatingRingRow& r : ratingRingRows) {
        auto* box = ratings->add<View>(std::string(r.ring) + "Box");
        box->layout().align = "center";
        box->layout().spacing = 2;
        auto* ring = box->add<ProgressRing>(r.ring);
        ring->layout().width = ring->layout().height = 64;
        ring->maxValue = 100;
        ring->outerRingColor = Color::named("ThemeVeryLightGray");
        addBoxLabel(*box, r.number, 15, true);
        addBoxLabel(*box, std::string(r.ring) + "Caption", 10, true, "CustomDarkGray")->text =
            r.caption;
    }
    auto* facts = root->add<View>("factRow");
    facts->layout().axis = Axis::Horizontal;
    facts->layout().padding = Insets::symmetric(0, 16);
    for (auto [value, caption, text] :
         {std::tuple{"capHitLabel", "capHitCaption", "CAP SPACE"},
          std::tuple{"rosterSizeLabel", "rosterSizeCaption", "OPEN ROSTER SPOTS"}}) {
        auto* box = facts->add<View>();
        box->layout().grow = 1;
        addBoxLabel(*box, value, 17, true);
        addBoxLabel(*box, caption, 10, true, "CustomDarkGray")->text = text;
    }

    // The order of the titles matters: staffTab() takes index 1 to mean STAFF.
    auto* seg =
        root->add<SegmentedControl>("rosterStaffSeg", std::vector<std::string>{"ROSTER", "STAFF"});
    seg->layout().height = 32;
    seg->layout().margin = Insets::symmetric(0, 16);
    seg->onValueChanged = [this] { rosterStaffSegAction(); };

    auto* summary = root->add<View>("staffSummaryView");
    summary->layout().axis = Axis::Horizontal;
    summary->layout().padding = Insets::symmetric(0, 16);
    for (auto [style, align, caption] : {std::tuple{"offStyle", "offAlign", "OFFENSE"},
                                         std::tuple{"defStyle", "defAlign", "DEFENSE"}}) {
        auto* box = summary->add<View>();
        box->layout().grow = 1;
        addBoxLabel(*box, std::string(style) + "Caption", 10, true, "CustomDarkGray")->text =
            caption;
        addBoxLabel(*box, style, 14, true);
        addBoxLabel(*box, align, 11, true);
    }

    auto* table = root->add<TableView>("rosterStaffTable");
    table->layout().grow = 1;
    table->rowHeight = 64;
    // One class under two identifiers: a "cell" is filled only by configurePlayerCell and a
    // "staffCell" only by configureStaffCell.
    table->registerCell<StaffPlayersCellVC>("cell");
    table->registerCell<StaffPlayersCellVC>("staffCell");

    auto* take = addActionButton(*root, "userTeamSetDisplay", "SELECT TEAM", "ThemeGreen");
    take->layout().margin = Insets{0, 16, 12, 16};
    take->onTap = [this] { userTeamSetButton(); };
    setView(std::move(root));
}

void SelectTeamDetailVC::viewDidLoad() {
    applyDarkModeSetting();
    // The grid stores the touched club in teamChoice() before it opens this screen. team_ has to
    // be set first, since both queries and the coach summary filter on its name.
    team_ = teamChoice();
    tmPlayers_ = Results<PlayerNew>(field(&PlayerNew::team) == team_.name);
    tmStaff_ = Results<StaffNew>(field(&StaffNew::team) == team_.name);
    // The segment and the hidden summary must agree from the start, as only rosterStaffSegAction
    // changes the summary's visibility later.
    outlet<SegmentedControl>("rosterStaffSeg")->setSelectedIndex(0);
    outlet<View>("staffSummaryView")->hidden = true;
    showCoachSummary();

    // The cast cuts the fraction instead of rounding, so a ring value of 71.9 reads 71.
    auto whole = [](double value) { return std::to_string(static_cast<long>(value)); };
    const TeamRating rating = store().find<TeamRating>(team_.rating.iden).value_or(TeamRating{});
    for (const RatingRingRow& r : ratingRingRows) {
        outlet<ProgressRing>(r.ring)->valueFormatter = whole;
        outlet<Label>(r.number)->text = std::to_string(rating.*r.value);
    }
    // Goes below zero for a club over the cap: a cap of 200,000,000 and a hit of 202,500,000 leave
    // -2,500,000, shown as "$-2.5m".
    outlet<Label>("capHitLabel")->text =
        capRoomText(gameState().salaryCapAmount - teamCapHit(team_));
    // Players with irFlag set take up no place. With 53 places and 50 players, 2 of them flagged,
    // 48 count and 5 spots are open.
    const auto healthy = std::count_if(tmPlayers_.begin(), tmPlayers_.end(),
                                       [](const PlayerNew& p) { return !p.irFlag; });
    outlet<Label>("rosterSizeLabel")->text = std::to_string(rosterPlaces() - healthy);

    auto* table = outlet<TableView>("rosterStaffTable");
    table->dataSource = this;
    table->delegate = this;
    reloadTable();

    auto* take = outlet<Button>("userTeamSetDisplay");
    // Interest is worked out once, when the screen loads. Besides the look, each branch sets
    // userInteractionEnabled, which userTeamSetButton reads as the permission to take the club.
    if (teamInterestedInGM(team_, teamRatingOrder())) {
        take->title = "SELECT TEAM";
        take->backgroundColor = Color::named("ThemeGreen");
        take->userInteractionEnabled = true;
    } else {
        take->title = "NOT INTERESTED";
        take->backgroundColor = Color::systemLightGray();
        take->userInteractionEnabled = false;
    }
}

void SelectTeamDetailVC::showCoachSummary() {
    auto coach = [&](const char* role) {
        return store().first<StaffNew>(field(&StaffNew::team) == team_.name &&
                                       field(&StaffNew::role) == std::string(role));
    };
    const std::optional<StaffNew> head = coach("Head Coach");
    auto* offStyle = outlet<Label>("offStyle");
    auto* defStyle = outlet<Label>("defStyle");
    auto* offAlign = outlet<Label>("offAlign");
    auto* defAlign = outlet<Label>("defAlign");
    // Without a head coach there is no scheme to compare against, so both sides say so and the
    // co-ordinators are not looked up.
    if (!head) {
        offStyle->text = defStyle->text = "No Head Coach";
        for (Label* align : {offAlign, defAlign}) {
            align->text = "REQUIRED";
            align->textColor = Color::named("ThemePrimary");
        }
        return;
    }
    offStyle->text = head->offStyle;
    defStyle->text = head->defStyle;
    showAlignment(*offAlign, coach("Off Co-ord"), &StaffNew::offStyle, *head, "NO OFF CO-ORD");
    showAlignment(*defAlign, coach("Def Co-ord"), &StaffNew::defStyle, *head, "NO DEF CO-ORD");
}

void SelectTeamDetailVC::viewWillAppear() {
    applyDarkModeSetting();
    setNeedsStatusBarAppearanceUpdate();
    title = team_.name;
    navigationItem().title = title;
    const Color c = uiColor(team_.primaryColor());
    // The owner's goal belongs to a season, so the record must match both the club and the current
    // season; without one the text is "TBC".
    auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::teamName) == team_.name &&
                                    field(&SeasonRecord::season) == gameState().curSeason);
    outlet<Label>("ownerExpect")->text = record ? ownerExpectText(record->ownerExpectRank) : "TBC";
    outlet<View>("expectView")->backgroundColor = c;
    navigationItem().standardAppearance = setupBarAppearance(c);
    auto* seg = outlet<SegmentedControl>("rosterStaffSeg");
    tintSegments(*seg, c);
}

// Starts the rings here rather than in viewDidLoad, so they fill once the screen is showing, and
// again on each return to it. The colours are set in a loop of their own, before the first ring
// moves.
void SelectTeamDetailVC::viewDidAppear() {
    const TeamRating rating = store().find<TeamRating>(team_.rating.iden).value_or(TeamRating{});
    for (const RatingRingRow& r : ratingRingRows)
        outlet<ProgressRing>(r.ring)->innerRingColor =
            Color::named(ratingColorName(rating.*r.value));
    for (const RatingRingRow& r : ratingRingRows)
        outlet<ProgressRing>(r.ring)->startProgress(static_cast<double>(rating.*r.value),
                                                    ringAnimation);
}

void SelectTeamDetailVC::viewWillDisappear() {
    // Puts the set-up colour back over the club's colour, which viewWillAppear sets again on the
    // next showing.
    navigationItem().standardAppearance = setupBarAppearance(Color::named("setup1"));
}

// The table callbacks ask this afresh each time, so a change of segment must be followed by a
// reload, as rosterStaffSegAction does.
bool SelectTeamDetailVC::staffTab() {
    return outlet<SegmentedControl>("rosterStaffSeg")->selectedIndex() == 1;
}

void SelectTeamDetailVC::rosterStaffSegAction() {
    outlet<View>("staffSummaryView")->hidden = !staffTab();
    reloadTable();
}

void SelectTeamDetailVC::reloadTable() {
    // assign() drops the old rows and makes one vector per list entry, so a section with nobody in
    // it still exists and can be indexed. Both sets are rebuilt whichever tab is showing.
    playerSections_.assign(positionList.size(), {});
    staffSections_.assign(staffRoleList.size(), {});
    // The index of a player's position in positionList is his section number: a position found at
    // index 2 goes to playerSections_[2]. A position that is not in the list is skipped.
    for (const PlayerNew& p : tmPlayers_) {
        if (auto i = std::find(positionList.begin(), positionList.end(), p.position);
            i != positionList.end())
            playerSections_[static_cast<std::size_t>(i - positionList.begin())].push_back(p);
    }
    // Best first. The sort is stable, so equals keep the query's order: 80, 85, 80 become 85, the
    // first 80, the second 80.
    for (auto& section : playerSections_)
        std::stable_sort(section.begin(), section.end(), [](const auto& a, const auto& b) {
            return a.curRatingOVR > b.curRatingOVR;
        });
    // Staff are grouped the same way by role but not sorted, so they stay in the order the query
    // gives.
    for (const StaffNew& s : tmStaff_) {
        if (auto i = std::find(staffRoleList.begin(), staffRoleList.end(), s.role);
            i != staffRoleList.end())
            staffSections_[static_cast<std::size_t>(i - staffRoleList.begin())].push_back(s);
    }
    outlet<TableView>("rosterStaffTable")->reloadData();
}

int SelectTeamDetailVC::numberOfSections(TableView&) {
    // Counts the same lists that sized the vectors in reloadTable, so each section number below
    // this count is a valid index into them.
    return static_cast<int>(staffTab() ? staffRoleList.size() : positionList.size());
}

int SelectTeamDetailVC::numberOfRows(TableView&, int section) {
    const auto s = static_cast<std::size_t>(section);
    return static_cast<int>(staffTab() ? staffSections_[s].size() : playerSections_[s].size());
}

std::optional<std::string> SelectTeamDetailVC::titleForHeader(TableView&, int section) {
    const auto s = static_cast<std::size_t>(section);
    return std::string(staffTab() ? staffRoleList[s] : positionList[s]);
}

TableViewCell& SelectTeamDetailVC::cellForRow(TableView& table, IndexPath indexPath) {
    const auto s = static_cast<std::size_t>(indexPath.section);
    const auto r = static_cast<std::size_t>(indexPath.row);
    if (staffTab()) {
        auto& cell = table.dequeue<StaffPlayersCellVC>("staffCell");
        cell.configureStaffCell(staffSections_[s][r], "General", indexPath.row);
        return cell;
    }
    auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
    cell.configurePlayerCell(playerSections_[s][r], "General", indexPath.row);
    return cell;
}

void SelectTeamDetailVC::userTeamSetButton() {
    // The method is public, so it checks the button's flag itself and a direct call for an
    // uninterested club is refused too. The segue follows only when takeClub returns true;
    // otherwise the preview stays open.
    if (!outlet<Button>("userTeamSetDisplay")->userInteractionEnabled) return;
    if (!takeClub(team_)) return;
    performSegue("teamSelected", this);
}

}  // namespace ostrel
