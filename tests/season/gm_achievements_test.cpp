// The GM's achievements: the counting thresholds, the championship walks, the triggers, the
// season review and the collections.
#include "season/gm_achievements.h"

#include <gtest/gtest.h>

#include "league_fixture.h"
#include "records/players.h"
#include "records/staff.h"

namespace ostrel {
namespace {

// Checks which achievements a GM earns from stored seasons, players, awards and coaches, and on
// which trigger. The set-up stores one GM at HBR. A test then adds rows, runs the checks with a
// trigger such as "Weekly", "Bowl" or "stud" in a write of their own, and reads the GM back
// afresh. Results show up in two places: a flag or collection on the GM, and a queue of newly
// earned keys, whose order some tests compare exactly.
class GmAchievementsTest : public testing::LeagueTest {
  protected:
    void SetUp() override {
        LeagueTest::SetUp();
        gameState().initialSeason = 2026;
        gameState().userTeam = team("HBR");
        store().write([](WriteTx& tx) {
            GenMan gm;
            gm.team = "HBR";
            tx.add(gm);
        });
    }
    // GM seasons from 2020 on, oldest first.
    static void seasons(const std::vector<GenManSeason>& rows) {
        // Fills in what a row leaves unset: the year from its place in the list and HBR as the
        // club. The year moves on even past a row that brings its own season, so later rows keep
        // the year of their position.
        store().write([&](WriteTx& tx) {
            Int year = 2020;
            for (GenManSeason s : rows) {
                s.season = s.season ? s.season : year;
                s.team = s.team.empty() ? "HBR" : s.team;
                ++year;
                tx.add(s);
            }
        });
    }
    static GenMan gm() { return *store().first<GenMan>(); }
    static void check(std::string_view trigger) {
        store().write([&](WriteTx& tx) { checkGmAchievements(tx, trigger); });
    }
};

// A season of ten wins and seven losses. Zero rings means no title, and the wins alone are enough
// to earn winGm.
GenManSeason won(Int rings, Int rank = 1) {
    GenManSeason s;
    s.ring = rings;
    s.rank = rank;
    s.regWin = 10;
    s.regLoss = 7;
    return s;
}

TEST_F(GmAchievementsTest, WinsAndGamesCountAtTheirThresholds) {
    struct Case {
        Int wins, losses;
        bool winGm, winGmMax, gmMax;
    };
    // Each threshold is tried from both sides: 347 wins miss winGmMax and 348 reach it, while
    // 300-239 is 539 games and misses gmMax, which 300-240 reaches with 540.
    for (const Case& c : {Case{347, 0, true, false, false}, Case{348, 0, true, true, false},
                          Case{300, 239, true, false, false}, Case{300, 240, true, false, true},
                          Case{0, 10, false, false, false}}) {
        // Seasons, flags and queue are cleared so that neither the totals nor the achievements of
        // one case can reach the next.
        store().write([](WriteTx& tx) {
            tx.removeAll<GenManSeason>({});
            tx.update(*tx.first<GenMan>(), [](GenMan& g) {
                g.winGm = g.winGmMax = g.gmMax = false;
                g.achieveNew.clear();
            });
        });
        GenManSeason s;
        s.regWin = c.wins;
        s.regLoss = c.losses;
        seasons({s});
        check("Weekly");
        EXPECT_EQ(gm().winGm, c.winGm) << c.wins << "-" << c.losses;
        EXPECT_EQ(gm().winGmMax, c.winGmMax) << c.wins << "-" << c.losses;
        EXPECT_EQ(gm().gmMax, c.gmMax) << c.wins << "-" << c.losses;
    }
}

TEST_F(GmAchievementsTest, ChampionshipWalksRunOnlyAfterTheFinal) {
    // Last place in 2021, titles in 2022, 2023 and 2024 (three in a row after a last place).
    seasons({won(0, 10), won(0, 32), won(1), won(1), won(1)});
    check("Weekly");
    // The titles are already stored, yet the weekly trigger must leave the championship flags
    // alone.
    EXPECT_FALSE(gm().winBowl);
    EXPECT_FALSE(gm().winBowlDynasty);
    check("Bowl");
    EXPECT_TRUE(gm().winBowl);
    EXPECT_TRUE(gm().winBowlDynasty);
    // This one needs a title in the season after a 32nd place, here 2022 after 2021.
    EXPECT_TRUE(gm().winBowlTurn);
    EXPECT_FALSE(gm().winBowlMax);
    // Each key queued once however often the checks run.
    check("Bowl");
    // The queue also holds collected clubs under their own code, so HBR must appear once despite
    // three titles and two runs.
    const auto keys = gm().achieveNew;
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "winBowlDynasty"), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "HBR"), 1);
}

TEST_F(GmAchievementsTest, BrokenRunsAndAThirtyFirstPlaceEarnNothing) {
    // At most two titles come in a row, and the title of 2024 follows a 31st place, one short of
    // the last place that would count.
    seasons({won(1), won(1), won(0, 5), won(0, 31), won(1)});
    check("Bowl");
    EXPECT_TRUE(gm().winBowl);
    EXPECT_FALSE(gm().winBowlDynasty);
    EXPECT_FALSE(gm().winBowlTurn);
}

TEST_F(GmAchievementsTest, LateRoundFindOnlyWithStudAndOnlyFromPickOneSixty) {
    store().write([](WriteTx& tx) {
        // Both players have a higher potential than the one who later succeeds, so the pick number
        // must be what rules them out.
        for (Int pick : {100, 159}) {
            PlayerNew p;
            p.draftSeason = 2026;
            p.draftTeam = "HBR";
            p.draftNum = pick;
            p.potRatingOVR = 90;
            tx.add(p);
        }
    });
    check("stud");
    EXPECT_FALSE(gm().drftStud);
    store().write([](WriteTx& tx) {
        PlayerNew p;
        p.draftSeason = 2026;
        p.draftTeam = "HBR";
        p.draftNum = 160;
        p.potRatingOVR = 86;
        tx.add(p);
    });
    // The fitting player is now stored, but the weekly trigger must still pass him over.
    check("Weekly");
    EXPECT_FALSE(gm().drftStud);
    check("stud");
    EXPECT_TRUE(gm().drftStud);
}

TEST_F(GmAchievementsTest, SeasonReviewWaitsForAFinishedSeason) {
    GenManSeason s;
    s.season = 2026;
    s.ring = 1;
    seasons({s});
    // The other clubs' points are left at their default, which makes 900 the best total in the
    // league.
    changeRow("HBR", [](SeasonRecord& r) { r.pointsFor = 900; });
    gameState().curWeek = 10;  // 2026 still running: nothing finished since the first season
    check("Weekly");
    EXPECT_FALSE(gm().tmSznOffPnt);
    EXPECT_FALSE(gm().tmSznPerf);
    // Week 20 lies beyond the 18 weeks of the regular season, which is what lets the review take
    // in 2026.
    gameState().curWeek = 20;  // the play-offs: the season counts as finished
    check("Weekly");
    EXPECT_TRUE(gm().tmSznOffPnt);
    EXPECT_TRUE(gm().tmSznPerf);  // a title without a loss or a tie
}

TEST_F(GmAchievementsTest, DraftedPlayersCareerMarksAreStrictlyBeyondTheRecord) {
    seasons({won(0)});
    // The first player stops exactly at 80,358 and earns nothing; one yard more does. He stays
    // stored in the second round, so the change must come from the second player.
    for (Int yards : {80'358, 80'359}) {
        PlayerNew p;
        p.draftSeason = 2020;
        p.draftTeam = "HBR";
        GameStat career;
        // A player has his iden as soon as he is built, so the career and award rows can point to
        // him before he is stored.
        career.playerIden = p.iden;
        career.passYd = yards;
        Award mvp;
        mvp.playerIden = p.iden;
        mvp.season = 2021;
        // A value of 2 must not count as the award, while 1 does. It falls in 2021, a year after
        // the draft, so it is no rookie award either.
        mvp.mvp = yards == 80'358 ? 2 : 1;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            tx.add(career);
            tx.add(mvp);
        });
        check("Weekly");
        EXPECT_EQ(gm().plyrPassYd, yards == 80'359);
        EXPECT_EQ(gm().plyrMvp, yards == 80'359);
        EXPECT_FALSE(gm().plyrMvpRook);
    }
}

TEST_F(GmAchievementsTest, SeasonLeadersAreTheBestTotalsWithTiesToTheClubStoredFirst) {
    // The GM's season names this club although the user's team is HBR, so the review has to go by
    // the season row.
    const std::string club = code(0, 1);  // stored right after code(0, 0)
    GenManSeason s;
    s.season = 2026;
    s.team = club;
    seasons({s});
    store().write([](WriteTx& tx) {
        // The clubs are first made level, so that each lead or tie comes from the changes to one
        // club below.
        for (SeasonRecord* r : tx.query<SeasonRecord>())
            tx.update(*r, [](SeasonRecord& x) {
                x.pointsAgainst = 10;
                x.pointsFor = x.rushYardsFor = x.passYardsFor = x.timeOfPoss = 100;
            });
    });
    changeRow(club, [](SeasonRecord& r) {
        r.pointsAgainst = 5;   // the fewest
        r.rushYardsFor = 101;  // the most
        r.passYardsFor = 99;   // behind
        // pointsFor and timeOfPoss level with code(0, 0), which was stored first
    });
    gameState().curWeek = 20;
    check("Weekly");
    // The full list is compared, so the tied totals must add no key. The season has no wins, which
    // keeps winGm out of it.
    EXPECT_EQ(gm().achieveNew, (std::vector<std::string>{"tmSznDefPnt", "tmSznRushYd"}));
}

TEST_F(GmAchievementsTest, DraftedPlayersCountByTheGmSeasonsInTheirOrder) {
    gameState().initialSeason = 2020;
    GenManSeason other;
    other.team = "XYZ";
    seasons({won(0), other});  // HBR in 2020, XYZ in 2021
    struct Drafted {
        Int season;
        // Each row isolates a rule. The first player belongs to the GM's second season, the second
        // earns his award in his draft year, and the third would earn much but was drafted by a
        // club the GM had left. The hall of fame year 2030 counts although the current season is
        // 2026.
        std::string club;
        Int hof, passYd, rushYd, recYd, mvpSeason;
    };
    // Stored in this order; a player of HBR's 2021 class was not drafted by the GM.
    const std::vector<Drafted> players{
        {2021, "XYZ", 0, 0, 18'356, 0, 0},
        {2020, "HBR", 2030, 80'359, 0, 0, 2020},
        {2021, "HBR", 2031, 0, 0, 30'000, 2022},
        {2020, "HBR", 0, 0, 0, 0, 0},
    };
    store().write([&](WriteTx& tx) {
        for (const Drafted& d : players) {
            PlayerNew p;
            p.draftSeason = d.season;
            p.draftTeam = d.club;
            p.hofInductYear = d.hof;
            GameStat career;
            career.playerIden = p.iden;
            career.passYd = d.passYd;
            career.rushYd = d.rushYd;
            career.recYd = d.recYd;
            tx.add(p);
            tx.add(career);
            if (d.mvpSeason) {
                Award mvp;
                mvp.playerIden = p.iden;
                mvp.season = d.mvpSeason;
                mvp.mvp = 1;
                tx.add(mvp);
            }
        }
        // Only a player's first career row counts.
        GameStat later;
        // The receiving yards would be enough for an achievement, but this player already has a
        // career row with none, and that first row decides.
        later.playerIden = tx.query<PlayerNew>().back()->iden;
        later.recYd = 30'000;
        tx.add(later);
    });
    check("Weekly");
    // The 2020 class comes before the 2021 class although the XYZ player was stored first, so his
    // rushing key is last. The leading winGm comes from the ten wins of 2020.
    EXPECT_EQ(gm().achieveNew, (std::vector<std::string>{"winGm", "plyrHof", "plyrPassYd",
                                                         "plyrMvp", "plyrMvpRook", "plyrRushYd"}));
}

TEST_F(GmAchievementsTest, CollectionsAddEachClubSchemeAndFrontOnce) {
    seasons({won(1), won(1)});
    store().write([](WriteTx& tx) {
        // Two title coaches share an offence and differ in coverage alone: "4-3 Man" and "4-3
        // Zone" both reduce to the front "4-3", so each collection ends with one entry.
        for (auto [season, off, def] :
             {std::tuple{2020, "Spread", "4-3 Man"}, std::tuple{2021, "Spread", "4-3 Zone"}}) {
            StaffNew coach;
            coach.role = "Head Coach";
            coach.offStyle = off;
            coach.defStyle = def;
            StaffSeason row;
            row.staffIden = coach.iden;
            row.season = season;
            row.team = {"HBR"};
            row.ring = 1;
            tx.add(coach);
            tx.add(row);
        }
    });
    check("Weekly");
    EXPECT_EQ(gm().winBowlTm, std::vector<std::string>{"HBR"});
    EXPECT_EQ(gm().winBowlOff, std::vector<std::string>{"Spread"});
    EXPECT_EQ(gm().winBowlDef, std::vector<std::string>{"4-3"});
    // A scheme without a recognised front yields an empty text.
    EXPECT_EQ(defensiveFront("Nickel"), "");
}

}  // namespace
}  // namespace ostrel
