/*
 * Rating changes are computed on demand from a player's season sheets, without writing to the
 * store. The out-of-position figure rates a local copy of this season's sheet at the new position
 * and subtracts a penalty, while the season-to-season figures subtract the second newest sheet
 * from the newest. Mentor scoring reduces one sheet to a number and keeps the best among
 * team-mates. The versions that query the store pass their rows to the ones working on sheets at
 * hand, so both follow the same rules.
 */
#include "players/position_change.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "players/ratings.h"
#include "records/game_state.h"
#include "store/store.h"

namespace ostrel {
namespace {

bool isOneOf(std::string_view value, std::initializer_list<std::string_view> options) {
    return std::find(options.begin(), options.end(), value) != options.end();
}

// The penalty of playing `position` for a player whose natural position is `base`.
Int positionOffset(std::string_view position, std::string_view base) {
    Int off = 4;
    // The base penalty is 4, and the later lines add to it. A WR at C gets 19 + 2 = 21 and at DT 4
    // + 15 + 2 = 21, while a TE at C or an OLB at DT gets 4 + 2 = 6.
    if (isOneOf(position, {"OT", "OG", "C"}) && !isOneOf(base, {"OT", "OG", "C", "TE"})) off = 19;
    if (isOneOf(position, {"DE", "DT"}) && !isOneOf(base, {"DE", "DT", "OLB"})) off += 15;
    if (isOneOf(position, {"DT", "C"})) off += 2;
    if (isOneOf(position, {"K", "P"})) off += 5;
    return off;
}

// His two latest sheets, newest first; fewer than two gives nothing to compare.
template <class Read>
Int changeBetweenLatest(const PlayerNew& player, std::span<const Skill> newestFirst, Read read) {
    // The two sheets are compared by place, not by season number, so the caller must pass them
    // newest first.
    if (player.retireYear >= 1 || newestFirst.size() < 2) return 0;
    return read(newestFirst[0]) - read(newestFirst[1]);
}

template <class Read>
Int changeSinceLastSeason(const PlayerNew& player, Read read) {
    if (player.retireYear >= 1) return 0;
    const auto rows = store().fetch<Skill>(field(&Skill::playerIden) == player.iden,
                                           {by(&Skill::season, false)}, 2);
    return changeBetweenLatest(player, rows, read);
}

}  // namespace

Int ovrChangeAtPosition(const PlayerNew& player) {
    // By his own few sheets: with the season in the query the store would walk the season's.
    std::optional<Skill> current;
    for (Skill& sheet : store().fetch<Skill>(field(&Skill::playerIden) == player.iden))
        if (sheet.season == gameState().curSeason) {
            current = std::move(sheet);
            break;
        }
    if (!current) return 0;
    // The position has to be replaced before the sheet is rated again, and ALLavg read after that.
    // The work is done on a local sheet, so the stored one keeps its own position and ratings.
    Skill copy = std::move(*current);
    copy.playerPosition = player.position;
    rateSkillArchetypes(copy);
    const Int off = positionOffset(player.position, player.basePosition);
    // Adaptability wins back one point per full 15, so 90 cancels the fixed 6. With ALLavg 80,
    // penalty 4 and adaptability 60 the rating is 80 - 4 - 6 + 4 = 74, and a current rating of 80
    // gives a change of -6. The floor of 40 applies to the rating, not to the change.
    const Int rating = std::max<Int>(copy.ALLavg - off - 6 + player.adaptability / 15, 40);
    return rating - player.curRatingOVR;
}

Int playerSkillChange(std::string_view key, const PlayerNew& player) {
    // Adaptability lives on the player, not on the sheet.
    if (key == "adaptability") return 0;
    return changeSinceLastSeason(player, [key](const Skill& s) { return s.skillValue(key); });
}

Int playerArchetypeChange(std::string_view key, const PlayerNew& player) {
    return changeSinceLastSeason(player, [key](const Skill& s) { return s.archetypeRating(key); });
}

Int archetypeChangeOf(std::string_view key, const PlayerNew& player,
                      std::span<const Skill> newestFirst) {
    return changeBetweenLatest(player, newestFirst,
                               [key](const Skill& s) { return s.archetypeRating(key); });
}

Int positionPeerBestRating(std::string_view team, std::string_view position,
                           std::string_view playerIden) {
    const std::vector<Skill> rows = store().fetch<Skill>(
        field(&Skill::playerTeam) == team && field(&Skill::playerPosition) == position &&
        field(&Skill::season) == gameState().curSeason);
    // The pointers refer into `rows`, which must stay alive and unresized until the score is
    // returned.
    std::vector<const Skill*> sheets;
    for (const Skill& row : rows) sheets.push_back(&row);
    return bestMentorScore(sheets, position, playerIden);
}

// Position and player are checked here as well, so callers may pass a whole club's sheets. The
// season is not checked and must already be right.
Int bestMentorScore(std::span<const Skill* const> sheets, std::string_view position,
                    std::string_view playerIden) {
    Int best = 0;
    for (const Skill* row : sheets)
        if (row->playerPosition == position && row->playerIden != playerIden)
            best = std::max(best, mentorScore(*row));
    return best;
}

Int mentorScore(const Skill& row) {
    // Three traits summing to 210 give 210 / 6 + 50 = 85; the cap of 49 on the first part keeps
    // character at 99 or less.
    const Int character =
        std::min<Int>((row.workEthic + row.loyalty + row.personality) / 6, 49) + 50;
    // Two years or fewer come out negative and are raised to 1. Three years give 5, five give 75,
    // and from six on the cap of 99 holds.
    Int experience = std::min<Int>(35 * row.playerExperience - 100, 99);
    if (experience <= 1) experience = 1;
    // The best past average counts, so a declining veteran keeps the peak he once reached.
    Int peakRating = row.ALLavg;
    for (Int past : row.ALLavgHistory) peakRating = std::max(peakRating, past);
    const Int peak = std::min<Int>(peakRating + 10, 99);
    // With character 85, experience 75 and peak 90 the score is 250 / 3 = 83. Limiting experience
    // to the peak stops long service from lifting a modest player.
    return std::min<Int>((character + std::min(experience, peak) + peak) / 3, 99);
}

}  // namespace ostrel
