/*
 * Writes a career as short row texts from the award, statistics and season rows that carry the
 * member's iden. Each text fetches its rows when called and keeps nothing, so it follows the store
 * but costs a query every time. The award texts count flags and hand the totals to countsText; the
 * career line picks a formatter by position from a table; the club texts gather names through
 * appendOnce and joined.
 */
#include "ui/look/hall_of_fame_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/format.h"
#include "store/store.h"
#include "tables/league_layout.h"
#include "ui/look/pick_texts.h"

namespace ostrel {
namespace {

// The non-zero counts with their names, joined as the rows show them.
std::string countsText(const std::vector<std::pair<Int, std::string_view>>& counts) {
    // The separator is added only once something has been written, so skipped counts leave no gap:
    // 2 rings, 0 POTY and 1 AllPro give "2x Ring  -  1x AllPro".
    std::string text;
    for (const auto& [count, name] : counts) {
        if (count < 1) continue;
        if (!text.empty()) text += "  -  ";
        text += std::to_string(count) + "x " + std::string(name);
    }
    return text.empty() ? "-" : text;
}

std::string grouped(Int value) {
    return formatWithCommas(value);
}

// A career line by base position, tested in this order; the last row serves every other
// position (the punters).
struct CareerLine {
    std::vector<std::string_view> positions;  // empty: any position
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    std::string (*text)(const GameStat&);
};
// The search stops at the first match, so the row with the empty position list must stay last; a
// row after it would never be reached.
const CareerLine kCareerLines[] = {
    {{"QB"},
     [](const GameStat& s) {
         return "Pass: " + grouped(s.statValue("passYd")) + "yds, " +
                grouped(s.statValue("passTD")) + "TD, " + grouped(s.statValue("passInt")) + "INT";
     }},
    {{"RB", "WR", "TE"},
     [](const GameStat& s) {
         // Receiving and rushing are added together: 800 and 450 yards read "All: 1,250yds".
         return "All: " + grouped(s.statValue("recYd") + s.statValue("rushYd")) + "yds, " +
                grouped(s.statValue("recTD") + s.statValue("rushTD")) + "TD";
     }},
    {{"C", "OT", "OG"},
     [](const GameStat& s) {
         return grouped(s.statValue("offSack")) + " Sacks & " + grouped(s.statValue("offTFL")) +
                "Tackles For Loss";
     }},
    {{"DT", "DE", "OLB", "MLB", "CB", "S"},
     [](const GameStat& s) {
         return grouped(s.statValue("defSack")) + " Sacks, " + grouped(s.statValue("defTackle")) +
                " Tackles & " + grouped(s.statValue("turnover")) + " Turnovers";
     }},
    {{"K"},
     [](const GameStat& s) -> std::string {
         // A kicker without attempts has no rate to show and reads "-".
         if (s.statValue("fgAtt") < 1) return "-";
         return std::to_string(s.statValue("fgSuccess")) + "% Kick Success from " +
                std::to_string(s.statValue("fgAtt")) + " Attempts";
     }},
    {{}, [](const GameStat& s) { return grouped(s.statValue("puntYd")) + " Punt Yards"; }},
};

void appendOnce(std::vector<std::string>& list, const std::string& item) {
    // The linear search keeps the order of first appearance, which a sorted set would lose.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text;
}

}  // namespace

std::string hofAwardsText(const PlayerNew& player) {
    Int rings = 0, poty = 0, allPro = 0;
    for (const Award& a : store().fetch<Award>(field(&Award::playerIden) == player.iden)) {
        // Each comparison adds 1 or 0, so a flag counts only when it is exactly 1.
        rings += a.ring == 1;
        // The four flags are joined before adding, so a row with both offPoty and offRook set adds
        // 1, not 2.
        poty += a.offPoty == 1 || a.defPoty == 1 || a.offRook == 1 || a.defRook == 1;
        allPro += a.allPro == 1;
    }
    return countsText({{rings, "Ring"}, {poty, "POTY"}, {allPro, "AllPro"}});
}

std::string careerStatLine(const PlayerNew& player) {
    // The row with season 0 and week 0 holds the career figures; without both conditions a single
    // season or game could be taken for the career.
    const auto career =
        store().first<GameStat>(field(&GameStat::season) == 0 && field(&GameStat::week) == 0 &&
                                field(&GameStat::playerIden) == player.iden);
    if (!career) return "No stats available";
    for (const CareerLine& line : kCareerLines) {
        if (line.positions.empty() || std::find(line.positions.begin(), line.positions.end(),
                                                player.basePosition) != line.positions.end())
            return line.text(*career);
    }
    return "-";  // not reached: the last line takes every position
}

std::string staffAwardsText(const StaffNew& staff) {
    Int rings = 0, coachOfYear = 0;
    for (const StaffAward& a :
         store().fetch<StaffAward>(field(&StaffAward::staffIden) == staff.iden)) {
        rings += a.ring == 1;
        coachOfYear += a.coachOfYear == 1;
    }
    return countsText({{rings, "Ring"}, {coachOfYear, "Coach Of Year"}});
}

std::string staffRecordText(const StaffNew& staff) {
    const auto seasons = store().fetch<StaffSeason>(field(&StaffSeason::staffIden) == staff.iden);
    // This tells a coach without season rows from one whose seasons hold no games, who reads "Reg:
    // 0-0-0. Post: 0-0-0".
    if (seasons.empty()) return "No stats available";
    Int w = 0, l = 0, t = 0, pw = 0, pl = 0, pt = 0;
    for (const StaffSeason& s : seasons) {
        // Wins, losses and ties are summed apart for the regular season and the playoffs, and are
        // written in that order.
        w += s.regWin, l += s.regLoss, t += s.regTie;
        pw += s.playoffWin, pl += s.playoffLoss, pt += s.playoffTie;
    }
    auto record = [](Int a, Int b, Int c) {
        return std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
    };
    return "Reg: " + record(w, l, t) + ". Post: " + record(pw, pl, pt);
}

std::string playerClubsText(const PlayerNew& player) {
    // Week 0 keeps out the lines of single games. Lines for clubs A, B and A again read "A, B".
    std::vector<std::string> clubs;
    for (const GameStat& line : store().fetch<GameStat>(
             field(&GameStat::playerIden) == player.iden && field(&GameStat::week) == 0))
        appendOnce(clubs, line.team);
    return joined(clubs);
}

std::string staffClubsText(const StaffNew& staff) {
    // A season row holds a list of clubs, hence the inner loop. A name missing from teamNameList
    // is dropped, so a coach who served none of the league's clubs gets an empty text.
    std::vector<std::string> clubs;
    for (const StaffSeason& s :
         store().fetch<StaffSeason>(field(&StaffSeason::staffIden) == staff.iden))
        for (const std::string& club : s.team)
            if (std::find(teamNameList.begin(), teamNameList.end(), club) != teamNameList.end())
                appendOnce(clubs, club);
    return joined(clubs);
}

std::string hofPickText(const PlayerNew& player) {
    const std::string pick = playerPickText(player);
    // The comparison relies on the exact text playerPickText gives an undrafted player; if that
    // wording changes, he would be shown with a draft team in brackets.
    return pick == "UDFA" ? pick : pick + " (" + player.draftTeam + ")";
}

std::string hofPointsText(double points) {
    // The cast drops the fraction, so 1234.9 reads "1,234pts". The points must fit an Int, as
    // converting a larger double is undefined.
    return formatWithCommas(static_cast<Int>(points)) + "pts";
}

}  // namespace ostrel
