#include "ui/storyboard/storyboard.h"

#include "records/game_state.h"
#include "ui/between/unwind_vc.h"
#include "ui/contract/free_offers_vc.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/draft/college_pool_vc.h"
#include "ui/draft/draft_player_new_vc.h"
#include "ui/draft/draft_player_vc.h"
#include "ui/draft/draft_summary_vc.h"
#include "ui/draft/draft_vc.h"
#include "ui/editors/edit_player_vc.h"
#include "ui/editors/edit_staff_vc.h"
#include "ui/gm/gm_office_vc.h"
#include "ui/kit/application.h"
#include "ui/kit/button.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/segue.h"
#include "ui/league/my_team_standings_vc.h"
#include "ui/matchday/game_detail_vc.h"
#include "ui/matchday/game_sim_vc.h"
#include "ui/matchday/game_week_vc.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/matchday/my_team_overview_vc.h"
#include "ui/newgame/create_gm_vc.h"
#include "ui/newgame/gen_roster_vc.h"
#include "ui/newgame/select_difficulty_vc.h"
#include "ui/newgame/select_team_detail_vc.h"
#include "ui/newgame/select_team_vc.h"
#include "ui/news/news_vc.h"
#include "ui/office/all_staff_list_vc.h"
#include "ui/office/my_team_office_vc.h"
#include "ui/office/release_staff_vc.h"
#include "ui/office/staff_offer_vc.h"
#include "ui/office/staff_vc.h"
#include "ui/player/all_players_list_vc.h"
#include "ui/player/filter_player_vc.h"
#include "ui/player/player_vc.h"
#include "ui/seasonend/awards_vc.h"
#include "ui/seasonend/champs_bowl_final_vc.h"
#include "ui/seasonend/minicamp_vc.h"
#include "ui/seasonend/season_summary_vc.h"
#include "ui/seasonend/select_team_detail_post_vc.h"
#include "ui/shell/app_delegate.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/home_vc.h"
#include "ui/shell/in_game_menu_vc.h"
#include "ui/shell/intro_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/not_built_vc.h"
#include "ui/shell/slots_vc.h"
#include "ui/team/my_team_roster_vc.h"
#include "ui/team/team_players_vc.h"
#include "ui/trade/select_to_trade_vc.h"
#include "ui/trade/trade_center_vc.h"
#include "ui/trade/trade_offer_vc.h"
#include "ui/trade/trade_pick_detail_vc.h"

namespace ostrel {
namespace {

// Entering a game, from a loaded save or a new game's club just taken: the between-phase screen
// reloads the calendar and the user's club, does the work still due at the saved point and leads
// on to the tab bar. A save whose GM has no club yet has no tab bar to show.
std::shared_ptr<ViewController> loadedGame() {
    reloadGameState();
    if (gameState().userTeam.name.empty()) return std::make_shared<NotBuiltVC>();
    return std::make_shared<UnwindVC>();
}

// A tab's root screen with its title, icon and the way to the in-game menu.
std::shared_ptr<ViewController> tabRoot(std::shared_ptr<ViewController> screen,
                                        const std::string& title, Symbol symbol) {
    screen->tabBarItem = {title, symbol, std::nullopt};
    screen->navigationItem().title = title;
    ViewController* owner = screen.get();
    Button* menu = screen->navigationItem().addRightButton("menuBut");
    menu->symbol = "line.3.horizontal";
    menu->onTap = [owner] { owner->performSegue("goToMenu", owner); };
    return screen;
}

}  // namespace

std::vector<std::shared_ptr<ViewController>> clubTabRootScreens() {
    std::vector<std::shared_ptr<ViewController>> tabs;
    tabs.push_back(tabRoot(std::make_shared<MyTeamOfficeVC>(), "Office", "briefcase.fill"));
    tabs.push_back(tabRoot(std::make_shared<MyTeamRosterVC>(), "Roster", "person.3.fill"));
    tabs.push_back(tabRoot(std::make_shared<MyTeamOverviewVC>(), "Club", "house.fill"));
    tabs.push_back(tabRoot(std::make_shared<MyTeamNextGameVC>(), "Next Game", "sportscourt.fill"));
    // The draft room keeps its own menu button: while its panel is open it closes the panel.
    auto draft = std::make_shared<DraftVC>();
    draft->tabBarItem = {"Draft", "list.number", std::nullopt};
    tabs.push_back(draft);
    tabs.push_back(tabRoot(std::make_shared<NewsVC>(), "Inbox", "envelope.fill"));
    tabs.push_back(tabRoot(std::make_shared<MyTeamStandingsVC>(), "League", "trophy.fill"));
    return tabs;
}

void registerStoryboard() {
    addSegue(presentSegue<HomeVC>("IntroVC", "autoProg"));
    addSegue(presentSegue<SlotsVC>("HomeVC", "toSlot"));
    addSegue(unwindSegue("SlotsVC", "unwindFromSlot", "unwindToHome"));
    addSegue({"SlotsVC", "loadSlot", SegueKind::Present, loadedGame, {}});
    addSegue(presentSegue<MyTeamTabBarVC>("UnwindVC", "autoToTab"));
    // A save of an older data version enters the same way: the between-phase screen brings it
    // up to date, showing its progress, before the league's work.
    addSegue({"SlotsVC", "updateSlot", SegueKind::Present, loadedGame, {}});
    // The new game: the league's set-up, then, in a navigation stack of their own, the GM, the
    // difficulty, the grid of clubs and a club's preview, which enters the game.
    addSegue(presentSegue<GenRosterVC>("SlotsVC", "newRosterType"));
    addSegue({"GenRosterVC",
              "rosterToGM",
              SegueKind::Present,
              [] { return std::make_shared<NavigationController>(std::make_shared<CreateGMVC>()); },
              {}});
    addSegue(unwindSegue("GenRosterVC", "rosterToSlots", "unwindToSlots"));
    addSegue(showSegue<SelectDifficultyVC>("CreateGMVC", "gmToSetupGame"));
    addSegue(showSegue<SelectTeamVC>("SelectDifficultyVC", "goToSelectTeam"));
    addSegue(showSegue<SelectTeamDetailVC>("SelectDifficultyVC", "randomTeamSelect"));
    addSegue(showSegue<SelectTeamDetailVC>("SelectTeamVC", "SelectTeam"));
    addSegue({"SelectTeamDetailVC", "teamSelected", SegueKind::Present, loadedGame, {}});
    addSegue(unwindSegue("NotBuiltVC", "unwindToSlots", "unwindToSlots"));
    // The in-game menu, from every club tab; the editors come back by "unwindToMenu".
    addSegue(showSegue<InGameMenuVC>("NotBuiltVC", "goToMenu"));
    addSegue(showSegue<InGameMenuVC>("NewsVC", "goToMenu"));
    addSegue(unwindSegue("InGameMenuVC", "unwindToHome", "unwindToHome"));
    addSegue(showSegue<InGameMenuVC>("MyTeamNextGameVC", "goToMenu"));
    addSegue(showSegue<InGameMenuVC>("MyTeamOverviewVC", "goToMenu"));
    addSegue(showSegue<EditPlayerVC>("InGameMenuVC", "editPlayer"));
    addSegue(unwindSegue("EditPlayerVC", "unwindToMenu", "unwindToMenu"));
    addSegue(showSegue<EditStaffVC>("InGameMenuVC", "editStaff"));
    addSegue(unwindSegue("EditStaffVC", "unwindToMenu", "unwindToMenu"));
    // The draft room.
    addSegue(showSegue<InGameMenuVC>("DraftVC", "goToMenu"));
    addSegue(showSegue<DraftPlayerNewVC>("DraftVC", "draftPlayer"));
    addSegue(showSegue<TeamPlayersVC>("DraftVC", "draftTeam"));
    addSegue(showSegue<TradeOfferVC>("DraftVC", "tradeDets"));
    addSegue(showSegue<DraftSummaryVC>("DraftVC", "draftSummary"));
    // The prospect cards need only the player in focus (and, for browsing, the list's idens):
    // any screen that sets them can add a row to either. A pick made on a card goes back to the
    // draft room.
    addSegue(unwindSegue("DraftPlayerNewVC", "unwindDraftPick", "unwindDraftPick"));
    addSegue(unwindSegue("DraftPlayerVC", "unwindDraftPick", "unwindDraftPick"));
    addSegue(showSegue<DraftPlayerVC>("CollegePoolVC", "collegePlyr"));
    addSegue(showSegue<DraftPlayerVC>("DraftSummaryVC", "draftSumPlayer"));
    addSegue(showSegue<CollegePoolVC>("MyTeamOfficeVC", "goToCollegePlyrs"));
    // The office: its staff rows, the staff lists by role and the released staff open the
    // profile; its injury rows the player card.
    addSegue(showSegue<InGameMenuVC>("MyTeamOfficeVC", "goToMenu"));
    addSegue(showSegue<StaffVC>("MyTeamOfficeVC", "staffSegue"));
    addSegue(showSegue<AllStaffListVC>("MyTeamOfficeVC", "freeStaffSegue"));
    addSegue(showSegue<PlayerVC>("MyTeamOfficeVC", "goToPlyr"));
    addSegue(showSegue<StaffVC>("AllStaffListVC", "freeStaffDetail"));
    addSegue(showSegue<StaffVC>("ReleaseStaffVC", "relStaffDetail"));
    addSegue(showSegue<DraftPlayerNewVC>("MyTeamOfficeVC", "goToCollegePlyr"));
    // The summary of this season's draft, from the menu and from the between-phase page of the
    // first week, where it comes up over the page with its own way back.
    addSegue(showSegue<DraftSummaryVC>("InGameMenuVC", "draftSummary"));
    addSegue({"UnwindVC",
              "draftSummary",
              SegueKind::Present,
              [] {
                  auto summary = std::make_shared<DraftSummaryVC>();
                  auto stack = std::make_shared<NavigationController>(summary);
                  Button* close = summary->navigationItem().addLeftButton("closeBut");
                  close->symbol = "xmark";
                  close->onTap = [owner = stack.get()] { owner->dismiss(); };
                  return stack;
              },
              {}});
    // Where the inbox's rows lead.
    addSegue(showSegue<PlayerVC>("NewsVC", "newsPlayer"));
    addSegue(showSegue<StaffVC>("NewsVC", "newsStaff"));
    addSegue(showSegue<ReleaseStaffVC>("NewsVC", "blackMonday"));
    addSegue(showSegue<MinicampVC>("NewsVC", "minicamp"));
    addSegue(showSegue<MyTeamOfficeVC>("NewsVC", "goToOffice"));
    addSegue(showSegue<MyTeamRosterVC>("NewsVC", "goToRoster"));
    // A staff member's profile and the contract talks it opens.
    addSegue(showSegue<StaffOfferVC>("StaffVC", "makeOfferSegue"));
    addSegue(unwindSegue("StaffOfferVC", "unwindFromStaffOffer", "unwindFromStaffOffer"));
    // Match day.
    addSegue(showSegue<GameSimVC>("MyTeamNextGameVC", "playGameSegue"));
    addSegue(showSegue<GameWeekVC>("GameSimVC", "finishGame"));
    addSegue(showSegue<GameWeekVC>("MyTeamNextGameVC", "skipGameSegue"));
    addSegue(showSegue<GameDetailVC>("GameWeekVC", "viewGameDetail2"));
    addSegue(unwindSegue("GameDetailVC", "unwindToGameWeek", "unwindToGameWeek"));
    addSegue(showSegue<PlayerVC>("GameDetailVC", "gameSumToPlayer"));
    // The season's end: the final, the awards, the coach's review, then the summary, where the
    // GM answers the owner, may look at the clubs that offer him a job, and starts a new season.
    addSegue(showSegue<ChampsBowlFinalVC>("GameWeekVC", "toChamps"));
    addSegue(showSegue<AwardsVC>("ChampsBowlFinalVC", "toAwards"));
    addSegue(showSegue<PlayerVC>("AwardsVC", "confBowlToPlayer"));
    addSegue(showSegue<StaffVC>("AwardsVC", "confBowlToStaff"));
    addSegue(showSegue<MinicampVC>("AwardsVC", "toSeasonReview"));
    addSegue(showSegue<PlayerVC>("MinicampVC", "minicampPlyr"));
    addSegue(showSegue<SeasonSummaryVC>("MinicampVC", "toSeasonSummary"));
    addSegue(showSegue<SelectTeamDetailPostVC>("SeasonSummaryVC", "chooseNewTeam"));
    addSegue(unwindSegue("SelectTeamDetailPostVC", "unwindToSeasonSum", "unwindToSeasonSum"));
    addSegue(unwindSegue("SeasonSummaryVC", "unwindNewSeason", "unwindNewSeason"));
    addSegue(unwindSegue("GameWeekVC", "unwindToTab", "unwindToTab"));
    // The off-season advances go back to the between-phase screen, free agency's too: its pass
    // answers the offers of the stage just ended and the computer clubs make new ones.
    addSegue(unwindSegue("MyTeamNextGameVC", "unwindToTabController", "unwindToTabController"));
    addSegue(unwindSegue("MyTeamNextGameVC", "runPlayerSigning", "unwindToTabController"));
    addSegue(unwindSegue("MyTeamOverviewVC", "unwindToTabController", "unwindToTabController"));
    addSegue(showSegue<MyTeamNextGameVC>("MyTeamOverviewVC", "goToNextGame"));
    addSegue(showSegue<PlayerVC>("MyTeamOverviewVC", "goToInjPlyr"));
    addSegue(showSegue<TeamPlayersVC>("MyTeamOverviewVC", "goToDivTeam"));
    // The GM's office; its holiday ends on the between-phase screen.
    addSegue(showSegue<GMOfficeVC>("MyTeamOverviewVC", "overviewToGM"));
    addSegue(unwindSegue("GMOfficeVC", "unwindToTab", "unwindToTab"));
    // The player card: the trade offer it changes and the draft pick it makes go back to the
    // screens that opened it; the contract talks come back to it.
    addSegue(unwindSegue("PlayerVC", "unwindToTrade", "unwindToTrade"));
    addSegue(unwindSegue("PlayerVC", "unwindDraftPick", "unwindDraftPick"));
    addSegue(showSegue<TradeOfferVC>("PlayerVC", "makeTradeOffer"));
    addSegue(showSegue<MakeOfferVC>("PlayerVC", "makeOfferSegue"));
    addSegue(unwindSegue("MakeOfferVC", "unwindFromOffer", "unwindFromOffer"));
    // The league player lists, their team and position filter, and the user's free-agent
    // offers, whose rows open the player card.
    addSegue(showSegue<FilterPlayerVC>("AllPlayersListVC", "filterTeamPos"));
    addSegue(showSegue<PlayerVC>("AllPlayersListVC", "otherTeamPlayerSegue"));
    addSegue(showSegue<TradePickDetailVC>("AllPlayersListVC", "allPickSegue"));
    addSegue(showSegue<FreeOffersVC>("AllPlayersListVC", "freeOffers"));
    addSegue(showSegue<PlayerVC>("FreeOffersVC", "freePlayer"));
    addSegue(showSegue<AllPlayersListVC>("FreeOffersVC", "goToFreePlayers"));
    // The roster tab.
    addSegue(showSegue<InGameMenuVC>("MyTeamRosterVC", "goToMenu"));
    addSegue(showSegue<PlayerVC>("MyTeamRosterVC", "playerSegue"));
    addSegue(showSegue<AllPlayersListVC>("MyTeamRosterVC", "rosterToFreePlayers"));
    addSegue(showSegue<GameDetailVC>("MyTeamRosterVC", "viewGameDetailSched"));
    // The league tab: its rows open a club, a player, a Hall-of-Fame coach or a game.
    addSegue(showSegue<InGameMenuVC>("MyTeamStandingsVC", "goToMenu"));
    addSegue(showSegue<TeamPlayersVC>("MyTeamStandingsVC", "showOtherTeam"));
    addSegue(showSegue<PlayerVC>("MyTeamStandingsVC", "showOtherPlayer"));
    addSegue(showSegue<StaffVC>("MyTeamStandingsVC", "showOtherStaff"));
    addSegue(showSegue<GameDetailVC>("MyTeamStandingsVC", "showOtherGame"));
    // Another club's page: its players, staff and games, and the trade offer.
    addSegue(showSegue<PlayerVC>("TeamPlayersVC", "otherTeamPlayerSegue"));
    addSegue(showSegue<StaffVC>("TeamPlayersVC", "nonUserStaffSegue"));
    addSegue(showSegue<GameDetailVC>("TeamPlayersVC", "viewGameOtherDetailSched"));
    addSegue(showSegue<TradeOfferVC>("TeamPlayersVC", "makeTradeOffer"));
    // The trades: the roster's trade centre lists the offers received and leads to the league's
    // lists; an offer's items, and those its clubs can add, open the player card or the pick's
    // page in trade mode, which put the item in or take it out and come back to the offer.
    addSegue(showSegue<TradeCenterVC>("MyTeamRosterVC", "rosterToTradeCenter"));
    addSegue(showSegue<TradeOfferVC>("TradeCenterVC", "offerListToDetail"));
    addSegue(showSegue<AllPlayersListVC>("TradeCenterVC", "tradeCenterToList"));
    addSegue(showSegue<SelectToTradeVC>("TradeOfferVC", "addToTrade"));
    addSegue(unwindSegue("TradeOfferVC", "unwindToTradeCenter", "unwindToTradeCenter"));
    for (const char* screen : {"TradeOfferVC", "SelectToTradeVC"}) {
        addSegue({screen, "tradePlyrDetail", SegueKind::Show, [] {
                      auto card = std::make_shared<PlayerVC>();
                      card->tradeFlag = true;
                      return card;
                  }, {}});
        addSegue({screen, "tradePickDetail", SegueKind::Show, [] {
                      auto page = std::make_shared<TradePickDetailVC>();
                      page->tradeFlag = true;
                      return page;
                  }, {}});
    }
    addSegue(showSegue<TradeOfferVC>("TradePickDetailVC", "makeTradeOfferPick"));
    addSegue(unwindSegue("TradePickDetailVC", "unwindToTrade", "unwindToTrade"));
    installClubTabScreens(clubTabRootScreens);
}

void startGame() {
    AppDelegate().didFinishLaunching();
    registerStoryboard();
    application().setRootViewController(std::make_shared<IntroVC>());
}

}  // namespace ostrel
