#include "ui/between/unwind_vc.h"

#include <algorithm>

#include "core/failure.h"
#include "league/season_label.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/team.h"
#include "season/save_upgrades.h"
#include "season/season_driver.h"
#include "season/welcome_mails.h"
#include "tables/positions.h"
#include "ui/between/phase_page.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

constexpr const char* playerCell = "preseasonPlayerCell";
constexpr const char* prospectCell = "draftProspectsCell";
constexpr const char* hofCell = "hofCell";
constexpr const char* noHofCell = "noHofCell";
// The college rows and the Hall-of-Fame careers are taller than the player rows.
constexpr double playerRowHeight = 44;
constexpr double prospectRowHeight = 64;
constexpr double hofRowHeight = 112;
constexpr double gmFaceSide = 96;
constexpr double gmImageBgSide = 112;
constexpr Int hallOfFameStage = 5;
constexpr Int draftStage = 6;

// The award cards in the order of the players of the week they show.
constexpr const char* cardPrefixes[] = {"confAOff", "confNOff", "confADef", "confNDef"};

// The page of the draft's stage lists the class; the Hall of Fame's its inductees.
bool draftDay(const GameState& s) {
    return s.curWeek == 0 && s.curPreSeasonWeek == draftStage;
}
bool hallOfFameDay(const GameState& s) {
    return s.curWeek == 0 && s.curPreSeasonWeek == hallOfFameStage;
}

// The Hall of Fame's row when nobody was inducted this season.
class NoInducteesCell : public TableViewCell {
  public:
    NoInducteesCell() : TableViewCell(noHofCell) {
        layout().padding = Insets::symmetric(12, 16);
        auto* label = add<Label>("noHofLabel");
        label->text = "NO NEW HALL OF FAME MEMBERS THIS SEASON";
        label->font = Font::system(13, true);
        label->textColor = Color::named("CustomDarkGray");
        label->alignment = "center";
        selectable = false;
    }
};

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

Label* pageLabel(View& parent, const std::string& name, Font font, const std::string& colour) {
    auto* label = parent.add<Label>(name);
    label->font = std::move(font);
    label->textColor = Color::named(colour);
    return label;
}

// A row of two views side by side, sharing the width.
View* pairRow(View& parent, const std::string& name) {
    auto* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 8;
    return row;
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

    // The page between the masthead and the foot: a story, the week's awards or a stage's table.
    View* page = root->add<View>("phasePageView");
    page->layout().grow = 1;
    page->layout().spacing = 8;

    newGameView_ = page->add<View>("newGameView");
    newGameView_->layout().grow = 1;
    newGameView_->layout().scroll = true;
    newGameView_->layout().padding = Insets::symmetric(0, side);
    newGameView_->layout().spacing = 10;
    // The new GM's face on a disc.
    View* faceRow = newGameView_->add<View>("gmFaceRow");
    faceRow->layout().axis = Axis::Horizontal;
    faceRow->layout().justify = "center";
    gmImageBg_ = faceRow->add<View>("gmImageBg");
    gmImageBg_->layout().width = gmImageBg_->layout().height = gmImageBgSide;
    gmImageBg_->layout().align = "center";
    gmImageBg_->layout().justify = "center";
    gmImageBg_->backgroundColor = Color::named("ThemeVeryLightGray");
    gmImageBg_->layer().masksToBounds = true;
    gmFace_ = gmImageBg_->add<FaceStack>("gmFace", "gm", gmFaceSide, gmFaceSide, false);
    headline_ = pageLabel(*newGameView_, "headline", Font::bundledBold(22), "CustomBlack");
    headline_->numberOfLines = 0;
    headlineImage_ = newGameView_->add<ImageView>("headlineImage");
    headlineImage_->layout().height = 150;
    caption_ = pageLabel(*newGameView_, "caption", Font::system(15, true), "CustomDarkGray");
    caption_->numberOfLines = 0;
    content_ = pageLabel(*newGameView_, "content", Font::system(14), "CustomBlack");
    content_->numberOfLines = 0;

    // The first stage of the off-season: the roll-over's work is done and the page waits on it.
    tempLoadingView_ = page->add<View>("tempLoadingView");
    tempLoadingView_->layout().grow = 1;
    tempLoadingView_->layout().justify = "center";
    tempLoadingTitle_ =
        pageLabel(*tempLoadingView_, "tempLoadingTitle", Font::bundledBold(20), "CustomBlack");
    tempLoadingTitle_->alignment = "center";

    preSeasonTableView_ = page->add<View>("preSeasonTableView");
    preSeasonTableView_->layout().grow = 1;
    preSeasonTableView_->layout().spacing = 6;
    preSeasonTitle_ =
        pageLabel(*preSeasonTableView_, "preSeasonTitle", Font::system(16, true), "CustomBlack");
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
    preSeasonTable_->registerCell(hofCell, [] { return std::make_unique<RecordCellVC>(hofCell); });
    preSeasonTable_->registerCell<NoInducteesCell>(noHofCell);

    // The week's summary: the players of the week of each conference, offence above defence.
    weekSummaryView_ = page->add<View>("weekSummaryView");
    weekSummaryView_->layout().grow = 1;
    weekSummaryView_->layout().scroll = true;
    weekSummaryView_->layout().padding = Insets::symmetric(0, side);
    weekSummaryView_->layout().spacing = 6;
    weekNum_ = pageLabel(*weekSummaryView_, "weekNum", Font::bundledBold(20), "CustomBlack");
    weekNum_->alignment = "center";
    topSectionHeader_ =
        pageLabel(*weekSummaryView_, "topSectionHeader", Font::system(13, true), "CustomBlack");
    View* conferences = pairRow(*weekSummaryView_, "conferenceTitles");
    mvpConf_ = pageLabel(*conferences, "MVPConf", Font::system(12, true), "CustomDarkGray");
    Label* confN = pageLabel(*conferences, "confNTitle", Font::system(12, true), "CustomDarkGray");
    confN->text = "CONF N";
    for (Label* title : {mvpConf_, confN}) {
        title->alignment = "center";
        title->layout().grow = 1;
    }
    View* offence = pairRow(*weekSummaryView_, "offenceCards");
    bottomSectionHeader_ =
        pageLabel(*weekSummaryView_, "bottomSectionHeader", Font::system(13, true), "CustomBlack");
    bottomSectionHeader_->text = "DEFENSIVE PLAYER OF THE WEEK";
    View* defence = pairRow(*weekSummaryView_, "defenceCards");
    for (Label* header : {topSectionHeader_, bottomSectionHeader_}) header->alignment = "center";
    for (std::size_t i = 0; i < cards_.size(); ++i)
        cards_[i] = AwardCard::add(i < 2 ? *offence : *defence, cardPrefixes[i]);
    // Covers the cards while a page has none to show.
    mvpBlank_ = page->add<View>("MVPBlank");
    mvpBlank_->hidden = true;

    // The foot: the league's work in hand, then the way on.
    loadingLabel_ = root->add<Label>("loadingLabel");
    loadingLabel_->text = "Loading...";
    loadingLabel_->font = Font::system(14, true);
    loadingLabel_->textColor = Color::named("CustomDarkGray");
    loadingLabel_->alignment = "center";
    loadingLabel_->layout().margin = Insets::symmetric(0, side);
    upgradeProgress_ = root->add<ProgressView>("upgradeProgress");
    upgradeProgress_->progressTintColor = Color::named("ThemeGreen");
    upgradeProgress_->layout().margin = Insets::symmetric(0, side);
    upgradeProgress_->hidden = true;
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
    sizeRows();
    preSeasonTable_->reloadData();
}

void UnwindVC::viewDidAppear() {
    // A save of an older data version is brought up to date before any league work.
    if (saveUpgradeStepsDue() > 0) {
        startUpgrade();
        return;
    }
    runPass();
}

void UnwindVC::startUpgrade() {
    upgradeSteps_ = saveUpgradeStepsDue();
    upgradeProgress_->progress = 0;
    upgradeProgress_->hidden = false;
    loadingLabel_->text = "Updating save data...";
    scheduleUpgradeStep();
}

void UnwindVC::scheduleUpgradeStep() {
    // One step a moment, so that the page shows each; the next is asked for only when this one
    // is recorded, so a failed write stops the chain where it stood.
    std::weak_ptr<ViewController> self = shared_from_this();
    mainRunLoop().runAfter(upgradeTickSeconds, [self] {
        if (auto screen = std::static_pointer_cast<UnwindVC>(self.lock())) screen->upgradeStep();
    });
}

void UnwindVC::upgradeStep() {
    // Each step is recorded with its work: a save closed half-way resumes at the first step it
    // has not recorded.
    runNextSaveUpgradeStep();
    const std::size_t left = saveUpgradeStepsDue();
    upgradeProgress_->progress =
        static_cast<double>(upgradeSteps_ - std::min(left, upgradeSteps_)) /
        static_cast<double>(std::max<std::size_t>(upgradeSteps_, 1));
    if (left > 0) {
        scheduleUpgradeStep();
        return;
    }
    upgradeProgress_->hidden = true;
    loadingLabel_->text = "Loading...";
    runPass();
}

void UnwindVC::runPass() {
    try {
        runSeasonDriver();
    } catch (const Failure&) {
        // A pass left unfinished gives the game up to the slot screen, whose next load takes
        // it up from its markers; one whose marked work is all done leads on from here.
        showWayOn();
        throw;
    }
    showWayOn();
}

void UnwindVC::showWayOn() {
    loadingLabel_->hidden = true;
    continueButton_->hidden = false;
    fillLists();
    sizeRows();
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

void UnwindVC::colourSectionHeaders() {
    const Color club = uiColor(gameState().userTeam.primaryColor());
    headerBanner_->backgroundColor = club;
    // In the dark the club's colour may not read: the headers go white.
    const Color headers = effectiveStyle() == InterfaceStyle::Light ? club : Color::white();
    topSectionHeader_->textColor = headers;
    bottomSectionHeader_->textColor = headers;
}

void UnwindVC::buildPhasePage() {
    const GameState& s = gameState();
    const GenMan gm = store().first<GenMan>().value_or(GenMan{});
    fillLists();
    colourSectionHeaders();
    continueButton_->hidden = true;
    sendWelcomeMailsIfDue(gm);

    const PhasePage page = choosePhasePage();
    const bool stage = page == PhasePage::Stage;
    loadingLabel_->hidden = false;
    newGameView_->hidden = page != PhasePage::Welcome && page != PhasePage::SeasonPreview;
    tempLoadingView_->hidden = !(stage && s.curPreSeasonWeek == 1);
    preSeasonTableView_->hidden =
        !(page == PhasePage::DraftSummary || (stage && s.curPreSeasonWeek >= 2));
    weekSummaryView_->hidden = page != PhasePage::WeekSummary;
    mvpBlank_->hidden = true;
    draftSummaryButton_->hidden = page != PhasePage::DraftSummary;
    switch (page) {
        case PhasePage::Welcome:
            showWelcome(gm);
            break;
        case PhasePage::DraftSummary:
            preSeasonTitle_->text = sznYearLabelShort(s.curSeason) + " DRAFT SUMMARY";
            break;
        case PhasePage::Stage:
            if (auto title = stageTitle(s.curPreSeasonWeek, s.curSeason))
                preSeasonTitle_->text = *title;
            tempLoadingTitle_->text = sznYearLabel(s.curSeason) + " OFF-SEASON";
            break;
        case PhasePage::SeasonPreview:
            showSeasonPreview();
            break;
        case PhasePage::WeekSummary:
            showWeekSummary();
            break;
    }
}

namespace {

void showHeadline(const Headline& h, Label& headline, ImageView& image, Label& caption,
                  Label& content) {
    headline.text = h.headline;
    if (!h.image.empty()) image.setImage(h.image);
    // No picture yet (a new GM's page): no empty space where it would be.
    image.hidden = image.image.empty();
    caption.text = h.caption;
    content.text = h.content;
}

}  // namespace

void UnwindVC::showWelcome(const GenMan& gm) {
    gmImageBg_->hidden = false;
    gmImageBg_->layer().cornerRadius = gmImageBgSide / 2;
    gmFace_->showAppearance(gm.appearance, gmFace_->parts().size());
    showHeadline(welcomeHeadline(gm, gameState().userTeam.name), *headline_, *headlineImage_,
                 *caption_, *content_);
}

void UnwindVC::showSeasonPreview() {
    const GameState& s = gameState();
    const std::string club = s.gmNewTeamName.empty() ? s.userTeam.name : s.gmNewTeamName;
    const auto last = store().first<SeasonRecord>(
        field(&SeasonRecord::teamName) == club && field(&SeasonRecord::timeOfPoss) > 0,
        {by(&SeasonRecord::season, false)});
    showHeadline(seasonPreviewHeadline(club, last ? std::optional<Int>(last->rank) : std::nullopt),
                 *headline_, *headlineImage_, *caption_, *content_);
    for (FaceLayer* layer : gmFace_->parts()) layer->clear();
    gmImageBg_->hidden = true;
}

void UnwindVC::showWeekSummary() {
    const GameState& s = gameState();
    topSectionHeader_->text = "OFFENSIVE PLAYER OF THE WEEK";
    mvpConf_->text = "CONF A";
    weekNum_->text = weekSummaryTitle(s.curWeek, s.curSeasonLength);
    const Int played = s.curWeek - 1;
    potw = pickPlayersOfWeek(played, s.curSeason);
    // Without an offensive pick of conference A the cards keep what they showed.
    if (potw[offenceA].age < 1) return;
    for (std::size_t i = 0; i < cards_.size(); ++i) cards_[i].show(potw[i], played, s.curSeason);
}

int UnwindVC::numberOfSections(TableView&) {
    const GameState& s = gameState();
    if (s.curWeek == 1) return s.curSeason > s.initialSeason ? 1 : 0;
    if (s.curWeek != 0) return 0;
    const Int stage = s.curPreSeasonWeek;
    return stage >= 2 && stage <= draftStage ? 1 : 0;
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
        case hallOfFameStage:
            return std::max<int>(1,
                                 static_cast<int>(hofInducteesStaff.size() + hofInductees.size()));
        case draftStage:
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
    // The inductees: staff first, then players, each by their points.
    if (hallOfFameDay(s)) {
        if (hofInducteesStaff.empty() && hofInductees.empty())
            return table.dequeue<NoInducteesCell>(noHofCell);
        auto& member = table.dequeue<RecordCellVC>(hofCell);
        if (row < hofInducteesStaff.size())
            member.configureHofStaff(hofInducteesStaff[row], index.row);
        else
            member.configureHofPlayer(hofInductees[row - hofInducteesStaff.size()], index.row);
        return member;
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

void UnwindVC::sizeRows() {
    const GameState& s = gameState();
    const bool members = !hofInducteesStaff.empty() || !hofInductees.empty();
    preSeasonTable_->rowHeight = draftDay(s)                   ? prospectRowHeight
                                 : hallOfFameDay(s) && members ? hofRowHeight
                                                               : playerRowHeight;
}

}  // namespace ostrel
