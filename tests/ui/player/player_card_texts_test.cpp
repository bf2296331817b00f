// The rules behind the card's texts at their edges: what a player says about a contract, the
// character bands and morale arrow, the release texts, the career summary of each kind of
// position, and the rows of the statistics grid.
#include <gtest/gtest.h>

#include "player_card_fixture.h"
#include "ui/look/character_bands.h"
#include "ui/player/player_vc_texts.h"

namespace ostrel::testing {
namespace {

using PlayerCardTexts = PlayerCardTest;

// One player is changed step by step and each case inherits the fields set before it, so the order
// of the steps matters. The second argument sets the tone: 100 gets the eager line, 101 and 120
// the demand for a great offer, and 0 a refusal.
TEST_F(PlayerCardTexts, WhatHeSaysAboutAContract) {
    const Int season = gameState().curSeason;
    PlayerNew p;
    p.team = user;
    p.draftSeason = season - 5;
    p.draftNum = 40;
    // At a length of 7 the user's own player won't discuss an extension even at 120; at 6 the same
    // figure gets an answer about offers, so the limit lies between the two.
    p.length = 7;
    EXPECT_EQ(contractStatement(p, 120), "I'm not currently interested in extending my contract");
    p.length = 6;
    EXPECT_EQ(contractStatement(p, 120),
              "'It'll need to be a great offer for me to extend my contract!'");
    EXPECT_EQ(contractStatement(p, 100),
              "'I'm interested in signing a new contract. Make me an offer.'");
    p.team = "Free Agent";
    p.length = 0;
    EXPECT_EQ(contractStatement(p, 101),
              "'It'll need to be a great offer for me to join " + user + "'");
    EXPECT_EQ(contractStatement(p, 100),
              "'I'm interested in joining " + user + ". Make me an offer!'");
    p.team = "ZZZ";
    p.length = 1;
    EXPECT_EQ(contractStatement(p, 0),
              "'I'm not interested in joining. I want to win Championships and I don't think a "
              "trade would help that.'");
    // Drafted two seasons ago and under contract, on any club.
    p.draftSeason = season - 2;
    p.draftNum = 0;
    EXPECT_EQ(contractStatement(p, 100), "Can't extend until final year of rookie contract");
    // The draft season still marks a rookie contract here, so this shows that retirement takes
    // precedence over the rookie answer.
    p.retiring = true;
    EXPECT_EQ(contractStatement(p, 100), "I'm going to retire at the end of the season");
}

TEST(PlayerCardBands, TraitsMoraleAndReleaseTexts) {
    using Band = std::array<std::string, 2>;
    // The bands change between 30 and 31 and between 65 and 66. The flag swaps the colours but not
    // the word: 66 is HIGH either way, green without it and red with it.
    EXPECT_EQ(traitBand(66, false), (Band{"HIGH", "RatGreen"}));
    EXPECT_EQ(traitBand(65, false), (Band{"MED", "RatAmber"}));
    EXPECT_EQ(traitBand(31, false), (Band{"MED", "RatAmber"}));
    EXPECT_EQ(traitBand(30, false), (Band{"LOW", "RatRed"}));
    EXPECT_EQ(traitBand(66, true), (Band{"HIGH", "RatRed"}));
    EXPECT_EQ(traitBand(30, true), (Band{"LOW", "RatGreen"}));
    // Each pair straddles a change of arrow: 80 points straight up and 79 slants, while 20 still
    // slants and 19 points straight down.
    const std::tuple<Int, std::string_view, std::string_view> arrows[] = {
        {80, "arrow.up.circle.fill", "RatDarkGreen"},
        {79, "arrow.up.right.circle.fill", "RatGreen"},
        {20, "arrow.down.right.circle.fill", "RatRed"},
        {19, "arrow.down.circle.fill", "RatDarkRed"}};
    for (const auto& [morale, symbol, tint] : arrows) {
        EXPECT_EQ(moraleArrow(morale).symbol, symbol) << morale;
        EXPECT_EQ(std::string_view(moraleArrow(morale).tint), tint) << morale;
    }

    EXPECT_EQ(releaseCostText(2'450'000), "$2.5M");
    EXPECT_EQ(releaseCostText(0), "$0.0M");
    EXPECT_EQ(releaseCostText(12'000'000), "$12.0M");
    EXPECT_EQ(releaseImpactText(0), "No Cap Impact");
    // 1.25 is an exact tie in binary, which printf's usual half-to-even rounding would turn into
    // 1.2. The expected 1.3 needs the half rounded away from zero.
    EXPECT_EQ(releaseImpactText(1'250'000), "Cost of $1.3m");
    // The sign only picks the word: a negative amount is a refund, and its size is printed without
    // the minus.
    EXPECT_EQ(releaseImpactText(-400'000), "Refund of $0.4m");
    EXPECT_EQ(weeksText(0), "0 Week");
    EXPECT_EQ(weeksText(1), "1 Week");
    EXPECT_EQ(weeksText(2), "2 Weeks");
}

TEST(PlayerCardCareer, SummaryByPosition) {
    GameStat line;
    using Summary = std::vector<std::string>;
    // Flattens the summary to name, value, name, value, so index 5 is the third figure's value. It
    // captures the line by reference, so each call sees the figures as they stand at that moment.
    auto summary = [&](const std::string& position) {
        Summary out;
        for (const CareerStat& s : careerSummary(position, {line}))
            out.insert(out.end(), {s.name, s.value});
        return out;
    };
    // Nothing played yet: every rate has a divisor of at least one.
    EXPECT_EQ(summary("OT"), (Summary{"SACKS", "0", "TFLS", "0", "PROTECT", "100%"}));
    EXPECT_EQ(summary("K"), (Summary{"POINTS", "0", "FG%", "0%", "PAT%", "0%"}));
    EXPECT_EQ(summary("P"), (Summary{"PUNTS", "0", "YARDS", "0", "AVG", "0.0"}));
    line.passYd = 12'000;
    line.rushYd = 345;
    line.passComp = 2;
    line.passAtt = 3;
    line.passTD = 12;
    line.passInt = 3;
    // Yards add passing and rushing, 12,000 + 345. Two completions in three are 66.67%, cut to 66%
    // and not rounded up.
    EXPECT_EQ(summary("QB"), (Summary{"YARDS", "12,345", "COMP%", "66%", "TD-INT", "12-3"}));
    line = {};
    line.rushYd = 101;
    line.rushAtt = 20;
    line.recTD = 1;
    line.rushTD = 2;
    line.fumbleLost = 4;
    // 101 yards in 20 carries are 5.05, which has to read 5.0. Touchdowns add receiving and
    // rushing, 1 + 2, and the 4 after the dash is fumbles lost.
    EXPECT_EQ(summary("RB"), (Summary{"YARDS", "101", "YPC", "5.0", "TD-FUM", "3-4"}));
    line = {};
    line.offSack = 1;
    line.offTFL = 2;
    line.snap = 9;
    // One sack and two tackles for loss in 9 snaps leave 6 of 9 protected, 66.67%, again cut to
    // 66%.
    EXPECT_EQ(summary("C")[5], "66%");
    line = {};
    line.fgComp = 10;
    line.fgAtt = 8;  // more made than tried, as an edited player may have: never above 100%
    line.patComp = 4;
    // Points are 10 x 3 + 4 = 34. Four extra points against no attempts divide by 1 and would give
    // 400%, so that rate needs the cap as well.
    EXPECT_EQ(summary("K"), (Summary{"POINTS", "34", "FG%", "100%", "PAT%", "100%"}));
}

TEST_F(PlayerCardTexts, TheRowsOfTheStatisticsGrid) {
    GameState& state = gameState();
    PlayerNew p;
    p.draftSeason = state.initialSeason - 6;
    EXPECT_EQ(statisticsGridRows(p, false).count(), static_cast<int>(state.curWeek) + 2);
    state.curSeason = state.initialSeason + 2;
    GridRows career = statisticsGridRows(p, true);
    EXPECT_EQ(career.firstSeason, state.initialSeason);  // no seasons before the save's first
    // Three seasons, from the save's first to the current one, plus three further rows. Rows count
    // from 0, so the total at 5 is the last of six and the post-season comes just before it.
    EXPECT_EQ(career.count(), 3 + 3);
    EXPECT_EQ(career.postRow(), 4);
    EXPECT_EQ(career.totalRow(), 5);
    p.draftSeason = state.curSeason;
    EXPECT_EQ(statisticsGridRows(p, true).count(), 1 + 3);
    // A player who retired long before the save's first season: no season rows, never fewer.
    p.draftSeason = state.initialSeason - 20;
    // He left eight seasons before the save began, so a plain difference of seasons would be
    // negative; it has to stop at 0 and leave just the three further rows.
    p.retireYear = state.initialSeason - 8;
    career = statisticsGridRows(p, true);
    EXPECT_EQ(career.seasonRows, 0);
    EXPECT_EQ(career.count(), 3);
}

}  // namespace
}  // namespace ostrel::testing
