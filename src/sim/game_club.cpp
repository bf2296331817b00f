// Loading a club for a game in a few queries: the club, its players, their sheets, its staff
// and their sheets.
#include "sim/game_club.h"

#include <algorithm>

#include "store/projected_reads.h"
#include "store/game_state.h"
#include "store/ref_staff.h"
#include "store/store.h"

namespace ostrel {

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
    auto team = store().first<TeamNew>(field(&TeamNew::name) == name);
    OSTREL_CHECK(team.has_value(), "no club named " + name);
    club.team = std::move(*team);
    club.userClub = name == userClubName;
    const Int season = gameState().curSeason;

    club.players =
        fetchProjected(field(&PlayerNew::team) == name && field(&PlayerNew::suspFlag) == false &&
                           field(&PlayerNew::tagHoldout) == false,
                       {"iden", "forename", "surname", "age", "position", "basePosition",
                        "adaptability", "team", "curRatingOVR", "retireYear", "injuryFlag",
                        "playInjFlag", "suspFlag", "tagHoldout", "posOrder"});
    std::unordered_map<std::string, std::size_t> indexByIden;
    std::vector<std::string> idens;
    for (std::size_t i = 0; i < club.players.size(); ++i) {
        indexByIden.emplace(club.players[i].iden, i);
        idens.push_back(club.players[i].iden);
    }
    // By the players alone (a season holds the sheets of the whole league); each player's
    // sheets still come in the order they were made.
    std::vector<Skill> sheets = fetchProjected(
        field(&Skill::playerIden).in(idens),
        {"iden",         "playerIden",  "playerPosition", "playerTeam", "season",   "discipline",
         "intelligence", "vision",      "decisions",      "sPassAcc",   "mPassAcc", "dPassAcc",
         "ballSecurity", "injuryProne", "QBgunslinger",   "QBmanager",  "QBmobile", "RBblock",
         "RBpower",      "RBreceiving", "WRdeep",         "WRposs",     "TEblock",  "TEreceiving",
         "OLpass",       "OLrush",      "Dpass",          "Drush",      "Dcover",   "Dzone",
         "Dman",         "Kfg",         "Kleg",           "ALLmax",     "ALLavg",   "STret"},
        RowOrder::any);
    club.sheets.assign(club.players.size(), Skill{});
    club.hasSheet.assign(club.players.size(), false);
    for (Skill& sheet : sheets) {
        if (sheet.season != season) continue;
        const std::size_t index = indexByIden.at(sheet.playerIden);
        if (club.hasSheet[index]) continue;
        club.sheets[index] = std::move(sheet);
        club.hasSheet[index] = true;
    }

    // The user's club plays his depth chart; the others their best players.
    club.depthOrder.resize(club.players.size());
    for (std::size_t i = 0; i < club.depthOrder.size(); ++i) club.depthOrder[i] = i;
    const auto& players = club.players;
    std::stable_sort(club.depthOrder.begin(), club.depthOrder.end(),
                     [&](std::size_t a, std::size_t b) {
                         if (club.userClub && players[a].posOrder != players[b].posOrder)
                             return players[a].posOrder > players[b].posOrder;
                         return players[a].curRatingOVR > players[b].curRatingOVR;
                     });

    club.staff = std::move(staff);
    std::vector<std::string> staffIdens;
    for (const StaffNew& member : club.staff) staffIdens.push_back(member.iden);
    club.staffSheets.clear();
    for (StaffSkill& sheet : fetchProjected(field(&StaffSkill::staffIden).in(staffIdens),
                                            {"iden", "staffIden", "season", "discipline",
                                             "HCcoachMatch", "STcoachMatch", "injPrevent",
                                             "rehabBone", "rehabMuscle", "ALLavg"}))
        if (sheet.season == season) club.staffSheets.try_emplace(sheet.staffIden, std::move(sheet));
}

}  // namespace ostrel
