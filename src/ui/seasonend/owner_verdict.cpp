/*
 * Turns a club's final rank and its owner's goal into the owner's words, the decision to keep the
 * GM and the list of clubs offering him a job. Rank 1 is the best throughout, so a goal is met
 * when its number is equal to or higher than the rank, and a goal of 0 means none was set. The
 * texts come from tables read from the top, where the first matching row wins and "-" stands for
 * no match. ownerKeepsGM and buildJobOffers read the season records and write nothing; the
 * decision to keep him goes into buildJobOffers as an argument.
 */
#include "ui/seasonend/owner_verdict.h"

#include <algorithm>
#include <limits>
#include <map>

#include "records/game_state.h"
#include "records/gm.h"
#include "setup/team_interest.h"
#include "store/store.h"

namespace ostrel {
namespace {

// Serves as the open upper end of a range, so the last rows also catch any rank or goal, however
// large.
constexpr Int lastRank = std::numeric_limits<Int>::max();
constexpr Int playoffCut = 14;  // the worst final rank that made the playoffs

struct StageRow {
    Int worstRank;
    std::string_view text;
};
// Rows must stay in rising order, because the first one whose worst rank is not exceeded is used:
// rank 3 passes 1 and 2 and stops at 4, "Conference".
constexpr StageRow stageRows[] = {
    {1, "Champions"},  {2, "Runners Up"}, {4, "Conference"},
    {8, "Divisional"}, {14, "Wildcard"},  {lastRank, "Missed"},
};

// A verdict for final ranks and goals within these bounds (goal 0: no goal set).
struct VerdictRow {
    Int rankFrom, rankTo, goalFrom, goalTo;
    std::string_view text;
};
// All four bounds are inclusive. For rank 18, goal 0 gives "We fell short of the playoffs", goal
// 10 "We're disappointed that you didn't make" and goal 20 "We fought bravely". Ranks 3 to 14 have
// a row only for goal 0, since with a goal they are answered from playoffVerdicts.
constexpr VerdictRow verdictRows[] = {
    {1, 1, 0, 0, "We're delighted with your performance this season in winning the Champions Bowl"},
    {2, 2, 0, 0,
     "We're delighted to have made the Champions Bowl and it's a shame we fell just short"},
    {3, 14, 0, 0,
     "We're happy to have made the playoffs, but disappointed not to have progressed further"},
    {15, 23, 0, 0,
     "We fell short of the playoffs this year, but there's something to build on for next year"},
    {24, lastRank, 0, 0,
     "We're disappointed with the performance this season and will expect more next season"},
    {1, 1, 1, 1, "We set you the goal of winning it all and you delivered. Fantastic result!"},
    {1, 1, 2, 8, "We're delighted with your performance this season in winning the Champions Bowl"},
    {1, 1, 9, lastRank,
     "You massively exceeded expectations in winning the Champions Bowl this season. "
     "Incredible!"},
    {2, 2, 1, 1,
     "We're delighted to have made the Champions Bowl, but you still fell just short of "
     "expectations"},
    {2, 2, 2, 2, "It's a shame we fell just short of the Championship, but we had a great season"},
    {2, 2, 3, 14,
     "We're delighted to have made the Champions Bowl, exceeding our expectations this year"},
    {2, 2, 15, lastRank,
     "You massively exceeded expectations in making the Champions Bowl this season. Fantastic!"},
    {15, 23, 1, 14, "We're disappointed that you didn't make at least the playoffs this season"},
    {15, 23, 15, 23, "We fought bravely attempting to make the playoffs. Good job this year"},
    {15, 23, 24, lastRank,
     "We expected worse this year and are delighted with the progress you're making with the "
     "team"},
    {24, lastRank, 1, 14,
     "We're extremely disappointed that you didn't make at least the playoffs this season"},
    {24, lastRank, 15, 23,
     "We expected more from you and the team this year and are disappointed with the "
     "performance"},
    {24, lastRank, 24, lastRank,
     "We acknowledge the team is in rebuild right now and so are not surprised with the results "
     "this year"},
};

// A playoff club with a goal: the stage it reached, framed by how the goal compares.
struct PlayoffVerdict {
    int goalAgainstRank;  // the sign of goal - rank
    std::string_view before, after;
};
constexpr PlayoffVerdict playoffVerdicts[] = {
    {1, "Great job in making the ", " and progressing further than expected"},
    {0, "Good job in making the ", " and meeting our expectations"},
    {-1, "You may have made the ", " but unfortunately you fell short of expectations"},
};

// The owner's goal for the coming season; a stage name follows the text where `named`.
struct NextGoalRow {
    Int goalFrom, goalTo;
    std::string_view text;
    bool named;
};
// The ranges cover every goal from 1 up; a goal of 0 fits no row and ends as "-". The text of a
// named row ends in a space because the stage name is joined straight on.
constexpr NextGoalRow nextGoalRows[] = {
    {1, 1, "We'd love for you to return for another season and expect you to win the Championship",
     false},
    {2, 14, "We'd love for you to return for another season and expect you to make the ", true},
    {15, 23,
     "This team isn't ready to win a Championship, but we expect you to make a run at the "
     "playoffs next season",
     false},
    {24, lastRank,
     "We'd love you to provide some stability and rebuild this franchise for future success",
     false},
};

struct OfferBand {
    Int lowestStanding;
    std::size_t firstCandidate;
};
// Bands run from the highest standing down: 101 starts at candidate 0, 100 at 1, 50 at 3 and 40 at
// 6. The last band has the lowest possible bound, so each standing finds one.
constexpr OfferBand offerBands[] = {
    {101, 0}, {81, 1}, {41, 3}, {std::numeric_limits<Int>::min(), 6}};
// This index is inclusive: a start at 0 allows up to nine offers, a start at 6 up to three.
constexpr std::size_t lastCandidate = 8;
constexpr std::size_t disappointedOwners = 10;
constexpr Int playoffMarginBonus = 5;

// The keep-or-dismiss weights: a met goal (or none) in the newest season is worth this much,
// a total below the limit costs the GM his job, and a title adds a bonus.
constexpr Int metGoalBase = 1000;
constexpr Int dismissBelow = -14;
constexpr Int titleBonus = 10;

std::optional<SeasonRecord> seasonRow(const std::string& club, Int season) {
    return store().first<SeasonRecord>(field(&SeasonRecord::teamName) == club &&
                                       field(&SeasonRecord::season) == season);
}

int sign(Int x) {
    return (x > 0) - (x < 0);
}

}  // namespace

std::string playoffStageText(Int rank) {
    if (rank <= 0) return "-";
    for (const StageRow& row : stageRows)
        if (rank <= row.worstRank) return std::string(row.text);
    return "-";
}

GoalBadge goalBadge(Int goal, Int rank) {
    // The goal is tested before the rank, so a club without a goal says so even when it has no
    // final rank yet.
    if (goal == 0) return {"No Goal Set", ""};
    if (rank <= 0) return {"-", ""};
    // With goal 10, rank 12 is a miss and rank 10 is still an achievement.
    if (goal < rank) return {"GOAL MISSED - " + ownerExpectText(goal), "RatRed"};
    return {"GOAL ACHIEVED - " + ownerExpectText(goal), "RatGreen"};
}

std::string ownerVerdictText(Int rank, Int goal) {
    if (rank <= 0 || goal < 0) return "-";
    // Playoff ranks 3 to 14 with a goal get a sentence built around the stage reached. Goal 10 and
    // rank 6 give a sign of 1, so the "progressing further than expected" frame is used.
    if (goal > 0 && rank >= 3 && rank <= playoffCut) {
        for (const PlayoffVerdict& v : playoffVerdicts)
            if (v.goalAgainstRank == sign(goal - rank))
                return std::string(v.before) + ownerExpectText(rank) + std::string(v.after);
    }
    for (const VerdictRow& row : verdictRows)
        if (rank >= row.rankFrom && rank <= row.rankTo && goal >= row.goalFrom &&
            goal <= row.goalTo)
            return std::string(row.text);
    return "-";
}

// Adds up all the GM's seasons with the current club. For example, goal 10 and rank 20 this season
// give -10, which keeps the job; goal 14 and rank 20 the season before add -6, and -16 is below
// the limit of -14.
bool ownerKeepsGM() {
    const GameState& gs = gameState();
    const auto rows = store().fetch<GenManSeason>(field(&GenManSeason::team) == gs.userTeam.name,
                                                  {by(&GenManSeason::season, false)});
    // A GM with no season at this club yet has nothing to be judged on and stays.
    if (rows.empty()) return true;
    Int total = 0;
    // A met goal in the newest season outweighs nearly everything else: the other terms would have
    // to sum to less than -1014 to cost the job. If that season has no record, the base stays 0.
    if (auto newest = seasonRow(rows.front().team, rows.front().season))
        total = newest->ownerExpectRank == 0 || newest->ownerExpectRank >= newest->rank
                    ? metGoalBase
                    : 0;
    for (const GenManSeason& row : rows) {
        const auto record = seasonRow(row.team, row.season);
        if (!record) continue;
        const Int age = gs.curSeason - row.season;
        // This season and the one before count in full, a season two years back by half, three
        // years back by a third. The floor of 1 also prevents a division by zero. The division
        // drops the fraction, so -5 over 2 is -2.
        const Int divisor = age >= 2 ? age : 1;
        // Against a goal a season can add or take away. Without one it can only add, measured from
        // the playoff cut: rank 4 is worth 10 before the division, rank 20 nothing.
        if (record->ownerExpectRank != 0)
            total += (record->ownerExpectRank - record->rank) / divisor;
        else
            total += std::max<Int>(0, (playoffCut - record->rank) / divisor);
        // The title bonus is not divided by age, so an old championship counts as much as a new
        // one.
        if (record->rank == 1) total += titleBonus;
    }
    return total >= dismissBelow;
}

std::string nextSeasonGoalText(Int goal) {
    for (const NextGoalRow& row : nextGoalRows)
        if (goal >= row.goalFrom && goal <= row.goalTo)
            return std::string(row.text) + (row.named ? ownerExpectText(goal) : "");
    return "-";
}

std::size_t firstOfferedCandidate(Int standing) {
    for (const OfferBand& band : offerBands)
        if (standing >= band.lowestStanding) return band.firstCandidate;
    return offerBands[std::size(offerBands) - 1].firstCandidate;
}

// The clubs are ordered by rating, then by how disappointed their owners are; the ten most
// disappointed are ordered by rating again, and the GM's standing decides where in that list his
// offers begin.
std::vector<TeamNew> buildJobOffers(bool keepsGM) {
    const GameState& gs = gameState();
    const auto own = seasonRow(gs.userTeam.name, gs.curSeason);
    // If the user's club played without a goal, the other clubs' stored goals are left aside too,
    // and each club's place by rating serves as its expected finish.
    const bool goalFree = own && own->ownerExpectRank == 0;
    const Int seasonScore = own ? gmSeasonScore(*own) : 0;

    std::map<std::string, Int> overall;
    for (const TeamRating& r : store().fetch<TeamRating>()) overall.emplace(r.iden, r.overall);
    // A club whose rating can't be found gets -1 and so sorts behind the rated ones.
    auto ratingOf = [&](const TeamNew& club) {
        auto found = overall.find(club.rating.iden);
        return found == overall.end() ? Int{-1} : found->second;
    };
    auto byRating = [&](std::vector<TeamNew>& clubs) {
        std::stable_sort(clubs.begin(), clubs.end(), [&](const TeamNew& a, const TeamNew& b) {
            return ratingOf(a) > ratingOf(b);
        });
    };
    std::vector<TeamNew> clubs = store().fetch<TeamNew>();
    // This order must come before the margins, because the index is used below as the expected
    // finish: the best rated club, at index 0, is expected to come first.
    byRating(clubs);

    std::map<std::string, SeasonRecord> records;
    for (const SeasonRecord& r :
         store().fetch<SeasonRecord>(field(&SeasonRecord::season) == gs.curSeason))
        records.emplace(r.teamName, r);
    // The owner's margin: the finish he expected less the one he got, with a bonus for the
    // playoffs. A club without a record this season has no owner to disappoint.
    std::vector<std::pair<Int, TeamNew>> margins;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        auto record = records.find(clubs[i].name);
        // The highest possible value puts a club without a record at the end of the rising sort.
        Int margin = std::numeric_limits<Int>::max();
        if (record != records.end()) {
            const SeasonRecord& r = record->second;
            const Int expected = goalFree ? static_cast<Int>(i) + 1 : r.ownerExpectRank;
            // A lower margin means a more disappointed owner. Expected 5 and finished 12 gives -7,
            // raised to -2 by the playoff bonus; expected 20 and finished 25 stays at -5 and so
            // comes ahead of it.
            margin =
                expected - r.rank + (r.rank >= 1 && r.rank <= playoffCut ? playoffMarginBonus : 0);
        }
        margins.emplace_back(margin, clubs[i]);
    }
    // The stable sort keeps clubs with equal margins in rating order.
    std::stable_sort(margins.begin(), margins.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<TeamNew> candidates;
    // The user's club is left out but still takes up one of the ten places, so only nine
    // candidates remain when it is among them.
    for (std::size_t i = 0; i < margins.size() && i < disappointedOwners; ++i)
        if (margins[i].second.name != gs.userTeam.name) candidates.push_back(margins[i].second);
    byRating(candidates);

    std::vector<TeamNew> offers;
    // The GM's own club, when it keeps him, is the first entry, ahead of the others.
    if (keepsGM) offers.push_back(teamNamed(gs.userTeam.name));
    const Int standing = gmReputation() + seasonScore;
    // The end is cut to the candidates there are. With nine of them a standing of 50 offers
    // indexes 3 to 8, six clubs; with too few the loop adds none, and a dismissed GM can end up
    // with an empty list.
    const std::size_t last = std::min(lastCandidate + 1, candidates.size());
    for (std::size_t i = firstOfferedCandidate(standing); i < last; ++i)
        offers.push_back(candidates[i]);
    return offers;
}

}  // namespace ostrel
