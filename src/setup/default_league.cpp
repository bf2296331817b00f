/*
 * Turns three league documents, or a generated league, into a committed one fitted to the chosen
 * start. Documents are decoded in the order clubs, players, staff, and the first that cannot be
 * read ends the build with a refusal before anything is written. Both ways then pass through
 * commitLeague and finishBuild, which applies the start date only to a league that was really
 * built.
 */
#include "setup/default_league.h"

#include "setup/random_league.h"
#include "setup/setup_progress.h"
#include "setup/start_date.h"

namespace ostrel {

// Compiled in from resources/ (see cmake/embed_text.cmake).
extern const std::string_view simpleTeamArray;
extern const std::string_view simplePlayerArray;
extern const std::string_view simpleStaffArray;

std::string_view defaultTeamDocument() {
    return simpleTeamArray;
}
std::string_view defaultPlayerDocument() {
    return simplePlayerArray;
}
std::string_view defaultStaffDocument() {
    return simpleStaffArray;
}

std::vector<TeamSimple> decodeTeamSimpleArray(std::string_view document) {
    return decodeArray<TeamSimple>(parseJson(document), "club", decodeTeamSimple);
}

std::vector<TeamSimple> defaultTeams() {
    return decodeTeamSimpleArray(simpleTeamArray);
}
std::vector<PlayerSimple> defaultPlayers() {
    return decodePlayerSimpleArray(parseJson(simplePlayerArray));
}
std::vector<StaffSimple> defaultStaff() {
    return decodeStaffDocument(simpleStaffArray);
}

// The reader keeps its result through its own captures; an empty return means that it succeeded.
// Only a DecodeException becomes text, and other exceptions pass through to the caller.
std::optional<std::string> leagueDataProblem(std::string_view what,
                                             const std::function<void()>& read) {
    try {
        read();
    } catch (const DecodeException& e) {
        return "The game's own " + std::string(what) + " data cannot be read: " + e.what();
    }
    return std::nullopt;
}

namespace {

// Fits the committed league to the start in one write and marks the build done.
LeagueOutcome finishBuild(LeagueOutcome outcome, Int startDateSel) {
    // A stopped or refused commit is handed on unchanged, and the start date is not applied.
    if (!outcome.built()) return outcome;
    // Catches a stop requested after commitLeague's last check. The rows already committed stay in
    // the store until the next commitLeague wipes them.
    if (setupStopped()) {
        setSetupProgress(0);
        return {LeagueOutcome::Kind::Stopped, {}};
    }
    store().write([&](WriteTx& tx) { adjustLeagueForStartDate(tx, startDateSel); });
    setSetupStage(4);
    setSetupProgress(setupProgressTotal);
    return outcome;
}

LeagueOutcome refused(std::string problem) {
    return {LeagueOutcome::Kind::Refused, std::move(problem)};
}

}  // namespace

LeagueOutcome buildDefaultLeague(Int startDateSel) {
    return buildLeagueFromDocuments(simpleTeamArray, simplePlayerArray, simpleStaffArray,
                                    startDateSel);
}

LeagueOutcome buildLeagueFromDocuments(std::string_view teams, std::string_view players,
                                       std::string_view staff, Int startDateSel) {
    SetupRosters league;
    if (auto problem =
            leagueDataProblem("club", [&] { league.teams = decodeTeamSimpleArray(teams); }))
        return refused(*problem);
    setSetupProgress(setupProgressTeamsRead);
    setSetupStage(2);
    if (auto problem = leagueDataProblem(
            "player", [&] { league.players = decodePlayerSimpleArray(parseJson(players)); }))
        return refused(*problem);
    if (auto problem =
            leagueDataProblem("staff", [&] { league.staff = decodeStaffDocument(staff); }))
        return refused(*problem);
    setSetupProgress(setupProgressLeagueRead);
    setSetupStage(3);
    return finishBuild(commitLeague(league.players, league.teams, league.staff), startDateSel);
}

// Nothing is decoded here, so no document can cause a refusal, but commitLeague still checks the
// generated lists and may refuse them.
LeagueOutcome buildRandomLeague(Int startDateSel) {
    const SetupRosters league = generateRandomLeague();
    return finishBuild(commitLeague(league.players, league.teams, league.staff), startDateSel);
}

}  // namespace ostrel
