/*
 * Supplies the store tables of the GM's records and the fixed tables behind achievements, season
 * scores and reputation texts. createGenMan builds a GM in memory and leaves storing it to the
 * caller. The score and the label depend on their argument alone, each found by walking one
 * constant table.
 */
#include "records/gm.h"

#include "records/team.h"

namespace ostrel {

OSTREL_RECORD_TABLE(GenManSeason)
OSTREL_RECORD_TABLE(GenMan)

const std::array<Achievement, 22> gmAchievements{{
    {"gmMax", "Play >539 games", &GenMan::gmMax},
    {"winGm", "Win your first game", &GenMan::winGm},
    {"winGmMax", "Win 348 games", &GenMan::winGmMax},
    {"winBowl", "Win your first Champions Bowl", &GenMan::winBowl},
    {"winBowlDynasty", "Win 3 back to back Champions Bowls", &GenMan::winBowlDynasty},
    {"winBowlMax", "Win 9 total Champions Bowls", &GenMan::winBowlMax},
    {"winBowlTurn", "Win a Champions Bowl the season after finishing last", &GenMan::winBowlTurn},
    {"winBowlCheap", "Win a Champions Bowl with $30m Cap Space", &GenMan::winBowlCheap},
    {"drftStud", "Draft star player in Round 6 or later", &GenMan::drftStud},
    {"tmSznPerf", "Go unbeaten through season", &GenMan::tmSznPerf},
    {"tmSznDefPnt", "Fewest points conceded in season", &GenMan::tmSznDefPnt},
    {"tmSznOffPnt", "Most points scored in season", &GenMan::tmSznOffPnt},
    {"tmSznRushYd", "Lead rushing yards in season", &GenMan::tmSznRushYd},
    {"tmSznPassYd", "Lead passing yards in season", &GenMan::tmSznPassYd},
    {"tmSznPoss", "Most time of possession in season", &GenMan::tmSznPoss},
    {"plyrPassYd", "Draft player with >80,358 pass yards in career", &GenMan::plyrPassYd},
    {"plyrRushYd", "Draft player with >18,355 rush yards in career", &GenMan::plyrRushYd},
    {"plyrRecYd", "Draft player with >22,895 receiving yards in career", &GenMan::plyrRecYd},
    {"plyrHof", "Draft player inducted into Hall Of Fame", &GenMan::plyrHof},
    {"plyrHofMax", "Draft >26 Players inducted into Hall Of Fame", &GenMan::plyrHofMax},
    {"plyrMvp", "Player wins MVP", &GenMan::plyrMvp},
    {"plyrMvpRook", "Drafted rookie wins MVP", &GenMan::plyrMvpRook},
}};

// The new GM has no team yet, counts one team managed and has no achievement earned; the caller
// sets the team.
GenMan createGenMan(std::string forename, std::string surname, std::string trait,
                    const std::vector<std::string>& appearance) {
    GenMan gm;
    gm.forename = std::move(forename);
    gm.surname = std::move(surname);
    gm.trait = std::move(trait);
    gm.appearance.insert(gm.appearance.end(), appearance.begin(), appearance.end());
    return gm;
}

namespace {

struct RankBonus {
    Int best, worst;  // final ranks that earn the bonus
    Int bonus;
};
// The ranges include both ends and do not overlap, so a finish earns at most one bonus; rank 15
// and below earn none.
constexpr RankBonus rankBonuses[] = {{1, 1, 50}, {2, 2, 10}, {3, 14, 5}};

struct ReputationBand {
    Int from;  // lowest reputation of the band
    std::string_view text;
};
// Must stay sorted from the highest threshold down, because reputationLabel takes the first band
// that fits.
constexpr ReputationBand reputationBands[] = {
    {2000, "God"},       {1000, "Are you God?"}, {500, "GOATiest GOAT"},  {300, "GOAT"},
    {200, "Legendary"},  {150, "Leader"},        {120, "Household Name"}, {100, "Respected"},
    {80, "Established"}, {60, "Reliable"},       {40, "Showing Promise"}, {20, "Unconvincing"},
    {0, "Nobody"},
};

}  // namespace

// Ties do not count. With 12 wins, 5 losses, rank 2 and an expected rank of 6, the score is 7 + 10
// + 4 = 21; with no expectation it is 7 + 10 + 8 = 25. A finish worse than expected lowers it.
Int gmSeasonScore(const SeasonRecord& record) {
    Int score = record.win - record.loss;
    for (const RankBonus& band : rankBonuses) {
        // The loop does not stop at a match, so overlapping ranges would add their bonuses
        // together.
        if (record.rank >= band.best && record.rank <= band.worst) score += band.bonus;
    }
    // With no expectation set, the finish is measured against tenth place.
    score += (record.ownerExpectRank != 0 ? record.ownerExpectRank : 10) - record.rank;
    return score;
}

// A reputation of 130 fails the 150 band and stops at 120, "Household Name".
std::string reputationLabel(Int reputation) {
    for (const ReputationBand& band : reputationBands)
        if (reputation >= band.from) return std::string(band.text);
    // Reached only by a negative reputation, since the last band starts at 0.
    return "Out of Depth";
}

}  // namespace ostrel
