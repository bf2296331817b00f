// The row of a draft prospect or a freshly drafted player: name, position, archetype and age or
// the pick he went at, where he is projected (or the grade of his pick), his face, the
// shortlist mark, his scouted stars or true rating, the scouts' grades and their
// recommendation. The same cell shows a college player of a coming draft, and a summary row of
// the college pool: one intake of one position group in five bands of scouted potential. Each
// prototype holds the outlets its kind of row writes.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "records/players.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/look/face_stack.h"

namespace ostrel {

class BPACellVC : public TableViewCell {
  public:
    // Simple: star rows; Grades: compact star count and four grades; Detail: star rows and five
    // grades; SimpleRat: the true rating; OnTheClock: the coloured head row of the user's pick;
    // CollegePlayer: a college player's row; Cohort: an intake's bands of potential, under the
    // titles of CohortHead.
    enum class Prototype {
        Simple,
        Grades,
        Detail,
        SimpleRat,
        OnTheClock,
        CollegePlayer,
        Cohort,
        CohortHead
    };
    explicit BPACellVC(Prototype prototype = Prototype::Simple);

    // Mode "Simple", "Grades", "Detail" or "Drafted"; the row only chooses the shade.
    void configureProspect(const PlayerNew& player, const std::string& recommendedIden,
                           bool drafted, bool showRatings, const std::string& mode, int row);
    // A college player: his college, class year and whether he has declared for this draft.
    void configureCollegePlayer(const PlayerNew& player, int row);
    // Row `index` (from 0) of the pool's intakes for a position group ("ALL", "QB", "RB", "WR",
    // "TE", "OL", "DL", "LB", "DB", anything else the kickers): its five bands as bars on the
    // scale of the group's largest intake.
    void configureCollegeCohort(const std::string& position, int index);

    Label* playerNameLabel = nullptr;
    Label* playerPosLabel = nullptr;
    Label* playerStyleLabel = nullptr;
    Label* playerRoundProjLabel = nullptr;
    FaceStack* plyrFace = nullptr;
    ImageView* plyrShortlist = nullptr;
    std::array<ImageView*, 5> starCur{};
    std::array<ImageView*, 5> starPot{};
    Label* starNum = nullptr;
    Label* physGrade = nullptr;
    Label* techGrade = nullptr;
    Label* mentalGrade = nullptr;
    Label* interviewGrade = nullptr;
    Label* potentialGrade = nullptr;
    View* recommendBg = nullptr;
    Label* recommendLabel = nullptr;
    ImageView* ratingCircle = nullptr;
    Label* ratingNum = nullptr;
    // College rows.
    Label* playerCollege = nullptr;
    Label* playerExp = nullptr;
    Label* playerAwards = nullptr;
    // Cohort rows: the intake, the full bar and a bar and count for each band, lowest first.
    Label* seasonYr = nullptr;
    View* allRatWidth = nullptr;
    std::array<View*, 5> bandBars{};     // lowestRatWidth ... highestRatWidth
    std::array<Label*, 5> bandCounts{};  // lowestRatNum ... highestRatNum

  private:
    // The face, then the name over the position with the shortlist mark and the style line: the
    // identity column and its position line.
    std::pair<View*, View*> buildIdentity();
    void buildCollegePlayer();
    void buildCohort(bool head);
    // The width rule of each band's bar, made once: a new configuration changes its constant
    // rather than adding rules.
    std::array<LayoutConstraint*, 5> bandWidths_{};
};

}  // namespace ostrel
