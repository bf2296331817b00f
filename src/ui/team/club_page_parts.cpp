/*
 * Builds the upper areas of a club page as named views and later writes a club's figures into
 * them. The add functions come first: they create the labels, images and rings, most of them still
 * without text. The fill functions then find those views again through the screen's outlets, so a
 * name given while building must be spelt the same while filling. The rings differ, since
 * RatingRings keeps direct pointers to its views. Records, ratings and ranks are read from the
 * store at the moment of filling, and a missing record has a fallback text.
 */
#include "ui/team/club_page_parts.h"

#include <algorithm>

#include "records/game_state.h"
#include "ui/kit/image_view.h"
#include "ui/kit/label.h"
#include "ui/kit/progress_ring.h"
#include "ui/kit/view_controller.h"
#include "ui/look/cell_layout.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/team/club_panels.h"

namespace ostrel {
namespace {

// The ring's width and height, then the run value that animate hands to startProgress.
constexpr double ringSide = 54;
constexpr double ringRun = 0.5;

}  // namespace

// `figure` is a name, not a text: "offPass" makes the box "offPassBox", the caption
// "offPassCaption" and the value label "offPass", which stays empty until a fill function writes
// it. `detail` likewise names the second line's label.
View* addSummaryFigure(View& parent, const std::string& caption, const std::string& figure,
                       const std::string& detail) {
    View* box = cellStack(parent, figure + "Box", Axis::Vertical);
    // Boxes placed side by side in a summary row all get the same growth.
    box->layout().grow = 1;
    box->layout().spacing = 1;
    cellLabel(*box, figure + "Caption", 10, true, "center")->text = caption;
    cellLabel(*box, figure, 15, true, "center");
    if (!detail.empty()) cellLabel(*box, detail, 10, false, "center");
    return box;
}

// The padding set here is a default that a caller may replace, as addStatsSummary does.
View* addSummaryRow(View& parent, const std::string& name) {
    View* summary = parent.add<View>(name);
    summary->layout().axis = Axis::Horizontal;
    summary->layout().align = "center";
    summary->layout().padding = Insets::symmetric(6, 10);
    summary->layout().spacing = 6;
    return summary;
}

void addClubHeader(View& parent) {
    View* header = parent.add<View>("headerView");
    header->layout().axis = Axis::Horizontal;
    header->layout().align = "center";
    header->layout().spacing = 10;
    header->layout().padding = Insets::symmetric(6, 12);
    squareImage(*header, "logoImage", 34)->setSymbol("shield.fill");
    // Growing the name takes up the free width, which leaves the record at the far end of the row.
    cellLabel(*header, "logoName", 20, true)->layout().grow = 1;
    cellLabel(*header, "tmRecord", 15, true, "right");
}

// The position in this list is the panel's number everywhere else: in `acts`, in swiped and in the
// choice of summary in show. Moving an entry means changing those as well.
ClubPanelTabs addClubPanelTabs(
    View& parent, const std::pair<std::string, std::string>& second,
    const std::array<std::function<void()>, ClubPanelTabs::count>& acts) {
    ClubPanelTabs made;
    made.tabs = addPanelTabs(parent, "panelTabs",
                             {{"roster", "ROSTER"},
                              second,
                              {"stats", "STATS"},
                              {"schedule", "GAMES"},
                              {"history", "HISTORY"}});
    for (std::size_t i = 0; i < made.tabs.size(); ++i) made.tabs[i].button->onTap = acts[i];
    return made;
}

// Brings any number into 0 to 4: -1 becomes 0 and 7 becomes 4.
int ClubPanelTabs::clamped(int panel) {
    return std::clamp(panel, 0, count - 1);
}

// Each direction checks just the end it moves towards, so `panel` should already lie in 0 to 4.
// From 4 a left swipe gives min(5, 4) = 4.
int ClubPanelTabs::swiped(int panel, SwipeDirection direction) {
    if (direction == SwipeDirection::Right) return std::max(panel - 1, 0);
    if (direction == SwipeDirection::Left) return std::min(panel + 1, count - 1);
    return panel;
}

// The page must have set all four summaries before this runs, because they start as null and are
// dereferenced here. A panel above 4 matches no tab and hides all the summaries.
void ClubPanelTabs::show(int panel, InterfaceStyle style, const TeamNew& accentClub) const {
    const Color accent =
        style == InterfaceStyle::Light ? uiColor(accentClub.primaryColor()) : Color::white();
    for (std::size_t i = 0; i < tabs.size(); ++i)
        tabs[i].mark(static_cast<int>(i) == panel, accent, Color::named("CustomThemeLightGray"));
    // The first three panels have a summary each, the schedule (3) the statistics' (2) and the
    // history (4) the last.
    const int summary = panel == 3 ? 2 : panel == 4 ? 3 : panel;
    for (std::size_t i = 0; i < summaries.size(); ++i)
        summaries[i]->hidden = static_cast<int>(i) != summary;
}

// Keeps pointers to the rings and number labels in the order overall, offense, defense, the same
// order in which showNumbers and animate list their values.
RatingRings addRatingRings(View& parent) {
    RatingRings made;
    made.summary = parent.add<View>("rosterSummaryView");
    View* ratings = addSummaryRow(*made.summary, "ratingsRow");
    const char* ringNames[] = {"ovrRat", "offRat", "defRat"};
    const char* captions[] = {"OVERALL", "OFFENSE", "DEFENSE"};
    for (std::size_t i = 0; i < made.rings.size(); ++i) {
        const std::string name = ringNames[i];
        View* box = cellStack(*ratings, name + "Box", Axis::Vertical);
        View* stack = cellStack(*box, name + "Stack", Axis::Overlay);
        ProgressRing* ring = made.rings[i] = stack->add<ProgressRing>(name);
        ring->layout().width = ring->layout().height = ringSide;
        ring->outerRingColor = Color::named("ThemeVeryLightGray");
        ring->innerRingWidth = ring->outerRingWidth = 6;
        // The number in the ring's middle is the label's; the ring itself writes nothing.
        ring->valueFormatter = [](double) { return std::string(); };
        made.numbers[i] = cellLabel(*stack, name + "Num", 17, true, "center");
        cellLabel(*box, name + "Caption", 9, true, "center")->text = captions[i];
    }
    made.facts = cellStack(*ratings, "rosterFacts", Axis::Vertical);
    made.facts->layout().grow = 1;
    made.facts->layout().align = "stretch";
    made.facts->layout().spacing = 2;
    // headerRank is written by fillClubHeader, the two schemes by fillSchemes.
    for (const char* name : {"headerOffScheme", "headerDefScheme", "headerRank"})
        cellLabel(*made.facts, name, 12, true, "right");
    return made;
}

// Finds the rating by the club's name and writes the labels without touching the rings. If no row
// matches, the numbers of a default TeamRating are shown.
void RatingRings::showNumbers(const TeamNew& club) const {
    const TeamRating rating =
        store().first<TeamRating>(field(&TeamRating::teamName) == club.name).value_or(TeamRating{});
    const Int values[] = {rating.overall, rating.offense, rating.defense};
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i]->text = std::to_string(values[i]);
}

void RatingRings::animate(const TeamNew& club) const {
    // The club is read again by name, so the rating link followed is the stored one and not that
    // of the caller's copy.
    const TeamNew now = teamNamed(club.name);
    const TeamRating rating = store().find<TeamRating>(now.rating.iden).value_or(TeamRating{});
    const Int values[] = {rating.overall, rating.offense, rating.defense};
    // All three colours are set before the first ring starts its run.
    for (std::size_t i = 0; i < rings.size(); ++i)
        rings[i]->innerRingColor = Color::named(ratingColorName(values[i]));
    for (std::size_t i = 0; i < rings.size(); ++i)
        rings[i]->startProgress(static_cast<double>(values[i]), ringRun);
}

View* addStatsSummary(View& parent) {
    View* stats = parent.add<View>("statsSummaryView");
    stats->layout().padding = Insets::symmetric(4, 10);
    // Outlet names are put together from side and figure, "off" + "Pass" giving "offPass";
    // fillStatsAndHistory looks them up under exactly these names.
    for (auto [side, heading] : {std::pair{"off", "GAINED"}, std::pair{"def", "ALLOWED"}}) {
        View* row = addSummaryRow(*stats, std::string(side) + "Row");
        // The surrounding view already has the padding, so the row's own is cleared to avoid
        // adding it twice.
        row->layout().padding = Insets{};
        Label* title = cellLabel(*row, std::string(side) + "Title", 11, true);
        title->text = heading;
        // Wide enough for "ALLOWED" in the summaries' type.
        title->layout().width = 64;
        for (auto [caption, figure] : {std::pair{"PASS / G", "Pass"}, std::pair{"RUSH / G", "Rush"},
                                       std::pair{"TOTAL / G", "Total"}})
            addSummaryFigure(*row, caption, side + std::string(figure));
    }
    return stats;
}

// The three value labels get their texts from fillStatsAndHistory.
View* addHistorySummary(View& parent) {
    View* history = addSummaryRow(parent, "historySummaryView");
    addSummaryFigure(*history, "RECORD", "tmHistRecord");
    addSummaryFigure(*history, "PLAYOFFS", "tmHistPlayoff");
    addSummaryFigure(*history, "TITLES", "tmHistBowl");
    return history;
}

void fillClubHeader(ViewController& screen, const TeamNew& club) {
    const GameState& gs = gameState();
    const auto record = store().first<SeasonRecord>(field(&SeasonRecord::season) == gs.curSeason &&
                                                    field(&SeasonRecord::teamIden) == club.iden);
    screen.outlet<ImageView>("logoImage")->tintColor = uiColor(club.primaryColor());
    screen.outlet<Label>("logoName")->text = club.name;
    screen.outlet<Label>("tmRecord")->text = record ? record->recordText() : "0 - 0 - 0";
    // The rank needs both a week other than 0 and a record for the season; otherwise the label is
    // emptied. An ovrPower of 5 in week 3 reads "#5 Rank".
    screen.outlet<Label>("headerRank")->text =
        gs.curWeek != 0 && record ? "#" + std::to_string(record->ovrPower) + " Rank" : "";
}

// Needs the labels made by addRatingRings; a null coach is a valid argument.
void fillSchemes(ViewController& screen, const StaffNew* headCoach) {
    screen.outlet<Label>("headerOffScheme")->text = headCoach ? headCoach->offStyle : "TBC";
    screen.outlet<Label>("headerDefScheme")->text = headCoach ? headCoach->defStyle : "TBC";
}

void fillStatsAndHistory(ViewController& screen, const TeamNew& club) {
    const auto figures = clubStatsSummary(club);
    // Paired by index with the figures of clubStatsSummary, so this order must follow that of
    // kYardsFigures.
    const char* statLabels[] = {"offPass", "offRush", "offTotal", "defPass", "defRush", "defTotal"};
    for (std::size_t i = 0; i < figures.size(); ++i) {
        Label* label = screen.outlet<Label>(statLabels[i]);
        label->text = figures[i].text;
        // A figure without a colour, such as the "-" shown before the first game, leaves the
        // label's colour as it was.
        if (figures[i].color) label->textColor = figures[i].color;
    }
    const HistorySummary history = clubHistorySummary(club);
    screen.outlet<Label>("tmHistRecord")->text = history.record;
    screen.outlet<Label>("tmHistPlayoff")->text = history.playoffShare;
    screen.outlet<Label>("tmHistBowl")->text = history.titles;
}

}  // namespace ostrel
