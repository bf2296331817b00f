// The shared list cell's player rows: face, shirt, rating, arrows and badges every mode shares,
// and the lines of each mode.
#include <gtest/gtest.h>

#include "players/player_contracts.h"
#include "players/position_change.h"
#include "players/ratings.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/look/team_colors.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

using PlayerRows = LeagueScreenTest;

// One cell draws three players in turn, so each later row also has to replace the colours, arrows
// and texts of the row before. The last argument of addPlayer drives the development arrows here:
// 200 gives two up and -150 gives two down.
TEST_F(PlayerRows, CommonStepsDrawThePlayerInHisClubsShirt) {
    const PlayerNew p = addPlayer(userCode, {}, 200);
    StaffPlayersCellVC cell;
    // The last argument is the row's index, which picks the stripe: an odd row is white, an even
    // one very light grey, as the two later calls with 0 show.
    cell.configurePlayerCell(p, "General", 1);
    EXPECT_EQ(cell.playerPosLabel->text, "QB");
    EXPECT_EQ(cell.playerNumLabel->text, "#12");
    EXPECT_EQ(cell.playerNameLabel->text, "Sam Otter");
    EXPECT_EQ(cell.playerHead->image, "Head3b");
    EXPECT_EQ(cell.playerGlasses->image, "Glasses1a");
    EXPECT_EQ(cell.playerJersey->image, "");  // players wear the club shirt
    EXPECT_EQ(cell.playerShirtBase->image, "shirtBase");
    const TeamNew club = teamNamed(userCode);
    EXPECT_EQ(cell.playerShirtBase->tintColor, uiColor(club.primaryColor()));
    EXPECT_EQ(cell.playerNeckBase->tintColor, uiColor(club.secondaryColor()));
    EXPECT_EQ(cell.playerFace->composedFace().back(), "shirtBase");
    EXPECT_EQ(cell.playerRatingLabel->text, "78");
    EXPECT_EQ(colourName(cell.playerRatingCircle->tintColor), "RatAmber");
    // Quick development: two green arrows up.
    EXPECT_EQ(cell.playerDevSpdA->image, "ArrowUp");
    EXPECT_EQ(cell.playerDevSpdB->image, "ArrowUp");
    EXPECT_EQ(cell.playerDevSpdC->image, "");
    EXPECT_EQ(colourName(cell.playerDevSpdB->tintColor), "RatDarkGreen");
    EXPECT_EQ(cell.playerRatingImprovLabel->text, "+3");
    EXPECT_EQ(colourName(cell.playerRatingImprovLabel->textColor), "RatDarkGreen");
    EXPECT_EQ(cell.playerMainSubLabel->text, playerArchetypeLabel(p));
    EXPECT_EQ(cell.playerSecHeadLabel->text, "AGE: 25");
    EXPECT_EQ(cell.playerSecSubLabel->text, "EXP: 2");
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "CustomWhite");
    EXPECT_EQ(colourName(cell.playerPosBg->backgroundColor), "");
    EXPECT_EQ(colourName(cell.playerPosLabel->textColor), "CustomDarkGray");

    // Played out of position: a red badge, white texts and his rating where he plays.
    const PlayerNew moved = addPlayer(userCode, [](PlayerNew& x) { x.position = "WR"; });
    // The cell still holds the first player, whose badge had no red and whose position text was
    // dark grey, so both have to change with this call.
    cell.configurePlayerCell(moved, "General", 0);
    EXPECT_EQ(cell.playerPosBg->backgroundColor, Color::named("RatRed"));
    EXPECT_EQ(cell.playerPosLabel->textColor, Color::white());
    // His usual 78 is moved by what the other position costs or gains him. The helper supplies
    // that change, so a new balance of ratings does not break the test as long as the row uses the
    // same helper.
    EXPECT_EQ(cell.playerRatingLabel->text, std::to_string(78 + ovrChangeAtPosition(moved)));
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeVeryLightGray");

    // A free agent wears grey and white; a declining player shows red arrows down.
    const PlayerNew free = addPlayer("Free Agent", {}, -150);
    cell.configurePlayerCell(free, "General", 0);
    EXPECT_EQ(cell.playerShirtBase->tintColor, Color::systemLightGray());
    EXPECT_EQ(cell.playerNeckBase->tintColor, Color::white());
    EXPECT_EQ(cell.playerDevSpdB->image, "ArrowDown");
    // A growth of -150 fills two of the three arrows, just as 200 did upwards; the third stays
    // empty.
    EXPECT_EQ(cell.playerDevSpdC->image, "");
    EXPECT_EQ(colourName(cell.playerDevSpdA->tintColor), "RatDarkRed");
}

// The same cell goes from a known player to a prospect with the same growth of 300. What
// disappears is therefore due to the prospect's state and not to a lack of growth, and nothing of
// the known player's arrows or rating may show through.
TEST_F(PlayerRows, UnknownRatingsOfProspectsAndFreshDraftees) {
    StaffPlayersCellVC cell;
    const PlayerNew known = addPlayer(userCode, {}, 300);
    // This row comes first on purpose: it leaves arrows, a rating and a green change text in the
    // cell for the next row to deal with.
    cell.configurePlayerCell(known, "General", 0);
    const PlayerNew prospect = addPlayer(
        "Rookie", [](PlayerNew& p) { p.draftSeason = season; }, 300);
    cell.configurePlayerCell(prospect, "General", 0);
    EXPECT_EQ(cell.playerRatingLabel->text, "??");
    EXPECT_EQ(cell.playerRatingCircle->tintColor, Color::systemLightGray());
    // Hiding alone is not enough for a reused cell: the arrow's image and tint are emptied too, so
    // that nothing old appears once it is unhidden.
    EXPECT_TRUE(cell.playerDevSpdA->hidden);
    EXPECT_EQ(cell.playerDevSpdA->image, "");
    EXPECT_EQ(cell.playerDevSpdA->tintColor, Color::clear());
    // No change to show: the text goes, the colour of the row before stays.
    EXPECT_EQ(cell.playerRatingImprovLabel->text, "");
    EXPECT_EQ(colourName(cell.playerRatingImprovLabel->textColor), "RatDarkGreen");
    EXPECT_EQ(cell.playerSecSubLabel->text, "ROOKIE");

    // Drafted this season: hidden in the off-season unless the setting shows draft ratings.
    const PlayerNew draftee = addPlayer(userCode, [](PlayerNew& p) { p.draftSeason = season; });
    gameState().curWeek = 0;
    gameState().draftRatDisplayOn = false;
    cell.configurePlayerCell(draftee, "General", 0);
    EXPECT_EQ(cell.playerRatingLabel->text, "??");
    gameState().draftRatDisplayOn = true;
    cell.configurePlayerCell(draftee, "General", 0);
    EXPECT_EQ(cell.playerRatingLabel->text, "78");
    // The rows before hid the arrows, so a row with a known rating has to unhide them itself.
    EXPECT_FALSE(cell.playerDevSpdA->hidden);
}

// Three of the cases set two states at once to fix their order: a tag holdout goes before an
// injury, injured reserve before a suspension, and playing hurt before a plain injury. The
// remaining cases set one state or none.
TEST_F(PlayerRows, StatusBadgeTakesTheFirstStateThatHolds) {
    struct Case {
        // Applied to a new player of the user's club before he is drawn; the other fields are the
        // mode and what the badge should then show.
        std::function<void(PlayerNew&)> state;
        std::string mode;
        const char* background;
        std::string weeks;
        std::string icon;
    };
    // In the first case the injury of 3 weeks must not reach the badge, because a holdout has no
    // number of weeks. In the second the badge shows the 6 weeks of the reserve and not the 2 of
    // the suspension.
    const Case cases[] = {
        {[](PlayerNew& p) { p.tagHoldout = p.injuryFlag = true, p.injuryLen = 3; }, "General",
         "RatRed", "", "slash.circle.fill"},
        {[](PlayerNew& p) { p.irFlag = p.suspFlag = true, p.irLen = 6, p.suspLen = 2; }, "General",
         "RatRed", "6", "plus.circle.fill"},
        {[](PlayerNew& p) { p.injuryFlag = p.playInjFlag = true, p.injuryLen = 2; }, "General",
         "RatAmber", "2", "plus.circle"},
        {[](PlayerNew& p) { p.injuryFlag = true, p.injuryLen = 4; }, "Summary", "RatRed", "4",
         "plus.circle"},
        {[](PlayerNew& p) { p.suspFlag = true, p.suspLen = 1; }, "General", "RatRed", "1",
         "exclamationmark.triangle.fill"},
        {[](PlayerNew&) {}, "General", "", "", ""},
    };
    // The cell is shared by all cases. The last one, with no state set, therefore proves that
    // colour, weeks and icon of the suspended player before him are taken away.
    StaffPlayersCellVC cell;
    for (const Case& c : cases) {
        cell.configurePlayerCell(addPlayer(userCode, c.state), c.mode, 0);
        EXPECT_EQ(colourName(cell.playerInjBg->backgroundColor), c.background) << c.icon;
        EXPECT_EQ(cell.playerInjLen->text, c.weeks) << c.icon;
        EXPECT_EQ(cell.playerInjCircle->symbol, c.icon);
    }
    // Award rows clear the badge; the winner's carries the cup; the user's own are green.
    cell.configurePlayerCell(addPlayer(userCode, cases[1].state), "AwardTop", 3);
    EXPECT_EQ(cell.playerInjCircle->image, "031-cup");
    EXPECT_EQ(cell.playerInjBg->backgroundColor, Color::clear());
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeLightGreen");
    // The label of a plain player serves for comparison, since the state applied above touches
    // only flags and weeks and leaves the archetype alone.
    EXPECT_EQ(cell.playerMainSubLabel->text,
              std::string(userCode) + " - " + playerArchetypeLabel(addPlayer(userCode)));
    EXPECT_EQ(cell.playerSecHeadLabel->text, "Age: 25");
    cell.configurePlayerCell(addPlayer("HBR"), "Award", 3);
    // The row before left the cup in the cell; a plain award row for another club has to remove it
    // and go back to the white stripe of an odd row.
    EXPECT_EQ(cell.playerInjCircle->image, "");
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "CustomWhite");
}

// Week 0 with pre-season week 2 is the stage in which rows get a tinted ground. The three players
// each have one reason for it: retiring, out of contract, or an open option.
TEST_F(PlayerRows, ReSigningStageMarksRowsOutsideSummaryLists) {
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 2;
    const PlayerNew retiring = addPlayer(userCode, [](PlayerNew& p) { p.retiring = true; });
    // He belongs to another club on purpose: the amber mark is not kept for the user's own
    // players.
    const PlayerNew expired = addPlayer("HBR", [](PlayerNew& p) { p.length = 0; });
    // Draft numbers count from 0, so 31 is the last pick of the first round. Drafted three seasons
    // ago with one year left, he is in the fourth year of his contract, where the fifth-year
    // option is decided.
    const PlayerNew option = addPlayer(
        userCode, [](PlayerNew& p) { p.draftSeason = season - 3, p.draftNum = 31, p.length = 1; });
    StaffPlayersCellVC cell;
    const std::pair<const PlayerNew*, Color> marks[] = {
        {&retiring, Color::named("RatRed").withAlpha(0.1)},
        {&expired, Color::named("RatAmber").withAlpha(0.1)},
        {&option, Color::named("ThemeOrange").withAlpha(0.1)},
    };
    for (const auto& [player, mark] : marks) {
        cell.configurePlayerCell(*player, "General", 0);
        EXPECT_EQ(cell.playerWholeBg->backgroundColor, mark) << player->draftNum;
        // The same player without his mark: the summary list keeps the plain stripe, and the tint
        // of the call before must not remain in the cell.
        cell.configurePlayerCell(*player, "Summary", 0);
        EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeVeryLightGray");
    }
    // The option's mark waits for the save's second season.
    gameState().initialSeason = season;
    // With the first season set to the current one the tint is dropped, yet the text still names
    // the option. Ground and text are thus decided separately.
    cell.configurePlayerCell(option, "Contract", 0);
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeVeryLightGray");
    EXPECT_EQ(cell.playerMainSubLabel->text, "Fifth Year Option");
    cell.configurePlayerCell(expired, "Contract", 0);
    EXPECT_EQ(cell.playerMainSubLabel->text, "Contract Expired");
}

TEST_F(PlayerRows, SummaryAndContractLinesWithTheAskingFigure) {
    StaffPlayersCellVC cell;
    // This year's money is 9.0m of salary plus 3.6m of guarantee, 12.6m in all. The summary line
    // cuts it to whole millions, $12M, while the contract line keeps the tenth.
    const PlayerNew signed_ = addPlayer("HBR", [](PlayerNew& p) {
        p.length = 3, p.salary = {9'000'000, 9'000'000, 9'000'000}, p.guarantee = {3'600'000};
    });
    cell.configurePlayerCell(signed_, "Summary", 0);
    EXPECT_EQ(cell.playerMainSubLabel->text, playerArchetypeLabel(signed_) + " (25)");
    EXPECT_EQ(cell.playerSecHeadLabel->text, "HBR");
    EXPECT_EQ(cell.playerSecSubLabel->text, "3yr / $12M");
    cell.configurePlayerCell(signed_, "Contract", 0);
    EXPECT_EQ(cell.playerSecHeadLabel->text, "$12.6M");
    EXPECT_EQ(cell.playerSecSubLabel->text, "3 YEARS");
    // 5 of 18 weeks of this year's salary earned, and every guarantee.
    EXPECT_EQ(cell.playerMainSubLabel->text, "Dead Cap: $6.1M");

    // A free agent without contract lists asks through his interest: 110 at the user's place,
    // which counts twice in a summary list.
    auto freeAgent = [](Int potential) {
        // The potential is captured by value, as the returned function outlives this call. With
        // the contract lists emptied, the asking figure rests on the expected amounts: 2.0m + 0.4m
        // = 2.4m.
        return [potential](PlayerNew& p) {
            p.length = 0, p.salary.clear(), p.guarantee.clear(), p.potRatingOVR = potential;
            p.morale = 50;
            p.eSalary = 2'000'000, p.eGuarantee = 400'000;
        };
    };
    const PlayerNew keen = addPlayer("Free Agent", freeAgent(80));
    // The amounts below are worked out from an interest of 110, so the test stops here if the
    // fixture gives another one.
    ASSERT_EQ(playerContractInterest(keen, gameState().userTeam), 110);
    cell.configurePlayerCell(keen, "Summary", 0);
    EXPECT_EQ(cell.playerSecHeadLabel->text, "OFFER");
    EXPECT_EQ(cell.playerSecSubLabel->text, "$2.9M");
    cell.configurePlayerCell(keen, "Contract", 0);
    // The interest counts once here: 2.4m x 110 / 100 = 2.64m, shown as $2.6M, below what the
    // summary list gives for the same player.
    EXPECT_EQ(cell.playerSecSubLabel->text, "$2.6M");
    // Only the potential differs from the keen player, and with 60 the figure stays at the plain
    // 2.4m.
    cell.configurePlayerCell(addPlayer("Free Agent", freeAgent(60)), "Summary", 0);
    EXPECT_EQ(cell.playerSecSubLabel->text, "$2.4M");

    // Retiring players (by the season he put it off to) and prospects, without a contract.
    struct Case {
        std::string team, mode;
        bool retiring;
        Int deferRetire, draftSeason;
        std::string head, sub;
    };
    // Putting retirement off holds for the named season alone: with the current season he still
    // asks for money, with the one before he counts as retired. The prospect shows his draft
    // season in the two-year form, so 2028 reads 27/28.
    const Case cases[] = {
        {"Free Agent", "Summary", true, 0, 2026, "RETIRING", "Discuss"},
        {"Free Agent", "Summary", true, season, 2026, "OFFER", "$2.4M"},
        {"Free Agent", "Contract", true, season - 1, 2026, "RETIRED", ""},
        {"Rookie", "Summary", false, 0, season, "27/28", "Eligible"},
    };
    for (const Case& c : cases) {
        // The free agent's setup runs first and the case's own fields are set over it, so all four
        // share the asking figure of 2.4m.
        const PlayerNew p = addPlayer(c.team, [&](PlayerNew& x) {
            freeAgent(60)(x);
            x.retiring = c.retiring, x.deferRetire = c.deferRetire, x.draftSeason = c.draftSeason;
        });
        cell.configurePlayerCell(p, c.mode, 0);
        EXPECT_EQ(cell.playerSecHeadLabel->text, c.head);
        EXPECT_EQ(cell.playerSecSubLabel->text, c.sub) << c.head;
    }
    // A single year left takes the singular.
    cell.configurePlayerCell(addPlayer("HBR", [](PlayerNew& p) { p.length = 1; }), "Contract", 0);
    EXPECT_EQ(cell.playerSecSubLabel->text, "1 YEAR");
}

TEST_F(PlayerRows, OfferOutcomeAndStatusModes) {
    // His side of the talks: 2.0m + 0.4m expected over three years, which is the "Ask" line. The
    // row's other two texts come from the club's offer.
    const PlayerNew p = addPlayer("Free Agent", [](PlayerNew& x) {
        x.length = 0, x.potRatingOVR = 60, x.eSalary = 2'000'000, x.eGuarantee = 400'000;
        x.eLength = 3;
    });
    PlayerOffer offer;
    offer.playerIden = p.iden;
    offer.offerTeam = userCode;
    offer.salary = 2'450'000;
    offer.guarantee = 0;
    offer.length = 1;
    // The cell is given only the player, so the offer has to be in the store before the row is
    // drawn; it is tied to him by playerIden.
    store().write([&](WriteTx& tx) { tx.add(offer); });
    StaffPlayersCellVC cell;
    cell.configurePlayerCell(p, "ContractOffer", 0);
    EXPECT_EQ(cell.playerMainSubLabel->text, "Ask: $2.4M / 3YR");
    // 2.45m shows as $2.5M here, whereas the rows of competing offers cut their amounts.
    EXPECT_EQ(cell.playerSecHeadLabel->text, "$2.5M");
    EXPECT_EQ(cell.playerSecSubLabel->text, "1 YEAR");

    struct Answer {
        bool responded, accepted;
        std::string team;
        Int retireYear;
        std::string text, colour;
        bool emptyColumn;
    };
    // Without a response the answer is open. After one, the accept flag and then the player's
    // present club and retirement year choose the text. The last field tells whether the
    // right-hand heading is blank, which is so when he declined or retired.
    const Answer answers[] = {
        {false, false, "Free Agent", 0, "Awaiting Response", "RatAmber", false},
        {true, true, userCode, 0, "Offer Accepted", "RatDarkGreen", false},
        {true, false, "HBR", 0, "Joined HBR", "RatDarkRed", false},
        {true, false, "Free Agent", 0, "Declined Offer", "RatDarkRed", true},
        {true, false, "Retired", season, "Retired", "RatDarkRed", true},
    };
    for (const Answer& a : answers) {
        // The flags are changed on the stored offer, found by its iden, because that is the one
        // the row reads.
        store().write([&](WriteTx& tx) {
            tx.update(*tx.find<PlayerOffer>(offer.iden), [&](PlayerOffer& o) {
                o.responseFlag = a.responded, o.acceptFlag = a.accepted;
            });
        });
        // Club and retirement year are changed on a copy that is never stored, so the row has to
        // take them from the player it is given.
        PlayerNew now = p;
        now.team = a.team, now.retireYear = a.retireYear;
        cell.configurePlayerCell(now, "ContractOutcome", 0);
        EXPECT_EQ(cell.playerMainSubLabel->text, a.text);
        EXPECT_EQ(colourName(cell.playerMainSubLabel->textColor), a.colour) << a.text;
        EXPECT_EQ(cell.playerSecHeadLabel->text.empty(), a.emptyColumn) << a.text;
    }

    // The values sit on both sides of each border: above 80 is happy, 61 to 80 content, 41 to 60
    // OK, and 40 already unhappy.
    for (auto [morale, mood, colour] : {std::tuple{81, "Happy", "RatDarkGreen"},
                                        {80, "Content", "RatGreen"},
                                        {61, "Content", "RatGreen"},
                                        {60, "OK", "RatAmber"},
                                        {41, "OK", "RatAmber"},
                                        {40, "Unhappy", "RatDarkRed"}}) {
        const PlayerNew player =
            addPlayer(userCode, [&](PlayerNew& x) { x.morale = morale, x.chemistry = 99; });
        // Chemistry 99 reads as 100% and missing familiarity as 1%: both percentages appear one
        // above the stored value.
        cell.configurePlayerCell(player, "Status", 0);
        EXPECT_EQ(cell.playerMainSubLabel->text, mood);
        EXPECT_EQ(colourName(cell.playerMainSubLabel->textColor), colour);
        EXPECT_EQ(cell.playerSecHeadLabel->text, "Plybk: 1%");  // no familiarity yet
        EXPECT_EQ(cell.playerSecSubLabel->text, "Chem: 100%");
    }
    // A free agent has no club whose playbook he could know, so a dash replaces the percentage
    // left by the row before.
    cell.configurePlayerCell(addPlayer("Free Agent"), "Status", 0);
    EXPECT_EQ(cell.playerSecHeadLabel->text, "-");
}

}  // namespace
}  // namespace ostrel::testing
