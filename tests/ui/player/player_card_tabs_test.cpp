// The card as a screen: its five tabs by button and by swipe, the club colours and the theme,
// the player it keeps per tab of the tab bar, the trade icon, and the rows that open it.
#include <gtest/gtest.h>

#include "core/defaults.h"
#include "core/text_case.h"
#include "player_card_fixture.h"
#include "players/player_contracts.h"
#include "records/offer.h"
#include "records/team.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/segue.h"
#include "ui/kit/table_view.h"
#include "ui/look/team_colors.h"
#include "ui/matchday/my_team_overview_vc.h"

namespace ostrel::testing {
namespace {

using PlayerCardTabs = PlayerCardTest;

constexpr const char* tabNames[] = {"skills", "develop", "contract", "games", "career"};

// The one panel shown, by its tab's number; -1 when not exactly one shows.
int shownPanel(PlayerVC& card) {
    int shownTab = -1;
    for (int t = 0; t < 5; ++t)
        if (!card.outlet<View>(std::string(tabNames[t]) + "View")->hidden)
            shownTab = shownTab == -1 ? t : -2;
    return shownTab < 0 ? -1 : shownTab;
}

TEST_F(PlayerCardTabs, ButtonsAndSwipesMoveOneTabWithoutWrapping) {
    const PlayerNew p = veteran();
    PlayerVC& card = open(p);
    EXPECT_EQ(shownPanel(card), 0);
    card.handleGesture(SwipeDirection::Right);
    EXPECT_EQ(card.navSelected, 0);
    for (int expected : {1, 2, 3, 4, 4}) {
        card.handleGesture(SwipeDirection::Left);
        EXPECT_EQ(card.navSelected, expected);
        EXPECT_EQ(shownPanel(card), expected);
    }
    card.gamesAct();
    card.handleGesture(SwipeDirection::Right);
    EXPECT_EQ(shownPanel(card), 2);
    card.handleGesture(SwipeDirection::Up);
    EXPECT_EQ(shownPanel(card), 2);

    // The chosen tab in the club's colour, the others grey; white in the dark theme.
    const Color club = uiColor(teamNamed(user).primaryColor());
    EXPECT_EQ(card.outlet<Button>("contractBut")->titleColor, club);
    EXPECT_EQ(card.outlet<View>("contractBar")->backgroundColor, club);
    EXPECT_EQ(card.outlet<Button>("skillsBut")->titleColor->name(), "NavDarkGray");
    EXPECT_EQ(card.outlet<View>("skillsBar")->backgroundColor->name(), "CustomThemeLightGray");
    userDefaults().set("darkModeDefault", "Dark");
    card.applyDarkModeSetting();
    EXPECT_EQ(card.outlet<Button>("contractBut")->titleColor, Color::white());
    userDefaults().set("darkModeDefault", "Light");
    card.applyDarkModeSetting();
    EXPECT_EQ(card.outlet<Button>("contractBut")->titleColor, club);

    // The games segment in the club's colour, set as the card appears.
    EXPECT_EQ(card.outlet<SegmentedControl>("gameSegmentControl")->selectedSegmentTintColor, club);
}

TEST_F(PlayerCardTabs, EachTabKeepsItsOwnPlayer) {
    const PlayerNew x = veteran();
    const PlayerNew y = player(field(&PlayerNew::team) == "Free Agent");
    PlayerVC& first = open(x, overviewTab);
    PlayerVC& second = open(y, officeTab);
    EXPECT_EQ(selection().selectedPlayer.iden, y.iden);
    EXPECT_EQ(second.navigationItem().standardAppearance->backgroundColor,
              uiColor(playerTeamColor(y)));
    tabs->setSelectedIndex(overviewTab);
    EXPECT_EQ(selection().selectedPlayer.iden, x.iden);
    EXPECT_EQ(first.navigationItem().title, upperCase(x.forename) + " " + upperCase(x.surname));
    EXPECT_EQ(first.outlet<Label>("playerTeam")->text, user);
    EXPECT_EQ(first.navigationItem().standardAppearance->backgroundColor,
              uiColor(teamNamed(user).primaryColor()));
}

TEST_F(PlayerCardTabs, TheTradeIconOfATradeScreensCard) {
    const PlayerNew mine = veteran();
    const PlayerNew theirs =
        player(field(&PlayerNew::team) != user && field(&PlayerNew::team) != "Free Agent" &&
               field(&PlayerNew::retireYear) == Int{0});
    auto icon = [](PlayerVC& card) { return card.navigationItem().rightButtons().front()->symbol; };
    // Opened from anywhere else the icon is empty, and tapping it does nothing.
    PlayerVC& plain = open(mine);
    EXPECT_EQ(icon(plain), "");
    plain.tradeAct();
    EXPECT_EQ(top(), &plain);

    OfferNew offer;
    offer.offerTeam = theirs.team;
    offer.recTeam = user;
    offer.complete = offerComposing;
    offer.recTeamPlayers.append(mine);
    selection().selectedOffer = offer;
    const auto fromTrade = [](PlayerVC& card) { card.tradeFlag = true; };
    PlayerVC& listed = open(mine, officeTab, fromTrade);
    EXPECT_EQ(icon(listed), "minus.circle.fill");
    PlayerVC& notListed = open(theirs, overviewTab, fromTrade);
    EXPECT_EQ(icon(notListed), "plus.circle.fill");

    // The icon takes the user's player out of the offer; another club's willing player goes in.
    tabs->setSelectedIndex(officeTab);
    listed.tradeAct();
    EXPECT_TRUE(selection().selectedOffer.recTeamPlayers.empty());
    if (playerContractInterest(theirs, gameState().userTeam) != 0) {
        tabs->setSelectedIndex(overviewTab);
        notListed.tradeAct();
        ASSERT_EQ(selection().selectedOffer.offerTeamPlayers.size(), 1u);
        EXPECT_EQ(selection().selectedOffer.offerTeamPlayers[0], theirs.iden);
    }
}

TEST_F(PlayerCardTabs, ThePlayerRowsOfOtherScreensOpenTheCard) {
    // The club overview's injured players: the row opens his card on that tab.
    gameState().curWeek = 0;  // last week's injuries are the panel's first list
    const PlayerNew hurt = injure(veteran().iden, 2);
    gameState().curWeek = 1;
    tabs = std::make_shared<MyTeamTabBarVC>();
    application().setRootViewController(tabs);
    tabs->setSelectedIndex(overviewTab);
    auto& overview = dynamic_cast<MyTeamOverviewVC&>(*nav(overviewTab).viewControllers().front());
    auto* injuries = overview.outlet<TableView>("injuryTable");
    ASSERT_GT(injuries->numberOfRows(0), 0);
    injuries->tapRow({0, 0});
    auto* card = dynamic_cast<PlayerVC*>(top());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(selection().selectedPlayer.iden, hurt.iden);
    EXPECT_EQ(card->outlet<Label>("playerInjLen")->text, "2");
    // The other rows that lead to a player: the inbox, the box score, the awards, the minicamp
    // review and the league's player lists.
    const std::pair<const char*, const char*> rows[] = {
        {"NewsVC", "newsPlayer"},
        {"GameDetailVC", "gameSumToPlayer"},
        {"AwardsVC", "confBowlToPlayer"},
        {"MinicampVC", "minicampPlyr"},
        {"AllPlayersListVC", "otherTeamPlayerSegue"}};
    for (const auto& [source, identifier] : rows) {
        const SegueRow* row = findSegue(source, identifier);
        ASSERT_NE(row, nullptr) << source;
        EXPECT_EQ(row->make()->screenName(), "PlayerVC") << source;
    }
}

}  // namespace
}  // namespace ostrel::testing
