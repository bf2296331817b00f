// The contract talks with a player: opening mode and panel, each mode's entry refusals, the
// year table of the contract he would sign, the steppers by tap and hold within their own bounds,
// the refusals and cap warnings of a submission, accepted signings, extensions, restructures and
// tags written once, declined offers ending the talks, and offers to free agents filed for free
// agency.
#include <gtest/gtest.h>

#include <set>

#include "contract_fixture.h"
#include "core/format.h"
#include "league/season_label.h"
#include "league/team_cap.h"
#include "players/player_contracts.h"
#include "players/user_contract_talks.h"
#include "records/draft_pick.h"
#include "records/news.h"
#include "ui/cells/player_cell_vc.h"
#include "ui/kit/image_view.h"
#include "ui/kit/segmented_control.h"
#include "ui/kit/table_view.h"
#include "ui/look/list_texts.h"
#include "ui/player/player_vc.h"

namespace ostrel::testing {
namespace {

class Talks : public ContractScreenTest {
  protected:
    MakeOfferVC& talksWith(const PlayerNew& p) { return open<MakeOfferVC>(p); }
    static int rows(MakeOfferVC& talks, const char* table = "contractTable") {
        return talks.outlet<TableView>(table)->numberOfRows(0);
    }
    // A press held for `ticks` ticks of the page; 0 is a tap.
    static void press(MakeOfferVC& talks, const std::string& button, int ticks = 0) {
        auto* b = talks.outlet<Button>(button);
        b->handleEvent(Json{{"type", "press"}});
        if (ticks > 0) b->handleEvent(Json{{"type", "tick"}, {"ticks", ticks}});
        b->handleEvent(Json{{"type", "release"}});
    }
    static void offer(MakeOfferVC& talks, Int salary, Int bonus, Int years) {
        talks.salAmt = salary, talks.bonAmt = bonus, talks.lengthAmt = years;
        talks.updateOfferLabels();
    }
    static bool answerShown(MakeOfferVC& talks) {
        return !talks.outlet<View>("responseView")->hidden;
    }
    static std::string answer(MakeOfferVC& talks) {
        return text(talks, "responseHeadline") + " | " + text(talks, "responseValue") + " | " +
               text(talks, "responseLength") + " | " + text(talks, "responseFeedback") + " | " +
               talks.outlet<Button>("responseButL")->title;
    }
    static void chooseTag(MakeOfferVC& talks, int index) {
        auto* seg = talks.outlet<SegmentedControl>("tagSeg");
        seg->setSelectedIndex(index);
        seg->onValueChanged();
    }
    static Int userCapHit() { return teamCapHit(teamNamed(userCode)); }
    static Int mailsAbout(const PlayerNew& p) {
        return store().count<MailSocial>(field(&MailSocial::playerIden) == p.iden &&
                                         field(&MailSocial::detail) == "Holdout");
    }
};

TEST_F(Talks, OpeningModePanelAndModeRefusals) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 3;
    // A free agent: the new contract only, his ask in steps of 100,000, no competing offer.
    const PlayerNew agent = freeAgent();
    MakeOfferVC& signing = talksWith(agent);
    EXPECT_EQ(signing.navSelected, 0);
    EXPECT_FALSE(signing.outlet<View>("newContTab")->hidden);
    EXPECT_TRUE(signing.outlet<View>("extContTab")->hidden);
    EXPECT_TRUE(signing.outlet<View>("tagTab")->hidden);
    EXPECT_EQ(text(signing, "eSalaryLabel") + " " + text(signing, "eBonusLabel") + " " +
                  text(signing, "eLengthLabel") + " " + text(signing, "eTotalLabel"),
              "$1.5m $0.4m 3 Years $1.9m / 3 Yrs");
    EXPECT_EQ(text(signing, "totalLabel"), "$1.9m / 3 Years");
    EXPECT_EQ(text(signing, "playerStatus"), "HEALTHY");
    EXPECT_EQ(signing.outlet<Button>("compOfferButton")->title, "NO OTHER OFFERS");
    EXPECT_EQ(rows(signing, "compOfferTable"), 1);
    EXPECT_EQ(rows(signing), 3);
    EXPECT_EQ(signing.navigationItem().standardAppearance->backgroundColor,
              Color::systemDarkGray());

    // Competing offers title the button by their count.
    for (const auto& [count, title] :
         {std::pair<int, const char*>{1, "VIEW COMPETING OFFER"}, {3, "VIEW 3 COMPETING OFFERS"}}) {
        const PlayerNew wanted = freeAgent();
        store().write([&](WriteTx& tx) {
            for (int i = 0; i < count; ++i) {
                PlayerOffer o;
                o.playerIden = wanted.iden, o.offerTeam = "AAA", o.length = 2;
                o.salary = 1'000'000;
                tx.add(o);
            }
        });
        MakeOfferVC& talks = talksWith(wanted);
        EXPECT_EQ(talks.outlet<Button>("compOfferButton")->title, title);
        EXPECT_EQ(rows(talks, "compOfferTable"), count);
    }

    // His own man: the extension first, the tag header counting his career tags left.
    gameState().curWeek = 5;
    const PlayerNew own = ownPlayer([](PlayerNew& p) { p.tagCount = 1; });
    MakeOfferVC& talks = talksWith(own);
    EXPECT_EQ(talks.navSelected, 1);
    EXPECT_EQ(text(talks, "tagNumberHeader"),
              "Do you want to Tag this player? (2 career tags remaining)");
    EXPECT_EQ(rows(talks), 4);  // two running years and two more
    gameState().curWeek = 2;
    talks.restructAct();
    EXPECT_EQ(alertText(),
              "Can't Restructure Now / You can only restructure contracts in the offseason");
    talks.tagAct();
    EXPECT_EQ(alertText(),
              "Player Already Contracted / You can only tag a player who is out of contract.");
    gameState().curWeek = 1;
    talks.restructAct();
    EXPECT_EQ(talks.navSelected, 2);
    EXPECT_TRUE(talks.outlet<View>("contractOfferView")->hidden);
    EXPECT_EQ(rows(talks), 2);

    // Out of contract: the tag waits for the off-season and one tag a season.
    const PlayerNew expiring = ownPlayer([](PlayerNew& p) { p.length = 0; });
    MakeOfferVC& tagTalks = talksWith(expiring);
    tagTalks.restructAct();
    EXPECT_EQ(alertText(), "Nothing To Restructure / Existing contract has expired");
    gameState().curWeek = 3;
    tagTalks.tagAct();
    EXPECT_EQ(alertText(),
              "Can't Tag Player Now / You can only apply franchise tag in the offseason");
    gameState().curWeek = 0;
    tagTalks.tagAct();
    EXPECT_EQ(tagTalks.navSelected, 3);
    EXPECT_EQ(rows(tagTalks), 0);
    chooseTag(tagTalks, 1);
    EXPECT_EQ(rows(tagTalks), 1);
    store().write(
        [](WriteTx& tx) { tx.update(*tx.first<GenMan>(), [](GenMan& g) { g.sznTag = true; }); });
    tagTalks.newContAct();
    tagTalks.tagAct();
    EXPECT_EQ(alertText(),
              "Player Already Tagged This Year / You can only tag a player once per "
              "year. Try again next season.");
}

// The year table holds the contract he would sign: the years he has left first, as they are,
// then the offered years; the cap room of each year counts him once.
TEST_F(Talks, YearTableShowsHisYearsLeftThenTheOfferedOnes) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 3;
    using Row = std::vector<std::string>;  // season, salary, bonus, cap hit
    const Row kept = {"$4.0m", "$1.0m", "$5.0m"};
    const Row ownKept = {"$3.0m", "$1.0m", "$4.0m"};
    const Row offered = {"$2.0m", "$0.5m", "$2.5m"};
    const PlayerNew agent = freeAgent();
    const PlayerNew other = addPlayer("HBR", [](PlayerNew& p) {
        p.salary = {4'000'000, 4'000'000};
        p.guarantee = {1'000'000, 1'000'000};
    });
    const PlayerNew own = ownPlayer();
    // This season's room with the club's contracts, his own player's among them.
    const Int room = cap + teamNamed(userCode).capCarry - userCapHit();
    struct Case {
        const char* who;
        const PlayerNew& player;
        int mode;
        std::vector<Row> rows;
        Int roomYearZero;
    };
    const Case cases[] = {
        {"free agent", agent, 0, {offered, offered}, room - 2'500'000},
        {"another club's player with two years left",
         other,
         0,
         {kept, kept, offered, offered},
         room - 5'000'000},
        {"his own player with two years left", own, 1, {ownKept, ownKept, offered, offered}, room},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        MakeOfferVC& talks = talksWith(c.player);
        EXPECT_EQ(talks.navSelected, c.mode);
        talks.contWeight = 0.5;  // the same pay every year
        offer(talks, 2'000'000, 500'000, 2);
        auto* table = talks.outlet<TableView>("contractTable");
        table->reloadData();
        ASSERT_EQ(rows(talks), static_cast<int>(c.rows.size()));
        for (int r = 0; r < rows(talks); ++r) {
            const auto* cell = dynamic_cast<PlayerCellVC*>(table->cellForRow({0, r}));
            ASSERT_NE(cell, nullptr) << r;
            Row expected = c.rows[static_cast<std::size_t>(r)];
            expected.insert(expected.begin(), sznYearLabelShort(gameState().curSeason + r));
            EXPECT_EQ((Row{cell->contractYr->text, cell->salary->text, cell->guarantee->text,
                           cell->capHit->text}),
                      expected)
                << "row " << r;
        }
        EXPECT_EQ(dynamic_cast<PlayerCellVC*>(table->cellForRow({0, 0}))->capSpace->text,
                  contractMoney(c.roomYearZero));
    }
}

TEST_F(Talks, StatusOfHoldoutsInjuriesAndThisYearsDraftClass) {
    gameState().curWeek = 0;
    const struct {
        std::function<void(PlayerNew&)> change;
        const char* status;
        const char* length;
    } cases[] = {
        {[](PlayerNew& p) { p.tagHoldout = true; }, "HOLDOUT", "SZN"},
        // An injury no injury row records still shows as one.
        {[](PlayerNew& p) { p.injuryFlag = true, p.injuryLen = 3; }, "INJURED", "3Wk"},
        {[](PlayerNew& p) { p.irFlag = true, p.irLen = 6; }, "INJURED", "6Wk"},
    };
    for (const auto& c : cases) {
        MakeOfferVC& talks = talksWith(ownPlayer(c.change));
        EXPECT_EQ(text(talks, "playerStatus") + " " + text(talks, "playerInjLen"),
                  std::string(c.status) + " " + c.length);
    }
    const PlayerNew hurt = ownPlayer([](PlayerNew& p) { p.injuryFlag = true, p.injuryLen = 2; });
    store().write([&](WriteTx& tx) {
        Injury injury;
        injury.playerIden = hurt.iden, injury.season = season, injury.week = 0;
        injury.type = "Sprained Ankle";
        tx.add(injury);
    });
    EXPECT_EQ(text(talksWith(hurt), "playerStatus"), "Sprained Ankle");
    // This year's draftee before the season: no rating and no development yet.
    MakeOfferVC& rookie = talksWith(ownPlayer([](PlayerNew& p) { p.draftSeason = season; }));
    EXPECT_EQ(text(rookie, "playerRatingOVR"), "??");
    EXPECT_TRUE(rookie.outlet<View>("playerDevSpeedView")->hidden);
}

TEST_F(Talks, SteppersByTapAndHoldWithinTheirOwnBounds) {
    enum class Who { agent, rookieAgent, own, ownWithFive, retiring };
    struct Case {
        const char* what;
        Who who;
        int week;
        Int salary, bonus, years;  // the terms before the presses
        const char* button;
        int held;  // ticks of the page; 0 is a tap
        int presses;
        Int MakeOfferVC::*term;
        Int expected;
    };
    constexpr Int MakeOfferVC::*sal = &MakeOfferVC::salAmt;
    constexpr Int MakeOfferVC::*bon = &MakeOfferVC::bonAmt;
    constexpr Int MakeOfferVC::*len = &MakeOfferVC::lengthAmt;
    const Case cases[] = {
        {"salary minus stops where the sum is 700,000", Who::agent, 0, 800'000, 0, 3,
         "lessSalaryBut", 0, 1, sal, 700'000},
        {"and stays there", Who::agent, 0, 800'000, 0, 3, "lessSalaryBut", 0, 2, sal, 700'000},
        {"salary minus raises a salary under the sum's floor", Who::agent, 0, 0, 300'000, 3,
         "lessSalaryBut", 0, 1, sal, 400'000},
        {"with a bonus of 900,000 the salary reaches 0", Who::agent, 0, 100'000, 900'000, 3,
         "lessSalaryBut", 0, 2, sal, 0},
        {"held ticks 0 to 10 add 900,000", Who::agent, 0, 800'000, 0, 3, "moreSalaryBut", 10, 1,
         sal, 1'700'000},
        {"salary plus passes the cap", Who::agent, 0, cap - 100'000, 0, 3, "moreSalaryBut", 0, 2,
         sal, cap + 100'000},
        {"bonus plus passes the cap", Who::agent, 0, 0, cap, 3, "moreBonusBut", 0, 1, bon,
         cap + 100'000},
        {"bonus minus at 50,000 gives 0", Who::agent, 0, 800'000, 50'000, 3, "lessBonusBut", 0, 1,
         bon, 0},
        {"bonus minus takes the sum under 700,000", Who::agent, 0, 300'000, 500'000, 3,
         "lessBonusBut", 0, 2, bon, 300'000},
        {"years never below 1", Who::agent, 0, 800'000, 0, 3, "lessLengthBut", 20, 1, len, 1},
        {"a new contract runs at most 7 years", Who::agent, 0, 800'000, 0, 6, "moreLengthBut", 20,
         1, len, 7},
        {"an extension of 5 years adds at most 2", Who::ownWithFive, 0, 800'000, 0, 0,
         "moreLengthBut", 20, 1, len, 2},
        {"plus brings a start past the most back to it", Who::ownWithFive, 0, 800'000, 0, 4,
         "moreLengthBut", 0, 1, len, 2},
        {"minus leaves a start past the most above it", Who::ownWithFive, 0, 800'000, 0, 4,
         "lessLengthBut", 0, 1, len, 3},
        {"in the season his club's player adds 7 less his years", Who::own, 5, 800'000, 0, 1,
         "moreLengthBut", 20, 1, len, 5},
        {"a retiring player's 3 years become 1 on plus", Who::retiring, 0, 800'000, 0, 3,
         "moreLengthBut", 0, 1, len, 1},
        {"a veteran free agent in the season signs for 1 year", Who::agent, 5, 800'000, 0, 1,
         "moreLengthBut", 10, 1, len, 1},
        {"a rookie free agent in the season for at most 3", Who::rookieAgent, 5, 800'000, 0, 1,
         "moreLengthBut", 20, 1, len, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameState().curWeek = c.week;
        PlayerNew p;
        switch (c.who) {
            case Who::agent:
                p = freeAgent();
                break;
            case Who::rookieAgent:
                p = freeAgent([](PlayerNew& x) { x.draftSeason = season; });
                break;
            case Who::own:
                p = ownPlayer();
                break;
            case Who::ownWithFive:
                p = ownPlayer([](PlayerNew& x) {
                    x.length = 5, x.salary.assign(5, 3'000'000), x.guarantee.assign(5, 0);
                });
                break;
            case Who::retiring:
                p = ownPlayer([](PlayerNew& x) { x.retiring = true, x.eLength = 3; });
                break;
        }
        MakeOfferVC& talks = talksWith(p);
        offer(talks, c.salary, c.bonus, c.years);
        for (int i = 0; i < c.presses; ++i) press(talks, c.button, c.held);
        EXPECT_EQ(talks.*c.term, c.expected);
        EXPECT_FALSE(talks.hold.holding());
    }
}

TEST_F(Talks, TermsAndTheirLabels) {
    gameState().curWeek = 0;
    MakeOfferVC& talks = talksWith(freeAgent());
    offer(talks, cap, 100'000, 3);
    press(talks, "moreSalaryBut");
    EXPECT_EQ(text(talks, "salaryLabel"), "$200.1m");
    EXPECT_EQ(text(talks, "totalLabel"), "$200.2m / 3 Years");
    // Changing the distribution changes the rows' explanation, not the terms.
    talks.outlet<SegmentedControl>("reduceCapSeg")->setSelectedIndex(2);
    talks.reduceCapSegAct();
    EXPECT_EQ(talks.contWeight, 1.0);
    EXPECT_EQ(talks.salAmt, cap + 100'000);
    EXPECT_EQ(text(talks, "contractWeight"),
              "Move some early year salary into pro-rated bonus to reduce initial cap hit");

    // A veteran free agent in the season starts at 1 year behind locked buttons; a rookie of
    // this year's class starts at most at 3.
    gameState().curWeek = 5;
    MakeOfferVC& veteran = talksWith(freeAgent());
    EXPECT_EQ(veteran.lengthAmt, 1);
    EXPECT_EQ(veteran.outlet<Button>("moreLengthBut")->symbol, "lock");
    MakeOfferVC& rookie =
        talksWith(freeAgent([](PlayerNew& p) { p.draftSeason = season, p.eLength = 4; }));
    EXPECT_EQ(rookie.lengthAmt, 3);
}

TEST_F(Talks, RefusalsAndCapWarningsWriteNothing) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    const PlayerNew own = ownPlayer();
    MakeOfferVC& talks = talksWith(own);
    offer(talks, 3'000'000, 1'000'000, 0);
    talks.submitOfferButton();
    EXPECT_EQ(alertText(), "Nothing to extend / No additional contract years being added");

    // Twice answered within the window: he listens no more; from stage 3 on he does.
    update(own, [](PlayerNew& p) { p.offered = 2; });
    MakeOfferVC& twice = talksWith(stored(own));
    offer(twice, 3'000'000, 1'000'000, 2);
    twice.submitOfferButton();
    EXPECT_EQ(alertText(), "Not Interested / I'm not listening to any more offers from you!");

    // The tag: career limit, already tagged, nothing chosen.
    const struct {
        std::function<void(PlayerNew&)> change;
        int segment;
        const char* alert;
    } tagCases[] = {
        {[](PlayerNew& p) { p.tagCount = 3; }, 1,
         "Maximum tags applied / Players can only be franchise tagged 3 times in their career"},
        {[](PlayerNew& p) { p.tagFlag = true; }, 1,
         "Player Already Tagged / You can only tag one player per season"},
        {{}, 0, "Nothing To Offer / Please select if you'd like to Franchise Tag this player"},
    };
    for (const auto& c : tagCases) {
        const PlayerNew expiring = ownPlayer([&](PlayerNew& p) {
            p.length = 0;
            if (c.change) c.change(p);
        });
        MakeOfferVC& tagTalks = talksWith(expiring);
        tagTalks.navSelected = 3;  // past the tab's own checks
        chooseTag(tagTalks, c.segment);
        tagTalks.submitOfferButton();
        EXPECT_EQ(alertText(), c.alert);
    }

    // His own man who wants out: no extension, only the tag.
    gameState().curWeek = 5;
    const PlayerNew unhappy = ownPlayer([](PlayerNew& p) { p.potRatingOVR = 80, p.morale = 0; });
    store().write([&](WriteTx& tx) {
        for (Skill* k : tx.query<Skill>(field(&Skill::playerIden) == unhappy.iden))
            tx.update(*k, [](Skill& sheet) { sheet.loyalty = 0; });
    });
    ASSERT_EQ(playerContractInterest(unhappy, gameState().userTeam), 0);
    MakeOfferVC& leaving = talksWith(unhappy);
    offer(leaving, 3'000'000, 1'000'000, 1);
    leaving.submitOfferButton();
    EXPECT_EQ(alertText(),
              "Not Interested In New Contract / If you want me to stay longer, "
              "you'll need to franchise tag me");
    gameState().curWeek = 0;

    // Over the cap: the warning, and "Cancel" leaves everything as it was.
    const PlayerNew agent = freeAgent();
    MakeOfferVC& signing = talksWith(agent);
    offer(signing, cap, 10'000'000, 1);
    signing.submitOfferButton();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), "This contract will leave you over the cap");
    alert()->tap("Cancel");
    EXPECT_EQ(stored(agent).offered, 0);
    EXPECT_EQ(store().count<PlayerOffer>(), 0);

    // Within the cap but into the rookies' money: the other warning, and only that one.
    store().write([&](WriteTx& tx) {
        DraftPickNew pick;
        pick.season = season, pick.round = 1, pick.pickNum = 1;
        pick.origTmIden = pick.curTmIden = teamNamed(userCode).iden;
        tx.add(pick);
    });
    const Int reserve = rookieCapReserve(teamNamed(userCode));
    ASSERT_GT(reserve, 0);
    offer(signing, cap - userCapHit() - reserve / 2, 0, 1);
    signing.submitOfferButton();
    EXPECT_EQ(alertText(),
              "Salary Cap Warning / This contract will leave you without the required $" +
                  formatWithCommas(reserve) + " Cap Space for Rookies");
    EXPECT_FALSE(answerShown(signing));
}

// Lowering the bonus may take the offer under 700,000 a year, and such an offer is made like any
// other; but moved into bonus it would leave negative bonuses, and a new contract of no years
// would be signed for one: the submission refuses those and writes nothing.
TEST_F(Talks, TermsNoContractMayCarryAreRefused) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 3;
    // His contract has run out; he asks 600,000 a year in salary for 2 years.
    const PlayerNew own = ownPlayer([](PlayerNew& p) {
        p.length = 0, p.salary.clear(), p.guarantee.clear();
        p.eSalary = 600'000, p.eGuarantee = 0, p.eLength = 2;
    });
    // Another club's player with 7 years: nothing to sign him for.
    const PlayerNew bound = addPlayer("HBR", [](PlayerNew& p) {
        p.potRatingOVR = 70;
        p.length = 7, p.salary.assign(7, 1'000'000), p.guarantee.assign(7, 0);
        p.eSalary = 1'000'000, p.eGuarantee = 0, p.eLength = 0;
    });
    const struct {
        const PlayerNew* player;
        int distribution;
        const char* alert;
    } cases[] = {
        {&own, 2,
         "Salary Too Low To Move / Moving salary into bonus needs at least $700,000 a year in "
         "salary and bonus together. Raise the offer or choose another distribution."},
        {&bound, 1, "No Contract Years / Add at least one contract year"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        MakeOfferVC& talks = talksWith(*c.player);
        talks.outlet<SegmentedControl>("reduceCapSeg")->setSelectedIndex(c.distribution);
        talks.reduceCapSegAct();
        talks.submitOfferButton();
        EXPECT_EQ(alertText(), c.alert);
        EXPECT_FALSE(answerShown(talks));
        const PlayerNew now = stored(*c.player);
        EXPECT_EQ(now.offered, 0);
        EXPECT_EQ(now.team, c.player->team);
        EXPECT_EQ(now.guarantee, c.player->guarantee);
    }

    // The same terms kept even: under 700,000 a year, and signed as they are.
    MakeOfferVC& even = talksWith(own);
    ASSERT_EQ(even.salAmt + even.bonAmt, 600'000);
    even.submitOfferButton();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(text(even, "responseHeadline"), "EXTENDED");
    EXPECT_EQ(stored(own).salary, (std::vector<Int>{600'000, 600'000}));
    EXPECT_EQ(stored(own).guarantee, (std::vector<Int>{0, 0}));
}

TEST_F(Talks, AcceptedSigningExtensionAndRestructureWrittenOnce) {
    gameState().curWeek = 5;
    // Well above his ask: he signs, with this season's salary charged for the weeks left.
    const PlayerNew agent = freeAgent();
    MakeOfferVC& signing = talksWith(agent);
    offer(signing, 4'000'000, 1'000'000, 1);
    const Int before = userCapHit();
    signing.submitOfferButton();
    EXPECT_EQ(answer(signing), "SIGNED | $5.0m | 1 Year | Great offer. I'm delighted to join " +
                                   std::string(userCode) + " | BACK TO PLAYER");
    const PlayerNew signed_ = stored(agent);
    EXPECT_EQ(signed_.team, userCode);
    EXPECT_EQ(signed_.length, 1);
    EXPECT_EQ(signed_.offered, 1);
    EXPECT_EQ(userCapHit() - before, 1'000'000 + 4'000'000 * 77 / 100);
    // A second tap under the answer changes nothing.
    signing.submitOfferButton();
    EXPECT_EQ(stored(agent).offered, 1);

    const PlayerNew own = ownPlayer();
    MakeOfferVC& extension = talksWith(own);
    offer(extension, 6'000'000, 2'000'000, 2);
    extension.submitOfferButton();
    EXPECT_EQ(answer(extension),
              "EXTENDED | $16.0m | 2 Years | I'm delighted to extend my contract. Thanks for "
              "believing in me | BACK TO PLAYER");
    EXPECT_EQ(stored(own).length, 4);

    // A restructure is judged on the contract it leaves him, whatever the steppers show.
    gameState().curWeek = 1;
    const PlayerNew reshaped = ownPlayer();
    MakeOfferVC& restructure = talksWith(reshaped);
    restructure.restructAct();
    restructure.outlet<SegmentedControl>("restructSeg")->setSelectedIndex(1);
    offer(restructure, 0, 0, 1);
    restructure.submitOfferButton();
    EXPECT_EQ(alertText(), "");
    EXPECT_EQ(answer(restructure),
              "SUCCESS | RESTRUCTURED | 2 Years | Happy to help the team achieve success this "
              "year | BACK TO PLAYER");
    const PlayerNew after = stored(reshaped);
    const PaymentSchedule plan = restructuredContract(reshaped, 1);
    EXPECT_EQ(after.salary, plan.salary);
    EXPECT_EQ(after.guarantee, plan.bonus);
    EXPECT_NE(after.salary, reshaped.salary);
    EXPECT_EQ(after.length, 2);

    // The panel's button goes back to the player card.
    auto card = std::make_shared<PlayerVC>();
    selection().selectedPlayer = stored(agent);
    nav()->push(card);
    MakeOfferVC& last = talksWith(stored(own));
    offer(last, 20'000'000, 0, 1);
    last.submitOfferButton();
    last.responseButLAct();
    EXPECT_EQ(nav()->topViewController(), card.get());
}

TEST_F(Talks, TagAppliedOverTheCapWithHoldout) {
    gameState().curWeek = 0;
    // A star asks more than the tag pays and is as greedy as can be: he holds out.
    gameState().positionSalaryRange["QB"] = {750, 2'000};
    const PlayerNew star = ownPlayer([](PlayerNew& p) {
        p.length = 0, p.salary.clear(), p.guarantee.clear();
        p.valRatingOVR = p.curRatingOVR = 99, p.age = 27;
        p.eSalary = 20'000'000, p.eGuarantee = 5'000'000;
    });
    store().write([&](WriteTx& tx) {
        for (Skill* s : tx.query<Skill>(field(&Skill::playerIden) == star.iden))
            tx.update(*s, [](Skill& k) { k.greed = 100; });
    });
    gameState().salaryCapAmount = 1'000'000;  // far over the cap
    MakeOfferVC& talks = talksWith(star);
    talks.tagAct();
    chooseTag(talks, 1);
    talks.submitOfferButton();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), "Player Holdout Threat");
    alert()->tap("Yes");
    EXPECT_EQ(answer(talks),
              "TAG APPLIED | $1.7m | 1 Year | I'm ready to talk about a big new "
              "contract when you are! | MAKE ANOTHER OFFER");
    EXPECT_EQ(talks.navSelected, 1);
    const PlayerNew tagged = stored(star);
    EXPECT_TRUE(tagged.tagFlag);
    EXPECT_EQ(tagged.tagCount, 1);
    EXPECT_EQ(tagged.length, 1);
    EXPECT_TRUE(tagged.tagHoldout);
    EXPECT_EQ(tagged.salary.front() + tagged.guarantee.front(), 1'700'000);
    EXPECT_GT(tagged.eSalary + tagged.eGuarantee, 1'700'000);
    EXPECT_TRUE(store().first<GenMan>()->sznTag);
    EXPECT_EQ(mailsAbout(star), 1);
    // The same tag submitted again from a stale view writes nothing.
    ContractTerms terms;
    terms.mode = ContractMode::FranchiseTag, terms.tagChosen = true;
    EXPECT_EQ(submitContractOffer(star, terms).kind, ContractOutcome::Kind::NotWritten);
    EXPECT_EQ(stored(star).tagCount, 1);
    EXPECT_EQ(mailsAbout(star), 1);
}

TEST_F(Talks, DeclinedOffersEndTheTalksByTheCoin) {
    gameState().curWeek = 5;
    // Whatever the coin: a second failed offer either invites one more uncounted, or ends the
    // talks with the count at 2, after which he refuses.
    std::set<std::string> endings;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        seedRandom(seed);
        const PlayerNew agent = freeAgent();
        MakeOfferVC& talks = talksWith(agent);
        offer(talks, 100'000, 600'000, 1);
        talks.submitOfferButton();
        EXPECT_EQ(answer(talks),
                  "DECLINED | $0.7m | 1 Year | Not even close. Your next offer must "
                  "be better or negotiations are over | MAKE ANOTHER OFFER");
        EXPECT_EQ(stored(agent).offered, 1);
        talks.responseButLAct();
        EXPECT_FALSE(answerShown(talks));
        talks.submitOfferButton();
        const std::string feedback = text(talks, "responseFeedback");
        endings.insert(feedback);
        if (feedback == "We're getting closer, but I'll still need a better offer to sign") {
            EXPECT_EQ(stored(agent).offered, 1);
            EXPECT_TRUE(talks.segueAnotherOffer);
        } else {
            EXPECT_EQ(feedback, "These negotiations aren't progressing. I'm going elsewhere");
            EXPECT_EQ(stored(agent).offered, 2);
            EXPECT_FALSE(talks.segueAnotherOffer);
            MakeOfferVC& again = talksWith(stored(agent));
            again.submitOfferButton();
            EXPECT_EQ(alertText(),
                      "Not Interested / I'm not listening to any more offers from you!");
        }
    }
    EXPECT_EQ(endings.size(), 2u);
}

TEST_F(Talks, OfferToAFreeAgentIsFiledForFreeAgency) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 3;
    const PlayerNew agent = freeAgent();
    MakeOfferVC& talks = talksWith(agent);
    offer(talks, 1'500'000, 500'000, 2);
    talks.submitOfferButton();
    EXPECT_EQ(answer(talks),
              "OFFER RECEIVED | $4.0m | 2 Years | Thanks. I'll review your offer "
              "and respond next week. | BACK TO PLAYER");
    const auto filed = store().fetch<PlayerOffer>(field(&PlayerOffer::playerIden) == agent.iden);
    ASSERT_EQ(filed.size(), 1u);
    EXPECT_EQ(filed[0].offerTeam, userCode);
    EXPECT_EQ(filed[0].salary + filed[0].guarantee + filed[0].length, 2'000'002);
    EXPECT_FALSE(filed[0].responseFlag);
    EXPECT_EQ(stored(agent).team, "Free Agent");
    EXPECT_EQ(stored(agent).offered, 1);
    // From stage 3 on he hears any number of offers; a new one replaces the open one.
    for (int i = 0; i < 2; ++i) {
        MakeOfferVC& again = talksWith(stored(agent));
        offer(again, 2'000'000, 500'000, 2);
        again.submitOfferButton();
        EXPECT_TRUE(answerShown(again));
    }
    EXPECT_EQ(store().count<PlayerOffer>(field(&PlayerOffer::playerIden) == agent.iden), 1);
    EXPECT_EQ(stored(agent).offered, 3);
}

}  // namespace
}  // namespace ostrel::testing
