// Injuries during runs and passes: who is hurt, how badly and for how long, what the club's
// physio prevents or shortens, the play-by-play row, and the lineups rebuilt without him.
#include <algorithm>
#include <span>

#include "core/random.h"
#include "players/team_ratings.h"
#include "records/game_state.h"
#include "sim/game_engine.h"

namespace ostrel {

namespace {

// 8 is a serious injury; 1 to 7 minor ones of that many weeks.
constexpr std::array<Int, 12> injurySeverity{1, 2, 2, 2, 3, 3, 3, 4, 5, 6, 7, 8};
// Matches the last entry of injurySeverity, so one draw in twelve is serious.
constexpr Int seriousSeverity = 8;

// clang-format off
constexpr std::string_view oneWeek[] = {"Hamstring Strain", "Hamstring Strain", "Foot Sprain", "Ankle Sprain",
                                        "Concussion", "Calf Strain"};
// A name listed twice is drawn twice as often: Hamstring Strain fills two of these eight entries,
// a quarter of the draws.
constexpr std::string_view twoWeeks[] = {"Turf Toe",     "Hamstring Strain", "Hamstring Strain", "Foot Sprain",
                                         "Ankle Sprain", "Concussion",       "Groin Strain",     "Calf Strain"};
constexpr std::string_view threeWeeks[] = {"Turf Toe",    "Hamstring Strain", "Hamstring Strain", "Foot Sprain",
                                           "Ankle Sprain", "Concussion",      "Shoulder Sprain",  "Groin Strain",
                                           "Calf Strain"};
constexpr std::string_view fourWeeks[] = {"Turf Toe",     "Hamstring Strain", "Shoulder Sprain",   "Groin Strain",
                                          "Knee Sprain",  "Calf Strain",      "High Ankle Sprain"};
constexpr std::string_view fiveSixWeeks[] = {"Torn Hamstring", "Knee Sprain", "Broken Foot", "High Ankle Sprain"};
constexpr std::string_view sevenWeeks[] = {"Torn Hamstring", "Broken Foot", "High Ankle Sprain"};
constexpr std::string_view eightNineWeeks[] = {"Torn Hamstring", "Broken Foot"};
constexpr std::string_view tenToTwelveWeeks[] = {"Torn Shoulder", "Torn Bicep", "Torn Tricep"};
constexpr std::string_view thirteenWeeks[] = {"Torn Pectoral", "Torn Tricep"};
constexpr std::string_view fourteenFifteenWeeks[] = {"Torn Shoulder", "Torn Pectoral"};
constexpr std::string_view sixteenWeeks[] = {"Torn ACL", "Torn ACL", "Torn ACL", "Broken Leg", "Torn Pectoral"};
constexpr std::string_view seventeenToNineteenWeeks[] = {"Torn ACL", "Torn ACL", "Torn ACL", "Broken Leg"};
constexpr std::string_view twentyWeeks[] = {"Torn ACL", "Torn ACL", "Torn ACL", "Broken Leg", "Lisfranc"};

// Injury names by length in weeks, 1 to 20.
const std::array<std::span<const std::string_view>, 20> injuryNamesByWeeks{
    oneWeek,          twoWeeks,         threeWeeks,       fourWeeks,       fiveSixWeeks,
    fiveSixWeeks,     sevenWeeks,       eightNineWeeks,   eightNineWeeks,  tenToTwelveWeeks,
    tenToTwelveWeeks, tenToTwelveWeeks, thirteenWeeks,    fourteenFifteenWeeks, fourteenFifteenWeeks,
    sixteenWeeks,     seventeenToNineteenWeeks, seventeenToNineteenWeeks, seventeenToNineteenWeeks, twentyWeeks,
};
// clang-format on

constexpr std::string_view seriousOpeners[] = {
    "This doesn't look good for", "Teammates are circling around", "Real trouble here for"};
constexpr std::string_view seriousClosers[] = {
    "who looks in a lot of pain", "with medics coming on to help", "as the coaches look concerned"};
constexpr std::string_view minorPhrases[] = {"is being taken off the field",
                                             "has stayed down after the play", "is hurt here"};

// N is deduced from the array, so the draw covers a table of any length.
template <std::size_t N>
std::string pick(const std::string_view (&phrases)[N]) {
    return std::string(phrases[static_cast<std::size_t>(randomBelow(static_cast<Int>(N)))]);
}

}  // namespace

// Players outside the rotation have probInjury 0 from buildGameLineups and cannot be drawn. The
// club at possessionIdx risks its offence, the other club its defence.
bool GameEngine::isInjuryCandidate(const GameStatTemp& line) const {
    if (line.injured || line.probInjury <= 0) return false;
    if (line.team == gameTeamNames[static_cast<std::size_t>(possessionIdx)])
        return isOffensivePosition(line.playerPos);
    return line.team == gameTeamNames[static_cast<std::size_t>(1 - possessionIdx)] &&
           isDefensivePosition(line.playerPos);
}

// Each club's weights are running totals from zero, so sorting merges them. With away totals 20
// and 50 and home totals 30 and 60, a draw from 1 to 60 picks the 20 for 1-20, the 30 for 21-30,
// the 50 for 31-50 and the 60 for 51-60. Null means nobody can be hurt.
GameStatTemp* GameEngine::chooseInjuredLine() {
    std::vector<GameStatTemp*> candidates;
    for (GameStatTemp& line : gameLines)
        if (isInjuryCandidate(line)) candidates.push_back(&line);
    if (candidates.empty()) return nullptr;
    // The two clubs' cumulative weights interleave: each line wins the gap below its value.
    std::stable_sort(
        candidates.begin(), candidates.end(),
        [](const GameStatTemp* a, const GameStatTemp* b) { return a->probInjury < b->probInjury; });
    // Candidates have a weight of at least 1, so the range is never empty.
    const Int draw = randomInRange(1, candidates.back()->probInjury);
    for (GameStatTemp* line : candidates)
        if (line->probInjury >= draw) return line;
    return candidates.back();
}

// Better rehab widens the draw x that is taken off the length. A serious injury with baseWeeks 12
// and x 35 lasts 12 + 8 - 3 = 17 weeks; a minor one of severity 3 with x 45 lasts 3 - 2 = 1. The
// length never drops below 1, and a shortened serious injury still counts as serious.
InjuryOutcome injuryOutcome(Int severity, Int baseWeeks, Int rehab) {
    const Int x = randomBelow(rehab + 1);
    const Int weeks = severity == seriousSeverity ? baseWeeks + 8 - x / 10 : severity - x / 20;
    return {std::max<Int>(weeks, 1), severity == seriousSeverity};
}

// Prevention is on a much smaller scale than rehab, which is a plain average of three skills:
// injPrevent 70 with ALLavg 60 gives a prevention of 13.
PhysioValues physioValues(const StaffSkill& sheet) {
    return {(sheet.injPrevent + sheet.ALLavg) / 10,
            (sheet.rehabBone + sheet.rehabMuscle + sheet.ALLavg) / 3};
}

void GameEngine::checkInGameInjury() {
    static constexpr Int chanceBySetting[] = {0, 300, 150};
    const Int setting = gameState().injurySetting;
    if (setting == 0) return;
    // Setting 1 gives one chance in 300 per scrimmage play, setting 2 one in 150, and another
    // non-zero setting one in 100.
    if (randomBelow(setting >= 1 && setting <= 2 ? chanceBySetting[setting] : 100) != 0) return;

    GameStatTemp* hurt = chooseInjuredLine();
    if (!hurt || hurt->playerName.empty()) return;
    const std::size_t side = hurt->team == gameTeamNames[0] ? 0 : 1;
    const GameClub& club = clubs_[side];
    const std::size_t index = club.indexOf(hurt->playerIden);
    // The bounds test guards the lookup for a player missing from the club's list; he then counts
    // as a new injury.
    const bool recurrence = index < club.players.size() && club.players[index].playInjFlag;

    const Int severity = injurySeverity[static_cast<std::size_t>(randomBelow(12))];
    const Int baseWeeks = randomBelow(13);
    PhysioValues physio;
    if (const StaffNew* member = club.firstInRole("Head Physio"))
        if (const StaffSkill* sheet = club.sheetOf(*member)) physio = physioValues(*sheet);
    // Prevention 13 stops 13 of 101 draws. This comes before the log row and the line are touched,
    // so a prevented injury leaves no trace.
    if (randomBelow(101) < physio.prevention) return;

    const InjuryOutcome outcome = injuryOutcome(severity, baseWeeks, physio.rehab);
    // Lengths run from 1 to 20 weeks, since baseWeeks is at most 12 and the serious base is 8; the
    // table starts at index 0, hence the minus one.
    const auto& names = injuryNamesByWeeks[static_cast<std::size_t>(outcome.weeks - 1)];
    const std::string injury(
        names[static_cast<std::size_t>(randomBelow(static_cast<Int>(names.size())))]);

    GameLogNew& row = newLogRow("Injury");
    row.timeOnClock = snapTimeText();
    row.downPosition = "INJURY";
    row.yardChange = "";
    row.playType = "INJURY";
    row.playerIden = hurt->playerIden;
    const GameStatTemp* line = gameLineOfPlayer(hurt->playerIden);
    row.playerStats =
        line ? line->statSummary(curPlayType) : GameStatTemp{}.statSummary(curPlayType);
    const std::string who = hurt->playerName + " (" + hurt->playerPos + ") ";
    if (outcome.serious) {
        // Both phrases are drawn into variables first because the operands of + have no fixed
        // evaluation order, which would leave the order of the random draws open.
        const std::string opener = pick(seriousOpeners);
        const std::string closer = pick(seriousClosers);
        row.playDetail = "INJURY: " + opener + " " + who + closer +
                         (recurrence ? " - it looks like a reoccurance of existing injury"
                                     : " - it looks serious, potentially a " + injury);
    } else {
        row.playDetail = "INJURY: " + who + pick(minorPhrases) +
                         (recurrence ? " - it looks like he's worsened an existing injury"
                                     : " - it looks like a " + injury);
    }

    // Must be set before buildGameLineups, which reads this flag from the line and not from the
    // player's record, and so gives his place to the next man.
    hurt->injured = true;
    hurt->injuryNew = true;
    hurt->injuryType = injury;
    hurt->injuryLength = outcome.weeks;

    // The factors come last because buildTeamFactors reads the club's rating, which rerateClub may
    // just have changed.
    buildGameLineups();
    rerateClub(side);
    buildTeamFactors(side);
}

void GameEngine::rerateClub(std::size_t side) {
    GameClub& club = clubs_[side];
    // A club is rated afresh at most once a game; buildGameSetup empties rerated_ for the next
    // one.
    if (rerated_[side]) return;
    std::vector<const Skill*> sheets(club.players.size());
    // Sheet i belongs to player i, so both lists must keep the same order and length.
    for (std::size_t i = 0; i < sheets.size(); ++i) sheets[i] = club.sheetAt(i);
    const TeamRating fresh =
        rateHeldRoster(club.team.name, club.team.iden,
                       {club.players, sheets, club.firstInRole("Head Coach"), club.playbooks,
                        club.ratedByDepthChart});
    // The club's rating in play is updated for the rest of this game, while the copy in rerated_
    // leaves with the result.
    if (club.rating) takeRatings(*club.rating, fresh);
    rerated_[side] = fresh;
}

}  // namespace ostrel
