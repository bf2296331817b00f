/*
 * Status is settled by the first condition that holds, tested in a fixed order, with the contract
 * mood as the fallback once holdout, injury and suspension are ruled out. Development speed takes
 * two steps: the display setting may hide it, otherwise the growth entry for the current season is
 * matched against a table of bands. Both label functions share those steps and differ in where the
 * sheet comes from, one querying the store and the other scanning sheets the caller already holds.
 */
#include "players/player_status.h"

#include <limits>

#include "core/text_case.h"
#include "players/player_contracts.h"
#include "records/game_state.h"
#include "records/gm.h"

namespace ostrel {
namespace {

// As the limit of the last band it matches whatever growth the earlier rows let through.
constexpr Int beyondTopBand = std::numeric_limits<Int>::max();
constexpr const char* green = "RatDarkGreen";
constexpr const char* amber = "RatAmber";
constexpr const char* red = "RatDarkRed";

// Shown for his mood toward a contract, by his interest and whether he is the user's and
// under contract.
struct MoodRow {
    Int minInterest, maxInterest;
    const char* own;
    const char* other;
    const char* colourOwn;
    const char* colourOther;
};
// Limits are inclusive and the ranges don't overlap, so row order doesn't matter. Interest 100
// reads INTERESTED for another club's player, 101 already DUBIOUS.
constexpr MoodRow moodRows[] = {
    {100, 100, "CONTENT", "INTERESTED", green, green},
    {101, 120, "CONTENT", "DUBIOUS", green, amber},
    {0, 0, "UNHAPPY", "NOT INTERESTED", red, red},
};

// Development words by the season's growth entry (hundredths of a skill point).
struct DevRow {
    Int maxGrowth;
    std::vector<std::string> words;
};
// Each limit is the highest growth its row takes, and the first match wins, so the rows must stay
// in ascending order. Growth -251 is a fast decline, -250 a medium one, 0 is PEAK and 1 is already
// SLOW DEV.
const DevRow devRows[] = {
    {-251, {"DECLINE", "FAST"}}, {-101, {"DECLINE", "MED"}},
    {-1, {"DECLINE", "SLOW"}},   {0, {"PEAK"}},
    {75, {"SLOW DEV"}},          {150, {"NORMAL DEV"}},
    {250, {"QUICK DEV"}},        {beyondTopBand, {"SUPER DEV"}},
};

}  // namespace

std::array<std::string, 2> playerStatusText(const PlayerNew& player) {
    const GameState& state = gameState();
    if (player.tagHoldout) return {"HOLDOUT", red};
    if (player.injuryFlag) {
        // Sorted by week downwards, so the latest injury of this season is named. Without a stored
        // row the flag alone still gives INJURED.
        auto injury = store().first<Injury>(
            field(&Injury::playerIden) == player.iden && field(&Injury::season) == state.curSeason,
            {by(&Injury::week, false)});
        return {injury ? upperCase(injury->type) : "INJURED", red};
    }
    if (player.suspFlag) return {player.suspReason, red};

    const Int interest = playerContractInterest(player, state.userTeam);
    // A player on the user's team whose contract length is 0 gets the words meant for outsiders.
    const bool own = player.team == state.userTeam.name && player.length >= 1;
    for (const MoodRow& row : moodRows)
        if (interest >= row.minInterest && interest <= row.maxInterest)
            return {own ? row.own : row.other, own ? row.colourOwn : row.colourOther};
    return {"", green};  // interest is always 0 or 100 to 120
}

namespace {
bool devSpeedHidden(const PlayerNew& player) {
    const GameState& state = gameState();
    const Int setting = state.plyrDevDisplaySetting;
    // Setting 1 still shows the user's own players, except this season's draftees during week 0,
    // and shows nobody while no GenManSeason row exists. Setting 2 hides everyone.
    return setting >= 1 && (store().count<GenManSeason>() == 0 ||
                            (state.curWeek == 0 && player.draftSeason == state.curSeason) ||
                            player.team != state.userTeam.name || setting == 2);
}

std::vector<std::string> devSpeedFromSheet(const PlayerNew& player, const Skill* sheet) {
    const GameState& state = gameState();
    if (!sheet) return {"NORMAL DEV"};
    const Int year = state.curSeason - player.draftSeason;
    if (year < 0 || year >= static_cast<Int>(sheet->growthType.size())) return {"??"};
    const Int growth = sheet->growthType[static_cast<std::size_t>(year)];
    for (const DevRow& row : devRows)
        if (growth <= row.maxGrowth) return row.words;
    return {"??"};
}
}  // namespace

std::vector<std::string> playerDevSpeedLabel(const PlayerNew& player) {
    if (devSpeedHidden(player)) return {"??"};
    const auto sheet = store().first<Skill>(field(&Skill::season) == gameState().curSeason &&
                                            field(&Skill::playerIden) == player.iden);
    return devSpeedFromSheet(player, sheet ? &*sheet : nullptr);
}

std::vector<std::string> devSpeedLabelOf(const PlayerNew& player, std::span<const Skill> sheets) {
    if (devSpeedHidden(player)) return {"??"};
    for (const Skill& sheet : sheets)
        if (sheet.season == gameState().curSeason) return devSpeedFromSheet(player, &sheet);
    return devSpeedFromSheet(player, nullptr);
}

}  // namespace ostrel
