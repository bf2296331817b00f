// The plain JSON form of one player (52 keys, every one required) in which league data,
// random leagues and shared rosters carry players. Reading checks every value before the
// caller stores anything: a bad element rejects the whole document with a message naming the
// element and the key.
#pragma once

#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "store/record.h"

namespace ostrel {

struct PlayerSimple {
    std::string iden;
    // Face parts, the first the head ("Head" + tone + build).
    std::vector<std::string> appearance;
    std::string forename;
    std::string surname;
    Int age = 0;
    // His base position, one of the 15 codes.
    std::string position;
    // A club code, "Free Agent", or "Unallocated" from the generator.
    std::string teamID;
    Int teamNum = 0;
    // Rating points between his rating and his ceiling at the start of his career.
    Int potential = 0;
    // Yearly change from the draft season on, in hundredths of a skill point.
    std::vector<Int> growthType;
    Int discipline = 0;
    Int greed = 0;
    Int loyalty = 0;
    Int ambition = 0;
    Int intelligence = 0;
    Int vision = 0;
    Int decisions = 0;
    Int burst = 0;
    Int speed = 0;
    Int power = 0;
    Int agility = 0;
    Int stamina = 0;
    Int jumping = 0;
    Int injuryProne = 0;
    Int ballSecurity = 0;
    Int ballStrip = 0;
    Int skillMove = 0;
    Int sPassAcc = 0;
    Int mPassAcc = 0;
    Int dPassAcc = 0;
    Int throwOnRun = 0;
    Int catching = 0;
    Int routeRun = 0;
    Int releaseLine = 0;
    Int trucking = 0;
    Int elusiveness = 0;
    Int passBlock = 0;
    Int rushBlock = 0;
    Int tackle = 0;
    Int blockShedding = 0;
    Int manCover = 0;
    Int zoneCover = 0;
    Int kickAccuracy = 0;
    // His current overall rating.
    Int rating = 0;
    // Contract: years left (0 none), and the salary and guarantee of every year.
    Int length = 0;
    Int salary = 0;
    Int guarantee = 0;
    Int eSalary = 0;
    Int eGuarantee = 0;
    Int eLength = 0;
    Int draftSeason = 0;
    // Overall pick 0 to 223; 224 undrafted (-1 for an undrafted member of a past class).
    Int draftNum = 0;

    bool operator==(const PlayerSimple&) const = default;
};

// A whole-number key of the form with the values the game can use.
struct PlayerSimpleIntKey {
    std::string_view key;
    Int PlayerSimple::*member;
    Int low, high;
};

inline constexpr Int maxContractMoney = 1'000'000'000;

#define OSTREL_PLAYER_KEY(name, low, high)    \
    PlayerSimpleIntKey {                      \
#name, &PlayerSimple::name, low, high \
    }
// The 45 whole-number keys in the form's order.
inline constexpr PlayerSimpleIntKey playerSimpleIntKeys[] = {
    OSTREL_PLAYER_KEY(age, 16, 60),
    OSTREL_PLAYER_KEY(teamNum, 0, 99),
    OSTREL_PLAYER_KEY(potential, 0, 99),
    OSTREL_PLAYER_KEY(discipline, 0, 99),
    OSTREL_PLAYER_KEY(greed, 0, 99),
    OSTREL_PLAYER_KEY(loyalty, 0, 99),
    OSTREL_PLAYER_KEY(ambition, 0, 99),
    OSTREL_PLAYER_KEY(intelligence, 0, 99),
    OSTREL_PLAYER_KEY(vision, 0, 99),
    OSTREL_PLAYER_KEY(decisions, 0, 99),
    OSTREL_PLAYER_KEY(burst, 0, 99),
    OSTREL_PLAYER_KEY(speed, 0, 99),
    OSTREL_PLAYER_KEY(power, 0, 99),
    OSTREL_PLAYER_KEY(agility, 0, 99),
    OSTREL_PLAYER_KEY(stamina, 0, 99),
    OSTREL_PLAYER_KEY(jumping, 0, 99),
    OSTREL_PLAYER_KEY(injuryProne, 0, 99),
    OSTREL_PLAYER_KEY(ballSecurity, 0, 99),
    OSTREL_PLAYER_KEY(ballStrip, 0, 99),
    OSTREL_PLAYER_KEY(skillMove, 0, 99),
    OSTREL_PLAYER_KEY(sPassAcc, 0, 99),
    OSTREL_PLAYER_KEY(mPassAcc, 0, 99),
    OSTREL_PLAYER_KEY(dPassAcc, 0, 99),
    OSTREL_PLAYER_KEY(throwOnRun, 0, 99),
    OSTREL_PLAYER_KEY(catching, 0, 99),
    OSTREL_PLAYER_KEY(routeRun, 0, 99),
    OSTREL_PLAYER_KEY(releaseLine, 0, 99),
    OSTREL_PLAYER_KEY(trucking, 0, 99),
    OSTREL_PLAYER_KEY(elusiveness, 0, 99),
    OSTREL_PLAYER_KEY(passBlock, 0, 99),
    OSTREL_PLAYER_KEY(rushBlock, 0, 99),
    OSTREL_PLAYER_KEY(tackle, 0, 99),
    OSTREL_PLAYER_KEY(blockShedding, 0, 99),
    OSTREL_PLAYER_KEY(manCover, 0, 99),
    OSTREL_PLAYER_KEY(zoneCover, 0, 99),
    OSTREL_PLAYER_KEY(kickAccuracy, 0, 99),
    OSTREL_PLAYER_KEY(rating, 40, 99),
    OSTREL_PLAYER_KEY(length, 0, 7),
    OSTREL_PLAYER_KEY(salary, 0, maxContractMoney),
    OSTREL_PLAYER_KEY(guarantee, 0, maxContractMoney),
    OSTREL_PLAYER_KEY(eSalary, 0, maxContractMoney),
    OSTREL_PLAYER_KEY(eGuarantee, 0, maxContractMoney),
    OSTREL_PLAYER_KEY(eLength, 0, 7),
    OSTREL_PLAYER_KEY(draftSeason, 1900, 2999),
    OSTREL_PLAYER_KEY(draftNum, -1, 224),
};
#undef OSTREL_PLAYER_KEY
static_assert(std::size(playerSimpleIntKeys) == 45);

// The 33 traits and skills from "discipline" to "kickAccuracy", named like their Skill fields.
inline constexpr std::span<const PlayerSimpleIntKey> playerSimpleAttributeKeys{
    playerSimpleIntKeys + 3, 33};

// The growth list the development rules read: one entry per year since the draft, up to 30.
inline constexpr std::size_t playerGrowthYears = 31;

// Reads one form; a missing key, a value of another type or a value the game cannot use
// throws a DecodeException naming the key. Keys the form does not know are ignored.
PlayerSimple decodePlayerSimple(const JsonObjectReader& object);
// Reads a whole roster array; the first bad element rejects it.
std::vector<PlayerSimple> decodePlayerSimpleArray(const Json& document);

// All 52 keys, in the form's order.
nlohmann::ordered_json encodePlayerSimple(const PlayerSimple& player);
nlohmann::ordered_json encodePlayerSimpleArray(const std::vector<PlayerSimple>& players);

}  // namespace ostrel
