// The league player lists through the kit: each list kind, the position groups and the team
// filter, the sort keys, the name search, the pick list, the ranges and their held steppers,
// and a row leading on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "player_list_fixture.h"
#include "tables/league_layout.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/run_loop.h"
#include "ui/kit/search_bar.h"
#include "ui/look/list_texts.h"
#include "ui/player/filter_player_vc.h"
#include "ui/trade/trade_pick_detail_vc.h"

namespace ostrel::testing {
namespace {

// Checks the league's player and pick lists by opening them in each mode and sending the same
// touch messages a user's taps would cause. The expected content is worked out afresh from the
// store and compared with what the list shows. Two lists matter throughout: allPlayersFiltered
// holds the result of the last filter run, and allPlayersFilteredSrc is what the table shows after
// the name search has narrowed it. Choosing a position group, releasing a range stepper or
// returning from another screen runs the filter; choosing a sort key does not. The final test
// covers the one-line filter summaries without any screen.
std::vector<std::string> idens(const std::vector<ListedPlayer>& list) {
    std::vector<std::string> out;
    for (const ListedPlayer& p : list) out.push_back(p.iden);
    return out;
}

// The stored players the list's filter admits, in the store's order.
std::vector<PlayerNew> expectedPlayers(const AllPlayersListVC& list,
                                       const std::function<bool(const PlayerNew&)>& keep) {
    using K = AllPlayersListVC::RangeKind;
    // Both ends count as inside. The bounds are read from the list under test, so the expectation
    // follows whatever ranges it has at the moment of the call.
    auto within = [&](K kind, Int v) {
        return list.range(kind).minAmt <= v && v <= list.range(kind).maxAmt;
    };
    std::vector<PlayerNew> out;
    // A player's cap value is his salary plus his guarantee; this sum must match what the list
    // itself compares with the cap range.
    for (const PlayerNew& p : store().fetch<PlayerNew>())
        if (keep(p) && within(K::age, p.age) && within(K::cap, p.eSalary + p.eGuarantee) &&
            within(K::rating, p.curRatingOVR))
            out.push_back(p);
    return out;
}

// The same for stored records, so that an expected list and a shown one can be compared as plain
// idens.
std::vector<std::string> idens(const std::vector<PlayerNew>& list) {
    std::vector<std::string> out;
    for (const PlayerNew& p : list) out.push_back(p.iden);
    return out;
}

// False for "Free Agent": teamNameList holds the clubs only, while teamFilterList has the free
// agents too.
bool isClub(const std::string& team) {
    return std::find(teamNameList.begin(), teamNameList.end(), team) != teamNameList.end();
}

// Reads the line a filter table shows for its current choice. The table must have a visible first
// row with a FilterPlayerCellVC in it, as neither is checked here.
std::string summary(AllPlayersListVC& list, const std::string& table) {
    auto* cell = dynamic_cast<FilterPlayerCellVC*>(
        list.outlet<TableView>(table)->visibleRows().front().cell);
    return table == "teamFilterTable" ? cell->temLabel->text : cell->posLabel->text;
}

TEST_F(PlayerListTest, EachListKindShowsItsPlayers) {
    // Two players of clubs and a free agent on the trade block.
    std::vector<std::string> onBlock;
    for (const auto& q : {field(&PlayerNew::team) == std::string("KPT"),
                          field(&PlayerNew::team) == std::string("SAV"),
                          field(&PlayerNew::team) == std::string("Free Agent")}) {
        const auto p = store().first<PlayerNew>(q && field(&PlayerNew::age) < 30 &&
                                                field(&PlayerNew::eSalary) > 0);
        // Stops the test if the league has no such player, before the result is dereferenced.
        ASSERT_TRUE(p);
        onBlock.push_back(p->iden);
    }
    changePlayers(field(&PlayerNew::iden).in(onBlock), [](PlayerNew& p) { p.tradeBlock = true; });

    AllPlayersListVC& free = open("Free");
    EXPECT_EQ(free.navigationItem().title, "LEAGUE PLAYERS");
    EXPECT_EQ(summary(free, "teamFilterTable"), "FREE AGENTS ONLY");
    EXPECT_EQ(summary(free, "posFilterTable"), "ALL POSITIONS");
    // Opening the list uses up the mode, which is why a later opening cannot inherit it.
    EXPECT_TRUE(selection().playerListMode.empty());
    // The offers bar gets its room through its first constraint: 50 in the free agents' list, 0 in
    // the trade block.
    EXPECT_EQ(free.outlet<View>("freeOffersBar")->constraints().front()->constant(), 50);
    const auto freeAgents =
        expectedPlayers(free, [](const PlayerNew& p) { return p.team == "Free Agent"; });
    // Without this, two empty lists would compare equal and prove nothing.
    ASSERT_GT(freeAgents.size(), 10u);
    std::vector<std::string> listed = idens(free.allPlayersFilteredSrc());
    std::vector<std::string> wanted = idens(freeAgents);
    // Only the membership is compared here, so both sides are sorted by iden first.
    std::ranges::sort(listed);
    std::ranges::sort(wanted);
    EXPECT_EQ(listed, wanted);  // the one on the trade block among them
    EXPECT_EQ(free.outlet<Button>("viewFilterPlyrs")->title,
              "VIEW " + std::to_string(wanted.size()) + " PLAYERS");

    AllPlayersListVC& block = open("TradeBlock", true);
    EXPECT_EQ(block.navigationItem().title, "TRADE BLOCK");
    EXPECT_EQ(summary(block, "teamFilterTable"), "FREE AGENTS + ALL TEAMS");
    listed = idens(block.allPlayersFilteredSrc());
    std::ranges::sort(listed);
    std::ranges::sort(onBlock);
    // Equality also shows that nobody else is listed, so the league must start with no other
    // player in range on the block.
    EXPECT_EQ(listed, onBlock);
    EXPECT_EQ(block.outlet<View>("freeOffersBar")->constraints().front()->constant(), 0);

    // The league list: every club's players and the free agents, the trade block no matter.
    AllPlayersListVC& league = open("");
    EXPECT_EQ(league.navigationItem().title, "LEAGUE PLAYERS");
    EXPECT_FALSE(selection().playerListTradeBlockOnly);
    const auto everyone = expectedPlayers(
        league, [](const PlayerNew& p) { return p.team == "Free Agent" || isClub(p.team); });
    EXPECT_EQ(league.allPlayersFilteredSrc().size(), everyone.size());
    for (const ListedPlayer& p : league.allPlayersFilteredSrc())
        ASSERT_TRUE(p.team == "Free Agent" || isClub(p.team)) << p.team;
    // Kept in a variable because the set needs a begin and an end of the same vector; two calls of
    // idens would give iterators of two different ones.
    const std::vector<std::string> everyIden = idens(everyone);
    const std::set<std::string> all(everyIden.begin(), everyIden.end());
    for (const std::string& iden : onBlock) EXPECT_TRUE(all.contains(iden));

    // A mode is read once: the next opening without one lists the league.
    open("Free");
    // Opens the list again without setting a mode, unlike open.
    AllPlayersListVC& again = reopen();
    EXPECT_EQ(summary(again, "teamFilterTable"), "FREE AGENTS + ALL TEAMS");
}

TEST_F(PlayerListTest, ThePickListShowsOnlyOpenPicksInDraftOrder) {
    // The first round of the first draft is used.
    store().write([](WriteTx& tx) {
        // Sorting by season makes the first pick found one of the earliest draft, whatever year
        // the league is in.
        const Int first = tx.first<DraftPickNew>({}, {by(&DraftPickNew::season)})->season;
        for (DraftPickNew* pick : tx.query<DraftPickNew>(field(&DraftPickNew::season) == first &&
                                                         field(&DraftPickNew::round) == 1))
            tx.update(*pick, [](DraftPickNew& p) { p.complete = true; });
    });
    AllPlayersListVC& list = open("Picks");
    EXPECT_EQ(list.navigationItem().title, "TEAM PICKS");
    EXPECT_TRUE(list.picksList());
    EXPECT_TRUE(list.outlet<View>("posSegBar")->hidden);
    EXPECT_TRUE(list.outlet<View>("searchPlayers")->hidden);
    // Positions, search and the filter button apply to players only, so the pick list hides the
    // first two and disables the third.
    EXPECT_FALSE(list.navigationItem().rightButtons().front()->enabled);
    const auto& picks = list.allPicks();
    EXPECT_EQ(static_cast<Int>(picks.size()),
              store().count<DraftPickNew>(field(&DraftPickNew::complete) == false));
    // Orders by season, then by place within the draft. With pick numbers from 1 to 32, the last
    // pick of round 1 is 64 and the first of round 2 is 65, so rounds do not overlap.
    auto place = [](const DraftPickNew& p) {
        return std::tuple(p.season, p.round * 32 + p.pickNum);
    };
    // Comparing each pick with the one before it is enough to prove the whole order.
    for (std::size_t i = 1; i < picks.size(); ++i) ASSERT_LE(place(picks[i - 1]), place(picks[i]));
    // Round 1 of the earliest season was completed above, so the list has to begin with that
    // season's second round.
    EXPECT_EQ(picks.front().round, 2);
    EXPECT_EQ(list.outlet<TableView>("allPlayerTable")->numberOfRows(0),
              static_cast<int>(picks.size()));

    // A pick's row leads to the pick's page.
    ASSERT_TRUE(send({{"type", "select"}, {"id", "allPlayerTable"}, {"section", 0}, {"row", 1}}));
    // The row number and the index in allPicks must agree, or a tap would open a different pick.
    EXPECT_EQ(selection().selectedPick.iden, picks[1].iden);
    EXPECT_NE(dynamic_cast<TradePickDetailVC*>(nav->topViewController()), nullptr);

    // With no pick open the list says so, and shows no players in their place.
    store().write([](WriteTx& tx) {
        for (DraftPickNew* pick : tx.query<DraftPickNew>())
            tx.update(*pick, [](DraftPickNew& p) { p.complete = true; });
    });
    AllPlayersListVC& none = open("Picks");
    EXPECT_EQ(none.outlet<TableView>("allPlayerTable")->numberOfRows(0), 0);
    EXPECT_FALSE(none.outlet<Label>("emptyListLabel")->hidden);
    EXPECT_EQ(none.outlet<Label>("emptyListLabel")->text, "NO OPEN PICKS");
}

TEST_F(PlayerListTest, PositionGroupsAndTheTeamFilter) {
    AllPlayersListVC& list = open("Free");
    // Segment 5 stands for a group of three positions, which the filter stores in this order and
    // the summary repeats.
    ASSERT_TRUE(send({{"type", "segment"}, {"id", "posSegBar"}, {"index", 5}}));
    EXPECT_EQ(playerListFilter().playerFilterPositions,
              (std::vector<std::string>{"OT", "C", "OG"}));
    EXPECT_EQ(summary(list, "posFilterTable"), "OT, C, OG");
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(list.allPlayersFilteredSrc().empty());
    for (const ListedPlayer& p : list.allPlayersFilteredSrc()) {
        ASSERT_TRUE(p.basePosition == "OT" || p.basePosition == "C" || p.basePosition == "OG");
        ASSERT_EQ(p.team, "Free Agent");
    }

    // The team filter: only the free agents ticked, as the list opened.
    ASSERT_TRUE(send({{"type", "select"}, {"id", "teamFilterTable"}, {"section", 0}, {"row", 0}}));
    auto* filter = dynamic_cast<FilterPlayerVC*>(nav->topViewController());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(playerListFilter().playerFilterMode, "TEAM");
    auto* table = filter->outlet<TableView>("filterTable");
    // One row for each entry of teamFilterList, with the free agents in row 0 and the clubs after
    // them.
    EXPECT_EQ(table->numberOfRows(0), 33);
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::set<IndexPath>{{0, 0}}));
    // The same button is read after each step, so its title shows how it follows the ticks.
    Button* select = filter->navigationItem().rightButtons().front().get();
    EXPECT_EQ(select->title, "Select All");

    select->sendTap();
    EXPECT_EQ(select->title, "Deselect All");
    EXPECT_EQ(table->indexPathsForSelectedRows().size(), 33u);
    EXPECT_EQ(teamFilterSummary(playerListFilter().playerFilterTeams), "FREE AGENTS + ALL TEAMS");
    ASSERT_TRUE(
        send({{"type", "select"}, {"id", "filterTable"}, {"section", 0}, {"row", 0}}));  // untick
    // One missing tick is enough to turn the title back, so the next tap selects all again instead
    // of clearing.
    EXPECT_EQ(select->title, "Select All");
    EXPECT_EQ(teamFilterSummary(playerListFilter().playerFilterTeams), "ALL TEAMS");
    // Ticks keep the order they were made in.
    select->sendTap();
    select->sendTap();
    EXPECT_TRUE(playerListFilter().playerFilterTeams.empty());
    for (int row : {5, 2})
        ASSERT_TRUE(
            send({{"type", "select"}, {"id", "filterTable"}, {"section", 0}, {"row", row}}));
    EXPECT_EQ(
        playerListFilter().playerFilterTeams,
        (std::vector<std::string>{std::string(teamFilterList[5]), std::string(teamFilterList[2])}));
    EXPECT_EQ(table->cellForRow({0, 5})->accessory, "checkmark");
    // Two rows are ticked now, so again one tap fills the table and the next empties it.
    select->sendTap();
    select->sendTap();

    // Back with nothing chosen: an empty list.
    nav->pop();
    // Coming back runs the filter with the new choice. No team chosen means no players, not all of
    // them.
    EXPECT_TRUE(list.allPlayersFilteredSrc().empty());
    EXPECT_EQ(list.outlet<Button>("viewFilterPlyrs")->title, "VIEW 0 PLAYERS");
    EXPECT_EQ(summary(list, "teamFilterTable"), "NONE SELECTED");

    // The position summary opens the positions.
    ASSERT_TRUE(send({{"type", "select"}, {"id", "posFilterTable"}, {"section", 0}, {"row", 0}}));
    EXPECT_EQ(playerListFilter().playerFilterMode, "POS");
    filter = dynamic_cast<FilterPlayerVC*>(nav->topViewController());
    ASSERT_NE(filter, nullptr);
    // The three ticks are the positions the segment had set: both controls work on the same
    // filter.
    EXPECT_EQ(filter->outlet<TableView>("filterTable")->indexPathsForSelectedRows().size(), 3u);
}

TEST_F(PlayerListTest, SortKeysApplyAtTheNextFilterRun) {
    AllPlayersListVC& list = open("");
    struct Case {
        const char* button;
        const char* key;
        std::function<bool(const ListedPlayer&, const ListedPlayer&)> before;
    };
    // Age and cap value rise from the smallest, while the rating starts with the best.
    const Case cases[] = {
        {"ageSortButton", "Age", [](auto& a, auto& b) { return a.age < b.age; }},
        {"capSortButton", "Cap", [](auto& a, auto& b) { return a.capValue < b.capValue; }},
        {"ratSortButton", "Rat", [](auto& a, auto& b) { return a.curRatingOVR > b.curRatingOVR; }},
    };
    // Filled in the first pass and used again in the later ones, as each pass lists the same
    // receivers.
    std::vector<ListedPlayer> storeOrder;
    for (const Case& c : cases) {
        const auto shown = idens(list.allPlayersFilteredSrc());
        ASSERT_TRUE(tap(c.button));
        EXPECT_EQ(list.playerListSortKey(), c.key);
        EXPECT_EQ(list.outlet<Button>(c.button)->titleColor, Color::white());
        // The tap changes the key and the button's colour but leaves the list alone.
        EXPECT_EQ(idens(list.allPlayersFilteredSrc()), shown);  // not yet
        // Choosing a segment runs the filter, and with it the new sort. In the second and third
        // pass the same segment is sent again, which must run it too.
        ASSERT_TRUE(send({{"type", "segment"}, {"id", "posSegBar"}, {"index", 3}}));
        if (storeOrder.empty()) {
            storeOrder = list.allPlayersFilteredSrc();
            // The store's own order: by the stored players' sequence.
            std::vector<std::string> order;
            for (const PlayerNew& p :
                 store().fetch<PlayerNew>(field(&PlayerNew::basePosition) == std::string("WR")))
                order.push_back(p.iden);
            // The projection gives each player his position in the stored sequence, which undoes
            // the age sort of the first pass.
            std::ranges::sort(storeOrder, {}, [&](const ListedPlayer& p) {
                return std::ranges::find(order, p.iden) - order.begin();
            });
        }
        std::vector<ListedPlayer> wanted = storeOrder;
        // Stable, because players with equal keys must keep the store's order: two receivers of
        // the same age appear in the sequence they are stored in. An ordinary sort could swap them
        // and fail at random.
        std::ranges::stable_sort(wanted, c.before);
        EXPECT_EQ(idens(list.allPlayersFilteredSrc()), idens(wanted)) << c.key;
    }
}

// A name is found however its accents are written: typed as letters of their own it finds one
// stored as base letters and combining marks, and the other way round.
TEST_F(PlayerListTest, TheNameSearchFindsANameHoweverItsAccentsAreWritten) {
    // A copy, so the two idens can still be picked from it whatever the list does later. Rows 3
    // and 7 give two different players.
    const std::vector<ListedPlayer> listed = open("").allPlayersFiltered();
    const std::string decomposed = listed[3].iden, composed = listed[7].iden;
    changePlayers(field(&PlayerNew::iden) == decomposed,
                  [](PlayerNew& p) { p.surname = "Nu\u0303n\u0303ez"; });
    changePlayers(field(&PlayerNew::iden) == composed, [](PlayerNew& p) { p.surname = "Ñúñez"; });
    // Reopened so that the list reads the changed surnames.
    AllPlayersListVC& list = reopen();
    ASSERT_TRUE(tap("filtSrchBut"));
    // Each text is written in the form its player is not stored in, and in another case. The two
    // names differ only in the accent on the u, a tilde or an acute, so finding exactly one player
    // shows that accents still count.
    const std::pair<const char*, std::string> cases[] = {
        {"nũñez", decomposed},
        {"N\u0303U\u0301N\u0303EZ", composed},
    };
    for (const auto& [typed, found] : cases) {
        ASSERT_TRUE(send({{"type", "type"}, {"id", "searchPlayers/searchField"}, {"text", typed}}));
        EXPECT_EQ(idens(list.allPlayersFilteredSrc()), std::vector<std::string>{found}) << typed;
    }
}

TEST_F(PlayerListTest, TheNameSearchNarrowsTheFilteredList) {
    AllPlayersListVC& list = open("");
    ASSERT_TRUE(tap("filtSrchBut"));
    // The button swaps the position groups for the search bar, and this flag is false while the
    // bar is in their place.
    EXPECT_FALSE(list.filtFlag());
    EXPECT_TRUE(list.outlet<View>("posSegBar")->hidden);
    EXPECT_FALSE(list.outlet<View>("searchPlayers")->hidden);
    // A copy, because the shown list changes with each text typed below. His forename needs at
    // least two letters for the cut that follows; a short surname is simply taken whole.
    const ListedPlayer target = list.allPlayersFiltered()[10];
    // The end of his forename, a blank and the start of his surname, in any case.
    std::string text =
        target.forename.substr(target.forename.size() - 2) + " " + target.surname.substr(0, 3);
    // Upper case proves that the search ignores case. A player stored as "Sample Player" would be
    // searched for as "LE PLA", which matches only if forename and surname are joined by a blank.
    std::ranges::transform(text, text.begin(), ::toupper);
    auto type = [&](const std::string& t) {
        return send({{"type", "type"}, {"id", "searchPlayers/searchField"}, {"text", t}});
    };
    ASSERT_TRUE(type(text));
    // A reference to the list's own vector, not a copy, so the size checks further down see the
    // state after each later step.
    const auto& found = list.allPlayersFilteredSrc();
    // Fewer than before shows that the text really narrowed the list; the next check shows that
    // the player looked for survived.
    EXPECT_LT(found.size(), list.allPlayersFiltered().size());
    const std::vector<std::string> foundIdens = idens(found);
    EXPECT_NE(std::ranges::find(foundIdens, target.iden), foundIdens.end());
    // Narrowing keeps the list's order.
    std::vector<std::string> inOrder;
    // Walks the unsearched list and keeps the players found, which gives the order the narrowed
    // list must have.
    for (const ListedPlayer& p : list.allPlayersFiltered())
        if (std::ranges::find(foundIdens, p.iden) != foundIdens.end()) inOrder.push_back(p.iden);
    EXPECT_EQ(foundIdens, inOrder);
    ASSERT_TRUE(type(""));
    EXPECT_EQ(found.size(), list.allPlayersFiltered().size());

    // Cancel empties the bar and shows the whole list.
    ASSERT_TRUE(type(target.surname));
    ASSERT_TRUE(send({{"type", "cancel"}, {"id", "searchPlayers"}}));
    EXPECT_EQ(list.outlet<SearchBar>("searchPlayers")->text(), "");
    EXPECT_EQ(found.size(), list.allPlayersFiltered().size());

    // A position group chosen after a search lists the whole group; the text stays in the
    // hidden bar. Coming back from another screen filters again too.
    ASSERT_TRUE(type(target.surname));
    // A second tap brings the position groups back, since a hidden bar takes no touch.
    ASSERT_TRUE(tap("filtSrchBut"));
    ASSERT_TRUE(send({{"type", "segment"}, {"id", "posSegBar"}, {"index", 0}}));
    EXPECT_EQ(found.size(), list.allPlayersFiltered().size());
    EXPECT_EQ(list.outlet<SearchBar>("searchPlayers")->text(), target.surname);
    ASSERT_TRUE(tap("filtSrchBut"));
    ASSERT_TRUE(type(target.surname));
    ASSERT_TRUE(send({{"type", "select"}, {"id", "allPlayerTable"}, {"section", 0}, {"row", 0}}));
    nav->pop();
    EXPECT_EQ(found.size(), list.allPlayersFiltered().size());
}

TEST_F(PlayerListTest, ARowOpensThePlayer) {
    AllPlayersListVC& list = open("Free");
    // Copied before the tap, so the comparison does not depend on the list once another screen is
    // on top.
    const ListedPlayer second = list.allPlayersFilteredSrc()[1];
    ASSERT_TRUE(send({{"type", "select"}, {"id", "allPlayerTable"}, {"section", 0}, {"row", 1}}));
    EXPECT_EQ(selection().selectedPlayer.iden, second.iden);
    EXPECT_EQ(selection().selectedPlayer.surname, second.surname);
    EXPECT_FALSE(selection().selectedPlayer.appearance.empty());  // the whole record
    EXPECT_EQ(nav->topViewController()->screenName(), "PlayerVC");
}

// Drives the range buttons as a press, a number of ticks and a release. Time passes only through
// the ticks sent, so a long hold is tested without waiting and with the same steps in each run.
class RangeSteppers : public PlayerListTest {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with its next line. The macro also needs the helper to return void.
    void press(const std::string& id) { ASSERT_TRUE(send({{"type", "press"}, {"id", id}})); }
    void release(const std::string& id) { ASSERT_TRUE(send({{"type", "release"}, {"id", id}})); }
    // `n` ticks of the page holding the button down.
    void ticks(const std::string& id, int n) {
        ASSERT_TRUE(send({{"type", "tick"}, {"id", id}, {"ticks", n}}));
    }
    std::string label(AllPlayersListVC& list, const char* name) {
        return list.outlet<Label>(name)->text;
    }
};

TEST_F(RangeSteppers, TheFilterPanelOpensAndCloses) {
    AllPlayersListVC& list = open("");
    View* panel = list.outlet<View>("filterView");
    // The panel stays in the view tree and is opened and closed through its alpha.
    EXPECT_EQ(panel->alpha, 0);
    // A closed panel takes no touch.
    EXPECT_FALSE(send({{"type", "press"}, {"id", "minAgeIncBut"}}));
    ASSERT_TRUE(tap("filterButton"));
    EXPECT_EQ(panel->alpha, 1);
    // While the panel is open, the bar offers neither the way back nor the filter button; the view
    // button is what closes it.
    EXPECT_TRUE(list.navigationItem().hidesBackButton);
    EXPECT_EQ(list.navigationItem().rightButtons().front()->title, "");
    ASSERT_TRUE(tap("viewFilterPlyrs"));
    EXPECT_EQ(panel->alpha, 0);
    EXPECT_FALSE(list.navigationItem().hidesBackButton);
    EXPECT_EQ(list.navigationItem().rightButtons().front()->title, "Filter");
}

TEST_F(RangeSteppers, ATapStepsOnceAndFiltersOnRelease) {
    AllPlayersListVC& list = open("");
    using K = AllPlayersListVC::RangeKind;
    // On opening, the chosen minimum is the lowest age in the league, which is also the limit the
    // stepper cannot pass.
    const Int youngest = list.range(K::age).minAmt;
    EXPECT_EQ(list.range(K::age).minLimit, youngest);
    ASSERT_TRUE(tap("filterButton"));
    const auto before = idens(list.allPlayersFiltered());
    press("minAgeIncBut");
    // The press itself makes the one step. The next two ticks are a pause that tells a tap from a
    // hold, so the age is still only one higher.
    ticks("minAgeIncBut", 2);
    EXPECT_EQ(list.range(K::age).minAmt, youngest + 1);
    EXPECT_EQ(label(list, "minAgeValue"), std::to_string(youngest + 1));
    // The list follows only at the release.
    EXPECT_EQ(idens(list.allPlayersFiltered()), before);
    release("minAgeIncBut");
    // The minimum is now one above the youngest, so nobody of that age may remain.
    for (const ListedPlayer& p : list.allPlayersFiltered()) ASSERT_GT(p.age, youngest);
    EXPECT_EQ(list.outlet<Button>("viewFilterPlyrs")->title,
              "VIEW " + std::to_string(list.allPlayersFiltered().size()) + " PLAYERS");
    // Ticks after the release must do nothing: the hold is over, even though the page still sends
    // them.
    ticks("minAgeIncBut", 10);
    EXPECT_EQ(list.range(K::age).minAmt, youngest + 1);

    // Reset brings back the league's extent.
    ASSERT_TRUE(tap("resetFilterPlyrsBut"));
    EXPECT_EQ(list.range(K::age).minAmt, youngest);
}

TEST_F(RangeSteppers, AHeldStepperGrowsItsStepsAndStopsAtTheOtherEnd) {
    // A star's terms stretch the cap range well beyond what a long hold covers.
    const auto star = store().first<PlayerNew>(field(&PlayerNew::team) == std::string("HBR"));
    // The 40 ticks below take off 66 million in all, which leaves the maximum at 84 million, clear
    // of the minimum. With a smaller range the steps would be cut short before the last size is
    // reached.
    changePlayers(field(&PlayerNew::iden) == star->iden, [](PlayerNew& p) {
        p.eSalary = 150'000'000;
        p.eGuarantee = 0;
    });
    AllPlayersListVC& list = open("");
    using K = AllPlayersListVC::RangeKind;
    ASSERT_TRUE(tap("filterButton"));
    const Int top = list.range(K::cap).maxAmt;
    const Int bottom = list.range(K::cap).minAmt;
    ASSERT_EQ(top, 150'000'000);
    press("maxCapRedBut");
    std::vector<Int> steps;
    Int last = top;
    // Tick 1 is the press above, so messages are sent from the second one on.
    for (int tick = 1; tick <= 40; ++tick) {
        if (tick > 1) ticks("maxCapRedBut", 1);
        // Each entry is what one tick took off the maximum, and 0 where it stayed.
        steps.push_back(last - list.range(K::cap).maxAmt);
        last = list.range(K::cap).maxAmt;
    }
    // The press steps once and two ticks pause. Ticks 4 to 12 then take 100,000 each, 13 to 22
    // take 500,000, 23 to 32 take 2 million, and 33 to 40 take 5 million.
    std::vector<Int> wanted{100'000, 0, 0};
    wanted.insert(wanted.end(), 9, 100'000);
    wanted.insert(wanted.end(), 10, 500'000);
    wanted.insert(wanted.end(), 10, 2'000'000);
    wanted.insert(wanted.end(), 8, 5'000'000);
    EXPECT_EQ(steps, wanted);
    EXPECT_EQ(label(list, "maxCapValue"), contractMoney(list.range(K::cap).maxAmt));
    // Held on, it stops at the chosen minimum.
    ticks("maxCapRedBut", 200);
    EXPECT_EQ(list.range(K::cap).maxAmt, bottom);
    release("maxCapRedBut");

    // The minimum rating rises to the maximum and no further; the maximum falls to it.
    press("minRatIncBut");
    // More ticks than there are ratings, so the minimum is sure to meet the maximum of 99.
    ticks("minRatIncBut", 100);
    release("minRatIncBut");
    EXPECT_EQ(list.range(K::rating).minAmt, list.range(K::rating).maxAmt);
    EXPECT_EQ(list.range(K::rating).maxAmt, 99);
    press("maxRatRedBut");
    // One press would lower the maximum to 98, below the minimum, so it has to stay.
    release("maxRatRedBut");
    EXPECT_EQ(list.range(K::rating).maxAmt, 99);
}

TEST_F(RangeSteppers, ASecondButtonWhileOneIsHeldStartsNothing) {
    AllPlayersListVC& list = open("");
    using K = AllPlayersListVC::RangeKind;
    ASSERT_TRUE(tap("filterButton"));
    // A copy of the range as it was, to measure the steps against.
    const auto ages = list.range(K::age);
    press("minAgeIncBut");
    press("maxAgeRedBut");
    // The ticks name the second button, yet they move the first one's hold.
    ticks("maxAgeRedBut", 5);
    EXPECT_EQ(list.range(K::age).maxAmt, ages.maxAmt);
    // The touch, two ticks without a step, then one a tick: all of them the first button's.
    EXPECT_EQ(list.range(K::age).minAmt, ages.minAmt + 4);
    // Releasing either stops the hold.
    release("maxAgeRedBut");
    ticks("maxAgeRedBut", 10);
    EXPECT_EQ(list.range(K::age).minAmt, ages.minAmt + 4);
}

TEST_F(ShellTest, RangesOfALeagueWithTooFewPlayersUseTheirDefaults) {
    // Clears any list mode left in the selection, since the screen is built by hand here instead
    // of through open.
    resetSelection();
    auto screen = std::make_shared<AllPlayersListVC>();
    application().setRootViewController(std::make_shared<NavigationController>(screen));
    using K = AllPlayersListVC::RangeKind;
    // With no players to measure, the ranges cannot take the league's extent and use fixed limits
    // instead.
    EXPECT_EQ(screen->range(K::age).minAmt, 18);
    EXPECT_EQ(screen->range(K::age).maxAmt, 40);
    EXPECT_EQ(screen->range(K::cap).minAmt, 200'000);
    EXPECT_EQ(screen->range(K::rating).minAmt, 50);
    EXPECT_EQ(screen->range(K::rating).maxAmt, 99);
    // Labels show millions with one decimal, so 200,000 reads as $0.2m.
    EXPECT_EQ(screen->outlet<Label>("minCapValue")->text, "$0.2m");
    EXPECT_EQ(screen->outlet<Label>("maxCapValue")->text, "$100.0m");
    EXPECT_EQ(screen->outlet<Label>("maxAgeValue")->text, "40");
    // The defaults must not bring up an error or a leftover player: the list is just empty.
    EXPECT_TRUE(screen->allPlayersFilteredSrc().empty());
}

TEST(FilterSummaries, TeamsAndPositionsInOneLine) {
    const std::vector<std::string> allTeams(teamFilterList.begin(), teamFilterList.end());
    const std::vector<std::string> clubs(teamNameList.begin(), teamNameList.end());
    // Also used for the positions further down, where teams holds position names.
    struct Case {
        std::vector<std::string> teams;
        const char* text;
    };
    // The free agents are named first wherever they stand in the list, and the clubs are summed up
    // after them. Two clubs beside them are still named, four are counted. Without free agents
    // three clubs are named, while five become the first one and "4 OTHERS".
    const Case teamCases[] = {
        {allTeams, "FREE AGENTS + ALL TEAMS"},
        {{}, "NONE SELECTED"},
        {{"Free Agent"}, "FREE AGENTS ONLY"},
        {{"KPT", "Free Agent"}, "FREE AGENTS + KPT"},
        {{"Free Agent", "KPT", "HBR"}, "FREE AGENTS + KPT, HBR"},
        {{"Free Agent", "KPT", "HBR", "SAV", "RNR"}, "FREE AGENTS + 4 TEAMS"},
        {{"SAV"}, "SAV"},
        {{"SAV", "HBR"}, "SAV, HBR"},
        {{"SAV", "HBR", "KPT"}, "SAV, HBR, KPT"},
        {clubs, "ALL TEAMS"},
        {{"SAV", "HBR", "KPT", "RNR", "NH"}, "SAV + 4 OTHERS"},
    };
    for (const Case& c : teamCases) EXPECT_EQ(teamFilterSummary(c.teams), c.text);
    // The same limit holds for positions: three are named, and with four only the first is,
    // followed by the number of the rest. All fifteen together have a text of their own.
    const Case positionCases[] = {
        {{"P", "K", "S", "CB", "MLB", "OLB", "DE", "DT", "C", "OG", "OT", "TE", "WR", "RB", "QB"},
         "ALL POSITIONS"},
        {{}, "NONE SELECTED"},
        {{"QB"}, "QB"},
        {{"DE", "DT"}, "DE, DT"},
        {{"OT", "C", "OG"}, "OT, C, OG"},
        {{"QB", "RB", "WR", "TE"}, "QB + 3 OTHERS"},
    };
    for (const Case& c : positionCases) EXPECT_EQ(positionFilterSummary(c.teams), c.text);
}

}  // namespace
}  // namespace ostrel::testing
