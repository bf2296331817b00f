// The menu's lists for the editors: every active player and staff member best rated first, the
// position and club selections, the search, the draft-day refusal and the hand-over of a row.
#include <gtest/gtest.h>

#include "league_fixture.h"
#include "records/selection.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/search_bar.h"
#include "ui/kit/segmented_control.h"
#include "ui/shell/in_game_menu_vc.h"

namespace ostrel::testing {
namespace {

class MenuLists : public LeagueScreenTest {
  protected:
    void SetUp() override {
        LeagueScreenTest::SetUp();
        addPlayer(userCode, named("Ann", "Quill", "QB", 88));
        addPlayer("HBR", named("Bo", "Gard", "OG", 84));
        addPlayer("HBR", named("Cy", "Tack", "OT", 75, "TE"));  // a tackle played at tight end
        addPlayer("Rookie", named("Dee", "Quist", "QB", 70, "QB", 2029, 55));
        addPlayer("Rookie", named("Eli", "Ñúñez", "C", 65, "C", 2029, 90));
        addPlayer("Rookie", named("Fay", "Rook", "TE", 72, "TE", 2029, 55));
        addPlayer("Retired", named("Gus", "Old", "QB", 99), 100);
        retiredIden = store().first<PlayerNew>(field(&PlayerNew::forename) == "Gus")->iden;
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<PlayerNew>(retiredIden), [](PlayerNew& p) { p.retireYear = 2027; });
        });
        addStaff(userCode, "Head Coach", [](StaffNew& s) { s.curRatingOVR = 70; });
        addStaff("HBR", "Head Scout", [](StaffNew& s) { s.curRatingOVR = 90; });
        addStaff("Unallocated", "Off Scout", [](StaffNew& s) { s.curRatingOVR = 80; });
        tabs = showClubTabs();
        application().tree();
        application().handleEvent({{"type", "tap"}, {"id", "menuBut"}});
        menu = dynamic_cast<InGameMenuVC*>(application().visibleScreen());
        ASSERT_NE(menu, nullptr);
    }
    static std::function<void(PlayerNew&)> named(std::string forename, std::string surname,
                                                 std::string base, Int rating,
                                                 std::string position = "", Int draftSeason = 2026,
                                                 Int collegeScore = 0) {
        return [=](PlayerNew& p) {
            p.forename = forename, p.surname = surname, p.basePosition = base;
            p.position = position.empty() ? base : position;
            p.curRatingOVR = rating, p.draftSeason = draftSeason;
            p.userCollegeScore = collegeScore;
        };
    }
    std::vector<std::string> players() {
        std::vector<std::string> out;
        for (const PlayerNew& p : menu->shownPlayers()) out.push_back(p.forename);
        return out;
    }
    std::vector<std::string> staff() {
        std::vector<std::string> out;
        for (const StaffNew& s : menu->shownStaff()) out.push_back(s.team);
        return out;
    }
    SegmentedControl& positions() { return *menu->outlet<SegmentedControl>("posSelectSeg"); }
    std::shared_ptr<MyTeamTabBarVC> tabs;
    InGameMenuVC* menu = nullptr;
    std::string retiredIden;
};

TEST_F(MenuLists, SelectionsByPositionClubAndProspects) {
    // At first every active player, prospects too, best rated first; the retired never.
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "Bo", "Cy", "Fay", "Dee", "Eli"}));
    // Any change leaves the prospects out unless asked for.
    positions().choose(0);
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));
    positions().choose(5);  // the line, by base position
    EXPECT_EQ(players(), (std::vector<std::string>{"Bo", "Cy"}));
    positions().choose(0);
    menu->rookieTmOnlyAct();  // by the user's college grade, then rating
    EXPECT_EQ(players(), (std::vector<std::string>{"Eli", "Fay", "Dee"}));
    EXPECT_EQ(menu->outlet<ImageView>("rookieTmCheck")->symbol, "checkmark.square.fill");
    menu->userTmOnlyAct();  // turns the prospects off
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(menu->outlet<ImageView>("rookieTmCheck")->symbol, "square");
    EXPECT_EQ(menu->outlet<Label>("userTmOnlyLabel")->text, "RNR Players");
    menu->userTmOnlyAct();
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "Bo", "Cy"}));

    // Staff: first everybody active; after a change only clubs and free agents.
    menu->editStaffAct();
    EXPECT_EQ(staff(), (std::vector<std::string>{"HBR", "Unallocated", "RNR"}));
    menu->outlet<SegmentedControl>("posSelectSegStaff")->choose(5);
    EXPECT_EQ(staff(), (std::vector<std::string>{"HBR"}));
    menu->outlet<SegmentedControl>("posSelectSegStaff")->choose(0);
    EXPECT_EQ(staff(), (std::vector<std::string>{"HBR", "RNR"}));
    menu->userTmOnlyActStaff();
    EXPECT_EQ(staff(), (std::vector<std::string>{"RNR"}));
}

TEST_F(MenuLists, SearchNarrowsTheSelection) {
    auto* search = menu->outlet<SearchBar>("searchPlayers");
    EXPECT_TRUE(search->hidden);
    menu->filtSrchAct();
    EXPECT_FALSE(search->hidden);
    EXPECT_TRUE(positions().hidden);
    EXPECT_EQ(menu->outlet<Button>("filtSrchBut")->symbol, "slider.horizontal.3");
    auto type = [&](const std::string& text) {
        search->setText(text);
        menu->searchPlayersTextDidChange(text);
    };
    type("QUI");
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann", "Dee"}));
    type("2029");
    EXPECT_EQ(players(), (std::vector<std::string>{"Fay", "Dee", "Eli"}));
    type("hbr");
    EXPECT_EQ(players(), (std::vector<std::string>{"Bo", "Cy"}));
    type("ñúñez");  // case set aside for every letter, accented ones too
    EXPECT_EQ(players(), (std::vector<std::string>{"Eli"}));
    type("hbr");

    // Choosing a row of the narrowed list hands over that record.
    menu->editAct();
    menu->outlet<TableView>("allPlayerTable")->tapRow({0, 1});
    EXPECT_EQ(selection().selectedPlayer.forename, "Cy");
    EXPECT_EQ(application().visibleScreen()->title, "EDIT PLAYER");
    menu->navigationController()->pop();

    // A new selection shows whole, though the bar keeps its text; cancel restores the list.
    positions().choose(1);
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann"}));
    EXPECT_EQ(search->text(), "hbr");
    search->searchField().becomeFirstResponder();
    menu->searchPlayersCancel();
    EXPECT_EQ(search->text(), "");
    EXPECT_FALSE(search->searchField().editing);
    EXPECT_EQ(players(), (std::vector<std::string>{"Ann"}));
}

// A hidden panel's list has no rows, so the page of the settings is sent without the league's
// players and staff; each list fills as its panel shows.
TEST_F(MenuLists, OnlyTheShownPanelsListHasRows) {
    auto* players = menu->outlet<TableView>("allPlayerTable");
    auto* staffTable = menu->outlet<TableView>("allStaffTable");
    const auto rows = [&] {
        return std::pair{menu->numberOfRows(*players, 0), menu->numberOfRows(*staffTable, 0)};
    };
    EXPECT_EQ(rows(), (std::pair{0, 0}));
    menu->editAct();
    EXPECT_EQ(rows(), (std::pair{6, 0}));
    menu->editStaffAct();
    EXPECT_EQ(rows(), (std::pair{0, 3}));
    menu->dispAct();
    EXPECT_EQ(rows(), (std::pair{0, 0}));
}

TEST_F(MenuLists, EditedRowsKeepTheirPlaceAndTheDraftClosesThePlayerList) {
    menu->editAct();
    EXPECT_FALSE(menu->view().find("editView")->hidden);
    auto* table = menu->outlet<TableView>("allPlayerTable");
    table->tapRow({0, 0});  // Ann, to the editor
    store().write([&](WriteTx& tx) {
        tx.update(*tx.find<PlayerNew>(selection().selectedPlayer.iden),
                  [](PlayerNew& p) { p.curRatingOVR = 60; });
    });
    menu->navigationController()->pop();
    auto* first = dynamic_cast<StaffPlayersCellVC*>(table->cellForRow({0, 0}));
    EXPECT_EQ(first->playerRatingLabel->text, "60");  // new figures, same place
    EXPECT_EQ(players().front(), "Ann");
    EXPECT_EQ(first->playerSecHeadLabel->text, userCode);  // the summary line

    // Draft day: the player list is refused, the staff list opens.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 6;
    menu->diffAct();
    menu->editAct();
    ASSERT_NE(application().currentAlert(), nullptr);
    EXPECT_EQ(application().currentAlert()->alertTitle(), "Not Now!");
    EXPECT_EQ(application().currentAlert()->message(),
              "You can't edit rosters during the draft. Try again next week.");
    application().currentAlert()->tap("Ok");
    EXPECT_FALSE(menu->view().find("diffView")->hidden);
    EXPECT_TRUE(menu->view().find("editView")->hidden);
    menu->editStaffAct();
    EXPECT_FALSE(menu->view().find("editStaffView")->hidden);
    menu->outlet<TableView>("allStaffTable")->tapRow({0, 0});
    EXPECT_EQ(application().visibleScreen()->title, "EDIT STAFF");
    EXPECT_EQ(selection().selectedStaff.team, "HBR");
}

// The editors' way back: a person renamed and saved is found by his new name at once, in
// the list and the search alike, and no longer by the old one.
TEST_F(MenuLists, TheSearchFindsAPersonJustRenamed) {
    auto renameFirstRow = [&](const std::string& table, const std::string& surname) {
        menu->outlet<TableView>(table)->tapRow({0, 0});
        ViewController* editor = application().visibleScreen();
        ASSERT_NE(editor, menu);
        TextField& field = *editor->outlet<TextField>("surnameField");
        field.handleEvent({{"type", "type"}, {"text", surname}});
        field.handleEvent({{"type", "return"}});
        // The save leaves the editor, and its buttons with it.
        Button* save = nullptr;
        for (const auto& b : editor->navigationItem().rightButtons())
            if (b->name() == "saveBut") save = b.get();
        ASSERT_NE(save, nullptr);
        save->sendTap();
        ASSERT_EQ(application().visibleScreen(), menu);
    };
    menu->editAct();
    menu->filtSrchAct();
    auto* search = menu->outlet<SearchBar>("searchPlayers");
    auto find = [&](const std::string& text) {
        search->setText(text);
        menu->searchPlayersTextDidChange(text);
        return players();
    };
    EXPECT_EQ(find("quill"), std::vector<std::string>{"Ann"});
    renameFirstRow("allPlayerTable", "Vale");
    EXPECT_EQ(find("vale"), std::vector<std::string>{"Ann"});
    EXPECT_EQ(find("quill"), std::vector<std::string>{});
    find("");
    auto* first = dynamic_cast<StaffPlayersCellVC*>(
        menu->outlet<TableView>("allPlayerTable")->cellForRow({0, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->playerNameLabel->text.find("Vale"), std::string::npos);

    menu->editStaffAct();
    menu->filtSrchActStaff();
    renameFirstRow("allStaffTable", "Vance");
    const std::string renamed = "vance";
    menu->outlet<SearchBar>("searchStaff")->setText(renamed);
    menu->searchStaffTextDidChange(renamed);
    ASSERT_EQ(menu->shownStaff().size(), 1u);
    EXPECT_EQ(menu->shownStaff()[0].surname, "Vance");
}

}  // namespace
}  // namespace ostrel::testing
