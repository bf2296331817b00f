// The draft summary: each club's class with its grade, stepping through the clubs with wrap-
// around, a club without a rating, and the ways to the summary and from its rows.
#include <gtest/gtest.h>

#include "draft_fixture.h"
#include "league/season_label.h"
#include "players/draft_grades.h"
#include "tables/league_layout.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/draft/draft_player_vc.h"
#include "ui/draft/draft_summary_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/look/rating_display.h"

namespace ostrel::testing {
namespace {

class DraftSummaryTest : public DraftRoomTest {
  protected:
    DraftSummaryVC& openSummary() {
        openRoom();
        room().performSegue("draftSummary", &room());
        auto* summary = top<DraftSummaryVC>();
        OSTREL_CHECK(summary, "the draft summary did not open");
        return *summary;
    }
    std::string text(DraftSummaryVC& s, const char* name) { return s.outlet<Label>(name)->text; }

    // The class ordered by true score, best first, as its ranks count.
    std::vector<PlayerNew> byTrueScore() {
        return store().fetch<PlayerNew>(field(&PlayerNew::draftSeason) == gameState().curSeason,
                                        {by(&PlayerNew::actualDraftScore, false)});
    }
    // Gives the club these players as drafted at these picks.
    void draftTo(const std::string& club, const std::vector<std::pair<PlayerNew, Int>>& picks) {
        store().write([&](WriteTx& tx) {
            for (const auto& [player, pick] : picks)
                tx.update(*tx.find<PlayerNew>(player.iden), [&](PlayerNew& p) {
                    p.team = club;
                    p.draftNum = pick;
                });
        });
    }
};

TEST_F(DraftSummaryTest, OpensOnTheUsersClubAndStepsThroughAllWithWrapAround) {
    DraftSummaryVC& summary = openSummary();
    const std::string user = userName();
    EXPECT_EQ(text(summary, "selTeam"), user);
    EXPECT_EQ(text(summary, "gradeTableHeader"),
              sznYearLabel(gameState().curSeason) + " DRAFT CLASS");
    // A save in its first season has no rank of the season before.
    EXPECT_EQ(text(summary, "selTeamPY"), "Last Yr: -");
    // Nobody drafted yet: an empty class grades "B".
    EXPECT_EQ(summary.outlet<TableView>("gradeTable")->numberOfRows(0), 0);
    EXPECT_EQ(text(summary, "tmGrade"), "B");
    EXPECT_EQ(summary.outlet<Label>("tmGrade")->textColor->name(), "RatGreen");

    summary.selDraftTmPos = 0;
    summary.showDraftSummary();
    EXPECT_EQ(text(summary, "leftTeam"), std::string(teamNameList.back()));
    EXPECT_EQ(text(summary, "rightTeam"), std::string(teamNameList[1]));
    summary.teamDown();
    EXPECT_EQ(summary.selDraftTmPos, 31);
    EXPECT_EQ(text(summary, "selTeam"), std::string(teamNameList.back()));
    summary.teamUp();
    summary.handleGesture(SwipeDirection::Left);
    EXPECT_EQ(summary.selDraftTmPos, 1);
    summary.handleGesture(SwipeDirection::Right);
    summary.handleGesture(SwipeDirection::Right);
    EXPECT_EQ(summary.selDraftTmPos, 31);
    summary.teamUp();
    EXPECT_EQ(summary.selDraftTmPos, 0);
}

TEST_F(DraftSummaryTest, TheClassGrade) {
    const auto order = byTrueScore();
    ASSERT_GT(order[0].actualDraftScore, 0);
    const std::string user = userName();
    // Ranks 0 and 9 taken at picks 5 and 40: d = 9 - 45 = -36.
    draftTo(user, {{order[0], 5}, {order[9], 40}});
    gameState().draftRatDisplayOn = true;
    DraftSummaryVC& summary = openSummary();
    EXPECT_EQ(text(summary, "tmGrade"), "B");
    auto* table = summary.outlet<TableView>("gradeTable");
    ASSERT_EQ(table->numberOfRows(0), 2);
    auto* row = dynamic_cast<BPACellVC*>(table->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->playerStyleLabel->text, "1.06 - " + user);
    EXPECT_EQ(row->playerRoundProjLabel->text,
              draftGradeAndColor(*store().find<PlayerNew>(order[0].iden))[0]);
    EXPECT_EQ(row->reuseIdentifier(), "BPAcellNewDetailRat");
    EXPECT_EQ(row->ratingNum->text, std::to_string(order[0].curRatingOVR));
    // A row opens the player's page.
    table->tapRow({0, 1});
    EXPECT_EQ(selection().selectedPlayer.iden, order[9].iden);
    EXPECT_NE(top<DraftPlayerVC>(), nullptr);

    struct Case {
        std::vector<std::pair<std::size_t, Int>> rankAndPick;
        std::string grade, colour;
    };
    const std::vector<Case> cases{
        {{{0, 125}}, "A+", "RatDarkGreen"}, {{{0, 124}}, "A", "RatGreen"},
        {{{0, 65}}, "A", "RatGreen"},       {{{0, 64}}, "B", "RatGreen"},
        {{{63, 0}}, "C", "RatAmber"},       {{{64, 0}}, "D", "RatRed"},
        {{{128, 0}}, "E", "RatDarkRed"},
    };
    for (const Case& c : cases) {
        std::vector<PlayerNew> drafted;
        for (auto [rank, pick] : c.rankAndPick) {
            PlayerNew p = order[rank];
            p.draftNum = pick;
            drafted.push_back(p);
        }
        EXPECT_EQ(draftClassGrade(drafted), std::make_pair(c.grade, c.colour)) << c.grade;
    }
    // Three players without a true score: "N/A" whatever the others did.
    std::vector<PlayerNew> unscored(3, order[0]);
    for (PlayerNew& p : unscored) p.actualDraftScore = 0;
    unscored.push_back(order[0]);
    EXPECT_EQ(draftClassGrade(unscored).first, "N/A");
}

TEST_F(DraftSummaryTest, RatingsAndAClubWithoutOne) {
    gameState().draftRatDisplayOn = false;
    const std::string user = userName();
    draftTo(user, {{byTrueScore()[3], 10}});
    DraftSummaryVC& summary = openSummary();
    const TeamNew club = teamNamed(user);
    const TeamRating rating = *store().find<TeamRating>(club.rating.iden);
    EXPECT_EQ(text(summary, "ovrRatNum"), std::to_string(rating.overall));
    EXPECT_EQ(summary.outlet<ProgressRing>("defRat")->innerRingColor->name(),
              ratingColorName(rating.defense));
    auto* row =
        dynamic_cast<BPACellVC*>(summary.outlet<TableView>("gradeTable")->cellForRow({0, 0}));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->reuseIdentifier(), "BPAcellNewDetail");
    // Drafted rows show no scouting grades.
    EXPECT_EQ(row->physGrade->text, "");

    // A club whose rating is missing shows "-" in its rings.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<TeamNew>(field(&TeamNew::name) == user),
                  [](TeamNew& t) { t.rating = {}; });
    });
    summary.showDraftSummary();
    for (const char* name : {"ovrRatNum", "offRatNum", "defRatNum"})
        EXPECT_EQ(text(summary, name), "-");
    EXPECT_FALSE(summary.outlet<ProgressRing>("ovrRat")->innerRingColor.has_value());
}

}  // namespace
}  // namespace ostrel::testing
