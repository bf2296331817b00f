/*
 * Builds a prospect's row in one of several layouts and fills it from a player record. The
 * constructor makes the outlets its prototype needs and leaves the others null, so the prototype
 * chosen at construction limits the modes the row can take later. configureProspect checks for the
 * rating, star and grade outlets before writing them. Tables reuse rows, which is why the
 * shortlist mark and the projection's colour and size are set on both of their branches.
 */
#include "ui/cells/bpa_cell_vc.h"

#include "players/draft_grades.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "ui/look/cell_layout.h"
#include "ui/look/draft_texts.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"

namespace ostrel {
namespace {

Label* addGrade(View& parent, const std::string& name) {
    return cellLabel(parent, name, 12, true, "center");
}

}  // namespace

// Returns both views so that a caller can go on adding to them: the constructor takes the identity
// column and hangs the recommendation badge under the style line.
std::pair<View*, View*> BPACellVC::buildIdentity() {
    plyrFace = add<FaceStack>("plyrFace", "plyr", 48, 56, true);
    View* identity = cellStack(*this, "identity", Axis::Vertical);
    identity->layout().grow = 1;
    identity->layout().align = "start";
    playerNameLabel = cellLabel(*identity, "playerNameLabel", 14, true);
    playerNameLabel->minimumScaleFactor = kNameMinimumScale;
    View* posLine = cellStack(*identity, "posLine", Axis::Horizontal);
    posLine->layout().spacing = 4;
    playerPosLabel = cellLabel(*posLine, "playerPosLabel", 12, true);
    plyrShortlist = squareImage(*posLine, "plyrShortlist", 12);
    playerStyleLabel = cellLabel(*identity, "playerStyleLabel", 11, false);
    return {identity, posLine};
}

BPACellVC::BPACellVC(Prototype prototype) {
    layout().axis = Axis::Horizontal;
    layout().spacing = 6;
    layout().padding = Insets::symmetric(2, 6);
    layout().align = "center";
    // The same 64 as prospectRowHeight in UnwindVC, whose table lists these rows; change the two
    // together.
    layout().height = 64;
    if (prototype == Prototype::CollegePlayer) {
        buildCollegePlayer();
        return;
    }
    if (prototype == Prototype::Cohort || prototype == Prototype::CohortHead) {
        buildCohort(prototype == Prototype::CohortHead);
        return;
    }
    // This row has no playerNameLabel, and that null is what configureProspect tests first to
    // refuse it.
    if (prototype == Prototype::OnTheClock) {
        Label* head = cellLabel(*this, "onTheClockLabel", 14, true, "center");
        head->text = "YOU ARE ON THE CLOCK";
        head->textColor = Color::white();
        head->layout().grow = 1;
        return;
    }
    View* identity = buildIdentity().first;
    recommendBg = identity->add<View>("recommendBg");
    recommendBg->backgroundColor = Color::named("ThemeGreen");
    recommendBg->layer().cornerRadius = 3;
    recommendLabel = cellLabel(*recommendBg, "recommendLabel", 10, true);
    recommendLabel->text = "SCOUT PICK";
    recommendLabel->textColor = Color::white();

    View* right = cellStack(*this, "ratingPanel", Axis::Vertical);
    playerRoundProjLabel = cellLabel(*right, "playerRoundProjLabel", 12, false, "center");
    // One rating display per prototype: a number in a circle, a star count, or two star rows, the
    // last for both Simple and Detail.
    if (prototype == Prototype::SimpleRat) {
        std::tie(ratingCircle, ratingNum) = circleBadge(*right, "ratingCircle", "ratingNum", 30);
    } else if (prototype == Prototype::Grades) {
        starNum = cellLabel(*right, "starNum", 13, true, "center");
    } else {
        starCur = addStarRow(*right, "starCur");
        starPot = addStarRow(*right, "starPot");
    }
    if (prototype == Prototype::Grades || prototype == Prototype::Detail) {
        View* grades = cellStack(*this, "grades", Axis::Horizontal);
        grades->layout().spacing = 4;
        physGrade = addGrade(*grades, "physGrade");
        techGrade = addGrade(*grades, "techGrade");
        mentalGrade = addGrade(*grades, "mentalGrade");
        interviewGrade = addGrade(*grades, "interviewGrade");
        if (prototype == Prototype::Detail) potentialGrade = addGrade(*grades, "potentialGrade");
    }
}

void BPACellVC::configureProspect(const PlayerNew& player, const std::string& recommendedIden,
                                  bool drafted, bool showRatings, const std::string& mode,
                                  int row) {
    OSTREL_CHECK(playerNameLabel, "the on-the-clock row shows no prospect");
    const bool grades = mode == "Grades";
    playerNameLabel->text = grades ? player.shortName() : player.forename + " " + player.surname;
    playerPosLabel->text = player.position;
    if (drafted) {
        // draftNum counts from 0, so a stored 0 is passed on as pick 1.
        const Int number = player.draftNum + 1;
        playerStyleLabel->text =
            pickRoundText(number) + "." + pickInRoundText(number) + " - " + player.team;
    } else {
        playerStyleLabel->text =
            playerArchetypeLabel(player) + " (" + std::to_string(player.age) + ")";
    }
    // Provisional for a player already picked: the draftNum branch further down replaces it with
    // his grade.
    playerRoundProjLabel->text =
        grades ? projectedDraftRoundText(player) : projectedDraftSlotText(player);
    drawDraftFace(*plyrFace, player);
    if (player.shortlist)
        plyrShortlist->setSymbol("star.fill");
    else
        plyrShortlist->clear();

    // showRatings outranks the mode, so it needs the SimpleRat prototype even when the mode is
    // "Grades".
    if (showRatings) {
        OSTREL_CHECK(ratingCircle && ratingNum, "this prototype shows no true rating");
        ratingCircle->setSymbol("circle.fill");
        ratingCircle->tintColor = Color::named(ratingColorName(player.curRatingOVR));
        ratingNum->text = std::to_string(player.curRatingOVR);
    } else if (grades) {
        OSTREL_CHECK(starNum, "this prototype shows no star count");
        starNum->text =
            std::to_string(compactStarCount(player.userDraftCurrent, player.userDraftPotential));
    } else {
        OSTREL_CHECK(starCur[0] && starPot[0], "this prototype shows no star rows");
        // Players of the current season's class show their draft scouting values; those of other
        // classes show the college ones.
        const bool thisClass = player.draftSeason == gameState().curSeason;
        showDraftStars(starCur, thisClass ? player.userDraftCurrent : player.userCollegeCurrent);
        showDraftStars(starPot,
                       thisClass ? player.userDraftPotential : player.userCollegePotential);
    }

    // Modes "Simple" and "Drafted" skip this block, so they work on prototypes without grade
    // labels. "Grades" fills four labels and "Detail" also the fifth, potential.
    if (!drafted && (grades || mode == "Detail")) {
        OSTREL_CHECK(physGrade, "this prototype shows no grades");
        ScoutGradeTexts texts = scoutGradeTexts(player);
        physGrade->text = std::move(texts.physical);
        techGrade->text = std::move(texts.technique);
        mentalGrade->text = std::move(texts.mental);
        interviewGrade->text = std::move(texts.interview);
        if (mode == "Detail") {
            OSTREL_CHECK(potentialGrade, "this prototype shows no potential grade");
            potentialGrade->text = std::move(texts.potential);
        }
    }

    // A negative draftNum means not picked; 0 is a real pick. The colour and size are reset here
    // because a reused row may still carry the grade's colour and its size of 16.
    if (player.draftNum < 0) {
        playerRoundProjLabel->textColor.reset();
        playerRoundProjLabel->font.size = 12;
    } else {
        // The first element is the grade's text, the second the name of its colour.
        const auto grade = draftGradeAndColor(player);
        playerRoundProjLabel->text = grade[0];
        playerRoundProjLabel->textColor = Color::named(grade[1]);
        playerRoundProjLabel->font.size = 16;
    }
    const bool recommended = player.iden == recommendedIden;
    recommendBg->hidden = !recommended;
    recommendLabel->hidden = !recommended;
    backgroundColor = rowShade(row);
}

}  // namespace ostrel
