// Games of a season: GameNew rows (regular games, one bye row per club, playoff games) with
// both sides' totals, the GameLogNew lines of a game's play-by-play and the one row that keeps
// them, the unused Play record, and the plain JSON form of one game.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/json.h"
#include "store/record.h"

namespace ostrel {

// The away side of a club's bye row.
inline constexpr std::string_view byeTeamName = "Bye";
// The playoffConf of the final.
inline constexpr std::string_view bowlConf = "Bowl";

// Known to the store as the element type of GameNew.play; nothing fills it.
struct Play {
    std::string iden = newUuid();
    Int down = 0;
    Int yardsToGoal = 0;
    Int yardsToFirst = 0;
    Int playType = 0;
    std::string desc;
};

OSTREL_RECORD(Play, OSTREL_FIELD(iden), OSTREL_FIELD(down), OSTREL_FIELD(yardsToGoal),
              OSTREL_FIELD(yardsToFirst), OSTREL_FIELD(playType), OSTREL_FIELD(desc))

struct GameNew {
    std::string iden = newUuid();
    Int season = 0;
    Int week = 0;
    std::string teamAway;     // "Bye" in a bye row
    std::string teamHome;     // in a bye row, the club with the week off
    std::string playoffConf;  // "A" or "N" in playoff rounds 1 to 3, "Bowl" in the final
    std::string user;         // the user's club when it took part
    bool complete = false;
    std::vector<Int> awayBox;  // running score at the end of quarters 1 to 4 and overtime
    std::vector<Int> homeBox;
    Int aPoints = 0, aPassYards = 0, aRushYards = 0, aPassAtts = 0, aRushAtts = 0, aTimePoss = 0;
    Int hPoints = 0, hPassYards = 0, hRushYards = 0, hPassAtts = 0, hRushAtts = 0, hTimePoss = 0;
    Int aPenYdsOff = 0, aPenCountOff = 0, aPenYdsDef = 0, aPenCountDef = 0, aPassTD = 0,
        aRushTD = 0, aIntThrown = 0, aSackAgainst = 0, aFumbleLost = 0, aTFLAgainst = 0, aDefTD = 0,
        aFGAtt = 0, aFGMade = 0, aFGLong = 0, aPATAtt = 0, aPATMade = 0, aPuntAtt = 0,
        aPuntYardsKick = 0, aPuntYardsReturn = 0, aKickoffAtt = 0, aKickoffYardsKick = 0,
        aKickoffYardsReturn = 0, aReturnTDKick = 0, aThirdDownAtt = 0, aThirdDownComp = 0;
    Int hPenYdsOff = 0, hPenCountOff = 0, hPenYdsDef = 0, hPenCountDef = 0, hPassTD = 0,
        hRushTD = 0, hIntThrown = 0, hSackAgainst = 0, hFumbleLost = 0, hTFLAgainst = 0, hDefTD = 0,
        hFGAtt = 0, hFGMade = 0, hFGLong = 0, hPATAtt = 0, hPATMade = 0, hPuntAtt = 0,
        hPuntYardsKick = 0, hPuntYardsReturn = 0, hKickoffAtt = 0, hKickoffYardsKick = 0,
        hKickoffYardsReturn = 0, hReturnTDKick = 0, hThirdDownAtt = 0, hThirdDownComp = 0;
    std::string gameLog;  // stays empty: the play-by-play is kept in GameLogNew rows
    RecordList<Play> play;

    // The club with more points, or "Tie".
    std::string winnerName() const;
    // The club with fewer points, or "Tie".
    std::string loserName() const;
};

OSTREL_RECORD(GameNew, OSTREL_FIELD(iden), OSTREL_INDEXED(season), OSTREL_FIELD(week),
              OSTREL_INDEXED(teamAway), OSTREL_INDEXED(teamHome), OSTREL_FIELD(playoffConf),
              OSTREL_FIELD(user), OSTREL_FIELD(complete), OSTREL_FIELD(awayBox),
              OSTREL_FIELD(homeBox), OSTREL_FIELD(aPoints), OSTREL_FIELD(aPassYards),
              OSTREL_FIELD(aRushYards), OSTREL_FIELD(aPassAtts), OSTREL_FIELD(aRushAtts),
              OSTREL_FIELD(aTimePoss), OSTREL_FIELD(hPoints), OSTREL_FIELD(hPassYards),
              OSTREL_FIELD(hRushYards), OSTREL_FIELD(hPassAtts), OSTREL_FIELD(hRushAtts),
              OSTREL_FIELD(hTimePoss), OSTREL_FIELD(aPenYdsOff), OSTREL_FIELD(aPenCountOff),
              OSTREL_FIELD(aPenYdsDef), OSTREL_FIELD(aPenCountDef), OSTREL_FIELD(aPassTD),
              OSTREL_FIELD(aRushTD), OSTREL_FIELD(aIntThrown), OSTREL_FIELD(aSackAgainst),
              OSTREL_FIELD(aFumbleLost), OSTREL_FIELD(aTFLAgainst), OSTREL_FIELD(aDefTD),
              OSTREL_FIELD(aFGAtt), OSTREL_FIELD(aFGMade), OSTREL_FIELD(aFGLong),
              OSTREL_FIELD(aPATAtt), OSTREL_FIELD(aPATMade), OSTREL_FIELD(aPuntAtt),
              OSTREL_FIELD(aPuntYardsKick), OSTREL_FIELD(aPuntYardsReturn),
              OSTREL_FIELD(aKickoffAtt), OSTREL_FIELD(aKickoffYardsKick),
              OSTREL_FIELD(aKickoffYardsReturn), OSTREL_FIELD(aReturnTDKick),
              OSTREL_FIELD(aThirdDownAtt), OSTREL_FIELD(aThirdDownComp), OSTREL_FIELD(hPenYdsOff),
              OSTREL_FIELD(hPenCountOff), OSTREL_FIELD(hPenYdsDef), OSTREL_FIELD(hPenCountDef),
              OSTREL_FIELD(hPassTD), OSTREL_FIELD(hRushTD), OSTREL_FIELD(hIntThrown),
              OSTREL_FIELD(hSackAgainst), OSTREL_FIELD(hFumbleLost), OSTREL_FIELD(hTFLAgainst),
              OSTREL_FIELD(hDefTD), OSTREL_FIELD(hFGAtt), OSTREL_FIELD(hFGMade),
              OSTREL_FIELD(hFGLong), OSTREL_FIELD(hPATAtt), OSTREL_FIELD(hPATMade),
              OSTREL_FIELD(hPuntAtt), OSTREL_FIELD(hPuntYardsKick), OSTREL_FIELD(hPuntYardsReturn),
              OSTREL_FIELD(hKickoffAtt), OSTREL_FIELD(hKickoffYardsKick),
              OSTREL_FIELD(hKickoffYardsReturn), OSTREL_FIELD(hReturnTDKick),
              OSTREL_FIELD(hThirdDownAtt), OSTREL_FIELD(hThirdDownComp), OSTREL_FIELD(gameLog),
              OSTREL_FIELD(play))

// One line of a game's play-by-play, written by the game engine. Stored packed with the
// game's other lines in a GamePlayByPlay; a save of older versions kept a row per line.
struct GameLogNew {
    std::string iden = newUuid();
    std::string gameIden;
    Int playNum = 0;
    std::string logType;
    std::string timeOnClock;
    std::string downPosition;
    std::string awayTmScore;
    std::string homeTmScore;
    std::string awayTm;
    std::string homeTm;
    std::string playType;
    std::string yardChange;
    std::string outcome;
    std::string playDetail;
    std::string possTm;
    std::string playerIden;
    std::string playerStats;
};

OSTREL_RECORD(GameLogNew, OSTREL_FIELD(iden), OSTREL_INDEXED(gameIden), OSTREL_FIELD(playNum),
              OSTREL_FIELD(logType), OSTREL_FIELD(timeOnClock), OSTREL_FIELD(downPosition),
              OSTREL_FIELD(awayTmScore), OSTREL_FIELD(homeTmScore), OSTREL_FIELD(awayTm),
              OSTREL_FIELD(homeTm), OSTREL_FIELD(playType), OSTREL_FIELD(yardChange),
              OSTREL_FIELD(outcome), OSTREL_FIELD(playDetail), OSTREL_FIELD(possTm),
              OSTREL_FIELD(playerIden), OSTREL_FIELD(playerStats))

// A game's play-by-play as the store keeps it: one row a game, its lines' fields one after
// the other in one list column (a JSON array in the sqlite3 shell), `fieldsPerLine` to a line.
// One row reads and writes far faster, and takes far less room, than a row per line.
struct GamePlayByPlay {
    std::string iden = newUuid();
    std::string gameIden;
    Int fieldsPerLine = 0;
    std::vector<std::string> lines;
};

OSTREL_RECORD(GamePlayByPlay, OSTREL_FIELD(iden), OSTREL_INDEXED(gameIden),
              OSTREL_FIELD(fieldsPerLine), OSTREL_FIELD(lines))

// The lines of one game, packed in their order.
GamePlayByPlay packPlayByPlay(const std::string& gameIden, const std::vector<GameLogNew>& lines);
// The same into a record kept from game to game, under a new iden.
void packPlayByPlayInto(GamePlayByPlay& packed, const std::string& gameIden,
                        const std::vector<GameLogNew>& lines);
// The lines again; a damaged row gives the whole lines it holds.
std::vector<GameLogNew> unpackPlayByPlay(const GamePlayByPlay& packed);
// The stored play-by-play of a game; none for a game not played.
std::vector<GameLogNew> playByPlayOfGame(const std::string& gameIden);

// The plain JSON form of one game. Only its format is fixed: nothing exchanges it yet.
struct Game {
    std::string iden;  // a UUID text
    Int weekNum = 0;
    Int season = 0;
    std::string teamaway;
    std::string teamhome;
    std::vector<Int> result;
    Int complete = 0;
    std::string gameLog;
    std::string stage;
    Int stageRef = 0;
    std::vector<std::vector<Int>> boxScore;
    std::map<std::string, std::vector<Int>> teamStats;
};

// Every one of the twelve keys is required; a wrong type or a malformed UUID throws a
// DecodeException that names the key.
Game decodeGame(const JsonObjectReader& object);
// The twelve keys in their order.
nlohmann::ordered_json encodeGame(const Game& game);

}  // namespace ostrel
