#include "records/field_rules.h"

#include <algorithm>
#include <vector>

#include "records/draft_pick.h"
#include "records/game.h"
#include "records/game_details.h"
#include "records/game_state.h"
#include "records/gm.h"
#include "records/news.h"
#include "records/offer.h"
#include "records/players.h"
#include "records/staff.h"
#include "records/team.h"
#include "tables/league_layout.h"
#include "tables/positions.h"
#include "tables/staff.h"

namespace ostrel {
namespace {

// The top of every rating, skill and familiarity scale.
constexpr Int kTop = 99;

// Ages: players from 16 to 60; staff generated from 34 to 72 and retired past 70, or a former
// player who turns to coaching. The seasons a career can span follow from them.
constexpr Int kYoungestPlayer = 16, kOldestPlayer = 60;
constexpr Int kYoungestStaff = 20, kOldestStaff = 80;
constexpr Int kPlayerSeasons = kOldestPlayer - kYoungestPlayer + 1;
constexpr Int kStaffSeasons = kOldestStaff - kYoungestStaff + 1;

// Seasons. The league starts in a season of its era and the current season is never more than
// a career's reach past it. Draft classes are made up to five seasons ahead, and a person's
// draft season or first season of service lies at most his age before the league's first.
constexpr Int kLatestCurrentSeason = latestFirstSeason + careerSeasonsReach;
constexpr Int kDraftClassesAhead = 5;
constexpr Int kEarliestSeason = earliestFirstSeason - kOldestStaff;
constexpr Int kLatestSeason = kLatestCurrentSeason + kDraftClassesAhead;

// The calendar. The last week is the week after the final of the longest season, which starts
// the roll-over; the last week with games is the final's. A club plays at most a game a week.
constexpr Int kLastWeek = longestRegularSeason + playoffWeeks + 1;
constexpr Int kLastGameWeek = longestRegularSeason + playoffWeeks;
constexpr Int kSeasonGames = longestRegularSeason + playoffWeeks;
constexpr auto kClubs = static_cast<Int>(teamNameList.size());
constexpr auto kConferenceClubs = static_cast<Int>(conferenceTeams[0].size());
// More steps than any calendar position's driver or weekly processing has.
constexpr Int kMostSteps = 100;

// One game, with room for a long overtime: its clock runs four quarters and, in a play-off
// game that stays level, ten minutes more at a time; twenty such periods are far past any
// game. A side runs about 70 plays in four quarters and gains some 500 yards at most: no
// count of one side or player in one game reaches a thousand, nor its yards ten thousand.
// No kick or play is longer than the field with both end zones.
constexpr Int kGameSeconds = 4 * 15 * 60 + 20 * 10 * 60;
constexpr Int kGameCount = 1'000;
constexpr Int kGameYards = 10'000, kGameYardsLost = 1'000;
constexpr Int kLongestPlay = 120;
// A club's season, and a player's career: every game of his longest career.
constexpr Int kSeasonCount = kSeasonGames * kGameCount;
constexpr Int kSeasonYards = kSeasonGames * kGameYards;
constexpr Int kSeasonYardsLost = kSeasonGames * kGameYardsLost;
constexpr Int kCareerGames = kPlayerSeasons * kSeasonGames;
constexpr Int kCareerCount = kCareerGames * kGameCount;
constexpr Int kCareerYards = kCareerGames * kGameYards;
constexpr Int kCareerYardsLost = kCareerGames * kGameYardsLost;
// Fantasy points: a tenth of a point a yard, a few points a catch, touchdown or turnover, so one
// game's are far below its yards.
constexpr double kGameFantasy = kGameYards;
// A college career: twelve games of a few hundred plays and some thousands of yards.
constexpr Int kCollegeCount = 1'000, kCollegeYards = 10'000;

// Money. No year of a contract pays a billion, far above any era's cap. What a club owes or
// has spent in sum (its contracts, a season's dead money, staff released over the years) stays
// below every player it can hold released at once, each with a whole contract, several times
// over. The owner's staff budget runs from 10 to 20 million with his goal; a club carries at
// most 20 million of unused cap into the next season.
constexpr Int kYearMoney = 1'000'000'000;
constexpr Int kClubMoney = 10'000 * kYearMoney;
constexpr Int kMostStaffBudget = 20'000'000;
constexpr Int kMostCapCarry = 20'000'000;
// Contracts: a player's or staff member's runs at most seven years.
constexpr Int kLongestContract = 7;

// Ratings that add a potential to a rating: a staff member's potential rating adds his whole
// potential, a value rating half of it.
constexpr Int kPotentialRatingTop = kTop + kTop;
constexpr Int kValueRatingTop = kTop + kTop / 2;
// A club's rating: its units rate 20 to 99, a scheme moves some by 2, and a composite of two
// comes out about 5 % above their weighted mean; 0 before the club is first rated.
constexpr Int kClubRatingTop = (kTop + 2) * 100 / 95;

// Draft scores: a rating from the best scale times the most valuable position's factor
// (a third of its worth plus 10), and a college grade: the position's worth plus 10, in tenths,
// times the potential and half the current grade (a grade may pass the rating by one).
constexpr Int kMostPositionWorth = [] {
    Int most = 0;
    for (const PositionNumbers& row : positionNumbers) most = std::max(most, row.valueWeight);
    return most;
}();
constexpr Int kMostDraftScore = kTop * (kMostPositionWorth + 30) / 3;
constexpr Int kMostCollegeScore = (kMostPositionWorth + 10) * (kTop + 1 + (kTop + 1) / 2) / 10;

// A development budget in hundredths of a skill point: 100 points a rating point of the
// whole scale, with room for the workload's penalty.
constexpr Int kSkillPointsReach = 20'000;

// An injury lasts 1 to 20 weeks, and each game played through it adds 2 to 4 more. A
// suspension is at most a regular season's games.
constexpr Int kLongestInjury = 20 + 4 * kSeasonGames;

// Trade values: a pick is worth 5 to 3000, a star player a few thousand; a side of every player
// and pick a club could hold stays far below this.
constexpr Int kMostTradeValue = 10'000'000;

// The user's offers in one negotiation: two are heard, and answered restructures count on.
constexpr Int kMostOffers = 1'000;

// The GM: a season's score moves his reputation by less than 100; his signings and trades are
// fewer than a thousand a season.
constexpr Int kMostReputation = 100 * (careerSeasonsReach + 1);
constexpr Int kMostGmDeals = 1'000 * careerSeasonsReach;

// Hall of Fame points: at most 185 a season for awards, and a share of a career's totals.
constexpr double kMostHofPoints = 10'000'000;

// A franchise tag may be given to a player three times in his career; playing hurt raises his
// frailty by at most 30.
constexpr Int kMostTags = 3;
constexpr Int kMostProneAdded = 30;

// The most followed media account has 8 million followers; a post's reactions are fewer.
constexpr Int kMostFollowers = 8'000'000;

// The data version the game writes, and a game's play-by-play: a line's number and its 14
// texts.
constexpr Int kDataVersion = 31;
constexpr Int kPlayByPlayFields = 15;

// The system clock, from 1970 to the last second of the year 9999 that a date is shown in.
constexpr double kLatestDate = 253'402'300'799;

// clang-format off
const FieldRule kFieldRules[] = {
    // Clubs. Primary red, green and blue, the colour family, secondary red, green and blue.
    {.record = "TeamNew", .field = "color", .low = 0, .high = 255, .fewest = 7, .most = 7},
    {.record = "TeamNew", .field = "deadCap", .low = 0, .high = kClubMoney},
    {.record = "TeamNew", .field = "capCarry", .low = 0, .high = kMostCapCarry},
    {.record = "TeamNew", .field = "staffDeadCap", .low = 0, .high = kClubMoney},
    // A stored slot only: the live ratings are the club's TeamRating.
    {.record = "TeamNew", .field = "curRatingOVR", .low = 0, .high = kTop},
#define OSTREL_CLUB_RATING_RULE(name) \
    {.record = "TeamRating", .field = #name, .low = 0, .high = kClubRatingTop},
    OSTREL_CLUB_RATING_RULE(overall) OSTREL_CLUB_RATING_RULE(offense)
    OSTREL_CLUB_RATING_RULE(defense) OSTREL_CLUB_RATING_RULE(sPassOff)
    OSTREL_CLUB_RATING_RULE(dPassOff) OSTREL_CLUB_RATING_RULE(rushOff)
    OSTREL_CLUB_RATING_RULE(sPassDef) OSTREL_CLUB_RATING_RULE(dPassDef)
    OSTREL_CLUB_RATING_RULE(rushDef) OSTREL_CLUB_RATING_RULE(passOffLine)
    OSTREL_CLUB_RATING_RULE(rushOffLine) OSTREL_CLUB_RATING_RULE(sPassOffSkill)
    OSTREL_CLUB_RATING_RULE(dPassOffSkill) OSTREL_CLUB_RATING_RULE(rushOffSkill)
    OSTREL_CLUB_RATING_RULE(passDefLine) OSTREL_CLUB_RATING_RULE(rushDefLine)
    OSTREL_CLUB_RATING_RULE(sPassDefSkill) OSTREL_CLUB_RATING_RULE(dPassDefSkill)
    OSTREL_CLUB_RATING_RULE(rushDefSkill) OSTREL_CLUB_RATING_RULE(fieldGoal)
#undef OSTREL_CLUB_RATING_RULE

    // A club's season: its results (wins and ties of the regular season, a streak of either
    // sign, the play-offs' rounds), its places among the clubs (power places -1 until first
    // ranked), the owner's goal and budget, and its totals of every game.
    {.record = "SeasonRecord", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "SeasonRecord", .field = "win", .low = 0, .high = longestRegularSeason},
    {.record = "SeasonRecord", .field = "loss", .low = 0, .high = longestRegularSeason},
    {.record = "SeasonRecord", .field = "tie", .low = 0, .high = longestRegularSeason},
    {.record = "SeasonRecord", .field = "streak", .low = -kSeasonGames, .high = kSeasonGames},
    {.record = "SeasonRecord", .field = "postWin", .low = 0, .high = playoffWeeks},
    {.record = "SeasonRecord", .field = "postLoss", .low = 0, .high = playoffWeeks},
    {.record = "SeasonRecord", .field = "eRank", .lowReal = 0, .highReal = kClubs},
    {.record = "SeasonRecord", .field = "rank", .low = 0, .high = kClubs},
    {.record = "SeasonRecord", .field = "seeding", .low = 0, .high = kConferenceClubs},
    {.record = "SeasonRecord", .field = "ownerExpectRank", .low = 0, .high = kClubs},
    {.record = "SeasonRecord", .field = "ownerExpectRankMin", .low = 0, .high = kClubs},
    {.record = "SeasonRecord", .field = "ownerStfBudget", .low = 0, .high = kMostStaffBudget},
    // 0 out, 1 in the wildcard round, 2 a top seed; a play-off win raises it to the round + 1.
    {.record = "SeasonRecord", .field = "playoffStatus", .low = 0, .high = playoffWeeks + 1},
    {.record = "SeasonRecord", .field = "pointsFor", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "pointsAgainst", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "passYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "rushYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "rushYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "totalYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "totalYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "timeOfPoss", .low = 0, .high = kSeasonGames * kGameSeconds},
    {.record = "SeasonRecord", .field = "turnoverOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "turnoverDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "penYdsOff", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "penYdsDef", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "passPlaysOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passPlaysDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushPlaysOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushPlaysDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passTDOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passTDDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passIntOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passIntDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passSackOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "passSackDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushTDOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushTDDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushFumOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushFumDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushTFLOff", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "rushTFLDef", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "defTDFor", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "defTDAgainst", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "fgAtt", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "fgMade", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "fgLong", .low = 0, .high = kLongestPlay},
    {.record = "SeasonRecord", .field = "patAtt", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "patMade", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "puntMade", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "puntReceived", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "puntYardsKick", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "puntYardsReturn", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "kickoffMade", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "kickoffReceived", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "kickoffYardsKick", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "kickoffYardsReturn", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "SeasonRecord", .field = "returnTDKick", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "returnTDReturn", .low = 0, .high = kSeasonCount},
    {.record = "SeasonRecord", .field = "ovrPower", .low = -1, .high = kClubs},
    {.record = "SeasonRecord", .field = "offPower", .low = -1, .high = kClubs},
    {.record = "SeasonRecord", .field = "defPower", .low = -1, .high = kClubs},
    {.record = "SeasonRecord", .field = "prevOvrPower", .low = -1, .high = kClubs},
    {.record = "SeasonRecord", .field = "prevOffPower", .low = -1, .high = kClubs},
    {.record = "SeasonRecord", .field = "prevDefPower", .low = -1, .high = kClubs},
    // The share of games won times ten million, the points' margin in billionths and the
    // tie-breaks' terms, far smaller; the projected draft place between two places.
    {.record = "SeasonRecord", .field = "seasonScore", .lowReal = -1, .highReal = 20'000'000},
    {.record = "SeasonRecord", .field = "pickScore", .lowReal = 0, .highReal = kClubs},

    // Games: a bye row per club and week; the running score at the end of each quarter and of
    // the game (none before it is played); each side's totals of one game.
    {.record = "GameNew", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "GameNew", .field = "week", .low = 0, .high = kLastGameWeek},
    {.record = "GameNew", .field = "awayBox", .low = 0, .high = kGameCount, .most = 5},
    {.record = "GameNew", .field = "homeBox", .low = 0, .high = kGameCount, .most = 5},
#define OSTREL_GAME_COUNT_RULE(name) \
    {.record = "GameNew", .field = #name, .low = 0, .high = kGameCount},
#define OSTREL_GAME_YARDS_RULE(name) \
    {.record = "GameNew", .field = #name, .low = -kGameYardsLost, .high = kGameYards},
#define OSTREL_GAME_SIDE_RULES(side)                                                       \
    OSTREL_GAME_COUNT_RULE(side##Points) OSTREL_GAME_YARDS_RULE(side##PassYards)           \
    OSTREL_GAME_YARDS_RULE(side##RushYards) OSTREL_GAME_COUNT_RULE(side##PassAtts)         \
    OSTREL_GAME_COUNT_RULE(side##RushAtts)                                                 \
    {.record = "GameNew", .field = #side "TimePoss", .low = 0, .high = kGameSeconds},      \
    OSTREL_GAME_YARDS_RULE(side##PenYdsOff) OSTREL_GAME_COUNT_RULE(side##PenCountOff)      \
    OSTREL_GAME_YARDS_RULE(side##PenYdsDef) OSTREL_GAME_COUNT_RULE(side##PenCountDef)      \
    OSTREL_GAME_COUNT_RULE(side##PassTD) OSTREL_GAME_COUNT_RULE(side##RushTD)              \
    OSTREL_GAME_COUNT_RULE(side##IntThrown) OSTREL_GAME_COUNT_RULE(side##SackAgainst)      \
    OSTREL_GAME_COUNT_RULE(side##FumbleLost) OSTREL_GAME_COUNT_RULE(side##TFLAgainst)      \
    OSTREL_GAME_COUNT_RULE(side##DefTD) OSTREL_GAME_COUNT_RULE(side##FGAtt)                \
    OSTREL_GAME_COUNT_RULE(side##FGMade)                                                   \
    {.record = "GameNew", .field = #side "FGLong", .low = 0, .high = kLongestPlay},        \
    OSTREL_GAME_COUNT_RULE(side##PATAtt) OSTREL_GAME_COUNT_RULE(side##PATMade)             \
    OSTREL_GAME_COUNT_RULE(side##PuntAtt) OSTREL_GAME_YARDS_RULE(side##PuntYardsKick)      \
    OSTREL_GAME_YARDS_RULE(side##PuntYardsReturn) OSTREL_GAME_COUNT_RULE(side##KickoffAtt) \
    OSTREL_GAME_YARDS_RULE(side##KickoffYardsKick)                                         \
    OSTREL_GAME_YARDS_RULE(side##KickoffYardsReturn)                                       \
    OSTREL_GAME_COUNT_RULE(side##ReturnTDKick) OSTREL_GAME_COUNT_RULE(side##ThirdDownAtt)  \
    OSTREL_GAME_COUNT_RULE(side##ThirdDownComp)
    OSTREL_GAME_SIDE_RULES(a)
    OSTREL_GAME_SIDE_RULES(h)
#undef OSTREL_GAME_SIDE_RULES
#undef OSTREL_GAME_YARDS_RULE
#undef OSTREL_GAME_COUNT_RULE
    // A line's number in its game, and the fields of a packed line.
    {.record = "GameLogNew", .field = "playNum", .low = 0, .high = 100 * kGameCount},
    {.record = "GamePlayByPlay", .field = "fieldsPerLine", .low = kPlayByPlayFields, .high = kPlayByPlayFields},
    // Known to the store as an element type only: no rule makes one.
    {.record = "Play", .field = "down", .low = 0, .high = 0},
    {.record = "Play", .field = "yardsToGoal", .low = 0, .high = 0},
    {.record = "Play", .field = "yardsToFirst", .low = 0, .high = 0},
    {.record = "Play", .field = "playType", .low = 0, .high = 0},

    // A player's statistics line: a game (weeks 1 to 22), a season's totals (week 0) or his
    // career's (season 0). The totals' ranges hold every game of the longest career; a longest
    // play is one play.
    {.record = "GameStat", .field = "season", .low = 0, .high = kLatestSeason},
    {.record = "GameStat", .field = "week", .low = 0, .high = kLastGameWeek},
    {.record = "GameStat", .field = "gamesPlayed", .low = 0, .high = kCareerGames},
    {.record = "GameStat", .field = "snap", .low = 0, .high = kCareerCount},
    {.record = "GameStat", .field = "snapPot", .low = 0, .high = kCareerCount},
    {.record = "GameStat", .field = "fantasyPoints", .lowReal = -kGameFantasy * kCareerGames, .highReal = kGameFantasy * kCareerGames},
#define OSTREL_CAREER_COUNT_RULE(name) \
    {.record = "GameStat", .field = #name, .low = 0, .high = kCareerCount},
#define OSTREL_CAREER_YARDS_RULE(name) \
    {.record = "GameStat", .field = #name, .low = -kCareerYardsLost, .high = kCareerYards},
    OSTREL_CAREER_COUNT_RULE(passAtt) OSTREL_CAREER_COUNT_RULE(passComp)
    OSTREL_CAREER_YARDS_RULE(passYd) OSTREL_CAREER_COUNT_RULE(passTD)
    OSTREL_CAREER_COUNT_RULE(passInt) OSTREL_CAREER_COUNT_RULE(recTarget)
    OSTREL_CAREER_COUNT_RULE(recComp) OSTREL_CAREER_YARDS_RULE(recYd)
    OSTREL_CAREER_COUNT_RULE(recTD) OSTREL_CAREER_YARDS_RULE(recYAC)
    OSTREL_CAREER_COUNT_RULE(rushAtt) OSTREL_CAREER_YARDS_RULE(rushYd)
    OSTREL_CAREER_COUNT_RULE(rushTD) OSTREL_CAREER_COUNT_RULE(fumbleMade)
    OSTREL_CAREER_COUNT_RULE(fumbleLost) OSTREL_CAREER_COUNT_RULE(offSack)
    OSTREL_CAREER_COUNT_RULE(offTFL) OSTREL_CAREER_COUNT_RULE(qbPressure)
    OSTREL_CAREER_COUNT_RULE(defTackle) OSTREL_CAREER_COUNT_RULE(defTackleLoss)
    OSTREL_CAREER_COUNT_RULE(defSack) OSTREL_CAREER_COUNT_RULE(defFumbleForced)
    OSTREL_CAREER_COUNT_RULE(defFumbleRecovered) OSTREL_CAREER_COUNT_RULE(defInt)
    OSTREL_CAREER_COUNT_RULE(defTD) OSTREL_CAREER_COUNT_RULE(defTarget)
    OSTREL_CAREER_COUNT_RULE(defDeflect) OSTREL_CAREER_COUNT_RULE(kickReturn)
    OSTREL_CAREER_YARDS_RULE(kickReturnYd) OSTREL_CAREER_COUNT_RULE(kickReturnTD)
    OSTREL_CAREER_COUNT_RULE(puntReturn) OSTREL_CAREER_YARDS_RULE(puntReturnYd)
    OSTREL_CAREER_COUNT_RULE(puntReturnTD) OSTREL_CAREER_COUNT_RULE(fgAtt)
    OSTREL_CAREER_COUNT_RULE(fgComp)
    {.record = "GameStat", .field = "fgLong", .low = 0, .high = kLongestPlay},
    OSTREL_CAREER_COUNT_RULE(patAtt) OSTREL_CAREER_COUNT_RULE(patComp)
    OSTREL_CAREER_COUNT_RULE(puntAtt) OSTREL_CAREER_YARDS_RULE(puntYd)
    {.record = "GameStat", .field = "puntLong", .low = 0, .high = kLongestPlay},
#undef OSTREL_CAREER_YARDS_RULE
#undef OSTREL_CAREER_COUNT_RULE

    // Players. Contracts run at most seven years (a new deal or an extension up to seven in
    // all); no year's money reaches a billion.
    {.record = "PlayerNew", .field = "age", .low = kYoungestPlayer, .high = kOldestPlayer},
    {.record = "PlayerNew", .field = "adaptability", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "teamNum", .low = 0, .high = 99},
    // His rating, the potential one (capped at the top) and the value one, which adds half
    // his potential to a prospect's rating.
    {.record = "PlayerNew", .field = "curRatingOVR", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "potRatingOVR", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "valRatingOVR", .low = 0, .high = kValueRatingTop},
    // This regular season's fantasy points, a quarterback's counted 1.25 times.
    {.record = "PlayerNew", .field = "sznFantasyPoints", .lowReal = -2 * kGameFantasy * kSeasonGames, .highReal = 2 * kGameFantasy * kSeasonGames},
    {.record = "PlayerNew", .field = "length", .low = 0, .high = kLongestContract},
    {.record = "PlayerNew", .field = "salary", .low = 0, .high = kYearMoney, .most = kLongestContract},
    {.record = "PlayerNew", .field = "guarantee", .low = 0, .high = kYearMoney, .most = kLongestContract},
    {.record = "PlayerNew", .field = "eSalary", .low = 0, .high = kYearMoney},
    {.record = "PlayerNew", .field = "eGuarantee", .low = 0, .high = kYearMoney},
    {.record = "PlayerNew", .field = "eLength", .low = 0, .high = kLongestContract},
    // The season he retired or was inducted (0 before); the deferral of his retirement: 1
    // after too many serious injuries, or the season he agreed to play on.
    {.record = "PlayerNew", .field = "retireYear", .low = 0, .high = kLatestCurrentSeason},
    {.record = "PlayerNew", .field = "deferRetire", .low = 0, .high = kLatestCurrentSeason},
    {.record = "PlayerNew", .field = "hofInductYear", .low = 0, .high = kLatestCurrentSeason},
    {.record = "PlayerNew", .field = "hofPoints", .lowReal = 0, .highReal = kMostHofPoints},
    {.record = "PlayerNew", .field = "offered", .low = 0, .high = kMostOffers},
    {.record = "PlayerNew", .field = "tagCount", .low = 0, .high = kMostTags},
    {.record = "PlayerNew", .field = "condition", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "morale", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "chemistry", .low = 0, .high = kTop},
    // Weeks out injured or on injured reserve, games suspended, serious injuries of a career.
    {.record = "PlayerNew", .field = "injuryLen", .low = 0, .high = kLongestInjury},
    {.record = "PlayerNew", .field = "playInjProneAdded", .low = 0, .high = kMostProneAdded},
    {.record = "PlayerNew", .field = "irLen", .low = 0, .high = kLongestInjury},
    {.record = "PlayerNew", .field = "suspLen", .low = 0, .high = longestRegularSeason},
    {.record = "PlayerNew", .field = "seriousInj", .low = 0, .high = kCareerGames},
    // The depth order: spread from 100 down, from 99 down a step a player when the user takes
    // his club, and nudged by ten-thousandths as a player joins.
    {.record = "PlayerNew", .field = "posOrder", .lowReal = -1'000, .highReal = 1'000},
    // Inches and pounds as drawn or typed in the editor; the combine's drills (0 for a drill he
    // skips): times in hundredths of a second, jumps in inches, bench repetitions.
    {.record = "PlayerNew", .field = "height", .low = 60, .high = 84},
    {.record = "PlayerNew", .field = "weight", .low = 140, .high = 420},
    {.record = "PlayerNew", .field = "forty", .low = 0, .high = 700},
    {.record = "PlayerNew", .field = "vertical", .low = 0, .high = 43},
    {.record = "PlayerNew", .field = "benchPress", .low = 0, .high = 45},
    {.record = "PlayerNew", .field = "broadJump", .low = 0, .high = 164},
    {.record = "PlayerNew", .field = "threeCone", .low = 0, .high = 900},
    {.record = "PlayerNew", .field = "shuttle", .low = 0, .high = 510},
    // The user's scouted estimates of the skills: the scale a scout reports.
#define OSTREL_SCOUTED_RULE(name, scouted, shared) \
    OSTREL_WHEN(scouted, {.record = "PlayerNew", .field = #name "Scout", .low = 0, .high = kTop},)
    OSTREL_TRAITS_AND_SKILLS(OSTREL_SCOUTED_RULE)
#undef OSTREL_SCOUTED_RULE
    // The user's scouting of a prospect: ratings, college grades (one above his rating at
    // most) and the scores they give.
    {.record = "PlayerNew", .field = "userDraftCurrent", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "userDraftPotential", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "userCollegeCurrent", .low = 0, .high = kTop + 1},
    {.record = "PlayerNew", .field = "userCollegePotential", .low = 0, .high = kTop + 1},
    {.record = "PlayerNew", .field = "userCollegeScore", .low = 0, .high = kMostCollegeScore},
    // His college career.
    {.record = "PlayerNew", .field = "collegeGames", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePassAtt", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePassYd", .low = 0, .high = kCollegeYards},
    {.record = "PlayerNew", .field = "collegePassTd", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePassInt", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeRecAtt", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeRecYd", .low = 0, .high = kCollegeYards},
    {.record = "PlayerNew", .field = "collegeRecTd", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeRushAtt", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeRushYd", .low = 0, .high = kCollegeYards},
    {.record = "PlayerNew", .field = "collegeRushTd", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeTackle", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeSack", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeInt", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePassWin", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeRushWin", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeKickPct", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeKickPoints", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePuntAvg", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegePuntYards", .low = 0, .high = kCollegeYards},
    {.record = "PlayerNew", .field = "collegeInjuryNum", .low = 0, .high = kCollegeCount},
    {.record = "PlayerNew", .field = "collegeInjuryLen", .low = 0, .high = kCollegeCount},
    // Draft scores: a rating times his position's factor, or times 1.
    {.record = "PlayerNew", .field = "userDraftScore", .low = 0, .high = kMostDraftScore},
    {.record = "PlayerNew", .field = "userBPAScore", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "leagueDraftScore", .low = 0, .high = kMostDraftScore},
    {.record = "PlayerNew", .field = "actualDraftScore", .low = 0, .high = kMostDraftScore},
    {.record = "PlayerNew", .field = "projDraftScore", .low = 0, .high = kMostDraftScore},
    // His draft season: a year, the newest class's five seasons ahead.
    {.record = "PlayerNew", .field = "draftSeason", .low = kEarliestSeason, .high = kLatestSeason},
    // Overall picks 0 ... 223; 224 undrafted, -1 an undrafted member of a past class.
    {.record = "PlayerNew", .field = "draftNum", .low = -1, .high = picksPerDraft},
    // The season he entered college (0 until known).
    {.record = "PlayerNew", .field = "draftCollegeIntake", .low = 0, .high = kLatestSeason},
    // The league's consensus offsets of a prospect's ratings, and the user's scouting scores:
    // a combine grade of 0 to 9.9 and ratings.
    {.record = "PlayerNew", .field = "consensusCurTechAdj", .low = -kTop, .high = kTop},
    {.record = "PlayerNew", .field = "consensusCurIntelAdj", .low = -kTop, .high = kTop},
    {.record = "PlayerNew", .field = "consensusPotAdj", .low = -kTop, .high = kTop},
    {.record = "PlayerNew", .field = "relCombineScore", .lowReal = 0, .highReal = 9.9},
    {.record = "PlayerNew", .field = "scoutTechScore", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "scoutMentalScore", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "scoutInterviewScore", .low = 0, .high = kTop},
    {.record = "PlayerNew", .field = "scoutPotentialScore", .low = 0, .high = kTop},

    // A player's sheet of a season (0: a prospect's true sheet, or the base sheet of one
    // from a file): the seasons since his draft; rating points still to come, and a year's
    // development in hundredths of a skill point, never more than the whole scale, for each
    // of the 31 years from his draft on; what is left of this season's.
    {.record = "Skill", .field = "playerExperience", .low = 0, .high = kPlayerSeasons},
    {.record = "Skill", .field = "season", .low = 0, .high = kLatestSeason},
    {.record = "Skill", .field = "potential", .low = 0, .high = kTop},
    {.record = "Skill", .field = "growthType", .low = -9900, .high = 9900,
     .fewest = 31, .most = 31},
    {.record = "Skill", .field = "sznSkillPointsLeft", .low = -kSkillPointsReach, .high = kSkillPointsReach},
    // The difference of the user's scouted potential from the true one.
    {.record = "Skill", .field = "userScoutedPotDiff", .low = -kTop, .high = kTop},
    {.record = "Skill", .field = "discipline", .low = 0, .high = kTop},
    {.record = "Skill", .field = "greed", .low = 0, .high = kTop},
    {.record = "Skill", .field = "loyalty", .low = 0, .high = kTop},
    {.record = "Skill", .field = "ambition", .low = 0, .high = kTop},
    {.record = "Skill", .field = "personality", .low = 0, .high = kTop},
    {.record = "Skill", .field = "workEthic", .low = 0, .high = kTop},
    {.record = "Skill", .field = "intelligence", .low = 0, .high = kTop},
    {.record = "Skill", .field = "vision", .low = 0, .high = kTop},
    {.record = "Skill", .field = "decisions", .low = 0, .high = kTop},
    // Playing hurt takes 10 off these physical skills and gives it back when he stops, on top
    // of what he has gained or lost meanwhile.
    {.record = "Skill", .field = "burst", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "speed", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "power", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "agility", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "stamina", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "jumping", .low = -10, .high = kTop + 10},
    {.record = "Skill", .field = "injuryProne", .low = 0, .high = kTop},
    {.record = "Skill", .field = "ballSecurity", .low = 0, .high = kTop},
    {.record = "Skill", .field = "ballStrip", .low = 0, .high = kTop},
    {.record = "Skill", .field = "skillMove", .low = 0, .high = kTop},
    {.record = "Skill", .field = "sPassAcc", .low = 0, .high = kTop},
    {.record = "Skill", .field = "mPassAcc", .low = 0, .high = kTop},
    {.record = "Skill", .field = "dPassAcc", .low = 0, .high = kTop},
    {.record = "Skill", .field = "throwOnRun", .low = 0, .high = kTop},
    {.record = "Skill", .field = "catching", .low = 0, .high = kTop},
    {.record = "Skill", .field = "routeRun", .low = 0, .high = kTop},
    {.record = "Skill", .field = "releaseLine", .low = 0, .high = kTop},
    {.record = "Skill", .field = "trucking", .low = 0, .high = kTop},
    {.record = "Skill", .field = "elusiveness", .low = 0, .high = kTop},
    {.record = "Skill", .field = "passBlock", .low = 0, .high = kTop},
    {.record = "Skill", .field = "rushBlock", .low = 0, .high = kTop},
    {.record = "Skill", .field = "tackle", .low = 0, .high = kTop},
    {.record = "Skill", .field = "blockShedding", .low = 0, .high = kTop},
    {.record = "Skill", .field = "manCover", .low = 0, .high = kTop},
    {.record = "Skill", .field = "zoneCover", .low = 0, .high = kTop},
    {.record = "Skill", .field = "kickAccuracy", .low = 0, .high = kTop},
    // The ratings of the sheet, and his overall rating of each earlier season (with the one
    // before his draft).
#define OSTREL_SHEET_RATING_RULE(name) {.record = "Skill", .field = #name, .low = 0, .high = kTop},
    OSTREL_SHEET_RATINGS(OSTREL_SHEET_RATING_RULE)
#undef OSTREL_SHEET_RATING_RULE
    {.record = "Skill", .field = "ALLavgHistory", .low = 0, .high = kTop, .most = kPlayerSeasons + 1},

    // A player's familiarity with each scheme.
#define OSTREL_PLAYBOOK_RULE(name) {.record = "Playbook", .field = #name, .low = 0, .high = kTop},
    OSTREL_PLAYBOOK_RULE(smashmouth) OSTREL_PLAYBOOK_RULE(option) OSTREL_PLAYBOOK_RULE(proStyle)
    OSTREL_PLAYBOOK_RULE(westCoast) OSTREL_PLAYBOOK_RULE(spread) OSTREL_PLAYBOOK_RULE(airRaid)
    OSTREL_PLAYBOOK_RULE(fourThreeMan) OSTREL_PLAYBOOK_RULE(fourThreeZone)
    OSTREL_PLAYBOOK_RULE(threeFourMan) OSTREL_PLAYBOOK_RULE(threeFourZone)
    OSTREL_PLAYBOOK_RULE(fourTwoMan) OSTREL_PLAYBOOK_RULE(fourTwoZone)
    OSTREL_PLAYBOOK_RULE(hybridMan) OSTREL_PLAYBOOK_RULE(hybridZone)
#undef OSTREL_PLAYBOOK_RULE

    // An injury: when, and its weeks.
    {.record = "Injury", .field = "week", .low = 0, .high = kLastGameWeek},
    {.record = "Injury", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "Injury", .field = "length", .low = 0, .high = kLongestInjury},

    // A player's awards of a season: selections and rings once, the awards' places 1 and 2, a
    // player of the week at most each week.
    {.record = "Award", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "Award", .field = "potw", .low = 0, .high = kLastGameWeek},
    {.record = "Award", .field = "confBowl", .low = 0, .high = 1},
    {.record = "Award", .field = "allPro", .low = 0, .high = 1},
    {.record = "Award", .field = "offPoty", .low = 0, .high = 2},
    {.record = "Award", .field = "defPoty", .low = 0, .high = 2},
    {.record = "Award", .field = "offRook", .low = 0, .high = 2},
    {.record = "Award", .field = "defRook", .low = 0, .high = 2},
    {.record = "Award", .field = "mvp", .low = 0, .high = 2},
    {.record = "Award", .field = "ring", .low = 0, .high = 1},
    {.record = "SeasonAwardsMark", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},

    // A club's contract offer to a player: when, the club's rating then, the terms, and how
    // the money is spread over the years (0 to 1).
    {.record = "PlayerOffer", .field = "preSeasonWeek", .low = 0, .high = lastOffSeasonStage},
    {.record = "PlayerOffer", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "PlayerOffer", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "PlayerOffer", .field = "offerTeamRat", .low = 0, .high = kClubRatingTop},
    {.record = "PlayerOffer", .field = "length", .low = 0, .high = kLongestContract},
    {.record = "PlayerOffer", .field = "salary", .low = 0, .high = kYearMoney},
    {.record = "PlayerOffer", .field = "guarantee", .low = 0, .high = kYearMoney},
    {.record = "PlayerOffer", .field = "weight", .lowReal = 0, .highReal = 1},

    // Draft picks: a season's seven rounds of 32, up to the newest class's season.
    {.record = "DraftPickNew", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "DraftPickNew", .field = "round", .low = 1, .high = draftRounds},
    {.record = "DraftPickNew", .field = "pickNum", .low = 1, .high = picksPerRound},

    // Trade offers: when, each side's value, and open, accepted, declined or being composed.
    {.record = "OfferNew", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "OfferNew", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "OfferNew", .field = "offerTeamValue", .low = -kMostTradeValue, .high = kMostTradeValue},
    {.record = "OfferNew", .field = "recTeamValue", .low = -kMostTradeValue, .high = kMostTradeValue},
    {.record = "OfferNew", .field = "complete", .low = offerOpen, .high = offerComposing},

    // Staff: -1 years of contract once retired, at most seven before.
    {.record = "StaffNew", .field = "age", .low = kYoungestStaff, .high = kOldestStaff},
    {.record = "StaffNew", .field = "startYear", .low = kEarliestSeason, .high = kLatestCurrentSeason},
    {.record = "StaffNew", .field = "morale", .low = 0, .high = kTop},
    {.record = "StaffNew", .field = "retireYear", .low = 0, .high = kLatestCurrentSeason},
    {.record = "StaffNew", .field = "length", .low = -1, .high = kLongestContract},
    {.record = "StaffNew", .field = "salary", .low = 0, .high = kYearMoney, .most = kLongestContract},
    {.record = "StaffNew", .field = "guarantee", .low = 0, .high = kYearMoney, .most = kLongestContract},
    {.record = "StaffNew", .field = "eSalary", .low = 0, .high = kYearMoney},
    {.record = "StaffNew", .field = "eGuarantee", .low = 0, .high = kYearMoney},
    {.record = "StaffNew", .field = "eLength", .low = 0, .high = kLongestContract},
    {.record = "StaffNew", .field = "offered", .low = 0, .high = kMostOffers},
    {.record = "StaffNew", .field = "curRatingOVR", .low = 0, .high = kTop},
    {.record = "StaffNew", .field = "potRatingOVR", .low = 0, .high = kPotentialRatingTop},
    {.record = "StaffNew", .field = "valRatingOVR", .low = 0, .high = kValueRatingTop},
    // Rings and awards of his career as staff, and of his playing days.
    {.record = "StaffNew", .field = "stfRing", .low = 0, .high = kStaffSeasons},
    {.record = "StaffNew", .field = "stfCOTY", .low = 0, .high = kStaffSeasons},
    {.record = "StaffNew", .field = "plyrRing", .low = 0, .high = kPlayerSeasons},
    {.record = "StaffNew", .field = "plyrAllPro", .low = 0, .high = kPlayerSeasons},
    {.record = "StaffNew", .field = "hofInductYear", .low = 0, .high = kLatestCurrentSeason},
    {.record = "StaffNew", .field = "hofPoints", .lowReal = 0, .highReal = kMostHofPoints},
    // A staff member's sheet of a season (0: his base sheet): his seasons of service, growth in
    // rating points, and a season's development for each of his 51 seasons.
    {.record = "StaffSkill", .field = "staffExperience", .low = 0, .high = kOldestStaff - kYoungestStaff},
    {.record = "StaffSkill", .field = "season", .low = 0, .high = kLatestSeason},
    {.record = "StaffSkill", .field = "potential", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "growthType", .low = -9900, .high = 9900,
     .fewest = 51, .most = 51},
    {.record = "StaffSkill", .field = "sznSkillPointsLeft", .low = -kSkillPointsReach, .high = kSkillPointsReach},
    {.record = "StaffSkill", .field = "ALLavg", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "greed", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "loyalty", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "ambition", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "motivation", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "management", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "discipline", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "playcalling", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "playDesign", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "quarterbacks", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "rushing", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "receivers", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "blocking", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "passRush", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "coverage", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "kicking", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "reInjuryRisk", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "injPrevent", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "rehabMuscle", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "rehabBone", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HCcoach", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "OCcoach", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "DCcoach", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "STcoach", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "Hscout", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "Oscout", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "Dscout", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "Hphysio", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "Aphysio", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HCcoachDev", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HCcoachMatch", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "OCcoachDev", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "OCcoachMatch", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "DCcoachDev", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "DCcoachMatch", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "STcoachDev", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "STcoachMatch", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HscoutEval", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HscoutDiamond", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "OscoutEval", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "OscoutDiamond", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "DscoutEval", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "DscoutDiamond", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HphysioRehab", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "HphysioPrev", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "AphysioRehab", .low = 0, .high = kTop},
    {.record = "StaffSkill", .field = "AphysioPrev", .low = 0, .high = kTop},

    // A staff member's seasons: the results of the clubs he served (regular season, the
    // play-off rounds, a ring, the final place and the play-off standing), and his awards.
    {.record = "StaffSeason", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "StaffSeason", .field = "regWin", .low = 0, .high = longestRegularSeason},
    {.record = "StaffSeason", .field = "regLoss", .low = 0, .high = longestRegularSeason},
    {.record = "StaffSeason", .field = "regTie", .low = 0, .high = longestRegularSeason},
    {.record = "StaffSeason", .field = "playoffWin", .low = 0, .high = playoffWeeks},
    {.record = "StaffSeason", .field = "playoffLoss", .low = 0, .high = playoffWeeks},
    {.record = "StaffSeason", .field = "playoffTie", .low = 0, .high = playoffWeeks},
    {.record = "StaffSeason", .field = "ring", .low = 0, .high = 1},
    {.record = "StaffSeason", .field = "rank", .low = 0, .high = kClubs},
    {.record = "StaffSeason", .field = "playoffStatus", .low = 0, .high = playoffWeeks + 1},
    {.record = "StaffAward", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "StaffAward", .field = "coachOfYear", .low = 0, .high = 1},
    {.record = "StaffAward", .field = "ring", .low = 0, .high = 1},

    // The GM: his reputation, signings, trades and clubs over the longest career, and a row of
    // each season he managed, with his club's results and totals and its cap spent.
    {.record = "GenMan", .field = "reputation", .low = -kMostReputation, .high = kMostReputation},
    {.record = "GenMan", .field = "plyrsSigned", .low = 0, .high = kMostGmDeals},
    {.record = "GenMan", .field = "tradesMade", .low = 0, .high = kMostGmDeals},
    {.record = "GenMan", .field = "teamsManaged", .low = 0, .high = careerSeasonsReach + 1},
    {.record = "GenManSeason", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "GenManSeason", .field = "regWin", .low = 0, .high = longestRegularSeason},
    {.record = "GenManSeason", .field = "regLoss", .low = 0, .high = longestRegularSeason},
    {.record = "GenManSeason", .field = "regTie", .low = 0, .high = longestRegularSeason},
    {.record = "GenManSeason", .field = "playoffWin", .low = 0, .high = playoffWeeks},
    {.record = "GenManSeason", .field = "playoffLoss", .low = 0, .high = playoffWeeks},
    {.record = "GenManSeason", .field = "ring", .low = 0, .high = 1},
    {.record = "GenManSeason", .field = "rank", .low = 0, .high = kClubs},
    {.record = "GenManSeason", .field = "pointsFor", .low = 0, .high = kSeasonCount},
    {.record = "GenManSeason", .field = "pointsAgainst", .low = 0, .high = kSeasonCount},
    {.record = "GenManSeason", .field = "passYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "passYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "rushYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "rushYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "totalYardsFor", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "totalYardsAgainst", .low = -kSeasonYardsLost, .high = kSeasonYards},
    {.record = "GenManSeason", .field = "timeOfPoss", .low = 0, .high = kSeasonGames * kGameSeconds},
    {.record = "GenManSeason", .field = "capUsed", .low = 0, .high = kClubMoney},

    // The inbox and the feed: when a mail or post was written, and a post's reactions, fewer
    // than its author's followers.
    {.record = "MailSocial", .field = "season", .low = earliestFirstSeason, .high = kLatestSeason},
    {.record = "MailSocial", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "MailSocial", .field = "preSeasonWeek", .low = 0, .high = lastOffSeasonStage},
    {.record = "MailSocial", .field = "comments", .low = 0, .high = kMostFollowers},
    {.record = "MailSocial", .field = "shares", .low = 0, .high = kMostFollowers},
    {.record = "MailSocial", .field = "likes", .low = 0, .high = kMostFollowers},
    {.record = "Media", .field = "followers", .low = 0, .high = kMostFollowers},

    // The calendar: season 0 until the league is built; week 0 in the off-season, its stage 1
    // to 6 then (0 in the season); the roll-over's 16 stages; the draft's 224 picks.
    {.record = "GameDetails", .field = "date", .lowReal = 0, .highReal = kLatestDate},
    {.record = "GameDetails", .field = "season", .low = 0, .high = kLatestCurrentSeason},
    {.record = "GameDetails", .field = "initialSeasonGame", .low = earliestFirstSeason, .high = latestFirstSeason},
    {.record = "GameDetails", .field = "week", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "preSeasonWeek", .low = 0, .high = lastOffSeasonStage},
    {.record = "GameDetails", .field = "seasonLength", .low = 17, .high = longestRegularSeason},
    {.record = "GameDetails", .field = "seasonProgressStage", .low = 0, .high = rolloverLastStage},
    {.record = "GameDetails", .field = "draftPickIndex", .low = 0, .high = picksPerDraft},
    // The step markers: the position whose steps are done (-1 before the first), and how many.
    {.record = "GameDetails", .field = "weeklyStepSeason", .low = 0, .high = kLatestCurrentSeason},
    {.record = "GameDetails", .field = "weeklyStepWeek", .low = 0, .high = kLastWeek},
    {.record = "GameDetails", .field = "weeklyStepsDone", .low = 0, .high = kMostSteps},
    {.record = "GameDetails", .field = "driverStepSeason", .low = 0, .high = kLatestCurrentSeason},
    {.record = "GameDetails", .field = "driverStepWeek", .low = -1, .high = kLastWeek},
    {.record = "GameDetails", .field = "driverStepStage", .low = -1, .high = lastOffSeasonStage},
    {.record = "GameDetails", .field = "driverStepsDone", .low = 0, .high = kMostSteps},
    // The settings: the segments of the menu's controls (difficulty 0 to 3, the last custom;
    // injuries 0 to 3; scouting error 0 to 2; development and season names shown 0 to 2), and
    // a minimum roster of none or 44. The game speed is stored only, at a half.
    {.record = "GameDetails", .field = "gameSpeed", .lowReal = 0.5, .highReal = 0.5},
    {.record = "GameDetails", .field = "level", .low = 0, .high = 3},
    {.record = "GameDetails", .field = "injury", .low = 0, .high = 3},
    {.record = "GameDetails", .field = "scout", .low = 0, .high = 2},
    {.record = "GameDetails", .field = "rosterSize", .low = 0, .high = 44},
    {.record = "GameDetails", .field = "plyrDevDisplay", .low = 0, .high = 2},
    {.record = "GameDetails", .field = "sznYearDisplay", .low = 0, .high = 2},
    // The data version: no game writes one past its own.
    {.record = "GameDetails", .field = "versionNum", .low = 0, .high = kDataVersion},

    // Keys the tables look up.
    {.record = "PlayerNew", .field = "position", .keys = positionList, .keysName = "a position"},
    {.record = "PlayerNew", .field = "basePosition", .keys = positionList, .keysName = "a position"},
    {.record = "Skill", .field = "playerPosition", .keys = positionList, .keysName = "a position"},
    {.record = "StaffNew", .field = "role", .keys = staffRoleList, .keysName = "a staff role"},
    // Empty unless he was taken from another role to be a head coach.
    {.record = "StaffNew", .field = "prevRole", .keys = staffRoleList, .keysName = "a staff role",
     .emptyAllowed = true},
    {.record = "StaffSkill", .field = "staffRole", .keys = staffRoleList, .keysName = "a staff role"},
    {.record = "StaffNew", .field = "offStyle", .keys = offSchemeList, .keysName = "an offensive scheme"},
    {.record = "StaffNew", .field = "defStyle", .keys = defSchemeList, .keysName = "a defensive scheme"},
};
// clang-format on

// The rule table's rows, and a Bool field's: 0 or 1.
const std::vector<FieldRule>& allRules() {
    static const std::vector<FieldRule> rules = [] {
        std::vector<FieldRule> out(std::begin(kFieldRules), std::end(kFieldRules));
        for (const RecordTableBase* record : recordTables())
            for (const auto& field : record->fields())
                if (field->kind == FieldKind::Bool)
                    out.push_back(
                        {.record = record->name(), .field = field->name, .low = 0, .high = 1});
        return out;
    }();
    return rules;
}

}  // namespace

std::span<const FieldRule> fieldRules() {
    return allRules();
}

const FieldRule* fieldRule(std::string_view record, std::string_view field) {
    return findRule(allRules(), record, field);
}

}  // namespace ostrel
