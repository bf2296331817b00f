// The player records: defaults, lists and links, and the readers of their fields by key.
#include <gtest/gtest.h>

#include "records/players.h"
#include "store/store.h"
#include "support/temp_store.h"
#include "tables/stats.h"

namespace ostrel {
namespace {

using PlayerRecords = testing::StoreTest;

// The first half checks records that were never stored; the second writes a player and his child
// records, then compares what the store gives back.
TEST_F(PlayerRecords, NewPlayerDefaultsAndChildRecordsRoundTrip) {
    PlayerNew fresh;
    EXPECT_EQ(fresh.iden.size(), 36u);
    EXPECT_NE(fresh.iden, PlayerNew{}.iden);
    EXPECT_TRUE(fresh.interviewFog);
    EXPECT_FALSE(fresh.retiring);
    EXPECT_EQ(fresh.curRatingOVR, 0);
    EXPECT_EQ(fresh.draftNum, 0);
    EXPECT_TRUE(fresh.appearance.empty());
    EXPECT_FALSE(fresh.playbook.present());
    EXPECT_TRUE(Skill{}.growthType.empty());

    PlayerNew player;
    player.surname = "Okafor";
    player.team = "Rookie";
    player.salary = {900'000, 1'100'000};
    player.appearance = {"Head1a", "Eyes1b"};
    Skill prospect, season;
    // The link runs both ways and both sides are set by hand: each child carries the player's iden
    // here, and the player takes in the children inside the write below.
    prospect.playerIden = season.playerIden = player.iden;
    season.season = 2026;
    season.growthType = {10, 20, 30, 0, -5, 0, 0};
    Playbook playbook;
    playbook.playerIden = player.iden;
    playbook.westCoast = 70;
    store().write([&](WriteTx& tx) {
        tx.add(prospect);
        tx.add(season);
        tx.add(playbook);
        // The children are appended in the order the read-back expects, prospect before season,
        // and the player is added last so that his lists and his playbook link are already filled
        // when he is stored.
        player.skill.append(prospect);
        player.skill.append(season);
        player.playbook.set(playbook);
        tx.add(player);
    });

    auto back = store().find<PlayerNew>(player.iden);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->interviewFog);
    EXPECT_EQ(back->salary, player.salary);
    EXPECT_EQ(back->appearance, player.appearance);
    EXPECT_EQ(back->skill.idens(), (std::vector<std::string>{prospect.iden, season.iden}));
    EXPECT_EQ(back->playbook.iden, playbook.iden);
    // The list holds zeros and a negative value, so the comparison also proves that 0 and -5 come
    // back in their own places.
    EXPECT_EQ(store().find<Skill>(season.iden)->growthType, season.growthType);
    EXPECT_EQ(store().count<PlayerNew>(field(&PlayerNew::team) == "Rookie"), 1);
}

TEST_F(PlayerRecords, Names) {
    PlayerNew p;
    p.forename = "Marcus";
    p.surname = "Bell";
    EXPECT_EQ(p.fullName(), "Marcus Bell");
    EXPECT_EQ(p.shortName(), "M. Bell");
    // The whole first character, however it is written.
    p.forename = "Émile";
    EXPECT_EQ(p.shortName(), "É. Bell");
    // Here the accent is a combining mark, a second code point after the plain E. The initial has
    // to keep both; taking one byte or one code point would give a bare "E.".
    p.forename = "E\u0301mile";
    EXPECT_EQ(p.shortName(), "E\u0301. Bell");
    // A thumbs-up followed by a skin-tone modifier counts as one visible character, so both code
    // points stay and only "Jo" is dropped.
    p.forename = "\U0001F44D\U0001F3FDJo";
    EXPECT_EQ(p.shortName(), "\U0001F44D\U0001F3FD. Bell");
    // An empty forename must not be indexed; the initial is simply missing, while the full stop
    // and the space remain.
    p.forename = "";
    EXPECT_EQ(p.shortName(), ". Bell");
}

TEST_F(PlayerRecords, WeekGameStatFindsTheLineOrGivesABlankOne) {
    // The player is never stored. The lookup needs only his iden, matched with the playerIden,
    // week and season of the stored line.
    PlayerNew p;
    GameStat line;
    line.playerIden = p.iden;
    line.week = 3;
    line.season = 2026;
    line.passYd = 250;
    store().write([&](WriteTx& tx) { tx.add(line); });

    EXPECT_EQ(p.weekGameStat(3, 2026).iden, line.iden);
    EXPECT_EQ(p.weekGameStat(3, 2026).passYd, 250);
    // No line exists for week 4, so a new blank record comes back. Its own iden is what tells it
    // apart from a stored line that happens to hold zeros.
    GameStat blank = p.weekGameStat(4, 2026);
    EXPECT_NE(blank.iden, line.iden);
    EXPECT_EQ(blank.passYd, 0);
    EXPECT_TRUE(blank.team.empty());
}

TEST(PlayerKeys, ScoutedAndSkillValues) {
    PlayerNew p;
    // The key "potential" reads scoutPotentialScore, whereas the other two keys tried here are the
    // field name without its "Scout" ending.
    p.scoutPotentialScore = 71;
    p.kickAccuracyScout = 64;
    p.disciplineScout = 55;
    EXPECT_EQ(p.scoutedValue("potential"), 71);
    EXPECT_EQ(p.scoutedValue("kickAccuracy"), 64);
    EXPECT_EQ(p.scoutedValue("discipline"), 55);
    // An unknown key ends the process instead of returning a number. The death check runs the call
    // in a child process, so the test itself carries on.
    EXPECT_DEATH(p.scoutedValue("greed"), "Wrong property name");

    Skill s;
    // The position is set because the failure message quotes it after the key, as the "TE"
    // expected below shows.
    s.playerPosition = "TE";
    s.stamina = 77;
    s.injuryProne = 12;
    s.potential = 9;
    s.OLpass = 61;
    s.STret = 58;
    EXPECT_EQ(s.skillValue("stamina"), 77);
    EXPECT_EQ(s.skillValue("injuryProne"), 12);
    EXPECT_EQ(s.skillValue("potential"), 9);
    EXPECT_EQ(s.archetypeRating("OLpass"), 61);
    EXPECT_EQ(s.archetypeRating("STret"), 58);
    EXPECT_DEATH(s.skillValue("ALLavg"), "Wrong property name - ALLavg - TE");
    EXPECT_DEATH(s.archetypeRating("speed"), "Wrong property name");
}

TEST(PlayerKeys, StatValues) {
    GameStat s;
    s.defInt = 2;
    s.defFumbleForced = 1;
    s.fgComp = 5;
    s.fgAtt = 6;
    s.fantasyPoints = 12.9;
    s.gamesPlayed = 4;
    // Turnovers add interceptions and forced fumbles: 2 + 1 = 3.
    EXPECT_EQ(s.statValue("turnover"), 3);
    // The success rate is a whole percentage with the fraction dropped: 5 of 6 is 83.3, read as
    // 83.
    EXPECT_EQ(s.statValue("fgSuccess"), 83);
    EXPECT_EQ(s.statValue("fantasyPoints"), 12);
    EXPECT_EQ(s.statValue("gamesPlayed"), 4);
    // Together with 12.9 giving 12, this fixes truncation towards zero: rounding down would turn
    // -2.5 into -3.
    s.fantasyPoints = -2.5;
    EXPECT_EQ(s.statValue("fantasyPoints"), -2);
    // With no attempts the rate is 0, so the division must be guarded.
    s.fgAtt = s.fgComp = 0;
    EXPECT_EQ(s.statValue("fgSuccess"), 0);
    // Every record-book category reads a key of the line.
    for (const auto& category : recordCategoryRows) (void)s.statValue(category.statKey);
    EXPECT_DEATH(s.statValue("recTarget"), "Wrong property name");
    EXPECT_DEATH(s.statValue("complete"), "Wrong property name");
}

TEST(PlayerKeys, ColumnValues) {
    GameStat s;
    // The averages are read on an empty line first, where a plain division by zero attempts would
    // not give 0.
    EXPECT_EQ(s.columnValue("RuYPC"), 0.0);
    EXPECT_EQ(s.columnValue("PuAvg"), 0.0);
    s.rushAtt = 1;
    s.rushYd = 7;
    s.defDeflect = 3;
    s.defTarget = 12;
    s.passInt = 2;
    s.defInt = 1;
    s.kickReturn = 2;
    s.puntReturn = 2;
    s.kickReturnYd = 50;
    s.puntReturnYd = 10;
    s.recYd = 9;
    EXPECT_EQ(s.columnValue("RuYPC"), 7.0);
    // Deflections are divided by targets: 3 / 12 = 0.25.
    EXPECT_EQ(s.columnValue("Deflect"), 0.25);
    // These two column names differ only in case: "INT" reads interceptions thrown and "Int" those
    // made on defence, so the match must stay case-sensitive.
    EXPECT_EQ(s.columnValue("INT"), 2.0);
    EXPECT_EQ(s.columnValue("Int"), 1.0);
    EXPECT_EQ(s.columnValue("Rets"), 4.0);
    // Kick and punt returns are pooled before dividing: (50 + 10) yards over (2 + 2) returns is
    // 15.
    EXPECT_EQ(s.columnValue("RetYPC"), 15.0);
    EXPECT_EQ(s.columnValue("RecYPC"), 9.0);  // no catches counts as one
    EXPECT_EQ(s.columnValue("Week"), 0.0);
    // An unknown column reads as 0, unlike statValue, which stops the process.
    EXPECT_EQ(s.columnValue("nonsense"), 0.0);
}

TEST(PlayerKeys, PasserRating) {
    struct Case {
        Int att, comp, yd, td, ints;
        double rating;
    };
    // The cases include negative yards, no attempts at all, and five interceptions in five
    // attempts, which must end at 0 and not below it.
    for (Case c :
         {Case{30, 20, 250, 2, 1, 97.9}, Case{10, 10, 200, 3, 0, 158.3}, Case{3, 1, -5, 0, 0, 42.0},
          Case{0, 0, 0, 0, 0, 0.0}, Case{5, 0, 0, 0, 5, 0.0}}) {
        // The comparison allows almost no tolerance, so the function itself has to return a value
        // already cut to one decimal, such as 158.3.
        EXPECT_DOUBLE_EQ(passerRating(c.att, c.comp, c.yd, c.td, c.ints), c.rating)
            << c.att << " " << c.yd;
        GameStat s;
        s.passAtt = c.att;
        s.passComp = c.comp;
        s.passYd = c.yd;
        s.passTD = c.td;
        s.passInt = c.ints;
        // The column must give the same figure as the direct call, so both paths are held to one
        // rating.
        EXPECT_DOUBLE_EQ(s.columnValue("Rat"), c.rating);
    }
}

TEST(PlayerKeys, PlaybookFamiliarity) {
    Playbook b;
    b.smashmouth = 40;
    b.hybridZone = 88;
    b.threeFourMan = 61;
    EXPECT_EQ(b.familiarity("Smashmouth"), 40);
    EXPECT_EQ(b.familiarity("Hybrid Zone"), 88);
    EXPECT_EQ(b.familiarity("3-4 Man"), 61);
    // Lookup goes by the display name, case included. The lower-case field name finds nothing and
    // gives 0, although the field holds 40.
    EXPECT_EQ(b.familiarity("smashmouth"), 0);
    EXPECT_EQ(b.familiarity("Wishbone"), 0);
}

}  // namespace
}  // namespace ostrel
