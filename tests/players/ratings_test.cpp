// The rating rule on skill sheets and attribute sets, the potential still to come and the
// archetype label.
#include "players/ratings.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "records/game_state.h"
#include "support/temp_store.h"
#include "tables/positions.h"

namespace ostrel {
namespace {

// Sets the skills and the position but no ratings. The archetype and overall fields keep their
// defaults until rateSkillArchetypes is called on the row.
Skill sheetWithSkills(std::string_view position, Int value) {
    Skill row;
    row.playerPosition = std::string(position);
    for (std::string_view key : skillKeys) row.*skillMemberOf(*attributeNamed(key)) = value;
    return row;
}

TEST(Ratings, TheRuleNeverDividesByTheWeightSum) {
    struct Case {
        Int sum;
        Int rating;
    };
    // The rating is (2 x sum - 8900) / 100 with the fraction dropped, held between 40 and 99. So
    // 7537 gives 6174 and rates 61, while 6949 gives 4998 and rates 49, one below 6950. A sum of
    // 9450 would give 100 and is cut to 99; zero and negative sums land on the floor.
    for (Case c : {Case{7000, 51}, Case{7537, 61}, Case{6450, 40}, Case{9400, 99}, Case{9450, 99},
                   Case{0, 40}, Case{-500, 40}, Case{99 * 100, 99}, Case{6950, 50}, Case{6949, 49}})
        EXPECT_EQ(ratingFromWeightedSum(c.sum), c.rating) << c.sum;
}

TEST(Ratings, SheetsAtEveryPosition) {
    for (std::string_view position : positionList) {
        // Skills of 0 and 99 push the ratings to the floor and the cap, so the expected values
        // hold whatever the weights of the position are.
        Skill low = sheetWithSkills(position, 0);
        rateSkillArchetypes(low);
        Skill high = sheetWithSkills(position, 99);
        rateSkillArchetypes(high);
        const bool returns = position == "RB" || position == "WR";
        for (const ArchetypeLabel& a : archetypeLabels) {
            const bool own =
                std::find(positionArchetypes[position].begin(), positionArchetypes[position].end(),
                          a.key) != positionArchetypes[position].end();
            // The floor of 40 applies just to archetypes that belong to the position. The others
            // stay at 0, which tells "not rated here" apart from "rated poorly".
            EXPECT_EQ(low.archetypeRating(a.key), own ? 40 : 0) << position << " " << a.key;
            EXPECT_EQ(high.archetypeRating(a.key), own ? 99 : 0) << position << " " << a.key;
        }
        EXPECT_EQ(low.ALLavg, 40) << position;
        EXPECT_EQ(high.ALLmax, 99) << position;
        EXPECT_EQ(high.ALLavg, 99) << position;
        // The return rating is kept for backs and receivers and stays 0 elsewhere, even with
        // skills of 99.
        EXPECT_EQ(high.STret, returns ? 99 : 0) << position;
        EXPECT_EQ(skillOverallAtPosition(high), 99);
    }
    // A 99-point row rates a little lower than a 100-point one at the same skills.
    Skill rb = sheetWithSkills("RB", 70);
    // Since the weight sum is not divided out, one weight point less costs 70 in the sum and 140
    // once doubled, or 1.4 rating points. That takes 51 down to 49.
    rateSkillArchetypes(rb);
    EXPECT_EQ(rb.RBblock, 51);
    EXPECT_EQ(rb.RBpower, 49);  // 2 x 6930 - 8900 = 4960
}

TEST(Ratings, OverallBlendsTheBestAndTheMean) {
    // An OT with every weighted skill at 99 but run blocking at 0: OLpass s = 93 x 99 = 9207
    // rates 95, OLrush s = 70 x 99 = 6930 rates 49; mean 72; 0.67 x 95 + 0.33 x 72 = 87.41.
    Skill ot = sheetWithSkills("OT", 99);
    // One zero skill pulls the two archetypes apart, so the best and the mean differ and the blend
    // can be checked.
    ot.rushBlock = 0;
    rateSkillArchetypes(ot);
    EXPECT_EQ(ot.OLpass, 95);
    EXPECT_EQ(ot.OLrush, 49);
    EXPECT_EQ(ot.ALLmax, 95);
    EXPECT_EQ(ot.ALLavg, 87);
    // Rating at another position leaves the row alone.
    ot.playerPosition = "C";
    // At centre these skills also come to 87. The result is returned, and OLpass still holds the
    // 95 from the rating as a tackle.
    EXPECT_EQ(skillOverallAtPosition(ot), 87);
    EXPECT_EQ(ot.OLpass, 95);
}

TEST(Ratings, AttributeSetsAgreeWithSheets) {
    // A fixed seed, so a mismatch between the two ways of rating can be repeated.
    seedRandom(3);
    for (std::string_view position : positionList) {
        Skill row = sheetWithSkills(position, 0);
        // Unequal skills matter here: with equal ones, a weight applied to the wrong skill would
        // give the same sum and go unseen.
        for (std::string_view key : skillKeys)
            row.*skillMemberOf(*attributeNamed(key)) = randomInRange(30, 99);
        // Taken while the row is still unrated, so the set has to work out its own ratings and
        // cannot carry over those of the sheet.
        AttributeSet ratings = aggregateRatings(position, attributesOf(row));
        rateSkillArchetypes(row);
        EXPECT_EQ(ratings.size(), 26u);
        for (const ArchetypeLabel& a : archetypeLabels)
            EXPECT_EQ(ratings.at(a.key), row.archetypeRating(a.key));
        EXPECT_EQ(ratings.at("ALLavg"), row.ALLavg) << position;
        EXPECT_EQ(ratings.at("ALLmax"), row.ALLmax) << position;
        EXPECT_EQ(ratings.at("STret"), row.STret) << position;
    }
}

TEST(Ratings, TechnicalAndMentalAggregates) {
    AttributeSet set = AttributeSet::newPlayer();
    // The order matters: the base of 50 goes in first, then the technical and mental values
    // overwrite their own keys. A skill of 50 slipping into either group would pull its mean below
    // 80 or 90.
    for (std::string_view key : skillKeys) set.set(key, 50);
    for (std::string_view key : techSkillKeys) set.set(key, 80);
    set.set("intelligence", 90);
    set.set("vision", 90);
    set.set("decisions", 90);
    // Group means of 80 and 90 rate 71 and 91 for every archetype of the position.
    AttributeSet ratings = aggregateRatings("QB", set);
    // 2 x 80 - 89 = 71 and 2 x 90 - 89 = 91. The best and the mean agree because the archetypes of
    // the position see the same group means.
    EXPECT_EQ(ratings.at("Techmax"), 71);
    EXPECT_EQ(ratings.at("Techavg"), 71);
    EXPECT_EQ(ratings.at("Mentmax"), 91);
    EXPECT_EQ(ratings.at("Mentavg"), 91);
    EXPECT_EQ(ratings.at("RBpower"), 0);
    // This set starts empty, unlike the one from newPlayer, and holds speed alone. A missing
    // attribute ends the program instead of counting as 0.
    AttributeSet partial;
    partial.set("speed", 60);
    EXPECT_DEATH(aggregateRatings("QB", partial), "Wrong property name");
}

TEST(Ratings, RemainingPotentialGain) {
    Skill row;
    row.growthType = {100, 200, 50, -40, 0, 30, 20};
    row.sznSkillPointsLeft = 75;
    // The year's own entry, 100, is left out and sznSkillPointsLeft takes its place. Later
    // positive entries are added and the -40 is skipped: 375 / 50 gives 7.
    EXPECT_EQ(remainingPotentialGain(row, 0), (75 + 200 + 50 + 30 + 20) / 50);
    EXPECT_EQ(remainingPotentialGain(row, 2), (75 + 30 + 20) / 50);
    EXPECT_EQ(remainingPotentialGain(row, 6), 75 / 50);
    // Seven entries end at year 6. Past the list the answer is 0, even though 75 points are still
    // left in the season.
    EXPECT_EQ(remainingPotentialGain(row, 7), 0);
    EXPECT_EQ(remainingPotentialGain(row, 30), 0);
    row.sznSkillPointsLeft = -20;
    // Negative points left count as 0: the 30 and 20 still to come make one full point, where 50 -
    // 20 would make none.
    EXPECT_EQ(remainingPotentialGain(row, 4), 50 / 50);
    row.growthType = {};
    EXPECT_EQ(remainingPotentialGain(row, 0), 0);
}

using PlayerRatings = testing::StoreTest;

TEST_F(PlayerRatings, RecomputeSetsThePlayersRatingsFromTheCurrentRowOnly) {
    gameState().curSeason = 2027;
    PlayerNew player;
    player.draftSeason = 2025;
    Skill current = sheetWithSkills("OT", 99);
    current.rushBlock = 0;
    current.playerIden = player.iden;
    current.season = 2027;
    // Growth lies in years 3 and 4, both after year 2, the player's present year.
    current.growthType = {0, 0, 0, 300, 200, 0, 0};
    current.sznSkillPointsLeft = 100;
    Skill last = current;
    // The copy needs an iden of its own, or both seasons would share one record key.
    last.iden = newUuid();
    last.season = 2026;
    last.rushBlock = 99;
    store().write([&](WriteTx& tx) {
        tx.add(player);
        tx.add(current);
        tx.add(last);
    });

    store().write([&](WriteTx& tx) {
        // A detached copy that still has its old ratings. The call has to rate the stored row and
        // bring this copy up to date as well.
        Skill copy = *store().find<Skill>(last.iden);
        recomputePlayerRatings(tx, copy);
        EXPECT_EQ(copy.ALLavg, 99);  // the copy is refreshed from the store
    });
    EXPECT_EQ(store().find<Skill>(last.iden)->ALLavg, 99);
    // Last season's row gets its own ratings but must not reach the player, whose rating stays at
    // its starting 0.
    EXPECT_EQ(store().find<PlayerNew>(player.iden)->curRatingOVR, 0);

    store().write([&](WriteTx& tx) { recomputePlayerRatings(tx, *tx.find<Skill>(current.iden)); });
    auto rated = store().find<PlayerNew>(player.iden);
    // Year 2 since the draft: 100 left this year, 300 + 200 to come = 12 points.
    EXPECT_EQ(rated->curRatingOVR, 87);
    // 87 + 12 reaches exactly 99, and the value rating adds half the gain: 87 + 6 = 93.
    EXPECT_EQ(rated->potRatingOVR, 99);
    EXPECT_EQ(rated->valRatingOVR, 93);

    // Forty seasons after his draft nothing is left to come.
    store().write([&](WriteTx& tx) {
        // 2027 - 1987 is year 40, far past the seven growth entries, so the gain is 0 and the
        // three ratings meet at 87 despite the 100 points left.
        tx.update(*tx.find<PlayerNew>(player.iden), [](PlayerNew& p) { p.draftSeason = 1987; });
        recomputePlayerRatings(tx, *tx.find<Skill>(current.iden));
    });
    rated = store().find<PlayerNew>(player.iden);
    EXPECT_EQ(rated->potRatingOVR, 87);
    EXPECT_EQ(rated->valRatingOVR, 87);
}

TEST_F(PlayerRatings, ArchetypeLabelOfTheLatestSheet) {
    PlayerNew player;
    EXPECT_EQ(playerArchetypeLabel(player), "N/A");
    Skill old, latest;
    old.playerIden = latest.playerIden = player.iden;
    old.season = 2025;
    // The highest rating of the three sheets, but on the older one, so it must not decide the
    // label.
    old.Kleg = 90;
    latest.season = 2026;
    latest.QBgunslinger = 80;
    // A tie at 80, which goes to QBgunslinger.
    latest.QBmanager = 80;
    latest.QBmobile = 79;
    Skill prospect;
    prospect.playerIden = player.iden;
    store().write([&](WriteTx& tx) {
        // The latest sheet goes in first and the one without a season last, so neither end of the
        // adding order gives the expected label by chance.
        tx.add(latest);
        tx.add(old);
        tx.add(prospect);
    });
    EXPECT_EQ(playerArchetypeLabel(player), "Gunslinger");

    PlayerNew blank;
    Skill zero;
    zero.playerIden = blank.iden;
    store().write([&](WriteTx& tx) { tx.add(zero); });
    // A sheet with no rating above 0 gives an empty label, while a player with no sheet gives
    // "N/A".
    EXPECT_EQ(playerArchetypeLabel(blank), "");
}

}  // namespace
}  // namespace ostrel
