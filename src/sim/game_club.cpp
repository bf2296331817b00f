// Loading the clubs of a game in one query per kind of record: the clubs, their players, the
// players' sheets, the staff and the staff's sheets.
#include "sim/game_club.h"

#include <algorithm>
#include <span>

#include "records/game_state.h"
#include "store/projected_reads.h"
#include "store/store.h"
#include "tables/staff.h"

namespace ostrel {

namespace {

// The index of the name in names (a row's club), or names.size().
std::size_t clubIndex(std::span<const std::string> names, std::string_view name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// The named fields of every record matching q, each read into the next record of its club's list
// (by the text of column clubColumn, an indexed field, so each club's records come in the order
// they were made), reusing the records the lists already hold (their other fields keep their
// defaults): set-up reads the same kinds of record for every game.
template <class R, class ListOf>
void readByClub(const Query<R>& q, const std::vector<const FieldInfo*>& fields, int clubColumn,
                std::span<const std::string> names, ListOf listOf) {
    std::vector<std::size_t> counts(names.size());
    selectProjected(q, fields, RowOrder::any, [&](Statement& stmt) {
        const std::size_t club = clubIndex(names, stmt.columnText(clubColumn));
        OSTREL_CHECK(club < names.size(), "a record of no club of the game");
        std::vector<R>& out = listOf(club);
        if (counts[club] == out.size()) out.emplace_back();
        readProjectedRow(stmt, fields, &out[counts[club]++]);
    });
    for (std::size_t club = 0; club < names.size(); ++club) listOf(club).resize(counts[club]);
}

// Owners' idens with where their records go, sorted for lookups by a row's owner.
template <class Place>
class OwnerIndex {
  public:
    void add(std::string_view iden, Place place) { entries_.emplace_back(iden, place); }
    void sort() { std::sort(entries_.begin(), entries_.end()); }
    std::vector<std::string_view> idens() const {
        std::vector<std::string_view> out;
        out.reserve(entries_.size());
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }
    Place at(std::string_view iden) const {
        const auto it = std::lower_bound(
            entries_.begin(), entries_.end(), iden,
            [](const auto& entry, std::string_view key) { return entry.first < key; });
        OSTREL_CHECK(it != entries_.end() && it->first == iden, "a sheet of nobody in the game");
        return it->second;
    }

  private:
    std::vector<std::pair<std::string_view, Place>> entries_;
};

}  // namespace

const StaffSkill* GameClub::sheetOf(const StaffNew& member) const {
    auto it = staffSheets.find(member.iden);
    return it == staffSheets.end() ? nullptr : &it->second;
}

std::size_t GameClub::indexOf(const std::string& playerIden) const {
    for (std::size_t i = 0; i < players.size(); ++i)
        if (players[i].iden == playerIden) return i;
    return players.size();
}

const StaffNew* GameClub::firstInRole(std::string_view role) const {
    for (const StaffNew& member : staff)
        if (member.role == role) return &member;
    return nullptr;
}

bool GameClub::available(const PlayerNew& player) {
    return (!player.injuryFlag || player.playInjFlag) && !player.suspFlag && !player.tagHoldout;
}

void loadClubStaff(std::span<const std::string> names, std::span<std::vector<StaffNew>> staff) {
    static const auto fields =
        projectedFields<StaffNew>({"iden", "team", "role", "curRatingOVR", "offStyle", "defStyle"});
    constexpr int teamColumn = 1;
    readByClub<StaffNew>(
        field(&StaffNew::team).in(names), fields, teamColumn,
        names, [&](std::size_t club) -> auto& { return staff[club]; });
}

std::vector<StaffNew> loadClubStaff(const std::string& name) {
    std::vector<StaffNew> staff;
    loadClubStaff({&name, 1}, {&staff, 1});
    return staff;
}

bool hasVacantStaffRole(const std::vector<StaffNew>& staff) {
    return std::any_of(staffRoleList.begin(), staffRoleList.end(), [&](std::string_view role) {
        return std::none_of(staff.begin(), staff.end(),
                            [&](const StaffNew& member) { return member.role == role; });
    });
}

void loadGameClub(GameClub& club, const std::string& name, const std::string& userClubName) {
    std::vector<StaffNew> staff = loadClubStaff(name);
    loadGameClubs({&club, 1}, {&name, 1}, userClubName, {&staff, 1});
}

void loadGameClubs(std::span<GameClub> clubs, std::span<const std::string> names,
                   const std::string& userClubName, std::span<std::vector<StaffNew>> staff) {
    OSTREL_CHECK(clubs.size() == names.size() && staff.size() == names.size(),
                 "one name and one staff list per club");
    const Int season = gameState().curSeason;
    std::vector<bool> found(names.size(), false);
    static const auto teamFields = projectedFields<TeamNew>({"iden", "name", "rating"});
    constexpr int nameColumn = 1;
    selectProjected(field(&TeamNew::name).in(names), teamFields, RowOrder::any,
                    [&](Statement& stmt) {
                        const std::size_t club = clubIndex(names, stmt.columnText(nameColumn));
                        if (club == names.size() || found[club]) return;
                        found[club] = true;
                        readProjectedRow(stmt, teamFields, &clubs[club].team);
                    });
    for (std::size_t club = 0; club < names.size(); ++club) {
        OSTREL_CHECK(found[club], "no club named " + names[club]);
        clubs[club].userClub = names[club] == userClubName;
        clubs[club].staff = std::move(staff[club]);
    }

    static const auto playerFields = projectedFields<PlayerNew>(
        {"iden", "forename", "surname", "age", "position", "basePosition", "adaptability", "team",
         "curRatingOVR", "retireYear", "injuryFlag", "playInjFlag", "suspFlag", "tagHoldout",
         "posOrder"});
    constexpr int playerTeamColumn = 7;
    readByClub<PlayerNew>(
        field(&PlayerNew::team).in(names) && field(&PlayerNew::suspFlag) == false &&
            field(&PlayerNew::tagHoldout) == false,
        playerFields, playerTeamColumn,
        names, [&](std::size_t club) -> auto& { return clubs[club].players; });

    // By the players alone (a season holds the sheets of the whole league); each player's
    // sheets still come in the order they were made, and the first of the season is his.
    OwnerIndex<std::pair<std::size_t, std::size_t>> playerPlaces;
    for (std::size_t club = 0; club < clubs.size(); ++club) {
        const std::size_t count = clubs[club].players.size();
        for (std::size_t i = 0; i < count; ++i)
            playerPlaces.add(clubs[club].players[i].iden, {club, i});
        clubs[club].sheets.resize(count);
        clubs[club].hasSheet.assign(count, false);
    }
    playerPlaces.sort();
    static const auto sheetFields = projectedFields<Skill>(
        {"playerPosition", "playerIden",   "playerTeam",  "season",       "discipline",
         "intelligence",   "vision",       "decisions",   "sPassAcc",     "mPassAcc",
         "dPassAcc",       "ballSecurity", "injuryProne", "QBgunslinger", "QBmanager",
         "QBmobile",       "RBpower",      "RBreceiving", "WRdeep",       "WRposs",
         "TEreceiving",    "OLpass",       "OLrush",      "Dpass",        "Kfg",
         "Kleg",           "ALLavg",       "STret"});
    constexpr int ownerColumn = 1, seasonColumn = 3;  // "playerIden" and "season" above
    selectProjected(field(&Skill::playerIden).in(playerPlaces.idens()), sheetFields, RowOrder::any,
                    [&](Statement& stmt) {
                        if (stmt.columnInt(seasonColumn) != season) return;
                        const auto [club, index] = playerPlaces.at(stmt.columnText(ownerColumn));
                        GameClub& owner = clubs[club];
                        if (owner.hasSheet[index]) return;
                        owner.hasSheet[index] = true;
                        readProjectedRow(stmt, sheetFields, &owner.sheets[index]);
                    });

    // The user's club plays his depth chart; the others their best players.
    for (GameClub& club : clubs) {
        club.depthOrder.resize(club.players.size());
        for (std::size_t i = 0; i < club.depthOrder.size(); ++i) club.depthOrder[i] = i;
        const auto& players = club.players;
        std::stable_sort(club.depthOrder.begin(), club.depthOrder.end(),
                         [&](std::size_t a, std::size_t b) {
                             if (club.userClub && players[a].posOrder != players[b].posOrder)
                                 return players[a].posOrder > players[b].posOrder;
                             return players[a].curRatingOVR > players[b].curRatingOVR;
                         });
    }

    OwnerIndex<std::size_t> staffPlaces;
    for (std::size_t club = 0; club < clubs.size(); ++club) {
        for (const StaffNew& member : clubs[club].staff) staffPlaces.add(member.iden, club);
        clubs[club].staffSheets.clear();
    }
    staffPlaces.sort();
    static const auto staffSheetFields = projectedFields<StaffSkill>(
        {"iden", "staffIden", "season", "discipline", "HCcoachMatch", "STcoachMatch", "injPrevent",
         "rehabBone", "rehabMuscle", "ALLavg"});
    for (StaffSkill& sheet :
         fetchProjected(field(&StaffSkill::staffIden).in(staffPlaces.idens()), staffSheetFields))
        if (sheet.season == season)
            clubs[staffPlaces.at(sheet.staffIden)].staffSheets.try_emplace(sheet.staffIden,
                                                                           std::move(sheet));
}

}  // namespace ostrel
