// What the engine reads of one club for a game, loaded once at set-up: the club with its rating
// and playoff seeding, its players who may take part (suspended and holding-out players never
// do) with their sheets of the season and playbooks, and its staff with their sheets. A game
// reads the store nowhere else: the lineup rebuilds and the club's new rating after an injury
// come from these copies, so the game can be played on any thread. The club, its players, the
// staff and their sheets hold only the fields a game reads; a club loaded again reuses the
// records it holds.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "players/sim_units.h"
#include "players/user_club.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"

namespace ostrel {

struct GameClub {
    TeamNew team;
    bool userClub = false;
    // Its linked rating; an injury replaces it with the club rated afresh.
    std::optional<TeamRating> rating;
    // Its seeding of the season, read in the playoffs only (none: no season record).
    std::optional<Int> playoffSeeding;
    // The players' playbooks, and whether its rating follows the user's depth chart.
    std::vector<Playbook> playbooks;
    bool ratedByDepthChart = false;
    // In the store's order; depthOrder lists their indexes as the lineup takes them.
    std::vector<PlayerNew> players;
    // Each player's row, by his index.
    std::vector<Int> playerRowids;
    std::vector<std::size_t> depthOrder;
    std::vector<StaffNew> staff;
    // How it shares its carries, from the players and staff above.
    RushingClub rushing;

    // The sheet of the current season (the first one) of player `index`, or null.
    const Skill* sheetAt(std::size_t index) const {
        return hasSheet[index] ? &sheets[index] : nullptr;
    }
    // The staff member's sheet of the current season (the first one), or null.
    const StaffSkill* sheetOf(const StaffNew& member) const;
    // The index of the player with that iden, or players.size().
    std::size_t indexOf(const std::string& playerIden) const;
    // The first staff member in the role, or null.
    const StaffNew* firstInRole(std::string_view role) const;
    // On the club, healthy or cleared to play injured.
    static bool available(const PlayerNew& player);

    std::vector<Skill> sheets;  // by player index
    std::vector<bool> hasSheet;
    std::unordered_map<std::string, StaffSkill> staffSheets;
};

// Loads the club of that name into `club`; the store must hold it.
void loadGameClub(GameClub& club, const std::string& name, const std::string& userClubName);
// Loads the clubs of those names, one per entry of `clubs`, with each club's staff already read
// (loadClubStaff) so set-up reads it only once; the store must hold them.
void loadGameClubs(std::span<GameClub> clubs, std::span<const std::string> names,
                   const std::string& userClubName, std::span<std::vector<StaffNew>> staff);

// The club's staff, in the store's order.
std::vector<StaffNew> loadClubStaff(const std::string& name);
// The staff of each of those clubs into the list of the same entry.
void loadClubStaff(std::span<const std::string> names, std::span<std::vector<StaffNew>> staff);
// Whether some role of the staff list has nobody in it.
bool hasVacantStaffRole(const std::vector<StaffNew>& staff);

}  // namespace ostrel
