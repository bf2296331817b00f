// The league tab's table: the sections, rows and cells of each panel, sub-panel and segment,
// and where a tap on a row leads.
#include <algorithm>

#include "league/record_books.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/stats.h"
#include "ui/clubcells/game_week_cell_vc.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/clubcells/standings_cell_vc.h"
#include "ui/kit/segmented_control.h"
#include "ui/league/my_team_standings_vc.h"
#include "ui/league/stats_cell_vc.h"

namespace ostrel {
namespace {

// Each standings section starts with its title and the column titles.
constexpr int standingsHeadRows = 2;
// Both Hall of Fame lists, players and coaches, use this text as their header while they are
// empty, so the panel still says something when it has no rows.
constexpr const char* noInductees = "No HOF Inductees Yet";
constexpr const char* recordsUnread = "Could Not Load Records";

// Copies a fixed list of names into strings that the caller owns. The vector's range constructor
// builds each string explicitly, because a string_view does not turn into a std::string by itself.
template <std::size_t N>
std::vector<std::string> codes(const std::array<std::string_view, N>& list) {
    return {list.begin(), list.end()};
}

}  // namespace

// Filters divTeams by the clubs of one section. Because it walks divTeams and not the club list,
// the rows come out best season score first within the section. Segment 0 reads a division and
// segment 1 a conference; any later segment, the bracket's included, takes the whole league. For
// the first two, a section beyond the list throws from at().
std::vector<SeasonRecord> MyTeamStandingsVC::standingsSection(int section) const {
    std::vector<std::string> clubs;
    const auto at = static_cast<std::size_t>(section);
    if (segment() == 0)
        clubs = codes(divisionTeams.at(at));
    else if (segment() == 1)
        clubs = codes(conferenceTeams.at(at));
    else
        clubs = codes(teamNameList);
    // The section keeps the standings order; no other order is applied.
    std::vector<SeasonRecord> rows;
    for (const SeasonRecord& r : divTeams)
        if (std::find(clubs.begin(), clubs.end(), r.teamName) != clubs.end()) rows.push_back(r);
    return rows;
}

// Segments past the second get the defense list. cellForRow caps its index into the kinds at 2 for
// the same reason, so the list and the kind given to the cell must keep the same order.
const Results<SeasonRecord>& MyTeamStandingsVC::powerList() const {
    if (segment() == 0) return ovrPowRank;
    if (segment() == 1) return offPowRank;
    return defPowRank;
}

// Keeps the order of hofPlyrs, so inductees with the most points lead each position. The section
// number is an index into positionList, and a position without inductees gives an empty section
// that still has its header.
std::vector<PlayerNew> MyTeamStandingsVC::hofSection(int section) const {
    const std::string_view position = positionList.at(static_cast<std::size_t>(section));
    std::vector<PlayerNew> players;
    for (const PlayerNew& p : hofPlyrs)
        if (p.basePosition == position) players.push_back(p);
    return players;
}

// True only when all three scopes, single game, season and career, hold at least one line. It
// queries the store on each call and stops at the first empty scope.
bool MyTeamStandingsVC::recordScopesFilled() const {
    for (const Query<GameStat>& scope : {singleGameLines(), seasonTotalLines(), careerLines()})
        if (store().fetch<GameStat>(scope, {}, 1).empty()) return false;
    return true;
}

// The row picks the scope (0 game, 1 season, any other all-time) and the section picks the
// category. The scope's map gives the key of the stored line, which is then looked up. Section 4,
// row 1, for example, looks up recordCategories[4] in topRecordsSeason. The result is empty when
// the map has no entry for the category.
std::optional<GameStat> MyTeamStandingsVC::recordLine(int section, int row) const {
    const std::map<std::string, std::string>& scope = row == 0   ? topRecordsGame
                                                      : row == 1 ? topRecordsSeason
                                                                 : topRecordsAll;
    const auto it = scope.find(std::string(recordCategories.at(std::size_t(section))));
    if (it == scope.end()) return std::nullopt;
    return store().find<GameStat>(it->second);
}

// Must agree with numberOfRows and titleForHeader, which receive the section numbers this allows.
// Where a list is empty or the records are not ready, one section remains so that its header can
// carry the message.
int MyTeamStandingsVC::numberOfSections(TableView& table) {
    if (&table == scoriGamesTable_) return 1;
    switch (panel()) {
        case standings:
            if (segment() == 0) return static_cast<int>(divisionNames.size());
            if (segment() == 1) return static_cast<int>(conferenceNames.size());
            return 1;
        case records:
            // Only the players' segment is split by position. With no inductees it falls through
            // to the single section whose header says so.
            if (navSelectedSub == 0 && segment() == 0 && !hofPlyrs.empty())
                return static_cast<int>(positionList.size());
            if (navSelectedSub == 1 && recordsUpdated)
                return static_cast<int>(recordCategories.size());
            return 1;
        default:
            return 1;
    }
}

int MyTeamStandingsVC::numberOfRows(TableView& table, int section) {
    if (&table == scoriGamesTable_) return static_cast<int>(selScoriGames.size());
    switch (panel()) {
        case standings:
            // The two heading rows are counted with the clubs, so a section of four clubs has 2 +
            // 4 = 6 rows.
            return standingsHeadRows + static_cast<int>(standingsSection(section).size());
        case power:
            return static_cast<int>(powerList().size());
        case teamStats:
            return static_cast<int>(divTeamsSorted.size());
        case playerStats:
            return static_cast<int>(filteredSeasonStatArray.size());
        case records:
            // Each category has one row per scope, but only once the records are built and every
            // scope has lines. Until then the section has no rows and shows its header alone.
            if (navSelectedSub == 1)
                return recordsUpdated && recordScopesFilled()
                           ? static_cast<int>(recordScopes.size())
                           : 0;
            if (navSelectedSub == 0 && segment() == 0)
                return hofPlyrs.empty() ? 0 : static_cast<int>(hofSection(section).size());
            if (navSelectedSub == 0) return static_cast<int>(hofStf.size());
            return static_cast<int>(teamBowls.size());
        default:
            return 0;
    }
}

std::optional<std::string> MyTeamStandingsVC::titleForHeader(TableView& table, int section) {
    if (&table == scoriGamesTable_ || panel() != records) return std::nullopt;
    // The order of these checks matters: finished records give the category name, then a failed
    // build is reported, and only then does the text depend on whether the scopes are filled. The
    // section number is used as an index only in the finished case, where numberOfSections
    // returned one section per category.
    if (navSelectedSub == 1) {
        if (recordsUpdated) return std::string(recordCategories.at(std::size_t(section)));
        if (recordsFailed()) return recordsUnread;
        return recordScopesFilled() ? "Loading...Please Be Patient" : "Will Appear Next Week";
    }
    if (navSelectedSub == 0 && segment() == 0)
        return hofPlyrs.empty() ? noInductees
                                : std::string(positionList.at(static_cast<std::size_t>(section)));
    if (navSelectedSub == 0) return hofStf.empty() ? noInductees : "Coach";
    if (teamBowls.empty()) return "No Bowl Winners Yet";
    return std::nullopt;
}

// Takes each row from the same list that numberOfRows counted, so a change to either must be made
// in both. Any list that changes size needs a reload before the table asks again.
TableViewCell& MyTeamStandingsVC::cellForRow(TableView& table, IndexPath indexPath) {
    const int row = indexPath.row;
    const auto at = static_cast<std::size_t>(row);
    if (&table == scoriGamesTable_) {
        auto& cell = table.dequeue<GameWeekCellVC>("gamecell");
        cell.configureScoriGame(selScoriGames.at(at), row);
        return cell;
    }
    switch (panel()) {
        case standings: {
            if (row == 0) {
                auto& cell = table.dequeue<StandingsCellVC>("StandingsDivTitle");
                const auto section = static_cast<std::size_t>(indexPath.section);
                if (segment() == 0)
                    cell.configureDivisionTitle(std::string(divisionNames.at(section)));
                else if (segment() == 1)
                    cell.configureDivisionTitle(std::string(conferenceNames.at(section)));
                else
                    cell.configureDivisionTitle("League");
                return cell;
            }
            if (row == 1) return table.dequeueReusableCell("StandingsTitle");
            auto& cell = table.dequeue<StandingsCellVC>("StandingsCell");
            // Rows 0 and 1 have already returned, so the unsigned subtraction cannot wrap. Row 5
            // shows the club at index 3 of its section.
            cell.configureStandings(standingsSection(indexPath.section).at(at - standingsHeadRows));
            return cell;
        }
        case power: {
            static constexpr const char* kinds[] = {"overall", "offense", "defense"};
            auto& cell = table.dequeue<StandingsCellVC>("PowerCell");
            cell.configurePowerRank(powerList()[at], kinds[std::min(segment(), 2)], row);
            return cell;
        }
        case teamStats: {
            auto& cell = table.dequeue<StatsCellVC>("StatsCell");
            cell.configureTeamStats(divTeamsSorted.at(at), navSelectedSub, segment(), row);
            return cell;
        }
        case playerStats: {
            auto& cell = table.dequeue<StatsCellVC>("StatsCell");
            cell.configureLeaderRow(filteredSeasonStatArray.at(at), navSelectedSub, segment(), row);
            return cell;
        }
        // panel() stays within 0 to 4 and the other four panels are handled above, so this branch
        // is the records panel.
        default: {
            if (navSelectedSub == 1) {
                auto& cell = table.dequeue<RecordCellVC>("RecordCell");
                // A category with no stored line still has its row, because numberOfRows counts
                // scopes and not lines. A default GameStat fills it.
                cell.configureRecord(
                    recordLine(indexPath.section, row).value_or(GameStat{}),
                    std::string(recordCategories.at(std::size_t(indexPath.section))), row);
                return cell;
            }
            if (navSelectedSub == 0) {
                auto& cell = table.dequeue<RecordCellVC>("HOFCell");
                // For players the row counts within the position's section; for coaches it counts
                // through the whole of hofStf, which has one section.
                if (segment() == 0)
                    cell.configureHofPlayer(hofSection(indexPath.section).at(at), row);
                else
                    cell.configureHofStaff(hofStf[at], row);
                return cell;
            }
            auto& cell = table.dequeue<RecordCellVC>("ChampsCell");
            cell.configureChampion(teamBowls[at], row);
            return cell;
        }
    }
}

std::optional<double> MyTeamStandingsVC::heightForRow(TableView& table, IndexPath indexPath) {
    if (&table == scoriGamesTable_) return std::nullopt;
    switch (panel()) {
        case standings:
            // The title row is 38 high, the column titles 26 and each club 32, so a section of
            // four clubs takes 38 + 26 + 4 * 32 = 192.
            return indexPath.row == 0 ? 38 : indexPath.row == 1 ? 26 : 32;
        case power:
            return 62;
        case records:
            return navSelectedSub == 0 ? 112 : navSelectedSub == 1 ? 80 : 64;
        default:
            return std::nullopt;
    }
}

// Writes the chosen record into selection() before it performs the segue, so the choice is in
// place by the time the segue runs. Rows that lead nowhere return without touching the selection.
void MyTeamStandingsVC::didSelectRow(TableView& table, IndexPath indexPath) {
    const auto at = static_cast<std::size_t>(indexPath.row);
    if (&table == scoriGamesTable_) {
        if (at >= selScoriGames.size()) return;
        selection().selectedGame = selScoriGames[at];
        return performSegue("showOtherGame", this);
    }
    // A club is opened by its iden, a champion by its name; one the store no longer has, or a
    // final that ended level, leads nowhere.
    auto openClub = [this](std::optional<TeamNew> club) {
        if (!club) return;
        selection().selectedTeam = *club;
        performSegue("showOtherTeam", this);
    };
    auto clubWithIden = [](const std::string& iden) {
        return store().first<TeamNew>(field(&TeamNew::iden) == iden);
    };
    switch (panel()) {
        case standings:
            // The title and column-title rows are not clubs. Returning here also keeps the
            // subtraction below from wrapping to a huge index.
            if (indexPath.row < standingsHeadRows) return;
            return openClub(clubWithIden(
                standingsSection(indexPath.section).at(at - standingsHeadRows).teamIden));
        case power:
            return openClub(clubWithIden(powerList()[at].teamIden));
        case teamStats:
            if (at < divTeamsSorted.size()) openClub(clubWithIden(divTeamsSorted[at].teamIden));
            return;
        case playerStats: {
            if (at >= filteredSeasonStatArray.size()) return;
            const auto player = store().find<PlayerNew>(filteredSeasonStatArray[at].playerIden);
            if (!player) return;
            selection().selectedPlayer = *player;
            return performSegue("showOtherPlayer", this);
        }
        case records:
            if (navSelectedSub == 1) {
                // A holder no longer among the players leads nowhere.
                const auto line = recordLine(indexPath.section, indexPath.row);
                // An empty record line, as drawn for a category without a holder, ends here as
                // well, since it gives no player to look up.
                const auto player = line ? store().find<PlayerNew>(line->playerIden) : std::nullopt;
                if (!player) return;
                selection().selectedPlayer = *player;
                return performSegue("showOtherPlayer", this);
            }
            if (navSelectedSub == 0 && segment() == 0) {
                if (hofPlyrs.empty()) return;
                // The row is relative to the position's section, so the section has to be filtered
                // again just as cellForRow did; indexing hofPlyrs directly would open a different
                // player.
                selection().selectedPlayer = hofSection(indexPath.section).at(at);
                return performSegue("showOtherPlayer", this);
            }
            if (navSelectedSub == 0) {
                if (hofStf.empty()) return;
                selection().selectedStaff = hofStf[at];
                return performSegue("showOtherStaff", this);
            }
            if (navSelectedSub >= 2) {
                const std::string winner = teamBowls[at].winnerName();
                if (winner == "Tie") return;
                openClub(store().first<TeamNew>(field(&TeamNew::name) == winner));
            }
            return;
        default:
            return;
    }
}

}  // namespace ostrel
