/*
 * Compares the club's players with their last rated season and shows the outcome one list at a
 * time. buildReviewLists does all the reading and sorting; the controller keeps its result in
 * lists_, and navSelected_ says which of the three lists is on show. The tabs, the table head and
 * the table's row methods all go through selectedList, so after a change to either member both
 * styleReviewTabs and reloadData have to run. The lists are built on load and again whenever the
 * screen has appeared, while the chosen tab stays as it was.
 */
#include "ui/seasonend/minicamp_vc.h"

#include <algorithm>

#include "records/game_state.h"
#include "records/selection.h"
#include "records/staff.h"
#include "store/store.h"
#include "ui/cells/scouted_potential.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/look/face_stack.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/seasonend/missing_row_cell.h"
#include "ui/seasonend/season_end_flow.h"
#include "ui/seasonend/season_end_look.h"

namespace ostrel {
namespace {

constexpr double coachFaceSize = 64;
// The first week of the development label: week 1 still opens as MINICAMP, week 2 as DEVELOPMENT.
constexpr Int firstDevelopmentWeek = 2;

// The review's kind by when it is opened: its label and the screen's title.
struct ReviewKind {
    const char* label;
    const char* title;
};
constexpr ReviewKind endOfSeason{"END OF SEASON", "END OF SEASON REVIEW"};
constexpr ReviewKind minicamp{"MINICAMP", "MINICAMP REVIEW"};
constexpr ReviewKind development{"DEVELOPMENT", "DEVELOPMENT REVIEW"};

}  // namespace

ReviewLists buildReviewLists() {
    const GameState& gs = gameState();
    const std::string& club = gs.userTeam.name;
    ReviewLists lists;
    lists.rookies = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == club && field(&PlayerNew::draftSeason) == gs.curSeason,
        {by(&PlayerNew::draftNum)});
    // Only players drafted in an earlier season are compared, so nobody can be both a rookie and
    // an improver or decliner. The order by overall carries over into both lists, since the loop
    // appends as it goes.
    const auto candidates = store().fetch<PlayerNew>(
        field(&PlayerNew::team) == club && field(&PlayerNew::draftSeason) < gs.curSeason,
        {by(&PlayerNew::curRatingOVR, false)});
    for (const PlayerNew& p : candidates) {
        const auto current = store().first<Skill>(field(&Skill::playerIden) == p.iden &&
                                                  field(&Skill::season) == gs.curSeason);
        // A player without this season's sheet has nothing to compare.
        if (!current) continue;
        // This is the newest sheet before the current season, which need not be from the season
        // directly before: a player with sheets for seasons 1 and 4 is compared with season 1 when
        // season 4 is current.
        const auto previous = store().first<Skill>(
            field(&Skill::playerIden) == p.iden && field(&Skill::season) < gs.curSeason,
            {by(&Skill::season, false)});
        // An average of 0 counts as no rating. Comparing against it would make the player look
        // like a huge improver.
        if (!previous || previous->ALLavg == 0) continue;
        const Int overall = p.curRatingOVR;
        // Potential is the stored value plus the scouting difference, but never below the current
        // overall: overall 80 with potential 76 and a difference of 2 gives 80, not 78.
        const Int potential = std::max(overall, p.potRatingOVR + current->userScoutedPotDiff);
        const Int overallBefore = previous->ALLavg;
        const Int potentialBefore = lastSeasonPotential(previous);
        // Potential counts only when its tier label changes, so small moves within a tier are
        // ignored. A previous potential of 0 switches this comparison off.
        const bool tierChanged =
            potentialBefore != 0 && ratingTierLabel(potentialBefore) != ratingTierLabel(potential);
        // The improving test comes first and wins mixed cases: a player who drops from 80 to 79
        // overall but rises a potential tier is listed as improving. One with the same overall and
        // no change of tier goes into neither list.
        if (overallBefore < overall || (tierChanged && potential > potentialBefore))
            lists.improving.push_back(p);
        else if (overall < overallBefore || (tierChanged && potential < potentialBefore))
            lists.declining.push_back(p);
    }
    return lists;
}

void MinicampVC::loadView() {
    auto root = std::make_unique<View>();
    root->backgroundColor = Color::named("CustomWhite");
    root->layout().spacing = 6;

    auto* coach = root->add<View>("headCoachView");
    coach->layout().axis = Axis::Horizontal;
    coach->layout().spacing = 10;
    coach->layout().align = "center";
    coach->layout().padding = Insets::symmetric(8, 16);
    coach->add<FaceStack>("staffFace", "staff", coachFaceSize, coachFaceSize, false);
    auto* words = coach->add<View>("headCoachWords");
    words->layout().grow = 1;
    addTextLabel(*words, "reviewType", 12, true)->textColor = Color::named("CustomDarkGray");
    addTextLabel(*words, "headCoachName", 18, true);
    addTextLabel(*words, "headCoachRole", 12, false)->text = "HEAD COACH";

    tabs_ =
        addPanelTabs(*root, "reviewTabs",
                     {{"rookie", "ROOKIES"}, {"improv", "IMPROVERS"}, {"decline", "DECLINERS"}});
    // The tab order is also the list number: positions 0, 1 and 2 must match the values passed to
    // choose and the array in selectedList.
    tabs_[0].button->onTap = [this] { rookieAct(); };
    tabs_[1].button->onTap = [this] { improvAct(); };
    tabs_[2].button->onTap = [this] { declineAct(); };

    auto* head = root->add<View>("minicampTableHead");
    head->layout().axis = Axis::Horizontal;
    head->layout().justify = "between";
    head->layout().padding = Insets::symmetric(2, 16);
    addTextLabel(*head, "headPlayer", 11, true)->text = "PLAYER";
    addTextLabel(*head, "headPotential", 11, true)->text = "POTENTIAL";
    addTextLabel(*head, "headRating", 11, true)->text = "RATING";

    auto* table = root->add<TableView>("minicampTable");
    table->layout().grow = 1;
    table->rowHeight = 64;
    table->registerCell("minicampPlyr", [] {
        return std::make_unique<StaffPlayersCellVC>(StaffPlayersCellVC::Prototype::Minicamp);
    });
    table->registerCell("noPlayers", [] {
        auto cell = std::make_unique<MissingRowCell>();
        // The cell is built with its own "missingCell" identifier, so it is renamed to the one
        // this table registers and asks for.
        cell->setReuseIdentifier("noPlayers");
        cell->dash->text = "No players in this list";
        return cell;
    });

    auto* post = root->add<View>("postSeasonButView");
    post->layout().padding = Insets{0, 16, 12, 16};
    addActionButton(*post, "postSeasonContinue", "CONTINUE", "ThemeGreen")->onTap = [this] {
        performSegue("toSeasonSummary", this);
    };
    setView(std::move(root));
}

void MinicampVC::viewDidLoad() {
    applyDarkModeSetting();
    styleReviewTabs();
    const GameState& gs = gameState();
    ReviewKind kind = gs.curWeek < firstDevelopmentWeek ? minicamp : development;
    // The end-of-season form needs both the final's week and the flag. The flag is cleared on use,
    // so opening the review again in that same week gives the ordinary form with its back button.
    const bool seasonEnd = gs.curWeek == gs.curSeasonLength + 4 && seasonEndReviewFlag();
    if (seasonEnd) {
        kind = endOfSeason;
        seasonEndReviewFlag() = false;
    }
    outlet<Label>("reviewType")->text = kind.label;
    title = kind.title;
    navigationItem().title = title;
    // At the end of the season the way leads only forward: CONTINUE appears and the back button
    // goes. In every other case it is the reverse.
    outlet<View>("postSeasonButView")->hidden = !seasonEnd;
    navigationItem().hidesBackButton = seasonEnd;

    lists_ = buildReviewLists();
    showHeadCoach();
    auto* table = outlet<TableView>("minicampTable");
    table->dataSource = this;
    table->delegate = this;
    // The first call ran while lists_ was still empty and so hid the table head; this one sets it
    // from the real lists.
    styleReviewTabs();
    table->reloadData();
}

void MinicampVC::showHeadCoach() {
    const auto coach =
        store().first<StaffNew>(field(&StaffNew::team) == gameState().userTeam.name &&
                                field(&StaffNew::role) == "Head Coach");
    auto* face = outlet<FaceStack>("staffFace");
    auto* name = outlet<Label>("headCoachName");
    // Without a head coach the face layers are cleared one by one, so no face stands beside
    // "Vacancy".
    if (!coach) {
        name->text = "Vacancy";
        for (FaceLayer* part : face->parts()) part->clear();
        return;
    }
    name->text = coach->forename + " " + coach->surname;
    face->showAppearance(coach->appearance, face->parts().size());
}

void MinicampVC::viewWillAppear() {
    applyDarkModeSetting();
    styleReviewTabs();
    navigationItem().standardAppearance = userClubBar();
}

void MinicampVC::viewDidAppear() {
    navigationItem().standardAppearance = userClubBar();
    // Back from a player's card the lists are read again.
    lists_ = buildReviewLists();
    // A rebuilt list may have become empty or gained its first player, so the table head has to be
    // decided again before the rows reload.
    styleReviewTabs();
    outlet<TableView>("minicampTable")->reloadData();
}

void MinicampVC::styleReviewTabs() {
    // In light style the chosen tab takes the club's primary colour; otherwise it is white.
    const Color highlight = effectiveStyle() == InterfaceStyle::Light
                                ? uiColor(gameState().userTeam.primaryColor())
                                : Color::white();
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i].mark(static_cast<int>(i) == navSelected_, highlight,
                      Color::named("CustomThemeLightGray"));
    outlet<View>("minicampTableHead")->hidden = selectedList().empty();
}

void MinicampVC::choose(int list) {
    navSelected_ = list;
    styleReviewTabs();
    outlet<TableView>("minicampTable")->reloadData();
}

void MinicampVC::rookieAct() {
    choose(0);
}
void MinicampVC::improvAct() {
    choose(1);
}
void MinicampVC::declineAct() {
    choose(2);
}

// The result refers into lists_, so it must not be held across a rebuild. navSelected_ has to stay
// within 0 to 2, as the array is indexed without a check.
const std::vector<PlayerNew>& MinicampVC::selectedList() const {
    const std::vector<PlayerNew>* lists[] = {&lists_.rookies, &lists_.improving, &lists_.declining};
    return *lists[navSelected_];
}

int MinicampVC::numberOfRows(TableView&, int) {
    // An empty list still reports one row, which cellForRow fills with the "No players in this
    // list" cell.
    return std::max(1, static_cast<int>(selectedList().size()));
}

TableViewCell& MinicampVC::cellForRow(TableView& table, IndexPath indexPath) {
    const auto& list = selectedList();
    if (list.empty()) return table.dequeueReusableCell("noPlayers");
    auto& cell = table.dequeue<StaffPlayersCellVC>("minicampPlyr");
    cell.configureMinicampRow(list[static_cast<std::size_t>(indexPath.row)], indexPath.row);
    return cell;
}

void MinicampVC::didSelectRow(TableView&, IndexPath indexPath) {
    const auto& list = selectedList();
    // The placeholder row can be tapped as well, but has no player behind it.
    if (list.empty()) return;
    // The selection is stored before the segue, so it is in place when the player's screen opens.
    selection().selectedPlayer = list[static_cast<std::size_t>(indexPath.row)];
    performSegue("minicampPlyr", this);
}

}  // namespace ostrel
