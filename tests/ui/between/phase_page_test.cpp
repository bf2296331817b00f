// The season preview's headlines: each rank band has its own, and each one's picture is art the
// browser has.
#include "ui/between/phase_page.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "records/game_state.h"

namespace ostrel {
namespace {

// These tests call the headline, title and page-choosing functions directly and compare their
// results with fixed texts, without putting up a screen. The two headline functions work from
// their arguments alone here, while choosePhasePage takes none and reads the calendar in the
// shared game state. So the calendar test resets that state, moves its fields case by case and
// resets it again at the end.
TEST(SeasonPreview, EveryRankBandHasItsHeadlineWithAPictureTheBrowserHas) {
    std::set<std::string> headlines;
    // The empty optional is a club with no rank, which has a headline of its own; the five numbers
    // each fall in a different band.
    for (std::optional<Int> rank : {std::optional<Int>{}, {1}, {2}, {9}, {20}, {30}}) {
        const Headline h = seasonPreviewHeadline("ASP", rank);
        headlines.insert(h.headline);
        // Headline::image is a bare name: the folder and the .svg ending are added here.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(OSTREL_WEB_DIR) / "images" /
                                            (h.image + ".svg")))
            << h.image;
    }
    // The set drops duplicates, so two bands sharing a headline would leave fewer than six.
    EXPECT_EQ(headlines.size(), 6u);
    // The edges of the bands.
    for (auto [rank, headline] : {std::pair<Int, const char*>{14, "PLAYOFFS ONCE MORE?"},
                                  {15, "PUSHING FOR PLAYOFFS?"},
                                  {26, "PUSHING FOR PLAYOFFS?"},
                                  {27, "WORST TEAM IN THE LEAGUE?"},
                                  {0, "PLAYOFFS ONCE MORE?"}})
        EXPECT_EQ(seasonPreviewHeadline("ASP", rank).headline, headline) << rank;
}

TEST(PhasePage, WeekTitlesRunThroughThePlayoffsToThePreview) {
    resetGameState();
    GameState& s = gameState();
    // Equal seasons make this the game's first season; initialSeason then stays at 2026 through
    // the test.
    s.curSeason = s.initialSeason = 2026;
    s.curSeasonLength = 18;
    struct Case {
        Int week;
        const char* title;
    };
    // The title names the week just finished, one behind the calendar: week 19 gives WEEK 18, the
    // last of the regular season, and week 20 the first playoff round.
    for (const Case& c :
         {Case{2, "WEEK 1 SUMMARY"}, Case{19, "WEEK 18 SUMMARY"}, Case{20, "WILDCARD SUMMARY"},
          Case{21, "DIVISONAL SUMMARY"}, Case{22, "CONFERENCE SUMMARY"}}) {
        s.curWeek = c.week;
        EXPECT_EQ(choosePhasePage(), PhasePage::WeekSummary) << c.week;
        EXPECT_EQ(weekSummaryTitle(c.week, 18), c.title);
    }
    // 18 + 5, one week past the conference summary.
    s.curWeek = 23;
    EXPECT_EQ(choosePhasePage(), PhasePage::SeasonPreview);
    // The first season's stages 1 and 6 and its week 1 welcome the new GM; its other stages
    // show their tables; a later season's week 1 sums up its draft.
    struct Stage {
        Int season, week, stage;
        PhasePage page;
    };
    for (const Stage& c :
         {Stage{2026, 0, 1, PhasePage::Welcome}, Stage{2026, 0, 6, PhasePage::Welcome},
          Stage{2026, 1, 0, PhasePage::Welcome}, Stage{2026, 0, 2, PhasePage::Stage},
          Stage{2026, 0, 5, PhasePage::Stage}, Stage{2027, 1, 0, PhasePage::DraftSummary},
          Stage{2027, 0, 1, PhasePage::Stage}}) {
        // With initialSeason still 2026, the 2027 rows are a later season, so stage 1 gives Stage
        // there instead of Welcome.
        s.curSeason = c.season, s.curWeek = c.week, s.curPreSeasonWeek = c.stage;
        EXPECT_EQ(choosePhasePage(), c.page) << c.season << " " << c.week << " " << c.stage;
    }
    resetGameState();
}

TEST(PhasePage, TheOwnersWordsFollowTheNewGmsReputation) {
    GenMan gm;
    gm.forename = "Ada";
    gm.surname = "Quill";
    struct Case {
        Int reputation;
        const char* caption;
        const char* contentStart;
    };
    for (const Case& c :
         {Case{
              0, "UNKNOWN GM ENTRUSTED BY BOSSES TO BRING SUCCESS TO HBR",
              "IN A PRESS CONFERENCE, THE OWNER STATED, \"DESPITE THE INEXPERIENCE, ADA QUILL HAS"},
          Case{40, "EXPERIENCED COLLEGE RECRUITER JOINS HBR AS NEW GM",
               "IN A PRESS CONFERENCE, THE OWNER STATED, \"ADA QUILL HAS GREAT EXPERIENCE"},
          Case{80, "EXPERIENCED GM JOINS HBR LOOKING TO BUILD ON SUCCESSFUL CAREER SO FAR",
               "IN A PRESS CONFERENCE, THE OWNER STATED, \"I'M DELIGHTED TO HAVE ADA QUILL ON"}}) {
        // Only the reputation changes between cases, so the headline must stay the same while
        // caption and content vary.
        gm.reputation = c.reputation;
        const Headline h = welcomeHeadline(gm, "HBR");
        EXPECT_EQ(h.headline, "ADA QUILL APPOINTED NEW HBR GENERAL MANAGER");
        EXPECT_EQ(h.caption, c.caption);
        EXPECT_TRUE(h.content.starts_with(c.contentStart)) << h.content;
        // Closes the quotation that each contentStart opens.
        EXPECT_TRUE(h.content.ends_with(".\"")) << h.content;
        // Unlike the season preview, the welcome names no picture.
        EXPECT_TRUE(h.image.empty());
    }
}

}  // namespace
}  // namespace ostrel
