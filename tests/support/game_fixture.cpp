/*
 * Fills the test's store with two rated clubs, a GM at the away club and one game between them in
 * week 3 of 2026, then adds players and staff on request. SetUp comes first and leaves the game's
 * id in gameIden, which prepare later uses to read the game back. Each added person goes in
 * through a write of its own, child rows before the parent that links to them. A test that plays a
 * game adds its people, calls prepare and then playToTheEnd on the same engine.
 */
#include "support/game_fixture.h"

#include "records/game_state.h"
#include "records/gm.h"
#include "store/store.h"

namespace ostrel::testing {

namespace {

void fillSheet(Skill& s, Int r) {
    for (Int Skill::*member :
         {&Skill::discipline, &Skill::intelligence, &Skill::vision,       &Skill::decisions,
          &Skill::burst,      &Skill::speed,        &Skill::power,        &Skill::agility,
          &Skill::stamina,    &Skill::jumping,      &Skill::ballSecurity, &Skill::sPassAcc,
          &Skill::mPassAcc,   &Skill::dPassAcc,     &Skill::QBgunslinger, &Skill::QBmanager,
          &Skill::QBmobile,   &Skill::RBpower,      &Skill::RBreceiving,  &Skill::WRdeep,
          &Skill::WRposs,     &Skill::TEreceiving,  &Skill::OLpass,       &Skill::OLrush,
          &Skill::Dpass,      &Skill::Kfg,          &Skill::Kleg,         &Skill::ALLavg,
          &Skill::STret})
        s.*member = r;
    // Stays 30 whatever the rating, so a stronger roster differs in skill but not in this value.
    s.injuryProne = 30;
}

}  // namespace

// The base set-up must run first: it resets the game state and opens the save slot, so the season
// values and rows below would otherwise be lost or have no store.
void GameFixture::SetUp() {
    StoreTest::SetUp();
    GameState& state = gameState();
    state.curSeason = 2026;
    state.curWeek = 3;
    state.curSeasonLength = 18;
    state.injurySetting = 0;
    store().write([&](WriteTx& tx) {
        for (const char* name : {"AAA", "HHH"}) {
            TeamNew team;
            team.name = name;
            TeamRating rating;
            rating.teamName = name;
            // The id is already there before the team is stored, so child rows can name a parent
            // that is added after them.
            rating.teamIden = team.iden;
            for (Int TeamRating::*unit :
                 {&TeamRating::overall, &TeamRating::sPassOff, &TeamRating::dPassOff,
                  &TeamRating::rushOff, &TeamRating::sPassDef, &TeamRating::dPassDef,
                  &TeamRating::rushDef, &TeamRating::passOffLine, &TeamRating::passDefLine,
                  &TeamRating::fieldGoal})
                rating.*unit = 75;
            // What add returns goes into the team's link, so the rating is stored first and the
            // team last, once both its links are filled.
            team.rating.set(tx.add(rating));
            SeasonRecord record;
            record.teamName = name;
            record.teamIden = team.iden;
            record.season = 2026;
            team.seasonRecord.append(tx.add(record));
            tx.add(team);
        }
        GenMan gm = createGenMan("Test", "Manager", "", {"Head1a"});
        gm.team = "AAA";
        GenManSeason season;
        season.team = "AAA";
        season.season = 2026;
        gm.seasonRecord.append(tx.add(season));
        tx.add(gm);
        GameNew game;
        game.season = 2026;
        game.week = 3;
        game.teamAway = "AAA";
        game.teamHome = "HHH";
        gameIden = game.iden;
        tx.add(game);
    });
}

PlayerNew GameFixture::addPlayer(const std::string& club, const std::string& position, Int rating,
                                 const std::function<void(PlayerNew&, Skill&)>& change) {
    PlayerNew player;
    player.forename = position;
    // The number is the count of players stored so far in both clubs: in an empty store the first
    // for AAA is AAA0, and one for HHH right after is HHH1.
    player.surname = club + std::to_string(store().count<PlayerNew>());
    player.age = 26;
    player.position = player.basePosition = position;
    player.team = club;
    player.curRatingOVR = rating;
    player.morale = 50;
    Skill sheet;
    sheet.playerIden = player.iden;
    sheet.playerPosition = position;
    sheet.playerTeam = club;
    sheet.season = gameState().curSeason;
    fillSheet(sheet, rating);
    // Runs after the defaults, so its edits win, and before the write, so they are both stored and
    // returned. The sheet has already copied the id, club and position: changing those on the
    // player alone leaves the sheet with the old ones.
    if (change) change(player, sheet);
    store().write([&](WriteTx& tx) {
        player.skill.append(tx.add(sheet));
        tx.add(player);
    });
    return player;
}

StaffNew GameFixture::addStaff(const std::string& club, const std::string& role, Int rating,
                               const std::function<void(StaffNew&, StaffSkill&)>& change) {
    StaffNew member;
    member.forename = role;
    member.surname = club;
    member.team = club;
    member.role = role;
    member.curRatingOVR = rating;
    member.offStyle = "Pro Style";
    member.defStyle = "4-3 Man";
    member.rbStyle = "Lead Back";
    // Only the skills set below follow the rating; the others keep the defaults of StaffSkill
    // unless the change sets them.
    StaffSkill sheet;
    sheet.staffIden = member.iden;
    sheet.season = gameState().curSeason;
    sheet.discipline = rating;
    sheet.HCcoachMatch = sheet.STcoachMatch = rating;
    sheet.ALLavg = rating;
    if (change) change(member, sheet);
    store().write([&](WriteTx& tx) {
        member.skill.append(tx.add(sheet));
        // Made after the change has run, so a test cannot adjust this row through it.
        StaffSeason season;
        season.staffIden = member.iden;
        season.season = gameState().curSeason;
        member.seasonRecord.append(tx.add(season));
        tx.add(member);
    });
    return member;
}

void GameFixture::addRoster(const std::string& club, Int rating) {
    const std::pair<const char*, int> counts[] = {
        {"QB", 2}, {"RB", 3},  {"WR", 5},  {"TE", 2}, {"OT", 2}, {"OG", 2}, {"C", 1}, {"DT", 3},
        {"DE", 3}, {"OLB", 3}, {"MLB", 3}, {"CB", 4}, {"S", 3},  {"K", 1},  {"P", 1}};
    // Ratings fall by one within a position, which gives a clear depth order: at 80 the five WR
    // get 80, 79, 78, 77 and 76. A club gets 38 players in all.
    for (auto [position, count] : counts)
        for (int i = 0; i < count; ++i) addPlayer(club, position, rating - i);
}

void GameFixture::addStaffOf(const std::string& club) {
    for (const char* role :
         {"Head Coach", "Off Co-ord", "Def Co-ord", "Special Teams", "Head Physio"})
        addStaff(club, role, 70);
}

void GameFixture::prepare(GameEngine& engine) {
    // The game of gameIden must still be stored, as the result is dereferenced at once.
    engine.prepareGame(GameSetup::of(*store().find<GameNew>(gameIden)));
}

void GameFixture::playToTheEnd(GameEngine& engine) {
    // The cap turns a game that never ends into a failed assertion instead of a hang. That
    // assertion leaves only this function, so the calling test carries on after it.
    for (int step = 0; step < 3000 && !engine.gameOverFlag; ++step) engine.playStep();
    ASSERT_TRUE(engine.gameOverFlag);
    engine.updateClockText();
}

}  // namespace ostrel::testing
