// The shared list cell's other rows: staff members, draft picks, a position of the user's club
// against the league, competing offers, staff contract years and the minicamp review.
#include <gtest/gtest.h>

#include "records/draft_pick.h"
#include "ui/cells/staff_players_cell_vc.h"
#include "ui/look/team_colors.h"
#include "ui/shell/league_fixture.h"

namespace ostrel::testing {
namespace {

using CellRows = LeagueScreenTest;

// One cell goes through each role and then through staff without a contract, so every call also
// has to replace what the last member left behind.
TEST_F(CellRows, StaffRowsByMode) {
    struct Style {
        std::string role;
        std::string line;
        std::string abbr;
    };
    // The role alone chooses the line. A head coach joins both styles, a co-ordinator shows his
    // own, and scouts and physios add their boost in brackets. A role without a style, such as the
    // kit manager, has an empty line and its full name in place of an abbreviation.
    const Style styles[] = {
        {"Head Coach", "Air Raid / Cover 2", "HC"},
        {"Off Co-ord", "Air Raid", "OC"},
        {"Def Co-ord", "Cover 2", "DC"},
        {"Special Teams", "Aggressive", "ST"},
        {"Off Scout", "Analytics (Speed)", "OS"},
        {"Assistant Physio", "Rehab (Bone)", "AP"},
        {"Kit Manager", "", "Kit Manager"},
    };
    StaffPlayersCellVC cell;
    for (const Style& s : styles) {
        // Everyone gets all the styles, so a line that read the wrong field for its role would
        // show up at once.
        const StaffNew staff = addStaff(userCode, s.role, [](StaffNew& x) {
            x.offStyle = "Air Raid", x.defStyle = "Cover 2", x.fourthStyle = "Aggressive";
            x.scoutStyle = "Analytics", x.scoutBoost = "Speed";
            x.physioStyle = "Rehab", x.physioBoost = "Bone";
        });
        cell.configureStaffCell(staff, "Summary", 1);
        EXPECT_EQ(cell.playerMainSubLabel->text, s.line) << s.role;
        EXPECT_EQ(cell.playerPosLabel->text, s.abbr);
    }
    // The cell still holds the last member of the loop, the kit manager. The checks from here on
    // concern what is the same for each role.
    EXPECT_EQ(cell.playerNameLabel->text, "A Brook");
    EXPECT_EQ(cell.playerJersey->image, "Clothes3");
    EXPECT_EQ(cell.playerFace->composedFace().back(), "Clothes3");
    EXPECT_EQ(cell.playerRatingLabel->text, "81");
    EXPECT_EQ(colourName(cell.playerRatingCircle->tintColor), "RatGreen");
    EXPECT_EQ(cell.playerDevSpdA->image, "ArrowUp");  // normal development
    EXPECT_EQ(cell.playerDevSpdB->image, "");
    EXPECT_EQ(cell.playerRatingImprovLabel->text, "+2");
    EXPECT_EQ(cell.playerSecHeadLabel->text, "$2.5M");
    EXPECT_EQ(cell.playerSecSubLabel->text, "2 YEARS");
    // Staff rows put the stripe on the cell itself and keep playerWholeBg clear, which leaves that
    // view free for the off-season marks tested below. Player rows stripe playerWholeBg instead.
    EXPECT_EQ(colourName(cell.backgroundColor), "CustomWhite");
    EXPECT_EQ(cell.playerWholeBg->backgroundColor, Color::clear());

    // Out of contract: retiring, asking, or refusing the user's club.
    const StaffNew retiring = addStaff(
        "HBR", "Head Scout", [](StaffNew& x) { x.length = 0, x.retiring = true, x.forename = ""; });
    cell.configureStaffCell(retiring, "Summary", 0);
    // With an empty forename there is no initial to take; the space before the surname stays.
    EXPECT_EQ(cell.playerNameLabel->text, " Brook");
    EXPECT_EQ(cell.playerSecHeadLabel->text, "RETIRE");
    EXPECT_EQ(cell.playerSecSubLabel->text, "");
    auto asking = [](StaffNew& x) {
        // Expected salary and guarantee add up to 2.45m, which the row shows as $2.5M.
        x.length = 0, x.team = "Free Agent", x.curRatingOVR = 70;
        x.eSalary = 2'000'000, x.eGuarantee = 450'000;
    };
    // The initial is the whole first character: the thumb with its skin tone.
    cell.configureStaffCell(addStaff("Free Agent", "Head Scout",
                                     [&](StaffNew& x) {
                                         asking(x);
                                         x.forename = "\U0001F44D\U0001F3FDJo";
                                     }),
                            "Summary", 0);
    // Thumb and skin tone are two code points of four bytes each but one visible character. Taking
    // the first byte or the first code point would fail here, and so would keeping the "Jo" after
    // them.
    EXPECT_EQ(cell.playerNameLabel->text, "\U0001F44D\U0001F3FD Brook");
    EXPECT_EQ(cell.playerSecHeadLabel->text, "OFFER");
    EXPECT_EQ(cell.playerSecSubLabel->text, "$2.5M");
    // The rating is raised after the shared setup has run, which would otherwise put it back to
    // 70. Together with the high ambition set below it makes him refuse the user's club.
    const StaffNew proud = addStaff("Free Agent", "Head Scout", [&](StaffNew& x) {
        asking(x);
        x.curRatingOVR = 90;
    });
    // Ambition is kept in separate skill records tied to the member by staffIden, so it can be set
    // only once he has been added and has his iden.
    store().write([&](WriteTx& tx) {
        for (StaffSkill* sheet : tx.query<StaffSkill>(field(&StaffSkill::staffIden) == proud.iden))
            tx.update(*sheet, [](StaffSkill& s) { s.ambition = 135; });
    });
    cell.configureStaffCell(proud, "Summary", 0);
    // A refusal shows a dash where the asking figure would be, although his expected amounts are
    // the same as those of the one before.
    EXPECT_EQ(cell.playerSecSubLabel->text, "-");

    // The first off-season stage marks retiring staff and the user's own out of contract.
    gameState().curWeek = 0;
    // The same retiring scout is drawn again with only the stage changed, so the red ground comes
    // from the stage. He is from another club: retirement is marked for others too, while the
    // amber mark is for the user's own staff.
    gameState().curPreSeasonWeek = 1;
    cell.configureStaffCell(retiring, "Summary", 0);
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeLightRed");
    cell.configureStaffCell(addStaff(userCode, "Head Coach", [](StaffNew& x) { x.length = 0; }),
                            "Summary", 0);
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "ThemeLightAmber");
    cell.configureStaffCell(addStaff("HBR", "Head Coach", [](StaffNew& x) { x.length = 0; }),
                            "Summary", 0);
    // Besides leaving out another club's staff, this shows that the amber of the row before is
    // cleared.
    EXPECT_EQ(cell.playerWholeBg->backgroundColor, Color::clear());
}

// General rows give age and experience, award rows the club's result. Both are drawn in one cell,
// so the award row also shows which layers it rewrites.
TEST_F(CellRows, StaffGeneralAndAwardRows) {
    StaffPlayersCellVC cell;
    const StaffNew coach = addStaff(userCode, "Head Coach");
    cell.configureStaffCell(coach, "General", 0);
    EXPECT_EQ(cell.playerSecHeadLabel->text, "AGE: 50");
    EXPECT_EQ(cell.playerSecSubLabel->text, "EXP: 2");
    // The award line takes rank and expected rank from the club's season record and not from the
    // coach, so they are set there before the row is drawn.
    store().write([&](WriteTx& tx) {
        tx.update(*tx.first<SeasonRecord>(field(&SeasonRecord::teamName) == std::string(userCode)),
                  [](SeasonRecord& r) { r.rank = 3, r.ownerExpectRank = 8; });
    });
    cell.configureStaffCell(coach, "Award", 0);
    EXPECT_EQ(cell.playerMainSubLabel->text, "RNR - Rank 3 (eRank 8)");
    // The place is the row's index plus one, so row 0 is #1; this row also has the cup.
    EXPECT_EQ(cell.playerNumLabel->text, "#1");
    EXPECT_EQ(cell.playerInjCircle->image, "031-cup");
    // The clothes go to the shirt layer; the jersey keeps what it had.
    EXPECT_EQ(cell.playerShirtBase->image, "Clothes3");
    EXPECT_EQ(cell.playerNeckBase->image, "");
    // Without a club there is no rank to show, and the line is the team text alone.
    cell.configureStaffCell(addStaff("Free Agent", "Head Coach"), "Award", 0);
    EXPECT_EQ(cell.playerMainSubLabel->text, "Free Agent");
}

// A draft pick has no face, rating or condition, yet it shares the cell with players. The test
// therefore draws a player, several picks and a player again, to check both the clearing and the
// return.
TEST_F(CellRows, DraftPickRow) {
    const TeamNew holder = teamNamed("HBR");
    const TeamNew first = teamNamed("KPT");
    DraftPickNew pick;
    pick.season = season;
    pick.round = 2;
    pick.pickNum = 7;
    // Holder and original club are the same here, so the second line stays empty. Once they
    // differ, the original club appears there in brackets.
    pick.curTmIden = pick.origTmIden = holder.iden;
    StaffPlayersCellVC cell;
    // Fills the face, rating, arrows and badge, all of which the pick row must then empty.
    cell.configurePlayerCell(addPlayer(userCode), "General", 0);
    cell.configureDraftPickCell(pick, 2);
    EXPECT_EQ(cell.playerHead->image, "");
    // The composed face is kept apart from the single images, so emptying the images alone would
    // leave the player's face in place.
    EXPECT_TRUE(cell.playerFace->composedFace().empty());
    // The layer for the glasses carries the pick's symbol, tinted in the colour of the club that
    // holds the pick.
    EXPECT_EQ(cell.playerGlasses->symbol, "person.crop.circle.badge.plus");
    EXPECT_EQ(cell.playerGlasses->tintColor, uiColor(holder.primaryColor()));
    EXPECT_EQ(cell.playerPosLabel->text, "Yr");
    EXPECT_EQ(cell.playerNumLabel->text, "'28");
    EXPECT_EQ(cell.playerNameLabel->text, "Round 2 - 2028");
    EXPECT_EQ(cell.playerMainSubLabel->text, "PICK 7 (Projected)");  // in season
    EXPECT_EQ(cell.playerSecHeadLabel->text, "HBR");
    EXPECT_EQ(cell.playerSecSubLabel->text, "");
    EXPECT_EQ(cell.playerRatingLabel->text, "");
    EXPECT_EQ(cell.playerRatingCircle->symbol, "");
    EXPECT_EQ(cell.playerDevSpdA->image, "");
    EXPECT_TRUE(cell.playerInjBg->hidden);
    EXPECT_EQ(colourName(cell.backgroundColor), "ThemeVeryLightGray");

    // Week 0 at stage 6 is past the season, so the order of this season's picks is settled. Later
    // seasons remain projections, which is why the same pick is drawn for 2105 and for the current
    // season.
    gameState().curWeek = 0;
    gameState().curPreSeasonWeek = 6;
    pick.origTmIden = first.iden;
    pick.season = 2105;
    cell.configureDraftPickCell(pick, 1);
    // The short year is the remainder by 100 without a leading zero: 2105 gives 5, as 2028 gave
    // 28.
    EXPECT_EQ(cell.playerNumLabel->text, "'5");
    EXPECT_EQ(cell.playerMainSubLabel->text, "PICK 7 (Projected)");  // a later season's
    EXPECT_EQ(cell.playerSecSubLabel->text, "(KPT)");
    pick.season = season;
    cell.configureDraftPickCell(pick, 1);
    EXPECT_EQ(cell.playerMainSubLabel->text, "PICK 7");

    // A player's row drawn next in the same cell has its circle and badge back.
    cell.configurePlayerCell(addPlayer(userCode), "General", 0);
    // The pick row had removed the symbol and hidden the badge, so a player row has to set both
    // anew and cannot rely on how the cell was built.
    EXPECT_EQ(cell.playerRatingCircle->symbol, "circle.fill");
    EXPECT_FALSE(cell.playerInjBg->hidden);
}

TEST_F(CellRows, PositionStrengthAgainstTheLeague) {
    // Two available quarterbacks of the user's club and one backup missing.
    for (Int rating : {90, 80}) addPlayer(userCode, [&](PlayerNew& p) { p.curRatingOVR = rating; });
    // Each absent player counts under one heading at most. Reserve goes before injury, and injury
    // before suspension, so the six give 1 on reserve, 2 injured and 1 suspended. The one holding
    // out and the one without a contract are suspended too but are not counted.
    addPlayer(userCode, [](PlayerNew& p) { p.injuryFlag = p.irFlag = true; });
    addPlayer(userCode, [](PlayerNew& p) { p.injuryFlag = true; });
    addPlayer(userCode, [](PlayerNew& p) { p.suspFlag = p.injuryFlag = true; });
    addPlayer(userCode, [](PlayerNew& p) { p.suspFlag = p.tagHoldout = true; });
    addPlayer(userCode, [](PlayerNew& p) { p.suspFlag = true; });
    addPlayer(userCode, [](PlayerNew& p) { p.suspFlag = true, p.length = 0; });
    // Another club rates alike: the one later in the filter list ranks first.
    for (Int rating : {90, 80}) addPlayer("HBR", [&](PlayerNew& p) { p.curRatingOVR = rating; });

    const PositionDepth mine = positionDepthRating("QB", userCode);
    const PositionDepth alike = positionDepthRating("QB", "HBR");
    // A range and not an exact 90, because the place in the filter list shifts the figure slightly
    // to separate equal clubs. The 80 of the second quarterback does not pull it down, so one
    // starter counts at this position.
    EXPECT_GT(mine.starters, 89);
    EXPECT_LT(mine.starters, 91);
    EXPECT_GT(mine.starters, alike.starters);  // "RNR" stands after "HBR" in the filter list
    // With nobody at all a club counts 40 at every place.
    const PositionDepth empty = positionDepthRating("K", "SUN");
    // The tolerance leaves room for the same small shift by place in the list.
    EXPECT_NEAR(empty.starters, 40, 0.01);
    EXPECT_NEAR(empty.depth, 40, 0.01);

    StaffPlayersCellVC cell(StaffPlayersCellVC::Prototype::Position);
    cell.configurePositionCell("QB", 0);
    EXPECT_EQ(cell.playerPosLabel->text, "QB");
    EXPECT_EQ(cell.startersRat->text, "90");
    EXPECT_EQ(colourName(cell.startersCircle->tintColor), "RatDarkGreen");
    // Both clubs have a 90 and an 80, so first place rests on the shift that puts the user's club
    // ahead of its equal.
    EXPECT_EQ(cell.startersRank->text, "Rank 1");
    EXPECT_EQ(cell.irNum->text, "1");
    // The plainly injured player and the one who is both injured and suspended.
    EXPECT_EQ(cell.injNum->text, "2");
    EXPECT_EQ(cell.suspendNum->text, "1");
    EXPECT_EQ(colourName(cell.backgroundColor), "ThemeVeryLightGray");
}

// The offer is passed straight to the cell and never stored; the row needs only its club, amounts
// and length.
TEST_F(CellRows, CompetingOffersAreCutAndTheUsersOwnShaded) {
    PlayerOffer offer;
    offer.offerTeam = "HBR";
    // Chosen so that cutting and rounding differ: 2.49m must read $2.4M and the total of 3.49m
    // $3.4M, where rounding would give 2.5 and 3.5.
    offer.salary = 2'490'000;
    offer.guarantee = 1'000'000;
    offer.length = 3;
    StaffPlayersCellVC cell(StaffPlayersCellVC::Prototype::Offer);
    cell.configureOfferCell(offer);
    EXPECT_EQ(cell.tmCircleName->text, "HBR");
    EXPECT_EQ(cell.tmCircleImg->tintColor, uiColor(teamNamed("HBR").primaryColor()));
    EXPECT_EQ(cell.offSal->text, "$2.4M");
    EXPECT_EQ(cell.offGuar->text, "$1.0M");
    EXPECT_EQ(cell.offTot->text, "$3.4M");
    EXPECT_EQ(cell.offYrs->text, "3");
    EXPECT_EQ(colourName(cell.offerBg->backgroundColor), "CustomWhite");
    offer.offerTeam = userCode;
    cell.configureOfferCell(offer);
    // The user's own offer is told apart by the faded form of his club's main colour, in place of
    // the white of other clubs.
    EXPECT_EQ(cell.offerBg->backgroundColor, uiColor(gameState().userTeam.primaryColorFaded()));
}

TEST_F(CellRows, StaffContractYearsAgainstTheBudget) {
    // The user's other staff cost 10.0m this year and 4.0m the next; the budget is 20.0m.
    addStaff(userCode, "Head Coach", [](StaffNew& x) {
        x.salary = {6'000'000, 4'000'000}, x.guarantee = {0, 0};
    });
    // His single year ends before the next season, so only the head coach's 4.0m is left in the
    // second year.
    addStaff(userCode, "Off Co-ord",
             [](StaffNew& x) { x.length = 1, x.salary = {4'000'000}, x.guarantee = {0}; });
    // His contract lists are emptied so that nothing but the offer counts for him.
    const StaffNew hire = addStaff("Free Agent", "Def Co-ord", [](StaffNew& x) {
        x.length = 0, x.salary.clear(), x.guarantee.clear();
    });
    gameState().curWeek = 10;
    StaffPlayersCellVC cell(StaffPlayersCellVC::Prototype::ContractYear);
    // Week 10 of 18: half of this year's salary is still to be paid.
    cell.configureStaffNewContractYear(hire, 3'000'000, 1'000'000, 2, 0, 0.5);
    EXPECT_EQ(cell.contractYr->text, "27/28");
    EXPECT_EQ(cell.salary->text, "$3.0m");
    EXPECT_EQ(cell.guarantee->text, "$1.0m");
    // The row shows the full year, 3.0m + 1.0m, whatever the week. Only the space below takes the
    // part of the salary still to be paid.
    EXPECT_EQ(cell.capHit->text, "$4.0m");
    EXPECT_EQ(cell.capSpace->text, "$7.5m");  // 20 - 10 - (1 + 1.5)
    EXPECT_EQ(colourName(cell.capSpace->textColor), "CustomBlack");
    // The year index counts from 0, so 1 is the offer's second and last year. A later season
    // counts in full, whatever the current week is.
    cell.configureStaffNewContractYear(hire, 3'000'000, 1'000'000, 2, 1, 0.5);
    EXPECT_EQ(cell.capSpace->text, "$12.0m");  // 20 - 4 - 4
    // Index 2 lies beyond the two offered years and gives nothing.
    cell.configureStaffNewContractYear(hire, 3'000'000, 1'000'000, 2, 2, 0.5);
    EXPECT_EQ(cell.salary->text, "$0.0m");  // past the offered length
    gameState().curWeek = 19;               // the playoffs: only the bonus counts
    cell.configureStaffNewContractYear(hire, 3'000'000, 1'000'000, 2, 0, 0.5);
    // The budget of 20m less 10m for the others and the 1m bonus; the salary of 3m no longer
    // counts.
    EXPECT_EQ(cell.capSpace->text, "$9.0m");

    // Over the budget, at exactly nothing, and without the budget rule.
    gameState().curWeek = 1;
    // In week 1 the whole salary counts, so 20 - 10 - 10 leaves exactly nothing. Zero is still
    // within the budget: no brackets and no red.
    cell.configureStaffNewContractYear(hire, 10'000'000, 0, 1, 0, 0.5);
    EXPECT_EQ(cell.capSpace->text, "$0.0m");
    EXPECT_EQ(colourName(cell.capSpace->textColor), "CustomBlack");
    // Short by 0.05m, which is cut to 0.0. Brackets and red go by the real amount and not by the
    // text, so this row differs from the exact zero above.
    cell.configureStaffNewContractYear(hire, 10'050'000, 0, 1, 0, 0.5);
    EXPECT_EQ(cell.capSpace->text, "($0.0m)");
    EXPECT_EQ(colourName(cell.capSpace->textColor), "RatRed");
    cell.configureStaffNewContractYear(hire, 11'250'000, 0, 1, 0, 0.5);
    // 20 - 10 - 11.25 = -1.25m, and the amount in brackets is cut towards zero.
    EXPECT_EQ(cell.capSpace->text, "($1.2m)");
    // The same offer as the last one, now with the budget rule off: a sign for no limit replaces
    // the shortfall, in a colour of its own.
    gameState().staffCapOn = false;
    cell.configureStaffNewContractYear(hire, 11'250'000, 0, 1, 0, 0.5);
    EXPECT_EQ(cell.capSpace->text, "∞");
    EXPECT_EQ(colourName(cell.capSpace->textColor), "CustomDarkGray");
    gameState().staffCapOn = true;
}

TEST_F(CellRows, StaffExtensionAndRestructureYears) {
    // His two running years cost 6.0m and 4.0m with no guarantee. He is the only member of staff
    // added here, so the spaces below can be worked out from him alone.
    const StaffNew coach = addStaff(userCode, "Head Coach", [](StaffNew& x) {
        x.salary = {6'000'000, 4'000'000}, x.guarantee = {0, 0};
    });
    StaffPlayersCellVC cell(StaffPlayersCellVC::Prototype::ContractYear);
    // Two years left, extended by three: the current contract counts once, among the others.
    cell.configureStaffExtendYear(coach, 5'000'000, 500'000, 3, 1, 0.5);
    // Index 1 is still a running year: it shows his present 4.0m and not the offered 5.0m, and 20
    // - 4 leaves 16.
    EXPECT_EQ(cell.salary->text, "$4.0m");
    EXPECT_EQ(cell.capSpace->text, "$16.0m");
    cell.configureStaffExtendYear(coach, 5'000'000, 500'000, 3, 2, 0.5);
    // Index 2 is the first added year. It takes the offer, 5.0m + 0.5m = 5.5m, and 20 - 5.5 leaves
    // 14.5.
    EXPECT_EQ(cell.salary->text, "$5.0m");
    EXPECT_EQ(cell.capHit->text, "$5.5m");
    EXPECT_EQ(cell.capSpace->text, "$14.5m");
    // A restructure halves this year's salary into bonus spread over both years.
    cell.configureStaffRestructureYear(coach, 1, 0);
    // Of the 6.0m half stays salary; the other 3.0m becomes bonus, 1.5m in each of the two years.
    // The year then costs 4.5m, which leaves 15.5m.
    EXPECT_EQ(cell.salary->text, "$3.0m");
    EXPECT_EQ(cell.guarantee->text, "$1.5m");
    EXPECT_EQ(cell.capSpace->text, "$15.5m");  // he is not among the others
    // The middle argument is 0 here, so nothing is moved, and the second year keeps its 4.0m.
    cell.configureStaffRestructureYear(coach, 0, 1);
    EXPECT_EQ(cell.salary->text, "$4.0m");
}

TEST_F(CellRows, MinicampRowShowsDraftEntryAndPotentialTier) {
    StaffPlayersCellVC cell(StaffPlayersCellVC::Prototype::Minicamp);
    // Numbers count from 0 in rounds of 32: 77 = 2 x 32 + 13, so the third round's 14th pick. The
    // pairs take the first and last places of the seven rounds, 0 and 223, and the numbers just
    // outside, -1 and 224, which are undrafted.
    for (auto [number, text] : {std::pair{0, "Pick 1.01"},
                                {4, "Pick 1.05"},
                                {31, "Pick 1.32"},
                                {32, "Pick 2.01"},
                                {77, "Pick 3.14"},
                                {223, "Pick 7.32"},
                                {-1, "UDFA"},
                                {224, "UDFA"}}) {
        // The draft season has to be the current one, since the pick is shown only for this year's
        // intake; the veteran below gets archetype and age instead.
        cell.configureMinicampRow(
            addPlayer(userCode, [&](PlayerNew& p) { p.draftSeason = season, p.draftNum = number; }),
            0);
        EXPECT_EQ(cell.playerMainSubLabel->text, text);
    }
    // An earlier draft: archetype and age. Last season's sheet had no scouting view: no arrow.
    const PlayerNew veteran = addPlayer(userCode, [](PlayerNew& p) { p.potRatingOVR = 94; });
    cell.configureMinicampRow(veteran, 1);
    // Only the age in brackets is looked for, which leaves the wording of the archetype free.
    EXPECT_NE(cell.playerMainSubLabel->text.find(" (25)"), std::string::npos);
    EXPECT_EQ(cell.potRatingStatement->text, "GEN TALENT");
    EXPECT_EQ(colourName(cell.potRatingStatementBg->backgroundColor), "RatDarkGreen");
    EXPECT_EQ(colourName(cell.playerWholeBg->backgroundColor), "CustomWhite");
    EXPECT_EQ(cell.playerRatingImprovLabel->text, "+3");

    // Last season the scouts saw a starter (70 + 6 + growth 200 / 50 = 80); now a franchise
    // player: the tier moved up.
    const PlayerNew riser = addPlayer(userCode, [](PlayerNew& p) { p.potRatingOVR = 88; });
    store().write([&](WriteTx& tx) {
        for (Skill* sheet : tx.query<Skill>(field(&Skill::playerIden) == riser.iden)) {
            tx.update(*sheet, [&](Skill& s) {
                // Only the earlier sheets carry the scouts' 6. The tier shown now comes from his
                // potential of 88, so the arrow depends on the two seasons being kept apart.
                s.userScoutedPotDiff = s.season == season ? 0 : 6;
                s.playerExperience = 1;
                s.growthType = {100, 100, 150, 50, -30};
            });
        }
    });
    cell.configureMinicampRow(riser, 0);
    // The arrows stand on both sides of the tier's name, whereas the veteran's tier, with no
    // earlier view to compare, stood alone.
    EXPECT_EQ(cell.potRatingStatement->text, "▲ FRANCHISE ▲");
}

}  // namespace
}  // namespace ostrel::testing
