// The prospect card's views: the header, the panel tabs, the four panels and the buttons that
// browse and draft.
#include "ui/draft/draft_player_new_vc.h"
#include "ui/draft/prospect_card_views.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"

namespace ostrel {
namespace {

// The skills panel's attributes: outlet and caption, two to a row.
constexpr std::pair<const char*, const char*> attributeRows[] = {
    {"height", "HEIGHT"},   {"weight", "WEIGHT"},       {"speed", "SPEED"},
    {"burst", "BURST"},     {"power", "POWER"},         {"jumping", "JUMPING"},
    {"agility", "AGILITY"}, {"injuryProne", "INJURY"},  {"intelligence", "INTELLIGENCE"},
    {"vision", "VISION"},   {"decisions", "DECISIONS"}, {"discipline", "DISCIPLINE"},
};
// Number words that complete the technique outlets: "One" gives techOneRow, techOneLabel and
// techOneRating. Code that fills the panel has to use the same spelling.
constexpr const char* techNames[] = {"One", "Two",   "Three", "Four", "Five",
                                     "Six", "Seven", "Eight", "Nine", "Ten"};

// The combine panel's measures: value outlet, rank outlet and caption.
constexpr std::array<std::array<const char*, 3>, 8> combineRows{{
    {"plyr40", "plyr40Rank", "40 YARD"},
    {"plyrCone", "plyrConeRank", "3 CONE"},
    {"plyrShuttle", "plyrShuttleRank", "SHUTTLE"},
    {"plyrBench", "plyrBenchRank", "BENCH"},
    {"plyrVert", "plyrVertRank", "VERTICAL"},
    {"plyrBroad", "plyrBroadRank", "BROAD JUMP"},
    {"plyrHeight", "plyrHeightRank", "HEIGHT"},
    {"plyrWeight", "plyrWeightRank", "WEIGHT"},
}};

// Outlet and caption of each graded trait; the outlet name also forms the names of its row and
// caption label.
constexpr std::pair<const char*, const char*> interviewRows[] = {
    {"greed", "GREED"},
    {"loyalty", "LOYALTY"},
    {"ambition", "AMBITION"},
    {"personality", "PERSONALITY"},
    {"iQ", "IQ"},
    {"workEthic", "WORK ETHIC"},
};

// The four panels are siblings under the root and each asks for the free height; showProspectTab
// leaves one of them unhidden. Each scrolls by itself, so the header, the tabs and the action
// buttons stay in place.
View* addPanel(View& parent, const std::string& name) {
    View* panel = parent.add<View>(name);
    panel->layout().grow = 1;
    panel->layout().scroll = true;
    panel->layout().padding = Insets::symmetric(8, 14);
    panel->layout().spacing = 6;
    return panel;
}

// Creates the attribute grid and the ten technique rows without any values, since no prospect is
// known while the views are built. Outlets here are bare names such as "height"; the combine panel
// uses "plyrHeight", which keeps the two apart in lookups by name.
void buildSkills(View& panel) {
    View* grid = cardRow(panel, "attributeGrid");
    grid->layout().wrap = true;
    for (auto [name, caption] : attributeRows) {
        View* cell = cardRow(*grid, std::string(name) + "Box");
        cell->layout().width = 170;
        const std::string outlet = name;
        // Height and weight are measurements, so they get a plain captioned value; the other ten
        // attributes get a grade badge.
        if (outlet == "height" || outlet == "weight") {
            addCaptionedValue(*cell, outlet, caption);
            continue;
        }
        // The caption takes the free width, which pushes the badge to the right edge of the
        // 170-wide cell.
        Label* label = cardLabel(*cell, outlet + "Caption", 12, false);
        label->text = caption;
        label->layout().grow = 1;
        gradeBadge(*cell, outlet);
    }
    cardTitle(panel, "techTitle", "TECHNIQUE");
    for (const char* n : techNames) {
        View* row = cardRow(panel, std::string("tech") + n + "Row");
        Label* label = cardLabel(*row, std::string("tech") + n + "Label", 13, false);
        label->layout().grow = 1;
        gradeBadge(*row, std::string("tech") + n + "Rating");
    }
}

// Lays out the season line, two sections of three values each, and the injury rows. The season and
// section titles start blank because their wording is not fixed here, unlike the injury captions.
void buildCollege(View& panel) {
    cardTitle(panel, "collegeSeason", "");
    addCaptionedValue(*cardRow(panel, "collGamesRow"), "collGames", "GAMES");
    for (const char* section : {"One", "Two"}) {
        // Names are put together from section and row: the second value of the first section is
        // collSecOneTwo, its caption collSecOneTwoLabel and its row collSecOneTwoRow, while
        // collSecOneLabel is the section's title.
        const std::string prefix = std::string("collSec") + section;
        cardTitle(panel, prefix + "Label", "");
        for (const char* row : {"One", "Two", "Three"}) {
            View* line = cardRow(panel, prefix + row + "Row");
            Label* label = cardLabel(*line, prefix + row + "Label", 13, false);
            label->layout().grow = 1;
            cardLabel(*line, prefix + row, 14, true, "right");
        }
    }
    cardTitle(panel, "collInjuryTitle", "INJURIES");
    addCaptionedValue(*cardRow(panel, "collInjFreqRow"), "collInjFreq", "INJURIES");
    addCaptionedValue(*cardRow(panel, "collGamesMissedRow"), "collGamesMissed", "GAMES MISSED");
}

// Puts the overall score badge above one row for each measure. Values and ranks start empty and
// are reached later through the outlet names in combineRows.
void buildCombine(View& panel) {
    View* score = cardRow(panel, "combineScoreRow");
    cardLabel(*score, "combineScoreCaption", 13, true)->text = "COMBINE SCORE";
    // The assignment above yields the text and not the label, so the label is found again by name
    // to set its growth.
    score->find("combineScoreCaption")->layout().grow = 1;
    // The two results are dropped on purpose: the badge is addressed later by the two names given
    // here.
    std::tie(std::ignore, std::ignore) =
        circleBadge(*score, "plyrCombineRelBg", "plyrCombineRelScore", 40);
    for (const auto& [value, rank, caption] : combineRows) {
        View* row = cardRow(panel, std::string(value) + "Row");
        Label* label = cardLabel(*row, std::string(value) + "Caption", 13, false);
        label->text = caption;
        label->layout().grow = 1;
        // Fixed widths of 70 and 60 line the values and ranks up in columns from row to row,
        // whatever the length of the caption.
        cardLabel(*row, value, 14, true, "right")->layout().width = 70;
        cardLabel(*row, rank, 13, true, "right")->layout().width = 60;
    }
}

// Needs the card itself, unlike the other panel builders, because its button calls back into it.
// The rows run from the prospect's interest through the graded traits to GPA, scout notes and the
// interview button.
void buildInterview(View& panel, DraftPlayerNewVC& card) {
    View* mood = cardRow(panel, "moraleRow");
    cardLabel(*mood, "moraleCaption", 13, true)->text = "INTEREST IN YOUR CLUB";
    mood->find("moraleCaption")->layout().grow = 1;
    squareImage(*mood, "morale", 24);
    for (auto [name, caption] : interviewRows) {
        View* row = cardRow(panel, std::string(name) + "Row");
        Label* label = cardLabel(*row, std::string(name) + "Caption", 13, false);
        label->text = caption;
        label->layout().grow = 1;
        // One width for the trait badges keeps them in a column even when their texts differ in
        // length.
        gradeBadge(*row, name)->layout().width = 56;
    }
    View* gpa = cardRow(panel, "currentGPARow");
    cardLabel(*gpa, "currentGPACaption", 13, true)->text = "GPA";
    gpa->find("currentGPACaption")->layout().grow = 1;
    // The overlay axis lays the GPA text over the filled circle instead of beside it, hence the
    // white text.
    View* circle = cellStack(*gpa, "currentGPABadge", Axis::Overlay);
    squareImage(*circle, "currentGPACircle", 40)->setSymbol("circle.fill");
    cardLabel(*circle, "currentGPA", 13, true, "center")->textColor = Color::white();
    Label* notes = cardLabel(panel, "scoutNotes", 12, false);
    notes->numberOfLines = 0;
    // The title is blank because showInterviewButton writes it on each refresh that shows the
    // button. The lambda holds the card by reference, so the card must outlive this view, which it
    // owns once setView has run.
    addActionButton(panel, "interviewButton", "", "ThemeGreen")->onTap = [&card] {
        card.interviewPlayerAct();
    };
}

}  // namespace

// Builds the whole tree before any prospect is shown. The names given here are a contract with the
// refresh code, which finds labels, buttons and panels by name; renaming a view means changing its
// lookups too.
void DraftPlayerNewVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");

    View* header = cardRow(*root, "prospectHeader");
    header->layout().padding = Insets::symmetric(8, 12);
    header->layout().spacing = 10;
    header->add<FaceStack>("playerFace", "player", 72, 84, true);
    View* who = cardColumn(*header, "identity");
    who->layout().grow = 1;
    // The first entry names std::tuple and so fixes the element type, which lets the following
    // entries be bare braces.
    for (auto [name, size, bold] : {std::tuple{"playerPosition", 15.0, true},
                                    {"playerTeam", 12.0, true},
                                    {"playerAge", 12.0, false},
                                    {"playerPrototype", 12.0, false},
                                    {"playerStatus", 12.0, false},
                                    {"playerProjRd", 12.0, true}})
        cardLabel(*who, name, size, bold);
    View* stars = cardColumn(*header, "starsBox");
    // The prefix ties a star row to its letter: "starCur" gives starCurCaption, starCurLine and
    // starCurLetter.
    for (auto [prefix, caption] : {std::pair{"starCur", "CURRENT"}, {"starPot", "POTENTIAL"}}) {
        cardLabel(*stars, std::string(prefix) + "Caption", 10, true)->text = caption;
        View* line = cardRow(*stars, std::string(prefix) + "Line");
        line->layout().spacing = 6;
        addStarRow(*line, prefix);
        cardLabel(*line, std::string(prefix) + "Letter", 14, true);
    }

    // The order of tabs must agree with the panel numbers 0 to 3 that the tap handlers pass to
    // choosePanel, and the keys with panelNames, from which showProspectTab builds its outlet
    // names.
    const std::vector<PanelTab> tabs = addPanelTabs(*root, "prospectTabs",
                                                    {{"skills", "SKILLS"},
                                                     {"college", "COLLEGE"},
                                                     {"combine", "COMBINE"},
                                                     {"interview", "INTERVIEW"}});
    tabs[0].button->onTap = [this] { skillsAct(); };
    tabs[1].button->onTap = [this] { collegeAct(); };
    tabs[2].button->onTap = [this] { combineAct(); };
    tabs[3].button->onTap = [this] { interviewAct(); };

    // Each panel is named after its tab key plus "View", the name showProspectTab uses to hide or
    // show it.
    buildSkills(*addPanel(*root, "skillsView"));
    buildCollege(*addPanel(*root, "collegeView"));
    buildCombine(*addPanel(*root, "combineView"));
    buildInterview(*addPanel(*root, "interviewView"), *this);

    View* actions = cardRow(*root, "prospectActions");
    actions->layout().padding = Insets{6, 12, 10, 12};
    actions->layout().spacing = 8;
    // Makes one of the two narrow buttons at the ends of the action row. Title and colour are
    // provisional: showBrowseButtons sets both, depending on whether there is a prospect to go to.
    auto browse = [&](const char* name, std::function<void()> tap) {
        Button* button = addActionButton(*actions, name, "", "CustomLightGray");
        button->layout().width = 56;
        button->onTap = std::move(tap);
    };
    browse("prevPlyrBut", [this] { prevPlyrAct(); });
    Button* draft = addActionButton(*actions, "draftPlayerBut", "DRAFT PLAYER", "ThemeGreen");
    // The draft button takes the width left between the two 56-wide browse buttons.
    draft->layout().grow = 1;
    draft->onTap = [this] { draftPlayerButton(); };
    browse("nextPlyrBut", [this] { nextPlyrAct(); });
    // Ownership passes to the controller last. The view pointers captured above stay valid, since
    // moving the unique_ptr does not move the views.
    setView(std::move(root));
}

}  // namespace ostrel
