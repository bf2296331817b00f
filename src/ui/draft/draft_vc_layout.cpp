// The draft room's views: the last-pick strip and card, the pick controls, the on-the-clock
// card, the strip of picks to come, the tabs, the sort-and-filter panel and the table.
#include "tables/positions.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/sticky_grid_collection_view_layout.h"
#include "ui/cells/trade_cell_vc.h"
#include "ui/draft/draft_pick_cells.h"
#include "ui/draft/draft_vc.h"
#include "ui/draft/draft_vc_parts.h"
#include "ui/kit/button.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/cell_layout.h"
#include "ui/look/face_stack.h"
#include "ui/look/screen_parts.h"

namespace ostrel {
namespace {

// The height is fixed while the width grows, so the buttons of one row share its width between
// them. The tap handler is moved into the button, so whatever it captures must last as long as the
// button; the callers below capture the controller and copies of small values, not loop variables.
Button* addPanelButton(View& parent, const std::string& name, const std::string& title,
                       std::function<void()> tap) {
    auto* button = parent.add<Button>(name);
    button->title = title;
    button->font = Font::system(12, true);
    button->layout().height = 28;
    button->layout().grow = 1;
    button->layer().cornerRadius = 2;
    button->onTap = std::move(tap);
    return button;
}

// Rows wrap because a block can hold more buttons than fit across a phone. The position block has
// 19: one for all, then 8 for the offense, 7 for the defense and 3 for the special teams, each
// group's own button counted with its positions.
View* addRow(View& parent, const std::string& name) {
    View* row = parent.add<View>(name);
    row->layout().axis = Axis::Horizontal;
    row->layout().spacing = 4;
    row->layout().wrap = true;
    return row;
}

// The block titles of the filter panel and the headings over the recommended player's grades share
// this small bold look, so a change here shows in both places.
Label* addTitle(View& parent, const std::string& name, const std::string& text) {
    Label* label = cellLabel(parent, name, 11, true);
    label->text = text;
    return label;
}

// Five star image views named prefix + One ... Five.
void addStars(View& parent, const std::string& prefix) {
    static constexpr const char* names[] = {"One", "Two", "Three", "Four", "Five"};
    // The row takes the prefix too, which keeps its name unique when two rows of stars share one
    // parent. With "plyrRecStarCur" the row is "plyrRecStarCurRow" and its images run from
    // "plyrRecStarCurOne" to "plyrRecStarCurFive".
    View* row = cellStack(parent, prefix + "Row", Axis::Horizontal);
    for (const char* n : names) squareImage(*row, prefix + n, 12);
}

}  // namespace

// Builds the whole tree in code, adding the sections to the root in the order they follow each
// other in the room. The views get their names, fixed looks and tap handlers here, while texts
// that depend on the draft stay empty. A view's name is how it is found again later, so renaming
// one means changing each place that looks it up.
void DraftVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    // A short phone scrolls the room rather than squeeze its cards over each other.
    root->layout().scroll = true;

    // The pick made last.
    View* strip = root->add<View>("nextPickBackground");
    strip->layout().axis = Axis::Horizontal;
    strip->layout().padding = Insets::symmetric(4, 10);
    // With only two labels in the strip, this pushes the team to one end and the pick number to
    // the other.
    strip->layout().justify = "between";
    Label* team = cellLabel(*strip, "nextTeamLabel", 14, true);
    Label* number = cellLabel(*strip, "nextPickNumLabel", 14, true, "right");
    team->textColor = number->textColor = Color::white();

    View* card = root->add<View>("lastPickCard");
    card->layout().axis = Axis::Horizontal;
    card->layout().padding = Insets::symmetric(6, 10);
    card->layout().spacing = 10;
    // The welcome's year takes the room it needs beside the pick.
    card->layout().byContent = true;
    View* faceHolder = card->add<View>("lastPickedFaceHolder");
    faceHolder->add<FaceStack>("lastPickedFace", "lastPickedPlayer", 64, 72, true);
    View* who = cellStack(*card, "lastPickedWho", Axis::Vertical);
    who->layout().align = "start";
    // The name column takes the spare width, which keeps the projection and stars at the card's
    // far side however short the name is.
    who->layout().grow = 1;
    cellLabel(*who, "lastPickedForename", 12, false);
    cellLabel(*who, "lastPickedSurname", 18, true);
    View* line = cellStack(*who, "lastPickedLine", Axis::Horizontal);
    line->layout().spacing = 6;
    cellLabel(*line, "lastPickedPos", 12, true);
    cellLabel(*line, "lastPickedCollege", 12, false);
    View* proj = cellStack(*card, "lastPickedRight", Axis::Vertical);
    cellLabel(*proj, "lastPickedProjLabel", 10, false, "center");
    cellLabel(*proj, "lastPickedProj", 13, true, "center");
    cellLabel(*proj, "lastPickedStarLabel", 10, false, "center");
    addStars(*proj, "lastPickedStarCur");
    addStars(*proj, "lastPickedStarPot");
    // The welcome sits in the same card as the face, name and projection, and it grows as the name
    // column does. While both are visible they compete for the spare width.
    View* welcome = card->add<View>("welcomeToDraft");
    welcome->layout().grow = 1;
    welcome->layout().justify = "center";
    cellLabel(*welcome, "welcomeToDraftYear", 20, true, "center");

    // The pick controls.
    View* controls = root->add<View>("pickControls");
    controls->layout().axis = Axis::Horizontal;
    controls->layout().spacing = 6;
    controls->layout().padding = Insets::symmetric(4, 10);
    // The handler is set on the button that addActionButton returns. It captures the controller by
    // pointer, which is sound as long as the button lives in the controller's own view.
    addActionButton(*controls, "nextPickButtonView", "NEXT PICK", "ThemeGreen")->onTap = [this] {
        nextPickButton();
    };
    addActionButton(*controls, "skipToUserButtonView", "SKIP TO MY PICK", "ThemeGreen")->onTap =
        [this] { skipToUserButton(); };
    addActionButton(*controls, "draftRecommendedBut", "SCOUTS' PICK", "ThemeGreen")->onTap =
        [this] { draftRecommendedAct(); };
    addActionButton(*controls, "draftSummaryBut", "DRAFT SUMMARY", "ThemeGreen")->onTap = [this] {
        performSegue("draftSummary", this);
    };
    // The buttons were not kept in variables, so they are fetched again by name to share the row's
    // width equally. The result of find is used without a test: a name changed above must be
    // changed here as well.
    for (View* b : {controls->find("nextPickButtonView"), controls->find("skipToUserButtonView"),
                    controls->find("draftRecommendedBut"), controls->find("draftSummaryBut")})
        b->layout().grow = 1;

    // The user's pick on the clock.
    View* otc = root->add<View>("onTheClockView");
    otc->layout().padding = Insets::symmetric(6, 10);
    otc->layout().spacing = 4;
    otc->backgroundColor = Color::named("ThemeVeryLightGray");
    View* otcHead = cellStack(*otc, "otcHead", Axis::Horizontal);
    otcHead->layout().justify = "between";
    cellLabel(*otcHead, "otcPickNum", 16, true);
    cellLabel(*otcHead, "otcTeamNeeds", 12, false, "right");
    View* rec = cellStack(*otc, "plyrRec", Axis::Horizontal);
    rec->layout().spacing = 8;
    // The same face view as in the last-pick card, at a smaller size and under its own names, so
    // the two can show different players at once.
    rec->add<FaceStack>("plyrRecFace", "plyrRecPlayer", 56, 64, true);
    View* recWho = cellStack(*rec, "plyrRecWho", Axis::Vertical);
    recWho->layout().align = "start";
    recWho->layout().grow = 1;
    cellLabel(*recWho, "plyrRecName", 15, true);
    cellLabel(*recWho, "plyrRecPos", 12, false);
    addStars(*recWho, "plyrRecStarCur");
    addStars(*recWho, "plyrRecStarPot");
    View* grades = cellStack(*otc, "plyrRecGrades", Axis::Horizontal);
    grades->layout().spacing = 10;
    // Each key makes three names and is also the visible heading. "Phys" gives the box
    // "plyrRecPhysBox", the heading "plyrRecPhysTitle" and the grade label "plyrRecPhysGrade", so
    // rewording a heading through this list would rename its grade label too.
    for (const char* g : {"Phys", "Tech", "Ment", "Interview", "Potential"}) {
        View* cell = cellStack(*grades, std::string("plyrRec") + g + "Box", Axis::Vertical);
        addTitle(*cell, std::string("plyrRec") + g + "Title", g);
        cellLabel(*cell, std::string("plyrRec") + g + "Grade", 14, true, "center");
    }
    auto* viewAll = otc->add<Button>("viewAllPlayersBut");
    viewAll->title = "VIEW ALL PLAYERS";
    viewAll->onTap = [this] { viewAllPlayersAct(); };

    // The clubs of the picks to come.
    auto* upcoming = root->add<CollectionView>("upcomingPicks");
    // The fixed height keeps this strip to a single row of clubs, whatever number of picks is
    // left.
    upcoming->layout().height = 34;
    upcoming->layout().scroll = true;
    // One row of items that scrolls sideways.
    upcoming->setLayout(std::make_shared<StickyGridCollectionViewLayout>());
    // The factory makes a new cell on each call, and the identifier must be the one used when a
    // cell is asked for.
    upcoming->registerCell("upcomingPickTeam", [] { return std::make_unique<UpcomingCellVC>(); });

    // Tabs and the available tab's header.
    View* tabRow = root->add<View>("draftTabs");
    tabRow->layout().axis = Axis::Horizontal;
    tabRow->layout().align = "center";
    // The handlers below go by index, so the order of this list matters: moving a tab here without
    // moving its handler would make it open another tab's content.
    const std::vector<PanelTab> tabs = addPanelTabs(*tabRow, "draftTabStrip",
                                                    {{"available", "AVAILABLE"},
                                                     {"picked", "PICKED"},
                                                     {"upcoming", "UPCOMING"},
                                                     {"trade", "TRADES"}});
    // The tab strip takes the spare width, leaving the small trade-offers image its fixed size at
    // the end of the row.
    tabRow->find("draftTabStrip")->layout().grow = 1;
    tabs[0].button->onTap = [this] { availableAct(); };
    tabs[1].button->onTap = [this] { pickedAct(); };
    tabs[2].button->onTap = [this] { upcomingAct(); };
    tabs[3].button->onTap = [this] { tradeAct(); };
    squareImage(*tabRow, "tradeOffersNum", 18);

    View* header = root->add<View>("availableHeader");
    header->layout().axis = Axis::Horizontal;
    header->layout().padding = Insets::symmetric(2, 10);
    header->layout().spacing = 6;
    header->layout().align = "center";
    // The sort text grows, so the detail switch and the filter button stay at the far end when the
    // text changes length.
    cellLabel(*header, "sortedByLabel", 11, false)->layout().grow = 1;
    auto* seg = header->add<SegmentedControl>(
        "playerDetailSeg", std::vector<std::string>{"Simple", "Grades", "Detail"});
    // The handler gets no index, so the method has to ask the control which of the three segments
    // is chosen.
    seg->onValueChanged = [this] { playerDetailSegAct(); };
    auto* opener = header->add<Button>("sortFilterButtonView");
    opener->symbol = "slider.horizontal.3";
    opener->onTap = [this] { sortAndFilterAct(); };

    // The sort-and-filter panel, the button that applies it under its blocks: a short phone
    // scrolls the room down to it rather than squeeze it to nothing.
    View* filterPanel = root->add<View>("filterView");
    filterPanel->layout().padding = Insets::symmetric(6, 10);
    filterPanel->layout().spacing = 6;
    filterPanel->backgroundColor = Color::named("ThemeVeryLightGray");
    // The blocks scroll inside a view of their own. The apply button is added to the outer panel
    // instead, so it does not scroll away with them.
    View* panel = filterPanel->add<View>("filterBlocks");
    panel->layout().spacing = 4;
    panel->layout().scroll = true;
    addTitle(*panel, "sortTitle", "SORT BY");
    View* sorts = addRow(*panel, "sortBlock");
    // One button for each row of the sort table, so a sort added there appears here without
    // further work. Only the key is captured, by value, because the loop's reference ends with
    // each pass.
    for (const DraftSortRow& row : draftSortRows)
        addPanelButton(*sorts, std::string(row.button), std::string(row.title),
                       [this, key = row.key] { sortAct(key); });
    addTitle(*panel, "shortlistTitle", "SHORTLIST");
    View* shortlist = addRow(*panel, "shortlistBlock");
    // Both buttons go to one method, and the flag says whether the list is limited to the
    // shortlist.
    addPanelButton(*shortlist, "shortlistAnyBut", "ALL", [this] { shortlistAct(false); });
    addPanelButton(*shortlist, "shortlistOnlyBut", "SHORTLIST", [this] { shortlistAct(true); });
    addTitle(*panel, "positionTitle", "POSITION");
    View* positions = addRow(*panel, "positionBlock");
    addPanelButton(*positions, "filtPosAll", "ALL", [this] { filtPosAllAct(); });
    // Each group's own button comes first and its positions follow in table order: "filtOff", then
    // "filtQb", "filtRb" and so on. The captured names are copied into strings that the handlers
    // own.
    for (const PositionGroup& group : positionGroups) {
        addPanelButton(*positions, "filt" + std::string(group.key), std::string(group.title),
                       [this, key = std::string(group.key)] { filtGroupAct(key); });
        for (std::string_view pos : group.positions())
            addPanelButton(*positions, filterButtonName(pos), std::string(pos),
                           [this, p = std::string(pos)] { filtPositionAct(p); });
    }
    // Both star blocks come from one loop. The block's name is turned into a flag once, and the
    // handlers capture that flag and the number, so a tap compares no text.
    for (const char* block : {"minCur", "minPot"}) {
        const bool current = std::string(block) == "minCur";
        addTitle(*panel, std::string(block) + "Title", current ? "MIN. CURRENT" : "MIN. POTENTIAL");
        View* stars = addRow(*panel, std::string(block) + "Block");
        // Zero stands for no minimum, giving six buttons per block. For "minCur", n = 0 makes
        // "minCurAny" titled "ANY", and n = 3 makes "minCur3" titled "3".
        for (int n = 0; n <= 5; ++n)
            addPanelButton(*stars, starButtonName(block, n), n == 0 ? "ANY" : std::to_string(n),
                           [this, current, n] { current ? minCurAct(n) : minPotAct(n); });
    }
    // Its title, the size of the list, comes with the list.
    addActionButton(*filterPanel, "sortFilterButton", "", "ThemeGreen")->onTap = [this] {
        applySortFilter();
    };

    auto* table = root->add<TableView>("draftPickTable");
    // The table takes the height that the sections above leave free.
    table->layout().grow = 1;
    table->windowSize = 30;
    using P = BPACellVC::Prototype;
    // Five identifiers share one cell class and differ only in the prototype handed to it. The
    // first pair spells out its type so that the bare braces after it can be deduced, and the
    // handler copies the prototype because the loop variable is gone when a cell is made.
    for (auto [id, prototype] : {std::pair{"onTheClockCell", P::OnTheClock},
                                 {"BPAcellNewSimple", P::Simple},
                                 {"BPAcellNewGrades", P::Grades},
                                 {"BPAcellNewDetail", P::Detail},
                                 {"BPAcellNewSimpleRat", P::SimpleRat}})
        table->registerCell(id, [p = prototype] { return std::make_unique<BPACellVC>(p); });
    table->registerCell("upcomingCell", [] { return std::make_unique<DraftPicksCellVC>(); });
    table->registerCell("tradeCell", [] {
        return std::make_unique<TradeCellVC>(TradeCellVC::Prototype::Offer);
    });
    // Handing over the root comes last, since the local pointer is empty afterwards. The tree then
    // belongs to the controller, and the views stay where they are in memory.
    setView(std::move(root));
}

}  // namespace ostrel
