/*
 * Carries the chosen players from the finished season into the one gameState().curSeason already
 * names. updatePlayersForNewSeason first maps each player to his finished sheet in one query, then
 * takes the players one by one: those off the listed teams are retired, the others get a new
 * sheet, an award row and a reset of their season fields. The sheet map points at stored rows, so
 * the skill history is pruned only after the last player has been copied. Recording the roll-over
 * stage comes last, when the work it stands for is done.
 */
#include "season/player_season_update.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/random.h"
#include "core/uuid.h"
#include "players/growth_schedule.h"
#include "players/roster_upkeep.h"
#include "records/game_state.h"
#include "season/new_season_rollover.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

// An exact match against teamFilterList; updatePlayer retires whoever fails it.
bool onActiveTeam(const std::string& team) {
    return std::find(teamFilterList.begin(), teamFilterList.end(), team) != teamFilterList.end();
}

// Returns 0 or a negative number to add to the budget. The career line is the one stored under
// season 0; exactly 1500 attempts still costs nothing. Beyond that the draw runs from 0 to 300, so
// a draw of 0 gives -300 and a draw of 300 gives 0.
Int workloadPenalty(WriteTx& tx, const PlayerNew& player) {
    if (player.basePosition != "RB") return 0;
    const GameStat* career = tx.first<GameStat>(field(&GameStat::playerIden) == player.iden &&
                                                field(&GameStat::season) == 0);
    if (!career || career->rushAtt <= workloadRushAttempts) return 0;
    return randomBelow(workloadMaxPenalty + 1) - workloadMaxPenalty;
}

// The finished season's sheet of each player (the first stored), read at once.
using FinishedSheets = std::unordered_map<std::string, const Skill*>;

FinishedSheets finishedSheets(WriteTx& tx) {
    FinishedSheets sheets;
    for (const Skill* sheet : tx.query<Skill>(field(&Skill::season) == gameState().curSeason - 1))
        sheets.try_emplace(sheet->playerIden, sheet);
    return sheets;
}

// The new season's sheet from the finished season's; nullopt when he has none.
std::optional<Skill> newSeasonSheet(WriteTx& tx, const PlayerNew& player,
                                    const FinishedSheets& sheets) {
    const Int season = gameState().curSeason;
    const auto found = sheets.find(player.iden);
    if (found == sheets.end()) return std::nullopt;
    const Skill* finished = found->second;
    Skill sheet = *finished;
    sheet.season = season;
    // Seasons since the draft, at most 30: drafted in 2020 and entering 2023 gives 3. The same
    // number picks the budget from growthType below.
    const Int years = std::min(season - player.draftSeason, maxPlayerExperience);
    sheet.playerExperience = years;
    // In the first season after his draft the sheet stored under season 0 supplies the earliest
    // history entry, so it must be pushed before the finished season's average.
    if (season == player.draftSeason + 1)
        if (const Skill* preDraft = tx.first<Skill>(field(&Skill::playerIden) == player.iden &&
                                                    field(&Skill::season) == 0))
            sheet.ALLavgHistory.push_back(preDraft->ALLavg);
    sheet.ALLavgHistory.push_back(sheet.ALLavg);
    // A player whose years run past the end of growthType has a base budget of 0.
    const Int budget = years >= 0 && years < static_cast<Int>(sheet.growthType.size())
                           ? storedSkillPoints(sheet.growthType[static_cast<std::size_t>(years)],
                                               "Skill.growthType")
                           : 0;
    // Replaces the copied leftover instead of adding to it; the workload cut can take the result
    // below 0.
    sheet.sznSkillPointsLeft = budget + workloadPenalty(tx, player);
    // The copy still carries the finished sheet's iden, so it needs one of its own before it is
    // stored.
    sheet.iden = newUuid();
    // The + 1 makes the upper bound reachable: three years of experience draw 0 to 3, ten or more
    // draw 0 to 10.
    const Int gain = randomBelow(std::min(sheet.playerExperience, maxYearlyInjuryProneGain) + 1);
    sheet.injuryProne = std::min<Int>(99, sheet.injuryProne + gain);
    return sheet;
}

void updatePlayer(WriteTx& tx, PlayerNew& player, const FinishedSheets& sheets) {
    const Int season = gameState().curSeason;
    if (!onActiveTeam(player.team)) {
        tx.update(player, [&](PlayerNew& p) {
            p.team = "Retired";
            p.retireYear = season;
            p.retiring = false;
        });
        return;
    }
    // Playing hurt is undone on the finished season's sheet before it is copied on.
    setPlayInjured(tx, player, false);
    std::optional<Skill> sheet = newSeasonSheet(tx, player, sheets);
    // Null when he had no finished sheet; he then still gets his award row and the field resets,
    // but no skill entry.
    const Skill* addedSheet = sheet ? &tx.add(std::move(*sheet)) : nullptr;
    Award award;
    award.playerIden = player.iden;
    award.playerPosition = player.basePosition;
    award.season = season;
    const Award& addedAward = tx.add(std::move(award));
    // One write of the wide row for the new season's fields and both new list entries.
    tx.update(player, [&](PlayerNew& p) {
        ++p.age;
        // The front entry of each list goes together with a contract year: length 3 with three
        // salaries becomes 2 with two. At length 0 both lists are left as they are.
        if (p.length > 0) {
            if (!p.salary.empty()) p.salary.erase(p.salary.begin());
            if (!p.guarantee.empty()) p.guarantee.erase(p.guarantee.begin());
        }
        p.length = std::max<Int>(p.length - 1, 0);
        p.tagFlag = false;
        p.offered = 0;
        p.tradeBlock = false;
        p.injuryFlag = false;
        p.injuryLen = 0;
        p.irFlag = false;
        p.irLen = 0;
        p.sznFantasyPoints = 0;
        if (addedSheet) p.skill.append(*addedSheet);
        p.award.append(addedAward);
    });
}

}  // namespace

// A retireYear of 0 marks a player who has not retired. With curSeason at 2025 a 2024 draftee is
// included and a 2025 one is not.
Query<PlayerNew> playersForNewSeason() {
    return field(&PlayerNew::retireYear) == 0 &&
           field(&PlayerNew::draftSeason) < gameState().curSeason;
}

void updatePlayersForNewSeason(WriteTx& tx, const std::vector<PlayerNew*>& players, Int& stage,
                               GameDetails& details) {
    const FinishedSheets sheets = finishedSheets(tx);
    for (PlayerNew* player : players) updatePlayer(tx, *player, sheets);
    pruneSkillHistory(tx);
    recordRolloverStage(tx, stage, details, rolloverStagePlayers);
}

}  // namespace ostrel
