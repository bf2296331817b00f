// New draft prospects: ceilings, growth and decline, names, sheets, ratings, views and records.
#include "players/prospect.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "players/draft_scores.h"
#include "players/growth_schedule.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/names.h"
#include "tables/positions.h"
#include "tables/skills.h"

namespace ostrel {
namespace {

class ProspectTest : public testing::StoreTest {
  protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Set before a prospect is made, because his draft season, current sheet and award are
        // dated from it.
        gameState().curSeason = 2031;
    }
};

// The last argument asks for a filler. Twenty draws per position are checked against bounds, since
// the values are random.
TEST_F(ProspectTest, FillersHaveALowCeilingAndASmallGain) {
    for (std::string_view position : positionList)
        for (int i = 0; i < 20; ++i) {
            const DraftProspect p = createDraftProspect(position, true, true);
            const Int gain = p.skills[0].potential;
            EXPECT_TRUE(gain >= 0 && gain <= 5) << position << " " << gain;
            // The attributes are fitted to the ceiling of 55 to 60 within a point or so.
            EXPECT_LE(p.player.curRatingOVR, 62) << position;
            // No cap at 99 is needed here: a rating of at most 62 plus a gain of at most 5 stays
            // far below it.
            EXPECT_EQ(p.player.potRatingOVR, p.player.curRatingOVR + gain);
            // The half is a whole-number division, so a gain of 5 adds 2.
            EXPECT_EQ(p.player.valRatingOVR, p.player.curRatingOVR + gain / 2);
        }
}

TEST_F(ProspectTest, GrowthComesFirstThenDecline) {
    for (std::string_view position : positionList)
        for (int i = 0; i < 40; ++i) {
            const DraftProspect p = createDraftProspect(position, true, false);
            const std::vector<Int>& g = p.skills[0].growthType;
            ASSERT_EQ(g.size(), 31u);
            // Index of the first year of decline, counted from the prospect's present age:
            // growthType has one entry per year, with entry 0 for the year he is created.
            const Int r = positionRetireAge[position] - p.player.age - 3;
            SCOPED_TRACE(std::string(position) + " age " + std::to_string(p.player.age));
            ASSERT_GE(r, 5);  // every prospect has years of growth before decline
            Int growth = 0;
            for (Int year = 0; year < 7; ++year) {
                const Int entry = g[static_cast<std::size_t>(year)];
                // Where decline starts before year 7, its negative entries must stay out of the
                // growth sum.
                if (year >= r) continue;
                EXPECT_GE(entry, 0);
                // Only a quarterback grows after his third year.
                if (year >= 4 && position != "QB") {
                    EXPECT_EQ(entry, 0) << year;
                }
                growth += entry;
            }
            // About 50 points per rating point he still has to gain.
            const Int gain = p.skills[0].potential;
            // An upper bound with one rating point of slack: a gain of 5 allows at most 300 growth
            // points.
            EXPECT_LE(growth, 50 * (gain + 1));
            // Decline from three years before the retire age: its ten entries, then the last
            // one every year to the end.
            constexpr Int declineRanges[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4},  {0, 5},
                                                  {1, 6}, {1, 7}, {2, 8}, {4, 10}, {10, 20}};
            for (Int year = 7; year < 31; ++year) {
                const Int entry = g[static_cast<std::size_t>(year)];
                if (year < r) {
                    EXPECT_EQ(entry, 0) << year;
                    continue;
                }
                // Years into the decline, held at the last range. With r = 10, year 12 uses range
                // 2 and must lie between -300 and 0, while years 19 and 25 both use range 9,
                // between -2000 and -1000.
                const Int k = std::min<Int>(year - r, 9);
                EXPECT_TRUE(entry >= -100 * declineRanges[k][1] &&
                            entry <= -100 * declineRanges[k][0])
                    << year << ": " << entry;
                // Past the tenth decline year the value is repeated, not drawn again, so it must
                // equal entry r + 9 exactly and not merely fall in the same range.
                if (year > r + 9) {
                    EXPECT_EQ(entry, g[static_cast<std::size_t>(r + 9)]) << year;
                }
            }
        }
}

// A career longer than the list keeps the last year's decline; no read runs past the list.
TEST(GrowthTypeEntry, YearsOutsideTheListReadItsEnds) {
    // Valid years here are 0 to 3. Years 4 and 40 read the last entry, -120, and year -1 reads the
    // first, 300; an empty list has no end to read and gives 0.
    const std::vector<Int> growth{300, 200, -50, -120};
    const std::pair<Int, Int> cases[] = {{0, 300},  {2, -50},   {3, -120},
                                         {4, -120}, {40, -120}, {-1, 300}};
    for (auto [year, points] : cases) EXPECT_EQ(growthTypeEntry(growth, year), points) << year;
    EXPECT_EQ(growthTypeEntry({}, 3), 0);
}

// True when at least one of the pools holds the exact name. The caller passes a whole family of
// pools because the test cannot tell which of them the name was drawn from.
bool inPools(const std::string& name, std::initializer_list<NamePool> pools) {
    for (const NamePool& pool : pools)
        if (std::find(pool.begin(), pool.end(), name) != pool.end()) return true;
    return false;
}

TEST_F(ProspectTest, NamesFollowTheFace) {
    // The index runs round the first fifteen positions, so 300 turns make twenty prospects at
    // each.
    for (int i = 0; i < 300; ++i) {
        const DraftProspect p =
            createDraftProspect(positionList[static_cast<std::size_t>(i) % 15], true, false);
        // The fifth character of the first appearance part carries the tone. The checked at()
        // throws on a shorter string instead of reading past it.
        const char tone = p.player.appearance.at(0).at(4);
        // Tones 1 and 2 take forenames from the A pools and other tones from the B pools; surnames
        // come from the same three pools for both.
        const bool familyA = tone == '1' || tone == '2';
        EXPECT_TRUE(familyA ? inPools(p.player.forename,
                                      {firstNamesA1, firstNamesA2, firstNamesA3, firstNamesA4})
                            : inPools(p.player.forename,
                                      {firstNamesB1, firstNamesB2, firstNamesB3, firstNamesB4}))
            << p.player.forename << " tone " << tone;
        EXPECT_TRUE(inPools(p.player.surname, {surnames1, surnames2, surnames3}));
        EXPECT_EQ(p.player.appearance.size(), 9u);
        EXPECT_TRUE(p.player.age >= 20 && p.player.age <= 23);
    }
}

TEST_F(ProspectTest, SheetsRatingsAndRecords) {
    const DraftProspect made = createDraftProspect("TE", true, false);
    const PlayerNew& p = made.player;
    EXPECT_EQ(p.team, "Rookie");
    EXPECT_EQ(p.position, "TE");
    EXPECT_EQ(p.basePosition, "TE");
    EXPECT_EQ(p.draftSeason, 2031);
    EXPECT_EQ(p.draftNum, -1);
    EXPECT_TRUE(p.consensusFlag);
    EXPECT_GT(p.threeCone, 0);
    EXPECT_GT(p.height, 0);
    EXPECT_TRUE(p.relCombineScore >= 0 && p.relCombineScore <= 9.9);

    // An assertion, not an expectation, because the two references below would index past a
    // shorter list.
    ASSERT_EQ(made.skills.size(), 2u);
    // The order of the two sheets matters: the season 0 sheet with the true values comes first,
    // then the one for the current season. Storing the prospect keeps this order in the player's
    // skill list.
    const Skill& truth = made.skills[0];
    const Skill& current = made.skills[1];
    EXPECT_EQ(truth.season, 0);
    EXPECT_EQ(current.season, 2031);
    // Both sheets become separate records of one player, so they share playerIden but need
    // different idens.
    EXPECT_NE(truth.iden, current.iden);
    EXPECT_EQ(truth.playerIden, p.iden);
    EXPECT_EQ(current.ALLavg, truth.ALLavg);
    EXPECT_EQ(current.growthType, truth.growthType);
    EXPECT_EQ(truth.stamina, 0);
    EXPECT_EQ(truth.sPassAcc, 0);  // no range at the position
    EXPECT_GE(truth.injuryProne, 1);
    EXPECT_GT(truth.TEblock, 0);
    EXPECT_EQ(truth.QBmanager, 0);
    EXPECT_EQ(p.curRatingOVR, current.ALLavg);
    EXPECT_EQ(p.potRatingOVR, std::min<Int>(current.ALLavg + current.potential, 99));

    // Scouted exactly: the user sees the truth.
    EXPECT_EQ(p.visionScout, truth.vision);
    EXPECT_EQ(p.speedScout, truth.speed);
    EXPECT_EQ(p.disciplineScout, truth.discipline);
    EXPECT_EQ(p.userDraftCurrent, p.curRatingOVR);
    EXPECT_EQ(p.userDraftPotential, p.potRatingOVR);
    // Recomputed with the function under test elsewhere, so this checks which ratings and factor
    // go in; the arithmetic itself has its own test with fixed numbers.
    EXPECT_EQ(p.actualDraftScore,
              actualDraftScore(p.curRatingOVR, p.potRatingOVR, draftScoreFactor("TE")));
    EXPECT_EQ(p.userBPAScore, (p.userDraftCurrent + p.userDraftPotential) / 2);
    EXPECT_EQ(p.scoutInterviewScore, (truth.workEthic + truth.ambition + truth.personality) / 3);

    EXPECT_EQ(made.award.playerIden, p.iden);
    EXPECT_EQ(made.award.season, 2031);
    // A tight end gets values on the offensive side of the playbook and zero on the defensive
    // side. The safety at the end of the test shows the reverse.
    EXPECT_TRUE(made.playbook.proStyle >= 20 && made.playbook.proStyle <= 50);
    EXPECT_EQ(made.playbook.fourThreeMan, 0);

    // From here the checks read the stored copy, which must link the player to his sheets, award
    // and playbook by iden.
    store().write([&](WriteTx& tx) { addDraftProspect(tx, made); });
    const PlayerNew stored = *store().find<PlayerNew>(p.iden);
    ASSERT_EQ(stored.skill.size(), 2u);
    EXPECT_EQ(stored.skill[0], truth.iden);
    EXPECT_EQ(stored.skill[1], current.iden);
    ASSERT_EQ(stored.award.size(), 1u);
    EXPECT_EQ(store().find<Playbook>(stored.playbook.iden)->proStyle, made.playbook.proStyle);
    // Counts by owner rather than through the player's list, so a sheet stored twice or left
    // unlinked would show.
    EXPECT_EQ(store().count<Skill>(field(&Skill::playerIden) == p.iden), 2);

    const DraftProspect defender = createDraftProspect("S", true, false);
    EXPECT_TRUE(defender.playbook.hybridZone >= 20 && defender.playbook.hybridZone <= 50);
    EXPECT_EQ(defender.playbook.airRaid, 0);
}

TEST_F(ProspectTest, PotentialRatingIsCappedAt99) {
    // About one prospect in a thousand rates above 99 once his gain is added.
    seedRandom(1);
    bool found = false;
    // Looks for a rare case: at one in a thousand, 5000 draws should hold about five. The fixed
    // seed makes a run repeatable, and the loop stops at the first hit.
    for (int i = 0; i < 5000 && !found; ++i) {
        const DraftProspect p =
            createDraftProspect(positionList[static_cast<std::size_t>(i) % 15], true, false);
        // The sum before the cap, taken from the current season's sheet; prospects at 99 or less
        // prove nothing here and are skipped.
        const Int uncapped = p.skills[1].ALLavg + p.skills[1].potential;
        if (uncapped <= 99) continue;
        found = true;
        EXPECT_EQ(p.player.potRatingOVR, 99);
        EXPECT_EQ(p.player.userDraftPotential, 99);
        // The draft score must be worked out from the capped 99, not from the higher sum.
        EXPECT_EQ(p.player.actualDraftScore,
                  actualDraftScore(p.player.curRatingOVR, 99, draftScoreFactor(p.player.position)));
    }
    // Without this the test would pass even if no prospect had reached the checks inside the loop.
    EXPECT_TRUE(found);
}

// The two functions take different second arguments: actualDraftScore gets the potential rating,
// 75, while viewDraftScore gets the gain, 15, and adds it to the current rating itself. Both drop
// the fraction of the result.
TEST(DraftScores, HalvingAndTheValueFactor) {
    // w = 25: the factor is 25 / 3 + 10 = 18.33...
    const double factor = draftScoreFactor("QB");
    EXPECT_NEAR(factor, 18.3333333, 1e-6);
    // The actual score halves in whole numbers first: (60 + 75) / 2 = 67, 1228.33...
    EXPECT_EQ(actualDraftScore(60, 75, factor), 1228);
    // The views keep the half: 67.5 x 18.33 = 1237.5; and the potential stops at 99.
    EXPECT_EQ(viewDraftScore(60, 15, factor), 1237);
    // 90 + 15 stops at 99, and (90 + 99) / 2 = 94.5 gives 94. Without the cap it would be 97. A
    // factor of 1 keeps the cap visible in the result.
    EXPECT_EQ(viewDraftScore(90, 15, 1), 94);
}

}  // namespace
}  // namespace ostrel
