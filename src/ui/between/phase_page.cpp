/*
 * Decides which page the between-phase screen shows and composes the wording for it.
 * choosePhasePage reads the season, week and stage from the shared game state, while the headline
 * and title functions work from their arguments alone. Most of the wording sits in constant tables
 * scanned from the top, where the first matching row wins, so the order of the rows is part of the
 * logic.
 */
#include "ui/between/phase_page.h"

#include "core/text_case.h"
#include "league/season_label.h"
#include "records/game_state.h"

namespace ostrel {
namespace {

// The rows after the first dereference the rank unchecked, so the row for a missing rank must stay
// on top. Order also separates the two lower bands: rank 30 passes both the 27 and the 15 test and
// must meet 27 first. Ranks 3 to 14 fall through to the last row.
struct PreviewRow {
    bool (*applies)(std::optional<Int> rank);
    const char* headline;
    const char* image;
    const char* captionBefore;  // before the club
    const char* captionAfter;
    const char* content;
};
// Tested in this order; the last row takes every other rank.
constexpr PreviewRow previewRows[] = {
    {[](std::optional<Int> r) { return !r; }, "NEW SEASON BEGINS", "001-talk", "",
     " HEAD INTO THE NEW SEASON LOOKING TO STRENGTHEN IN KEY AREAS",
     "WITH ANOTHER SEASON ON THE HORIZON, FANS HAVE THEIR SAY ON THE UPCOMING SEASON, \"I KNOW I "
     "SAY THIS EVERY YEAR, BUT I'M LOST WITHOUT FOOTBALL. WITH THE PRESEASON APPROACHING, I'M "
     "EXCITED TO SEE WHO WE SIGN.\""},
    {[](std::optional<Int> r) { return *r == 2; }, "CAN THEY GO ONE BETTER?", "002-fire", "",
     " FIRED UP FOR ANOTHER RUN AT THE CHAMPIONSHIP",
     "AFTER A DEVASTATING DEFEAT IN THE CHAMPIONS BOWL LAST SEASON, THERE IS A REAL DRIVE FROM "
     "THEIR GM TO GO ONE BETTER. \"I NEVER WANT TO EXPERIENCE A LOSS LIKE THAT AGAIN.\""},
    {[](std::optional<Int> r) { return *r == 1; }, "CAN THEY WIN IT AGAIN?", "031-cup", "",
     " ON THE HUNT FOR ANOTHER CHAMPIONSHIP",
     "WITH FANS STILL ON A HIGH AFTER WINNING IT ALL, THERE'S NO REST FOR THEIR GM. \"THE "
     "CELEBRATIONS ARE OVER NOW. ANYTHING LESS THAN ANOTHER CHAMPIONSHIP WILL BE FAILURE.\""},
    {[](std::optional<Int> r) { return *r >= 27; }, "WORST TEAM IN THE LEAGUE?", "050-strategy", "",
     " HAVE SOME BIG PROBLEMS TO FIX",
     "AFTER AN AWFUL SEASON LAST YEAR, THEIR GM IS LOOKING UP. \"WE'VE GOT A GREAT OPPORTUNITY TO "
     "DRAFT THE BEST YOUNG TALENT AND BUILD A TOP TEAM IN THE YEARS TO COME.\""},
    {[](std::optional<Int> r) { return *r >= 15; }, "PUSHING FOR PLAYOFFS?", "028-substitution", "",
     " NEED TO ADD KEY PIECES TO IMPROVE THEIR CHANCES",
     "THEIR GM WANTS TO PUT LAST SEASON BEHIND THEM AND MAKE A PUSH FOR THE PLAYOFFS. \"WE'VE GOT "
     "TO BE REALISTIC. THERE ARE BIG IMPROVEMENTS TO MAKE, BUT I'LL BE DOING ALL I CAN TO MAKE "
     "THEM.\""},
    {[](std::optional<Int>) { return true; }, "PLAYOFFS ONCE MORE?", "027-tournament",
     "AFTER REACHING THE PLAYOFFS LAST YEAR, ", " WANT MORE",
     "IT WASN'T AN UNSUCCESSFUL SEASON, BUT YOU GET NOTHING FOR A PLAYOFF APPEARANCE. \"LAST "
     "SEASON WAS A STEPPING STONE, BUT WE MUST BE BETTER AND I MUST BE BETTER.\""},
};

// The club goes between the two caption parts and the name between the two content parts, so each
// part carries its own spaces. The -1 row must stay last, because welcomeHeadline takes the last
// row as its default.
struct WelcomeRow {
    Int reputation;  // -1: any other
    const char* captionBefore;
    const char* captionAfter;
    const char* contentBefore;  // before the GM's name
    const char* contentAfter;
};
constexpr WelcomeRow welcomeRows[] = {
    {0, "UNKNOWN GM ENTRUSTED BY BOSSES TO BRING SUCCESS TO ", "",
     "IN A PRESS CONFERENCE, THE OWNER STATED, \"DESPITE THE INEXPERIENCE, ",
     " HAS MY FULL CONFIDENCE AND WILL HAVE THE FREEDOM TO HIRE, FIRE, DRAFT AND TRADE. WE DO "
     "EXPECT RESULTS AND WON'T BE AFRAID TO ACT IF THIS STEP UP APPEARS TOO GREAT. WE WILL NOT "
     "PUT THIS FRANCHISE AT RISK.\""},
    {40, "EXPERIENCED COLLEGE RECRUITER JOINS ", " AS NEW GM",
     "IN A PRESS CONFERENCE, THE OWNER STATED, \"",
     " HAS GREAT EXPERIENCE TRANSFORMING THE FORTUNES OF A NUMBER OF COLLEGE PROGRAMMES AND I "
     "FULLY EXPECT TO BE A SUCCESS HERE. I'M GIVING OUR NEW GM THE FREEDOM TO HIRE, FIRE, DRAFT "
     "AND TRADE. UNLIKE MANY OTHER OWNERS I WON'T BE INTERFERING. I HAVE FULL CONFIDENCE IN THIS "
     "HIRE.\""},
    {-1, "EXPERIENCED GM JOINS ", " LOOKING TO BUILD ON SUCCESSFUL CAREER SO FAR",
     "IN A PRESS CONFERENCE, THE OWNER STATED, \"I'M DELIGHTED TO HAVE ",
     " ON BOARD. A FANTASTIC SIGNING FOR US AND THEY WILL BRING THEIR ENORMOUS EXPERIENCE TO "
     "CREATE SUCCESS. THE NEW GM WILL HAVE THE FREEDOM TO HIRE, FIRE, DRAFT AND TRADE.\""},
};

// Stage 5 has no row because its title contains the season; stageTitle builds it before searching
// here.
struct StageTitleRow {
    Int stage;
    const char* title;
};
constexpr StageTitleRow stageTitles[] = {
    {2, "EXPIRING PLAYERS"},
    {3, "TOP FREE AGENTS"},
    {4, "TOP FREE AGENTS"},
    {6, "TOP DRAFT PROSPECTS"},
};

constexpr const char* playoffSummaries[] = {"WILDCARD SUMMARY", "DIVISONAL SUMMARY",
                                            "CONFERENCE SUMMARY"};

}  // namespace

PhasePage choosePhasePage() {
    const GameState& s = gameState();
    const Int stage = s.curPreSeasonWeek;
    // This test has to come first, since the week 1 and week 0 tests below would otherwise claim
    // the same weeks. In the first season, week 0 at stage 3 still goes on to the Stage page.
    if (s.curSeason == s.initialSeason &&
        ((s.curWeek == 0 && (stage == 1 || stage == 6)) || s.curWeek == 1))
        return PhasePage::Welcome;
    if (s.curWeek == 1) return PhasePage::DraftSummary;
    if (s.curWeek == 0) return PhasePage::Stage;
    // With a season length of 18 this is week 23, one past the last week that weekSummaryTitle
    // names as a playoff round.
    if (s.curWeek == s.curSeasonLength + 5) return PhasePage::SeasonPreview;
    return PhasePage::WeekSummary;
}

Headline welcomeHeadline(const GenMan& gm, const std::string& club) {
    const std::string name = upperCase(gm.fullName());
    // Starts at the default row, which stays chosen unless a reputation matches exactly: 40 picks
    // the second row, while 39 or 60 keeps the default.
    const WelcomeRow* row = &welcomeRows[std::size(welcomeRows) - 1];
    for (const WelcomeRow& r : welcomeRows)
        if (r.reputation == gm.reputation) {
            row = &r;
            break;
        }
    // The second field, the image in seasonPreviewHeadline, stays empty here. The name is in
    // capitals, but the club is inserted just as the caller passes it.
    return {name + " APPOINTED NEW " + club + " GENERAL MANAGER", "",
            row->captionBefore + club + row->captionAfter,
            row->contentBefore + name + row->contentAfter};
}

Headline seasonPreviewHeadline(const std::string& club, std::optional<Int> rank) {
    for (const PreviewRow& row : previewRows)
        if (row.applies(rank))
            return {row.headline, row.image, row.captionBefore + club + row.captionAfter,
                    row.content};
    // Not reached while the last preview row accepts every rank.
    return {};
}

std::optional<std::string> stageTitle(Int stage, Int season) {
    if (stage == 5) return "HALL OF FAME - " + sznYearLabelShort(season);
    for (const StageTitleRow& row : stageTitles)
        if (row.stage == stage) return row.title;
    // A stage without a title, such as 1, gives no value rather than an empty string.
    return std::nullopt;
}

std::string weekSummaryTitle(Int week, Int seasonLength) {
    // With a season length of 18, weeks 20, 21 and 22 give rounds 0, 1 and 2, the indices into
    // playoffSummaries. Week 19 gives -1 and falls to the numbered title, which names the week
    // before: "WEEK 18 SUMMARY".
    const Int round = week - seasonLength - 2;
    if (round >= 0 && round < static_cast<Int>(std::size(playoffSummaries)))
        return playoffSummaries[round];
    return "WEEK " + std::to_string(week - 1) + " SUMMARY";
}

}  // namespace ostrel
