// Generating the exhibition clubs and playing games between them.
#include "season/exhibition.h"

#include "core/random.h"
#include "core/stopwatch.h"
#include "players/generation.h"
#include "players/ratings.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "season/post_game.h"
#include "store/store.h"
#include "tables/names.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {

namespace {

// These serve as the stored team names. Index 0 becomes the GM's club and is also the away side in
// the first scheduled game.
constexpr std::array<std::string_view, 2> exhibitionClubs{"EXA", "EXB"};

// The player and his skill sheet are linked from both sides: the sheet carries the player's iden,
// position and club, and the player keeps the row that adding the sheet returns. The sheet
// therefore goes in first, and the player is moved into the store last, once nothing more has to
// be set on him.
void addPlayer(WriteTx& tx, const std::string& club, std::string_view position, Int season) {
    PlayerNew player;
    player.forename = drawForename({"Head1a"});
    player.surname = drawSurname();
    player.age = randomInRange(22, 33);
    player.position = player.basePosition = std::string(position);
    player.team = club;
    player.morale = 70;

    Skill sheet;
    sheet.playerIden = player.iden;
    sheet.playerPosition = player.position;
    sheet.playerTeam = club;
    sheet.season = season;
    // The attributes have to be on the sheet before the archetypes and the overall are worked out,
    // since both calls are handed the sheet itself.
    writeAttributes(sheet, generatePlayerAttributes(position, drawPositionRating(position), 0));
    rateSkillArchetypes(sheet);
    player.curRatingOVR = skillOverallAtPosition(sheet);
    player.skill.append(tx.add(std::move(sheet)));
    tx.add(std::move(player));
}

// Three rows make one staff member: the skill sheet and the season row both carry his iden, and he
// is stored last because both must be appended to him first.
void addStaffMember(WriteTx& tx, const std::string& club, std::string_view role, Int season) {
    StaffNew member;
    member.forename = drawForename({"Head1c"});
    member.surname = drawSurname();
    member.team = club;
    member.role = std::string(role);
    member.curRatingOVR = randomInRange(60, 90);
    member.offStyle = std::string(randomElement(offSchemeList));
    member.defStyle = std::string(randomElement(defSchemeList));
    member.rbStyle = std::string(randomElement(rbApproachList));
    StaffSkill sheet;
    sheet.staffIden = member.iden;
    sheet.staffRole = member.role;
    sheet.staffTeam = club;
    sheet.season = season;
    sheet.discipline = randomInRange(40, 90);
    sheet.HCcoachMatch = randomInRange(40, 90);
    sheet.STcoachMatch = randomInRange(40, 90);
    sheet.injPrevent = randomInRange(40, 90);
    sheet.rehabBone = randomInRange(40, 90);
    sheet.rehabMuscle = randomInRange(40, 90);
    // This repeats the rating drawn from 60 to 90 above; it is not the mean of the skills on this
    // sheet, which are drawn separately from 40 to 90.
    sheet.ALLavg = member.curRatingOVR;
    member.skill.append(tx.add(std::move(sheet)));
    StaffSeason record;
    record.staffIden = member.iden;
    record.team = {club};
    record.season = season;
    member.seasonRecord.append(tx.add(std::move(record)));
    tx.add(std::move(member));
}

// Each unit is an independent draw from 65 to 90, so overall is not derived from the others: a
// club can have overall 66 and offense 88. The players, who are generated later, play no part in
// it either.
TeamRating randomRating(const TeamNew& team) {
    TeamRating rating;
    rating.teamName = team.name;
    rating.teamIden = team.iden;
    for (Int TeamRating::*unit :
         {&TeamRating::overall, &TeamRating::offense, &TeamRating::defense, &TeamRating::sPassOff,
          &TeamRating::dPassOff, &TeamRating::rushOff, &TeamRating::sPassDef, &TeamRating::dPassDef,
          &TeamRating::rushDef, &TeamRating::passOffLine, &TeamRating::passDefLine,
          &TeamRating::fieldGoal})
        rating.*unit = randomInRange(65, 90);
    return rating;
}

// Stands in for the weekly processing between games.
void healInjuries(const ExhibitionLeague& league) {
    const std::vector<std::string> clubs(league.clubs.begin(), league.clubs.end());
    // One write covers both clubs. Players with neither an injury flag nor an IR flag are not
    // touched, and the remaining lengths are zeroed together with the flags so that the two agree.
    store().write([&](WriteTx& tx) {
        for (PlayerNew* player : tx.query<PlayerNew>(
                 field(&PlayerNew::team).in(clubs) &&
                 (field(&PlayerNew::injuryFlag) == true || field(&PlayerNew::irFlag) == true)))
            tx.update(*player, [](PlayerNew& p) {
                p.injuryFlag = p.playInjFlag = p.irFlag = false;
                p.injuryLen = p.irLen = 0;
            });
    });
}

}  // namespace

// Everything is stored in a single write, clubs first, because the GM and the games take their
// club names from the league filled in by the loop. The returned league holds its own copies of
// the names and setups, so playing the games needs no further read here.
ExhibitionLeague createExhibitionLeague(Int games) {
    ExhibitionLeague league;
    const GameState& state = gameState();
    store().write([&](WriteTx& tx) {
        for (std::size_t c = 0; c < exhibitionClubs.size(); ++c) {
            const std::string club(exhibitionClubs[c]);
            league.clubs[c] = club;
            TeamNew team;
            team.name = club;
            // The rating must be stored before the team can point to it, and the team itself is
            // moved away only after its rating and season row are linked.
            const TeamRating& rating = tx.add(randomRating(team));
            team.rating.set(rating);
            SeasonRecord record;
            record.teamName = club;
            record.teamIden = team.iden;
            record.season = state.curSeason;
            team.seasonRecord.append(tx.add(std::move(record)));
            tx.add(std::move(team));
            // Roster sizes come from the shared position table: a position with a count of 3 gets
            // three players, and one with a count of 0 gets none.
            for (std::string_view position : positionList)
                for (Int i = 0; i < rosterPositionCounts[position]; ++i)
                    addPlayer(tx, club, position, state.curSeason);
            for (std::string_view role : staffRoleList)
                addStaffMember(tx, club, role, state.curSeason);
        }
        GenMan gm = createGenMan("Exhibition", "Manager", "", {"Head1a"});
        gm.team = league.clubs[0];
        GenManSeason season;
        season.team = gm.team;
        season.season = state.curSeason;
        gm.seasonRecord.append(tx.add(std::move(season)));
        tx.add(std::move(gm));
        for (Int i = 0; i < games; ++i) {
            GameNew game;
            game.season = state.curSeason;
            game.week = state.curWeek;
            // Even games send the first club away and odd games the second. With three games EXA
            // is away, home, away. A count of zero or less schedules nothing.
            game.teamAway = league.clubs[static_cast<std::size_t>(i % 2)];
            game.teamHome = league.clubs[static_cast<std::size_t>(1 - i % 2)];
            // The setup is taken while the game is still whole; the next line moves the game into
            // the store.
            league.games.push_back(GameSetup::of(game));
            tx.add(std::move(game));
        }
    });
    return league;
}

// The games run in the order of the league's list, and that order matters to the signature, which
// is carried from one game into the next. Two runs can match only if they play the same texts in
// the same sequence.
ExhibitionResult playExhibitionGames(GameEngine& engine, const ExhibitionLeague& league,
                                     bool save) {
    ExhibitionResult result;
    for (const GameSetup& setup : league.games) {
        const Stopwatch clock;
        const GameResult game = engine.playGame(setup);
        result.games += 1;
        result.plays += static_cast<Int>(game.logRows.size());
        result.points += game.score[0] + game.score[1];
        result.signature = playByPlaySignature(result.signature, game.logRows);
        if (save) saveGameSync(game);
        // The clock is read after the save but before the healing, which keeps the healing out of
        // the reported time.
        result.seconds += clock.seconds();
        if (save) healInjuries(league);
    }
    return result;
}

// A signature of 0 means that nothing has been folded yet, so a run can start from a default
// result and pass each returned value to the next game.
std::uint64_t playByPlaySignature(std::uint64_t signature, const std::vector<GameLogNew>& rows) {
    // FNV-1a over the texts, each closed by a separator.
    auto fold = [&](std::string_view text) {
        // Reading the bytes as unsigned keeps values above 127 from being sign-extended into the
        // upper bits of the signature.
        for (unsigned char c : text) {
            signature ^= c;
            signature *= 1099511628211ULL;
        }
        // Without the separator, neighbouring texts could run together: "1" then "23" would fold
        // exactly like "12" then "3".
        signature ^= 0x1F;
        signature *= 1099511628211ULL;
    };
    // This is the standard 64-bit FNV starting value. A game without rows played first returns it
    // unchanged.
    if (signature == 0) signature = 14695981039346656037ULL;
    for (const GameLogNew& row : rows) {
        // The order of the number and the texts below is part of the signature, so adding,
        // dropping or moving a field changes the result for the same game.
        fold(std::to_string(row.playNum));
        for (const std::string* text :
             {&row.logType, &row.timeOnClock, &row.downPosition, &row.awayTmScore, &row.homeTmScore,
              &row.awayTm, &row.homeTm, &row.playType, &row.yardChange, &row.outcome,
              &row.playDetail, &row.possTm, &row.playerStats})
            fold(*text);
    }
    return signature;
}

}  // namespace ostrel
