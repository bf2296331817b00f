// The player card's views: the header with the face, the injury strip and the rating ring, the
// injury pop-up, the five tabs with their panels, and the row of actions under them.
#include "ui/cells/sticky_grid_collection_view_layout.h"
#include "ui/kit/button.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"
#include "ui/player/player_vc.h"

namespace ostrel {
namespace {

// Suffixes of the star images in the order they are added: coachDevStar gives coachDevStarOne to
// coachDevStarFive.
constexpr const char* starNames[] = {"One", "Two", "Three", "Four", "Five"};
// Suffixes of the ten technique lines, in their order on screen: "One" gives techOneLabel,
// techOneRating and techOneChange.
constexpr const char* slotNames[] = {"One", "Two",   "Three", "Four", "Five",
                                     "Six", "Seven", "Eight", "Nine", "Ten"};
// The physical and mental skills, each a value and a change: outlet name and title.
constexpr std::pair<const char*, const char*> skillLabels[] = {
    {"speed", "SPEED"},
    {"burst", "BURST"},
    {"power", "POWER"},
    {"jumping", "JUMPING"},
    {"agility", "AGILITY"},
    {"injuryProne", "INJURY PRONE"},
    {"intelligence", "INTELLIGENCE"},
    {"vision", "VISION"},
    {"decisions", "DECISIONS"},
    {"discipline", "DISCIPLINE"},
};
// Each key names the trait's band itself; with Title and Line added it names the words beside the
// band and the row around it.
constexpr std::pair<const char*, const char*> traitLabels[] = {
    {"greed", "GREED"},          {"loyalty", "LOYALTY"},
    {"ambition", "AMBITION"},    {"personality", "PERSONALITY"},
    {"workEthic", "WORK ETHIC"},
};
// Used for both the layout height and the frame of the grid, which must agree.
constexpr double gridHeight = 340;
// The grid lays its cells out against the phone's width less the panel's margins.
constexpr double gridWidth = 374;

Label* caption(View& parent, const std::string& name, const std::string& text) {
    Label* label = cellLabel(parent, name, 10, true);
    label->text = text;
    label->textColor = Color::named("NavDarkGray");
    return label;
}

// Returns the box with its title already in it, so that what the caller adds comes under the
// title. The title's own outlet is the name with Title added, as in attributesTitle.
View* section(View& parent, const std::string& name, const std::string& title) {
    View* box = parent.add<View>(name);
    box->layout().spacing = 4;
    box->layout().padding = Insets::symmetric(6, 0);
    caption(*box, name + "Title", title);
    return box;
}

View* row(View& parent, const std::string& name, double spacing = 8) {
    View* r = parent.add<View>(name);
    r->layout().axis = Axis::Horizontal;
    r->layout().align = "center";
    r->layout().spacing = spacing;
    return r;
}

// A rating figure on a coloured tile.
Label* ratingTile(View& parent, const std::string& name) {
    Label* tile = cellLabel(parent, name, 13, true, "center");
    tile->textColor = Color::white();
    // The fixed size keeps the tiles in one column down the panel, whatever the number of digits.
    tile->layout().width = 34;
    tile->layout().height = 20;
    tile->layer().cornerRadius = 4;
    return tile;
}

// A titled value with its change: title, tile, change.
void ratedLine(View& parent, const std::string& name, const std::string& title) {
    // One name yields four outlets: "speed" gives speedRow, speedTitle, the tile speed and
    // speedChange. Outlets are found by name, so an ending changed here must be changed wherever
    // it is looked up.
    View* line = row(parent, name + "Row", 6);
    Label* label = cellLabel(*line, name + "Title", 12, false);
    label->text = title;
    label->layout().grow = 1;
    ratingTile(*line, name);
    cellLabel(*line, name + "Change", 12, true, "right")->layout().width = 34;
}

// One of the archetype slots: label, tile and change under each other.
void archetypeSlot(View& parent, const std::string& prefix, const std::string& slot) {
    // The slot goes at the end of the outlet names, after the kind: posRatingTwo with "One" gives
    // posRatingTwoLabelOne, posRatingTwoRatingOne and posRatingTwoChangeOne.
    View* column = cellStack(parent, prefix + slot + "Slot", Axis::Vertical);
    column->layout().grow = 1;
    column->layout().spacing = 2;
    cellLabel(*column, prefix + "Label" + slot, 11, true, "center");
    ratingTile(*column, prefix + "Rating" + slot);
    cellLabel(*column, prefix + "Change" + slot, 11, true, "center");
}

// A row of five stars with a label that covers it for players of other clubs.
void starRow(View& parent, const std::string& prefix, const std::string& title,
             const std::string& unknown) {
    // The parameter unknown is the outlet name of the cover, not its text, which is UNKNOWN in
    // each row.
    View* line = row(parent, prefix + "Line");
    Label* label = cellLabel(*line, prefix + "Title", 12, false);
    label->text = title;
    label->layout().grow = 1;
    View* over = line->add<View>(prefix + "Over");
    // Stars and cover share one box of fixed size. Five stars of 16 take 80 of its 100, and the
    // cover, added after them, hides them with its own background; without that colour they would
    // show behind the word.
    over->layout().axis = Axis::Overlay;
    over->layout().width = 100;
    over->layout().height = 18;
    View* stars = cellStack(*over, prefix + "Stars", Axis::Horizontal);
    for (const char* n : starNames) squareImage(*stars, prefix + n, 16);
    Label* cover = cellLabel(*over, unknown, 12, true, "center");
    cover->text = "UNKNOWN";
    cover->backgroundColor = Color::named("CustomWhite");
}

// A figure over its title, as the career panel counts things.
void figure(View& parent, const std::string& name, const std::string& title) {
    // The name alone is the figure's outlet, so a caller writes to relCost, for example, while the
    // words under it are relCostTitle.
    View* box = cellStack(parent, name + "Box", Axis::Vertical);
    box->layout().grow = 1;
    cellLabel(*box, name, 16, true, "center");
    Label* label = caption(*box, name + "Title", title);
    label->alignment = "center";
}

// The panel grows into the room the header, tabs and actions leave, and longer content scrolls
// inside it. The name must be a tab prefix with View added, since showSelectedTab shows and hides
// the panels by it.
View* panel(View& parent, const std::string& name) {
    View* p = parent.add<View>(name);
    p->layout().grow = 1;
    p->layout().scroll = true;
    p->layout().padding = Insets::symmetric(6, 8);
    p->layout().spacing = 4;
    return p;
}

}  // namespace

// Builds the whole tree from the top down and hands it over at the end. Views that other methods
// write to get an outlet name here and are found again by it, so such a name is shared between
// this method and its users. The handlers capture the controller itself and so must not outlive
// it.
void PlayerVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");

    // The header.
    View* header = root->add<View>("playerHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().padding = Insets::symmetric(8, 10);
    header->layout().spacing = 10;
    header->layout().align = "center";
    PlayerFaceOutlets face;
    face.addPlayerFace(*header, 72, 80);
    View* who = header->add<View>("playerWho");
    who->layout().grow = 1;
    who->layout().spacing = 2;
    cellLabel(*who, "playerPosition", 14, true);
    View* teamLine = row(*who, "playerTeamLine", 4);
    cellLabel(*teamLine, "playerTeam", 13, true);
    squareImage(*teamLine, "playerInjImg", 16);
    cellLabel(*teamLine, "playerInjLen", 12, true);
    auto* update = teamLine->add<Button>("injUpdateBut");
    update->font = Font::system(11, true);
    update->titleColor = Color::white();
    update->layer().cornerRadius = 4;
    update->layout().padding = Insets::symmetric(2, 6);
    update->onTap = [this] { injUpdateAct(); };
    cellLabel(*who, "playerAge", 12, false);
    cellLabel(*who, "playerPrototype", 12, false);
    cellLabel(*who, "playerStatus", 12, true);
    View* rating = cellStack(*header, "playerRatingBox", Axis::Vertical);
    rating->layout().spacing = 2;
    rating->layout().width = 76;
    // The badge comes back as its circle and its label, so that both can be altered: the symbol of
    // the one, and the type size of the other.
    auto [ring, ovr] = circleBadge(*rating, "playerRatingCircle", "playerRatingOVR", 48);
    ring->setSymbol("circle.fill");
    ovr->font = Font::system(18, true);
    cellLabel(*rating, "playerDevSpd", 10, true, "center");
    cellLabel(*rating, "playerRatingOVRChange", 12, true, "center");

    // The injury pop-up, under the header when it is open.
    View* popup = root->add<View>("injuryPopup");
    // Closed to begin with: injUpdateAct opens it, and the cross, the OK button and the change
    // button each close it.
    popup->hidden = true;
    popup->layout().padding = Insets::symmetric(8, 12);
    popup->layout().spacing = 6;
    popup->backgroundColor = Color::named("ThemeVeryLightGray");
    View* popupHead = row(*popup, "injuryPopupHead");
    cellLabel(*popupHead, "injuryPopupType", 15, true)->layout().grow = 1;
    auto* small = popupHead->add<Button>("injuryPopupSmallDismissBut");
    small->symbol = "xmark";
    small->onTap = [this] { injuryPopupSmallDismissAct(); };
    View* lengths = row(*popup, "injuryPopupLengths", 6);
    caption(*lengths, "injuryPopupLengthTitle", "LENGTH");
    cellLabel(*lengths, "injuryPopupLength", 12, true)->layout().grow = 1;
    caption(*lengths, "injuryPopupRemTitle", "REMAINING");
    cellLabel(*lengths, "injuryPopupRem", 12, true)->layout().grow = 1;
    cellLabel(*popup, "injuryPopupUpdate", 12, false)->numberOfLines = 0;
    View* popupButtons = row(*popup, "injuryPopupButtons");
    // The title filled in later decides what the button does: injuryPopupChangeAct compares it
    // with "ADD TO IR", "PLAY INJURED" and "REST PLAYER", so the wording must stay the same in
    // both places.
    Button* change = addActionButton(*popupButtons, "injuryPopupChangeBut", "", "ThemeGreen");
    change->layout().grow = 1;
    change->onTap = [this] { injuryPopupChangeAct(); };
    Button* dismiss = addActionButton(*popupButtons, "injuryPopupDismissBut", "OK", "NavDarkGray");
    dismiss->layout().grow = 1;
    dismiss->onTap = [this] { injuryPopupDismissAct(); };

    // The tabs.
    const std::vector<PanelTab> tabs = addPanelTabs(*root, "playerTabs",
                                                    {{"skills", "SKILLS"},
                                                     {"develop", "DEVELOP"},
                                                     {"contract", "CONTRACT"},
                                                     {"games", "GAMES"},
                                                     {"career", "CAREER"}});
    // The buttons are taken in the order of the keys above, which are the same words in the same
    // order as tabPrefixes. Index 3 must lead to selectTab(3), or the wrong panel opens.
    tabs[0].button->onTap = [this] { skillsAct(); };
    tabs[1].button->onTap = [this] { developAct(); };
    tabs[2].button->onTap = [this] { contractAct(); };
    tabs[3].button->onTap = [this] { gamesAct(); };
    tabs[4].button->onTap = [this] { careerAct(); };

    // Skills: the archetype ratings, measurements, skills, technique and potential.
    View* skills = panel(*root, "skillsView");
    View* archetypes = section(*skills, "positionRatings", "POSITION RATINGS");
    // Rows of two and of three slots are both built, under separate prefixes, so their names do
    // not clash: posRatingTwoRatingOne beside posRatingThreeRatingOne.
    View* two = row(*archetypes, "posRatingTwoView");
    for (const char* slot : {"One", "Two"}) archetypeSlot(*two, "posRatingTwo", slot);
    View* three = row(*archetypes, "posRatingThreeView");
    for (const char* slot : {"One", "Two", "Three"}) archetypeSlot(*three, "posRatingThree", slot);
    View* body = row(*skills, "measurements", 6);
    caption(*body, "heightTitle", "HEIGHT");
    cellLabel(*body, "height", 13, true)->layout().grow = 1;
    caption(*body, "weightTitle", "WEIGHT");
    cellLabel(*body, "weight", 13, true)->layout().grow = 1;
    View* attributes = section(*skills, "attributes", "PHYSICAL AND MENTAL");
    for (const auto& [name, title] : skillLabels) ratedLine(*attributes, name, title);
    View* technique = section(*skills, "technique", "TECHNIQUE");
    for (const char* slot : slotNames) {
        const std::string prefix = std::string("tech") + slot;
        View* line = row(*technique, prefix + "Row", 6);
        cellLabel(*line, prefix + "Label", 12, false)->layout().grow = 1;
        ratingTile(*line, prefix + "Rating");
        cellLabel(*line, prefix + "Change", 12, true, "right")->layout().width = 34;
    }
    // The inner call makes the titled section and returns its box; the row then goes in under the
    // title.
    View* potential = row(*section(*skills, "potential", "POTENTIAL"), "potentialRow");
    squareImage(*potential, "potentialCircle", 18)->setSymbol("circle.fill");
    cellLabel(*potential, "potentialStatement", 14, true);

    // Development: the chart, coaching and character, and the injury history.
    View* develop = panel(*root, "developView");
    View* chart = develop->add<View>("developChartView");
    chart->layout().height = 200;
    View* coaching = section(*develop, "coaching", "DEVELOPMENT");
    // The covers have outlet names that do not follow the prefixes: coachDevStar is hidden by
    // coachingUnknown, plyrPersonalityStar by personalityUnknown.
    starRow(*coaching, "coachDevStar", "COACHING", "coachingUnknown");
    starRow(*coaching, "teamMentorStar", "TEAM MENTOR", "teamMentorUnknown");
    starRow(*coaching, "plyrPersonalityStar", "PERSONALITY", "personalityUnknown");
    View* character = section(*develop, "character", "CHARACTER");
    View* moraleLine = row(*character, "moraleLine");
    Label* moraleTitle = cellLabel(*moraleLine, "moraleTitle", 12, false);
    moraleTitle->text = "MORALE";
    moraleTitle->layout().grow = 1;
    squareImage(*moraleLine, "morale", 20);
    for (const auto& [name, title] : traitLabels) {
        View* line = row(*character, std::string(name) + "Line");
        Label* label = cellLabel(*line, std::string(name) + "Title", 12, false);
        label->text = title;
        label->layout().grow = 1;
        Label* band = cellLabel(*line, name, 11, true, "center");
        band->textColor = Color::white();
        band->layout().width = 48;
        band->layer().cornerRadius = 4;
    }
    View* injuries = section(*develop, "injuryHistory", "INJURY HISTORY");
    auto* injuryTable = injuries->add<TableView>("injuryHistTable");
    // At 26 a row, 150 has room for five rows and part of a sixth. The rows come from the card
    // itself, which viewDidLoad makes the table's data source.
    injuryTable->layout().height = 150;
    injuryTable->rowHeight = 26;
    injuryTable->allowsSelection = false;

    // Contract: his years and release cost, what he says, and the years of his deal.
    View* contract = panel(*root, "contractView");
    View* summary = row(*contract, "contractSummary");
    // Built by hand and not with figure, because the word under the number is written to as well:
    // releasePlayer sets contYearsName, where figure would have named it contYearsTitle.
    View* years = cellStack(*summary, "contYearsBox", Axis::Vertical);
    years->layout().grow = 1;
    cellLabel(*years, "contYears", 20, true, "center");
    caption(*years, "contYearsName", "YEARS")->alignment = "center";
    figure(*summary, "relCost", "RELEASE COST");
    figure(*summary, "tradeStatus", "TRADE STATUS");
    // Smaller than the 16 that figure sets, as this one holds words such as NOT AVAILABLE, far
    // wider than a number.
    summary->outlet<Label>("tradeStatus")->font = Font::system(13, true);
    cellLabel(*contract, "plyrStatement", 13, false, "center")->numberOfLines = 0;
    auto* contractTable = contract->add<TableView>("contractTable");
    contractTable->layout().height = 200;
    contractTable->rowHeight = 28;
    contractTable->allowsSelection = false;

    // Games: this season's games or the career, in a grid whose first row and column stay.
    View* games = root->add<View>("gamesView");
    games->layout().grow = 1;
    // A short phone scrolls the grid's panel rather than squeeze its control.
    games->layout().scroll = true;
    games->layout().padding = Insets::symmetric(6, 8);
    games->layout().spacing = 6;
    auto* seg = games->add<SegmentedControl>("gameSegmentControl",
                                             std::vector<std::string>{"THIS SEASON", "CAREER"});
    seg->onValueChanged = [this] { gameSegmentControlAct(); };
    auto* grid = games->add<CollectionView>("gridCollectionView");
    grid->layout().height = gridHeight;
    // The frame is set besides the layout height, so the grid already has a size before the first
    // layout.
    grid->setFrameSize({gridWidth, gridHeight});
    auto gridLayout = std::make_shared<StickyGridCollectionViewLayout>();
    // The header row and the first column stay in view while the grid scrolls.
    gridLayout->stickyRowsCount = 1;
    gridLayout->stickyColumnsCount = 1;
    grid->setLayout(gridLayout);

    // Career: awards, his career line by position, his draft and the Hall of Fame.
    View* career = panel(*root, "careerView");
    View* awards = row(*section(*career, "awards", "AWARDS"), "awardsRow");
    figure(*awards, "numRings", "RINGS");
    figure(*awards, "numPOTY", "POTY");
    figure(*awards, "numAll", "ALL-PRO");
    figure(*awards, "numBowl", "BOWLS");
    View* stats = row(*section(*career, "careerStats", "CAREER"), "careerStatsRow");
    figure(*stats, "numGames", "GAMES");
    // Made by hand like the contract years: which figures these are depends on the position, so
    // the caption starts blank and has an outlet of its own, such as careerStat1Name, to be filled
    // along with the number.
    for (const char* n : {"careerStat1", "careerStat2", "careerStat3"}) {
        View* box = cellStack(*stats, std::string(n) + "Box", Axis::Vertical);
        box->layout().grow = 1;
        cellLabel(*box, n, 16, true, "center");
        caption(*box, std::string(n) + "Name", "")->alignment = "center";
    }
    View* draft = row(*section(*career, "draftRecord", "DRAFT"), "draftRow");
    // The title is what the user reads, and the outlet names do not always match it: draftPick
    // stands over CLASS and draftSeason over HOME.
    figure(*draft, "draftTeam", "CLUB");
    figure(*draft, "draftRound", "PICK");
    figure(*draft, "draftPick", "CLASS");
    figure(*draft, "draftSeason", "HOME");
    View* hof = section(*career, "hallOfFame", "HALL OF FAME");
    View* hofLine = row(*hof, "hofLine");
    auto* progress = hofLine->add<ProgressView>("hofProgress");
    progress->layout().grow = 1;
    progress->layout().height = 8;
    progress->progressTintColor = Color::named("ThemeGreen");
    cellLabel(*hofLine, "hofPercent", 13, true, "right");
    View* points = row(*hof, "hofPointsLine", 4);
    cellLabel(*points, "hofPoints", 12, true);
    caption(*points, "hofPointsTitle", "POINTS");

    // The actions.
    View* actions = row(*root, "playerActions", 6);
    actions->layout().padding = Insets::symmetric(6, 8);
    // Wrapping lets the five buttons run on to another line when one is too narrow, and growing
    // shares out the width of each line.
    actions->layout().wrap = true;
    // Each key names the button itself, although it ends in View: releasePlayer hides
    // ReleaseButtonView and fifthYearAction hides fifthYearView through these names.
    const std::pair<const char*, const char*> buttons[] = {
        {"draftPlayerButtonView", "DRAFT PLAYER"}, {"tradePlayerView", "MAKE TRADE OFFER"},
        {"ReleaseButtonView", "RELEASE / TRADE"},  {"MakeOfferButtonView", "EXTEND / MANAGE"},
        {"fifthYearView", "5TH YEAR OPTION"},
    };
    for (const auto& [name, title] : buttons) {
        Button* b = addActionButton(*actions, name, title, "ThemeGreen");
        b->layout().grow = 1;
        b->font = Font::bundledBold(13);
        b->layout().height = 40;
    }
    // Looked up from the row itself, because the tree is not yet the controller's view at this
    // point.
    actions->outlet<Button>("draftPlayerButtonView")->onTap = [this] { draftPlayerButton(); };
    actions->outlet<Button>("tradePlayerView")->onTap = [this] { tradePlayerButton(); };
    actions->outlet<Button>("ReleaseButtonView")->onTap = [this] { ReleaseButton(); };
    actions->outlet<Button>("MakeOfferButtonView")->onTap = [this] { makeOfferButton(); };
    actions->outlet<Button>("fifthYearView")->onTap = [this] { fifthYearAction(); };
    // Ownership of the tree passes to the controller here. The list cells are registered last,
    // when the tables and the grid are in place.
    setView(std::move(root));
    registerListCells();
}

}  // namespace ostrel
