// The owner's word: stage names, the goal badge, the verdict table at its edges, the goal for
// next season, keeping or dismissing the GM over his seasons at the club, and the clubs that
// offer him a job by his standing.
#include "ui/seasonend/owner_verdict.h"

#include <gtest/gtest.h>

#include "records/gm.h"
#include "season_end_fixture.h"
#include "support/temp_store.h"

namespace ostrel::testing {
namespace {

TEST(OwnerVerdict, StagesBadgesAndVerdictsAtTheirEdges) {
    struct Stage {
        Int rank;
        const char* text;
    };
    for (const Stage s :
         {Stage{0, "-"}, Stage{1, "Champions"}, Stage{2, "Runners Up"}, Stage{4, "Conference"},
          Stage{5, "Divisional"}, Stage{14, "Wildcard"}, Stage{15, "Missed"}, Stage{32, "Missed"}})
        EXPECT_EQ(playoffStageText(s.rank), s.text) << s.rank;

    struct Badge {
        Int goal, rank;
        const char* text;
        const char* colour;
    };
    for (const Badge b :
         {Badge{8, 8, "GOAL ACHIEVED - Div Round", "RatGreen"},
          Badge{4, 6, "GOAL MISSED - Conf Round", "RatRed"}, Badge{0, 1, "No Goal Set", ""},
          Badge{1, 2, "GOAL MISSED - Champions", "RatRed"},
          Badge{32, 32, "GOAL ACHIEVED - Rebuild", "RatGreen"}, Badge{8, 0, "-", ""}}) {
        const GoalBadge badge = goalBadge(b.goal, b.rank);
        EXPECT_EQ(badge.text, b.text) << b.goal << " " << b.rank;
        EXPECT_EQ(badge.colour, b.colour) << b.goal << " " << b.rank;
    }

    struct Verdict {
        Int rank, goal;
        const char* text;
    };
    for (const Verdict v : {
             Verdict{1, 0,
                     "We're delighted with your performance this season in winning the "
                     "Champions Bowl"},
             Verdict{14, 0,
                     "We're happy to have made the playoffs, but disappointed not to have "
                     "progressed further"},
             Verdict{23, 0,
                     "We fell short of the playoffs this year, but there's something to "
                     "build on for next year"},
             Verdict{24, 0,
                     "We're disappointed with the performance this season and will expect "
                     "more next season"},
             Verdict{1, 1,
                     "We set you the goal of winning it all and you delivered. Fantastic "
                     "result!"},
             Verdict{1, 8,
                     "We're delighted with your performance this season in winning the "
                     "Champions Bowl"},
             Verdict{1, 9,
                     "You massively exceeded expectations in winning the Champions Bowl "
                     "this season. Incredible!"},
             Verdict{2, 1,
                     "We're delighted to have made the Champions Bowl, but you still fell "
                     "just short of expectations"},
             Verdict{2, 14,
                     "We're delighted to have made the Champions Bowl, exceeding our "
                     "expectations this year"},
             Verdict{2, 15,
                     "You massively exceeded expectations in making the Champions Bowl "
                     "this season. Fantastic!"},
             Verdict{8, 8, "Good job in making the Div Round and meeting our expectations"},
             Verdict{6, 4,
                     "You may have made the Div Round but unfortunately you fell short of "
                     "expectations"},
             Verdict{3, 8,
                     "Great job in making the Conf Round and progressing further than "
                     "expected"},
             Verdict{14, 23,
                     "Great job in making the Playoffs and progressing further than "
                     "expected"},
             Verdict{15, 14,
                     "We're disappointed that you didn't make at least the playoffs this "
                     "season"},
             Verdict{23, 23,
                     "We fought bravely attempting to make the playoffs. Good job this "
                     "year"},
             Verdict{20, 32,
                     "We expected worse this year and are delighted with the progress "
                     "you're making with the team"},
             Verdict{24, 14,
                     "We're extremely disappointed that you didn't make at least the "
                     "playoffs this season"},
             Verdict{32, 23,
                     "We expected more from you and the team this year and are "
                     "disappointed with the performance"},
             Verdict{24, 32,
                     "We acknowledge the team is in rebuild right now and so are not "
                     "surprised with the results this year"},
             Verdict{0, 8, "-"},
         })
        EXPECT_EQ(ownerVerdictText(v.rank, v.goal), v.text) << v.rank << " " << v.goal;

    EXPECT_EQ(nextSeasonGoalText(1),
              "We'd love for you to return for another season and expect you to win the "
              "Championship");
    EXPECT_EQ(nextSeasonGoalText(8),
              "We'd love for you to return for another season and expect you to make the Div "
              "Round");
    EXPECT_EQ(nextSeasonGoalText(14),
              "We'd love for you to return for another season and expect you to make the "
              "Playoffs");
    EXPECT_EQ(nextSeasonGoalText(23),
              "This team isn't ready to win a Championship, but we expect you to make a run at "
              "the playoffs next season");
    EXPECT_EQ(nextSeasonGoalText(32),
              "We'd love you to provide some stability and rebuild this franchise for future "
              "success");
}

class KeepOrDismiss : public StoreTest {
  protected:
    struct Season {
        Int season, goal, rank;
    };
    bool keeps(const std::vector<Season>& seasons) {
        store().write([&](WriteTx& tx) {
            for (GenManSeason* row : tx.query<GenManSeason>()) tx.remove(*row);
            for (SeasonRecord* row : tx.query<SeasonRecord>()) tx.remove(*row);
            for (const Season& s : seasons) {
                GenManSeason row;
                row.team = "AAA";
                row.season = s.season;
                tx.add(row);
                SeasonRecord record;
                record.teamName = "AAA";
                record.season = s.season;
                record.ownerExpectRank = s.goal;
                record.rank = s.rank;
                tx.add(record);
            }
            // A season at another club counts for nothing here.
            GenManSeason elsewhere;
            elsewhere.team = "BBB";
            elsewhere.season = 2026;
            tx.add(elsewhere);
        });
        return ownerKeepsGM();
    }
    void SetUp() override {
        StoreTest::SetUp();
        gameState().curSeason = 2026;
        gameState().userTeam.name = "AAA";
    }
};

TEST_F(KeepOrDismiss, WeighsTheSeasonsAtTheClubTheRecentOnesMost) {
    struct Case {
        std::vector<Season> seasons;
        bool keep;
    };
    const Case cases[] = {
        {{}, true},
        {{{2026, 4, 18}}, true},   // 14 places below the goal
        {{{2026, 4, 19}}, false},  // 15 below
        {{{2026, 4, 24}}, false},
        // Missed by 8 at ages 0, 1 and 2: -8 - 8 - 4.
        {{{2026, 4, 12}, {2025, 4, 12}, {2024, 4, 12}}, false},
        // Missed by 8 after last season's title against a goal of 2: -8 + 1 + 10.
        {{{2026, 2, 10}, {2025, 2, 1}}, true},
        // A goal met or none set in the newest season keeps him whatever came before.
        {{{2026, 0, 30}, {2025, 1, 30}, {2024, 1, 30}}, true},
        {{{2026, 8, 8}, {2025, 1, 30}, {2024, 1, 30}}, true},
        // A season without a final rank yet does not stop the rule.
        {{{2026, 8, 0}}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(keeps(cases[i].seasons), cases[i].keep) << "case " << i;
}

TEST(JobOfferBands, TheStrongestClubsNeedTheHighestStanding) {
    struct Band {
        Int standing;
        std::size_t first;
    };
    for (const Band b : {Band{101, 0}, Band{100, 1}, Band{81, 1}, Band{80, 3}, Band{41, 3},
                         Band{40, 6}, Band{-12, 6}})
        EXPECT_EQ(firstOfferedCandidate(b.standing), b.first) << b.standing;
}

class JobOffers : public SeasonEndTest {
  protected:
    // Every club finishes where it is rated, against a goal of its rating place: margins of 5
    // in the playoffs and 0 outside them.
    void SetUp() override {
        SeasonEndTest::SetUp();
        for (std::size_t i = 0; i < clubs.size(); ++i)
            changeRecord(clubs[i].name, [&](SeasonRecord& r) {
                r.rank = static_cast<Int>(i) + 1;
                r.ownerExpectRank = static_cast<Int>(i) + 1;
                r.win = r.loss = 0;
            });
    }
    // The GM's reputation that gives him this standing after the user's season.
    void setStanding(Int standing) {
        const SeasonRecord own =
            *store().first<SeasonRecord>(field(&SeasonRecord::teamName) == user &&
                                         field(&SeasonRecord::season) == gameState().curSeason);
        setGM([&](GenMan& g) { g.reputation = standing - gmSeasonScore(own); });
    }
    std::vector<std::string> offered(bool keeps) {
        std::vector<std::string> names;
        for (const TeamNew& club : buildJobOffers(keeps)) names.push_back(club.name);
        return names;
    }
};

TEST_F(JobOffers, TheNumberOfferedFollowsTheStanding) {
    // The club rated 3rd finished 20th (margin -17) and the one rated 30th finished 10th
    // (30 - 10 + 5 = 25): only the first is among the ten most disappointed owners.
    changeRecord(clubs[2].name, [](SeasonRecord& r) { r.rank = 20; });
    changeRecord(clubs[29].name, [](SeasonRecord& r) { r.rank = 10; });
    changeRecord(user, [](SeasonRecord& r) { r.ownerExpectRank = 0; });
    struct Case {
        Int standing;
        std::size_t count;
    };
    for (const Case c : {Case{101, 9}, Case{100, 8}, Case{80, 6}, Case{40, 3}, Case{-5, 3}}) {
        setStanding(c.standing);
        const auto dismissed = offered(false);
        EXPECT_EQ(dismissed.size(), c.count) << c.standing;
        EXPECT_EQ(std::count(dismissed.begin(), dismissed.end(), user), 0);
        EXPECT_EQ(std::count(dismissed.begin(), dismissed.end(), clubs[29].name), 0);
        // The strongest disappointed club needs a standing above 100.
        EXPECT_EQ(std::count(dismissed.begin(), dismissed.end(), clubs[2].name),
                  c.standing > 100 ? 1 : 0)
            << c.standing;
        const auto kept = offered(true);
        ASSERT_EQ(kept.size(), c.count + 1);
        EXPECT_EQ(kept.front(), user);
    }
    // The ten: the club rated 3rd and the nine best-rated of those that finished where rated
    // outside the playoffs (15th to 23rd); the weakest standing gets C[6] to C[8].
    setStanding(40);
    EXPECT_EQ(offered(false),
              (std::vector<std::string>{clubs[19].name, clubs[20].name, clubs[21].name}));
}

TEST_F(JobOffers, TheUsersOwnClubIsNoCandidate) {
    // The user's club is among the ten most disappointed owners: nine candidates remain and the
    // best standing is offered them all.
    changeRecord(user, [](SeasonRecord& r) { r.rank = 32; });
    setStanding(150);
    const auto names = offered(false);
    EXPECT_EQ(names.size(), 9u);
    EXPECT_EQ(std::count(names.begin(), names.end(), user), 0);
}

}  // namespace
}  // namespace ostrel::testing
