// The player records: the player himself, his skill sheet of each season, his statistics
// lines, injuries, awards, scheme familiarity and the contract offers made to him, with the
// readers of their fields by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "records/attribute_list.h"
#include "records/box_score_counters.h"
#include "store/record.h"

namespace ostrel {

// A player's skill sheet for one season.
struct Skill {
    std::string iden = newUuid();
    std::string playerIden;
    std::string playerPosition;

    // Seasons since his draft season, at most 30.
    Int playerExperience = 0;
    std::string playerTeam;

    // 0 for a prospect's true pre-draft row.
    Int season = 0;

    // Rating points still to come between his current rating and his ceiling.
    Int potential = 0;

    // Development points per year since the draft (index 0 = draft year), at least 7.
    std::vector<Int> growthType;
    Int sznSkillPointsLeft = 0;
    Int userScoutedPotDiff = 0;

    // The traits and skills, then the ratings. Archetype ratings: 40-99 for the archetypes of
    // playerPosition, 0 for the others; STret, the return rating: "RB" and "WR" only.
#define OSTREL_SHEET_FIELD(name, ...) Int name = 0;
    OSTREL_TRAITS_AND_SKILLS(OSTREL_SHEET_FIELD)
    OSTREL_SHEET_RATINGS(OSTREL_SHEET_FIELD)
#undef OSTREL_SHEET_FIELD

    // His ALLavg of each earlier season, in order.
    std::vector<Int> ALLavgHistory;

    // An attribute by its field name: "potential", the traits, the mental, physical and
    // technical skills with "stamina" and "injuryProne". Any other key stops the program.
    Int skillValue(std::string_view key) const;
    // An archetype rating, "ALLmax", "ALLavg" or "STret". Any other key stops the program.
    Int archetypeRating(std::string_view key) const;
};
// Each generated column ends in a comma, which the field table's braces allow.
#define OSTREL_SHEET_COLUMN(name, ...) OSTREL_FIELD(name),
OSTREL_RECORD(Skill, OSTREL_FIELD(iden), OSTREL_INDEXED(playerIden), OSTREL_FIELD(playerPosition),
              OSTREL_FIELD(playerExperience), OSTREL_FIELD(playerTeam), OSTREL_INDEXED(season),
              OSTREL_FIELD(potential), OSTREL_FIELD(growthType), OSTREL_FIELD(sznSkillPointsLeft),
              OSTREL_FIELD(userScoutedPotDiff),
              OSTREL_TRAITS_AND_SKILLS(OSTREL_SHEET_COLUMN)
                  OSTREL_SHEET_RATINGS(OSTREL_SHEET_COLUMN) OSTREL_FIELD(ALLavgHistory))
#undef OSTREL_SHEET_COLUMN

// A statistics line: one game (week 1-22), one season's regular-season totals (week 0) or
// his career totals, post-season included (season 0, week 0).
struct GameStat {
    std::string iden = newUuid();

    // Empty on totals.
    std::string gameIden;
    std::string playerIden;
    std::string playerPos;

    // 0 on the career line.
    Int season = 0;

    // 1-22 on a game line; 0 on season and career lines.
    Int week = 0;

    // A stored line of a finished game.
    bool complete = false;
    Int gamesPlayed = 0;

    // Empty on a blank line.
    std::string team;
    std::string oppo;
    Int snap = 0;
    Int snapPot = 0;

    // The box-score counters, passAtt to puntLong.
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_BOX_SCORE_MEMBER)
    double fantasyPoints = 0;

    // A counter by field name, "gamesPlayed", and the derived "fantasyPoints" (truncated),
    // "turnover" and "fgSuccess". Any other key stops the program.
    Int statValue(std::string_view key) const;
    // The value of a statistics-table column; 0 for any other key.
    double columnValue(std::string_view key) const;
    double passerRating() const;
};
OSTREL_RECORD(GameStat, OSTREL_FIELD(iden), OSTREL_INDEXED(gameIden), OSTREL_INDEXED(playerIden),
              OSTREL_FIELD(playerPos), OSTREL_INDEXED(season), OSTREL_FIELD(week),
              OSTREL_FIELD(complete), OSTREL_FIELD(gamesPlayed), OSTREL_FIELD(team),
              OSTREL_FIELD(oppo), OSTREL_FIELD(snap),
              OSTREL_FIELD(snapPot) OSTREL_BOX_SCORE_COUNTERS(OSTREL_BOX_SCORE_FIELD),
              OSTREL_FIELD(fantasyPoints))

// The box-score counters of a statistics line, with what their list says of each.
enum class CounterFamily {
    passing,
    receiving,
    rushing,
    ballSecurity,
    defence,
    kickReturns,
    puntReturns,
    kicking,
    punting
};
enum class CounterTotal { sum, longest };
enum class CounterKey { key, noKey };
struct BoxScoreCounter {
    std::string_view name;
    Int GameStat::*member;
    CounterFamily family;
    CounterTotal total;
    CounterKey key;
};
#define OSTREL_BOX_SCORE_ROW(name, family, total, key)                                  \
    BoxScoreCounter{#name, &GameStat::name, CounterFamily::family, CounterTotal::total, \
                    CounterKey::key},
inline constexpr BoxScoreCounter boxScoreCounters[] = {
    OSTREL_BOX_SCORE_COUNTERS(OSTREL_BOX_SCORE_ROW)};
#undef OSTREL_BOX_SCORE_ROW
static_assert(std::size(boxScoreCounters) == 41);

// One injury of a player.
struct Injury {
    std::string iden = newUuid();
    std::string playerIden;
    std::string teamIden;
    Int week = 0;
    Int season = 0;
    Int length = 0;
    std::string type;
};
OSTREL_RECORD(Injury, OSTREL_FIELD(iden), OSTREL_INDEXED(playerIden), OSTREL_FIELD(teamIden),
              OSTREL_FIELD(week), OSTREL_FIELD(season), OSTREL_FIELD(length), OSTREL_FIELD(type))

// A player's award counts of one season.
struct Award {
    std::string iden = newUuid();
    std::string playerIden;
    std::string playerPosition;
    Int season = 0;
    Int potw = 0;
    Int confBowl = 0;
    Int allPro = 0;
    Int offPoty = 0;
    Int defPoty = 0;
    Int offRook = 0;
    Int defRook = 0;
    Int mvp = 0;
    Int ring = 0;
};
OSTREL_RECORD(Award, OSTREL_FIELD(iden), OSTREL_INDEXED(playerIden), OSTREL_FIELD(playerPosition),
              OSTREL_FIELD(season), OSTREL_FIELD(potw), OSTREL_FIELD(confBowl),
              OSTREL_FIELD(allPro), OSTREL_FIELD(offPoty), OSTREL_FIELD(defPoty),
              OSTREL_FIELD(offRook), OSTREL_FIELD(defRook), OSTREL_FIELD(mvp), OSTREL_FIELD(ring))

// Which halves of a season's awards were given, written with them so they are given once.
struct SeasonAwardsMark {
    std::string iden = newUuid();
    Int season = 0;
    bool playerAwards = false;  // the selections, places and rings
    bool coachOfYear = false;
};
OSTREL_RECORD(SeasonAwardsMark, OSTREL_FIELD(iden), OSTREL_INDEXED(season),
              OSTREL_FIELD(playerAwards), OSTREL_FIELD(coachOfYear))

// A player's familiarity with each offensive and defensive scheme.
struct Playbook {
    std::string iden = newUuid();
    std::string playerIden;
    Int smashmouth = 0;
    Int option = 0;
    Int proStyle = 0;
    Int westCoast = 0;
    Int spread = 0;
    Int airRaid = 0;
    Int fourThreeMan = 0;
    Int fourThreeZone = 0;
    Int threeFourMan = 0;
    Int threeFourZone = 0;
    Int fourTwoMan = 0;
    Int fourTwoZone = 0;
    Int hybridMan = 0;
    Int hybridZone = 0;

    // By the scheme's display name ("West Coast", "4-3 Man"); 0 for any other name.
    Int familiarity(std::string_view scheme) const;
};
// The familiarity field of a scheme by its display name; nullptr for any other name.
Int Playbook::*playbookSchemeField(std::string_view scheme);
OSTREL_RECORD(Playbook, OSTREL_FIELD(iden), OSTREL_INDEXED(playerIden), OSTREL_FIELD(smashmouth),
              OSTREL_FIELD(option), OSTREL_FIELD(proStyle), OSTREL_FIELD(westCoast),
              OSTREL_FIELD(spread), OSTREL_FIELD(airRaid), OSTREL_FIELD(fourThreeMan),
              OSTREL_FIELD(fourThreeZone), OSTREL_FIELD(threeFourMan), OSTREL_FIELD(threeFourZone),
              OSTREL_FIELD(fourTwoMan), OSTREL_FIELD(fourTwoZone), OSTREL_FIELD(hybridMan),
              OSTREL_FIELD(hybridZone))

// One club's contract offer to a player.
struct PlayerOffer {
    std::string iden = newUuid();
    std::string playerIden;
    Int preSeasonWeek = 0;
    Int week = 0;
    Int season = 0;
    std::string offerTeam;
    Int offerTeamRat = 0;
    Int length = 0;
    Int salary = 0;
    Int guarantee = 0;

    // Attractiveness of the offer when the player chooses.
    double weight = 0;

    // The offer he accepted.
    bool acceptFlag = false;

    // He has answered; open offers have it false.
    bool responseFlag = false;
};
OSTREL_RECORD(PlayerOffer, OSTREL_FIELD(iden), OSTREL_INDEXED(playerIden),
              OSTREL_FIELD(preSeasonWeek), OSTREL_FIELD(week), OSTREL_FIELD(season),
              OSTREL_FIELD(offerTeam), OSTREL_FIELD(offerTeamRat), OSTREL_FIELD(length),
              OSTREL_FIELD(salary), OSTREL_FIELD(guarantee), OSTREL_FIELD(weight),
              OSTREL_FIELD(acceptFlag), OSTREL_FIELD(responseFlag))

// One person who plays in the league, may enter it, or has left it.
struct PlayerNew {
    std::string iden = newUuid();

    // Spare text; no rule uses it.
    std::string testVar;
    std::string forename;
    std::string surname;
    Int age = 0;

    // Position he is used at; basePosition is his natural one.
    std::string position;
    std::string basePosition;

    // Ability to play out of position.
    Int adaptability = 0;

    // Club code, or "Free Agent", "Rookie" (a prospect) or "Retired".
    std::string team;

    // Jersey number.
    Int teamNum = 0;

    // Face parts: head, eyes, hair, beard, eyebrows, nose, mouth, glasses, clothes.
    std::vector<std::string> appearance;

    // Current, potential and value ratings.
    Int curRatingOVR = 0;
    Int potRatingOVR = 0;
    Int valRatingOVR = 0;

    // This regular season's fantasy points (a quarterback's count 1.25 times).
    double sznFantasyPoints = 0;

    // Contract: years left (0: none); salary and guarantee per year, entry 0 this season.
    Int length = 0;
    std::vector<Int> salary;
    std::vector<Int> guarantee;

    // Expected contract.
    Int eSalary = 0;
    Int eGuarantee = 0;
    Int eLength = 0;

    // Retirement: announced; season retired (0 while active); deferral (1: too many
    // serious injuries) or the season he agreed to play one more year.
    bool retiring = false;
    Int retireYear = 0;
    Int deferRetire = 0;

    // Contract offers the user made in the current negotiation.
    Int offered = 0;
    bool tradeBlock = false;
    bool tradeBlockReq = false;

    // Hall of Fame.
    Int hofInductYear = 0;
    double hofPoints = 0;
    bool hofUser = false;
    bool coachFlag = false;

    // Franchise tag.
    bool tagFlag = false;
    Int tagCount = 0;
    bool tagHoldout = false;

    // 99 in a random league; no rule reads it.
    Int condition = 0;
    Int morale = 0;
    Int chemistry = 0;

    // Injury, injured reserve and suspension.
    bool injuryFlag = false;
    Int injuryLen = 0;
    bool playInjFlag = false;
    // What switching playInjFlag on added to his sheet's injuryProne, given back when it is
    // switched off.
    Int playInjProneAdded = 0;
    bool irFlag = false;
    Int irLen = 0;
    bool suspFlag = false;
    Int suspLen = 0;
    std::string suspReason;
    Int seriousInj = 0;
    Link<Playbook> playbook;

    // The user's shortlist and the depth order (higher stands higher).
    bool shortlist = false;
    double posOrder = 0;
    bool draftShortlist = false;

    // Inches and pounds, then the combine drills (times in hundredths of a second).
    Int height = 0;
    Int weight = 0;
    Int forty = 0;
    Int vertical = 0;
    Int benchPress = 0;
    Int broadJump = 0;
    Int threeCone = 0;
    Int shuttle = 0;

    // The user's scouted estimates (`speedScout` ...).
#define OSTREL_SCOUTED_FIELD(name, scouted, shared) OSTREL_WHEN(scouted, Int name##Scout = 0;)
    OSTREL_TRAITS_AND_SKILLS(OSTREL_SCOUTED_FIELD)
#undef OSTREL_SCOUTED_FIELD

    // Not yet interviewed by the user.
    bool interviewFog = true;

    // The user's scouted ratings and college-pool grades.
    Int userDraftCurrent = 0;
    Int userDraftPotential = 0;
    Int userCollegeCurrent = 0;
    Int userCollegePotential = 0;
    Int userCollegeScore = 0;

    // College career.
    Int collegeGames = 0;
    Int collegePassAtt = 0;
    Int collegePassYd = 0;
    Int collegePassTd = 0;
    Int collegePassInt = 0;
    Int collegeRecAtt = 0;
    Int collegeRecYd = 0;
    Int collegeRecTd = 0;
    Int collegeRushAtt = 0;
    Int collegeRushYd = 0;
    Int collegeRushTd = 0;
    Int collegeTackle = 0;
    Int collegeSack = 0;
    Int collegeInt = 0;
    Int collegePassWin = 0;
    Int collegeRushWin = 0;
    Int collegeKickPct = 0;
    Int collegeKickPoints = 0;
    Int collegePuntAvg = 0;
    Int collegePuntYards = 0;
    Int collegeInjuryNum = 0;
    Int collegeInjuryLen = 0;

    // Draft scores and the draft.
    Int userDraftScore = 0;
    Int userBPAScore = 0;
    Int leagueDraftScore = 0;
    Int actualDraftScore = 0;
    Int projDraftScore = 0;
    Int draftSeason = 0;

    // Overall pick; -1 for an undrafted member of a past class.
    Int draftNum = 0;
    std::string draftTeam;

    // Home region, a state name.
    std::string draftCollege;
    std::string draftDeclare;
    Int draftCollegeIntake = 0;

    // The league's consensus offsets and the scouting scores.
    Int consensusCurTechAdj = 0;
    Int consensusCurIntelAdj = 0;
    Int consensusPotAdj = 0;
    bool consensusFlag = false;
    double relCombineScore = 0;
    Int scoutTechScore = 0;
    Int scoutMentalScore = 0;
    Int scoutInterviewScore = 0;
    Int scoutPotentialScore = 0;

    // His child records, appended as each is made.
    RecordList<Skill> skill;
    RecordList<Injury> injury;
    RecordList<Award> award;

    std::string fullName() const;
    // "J. Smith".
    std::string shortName() const;
    // His line of one game; a blank, unsaved line when he has none.
    GameStat weekGameStat(Int week, Int season) const;
    // The user's scouted estimate by skill key or "potential". Any other key stops the program.
    Int scoutedValue(std::string_view key) const;
};
#define OSTREL_SCOUTED_COLUMN(name, scouted, shared) \
    OSTREL_WHEN(scouted, OSTREL_FIELD(name##Scout), )
OSTREL_RECORD(
    PlayerNew, OSTREL_FIELD(iden), OSTREL_FIELD(testVar), OSTREL_FIELD(forename),
    OSTREL_FIELD(surname), OSTREL_FIELD(age), OSTREL_FIELD(position), OSTREL_FIELD(basePosition),
    OSTREL_FIELD(adaptability), OSTREL_INDEXED(team), OSTREL_FIELD(teamNum),
    OSTREL_FIELD(appearance), OSTREL_FIELD(curRatingOVR), OSTREL_FIELD(potRatingOVR),
    OSTREL_FIELD(valRatingOVR), OSTREL_COUNTER(sznFantasyPoints), OSTREL_FIELD(length),
    OSTREL_FIELD(salary), OSTREL_FIELD(guarantee), OSTREL_FIELD(eSalary), OSTREL_FIELD(eGuarantee),
    OSTREL_FIELD(eLength), OSTREL_FIELD(retiring), OSTREL_FIELD(retireYear),
    OSTREL_FIELD(deferRetire), OSTREL_INDEXED(offered), OSTREL_FIELD(tradeBlock),
    OSTREL_FIELD(tradeBlockReq), OSTREL_FIELD(hofInductYear), OSTREL_FIELD(hofPoints),
    OSTREL_FIELD(hofUser), OSTREL_FIELD(coachFlag), OSTREL_FIELD(tagFlag), OSTREL_FIELD(tagCount),
    OSTREL_FIELD(tagHoldout), OSTREL_FIELD(condition), OSTREL_COUNTER(morale),
    OSTREL_COUNTER(chemistry), OSTREL_FIELD(injuryFlag), OSTREL_FIELD(injuryLen),
    OSTREL_FIELD(playInjFlag), OSTREL_FIELD(playInjProneAdded), OSTREL_FIELD(irFlag),
    OSTREL_FIELD(irLen), OSTREL_FIELD(suspFlag), OSTREL_FIELD(suspLen), OSTREL_FIELD(suspReason),
    OSTREL_FIELD(seriousInj), OSTREL_FIELD(playbook), OSTREL_FIELD(shortlist),
    OSTREL_FIELD(posOrder), OSTREL_FIELD(draftShortlist), OSTREL_FIELD(height),
    OSTREL_FIELD(weight), OSTREL_FIELD(forty), OSTREL_FIELD(vertical), OSTREL_FIELD(benchPress),
    OSTREL_FIELD(broadJump), OSTREL_FIELD(threeCone), OSTREL_FIELD(shuttle),
    OSTREL_TRAITS_AND_SKILLS(OSTREL_SCOUTED_COLUMN) OSTREL_FIELD(interviewFog),
    OSTREL_FIELD(userDraftCurrent), OSTREL_FIELD(userDraftPotential),
    OSTREL_FIELD(userCollegeCurrent), OSTREL_FIELD(userCollegePotential),
    OSTREL_FIELD(userCollegeScore), OSTREL_FIELD(collegeGames), OSTREL_FIELD(collegePassAtt),
    OSTREL_FIELD(collegePassYd), OSTREL_FIELD(collegePassTd), OSTREL_FIELD(collegePassInt),
    OSTREL_FIELD(collegeRecAtt), OSTREL_FIELD(collegeRecYd), OSTREL_FIELD(collegeRecTd),
    OSTREL_FIELD(collegeRushAtt), OSTREL_FIELD(collegeRushYd), OSTREL_FIELD(collegeRushTd),
    OSTREL_FIELD(collegeTackle), OSTREL_FIELD(collegeSack), OSTREL_FIELD(collegeInt),
    OSTREL_FIELD(collegePassWin), OSTREL_FIELD(collegeRushWin), OSTREL_FIELD(collegeKickPct),
    OSTREL_FIELD(collegeKickPoints), OSTREL_FIELD(collegePuntAvg), OSTREL_FIELD(collegePuntYards),
    OSTREL_FIELD(collegeInjuryNum), OSTREL_FIELD(collegeInjuryLen), OSTREL_FIELD(userDraftScore),
    OSTREL_FIELD(userBPAScore), OSTREL_FIELD(leagueDraftScore), OSTREL_FIELD(actualDraftScore),
    OSTREL_FIELD(projDraftScore), OSTREL_INDEXED(draftSeason), OSTREL_FIELD(draftNum),
    OSTREL_INDEXED(draftTeam), OSTREL_FIELD(draftCollege), OSTREL_FIELD(draftDeclare),
    OSTREL_FIELD(draftCollegeIntake), OSTREL_FIELD(consensusCurTechAdj),
    OSTREL_FIELD(consensusCurIntelAdj), OSTREL_FIELD(consensusPotAdj), OSTREL_FIELD(consensusFlag),
    OSTREL_FIELD(relCombineScore), OSTREL_FIELD(scoutTechScore), OSTREL_FIELD(scoutMentalScore),
    OSTREL_FIELD(scoutInterviewScore), OSTREL_FIELD(scoutPotentialScore), OSTREL_FIELD(skill),
    OSTREL_FIELD(injury), OSTREL_FIELD(award))
#undef OSTREL_SCOUTED_COLUMN

// The passer rating of a line, with one decimal: 0 without attempts, 158.3 at most.
double passerRating(Int passAtt, Int passComp, Int passYd, Int passTD, Int passInt);

}  // namespace ostrel
