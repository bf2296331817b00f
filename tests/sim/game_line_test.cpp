// A game line's summary text, fantasy score and passer rating.
#include "sim/game_line.h"

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// The team must not be empty, because a line without one scores no fantasy points.
GameStatTemp lineAt(std::string pos) {
    GameStatTemp line;
    line.playerPos = std::move(pos);
    line.team = "AWY";
    return line;
}

// Kicking plays choose the summary before the position does: the punter has one on a kick but none
// on a run, and the kicker is summed up as a returner on a punt. Totals combine counters: the
// back's 40 + 15 = 55 yards, the cornerback's interception and forced fumble as 2 TO, the passer's
// two rushing touchdowns as 2 TD.
TEST(GameLine, SummaryFollowsThePlayKindThenThePosition) {
    GameStatTemp punter = lineAt("P");
    punter.puntAtt = 4;
    punter.puntLong = 52;
    GameStatTemp kicker = lineAt("K");
    kicker.fgComp = 2;
    kicker.fgAtt = 3;
    kicker.patComp = 4;
    kicker.patAtt = 4;
    GameStatTemp qb = lineAt("QB");
    qb.passComp = 12;
    qb.passAtt = 20;
    qb.passYd = 150;
    qb.rushTD = 2;
    qb.passInt = 1;
    GameStatTemp rb = lineAt("RB");
    rb.rushAtt = 10;
    rb.recComp = 2;
    rb.rushYd = 40;
    rb.recYd = 15;
    rb.rushTD = 1;
    GameStatTemp wr = lineAt("WR");
    wr.recComp = 3;
    wr.recYd = 30;
    wr.rushAtt = 1;
    wr.rushYd = 8;
    GameStatTemp te = lineAt("TE");
    te.recComp = 1;
    te.recYd = 9;
    te.rushTD = 1;
    GameStatTemp cb = lineAt("CB");
    cb.defTackle = 5;
    cb.defSack = 1;
    cb.defInt = 1;
    cb.defFumbleForced = 1;

    struct Case {
        // A reference is enough even for the lines made inside the table, since they live as long
        // as the array they initialise.
        const GameStatTemp& line;
        PlayType kind;
        std::string_view text;
    };
    const Case cases[] = {
        {punter, PlayType::kick, "4 PUNT, 52 LONG"},
        {punter, PlayType::rush, ""},
        {kicker, PlayType::punt, "0 RET, 0 YDS, 0 TD"},
        {kicker, PlayType::onsideKick, "2/3 FG, 4/4 PAT"},
        {qb, PlayType::spass, "12/20, 150 YDS, 2 TD, 1 INT"},
        {rb, PlayType::rush, "10 RUN, 2 REC, 55 YDS, 1 TD"},
        {wr, PlayType::dpass, "3 REC, 1 RUN, 38 YDS"},
        {lineAt("WR"), PlayType::dpass, "0 REC, 0 YDS"},
        {te, PlayType::spass, "1 REC, 9 YDS, 1 TD"},
        {cb, PlayType::rush, "5 TKL, 1 SACK, 2 TO"},
        {lineAt("OG"), PlayType::rush, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line.statSummary(c.kind), c.text)
            << c.line.playerPos << " " << playTypeName(c.kind);
}

TEST(GameLine, FantasyPoints) {
    GameStatTemp qb = lineAt("QB");
    qb.passYd = 300;
    qb.passTD = 2;
    qb.passInt = 1;
    qb.rushYd = 20;
    EXPECT_NEAR(gameLineFantasyPoints(qb), 18.8, 1e-9);

    GameStatTemp rb = lineAt("RB");
    rb.rushYd = 20;
    rb.rushTD = 1;
    EXPECT_NEAR(gameLineFantasyPoints(rb), 8.0, 1e-9);

    // The counters that were just worth 8.0 points are unchanged; without a team they count for
    // nothing.
    rb.team = "";
    EXPECT_EQ(gameLineFantasyPoints(rb), 0.0);
}

TEST(GameLine, PasserRating) {
    GameStatTemp qb = lineAt("QB");
    // Without attempts the rating is 0 instead of a division by zero.
    EXPECT_EQ(qb.passerRating(), 0.0);
    qb.passAtt = 30;
    qb.passComp = 20;
    qb.passYd = 250;
    qb.passTD = 2;
    qb.passInt = 1;
    // The tolerance leaves no room for further decimals: a result of 97.93 would fail.
    EXPECT_NEAR(qb.passerRating(), 97.9, 1e-9);
}

}  // namespace
}  // namespace ostrel
