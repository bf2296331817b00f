/*
 * Turns a player's records into the words and numbers of his card, reading the store and the game
 * state without changing either. The rating rows start from ratingSheet, which picks one sheet,
 * and pass through rowsOf, which keeps the keys of a fixed table that have a value. The contract,
 * release and career functions choose their wording by the first rule that matches, so the order
 * of their tests is part of the result. The injury lengths and the grid rows are worked out from
 * the current week and season.
 */
#include "ui/player/player_vc_texts.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "core/format.h"
#include "records/game_state.h"
#include "records/team.h"

namespace ostrel {
namespace {

// The views point at string literals, which last for the whole program; rowsOf copies them into
// strings for the rows it returns.
struct KeyLabel {
    std::string_view key;
    std::string_view label;
};

// The card's names of the archetype ratings, in the order it lists them.
constexpr KeyLabel archetypeRows[] = {
    {"QBgunslinger", "Gunslinger"},
    {"QBmanager", "Game Manager"},
    {"QBmobile", "Mobile"},
    {"RBblock", "Blocking"},
    {"RBpower", "Power Run"},
    {"RBreceiving", "Receiving"},
    {"WRdeep", "Deep Threat"},
    {"WRposs", "Possession"},
    {"TEblock", "Blocking"},
    {"TEreceiving", "Receiving"},
    {"OLpass", "Pass Block"},
    {"OLrush", "Run Block"},
    {"Dpass", "Pass Rush"},
    {"Drush", "Run Stuff"},
    {"Dcover", "Pass Coverage"},
    {"Dzone", "Zone Coverage"},
    {"Dman", "Man Coverage"},
    {"Kfg", "Clutch Kicker"},
    {"Kleg", "Big Leg"},
};
// Stops the build when a row is added or dropped without this count being changed too.
static_assert(std::size(archetypeRows) == 19);

// The technique skills, in the order the card lists them.
constexpr KeyLabel techniqueRows[] = {
    {"ballSecurity", "Ball Security"},
    {"ballStrip", "Ball Stripping"},
    {"skillMove", "Skill Moves"},
    {"sPassAcc", "Short Pass"},
    {"mPassAcc", "Medium Pass"},
    {"dPassAcc", "Deep Pass"},
    {"throwOnRun", "Throw On Run"},
    {"catching", "Catching"},
    {"routeRun", "Route Running"},
    {"releaseLine", "Release"},
    {"trucking", "Trucking"},
    {"elusiveness", "Elusiveness"},
    {"passBlock", "Pass Block"},
    {"rushBlock", "Run Block"},
    {"tackle", "Tackle"},
    {"blockShedding", "Block Shedding"},
    {"manCover", "Man Coverage"},
    {"zoneCover", "Zone Coverage"},
    {"kickAccuracy", "Kick Accuracy"},
};
static_assert(std::size(techniqueRows) == 19);

// The team name that marks a player without a club; contractStatement compares it with
// player.team.
constexpr const char* freeAgent = "Free Agent";
// A contract this long leaves nothing to talk about yet.
constexpr Int longContractYears = 7;
// Draftees of these last seasons still play their rookie deals.
constexpr Int rookieDealSeasons = 2;
constexpr Int premiumInterest = 101;
constexpr Int playoffRounds = 4;

// Keeps the table's order and drops each key whose value is below 1. No position is tested here:
// the values of the sheet alone decide which rows a player gets.
template <class Value>
std::vector<RatingRow> rowsOf(std::span<const KeyLabel> table, Value&& value) {
    std::vector<RatingRow> rows;
    for (const KeyLabel& row : table)
        if (const Int v = value(row.key); v >= 1)
            rows.push_back({std::string(row.label), std::to_string(v), std::string(row.key)});
    return rows;
}

// A share as a whole percentage, cut toward zero and never above 100.
Int percentOf(double share) {
    return std::min<Int>(static_cast<Int>(std::trunc(share * 100)), 100);
}
// Raises a divisor of 0 to 1, so a career without attempts gives 0 / 1 = 0 instead of a division
// by zero.
Int guard(Int divisor) {
    return std::max<Int>(divisor, 1);
}
// 17 of 26 is 0.6538, which is cut to "65%". A part larger than the whole stops at "100%".
std::string percentText(Int part, Int whole) {
    return std::to_string(
               percentOf(static_cast<double>(part) / static_cast<double>(guard(whole)))) +
           "%";
}
// 450 over 100 hands 4.5 to the formatter, which keeps one decimal; a count of 0 divides by 1.
std::string averageText(Int total, Int count) {
    return fixedHalfEven(static_cast<double>(total) / static_cast<double>(guard(count)), 1);
}
std::string pairText(Int first, Int second) {
    return std::to_string(first) + "-" + std::to_string(second);
}

}  // namespace

// A retireYear below 1 marks an active player. If he has no sheet for the current season he gets a
// blank one, not last season's.
Skill ratingSheet(const PlayerNew& player) {
    std::optional<Skill> sheet =
        player.retireYear < 1 ? store().first<Skill>(field(&Skill::playerIden) == player.iden &&
                                                     field(&Skill::season) == gameState().curSeason)
                              : store().first<Skill>(field(&Skill::playerIden) == player.iden,
                                                     {by(&Skill::ALLavg, false)});
    return sheet.value_or(Skill{});
}

std::vector<RatingRow> positionRatingRows(const PlayerNew& player) {
    const Skill sheet = ratingSheet(player);
    return rowsOf(archetypeRows, [&](std::string_view key) { return sheet.archetypeRating(key); });
}

std::vector<RatingRow> techniqueRatingRows(const PlayerNew& player) {
    const Skill sheet = ratingSheet(player);
    std::vector<RatingRow> rows =
        rowsOf(techniqueRows, [&](std::string_view key) { return sheet.skillValue(key); });
    // Taken from the player's record rather than the sheet, and added after the filter, so it is
    // listed even at 0 and the list is never empty.
    rows.push_back({"Adaptability", std::to_string(player.adaptability), "adaptability"});
    return rows;
}

bool draftRatingsHidden(const PlayerNew& player) {
    const GameState& state = gameState();
    return state.curWeek == 0 && player.draftSeason == state.curSeason && !state.draftRatDisplayOn;
}

// Returns at the first rule that matches. Retirement and the rookie deal are settled before
// interest is looked at; interest is then read differently for the user's club, a free agent and a
// player of another club.
std::string contractStatement(const PlayerNew& player, Int interest) {
    const GameState& state = gameState();
    const std::string& user = state.userTeam.name;
    if (player.retiring) return "I'm going to retire at the end of the season";
    if (player.retireYear >= 1)
        return "My legs have gone. I'm coming out of retirement for no-one!";
    // In season 2030 this takes in draft seasons from 2028 on. He must also have a club, at least
    // one year of contract and a draftNum of 0 or more; a negative one skips the rule.
    if (player.draftSeason >= state.curSeason - rookieDealSeasons && player.team != freeAgent &&
        player.length >= 1 && player.draftNum >= 0)
        return "Can't extend until final year of rookie contract";
    if (player.team == user) {
        // Comes before the interest tests, so a contract of 7 years or more gives this answer at
        // any interest.
        if (player.length >= longContractYears)
            return "I'm not currently interested in extending my contract";
        if (interest == 0)
            return "'I'm not interested in extending my contract. I want to win Championships and "
                   "I don't think I can do that here!'";
        if (interest >= premiumInterest)
            return "'It'll need to be a great offer for me to extend my contract!'";
        return "'I'm interested in signing a new contract. Make me an offer.'";
    }
    if (player.team == freeAgent) {
        if (interest == 0)
            return "'I'm not interested in joining. I want to win Championships and I don't think "
                   "I can do that here'";
        if (interest >= premiumInterest)
            return "'It'll need to be a great offer for me to join " + user + "'";
        return "'I'm interested in joining " + user + ". Make me an offer!'";
    }
    // For a player of another club there is no premium answer: any interest other than 0 gives the
    // same line.
    if (interest == 0)
        return "'I'm not interested in joining. I want to win Championships and I don't think a "
               "trade would help that.'";
    return "'I'm interested in joining you in a trade'";
}

std::string releaseCostText(Int deadCap) {
    return "$" + millionsRounded(deadCap) + "M";
}

// The sign picks the wording, and a negative amount is turned positive for the refund, so the text
// shows no minus sign.
std::string releaseImpactText(Int deadCap) {
    if (deadCap == 0) return "No Cap Impact";
    if (deadCap > 0) return "Cost of $" + millionsRounded(deadCap) + "m";
    return "Refund of $" + millionsRounded(-deadCap) + "m";
}

// Adds up all the lines first, then picks three figures by position. With no lines the totals are
// those of a fresh GameStat, and guard keeps the ratios defined.
std::array<CareerStat, 3> careerSummary(const std::string& basePosition,
                                        const std::vector<GameStat>& careerLines) {
    GameStat t;  // the sums of his career lines
    // Goes through the member pointers in boxScoreCounters, so a counter added to that table is
    // summed without a change here.
    for (const GameStat& line : careerLines)
        for (const BoxScoreCounter& counter : boxScoreCounters)
            t.*counter.member += line.*counter.member;
    // Snaps are summed separately and must not also stand in boxScoreCounters, or they would count
    // twice.
    for (const GameStat& line : careerLines) t.snap += line.snap;
    const auto count = [](Int n) { return formatWithCommas(n); };
    const std::string& p = basePosition;
    // Rushing is added to passing: 30 passing and 4 rushing touchdowns with 10 interceptions read
    // "34-10".
    if (p == "QB")
        return {{{"YARDS", count(t.passYd + t.rushYd)},
                 {"COMP%", percentText(t.passComp, t.passAtt)},
                 {"TD-INT", pairText(t.passTD + t.rushTD, t.passInt)}}};
    if (p == "RB")
        return {{{"YARDS", count(t.recYd + t.rushYd)},
                 {"YPC", averageText(t.rushYd, t.rushAtt)},
                 {"TD-FUM", pairText(t.recTD + t.rushTD, t.fumbleLost)}}};
    if (p == "WR" || p == "TE")
        return {{{"REC", count(t.recComp)},
                 {"YARDS", count(t.recYd + t.rushYd)},
                 {"TD-FUM", pairText(t.recTD + t.rushTD, t.fumbleLost)}}};
    if (p == "C" || p == "OT" || p == "OG") {
        // Sacks and tackles for loss per snap: 6 and 9 over 1000 snaps give 0.015, so 100 - 1.5 =
        // 98.5 is cut to 98%.
        const double lost =
            static_cast<double>(t.offSack + t.offTFL) / static_cast<double>(guard(t.snap));
        const Int kept = std::min<Int>(static_cast<Int>(std::trunc(100 - lost * 100)), 100);
        return {{{"SACKS", count(t.offSack)},
                 {"TFLS", count(t.offTFL)},
                 {"PROTECT", std::to_string(kept) + "%"}}};
    }
    if (p == "DE" || p == "DT" || p == "OLB")
        return {{{"SACKS", count(t.defSack)},
                 {"TFLS", count(t.defTackleLoss)},
                 {"TACKLE", count(t.defTackle)}}};
    if (p == "CB" || p == "MLB" || p == "S")
        return {{{"SACKS", count(t.defSack)},
                 {"INT", count(t.defInt)},
                 {"TACKLE", count(t.defTackle)}}};
    // A field goal counts three points and a kick after a touchdown one: 25 and 30 make 105.
    if (p == "K")
        return {{{"POINTS", count(t.patComp + 3 * t.fgComp)},
                 {"FG%", percentText(t.fgComp, t.fgAtt)},
                 {"PAT%", percentText(t.patComp, t.patAtt)}}};
    // Any position not named above gets the punting figures.
    return {{{"PUNTS", count(t.puntAtt)},
             {"YARDS", count(t.puntYd)},
             {"AVG", averageText(t.puntYd, t.puntAtt)}}};
}

// With a regular season of 17 weeks, week 5 leaves 17 + 4 - 5 = 16 and week 21 leaves 0.
Int weeksLeftInSeason() {
    const GameState& state = gameState();
    return state.curSeasonLength + playoffRounds - state.curWeek;
}

// The comparison is strict: with 16 weeks left, 16 is still written as a number and 17 becomes
// "SZN".
std::string injuryLengthText(Int weeks) {
    return weeks > weeksLeftInSeason() ? "SZN" : std::to_string(weeks);
}

std::string weeksText(Int weeks) {
    return std::to_string(weeks) + (weeks <= 1 ? " Week" : " Weeks");
}

GridRows statisticsGridRows(const PlayerNew& player, bool career) {
    const GameState& state = gameState();
    // One row per week up to the current one, so at week 0 the grid has just its header and total.
    if (!career) return {false, state.curSeason, state.curWeek};
    const Int first = std::max(state.initialSeason, player.draftSeason);
    // The retirement year itself is not counted. Drafted in 2023 and retired in 2030, in a save
    // begun in 2020, he gets 2023 to 2029: 2029 - 2023 + 1 = 7 rows.
    const Int last = player.retireYear < 1 ? state.curSeason : player.retireYear - 1;
    // A player who retired before the save's first seasons has none of them to show.
    return {true, first, std::max<Int>(last - first + 1, 0)};
}

}  // namespace ostrel
