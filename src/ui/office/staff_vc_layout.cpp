// The profile's views: the header, the tab strip, the four panels and the two action buttons,
// each named by the outlet the screen fills.
#include <array>
#include <vector>

#include "ui/cells/player_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/table_view.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/office/staff_look.h"
#include "ui/office/staff_vc.h"

namespace ostrel {
namespace {

constexpr double profileFaceSide = 84;

// A rating panel of `rows` rows: a label, a badge and a change per row.
View* buildRatingPanel(View& parent, const std::string& count, int rows) {
    // The count word goes into the name of the panel and of its rows, labels and badges, so the
    // panels can share row words without sharing outlet names: "Two" gives "posRatingTwoView".
    auto* panel = parent.add<View>("posRating" + count + "View");
    panel->layout().spacing = 4;
    for (int k = 0; k < rows; ++k) {
        const std::string prefix = "posRating" + count;
        // The row number indexes profileRowWords with no check, so a panel can't have more rows
        // than that list has words.
        const std::string word = profileRowWords[static_cast<std::size_t>(k)];
        auto* row = profileRow(*panel, prefix + "Row" + word);
        // The label takes the spare width, which keeps the badge and the 36-wide change column
        // lined up at the right from row to row.
        profileLabel(*row, prefix + "Label" + word, 14, true)->layout().grow = 1;
        profileBadge(*row, prefix + "Rating" + word);
        profileLabel(*row, prefix + "Change" + word, 12, true, "right")->layout().width = 36;
    }
    return panel;
}

void buildSkillsPanel(View& panel, std::array<View*, 3>& ratingPanels) {
    profileHeading(panel, "roleRatingsHead", "ROLE RATINGS");
    // The array position is the row count less two: index 0 has two rows, index 2 has four. Code
    // that picks a panel from ratingPanels depends on this order.
    ratingPanels[0] = buildRatingPanel(panel, "Two", 2);
    ratingPanels[1] = buildRatingPanel(panel, "Three", 3);
    ratingPanels[2] = buildRatingPanel(panel, "Four", 4);

    profileHeading(panel, "stylesHead", "STYLE");
    for (const char* word : {"One", "Two", "Three", "Four", "Five"}) {
        auto* row = profileRow(panel, std::string("trait") + word + "Row");
        // Head and description get outlet names but no words here; only the section heading is
        // fixed text.
        profileLabel(*row, std::string("trait") + word + "Head", 13, true)->layout().grow = 1;
        profileLabel(*row, std::string("trait") + word + "Desc", 13, false, "right");
    }

    profileHeading(panel, "coreSkillsHead", "CORE SKILLS");
    const std::array<std::pair<const char*, const char*>, 4> core{{{"motivation", "Motivation"},
                                                                   {"management", "Management"},
                                                                   {"discipline", "Discipline"},
                                                                   {"playcall", "Playcalling"}}};
    // Each pair is an outlet stem and the words shown. The bare stem names the badge, so
    // "motivation" is the rating itself, while the row, label and change add a suffix to it.
    for (const auto& [name, words] : core) {
        auto* row = profileRow(panel, std::string(name) + "Row");
        const std::string label =
            std::string(name) == "playcall" ? "playcallLabel" : std::string(name) + "Label";
        Label* title = profileLabel(*row, label, 14, true);
        title->text = words;
        title->layout().grow = 1;
        profileBadge(*row, name);
        profileLabel(*row, std::string(name) + "Change", 12, true, "right")->layout().width = 36;
    }

    profileHeading(panel, "techSkillsHead", "TECHNICAL SKILLS");
    // One row for each entry of profileSlotWords, so a longer list adds rows without a change
    // here. Unlike the core skills, these labels get no words here.
    for (const char* word : profileSlotWords) {
        auto* row = profileRow(panel, std::string("tech") + word + "Row");
        profileLabel(*row, std::string("tech") + word + "Label", 14, true)->layout().grow = 1;
        profileBadge(*row, std::string("tech") + word + "Rating");
        profileLabel(*row, std::string("tech") + word + "Change", 12, true, "right")
            ->layout()
            .width = 36;
    }
}

// Column heads over a table of one-line rows, laid out as the rows are.
void tableHead(View& panel, const std::string& name, const std::vector<const char*>& titles) {
    // Titles become outlets numbered from 0, so "gamesTableHead" gives "gamesTableHead0" for
    // SEASON. The first is aligned left and the rest right, and equal growth shares the width
    // evenly among them.
    auto* head = panel.add<View>(name);
    head->layout().axis = Axis::Horizontal;
    head->layout().spacing = 6;
    head->layout().padding = Insets::symmetric(2, 10);
    for (std::size_t i = 0; i < titles.size(); ++i) {
        Label* l =
            profileLabel(*head, name + std::to_string(i), 11, true, i == 0 ? "left" : "right");
        l->text = titles[i];
        l->layout().grow = 1;
    }
}

void buildContractPanel(View& panel, StaffVC& screen, TableView*& table) {
    auto* feel = profileRow(panel, "personalityRow");
    feel->layout().spacing = 8;
    auto* morale = feel->add<ImageView>("morale");
    morale->layout().width = morale->layout().height = 30;
    // The bare trait name is the outlet of the value, and "Column" and "Head" are added for the
    // views around it. Renaming a trait here therefore renames three outlets, and the caption
    // choice below compares the same strings.
    for (const char* trait : {"greed", "loyalty", "ambition"}) {
        auto* column = cellStack(*feel, std::string(trait) + "Column", Axis::Vertical);
        column->layout().grow = 1;
        Label* head = profileLabel(*column, std::string(trait) + "Head", 10, true, "center");
        head->text = std::string(trait) == "greed"     ? "GREED"
                     : std::string(trait) == "loyalty" ? "LOYALTY"
                                                       : "AMBITION";
        Label* value = profileLabel(*column, trait, 12, true, "center");
        value->textColor = Color::white();
        value->layer().cornerRadius = 4;
        value->layout().width = 64;
    }
    Label* statement = profileLabel(panel, "plyrStatement", 14, false, "center");
    // Zero lifts the limit on lines, so a long statement wraps instead of being cut off.
    statement->numberOfLines = 0;
    statement->layout().padding = Insets::symmetric(6, 8);

    auto* years = cellStack(panel, "contYearsView", Axis::Horizontal);
    years->layout().spacing = 6;
    profileLabel(*years, "contYears", 22, true)->textColor = Color::named("CustomBlack");
    profileLabel(*years, "contYearsName", 13, true);

    // The last title is empty on purpose: it holds the place of a fifth column, so the four named
    // heads don't spread over its width.
    tableHead(panel, "contractTableHead", {"SEASON", "SALARY", "BONUS", "TOTAL", ""});
    table = panel.add<TableView>("contractTable");
    table->rowHeight = 30;
    // Room for seven rows of 30, or 210. The 30 repeats rowHeight above, so the two must change
    // together. The height is fixed because this panel scrolls as a whole and gives the table no
    // set space to grow into.
    table->layout().height = 7 * 30;
    table->allowsSelection = false;
    // The identifier must be the one the table's data source dequeues by. The factory runs when a
    // cell is needed and picks the contract-year form of a cell class that the games table uses
    // too.
    table->registerCell("contractCell", [] {
        return std::make_unique<PlayerCellVC>(PlayerCellVC::Prototype::ContractYear);
    });
    (void)screen;
}

void buildGamesPanel(View& panel, TableView*& table) {
    tableHead(panel, "gamesTableHead", {"SEASON", "TEAM", "RECORD", "RANK"});
    table = panel.add<TableView>("gamesTable");
    table->rowHeight = 30;
    // This table grows to fill its panel instead of having a fixed height, since the games panel
    // does not scroll and the table moves its own rows.
    table->layout().grow = 1;
    table->allowsSelection = false;
    table->registerCell("gameCell", [] {
        return std::make_unique<PlayerCellVC>(PlayerCellVC::Prototype::StaffSeason);
    });
}

// A figure with its name under it.
void figure(View& parent, const std::string& value, const std::string& name,
            const std::string& title) {
    // The value's outlet name is also the stem of its column, so "numRings" sits in
    // "numRingsColumn". Each value name must therefore be used once only.
    auto* column = cellStack(parent, value + "Column", Axis::Vertical);
    column->layout().grow = 1;
    profileLabel(*column, value, 20, true, "center")->textColor = Color::named("CustomBlack");
    Label* caption = profileLabel(*column, name, 10, true, "center");
    // An empty title leaves the caption without words, to be filled through its outlet; the three
    // career statistics use this.
    if (!title.empty()) caption->text = title;
}

void buildCareerPanel(View& panel) {
    profileHeading(panel, "staffCareerHead", "AS STAFF");
    auto* staffAwards = profileRow(panel, "staffAwardsRow");
    figure(*staffAwards, "numRings", "numRingsName", "RINGS");
    figure(*staffAwards, "numPOTY", "numPOTYName", "COACH OF THE YEAR");
    auto* record = profileRow(panel, "staffRecordRow");
    figure(*record, "stfGames", "stfGamesName", "GAMES");
    figure(*record, "stfRegSznRec", "stfRegSznRecName", "REGULAR SEASON");
    auto* playoffs = profileRow(panel, "staffPlayoffRow");
    figure(*playoffs, "stfPlayoffPct", "stfPlayoffPctName", "PLAYOFF SEASONS");
    figure(*playoffs, "stfPostSznRec", "stfPostSznRecName", "POST SEASON");

    profileHeading(panel, "playerCareerHead", "AS A PLAYER");
    auto* playing = profileRow(panel, "playerCareerRow");
    figure(*playing, "numGames", "numGamesName", "GAMES");
    // Untouched for a member who never played.
    playing->outlet<Label>("numGames")->text = "-";
    figure(*playing, "careerStat1", "careerStat1Name", "");
    figure(*playing, "careerStat2", "careerStat2Name", "");
    figure(*playing, "careerStat3", "careerStat3Name", "");

    // Heading, bar and figures share one parent, so the whole section can be reached through the
    // single outlet "hofView".
    auto* hof = panel.add<View>("hofView");
    hof->layout().spacing = 4;
    hof->layout().padding = Insets::symmetric(8, 14);
    profileHeading(*hof, "hofHead", "HALL OF FAME");
    auto* bar = hof->add<ProgressView>("hofProgress");
    bar->layout().height = 8;
    bar->progressTintColor = Color::named("ThemeGreen");
    bar->trackTintColor = Color::named("ThemeVeryLightGray");
    auto* numbers = profileRow(*hof, "hofNumbers");
    profileLabel(*numbers, "hofPercent", 13, true)->layout().grow = 1;
    profileLabel(*numbers, "hofPoints", 13, true, "right");
}

}  // namespace

// Builds the whole tree under a local root and hands it over at the end. The members set on the
// way are plain pointers into that tree: they stay valid when the root's ownership moves, and they
// last only as long as the views do.
void StaffVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    addStaffHeader(*root, profileFaceSide, true);

    const std::vector<PanelTab> tabs = addPanelTabs(
        *root, "staffTabs",
        {{"skills", "SKILLS"}, {"contract", "CONTRACT"}, {"games", "GAMES"}, {"career", "CAREER"}});
    // The loop is bounded by tabs_, so addPanelTabs must return at least that many tabs. Their
    // order is fixed by the list above: 0 skills, 1 contract, 2 games, 3 career. The tap handlers,
    // the panel names and the build calls below all use the same numbers, so a tab can't be moved
    // in one place alone.
    for (std::size_t i = 0; i < tabs_.size(); ++i) tabs_[i] = tabs[i];
    tabs_[0].button->onTap = [this] { skillsAct(); };
    tabs_[1].button->onTap = [this] { contractAct(); };
    tabs_[2].button->onTap = [this] { gamesAct(); };
    tabs_[3].button->onTap = [this] { careerAct(); };

    auto* body = root->add<View>("staffPanels");
    body->layout().grow = 1;
    const std::array<const char*, 4> names{"skillsView", "contractView", "gamesView", "careerView"};
    // All four panels are made up front as siblings in one body, and nothing here chooses which of
    // them shows.
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = body->add<View>(names[i]);
        panels_[i]->layout().grow = 1;
        // Every panel scrolls except index 2, the games, whose table fills it and scrolls by
        // itself; scrolling both would nest one scroller in another.
        panels_[i]->layout().scroll = i != 2;
        panels_[i]->layout().spacing = 4;
        panels_[i]->layout().padding = Insets::symmetric(6, 0);
    }
    // The builders also fill ratingPanels_, contractTable_ and gamesTable_ through their reference
    // parameters, so these members are unset until this point.
    buildSkillsPanel(*panels_[0], ratingPanels_);
    buildContractPanel(*panels_[1], *this, contractTable_);
    buildGamesPanel(*panels_[2], gamesTable_);
    buildCareerPanel(*panels_[3]);

    auto* actions = root->add<View>("staffActions");
    actions->layout().axis = Axis::Horizontal;
    actions->layout().spacing = 10;
    actions->layout().padding = Insets{6, 14, 12, 14};
    makeOffer_ = addActionButton(*actions, "MakeOfferButtonView", "OFFER", "ThemeGreen");
    // Both buttons grow by 1, so they split the bar evenly.
    makeOffer_->layout().grow = 1;
    makeOffer_->onTap = [this] { makeOfferButton(); };
    release_ = addActionButton(*actions, "ReleaseButtonView", "RELEASE", "RatDarkRed");
    release_->layout().grow = 1;
    release_->onTap = [this] { releaseButton(); };
    // This comes last because it gives the root away: after the move, root is null and nothing
    // more can be added through it.
    setView(std::move(root));
}

}  // namespace ostrel
