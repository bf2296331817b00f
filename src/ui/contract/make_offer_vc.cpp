// The contract talks' screen: entering on the player in focus, his panel, the starting terms
// (his ask scaled by his interest), the four modes' panels and the tag's refusals, the steppers'
// bounds and the year table.
#include "ui/contract/make_offer_vc.h"

#include <algorithm>

#include "core/text_case.h"
#include "players/player_contracts.h"
#include "players/player_status.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/selection.h"
#include "ui/cells/player_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/talks/talks_parts.h"

namespace ostrel {
namespace {

// Week 0 does not count as in season here. From week 1 on, setInitialTerms gives a free agent
// shorter terms.
bool freeAgentInSeason(const PlayerNew& player) {
    return player.team == "Free Agent" && gameState().curWeek >= 1;
}

}  // namespace

// Reads the shared selection on each call, so the result follows a change of focus. The reference
// points into the selection, not to a copy held by this screen.
const PlayerNew& MakeOfferVC::player() const {
    return selection().selectedPlayer;
}

void MakeOfferVC::viewDidLoad() {
    applyDarkModeSetting();
    Selection& sel = selection();
    // Remembers this tab's player; viewDidAppear passes the map to refocus when the screen shows
    // again.
    sel.selectedPlayerByTab[tabIndex()] = sel.selectedPlayer;
    const PlayerNew& p = player();
    // Only offers without an answer. The list is read once here, and both the button's title and
    // the competing offers' table draw on it.
    offersList_ = store().fetch<PlayerOffer>(field(&PlayerOffer::playerIden) == p.iden &&
                                             field(&PlayerOffer::responseFlag) == false);
    const std::size_t offers = offersList_.size();
    // Three wordings: none, exactly one, and a count from two on, as in "VIEW 3 COMPETING OFFERS".
    compOfferButton_->title = offers == 0 ? "NO OTHER OFFERS"
                              : offers == 1
                                  ? "VIEW COMPETING OFFER"
                                  : "VIEW " + std::to_string(offers) + " COMPETING OFFERS";
    navigationItem().title = upperCase(p.forename) + " " + upperCase(p.surname);
    showPlayerPanel();

    // navSelected picks the mode: 0 a new contract, 1 an extension, 2 a restructure, 3 the
    // franchise tag. The user's own player starts on the extension, anyone else on a new contract.
    if (p.team == gameState().userTeam.name) {
        // With a limit of 3 and one tag used, the text says 2 remaining.
        outlet<Label>("tagNumberHeader")->text = "Do you want to Tag this player? (" +
                                                 std::to_string(careerTagLimit - p.tagCount) +
                                                 " career tags remaining)";
        navSelected = 1;
    } else {
        navSelected = 0;
    }
    // The mode has to be set before this call. The starting terms must in turn be set before the
    // tables reload below, because the row count adds lengthAmt and the rows show the amounts.
    updateContractNav();
    setInitialTerms();
    attachSteppers();
    responseView_->hidden = true;
    compOffersView_->hidden = true;
    // Both tables share this object as source and delegate; the row methods tell them apart by
    // address.
    for (TableView* table : {contractTable_, compOfferTable_}) {
        table->dataSource = this;
        table->delegate = this;
        table->reloadData();
    }
}

void MakeOfferVC::viewWillAppear() {
    applyDarkModeSetting();
    showNavigationBar();
    styleSegments({reduceCapSeg_, restructSeg_, tagSeg_});
}

void MakeOfferVC::viewDidAppear() {
    Selection& sel = selection();
    refocus(sel.selectedPlayer, sel.selectedPlayerByTab);
    // The bar takes its colour from player(), so it is drawn again after refocus has dealt with
    // the focus.
    showNavigationBar();
}

void MakeOfferVC::showNavigationBar() {
    // A player without a club gets a dark grey bar, since there is no club colour to use.
    const std::optional<TeamNew> club = clubNamed(player().team);
    NavigationBarAppearance bar;
    bar.backgroundColor = club ? uiColor(club->primaryColor()) : Color::systemDarkGray();
    bar.titleColor = Color::white();
    navigationItem().standardAppearance = bar;
}

void MakeOfferVC::showPlayerPanel() {
    const PlayerNew& p = player();
    const GameState& state = gameState();
    auto* face = outlet<FaceStack>("playerFace");
    face->showAppearance(p.appearance, 8);
    const std::optional<TeamNew> club = clubNamed(p.team);
    face->shirtBase()->setImage("shirtBase");
    face->neckBase()->setImage("neckBase");
    // The shirt is tinted in the club's two colours; without a club it is light grey with a white
    // neck.
    face->shirtBase()->tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    face->neckBase()->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
    outlet<Label>("playerPosition")->text = p.basePosition + " #" + std::to_string(p.teamNum);
    outlet<Label>("playerTeam")->text = p.team;
    outlet<Label>("playerAge")->text = std::to_string(p.age) + " YEAR OLD";
    outlet<Label>("playerStyle")->text = playerArchetypeLabel(p);
    // This must run before the retirement check below, which overwrites the status text with
    // "RETIRED".
    showStatus();

    auto* rating = outlet<Label>("playerRatingOVR");
    auto* circle = outlet<ImageView>("playerRatingCircle");
    auto* change = outlet<Label>("playerRatingOVRChange");
    // Shown again first, because the branch for a new draft class hides it and this panel can be
    // filled more than once.
    outlet<View>("playerDevSpeedView")->hidden = false;
    if (p.retireYear >= 1) {
        outlet<Label>("playerStatus")->text = "RETIRED";
        // A retired player is shown at his best: the skill row with the highest ALLavg. Without
        // such a row the rating stays empty and the circle keeps its tint.
        const auto best =
            store().first<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::ALLavg, false)});
        rating->text = best ? std::to_string(best->ALLavg) : "";
        if (best) circle->tintColor = Color::named(ratingColorName(best->ALLavg));
        change->text = "PEAK";
    } else {
        if (state.curWeek == 0 && p.draftSeason == state.curSeason) {
            rating->text = "??";
            outlet<View>("playerDevSpeedView")->hidden = true;
        } else {
            rating->text = std::to_string(p.curRatingOVR);
            circle->tintColor = Color::named(ratingColorName(p.curRatingOVR));
        }
        const Int delta = playerArchetypeChange("ALLavg", p);
        change->text = signedChangeText(delta);
        change->textColor = ratingChangeColor(delta);
    }
    // The label list can be empty, so it is checked before front(), which is undefined on an empty
    // vector.
    const std::vector<std::string> speed = playerDevSpeedLabel(p);
    outlet<Label>("playerDevSpeed")->text = speed.empty() ? "" : speed.front();
}

void MakeOfferVC::showStatus() {
    const PlayerNew& p = player();
    auto* image = outlet<ImageView>("playerInjImg");
    auto* status = outlet<Label>("playerStatus");
    auto* length = outlet<Label>("playerInjLen");
    // The injury's kind comes from his latest injury row of the season; an injury the rows do
    // not record still shows as one.
    auto injuryType = [&] {
        const auto injury = store().first<Injury>(
            field(&Injury::playerIden) == p.iden && field(&Injury::season) == gameState().curSeason,
            {by(&Injury::week, false)});
        return injury ? injury->type : std::string("INJURED");
    };
    // The order sets the precedence when several flags are on: a holdout hides an injury, and
    // injured reserve hides the plain injury with its own length. Each branch sets the image and
    // both texts, so nothing stays from an earlier player.
    if (p.tagHoldout) {
        image->setSymbol("slash.circle.fill");
        status->text = "HOLDOUT";
        length->text = "SZN";
    } else if (p.irFlag) {
        status->text = injuryType();
        image->setSymbol("cross.circle.fill");
        length->text = std::to_string(p.irLen) + "Wk";
    } else if (p.injuryFlag) {
        status->text = injuryType();
        image->setSymbol("cross.circle");
        length->text = std::to_string(p.injuryLen) + "Wk";
    } else {
        image->clear();
        status->text = "HEALTHY";
        length->text.clear();
    }
}

void MakeOfferVC::setInitialTerms() {
    const PlayerNew& p = player();
    const GameState& state = gameState();
    // His ask, scaled by the premium he wants of the user's club, in steps of 100,000.
    const Int interest = playerContractInterest(p, state.userTeam);
    // Salary and bonus are scaled separately by the same interest; their sum goes into the ask
    // shown below.
    salAmt = talksAsk(p.eSalary, interest);
    bonAmt = talksAsk(p.eGuarantee, interest);
    const bool rookie = p.draftSeason == state.curSeason;
    // Take an ask of 4 years. In season, a free agent drafted this year starts at min(4, 3) = 3
    // and any other free agent at 1. In week 0, or for a player with a club, the start is 4. A
    // negative ask starts at 0.
    if (freeAgentInSeason(p))
        lengthAmt = rookie ? std::min<Int>(p.eLength, 3) : 1;
    else
        lengthAmt = std::max<Int>(p.eLength, 0);
    updateOfferLabels();
    showAsk(talksTotal(salAmt + bonAmt, lengthAmt < 2 ? std::to_string(lengthAmt) + " Yr"
                                                      : std::to_string(p.eLength) + " Yrs"));
    auto* length = outlet<Label>("lengthLabel");
    // From week 2 on, a free agent's years lose their box and border and read as plain text.
    if (p.team == "Free Agent" && state.curWeek >= 2) {
        length->backgroundColor = Color::clear();
        length->layer().borderWidth = 0;
    }
    // The loop changes only how the two buttons look; the upper bound on the years comes from
    // lengthCeiling().
    if (freeAgentInSeason(p) && !rookie) {
        // A veteran signed during the season gets one year: the buttons show a lock.
        for (const char* name : {"lessLengthBut", "moreLengthBut"}) {
            auto* button = outlet<Button>(name);
            button->symbol = "lock";
            button->font = Font::system(12);
            button->title.clear();
            button->titleColor = Color::systemLightGray();
            button->backgroundColor = Color::clear();
        }
    }
}

void MakeOfferVC::updateOfferLabels() {
    showTermsAndYears();
}

void MakeOfferVC::updateContractNav() {
    // Does nothing while the offer panel has not been set, so the call is harmless before the view
    // is built.
    if (!contractOfferView_) return;
    showModeTabs(uiColor(playerTeamColor(player())));
    // The mode's tabs are redrawn in the player's team colour. The tag panel then shows in mode 3
    // only and the new contract's panel in mode 0 only.
    tagOfferView_->hidden = navSelected != 3;
    tableOfferView_->hidden = navSelected != 0;
}

// Enters the tag mode only if none of the refusals applies. Each refusal returns with an alert
// before navSelected is touched, so the screen stays in the mode it was in.
void MakeOfferVC::tagAct() {
    const PlayerNew& p = player();
    // The tag is limited on two sides: the player's own tagFlag and the manager's sznTag. Either
    // one refuses a second tag this year.
    const bool gmTagged = store().first<GenMan>().value_or(GenMan{}).sznTag;
    if (p.length >= 1)
        return alert("Player Already Contracted",
                     "You can only tag a player who is out of contract.");
    if (p.tagFlag || gmTagged)
        return alert("Player Already Tagged This Year",
                     "You can only tag a player once per year. Try again next season.");
    // Weeks 0 and 1 pass this check; week 2 is the first one refused.
    if (gameState().curWeek > 1)
        return alert("Can't Tag Player Now", "You can only apply franchise tag in the offseason");
    navSelected = 3;
    updateContractNav();
    // The number and kind of rows depend on navSelected, so the table must be reloaded after the
    // mode changes.
    contractTable_->reloadData();
}

// Only uncovers the panel; its rows were loaded in viewDidLoad.
void MakeOfferVC::compOfferButtonAct() {
    compOffersView_->hidden = false;
}

void MakeOfferVC::compOfferDismiss() {
    compOffersView_->hidden = true;
}

// Each step keeps only its own bound: lowering the salary never takes salary and bonus below the
// lowest offer, lowering the bonus may; years stop at 1 going down and at what he may sign for now
// going up, so plus also brings a longer start back to it. Money has no ceiling: the cap warning
// of the submission speaks for it.
Int MakeOfferVC::salaryFloor() const {
    // The salary has to make up what the bonus leaves of the minimum. If the minimum were
    // 1,000,000, a bonus of 300,000 would give a floor of 700,000, and a bonus of 1,000,000 or
    // more a floor of 0.
    return std::max<Int>(0, minimumOfferMoney - bonAmt);
}

Int MakeOfferVC::lengthCeiling() const {
    // Worked out on every press: the season or his contract may have moved since the last. A
    // contract already past the longest leaves nothing to add, never less than nothing.
    return std::max<Int>(contractOfferMaxYears(player()), 0);
}

int MakeOfferVC::numberOfRows(TableView& table, int) {
    // With no offers there is still one row, for the placeholder cell.
    if (&table == compOfferTable_) return std::max<int>(1, static_cast<int>(offersList_.size()));
    // A negative length counts as no years left, so the row count cannot fall below the offered
    // years.
    const Int length = std::max<Int>(player().length, 0);
    switch (navSelected) {
        case 0:
        // With 2 years left and 3 offered, the table has 5 rows.
        case 1:
            // A signing keeps the years he has left and adds the offered ones after them.
            return static_cast<int>(length + lengthAmt);
        case 2:
            // A restructure adds no years, so only those left on the contract are listed.
            return static_cast<int>(length);
        default:
            // The tag covers one season: one row while the segment at index 1 is selected,
            // otherwise none. A change of segment therefore needs a reload to show.
            return tagSeg_->selectedIndex() == 1 ? 1 : 0;
    }
}

TableViewCell& MakeOfferVC::cellForRow(TableView& table, IndexPath indexPath) {
    const PlayerNew& p = player();
    if (&table == compOfferTable_) {
        // Checked before indexing, since the placeholder's row 0 has no offer behind it.
        if (offersList_.empty()) return table.dequeueReusableCell("noOfferCell");
        auto& cell = table.dequeue<StaffPlayersCellVC>("offerCell");
        cell.configureOfferCell(offersList_[static_cast<std::size_t>(indexPath.row)]);
        return cell;
    }
    auto& cell = table.dequeue<PlayerCellVC>("contractCell");
    const int row = indexPath.row;
    // The cases must match those of numberOfRows, which decides how many rows each mode asks for.
    // The cells get the current salAmt, bonAmt and lengthAmt, so a changed term appears only once
    // the row is configured again.
    switch (navSelected) {
        case 0:
            cell.configureNewContractYear(p, salAmt, bonAmt, lengthAmt, row, contWeight);
            break;
        case 1:
            cell.configureExtensionYear(p, salAmt, bonAmt, lengthAmt, row, contWeight);
            break;
        case 2:
            cell.configureRestructureYear(p, restructSeg_->selectedIndex(), row);
            break;
        default:
            cell.configureFranchiseTagYear(p, row);
    }
    return cell;
}

}  // namespace ostrel
