// The views and figures both club pages show alike, the user's roster tab and another club's
// page: the header (shield, code, record), the five panel buttons over their summary areas, the
// roster summary's rating rings with the head coach's schemes and the power rank, the
// yards-a-game and history summaries, and the summary boxes they are made of.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "records/staff.h"
#include "records/team.h"
#include "ui/kit/color.h"
#include "ui/kit/gesture.h"
#include "ui/kit/view.h"
#include "ui/look/screen_parts.h"

namespace ostrel {

class Label;
class ProgressRing;
class ViewController;

// A summary box: a small caption over a figure (and, when named, a second line).
View* addSummaryFigure(View& parent, const std::string& caption, const std::string& figure,
                       const std::string& detail = {});
// A row of summary boxes.
View* addSummaryRow(View& parent, const std::string& name);

// The header: logoImage, logoName, tmRecord.
void addClubHeader(View& parent);

// The five panels of a club page's one table, switched by their buttons and by swipes: the
// roster, the page's own second panel, the statistics, the schedule and the history, each with
// its summary area (the schedule shows the statistics one).
struct ClubPanelTabs {
    static constexpr int count = 5;
    std::vector<PanelTab> tabs;
    std::array<View*, 4> summaries{};  // roster, the second panel, statistics, history

    static int clamped(int panel);
    // Where a swipe from `panel` leads: right to the panel before, left to the one after, never
    // past the ends; any other way stays.
    static int swiped(int panel, SwipeDirection direction);
    // Marks the button of `panel` in the accent (the colour of `accentClub` in the light style,
    // white in the dark) and shows its summary area alone.
    void show(int panel, InterfaceStyle style, const TeamNew& accentClub) const;
};
// The buttons (outlets "rosterBut", second.first + "But", "statsBut", "scheduleBut",
// "historyBut", each with its bar), the second titled second.second; a tap runs the panel's act.
// The summary areas are the page's to add.
ClubPanelTabs addClubPanelTabs(View& parent, const std::pair<std::string, std::string>& second,
                               const std::array<std::function<void()>, ClubPanelTabs::count>& acts);

// The roster summary: "rosterSummaryView" with the rings ovrRat, offRat, defRat and their
// numbers, beside a column of headerOffScheme, headerDefScheme and headerRank (returned, for
// more lines under them).
struct RatingRings {
    View* summary = nullptr;
    View* facts = nullptr;
    std::array<ProgressRing*, 3> rings{};
    std::array<Label*, 3> numbers{};

    // The numbers of the club's rating row, then the rings coloured and run to its linked rating.
    void showNumbers(const TeamNew& club) const;
    void animate(const TeamNew& club) const;
};
RatingRings addRatingRings(View& parent);

// The statistics summary (offPass ... defTotal) and the history summary (tmHistRecord,
// tmHistPlayoff, tmHistBowl).
View* addStatsSummary(View& parent);
View* addHistorySummary(View& parent);

// Fills the header, the power rank, the head coach's schemes (of `headCoach`, "TBC" without
// one), the yards a game and the history of `club` into the screen's outlets.
void fillClubHeader(ViewController& screen, const TeamNew& club);
void fillSchemes(ViewController& screen, const StaffNew* headCoach);
void fillStatsAndHistory(ViewController& screen, const TeamNew& club);

}  // namespace ostrel
