// The game-state and settings variables every subsystem reads while a save is played. They
// mirror the save's GameDetails: reloaded from it by the between-phase screen, and written
// back by whatever moves the calendar or changes a setting.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "records/game_details.h"
#include "records/team.h"
#include "store/store.h"

namespace ostrel {

struct GameState {
    // Calendar and progress.
    Int curSeason = 2026;
    Int curWeek = 1;
    Int curPreSeasonWeek = 0;
    Int curSeasonLength = 0;
    Int curDraftPickIndex = 0;
    Int initialSeason = 2026;
    bool slotLoadFlag = false;
    std::map<std::string, bool> firedStaffFlags{{"Head Coach", false},
                                                {"Off Co-ord", false},
                                                {"Def Co-ord", false},
                                                {"Head Scout", false},
                                                {"Physio", false}};
    std::string gmNewTeamName;
    bool newGameViewFlag = false;
    std::string currentGameIden = newUuid();
    Int salaryCapAmount = 0;
    std::map<std::string, std::vector<Int>> positionSalaryRange;
    std::vector<std::string> teamsToValidate;
    // The user's club: the one GenMan.team names (a blank club until the save's GM is known),
    // set by reloadUserTeam.
    TeamNew userTeam;
    // The word of the last contract answer: "Yes", "Close" or "No".
    std::string offerResponse;
    std::map<std::string, std::vector<Int>> teamRankCache;

    // Settings.
    Int levelSetting = 0;
    Int injurySetting = 0;
    Int scoutSetting = 0;
    Int rosterSizeSetting = 0;
    Int plyrDevDisplaySetting = 0;
    Int sznYearDisplaySetting = 0;
    bool salaryCapOn = true;
    bool staffCapOn = true;
    bool draftRatDisplayOn = true;
    bool quickResignDisplayOn = true;
    bool maxPotentialOn = true;
};

// The first week of a new league.
inline constexpr Int startWeek = 1;

// How far a save's calendar reaches. The weeks: the regular season's, the four playoff weeks
// and the week after the final that waits for the roll-over. The off-season's stages end at
// the draft. A league starts in a season of this era, and no career is played for centuries:
// every rule that walks the seasons of a career walks at most these.
inline constexpr Int longestRegularSeason = 18;
inline constexpr Int playoffWeeks = 4;
inline constexpr Int lastOffSeasonStage = 6;
inline constexpr Int earliestFirstSeason = 1900;
inline constexpr Int latestFirstSeason = 2200;
inline constexpr Int careerSeasonsReach = 300;
// The roll-over's stage that moves the calendar into the new season's off-season, and its
// last stage.
inline constexpr Int rolloverCalendarStage = 2;
inline constexpr Int rolloverLastStage = 16;

// Why a current season lies outside the reach of a league first played in `initialSeason`, as
// a clause that follows it ("which is outside ..."), or nothing; season 0 is a new game.
std::optional<std::string> seasonReachBreach(Int initialSeason, Int season);
// Why a week lies past the roll-over of a season of `seasonLength` weeks, likewise, or nothing.
std::optional<std::string> weekReachBreach(Int seasonLength, Int week);

GameState& gameState();
// Back to the initial values, so nothing of another save leaks into the next one.
void resetGameState();

// Set-up progress, written by the league build on its own thread and read by a timer.
struct SetupProgress {
    std::atomic<float> progress{0};
    std::atomic<bool> importCheck{false};
    std::atomic<int> stage{0};
};
SetupProgress& setupProgress();

// The first GameDetails of the selected store, if any.
std::optional<GameDetails> firstGameDetails();
// The same when a slot is selected and its league is built (its season set); nothing otherwise
// (the title, the slots, a new game not built yet).
std::optional<GameDetails> builtLeagueDetails();
// Why the selected save cannot be played on as it stands, judged as its slot shows it (the
// look at the file, and damage a failure found in it in this run), in the player's words:
// nothing when the slot lets it be loaded, or no save is selected. It reads the whole file, so
// it is asked after a failure only.
std::optional<std::string> whySaveCannotGoOn();
// Sets userTeam to the club the save's GM manages (a blank club when there is none).
void reloadUserTeam();
// Reloads the user's club, then the calendar and settings variables from the save's GameDetails.
// A calendar beyond the game's reach is a damaged save (DamagedSave), and nothing is reloaded.
void reloadGameState();
// The eleven gameplay-settings variables from a GameDetails.
void reloadSettings(const GameDetails& details);
// Applies change to the save's GameDetails inside the caller's write (nothing when none exists).
template <class F>
void updateGameDetails(WriteTx& tx, F&& change) {
    if (GameDetails* details = tx.first<GameDetails>())
        tx.update(*details, std::forward<F>(change));
}

// Calendar steps: set the variable and write the same GameDetails field at once.
void setCurSeason(WriteTx& tx, Int season);
// Stores the game state's teamsToValidate in the save, inside the caller's write.
void storeTeamsToValidate(WriteTx& tx);
void setCurWeek(WriteTx& tx, Int week);
void setCurPreSeasonWeek(WriteTx& tx, Int stage);
void setCurSeasonLength(WriteTx& tx, Int length);
void setCurDraftPickIndex(WriteTx& tx, Int index);
// Writes every settings variable into the save's GameDetails.
void saveSettings(WriteTx& tx);

}  // namespace ostrel
