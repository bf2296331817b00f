// Each page of the between-phase screen with its content, on a generated league: the new GM's
// press conference with his face (and the welcome mails it brings), the week's players on their
// cards, the off-season stages' tables (expiring contracts, free agents, the Hall of Fame, the
// draft class), the first stage's page and the coming season's preview.
#include <gtest/gtest.h>

#include <set>

#include "core/text_case.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/team.h"
#include "season/players_of_week.h"
#include "season/season_runner.h"
#include "support/generated_league.h"
#include "tables/league_layout.h"
#include "ui/between/unwind_vc.h"
#include "ui/cells/bpa_cell_vc.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/clubcells/record_cell_vc.h"
#include "ui/kit/label.h"
#include "ui/kit/table_view.h"
#include "ui/look/gm_face.h"
#include "ui/look/list_texts.h"
#include "ui/look/team_colors.h"
#include "ui/shell/shell_fixture.h"

namespace ostrel::testing {
namespace {

class PhasePages : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        useGeneratedLeague(1, 2);  // week 1 of the first season
        GmFace face;
        appearance = face.buildAppearance();
        store().write([&](WriteTx& tx) {
            GenMan gm = createGenMan("Ada", "Featherstonehaugh-Ñú", "", appearance);
            gm.team = tx.first<TeamNew>()->name;
            gm.reputation = 40;
            tx.add(std::move(gm));
        });
        reloadGameState();
        club = gameState().userTeam.name;
    }

    // The calendar as a screen that moves it would leave it.
    static void setCalendar(Int season, Int week, Int stage) {
        store().write([&](WriteTx& tx) {
            updateGameDetails(tx, [&](GameDetails& d) {
                d.season = season;
                d.week = week;
                d.preSeasonWeek = stage;
            });
        });
    }
    // A fresh screen shown and its pass run; a loaded save does no stage work.
    UnwindVC& show(bool loaded = true) {
        gameState().slotLoadFlag = loaded;
        screen = std::make_shared<UnwindVC>();
        application().setRootViewController(screen);
        mainRunLoop().runUntilIdle();
        return *screen;
    }
    // The same screen, unwound to again.
    void appearAgain() {
        screen->beginDisappearance();
        screen->endDisappearance();
        screen->beginAppearance();
        screen->endAppearance();
        mainRunLoop().runUntilIdle();
    }
    bool hidden(const char* name) { return screen->view().find(name)->hidden; }
    Label& label(const char* name) { return *screen->outlet<Label>(name); }
    TableView& table() { return *screen->outlet<TableView>("preSeasonTable"); }
    int rows() { return table().numberOfSections() ? table().numberOfRows(0) : -1; }

    std::vector<std::string> appearance;
    std::string club;
    std::shared_ptr<UnwindVC> screen;
};

TEST_F(PhasePages, TheNewGmsPressConferenceWithHisFaceAndTheWelcomeMailsOnce) {
    UnwindVC& page = show(false);
    EXPECT_FALSE(hidden("newGameView"));
    EXPECT_FALSE(hidden("gmImageBg"));
    for (const char* other :
         {"preSeasonTableView", "weekSummaryView", "tempLoadingView", "MVPBlank"})
        EXPECT_TRUE(hidden(other)) << other;
    EXPECT_EQ(table().numberOfSections(), 0);

    const char* layers[] = {"gmHead", "gmEyes",  "gmHair",    "gmBeard", "gmEyebrows",
                            "gmNose", "gmMouth", "gmGlasses", "gmJersey"};
    ASSERT_EQ(appearance.size(), std::size(layers));
    for (std::size_t i = 0; i < appearance.size(); ++i)
        EXPECT_EQ(page.outlet<ImageView>(layers[i])->image, appearance[i]) << layers[i];
    EXPECT_EQ(page.outlet<View>("gmImageBg")->layer().cornerRadius,
              page.outlet<View>("gmImageBg")->layout().height.value() / 2);

    // Every letter in capitals, accented ones too.
    EXPECT_EQ(label("headline").text,
              "ADA FEATHERSTONEHAUGH-ÑÚ APPOINTED NEW " + club + " GENERAL MANAGER");
    EXPECT_EQ(label("caption").text, "EXPERIENCED COLLEGE RECRUITER JOINS " + club + " AS NEW GM");
    EXPECT_TRUE(
        label("content").text.starts_with("IN A PRESS CONFERENCE, THE OWNER STATED, \"ADA "
                                          "FEATHERSTONEHAUGH-ÑÚ HAS GREAT EXPERIENCE"));

    // The inbox opens with the three mails (before the first week's own), and a second
    // appearance adds none.
    const auto mails = store().fetch<MailSocial>();
    ASSERT_GE(mails.size(), 3u);
    EXPECT_EQ(mails[0].subject, "Welcome To " + club);
    EXPECT_EQ(mails[1].detail, "Roster");
    EXPECT_EQ(mails[2].detail, "Office");
    const Query<MailSocial> welcome =
        field(&MailSocial::detail).in(std::vector<std::string>{"Expectations", "Roster", "Office"});
    appearAgain();
    EXPECT_EQ(store().count(welcome), 3);
    EXPECT_FALSE(hidden("newGameView"));
}

TEST_F(PhasePages, TheWeekSummaryShowsThePlayersOfTheWeekOnTheirCards) {
    playWeekGames();
    setCalendar(2026, 2, 0);
    UnwindVC& page = show();
    EXPECT_FALSE(hidden("weekSummaryView"));
    for (const char* other : {"newGameView", "preSeasonTableView", "tempLoadingView", "MVPBlank"})
        EXPECT_TRUE(hidden(other)) << other;
    EXPECT_EQ(label("weekNum").text, "WEEK 1 SUMMARY");
    EXPECT_EQ(label("topSectionHeader").text, "OFFENSIVE PLAYER OF THE WEEK");
    EXPECT_EQ(label("bottomSectionHeader").text, "DEFENSIVE PLAYER OF THE WEEK");
    EXPECT_EQ(label("MVPConf").text, "CONF A");
    // The section headers in the club's colour on a light page.
    const Color clubColour = uiColor(gameState().userTeam.primaryColor());
    EXPECT_EQ(label("topSectionHeader").textColor, clubColour);

    // Offence of A and N, then defence of A and N, each a player of his conference.
    const char* cards[] = {"confAOff", "confNOff", "confADef", "confNDef"};
    const char* conference[] = {"A", "N", "A", "N"};
    for (std::size_t i = 0; i < std::size(cards); ++i) {
        SCOPED_TRACE(cards[i]);
        const std::string card = cards[i];
        const PlayerNew& player = page.potw[i];
        ASSERT_GE(player.age, 1);
        const auto team = clubNamed(player.team);
        ASSERT_TRUE(team);
        EXPECT_EQ(team->division.substr(0, 1), conference[i]);
        EXPECT_EQ(label((card + "Name").c_str()).text,
                  player.position + " - " + upperCase(player.forename) + " " +
                      upperCase(player.surname) + " (" + player.team + ")");
        // A long name shrinks as the lists' names do, to 9 points, before it is cut short.
        EXPECT_EQ(label((card + "Name").c_str()).property("minScale"), kSmallestShrunkSize / 11);
        EXPECT_EQ(page.outlet<ImageView>(card + "Head")->image, player.appearance[0]);
        EXPECT_EQ(page.outlet<ImageView>(card + "ShirtBase")->tintColor,
                  uiColor(team->primaryColor()));
        EXPECT_EQ(page.outlet<ImageView>(card + "NeckBase")->tintColor,
                  uiColor(team->secondaryColor()));
        const auto lines = makeAwardStatLine(player, 1, 2026);
        const char* outlets[] = {"Header1", "Sub1", "Subb1", "Header2", "Sub2", "Subb2"};
        for (std::size_t l = 0; l < lines.size(); ++l)
            EXPECT_EQ(label((card + outlets[l]).c_str()).text, lines[l]);
    }
    // The figures are the week's own: an offensive card has yards or catches to show.
    EXPECT_NE(label("confAOffSub1").text.find("YDS"), std::string::npos);

    // A week nobody played (no pick for the first card): the titles move on, the cards keep
    // what they showed, and a dark page writes its headers in white.
    const std::string shown = label("confAOffName").text;
    setCalendar(2026, 3, 0);
    application().setSystemStyle(InterfaceStyle::Dark);
    appearAgain();
    EXPECT_EQ(label("weekNum").text, "WEEK 2 SUMMARY");
    EXPECT_EQ(label("confAOffName").text, shown);
    EXPECT_EQ(label("topSectionHeader").textColor, Color::white());
    EXPECT_EQ(label("bottomSectionHeader").textColor, Color::white());
    EXPECT_EQ(label("headerBanner").backgroundColor, clubColour);
}

TEST_F(PhasePages, EachOffSeasonStageListsItsPlayers) {
    // Two of the user's contracts run out; a later season, so no stage is the new GM's page.
    std::vector<std::string> expiring;
    store().write([&](WriteTx& tx) {
        for (PlayerNew* p : tx.query<PlayerNew>(field(&PlayerNew::team) == club, {}, 2)) {
            tx.update(*p, [](PlayerNew& q) { q.length = 0; });
            expiring.push_back(p->iden);
        }
        updateGameDetails(tx, [](GameDetails& d) { d.initialSeasonGame = 2025; });
    });

    setCalendar(2026, 0, 1);
    show();
    EXPECT_FALSE(hidden("tempLoadingView"));
    EXPECT_TRUE(hidden("preSeasonTableView"));
    EXPECT_EQ(table().numberOfSections(), 0);

    setCalendar(2026, 0, 2);
    UnwindVC& page = show();
    EXPECT_FALSE(hidden("preSeasonTableView"));
    EXPECT_TRUE(hidden("tempLoadingView"));
    EXPECT_EQ(label("preSeasonTitle").text, "EXPIRING PLAYERS");
    EXPECT_EQ(rows(), 2);
    EXPECT_NE(dynamic_cast<StaffPlayersCellVC*>(table().cellForRow({0, 0})), nullptr);
    EXPECT_EQ(page.expiringPlyrs.size(), 2u);

    setCalendar(2026, 0, 3);
    UnwindVC& agents = show();
    EXPECT_EQ(label("preSeasonTitle").text, "TOP FREE AGENTS");
    ASSERT_GT(agents.topFreeAgents.size(), 1u);
    EXPECT_EQ(rows(), static_cast<int>(agents.topFreeAgents.size()));
    std::set<std::string> positions;
    for (std::size_t i = 0; i < agents.topFreeAgents.size(); ++i) {
        EXPECT_TRUE(positions.insert(agents.topFreeAgents[i].position).second);
        if (i > 0) {
            EXPECT_GE(agents.topFreeAgents[i - 1].curRatingOVR,
                      agents.topFreeAgents[i].curRatingOVR);
        }
    }

    setCalendar(2026, 0, 6);
    UnwindVC& draft = show();
    EXPECT_EQ(label("preSeasonTitle").text, "TOP DRAFT PROSPECTS");
    ASSERT_FALSE(draft.rookiePoolList.empty());
    EXPECT_EQ(rows(), static_cast<int>(draft.rookiePoolList.size()));
    auto* prospect = dynamic_cast<BPACellVC*>(table().cellForRow({0, 0}));
    ASSERT_TRUE(prospect);
    EXPECT_FALSE(prospect->playerNameLabel->text.empty());
    for (const PlayerNew& p : draft.rookiePoolList)
        EXPECT_TRUE(p.position != "K" && p.position != "P");
}

TEST_F(PhasePages, TheHallOfFameListsStaffThenPlayersOrSaysNobodyCameIn) {
    store().write([](WriteTx& tx) {
        updateGameDetails(tx, [](GameDetails& d) { d.initialSeasonGame = 2025; });
    });
    setCalendar(2026, 0, 5);
    show();
    EXPECT_EQ(label("preSeasonTitle").text, "HALL OF FAME - 25/26");
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(table().cellForRow({0, 0})->reuseIdentifier(), "noHofCell");

    // Two coaches and three players inducted: the coaches first, each group by its points.
    store().write([](WriteTx& tx) {
        double points = 100;
        for (StaffNew* s : tx.query<StaffNew>({}, {}, 2))
            tx.update(*s, [&](StaffNew& m) { m.hofInductYear = 2026, m.hofPoints = points++; });
        for (PlayerNew* p : tx.query<PlayerNew>({}, {}, 3))
            tx.update(*p, [&](PlayerNew& m) { m.hofInductYear = 2026, m.hofPoints = points++; });
    });
    UnwindVC& page = show();
    ASSERT_EQ(rows(), 5);
    EXPECT_GT(table().rowHeight, 100);  // room for a career
    ASSERT_EQ(page.hofInducteesStaff.size(), 2u);
    auto name = [&](int row) {
        auto* cell = dynamic_cast<RecordCellVC*>(table().cellForRow({0, row}));
        return cell ? cell->playerName->text : std::string("not a Hall-of-Fame row");
    };
    const StaffNew& top = page.hofInducteesStaff[0];
    EXPECT_EQ(top.hofPoints, 101);
    EXPECT_EQ(name(0), top.forename + " " + top.surname);
    EXPECT_EQ(name(2), page.hofInductees[0].shortName());
    EXPECT_EQ(page.hofInductees[0].hofPoints, 104);
}

TEST_F(PhasePages, TheSeasonPreviewFollowsTheClubsLastFinishAndHidesTheGmsFace) {
    // The GM's face from the welcome page goes; the club's last season decides the story.
    show(false);
    store().write([&](WriteTx& tx) {
        SeasonRecord* last = tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == club);
        tx.update(*last, [](SeasonRecord& r) { r.timeOfPoss = 1800, r.rank = 1; });
    });
    setCalendar(2026, 18 + 5, 0);
    appearAgain();
    EXPECT_FALSE(hidden("newGameView"));
    EXPECT_TRUE(hidden("gmImageBg"));
    EXPECT_TRUE(screen->outlet<ImageView>("gmHead")->image.empty());
    EXPECT_EQ(label("headline").text, "CAN THEY WIN IT AGAIN?");
    EXPECT_EQ(screen->outlet<ImageView>("headlineImage")->image, "031-cup");
    EXPECT_FALSE(hidden("headlineImage"));
    EXPECT_EQ(label("caption").text, club + " ON THE HUNT FOR ANOTHER CHAMPIONSHIP");
    EXPECT_EQ(table().numberOfSections(), 0);
}

}  // namespace
}  // namespace ostrel::testing
