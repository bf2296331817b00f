/*
 * Builds a club's page and feeds its one table, with navSelected deciding what each table callback
 * returns. loadView creates the header, tabs, summaries and table; viewDidLoad then copies the
 * selected club, queries its players and staff and fills those views. Roster and staff rows are
 * answered here, while the other three panels go to ClubPanelTables through clubPanel. A tab or
 * swipe goes through showPanel, which sets the panel before it refreshes the tabs and reloads the
 * table. Row taps and the trade button put their record into the shared selection before the segue
 * starts. The shown club is also kept per tab, so that viewDidAppear can restore it.
 */
#include "ui/team/team_players_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/selection.h"
#include "tables/positions.h"
#include "tables/staff.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/tab_bar_controller.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_stars.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// The last week in which the user may start a trade.
constexpr Int clubPageTradeDeadline = 8;
// A staff row may need two lines for a long name and two for a long speciality.
constexpr double clubPageRowHeight = 64, clubPageStaffRowHeight = 80, clubPageHeaderHeight = 30;
// Header heights that hide the header of the panels without titles.
constexpr double noHeader = 0.0001;

// One weighted share of a staff score: the role, and the weight of its skill.
struct StaffShare {
    // Compared with StaffNew::role character by character; a spelling that matches no staff member
    // makes the share count 0.
    std::string_view role;
    Int weight;
    Int StaffSkill::*skill;
};
// The weights of a group add up to 100 (here 45 + 25 + 25 + 5), which is what the division in
// staffScore relies on. Change one weight and another has to give way, or the score leaves the
// scale of the skills.
constexpr StaffShare kCoachingShares[] = {
    {"Head Coach", 45, &StaffSkill::HCcoachDev},
    {"Off Co-ord", 25, &StaffSkill::OCcoachDev},
    {"Def Co-ord", 25, &StaffSkill::DCcoachDev},
    {"Special Teams", 5, &StaffSkill::STcoachDev},
};
constexpr StaffShare kScoutingShares[] = {
    {"Head Scout", 40, &StaffSkill::HscoutEval},
    {"Off Scout", 30, &StaffSkill::OscoutEval},
    {"Def Scout", 30, &StaffSkill::DscoutEval},
};
constexpr StaffShare kMedicalShares[] = {
    {"Head Physio", 60, &StaffSkill::HphysioRehab},
    {"Assistant Physio", 40, &StaffSkill::AphysioRehab},
};

// Weighted mean of one group's skills. N is deduced from the share table, so tables of different
// lengths need no size argument.
template <std::size_t N>
Int staffScore(const std::vector<StaffNew>& staff, const StaffShare (&shares)[N]) {
    Int sum = 0;
    for (const StaffShare& share : shares) {
        const auto holder = std::find_if(staff.begin(), staff.end(),
                                         [&](const StaffNew& s) { return s.role == share.role; });
        // A vacancy's weight is not spread over the others: with no head coach, and skills up to
        // 100, coaching can reach 55 at most.
        if (holder == staff.end()) continue;
        // The member pointer binds tighter than the multiplication, so the skill is read from the
        // sheet first and then weighted.
        if (const auto sheet =
                store().first<StaffSkill>(field(&StaffSkill::staffIden) == holder->iden))
            sum += share.weight * (*sheet).*share.skill;
    }
    // Whole-number division drops the fraction: physios with 75 and 62 give 60 * 75 + 40 * 62 =
    // 6980, hence 69. Dividing once at the end loses less than dividing each share.
    return sum / 100;
}

}  // namespace

ClubStaffScores clubStaffScores(const std::vector<StaffNew>& staff) {
    // The values are matched to the struct by position, so this order must stay coaching,
    // scouting, medical.
    return {staffScore(staff, kCoachingShares), staffScore(staff, kScoutingShares),
            staffScore(staff, kMedicalShares)};
}

void TeamPlayersVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    addClubHeader(*root);
    // The callbacks stand in the order of the Panel enumerators, roster first and history last.
    panelTabs_ =
        addClubPanelTabs(*root, {"staff", "STAFF"},
                         {[this] { rosterAct(); }, [this] { staffAct(); }, [this] { statsAct(); },
                          [this] { scheduleAct(); }, [this] { historyAct(); }});

    rings_ = addRatingRings(*root);
    panelTabs_.summaries[0] = rings_.summary;
    // The staff summary: a row of five stars for each of the three groups.
    View* staff = panelTabs_.summaries[1] = root->add<View>("staffSummaryView");
    staff->layout().padding = Insets::symmetric(6, 10);
    staff->layout().spacing = 4;
    for (auto [prefix, caption] : {std::pair{"coach", "COACHING"}, std::pair{"scout", "SCOUTING"},
                                   std::pair{"physio", "MEDICAL"}}) {
        // The prefix and the number word form the outlet names, such as "coachStarOne".
        // fillStaffSummary rebuilds the same names to find the images, so both places must change
        // together.
        View* row = cellStack(*staff, std::string(prefix) + "Stars", Axis::Horizontal);
        row->layout().spacing = 4;
        Label* title = cellLabel(*row, std::string(prefix) + "Caption", 11, true);
        title->text = caption;
        title->layout().width = 90;
        for (const char* n : {"One", "Two", "Three", "Four", "Five"}) {
            ImageView* star = squareImage(*row, std::string(prefix) + "Star" + n, 18);
            star->tintColor = Color::named("RatAmber");
        }
    }
    panelTabs_.summaries[2] = addStatsSummary(*root);
    panelTabs_.summaries[3] = addHistorySummary(*root);

    tradeOfferButtonContain_ = root->add<View>("tradeOfferButtonContain");
    tradeOfferButtonContain_->layout().padding = Insets::symmetric(4, 10);
    makeTradeOfferView_ = addActionButton(*tradeOfferButtonContain_, "makeTradeOfferView",
                                          "MAKE TRADE OFFER", "ThemePrimary");
    makeTradeOfferView_->layout().height = 36;
    // The handler stays attached after the deadline; makeTradeOffer itself turns the tap away.
    makeTradeOfferView_->onTap = [this] { makeTradeOffer(); };

    teamTableView_ = root->add<TableView>("teamTableView");
    teamTableView_->layout().grow = 1;
    teamTableView_->registerCell<StaffPlayersCellVC>("cell");
    teamTableView_->registerCell<StaffPlayersCellVC>("staffCell");
    ClubPanelTables::registerCells(*teamTableView_);

    for (SwipeDirection d : {SwipeDirection::Left, SwipeDirection::Right})
        root->addSwipeGesture({d, [this](SwipeDirection dir) { handleGesture(dir); }});
    setView(std::move(root));
}

// ---- loading and appearing ----

void TeamPlayersVC::viewDidLoad() {
    applyDarkModeSetting();
    // Taken as the page's own club, so later changes of the shared selection do not change what is
    // listed. It has to be set before updateTabDisplay, which compares it with the user's club.
    club = selection().selectedTeam;
    updateTabDisplay();
    // Remembered under this tab for viewDidAppear, since other screens write to the same
    // selection.
    selection().selectedTeamByTab[tabIndex()] = club;
    navigationItem().title = upperCase(club.name);
    tmPlayers = clubPlayersInDepthOrder(club);
    tmStaff = Results<StaffNew>(field(&StaffNew::team) == club.name);
    // The shared panels need their club and games before the table first asks them for rows.
    panels.club = club;
    panels.games = clubSeasonGames(club);

    fillClubHeader(*this, club);
    rings_.showNumbers(club);
    const std::vector<StaffNew> staff(tmStaff.begin(), tmStaff.end());
    // The pointer handed to fillSchemes points into the local staff vector and is good only until
    // this method returns. A club without a head coach passes null.
    const auto coach = std::find_if(staff.begin(), staff.end(),
                                    [](const StaffNew& s) { return s.role == "Head Coach"; });
    fillSchemes(*this, coach != staff.end() ? &*coach : nullptr);
    fillStaffSummary();
    fillStatsAndHistory(*this, club);
    panels.stats = buildStatLists(std::vector<PlayerNew>(tmPlayers.begin(), tmPlayers.end()));

    // Connected once the queries and panels above are filled, because the callbacks read them.
    teamTableView_->dataSource = this;
    teamTableView_->delegate = this;
    navSelected = rosterPanel;
    // The trade entry: closed after the deadline, where it only says so.
    if (gameState().curWeek > clubPageTradeDeadline) {
        makeTradeOfferView_->title = "TRADE DEADLINE PASSED (WK 8)";
        makeTradeOfferView_->backgroundColor = Color::rgb255(200, 200, 200);
    }
    updateTabDisplay();
    teamTableView_->reloadData();
}

void TeamPlayersVC::viewWillAppear() {
    applyDarkModeSetting();
    updateTabDisplay();
    NavigationBarAppearance bar;
    bar.backgroundColor = uiColor(selection().selectedTeam.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    navigationItem().standardAppearance = bar;
}

void TeamPlayersVC::viewDidAppear() {
    // Back from a deeper screen that showed another club, this tab's club is in focus again.
    const auto kept = selection().selectedTeamByTab.find(tabIndex());
    // Looked up with find rather than by index, so a tab with no remembered club leaves the
    // selection alone instead of receiving an empty club.
    if (kept != selection().selectedTeamByTab.end()) selection().selectedTeam = kept->second;
    rings_.animate(club);
    teamTableView_->reloadData();
}

// The key of the per-tab memory. Without a tab bar the page uses slot 0.
int TeamPlayersVC::tabIndex() const {
    const TabBarController* tabs = tabBarController();
    return tabs ? tabs->selectedIndex() : 0;
}

bool TeamPlayersVC::otherClub() const {
    return club.iden != gameState().userTeam.iden;
}

// Needs tmStaff and the star images from loadView. Stars are numbered 1 to 5 for ratingStarImage,
// while the name array starts at 0, hence n - 1.
void TeamPlayersVC::fillStaffSummary() {
    const ClubStaffScores scores =
        clubStaffScores(std::vector<StaffNew>(tmStaff.begin(), tmStaff.end()));
    const char* names[] = {"One", "Two", "Three", "Four", "Five"};
    for (auto [prefix, score] :
         {std::pair{"coach", scores.coaching}, std::pair{"scout", scores.scouting},
          std::pair{"physio", scores.medical}})
        for (int n = 1; n <= 5; ++n)
            outlet<ImageView>(std::string(prefix) + "Star" + names[n - 1])
                ->setSymbol(ratingStarImage(n, score));
}

// ---- panels ----

void TeamPlayersVC::showPanel(int panel) {
    // Clamped first, so the table callbacks and the tabs work from the same valid panel number.
    navSelected = ClubPanelTabs::clamped(panel);
    updateTabDisplay();
    teamTableView_->reloadData();
}

void TeamPlayersVC::handleGesture(SwipeDirection direction) {
    showPanel(ClubPanelTabs::swiped(navSelected, direction));
}

void TeamPlayersVC::updateTabDisplay() {
    // The accent is the user's club's colour, whichever club is shown.
    panelTabs_.show(navSelected, effectiveStyle(), gameState().userTeam);
    // Two conditions must hold for the button to show: the roster panel is open and the club is
    // not the user's own. On the user's own club it stays hidden on all panels.
    tradeOfferButtonContain_->hidden = navSelected != rosterPanel || !otherClub();
}

// Stops the build if the enumerators move away from the segment numbers that clubPanel passes on
// as plain integers.
static_assert(TeamPlayersVC::statsPanel == 2 && TeamPlayersVC::schedulePanel == 3 &&
              TeamPlayersVC::historyPanel == ClubPanelTabs::count - 1);

// The table callbacks dereference this result without a test, which is why they deal with the
// roster and staff panels first. Keep that order when adding a branch.
std::optional<ClubPanelTables::Panel> TeamPlayersVC::clubPanel() const {
    return ClubPanelTables::atSegment(navSelected);
}

void TeamPlayersVC::makeTradeOffer() {
    const GameState& gs = gameState();
    // Week 8 still passes and week 9 does not. The week is read again at the tap, as the button's
    // look was settled when the page loaded.
    if (gs.curWeek > clubPageTradeDeadline) return;
    OfferNew offer;
    offer.season = gs.curSeason;
    offer.week = gs.curWeek;
    // The shown club stands as the offering side and the user's club as the receiving side,
    // although the user starts the trade. The offer begins without items and is handed on through
    // the selection, not stored here.
    offer.offerTeam = club.name;
    offer.recTeam = gs.userTeam.name;
    offer.complete = offerComposing;
    selection().selectedOffer = offer;
    performSegue("makeTradeOffer", this);
}

// ---- the table ----

std::vector<StaffNew> TeamPlayersVC::roleHolders(int section) const {
    // Sections follow staffRoleList, and a section beyond it throws. The filter keeps the order of
    // tmStaff, so a row number means the same person in the count, the cell and the tap. An
    // unfilled role gives an empty list.
    const std::string_view role = staffRoleList.at(static_cast<std::size_t>(section));
    std::vector<StaffNew> holders;
    for (const StaffNew& s : tmStaff)
        if (s.role == role) holders.push_back(s);
    return holders;
}

int TeamPlayersVC::numberOfSections(TableView&) {
    // One section per position or role, including those with no one in them, so a section number
    // can index the list directly for its title.
    if (navSelected == rosterPanel) return static_cast<int>(positionList.size());
    if (navSelected == staffPanel) return static_cast<int>(staffRoleList.size());
    return panels.sections(*clubPanel());
}

int TeamPlayersVC::numberOfRows(TableView&, int section) {
    if (navSelected == rosterPanel)
        return static_cast<int>(sections_.at(tmPlayers, section).size());
    if (navSelected == staffPanel) return static_cast<int>(roleHolders(section).size());
    return panels.rows(*clubPanel(), section);
}

TableViewCell& TeamPlayersVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    const auto at = static_cast<std::size_t>(row);
    if (navSelected == rosterPanel) {
        auto& cell = table.dequeue<StaffPlayersCellVC>("cell");
        cell.configurePlayerCell(sections_.at(tmPlayers, indexPath.section).at(at), "General", row);
        return cell;
    }
    if (navSelected == staffPanel) {
        auto& cell = table.dequeue<StaffPlayersCellVC>("staffCell");
        cell.configureStaffCell(roleHolders(indexPath.section).at(at), "Summary", row);
        return cell;
    }
    return panels.cell(*clubPanel(), table, indexPath);
}

std::optional<std::string> TeamPlayersVC::titleForHeader(TableView&, int section) {
    const auto at = static_cast<std::size_t>(section);
    if (navSelected == rosterPanel) return rosterSectionTitle(club, positionList.at(at));
    if (navSelected == staffPanel) return std::string(staffRoleList.at(at));
    return std::nullopt;
}

// Panels without titles get a tiny height in place of 0, in step with the empty title from
// titleForHeader.
std::optional<double> TeamPlayersVC::heightForHeader(TableView&, int) {
    return navSelected == rosterPanel || navSelected == staffPanel ? clubPageHeaderHeight
                                                                   : noHeader;
}

std::optional<double> TeamPlayersVC::heightForRow(TableView&, IndexPath indexPath) {
    if (navSelected == rosterPanel) return clubPageRowHeight;
    if (navSelected == staffPanel) return clubPageStaffRowHeight;
    return panels.height(*clubPanel(), indexPath);
}

void TeamPlayersVC::didSelectRow(TableView&, IndexPath indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (navSelected == rosterPanel) {
        const auto& players = sections_.at(tmPlayers, indexPath.section);
        // A tap on a row that is no longer in the list is ignored, where cellForRow would throw.
        if (at >= players.size()) return;
        selection().selectedPlayer = players[at];
        performSegue("otherTeamPlayerSegue", this);
        return;
    }
    if (navSelected == staffPanel) {
        const auto holders = roleHolders(indexPath.section);
        if (at >= holders.size()) return;
        selection().selectedStaff = holders[at];
        performSegue("nonUserStaffSegue", this);
        return;
    }
    panels.openRow(*clubPanel(), indexPath, *this, "otherTeamPlayerSegue",
                   "viewGameOtherDetailSched");
}

}  // namespace ostrel
