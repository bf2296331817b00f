// The records in focus, handed from one screen to the next through these variables before a
// segue: blank records until first set. Loading a save or leaving the game clears them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"

namespace ostrel {

struct Selection {
    PlayerNew selectedPlayer;
    StaffNew selectedStaff;
    GameNew selectedGame;
    TeamNew selectedTeam;
    OfferNew selectedOffer;
    TeamNew tradePartnerTeam;
    DraftPickNew selectedPick;
    // Each tab of the tab bar keeps its own record in focus, by tab index.
    std::map<Int, PlayerNew> selectedPlayerByTab;
    std::map<Int, StaffNew> selectedStaffByTab;
    std::map<Int, TeamNew> selectedTeamByTab;
    std::map<Int, OfferNew> selectedOfferByTab;
    std::map<Int, TeamNew> tradePartnerByTab;
    std::map<Int, DraftPickNew> selectedPickByTab;
    // Which list the league player lists open next ("Free", "TradeBlock", "Picks", else all
    // players), and whether they keep only players on a trade block: set before the segue that
    // opens them, read once there.
    std::string playerListMode;
    bool playerListTradeBlockOnly = false;
};

// The list a prospect card was opened from, in list order, for its previous and next buttons.
extern std::vector<std::string> prospectBrowseIdens;

Selection& selection();
void resetSelection();

}  // namespace ostrel
