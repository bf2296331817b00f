// The prospect card's header and panels, redrawn from the prospect in focus: the scouts' view
// of his attributes and techniques, his mood and (once interviewed) his character, his scouted
// stars, and for this season's class his college season and combine.
#include <cstdio>

#include "core/format.h"
#include "players/combine.h"
#include "players/player_status.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "tables/grades.h"
#include "tables/positions.h"
#include "ui/draft/draft_player_new_vc.h"
#include "ui/draft/prospect_card_look.h"
#include "ui/draft/prospect_card_texts.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/draft_texts.h"
#include "ui/look/rating_display.h"

namespace ostrel {
namespace {

const Color grey = Color::rgb(0.557, 0.557, 0.576);

// The attribute and technique boxes take their colour from here, so equal ratings look alike in
// both lists.
Color ratingColor(Int rating) {
    return Color::named(ratingColorName(rating));
}

// The test that decides how much the panels below reveal. A player who enters next season's draft
// fails it just as an older one does.
bool ofThisClass(const PlayerNew& p) {
    return p.draftSeason == gameState().curSeason;
}

// The scouted attributes of the skills panel, by outlet.
constexpr std::pair<const char*, Int PlayerNew::*> scoutedAttributes[] = {
    {"speed", &PlayerNew::speedScout},           {"burst", &PlayerNew::burstScout},
    {"power", &PlayerNew::powerScout},           {"jumping", &PlayerNew::jumpingScout},
    {"agility", &PlayerNew::agilityScout},       {"intelligence", &PlayerNew::intelligenceScout},
    {"vision", &PlayerNew::visionScout},         {"decisions", &PlayerNew::decisionsScout},
    {"discipline", &PlayerNew::disciplineScout},
};
// The endings of the ten technique outlets: "One" leads to "techOneLabel" and "techOneRating". The
// length of this list is also the number of techniques the panel can show.
constexpr const char* techNames[] = {"One", "Two",   "Three", "Four", "Five",
                                     "Six", "Seven", "Eight", "Nine", "Ten"};

// An interview level: LOW below `medium`, MED below `high`, else HIGH; greed is a fault, so its
// colours run the other way.
struct InterviewRow {
    const char* outlet;
    // A pointer to the member, so one loop can read a different trait of the same sheet for each
    // row.
    Int Skill::*trait;
    Int medium;
    Int high;
    bool fault;
};
// Intelligence has much higher limits than the rest: a 75 reads LOW there, while a loyalty of 75
// reads HIGH.
constexpr InterviewRow interviewRows[] = {
    {"greed", &Skill::greed, 31, 66, true},
    {"loyalty", &Skill::loyalty, 31, 66, false},
    {"ambition", &Skill::ambition, 31, 66, false},
    {"personality", &Skill::personality, 31, 66, false},
    {"iQ", &Skill::intelligence, 76, 86, false},
    {"workEthic", &Skill::workEthic, 31, 66, false},
};

// A row of a college section: its label and what it shows.
struct CollegeLine {
    const char* label;
    // A plain function pointer, so the lambdas in these tables cannot capture anything and must
    // take all they show from the player passed in.
    std::string (*value)(const PlayerNew&);
};
using CollegeSection = std::pair<const char*, std::array<CollegeLine, 3>>;

std::string number(Int value) {
    return std::to_string(value);
}

// Fills the unused rows of a section. Its function returns an empty text instead of being null, so
// the drawing loop can call every row without a test and old text is wiped.
constexpr CollegeLine noLine{"", [](const PlayerNew&) { return std::string(); }};
// Kept apart from the sections because it serves twice: as the main section of a running back and
// as the second one of quarterbacks, receivers and tight ends.
constexpr std::array<CollegeLine, 3> rushingLines{{
    {"ATT", [](const PlayerNew& p) { return number(p.collegeRushAtt); }},
    {"YDS", [](const PlayerNew& p) { return number(p.collegeRushYd); }},
    {"TD", [](const PlayerNew& p) { return number(p.collegeRushTd); }},
}};
constexpr std::array<CollegeLine, 3> receivingLines{{
    {"REC", [](const PlayerNew& p) { return number(p.collegeRecAtt); }},
    {"YDS", [](const PlayerNew& p) { return number(p.collegeRecYd); }},
    {"TD", [](const PlayerNew& p) { return number(p.collegeRecTd); }},
}};

// Picks the main statistics by position. The tests go from named positions to the list of
// defenders, and whatever is left falls through to punting.
CollegeSection sectionOne(const std::string& position) {
    if (position == "QB")
        // The attempts, under their own name.
        return {"PASSING",
                {{{"ATT", [](const PlayerNew& p) { return number(p.collegePassAtt); }},
                  {"YDS", [](const PlayerNew& p) { return number(p.collegePassYd); }},
                  {"TD:INT", [](const PlayerNew& p) {
                       return number(p.collegePassTd) + " : " + number(p.collegePassInt);
                   }}}}};
    if (position == "RB") return {"RUSHING", rushingLines};
    if (position == "WR" || position == "TE") return {"RECEIVING", receivingLines};
    if (position == "OT" || position == "OG" || position == "C")
        return {"BLOCKING",
                {{{"PASS WIN", [](const PlayerNew& p) { return number(p.collegePassWin) + "%"; }},
                  {"RUSH WIN", [](const PlayerNew& p) { return number(p.collegeRushWin) + "%"; }},
                  noLine}}};
    // Defenders are recognised by the shared position list, so one added there gets this section
    // without a change here.
    if (std::find(defPositionList.begin(), defPositionList.end(), position) !=
        defPositionList.end())
        return {"DEFENSE",
                {{{"TACKLE", [](const PlayerNew& p) { return number(p.collegeTackle); }},
                  {"SACK", [](const PlayerNew& p) { return number(p.collegeSack); }},
                  {"INT", [](const PlayerNew& p) { return number(p.collegeInt); }}}}};
    if (position == "K")
        return {"KICKING",
                {{{"ACCURACY", [](const PlayerNew& p) { return number(p.collegeKickPct) + "%"; }},
                  {"POINTS", [](const PlayerNew& p) { return number(p.collegeKickPoints); }},
                  noLine}}};
    // There is no test for "P": a position that none of the branches above knows would show
    // punting figures too.
    return {"PUNT",
            {{{"YDS/ATT", [](const PlayerNew& p) { return number(p.collegePuntAvg); }},
              {"YARDS", [](const PlayerNew& p) { return number(p.collegePuntYards); }},
              noLine}}};
}

// The second section is for players who also run or catch. The others get three blank rows under
// an empty title, which clears what an earlier player left there.
CollegeSection sectionTwo(const std::string& position) {
    if (position == "QB" || position == "WR" || position == "TE") return {"RUSHING", rushingLines};
    if (position == "RB") return {"RECEIVING", receivingLines};
    return {"", {noLine, noLine, noLine}};
}

// A combine measure: value and rank outlets, the rank's key, and the value's text.
struct CombineLine {
    const char* value;
    const char* rank;
    std::string_view key;
    std::string (*text)(const PlayerNew&);
    Int PlayerNew::*jump;  // a jump not taken (0) reads "N/A"; null for the other measures
};
// The key must match the one under which the ranks are stored. Times are whole hundredths, so a
// shuttle of 425 is divided by 100 and shows as 4.25.
const CombineLine combineLines[] = {
    {"plyr40", "plyr40Rank", "Forty", [](const PlayerNew& p) { return hundredthsText(p.forty); },
     nullptr},
    {"plyrCone", "plyrConeRank", "Cone",
     [](const PlayerNew& p) { return hundredthsText(p.threeCone); }, nullptr},
    {"plyrShuttle", "plyrShuttleRank", "Shuttle",
     [](const PlayerNew& p) { return shortestDecimal(static_cast<double>(p.shuttle) / 100.0); },
     nullptr},
    {"plyrBench", "plyrBenchRank", "Bench", [](const PlayerNew& p) { return number(p.benchPress); },
     nullptr},
    {"plyrVert", "plyrVertRank", "Vert",
     [](const PlayerNew& p) { return feetAndInches(p.vertical); }, &PlayerNew::vertical},
    {"plyrBroad", "plyrBroadRank", "Broad",
     [](const PlayerNew& p) { return feetAndInches(p.broadJump); }, &PlayerNew::broadJump},
    {"plyrHeight", "plyrHeightRank", "Height",
     [](const PlayerNew& p) { return feetAndInches(p.height); }, nullptr},
    {"plyrWeight", "plyrWeightRank", "Weight",
     [](const PlayerNew& p) { return number(p.weight) + "lb"; }, nullptr},
};

}  // namespace

void DraftPlayerNewVC::fillHeader(const PlayerNew& p) {
    // Returns a reference to the label's own text, so each line below assigns straight into the
    // view. The outlet is not tested and has to exist.
    auto text = [this](const char* name) -> std::string& { return outlet<Label>(name)->text; };
    drawCardFace(*this, p);
    // A player with an induction year shows "HOF" in place of his club, by the same test that
    // changes his shirt in drawCardFace.
    text("playerTeam") = p.hofInductYear >= 1 ? "HOF" : p.team;
    text("playerPosition") = p.basePosition + " #" + number(p.teamNum);
    text("playerAge") = number(p.age) + " YEAR OLD";
    text("playerPrototype") = playerArchetypeLabel(p);
    text("playerProjRd") = projectedDraftSlotText(p);
    // Despite its name, this outlet shows the college he was drafted from.
    text("playerStatus") = p.draftCollege;
}

void DraftPlayerNewVC::fillSkills(const PlayerNew& p) {
    outlet<Label>("height")->text = feetAndInches(p.height);
    outlet<Label>("weight")->text = number(p.weight) + "lb";
    // Letter and background come from the same scouted value, so the two cannot disagree.
    for (auto [name, scouted] : scoutedAttributes) {
        auto* label = outlet<Label>(name);
        label->text = attributeGradeLetter(p.*scouted);
        label->backgroundColor = ratingColor(p.*scouted);
    }
    // The injury box is emptied and greyed for each player, whatever his record.
    auto* injury = outlet<Label>("injuryProne");
    injury->text.clear();
    injury->backgroundColor = grey;
    // Each row holds the technique's name first and its rating as text second.
    const std::vector<RatingRow> rows = scoutedTechniqueRows(p);
    // The loop runs over the labels, not the rows. With six techniques, "Seven" to "Ten" are
    // blanked, and an eleventh row would not be shown.
    for (std::size_t i = 0; i < std::size(techNames); ++i) {
        auto* label = outlet<Label>(std::string("tech") + techNames[i] + "Label");
        auto* rating = outlet<Label>(std::string("tech") + techNames[i] + "Rating");
        // Blanking is needed because the labels are reused: without it the card would keep
        // techniques of the player shown before.
        if (i >= rows.size()) {
            label->text.clear();
            rating->text.clear();
            rating->backgroundColor = Color::clear();
            continue;
        }
        // The rating arrives as text and is turned back into a number for its letter and colour.
        // stoll throws on text that does not start with a number, so the second column must stay
        // numeric.
        const Int value = std::stoll(rows[i][1]);
        label->text = rows[i][0];
        rating->text = attributeGradeLetter(value);
        rating->backgroundColor = ratingColor(value);
    }
}

// Draws the mood first, then either hides the character behind question marks or fills it in from
// the sheet. The early return in between means that anything to be shown for all prospects has to
// be set before it.
void DraftPlayerNewVC::fillInterview(const PlayerNew& p, const std::optional<Skill>& sheet) {
    // His mood toward the club shows whether or not he has been interviewed.
    auto* morale = outlet<ImageView>("morale");
    const std::string status = playerStatusText(p)[0];
    if (status == "INTERESTED") {
        morale->setSymbol("arrow.up.circle.fill");
        morale->tintColor = Color::named("RatDarkGreen");
    } else if (status == "DUBIOUS") {
        morale->setSymbol("arrow.right.circle.fill");
        morale->tintColor = Color::named("RatAmber");
    } else {
        // The downward arrow is the fallback, so a status text other than the two above also lands
        // here.
        morale->setSymbol("arrow.down.circle.fill");
        morale->tintColor = Color::named("RatDarkRed");
    }
    outlet<Label>("scoutNotes")->text.clear();
    auto* gpa = outlet<Label>("currentGPA");
    auto* circle = outlet<ImageView>("currentGPACircle");
    // Any one reason is enough to hide the sheet: another class, an interview still in the fog, or
    // no sheet at all. The last also protects the code below, which reads the sheet without
    // testing it again.
    if (!ofThisClass(p) || p.interviewFog || !sheet) {
        for (const InterviewRow& row : interviewRows) {
            auto* label = outlet<Label>(row.outlet);
            label->text = "??";
            label->backgroundColor = Color::systemLightGray();
        }
        gpa->text = "??";
        circle->tintColor = Color::systemLightGray();
        return;
    }
    for (const InterviewRow& row : interviewRows) {
        const Int value = (*sheet).*row.trait;
        // The limits belong to the upper level. With 31 and 66, a value of 30 is LOW, 31 and 65
        // are MED, and 66 is HIGH.
        const int level = value < row.medium ? 0 : value < row.high ? 1 : 2;
        static constexpr const char* levels[] = {"LOW", "MED", "HIGH"};
        static constexpr const char* colours[] = {"RatRed", "RatAmber", "RatGreen"};
        auto* label = outlet<Label>(row.outlet);
        label->text = levels[level];
        // Only the colour is turned round for a fault, not the word. Greed of 70 is level 2, so it
        // reads HIGH but takes colour 2 - 2 = 0, red; loyalty of 70 reads HIGH in green.
        label->backgroundColor = Color::named(colours[row.fault ? 2 - level : level]);
    }
    // Work ethic and intelligence over 50, a grade point average of 0 to about 4.
    const Int points = sheet->workEthic + sheet->intelligence;
    char shown[16];
    // One decimal is kept: 83 and 82 add up to 165, and 165 / 50 shows as 3.3. The size passed
    // along stops the text from running past the buffer.
    std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(points) / 50.0);
    gpa->text = shown;
    // The colour follows the unrounded points, not the text shown. 164 points are 3.28 and also
    // read 3.3, yet the circle is amber, while 165 makes it green.
    circle->tintColor = Color::named(points >= 165   ? "RatGreen"
                                     : points >= 115 ? "RatAmber"
                                                     : "RatRed");
}

// For this season's class the stars and letters rest on the same ratings. For other classes the
// stars use the college ratings, so stars and letters can differ.
void DraftPlayerNewVC::fillStars(const PlayerNew& p) {
    const bool thisClass = ofThisClass(p);
    showCardStars(*this, "starCur", thisClass ? p.userDraftCurrent : p.userCollegeCurrent);
    showCardStars(*this, "starPot", thisClass ? p.userDraftPotential : p.userCollegePotential);
    // The letters are the draft's view, whatever class he is in.
    outlet<Label>("starCurLetter")->text =
        std::string(gradeLetter(scoutGradeCutoffs, p.userDraftCurrent));
    outlet<Label>("starPotLetter")->text =
        std::string(gradeLetter(scoutGradeCutoffs, p.userDraftPotential));
}

// Writes each college label on every call, with blanks where the player is not of this class, so
// nothing of the last player stays behind.
void DraftPlayerNewVC::fillCollege(const PlayerNew& p) {
    auto text = [this](const std::string& name) -> std::string& {
        return outlet<Label>(name)->text;
    };
    const Int season = gameState().curSeason;
    const bool thisClass = ofThisClass(p);
    if (thisClass) {
        // The college season is the one before the draft: a class drafted in season 2030 shows
        // "2030 - 1", that is 2029.
        text("collegeSeason") = number(season - 1) + " COLLEGE SEASON";
    } else {
        // Only the next class counts as in progress. In season 2030, a player due in 2031 gets
        // that text, and one due in 2032 is shown as not declared.
        text("collegeSeason") =
            p.draftSeason == season + 1 ? "SEASON IN PROGRESS" : "PLAYER NOT DECLARED";
    }
    text("collGames") = thisClass ? number(p.collegeGames) : "";
    text("collInjFreq") = thisClass ? number(p.collegeInjuryNum) : "";
    text("collGamesMissed") = thisClass ? number(p.collegeInjuryLen) : "";
    // It has the full shape of a section, so the loop below can draw it like any other and thereby
    // clears the rows.
    const CollegeSection empty{"", {noLine, noLine, noLine}};
    const std::pair<const char*, CollegeSection> sections[] = {
        {"One", thisClass ? sectionOne(p.basePosition) : empty},
        {"Two", thisClass ? sectionTwo(p.basePosition) : empty},
    };
    static constexpr const char* rowNames[] = {"One", "Two", "Three"};
    for (const auto& [section, content] : sections) {
        // Names are put together from section and row: the second row of section one uses
        // "collSecOneTwoLabel" for its label and "collSecOneTwo" for its value, while
        // "collSecOneLabel" is the section's title.
        const std::string prefix = std::string("collSec") + section;
        text(prefix + "Label") = content.first;
        for (std::size_t r = 0; r < 3; ++r) {
            text(prefix + rowNames[r] + "Label") = content.second[r].label;
            text(prefix + rowNames[r]) = content.second[r].value(p);
        }
    }
}

void DraftPlayerNewVC::fillCombine(const PlayerNew& p) {
    auto* score = outlet<Label>("plyrCombineRelScore");
    auto* badge = outlet<ImageView>("plyrCombineRelBg");
    // Leaving here also avoids working out ranks for a player whose combine is not shown.
    if (!ofThisClass(p)) {
        score->text.clear();
        badge->tintColor = grey;
        for (const CombineLine& line : combineLines) {
            outlet<Label>(line.value)->text = "-";
            outlet<Label>(line.rank)->text = "-";
        }
        return;
    }
    // The ranks are worked out once and then read by key for each line, so all eight lines come
    // from one comparison with his position.
    const CombineRanks ranks = combineRanksInPosition(p);
    score->text = shortestDecimal(p.relCombineScore);
    badge->tintColor = Color::named(gradeColorName(p.relCombineScore));
    for (const CombineLine& line : combineLines) {
        auto* value = outlet<Label>(line.value);
        auto* rank = outlet<Label>(line.rank);
        // The pointer is tested before it is followed, as it is null for measures other than the
        // two jumps. A vertical of 0 would otherwise show as a real height with a rank.
        if (line.jump && p.*line.jump == 0) {
            value->text = "N/A";
            rank->text = "-";
            rank->textColor = grey;
            continue;
        }
        value->text = line.text(p);
        rank->text = combineRankText(ranks[line.key]);
        // The colour is set again on each drawing, because a jump not taken by an earlier player
        // leaves this label grey.
        rank->textColor = Color::named(combineRankColorName(ranks[line.key]));
    }
}

}  // namespace ostrel
