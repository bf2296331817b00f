// The draft room's list of prospects still available, its sort-and-filter panel and its tabs.
#include "records/game_state.h"
#include "tables/grades.h"
#include "ui/draft/draft_vc.h"
#include "ui/draft/draft_vc_parts.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Indexed by navSelected. Each name with "But" and "Bar" added gives the tab's two views, as in
// "availableBut" and "availableBar".
constexpr const char* tabNames[] = {"available", "picked", "upcoming", "trade"};

void stylePanelButton(Button& button, bool selected, bool tint) {
    const Color title = selected ? Color::white() : Color::named("CustomBlack");
    button.backgroundColor =
        selected ? uiColor(gameState().userTeam.primaryColor()) : Color::named("CustomWhite");
    button.titleColor = title;
    if (tint) button.tintColor = title;
}

}  // namespace

// Besides the list, each run collects the trade offers again and updates their count, so callers
// get both. It doesn't reload the table, which is left to the caller.
void DraftVC::buildBestAvailableList() {
    const Int season = gameState().curSeason;
    userTradeOffers = collectPickOffers();
    showOfferCount();
    std::vector<std::string> positions;
    // The flags are turned into a plain list of positions, so the query needs to know nothing of
    // groups or of the "all" choice.
    for (const PositionGroup& group : positionGroups)
        for (std::string_view pos : group.positions())
            if (positionChosen(std::string(pos))) positions.emplace_back(pos);
    // A draft number of -1 marks a prospect nobody has taken yet.
    Query<PlayerNew> q = field(&PlayerNew::draftSeason) == season &&
                         field(&PlayerNew::draftNum) == Int{-1} &&
                         field(&PlayerNew::position).in(positions);
    if (shortlistFlag) q = q && field(&PlayerNew::shortlist) == true;
    // The cutoff table has two entries to a star: a minimum of 3 reads entry 6, and the highest
    // minimum, 5, reads entry 10. The comparison is strict, so a rating equal to the cutoff is
    // left out.
    q = q && field(&PlayerNew::userDraftCurrent) >
                 starRatingCutoffs[static_cast<std::size_t>(2 * minCurStars)];
    q = q && field(&PlayerNew::userDraftPotential) >
                 starRatingCutoffs[static_cast<std::size_t>(2 * minPotStars)];
    BPAFilteredList = Results<PlayerNew>(q, {draftSortRow(sortKey).order()});
    const std::size_t n = BPAFilteredList.size();
    outlet<Button>("sortFilterButton")->title =
        n == 0 ? "NO PLAYERS" : "VIEW " + std::to_string(n) + (n == 1 ? " PLAYER" : " PLAYERS");
}

// The widest choice is asked first: "all", then the position's own flag, then the flag of its
// group. The maps are searched with find because this method is const and must not add entries.
// The first group holding the position decides, and a position in no group is not chosen.
bool DraftVC::positionChosen(const std::string& position) const {
    if (filtPosAllFlag) return true;
    if (auto own = filtPositionFlags.find(position); own != filtPositionFlags.end() && own->second)
        return true;
    for (const PositionGroup& group : positionGroups)
        for (std::string_view pos : group.positions())
            if (pos == position) {
                auto flag = filtGroupFlags.find(std::string(group.key));
                return flag != filtGroupFlags.end() && flag->second;
            }
    return false;
}

// Brings the flags to one form after any tap: either "all" alone, or for each group its own flag
// or some single positions, but not both. With nothing chosen it falls back to "all", so the list
// is never filtered by an empty choice.
void DraftVC::normalisePositionFlags() {
    auto allSet = [&](const PositionGroup& group) {
        for (std::string_view pos : group.positions())
            if (!filtPositionFlags[std::string(pos)]) return false;
        return true;
    };
    auto anySet = [&](const PositionGroup& group) {
        for (std::string_view pos : group.positions())
            if (filtPositionFlags[std::string(pos)]) return true;
        return false;
    };
    for (const PositionGroup& group : positionGroups) {
        const std::string key(group.key);
        // A group whose positions are all set one by one becomes the group flag, and its single
        // flags are cleared. That must come before the next test, which would otherwise find them
        // and drop the group flag again.
        if (allSet(group)) {
            filtGroupFlags[key] = true;
            for (std::string_view pos : group.positions())
                filtPositionFlags[std::string(pos)] = false;
        }
        // Single positions win over their group: with a whole group chosen, a tap on one of its
        // positions leaves just that position.
        if (anySet(group)) filtGroupFlags[key] = false;
    }
    bool allGroups = true, anyFlag = false;
    for (const PositionGroup& group : positionGroups) {
        allGroups = allGroups && filtGroupFlags[std::string(group.key)];
        anyFlag = anyFlag || filtGroupFlags[std::string(group.key)] || anySet(group);
    }
    // Every group chosen is the same as "all", so the group flags are cleared. No single flag is
    // left to clear, since a group that still had one lost its group flag above.
    if (allGroups) {
        filtPosAllFlag = true;
        for (const PositionGroup& group : positionGroups)
            filtGroupFlags[std::string(group.key)] = false;
    } else {
        filtPosAllFlag = !anyFlag;
    }
}

// Restyles every block of the panel from the flags and rebuilds the list; the table is
// redrawn when the panel closes.
void DraftVC::refreshPanel() {
    // This has to come first, as the buttons' styles and the list's query below both read the
    // flags it settles.
    normalisePositionFlags();
    for (const DraftSortRow& row : draftSortRows)
        stylePanelButton(*outlet<Button>(row.button), row.key == sortKey, true);
    outlet<Label>("sortedByLabel")->text = std::string(draftSortRow(sortKey).sortedBy);
    stylePanelButton(*outlet<Button>("shortlistAnyBut"), !shortlistFlag, true);
    stylePanelButton(*outlet<Button>("shortlistOnlyBut"), shortlistFlag, true);
    stylePanelButton(*outlet<Button>("filtPosAll"), filtPosAllFlag, false);
    for (const PositionGroup& group : positionGroups) {
        stylePanelButton(*outlet<Button>("filt" + std::string(group.key)),
                         filtGroupFlags[std::string(group.key)], false);
        for (std::string_view pos : group.positions())
            stylePanelButton(*outlet<Button>(filterButtonName(pos)),
                             filtPositionFlags[std::string(pos)], false);
    }
    // Six buttons for each rating, 0 to 5 stars; exactly the one equal to the minimum is marked.
    for (int n = 0; n <= 5; ++n) {
        stylePanelButton(*outlet<Button>(starButtonName("minCur", n)), n == minCurStars, true);
        stylePanelButton(*outlet<Button>(starButtonName("minPot", n)), n == minPotStars, true);
    }
    // Rebuilding here keeps the number of players on the button in step with the choices while the
    // panel is open.
    buildBestAvailableList();
}

void DraftVC::sortAct(DraftSort key) {
    sortKey = key;
    refreshPanel();
}

void DraftVC::shortlistAct(bool only) {
    shortlistFlag = only;
    refreshPanel();
}

// Empty maps read as nothing chosen. A second tap changes nothing, as "all" can be left only by
// choosing something else.
void DraftVC::filtPosAllAct() {
    filtPosAllFlag = true;
    filtGroupFlags.clear();
    filtPositionFlags.clear();
    refreshPanel();
}

// Choosing a group clears its single positions, because one left set would make
// normalisePositionFlags drop the group flag at once. Releasing the last choice brings "all" back
// by the same method.
void DraftVC::filtGroupAct(const std::string& group) {
    bool& flag = filtGroupFlags[group];
    if (!flag) {
        flag = true;
        for (const PositionGroup& g : positionGroups)
            if (g.key == group)
                for (std::string_view pos : g.positions())
                    filtPositionFlags[std::string(pos)] = false;
    } else {
        flag = false;
    }
    refreshPanel();
}

void DraftVC::filtPositionAct(const std::string& position) {
    filtPositionFlags[position] = !filtPositionFlags[position];
    refreshPanel();
}

void DraftVC::minCurAct(int stars) {
    minCurStars = stars;
    refreshPanel();
}

void DraftVC::minPotAct(int stars) {
    minPotStars = stars;
    refreshPanel();
}

// The menu button shows a back arrow while the panel is open, and applySortFilter puts the menu
// picture back. Both take the first right button, so the bar must have one.
void DraftVC::sortAndFilterAct() {
    outlet<View>("filterView")->hidden = false;
    Button* menu = navigationItem().rightButtons().front().get();
    menu->image.clear();
    menu->symbol = "chevron.left";
}

void DraftVC::applySortFilter() {
    outlet<View>("filterView")->hidden = true;
    Button* menu = navigationItem().rightButtons().front().get();
    menu->symbol = {};
    menu->image = "menu";
    // The list is built before the table is reloaded, so that the rows are drawn from the new one.
    buildBestAvailableList();
    outlet<TableView>("draftPickTable")->reloadData();
}

void DraftVC::showTab(int tab) {
    navSelected = tab;
    refreshTabs();
}

// The highlight is white in dark mode and the club's colour otherwise. The loop's 4 has to match
// the length of tabNames.
void DraftVC::refreshTabs() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark
                                ? Color::white()
                                : uiColor(gameState().userTeam.primaryColor());
    for (int t = 0; t < 4; ++t) {
        const std::string name = tabNames[t];
        PanelTab{outlet<Button>(name + "But"), outlet<View>(name + "Bar")}.mark(
            t == navSelected, highlight, Color::named("CustomThemeLightGray"));
    }
    outlet<View>("availableHeader")->hidden = navSelected != 0;
    buildBestAvailableList();
    outlet<TableView>("draftPickTable")->reloadData();
}

// Neither the sort nor the filters change here; the reload is what draws the rows again for the
// segment.
void DraftVC::playerDetailSegAct() {
    buildBestAvailableList();
    outlet<TableView>("draftPickTable")->reloadData();
}

}  // namespace ostrel
