/*
 * Builds a complete game in memory, so that tests can call single engine steps and know the
 * players and numbers involved. Club names go in first, because a new line finds its opponent
 * through them; then come the away lines, the home lines and the pointers to the two passers. The
 * fixture first seeds the random numbers and resets the shared game state, so a test does not
 * depend on the ones run before it.
 */
#include "engine_support.h"

#include "core/random.h"
#include "records/game_state.h"

namespace ostrel::testing {

// Appends the line to the engine's list and returns it, so that callers can set members outside
// the field list, such as ballSecurity. gameTeamNames must already be filled.
GameStatTemp& addLine(GameEngine& engine, const std::string& team, const std::string& pos,
                      const std::string& name,
                      std::initializer_list<std::pair<LineField, Int>> fields) {
    GameStatTemp& line = engine.gameLines.emplace_back();
    line.playerIden = team + "-" + name;
    line.playerName = name;
    line.playerPos = pos;
    line.team = team;
    line.oppo = team == engine.gameTeamNames[0] ? engine.gameTeamNames[1] : engine.gameTeamNames[0];
    for (const auto& [field, value] : fields) line.*field = value;
    return line;
}

// Weights are running totals in the order of the lines, so a player's share is the step from the
// one before. For runs the passer's 20, Back1's 80 and Back2's 110 give shares of 20, 60 and 30.
// The passer must stay first, since the game's set-up finds him by position.
void addClubLines(GameEngine& engine, const std::string& team, const std::string&) {
    using G = GameStatTemp;
    auto& qb = addLine(engine, team, "QB", team + " Passer",
                       {{&G::probPass, 600}, {&G::probRush, 20}, {&G::probInjury, 20}});
    qb.qbIntRating = 75;
    qb.ballSecurity = 70;
    addLine(engine, team, "RB", team + " Back1",
            {{&G::probRush, 80},
             {&G::probVShortRec, 50},
             {&G::probShortRec, 30},
             {&G::probReturn, 40},
             {&G::probInjury, 40},
             {&G::probPassBlock, 5}})
        .ballSecurity = 70;
    addLine(engine, team, "RB", team + " Back2",
            {{&G::probRush, 110},
             {&G::probVShortRec, 80},
             {&G::probShortRec, 50},
             {&G::probReturn, 60},
             {&G::probInjury, 60},
             {&G::probPassBlock, 10}})
        .ballSecurity = 60;
    // These go on from Back2's totals: short receptions rise from his 50 to 110, 170 and 230,
    // before the tight end's 260.
    for (int i = 1; i <= 3; ++i)
        addLine(engine, team, "WR", team + " Wide" + std::to_string(i),
                {{&G::probRush, 110 + i},
                 {&G::probVShortRec, 80 + 20 * i},
                 {&G::probShortRec, 50 + 60 * i},
                 {&G::probDeepRec, 70 * i},
                 {&G::probReturn, 20},
                 {&G::probInjury, 60 + 14 * i}});
    addLine(engine, team, "TE", team + " Tight",
            {{&G::probVShortRec, 160},
             {&G::probShortRec, 260},
             {&G::probDeepRec, 230},
             {&G::probInjury, 120}});
    const char* linemen[] = {"OT", "OT", "OG", "OG", "C"};
    // Pass blocking goes on from Back2's 10 in steps of 50, up to 260 for Line4.
    for (int i = 0; i < 5; ++i)
        addLine(engine, team, linemen[i], team + " Line" + std::to_string(i),
                {{&G::probPassBlock, 10 + 50 * (i + 1)},
                 {&G::probRushBlock, 50 * (i + 1)},
                 {&G::probInjury, 130 + 10 * i}});
    const char* defenders[] = {"DE", "DE", "DT", "DT", "OLB", "OLB", "MLB", "CB", "CB", "S", "S"};
    // Defenders start new totals with equal steps, for example 20 to 220 for sacks. Tests refer to
    // them by index: Def0 is an end, Def6 the middle linebacker, Def7 a cornerback.
    for (int i = 0; i < 11; ++i)
        addLine(engine, team, defenders[i], team + " Def" + std::to_string(i),
                {{&G::probSack, 20 * (i + 1)},
                 {&G::probRushTackle, 30 * (i + 1)},
                 {&G::probShortCover, 10 * (i + 1)},
                 {&G::probDeepCover, 10 * (i + 1)},
                 {&G::probShortInt, 5 * (i + 1)},
                 {&G::probDeepInt, 5 * (i + 1)},
                 {&G::probInjury, 12 * (i + 1)}});
    addLine(engine, team, "K", team + " Kicker", {{&G::probFG, 80}, {&G::probInjury, 1}});
    auto& punter =
        addLine(engine, team, "P", team + " Punter", {{&G::probPunt, 80}, {&G::probInjury, 1}});
    punter.kickPower = 80;
    punter.kickAccuracy = 80;
}

void setUpHandMadeGame(GameEngine& engine) {
    engine.gameTeamNames = {"AWY", "HOM"};
    engine.awayTeamStyles = {"Pro Style", "3-4 Man"};
    engine.homeTeamStyles = {"3-4 Man", "Pro Style"};
    addClubLines(engine, "AWY", "HOM");
    addClubLines(engine, "HOM", "AWY");
    // Both clubs have the same number of lines, 25, so the second half of the list begins with the
    // home passer. The pointers are taken once the list is complete, as adding lines could move
    // them.
    engine.passerLines = {&engine.gameLines[0], &engine.gameLines[engine.gameLines.size() / 2]};
    for (TeamFactors* factors : {&engine.awayTeamFactors, &engine.homeTeamFactors}) {
        factors->rush = {70, 70};
        factors->spass = {70, 70};
        factors->dpass = {70, 70};
        factors->fg = 75;
        factors->penalty = {60, 60};
        factors->stRet = 50;
        factors->sack = {70, 70};
        factors->ovr = 70;
    }
}

// Week 3 of an 18-week season makes the game a regular-season one. Tests that need a playoff game
// raise curWeek to 19 or 20, and the reset here undoes that for the next test.
void EngineTest::SetUp() {
    seedRandom(7);
    resetGameState();
    gameState().curSeasonLength = 18;
    gameState().curWeek = 3;
    setUpHandMadeGame(e);
}

}  // namespace ostrel::testing
