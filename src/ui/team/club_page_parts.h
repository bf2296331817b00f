// The views and figures both club pages show alike, the user's roster tab and another club's
// page: the header (shield, code, record), the roster summary's rating rings with the head
// coach's schemes and the power rank, the yards-a-game and history summaries, and the summary
// boxes they are made of.
#pragma once

#include <array>
#include <string>

#include "records/staff.h"
#include "records/team.h"
#include "ui/kit/view.h"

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
