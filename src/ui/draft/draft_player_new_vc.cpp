/*
 * Runs the prospect card once its views exist. The prospect in focus is a copy reached through
 * cardPlayer(), which other screens can replace, so each tab's choice is also kept in
 * selectedPlayerByTab and restored when the card appears. Actions write to the store or change the
 * focus, and refreshProspectCard then reads the player again and redraws header, panels and
 * buttons. The open panel is held apart in navSelected, so it survives a refresh or a step to
 * another prospect.
 */
#include "ui/draft/draft_player_new_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "cpu/draft_picks.h"
#include "players/prospect_marks.h"
#include "records/game_state.h"
#include "records/selection.h"
#include "ui/draft/draft_vc.h"
#include "ui/draft/prospect_card_look.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/screen_parts.h"
#include "ui/look/team_colors.h"

namespace ostrel {
namespace {

// Index of the last entry of panelNames; the two must change together, as swipes and the tab loop
// stop here.
constexpr int lastPanel = 3;
// Stems of the outlet names, in panel order: "college" leads to collegeBut, collegeBar and
// collegeView.
constexpr const char* panelNames[] = {"skills", "college", "combine", "interview"};

}  // namespace

void DraftPlayerNewVC::viewDidLoad() {
    applyDarkModeSetting();
    showProspectTab();
    // The contract-offer screen comes back here; the appearance that follows refreshes.
    registerUnwindAction("unwindFromOffer");
    Button* star = navigationItem().addRightButton("shortlistBut");
    star->onTap = [this] { shortlistAct(); };
    // Records the focus for this tab before anything else can replace it; viewDidAppear reads this
    // entry back.
    selection().selectedPlayerByTab[cardTabIndex(*this)] = cardPlayer();
    refreshProspectCard();
    for (SwipeDirection direction : {SwipeDirection::Left, SwipeDirection::Right})
        view().addSwipeGesture({direction, [this](SwipeDirection d) { handleGesture(d); }});
}

void DraftPlayerNewVC::viewWillAppear() {
    applyDarkModeSetting();
    applyBarLook();
}

void DraftPlayerNewVC::viewDidAppear() {
    // Screens of other tabs may have put another player in focus meanwhile.
    const auto& kept = selection().selectedPlayerByTab;
    // With no entry for this tab the present focus stays as it is.
    if (auto entry = kept.find(cardTabIndex(*this)); entry != kept.end())
        cardPlayer() = entry->second;
    // The bar look is taken from the player, so it follows the restored focus; the one set in
    // viewWillAppear may have belonged to another tab's player.
    applyBarLook();
    refreshProspectCard();
}

void DraftPlayerNewVC::applyBarLook() {
    navigationItem().standardAppearance = prospectBarLook(cardPlayer());
}

void DraftPlayerNewVC::choosePanel(int panel) {
    navSelected = panel;
    showProspectTab();
}

// Marks one tab and unhides its panel in the same pass, so the two cannot disagree. It reads
// navSelected and the focused player but changes neither.
void DraftPlayerNewVC::showProspectTab() {
    const Color highlight = effectiveStyle() == InterfaceStyle::Dark
                                ? Color::white()
                                : uiColor(playerTeamColor(cardPlayer()));
    // A navSelected above 3 shows the interview panel instead of hiding all four.
    const int chosen = std::min(navSelected, lastPanel);
    for (int i = 0; i <= lastPanel; ++i) {
        const std::string name = panelNames[i];
        const PanelTab tab{outlet<Button>(name + "But"), outlet<View>(name + "Bar")};
        tab.mark(i == chosen, highlight, Color::named("CustomThemeLightGray"));
        outlet<View>(name + "View")->hidden = i != chosen;
    }
}

// A right swipe goes to the panel before and a left swipe to the one after, without wrapping: from
// panel 0 a right swipe stays at 0, from panel 1 a left swipe opens 2.
void DraftPlayerNewVC::handleGesture(SwipeDirection direction) {
    if (direction == SwipeDirection::Right) navSelected = std::max(0, navSelected - 1);
    if (direction == SwipeDirection::Left) navSelected = std::min(lastPanel, navSelected + 1);
    showProspectTab();
}

void DraftPlayerNewVC::shortlistAct() {
    // An empty result leaves the copy's mark alone, so the star is redrawn as it was.
    if (auto mark = toggleShortlist(cardPlayer().iden)) cardPlayer().shortlist = *mark;
    updateShortlistStar(*this, cardPlayer().shortlist);
}

// Settles the button from stored state on each refresh. It is hidden unless the prospect belongs
// to this season's class and still has interviewFog set.
void DraftPlayerNewVC::showInterviewButton() {
    auto* button = outlet<Button>("interviewButton");
    const Int season = gameState().curSeason;
    if (cardPlayer().draftSeason != season || !cardPlayer().interviewFog) {
        button->hidden = true;
        return;
    }
    button->hidden = false;
    // The count covers the whole class, not this prospect: with ten allowed and seven done the
    // title says 3 LEFT.
    const Int done = interviewsDone(season);
    const bool noneLeft = done >= interviewsPerClass;
    button->title =
        noneLeft ? "NO INTERVIEWS REMAINING"
                 : "INTERVIEW PLAYER (" + std::to_string(interviewsPerClass - done) + " LEFT)";
    // With none left the button stays visible to give the reason, but takes no taps.
    button->userInteractionEnabled = !noneLeft;
    button->backgroundColor = noneLeft ? Color::systemLightGray() : Color::named("ThemeGreen");
}

void DraftPlayerNewVC::interviewPlayerAct() {
    switch (interviewProspect(cardPlayer().iden)) {
        case InterviewOutcome::Interviewed:
            outlet<Button>("interviewButton")->hidden = true;
            break;
        case InterviewOutcome::NoneLeft: {
            // The class's ten are used (a second tap, or a card left open in another tab).
            auto alert = AlertController::make("NO INTERVIEWS REMAINING",
                                               "Your scouts have used the " +
                                                   std::to_string(interviewsPerClass) +
                                                   " interviews of this draft class.");
            alert->addAction("OK", AlertController::ActionStyle::Cancel);
            present(alert);
            break;
        }
        default:
            break;
    }
    // Runs after each outcome, so the button and the panels show what the store now holds,
    // including when the interview was refused.
    refreshProspectCard();
}

// Works out both neighbours of the focused prospect in prospectBrowseIdens and dresses the two
// buttons to match. In a list A, B, C the card of A gets C as previous and B as next.
void DraftPlayerNewVC::showBrowseButtons() {
    const std::vector<std::string>& list = prospectBrowseIdens;
    const auto at = std::find(list.begin(), list.end(), cardPlayer().iden);
    // Cleared first so that a prospect who is not in the list has no neighbours left over from the
    // one before; his buttons turn grey and blank.
    prevPlayerIden.clear();
    nextPlayerIden.clear();
    if (at != list.end()) {
        const std::size_t i = static_cast<std::size_t>(at - list.begin());
        const std::size_t n = list.size();
        // Browsing wraps around at both ends; a list of one leads back to the same prospect.
        prevPlayerIden = i >= 1 ? list[i - 1] : n >= 2 ? list.back() : cardPlayer().iden;
        nextPlayerIden = i + 1 < n ? list[i + 1] : n >= 2 ? list.front() : cardPlayer().iden;
    }
    for (auto [name, iden, arrow] :
         {std::tuple{"prevPlyrBut", &prevPlayerIden, "<"}, {"nextPlyrBut", &nextPlayerIden, ">"}}) {
        auto* button = outlet<Button>(name);
        button->backgroundColor = Color::named(iden->empty() ? "CustomLightGray" : "RatDarkGreen");
        button->title = iden->empty() ? "" : arrow;
    }
}

void DraftPlayerNewVC::showBrowsedProspect(const std::string& iden) {
    // An empty iden is the mark of a button without a neighbour, so the tap ends here; a player no
    // longer in the store likewise leaves the card unchanged.
    if (iden.empty()) return;
    const auto player = store().find<PlayerNew>(iden);
    if (!player) return;
    cardPlayer() = *player;
    refreshProspectCard();
}

void DraftPlayerNewVC::showDraftButton() {
    outlet<Button>("draftPlayerBut")->hidden = !userMayDraft(cardPlayer(), false);
}

void DraftPlayerNewVC::draftPlayerButton() {
    bool drafted = false;
    // Checked again inside the write: a second tap, or a pick that moved on, drafts nothing.
    store().write(
        [&](WriteTx& tx) { drafted = makeDraftPick(tx, cardPlayer(), gameState().userTeam); });
    // A refused pick redraws the whole card, which also decides again whether the draft button may
    // show.
    if (!drafted) return refreshProspectCard();
    // The copy predates the write, so it is read again before his new team is shown.
    if (auto player = store().find<PlayerNew>(cardPlayer().iden)) cardPlayer() = *player;
    outlet<Button>("draftPlayerBut")->hidden = true;
    outlet<Label>("playerTeam")->text = cardPlayer().team;
    performSegue("unwindDraftPick", this);
}

void DraftPlayerNewVC::refreshProspectCard() {
    // The focus is a copy: read him again, so a write of this card or another shows.
    if (auto player = store().find<PlayerNew>(cardPlayer().iden)) cardPlayer() = *player;
    // The fill methods share this one snapshot, so they draw the same state of the player even if
    // the focus is replaced.
    const PlayerNew p = cardPlayer();
    updateShortlistStar(*this, cardPlayer().shortlist);
    showInterviewButton();
    navigationItem().title = upperCase(p.forename) + " " + upperCase(p.surname);
    fillHeader(p);
    // May find nothing; fillInterview takes it as an optional for that reason.
    const auto sheet = store().first<Skill>(field(&Skill::playerIden) == p.iden);
    fillSkills(p);
    fillInterview(p, sheet);
    fillStars(p);
    showProspectTab();
    fillCollege(p);
    fillCombine(p);
    showDraftButton();
    showBrowseButtons();
    // Shown from the next refresh on.
    if (p.draftCollege.empty()) fillEmptyHomeState(p.iden);
}

}  // namespace ostrel
