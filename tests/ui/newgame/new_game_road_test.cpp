// The road through a whole generated league: the GM made, the hardest level with the lowest
// reputation, a club drawn at random and taken, and the game entered with its calendar.
#include <gtest/gtest.h>

#include "league/team_choice.h"
#include "records/game_details.h"
#include "records/gm.h"
#include "records/players.h"
#include "setup/team_interest.h"
#include "support/generated_league.h"
#include "ui/kit/button.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/text_field.h"
#include "ui/newgame/create_gm_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

// Walks one new game from the GM's form to the club's tab bar over a generated league, using the
// screens' own buttons. Each tap puts a new screen on top, so the next one is looked up afresh and
// its name checked before its outlets are used. The club drawn at random travels in the shared
// teamChoice, and the end of the test compares it with the game state and the stored GM.
class NewGameRoad : public ShellTest {};

TEST_F(NewGameRoad, FromTheGmToTheClubsTabBar) {
    useGeneratedLeague(1, 0);  // from free agency
    // The choice is shared state, so it is emptied first; the name read later then has to come
    // from the draw.
    teamChoice() = TeamNew{};
    auto nav = std::make_shared<NavigationController>(std::make_shared<CreateGMVC>());
    application().setRootViewController(nav);
    ViewController* gm = nav->topViewController();
    gm->outlet<TextField>("firstNameField")->text = "Ada";
    gm->outlet<TextField>("surnameField")->text = "Quill";
    gm->outlet<Button>("traitMot")->sendTap();
    gm->outlet<Button>("contBut")->sendTap();

    ViewController* difficulty = nav->topViewController();
    ASSERT_EQ(difficulty->screenName(), "SelectDifficultyVC");
    // Index 2 is the hardest level, stored below as level 2, and index 0 is the lowest reputation,
    // stored as 0.
    difficulty->outlet<SegmentedControl>("diffSeg")->choose(2);
    difficulty->outlet<SegmentedControl>("repSeg")->choose(0);
    difficulty->outlet<Button>("randTmBut")->sendTap();

    ViewController* preview = nav->topViewController();
    ASSERT_EQ(preview->screenName(), "SelectTeamDetailVC");
    // Kept as a copy, because the later checks need the drawn name whatever happens to the shared
    // choice.
    const std::string club = teamChoice().name;
    const RatingRank rank = ratingRankIndex(teamRatingOrder(), teamChoice());
    EXPECT_FALSE(rank.missing);
    // Positions count from 0 with the best club first, so among 32 clubs the lowest reputation
    // opens the last seven, 25 to 31.
    EXPECT_GE(rank.position, 25);
    EXPECT_EQ(preview->outlet<Button>("userTeamSetDisplay")->title, "SELECT TEAM");
    preview->outlet<Button>("userTeamSetDisplay")->sendTap();

    // The new game's between-phase page, then the club.
    ASSERT_EQ(application().topScreen()->screenName(), "UnwindVC");
    application().topScreen()->outlet<Button>("continueButton")->sendTap();
    EXPECT_EQ(application().topScreen()->screenName(), "MyTeamTabBarVC");
    EXPECT_EQ(gameState().userTeam.name, club);
    const GenMan stored = *store().first<GenMan>();
    EXPECT_EQ(stored.team, club);
    EXPECT_EQ(stored.reputation, 0);
    EXPECT_EQ(stored.seasonRecord.size(), 1u);
    const GameDetails details = *store().first<GameDetails>();
    EXPECT_EQ(details.season, 2026);
    // Week 0 with pre-season week 2 is the free agency start, carried from the game state into the
    // save.
    EXPECT_EQ(details.week, 0);
    EXPECT_EQ(details.preSeasonWeek, 2);
    EXPECT_EQ(details.level, 2);
    const auto squad = store().fetch<PlayerNew>(field(&PlayerNew::team) == club,
                                                {by(&PlayerNew::curRatingOVR, false)});
    ASSERT_FALSE(squad.empty());
    EXPECT_EQ(squad.front().posOrder, 99);
    // The best player gets 99 and each one after him one less, so the last of n has 99 - (n - 1),
    // which is 100 - n. A squad of 53 ends at 47.
    EXPECT_EQ(squad.back().posOrder, 100 - static_cast<double>(squad.size()));
}

}  // namespace
}  // namespace ostrel::testing
