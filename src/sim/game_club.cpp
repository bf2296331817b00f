// Loading a club for a game in a few queries: the club, its players, their sheets, its staff
// and their sheets.
#include "sim/game_club.h"

#include <algorithm>

#include "store/game_state.h"
#include "store/projected_reads.h"
#include "store/ref_staff.h"
#include "store/store.h"

namespace ostrel {

namespace {

// Column i of the row into the i-th field of the record.
void readRow(Statement& stmt, const std::vector<const FieldInfo*>& fields, void* record) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->read(stmt, static_cast<int>(i), record);
}

// The named fields of every record matching q, read into the records `out` already holds (their
// other fields keep their defaults): set-up reads the same kinds of record for every game.
template <class R>
void readProjected(std::vector<R>& out, const Query<R>& q,
                   const std::vector<const FieldInfo*>& fields) {
    std::size_t count = 0;
    selectProjected(q, fields, RowOrder::insertion, [&](Statement& stmt) {
        if (count == out.size()) out.emplace_back();
        readRow(stmt, fields, &out[count++]);
    });
    out.resize(count);
}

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

std::vector<StaffNew> loadClubStaff(const std::string& name) {
    return fetchProjected(field(&StaffNew::team) == name,
                          {"iden", "team", "role", "curRatingOVR", "offStyle", "defStyle"});
}

bool hasVacantStaffRole(const std::vector<StaffNew>& staff) {
    return std::any_of(staffRoleList.begin(), staffRoleList.end(), [&](std::string_view role) {
        return std::none_of(staff.begin(), staff.end(),
                            [&](const StaffNew& member) { return member.role == role; });
    });
}

void loadGameClub(GameClub& club, const std::string& name, const std::string& userClubName) {
    loadGameClub(club, name, userClubName, loadClubStaff(name));
}

void loadGameClub(GameClub& club, const std::string& name, const std::string& userClubName,
                  std::vector<StaffNew> staff) {
    static const auto teamFields = projectedFields<TeamNew>({"iden", "name", "rating"});
    bool found = false;
    selectProjected(field(&TeamNew::name) == name, teamFields, RowOrder::insertion,
                    [&](Statement& stmt) {
                        if (!found) readRow(stmt, teamFields, &club.team);
                        found = true;
                    });
    OSTREL_CHECK(found, "no club named " + name);
    club.userClub = name == userClubName;
    const Int season = gameState().curSeason;

    static const auto playerFields = projectedFields<PlayerNew>(
        {"iden", "forename", "surname", "age", "position", "basePosition", "adaptability", "team",
         "curRatingOVR", "retireYear", "injuryFlag", "playInjFlag", "suspFlag", "tagHoldout",
         "posOrder"});
    readProjected(club.players,
                  field(&PlayerNew::team) == name && field(&PlayerNew::suspFlag) == false &&
                      field(&PlayerNew::tagHoldout) == false,
                  playerFields);
    const std::size_t count = club.players.size();
    // Player indexes by iden, sorted for lookups by the sheets' owner.
    std::vector<std::pair<std::string_view, std::size_t>> byIden(count);
    std::vector<std::string_view> idens(count);
    for (std::size_t i = 0; i < count; ++i) {
        byIden[i] = {club.players[i].iden, i};
        idens[i] = club.players[i].iden;
    }
    std::sort(byIden.begin(), byIden.end());

    // By the players alone (a season holds the sheets of the whole league); each player's
    // sheets still come in the order they were made, and the first of the season is his.
    static const auto sheetFields = projectedFields<Skill>(
        {"iden",         "playerIden",  "playerPosition", "playerTeam", "season",   "discipline",
         "intelligence", "vision",      "decisions",      "sPassAcc",   "mPassAcc", "dPassAcc",
         "ballSecurity", "injuryProne", "QBgunslinger",   "QBmanager",  "QBmobile", "RBblock",
         "RBpower",      "RBreceiving", "WRdeep",         "WRposs",     "TEblock",  "TEreceiving",
         "OLpass",       "OLrush",      "Dpass",          "Drush",      "Dcover",   "Dzone",
         "Dman",         "Kfg",         "Kleg",           "ALLmax",     "ALLavg",   "STret"});
    constexpr int ownerColumn = 1, seasonColumn = 4;  // "playerIden" and "season" above
    club.sheets.resize(count);
    club.hasSheet.assign(count, false);
    selectProjected(
        field(&Skill::playerIden).in(idens), sheetFields, RowOrder::any, [&](Statement& stmt) {
            if (stmt.columnInt(seasonColumn) != season) return;
            const std::string_view owner = stmt.columnText(ownerColumn);
            const auto it = std::lower_bound(
                byIden.begin(), byIden.end(), owner,
                [](const auto& entry, std::string_view key) { return entry.first < key; });
            OSTREL_CHECK(it != byIden.end() && it->first == owner,
                         "a sheet of no player of the club");
            if (club.hasSheet[it->second]) return;
            club.hasSheet[it->second] = true;
            readRow(stmt, sheetFields, &club.sheets[it->second]);
        });

    // The user's club plays his depth chart; the others their best players.
    club.depthOrder.resize(count);
    for (std::size_t i = 0; i < count; ++i) club.depthOrder[i] = i;
    const auto& players = club.players;
    std::stable_sort(club.depthOrder.begin(), club.depthOrder.end(),
                     [&](std::size_t a, std::size_t b) {
                         if (club.userClub && players[a].posOrder != players[b].posOrder)
                             return players[a].posOrder > players[b].posOrder;
                         return players[a].curRatingOVR > players[b].curRatingOVR;
                     });

    club.staff = std::move(staff);
    std::vector<std::string_view> staffIdens;
    staffIdens.reserve(club.staff.size());
    for (const StaffNew& member : club.staff) staffIdens.push_back(member.iden);
    static const auto staffSheetFields = projectedFields<StaffSkill>(
        {"iden", "staffIden", "season", "discipline", "HCcoachMatch", "STcoachMatch", "injPrevent",
         "rehabBone", "rehabMuscle", "ALLavg"});
    club.staffSheets.clear();
    for (StaffSkill& sheet :
         fetchProjected(field(&StaffSkill::staffIden).in(staffIdens), staffSheetFields))
        if (sheet.season == season) club.staffSheets.try_emplace(sheet.staffIden, std::move(sheet));
}

}  // namespace ostrel
