// The playoff bracket: untouched before the seeds mean anything, the projected wildcard round
// during the season, and the rounds the league made with their seeds, scores and colours.
#include <gtest/gtest.h>

#include "league_tab_fixture.h"
#include "season/playoffs.h"
#include "ui/kit/segmented_control.h"

namespace ostrel::testing {
namespace {

class PlayoffBracketPanel : public LeagueTabTest {
  protected:
    void SetUp() override {
        LeagueTabTest::SetUp();
        // Seeds run against the club order, so only the seeding puts clubs in their slots.
        for (int c = 0; c < 2; ++c)
            for (Int i = 0; i < 16; ++i)
                changeRow(std::string(conferenceTeams[c][i]), [&](SeasonRecord& r) {
                    r.seeding = 16 - i;
                    r.playoffStatus = r.seeding == 1 ? 2 : r.seeding <= 7 ? 1 : 0;
                });
    }
    static std::string seed(int conference, Int seeding) {
        return std::string(conferenceTeams[conference][static_cast<std::size_t>(16 - seeding)]);
    }
    static std::string seedText(int conference, Int seeding) {
        return seed(conference, seeding) + " (" + std::to_string(seeding) + ")";
    }
    // Plays the unplayed playoff game of `club` with the given score, `club` away or at home.
    static void playGameOf(const std::string& club, Int away, Int home) {
        store().write([&](WriteTx& tx) {
            for (GameNew* g : tx.query<GameNew>(field(&GameNew::complete) == false &&
                                                field(&GameNew::playoffConf) != ""))
                if (g->teamAway == club || g->teamHome == club) play(tx, *g, away, home);
        });
    }
    // Moves the calendar on to `week` and makes the round due then.
    static void reachWeek(Int week) {
        gameState().curWeek = week;
        if (week == length + 1) createWildcardRound();
        if (week == length + 2) createDivisionalRound();
        if (week == length + 3) createConferenceRound();
        if (week == length + 4) createChampsBowlGame();
    }
    static std::string text(MyTeamStandingsVC& screen, const std::string& outlet) {
        return screen.outlet<Label>(outlet)->text;
    }
    static std::string background(MyTeamStandingsVC& screen, const std::string& outlet) {
        const auto& c = screen.outlet<Label>(outlet)->backgroundColor;
        return c ? c->name() : "";
    }
};

TEST_F(PlayoffBracketPanel, NothingIsWrittenBeforeTheSecondWeek) {
    for (Int week : {0, 1}) {
        MyTeamStandingsVC& screen = openLeagueTab(week);
        EXPECT_EQ(text(screen, "wcardTm1a"), "TBD") << week;
        EXPECT_EQ(text(screen, "divTm1b"), "TBD") << week;
        EXPECT_EQ(screen.leagueSeg().selectedIndex(), 0);
        EXPECT_TRUE(screen.outlet<View>("playoffsView")->hidden);
    }
}

TEST_F(PlayoffBracketPanel, DuringTheSeasonTheSeedsOfNowAreProjected) {
    for (Int week : {Int{2}, length}) {
        MyTeamStandingsVC& screen = openLeagueTab(week);
        EXPECT_EQ(screen.leagueSeg().selectedIndex(), 0) << week;
        EXPECT_TRUE(screen.outlet<View>("playoffsView")->hidden);
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < 3; ++i) {
                const std::string slot = std::to_string(c * 3 + i + 1);
                EXPECT_EQ(text(screen, "wcardTm" + slot + "a"), seedText(c, 7 - i)) << slot;
                EXPECT_EQ(text(screen, "wcardTm" + slot + "b"), seedText(c, 2 + i)) << slot;
                EXPECT_EQ(text(screen, "wcardPt" + slot + "a"), "-");
                EXPECT_EQ(screen.outlet<Label>("wcardTm" + slot + "a")->textColor->name(),
                          "CustomDarkGray");
            }
            EXPECT_EQ(text(screen, c == 0 ? "divTm1b" : "divTm3b"), seedText(c, 1));
        }
        EXPECT_EQ(text(screen, "divTm1a"), "TBD");
        EXPECT_EQ(text(screen, "champTm1a"), "TBD");
    }
}

TEST_F(PlayoffBracketPanel, PlayedGamesShowBothScoresTheWinnerOnGreen) {
    reachWeek(length + 1);
    playGameOf(seed(0, 7), 24, 10);  // the away club wins
    playGameOf(seed(1, 6), 10, 24);  // the home club wins
    playGameOf(seed(1, 5), 17, 17);  // a level game goes to the home club
    MyTeamStandingsVC& screen = openLeagueTab(length + 1);
    EXPECT_EQ(screen.leagueSeg().selectedIndex(), 3);
    EXPECT_FALSE(screen.outlet<View>("playoffsView")->hidden);

    EXPECT_EQ(text(screen, "wcardTm1a"), seedText(0, 7));
    EXPECT_EQ(text(screen, "wcardPt1a"), "24");
    EXPECT_EQ(text(screen, "wcardPt1b"), "10");
    EXPECT_EQ(background(screen, "wcardPt1a"), "ThemeLightGreen");
    EXPECT_EQ(background(screen, "wcardPt1b"), "ThemeLightRed");
    EXPECT_EQ(background(screen, "wcardPt5a"), "ThemeLightRed");
    EXPECT_EQ(background(screen, "wcardPt5b"), "ThemeLightGreen");
    EXPECT_EQ(background(screen, "wcardPt6b"), "ThemeLightGreen");
    // An unplayed game shows its clubs only.
    EXPECT_EQ(text(screen, "wcardTm2a"), seedText(0, 6));
    EXPECT_EQ(text(screen, "wcardTm2b"), seedText(0, 3));
    EXPECT_EQ(text(screen, "wcardPt2a"), "-");
    EXPECT_EQ(background(screen, "wcardPt2a"), "");
    // The first seeds wait for the divisional round.
    EXPECT_EQ(text(screen, "divTm1b"), seedText(0, 1));
    EXPECT_EQ(text(screen, "divTm3b"), seedText(1, 1));
}

TEST_F(PlayoffBracketPanel, AfterTheFinalEverySlotShowsItsGame) {
    // The better seed wins every game.
    auto playRound = [] {
        store().write([](WriteTx& tx) {
            for (GameNew* g : tx.query<GameNew>(field(&GameNew::complete) == false &&
                                                field(&GameNew::playoffConf) != ""))
                play(tx, *g, 13, 27);
        });
    };
    for (Int week = length + 1; week <= length + 4; ++week) {
        reachWeek(week);
        playRound();
    }
    // A seed changed since the games were made shows as it stands now.
    changeRow(seed(0, 2), [](SeasonRecord& r) { r.seeding = 9; });
    MyTeamStandingsVC& screen = openLeagueTab(length + 4);
    EXPECT_EQ(text(screen, "wcardTm1b"), seed(0, 2) + " (9)");
    EXPECT_EQ(text(screen, "divTm1a"), seedText(0, 4));
    EXPECT_EQ(text(screen, "divTm1b"), seedText(0, 1));
    EXPECT_EQ(text(screen, "divTm4a"), seedText(1, 3));
    EXPECT_EQ(text(screen, "confTm2b"), seedText(1, 1));
    EXPECT_EQ(text(screen, "champTm1a"), seedText(1, 1));
    EXPECT_EQ(text(screen, "champTm1b"), seedText(0, 1));
    EXPECT_EQ(text(screen, "champPt1b"), "27");
    EXPECT_EQ(background(screen, "champPt1b"), "ThemeLightGreen");
    EXPECT_EQ(screen.outlet<Label>("champTm1a")->textColor->name(), "CustomDarkGray");
}

}  // namespace
}  // namespace ostrel::testing
