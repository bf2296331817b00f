// A club offering the GM a job: who will not talk to a GM of reputation 0 or 40 (exactly those
// two, as the rule has always stood), the cap room with the club's carried-over space, the
// owner's goal, and taking the job.
#include <gtest/gtest.h>

#include "core/format.h"
#include "league/team_cap.h"
#include "league/team_choice.h"
#include "season_end_fixture.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/seasonend/avail_tm_cell_vc.h"
#include "ui/seasonend/select_team_detail_post_vc.h"

namespace ostrel::testing {
namespace {

class ClubOffer : public SeasonEndTest {
  protected:
    SelectTeamDetailPostVC& preview(std::size_t ratingPlace) {
        teamChoice() = clubs[ratingPlace];
        return open<SelectTeamDetailPostVC>();
    }
    std::string button(std::size_t ratingPlace) {
        return preview(ratingPlace).outlet<Button>("userTeamSetDisplay")->title;
    }
};

TEST_F(ClubOffer, ReputationsZeroAndFortyAreRefusedByTheStrongerClubs) {
    struct Case {
        Int reputation;
        std::size_t place;  // 0 = the best-rated club
        const char* title;
    };
    for (const Case c :
         {Case{0, 24, "NOT INTERESTED"}, Case{0, 25, "SELECT TEAM"}, Case{40, 16, "NOT INTERESTED"},
          Case{40, 17, "SELECT TEAM"}, Case{80, 0, "SELECT TEAM"}, Case{20, 0, "SELECT TEAM"},
          Case{39, 0, "SELECT TEAM"}}) {
        setGM([&](GenMan& g) { g.reputation = c.reputation; });
        EXPECT_EQ(button(c.place), c.title) << c.reputation << " " << c.place;
    }
    // A refused club's button takes nothing.
    setGM([](GenMan& g) { g.reputation = 0; });
    auto& refused = preview(0);
    refused.takeJob();
    EXPECT_TRUE(gameState().gmNewTeamName.empty());
    EXPECT_EQ(top(), &refused);
}

TEST_F(ClubOffer, CapRoomGoalAndTakingTheJob) {
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<TeamNew>(clubs[3].iden), [](TeamNew& t) { t.capCarry = 2'350'000; });
    });
    clubs[3].capCarry = 2'350'000;
    setGM([](GenMan& g) { g.reputation = 80; });
    auto& s = preview(3);
    const Int room = gameState().salaryCapAmount + 2'350'000 - teamCapHit(clubs[3]);
    EXPECT_EQ(s.outlet<Label>("capHitLabel")->text, "$" + millionsRounded(room) + "m");
    EXPECT_EQ(s.outlet<Label>("ownerExpect")->text, *clubGoalText(clubs[3]));
    // The first and a second choice: the second stands.
    gameState().gmNewTeamName = clubs[5].name;
    s.takeJob();
    EXPECT_EQ(gameState().gmNewTeamName, clubs[3].name);
}

}  // namespace
}  // namespace ostrel::testing
