// The row of a draft prospect or a freshly drafted player: name, position, archetype and age or
// the pick he went at, where he is projected (or the grade of his pick), his face, the
// shortlist mark, his scouted stars or true rating, the scouts' grades and their
// recommendation. Each prototype holds the outlets its kind of row writes.
#pragma once

#include <array>
#include <string>

#include "records/players.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view_cell.h"
#include "ui/shell/face_stack.h"

namespace ostrel {

class BPACellVC : public TableViewCell {
  public:
    // Simple: star rows; Grades: compact star count and four grades; Detail: star rows and five
    // grades; SimpleRat: the true rating; OnTheClock: the coloured head row of the user's pick.
    enum class Prototype { Simple, Grades, Detail, SimpleRat, OnTheClock };
    explicit BPACellVC(Prototype prototype = Prototype::Simple);

    // Mode "Simple", "Grades", "Detail" or "Drafted"; the row only chooses the shade.
    void configureProspect(const PlayerNew& player, const std::string& recommendedIden,
                           bool drafted, bool showRatings, const std::string& mode, int row);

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
};

}  // namespace ostrel
