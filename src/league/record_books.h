// The league's record book and its final scores, read from the whole save: the holder of each
// record category in one game, one regular season and a career, and how many played games
// ended with each final score from 0 to 99 a side. Only reads; safe on a thread of its own
// with that thread's store connection.
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <string>
#include <vector>

#include "records/players.h"
#include "store/store.h"

namespace ostrel {

// The lines of each record scope: one game, one regular season, a career.
Query<GameStat> singleGameLines();
Query<GameStat> seasonTotalLines();
Query<GameStat> careerLines();

// The iden of the holder of each category of recordCategories, in that order, among the
// lines of q: the highest value, of equals the line stored first. Empty when q has no line.
// Once `stop` is set the reading ends early and the result is incomplete.
std::vector<std::string> recordHolders(const Query<GameStat>& q,
                                       const std::atomic<bool>* stop = nullptr);

struct FinalScores {
    // counts[a][b]: played games that ended a to b in either order; counts[a][b] == counts[b][a].
    std::array<std::array<Int, 100>, 100> counts{};
    // Different final scores seen (an unordered pair once) and the largest count.
    Int unique = 0;
    Int maxCount = 0;
    // Every played game, whatever its score.
    Int played = 0;
};
// Games with a side of 100 points or more are in no cell.
FinalScores countFinalScores(const std::atomic<bool>* stop = nullptr);

struct LeagueRecords {
    // Category name -> iden of the holder's line, for each scope; a scope without lines has
    // no entry at all.
    std::map<std::string, std::string> game, season, career;
    FinalScores scores;
};
// The whole record book and the score counts; once `stop` is set it ends early with an
// incomplete result, which a dropped job never hands over.
LeagueRecords readLeagueRecords(const std::atomic<bool>* stop = nullptr);

}  // namespace ostrel
