/*
 * Turns a club's stored records into the figures, lists and table rows of its page. The free
 * functions query the store for summaries, games and players, while PositionSections groups the
 * players by position and keeps the groups until the store changes. ClubPanelTables answers the
 * table's questions for the statistics, schedule and history panels from its `stats`, `games` and
 * `club`, which must be filled beforehand. In these panels row 0 of a section is a header, so the
 * entry at index n stands in row n + 1, and rows, cell and the tap lookups must agree on that
 * shift. A tap ends in openRow, which stores the selection and starts the segue.
 */
#include "ui/team/club_panels.h"

#include <map>

#include "league/team_queries.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "store/store_memo.h"
#include "tables/positions.h"
#include "tables/schemes.h"
#include "ui/cells/player_stat_cell_vc.h"
#include "ui/clubcells/team_history_cell_vc.h"
#include "ui/clubcells/team_sched_cell_vc.h"
#include "ui/kit/view_controller.h"
#include "ui/look/rating_display.h"

namespace ostrel {
namespace {

// One yardage figure of the summary: the season total and the club's league rank in it.
struct YardsFigure {
    // A pointer to a member, so that one loop can read six different columns of the same record.
    Int SeasonRecord::*total;
    Int (*rank)(std::string_view);
    // Decides the side of the rank: after the average for yards gained, before it for yards
    // allowed.
    bool gained;
};
// The index is the figure's place in the summary, and fillStatsAndHistory matches its labels to
// it: pass, rush and total gained, then the same three allowed.
constexpr YardsFigure kYardsFigures[] = {
    {&SeasonRecord::passYardsFor, passYardsForRank, true},
    {&SeasonRecord::rushYardsFor, rushYardsForRank, true},
    {&SeasonRecord::totalYardsFor, totalYardsForRank, true},
    {&SeasonRecord::passYardsAgainst, passYardsAgainstRank, false},
    {&SeasonRecord::rushYardsAgainst, rushYardsAgainstRank, false},
    {&SeasonRecord::totalYardsAgainst, totalYardsAgainstRank, false},
};

constexpr double statHeaderHeight = 28, statRowHeight = 40, scheduleRowHeight = 36,
                 historyRowHeight = 36;

}  // namespace

// Both of the coach's styles go to positionCountStyle along with the position, and its answer is
// the style whose count is looked up. A count of 2 for "QB" would read "QB (2 REQUIRED)".
std::string rosterSectionTitle(const TeamNew& club, std::string_view position) {
    const std::string offStyle = club.hcOffStyle();
    const std::string defStyle = club.hcDefStyle();
    const Int count =
        rotationCountsByStyle(positionCountStyle(position, offStyle, defStyle), position);
    return std::string(position) + " (" + std::to_string(count) + " REQUIRED)";
}

// Fetches the lines of all the players in one query, then walks the players again, so the result
// follows their order and not the store's. A player without a line is left out.
ClubStatLists buildStatLists(const std::vector<PlayerNew>& players) {
    std::vector<std::string> idens;
    for (const PlayerNew& p : players) idens.push_back(p.iden);
    // Each player's first totals line of the season, in the players' order.
    std::map<std::string, GameStat> lineOf;
    // try_emplace keeps the line already held for a player and ignores later ones.
    for (GameStat& line : store().fetch<GameStat>(
             field(&GameStat::season) == gameState().curSeason && field(&GameStat::week) == 0 &&
             field(&GameStat::playerIden).in(idens)))
        lineOf.try_emplace(line.playerIden, std::move(line));
    ClubStatLists lists;
    for (const PlayerNew& p : players)
        if (auto found = lineOf.find(p.iden); found != lineOf.end())
            lists.all.push_back(found->second);
    // The categories are drawn from `lists.all`, which must be complete by now.
    lists.categories = statCategoryLists(lists.all, ReceivingBy::Yards);
    return lists;
}

namespace {
std::array<SummaryFigure, 6> readStatsSummary(const TeamNew& club) {
    std::array<SummaryFigure, 6> figures;
    const auto record =
        store().first<SeasonRecord>(field(&SeasonRecord::season) == gameState().curSeason &&
                                    field(&SeasonRecord::teamIden) == club.iden);
    // Postseason games are not counted; without a record the count is 0.
    const Int games = record ? record->win + record->loss + record->tie : 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        // Guards the division and also the dereference of `record` below, since a missing record
        // means 0 games.
        if (games < 1) {
            figures[i].text = "-";
            continue;
        }
        const YardsFigure& f = kYardsFigures[i];
        // Whole-number division drops the fraction: 3500 yards in 12 games give 291.
        const std::string average = std::to_string((*record).*f.total / games);
        const Int rank = f.rank(club.name);
        const std::string place = "(#" + std::to_string(rank) + ")";
        figures[i] = {f.gained ? average + " " + place : place + " " + average,
                      leagueRankColor(rank)};
    }
    return figures;
}
}  // namespace

std::array<SummaryFigure, 6> clubStatsSummary(const TeamNew& club) {
    // Six ranks over the whole league, asked each time a club page opens: read once a season
    // until the store changes.
    thread_local StoreMemo<std::pair<std::string, Int>, std::array<SummaryFigure, 6>> summaries;
    // The season is part of the key, so a new season does not get the old one's figures. The query
    // runs inside the lambda, for when the memo has no current entry.
    return summaries.get({club.iden, gameState().curSeason},
                         [&] { return readStatsSummary(club); });
}

// Wins, losses and ties cover all the club's seasons, including a running one, while the playoff
// share and the titles count finished seasons alone.
HistorySummary clubHistorySummary(const TeamNew& club) {
    Int wins = 0, losses = 0, ties = 0, finished = 0, playoffs = 0, titles = 0;
    for (const SeasonRecord& r :
         store().fetch<SeasonRecord>(field(&SeasonRecord::teamIden) == club.iden)) {
        wins += r.win + r.postWin;
        losses += r.loss + r.postLoss;
        ties += r.tie;
        // A season gets its final rank when it ends; one still running may already hold a
        // playoff place, and counting it would put the share over a hundred per cent.
        if (r.rank < 1) continue;
        ++finished;
        if (r.playoffStatus >= 1) ++playoffs;
        if (r.rank == 1) ++titles;
    }
    // Multiplying before dividing keeps the whole-number share from falling to 0: 3 playoff
    // seasons of 7 give 300 / 7 = 42, shown as "42%". With no finished season the share is "-".
    return {std::to_string(wins) + " - " + std::to_string(losses) + " - " + std::to_string(ties),
            finished < 1 ? "-" : std::to_string(playoffs * 100 / finished) + "%",
            "x " + std::to_string(titles)};
}

// The inner parentheses make the season test apply to home and away games alike.
Results<GameNew> clubSeasonGames(const TeamNew& club) {
    return Results<GameNew>(
        (field(&GameNew::teamAway) == club.name || field(&GameNew::teamHome) == club.name) &&
            field(&GameNew::season) == gameState().curSeason,
        {by(&GameNew::week)});
}

// The rating matters only between players whose posOrder is equal.
Results<PlayerNew> clubPlayersInDepthOrder(const TeamNew& club) {
    return Results<PlayerNew>(
        field(&PlayerNew::team) == club.name,
        {by(&PlayerNew::posOrder, false), by(&PlayerNew::curRatingOVR, false)});
}

// The groups are rebuilt on the first call and whenever the store's generation has moved. A
// different `players` alone does not cause a rebuild, so one object should serve one list. The
// returned reference should not be kept past a later call, which may refill the groups.
const std::vector<PlayerNew>& PositionSections::at(const Results<PlayerNew>& players, int section) {
    if (!made_ || generation_ != storeGeneration()) {
        // Makes a group for each listed position, so one without players is an empty section.
        // Players whose position is not in the list are skipped.
        sections_.assign(positionList.size(), {});
        for (const PlayerNew& p : players)
            if (const auto s = positionIndex(p.position)) sections_[*s].push_back(p);
        generation_ = storeGeneration();
        made_ = true;
    }
    return sections_.at(static_cast<std::size_t>(section));
}

// Must run before cell is asked for schedule or history rows, which are dequeued under the names
// given here. The `true` argument makes the header form of a cell.
void ClubPanelTables::registerCells(TableView& table) {
    using P = PlayerStatCellVC::Prototype;
    table.registerCell("playerHeaderCell",
                       [] { return std::make_unique<PlayerStatCellVC>(P::StatHeader); });
    table.registerCell("playerStatCell",
                       [] { return std::make_unique<PlayerStatCellVC>(P::Stat); });
    table.registerCell("teamScheduleHeader",
                       [] { return std::make_unique<TeamSchedCellVC>(true); });
    table.registerCell("teamScheduleCell", [] { return std::make_unique<TeamSchedCellVC>(); });
    table.registerCell("historyHeaderCell",
                       [] { return std::make_unique<TeamHistoryCellVC>(true); });
    table.registerCell("historyCell", [] { return std::make_unique<TeamHistoryCellVC>(); });
}

int ClubPanelTables::sections(Panel panel) const {
    return panel == Panel::Stats ? statCategoryCount : 1;
}

int ClubPanelTables::rows(Panel panel, int section) const {
    switch (panel) {
        case Panel::Stats:
            // The 1 is the header, so an empty category still has one row.
            return 1 + static_cast<int>(stats.categories[static_cast<std::size_t>(section)].size());
        case Panel::Schedule:
            return 1 + static_cast<int>(games.size());
        case Panel::History:
            // One row for each season from the first to the current, both included, plus the
            // header: 2030 with a first season of 2027 gives 3 + 2 = 5 rows.
            return static_cast<int>(gameState().curSeason - gameState().initialSeason + 2);
    }
    return 0;
}

TableViewCell& ClubPanelTables::cell(Panel panel, TableView& table, IndexPath indexPath) const {
    const int row = indexPath.row;
    switch (panel) {
        case Panel::Stats:
            // The index path is passed on unshifted, header row included.
            return statCategoryCell(table, indexPath, stats.categories);
        case Panel::Schedule: {
            if (row == 0) return table.dequeueReusableCell("teamScheduleHeader");
            auto& cell = table.dequeue<TeamSchedCellVC>("teamScheduleCell");
            // Row 1 shows games[0].
            cell.configureSchedGame(games[static_cast<std::size_t>(row - 1)], club, row);
            return cell;
        }
        case Panel::History:
            break;
    }
    // History leaves the switch by its break and is handled here; its cell gets the club and the
    // row number and no record.
    if (row == 0) return table.dequeueReusableCell("historyHeaderCell");
    auto& cell = table.dequeue<TeamHistoryCellVC>("historyCell");
    cell.configureHistorySeason(club, row);
    return cell;
}

double ClubPanelTables::height(Panel panel, IndexPath indexPath) const {
    switch (panel) {
        case Panel::Stats:
            return indexPath.row == 0 ? statHeaderHeight : statRowHeight;
        case Panel::Schedule:
            return scheduleRowHeight;
        case Panel::History:
            return historyRowHeight;
    }
    return scheduleRowHeight;
}

// Gives nothing for another panel, a header or a row past the list's end. The section must be one
// that sections allows.
std::optional<std::string> ClubPanelTables::playerIdenAt(Panel panel, IndexPath indexPath) const {
    if (panel != Panel::Stats || indexPath.row < 1) return std::nullopt;
    const auto& list = stats.categories[static_cast<std::size_t>(indexPath.section)];
    const auto at = static_cast<std::size_t>(indexPath.row - 1);
    if (at >= list.size()) return std::nullopt;
    return list[at].playerIden;
}

std::optional<GameNew> ClubPanelTables::gameAt(Panel panel, IndexPath indexPath) const {
    if (panel != Panel::Schedule || indexPath.row < 1) return std::nullopt;
    const auto at = static_cast<std::size_t>(indexPath.row - 1);
    // The size is tested first so that the index is in range when the name is read. A "Bye" week
    // has a row but no game to open.
    if (at >= games.size() || games[at].teamAway == "Bye") return std::nullopt;
    return games[at];
}

// The selection is written before the segue starts, so it is in place for the screen being opened.
// Rows that yield neither a player nor a game do nothing.
void ClubPanelTables::openRow(Panel panel, IndexPath indexPath, ViewController& screen,
                              const std::string& playerSegue, const std::string& gameSegue) const {
    if (const auto iden = playerIdenAt(panel, indexPath)) {
        const auto player = store().find<PlayerNew>(*iden);
        // A statistics line may name a player the store does not hold; the tap then has no effect.
        if (!player) return;
        selection().selectedPlayer = *player;
        screen.performSegue(playerSegue, &screen);
    } else if (const auto game = gameAt(panel, indexPath)) {
        selection().selectedGame = *game;
        screen.performSegue(gameSegue, &screen);
    }
}

// The numbers follow the button order of addClubPanelTabs. Segments 0 and 1, the roster and the
// page's own second panel, give nullopt because these tables do not cover them.
std::optional<ClubPanelTables::Panel> ClubPanelTables::atSegment(int segment) {
    switch (segment) {
        case 2:
            return Panel::Stats;
        case 3:
            return Panel::Schedule;
        case 4:
            return Panel::History;
        default:
            return std::nullopt;
    }
}

}  // namespace ostrel
