// What the user does on the player card: change the trade offer being built, start one, draft a
// prospect, rest a hurt player, let him play hurt or put him on injured reserve, release him or
// move him on or off the trade block, open contract talks (or hear why not), and take up a
// rookie's fifth-year option. The writes are the player moves below the screens; the card shows
// their answer.
#include <algorithm>

#include "core/format.h"
#include "cpu/draft_picks.h"
#include "league/season_label.h"
#include "players/player_contracts.h"
#include "players/user_player_moves.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/selection.h"
#include "records/team.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/look/face_stack.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"
#include "ui/player/player_vc.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel {
namespace {

using Style = AlertController::ActionStyle;

constexpr const char* notInterestedInTrade =
    "I'm not interested in joining your team as part of a trade. I don't believe you have the "
    "team to challenge for a championship.";
// The last week open for a new offer, tested with a strict greater-than: week 8 still passes, week
// 9 does not.
constexpr Int tradeDeadlineWeek = 8;
// Counted back from the current season with both ends included: in season 5, drafts of seasons 3,
// 4 and 5 count as rookie deals.
constexpr Int rookieDealSeasons = 2;
// A mark in deferRetire, not a count: that field is also compared with season numbers, for a
// player who has agreed to play one more year.
constexpr Int seriousInjuries = 1;

// The player in or out of the list of the offer he belongs on: a player of the user's club on
// the receiving side, any other on the offering side, where he joins only when he is willing.
bool toggleInOffer(OfferNew& offer, const PlayerNew& player, bool userPlayer, Int interest) {
    RecordList<PlayerNew>& list = userPlayer ? offer.recTeamPlayers : offer.offerTeamPlayers;
    const auto& idens = list.idens();
    // Looked up by iden, so a differing copy of the player still matches. One already listed comes
    // off whatever his interest, and the result is false only when an unwilling player was not
    // added.
    if (const auto at = std::find(idens.begin(), idens.end(), player.iden); at != idens.end()) {
        list.removeAt(static_cast<std::size_t>(at - idens.begin()));
        return true;
    }
    if (!userPlayer && interest == 0) return false;
    list.append(player);
    return true;
}

// A contract talk the player turns down: the alert's title and message.
struct Refusal {
    const char* title;
    const char* message;
};

}  // namespace

// Toggles the player in the offer held by the selection and goes back to the trade. Outside a
// trade the tap only blanks the icon, which is the first right-hand button, the one viewDidLoad
// added.
void PlayerVC::tradeAct() {
    Button* icon = navigationItem().rightButtons().front().get();
    if (!tradeFlag) {
        icon->symbol = {};
        return;
    }
    Selection& s = selection();
    const PlayerNew& player = s.selectedPlayer;
    const GameState& state = gameState();
    const bool userPlayer = player.team == state.userTeam.name;
    if (!toggleInOffer(s.selectedOffer, player, userPlayer,
                       playerContractInterest(player, state.userTeam)))
        showAlert("Not Interested", notInterestedInTrade);
    performSegue("unwindToTrade", this);
}

// His interest is tested before the deadline, so an unwilling player answers in any week, while a
// willing one past the deadline gets no offer. The new offer has his club as the offering side
// with him on its list, the same side toggleInOffer uses for players of other clubs.
void PlayerVC::tradePlayerButton() {
    const PlayerNew& player = selection().selectedPlayer;
    const GameState& state = gameState();
    if (playerContractInterest(player, state.userTeam) == 0)
        return showAlert("Not Interested", notInterestedInTrade);
    if (state.curWeek > tradeDeadlineWeek) return;
    OfferNew offer;
    offer.season = state.curSeason;
    offer.week = state.curWeek;
    offer.offerTeam = player.team;
    offer.offerTeamPlayers.append(player);
    offer.recTeam = state.userTeam.name;
    offer.complete = offerComposing;
    selection().selectedOffer = std::move(offer);
    performSegue("makeTradeOffer", this);
}

void PlayerVC::draftPlayerButton() {
    const PlayerNew player = selection().selectedPlayer;
    bool drafted = false;
    // Checked again inside the write: the pick must still be the user's and the player still
    // in the pool, so a second tap drafts nothing.
    store().write([&](WriteTx& tx) { drafted = makeDraftPick(tx, player, gameState().userTeam); });
    // Read again before the label below, which shows the club of the stored record. The button
    // goes either way, but the card closes only when the pick was made.
    reloadSelectedPlayer();
    outlet<View>("draftPlayerButtonView")->hidden = true;
    outlet<Label>("playerTeam")->text = selection().selectedPlayer.team;
    if (drafted) performSegue("unwindDraftPick", this);
}

void PlayerVC::injUpdateAct() {
    outlet<View>("injuryPopup")->hidden = false;
}

void PlayerVC::injuryPopupDismissAct() {
    outlet<View>("injuryPopup")->hidden = true;
}

void PlayerVC::injuryPopupSmallDismissAct() {
    outlet<View>("injuryPopup")->hidden = true;
}

void PlayerVC::injuryPopupChangeAct() {
    const PlayerNew& player = selection().selectedPlayer;
    // The offer the pop-up made is what is done: a second tap of it changes nothing more.
    const std::string offered = outlet<Button>("injuryPopupChangeBut")->title;
    PlayerMove result = PlayerMove::notOpen;
    if (offered == "ADD TO IR")
        result = placeOnInjuredReserve(player.iden);
    else if (offered == "PLAY INJURED" || offered == "REST PLAYER")
        result = setUserPlayInjured(player.iden, offered == "PLAY INJURED");
    if (result == PlayerMove::notAtClub) showLeftClub();
    refreshPlayerCard();
    outlet<View>("injuryPopup")->hidden = true;
}

// Puts the first of two questions; nothing is written until releasePlayer or changeTradeBlock runs
// from a button. The release needs a second confirmation, a change of the trade block does not.
void PlayerVC::ReleaseButton() {
    const PlayerNew& player = selection().selectedPlayer;
    releaseImpact = releaseImpactText(playerDeadCap(player, gameState().curWeek));
    // Removal is offered only for a player on the block without tradeBlockReq: with tradeBlock and
    // tradeBlockReq both true, the button still reads "Add To Trade Block".
    const bool offerToAdd = !player.tradeBlock || player.tradeBlockReq;
    auto alert = AlertController::make(
        "Release / Trade",
        offerToAdd ? "Do you want to release this player to Free Agency or add this player to the "
                     "Trade Block?"
                   : "Do you want to release this player to Free Agency or remove this player "
                     "from the Trade Block?");
    // Copied, because the second question is put together later, after this method has ended and
    // its reference to the selection is gone.
    const std::string name = player.forename + " " + player.surname;
    alert->addAction("Release (" + releaseImpact + ")", Style::Destructive, [this, name] {
        auto sure = AlertController::make("Are You Sure?", name + " will become a Free Agent");
        sure->addAction("Release", Style::Destructive, [this] { releasePlayer(); });
        sure->addAction("Cancel", Style::Cancel);
        present(sure);
    });
    alert->addAction(offerToAdd ? "Add To Trade Block" : "Remove From Trade Block", Style::Default,
                     [this, offerToAdd] { changeTradeBlock(offerToAdd); });
    alert->addAction("Cancel", Style::Cancel);
    present(alert);
}

// Updates the affected views by hand rather than calling refreshPlayerCard. The player is read
// again first, because the shirt colours are taken from the team he has after the release; a team
// with no club record gives grey and white.
void PlayerVC::releasePlayer() {
    if (releaseUserPlayer(selection().selectedPlayer.iden) == PlayerMove::notAtClub)
        return showLeftClub();
    reloadSelectedPlayer();
    const PlayerNew& player = selection().selectedPlayer;
    outlet<View>("ReleaseButtonView")->hidden = true;
    auto* face = outlet<FaceStack>("playerFace");
    const std::optional<TeamNew> club = clubNamed(player.team);
    face->shirtBase()->tintColor = club ? uiColor(club->primaryColor()) : Color::systemLightGray();
    face->neckBase()->tintColor = club ? uiColor(club->secondaryColor()) : Color::white();
    NavigationBarAppearance look;
    look.backgroundColor = Color::systemLightGray();
    look.titleColor = Color::white();
    navigationItem().standardAppearance = look;
    outlet<TableView>("contractTable")->reloadData();
    outlet<Label>("contYears")->text = "0";
    outlet<Label>("contYearsName")->text = "YEARS";
    outlet<Label>("relCost")->text = "-";
}

void PlayerVC::changeTradeBlock(bool on) {
    const PlayerMove result = setUserTradeBlock(selection().selectedPlayer.iden, on);
    if (result == PlayerMove::notAtClub) return showLeftClub();
    reloadSelectedPlayer();
    // Taken from the record read back rather than from the argument, so the label shows what was
    // really saved.
    outlet<Label>("tradeStatus")->text =
        selection().selectedPlayer.tradeBlock ? "ON THE BLOCK" : "NOT AVAILABLE";
}

// Runs down a ladder of refusals, each ending the method, so the player gives the first reason
// that fits. The order matters: rookie deals come first, then the unwilling free agent, retirement
// and rejected offers, and only after these does any interest at all open the talks.
void PlayerVC::makeOfferButton() {
    const PlayerNew& player = selection().selectedPlayer;
    const GameState& state = gameState();
    const std::string& user = state.userTeam.name;
    const Int interest = playerContractInterest(player, state.userTeam);
    const bool freeAgent = player.team == "Free Agent";
    const bool rookieDeal = player.draftSeason >= state.curSeason - rookieDealSeasons &&
                            !freeAgent && player.draftNum >= 0;
    const Int defer = player.deferRetire;
    auto refuse = [this](const Refusal& r) { showAlert(r.title, r.message); };

    // A player the user's club drafted is refused whatever years are left. A rookie drafted
    // elsewhere is refused only with two or more, so with one left he goes on to the tests below.
    if (rookieDeal && player.draftTeam == user)
        return refuse({"Not Yet!", "Can't discuss extension until final year of rookie contract"});
    if (rookieDeal && player.length >= 2)
        return refuse({"Not Interested For Now!",
                       "Don't want to discuss contract extension right now. Try again next "
                       "year."});
    if (interest == 0 && freeAgent)
        return refuse({"Not Interested!",
                       "I want to win Championships and I don't think I can do that here!"});
    // Every path in this block returns, so the next retirement block is reached only in a week
    // below 1. There he may still be talked round; here he is not.
    if (player.retiring && state.curWeek >= 1) {
        if (defer == state.curSeason)
            return refuse({"Thanks!",
                           "I've given you one more year, but I'm definitely retiring at the end "
                           "of the season"});
        if (defer == seriousInjuries)
            return refuse({"Thanks!",
                           "I've had one too many serious injuries and need to protect myself, so "
                           "I'm definitely retiring at the end of the season"});
        return refuse({"Thanks!",
                       "I'm not interested in discussing my contract now as I'm looking to retire "
                       "at the end of the season"});
    }
    if (player.retiring) {
        if (defer == seriousInjuries)
            return refuse({"Sorry!",
                           "I've had one too many serious injuries and need to protect myself, so "
                           "I'm definitely retiring now"});
        // In season 6 this takes 2 to 5, a year already given and used up. A value of 6 falls to
        // the next test, and 0 passes both, so he offers to consider another season.
        if (defer >= 2 && defer <= state.curSeason - 1)
            return refuse(
                {"Sorry!", "I've given you one more year, but I'm definitely retiring now"});
        if (defer == state.curSeason)
            return refuse({"One Last Year!",
                           "I've already agreed to play for one more season. I'll definitely "
                           "retire next year."});
        auto consider = AlertController::make(
            "I'll Consider It!",
            "I'm not the player I once was, but I'm willing to give it one more year if you "
            "need me");
        consider->addAction("Leave To Retire", Style::Destructive);
        const bool underContract = player.length >= 1;
        // The iden is captured by value, since the button is tapped after this method has ended. A
        // player with a year or more left goes through agreeOneMoreSeason, one with none through
        // askOneSeasonTerms; unless he has left the club, the card then opens the talks.
        consider->addAction(underContract ? "One More Year!" : "Make Offer", Style::Default,
                            [this, underContract, iden = player.iden] {
                                const PlayerMove result = underContract ? agreeOneMoreSeason(iden)
                                                                        : askOneSeasonTerms(iden);
                                if (result == PlayerMove::notAtClub) return showLeftClub();
                                reloadSelectedPlayer();
                                performSegue("makeOfferSegue", this);
                            });
        present(consider);
        return;
    }
    // Only a free agent is held to the count: a player at a club with 2 offers passes on to the
    // test of his interest.
    if (player.offered >= 2 && freeAgent)
        return refuse({"Offers Already Rejected!", "Try again next week!"});
    if (interest != 0) return performSegue("makeOfferSegue", this);
    // The user's own player without interest still has a way on: the tag opens the same screen as
    // the talks.
    if (player.team == user) {
        auto alert = AlertController::make(
            "Not Interested In Extending!",
            "Unless something changes, I'm going to try my luck in Free Agency when my contract "
            "expires");
        alert->addAction("OK", Style::Cancel);
        alert->addAction("Franchise Tag", Style::Default,
                         [this] { performSegue("makeOfferSegue", this); });
        present(alert);
    }
}

void PlayerVC::fifthYearAction() {
    const PlayerNew& player = selection().selectedPlayer;
    // Worked out for the question alone; takeFifthYearOption is given only his iden, and the years
    // shown afterwards come from the record read back.
    const Int salary = fifthYearOptionSalary(player);
    auto alert = AlertController::make("Are You Sure?",
                                       "Salary of $" + formatWithCommas(salary) + " in " +
                                           sznYearLabelShort(gameState().curSeason + 1) + ".");
    alert->addAction("Yes", Style::Default, [this] {
        const PlayerMove result = takeFifthYearOption(selection().selectedPlayer.iden);
        if (result == PlayerMove::notAtClub) return showLeftClub();
        reloadSelectedPlayer();
        outlet<Label>("contYears")->text = std::to_string(selection().selectedPlayer.length);
        outlet<View>("fifthYearView")->hidden = true;
    });
    alert->addAction("No", Style::Destructive);
    present(alert);
}

}  // namespace ostrel
