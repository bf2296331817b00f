// Loading the clubs of a game in one query per kind of record: the clubs, their players, the
// players' sheets, the staff and the staff's sheets.
#include "sim/game_club.h"

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/save_check.h"
#include "players/team_ratings.h"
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

// The named fields of each club's records (clubQuery(name) selects them), read into the next
// records of the club's list, reusing the records the lists already hold (their other fields
// keep their defaults): set-up reads the same kinds of record for every game. A club at a time,
// by equality on an indexed field, so its records come in the order they were made and SQLite
// never trades the index for a scan of the whole table.
template <class R, class ClubQuery, class ListOf>
void readByClub(ClubQuery clubQuery, const std::vector<const FieldInfo*>& fields,
                std::span<const std::string> names, ListOf listOf,
                const std::function<std::vector<Int>*(std::size_t)>& rowidsOf = {}) {
    for (std::size_t club = 0; club < names.size(); ++club) {
        std::vector<R>& out = listOf(club);
        std::vector<Int>* rowids = rowidsOf ? rowidsOf(club) : nullptr;
        if (rowids) rowids->clear();
        std::size_t count = 0;
        selectProjected<R>(
            clubQuery(names[club]), fields, RowOrder::any,
            [&](Statement& stmt) {
                if (count == out.size()) out.emplace_back();
                readProjectedRow(stmt, fields, &out[count++]);
                if (rowids) rowids->push_back(stmt.columnInt(static_cast<int>(fields.size())));
            },
            rowids != nullptr);
        out.resize(count);
    }
}

// Each owner's first record of a season (a player's sheet, a staff member's), remembered from
// game to game by its iden and rowid. A record never changes owner or season, and an owner's
// later records come after his first, so a remembered record stays his first while it is
// there. Looked up by its rowid it costs one read of the table, where by its iden it costs a
// search of the index too, and the owner's records of every season he has played one each.
template <class R>
class FirstOfSeason {
  public:
    explicit FirstOfSeason(std::string R::*owner) : owner_(owner) {}

    // Hands each owner's first record of the season to onRow(owner's index, statement), whose
    // columns are `fields`: the record's iden, its owner and its season first.
    template <class OnRow>
    void read(Int season, const std::vector<std::string_view>& owners,
              const std::vector<const FieldInfo*>& fields, OnRow&& onRow) {
        OSTREL_CHECK(fields.size() >= 3 && fields[0]->name == "iden" && fields[2]->name == "season",
                     "iden, owner and season come first");
        if (file_ != selectedStoreFile()) {
            known_.clear();
            file_ = selectedStoreFile();
        }
        const int rowidColumn = static_cast<int>(fields.size());
        std::vector<bool> done(owners.size(), false);
        // Each owner's remembered record, found once: the rows' check below needs it again.
        std::vector<const Known*> knownAt(owners.size(), nullptr);
        std::string rowids = "[";
        std::unordered_map<Int, std::size_t> byRowid;
        for (std::size_t i = 0; i < owners.size(); ++i) {
            const auto it = known_.find(owners[i]);
            if (it == known_.end() || it->second.season != season) continue;
            if (!byRowid.emplace(it->second.rowid, i).second) continue;
            knownAt[i] = &it->second;
            if (rowids.size() > 1) rowids += ',';
            rowids += std::to_string(it->second.rowid);
        }
        rowids += ']';
        if (!byRowid.empty())
            selectProjected(
                Query<R>{"rowid IN (SELECT value FROM json_each(?))", {std::move(rowids)}}, fields,
                RowOrder::any,
                [&](Statement& stmt) {
                    const auto it = byRowid.find(stmt.columnInt(rowidColumn));
                    if (it == byRowid.end()) return;
                    const std::size_t i = it->second;
                    // The row is still the remembered record, of that owner and season.
                    if (done[i] || stmt.columnText(0) != knownAt[i]->iden ||
                        stmt.columnText(1) != owners[i] || stmt.columnInt(2) != season)
                        return;
                    done[i] = true;
                    onRow(i, stmt);
                },
                true);

        // The others by their owners alone, each one's records in the order they were made.
        std::vector<std::string_view> rest;
        std::unordered_map<std::string_view, std::size_t> byOwner;
        for (std::size_t i = 0; i < owners.size(); ++i)
            if (!done[i] && byOwner.emplace(owners[i], i).second) rest.push_back(owners[i]);
        if (rest.empty()) return;
        selectProjected(
            field(owner_).in(rest), fields, RowOrder::any,
            [&](Statement& stmt) {
                if (stmt.columnInt(2) != season) return;
                const auto it = byOwner.find(stmt.columnText(1));
                if (it == byOwner.end() || done[it->second]) return;
                done[it->second] = true;
                known_.insert_or_assign(std::string(it->first),
                                        Known{season, std::string(stmt.columnText(0)),
                                              stmt.columnInt(rowidColumn)});
                onRow(it->second, stmt);
            },
            true);
    }

  private:
    struct Known {
        Int season = 0;
        std::string iden;
        Int rowid = 0;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::string R::*owner_;
    std::string file_;
    std::unordered_map<std::string, Known, TextHash, std::equal_to<>> known_;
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
        projectedFields<StaffNew>({"iden", "team", "role", "curRatingOVR", "offStyle", "defStyle", "rbStyle"});
    readByClub<StaffNew>([](const std::string& name) { return field(&StaffNew::team) == name; },
                         fields, names, [&](std::size_t club) -> auto& { return staff[club]; });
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
                        if (club == names.size()) return;
                        OSTREL_SAVE_CHECK(!found[club], "two clubs named " + names[club]);
                        found[club] = true;
                        readProjectedRow(stmt, teamFields, &clubs[club].team);
                    });
    const GameState& state = gameState();
    const bool playoffs = state.curWeek > state.curSeasonLength;
    for (std::size_t club = 0; club < names.size(); ++club) {
        OSTREL_SAVE_CHECK(found[club], "no club named " + names[club]);
        GameClub& loaded = clubs[club];
        loaded.userClub = names[club] == userClubName;
        loaded.staff = std::move(staff[club]);
        loaded.rating = store().find<TeamRating>(loaded.team.rating.iden);
        loaded.ratedByDepthChart = ratedByDepthChart(names[club]);
        loaded.playoffSeeding.reset();
        if (playoffs) {
            static const auto seedingFields = projectedFields<SeasonRecord>({"seeding"});
            selectProjected(field(&SeasonRecord::season) == season &&
                                field(&SeasonRecord::teamIden) == loaded.team.iden,
                            seedingFields, RowOrder::insertion, [&](Statement& stmt) {
                                if (!loaded.playoffSeeding) loaded.playoffSeeding = stmt.columnInt(0);
                            });
        }
    }

    static const auto playerFields = projectedFields<PlayerNew>(
        {"iden", "forename", "surname", "age", "position", "basePosition", "adaptability", "team",
         "curRatingOVR", "retireYear", "injuryFlag", "playInjFlag", "irFlag", "suspFlag",
         "tagHoldout", "posOrder", "morale", "chemistry"});
    readByClub<PlayerNew>(
        [](const std::string& name) {
            return field(&PlayerNew::team) == name && field(&PlayerNew::suspFlag) == false &&
                   field(&PlayerNew::tagHoldout) == false;
        },
        playerFields, names, [&](std::size_t club) -> auto& { return clubs[club].players; },
        [&](std::size_t club) { return &clubs[club].playerRowids; });

    // Each player's first sheet of the season (a season holds the sheets of the whole league).
    std::vector<std::string_view> playerIdens;
    std::vector<std::pair<std::size_t, std::size_t>> playerPlaces;
    for (std::size_t club = 0; club < clubs.size(); ++club) {
        const std::size_t count = clubs[club].players.size();
        for (std::size_t i = 0; i < count; ++i) {
            playerIdens.push_back(clubs[club].players[i].iden);
            playerPlaces.emplace_back(club, i);
        }
        clubs[club].sheets.resize(count);
        clubs[club].hasSheet.assign(count, false);
    }
    static const auto sheetFields = projectedFields<Skill>(
        {"iden",       "playerIden",   "season",       "playerPosition", "playerTeam",
         "discipline", "intelligence", "vision",       "decisions",      "sPassAcc",
         "mPassAcc",   "dPassAcc",     "ballSecurity", "injuryProne",    "QBgunslinger",
         "QBmanager",  "QBmobile",     "RBpower",      "RBreceiving",    "WRdeep",
         "WRposs",     "TEreceiving",  "OLpass",       "OLrush",         "Dpass",
         "Kfg",        "Kleg",         "ALLavg",       "STret",          "RBblock",
         "TEblock",    "Drush",        "Dcover",       "Dzone",          "Dman",
         "ALLmax"});
    thread_local FirstOfSeason<Skill> playerSheets(&Skill::playerIden);
    playerSheets.read(season, playerIdens, sheetFields, [&](std::size_t i, Statement& stmt) {
        const auto [club, index] = playerPlaces[i];
        clubs[club].hasSheet[index] = true;
        readProjectedRow(stmt, sheetFields, &clubs[club].sheets[index]);
    });

    for (GameClub& club : clubs) {
        club.playbooks = heldPlaybooks(club.players);
        club.rushing = heldRushingClub(club.team.name, club.staff, club.players, club.userClub);
    }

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

    std::vector<std::string_view> staffIdens;
    std::vector<std::size_t> staffClubs;
    for (std::size_t club = 0; club < clubs.size(); ++club) {
        for (const StaffNew& member : clubs[club].staff) {
            staffIdens.push_back(member.iden);
            staffClubs.push_back(club);
        }
        clubs[club].staffSheets.clear();
    }
    static const auto staffSheetFields = projectedFields<StaffSkill>(
        {"iden", "staffIden", "season", "discipline", "HCcoachMatch", "STcoachMatch", "injPrevent",
         "rehabBone", "rehabMuscle", "ALLavg"});
    thread_local FirstOfSeason<StaffSkill> staffSheets(&StaffSkill::staffIden);
    staffSheets.read(season, staffIdens, staffSheetFields, [&](std::size_t i, Statement& stmt) {
        StaffSkill sheet;
        readProjectedRow(stmt, staffSheetFields, &sheet);
        clubs[staffClubs[i]].staffSheets.emplace(sheet.staffIden, std::move(sheet));
    });
}

}  // namespace ostrel
