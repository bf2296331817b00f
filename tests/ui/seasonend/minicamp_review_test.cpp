// The development review: its kind by the week and the end-of-season flag, who counts as a
// rookie, an improver or a decliner, and an empty list's single row.
#include <gtest/gtest.h>

#include "records/players.h"
#include "records/staff.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/look/face_stack.h"
#include "ui/seasonend/minicamp_vc.h"
#include "ui/seasonend/season_end_flow.h"
#include "ui/seasonend/season_summary_vc.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class MinicampReview : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        GameState& gs = gameState();
        gs.curSeason = 2026;
        gs.curSeasonLength = 18;
        gs.curWeek = 5;
        gs.userTeam.name = "AAA";
        seasonEndReviewFlag() = false;
    }
    struct Sheet {
        Int overall, scoutDiff;
    };
    // A player of the user's club with this season's sheet (unless `current` is empty) and an
    // earlier one (unless `previous` is empty).
    std::string addPlayer(const std::string& name, Int rating, Int potential,
                          std::optional<Sheet> previous, std::optional<Int> current = 0,
                          Int draftSeason = 2020, Int draftNum = 10, Int previousSeason = 2025) {
        PlayerNew p;
        p.surname = name;
        p.team = "AAA";
        p.curRatingOVR = rating;
        p.potRatingOVR = potential;
        p.draftSeason = draftSeason;
        p.draftNum = draftNum;
        store().write([&](WriteTx& tx) {
            tx.add(p);
            if (previous) {
                Skill s;
                s.playerIden = p.iden;
                s.season = previousSeason;
                s.ALLavg = previous->overall;
                s.userScoutedPotDiff = previous->scoutDiff;
                tx.add(s);
            }
            if (current) {
                Skill s;
                s.playerIden = p.iden;
                s.season = 2026;
                s.userScoutedPotDiff = *current;
                tx.add(s);
            }
        });
        return name;
    }
    static std::vector<std::string> names(const std::vector<PlayerNew>& list) {
        std::vector<std::string> out;
        for (const PlayerNew& p : list) out.push_back(p.surname);
        return out;
    }
    MinicampVC& open() {
        auto screen = std::make_shared<MinicampVC>();
        nav = std::make_shared<NavigationController>(screen);
        application().setRootViewController(nav);
        // The browser is sent the tree of every screen opened.
        EXPECT_FALSE(application().tree().empty());
        return *screen;
    }
    std::shared_ptr<NavigationController> nav;
};

TEST_F(MinicampReview, RookiesImproversAndDecliners) {
    addPlayer("OnlyThisSeason", 80, 85, std::nullopt);
    addPlayer("NoCurrentSheet", 90, 95, Sheet{70, 0}, std::nullopt);
    // No view of last season's potential: judged by overall alone.
    addPlayer("SameOverallUnscouted", 71, 90, Sheet{71, 0});
    // Potential 88 last season (80 + 8), 86 now: a tier down.
    addPlayer("TierDown", 80, 86, Sheet{80, 8});
    addPlayer("UpOneTierDown", 81, 86, Sheet{80, 8});
    // Overall down, potential up a tier (82 -> 88).
    addPlayer("DownButTierUp", 79, 88, Sheet{80, 2});
    addPlayer("PlainDecline", 73, 75, Sheet{75, 1});
    addPlayer("Steady", 75, 78, Sheet{75, 3});
    // His latest earlier sheet is two seasons old.
    addPlayer("OldSheet", 77, 78, Sheet{74, 0}, 0, 2020, 10, 2024);
    addPlayer("SecondRookie", 60, 70, std::nullopt, 0, 2026, 40);
    addPlayer("FirstRookie", 62, 75, std::nullopt, 0, 2026, 5);

    const ReviewLists lists = buildReviewLists();
    EXPECT_EQ(names(lists.rookies), (std::vector<std::string>{"FirstRookie", "SecondRookie"}));
    // Highest current overall first.
    EXPECT_EQ(names(lists.improving),
              (std::vector<std::string>{"UpOneTierDown", "DownButTierUp", "OldSheet"}));
    EXPECT_EQ(names(lists.declining), (std::vector<std::string>{"TierDown", "PlainDecline"}));
}

TEST_F(MinicampReview, TheKindOfReviewByWeekAndFlag) {
    struct Case {
        Int week;
        bool flag;
        const char *kind, *title;
        bool seasonEnd;
    };
    for (const Case c : {Case{0, false, "MINICAMP", "MINICAMP REVIEW", false},
                         Case{1, true, "MINICAMP", "MINICAMP REVIEW", false},
                         Case{2, false, "DEVELOPMENT", "DEVELOPMENT REVIEW", false},
                         Case{21, true, "DEVELOPMENT", "DEVELOPMENT REVIEW", false},
                         Case{22, false, "DEVELOPMENT", "DEVELOPMENT REVIEW", false},
                         Case{22, true, "END OF SEASON", "END OF SEASON REVIEW", true}}) {
        gameState().curWeek = c.week;
        seasonEndReviewFlag() = c.flag;
        auto& s = open();
        EXPECT_EQ(s.outlet<Label>("reviewType")->text, c.kind) << c.week << " " << c.flag;
        EXPECT_EQ(s.navigationItem().title, c.title);
        EXPECT_EQ(s.navigationItem().hidesBackButton, c.seasonEnd);
        EXPECT_EQ(s.outlet<View>("postSeasonButView")->hidden, !c.seasonEnd);
    }
    // The end-of-season form leads on to the summary.
    nav->topViewController()->outlet<Button>("postSeasonContinue")->sendTap();
    EXPECT_TRUE(dynamic_cast<SeasonSummaryVC*>(nav->topViewController()));
    // The flag was used up: a second load in the same week is an ordinary review.
    EXPECT_FALSE(seasonEndReviewFlag());
    EXPECT_EQ(open().outlet<Label>("reviewType")->text, "DEVELOPMENT");
}

TEST_F(MinicampReview, AnEmptyListAndTheHeadCoach) {
    addPlayer("PlainDecline", 73, 75, Sheet{75, 1});
    auto& s = open();
    EXPECT_EQ(s.outlet<Label>("headCoachName")->text, "Vacancy");
    EXPECT_TRUE(s.outlet<FaceStack>("staffFace")->composedFace().empty());
    auto* table = s.outlet<TableView>("minicampTable");
    // No rookies: one message row, no table head, and a tap goes nowhere.
    ASSERT_EQ(table->numberOfRows(0), 1);
    EXPECT_EQ(table->cellForRow({0, 0})->reuseIdentifier(), "noPlayers");
    EXPECT_TRUE(s.outlet<View>("minicampTableHead")->hidden);
    table->tapRow({0, 0});
    EXPECT_EQ(nav->topViewController(), &s);
    s.declineAct();
    EXPECT_EQ(s.navSelected(), 2);
    EXPECT_FALSE(s.outlet<View>("minicampTableHead")->hidden);
    EXPECT_EQ(table->cellForRow({0, 0})->reuseIdentifier(), "minicampPlyr");

    store().write([](WriteTx& tx) {
        StaffNew coach;
        coach.team = "AAA";
        coach.role = "Head Coach";
        coach.forename = "Dana";
        coach.surname = "Reef";
        coach.appearance = {"head1", "eyes1",  "hair1",    "beard0", "brows1",
                            "nose1", "mouth1", "glasses0", "suit1"};
        tx.add(coach);
    });
    auto& again = open();
    EXPECT_EQ(again.outlet<Label>("headCoachName")->text, "Dana Reef");
    EXPECT_EQ(again.outlet<FaceStack>("staffFace")->composedFace().size(), 9u);
}

}  // namespace
}  // namespace ostrel::testing
