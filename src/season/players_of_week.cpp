/*
 * Ranks one week's game lines to choose six players, and turns a player's line into the text of
 * his award card. pickPlayersOfWeek fetches the lines once and passes them to bestOf four times,
 * for two scores in two conferences; the overall slots then come from comparing those winners.
 * makeAwardStatLine works separately: it finds a layout by base position and calls that layout's
 * four text functions on the player's line.
 */
#include "season/players_of_week.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "players/statistics.h"
#include "store/store.h"
#include "tables/league_layout.h"

namespace ostrel {
namespace {

using Score = double (*)(const GameStat&);

// The default value, a blank player with score 0, is what a conference without lines yields.
struct Best {
    PlayerNew player;
    double score = 0;
};

// The first line of the conference in the ranking by `score`, highest first; equal scores keep
// the store's order.
Best bestOf(const std::vector<GameStat>& lines, Score score, std::string_view conference) {
    const GameStat* best = nullptr;
    double bestScore = 0;
    for (const GameStat& line : lines) {
        if (teamConference(line.team) != conference) continue;
        const double s = score(line);
        // The first line is taken whatever its score, so a conference with only negative scores
        // still has a best. The strict comparison leaves an earlier line in place on a tie.
        if (!best || s > bestScore) {
            best = &line;
            bestScore = s;
        }
    }
    if (!best) return {};
    Best out;
    out.score = bestScore;
    // Only the winner's record is looked up. If the store has no such player, the score is kept
    // beside a blank player.
    if (auto player = store().first<PlayerNew>(field(&PlayerNew::iden) == best->playerIden))
        out.player = std::move(*player);
    return out;
}

using LineText = std::string (*)(const GameStat&);
std::string n(Int value) {
    return std::to_string(value);
}
std::string passing(const GameStat& l) {
    return n(l.passComp) + "/" + n(l.passAtt) + ", " + n(l.passYd) + " YDS";
}
std::string passingScores(const GameStat& l) {
    return n(l.passTD) + " TD, " + n(l.passInt) + " INT";
}
std::string rushing(const GameStat& l) {
    return n(l.rushAtt) + " ATT, " + n(l.rushYd) + " YDS";
}
std::string rushingScores(const GameStat& l) {
    return n(l.rushTD) + " TD, " + n(l.fumbleLost) + " FUM";
}
std::string receiving(const GameStat& l) {
    return n(l.recComp) + " REC, " + n(l.recYd) + " YDS";
}
std::string receivingScores(const GameStat& l) {
    return n(l.recTD) + " TD";
}
std::string sacks(const GameStat& l) {
    return n(l.defSack) + " SACK";
}
std::string tackles(const GameStat& l) {
    return n(l.defTackle) + " TAC, " + n(l.defTackleLoss) + " TFL";
}
std::string takeaways(const GameStat& l) {
    return n(l.defInt) + " INT, " + n(l.defFumbleForced) + " FF";
}
std::string defensiveScores(const GameStat& l) {
    return n(l.defTD) + " TD";
}

// Half a card is a heading with two text functions; makeAwardStatLine emits the halves in this
// order.
struct CardLayout {
    std::array<std::string_view, 2> positions;  // empty: every other position
    std::string_view heading1;
    LineText line1, line2;
    std::string_view heading2;
    LineText line3, line4;
};
// Searched from the top, so the row with an empty first position must stay last: it matches
// everything that reaches it. The "" beside QB and RB is only padding.
constexpr CardLayout cardLayouts[] = {
    {{"QB", ""}, "PASSING", passing, passingScores, "RUSHING", rushing, rushingScores},
    {{"RB", ""}, "RUSHING", rushing, rushingScores, "RECEIVING", receiving, receivingScores},
    {{"WR", "TE"}, "RECEIVING", receiving, receivingScores, "RUSHING", rushing, rushingScores},
    {{"", ""}, "DEFENSE", sacks, tackles, "TURNOVER", takeaways, defensiveScores},
};

// The check for an empty position keeps a blank player from matching the "" padding in the QB row;
// he falls through to the defence layout instead.
const CardLayout& cardLayout(std::string_view position) {
    for (const CardLayout& layout : cardLayouts)
        if (layout.positions[0].empty() ||
            (!position.empty() &&
             std::ranges::find(layout.positions, position) != layout.positions.end()))
            return layout;
    return cardLayouts[std::size(cardLayouts) - 1];
}

}  // namespace

PlayersOfWeek pickPlayersOfWeek(Int week, Int season) {
    const std::vector<GameStat> lines = store().fetch<GameStat>(field(&GameStat::week) == week &&
                                                                field(&GameStat::season) == season);
    PlayersOfWeek slots;
    const std::string_view conferences[] = {"A", "N"};
    // The slot arithmetic relies on the enum listing "A" directly before "N" in each pair: with c
    // = 1 the slots are offenceN (1), defenceN (3) and overallN (5).
    for (int c = 0; c < 2; ++c) {
        Best offence = bestOf(lines, offensiveAwardScore, conferences[c]);
        Best defence = bestOf(lines, defensiveAwardScore, conferences[c]);
        // Both must have scored; a tie goes to the defence.
        if (offence.score > 0 && defence.score > 0)
            slots[overallA + c] = defence.score < offence.score ? offence.player : defence.player;
        // Moved only after the overall slot has taken its copy; moving first would leave that copy
        // with an emptied player. These two slots are filled even when a score of 0 or less keeps
        // the overall slot blank.
        slots[offenceA + c] = std::move(offence.player);
        slots[defenceA + c] = std::move(defence.player);
    }
    return slots;
}

// The base position chooses the layout, so a WR's card shows receiving first and rushing second.
std::array<std::string, 6> makeAwardStatLine(const PlayerNew& player, Int week, Int season) {
    const GameStat line = player.weekGameStat(week, season);
    const CardLayout& layout = cardLayout(player.basePosition);
    return {std::string(layout.heading1), layout.line1(line), layout.line2(line),
            std::string(layout.heading2), layout.line3(line), layout.line4(line)};
}

}  // namespace ostrel
