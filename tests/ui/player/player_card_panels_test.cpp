// The card's panels, tab by tab, for a veteran of the user's club, a rookie, an injured
// player, a free agent and a retired player.
#include <gtest/gtest.h>

#include "core/text_case.h"
#include "league/season_label.h"
#include "player_card_fixture.h"
#include "players/player_contracts.h"
#include "players/player_status.h"
#include "records/team.h"
#include "tables/stats.h"
#include "ui/cells/player_cell_vc.h"
#include "ui/kit/chart_view.h"
#include "ui/kit/collection_view.h"
#include "ui/kit/image_view.h"
#include "ui/kit/progress_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/look/face_stack.h"
#include "ui/look/rating_display.h"
#include "ui/look/team_colors.h"
#include "ui/player/player_stats_card.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel::testing {
namespace {

using PlayerCardPanels = PlayerCardTest;

// Returns a reference, so the outlet must already be connected: call it on a card that open() has
// pushed.
CollectionView& grid(PlayerVC& card) {
    return *card.outlet<CollectionView>("gridCollectionView");
}
// The grid's row and column counts in the game view (0) or the career view (1).
std::pair<int, int> gridShape(PlayerVC& card, int segment) {
    // Choosing the segment is a lasting change to the card, so gridCell calls that follow read
    // whichever view was chosen last. The column count is taken from section 0, the header row.
    card.outlet<SegmentedControl>("gameSegmentControl")->choose(segment);
    return {grid(card).numberOfSections(), grid(card).numberOfItems(0)};
}
// The grid's cell at a row and column, when it is shown.
PlayerStatsCardCell* gridCell(PlayerVC& card, int row, int column) {
    // A table row is a section of the collection view and a column is an item within it, so the
    // row is compared with indexPath.section and the column with indexPath.row.
    for (const auto& item : grid(card).visibleItems())
        if (item.attributes.indexPath.section == row && item.attributes.indexPath.row == column)
            return dynamic_cast<PlayerStatsCardCell*>(item.cell);
    // A cell outside the visible items gives null, and so does one of another type. The tests
    // dereference the result directly, so they may ask only for cells on screen.
    return nullptr;
}
// The full number of stat columns for the position. The grid shows fewer: the tests expect two
// less in the game view and one less in the career view.
int columnsOf(const PlayerNew& p) {
    return static_cast<int>(positionStatColumns[p.basePosition].size());
}
// Turns an unset tint into an empty string, so a missing colour fails the comparison with a colour
// name instead of dereferencing an empty optional.
std::string colourOf(const std::optional<Color>& c) {
    return c ? c->name() : "";
}

// Walks through the card's panels for a player whose club is the user's, the case where ratings,
// morale, potential and contract actions are all open. The player is copied before the card opens,
// so expectations built from the copy describe him as he stood then.
TEST_F(PlayerCardPanels, AVeteranOfTheUsersClub) {
    const PlayerNew p = veteran();
    const TeamNew club = teamNamed(user);
    PlayerVC& card = open(p);

    // Header.
    EXPECT_EQ(card.navigationItem().title, upperCase(p.forename) + " " + upperCase(p.surname));
    EXPECT_EQ(card.navigationItem().standardAppearance->backgroundColor,
              uiColor(club.primaryColor()));
    EXPECT_EQ(text(card, "playerPosition"), p.basePosition + " #" + std::to_string(p.teamNum));
    EXPECT_EQ(text(card, "playerTeam"), user);
    EXPECT_EQ(text(card, "playerAge"), std::to_string(p.age) + " YEAR OLD");
    EXPECT_EQ(text(card, "playerStatus"), playerStatusText(p)[0]);
    auto* face = card.outlet<FaceStack>("playerFace");
    EXPECT_EQ(face->parts()[0]->image, p.appearance[0]);
    EXPECT_EQ(face->shirtBase()->tintColor, uiColor(club.primaryColor()));
    EXPECT_EQ(text(card, "playerInjLen"), "");
    EXPECT_FALSE(shown(card, "injUpdateBut"));

    // Skills: his rating on its colour, the archetypes of his position, potential by tier.
    EXPECT_EQ(text(card, "playerRatingOVR"), std::to_string(p.curRatingOVR));
    EXPECT_EQ(colourOf(card.outlet<ImageView>("playerRatingCircle")->tintColor),
              ratingColorName(p.curRatingOVR));
    // The archetype rows decide which of two layouts is used, and the list must not be empty
    // because its first label is read below.
    const auto archetypes = positionRatingRows(p);
    ASSERT_FALSE(archetypes.empty());
    // Two archetypes use the two-slot layout and any other count the three-slot one. A single
    // archetype sits in the middle slot, so one gives "posRatingThreeLabelTwo", two give
    // "posRatingTwoLabelOne" and three give "posRatingThreeLabelOne".
    const std::string layout = archetypes.size() == 2 ? "posRatingTwo" : "posRatingThree";
    EXPECT_EQ(shown(card, "posRatingTwoView"), archetypes.size() == 2);
    EXPECT_EQ(text(card, layout + (archetypes.size() == 1 ? "LabelTwo" : "LabelOne")),
              archetypes[0].label);
    // Height is stored in inches: 74 would read 6' 2", from 74 / 12 = 6 and 74 % 12 = 2.
    EXPECT_EQ(text(card, "height"),
              std::to_string(p.height / 12) + "' " + std::to_string(p.height % 12) + "\"");
    EXPECT_EQ(text(card, "weight"), std::to_string(p.weight) + "lb");
    const auto technique = techniqueRatingRows(p);
    EXPECT_EQ(text(card, "techOneLabel"), technique[0].label);
    EXPECT_EQ(technique.back().label, "Adaptability");
    EXPECT_NE(text(card, "potentialStatement"), "UNKNOWN");

    // Development: his own club judges him openly.
    for (const char* name : {"coachingUnknown", "teamMentorUnknown", "personalityUnknown"})
        EXPECT_FALSE(shown(card, name)) << name;
    EXPECT_FALSE(card.outlet<ImageView>("coachDevStarOne")->symbol.empty());
    EXPECT_FALSE(card.outlet<ImageView>("morale")->symbol.empty());
    // Counted from the store, so the check holds whether or not the generated league gave him past
    // injuries.
    EXPECT_EQ(card.outlet<TableView>("injuryHistTable")->numberOfRows(0),
              static_cast<int>(store().count<Injury>(field(&Injury::playerIden) == p.iden)));

    // Contract: his years, what a release costs, and one row a year.
    EXPECT_EQ(text(card, "contYears"), std::to_string(p.length));
    // The plural is certain because veteran() picks a player with at least two years left.
    EXPECT_EQ(text(card, "contYearsName"), "YEARS");
    EXPECT_EQ(text(card, "relCost"), releaseCostText(playerDeadCap(p, gameState().curWeek)));
    EXPECT_EQ(text(card, "tradeStatus"), "NOT AVAILABLE");
    EXPECT_EQ(card.outlet<TableView>("contractTable")->numberOfRows(0), p.length);
    EXPECT_TRUE(shown(card, "ReleaseButtonView"));
    EXPECT_TRUE(shown(card, "MakeOfferButtonView"));
    EXPECT_EQ(title(card, "MakeOfferButtonView"), "EXTEND / MANAGE");
    EXPECT_FALSE(shown(card, "tradePlayerView"));
    EXPECT_FALSE(shown(card, "fifthYearView"));
    EXPECT_FALSE(shown(card, "draftPlayerButtonView"));

    // Row 0 stands for the current season, so row 1 must be labelled with the next one. It exists
    // because veteran() asks for a length of two or more.
    auto* year =
        dynamic_cast<PlayerCellVC*>(card.outlet<TableView>("contractTable")->cellForRow({0, 1}));
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->contractYr->text, sznYearLabelShort(gameState().curSeason + 1));
    EXPECT_FALSE(card.outlet<ChartView>("developChart")->marks.empty());

    // Games: the header, week 1 and the total; the career from the save's first season, with
    // its post-season and the total in the club's colour.
    EXPECT_EQ(gridShape(card, 0), std::make_pair(3, columnsOf(p) - 2));
    // The gridShape call just above left the grid in the game view, so these cells belong to it:
    // row 0 the header, row 1 the first week, row 2 the total.
    EXPECT_EQ(gridCell(card, 0, 0)->titleLabel->text, "Week");
    EXPECT_EQ(gridCell(card, 0, 1)->titleLabel->text, "Team");
    EXPECT_EQ(gridCell(card, 1, 0)->titleLabel->text, "1");
    EXPECT_EQ(gridCell(card, 2, 0)->titleLabel->text, "Total");
    // This switches the grid to the career view, and the cell checks below depend on it. Four rows
    // are the header, one season, its post-season and the total.
    EXPECT_EQ(gridShape(card, 1), std::make_pair(4, columnsOf(p) - 1));
    EXPECT_EQ(gridCell(card, 0, 0)->titleLabel->text, "Season");
    EXPECT_EQ(gridCell(card, 0, 1)->titleLabel->text, "Award");
    EXPECT_EQ(gridCell(card, 1, 0)->titleLabel->text, sznYearLabelShort(gameState().curSeason));
    EXPECT_EQ(gridCell(card, 2, 0)->titleLabel->text, "Post");
    EXPECT_EQ(gridCell(card, 3, 0)->titleLabel->text, "Total");
    EXPECT_EQ(gridCell(card, 3, 0)->backgroundColor, uiColor(club.primaryColor()));
    EXPECT_EQ(grid(card).visibleItems().front().attributes.frame.width, 50);

    // Career: a home region is drawn once and kept.
    const std::string home = stored(p.iden).draftCollege;
    // Read back from the store because the copy in p predates the card and would not show a region
    // drawn while it loaded. The refresh below must leave the same string in place.
    EXPECT_FALSE(home.empty());
    EXPECT_FALSE(text(card, "draftSeason").empty());
    card.refreshPlayerCard();
    EXPECT_EQ(stored(p.iden).draftCollege, home);
    const double progress = card.outlet<ProgressView>("hofProgress")->progress;
    EXPECT_GE(progress, 0);
    EXPECT_LE(progress, 1);
}

// Makes a rookie out of a veteran by rewriting his draft and contract fields in the store before
// the card opens. The later steps change the game state and refresh the same card.
TEST_F(PlayerCardPanels, ARookieOnHisFirstContract) {
    const PlayerNew p = change(veteran().iden, [&](PlayerNew& x) {
        x.draftSeason = gameState().curSeason;
        // The pick is counted from zero: a stored 4 is shown as the fifth pick of the first round,
        // "1.05".
        x.draftNum = 4;
        x.draftTeam = user;
        x.length = 4;
        x.retiring = false;
    });
    PlayerVC& card = open(p);
    EXPECT_EQ(text(card, "plyrStatement"), "Can't extend until final year of rookie contract");
    EXPECT_EQ(text(card, "draftTeam"), user);
    EXPECT_EQ(text(card, "draftRound"), "1.05");
    // One season of his own: the header, his season, the post-season and the total.
    EXPECT_EQ(gridShape(card, 1).first, 4);

    // Before his first week his ratings stay hidden while the draft ratings are off.
    gameState().curWeek = 0;
    // Week 0 and the switched-off display are set together, then the card is refreshed, since it
    // is already loaded with the values of week 1.
    gameState().draftRatDisplayOn = false;
    card.refreshPlayerCard();
    EXPECT_EQ(text(card, "playerRatingOVR"), "??");
    EXPECT_EQ(text(card, "playerDevSpd"), "UNKNOWN");
    EXPECT_EQ(card.outlet<ImageView>("playerRatingCircle")->tintColor, Color::systemLightGray());
    const std::string layout =
        positionRatingRows(p).size() == 2 ? "posRatingTwoRatingOne" : "posRatingThreeRatingOne";
    EXPECT_EQ(text(card, layout), "??");
    EXPECT_NE(text(card, "speed"), "??");  // skills are never hidden
    // The games view of the off-season: the header and the total only.
    EXPECT_EQ(gridShape(card, 0).first, 2);
    // The week is still 0 here, so the display flag alone is enough to bring the rating back.
    gameState().draftRatDisplayOn = true;
    card.refreshPlayerCard();
    EXPECT_EQ(text(card, "playerRatingOVR"), std::to_string(p.curRatingOVR));
}

// Takes one open card through a series of injury states by changing the stored records and
// refreshing. Each step builds on the one before, so their order matters; the week stays at 1
// throughout.
TEST_F(PlayerCardPanels, AnInjuredPlayer) {
    // The injury must be stored before the card opens. injure() writes both the Injury record and
    // the player's own flag and length, and clears playInjFlag, which is why the popup offers
    // "PLAY INJURED" below.
    PlayerNew p = injure(veteran().iden, 3);
    PlayerVC& card = open(p);
    EXPECT_EQ(text(card, "playerStatus"), "SPRAINED ANKLE");
    EXPECT_EQ(text(card, "playerInjLen"), "3");
    // The trailing spaces are part of the title and must match exactly.
    EXPECT_EQ(title(card, "injUpdateBut"), "OUT   ");
    EXPECT_EQ(card.outlet<ImageView>("playerInjImg")->symbol, "cross.circle");
    EXPECT_FALSE(shown(card, "injuryPopup"));
    card.injUpdateAct();
    EXPECT_TRUE(shown(card, "injuryPopup"));
    EXPECT_EQ(text(card, "injuryPopupType"), "Sprained Ankle");
    EXPECT_EQ(text(card, "injuryPopupLength"), "3 Weeks");
    // The remaining time equals the full length because injure() dates the injury to the current
    // week, so none of it has passed.
    EXPECT_EQ(text(card, "injuryPopupRem"), "3 Weeks");
    // The return week is the current week plus the weeks left: 1 + 3 = 4.
    EXPECT_EQ(text(card, "injuryPopupUpdate"),
              p.fullName() +
                  " is still struggling with his injury, but could play if needed, albeit with a "
                  "chance of making the injury worse. He won't be 100% until week 4");
    EXPECT_EQ(title(card, "injuryPopupChangeBut"), "PLAY INJURED");
    EXPECT_FALSE(shown(card, "injuryPopupDismissBut"));
    card.injuryPopupSmallDismissAct();
    EXPECT_FALSE(shown(card, "injuryPopup"));
    auto* injuryRow =
        dynamic_cast<PlayerCellVC*>(card.outlet<TableView>("injuryHistTable")->cellForRow({0, 0}));
    ASSERT_NE(injuryRow, nullptr);
    EXPECT_EQ(injuryRow->injType->text, "Sprained Ankle");
    EXPECT_EQ(injuryRow->injLength->text, "3 WKS");

    // The strip by state: a long injury offers the reserve, a concussion only waits, a length
    // past the season reads "SZN", and an injury without a record of this season says so.
    p = change(p.iden, [](PlayerNew& x) { x.injuryLen = 4; });
    card.refreshPlayerCard();
    // Three weeks gave "OUT" above and four give the reserve, so the change happens between those
    // two lengths. The popup's button follows the strip's, and the team label gives way while the
    // reserve is on offer.
    EXPECT_EQ(title(card, "injUpdateBut"), "ADD TO IR   ");
    EXPECT_FALSE(shown(card, "playerTeam"));
    EXPECT_EQ(title(card, "injuryPopupChangeBut"), "ADD TO IR");
    p = change(p.iden, [](PlayerNew& x) { x.injuryLen = 30; });
    card.refreshPlayerCard();
    EXPECT_EQ(text(card, "playerInjLen"), "SZN");  // 21 weeks are left in week 1
    // The type of injury is kept on the Injury record and the weeks left on the player, so the
    // concussion takes two writes before the one refresh.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<Injury>(field(&Injury::playerIden) == p.iden),
                  [](Injury& i) { i.type = "Concussion"; });
    });
    // Two weeks is below the length that offers the reserve, so what is tested is the concussion
    // itself: the change button goes and a dismiss button appears. The expected return is week 1 +
    // 2 = 3.
    p = change(p.iden, [](PlayerNew& x) { x.injuryLen = 2; });
    card.refreshPlayerCard();
    EXPECT_EQ(title(card, "injUpdateBut"), "OUT   ");
    EXPECT_FALSE(shown(card, "injuryPopupChangeBut"));
    EXPECT_TRUE(shown(card, "injuryPopupDismissBut"));
    EXPECT_EQ(text(card, "injuryPopupUpdate"),
              p.fullName() +
                  " is unable to play until clearing concussion protocol. I'd expect he'll be "
                  "available week 3");
    // The player's injuryFlag stays set while his records go, which leaves an injured player with
    // nothing to describe the injury. The popup must fall back to its default text and an empty
    // type.
    store().write([&](WriteTx& tx) { tx.removeAll<Injury>(field(&Injury::playerIden) == p.iden); });
    card.refreshPlayerCard();
    EXPECT_EQ(text(card, "injuryPopupUpdate"), "No information");
    EXPECT_EQ(text(card, "injuryPopupType"), "");

    // Another club's injured player shows his length, and no button.
    PlayerNew other =
        player(field(&PlayerNew::team) != user && field(&PlayerNew::team) != "Free Agent" &&
               field(&PlayerNew::retireYear) == Int{0} &&
               field(&PlayerNew::draftSeason) < gameState().curSeason);
    // Only the player's own fields are changed and no Injury record is added, so the length on the
    // strip has to come from the player. Six weeks would offer the reserve at the user's club, but
    // here the button stays hidden.
    other = change(other.iden, [](PlayerNew& x) {
        x.injuryFlag = true;
        x.injuryLen = 6;
    });
    // Pushed on another tab, so the first card stays on its own navigation stack. open() also
    // makes this player the selected one.
    PlayerVC& theirs = open(other, officeTab);
    EXPECT_EQ(text(theirs, "playerInjLen"), "6");
    EXPECT_FALSE(shown(theirs, "injUpdateBut"));
    EXPECT_TRUE(shown(theirs, "tradePlayerView"));
    EXPECT_EQ(title(theirs, "tradePlayerView"), "MAKE TRADE OFFER");
    EXPECT_EQ(text(theirs, "potentialStatement"), "UNKNOWN");
}

TEST_F(PlayerCardPanels, AFreeAgent) {
    const PlayerNew p =
        player(field(&PlayerNew::team) == "Free Agent" && field(&PlayerNew::retireYear) == Int{0});
    PlayerVC& card = open(p);
    EXPECT_EQ(text(card, "playerTeam"), "Free Agent");
    auto* face = card.outlet<FaceStack>("playerFace");
    EXPECT_EQ(face->shirtBase()->tintColor, Color::systemLightGray());
    EXPECT_EQ(face->neckBase()->tintColor, Color::white());
    // A free agent has no club record to take a colour from, so the bar is compared with
    // playerTeamColor, while his shirt is plain light gray.
    EXPECT_EQ(card.navigationItem().standardAppearance->backgroundColor,
              uiColor(playerTeamColor(p)));
    EXPECT_EQ(text(card, "potentialStatement"), "UNKNOWN");
    EXPECT_EQ(card.outlet<ImageView>("potentialCircle")->tintColor, Color::systemLightGray());
    for (const char* name : {"coachingUnknown", "teamMentorUnknown", "personalityUnknown"})
        EXPECT_TRUE(shown(card, name)) << name;
    EXPECT_FALSE(shown(card, "ReleaseButtonView"));
    EXPECT_FALSE(shown(card, "tradePlayerView"));
    EXPECT_EQ(title(card, "MakeOfferButtonView"), "OFFER");
    EXPECT_TRUE(shown(card, "MakeOfferButtonView"));
    // A free agent's length of 0 is shown as a number; a retired player with the same length shows
    // "-" instead.
    EXPECT_EQ(text(card, "contYears"), "0");
    EXPECT_EQ(card.outlet<TableView>("contractTable")->numberOfRows(0), 0);
    // Called only to switch to the career view; the shape it returns is not needed.
    gridShape(card, 1);
    // The total is the last row, found from the row count because the number of seasons above it
    // is not fixed here.
    EXPECT_EQ(gridCell(card, grid(card).numberOfSections() - 1, 0)->backgroundColor,
              Color::systemLightGray());
    // In free agency's first stages he takes no offer from the card.
    gameState().curWeek = 0;
    // The offer button was visible in week 1 for the same player, so these two values alone make
    // it disappear after the refresh.
    gameState().curPreSeasonWeek = 2;
    card.refreshPlayerCard();
    EXPECT_FALSE(shown(card, "MakeOfferButtonView"));
}

// Retires a veteran through the store: the team name, the retirement year and an empty contract
// are set together before the card opens.
TEST_F(PlayerCardPanels, ARetiredPlayer) {
    const PlayerNew p = change(veteran().iden, [&](PlayerNew& x) {
        x.team = "Retired";
        x.retireYear = gameState().curSeason;
        x.length = 0;
    });
    PlayerVC& card = open(p);
    EXPECT_EQ(text(card, "playerStatus"), "RETIRED");
    EXPECT_EQ(card.outlet<Label>("playerStatus")->textColor, Color::systemDarkGray());
    // The rating shown is his best ALLavg among his Skill records, not curRatingOVR, which is why
    // the label beside it reads "PEAK". Sorting with false puts the highest first, and the query
    // must find at least one record because the result is dereferenced.
    const Skill best =
        *store().first<Skill>(field(&Skill::playerIden) == p.iden, {by(&Skill::ALLavg, false)});
    EXPECT_EQ(text(card, "playerRatingOVR"), std::to_string(best.ALLavg));
    EXPECT_EQ(text(card, "playerRatingOVRChange"), "OVR");
    EXPECT_EQ(text(card, "playerDevSpd"), "PEAK");
    EXPECT_EQ(text(card, "contYears"), "-");
    EXPECT_EQ(text(card, "relCost"), "");
    EXPECT_EQ(text(card, "tradeStatus"), "");
    EXPECT_EQ(text(card, "plyrStatement"),
              "My legs have gone. I'm coming out of retirement for no-one!");
    EXPECT_FALSE(shown(card, "ReleaseButtonView"));
    EXPECT_FALSE(shown(card, "MakeOfferButtonView"));
    EXPECT_FALSE(shown(card, "tradePlayerView"));
    // He retired this season: his career ends with the season before, which the save never had.
    EXPECT_EQ(gridShape(card, 1).first, 3);

    // One who retired long before the save's first season shows his totals all the same.
    change(p.iden, [](PlayerNew& x) { x.retireYear = 2015; });
    // The refresh picks up the new year from the store. A retirement before the first season
    // leaves no seasons to list, and the row count must stay at 3 rather than shrink with the span
    // of years.
    card.refreshPlayerCard();
    EXPECT_EQ(gridShape(card, 1).first, 3);
    EXPECT_EQ(card.outlet<TableView>("contractTable")->numberOfRows(0), 0);
}

}  // namespace
}  // namespace ostrel::testing
