/*
 * Produces two separate kinds of draft grade. College-pool grades start from the user's scouted
 * estimates, blurred by random draws that widen with the seasons left, and later updates narrow
 * them; a projected score comes from the season-0 skill sheet instead. A pick's grade compares the
 * player's place in his class by actual draft score with his overall pick number, then looks up
 * the letter and its colour.
 */
#include "players/draft_grades.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "core/random.h"
#include "players/attributes.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "store/projected_reads.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

bool isUpperClass(std::string_view year) {
    return year == "Rs. Junior" || year == "Senior" || year == "Rs. Senior";
}

bool isRedshirtYear(std::string_view year) {
    return year == "Rs. Soph" || year == "Rs. Junior" || year == "Rs. Senior";
}

// 2 to the power of the seasons left; far-off drafts only widen the grade, so the power stops
// growing long before it could overflow.
Int twoToThe(Int seasons) {
    // No seasons left still gives 1, and three give 8.
    return Int{1} << std::clamp<Int>(seasons, 0, 30);
}

// Half the current grade is cut to a whole number before weighting: weight 5, current 61 and
// potential 80 give 1.5 x (80 + 30) = 165.
Int collegeScore(const PlayerNew& prospect, Int current, Int potential) {
    const double w = static_cast<double>(positionValueWeight[prospect.position]);
    return static_cast<Int>((w + 10) / 10 * static_cast<double>(potential + current / 2));
}

// Grades by the pick's overall number n and the distance d from his value rank.
struct GradeBand {
    Int minPick, maxPick;  // n
    Int minD, maxD;        // d
    std::string_view grade;
};
constexpr Int anyPick = std::numeric_limits<Int>::max();
// For each pick range the bands must cover every d without a hole, because draftGradeLetter stops
// the program when none matches. The C, D and E rows serve all picks, so only d up to 0 is split
// by pick number. Moving one bound means moving its neighbour too.
constexpr GradeBand gradeBands[] = {
    {-anyPick, 8, -anyPick, -5, "A+"},  {-anyPick, 8, -4, 0, "A"},
    {9, 31, -anyPick, -17, "A+"},       {9, 31, -16, 0, "A"},
    {32, anyPick, -anyPick, -65, "A+"}, {32, anyPick, -64, -33, "A"},
    {32, anyPick, -32, 0, "B"},         {-anyPick, anyPick, 1, 31, "C"},
    {-anyPick, anyPick, 32, 63, "D"},   {-anyPick, anyPick, 64, anyPick, "E"},
};

struct GradeColor {
    std::string_view grade;
    std::string_view color;
};
constexpr GradeColor gradeColors[] = {
    {"A+", "RatDarkGreen"}, {"A", "RatGreen"}, {"B", "RatGreen"},
    {"C", "RatAmber"},      {"D", "RatRed"},
};
// Taken by "E" and by "N/A", neither of which has a row above.
constexpr std::string_view otherGradeColor = "RatDarkRed";

Query<PlayerNew> rookies() {
    return field(&PlayerNew::team) == "Rookie";
}

}  // namespace

// Three seasons before the draft, an estimate of 70 and 80 loses up to 8 and up to 9 from current,
// giving 53 to 70. Potential is then drawn between 68, or current if higher, and 88.
void gradeCollegeProspect(WriteTx& tx, PlayerNew& prospect) {
    const Int seasonsLeft = prospect.draftSeason - gameState().curSeason;
    const Int y = std::max<Int>(seasonsLeft, 0);
    const Int f = randomInRange(0, twoToThe(y));
    const Int g = randomInRange(0, 3 * y);
    const Int penalty = seasonsLeft < 3 && isUpperClass(prospect.draftDeclare) ? 10 : 0;
    const Int current = std::max<Int>(prospect.userDraftCurrent - f - g - penalty, 50);
    // Potential may not be drawn below the current grade just set; `high` is in turn lifted to
    // `low` so the range can't be inverted.
    const Int low = std::max(prospect.userDraftPotential - 3 * y - 3, current);
    const Int high = std::max(std::min<Int>(prospect.userDraftPotential + 2 * y + 2, 99), low);
    const Int potential = randomInRange(low, high);
    tx.update(prospect, [&](PlayerNew& p) {
        p.userCollegeCurrent = current;
        p.userCollegePotential = potential;
        p.userCollegeScore = collegeScore(p, current, potential);
    });
}

void gradeCollegePool(WriteTx& tx) {
    // A score of 0 marks a prospect as ungraded, so those already graded are not drawn again.
    for (PlayerNew* prospect :
         tx.query<PlayerNew>(field(&PlayerNew::userCollegeScore) == 0 && rookies()))
        gradeCollegeProspect(tx, *prospect);
}

void updateCollegePoolGrades(WriteTx& tx) {
    const Int season = gameState().curSeason;
    // The pool holds every class still in college: its rows are read for the fields the
    // grades use, and each grade is written back through its own three columns.
    static const std::vector<const FieldInfo*> read = projectedFields<PlayerNew>(
        {"iden", "position", "draftSeason", "draftDeclare", "draftCollegeIntake", "userDraftCurrent",
         "userDraftPotential", "userCollegeCurrent", "userCollegePotential"});
    // Must name every field the patch below sets.
    static const std::vector<const FieldInfo*> written =
        projectedFields<PlayerNew>({"userCollegeCurrent", "userCollegePotential", "userCollegeScore"});
    // These rows are partial: a field newly used in the loop has to be added to `read` first.
    for (const PlayerNew& p : fetchProjected(rookies(), read, RowOrder::insertion, 2048)) {
        Int x = p.draftSeason - season;
        // A redshirt year in his first college season counts one season more.
        if (isRedshirtYear(p.draftDeclare) && p.draftCollegeIntake == season) x += 1;
        x = std::max<Int>(x, 0);
        // Tests the plain seasons left, not `x` with its redshirt year and floor of 0.
        const Int penalty =
            isUpperClass(p.draftDeclare) && p.draftSeason - season >= 2 ? randomInRange(0, 10) : 0;
        // With `x` at 3, an estimate of 70 and a grade of 60, the top is 70 - 8 + 2 = 64, so the
        // new grade falls between 60 and 64. An estimate too low to lift the grade leaves it
        // unchanged.
        const Int top =
            std::max(p.userDraftCurrent - twoToThe(x) + 2 - penalty, p.userCollegeCurrent);
        const Int current = randomInRange(p.userCollegeCurrent, top);
        // A potential far too high comes down by at most 5 a call: 80 against an estimate of 70 in
        // the draft season becomes 75. One far too low jumps straight to the window's lower edge:
        // 60 against 80 becomes 77, if current is no higher.
        const Int low =
            std::max({p.userCollegePotential - 5, current, p.userDraftPotential - 3 * x - 3});
        const Int high = std::max(
            std::min({p.userDraftPotential + 2 * x + 2, p.userCollegePotential + 5, Int{99}}), low);
        const Int potential = randomInRange(low, high);
        // Worked out from the row read, which carries the position the weight needs; the patch
        // names only the three grade columns.
        const Int score = collegeScore(p, current, potential);
        tx.patch<PlayerNew>(p.iden, written, [&](PlayerNew& q) {
            q.userCollegeCurrent = current;
            q.userCollegePotential = potential;
            q.userCollegeScore = score;
        });
    }
}

void updateProjectedDraftScores(WriteTx& tx) {
    for (PlayerNew* prospect : tx.query<PlayerNew>(rookies())) {
        const Skill* truth = tx.first<Skill>(field(&Skill::playerIden) == prospect->iden &&
                                             field(&Skill::season) == 0);
        if (!truth) continue;
        const Int current =
            aggregateRatings(prospect->position, attributesOf(*truth)).at(Attribute::ALLavg);
        // The sheet's potential is room to grow, added to the current rating, not a rating itself:
        // 70 with 35 is capped at 99.
        const Int potential = std::min<Int>(current + truth->potential, 99);
        // Weight 5, current 70 and potential 80 give 75 x 15 / 3 = 375.
        const double w = static_cast<double>(positionValueWeight[prospect->position]);
        // (w + 10) / 3 here, where the other draft scores use w / 3 + 10.
        const Int score =
            static_cast<Int>(static_cast<double>(current + potential) / 2 * (w + 10) / 3);
        tx.update(*prospect, [&](PlayerNew& p) { p.projDraftScore = score; });
    }
}

Int draftClassRank(const PlayerNew& player) {
    // The draft screens ask for a whole list of players: each class is ranked once until the
    // store changes.
    thread_local std::map<Int, std::vector<std::string>> classes;
    // Each thread keeps its own lists, so no lock is needed.
    thread_local std::uint64_t generation = 0;
    thread_local std::string file;
    // Either a changed store or another selected file drops every class, so ranks from one file
    // are not served for another.
    if (generation != storeGeneration() || file != selectedStoreFile()) {
        classes.clear();
        generation = storeGeneration();
        file = selectedStoreFile();
    }
    auto it = classes.find(player.draftSeason);
    if (it == classes.end()) {
        std::vector<std::string> order;
        const auto members =
            store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == player.draftSeason,
                                     {by(&PlayerNew::actualDraftScore, false)});
        // A class whose best score is 0 has not been valued: nobody ranks.
        if (!members.empty() && members.front().actualDraftScore != 0)
            for (const PlayerNew& member : members) order.push_back(member.iden);
        // An unvalued class is kept as an empty list, so it isn't queried again for each of its
        // players.
        it = classes.emplace(player.draftSeason, std::move(order)).first;
    }
    const auto place = std::find(it->second.begin(), it->second.end(), player.iden);
    return place == it->second.end() ? -1 : static_cast<Int>(place - it->second.begin());
}

std::string draftGradeLetter(Int d, const PlayerNew& player) {
    // Without an actual score there is no value to compare the pick with, so the bands are not
    // consulted.
    if (player.actualDraftScore == 0) return "N/A";
    const Int n = player.draftNum;
    for (const GradeBand& band : gradeBands)
        if (n >= band.minPick && n <= band.maxPick && d >= band.minD && d <= band.maxD)
            return std::string(band.grade);
    OSTREL_FATAL("draft grade bands leave a gap");
}

std::string_view draftGradeColor(std::string_view grade) {
    for (const GradeColor& row : gradeColors)
        if (row.grade == grade) return row.color;
    return otherGradeColor;
}

std::array<std::string, 2> draftGradeAndColor(const PlayerNew& player) {
    // Ranked 10 and picked 40th gives d = -30, a "B"; ranked 50 and picked 20th gives d = 30, a
    // "C".
    std::string grade = draftGradeLetter(draftClassRank(player) - player.draftNum, player);
    std::string color(draftGradeColor(grade));
    return {std::move(grade), std::move(color)};
}

}  // namespace ostrel
