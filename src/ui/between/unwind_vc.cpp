#include "ui/between/unwind_vc.h"

#include <algorithm>

#include "league/season_label.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "season/season_driver.h"
#include "season/welcome_mails.h"
#include "tables/positions.h"
#include "ui/between/phase_page.h"
#include "ui/shell/bpa_cell_vc.h"
#include "ui/shell/screen_parts.h"
#include "ui/shell/staff_players_cell_vc.h"
#include "ui/shell/team_colors.h"

namespace ostrel {
namespace {

constexpr const char* playerCell = "preseasonPlayerCell";
constexpr const char* prospectCell = "draftProspectsCell";
// The college rows are taller than the player rows of the other pages.
constexpr double playerRowHeight = 44;
constexpr double prospectRowHeight = 64;

// The page of the draft's stage lists the class.
bool draftDay(const GameState& s) {
    return s.curWeek == 0 && s.curPreSeasonWeek == 6;
}

// The best free agent of each position, best first; equal ratings keep the position order.
std::vector<PlayerNew> bestFreeAgentByPosition() {
    std::vector<PlayerNew> best;
    for (std::string_view position : positionList)
        if (auto player = store().first<PlayerNew>(
                field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::retiring) == false &&
                    field(&PlayerNew::position) == std::string(position),
                {by(&PlayerNew::curRatingOVR, false)}))
            best.push_back(*player);
    std::ranges::stable_sort(best, [](const PlayerNew& a, const PlayerNew& b) {
        return a.curRatingOVR > b.curRatingOVR;
    });
    return best;
}

}  // namespace

void UnwindVC::loadView() {
    constexpr double side = 16;  // the page's margin at either side
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().padding = Insets{12, 0, 16, 0};
    root->layout().spacing = 12;

    // The masthead, in the club's colour.
    headerBanner_ = root->add<Label>("headerBanner");
    headerBanner_->text = "LEAGUE NEWS";
    headerBanner_->font = Font::bundledBold(20);
    headerBanner_->textColor = Color::white();
    headerBanner_->alignment = "center";
    headerBanner_->layout().height = 48;
    headerBanner_->layout().margin = Insets::symmetric(0, side);
    headerBanner_->layer().cornerRadius = 10;
    headerBanner_->layer().masksToBounds = true;

    // The page between the masthead and the foot: a story, a week's title or a stage's table.
    View* page = root->add<View>("phasePageView");
    page->layout().grow = 1;
    page->layout().spacing = 8;
    newGameView_ = page->add<View>("newGameView");
    newGameView_->layout().grow = 1;
    newGameView_->layout().scroll = true;
    newGameView_->layout().padding = Insets::symmetric(0, side);
    newGameView_->layout().spacing = 10;
    headline_ = newGameView_->add<Label>("headline");
    headline_->font = Font::bundledBold(22);
    headline_->textColor = Color::named("CustomBlack");
    headline_->numberOfLines = 0;
    headlineImage_ = newGameView_->add<ImageView>("headlineImage");
    headlineImage_->layout().height = 150;
    caption_ = newGameView_->add<Label>("caption");
    caption_->font = Font::system(15, true);
    caption_->textColor = Color::named("CustomDarkGray");
    caption_->numberOfLines = 0;
    content_ = newGameView_->add<Label>("content");
    content_->font = Font::system(14);
    content_->textColor = Color::named("CustomBlack");
    content_->numberOfLines = 0;
    weekNum_ = page->add<Label>("weekNum");
    weekNum_->font = Font::bundledBold(20);
    weekNum_->textColor = Color::named("CustomBlack");
    weekNum_->alignment = "center";
    weekNum_->layout().margin = Insets::symmetric(0, side);
    preSeasonTableView_ = page->add<View>("preSeasonTableView");
    preSeasonTableView_->layout().grow = 1;
    preSeasonTableView_->layout().spacing = 6;
    preSeasonTitle_ = preSeasonTableView_->add<Label>("preSeasonTitle");
    preSeasonTitle_->font = Font::system(16, true);
    preSeasonTitle_->textColor = Color::named("CustomBlack");
    preSeasonTitle_->layout().margin = Insets::symmetric(0, side);
    // The whole draft of every club, from the page of the user's draftees.
    draftSummaryButton_ = preSeasonTableView_->add<Button>("draftSummaryButton");
    draftSummaryButton_->title = "ALL CLUBS' DRAFT CLASSES";
    draftSummaryButton_->font = Font::system(13, true);
    draftSummaryButton_->titleColor = Color::named("ThemeGreen");
    draftSummaryButton_->onTap = [this] { performSegue("draftSummary", this); };
    preSeasonTable_ = preSeasonTableView_->add<TableView>("preSeasonTable");
    preSeasonTable_->layout().grow = 1;
    preSeasonTable_->allowsSelection = false;
    preSeasonTable_->registerCell<StaffPlayersCellVC>(playerCell);
    preSeasonTable_->registerCell(prospectCell, [] {
        return std::make_unique<BPACellVC>(BPACellVC::Prototype::CollegePlayer);
    });

    // The foot: the league's work in hand, then the way on.
    loadingLabel_ = root->add<Label>("loadingLabel");
    loadingLabel_->text = "Loading...";
    loadingLabel_->font = Font::system(14, true);
    loadingLabel_->textColor = Color::named("CustomDarkGray");
    loadingLabel_->alignment = "center";
    loadingLabel_->layout().margin = Insets::symmetric(0, side);
    continueButton_ = addActionButton(*root, "continueButton", "CONTINUE", "ThemeGreen");
    continueButton_->layout().margin = Insets::symmetric(0, side);
    continueButton_->onTap = [this] { continueAction(); };
    setView(std::move(root));
}

void UnwindVC::viewDidLoad() {
    applyDarkModeSetting();
    // The screens that move the calendar come back here, and the pass of the new point runs.
    registerUnwindAction("unwindToTab");
    registerUnwindAction("unwindToTabController");
    registerUnwindAction("unwindNewSeason");
}

void UnwindVC::viewWillAppear() {
    applyDarkModeSetting();
    reloadGameState();
    buildPhasePage();
    preSeasonTable_->dataSource = this;
    preSeasonTable_->reloadData();
}

void UnwindVC::viewDidAppear() {
    runSeasonDriver();
    loadingLabel_->hidden = true;
    continueButton_->hidden = false;
    fillLists();
    preSeasonTable_->reloadData();
}

void UnwindVC::continueAction() {
    performSegue("autoToTab", this);
}

void UnwindVC::fillLists() {
    const GameState& s = gameState();
    const std::string& club = s.userTeam.name;
    topFreeAgents = bestFreeAgentByPosition();
    draftedTeamPlayers = store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == s.curSeason &&
                                                      field(&PlayerNew::team) == club &&
                                                      field(&PlayerNew::draftNum) > -1,
                                                  {by(&PlayerNew::draftNum)});
    rookiePoolList = store().fetch<PlayerNew>(
        field(&PlayerNew::draftSeason) == s.curSeason &&
            !field(&PlayerNew::position).in(std::vector<std::string>{"K", "P"}),
        {by(&PlayerNew::projDraftScore, false)});
    hofInductees = store().fetch<PlayerNew>(field(&PlayerNew::hofInductYear) == s.curSeason,
                                            {by(&PlayerNew::hofPoints, false)});
    hofInducteesStaff = store().fetch<StaffNew>(field(&StaffNew::hofInductYear) == s.curSeason,
                                                {by(&StaffNew::hofPoints, false)});
    expiringPlyrs =
        store().fetch<PlayerNew>(field(&PlayerNew::team) == club && field(&PlayerNew::length) == 0,
                                 {by(&PlayerNew::curRatingOVR, false)});
}

void UnwindVC::buildPhasePage() {
    const GameState& s = gameState();
    const GenMan gm = store().first<GenMan>().value_or(GenMan{});
    fillLists();
    headerBanner_->backgroundColor = uiColor(s.userTeam.primaryColor());
    continueButton_->hidden = true;
    sendWelcomeMailsIfDue(gm);

    const PhasePage page = choosePhasePage();
    loadingLabel_->hidden = false;
    newGameView_->hidden = page != PhasePage::Welcome && page != PhasePage::SeasonPreview;
    preSeasonTableView_->hidden =
        !(page == PhasePage::DraftSummary || (page == PhasePage::Stage && s.curPreSeasonWeek >= 2));
    weekNum_->hidden = page != PhasePage::WeekSummary;
    draftSummaryButton_->hidden = page != PhasePage::DraftSummary;
    preSeasonTable_->rowHeight = draftDay(s) ? prospectRowHeight : playerRowHeight;
    auto show = [&](const Headline& h) {
        headline_->text = h.headline;
        if (!h.image.empty()) headlineImage_->image = h.image;
        // No picture yet (a new GM's page): no empty space where it would be.
        headlineImage_->hidden = headlineImage_->image.empty();
        caption_->text = h.caption;
        content_->text = h.content;
    };
    switch (page) {
        case PhasePage::Welcome:
            show(welcomeHeadline(gm, s.userTeam.name));
            break;
        case PhasePage::DraftSummary:
            preSeasonTitle_->text = sznYearLabelShort(s.curSeason) + " DRAFT SUMMARY";
            break;
        case PhasePage::Stage:
            if (auto title = stageTitle(s.curPreSeasonWeek, s.curSeason))
                preSeasonTitle_->text = *title;
            break;
        case PhasePage::SeasonPreview: {
            const std::string club = s.gmNewTeamName.empty() ? s.userTeam.name : s.gmNewTeamName;
            const auto last = store().first<SeasonRecord>(
                field(&SeasonRecord::teamName) == club && field(&SeasonRecord::timeOfPoss) > 0,
                {by(&SeasonRecord::season, false)});
            show(seasonPreviewHeadline(club, last ? std::optional<Int>(last->rank) : std::nullopt));
            break;
        }
        case PhasePage::WeekSummary:
            weekNum_->text = weekSummaryTitle(s.curWeek, s.curSeasonLength);
            break;
    }
}

int UnwindVC::numberOfSections(TableView&) {
    const GameState& s = gameState();
    if (s.curWeek == 1) return s.curSeason > s.initialSeason ? 1 : 0;
    if (s.curWeek != 0) return 0;
    const Int stage = s.curPreSeasonWeek;
    return stage >= 2 && stage <= 6 && stage != 5 ? 1 : 0;
}

int UnwindVC::numberOfRows(TableView&, int) {
    const GameState& s = gameState();
    if (s.curWeek == 1) return static_cast<int>(draftedTeamPlayers.size());
    switch (s.curPreSeasonWeek) {
        case 2:
            return static_cast<int>(expiringPlyrs.size());
        case 3:
        case 4:
            return static_cast<int>(topFreeAgents.size());
        case 6:
            return static_cast<int>(rookiePoolList.size());
        default:
            return 0;
    }
}

TableViewCell& UnwindVC::cellForRow(TableView& table, IndexPath index) {
    const GameState& s = gameState();
    const auto row = static_cast<std::size_t>(index.row);
    // The draft's prospects in the college rows, with where they study and their scouted stars.
    if (draftDay(s)) {
        auto& prospect = table.dequeue<BPACellVC>(prospectCell);
        prospect.configureCollegePlayer(rookiePoolList[row], index.row);
        return prospect;
    }
    auto& cell = table.dequeue<StaffPlayersCellVC>(playerCell);
    if (s.curWeek == 1)
        cell.configurePlayerCell(draftedTeamPlayers[row], "General", index.row);
    else if (s.curPreSeasonWeek == 2)
        cell.configurePlayerCell(expiringPlyrs[row], "GeneralUnwind", index.row);
    else
        cell.configurePlayerCell(topFreeAgents[row], "General", index.row);
    return cell;
}

}  // namespace ostrel
