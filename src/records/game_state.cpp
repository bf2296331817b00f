/*
 * Keeps one process-wide GameState in step with the stored GameDetails row. Loading runs from
 * store to memory: reloadGameState checks the calendar, then fills the club, calendar, settings
 * and repair list. Changes run the other way: the calendar setters assign a variable and write its
 * field in the caller's transaction, while saveSettings and storeTeamsToValidate copy out what
 * callers have already put in the state. The row is the lasting copy, so a mirrored variable
 * changed without its write is overwritten by the next reload.
 */
#include "records/game_state.h"

#include <string_view>

#include "core/fatal.h"
#include "core/save_check.h"
#include "records/draft_pick.h"
#include "records/field_rules.h"
#include "records/gm.h"
#include "store/slots.h"

namespace ostrel {

// Built on the first call. The reference stays good across resetGameState, which assigns over the
// same object.
GameState& gameState() {
    static GameState state;
    return state;
}

void resetGameState() {
    // The fresh value also draws a new currentGameIden. Its settings are the struct's own defaults
    // (levelSetting 0), not those of GameDetails (level 1), so reloadSettings must follow before
    // they mean anything for a save.
    gameState() = GameState{};
}

// Lives outside GameState, so a reset leaves it as it is; its atomics would also rule out the
// whole-object assignment made there.
SetupProgress& setupProgress() {
    static SetupProgress progress;
    return progress;
}

std::optional<GameDetails> firstGameDetails() {
    return store().first<GameDetails>();
}

std::optional<GameDetails> builtLeagueDetails() {
    // Tested first, so the store is not read while no slot is selected.
    if (selectedStoreFile().empty()) return std::nullopt;
    std::optional<GameDetails> details = firstGameDetails();
    if (!details || details->season == 0) return std::nullopt;
    return details;
}

std::optional<std::string> whySaveCannotGoOn() {
    const std::string file = selectedStoreFile();
    if (file.empty()) return std::nullopt;
    const StoreOpenResult look = inspectSlotFile(file);
    // A change another program cut short is undone by the load.
    if (look || look.state == StoreFileState::Interrupted) return std::nullopt;
    switch (look.state) {
        case StoreFileState::Missing:
            return look.message;
        // The saves the slot offers to delete.
        case StoreFileState::Damaged:
        case StoreFileState::Older:
            return "The save must be mended or deleted before it can be played again.";
        default:
            return "The save must be mended before it can be played again.";
    }
}

void reloadUserTeam() {
    auto gm = store().first<GenMan>();
    TeamNew club = gm ? teamNamed(gm->team) : TeamNew{};
    // Every screen of the game draws the club's colours: a save they cannot be read from is
    // refused as it loads, not half-way through a screen.
    checkColorList(club.color);
    // Assigned only once the check has passed, so a refused club leaves the earlier userTeam in
    // place.
    gameState().userTeam = std::move(club);
}

// For a first season of 2026 the last accepted season is 2026 + 300 = 2326, and 2327 gives the
// clause. The lower bound is earliestFirstSeason, not the league's own first season.
std::optional<std::string> seasonReachBreach(Int initialSeason, Int season) {
    if (season == 0 ||
        (season >= earliestFirstSeason && season <= initialSeason + careerSeasonsReach))
        return std::nullopt;
    return "which is outside the reach of a league first played in " +
           std::to_string(initialSeason);
}

// A 17-week season accepts weeks up to 17 + 4 + 1 = 22; week 23 gives the clause. There is no
// lower bound here: checkReach leaves that to the field rule of week.
std::optional<std::string> weekReachBreach(Int seasonLength, Int week) {
    if (week <= seasonLength + playoffWeeks + 1) return std::nullopt;
    return "which is past the roll-over of a " + std::to_string(seasonLength) + "-week season";
}

namespace {

// Filled by position in reloadGameState. All members are Int, so a changed order here compiles but
// checks values against the wrong rules.
struct Calendar {
    Int initialSeason, season, seasonLength, week, stage, draftPickIndex;
};

// Season 0 is a new game not built yet. A season's weeks, and the rules that walk them,
// follow the stored length. Each value keeps the rule the save's look holds it to (a file
// changed since its look is caught here), and the season and week their reach from the first
// season and the season's length.
void checkReach(const Calendar& c) {
    // The member pointer only finds the rule; the value comes from the Calendar. A field without a
    // rule is a fault of the program, while a broken rule is damage of the save.
    const auto check = [](Int GameDetails::*member, Int value) {
        const FieldRule* rule = fieldRuleOf(member);
        OSTREL_CHECK(rule, "no field rule for a GameDetails field of the calendar");
        if (auto breach = ruleBreach(*rule, value))
            OSTREL_SAVE_DAMAGE("GameDetails." + std::string(rule->field) + " holds " +
                               std::to_string(value) + ", " + *breach);
    };
    // Each limit is checked before the value that depends on it: first season before season,
    // season length before week.
    check(&GameDetails::initialSeasonGame, c.initialSeason);
    check(&GameDetails::season, c.season);
    if (auto breach = seasonReachBreach(c.initialSeason, c.season))
        OSTREL_SAVE_DAMAGE("GameDetails.season holds " + std::to_string(c.season) + ", " + *breach);
    check(&GameDetails::seasonLength, c.seasonLength);
    check(&GameDetails::week, c.week);
    // The clause completes the message, as in "GameDetails.week holds 23, which is past the
    // roll-over of a 17-week season".
    if (auto breach = weekReachBreach(c.seasonLength, c.week))
        OSTREL_SAVE_DAMAGE("GameDetails.week holds " + std::to_string(c.week) + ", " + *breach);
    check(&GameDetails::preSeasonWeek, c.stage);
    check(&GameDetails::draftPickIndex, c.draftPickIndex);
}

}  // namespace

void reloadGameState() {
    auto details = firstGameDetails();
    if (details)
        checkReach({details->initialSeasonGame, details->season, details->seasonLength,
                    details->week, details->preSeasonWeek, details->draftPickIndex});
    // Placed before the early return, so a store without GameDetails still sets userTeam, and
    // before the assignments, so a club refused for its colours leaves the calendar variables
    // untouched.
    reloadUserTeam();
    if (!details) return;
    GameState& s = gameState();
    s.curPreSeasonWeek = details->preSeasonWeek;
    s.curWeek = details->week;
    s.curSeason = details->season;
    s.curSeasonLength = details->seasonLength;
    // Replaces the whole map, so these keys must match those of GameState's initial map.
    s.firedStaffFlags = {{"Head Coach", details->firedStaffHC},
                         {"Off Co-ord", details->firedStaffOC},
                         {"Def Co-ord", details->firedStaffDC},
                         {"Head Scout", details->firedStaffScout},
                         {"Physio", details->firedStaffPhysio}};
    s.curDraftPickIndex = details->draftPickIndex;
    reloadSettings(*details);
    s.initialSeason = details->initialSeasonGame;
    s.teamsToValidate.clear();
    std::string_view listed = details->teamsToValidate;
    // Splits at commas and skips empty names: "A,,B" gives A, then an empty piece at comma 0, then
    // B, where no comma is left and the loop breaks. A trailing comma leaves an empty view, which
    // ends the loop.
    while (!listed.empty()) {
        const std::size_t comma = listed.find(',');
        if (comma != 0) s.teamsToValidate.emplace_back(listed.substr(0, comma));
        if (comma == std::string_view::npos) break;
        listed.remove_prefix(comma + 1);
    }
}

// The reverse of the split in reloadGameState, so a club name must not contain a comma. An empty
// list is stored as "" and reads back as no clubs.
void storeTeamsToValidate(WriteTx& tx) {
    std::string joined;
    for (const std::string& club : gameState().teamsToValidate) {
        if (!joined.empty()) joined += ',';
        joined += club;
    }
    updateGameDetails(tx, [&](GameDetails& d) { d.teamsToValidate = std::move(joined); });
}

// Mirrors saveSettings field by field; a new setting needs its line in both.
void reloadSettings(const GameDetails& details) {
    GameState& s = gameState();
    s.levelSetting = details.level;
    s.injurySetting = details.injury;
    s.scoutSetting = details.scout;
    s.rosterSizeSetting = details.rosterSize;
    s.salaryCapOn = details.salaryCap;
    s.staffCapOn = details.staffCap;
    s.draftRatDisplayOn = details.draftRatDisplay;
    s.plyrDevDisplaySetting = details.plyrDevDisplay;
    s.quickResignDisplayOn = details.quickResignDisplay;
    s.maxPotentialOn = details.maxPotential;
    s.sznYearDisplaySetting = details.sznYearDisplay;
}

void setCurSeason(WriteTx& tx, Int season) {
    gameState().curSeason = season;
    updateGameDetails(tx, [&](GameDetails& d) { d.season = season; });
}

// No reach is checked here: a week too far is only refused at the next reload.
void setCurWeek(WriteTx& tx, Int week) {
    gameState().curWeek = week;
    updateGameDetails(tx, [&](GameDetails& d) { d.week = week; });
}

void setCurPreSeasonWeek(WriteTx& tx, Int stage) {
    gameState().curPreSeasonWeek = stage;
    updateGameDetails(tx, [&](GameDetails& d) { d.preSeasonWeek = stage; });
}

// The length also moves the last week a reload accepts: 23 for 18 weeks, 22 for 17.
void setCurSeasonLength(WriteTx& tx, Int length) {
    gameState().curSeasonLength = length;
    updateGameDetails(tx, [&](GameDetails& d) { d.seasonLength = length; });
}

void setCurDraftPickIndex(WriteTx& tx, Int index) {
    gameState().curDraftPickIndex = index;
    updateGameDetails(tx, [&](GameDetails& d) { d.draftPickIndex = index; });
}

// Writes all the settings, changed or not, so they must have been loaded from this save first;
// otherwise defaults replace the stored choices.
void saveSettings(WriteTx& tx) {
    const GameState& s = gameState();
    updateGameDetails(tx, [&](GameDetails& d) {
        d.level = s.levelSetting;
        d.injury = s.injurySetting;
        d.scout = s.scoutSetting;
        d.rosterSize = s.rosterSizeSetting;
        d.salaryCap = s.salaryCapOn;
        d.staffCap = s.staffCapOn;
        d.draftRatDisplay = s.draftRatDisplayOn;
        d.plyrDevDisplay = s.plyrDevDisplaySetting;
        d.quickResignDisplay = s.quickResignDisplayOn;
        d.maxPotential = s.maxPotentialOn;
        d.sznYearDisplay = s.sznYearDisplaySetting;
    });
}

}  // namespace ostrel
