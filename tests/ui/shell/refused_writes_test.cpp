// Writes the save refuses during play, a moment a row, each refusal put into the file behind the
// game once the league is loaded (a trigger, which the slot's look never saw, and refuses when it
// looks again): the moment ends in the damaged-save alert, which says that nothing was changed,
// or, when the event's earlier writes were kept, that they are and where the league stands, and
// that the save must be mended or deleted before it is played again; the refused write is rolled
// back in the file and in the game's memory of it; and the screens still answer. From the slot
// screen, the alert says the league goes on only where the slot then lets the save be loaded. A
// save whose load ends in that alert is shown damaged at its slot for the rest of the run, and
// can be deleted.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>

#include "built_save.h"
#include "core/json.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/selection.h"
#include "records/staff.h"
#include "season/season_runner.h"
#include "store/slots.h"
#include "store/store.h"
#include "support/generated_league.h"
#include "ui/between/unwind_vc.h"
#include "ui/contract/make_offer_vc.h"
#include "ui/draft/draft_player_new_vc.h"
#include "ui/draft/draft_vc.h"
#include "ui/gm/gm_office_vc.h"
#include "ui/kit/alert_controller.h"
#include "ui/kit/button.h"
#include "ui/kit/label.h"
#include "ui/kit/navigation_controller.h"
#include "ui/kit/run_loop.h"
#include "ui/matchday/my_team_next_game_vc.h"
#include "ui/shell/club_tabs.h"
#include "ui/shell/in_game_menu_vc.h"
#include "ui/shell/my_team_tab_bar_vc.h"
#include "ui/shell/slots_vc.h"
#include "ui/trade/trade_offer_vc.h"

namespace ostrel::testing {
namespace {

// SQL run on a connection of its own while the game keeps its own open, as the sqlite3 shell
// would; the answer's first value, as text.
std::string behindTheGame(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    std::string answer;
    char* error = nullptr;
    const int rc = sqlite3_exec(
        db, sql.c_str(),
        [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
            return 0;
        },
        &answer, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
    return answer;
}

std::string refusing(const std::string& what) {
    return "CREATE TRIGGER refusal BEFORE " + what + " BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

// The alert after a refused write: what happened, what of the event was kept (where the league
// stands then; empty when nothing was), and whether the save's slot lets it go on from there or it
// must be mended or deleted first.
std::string failureAlert(const std::string& what, const std::string& kept, bool goesOn) {
    std::string words = "Something Went Wrong: " + what + " ";
    if (kept.empty())
        words += "Nothing was changed.";
    else
        words += "What was done before it is kept: the league stands at " + kept +
                 (goesOn ? ", and goes on from there." : ".");
    if (!goesOn) words += " The save must be mended or deleted before it can be played again.";
    return words;
}

// The damaged-save alert over a save the refusal left in the file, which its slot will not load.
std::string damagedAlert(const std::string& kept) {
    return failureAlert("The save file is damaged.", kept, false);
}

std::string shownAlert() {
    AlertController* alert = application().currentAlert();
    return alert ? alert->alertTitle() + ": " + alert->message() : "";
}

class Play;

struct Moment {
    const char* name;
    Int start;  // where the league starts: 0 free agency, 1 draft day, 2 the season's first week
    std::string fault;
    void (*act)(Play&);  // the player's moment, made of events
    // Where the league stands when the event's earlier writes are kept; empty when none are.
    const char* kept;
    const char* check;    // SQL whose answer shows the refused write rolled back
    const char* checked;  // its answer; empty: the answer before the moment
    Json then;            // an event that works afterwards, and the screen it leaves shown
    const char* thenShown;
    // A label of the screen the moment leaves shown, and its text: what the screen shows of
    // the writes kept.
    const char* label = nullptr;
    const char* labelText = nullptr;
};

void PrintTo(const Moment& m, std::ostream* out) {
    *out << m.name;
}

// The league loaded as the between-phase page leaves it, on to the club's tab bar.
class Play : public ShellTest, public ::testing::WithParamInterface<Moment> {
  public:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, GetParam().start);
        store().write(appointHeadlessGm);
        reloadGameState();
        page = std::make_shared<UnwindVC>();
        application().setRootViewController(page);
        mainRunLoop().runUntilIdle();
        ASSERT_TRUE(tap("continueButton"));
        tabs = dynamic_cast<MyTeamTabBarVC*>(page->presentedViewController());
        ASSERT_TRUE(tabs);
    }

    bool event(const Json& e) {
        const bool handled = application().handleEvent(e);
        mainRunLoop().runUntilIdle();
        return handled;
    }
    bool tap(const std::string& id) { return event({{"type", "tap"}, {"id", id}}); }
    bool tab(int index) { return event({{"type", "tab"}, {"index", index}}); }
    // A step no control of the tree carries here, run as the main loop runs posted work: an
    // event boundary of its own.
    static void asEvent(std::function<void()> act) {
        mainRunLoop().post(std::move(act));
        mainRunLoop().runUntilIdle();
    }
    NavigationController& stack() {
        return dynamic_cast<NavigationController&>(*tabs->selectedViewController());
    }
    template <class Screen>
    Screen* top() {
        return dynamic_cast<Screen*>(stack().topViewController());
    }
    static std::string inFile(const std::string& sql) {
        return behindTheGame(selectedStoreFile(), sql);
    }
    // The calendar the game keeps in memory, and the file's.
    static std::string calendarInMemory() {
        const GameState& s = gameState();
        return std::to_string(s.curSeason) + " " + std::to_string(s.curWeek) + " " +
               std::to_string(s.curPreSeasonWeek) + " " + std::to_string(s.curDraftPickIndex);
    }
    static std::string calendarInFile() {
        return inFile(
            "SELECT season || ' ' || week || ' ' || preSeasonWeek || ' ' || "
            "draftPickIndex FROM GameDetails");
    }

    std::shared_ptr<UnwindVC> page;
    MyTeamTabBarVC* tabs = nullptr;
};

// The week's games from the next-game tab, a game a tick.
void simulateWeek(Play& t) {
    t.tab(nextGameTab);
    ASSERT_TRUE(t.tap("simGameButton"));
    ASSERT_TRUE(t.tap("simGamesDisplay"));
    mainRunLoop().advance(0.1 * 20);
}

void finishWeek(Play& t) {
    simulateWeek(t);
    ASSERT_EQ(shownAlert(), "");
    ASSERT_TRUE(t.tap("finishWeekDisplay"));
}

// Three weeks of holiday from the GM's office.
void holiday(Play& t) {
    t.tab(overviewTab);
    ASSERT_TRUE(t.tap("goToGMBut"));
    auto* office = t.top<GMOfficeVC>();
    ASSERT_TRUE(office);
    office->goOnHoliday();
    for (int tick : {0, 1, 2, 3}) office->holidayUpF(tick);
    ASSERT_EQ(office->simWeekNum, 3);
    ASSERT_TRUE(t.tap("simWeeks"));
    for (int tick = 0; tick < 8; ++tick) mainRunLoop().advance(0.5);
}

void draftRoom(Play& t) {
    t.tab(4);
    ASSERT_TRUE(t.top<DraftVC>());
}

// The computer's picks up to the user's.
void skipToUser(Play& t) {
    draftRoom(t);
    ASSERT_TRUE(t.tap("skipToUserButtonView"));
}

// The scout's choice drafted at the user's pick, the refusal put in once he is on the clock.
void draftPlayer(Play& t) {
    skipToUser(t);
    ASSERT_EQ(shownAlert(), "");
    t.inFile(refusing("UPDATE OF draftPickIndex ON GameDetails"));
    ASSERT_TRUE(t.tap("draftRecommendedBut"));
    ASSERT_TRUE(t.top<DraftPlayerNewVC>());
    ASSERT_TRUE(t.tap("draftPlayerBut"));
}

// Free agency's first week ended from the next-game tab.
void endFreeAgencyWeek(Play& t) {
    t.tab(nextGameTab);
    ASSERT_TRUE(t.tap("nextWeekButton"));
    ASSERT_NE(application().currentAlert(), nullptr);
    ASSERT_TRUE(t.event({{"type", "alert"}, {"action", "Continue"}}));
}

// The best free agent's ask offered from his card's talks.
void signFreeAgent(Play& t) {
    const auto agent = store().first<PlayerNew>(field(&PlayerNew::team) == "Free Agent",
                                                {by(&PlayerNew::curRatingOVR, false)});
    ASSERT_TRUE(agent);
    t.tab(rosterTab);
    selection().selectedPlayer = *agent;
    t.stack().push(std::make_shared<MakeOfferVC>());
    ASSERT_TRUE(t.top<MakeOfferVC>());
    Play::asEvent([&] { t.top<MakeOfferVC>()->submitOfferButton(); });
}

// The season's end: the week after the final, its roll-over started from the season summary
// as the page's pass runs it when the summary goes back.
void startRollover(Play& t) {
    t.inFile(
        "UPDATE GameDetails SET week = seasonLength + 5, weekProgress = 0, seasonProgress = 1, "
        "seasonProgressStage = 0, driverStepWeek = seasonLength + 5, driverStepsDone = 0");
    t.inFile(refusing("UPDATE OF season ON GameDetails"));
    Play::asEvent([&] { t.page->dismiss(); });
}

// The first of the user's players or staff in an editor from the menu, his surname typed and
// saved, the refusal put in once the editor is open.
template <class Person>
void saveEdit(Play& t) {
    ASSERT_TRUE(t.tap("menuBut"));
    auto* menu = dynamic_cast<InGameMenuVC*>(application().visibleScreen());
    ASSERT_TRUE(menu);
    const auto person = store().first<Person>(field(&Person::team) == gameState().userTeam.name);
    ASSERT_TRUE(person);
    constexpr bool player = std::is_same_v<Person, PlayerNew>;
    if constexpr (player)
        selection().selectedPlayer = *person;
    else
        selection().selectedStaff = *person;
    menu->performSegue(player ? "editPlayer" : "editStaff", menu);
    t.inFile(refusing("UPDATE ON " + tableOf<Person>().name()));
    t.event({{"type", "focus"}, {"id", "surnameField"}});
    t.event({{"type", "type"}, {"id", "surnameField"}, {"text", "Quillfeather"}});
    t.event({{"type", "return"}, {"id", "surnameField"}});
    ASSERT_TRUE(t.tap("saveBut"));
}

// A computer club's offer of its last pick for the user's best player, accepted.
void acceptTrade(Play& t) {
    const TeamNew& user = gameState().userTeam;
    const auto mine = store().first<PlayerNew>(field(&PlayerNew::team) == user.name,
                                               {by(&PlayerNew::curRatingOVR, false)});
    const auto other = store().first<TeamNew>(field(&TeamNew::name) != user.name);
    ASSERT_TRUE(mine && other);
    OfferNew offer;
    offer.season = gameState().curSeason;
    offer.week = gameState().curWeek;
    offer.offerTeam = other->name;
    offer.offerTeamPicks.append(*store().first<DraftPickNew>(
        field(&DraftPickNew::curTmIden) == other->iden && field(&DraftPickNew::complete) == false,
        {by(&DraftPickNew::round, false)}));
    offer.recTeam = user.name;
    offer.recTeamPlayers.append(*mine);
    offer.complete = offerOpen;
    store().write([&](WriteTx& tx) { tx.add(offer); });
    t.tab(rosterTab);
    selection().selectedOffer = *store().find<OfferNew>(offer.iden);
    t.stack().push(std::make_shared<TradeOfferVC>());
    auto* screen = t.top<TradeOfferVC>();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->interestProgress, 1);
    gameState().salaryCapOn = false;  // the caps' warnings have tests of their own
    Play::asEvent([&] { t.top<TradeOfferVC>()->offerButtonAct(); });
}

const Json tabZero = {{"type", "tab"}, {"index", 0}};
const Json goOn = {{"type", "tap"}, {"id", "continueButton"}};
const Json reset = {{"type", "tap"}, {"id", "resetBut"}};

const Moment moments[] = {
    {"TheWeeksSecondGame",
     2,
     refusing("INSERT ON GameStat WHEN (SELECT count(*) FROM GameNew WHERE week = 1 AND "
              "complete) = 1"),
     simulateWeek,
     "week 1 of the 2025/26 season",
     "SELECT count(*) FROM GameNew WHERE week = 1 AND complete",
     "1",
     {{"type", "back"}},
     "MyTeamNextGameVC"},
    {"TheLastWriteOfTheWeek", 2,
     refusing("UPDATE OF weekProgress ON GameDetails WHEN NEW.weekProgress = 0"), finishWeek,
     "week 2 of the 2025/26 season", "SELECT week || ' ' || weekProgress FROM GameDetails", "2 1",
     goOn, "MyTeamOverviewVC"},
    {"AHolidaysSecondWeek", 2,
     refusing("UPDATE OF driverStepsDone ON GameDetails WHEN NEW.driverStepsDone = 1 AND "
              "NEW.driverStepWeek = 2"),
     holiday, "week 2 of the 2025/26 season",
     "SELECT week || ' ' || driverStepsDone FROM GameDetails", "2 0", tabZero, "MyTeamOfficeVC"},
    {"TheUsersDraftPick",
     1,
     "",
     draftPlayer,
     "",
     "SELECT count(*) FROM PlayerNew WHERE draftSeason = (SELECT season FROM GameDetails) AND "
     "team = (SELECT team FROM GenMan)",
     "0",
     {{"type", "back"}},
     "DraftVC"},
    {"AComputersPickBeforeTheUsers", 1,
     refusing("UPDATE OF complete ON DraftPickNew WHEN (SELECT count(*) FROM DraftPickNew WHERE "
              "complete) = 1"),
     skipToUser, "pre-season week 6 of the 2025/26 season",
     "SELECT count(*) FROM DraftPickNew WHERE complete", "1", tabZero, "MyTeamOfficeVC",
     "nextPickNumLabel", "#1"},
    {"ASigningsContract", 2, refusing("UPDATE OF team ON PlayerNew"), signFreeAgent, "",
     "SELECT count(*) FROM PlayerNew WHERE team = (SELECT team FROM GenMan)", "", tabZero,
     "MyTeamOfficeVC"},
    {"AnOffSeasonStagesOffers", 0, refusing("INSERT ON PlayerOffer"), endFreeAgencyWeek,
     "pre-season week 3 of the 2025/26 season",
     "SELECT preSeasonWeek || ' ' || (SELECT count(*) FROM PlayerOffer) FROM GameDetails", "3 0",
     goOn, "MyTeamOverviewVC"},
    {"TheRolloversCalendarStage", 2, "", startRollover, "the end of the 2025/26 season",
     "SELECT season || ' ' || week || ' ' || seasonProgressStage FROM GameDetails", "2026 23 1",
     goOn, "MyTeamNextGameVC"},
    {"ThePlayerEditorsSave", 2, "", saveEdit<PlayerNew>, "",
     "SELECT count(*) FROM PlayerNew WHERE surname = 'Quillfeather'", "0", reset, "EditPlayerVC"},
    {"TheStaffEditorsSave", 2, "", saveEdit<StaffNew>, "",
     "SELECT count(*) FROM StaffNew WHERE surname = 'Quillfeather'", "0", reset, "EditStaffVC"},
    {"ATrade", 2, refusing("UPDATE OF team ON PlayerNew"), acceptTrade, "",
     "SELECT count(*) FROM OfferNew WHERE complete = 1", "0", tabZero, "MyTeamOfficeVC"},
};

TEST_P(Play, EndsInTheAlertWithTheRefusedWriteRolledBack) {
    const Moment& m = GetParam();
    if (!m.fault.empty()) inFile(m.fault);
    const std::string before = inFile(m.check);
    m.act(*this);
    EXPECT_EQ(shownAlert(), damagedAlert(m.kept));
    EXPECT_EQ(inFile(m.check), *m.checked ? m.checked : before);
    EXPECT_EQ(calendarInMemory(), calendarInFile());
    if (m.label) {
        EXPECT_EQ(application().visibleScreen()->outlet<Label>(m.label)->text, m.labelText);
    }

    // Answered, the alert goes and none follows it; the next event works.
    EXPECT_TRUE(event({{"type", "alert"}, {"action", "OK"}}));
    mainRunLoop().advance(2);
    EXPECT_EQ(shownAlert(), "");
    EXPECT_TRUE(event(m.then));
    EXPECT_EQ(shownAlert(), "");
    EXPECT_EQ(application().visibleScreen()->screenName(), m.thenShown);
}

INSTANTIATE_TEST_SUITE_P(Moments, Play, ::testing::ValuesIn(moments),
                         [](const auto& info) { return std::string(info.param.name); });

using DamagedByItsLoad = SlotScreenTest;

// The save's load goes through the between-phase page's upgrade of its data, a step a moment;
// the file refuses the second step once the load is under way.
TEST_F(DamagedByItsLoad, IsDamagedAtItsSlotForTheRestOfTheRunAndDeletable) {
    const std::filesystem::path file = slotFile(1);
    putBuiltSave(1);
    craft(file, "UPDATE GameDetails SET versionNum = 28");
    SlotsVC& slots = show();
    const auto event = [](const Json& e) {
        const bool handled = application().handleEvent(e);
        mainRunLoop().runUntilIdle();
        return handled;
    };
    ASSERT_TRUE(event({{"type", "tap"}, {"id", "slotOneLoad"}}));
    ASSERT_NE(dynamic_cast<UnwindVC*>(application().topScreen()), nullptr);
    behindTheGame(file, refusing("UPDATE OF versionNum ON GameDetails WHEN NEW.versionNum = 31"));
    for (int step : {1, 2}) mainRunLoop().advance(step * UnwindVC::upgradeTickSeconds);

    // The load ends on the slots, the alert over them, the first step kept.
    EXPECT_EQ(application().topScreen(), &slots);
    EXPECT_EQ(shownAlert(), damagedAlert("week 1 of the 2025/26 season"));
    EXPECT_EQ(behindTheGame(file, "SELECT versionNum FROM GameDetails"), "29");
    ASSERT_TRUE(event({{"type", "alert"}, {"action", "OK"}}));
    // The reason is SQLite's for the refused statement, as the store tells it.
    const auto shownDamaged = [&](SlotsVC& screen) {
        const SlotsVC::SlotOutlets& o = screen.slot(1);
        EXPECT_EQ(o.empty->text, "DAMAGED SAVE");
        EXPECT_EQ(o.problem->text, "The save file is damaged (refused).");
        EXPECT_TRUE(o.load->hidden);
        EXPECT_FALSE(o.deleteButton->hidden);
    };
    shownDamaged(slots);

    // Named so for the rest of the run, though nothing in the file says so now.
    behindTheGame(file, "DROP TRIGGER refusal");
    ASSERT_TRUE(inspectStoreFile(file));
    shownDamaged(show());

    ASSERT_TRUE(event({{"type", "tap"}, {"id", "slotOneDelete"}}));
    ASSERT_TRUE(event({{"type", "alert"}, {"action", "Delete"}}));
    EXPECT_EQ(screen->slot(1).empty->text, "EMPTY SLOT");
    EXPECT_FALSE(screen->slot(1).newButton->hidden);
    EXPECT_FALSE(std::filesystem::exists(file));
}

// From the slot screen, a save loaded and played until a write of a step is refused (by a
// trigger put in behind the game, which the slot's look refuses, or by a full disk, which leaves
// the file as the look accepts it). The alert says the league goes on from where it stands only
// where the save's slot lets it be loaded; otherwise it says what was kept and that the save must
// be mended or deleted, and the game gives way to the slots, where the slot shows it damaged for
// the rest of the run, as the next start's look does.
struct SlotMoment {
    const char* name;
    // Put in just before the moment's last step: SQL behind the game, or (empty) a disk with no
    // room for a new page of the file.
    std::string fault;
    bool finishWeek;      // the week's games, then its processing; else only the games
    const char* kept;     // where the league stands when writes were kept; empty when none were
    const char* check;    // SQL over the file
    const char* checked;  // its answer afterwards
    bool goesOn;          // the slot lets the save be loaded
};

void PrintTo(const SlotMoment& m, std::ostream* out) {
    *out << m.name;
}

class FromItsSlot : public SlotScreenTest, public ::testing::WithParamInterface<SlotMoment> {
  protected:
    static bool event(const Json& e) {
        const bool handled = application().handleEvent(e);
        mainRunLoop().runUntilIdle();
        return handled;
    }
    static bool tap(const std::string& id) { return event({{"type", "tap"}, {"id", id}}); }
};

const SlotMoment slotMoments[] = {
    // A pass of the between-phase page refused half-way, its rest left due.
    {"TheWeeksLastWriteOnAFileTheLookRefuses",
     refusing("UPDATE OF weekProgress ON GameDetails WHEN NEW.weekProgress = 0"), true,
     "week 2 of the 2025/26 season", "SELECT week || ' ' || weekProgress FROM GameDetails", "2 1",
     false},
    {"TheWeeksProcessingOnAFullDisk", "", true, "week 2 of the 2025/26 season",
     "SELECT week || ' ' || weekProgress FROM GameDetails", "2 1", true},
    // The week's first game refused: nothing of the week is kept.
    {"NothingKeptOnAFileTheLookRefuses", refusing("INSERT ON GameStat"), false, "",
     "SELECT count(*) FROM GameNew WHERE week = 1 AND complete", "0", false},
};

TEST_P(FromItsSlot, TheAlertSaysWhatTheSlotThenShows) {
    const SlotMoment& m = GetParam();
    const std::filesystem::path file = slotFile(1);
    putBuiltSave(1);
    SlotsVC& slots = show();
    ASSERT_TRUE(tap("slotOneLoad"));
    ASSERT_TRUE(tap("continueButton"));
    ASSERT_NE(dynamic_cast<MyTeamTabBarVC*>(application().topScreen()), nullptr);
    const auto putFault = [&] {
        if (!m.fault.empty())
            behindTheGame(file, m.fault);
        else
            store().db().exec("PRAGMA max_page_count = " +
                              std::to_string(store().db().pragmaInt("page_count")));
    };
    ASSERT_TRUE(event({{"type", "tab"}, {"index", nextGameTab}}));
    ASSERT_TRUE(tap("simGameButton"));
    if (!m.finishWeek) putFault();
    ASSERT_TRUE(tap("simGamesDisplay"));
    mainRunLoop().advance(0.1 * 20);
    if (m.finishWeek) {
        ASSERT_EQ(shownAlert(), "");
        putFault();
        ASSERT_TRUE(tap("finishWeekDisplay"));
    }

    EXPECT_EQ(application().topScreen(), &slots);
    EXPECT_EQ(shownAlert(),
              failureAlert(m.fault.empty() ? "The disk is full." : "The save file is damaged.",
                           m.kept, m.goesOn));
    EXPECT_EQ(behindTheGame(file, m.check), m.checked);
    ASSERT_TRUE(event({{"type", "alert"}, {"action", "OK"}}));

    // The slot, now and for the rest of the run, and the next start's look, say the same.
    const auto shown = [&](const SlotsVC& screen) {
        const SlotsVC::SlotOutlets& o = screen.slot(1);
        EXPECT_EQ(o.load->hidden, !m.goesOn);
        EXPECT_EQ(o.empty->hidden, m.goesOn);
        if (!m.goesOn) {
            EXPECT_EQ(o.empty->text, "DAMAGED SAVE");
            EXPECT_FALSE(o.deleteButton->hidden);
        }
    };
    shown(slots);
    SlotsVC& again = show();
    shown(again);
    EXPECT_EQ(static_cast<bool>(inspectStoreFile(file)), m.goesOn);
    if (!m.goesOn) return;

    // Room made on the disk, the save loads and its week's processing goes on from there.
    store().db().exec("PRAGMA max_page_count = 1073741823");
    ASSERT_TRUE(tap("slotOneLoad"));
    ASSERT_TRUE(tap("continueButton"));
    EXPECT_EQ(shownAlert(), "");
    EXPECT_NE(dynamic_cast<MyTeamTabBarVC*>(application().topScreen()), nullptr);
    EXPECT_EQ(behindTheGame(file, m.check), "2 0");
}

INSTANTIATE_TEST_SUITE_P(Moments, FromItsSlot, ::testing::ValuesIn(slotMoments),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrel::testing
