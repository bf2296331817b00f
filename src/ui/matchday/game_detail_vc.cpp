/*
 * Shows one game through three tables that share this controller as data source and delegate, so
 * each callback first asks which table is calling. viewDidLoad fetches the game, its player lines
 * and its log, and from these decides which segments exist. The players' box score and the
 * play-by-play share playerBoxTable_, whose rows depend on the segment chosen. For that reason a
 * change of segment or club has to be followed by a reload.
 */
#include "ui/matchday/game_detail_vc.h"

#include "records/selection.h"
#include "records/team.h"
#include "store/store.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/game_log_cell_vc.h"
#include "ui/matchday/view_parts.h"

namespace ostrel {
namespace {

// Indexed by the value of Panel, so the order must match that enum.
const char* const kPanelTitles[] = {"TEAM", "PLAYERS", "PLAY BY PLAY"};

void styleSegments(SegmentedControl& seg, const Color& tint, const Color& selectedText) {
    seg.selectedSegmentTintColor = tint;
    seg.selectedTitle = {selectedText, Font::system(11)};
    seg.normalTitle = {Color::named("CustomBlack"), Font::system(11)};
}

}  // namespace

// The flag also chooses the reuse identifier, which has to agree with the names the table
// registers in loadView.
GameDetailCellVC::GameDetailCellVC(bool header)
    : TableViewCell(header ? "cellHeader" : "cellTeam") {
    layout().axis = Axis::Horizontal;
    layout().align = "center";
    layout().padding = Insets::symmetric(0, 10);
    teamLabel = add<Label>("teamLabel");
    teamLabel->layout().grow = 1;
    const char* names[] = {"qtr1", "qtr2", "qtr3", "qtr4", "qtr5"};
    const char* heads[] = {"1", "2", "3", "4", "OT"};
    for (std::size_t i = 0; i < qtr.size(); ++i) {
        qtr[i] = add<Label>(names[i]);
        qtr[i]->layout().width = 34;
        qtr[i]->alignment = "center";
        if (header) qtr[i]->text = heads[i];
    }
    total = add<Label>("total");
    total->layout().width = 40;
    total->alignment = "center";
    total->font = Font::system(13, true);
    if (header) total->text = "T";
}

// Row 1 is the away club and any other row the home club; row 0 is the table's header and does not
// come here.
void GameDetailCellVC::configureLineScore(const GameNew& game, int row) {
    const bool away = row == 1;
    teamLabel->text = away ? game.teamAway : game.teamHome;
    const std::vector<Int>& box = away ? game.awayBox : game.homeBox;
    // A game not yet played, or a box without all five periods, shows dashes; the size check also
    // guards the indexing below.
    if (!game.complete || box.size() < 5) {
        for (Label* l : qtr) l->text = "-";
        total->text = "-";
        return;
    }
    qtr[0]->text = std::to_string(box[0]);
    // The box holds running totals, so a period's points are the difference from the one before. A
    // box of 7, 10, 10, 17, 17 shows 7, 3, 0, 7, 0 and a total of 17.
    for (std::size_t n = 1; n < 5; ++n) qtr[n]->text = std::to_string(box[n] - box[n - 1]);
    total->text = std::to_string(box[4]);
}

void GameDetailVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;
    View* header = root->add<View>("scoreHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().justify = "between";
    header->layout().padding = Insets::symmetric(8, 16);
    // Returns the three labels in the order the std::tie calls below expect: name, score, record.
    auto side = [&](const std::string& prefix) {
        View* box = header->add<View>(prefix + "Box");
        box->layout().align = "center";
        return std::tuple{addCentredLabel(*box, prefix + "TeamLabel", 20),
                          addCentredLabel(*box, prefix + "TeamScore", 30),
                          addCentredLabel(*box, prefix + "TeamRecord", 12, false)};
    };
    std::tie(awayTeamLabel_, awayTeamScore_, awayTeamRecord_) = side("away");
    std::tie(homeTeamLabel_, homeTeamScore_, homeTeamRecord_) = side("home");
    boxScoreTable_ = root->add<TableView>("boxScoreTable");
    boxScoreTable_->layout().height = 96;
    // The header needs a factory of its own because it is built with true, whereas the club rows
    // use the constructor's default.
    boxScoreTable_->registerCell("cellHeader",
                                 [] { return std::make_unique<GameDetailCellVC>(true); });
    boxScoreTable_->registerCell<GameDetailCellVC>("cellTeam");
    segControl_ = root->add<SegmentedControl>("segControl");
    segControl_->layout().margin = Insets::symmetric(0, 16);
    segControl_->onValueChanged = [this] { segAction(); };
    statsView_ = root->add<View>("statsView");
    statsView_->layout().grow = 1;
    statsTable_ = statsView_->add<TableView>("statsTable");
    statsTable_->layout().grow = 1;
    statsTable_->registerCell("gameStatsCellHeader", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::CompareHeader);
    });
    statsTable_->registerCell("gameStatsCell", [] {
        return std::make_unique<GameLogCellVC>(GameLogCellVC::Face::Compare);
    });
    playerStatsSegView_ = root->add<View>("playerStatsSegView");
    playerStatsSegView_->layout().padding = Insets::symmetric(0, 16);
    playerStatsSeg_ = playerStatsSegView_->add<SegmentedControl>("playerStatsSeg");
    playerStatsSeg_->onValueChanged = [this] { playerStatsSegAct(); };
    playerBoxTable_ = root->add<TableView>("playerBoxTable");
    playerBoxTable_->layout().grow = 1;
    playerBoxTable_->windowSize = 40;
    playerBoxTable_->registerCell("playCell", [] { return std::make_unique<GameLogCellVC>(); });
    playerBoxTable_->registerCell("playerHeaderCell",
                                  [] { return std::make_unique<PlayerStatCellVC>(true); });
    playerBoxTable_->registerCell<PlayerStatCellVC>("playerStatCell");
    setView(std::move(root));
}

void GameDetailVC::viewDidLoad() {
    applyDarkModeSetting();
    registerUnwindAction("unwindToGameWeek");
    // The game as stored now: the selection may be a copy from before it was played.
    game_ = store().find<GameNew>(selection().selectedGame.iden).value_or(selection().selectedGame);
    // These three flags match the Team panel, which is always the first segment and is selected
    // below.
    playerBoxTable_->hidden = true;
    statsView_->hidden = false;
    playerStatsSegView_->hidden = true;
    // Player lines and log are loaded before the panels are listed, because an empty list leaves
    // its segment out.
    loadGameStats();
    gameLogsFromGame = playByPlayOfGame(game_.iden);
    panels_ = {Panel::Team};
    if (!thisGameFilteredStats.empty()) panels_.push_back(Panel::Players);
    if (!gameLogsFromGame.empty()) panels_.push_back(Panel::Plays);
    std::vector<std::string> titles;
    // Looked up by the panel and not by its position: without player lines, PLAY BY PLAY becomes
    // the second segment and still gets its own title.
    for (Panel p : panels_) titles.push_back(kPanelTitles[static_cast<int>(p)]);
    segControl_->setTitles(titles);
    segControl_->setSelectedIndex(0);

    colors = gameColors(teamNamed(game_.teamAway), teamNamed(game_.teamHome));
    // Has to follow the assignment above, which replaces the whole struct and would put dark back
    // to false.
    colors.dark = effectiveStyle() == InterfaceStyle::Dark;
    // The away fill may have become white, which would vanish on a light background, so its
    // display colour is used. The home fill is left as its primary colour by gameColors and is
    // taken directly.
    const Color away = colors.dark ? Color::white() : colors.awayDisplay();
    const Color home = colors.dark ? Color::white() : colors.teamColorTwo;
    awayTeamLabel_->textColor = awayTeamScore_->textColor = away;
    homeTeamLabel_->textColor = homeTeamScore_->textColor = home;
    navigationItem().title = "WEEK " + std::to_string(game_.week);
    awayTeamLabel_->text = game_.teamAway;
    homeTeamLabel_->text = game_.teamHome;
    awayTeamScore_->text = game_.complete ? std::to_string(game_.aPoints) : "-";
    homeTeamScore_->text = game_.complete ? std::to_string(game_.hPoints) : "-";
    auto record = [](const std::string& name) {
        const TeamNew club = teamNamed(name);
        return club.sznRecordText() + " (" + club.sznStreakText() + ")";
    };
    awayTeamRecord_->text = record(game_.teamAway);
    homeTeamRecord_->text = record(game_.teamHome);
    // Comes after game_, panels_ and colors are set, since the reload asks for cells that are
    // built from them.
    for (TableView* table : {boxScoreTable_, statsTable_, playerBoxTable_}) {
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
    }
    playerStatsSeg_->setTitles({game_.teamAway, game_.teamHome});
    // The first segment stands for the away club, hence its colours to begin with.
    styleSegments(*playerStatsSeg_, colors.teamColorOne, colors.teamColorOneText);
}

void GameDetailVC::viewWillAppear() {
    applyDarkModeSetting();
    const TeamNew home = teamNamed(game_.teamHome);
    NavigationBarAppearance bar;
    bar.backgroundColor = uiColor(home.primaryColor());
    bar.titleColor = Color::white();
    bar.tintColor = Color::white();
    navigationItem().standardAppearance = bar;
    segControl_->backgroundColor = Color::named("ThemeVeryLightGray");
    styleSegments(*segControl_, uiColor(home.primaryColor()), Color::white());
}

// Goes through panels_ because a segment's index is not its Panel value once a segment is left
// out. A negative index turns into a huge one in the cast, and like any other out of range it
// falls back to Team.
GameDetailVC::Panel GameDetailVC::shownPanel() const {
    const auto index = static_cast<std::size_t>(segControl_->selectedIndex());
    return index < panels_.size() ? panels_[index] : Panel::Team;
}

void GameDetailVC::segAction() {
    const Panel panel = shownPanel();
    statsView_->hidden = panel != Panel::Team;
    playerBoxTable_->hidden = panel == Panel::Team;
    playerStatsSegView_->hidden = panel != Panel::Players;
    // The team table does not depend on the segment, so it needs no reload.
    if (panel == Panel::Team) return;
    // Players and Plays use the same table, so its rows must be rebuilt for the new panel.
    // Scrolling to the top keeps the position in one list from carrying over to the other.
    playerBoxTable_->reloadData();
    playerBoxTable_->scrollToRow(0);
}

void GameDetailVC::playerStatsSegAct() {
    const bool home = playerStatsSeg_->selectedIndex() != 0;
    styleSegments(*playerStatsSeg_, home ? colors.teamColorTwo : colors.teamColorOne,
                  home ? colors.teamColorTwoText : colors.teamColorOneText);
    // The lists must be refilled before the reload, as row counts and cells are read from them.
    loadGameStats();
    playerBoxTable_->reloadData();
}

// Fetches the lines of both clubs and keeps those of the club chosen on playerStatsSeg_. The
// category lists are rebuilt from the same lines, so the two members stay in step.
void GameDetailVC::loadGameStats() {
    const std::string& club =
        playerStatsSeg_->selectedIndex() != 0 ? game_.teamHome : game_.teamAway;
    thisGameFilteredStats.clear();
    for (const GameStat& line : store().fetch<GameStat>(field(&GameStat::gameIden) == game_.iden))
        if (line.team == club) thisGameFilteredStats.push_back(line);
    categoryLists = statCategoryLists(thisGameFilteredStats, ReceivingBy::Targets);
}

void GameDetailVC::unwindToGameWeek() {
    performSegue("unwindToGameWeek", this);
}

int GameDetailVC::numberOfSections(TableView& table) {
    // The box score by player has one section for each category; the plays and the other two
    // tables have a single one.
    return &table == playerBoxTable_ && shownPanel() != Panel::Plays ? statCategoryCount : 1;
}

// The fixed counts include a header row: 1 + 2 clubs in the line score, 1 + 8 comparisons in the
// team table. A category adds one for its header, so an empty category still has a row.
int GameDetailVC::numberOfRows(TableView& table, int section) {
    if (&table == boxScoreTable_) return 3;
    if (&table == statsTable_) return 9;
    if (shownPanel() == Panel::Plays) return static_cast<int>(gameLogsFromGame.size());
    return static_cast<int>(categoryLists[static_cast<std::size_t>(section)].size()) + 1;
}

TableViewCell& GameDetailVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    if (&table == boxScoreTable_) {
        if (row == 0) return table.dequeueReusableCell("cellHeader");
        auto& cell = table.dequeue<GameDetailCellVC>("cellTeam");
        cell.configureLineScore(game_, row);
        return cell;
    }
    if (&table == statsTable_) {
        if (row == 0) {
            auto& cell = table.dequeue<GameLogCellVC>("gameStatsCellHeader");
            cell.configureCompareHeader(game_, colors);
            return cell;
        }
        auto& cell = table.dequeue<GameLogCellVC>("gameStatsCell");
        // The row number is also the number of the comparison, 1 for total yards up to 8 for
        // possession time.
        cell.configureGameComparison(game_, colors, row);
        return cell;
    }
    if (shownPanel() == Panel::Plays) {
        auto& cell = table.dequeue<GameLogCellVC>("playCell");
        cell.configurePlayRow(gameLogsFromGame[static_cast<std::size_t>(row)], colors);
        return cell;
    }
    // Reached only by the player table outside the play-by-play.
    return statCategoryCell(table, indexPath, categoryLists);
}

void GameDetailVC::didSelectRow(TableView& table, IndexPath indexPath) {
    // Row 0 of a category is its header, so a player's line is found at row - 1; without this
    // check the header would index before the start of the list.
    if (&table != playerBoxTable_ || shownPanel() == Panel::Plays || indexPath.row < 1) return;
    const GameStat& line = categoryLists[static_cast<std::size_t>(indexPath.section)]
                                        [static_cast<std::size_t>(indexPath.row - 1)];
    // A player removed from the league since has no card to open.
    const auto player = store().first<PlayerNew>(field(&PlayerNew::iden) == line.playerIden);
    if (!player) return;
    // Set before the segue, so the selection already names this player when the next screen is
    // brought up.
    selection().selectedPlayer = *player;
    performSegue("gameSumToPlayer", this);
}

std::optional<double> GameDetailVC::heightForRow(TableView& table, IndexPath) {
    const double height = table.size().height;
    // The divisors are the row counts from numberOfRows and have to change with them. The line
    // score's 96 points give three rows of 32. Before layout the height may still be 0, and then
    // no height of its own is given.
    if (&table == boxScoreTable_ && height > 0) return height / 3;
    if (&table == statsTable_ && height > 0) return height / 9;
    return std::nullopt;
}

}  // namespace ostrel
